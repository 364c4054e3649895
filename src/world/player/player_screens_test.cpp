#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/text_config.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "login/setting/setting_mgr.h"
#include "mainui/hud/hints_ui.h"
#include "proto/player.pb.h"
#include "proto/proxy_player.pb.h"
#include "proto/setting.pb.h"
#include "ui/widgets/ui_widget_hooks.h"
#include "world/player/player_info_ui.h"
#include "world/player/player_info_ports.h"
#include "world/player/player_mgr.h"
#include "world/player/select_head_image_ui.h"

namespace {

constexpr const char* kHeads = "UI Root/SelectHeadImageUI/ImageScrollView/Grid/ImageButton";

// The head-picture and player screens from their templates over a loopback server, the head
// buttons wired to the head-picture screen as the assembled client wires them.
class PlayerScreensTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr& mgr = UIMgr::Instance();
    mgr.RegisterUIType<HintsUI>();
    mgr.RegisterUIType<SelectHeadImageUI>();
    mgr.RegisterUIType<PlayerInfoUI>();
    NetScreenFixture::SetUp();
    Messages("SelectHeadImageUI_SelectOne\tpick\nSelectHeadImageUI_ChangeHeadSuccess\tdone\nPlayerInfo_NoInConsortia\tnone\n"
             "PlayerInfo_PersonalNoteEmpty\tempty\nPlayerInfo_PersonalNoteToLong\tlong\nContainsForbiddenText\tbad\n");
    UIWidgetHooks::Instance().selectHeadImageIndex = [](std::uint32_t n) { SelectHeadImageUI::Instance()->SelectIndex(n); };
    PlayerMgr::Instance().Init();
    SettingMgr::Instance().Init();
    heads = SelectHeadImageUI::Instance();
    info = PlayerInfoUI::Instance();
    for (BaseUI* ui : std::initializer_list<BaseUI*>{HintsUI::Instance(), heads, info}) {
      ASSERT_NE(ui, nullptr);
      ui->LoadResource();
      ui->Init();
    }
  }
  void TearDown() override {
    PlayerInfoPorts& ports = PlayerInfoPorts::Instance();
    ports.getTeamPets = nullptr;
    ports.getAvatarInfo = nullptr;
    ports.showPetInfo = nullptr;
    ports.isOpenSysFunc = nullptr;
    ports.getArenaRankIndex = nullptr;
    ports.getArenaPoint = nullptr;
    ports.getArenaGrade = nullptr;
    ports.getLeagueRankIndex = nullptr;
    ports.getLeaguePoint = nullptr;
    ports.isHaveMonthCard = nullptr;
    ports.logout = nullptr;
    ports.openTitleUI = nullptr;
    SettingHooks::Instance().openRedeemCodeUI = nullptr;
    heads->Release();
    info->Release();
    PlayerMgr::Instance().Release();
    SettingMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  void OpenHeads() {
    heads->SetVisible(true, false);
    clock.StepFrames(10);
    ASSERT_TRUE(heads->IsVisible());
  }
  static void Click(const std::string& path) { ASSERT_TRUE(engine::UIDriver::Click(path)) << path; }
  static bool Marked(int n) { return engine::UIDriver::Find(kHeads + std::to_string(n) + "/MarkSprite")->activeSelf(); }
  std::vector<std::uint32_t> SentHeads() {
    std::vector<std::uint32_t> out;
    for (const SentFrame& f : TakeSent()) {
      if (f.type != MSG_PLAYER_CHANGE_HEADIMAGE_REQ) continue;
      out.push_back(Parse<pb::MsgPlayerChangeHeadImageReq>(f).headimage());
    }
    return out;
  }
  // Hints shown or waiting.
  std::size_t Hints() const { return HintsUI::Instance()->GetQueuedCount() + HintsUI::Instance()->GetIndex(); }

  SelectHeadImageUI* heads = nullptr;
  PlayerInfoUI* info = nullptr;
};

TEST_F(PlayerScreensTest, ConfirmingWithNoHeadMarkedAsksForOneAndSendsNothing) {
  OpenHeads();
  const std::size_t before = Hints();
  Click("UI Root/SelectHeadImageUI/YesButton");
  EXPECT_EQ(Hints(), before + 1);
  EXPECT_TRUE(heads->IsVisible());
  EXPECT_TRUE(SentHeads().empty());
}

