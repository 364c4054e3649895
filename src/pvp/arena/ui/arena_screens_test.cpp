// The arena screens on the shipped templates, fed by the arena manager over a loopback connection:
// the main screen's standing, rivals, challenge checks, draw button and reopening after a battle,
// the draw pop-up, the invitation times, titles, sort drop-down, weekly reward rows, the fight
// record, the ladder screen, the rank screen's arena page and the doors of the main screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/pvp_grade_config.h"
#include "config/tables/text_config.h"
#include "config/tools/time_tool.h"
#include "core/loop/return_main_scene_mgr.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"
#include "pet/ui/pet_attr_grid_container.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "proto/currency.pb.h"
#include "proto/function_token.pb.h"
#include "proto/msg_types.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/arena/ui/arena_new_ui.h"
#include "pvp/arena/ui/arena_rank_screens.h"
#include "pvp/arena/ui/arena_reward_screens.h"
#include "pvp/arena/ui/arena_side_screens.h"
#include "pvp/grade/pvp_grade_mgr.h"
#include "store/currency/currency_mgr.h"
#include "ui/common/common_pvp_rank_hosts.h"
#include "ui/common/common_pvp_rank_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/common_tab_container.h"
#include "world/player/player_grade_widgets.h"
#include "world/player/player_mgr.h"
#include "world/player/player_title_info_ui.h"

