/*
 * Drives the chat window, the mini chat bar and the private-chat side area through their real
 * widgets, with server messages fed in and the client's sent frames read back. The fixture loads
 * the message and config tables, starts the managers and installs a send hook; a case then
 * delivers protobuf messages with Receive, presses buttons by path and compares hints, labels,
 * rows or sent lines. Managers and windows are singletons, so state outlives a step: TearDown
 * releases the managers in the reverse order of their Init, and table-driven cases reset what they
 * changed before the next round. Time moves only where a case steps the clock.
 */
#include "social/chat/ui/chat_ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/text_config.h"
#include "core/loop/loop_ports.h"
#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_scroll_bar.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "proto/broadcast.pb.h"
#include "proto/currency.pb.h"
#include "proto/friend.pb.h"
#include "proto/player.pb.h"
#include "proto/proxy_player.pb.h"
#include "social/chat/chat_tool.h"
#include "social/chat/manager/chat_mgr.h"
#include "social/chat/ui/chat_mini_ui.h"
#include "social/chat/ui/chat_ui_modules.h"
#include "social/chat/ui/private_chat_container.h"
#include "social/friend/manager/friend_mgr.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/brocast_mgr.h"
#include "world/player/player_mgr.h"

namespace chat_ui_testing {

// The dbid that Self() gives the player. Lines sent from this id are laid out as own lines, and
// incoming whispers are addressed to it.
constexpr std::uint64_t kSelf = 7;
// Used both as the configured requirement and as the level SetUp gives the player, so the world
// gate is met exactly and kWorldLevel - 1, that is 4, falls below it.
constexpr std::uint32_t kWorldLevel = 5;
constexpr std::uint32_t kServerLevel = 3;
// The count of world lines that cost nothing. With 3 used the window shows (2/5); with 5 used the
// next line has to be paid for.
constexpr std::uint32_t kFreeCount = 5;
constexpr std::uint32_t kCost = 10;

// Every hint shows its key (and its argument), so the cases read the keys.
const char* const kMessages =
    "ChatUI_Empty\tChatUI_Empty\nChatUI_TooLong\tChatUI_TooLong\nChatUI_TooFrequency\tChatUI_TooFrequency\n"
    "ContainsForbiddenText\tContainsForbiddenText\nChatUI_WorldChannelLevel\tChatUI_WorldChannelLevel {0}\n"
    "ChatUI_ThisServerChannelLevel\tChatUI_ThisServerChannelLevel {0}\nLackDiamond\tLackDiamond\n"
    "ChatUI_ConsortiaLimit\tChatUI_ConsortiaLimit\nChatUI_NoSelectWhipserPlayer\tChatUI_NoSelectWhipserPlayer\n"
    "ChatUI_FriendCanWisper\tChatUI_FriendCanWisper\nChatUI_Error3\tChatUI_Error3\n";

// The name is derived from the id, so Player(40) appears as "P40" in the mini bar, and level 12 is
// what the rows print as "Lv.12".
pb::MsgTalkPlayerInfo Player(std::uint64_t id) {
  pb::MsgTalkPlayerInfo p;
  p.set_playerid(id);
  p.set_playername("P" + std::to_string(id));
  p.set_headimage(1);
  p.set_lv(12);
  return p;
}

// Builds a text line, from player 2 unless told otherwise. An empty text is replaced by "text "
// plus the id, so line "w50" reads "text w50"; this helper therefore cannot make a line with empty
// content.
pb::MsgTalkContent Line(std::uint32_t channel, const std::string& id, std::uint32_t time, std::uint64_t from = 2,
                        const std::string& text = "") {
  pb::MsgTalkContent l;
  l.set_chatid(id);
  l.set_type(channel);
  l.set_chattalktype(pb::eCTT_Txt);
  l.set_time(time);
  *l.mutable_srcplayerinfo() = Player(from);
  l.set_talkcontent(text.empty() ? "text " + id : text);
  return l;
}

// Extends Line() with the receiving end. Both the target id and the target's player data are
// filled, matching the two ways Line() gives the sender's data and the id inside it.
pb::MsgTalkContent Whisper(std::uint64_t from, std::uint64_t to, const std::string& id, std::uint32_t time) {
  pb::MsgTalkContent l = Line(pb::eCCT_Whipser, id, time, from);
  l.set_targetplayerid(to);
  *l.mutable_targetplayerinfo() = Player(to);
  return l;
}

// An online friend of type eFT_Friend, the type the side area's friend list asks FriendMgr for.
// Passing this record to ChatWithPlayer does not make its player a friend; only Friends() puts it
// in the manager's list.
pb::MsgFriendInfo Friend(std::uint64_t id) {
  pb::MsgFriendInfo f;
  f.set_friendid(id);
  f.set_type(pb::eFT_Friend);
  f.set_name("F" + std::to_string(id));
  f.set_isonline(true);
  f.set_havesendpower(false);
  f.set_iscangetpower(false);
  f.set_isgetpower(false);
  f.set_lv(3);
  f.set_viptype(0);
  f.set_offlinetime(0);
  f.set_headimage(1);
  return f;
}

// With this edition installed, the world channel skips its level and diamond checks and the server
// channel skips its level check, as the cases of the send test expect.
struct ReskinnedEdition : IEditionQuery {
  bool IsVaskLaunchValid() override { return true; }
  bool IsVestPack() override { return false; }
};

// The edition sits in a global port, so it has to be taken out again: false resets the pointer to
// null, which TearDown and each round of the send test do.
void Reskinned(bool on) { LoopPorts::Get().edition = on ? std::make_shared<ReskinnedEdition>() : nullptr; }

// Builds the chat UI on top of the login screen fixture and uses the clock, hints and captured
// frames that come with it. The helpers below either deliver one server message, find a widget by
// path, or read back what the client did.
class ChatUITest : public NetScreenFixture {
 protected:
  // The order matters: both UI types are registered before the base SetUp runs, the tables are
  // filled before any manager starts, and PlayerMgr is initialised before the two player syncs
  // arrive. The window is built last, when its managers and the send hook are in place.
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<ChatUI>();
    UIMgr::Instance().RegisterUIType<ChatMiniUI>();
    NetScreenFixture::SetUp();
    Messages(kMessages);
    // The table text has one leading line, a header row and then tab-separated rows. The gates and
    // prices come from the constants above; the wait of 10 seconds is the one the countdown case
    // sees as "10s".
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>(
        "n\nID\tValue\tNote\nChatWorldChannelLevel\t" + std::to_string(kWorldLevel) + "\tx\nChatWorldChannelFreeCnt\t" +
            std::to_string(kFreeCount) + "\tx\nChatWorldChannelCostDiamond\t" + std::to_string(kCost) +
            "\tx\nChatWorldChannelWaitSeconds\t10\tx\nChatThisServerChannelLevel\t" + std::to_string(kServerLevel) + "\tx\n",
        ConstValueConfigMgr::Instance().config, "ConstValue");
    PlayerMgr::Instance().Init();
    Self();
    // Level 5 meets the world requirement exactly and also the server requirement of 3, so a case
    // that wants a refusal has to lower it itself.
    Level(kWorldLevel);
    ChatMgr::Instance().Init();
    FriendMgr::Instance().Init();
    BrocastMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    ChatModuleHosts& hosts = ChatModuleHosts::Instance();
    // Turns a send from any module into a real request frame: the channel and target go in through
    // CreateMsgBaseTalk and the text is set afterwards. SentLines() decodes these frames again.
    hosts.sendTalkMsg = [](const std::string& content, std::int32_t channel, std::uint64_t target) {
      pb::MsgTalkSendMsgReq req = ChatTool::CreateMsgBaseTalk(static_cast<pb::eChatChannalType>(channel), pb::eCTT_Txt, target);
      req.mutable_talkcontent()->set_talkcontent(content);
      NetMgr::Instance().SendMsg(MSG_TALK_SEND_MSG_REQ, req);
    };
    ui = ChatUI::Instance();
    ASSERT_NE(ui, nullptr);
    // Builds the widgets now, so cases can look up modules and paths even before the window has
    // been shown.
    ui->CheckLoadResource();
    ASSERT_NE(ui->GetChatModule<ChatWorldUIModule>(), nullptr);
  }
  void TearDown() override {
    // googletest runs TearDown even when an assertion in SetUp has failed, so ui may still be null
    // here.
    if (ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
    // Lets the closing run its frames while the managers still exist; the releases below must come
    // after it.
    Frames();
    // The hook lives in a singleton that outlasts this fixture, so it is cleared rather than left
    // for the next test.
    ChatModuleHosts::Instance().sendTalkMsg = nullptr;
    Reskinned(false);
    CurrencyMgr::Instance().Release();
    BrocastMgr::Instance().Release();
    FriendMgr::Instance().Release();
    ChatMgr::Instance().Release();
    PlayerMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Five steps of 0.1 s by default, so each call also moves the clock by half a second. Cases that
  // measure time must count that in.
  void Frames(int n = 5) {
    for (int i = 0; i < n; ++i) clock.Step(0.1f);
  }

  // The scene id is 1 while the dbid is kSelf. Keep them different: the row test sends a line from
  // 7 and expects it on the own side, so it is the dbid that decides.
  static void Self() {
    pb::PlayerSelfInfoSync self;
    self.set_id(1);
    self.set_dbid(kSelf);
    self.set_name("Wren");
    self.set_roletype(1);
    self.mutable_avatarinfo();
    self.set_headimage(1);
    self.set_sceneid(101);
    self.set_x(0);
    self.set_y(0);
    self.set_z(0);
    self.set_speed(5);
    Receive(MSG_PLAYER_SELFINFO_SYNC, self);
  }
  // Cases send this again to move the player below or above a gate; the experience is fixed at 0.
  static void Level(std::uint32_t lv) {
    pb::PlayerBaseInfoSync base;
    base.set_level(lv);
    base.set_exp(0);
    Receive(MSG_PLAYER_BASE_INFO_SYNC, base);
  }
  // Takes the number of world lines already used, not the number left. The ban time is sent as 0
  // so that only the count varies.
  static void WorldCount(std::uint32_t n) {
    pb::MsgTalkInfoSync info;
    info.set_worldtalkcnt(n);
    info.set_bancantalktime(0);
    Receive(MSG_TALK_INFO_SYNC, info);
  }
  // The number replaces the balance and is not added to it: the send test first gives 100 and then
  // 9, and the 9 is too little for a price of 10.
  static void Diamonds(std::uint64_t n) {
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond));
    c->set_number(n);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  // The mini chat bar, built and shown.
  ChatMiniUI* OpenMini() {
    // Returns null instead of asserting, because googletest's ASSERT macros work only in functions
    // returning void. The case checks the pointer, and it must also hide and release the bar
    // itself, since TearDown handles only the main window.
    ChatMiniUI* mini = ChatMiniUI::Instance();
    if (mini == nullptr) return nullptr;
    mini->CheckLoadResource();
    mini->Init();
    mini->SetVisible(true, false);
    Frames();
    return mini;
  }
  // One call is one server push. Lines of several channels may be mixed in it, as the deletion
  // test does.
  static void Sync(const std::vector<pb::MsgTalkContent>& lines) {
    pb::MsgTalkMsgSync sync;
    for (const auto& l : lines) *sync.add_msgcontents() = l;
    Receive(MSG_TALK_MSG_SYNC, sync);
  }
  // Answers as the server's list of recent whisper partners. An id listed here but not in
  // Friends() is a contact that can be ticked but not written to.
  static void Contacts(const std::vector<std::uint64_t>& ids) {
    pb::MsgTalkLeastUserRes res;
    for (const auto id : ids) *res.add_talksync() = Player(id);
    Receive(MSG_TALK_LEAST_USER_RES, res);
  }
  static void Friends(const std::vector<std::uint64_t>& ids) {
    pb::MsgFriendInfoSync sync;
    for (const auto id : ids) *sync.add_friendinfos() = Friend(id);
    Receive(MSG_FRIEND_INFO_SYNC, sync);
  }
  // The ids start again at "b1" on each call, so a second call in the same case would reuse the
  // ids of the first.
  static void Broadcasts(const std::vector<std::pair<std::string, std::uint32_t>>& lines) {
    pb::MsgBrocastCachedSync sync;
    int n = 0;
    for (const auto& [text, time] : lines) {
      pb::MsgBrocastInfo* b = sync.add_brocastinfolist();
      b->set_brocastid("b" + std::to_string(++n));
      b->set_brocastinfo(text);
      b->set_timestamp(time);
      b->set_isreapeat(false);
      b->set_type(0);
    }
    Receive(MSG_BROCAST_CACHED_SYNC, sync);
  }

  // Show() also makes the tab the one for later openings, which the tab test relies on. The frames
  // let the opening finish before anything is read.
  void Open(eChatUITabType tab) {
    ui->Show(tab);
    Frames();
  }
  engine::GameObject* Object(const std::string& path) const { return EngineExtends::FindChildWithPath(ui->GetParentGO(), path, false); }
  // Raises the click event directly, so no pointer input or button state is involved. The ASSERT
  // leaves only this helper: after a wrong path the test is marked failed but its next statements
  // still run.
  void Click(const std::string& path) const {
    auto* b = EngineExtends::GetChildControl<engine::UIButton>(ui->GetParentGO(), path);
    ASSERT_NE(b, nullptr) << path;
    b->onClick.Invoke();
  }
  std::string Text(const std::string& path) const {
    const auto* l = EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), path);
    return l == nullptr ? "<none>" : l->text();
  }
  // Looks at the whole parent chain, so an active widget inside a hidden container counts as
  // hidden. A path that finds nothing is also false; pair a negative check with a positive one on
  // the same path where you can.
  bool Shown(const std::string& path) const {
    const engine::GameObject* go = Object(path);
    return go != nullptr && go->activeInHierarchy();
  }
  engine::UIInput* Input(const std::string& module) const {
    return EngineExtends::GetChildControl<engine::UIInput>(ui->GetParentGO(), module + "/SendContainer/TalkInput");
  }
  // The lines the client sent: channel, target and text.
  std::vector<std::string> SentLines() {
    std::vector<std::string> out;
    // Taking the frames empties the capture, so each call reports only what was sent since the
    // last one. Frames of other types are dropped along the way.
    for (const SentFrame& f : TakeSent()) {
      if (f.type != MSG_TALK_SEND_MSG_REQ) continue;
      const auto req = Parse<pb::MsgTalkSendMsgReq>(f);
      // Gives strings such as "1 31 psst" for a whisper to player 31. World and server lines carry
      // target 0, as in "6 0 hi" and "5 0 hi".
      out.push_back(std::to_string(req.talkcontent().type()) + " " + std::to_string(req.talkcontent().targetplayerid()) + " " +
                    req.talkcontent().talkcontent());
    }
    return out;
  }
  // Returns the chat ids in the table's own iteration order, and callers compare whole vectors, so
  // they check the order as well as the set.
  template <class M>
  static std::vector<std::string> RowKeys(const M* module) {
    std::vector<std::string> keys;
    for (const auto& [key, row] : module->GetItemContainer()->GetChatTable()->GetAllGridItem()) keys.push_back(key);
    return keys;
  }

  ChatUI* ui = nullptr;
};