TEST_F(PlayerScreensTest, TheLastHeadTappedIsTheOneMarkedAndSentAndReopeningClearsIt) {
  OpenHeads();
  Click(kHeads + std::string("3"));
  Click(kHeads + std::string("7"));
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(Marked(n), n == 7) << n;
  EXPECT_EQ(heads->getSelectIndex(), 7u);
  Click("UI Root/SelectHeadImageUI/YesButton");
  EXPECT_EQ(SentHeads(), std::vector<std::uint32_t>{7});
  clock.StepFrames(10);
  EXPECT_FALSE(heads->IsVisible());
  OpenHeads();
  EXPECT_EQ(heads->getSelectIndex(), 0u);
  // The answer shows the success hint whether the screen is open or not, and keeps the head.
  heads->SetVisible(false, false);
  const std::size_t before = Hints();
  pb::MsgPlayerChangeHeadImageRes res;
  res.set_headimage(7);
  Receive(MSG_PLAYER_CHANGE_HEADIMAGE_RES, res);
  EXPECT_EQ(Hints(), before + 1);
  EXPECT_EQ(PlayerMgr::Instance().GetHeadImage(), 7u);
}

TEST_F(PlayerScreensTest, TheNoteIsCheckedWhenTheInputIsLeftAndSentOnlyWhenItPasses) {
  ConfigUtility::FilleConfig<std::string, ForbiddenTextConfig>("n\nID\tNote\ngrumble\tx\n",
                                                               ForbiddenTextConfigMgr::Instance().config, "ForbiddenText");
  pb::MsgSettingSync sync;
  sync.mutable_msgsettinginfo()->set_personalnote("old");
  for (auto set : {&pb::MsgSettingInfo::set_musicvolume, &pb::MsgSettingInfo::set_effectvolume,
                   &pb::MsgSettingInfo::set_showplayercnt, &pb::MsgSettingInfo::set_graphicsquality}) {
    (sync.mutable_msgsettinginfo()->*set)(1);
  }
  sync.mutable_msgsettinginfo()->set_isnotify(false);
  Receive(MSG_SETTING_SYNC, sync);
  info->SetVisible(true, false);
  clock.StepFrames(10);
  engine::UIInput* input = info->GetPersonalNoteInput();
  ASSERT_NE(input, nullptr);
  std::string twentyTwoWide;
  for (int i = 0; i < 22; ++i) twentyTwoWide += "\xE6\xA3\xAE";  // three bytes each
  struct Case {
    std::string note;
    const char* refusal;
  };
  for (const Case& c : {Case{"", "PlayerInfo_PersonalNoteEmpty"}, Case{twentyTwoWide, "PlayerInfo_PersonalNoteToLong"},
                        Case{"I grumble", "ContainsForbiddenText"}, Case{"old", ""},
                        Case{"Likes berries", ""}}) {
    SCOPED_TRACE(c.note);
    input->SetValue("x");
    input->SetValue(c.note);
    input->SetSelected(true);
    input->SetSelected(false);
    EXPECT_EQ(input->value(), c.note);  // a refused note stays for the player to mend
    std::vector<std::string> notes;
    for (const SentFrame& f : TakeSent()) {
      if (f.type != MSG_SETTING_CHANGE_PERSONAL_NOTE_REQ) continue;
      notes.push_back(Parse<pb::MsgSettingChangePersonalNoteReq>(f).personalnote());
    }
    EXPECT_EQ(info->OnPersonalNoteLeft(), c.refusal);
    // The stored note unchanged is not sent again.
    const bool sent = *c.refusal == 0 && c.note != "old";
    EXPECT_EQ(notes, sent ? std::vector<std::string>{c.note} : std::vector<std::string>{});
  }
}