namespace arena_screens_test {

constexpr std::uint32_t kT = 1'800'000'000;
// 2027-01-03 was a Sunday.
constexpr std::time_t kSunday = 1'798'977'600;

// Runs the arena screens against real managers whose data arrives as server messages through
// Receive. The helpers build those messages, and the tests then read the widgets, the collected
// hints and the frames sent. Server time comes from the member now, so a test moves the countdowns
// by changing it.
class ArenaScreensTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr& ui = UIMgr::Instance();
    ui.RegisterUIType<ArenaNewUI>();
    ui.RegisterUIType<ArenaRefreshUI>();
    ui.RegisterUIType<ArenaInviteInfoUI>();
    ui.RegisterUIType<ArenaRuleInfoUI>();
    ui.RegisterUIType<ArenaFightRecordUI>();
    ui.RegisterUIType<ArenaWorldRankUI>();
    ui.RegisterUIType<ArenaWeeklyRewardUI>();
    ui.RegisterUIType<ArenaGradeInfoUI>();
    ui.RegisterUIType<CommonPvpRankUI>();
    ui.RegisterUIType<PlayerTitleInfoUI>();
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    // Reads now on every call and reports it in milliseconds, so adding 1 to now moves the server
    // time by one second. It captures the fixture, so TearDown has to take it out again.
    ServerTimeMgr::Instance().SetClockSource([this] { return LocalClockReading{std::int64_t{now} * 1000, 0}; });
    // Fixes the local weekday, on which the challenge test's attribute rule depends.
    TimeTool::SetWallClock([] { return kSunday; });
    pet_test::FillSpecies();
    // One key and text per line, split by a tab. The short texts let the tests recognise a hint by
    // its wording, and {0} takes the first argument.
    Messages("ArenaUI_NoEnoughInvite\tno invitations\nArenaUI_NoPet\tno attack team\nArenaPlayerRivalWidget_0\tnot today\n"
             "ArenaNewUI_FightFail_2\tfight refused 2\nPlayerChangeLvUI_LevelFormat\tLv {0}\nArenaRefreshUI_Refresh\tdraw free\n"
             "ArenaRefreshUI_RefreshLeftTime\tfree in {0}\nLackDiamond\ttoo few diamonds\nArenaIniviteInfoUI_InviteFull\tfull\n"
             "ArenaTitleInfoContainer_0\tnot held\nArenaUI_RecordModule_Error1\tgone\nArenaUI_RecordModule_Error2\ttoo late\n"
             "CrossPvpLeagueMgr_1\tnot ranked\nArenaGradeInfoUI_Desc\t{0} points\n");
    // The expected values below come from these constants: at most 5 invitations, one regained
    // every 3600 seconds, 10 bought a day, and 20 diamonds for a paid draw.
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>(
        "n\nID\tValue\tNote\nArena_AutoAddMaxArenaInvite\t5\tx\nArena_AutoAddArenaInviteSeconds\t3600\tx\n"
        "Arena_OneDayBuyArenaInviteMaxCnt\t10\tx\nArena_Refresh_CostDiamond\t20\tx\n",
        ConstValueConfigMgr::Instance().config, "ConstValue");
    // Only grades 1 and 3 exist, so a rival of grade 5 is one without a grade row.
    ConfigUtility::FilleConfig<uint32_t, PvpGradeConfig>(
        "n\nID\tLeagueType\tGrade\tGradeName\tGradePoint\tLeagueRank\tAtlasName\tSpriteName\n"
        "11\teGLT_Arena\t1\tBronze\t0\t5\tPvp3Atals\tg1\n13\teGLT_Arena\t3\tGold\t200\t3\tPvp3Atals\tg3\n",
        PvpGradeConfigMgr::Instance().config, "Grade");
    // The managers start after the tables and messages are filled, so whatever their Init reads is
    // already there.
    UILogicToolMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    PetMgr::Instance().Init();
    FunctionTokenMgr::Instance().Init();
    PvpGradeMgr::Instance().Init();
    arena.Init();
  }
  void TearDown() override {
    // Releases the managers in the reverse order of SetUp.
    arena.Release();
    PvpGradeMgr::Instance().Release();
    FunctionTokenMgr::Instance().Release();
    PetMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    // The managers and tables are singletons that outlive the test, so whatever a single test put
    // into them is removed here, or the next test would start with it.
    CommonPvpRankHosts::Instance().arenaHandler = nullptr;
    PlayerTitleListFactories::Instance().arenaTitleList = nullptr;
    ConstValueConfigMgr::Instance().config.Clear();
    PvpGradeConfigMgr::Instance().config.Clear();
    ArenaGradeConfigMgr::Instance().config.Clear();
    TimeTool::SetWallClock({});
    ServerTimeMgr::Instance().SetClockSource({});
    NetScreenFixture::TearDown();
  }

  // Runs the loop for a few frames; the tests call it after opening or closing a screen and before
  // they look at the result.
  void Steps(int n = 5) {
    for (int i = 0; i < n; ++i) clock.Step();
  }
  // Marks the arena league as open, which the rank page test does before it shows the arena page.
  static void OpenArenaFunction() {
    pb::FunctionTokenSync sync;
    sync.set_ischange(false);
    auto* t = sync.add_functiontokens();
    t->set_functype(static_cast<std::uint32_t>(eFunctionTokenType::eFTT_ArenaLeague));
    t->set_isopen(1);
    Receive(MSG_FUNCTION_TOKEN_SYNC, sync);
  }
  // Sends a complete arena state. The two remaining times are in seconds, place 0 means unranked,
  // and the fixed values (2 bought invitations, 120 points) turn up again in the expected texts.
  static void Info(std::uint32_t invites, std::uint32_t place, std::uint32_t refreshLeft = 0, std::uint32_t inviteLeft = 0) {
    pb::MsgArenaInfoSync info;
    info.set_arenainvite(invites);
    info.set_leftaddinvitetime(inviteLeft);
    info.set_todaybuyinvitecnt(2);
    info.set_seasonindex(1);
    info.set_leftaddrefreshtime(refreshLeft);
    info.set_arenapoint(120);
    info.set_rankindex(place);
    info.set_attackcnt(0);
    info.set_defensecnt(0);
    info.set_wincnt(0);
    info.set_continuewincnt(0);
    Receive(MSG_ARENA_INFO_SYNC, info);
  }
  // Pets 1 (species 1) and 2 (species 2, water) held; the attack team as given, pet 2 defending.
  static void Teams(const std::vector<std::uint64_t>& attack) {
    pet_test::Entries entries;
    pb::MsgPetInfo a = pet_test::Pet(1, 1);
    a.set_level(5);
    pb::MsgPetInfo b = pet_test::Pet(2, 2);
    b.set_level(9);
    entries.emplace_back(0u, a);
    entries.emplace_back(1u, b);
    // The pets go out before the team, so the ids in the team message name pets the player already
    // holds.
    Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync(entries));
    pb::MsgArenaPetTeamSync sync;
    for (const auto id : attack) sync.add_attackpetids(id);
    sync.add_defendpetids(2);
    Receive(MSG_ARENA_PETTEAM_SYNC, sync);
  }
  // Water admitted on Sunday.
  static void WeekdayRule() {
    pb::MsgArenaPetAttrRes res;
    auto* d = res.add_daypetattr();
    // Weekday 0 is Sunday, the day the wall clock is fixed to.
    d->set_weekday(0);
    d->add_petattr(static_cast<std::uint32_t>(ePetAttributeType::ePAT_Water));
    Receive(MSG_ARENA_PETATTR_RES, res);
  }
  // index is the rival's number in the message, not its position on screen: a single rival with
  // index 2 still lands in the first widget. The place is index + 1, and the pets get ids from 100
  // up.
  static pb::MsgArenaFightPlayerItem Rival(std::uint64_t id, std::uint32_t index, std::uint32_t grade, bool beaten = false, int pets = 1) {
    pb::MsgArenaFightPlayerItem r;
    r.set_userid(id);
    r.set_name("rival" + std::to_string(id));
    r.set_lv(10);
    r.set_arenapoint(300);
    r.set_headimage(1);
    r.set_isdeafeated(beaten);
    r.set_rankindex(index + 1);
    r.set_index(index);
    r.set_grade(grade);
    for (int i = 0; i < pets; ++i) *r.add_arenapetinfos() = pet_test::Pet(100 + static_cast<std::uint64_t>(i), 2);
    return r;
  }
  // Sends a whole new rival list, which replaces the one shown before.
  static void Rivals(const std::vector<pb::MsgArenaFightPlayerItem>& items) {
    pb::MsgArenaRefreshPlayerListRes res;
    for (const auto& r : items) *res.add_fightitems() = r;
    Receive(MSG_ARENA_REFRESH_PLAYER_LIST_RES, res);
  }
  static void Diamonds(std::uint64_t n) {
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond));
    c->set_number(n);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  static engine::GameObject* Child(BaseUI* ui, const std::string& path) { return EngineExtends::FindChildWithPath(ui->GetParentGO(), path); }
  // A missing object or label gives "(none)", so a wrong path shows up as a failed comparison and
  // not as a null access.
  static std::string Text(BaseUI* ui, const std::string& path) {
    engine::GameObject* go = Child(ui, path);
    engine::UILabel* label = go != nullptr ? go->GetComponent<engine::UILabel>() : nullptr;
    return label != nullptr ? label->text() : "(none)";
  }
  // Invokes the button's handlers directly, without input and without looking at isEnabled. The
  // assertion leaves only this helper, so the calling test continues after a failure.
  static void Click(engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    go->GetComponent<engine::UIButton>()->onClick.Invoke();
  }
  // Taking the frames empties the queue, so each call reports only what was sent since the last
  // one. Tests also call TakeSent on its own to throw away frames from their setup.
  std::vector<std::uint32_t> SentTypes() {
    std::vector<std::uint32_t> types;
    for (const SentFrame& f : TakeSent()) types.push_back(f.type);
    return types;
  }
  ArenaNewUI* OpenMain() {
    ArenaNewUI* ui = ArenaNewUI::Instance();
    ui->ShowUI();
    Steps();
    EXPECT_TRUE(ui->IsVisible());
    return ui;
  }
  // Opens any registered screen through SetVisible, whereas OpenMain goes through the main
  // screen's own ShowUI.
  template <class T>
  T* Open() {
    T* ui = T::Instance();
    ui->SetVisible(true, false);
    Steps();
    EXPECT_TRUE(ui->IsVisible());
    return ui;
  }

  ArenaMgr& arena = ArenaMgr::Instance();
  // Server time in seconds, as read by the clock source set in SetUp.
  std::uint32_t now = kT;
};