// Paths are relative to the window's root object. They serve as prefixes for the send area, the
// limit area and the scroll view of each channel.
constexpr const char* kWorld = "Container/ContentContainer/WorldContainer";
constexpr const char* kServer = "Container/ContentContainer/ServerContainer";
constexpr const char* kGuild = "Container/ContentContainer/ConsortiaContainer";
constexpr const char* kPrivate = "Container/ContentContainer/PrivateContainer";

// Runs one send attempt per table row against the real send button. A refused attempt has to show
// exactly one hint, send nothing and leave the text in the field; an accepted one has to send one
// line, show no hint and empty the field.
TEST_F(ChatUITest, EachModuleRunsItsOwnChecksBeforeTheCommonOnesAndKeepsARefusedText) {
  // The given step is applied on top of the defaults set by the loop. An empty hint selects the
  // accepted branch, where sent is compared; otherwise sent is not looked at.
  struct Case {
    const char* what;
    eChatUITabType tab;
    const char* module;
    std::function<void()> given;
    std::string text;
    std::string hint;  // empty: sent
    std::string sent;
  };
  // The two lengths on either side of the limit: 509 bytes are sent and 510 are refused. With
  // plain 'a' characters, bytes and characters are the same number.
  const std::string long509(509, 'a');
  const std::string long510(510, 'a');
  // The first row breaks two rules at once, a low level and an empty text, so the single hint it
  // expects shows which check comes first. Keep such rows doubly wrong, or they no longer prove
  // the order.
  const std::vector<Case> cases = {
      {"world below level, before the empty test", eChatUITabType::eCUITT_CrossServer, kWorld, [] { Level(kWorldLevel - 1); }, "",
       "ChatUI_WorldChannelLevel 5", ""},
      {"world empty", eChatUITabType::eCUITT_CrossServer, kWorld, [] {}, "", "ChatUI_Empty", ""},
      {"world 510 bytes", eChatUITabType::eCUITT_CrossServer, kWorld, [] {}, long510, "ChatUI_TooLong", ""},
      {"world 509 bytes", eChatUITabType::eCUITT_CrossServer, kWorld, [] {}, long509, "", "6 0 " + long509},
      {"world past the free lines without diamonds", eChatUITabType::eCUITT_CrossServer, kWorld,
       [] {
         // Five lines used out of five free makes the next one the first to be paid, and 9
         // diamonds are one short of the price of 10.
         WorldCount(kFreeCount);
         Diamonds(kCost - 1);
       },
       "hi", "LackDiamond", ""},
      {"world past the free lines with the price", eChatUITabType::eCUITT_CrossServer, kWorld,
       [] {
         // The same count with exactly 10 diamonds: a balance equal to the price is enough.
         WorldCount(kFreeCount);
         Diamonds(kCost);
       },
       "hi", "", "6 0 hi"},
      {"re-skinned world skips level and diamonds", eChatUITabType::eCUITT_CrossServer, kWorld,
       [] {
         // Level 1, no free lines left and no diamonds would each block an ordinary edition. The
         // line still goes out, so both the level and the price are skipped.
         Reskinned(true);
         Level(1);
         WorldCount(kFreeCount);
         Diamonds(0);
       },
       "hi", "", "6 0 hi"},
      {"server below level", eChatUITabType::eCUITT_ThisServer, kServer, [] { Level(kServerLevel - 1); }, "hi",
       "ChatUI_ThisServerChannelLevel 3", ""},
      {"re-skinned server skips the level", eChatUITabType::eCUITT_ThisServer, kServer,
       [] {
         Reskinned(true);
         Level(1);
       },
       "hi", "", "5 0 hi"},
      {"server empty", eChatUITabType::eCUITT_ThisServer, kServer, [] {}, "", "ChatUI_Empty", ""},
      {"guild without a guild", eChatUITabType::eCUITT_Consortia, kGuild, [] {}, "hi", "ChatUI_ConsortiaLimit", ""},
      {"whisper without a partner", eChatUITabType::eCUITT_Whipser, kPrivate, [] {}, "hi", "ChatUI_NoSelectWhipserPlayer", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The managers are shared by all rounds, so level 5, no used lines, 100 diamonds and the
    // ordinary edition are restored before the row's own step. Swapping the two would wipe out
    // what the row sets up.
    Level(kWorldLevel);
    WorldCount(0);
    Diamonds(100);
    Reskinned(false);
    c.given();
    Open(c.tab);
    // Past every module's send interval.
    clock.Step(3.0f);
    engine::UIInput* input = Input(c.module);
    ASSERT_NE(input, nullptr);
    input->SetValue(c.text);
    // Cleared after the opening and just before the press, so only hints caused by the press are
    // compared.
    hints.clear();
    Click(std::string(c.module) + "/SendContainer/SendButton");
    // Read in both branches, which also empties the capture; an accepted line would otherwise turn
    // up in the next round.
    const std::vector<std::string> sent = SentLines();
    if (c.hint.empty()) {
      EXPECT_TRUE(hints.empty()) << hints.front();
      EXPECT_EQ(sent, std::vector<std::string>{c.sent});
      EXPECT_EQ(input->value(), "");
    } else {
      EXPECT_EQ(hints, std::vector<std::string>{c.hint});
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(input->value(), c.text);
    }
    ui->SetVisible(false, false);
    Frames();
  }
}

// Player 30 is only a recent contact, while 31 is a contact and a friend. Both can be ticked, but
// only the line to 31 may leave the client.
TEST_F(ChatUITest, AWhisperGoesOnlyToATickedFriend) {
  Contacts({30, 31});
  Friends({31});
  // Switches to the whisper tab and ticks the player, although 30 is missing from the manager's
  // friend list. The refusal therefore has to come from the send check and not from the ticking.
  ui->ChatWithPlayer(Friend(30));
  Frames();
  ASSERT_EQ(ui->GetCurChatType(), eChatUITabType::eCUITT_Whipser);
  auto* whisper = ui->GetChatModule<ChatWhipserUIModule>();
  EXPECT_EQ(whisper->GetCurrentWisperUserId(), 30u);
  clock.Step(3.0f);
  Input(kPrivate)->SetValue("psst");
  Click(std::string(kPrivate) + "/SendContainer/SendButton");
  EXPECT_EQ(hints, std::vector<std::string>{"ChatUI_FriendCanWisper"});
  EXPECT_TRUE(SentLines().empty());
  ui->ChatWithPlayer(Friend(31));
  Frames();
  EXPECT_EQ(whisper->GetCurrentWisperUserId(), 31u);
  // No text is entered again: the refused "psst" is still in the field, so this press also shows
  // that changing the partner keeps it.
  Click(std::string(kPrivate) + "/SendContainer/SendButton");
  EXPECT_EQ(SentLines(), std::vector<std::string>{"1 31 psst"});
}

// Follows the world channel's limit area through live count changes and then through one paid send
// and its ten-second wait.
TEST_F(ChatUITest, TheWorldCountersAndCountdownFollowTheCountAndTheLastSend) {
  WorldCount(3);
  Open(eChatUITabType::eCUITT_CrossServer);
  auto* world = ui->GetChatModule<ChatWorldUIModule>();
  const std::string limit = std::string(kWorld) + "/LimitContainer/";
  // Five free lines minus the 3 used leaves 2, hence "(2/5)".
  EXPECT_EQ(Text(limit + "NumberContainer/FreeLabel/NumberLabel"), "(2/5)");
  EXPECT_TRUE(Shown(limit + "NumberContainer"));
  EXPECT_FALSE(Shown(limit + "DiamondContainer"));
  // Arrives while the window is open, so the areas must swap without reopening: the free counter
  // hides, the price of 10 appears and the send button stays.
  WorldCount(kFreeCount);
  EXPECT_FALSE(Shown(limit + "NumberContainer"));
  EXPECT_TRUE(Shown(limit + "DiamondContainer"));
  EXPECT_EQ(Text(limit + "DiamondContainer/ConsumptionLabel/NumberLabel"), "10");
  EXPECT_TRUE(Shown(std::string(kWorld) + "/SendContainer/SendButton"));

  // The free lines are used up at this point, so without enough diamonds the press below would be
  // refused and no countdown would start.
  Diamonds(100);
  clock.Step(3.0f);
  Input(kWorld)->SetValue("hello");
  Click(std::string(kWorld) + "/SendContainer/SendButton");
  ASSERT_EQ(SentLines().size(), 1u);
  const std::string button = std::string(kWorld) + "/SendContainer/";
  EXPECT_TRUE(Shown(button + "LimitButton"));
  EXPECT_FALSE(Shown(button + "SendButton"));
  EXPECT_EQ(Text(button + "LimitButton/NewLabel"), "10s");
  clock.Step(0.25f);
  // The second event is raised by hand so that the label is recomputed at a chosen moment. 9.75 s
  // are left of the 10, and the fraction is cut off, giving "9s".
  world->OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_EQ(Text(button + "LimitButton/NewLabel"), "9s");
  // 8.75 s after the send: more than a second left.
  for (int i = 0; i < 17; ++i) clock.Step(0.5f);
  // 0.25 s plus 17 steps of 0.5 s make 8.75 s, which leaves 1.25 s and so "1s".
  world->OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_EQ(Text(button + "LimitButton/NewLabel"), "1s");
  // The last second: the send button is back.
  clock.Step(0.5f);
  // Now 9.25 s have passed and 0.75 s are left. That is less than a whole second, so the send
  // button returns instead of a "0s" label.
  world->OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_TRUE(Shown(button + "SendButton"));
  EXPECT_FALSE(Shown(button + "LimitButton"));
}

// Separates the tab given to Show(), which later openings use, from the tab currently selected.
// Then checks that a hidden channel gets its rows only when its tab is pressed.
TEST_F(ChatUITest, ShowSetsTheOpeningTabAndOnlyTheShownChannelRefreshes) {
  Open(eChatUITabType::eCUITT_Whipser);
  EXPECT_EQ(ui->GetCurChatType(), eChatUITabType::eCUITT_Whipser);
  // The number in the button's name is the value of the tab in eChatUITabType: 1 is the
  // cross-server tab and 3 the guild tab.
  Click("Container/TabContainer/TabButton1");
  EXPECT_EQ(ui->GetCurChatType(), eChatUITabType::eCUITT_CrossServer);
  EXPECT_TRUE(Shown(kWorld));
  EXPECT_FALSE(Shown(kPrivate));
  ui->SetVisible(false, false);
  Frames();
  // Shown without naming a tab, so the window falls back to the one from the last Show(), the
  // whisper tab, and not to the tab pressed before closing.
  ui->SetVisible(true, false);
  Frames();
  EXPECT_EQ(ui->GetCurChatType(), eChatUITabType::eCUITT_Whipser);
  // A whisper opened from elsewhere does not change the tab of later openings.
  ui->ChatWithPlayer(Friend(30));
  ui->SetVisible(false, false);
  Frames();
  Open(eChatUITabType::eCUITT_CrossServer);
  Sync({Line(pb::eCCT_Consortia, "g1", 100)});
  auto* guild = ui->GetChatModule<ChatConsortiaUIModule>();
  // The guild line has reached the manager but the world tab is in front, so the guild module has
  // no row yet. The tab press below builds it from the manager's data.
  EXPECT_TRUE(RowKeys(guild).empty());
  Click("Container/TabContainer/TabButton3");
  EXPECT_EQ(RowKeys(guild), std::vector<std::string>{"g1"});
  // Errors from the server show their keyed hint.
  pb::MsgTalkErrorSync error;
  // The number selects the message key, so 3 must lead to "ChatUI_Error3", which is the error text
  // loaded in kMessages.
  error.set_error(3);
  hints.clear();
  Receive(MSG_TALK_ERROR_SYNC, error);
  EXPECT_EQ(hints, std::vector<std::string>{"ChatUI_Error3"});
}

TEST_F(ChatUITest, ADeletionRemovesTheShownRowOnly) {
  // Delivered before the window opens, so the rows come from the manager's stored lines and not
  // from a live update.
  Sync({Line(pb::eCCT_ThisServer, "s1", 100), Line(pb::eCCT_ThisServer, "s2", 101), Line(pb::eCCT_CrossServer, "w1", 102)});
  Open(eChatUITabType::eCUITT_ThisServer);
  auto* server = ui->GetChatModule<ChatServerUIModule>();
  EXPECT_EQ(RowKeys(server), (std::vector<std::string>{"s1", "s2"}));
  pb::MsgTalkDeleteSync d;
  // "w1" belongs to the world channel and has no row in the shown list. Deleting it must leave
  // both server rows in place, while "s1" afterwards removes exactly one.
  d.set_chatid("w1");
  Receive(MSG_TALK_DELETE_SYNC, d);
  EXPECT_EQ(RowKeys(server), (std::vector<std::string>{"s1", "s2"}));
  d.set_chatid("s1");
  Receive(MSG_TALK_DELETE_SYNC, d);
  EXPECT_EQ(RowKeys(server), std::vector<std::string>{"s2"});
}

// Decides by the bar's position whether a refresh may move the list. A reader in the middle or at
// the top of a long list keeps the place.
TEST_F(ChatUITest, ARefreshScrollsToTheEndOnlyFromTheTopOfAShortListOrFromTheEnd) {
  struct Case {
    const char* what;
    int lines;
    float bar;
    bool springs;
  };
  for (const Case c : {Case{"short list at the top", 3, 0.0f, true}, Case{"long list at the end", 12, 1.0f, true},
                       Case{"long list in between", 12, 0.5f, false}, Case{"long list at the top", 12, 0.0f, false}}) {
    SCOPED_TRACE(c.what);
    std::vector<pb::MsgTalkContent> lines;
    // The case text is part of each id, so ids differ between rounds, and the rising times from
    // 200 on fix the order of the rows.
    for (int i = 0; i < c.lines; ++i) lines.push_back(Line(pb::eCCT_ThisServer, c.what + std::to_string(i), 200 + i));
    Sync(lines);
    Open(eChatUITabType::eCUITT_ThisServer);
    auto* container = ui->GetChatModule<ChatServerUIModule>()->GetItemContainer();
    engine::GameObject* view = Object(std::string(kServer) + "/ScrollView");
    // Opening the tab may already have started a spring. Turning it off first means a running
    // spring seen later can only come from the Refresh() below. The bar is set before that call
    // because the refresh judges by its position.
    if (auto* spring = view->GetComponent<engine::SpringPanel>()) spring->SetEnabled(false);
    container->GetScrollBar()->SetValue(c.bar);
    container->Refresh();
    clock.Step(0.01f);
    // Looked up again, because the component may not have existed before the refresh.
    const auto* spring = view->GetComponent<engine::SpringPanel>();
    const bool springing = spring != nullptr && spring->enabled();
    EXPECT_EQ(springing, c.springs);
    if (springing) {
      const float height = view->GetComponent<engine::UIScrollView>()->bounds().height;
      // The target is the content height minus 771 but at least 31. A height of 1000 gives 229,
      // while 800 would give 29 and is raised to 31.
      EXPECT_FLOAT_EQ(spring->target.y, std::max(height - 771.0f, 31.0f));
    }
    ui->SetVisible(false, false);
    Frames();
    // Restarting the manager drops the round's lines. Otherwise the three of the first round would
    // be added to the twelve of the next.
    ChatMgr::Instance().Release();
    ChatMgr::Instance().Init();
  }
}

// Checks row layout for own and foreign lines, literal printing of player text, the tap handler of
// a reused row and the height of the bubble.
TEST_F(ChatUITest, RowsSideWithTheSenderAndPrintPlayerTextAsWritten) {
  const std::string codes = "[ff0000]red[-] [url=x]link[/url]";
  pb::MsgTalkContent pet = Line(pb::eCCT_ThisServer, "pet", 103, 2);
  pet.set_chattalktype(pb::eCTT_Pet);
  // Touching the mutable field marks the pet data as present, though it holds only defaults.
  pet.mutable_msgpetinfo();
  Sync({Line(pb::eCCT_ThisServer, "own", 101, kSelf), Line(pb::eCCT_ThisServer, "other", 102, 2, codes), pet});
  Open(eChatUITabType::eCUITT_ThisServer);
  auto* table = ui->GetChatModule<ChatServerUIModule>()->GetItemContainer()->GetChatTable();
  // Expects the row and the child to exist, since neither lookup is checked for null; a renamed
  // prefab path makes this crash rather than fail.
  auto child = [&](const char* key, const char* path) {
    return table->GetValue(key)->GetGameObject()->transform()->Find(path)->gameObject();
  };
  // Expected layout per side. An own line has its head at the right (413) and a bubble mirrored by
  // a scale of -1; a foreign line has its head at the left (-308) and an unmirrored bubble.
  struct Side {
    const char* key;
    float headX;
    float bgScaleX;
    engine::UIPivot pivot;
    float nameX;
  };
  for (const Side s : {Side{"own", 413, -1, engine::UIPivot::Right, 132}, Side{"other", -308, 1, engine::UIPivot::Left, -123}}) {
    SCOPED_TRACE(s.key);
    EXPECT_FLOAT_EQ(child(s.key, "HeadButton")->transform()->localPosition().x, s.headX);
    EXPECT_FLOAT_EQ(child(s.key, "ContentContainer/BgBgSprite")->transform()->localScale().x, s.bgScaleX);
    EXPECT_EQ(child(s.key, "ContentContainer/NameLabel")->GetComponent<engine::UILabel>()->pivot, s.pivot);
    EXPECT_FLOAT_EQ(child(s.key, "ContentContainer/NameLabel")->transform()->localPosition().x, s.nameX);
    EXPECT_EQ(child(s.key, "ContentContainer/LvLabel")->GetComponent<engine::UILabel>()->text(), "Lv.12");
  }
  // The row's object is named after the time of its line, 101, and not after its chat id.
  EXPECT_EQ(table->GetValue("own")->GetGameObject()->name(), "101");
  const auto* text = child("other", "ContentContainer/ChatLabel")->GetComponent<engine::UILabel>();
  // The printed text equals the input, so the colour and link codes were shown as characters and
  // not applied as markup.
  EXPECT_EQ(text->printedText(), codes);

  // A pet line's tap opens its pet; the row reused for a text line forgets that handler.
  auto* button = child("pet", "ContentContainer/ChatLabel")->GetComponent<engine::UIButton>();
  EXPECT_EQ(button->onClick.Count(), 1u);
  table->GetValue("pet")->Refresh(std::make_shared<pb::MsgTalkContent>(Line(pb::eCCT_ThisServer, "pet", 104, 2, "plain")));
  // Still one handler after the refresh, so repeated use of a row does not pile up handlers.
  EXPECT_EQ(button->onClick.Count(), 1u);
  EXPECT_EQ(child("pet", "ContentContainer/ChatLabel")->GetComponent<engine::UILabel>()->text(), "plain");

  // The bubble is 30 higher than its label and never below 100: 70 gives 100, 71 gives 101, and 28
  // would give 58 and is raised to 100.
  for (const auto& [label, bubble] : {std::pair{70, 100}, std::pair{71, 101}, std::pair{28, 100}}) {
    EXPECT_EQ(ChatCommonItemWidget::BubbleHeight(label), bubble) << label;
  }
  // A line that wraps: the bubble follows the label's measured height.
  auto* chatLabel = child("other", "ContentContainer/ChatLabel")->GetComponent<engine::UILabel>();
  // With a text of one short line, a font size of 71 gives a measured label height of 71, so the
  // bubble must become 101 after the refresh.
  chatLabel->fontSize = 71;
  table->GetValue("other")->Refresh(std::make_shared<pb::MsgTalkContent>(Line(pb::eCCT_ThisServer, "other", 102, 2, "x")));
  EXPECT_EQ(child("other", "ContentContainer/BgBgSprite")->GetComponent<engine::UISprite>()->height(), 101);
}

// Feeds whispers, broadcasts and team lines in turn. After each push the bar has to show the two
// newest of all of them, ordered by time across the sources.
TEST_F(ChatUITest, TheMiniBarShowsTheTwoNewestCandidatesWithTheirMarkers) {
  ChatMiniUI* mini = OpenMini();
  ASSERT_NE(mini, nullptr);
  // The slots are numbered from 1, and slot 1 holds the newest entry.
  auto slot = [&](int i, const std::string& path) {
    return EngineExtends::FindChildWithPath(mini->GetParentGO(), "Container/Container/ChatWidget" + std::to_string(i) + "/" + path, false);
  };
  auto slotText = [&](int i) { return slot(i, "ChatLabel")->GetComponent<engine::UILabel>()->text(); };
  auto slotShown = [&](int i) { return slot(i, "ChatLabel")->parent()->activeSelf(); };
  auto marker = [&](int i, const char* name) { return slot(i, std::string("SystemContainer/") + name)->activeSelf(); };
  EXPECT_FALSE(slotShown(1));
  EXPECT_FALSE(slotShown(2));

  std::vector<pb::MsgTalkContent> talk;
  // Fifty whispers at times 1001 to 1050, so w50 and w49 are the newest two.
  for (int i = 1; i <= 50; ++i) talk.push_back(Whisper(40, kSelf, "w" + std::to_string(i), 1000 + i));
  Sync(talk);
  EXPECT_EQ(slotText(1), "P40: text w50");
  EXPECT_EQ(slotText(2), "P40: text w49");
  EXPECT_TRUE(marker(1, "WhisperTypeLabel"));
  // The notice at 2000 beats w50 at 1050 and takes slot 1, moving w50 to slot 2. The one at 10 is
  // older than both and does not appear.
  Broadcasts({{"Server notice", 2000}, {"Older notice", 10}});
  EXPECT_EQ(slotText(1), "Server notice");
  EXPECT_TRUE(marker(1, "SystemTypeLabel"));
  EXPECT_FALSE(marker(1, "WhisperTypeLabel"));
  EXPECT_EQ(slotText(2), "P40: text w50");
  Sync({Line(pb::eCCT_Team, "t1", 3000)});
  EXPECT_EQ(slotText(1), "P2: text t1");
  // A team line has none of these markers, so the one left by the notice in the same slot must
  // have been switched off.
  for (const char* m : {"WorldTypeLabel", "ServerTypeLabel", "WhisperTypeLabel", "ConsortiaTypeLabel", "SystemTypeLabel"}) {
    EXPECT_FALSE(marker(1, m)) << m;
  }

  struct Layout {
    int fontSize;
    float secondY;
  };
  for (const Layout l : {Layout{75, 64.0f}, Layout{40, 94.0f}}) {
    slot(1, "ChatLabel")->GetComponent<engine::UILabel>()->fontSize = l.fontSize;
    // The new push makes the bar lay itself out with the changed font size. Slot 1 stays at 149,
    // while slot 2 lies 85 below it for size 75 and 55 below it for size 40.
    Sync({Line(pb::eCCT_Team, "t2", 3001)});
    EXPECT_FLOAT_EQ(slot(1, "ChatLabel")->parent()->transform()->localPosition().y, 149.0f);
    EXPECT_FLOAT_EQ(slot(2, "ChatLabel")->parent()->transform()->localPosition().y, l.secondY) << l.fontSize;
  }

  // The arrow and the shown state come back after two presses.
  EXPECT_TRUE(mini->IsShowed());
  auto* hide = EngineExtends::GetChildControl<engine::UIButton>(mini->GetParentGO(), "Container/HideShowButton");
  hide->onClick.Invoke();
  EXPECT_FALSE(mini->IsShowed());
  hide->onClick.Invoke();
  EXPECT_TRUE(mini->IsShowed());
  EngineExtends::GetChildControl<engine::UIButton>(mini->GetParentGO(), "Container/Container/OpenChatButton")->onClick.Invoke();
  Frames();
  EXPECT_TRUE(ui->IsVisible());
  mini->SetVisible(false, false);
  mini->Release();
}

// A pet line's colour codes come from the message table and take effect; what players wrote (the
// sender's name, the line's text) prints as written. A text line stays without markup.
TEST_F(ChatUITest, TheMiniBarReadsAPetLinesMarkupAndPrintsPlayerTextAsWritten) {
  // The earlier keys are passed again together with the template, whose own colour code surrounds
  // the second argument.
  Messages(std::string(kMessages) + "ChatTool_2\t{0}[ffd200]{1}[-]\n");
  ChatMiniUI* mini = OpenMini();
  ASSERT_NE(mini, nullptr);
  auto* label = EngineExtends::GetChildControl<engine::UILabel>(mini->GetParentGO(), "Container/Container/ChatWidget1/ChatLabel");
  ASSERT_NE(label, nullptr);
  pb::MsgTalkContent pet = Line(pb::eCCT_ThisServer, "pet", 3000, 2, "[b]look");
  pet.set_chattalktype(pb::eCTT_Pet);
  pet.mutable_msgpetinfo();
  pet.mutable_srcplayerinfo()->set_playername("[ff0000]Bo");
  Sync({pet});
  EXPECT_TRUE(label->supportEncoding);
  // The raw text still holds the template's code, while the printed text below lacks it: the code
  // took effect. The codes in the name and the line survive in print, so they were kept from being
  // read as markup.
  EXPECT_NE(label->text().find("[ffd200]"), std::string::npos) << label->text();
  EXPECT_EQ(label->printedText(), "[ff0000]Bo: [b]look");
  // The later time puts this line into the slot that just showed the pet line, so the label must
  // switch markup off again and not keep the earlier setting.
  pb::MsgTalkContent text = Line(pb::eCCT_ThisServer, "text", 3001, 2, "[b]plain");
  text.mutable_srcplayerinfo()->set_playername("[ff0000]Bo");
  Sync({text});
  EXPECT_FALSE(label->supportEncoding);
  EXPECT_EQ(label->printedText(), "[ff0000]Bo: [b]plain");
  mini->SetVisible(false, false);
  mini->Release();
}

// The partner is whatever row is ticked in the visible list. The case covers row presses, tab
// changes, list updates from the manager, direct refreshes and finally clearing the contacts.
TEST_F(ChatUITest, TheTickIsThePartnerOfTheShownListAndAnOpeningsRefreshClearsIt) {
  Contacts({30, 31});
  Friends({31, 32});
  Open(eChatUITabType::eCUITT_Whipser);
  auto* whisper = ui->GetChatModule<ChatWhipserUIModule>();
  PrivateChatContainer* side = whisper->GetPrivateChatContainer();
  auto* least = side->GetPrivateChatModule<PrivateChatLeastModule>();
  auto* friends = side->GetPrivateChatModule<PrivateChatFriendModule>();
  const std::string root = std::string(kPrivate) + "/PrivateChatContainer/";
  // Generic, so it serves both lists although their row types differ. A failed ASSERT leaves only
  // the lambda.
  auto clickRow = [&](auto* module, std::uint64_t id) {
    auto* row = module->GetTable()->GetValue(id);
    ASSERT_NE(row, nullptr) << id;
    EngineExtends::GetChildControl<engine::UIButton>(row->GetGameObject(), "WidgetButton")->onClick.Invoke();
  };
  EXPECT_EQ(side->GetUserId(), 0u);
  clickRow(least, 30);
  EXPECT_EQ(side->GetUserId(), 30u);
  clickRow(least, 31);
  EXPECT_EQ(side->GetUserId(), 31u);
  EXPECT_FALSE(least->GetTable()->GetValue(30)->IsCheck());

  // Opening the friend list refreshes it, and the tick on 31 belongs to the list now hidden, so
  // there is no partner until a friend is pressed.
  Click(root + "TabContainer/TabWidget2/TabButton");
  EXPECT_EQ(side->GetUserId(), 0u);
  clickRow(friends, 32);
  EXPECT_EQ(side->GetUserId(), 32u);
  Click(root + "TabContainer/TabWidget1/TabButton");
  EXPECT_EQ(side->GetUserId(), 0u);

  // The manager's list changing (a new partner, the contacts answer) keeps a listed partner ticked;
  // the refresh of an opening clears the tick.
  clickRow(least, 30);
  // This goes through the manager's event, whose handler remembers the ticked id and sets it again
  // after the rebuild; the plain Refresh() below has no such step.
  Sync({Whisper(33, kSelf, "new", 500)});
  Contacts({30, 31, 33});
  EXPECT_EQ(side->GetUserId(), 30u);
  least->Refresh();
  EXPECT_EQ(side->GetUserId(), 0u);
  // An id without a row unticks all rows, so the result is 0 and not the previous partner.
  least->CheckUserId(99);
  EXPECT_EQ(least->GetCheckUserId(), 0u);
  // Newer (larger) ids first, also past twelve digits.
  EXPECT_LT(PrivateChatRowName(10'000'000'000'000ULL), PrivateChatRowName(33));
  EXPECT_LT(PrivateChatRowName(34), PrivateChatRowName(33));

  // The clear button waits for the server's reply.
  auto* clear = EngineExtends::GetChildControl<engine::UIButton>(ui->GetParentGO(), root + "Container/LeastContainer/ClearAllButton");
  clear->onClick.Invoke();
  std::vector<std::uint32_t> types;
  for (const SentFrame& f : TakeSent()) types.push_back(f.type);
  // Searches the list instead of comparing it whole, because other requests may have been sent
  // since the start of the case.
  EXPECT_NE(std::find(types.begin(), types.end(), static_cast<std::uint32_t>(MSG_TALK_CLEAR_LEAST_USER_REQ)), types.end());
  EXPECT_FALSE(clear->isEnabled());
  // Passing time alone must not release the button; only the reply delivered next does.
  Frames();
  EXPECT_FALSE(clear->isEnabled());
  Receive(MSG_TALK_CLEAR_LEAST_USER_RES, pb::MsgTalkClearLeastUserRes());
  Frames();
  EXPECT_TRUE(clear->isEnabled());
  EXPECT_EQ(least->GetTable()->GetAllGridItem().Count(), 0u);
}

}  // namespace chat_ui_testing