TEST_F(PlayerScreensTest, TheTitleTableNamesLeagueAndArenaSpritesAndNothingElse) {
  info->SetVisible(true, false);
  clock.StepFrames(10);
  Click("UI Root/PlayerInfoUI/RightContainer/TopContainer/ChangeHeadButton");
  clock.StepFrames(10);
  EXPECT_TRUE(heads->IsVisible());
  PlayerInfoContainer* card = info->GetPlayerInfoContainer();
  struct Case {
    std::uint32_t type;
    const char* sprite;
  };
  for (const Case c : {Case{7, "pvp_chenghao07"}, Case{10, "pvp_chenghao10"}, Case{103, "arena_title_103"}, Case{0, ""},
                       Case{50, ""}, Case{108, ""}}) {
    SCOPED_TRACE(c.type);
    card->setTitle(c.type);
    const bool shown = *c.sprite != 0;
    EXPECT_EQ(card->GetWearTitleSprite()->gameObject()->activeSelf(), shown);
    EXPECT_EQ(card->GetUnWearTitleLabel()->activeSelf(), !shown);
    if (shown) {
      EXPECT_EQ(card->GetWearTitleSprite()->spriteName, c.sprite);
    }
  }
  // Without a title the card says so.
  const auto* none = card->GetUnWearTitleLabel()->GetComponent<engine::UILabel>();
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->text(), "No title");
}

TEST_F(PlayerScreensTest, AnotherPlayersCardFillsSixSlotsAtMostAndShowsClosedBlocksAsNothing) {
  info->SetVisible(true, false);
  clock.StepFrames(10);
  pb::MsgProxyPlayerInfoRes msg;
  msg.set_playerid(8041);
  msg.set_name("[ff0000]Bramble");
  msg.set_lv(3);
  msg.set_personalnote("[b]hi");
  for (std::uint32_t i = 1; i <= 7; ++i) {
    pb::MsgPetInfo* pet = msg.add_teampetinfos();
    pet->set_petcfgid(i);
  }
  msg.mutable_arenainfo()->set_issysopen(false);
  msg.mutable_pvpleague()->set_issysopen(true);
  PlayerInfoContainer* card = info->GetPlayerInfoContainer();
  card->Refresh(msg);
  EXPECT_EQ(card->GetPetInfoList().size(), 6u);
  EXPECT_EQ(card->GetNameLabel()->text(), "[ff0000]Bramble");
  EXPECT_FALSE(card->GetNameLabel()->supportEncoding);
  const std::string middle = "UI Root/PlayerInfoUI/RightContainer/MiddleContainer/";
  EXPECT_TRUE(engine::UIDriver::Find(middle + "ArenaContainer/NoThingSprite")->activeSelf());
  EXPECT_FALSE(engine::UIDriver::Find(middle + "ArenaContainer/Container")->activeSelf());
  EXPECT_FALSE(engine::UIDriver::Find(middle + "PvpLeagueContainer/NoThingSprite")->activeSelf());
  EXPECT_TRUE(engine::UIDriver::Find(middle + "PvpLeagueContainer/Container")->activeSelf());
}

constexpr const char* kCardRoot = "UI Root/PlayerInfoUI/";

bool ShownOnCard(const std::string& path) {
  const engine::GameObject* go = engine::UIDriver::Find(kCardRoot + path);
  return go != nullptr && go->activeSelf();
}