TEST_F(ArenaScreensTest, TheStandingShowsPlaceInvitationsRivalGradesAndBeatenMarks) {
  Info(3, 0);
  Teams({2});
  // The second rival is already beaten, and the third has grade 5, for which SetUp loaded no row.
  Rivals({Rival(7, 0, 3), Rival(8, 1, 3, true), Rival(9, 2, 5)});
  ArenaNewUI* ui = OpenMain();
  // Without season grade info the place comes from the arena info, where 0 reads "999+".
  EXPECT_EQ(Text(ui, "LeftContainer/TopWidget/CurrentRankTitleLabel/Title/NumberLabel"), "999+");
  EXPECT_EQ(Text(ui, "LeftContainer/TopWidget/IntegralResultsContainer/TitleLabel/NumberLabel"), "120");
  // Three invitations held, out of the maximum of 5 from the constants.
  EXPECT_EQ(Text(ui, "LeftContainer/TopWidget/ChallengesNumberContainer/TitleLabel/NumberLabel"), "3/5");
  // Sent while the screen is open, so the new place must appear without reopening it.
  Info(3, 12);
  EXPECT_EQ(Text(ui, "LeftContainer/TopWidget/CurrentRankTitleLabel/Title/NumberLabel"), "12");
  EXPECT_EQ(ui->GetTabContainer()->GetIndex(), 0);

  const auto& rivals = ui->GetRivalWidgets();
  ASSERT_EQ(rivals.size(), 3u);
  engine::GameObject* first = rivals[0]->GetGameObject();
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UISprite>(first, "ArenaPointSprite")->spriteName, "DSLS_03");
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(first, "LevelLabel")->text(), "Lv 10");
  EXPECT_TRUE(EngineExtends::FindChildWithPath(first, "FightButton")->activeSelf());
  EXPECT_FALSE(EngineExtends::FindChildWithPath(first, "BattleState")->activeSelf());
  engine::GameObject* beaten = rivals[1]->GetGameObject();
  EXPECT_TRUE(EngineExtends::FindChildWithPath(beaten, "BattleState")->activeSelf());
  EXPECT_FALSE(EngineExtends::FindChildWithPath(beaten, "FightButton")->activeSelf());
  // A grade without a row leaves its widget hidden, as made.
  EXPECT_FALSE(rivals[2]->GetGameObject()->activeSelf());

  // A shorter list hides the widgets past it.
  Rivals({Rival(7, 0, 3)});
  EXPECT_TRUE(rivals[0]->GetGameObject()->activeSelf());
  EXPECT_FALSE(rivals[1]->GetGameObject()->activeSelf());
}

// Goes through the checks before a challenge with a table in which each refused case breaks one
// condition, so the hint tells which check stopped it.
TEST_F(ArenaScreensTest, AChallengeChecksInvitationsTeamAndTheWeekdayRuleBeforeItAsks) {
  WeekdayRule();
  struct Case {
    std::uint32_t invites;
    std::vector<std::uint64_t> attack;
    const char* hint;
  };
  // Pet 2 has the attribute admitted on Sunday and pet 1 does not. A team of both is therefore
  // refused, while pet 2 alone passes and the request goes out.
  const std::vector<Case> cases = {
      {0, {2}, "no invitations"},
      {3, {}, "no attack team"},
      {3, {1, 2}, "not today"},
      {3, {2}, nullptr},
  };
  ArenaNewUI* ui = OpenMain();
  for (const Case& c : cases) {
    Info(c.invites, 4);
    Teams(c.attack);
    Rivals({Rival(7, 2, 3)});
    // Drops the frames and hints caused by the setup above, so that what remains comes from the
    // click.
    TakeSent();
    hints.clear();
    // Looked up again in each round, after the new rival list has been applied.
    engine::GameObject* button = EngineExtends::FindChildWithPath(ui->GetRivalWidgets()[0]->GetGameObject(), "FightButton");
    Click(button);
    const std::vector<std::uint32_t> sent = SentTypes();
    if (c.hint != nullptr) {
      EXPECT_EQ(hints, std::vector<std::string>{c.hint}) << c.invites;
      EXPECT_TRUE(sent.empty());
      // Nothing went out: the button is usable at once.
      EXPECT_TRUE(button->GetComponent<engine::UIButton>()->isEnabled());
    } else {
      EXPECT_TRUE(hints.empty());
      ASSERT_EQ(sent, std::vector<std::uint32_t>{MSG_ARENA_FIGHT_REQ});
      // The cool-down: the button waits for the answer.
      EXPECT_FALSE(button->GetComponent<engine::UIButton>()->isEnabled());
      // A refusal ends the wait for the answer: the button works again, the hint is picked by the
      // error code, and the screen stays open.
      pb::MsgArenaFightRes refused;
      refused.set_errorcode(2);
      Receive(MSG_ARENA_FIGHT_RES, refused);
      EXPECT_TRUE(button->GetComponent<engine::UIButton>()->isEnabled());
      EXPECT_EQ(hints, std::vector<std::string>{"fight refused 2"});
      EXPECT_TRUE(ui->IsVisible());
    }
  }
  // A beaten rival's hidden button does nothing.
  Rivals({Rival(7, 2, 3, true)});
  TakeSent();
  // Calls the handler directly, since the button is hidden; the guard has to sit in the handler
  // itself and not just in the button's visibility.
  EXPECT_FALSE(ui->GetRivalWidgets()[0]->OnChallenge());
  EXPECT_TRUE(SentTypes().empty());
}

