/*
 * Drives the other-player menu and the information screen on their real templates: it clicks
 * buttons by node path, feeds in server messages and checks what was sent, hinted or drawn. The
 * information request is caught in infoRequests, while friend and black-list messages are read
 * from the sent frames. The fakes in the hooks read fixture members at call time, so a test
 * changes an unlock or the friend by assigning a member. A changed unlock is then announced
 * through OnSystemFunctionUpdateAction, and a changed friend by receiving another information
 * record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "proto/friend.pb.h"
#include "proto/readers/friend_delete_answer.h"
#include "world/actor/actor_template_components.h"
#include "world/objects/proxy_player_mgr.h"
#include "world/objects/proxy_player_object.h"
#include "world/objects/proxy_player_test_support.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/world_test_support.h"
#include "world/ui/proxy_player_head_ui.h"
#include "world/ui/proxy_player_new_info_ui.h"
#include "world/ui/proxy_player_screen_hooks.h"
#include "world/ui/proxy_player_screens.h"

namespace {

// Both prefixes end in a slash, so a test appends just the button's node name.
constexpr const char* kMenu = "UI Root/ProxyPlayerHeadUI/ExpandContainer/";
constexpr const char* kInfoButtons = "UI Root/ProxyPlayerNewInfoUI/RightContainer/ButtonContainer/";

// A team list item that logs what it is given: (position, pet id), or (0, 0) when emptied.
using ItemLog = std::vector<std::pair<std::uint32_t, std::uint64_t>>;
// The log is borrowed from the fixture, so all items write to one list and its order is the order
// of the calls across them.
struct Item : IProxyPlayerPetItem {
  explicit Item(ItemLog* log_) : log(log_) {}
  // A refresh without a pet logs (index, 0), which differs from the (0, 0) of Clear, so the log
  // tells the two ways of emptying an item apart.
  void Refresh(std::uint32_t index, const pb::MsgPetInfo* pet) override { log->emplace_back(index, pet ? pet->petobjid() : 0); }
  void Clear() override { log->emplace_back(0, 0); }
  ItemLog* log;
};

// The name starts with what reads as a colour tag, so a label that interprets markup would print
// it differently. The id 8041 is the one that the friend checks compare with.
pb::MsgProxyPlayerInfoRes InfoRes(std::uint32_t reqType) { return ProxyInfoRes(8041, reqType, "[ff0000]Bramble"); }

// The two screens from their templates, the other-player manager and its information request
// read back, and the friend list and function unlocks as fakes in the hooks.
class ProxyPlayerScreensTest : public NetScreenFixture {
 protected:
  // The hooks are filled before the screens are loaded and initialised, because the team items are
  // created on the way and must already be the logging ones.
  void SetUp() override {
    RegisterProxyPlayerScreens(UIMgr::Instance());
    NetScreenFixture::SetUp();
    UseContentHudTemplates();
    // One key and its text per line, split by a tab. The texts are short and differ from each
    // other, so a hint shows which key was chosen.
    Messages(
        "FriendUI_FriendFull\tfull\nFriendUI_HaveFriend\thave\nProxyPlayerInfoUI_AddFriend\tsent\n"
        "ProxyPlayerInfoUI_AddBlackList\tblocked\nFriendUI_BlackListFull\tlist full\nFriendUI_ErrorCode8\tno such player\nChatUI_FriendCanWisper\tfriends only\nPlayerInfo_NoInConsortia\tnone\n");
    SceneObjectMgr::Instance().Init();
    ProxyPlayerMgr::Instance().Init();
    // Takes the place of the network for this manager: its request lands in infoRequests and not
    // among the frames that TakeSent returns.
    ProxyPlayerMgr::Instance().sender = [this](MsgTypes type, const google::protobuf::Message& msg) {
      infoRequests.emplace_back(type, msg.SerializeAsString());
    };
    ProxyPlayerScreenHooks& hooks = ProxyPlayerScreenHooks::Instance();
    // Functions other than these two read as locked, whatever the flags say.
    hooks.isFunctionUnlock = [this](eFunctionTokenType t) {
      return (t == eFunctionTokenType::eFTT_Friend && friendUnlocked) || (t == eFunctionTokenType::eFTT_InvitePvp && pvpUnlocked);
    };
    hooks.friendCount = [this] { return friendCount; };
    // With friendId at its default of 0 the shown player 8041 is a stranger.
    hooks.isHaveFriend = [this](std::uint64_t id) { return id == friendId; };
    hooks.makeTeamPetItem = [this](engine::GameObject*) -> std::unique_ptr<IProxyPlayerPetItem> {
      return std::make_unique<Item>(&itemLog);
    };
    // As the start-up loads and initialises the screens of the world.
    RegisterActorTemplateComponents();
    for (BaseUI* ui : std::initializer_list<BaseUI*>{ProxyPlayerHeadUI::Instance(), ProxyPlayerNewInfoUI::Instance()}) {
      ASSERT_NE(ui, nullptr);
      ui->LoadResource();
      ui->Init();
    }
  }
  // Takes things down in the reverse order of SetUp, the base fixture last. The scene objects are
  // cleared while their manager is still initialised.
  void TearDown() override {
    ProxyPlayerMgr::Instance().Release();
    SceneObjectMgr::Instance().ClearAll();
    SceneObjectMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // The player has two ids: 41 is his scene object, used to remove him, and 8041 is his database
  // id, used in requests. The factory is set first so that the manager builds a real
  // ProxyPlayerObject; if it made anything else, the cast would return null.
  ProxyPlayerObject* MakeOther() {
    pb::ProxyPlayerObject r = ProxyRecord(41, 0, 0);
    r.set_dbid(8041);
    r.set_name("Bramble");
    SceneObjectFactory::Instance().proxyPlayer = [](const pb::ProxyPlayerObject& info) {
      return std::make_unique<ProxyPlayerObject>(info);
    };
    return dynamic_cast<ProxyPlayerObject*>(SceneObjectMgr::Instance().CreateProxyPlayerObject(r));
  }
  // Raises the selection event in place of a tap on the player, then runs 20 frames for the
  // opening. A failed assertion leaves only this helper, and the calling test goes on.
  void OpenMenu(ProxyPlayerObject* other) {
    ProxyPlayerMgr::Instance().OnProxyPlayerSelectedAction.Invoke(other);
    clock.StepFrames(20);
    ASSERT_TRUE(ProxyPlayerHeadUI::Instance()->IsVisible());
  }
  // Does not assert that the screen opened, because one test sends a type that must not open it. A
  // second call with the same type shows the record anew after a friend change.
  void ShowInfo(std::uint32_t reqType = 1) {
    Receive(MSG_PROXYPLAYER_INFO_RES, InfoRes(reqType));
    clock.StepFrames(20);
  }
  // A node that is not found counts as hidden. Only the node's own flag is read, so a hidden
  // parent does not matter.
  static bool Shown(const std::string& path) {
    engine::GameObject* go = engine::UIDriver::Find(path);
    return go != nullptr && go->activeSelf();
  }
  // The node must exist, as the result of the search is used unchecked. The position is relative
  // to the parent.
  static float X(const std::string& path) { return engine::UIDriver::Find(path)->transform()->localPosition().x; }
  // Takes the frames out as it reads them, so the next call lists only what was sent in between.
  std::vector<std::uint32_t> SentTypes() {
    std::vector<std::uint32_t> types;
    for (const SentFrame& f : TakeSent()) types.push_back(f.type);
    return types;
  }

  bool friendUnlocked = false;
  bool pvpUnlocked = false;
  std::int32_t friendCount = 0;
  std::uint64_t friendId = 0;
  // Message type and serialized bytes; a test parses the bytes back into the request.
  std::vector<std::pair<MsgTypes, std::string>> infoRequests;
  ItemLog itemLog;
};

// The two x positions are compared only for a button that is shown; for a hidden one the 0 is a
// filler.
struct LayoutCase {
  bool friendUnlocked;
  bool pvpUnlocked;
  bool friendShown;
  bool fightShown;
  float friendX;
  float fightX;
};

class ProxyPlayerMenuLayoutTest : public ProxyPlayerScreensTest, public ::testing::WithParamInterface<LayoutCase> {};

// The menu is opened while both functions are locked and the flags change afterwards, so the test
// covers the new layout of a menu that is already on screen.
TEST_P(ProxyPlayerMenuLayoutTest, TheUnlockedButtonsAreLaidOutLeftToRightFromMinus200) {
  const LayoutCase& c = GetParam();
  OpenMenu(MakeOther());
  friendUnlocked = c.friendUnlocked;
  pvpUnlocked = c.pvpUnlocked;
  ProxyPlayerScreenHooks::Instance().OnSystemFunctionUpdateAction.Invoke();
  const std::string menu = kMenu;
  EXPECT_TRUE(Shown(menu + "InfoButton"));
  EXPECT_EQ(Shown(menu + "FriendButton"), c.friendShown);
  EXPECT_EQ(Shown(menu + "FightButton"), c.fightShown);
  if (c.friendShown) {
    EXPECT_FLOAT_EQ(X(menu + "FriendButton"), c.friendX);
  }
  if (c.fightShown) {
    EXPECT_FLOAT_EQ(X(menu + "FightButton"), c.fightX);
  }
}

// With PvP alone the fight button takes the first place at -200. With both unlocked the friend
// button has -200 and the fight button follows 150 further right, at -50.
INSTANTIATE_TEST_SUITE_P(Unlocks, ProxyPlayerMenuLayoutTest,
                         ::testing::Values(LayoutCase{false, false, false, false, 0, 0},
                                           LayoutCase{false, true, false, true, 0, -200},
                                           LayoutCase{true, false, true, false, -200, 0},
                                           LayoutCase{true, true, true, true, -200, -50}));

TEST_F(ProxyPlayerScreensTest, TheMenuAsksForTheHeldPlayersInformationSendsHisFriendRequestAndHidesWhenHeLeaves) {
  ProxyPlayerObject* other = MakeOther();
  ASSERT_NE(other, nullptr);
  // No player held: the buttons do nothing.
  ProxyPlayerHeadUI::Instance()->SetVisible(true, false);
  clock.StepFrames(20);
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kMenu) + "InfoButton"));
  EXPECT_TRUE(infoRequests.empty());
  OpenMenu(other);
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kMenu) + "InfoButton"));
  ASSERT_EQ(infoRequests.size(), 1u);
  pb::MsgProxyPlayerInfoReq req;
  // The request must carry the database id 8041, not the scene id 41.
  ASSERT_TRUE(req.ParseFromString(infoRequests[0].second));
  EXPECT_EQ(req.playerid(), 8041u);
  EXPECT_EQ(req.reqtype(), 1u);
  // The friend button is locked until here, so it has to be unlocked and laid out before the
  // click.
  friendUnlocked = true;
  ProxyPlayerScreenHooks::Instance().OnSystemFunctionUpdateAction.Invoke();
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kMenu) + "FriendButton"));
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].type, MSG_FRIEND_REQUEST_REQ);
  const auto request = Parse<pb::MsgFriendRequestReq>(sent[0]);
  ASSERT_EQ(request.requestinfo_size(), 1);
  EXPECT_EQ(request.requestinfo(0).requestname(), "Bramble");
  EXPECT_EQ(request.requestinfo(0).type(), 0u);
  // Removal goes by the scene id. The menu must both hide and drop its pointer, or a later click
  // would work on a player who has left.
  SceneObjectMgr::Instance().RemoveObject(eGOT_Player, 41);
  clock.StepFrames(20);
  EXPECT_FALSE(ProxyPlayerHeadUI::Instance()->IsVisible());
  EXPECT_EQ(ProxyPlayerHeadUI::Instance()->GetProxyPlayerObject(), nullptr);
}

// Type 3 comes first, while the screen is closed, so that its staying closed proves the filter.
// Type 2 then opens it; type 1 is covered by the tests that use the default.
TEST_F(ProxyPlayerScreensTest, TheInformationScreenOpensForScreenRequestsAndShowsTheNameAsPlainText) {
  ShowInfo(3);
  EXPECT_FALSE(ProxyPlayerNewInfoUI::Instance()->IsVisible());
  ShowInfo(2);
  ASSERT_TRUE(ProxyPlayerNewInfoUI::Instance()->IsVisible());
  engine::GameObject* name = engine::UIDriver::Find("UI Root/ProxyPlayerNewInfoUI/RightContainer/TopContainer/NameLabel");
  ASSERT_NE(name, nullptr);
  // The printed text must still hold the bracketed tag, which shows that the label did not take it
  // for a colour.
  EXPECT_EQ(name->GetComponent<engine::UILabel>()->printedText(), "[ff0000]Bramble");
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/ProxyPlayerNewInfoUI/BgContainer/CloseButton"));
  clock.StepFrames(20);
  EXPECT_FALSE(ProxyPlayerNewInfoUI::Instance()->GetMsgRes().has_value());
  // The label found while the screen was open is read again here, so closing is expected to empty
  // the node and not to destroy it.
  EXPECT_EQ(name->GetComponent<engine::UILabel>()->text(), "");
}

// Each item of the team list shows the pet at its position; the rest and, on closing, all are emptied.
TEST_F(ProxyPlayerScreensTest, TheInformationScreensTeamListShowsThePetsByPositionAndEmptiesOnClose) {
  ItemLog& log = itemLog;
  ASSERT_EQ(ProxyPlayerNewInfoUI::Instance()->GetPetItemCount(), 6u);
  // Drops what the items logged during SetUp, so that only the calls for this record count.
  log.clear();
  pb::MsgProxyPlayerInfoRes res = InfoRes(1);
  for (std::uint64_t id : {71u, 72u}) res.add_teampetinfos()->set_petobjid(id);
  Receive(MSG_PROXYPLAYER_INFO_RES, res);
  clock.StepFrames(20);
  // Two pets for six items: 71 and 72 go to positions 1 and 2, and items 3 to 6 are emptied
  // through Clear.
  const ItemLog shown{{1, 71}, {2, 72}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
  EXPECT_EQ(log, shown);
  log.clear();
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/ProxyPlayerNewInfoUI/BgContainer/CloseButton"));
  clock.StepFrames(20);
  EXPECT_EQ(log, ItemLog(6, {0, 0}));
}

// Every case expects exactly one hint, whether the request was sent or refused.
struct FriendCase {
  const char* name;
  std::int32_t friends;
  bool isFriend;
  bool sent;
  const char* hint;
};

class ProxyPlayerAddFriendTest : public ProxyPlayerScreensTest, public ::testing::WithParamInterface<FriendCase> {};

TEST_P(ProxyPlayerAddFriendTest, AddFriendChecksTheFriendListBeforeSending) {
  const FriendCase& c = GetParam();
  friendCount = c.friends;
  friendId = c.isFriend ? 8041 : 0;
  ShowInfo();
  // Discards whatever opening the screen sent, so the check below sees the click alone.
  TakeSent();
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kInfoButtons) + "AddFriendButton"));
  EXPECT_EQ(SentTypes(), c.sent ? std::vector<std::uint32_t>{MSG_FRIEND_REQUEST_REQ} : std::vector<std::uint32_t>{});
  EXPECT_EQ(hints, std::vector<std::string>{c.hint});
  // A refusal leaves the button usable.
  const auto* button = engine::UIDriver::Find(std::string(kInfoButtons) + "AddFriendButton")->GetComponent<engine::UIButton>();
  // After a sent request the button is disabled, which keeps a second click from sending it again.
  EXPECT_EQ(button->isEnabled(), !c.sent);
}

// These cases sit on both sides of kFriendListFull: 49 entries are not more than 49, so the
// request goes out, while 50 are refused. The friend case uses 3 entries so that a full list
// cannot be the cause of its refusal.
INSTANTIATE_TEST_SUITE_P(Lists, ProxyPlayerAddFriendTest,
                         ::testing::Values(FriendCase{"RoomForOneMore", 49, false, true, "sent"},
                                           FriendCase{"Full", 50, false, false, "full"},
                                           FriendCase{"AlreadyAFriend", 3, true, false, "have"}),
                         [](const ::testing::TestParamInfo<FriendCase>& info) { return std::string(info.param.name); });

// Runs the stranger and the friend on the same screen; the second ShowInfo must turn the grey
// button back to normal.
TEST_F(ProxyPlayerScreensTest, TheBlackListButtonIsGreyAndIdleForAStrangerAndSendsTheDeleteForAFriend) {
  ShowInfo();
  TakeSent();
  const std::string blackList = std::string(kInfoButtons) + "AddBlackListButton";
  EXPECT_TRUE(engine::UIDriver::Find(blackList)->GetComponent<engine::UISprite>()->isGray);
  ASSERT_TRUE(engine::UIDriver::Click(blackList));
  EXPECT_TRUE(SentTypes().empty());
  EXPECT_TRUE(hints.empty());
  friendId = 8041;
  ShowInfo();
  EXPECT_FALSE(engine::UIDriver::Find(blackList)->GetComponent<engine::UISprite>()->isGray);
  ASSERT_TRUE(engine::UIDriver::Click(blackList));
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].type, MSG_FRIEND_DELETE_REQ);
  const auto del = Parse<pb::MsgFriendDeleteReq>(sent[0]);
  EXPECT_EQ(del.friendid(), 8041u);
  EXPECT_EQ(del.style(), 1u);
  EXPECT_TRUE(hints.empty()) << "nothing is told before the server's answer";
  pb::MsgFriendDeleteRes done;
  done.set_friendid(8041);
  // The request went out with style 1, but the answer that confirms the move has style 0. Only
  // this answer brings the success hint.
  done.set_style(0);
  Receive(MSG_FRIEND_DELETE_RES, done);
  clock.StepFrames(2);
  EXPECT_EQ(hints, std::vector<std::string>{"blocked"});
}

// The refusal is local: the hint appears without any message having been sent.
TEST_F(ProxyPlayerScreensTest, AFullBlackListRefusesTheMoveOnScreen) {
  friendId = 8041;
  ProxyPlayerScreenHooks::Instance().isBlackListFull = [] { return true; };
  ShowInfo();
  TakeSent();
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kInfoButtons) + "AddBlackListButton"));
  EXPECT_TRUE(SentTypes().empty());
  EXPECT_EQ(hints, std::vector<std::string>{"list full"});
}

// The server's refusal, told in the answer's style: the hint of the refusal, never the success.
TEST_F(ProxyPlayerScreensTest, ARefusedBlackListMoveShowsTheRefusalAndNoSuccess) {
  struct Case {
    const char* what;
    pb::eFriendError code;
    const char* hint;
  };
  const Case cases[] = {{"the list filled meanwhile", pb::eFE_Error_MyListFull, "list full"},
                        {"the player is gone", pb::eFE_Error_NoThisPlayer, "no such player"}};
  friendId = 8041;
  // The cases share one fixture, so each pass shows the record again and drops the earlier frames
  // and hints.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowInfo();
    TakeSent();
    hints.clear();
    ASSERT_TRUE(engine::UIDriver::Click(std::string(kInfoButtons) + "AddBlackListButton"));
    ASSERT_EQ(SentTypes(), std::vector<std::uint32_t>{MSG_FRIEND_DELETE_REQ});
    pb::MsgFriendDeleteRes refused;
    refused.set_friendid(8041);
    // The error code travels inside the style field, where a success has 0; the helper converts
    // the code to that style.
    refused.set_style(FriendDeleteRefusalStyle(c.code));
    Receive(MSG_FRIEND_DELETE_RES, refused);
    clock.StepFrames(2);
    EXPECT_EQ(hints, std::vector<std::string>{c.hint});
  }
}

// The fixture sets no invitation hook, so the fight button is covered as well. Clearing the two
// friend hooks leaves the screen without a friend list.
TEST_F(ProxyPlayerScreensTest, WithoutAFriendListOrInvitationsTheActionsSendNothing) {
  ProxyPlayerScreenHooks& hooks = ProxyPlayerScreenHooks::Instance();
  hooks.friendCount = nullptr;
  hooks.isHaveFriend = nullptr;
  ShowInfo();
  TakeSent();
  for (const char* button : {"AddFriendButton", "AddBlackListButton", "FightButton"}) {
    ASSERT_TRUE(engine::UIDriver::Click(std::string(kInfoButtons) + button)) << button;
  }
  EXPECT_TRUE(SentTypes().empty());
  // Private chat is for friends only.
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kInfoButtons) + "PrivateChatButton"));
  // The single entry also proves that the three clicks before gave no hint.
  EXPECT_EQ(hints, std::vector<std::string>{"friends only"});
  EXPECT_TRUE(ProxyPlayerNewInfoUI::Instance()->IsVisible());
}

}  // namespace