TEST_F(PlayerScreensTest, TheOwnCardsArenaAndLeagueBlocksFollowTheFunctionsPlacesAndGrades) {
  Messages("PlayerNoInRank\tunranked\n");
  PlayerInfoPorts& ports = PlayerInfoPorts::Instance();
  const std::string arena = "RightContainer/MiddleContainer/ArenaContainer/";
  const std::string league = "RightContainer/MiddleContainer/PvpLeagueContainer/";
  // Both functions closed (an empty account): only the nothing pictures.
  info->SetVisible(true, false);
  clock.StepFrames(10);
  for (const std::string& block : {arena, league}) {
    EXPECT_TRUE(ShownOnCard(block + "NoThingSprite")) << block;
    EXPECT_FALSE(ShownOnCard(block + "Container")) << block;
  }
  // Open: arena place 0 with 340 points shows the not-ranked label and the grade of (340, 0);
  // league place 9 shows its place.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> graded;
  ports.isOpenSysFunc = [](std::uint32_t) { return true; };
  ports.getArenaPoint = [] { return 340u; };
  ports.getArenaGrade = [&graded](std::uint32_t point, std::uint32_t rank) {
    graded.emplace_back(point, rank);
    return 5u;
  };
  ports.getLeagueRankIndex = [] { return 9u; };
  ports.getLeaguePoint = [] { return 125u; };
  info->Refresh();
  EXPECT_TRUE(ShownOnCard(arena + "Container"));
  EXPECT_FALSE(ShownOnCard(arena + "NoThingSprite"));
  EXPECT_TRUE(ShownOnCard(arena + "Container/NoInRankLabel"));
  EXPECT_FALSE(ShownOnCard(arena + "Container/RankTitleLabel"));
  EXPECT_EQ(graded, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{340, 0}}));
  PlayerInfoContainer* card = info->GetPlayerInfoContainer();
  EXPECT_EQ(card->GetArenaInfoWidget()->GetRankNameSprite()->spriteName, "Arena_GradeRankName5");
  EXPECT_FALSE(ShownOnCard(league + "Container/NoInRankLabel"));
  EXPECT_TRUE(ShownOnCard(league + "Container/RankTitleLabel"));
  EXPECT_EQ(card->GetLeagueInfoWidget()->GetRankNumberLabel()->text(), "9");
  // League place 0 hides the place and both grade pictures.
  ports.getLeagueRankIndex = [] { return 0u; };
  info->Refresh();
  EXPECT_TRUE(ShownOnCard(league + "Container/NoInRankLabel"));
  EXPECT_FALSE(ShownOnCard(league + "Container/RankTitleLabel"));
  EXPECT_FALSE(ShownOnCard(league + "Container/RankSprite"));
  // Another player's arena place 0 reads the not-ranked message in the number label.
  pb::MsgProxyPlayerInfoRes msg;
  msg.mutable_arenainfo()->set_issysopen(true);
  msg.mutable_arenainfo()->set_point(20);
  card->Refresh(msg);
  EXPECT_EQ(card->GetArenaInfoWidget()->GetRankNumberLabel()->text(), "unranked");
}

TEST_F(PlayerScreensTest, VipDigitsAndPrivilegeBadgesFollowTheAccount) {
  struct Case {
    std::uint32_t vip;
    const char* first;
    const char* second;
  };
  engine::GameObject* root = engine::GameObject::Create("Vip");
  auto* one = engine::GameObject::Create("Sprite1", root)->AddComponent<engine::UISprite>();
  auto* two = engine::GameObject::Create("Sprite2", root)->AddComponent<engine::UISprite>();
  for (const Case c : {Case{0, "HDT_0", ""}, Case{9, "HDT_9", ""}, Case{10, "HDT_1", "HDT_0"}, Case{15, "HDT_1", "HDT_5"}}) {
    SCOPED_TRACE(c.vip);
    two->spriteName = "stale";
    PlayerInfoContainer::SetVipDigits(one, two, c.vip);
    EXPECT_EQ(one->spriteName, c.first);
    EXPECT_EQ(two->spriteName, c.second);
  }
  // Only the month card of type 1 owned: its badge alone is not greyed; the pass badge is hidden.
  PlayerInfoPorts::Instance().isHaveMonthCard = [](std::uint32_t type) { return type == 1; };
  info->SetVisible(true, false);
  clock.StepFrames(10);
  const std::string vip = "RightContainer/TopContainer/VipSprite/";
  EXPECT_FALSE(ShownOnCard(vip + "EntButton/NoSprite"));
  for (const char* badge : {"HonorableButton", "PerpetualButton", "FundEntButton"}) EXPECT_TRUE(ShownOnCard(vip + badge + "/NoSprite")) << badge;
  EXPECT_FALSE(ShownOnCard(vip + "GoButton"));
  EXPECT_EQ(engine::UIDriver::Find(kCardRoot + vip + "Sprite1")->GetComponent<engine::UISprite>()->spriteName, "HDT_0");
}