// Covers closing the main screen from within the event it is handling, and reopening it on the
// return to the main scene. The second half repeats this with the screen closed before the answer
// arrives.
TEST_F(ArenaScreensTest, AnAcceptedChallengeHidesTheScreenInsideTheAnswerAndTheReturnReopensIt) {
  Info(3, 4);
  ArenaNewUI* ui = OpenMain();
  // A handler added after the screen's still runs although the screen unsubscribes meanwhile.
  int later = 0;
  arena.OnArenaFightResAction.Add([&later](const pb::MsgArenaFightRes&) { ++later; });
  pb::MsgArenaFightRes ok;
  ok.set_errorcode(0);
  Receive(MSG_ARENA_FIGHT_RES, ok);
  Steps();
  EXPECT_FALSE(ui->IsVisible());
  EXPECT_EQ(later, 1);
  // Plays the return from battle, which runs the reopening that the accepted answer registered.
  ReturnMainSceneMgr::Instance().HanleReturnMainSceneAction();
  Steps();
  EXPECT_TRUE(ui->IsVisible());

  // The battle's start may close the screen before the answer: the answer still registers the
  // reopening.
  ui->SetVisible(false, false);
  Steps();
  Receive(MSG_ARENA_FIGHT_RES, ok);
  ReturnMainSceneMgr::Instance().HanleReturnMainSceneAction();
  Steps();
  EXPECT_TRUE(ui->IsVisible());
}

// Follows the draw button through both of its paths: with no waiting time left it sends the
// request at once, otherwise it opens the pop-up, where the paid draw needs enough diamonds.
TEST_F(ArenaScreensTest, TheDrawButtonDrawsFreeAtOnceOrOffersThePaidDrawWithItsDiamondCheck) {
  Info(3, 4, 0);
  ArenaNewUI* ui = OpenMain();
  TakeSent();
  Click(Child(ui, "RightContainer/ChangeFightWidget/ChangePlayerButton"));
  EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{MSG_ARENA_REFRESH_PLAYER_LIST_REQ});
  EXPECT_FALSE(ArenaRefreshUI::Instance()->IsVisible());
  // Answers the free draw with an empty list before the second path begins.
  Rivals({});

  // 125 seconds are left, which the pop-up shows as 02:05 and the main screen as 00:02:05.
  Info(3, 4, 125);
  Click(Child(ui, "RightContainer/ChangeFightWidget/ChangePlayerButton"));
  Steps();
  EXPECT_TRUE(SentTypes().empty());
  ArenaRefreshUI* draw = ArenaRefreshUI::Instance();
  ASSERT_TRUE(draw->IsVisible());
  EXPECT_FALSE(draw->GetFreeButton()->isEnabled());
  EXPECT_TRUE(draw->GetCostDiamondButton()->isEnabled());
  EXPECT_EQ(draw->GetFreeLabel()->text(), "free in 02:05");
  // The second tick is delivered by hand, as the main screen writes its countdown on this event.
  ui->OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_EQ(Text(ui, "RightContainer/ChangeFightWidget/LeftTimeLabel"), "(00:02:05 )");

  // One diamond short of the price of 20: a hint appears, nothing is sent and the pop-up stays
  // open.
  Diamonds(19);
  hints.clear();
  EXPECT_FALSE(draw->OnCostDiamond());
  EXPECT_EQ(hints, std::vector<std::string>{"too few diamonds"});
  EXPECT_TRUE(SentTypes().empty());
  EXPECT_TRUE(draw->IsVisible());
  // Exactly the price is enough.
  Diamonds(20);
  EXPECT_TRUE(draw->OnCostDiamond());
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  // The paid and the free draw use the same message, and this flag tells them apart.
  EXPECT_TRUE(Parse<pb::MsgArenaRefreshPlayerListReq>(sent[0]).costdiamond());
  Steps();
  EXPECT_FALSE(draw->IsVisible());
}

TEST_F(ArenaScreensTest, TheTeamPopUpShowsAtMostSixPetsBesideTheRival) {
  Info(3, 4);
  // Eight pets are sent to go past the limit of six icons.
  Rivals({Rival(7, 0, 3, false, 8)});
  ArenaNewUI* ui = OpenMain();
  Click(EngineExtends::FindChildWithPath(ui->GetRivalWidgets()[0]->GetGameObject(), "HeadBgSprite/ExpandButton"));
  ArenaRivalPetContainer* pop = ui->GetRivalPetContainer();
  engine::GameObject* root = Child(ui, "RightContainer/ProxyPlayerPetContainer");
  ASSERT_TRUE(root->activeSelf());
  const auto& icons = pop->GetIcons();
  ASSERT_EQ(icons.size(), 6u);
  for (const auto& icon : icons) EXPECT_NE(icon->GetPetInfo(), nullptr);
  const engine::Vector3 rival = ui->GetRivalWidgets()[0]->GetGameObject()->transform()->position();
  const engine::Vector3 local = root->transform()->localPosition();
  // The rival's world position is converted into the space of the pop-up's parent, because
  // localPosition is measured there. The pop-up follows the rival in height with an offset of 8
  // and keeps a fixed x.
  const engine::Vector3 want = root->parent()->transform()->InverseTransformPoint(rival);
  EXPECT_FLOAT_EQ(local.x, -50.0f);
  EXPECT_FLOAT_EQ(local.y, want.y + 8.0f);
  Click(Child(ui, "RightContainer/ProxyPlayerPetContainer/CloseButton"));
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(ArenaScreensTest, TheInvitationPopUpCountsToTheNextAndTheFullInvitation) {
  struct Case {
    std::uint32_t held;
    std::string next;
    std::string full;
    std::string nextLater;
    std::string fullLater;
    bool green;
  };
  // With 1200 seconds to the next invitation and 3600 for each one after it, holding 3 of 5 gives
  // 1200 + 3600 = 4800 seconds until full, or 01:20:00. Holding 4, the next invitation is also the
  // last, so both times agree. At 5 there is nothing to count, and the text turns green.
  const std::vector<Case> cases = {
      {3, "00:20:00 ", "01:20:00 ", "00:19:59 ", "01:19:59 ", false},
      {4, "00:20:00 ", "00:20:00 ", "00:19:59 ", "00:19:59 ", false},
      {5, "full", "full", "full", "full", true},
  };
  for (const Case& c : cases) {
    Info(c.held, 4, 0, 1200);
    ArenaInviteInfoUI* ui = Open<ArenaInviteInfoUI>();
    const StaminaInfoLabels& labels = ui->GetLabels();
    EXPECT_EQ(labels.buyCntLabel->text(), "2/10");
    EXPECT_EQ(labels.recoverIntervalLabel->text(), "01:00:00 ");
    EXPECT_EQ(labels.nextPointLabel->text(), c.next) << c.held;
    EXPECT_EQ(labels.recoverLabel->text(), c.full) << c.held;
    // Moving the clock alone changes no label; the event on the next line makes the screen compute
    // the times again.
    ++now;
    ui->OnTimeEvent(eTimeEventType::eTET_Second);
    EXPECT_EQ(labels.nextPointLabel->text(), c.nextLater) << c.held;
    EXPECT_EQ(labels.recoverLabel->text(), c.fullLater) << c.held;
    EXPECT_EQ(labels.recoverLabel->color == engine::Color::green(), c.green) << c.held;
    // Closed so that the next case opens the screen afresh with its own data.
    ui->SetVisible(false, false);
    Steps();
  }
}

TEST_F(ArenaScreensTest, TitlesNotHeldAreRefusedAndTheSortDropDownIgnoresTheSameValue) {
  Open<ArenaNewUI>();
  PlayerTitleInfoUI* screen = PlayerTitleInfoUI::Instance();
  // Loads the screen's objects without showing it, as the test needs only the container inside it.
  screen->CheckLoadResource();
  engine::GameObject* container = Child(screen, "ArenaContainer");
  ASSERT_NE(container, nullptr);
  std::vector<ePlayerTitleType> picked;
  // Builds the container by hand on that object, so the callback can record which titles get
  // through.
  ArenaTitleInfoContainer titles(container, nullptr, [&picked](ePlayerTitleType t) { picked.push_back(t); });
  ASSERT_EQ(titles.GetTitleItems().size(), 7u);
  // No title is held here, so the view limited to held titles hides all of them, and
  // Refresh(false) below brings them back.
  titles.Refresh(true);
  for (const auto& item : titles.GetTitleItems()) EXPECT_FALSE(Child(screen, "ArenaContainer/LeftContainer/TitlesContainer/ScrollView/Grid/TitleValueWidget" +
                                                                              std::to_string(static_cast<int>(item->getPlayerTitleType())))->activeSelf());
  titles.Refresh(false);
  EXPECT_TRUE(Child(screen, "ArenaContainer/LeftContainer/TitlesContainer/ScrollView/Grid/TitleValueWidget105")->activeSelf());
  hints.clear();
  // Both a title from the list and a number cast to the type are refused with the same hint, and
  // the callback is not called for either.
  titles.onClickPlayerTitle(ePlayerTitleType::ePTT_TitleLevel_101);
  titles.onClickPlayerTitle(static_cast<ePlayerTitleType>(100));
  EXPECT_EQ(hints, (std::vector<std::string>{"not held", "not held"}));
  EXPECT_TRUE(picked.empty());

  ArenaNewUI* ui = ArenaNewUI::Instance();
  engine::GameObject* sort = Child(ui, "LeftContainer/DownContainer/SortContainer");
  Click(Child(ui, "LeftContainer/DownContainer/SortButton"));
  ASSERT_TRUE(sort->activeSelf());
  int sorted = 0;
  // A second menu on the same object, with a counting callback in place of the screen's own.
  ArenaPetSortContainer menu(sort, [&sorted](eArenaSortType) { ++sorted; });
  // 2 is the order the menu starts with. Picking it again closes the menu but doesn't call back,
  // so the list isn't sorted for nothing.
  menu.OnSortButton(2);
  EXPECT_EQ(sorted, 0);
  EXPECT_FALSE(sort->activeSelf());
  // The pick before has closed the menu, so it is shown again by hand.
  sort->SetActive(true);
  menu.OnSortButton(3);
  EXPECT_EQ(sorted, 1);
  EXPECT_EQ(menu.GetSortType(), eArenaSortType::eAST_Star);
  EXPECT_FALSE(sort->activeSelf());
}

// Runs the test once without and once with a title list for the arena.
class ArenaTitleScreenTest : public ArenaScreensTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ArenaTitleScreenTest, TheTitleScreenShowsTheArenaTabOnlyWithItsList) {
  const bool withList = GetParam();
  if (withList) {
    // Registered before the screen opens, so the screen finds it while deciding on its tabs. The
    // stub draws nothing, since the test looks only at the tabs; TearDown removes the factory.
    PlayerTitleListFactories::Instance().arenaTitleList = [](engine::GameObject*) -> std::unique_ptr<IPlayerTitleList> {
      struct Stub : IPlayerTitleList {
        void Refresh() override {}
      };
      return std::make_unique<Stub>();
    };
  }
  PlayerTitleInfoUI* screen = Open<PlayerTitleInfoUI>();
  EXPECT_EQ(screen->HasTab(PlayerTitleInfoUI::kArenaTab), withList);
  EXPECT_EQ(Child(screen, "TabContainer/TabButton2")->activeSelf(), withList);
  // Without the league's list the arena tab is the first one shown.
  EXPECT_EQ(screen->GetSelectedTab(), withList ? PlayerTitleInfoUI::kArenaTab : -1);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheList, ArenaTitleScreenTest, ::testing::Bool());