TEST_F(PlayerScreensTest, ATeamSlotTapPreviewsThePlayerWithThatPetAndOpensThePetScreenOnIt) {
  std::vector<pb::MsgPetInfo> team;
  for (std::uint32_t i = 1; i <= 4; ++i) {
    pb::MsgPetInfo pet;
    pet.set_petobjid(100 + i);
    pet.set_petcfgid(10 + i);
    pet.set_sex(2);
    pet.set_isshiny(i == 4);
    team.push_back(pet);
  }
  PlayerInfoPorts& ports = PlayerInfoPorts::Instance();
  ports.getTeamPets = [&team] { return team; };
  ports.getAvatarInfo = [] { return std::optional<pb::MsgPlayerAvatarInfo>(pb::MsgPlayerAvatarInfo()); };
  std::vector<std::int32_t> opened;
  ports.showPetInfo = [&opened](const std::vector<pb::MsgPetInfo>& pets, std::int32_t index) {
    EXPECT_EQ(pets.size(), 4u);
    opened.push_back(index);
  };
  info->SetVisible(true, false);
  clock.StepFrames(10);
  PlayerInfoContainer* card = info->GetPlayerInfoContainer();
  // Opening previews slot 1 and opens nothing.
  ASSERT_TRUE(card->GetPreviewRequest().has_value());
  EXPECT_EQ(card->GetPreviewRequest()->param1, 11u);
  EXPECT_TRUE(opened.empty());
  struct Case {
    bool egg;
    eModelPreviewType kind;
    std::uint32_t param1;
    float scale;
  };
  for (const Case c : {Case{false, ePMT_PlayerAndPet, 14, 0.8f}, Case{true, ePMT_Player, 0, 1.2f}}) {
    SCOPED_TRACE(c.egg);
    team[3].set_isegg(c.egg);
    info->Refresh();
    opened.clear();
    Click(std::string(kCardRoot) + "LeftContainer/PetContainer/PetButton4");
    const auto& request = card->GetPreviewRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->type, c.kind);
    EXPECT_FLOAT_EQ(card->GetPreviewScale(), c.scale);
    if (!c.egg) {
      EXPECT_EQ(request->param1, c.param1);
      EXPECT_EQ(request->param2, 2u);
      EXPECT_EQ(request->param3, 1u);
    }
    EXPECT_EQ(request->param4, static_cast<std::uint32_t>(PlayerMgr::Instance().GetRoleType()));
    EXPECT_EQ(card->GetIndex(), 4u);
    EXPECT_EQ(opened, std::vector<std::int32_t>{3});
  }
  // A slot past the team, or a card without an outfit, changes nothing.
  opened.clear();
  Click(std::string(kCardRoot) + "LeftContainer/PetContainer/PetButton5");
  EXPECT_EQ(card->GetIndex(), 4u);
  ports.getAvatarInfo = nullptr;
  info->Refresh();
  Click(std::string(kCardRoot) + "LeftContainer/PetContainer/PetButton2");
  EXPECT_FALSE(card->GetPreviewRequest().has_value());
  EXPECT_TRUE(opened.empty());
}

TEST_F(PlayerScreensTest, TheCardsButtonsOpenTheTitleAndRedeemScreensAndSwitchingTheAccountClosesTheCardFirst) {
  std::vector<std::string> calls;
  PlayerInfoPorts& ports = PlayerInfoPorts::Instance();
  ports.openTitleUI = [&calls] { calls.push_back("title"); };
  SettingHooks::Instance().openRedeemCodeUI = [&calls] { calls.push_back("redeem"); };
  ports.logout = [this, &calls] { calls.push_back(info->IsVisible() ? "logout while open" : "logout"); };
  struct Case {
    const char* button;
    const char* call;
    bool stillOpen;
  };
  for (const Case c : {Case{"RightContainer/TopContainer/PlayerTitleWidget/SwitchButton", "title", true},
                       Case{"RightContainer/RedeemCodeButton", "redeem", true}, Case{"RightContainer/SwitchUserButton", "logout", false}}) {
    SCOPED_TRACE(c.button);
    info->SetVisible(true, false);
    clock.StepFrames(10);
    calls.clear();
    Click(std::string(kCardRoot) + c.button);
    clock.StepFrames(10);
    EXPECT_EQ(calls, std::vector<std::string>{c.call});
    EXPECT_EQ(info->IsVisible(), c.stillOpen);
  }
}

}  // namespace