// Row 1 offers five rewards for four slots. Row 2 has gold alone, plus a bag icon with a rune
// count of 0, so it checks both the overflow and the hiding of unused slots.
TEST_F(ArenaScreensTest, WeeklyRewardRowsFillTheirSlotsInOrderAndHideWhatARowDoesNotUse) {
  ConfigUtility::FilleConfig<uint32_t, ArenaGradeConfig>(
      "n\nID\tGrade\tTitleType\tPet\tDiamond\tGold\tStoreCredit\tArenaPoints\tRankCondition\tGloryPoints\tRuneNumber\tRuneGiftBagIcon\tRuneGiftBagDesc\n"
      "1\t3\t0\t5\t100\t500\t40\t900\t10\t0\t2\tRuneBag\tTwo runes\n"
      "2\t3\t0\t0\t0\t300\t0\t600\t0\t0\t0\tRuneBag\tNone\n",
      ArenaGradeConfigMgr::Instance().config, "ArenaGrade");
  Info(3, 0);
  ArenaWeeklyRewardUI* ui = Open<ArenaWeeklyRewardUI>();
  // Place 0 in the arena info selects the message for an unranked player.
  EXPECT_EQ(Text(ui, "BgContainer/BlueSprite/Label/Num"), "not ranked");
  ArenaWeeklyRewardUI::Grid* grid = ui->GetGrid();
  ASSERT_EQ(grid->GetCount(), 2);
  ArenaWeeklyRwdGridWidget* full = grid->GetValue(1);
  // The row's name is its id plus 10000, which keeps the rows in id order when sorted as text.
  EXPECT_EQ(full->GetGameObject()->name(), "10001");
  // The size after the row has scaled the grade icon by 0.85 and cut off the fraction.
  EXPECT_EQ(full->GetMainSprite()->width(), 175);
  EXPECT_EQ(full->GetMainSprite()->height(), 175);
  const auto& slots = full->GetRewardList();
  ASSERT_EQ(slots.size(), 4u);
  // Pet, diamonds, the rune bag, gold: the store credit finds no slot.
  EXPECT_EQ(slots[0]->GetRewardItem()->GetRewardItem()->rwdType, eRewardItemType::eRTT_Pet);
  EXPECT_EQ(slots[1]->GetRewardItem()->GetRewardItem()->rwdType, eRewardItemType::eRTT_Diamond);
  EXPECT_TRUE(slots[2]->GetRuneGiftBagContainer()->activeSelf());
  EXPECT_FALSE(slots[2]->GetRewardItem()->IsVisible());
  EXPECT_EQ(slots[3]->GetRewardItem()->GetRewardItem()->rwdType, eRewardItemType::eRTT_Gold);
  // The description shows while the rune button is held.
  slots[2]->OnRunePress(true);
  EXPECT_TRUE(slots[2]->GetDescLabel()->gameObject()->activeSelf());
  slots[2]->OnRunePress(false);
  EXPECT_FALSE(slots[2]->GetDescLabel()->gameObject()->activeSelf());

  // Gold alone, and no rune bag without runes: slots two to four hide their cells.
  ArenaWeeklyRwdGridWidget* gold = grid->GetValue(2);
  EXPECT_EQ(gold->GetGameObject()->name(), "10002");
  EXPECT_EQ(gold->GetRewardList()[0]->GetRewardItem()->GetRewardItem()->rwdType, eRewardItemType::eRTT_Gold);
  // Checks the cell and the button separately, because SetVisible(false) has to hide both.
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_FALSE(gold->GetRewardList()[i]->GetRewardItem()->IsVisible()) << i;
    EXPECT_FALSE(gold->GetRewardList()[i]->GetRuneButton()->gameObject()->activeSelf()) << i;
  }
  // A row reused for the gold-only row shows no reward of the row it showed before.
  full->Refresh(2);
  EXPECT_FALSE(slots[1]->GetRewardItem()->IsVisible());
  EXPECT_FALSE(slots[2]->GetRuneButton()->gameObject()->activeSelf());

  ArenaGradeInfoUI* grades = Open<ArenaGradeInfoUI>();
  // Both config rows have grade 3, so the grade list keeps only the first, under id 1.
  EXPECT_EQ(grades->GetGrid()->GetCount(), 1);
  ASSERT_NE(grades->GetGrid()->GetValue(1), nullptr);
}

// Opens the screen with no reports, then sends two while it is open, so the rows can only come
// from the redraw on the event.
TEST_F(ArenaScreensTest, ReportRowsAreNamedNewestFirstWithWinOrLoseAndFollowNewReports) {
  ArenaFightRecordUI* ui = Open<ArenaFightRecordUI>();
  EXPECT_TRUE(ui->GetNoRecordWidget()->activeSelf());
  EXPECT_EQ(ui->GetGrid()->GetCount(), 0);
  pb::MsgArenaReportSync sync;
  // The local player's id is 0 in this fixture, so winner 0 is a win and winner 7 a loss. The
  // second report is 100 seconds later than the first.
  for (const auto& [winner, time] : std::vector<std::pair<std::uint64_t, std::uint32_t>>{{0, 1'800'000'000}, {7, 1'800'000'100}}) {
    auto* r = sync.add_arenareportinfo();
    r->set_winuserid(winner);
    r->set_loseuserid(winner == 0 ? 7 : 0);
    r->set_timestamp(time);
    r->set_otherplayername("rival7");
    r->set_otherplayerlv(10);
    r->set_otherplayerheadimage(1);
  }
  Receive(MSG_ARENA_REPORT_SYNC, sync);
  ArenaFightRecordUI::Grid* grid = ui->GetGrid();
  ASSERT_EQ(grid->GetCount(), 2);
  EXPECT_FALSE(ui->GetNoRecordWidget()->activeSelf());
  // The keys follow the message order and the names follow the time. The later report has key 1,
  // but its name is smaller by 100, so it sorts first.
  EXPECT_EQ(grid->GetValue(0)->GetGameObject()->name(), "98199999999");
  EXPECT_EQ(grid->GetValue(1)->GetGameObject()->name(), "98199999899");
  EXPECT_TRUE(grid->GetValue(0)->GetWinSprite()->gameObject()->activeSelf());
  EXPECT_FALSE(grid->GetValue(0)->GetLoseSprite()->gameObject()->activeSelf());
  EXPECT_TRUE(grid->GetValue(1)->GetLoseSprite()->gameObject()->activeSelf());

  // Codes 1 and 2 have a hint each; 0 and 3 show that other codes stay silent.
  const std::vector<std::pair<std::uint32_t, std::vector<std::string>>> codes = {{0, {}}, {1, {"gone"}}, {2, {"too late"}}, {3, {}}};
  for (const auto& [code, want] : codes) {
    hints.clear();
    pb::MsgArenaFightDeafeatedRes res;
    res.set_errorcode(code);
    res.set_userid(7);
    Receive(MSG_ARENA_FIGHT_DEFEATED_USER_RES, res);
    EXPECT_EQ(hints, want) << code;
  }
}

TEST_F(ArenaScreensTest, LadderRowsAreKeyedByPlaceAndRowsOfDroppedEntriesGo) {
  // Each call sends a whole ladder. User ids and points are derived from the place, so the entries
  // stay distinct.
  const auto ladder = [](std::vector<std::uint32_t> places) {
    pb::MsgArenaRankListRes res;
    for (const std::uint32_t p : places) {
      auto* e = res.add_msgranitems();
      e->set_userid(100 + p);
      e->set_name("p" + std::to_string(p));
      e->set_lv(3);
      e->set_arenapoint(1000 - p);
      e->set_rankindex(p);
      e->set_headimage(1);
    }
    Receive(MSG_ARENA_RANK_LIST_RES, res);
  };
  // Sent before the screen opens, so the first drawing has to come from what the manager already
  // holds.
  ladder({1, 2, 5});
  ArenaWorldRankUI* ui = Open<ArenaWorldRankUI>();
  ArenaWorldRankUI::Grid* grid = ui->GetGrid();
  ASSERT_EQ(grid->GetCount(), 3);
  EXPECT_EQ(grid->GetValue(5)->GetGameObject()->name(), "1005");
  // Place 5 uses the plain rank widget, while places 1 to 3 use the top-three widget with the
  // sprite of their place.
  EXPECT_TRUE(grid->GetValue(5)->GetOtherRankWidget()->activeSelf());
  EXPECT_FALSE(grid->GetValue(5)->GetTop3Widget()->activeSelf());
  EXPECT_TRUE(grid->GetValue(2)->GetRankSprite(2)->gameObject()->activeSelf());
  EXPECT_FALSE(grid->GetValue(2)->GetRankSprite(1)->gameObject()->activeSelf());
  // Sent while the screen is open: row 1 stays, rows 2 and 5 go, and place 0 gets a row of its
  // own.
  ladder({1, 0});
  EXPECT_EQ(grid->GetCount(), 2);
  EXPECT_EQ(grid->GetValue(2), nullptr);
  ArenaWorldRankWidget* zero = grid->GetValue(0);
  ASSERT_NE(zero, nullptr);
  // Place 0 falls into the top-three widget but matches none of its three sprites, so all of them
  // stay hidden.
  EXPECT_TRUE(zero->GetTop3Widget()->activeSelf());
  for (int p = 1; p <= 3; ++p) EXPECT_FALSE(zero->GetRankSprite(p)->gameObject()->activeSelf()) << p;
}

TEST_F(ArenaScreensTest, TheRankPageAsksForTheLadderOnlyAMinuteAfterTheLastAnswer) {
  CommonPvpRankHosts::Instance().arenaHandler = [](CommonPvpRankUI* _ui, std::vector<CommonPvpRankItemWidget*>* _rows) -> std::shared_ptr<ICommonPvpRankUIHandler> {
    // The handler works on the row pointers of the screen and makes no rows of its own.
    return std::make_shared<ArenaRankUIHandler>(_ui, _rows);
  };
  OpenArenaFunction();
  // The page asks once a minute of game time has passed since the last answer (none yet: time 0).
  CommonPvpRankUI* rank = CommonPvpRankUI::Instance();
  rank->ShowUI(cCrossFightType::eCFT_Arena);
  Steps();
  EXPECT_TRUE(SentTypes().empty());
  rank->SetVisible(false, false);
  Steps();
  // Takes the game time past the minute counted from 0, so the second opening does send the
  // request.
  clock.Step(60.0f);
  rank->ShowUI(cCrossFightType::eCFT_Arena);
  Steps();
  ASSERT_TRUE(rank->IsVisible());
  ICommonPvpRankUIHandler* handler = rank->GetHandler(cCrossFightType::eCFT_Arena);
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{MSG_ARENA_RANK_LIST_REQ});
  pb::MsgArenaRankListRes res;
  for (std::uint32_t p = 1; p <= 3; ++p) {
    auto* e = res.add_msgranitems();
    e->set_userid(p);
    e->set_name("p" + std::to_string(p));
    e->set_lv(1);
    e->set_arenapoint(10);
    e->set_rankindex(p);
    e->set_headimage(1);
  }
  Receive(MSG_ARENA_RANK_LIST_RES, res);
  // The screen may hold more rows than the ladder has entries, so the test asks for at least
  // three.
  ASSERT_GE(rank->GetRankItemList().size(), 3u);
  EXPECT_TRUE(rank->GetRankItemList()[2]->GetParentGO()->activeSelf());
  EXPECT_EQ(rank->GetRankItemList()[0]->GetPointLabel()->text(), "10");
  // The time of the answer, from which the next minute is counted.
  const float answered = handler->last_req_timer;
  // 30 + 29.8 is 59.8 seconds, just under the minute. The further second below makes it 60.8, and
  // the page is due again.
  for (const float dt : {30.0f, 29.8f}) {
    clock.Step(dt);
    EXPECT_FALSE(handler->AutoRefresh()) << dt;
  }
  clock.Step(1.0f);
  EXPECT_TRUE(handler->AutoRefresh());
  // Being due doesn't move the timer, which still holds the time of the last answer.
  EXPECT_FLOAT_EQ(handler->last_req_timer, answered);
}

// Clicks each door of the main screen in turn and checks that its screen opens. The earlier
// screens are left open, so each check looks only at the screen belonging to its path.
TEST_F(ArenaScreensTest, TheStandingBlocksAndTheRuleButtonOpenTheirScreens) {
  WeekdayRule();
  Info(3, 4);
  ArenaNewUI* ui = OpenMain();
  struct Case {
    const char* path;
    std::function<bool()> opened;
  };
  const std::vector<Case> cases = {
      {"LeftContainer/TopWidget/CurrentRankTitleLabel", [] { return ArenaWorldRankUI::Instance()->IsVisible(); }},
      {"LeftContainer/TopWidget/IntegralResultsContainer",
       [] { return CommonPvpRankUI::Instance()->IsVisible() && CommonPvpRankUI::Instance()->GetCurrentType() == cCrossFightType::eCFT_Arena; }},
      {"LeftContainer/TopWidget/ChallengesNumberContainer", [] { return ArenaInviteInfoUI::Instance()->IsVisible(); }},
      {"LeftContainer/DownContainer/RuleButton", [] { return ArenaRuleInfoUI::Instance()->IsVisible(); }},
      {"LeftContainer/FuncContainer/BattleReportButton", [] { return ArenaFightRecordUI::Instance()->IsVisible(); }},
      {"LeftContainer/FuncContainer/WeeklyRewardButton", [] { return ArenaWeeklyRewardUI::Instance()->IsVisible(); }},
      {"LeftContainer/TopWidget/MainWidget", [] { return ArenaGradeInfoUI::Instance()->IsVisible(); }},
  };
  for (const Case& c : cases) {
    Click(Child(ui, c.path));
    Steps();
    EXPECT_TRUE(c.opened()) << c.path;
  }
  // The rule screen shows Sunday's admitted attribute.
  PetAttrGridContainer* sunday = ArenaRuleInfoUI::Instance()->GetGrid(0);
  ASSERT_NE(sunday, nullptr);
  // One attribute, the one that WeekdayRule sent for weekday 0.
  EXPECT_EQ(sunday->GetPetAttrGrid()->GetCount(), 1);
}

}  // namespace arena_screens_test
