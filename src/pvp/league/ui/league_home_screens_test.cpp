// The PvP hub and the league's home screen on the shipped templates: the hub's gating and when it
// hides, the home screen's texts, stars, fights left, team slots and the rank request's throttle.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/achievement_config.h"
#include "config/tables/pvp_grade_config.h"
#include "config/tables/text_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "proto/function_token.pb.h"
#include "proto/grade.pb.h"
#include "proto/msg_types.h"
#include "pvp/grade/pvp_grade_mgr.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/ui/league_enter_ui.h"
#include "pvp/league/ui/pvp_league_ui.h"
#include "pvp/league/ui/pvp_ticket_info_ui.h"
#include "pvp/league/ui/pvp_title_info_container.h"
#include "world/player/player_grade_widgets.h"
#include "world/player/player_title_info_ui.h"
#include "engine/core/transform.h"
#include "engine/script/script_domain.h"
#include "engine/storage/storage.h"
#include "hotfix/loader/hot_fix_names.h"
#include "hotfix/loader/hot_fixed_il_ab_mgr.h"
#include "hotfix/loader/script_assembly_packer.h"
#include "hotfix/loader/script_signature.h"

namespace league_home_test {

// The gaps between neighbouring GradePoint values drive the star test: 100 from Bronze to Silver,
// only 3 from Silver to Gold, and no next row after King.
constexpr const char* kGrades =
    "n\nID\tLeagueType\tGrade\tGradeName\tGradePoint\tLeagueRank\tAtlasName\tSpriteName\n"
    "1\teGLT_PvpLeague\t1\tBronze\t0\t5\tPvp3Atals\tg1\n"
    "2\teGLT_PvpLeague\t2\tSilver\t100\t4\tPvp3Atals\tg2\n"
    "3\teGLT_PvpLeague\t3\tGold\t103\t3\tPvp3Atals\tg3\n"
    "4\teGLT_PvpLeague\t4\tKing\t300\t1\tPvp3Atals\tg4\n";

// Drives the screens as the running game would: server messages go in through Receive, frames pass
// on a stepped clock, and the checks read labels, sprites and sent frames. The managers and tables
// are process-wide singletons, so whatever SetUp fills or starts has to be undone in TearDown, or
// it would leak into the next test.
class LeagueHomeTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<LeagueEnterUI>();
    UIMgr::Instance().RegisterUIType<PvpLeagueUI>();
    UIMgr::Instance().RegisterUIType<PvpTicketInfoUI>();
    UIMgr::Instance().RegisterUIType<PlayerTitleInfoUI>();
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    // A constant reading keeps server time independent of the machine's clock.
    ServerTimeMgr::Instance().SetClockSource([] { return LocalClockReading{1'700'000'000'000, 0}; });
    pet_widget_test::FillTables();
    Messages("PvpLeagueUI_0\tplace {0}\nCrossServPvpUI_2\tpoints {0}\nPvpLeagueUI_2\t{0} of {1} left\n"
             "PvpTicket_Desc\t{0} fights a day\nArenaTitleInfoContainer_0\tnot held\n");
    // The Function keys must equal the numeric values of the hub's token types, since each button
    // finds its row by casting its enum value. The reminders differ so that a mixed-up row shows
    // in the hub test.
    ConfigUtility::FilleConfig<uint32_t, FunctionUnlockConfig>(
        "n\nFunction\tSystemName\tUnlockCondition\tConditionNum\tUnlockReminder\n"
        "17\tArena\t1\t20\tArena at level 20\n18\tLeague\t1\t10\tLeague at level 10\n"
        "43\tCross\t1\t30\tCross at level 30\n54\tHonour\t1\t40\tHonour at level 40\n",
        FunctionUnlockConfigMgr::Instance().config, "FunctionUnlock");
    // This 5 is the limit behind both "5 of 5 left" on the home screen and "5 fights a day" in the
    // ticket pop-up.
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>("n\nID\tValue\tNote\nPvpLeagueFightNumber\t5\tx\n",
                                                              ConstValueConfigMgr::Instance().config, "ConstValue");
    ConfigUtility::FilleConfig<uint32_t, PvpGradeConfig>(kGrades, PvpGradeConfigMgr::Instance().config, "Grade");
    // The managers start after the tables are filled, so nothing they read while starting is
    // absent.
    PetMgr::Instance().Init();
    FunctionTokenMgr::Instance().Init();
    league.Init();
    grade.Init();
  }
  void TearDown() override {
    // The title test installs a factory that captures that test's locals by reference. They are
    // gone by now, so the factory is dropped before anything could call it again.
    PlayerTitleListFactories::Instance().leagueTitleList = nullptr;
    grade.Release();
    league.Release();
    FunctionTokenMgr::Instance().Release();
    PetMgr::Instance().Release();
    ServerTimeMgr::Instance().SetClockSource({});
    FunctionUnlockConfigMgr::Instance().config.Clear();
    ConstValueConfigMgr::Instance().config.Clear();
    PvpGradeConfigMgr::Instance().config.Clear();
    NetScreenFixture::TearDown();
  }
  // Shows and hides are given a few frames to finish before a test looks at the result.
  void Steps(int n = 5) {
    for (int i = 0; i < n; ++i) clock.Step();
  }
  static void Open(eFunctionTokenType type) {
    pb::FunctionTokenSync sync;
    sync.set_ischange(false);
    auto* token = sync.add_functiontokens();
    token->set_functype(static_cast<std::uint32_t>(type));
    token->set_isopen(1);
    Receive(MSG_FUNCTION_TOKEN_SYNC, sync);
  }
  // Each window is a start and an end in seconds since midnight: 13 * 3600 + 30 * 60 = 48600 reads
  // as 13:30 on the screen.
  static void Season(std::vector<std::pair<std::uint32_t, std::uint32_t>> windows) {
    pb::MsgPvpLeagueSeasonInfoSync season;
    season.set_seasonindex(1);
    season.set_seasonbegintime(1'767'225'600);  // 2026-01-01
    season.set_seasonendtime(1'772'236'800);    // 2026-02-28
    season.set_pvpleaguedesc("");
    season.set_maxpetnumber(6);
    season.set_petlvlimit(0);
    for (const auto& [start, end] : windows) {
      auto* w = season.add_daydayopentime();
      w->set_starttime(start);
      w->set_endtime(end);
    }
    Receive(MSG_PVPLEAGUE_SEASONINFO_SYNC, season);
  }
  // The used count is what has been spent, not what is left; the screen does the subtraction from
  // the daily limit.
  static void Base(std::uint32_t point, std::uint32_t used) {
    pb::MsgPvpLeagueBaseInfoSync info;
    info.set_point(point);
    info.set_seasoncfgid(1);
    info.set_enterticket(used);
    info.set_tickettime(0);
    info.set_todaybuyticketcnt(0);
    info.set_winnumber(0);
    info.set_losenumber(0);
    Receive(MSG_PVPLEAGUE_BASEINFO_SYNC, info);
  }
  // Grade and points travel separately, so a case can pair a grade with points below that grade's
  // own threshold.
  static void Grade(std::uint32_t g, std::uint32_t point) {
    pb::MsgGradeInfoRes res;
    res.set_leaguetype(2);
    res.set_grade(g);
    res.set_leaguepoint(point);
    res.set_rankindex(0);
    Receive(MSG_GRADE_INFO_RES, res);
  }
  template <class T>
  static engine::GameObject* Child(T* ui, const std::string& path) {
    return EngineExtends::FindChildWithPath(ui->GetParentGO(), path);
  }
  // A missing object or label yields "(none)", so a wrong path fails as a readable text mismatch
  // instead of a null access.
  template <class T>
  static std::string Text(T* ui, const std::string& path) {
    engine::GameObject* go = Child(ui, path);
    return go != nullptr && go->GetComponent<engine::UILabel>() ? go->GetComponent<engine::UILabel>()->text() : "(none)";
  }
  // Counting also empties the queue of sent frames, so each call covers only what went out since
  // the previous one.
  int RankRequests() {
    int n = 0;
    for (const SentFrame& f : TakeSent()) n += f.type == MSG_PVPLEAGUE_RANKLIST_REQ ? 1 : 0;
    return n;
  }
  // Uses EXPECT rather than ASSERT because a fatal assertion returns without a value, which does
  // not compile in a function that returns a pointer.
  PvpLeagueUI* OpenHome() {
    PvpLeagueUI* ui = PvpLeagueUI::Instance();
    ui->ShowUI();
    Steps();
    EXPECT_TRUE(ui->IsVisible());
    return ui;
  }

  PvpLeagueMgr& league = PvpLeagueMgr::Instance();
  PvpGradeMgr& grade = PvpGradeMgr::Instance();
};

TEST_F(LeagueHomeTest, TheHubLocksGreysAndDisablesClosedFunctionsAndHidesAfterAnOpenOne) {
  // Only the league's token is opened, so the other three buttons show the locked state side by
  // side with a usable one.
  Open(eFunctionTokenType::eFTT_PvpLeague);
  LeagueEnterUI* hub = LeagueEnterUI::Instance();
  hub->SetVisible(true, false);
  Steps();
  ASSERT_TRUE(hub->IsVisible());
  struct Case {
    const char* button;
    bool usable;
    const char* reminder;
  };
  // The empty reminder of the usable button is not compared: its label still gets the table's
  // text, but sits under a lock object that is switched off.
  const std::vector<Case> cases = {
      {"ArenaLeagueButton", false, "Arena at level 20"},
      {"PvpLeagueButton", true, ""},
      {"CrossServerButton", false, "Cross at level 30"},
      {"HonorPvpButton", false, "Honour at level 40"},
  };
  for (const Case& c : cases) {
    engine::GameObject* go = Child(hub, c.button);
    ASSERT_NE(go, nullptr) << c.button;
    EXPECT_EQ(go->GetComponent<engine::UIButton>()->isEnabled(), c.usable) << c.button;
    const engine::Color tint = go->GetComponent<engine::UISprite>()->color;
    // Written out instead of taken from kLockedGrey, so a change of that constant fails here. The
    // value is about 0.42.
    const float want = c.usable ? 1.0f : 107.0f / 255.0f;
    EXPECT_FLOAT_EQ(tint.r, want) << c.button;
    EXPECT_FLOAT_EQ(tint.g, want) << c.button;
    EXPECT_FLOAT_EQ(tint.b, want) << c.button;
    EXPECT_FLOAT_EQ(tint.a, 1.0f) << c.button;
    EXPECT_EQ(Child(hub, std::string(c.button) + "/LockObject")->activeSelf(), !c.usable) << c.button;
    if (!c.usable) { EXPECT_EQ(Text(hub, std::string(c.button) + "/LockObject/Label"), c.reminder) << c.button; }
  }

  // The honour league's script is not loaded: nothing opens and the hub stays.
  Child(hub, "HonorPvpButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  Steps();
  EXPECT_TRUE(hub->IsVisible());
  // The failed call lowered the flag, and it stays low until the next press. The league press
  // further down relies on this: the hub can hide there only because a click raises the flag again
  // first.
  EXPECT_FALSE(hub->IsUnVisibleState());

  // Opening again refreshes once more without stacking the click: one press opens the league once.
  hub->SetVisible(false, false);
  Steps();
  // The token arrives while the hub is hidden, since button states are read on opening; the honour
  // button must then be enabled at the next one.
  Open(eFunctionTokenType::eFTT_HonorPvp);
  hub->SetVisible(true, false);
  Steps();
  EXPECT_TRUE(Child(hub, "HonorPvpButton")->GetComponent<engine::UIButton>()->isEnabled());
  Child(hub, "PvpLeagueButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  Steps();
  EXPECT_FALSE(hub->IsVisible());
  EXPECT_TRUE(PvpLeagueUI::Instance()->IsVisible());
}

// The honour league's screen, as the hot-loaded code would have it: "Show" answers what the
// test set, and counts its calls.
const char* kHonourScreen = R"lua(
local A = hot.class('Hot.HotApp', { static = { Instance = hot.null }, fields = { IsModuleFinished = true } })
function A.Init() A.Instance = hot.new('Hot.HotApp') end
local H = hot.class("Hot.HonorPvpUI", { static = { inst = hot.null, answer = false, shown = 0 } })
function H.get_Instance()
  if H.inst == nil then H.inst = hot.new("Hot.HonorPvpUI") end
  return H.inst
end
function H:Show()
  H.shown = H.shown + 1
  return H.answer
end
)lua";

// Covers the path on which the script exists and answers, where the previous test had none loaded.
// The hub has to follow the answer, not merely the fact that the call worked.
TEST_F(LeagueHomeTest, TheHonourButtonKeepsTheHubWhenItsScreenAnswersFalseAndHidesItOnTrue) {
  // The scripts as a fetched, signed assembly.
  engine::storage::Storage::UseMemory();
  // The first key signs the assembly and the second goes into the settings as the public key. It
  // has to be stored before the assembly is loaded, because the load needs it to check the
  // signature.
  const auto keys = ScriptSignature::GenerateKeyPair();
  engine::storage::Storage::Settings().SetString(HotFixNames::PUBLIC_KEY_SETTING, keys.second);
  // The process id in the name keeps test runs in parallel from overwriting each other's file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("league_honour_" + std::to_string(::getpid()) + ".bin");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the loader opens the file.
  std::ofstream(file, std::ios::binary) << ScriptAssemblyPacker::Signed(engine::script::BuildAssembly({{"honour", kHonourScreen}}), keys.first);
  HotFixedILABMgr::Instance().InitILHotMgr(file.string());
  std::filesystem::remove(file);
  engine::script::ScriptDomain* domain = HotFixedILABMgr::Instance().AppDomain();
  ASSERT_NE(domain, nullptr);
  // Checked up front, so a script that failed to load is not mistaken for a hub that ignored the
  // answer.
  ASSERT_TRUE(domain->HasType("Hot.HonorPvpUI"));

  Open(eFunctionTokenType::eFTT_HonorPvp);
  LeagueEnterUI* hub = LeagueEnterUI::Instance();
  struct Case {
    bool answer;
    bool hubStays;
  };
  // False comes both before and after true, so a flag left over from the previous press would be
  // noticed in either direction.
  const std::vector<Case> cases = {{false, true}, {true, false}, {false, true}};
  int shown = 0;
  for (const Case& c : cases) {
    hub->SetVisible(true, false);
    Steps();
    ASSERT_TRUE(hub->IsVisible());
    // Set before the press, because Show reads the static field at the moment it is called.
    domain->SetStaticField("Hot.HonorPvpUI", "answer", engine::script::Value(c.answer));
    Child(hub, "HonorPvpButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
    Steps();
    ++shown;
    // The script's counter is not reset between cases, so it must match the presses so far. If
    // reopening the hub stacked click handlers, one press would add more than one.
    EXPECT_EQ(engine::script::FromValue<int>(domain->GetStaticField("Hot.HonorPvpUI", "shown")), shown) << c.answer;
    EXPECT_EQ(hub->IsUnVisibleState(), c.answer);
    EXPECT_EQ(hub->IsVisible(), c.hubStays) << "answer " << c.answer;
  }
}

TEST_F(LeagueHomeTest, TheHomeScreenShowsTheSeasonPointsPlaceAndFightsLeft) {
  Season({{9 * 3600, 13 * 3600 + 30 * 60}, {20 * 3600, 22 * 3600}});
  struct Case {
    std::uint32_t used;
    std::string left;
  };
  // The limit is 5, so 2 used leaves 3. With 7 used the result must stop at 0; a plain unsigned 5
  // - 7 would show 4294967294.
  for (const Case& c : std::vector<Case>{{0, "5 of 5 left"}, {2, "3 of 5 left"}, {7, "0 of 5 left"}}) {
    Base(140, c.used);
    PvpLeagueUI* ui = OpenHome();
    // Each window is followed by a space, the last one included, hence the blank at the end of the
    // expected text.
    EXPECT_EQ(Text(ui, "MiddleContainer/SeasonTimeContainer/SeasonTimeLabel"), "09:00-13:30 20:00-22:00 ");
    EXPECT_EQ(Text(ui, "MiddleContainer/DayTimeContainer/DayTime1Label"), league.GetDateString());
    // Without this check the comparison above would also pass if the manager's text and the label
    // were both empty.
    EXPECT_FALSE(league.GetDateString().empty());
    EXPECT_EQ(Text(ui, "MiddleContainer/MatchValue"), "points 140");
    // No message in this test carries a place, so the label shows 0.
    EXPECT_EQ(Text(ui, "DownContainer/BGSprite/LocalRankSprite/LocalRankLabel"), "place 0");
    EXPECT_EQ(Text(ui, "DownContainer/BGSprite/NumberSprite/NumberLabel"), c.left) << c.used;
    // Closed after each case, so the next values are read by a new opening and not by a live
    // update.
    ui->SetVisible(false, false);
    Steps();
  }
}

TEST_F(LeagueHomeTest, StarsFillInsideAGradeAndNeverWrap) {
  Season({{0, 86399}});
  struct Case {
    std::uint32_t grade;
    std::uint32_t point;
    std::uint32_t lit;
    const char* emblem;
  };
  // Expected stars are the whole fifths of the way to the next grade. Bronze to Silver spans 100,
  // so a star costs 20: 45 points give 45 / 20 = 2 and 99 give 4. From Silver to Gold the span is
  // 3, and 3 / 5 is 0 in whole numbers, so there is no step to divide by. The emblem names follow
  // the grade number, not the table's SpriteName column.
  const std::vector<Case> cases = {
      {2, 0, 0, "DSLS_02"},    // below the grade's own points: no star, no wrap-around
      {1, 0, 0, "DSLS_01"},    // at the grade's points
      {1, 45, 2, "DSLS_01"},   // a span of 100 in steps of 20
      {1, 99, 4, "DSLS_01"},
      {2, 101, 5, "DSLS_02"},  // a span of 3 (under five points) lights every star
      {4, 310, 5, "DSLS_04"},  // the top grade
  };
  for (const Case& c : cases) {
    Grade(c.grade, c.point);
    PvpLeagueUI* ui = OpenHome();
    EXPECT_EQ(Child(ui, "MiddleContainer/PvpLeagueGradeContainer/GradeIcon")->GetComponent<engine::UISprite>()->spriteName, c.emblem);
    EXPECT_EQ(Child(ui, "MiddleContainer/PvpLeagueGradeContainer/TitleSprite2")->GetComponent<engine::UISprite>()->spriteName,
              std::string(c.emblem) + "_Name");
    for (std::uint32_t k = 1; k <= 5; ++k) {
      const auto* star = Child(ui, "MiddleContainer/PvpLeagueGradeContainer/StarContainer/StarsSprite" + std::to_string(k))
                             ->GetComponent<engine::UISprite>();
      // Stars light from number 1 upwards: with two lit, 1 and 2 carry DSLS_00 and 3 to 5 carry
      // DSLS_000.
      EXPECT_EQ(star->spriteName, k <= c.lit ? "DSLS_00" : "DSLS_000") << "grade " << c.grade << " points " << c.point << " star " << k;
    }
    ui->SetVisible(false, false);
    Steps();
  }
  // A grade the table lacks leaves the emblem as it was.
  Grade(9, 0);
  PvpLeagueUI* ui = OpenHome();
  // DSLS_04 is what the last case left behind, so this check depends on a grade 4 case staying at
  // the end of the list.
  EXPECT_EQ(Child(ui, "MiddleContainer/PvpLeagueGradeContainer/GradeIcon")->GetComponent<engine::UISprite>()->spriteName, "DSLS_04");
}

TEST_F(LeagueHomeTest, TheRankRequestGoesOutOncePerThreeHundredSecondsAcrossOpenings) {
  Season({{0, 86399}});
  // Drops whatever went out during the set-up, so the first count covers the first opening alone.
  TakeSent();
  // Seconds after the last request at which the screen opens; frames only add to them.
  struct Step {
    float after;
    int requests;
  };
  PvpLeagueUI* ui = OpenHome();
  EXPECT_EQ(RankRequests(), 1) << "the first opening";
  ui->SetVisible(false, false);
  Steps(1);
  // Every wait is measured from the last request that was really sent. The 10 and 299 second
  // openings share one starting point and send nothing, which also shows that a refused opening
  // does not restart the wait. Exactly 300 sends, and the 299 after it proves that the new request
  // moved the starting point.
  const std::vector<Step> steps = {{10.0f, 0}, {299.0f, 0}, {300.0f, 1}, {299.0f, 0}, {300.0f, 1}};
  for (const Step& s : steps) {
    ASSERT_TRUE(ui->GetLastTimeRankReq());
    // Frames spent opening and closing have used up part of the wait. With a last request at 50 s,
    // a target of 299 and the clock at 61 s, 288 s remain.
    const float wait = *ui->GetLastTimeRankReq() + s.after - engine::Time::time();
    if (wait > 0.0f) clock.Step(wait);
    OpenHome();
    EXPECT_EQ(RankRequests(), s.requests) << s.after << " s after the last request";
    ui->SetVisible(false, false);
    Steps(1);
  }
}

TEST_F(LeagueHomeTest, TeamSlotsShowTheTeamAndStayVisibleAndTheStartSendsTeamZero) {
  Season({{0, 86399}});
  const std::vector<std::shared_ptr<pb::MsgPetInfo>> pets = {pet_widget_test::Pet(11, 1), pet_widget_test::Pet(12, 2)};
  // The bag comes first, so the ids in the team message refer to pets the client already holds.
  Receive(MSG_PET_BAG_INFO_SYNC, pet_widget_test::BagSync(pets));
  pb::MsgPvpLeaguePetTeamSync sync;
  auto* t = sync.add_petteams();
  t->set_teamindex(0);
  for (const auto& p : pets) t->add_petids(p->petobjid());
  Receive(MSG_PVPLEAGUE_PET_TEAM_SYNC, sync);
  PvpLeagueUI* ui = OpenHome();
  const auto& slots = ui->GetPetWidgets();
  ASSERT_EQ(slots.size(), 6u);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Two pets fill slots 0 and 1. The other four hold no pet, yet their buttons must stay active;
    // the button names count from 1, so slot 0 is PetButton1.
    EXPECT_EQ(slots[i]->GetPetInfo().has_value(), i < 2) << i;
    EXPECT_TRUE(Child(ui, "DownContainer/PetItem/Grid/PetButton" + std::to_string(i + 1))->activeSelf()) << i;
  }
}

TEST_F(LeagueHomeTest, TheTicketPopUpStandsWhereAskedTellsTheDailyFightsAndClosesOnItsBlur) {
  PvpTicketInfoUI* ui = PvpTicketInfoUI::Instance();
  ui->Show(120.0f, -40.0f, 0.0f);
  Steps();
  ASSERT_TRUE(ui->IsVisible());
  // The position is read from the inner container, as that is the part Show moves.
  const engine::Vector3 at = Child(ui, "Container")->transform()->localPosition();
  EXPECT_FLOAT_EQ(at.x, 120.0f);
  EXPECT_FLOAT_EQ(at.y, -40.0f);
  EXPECT_EQ(Text(ui, "Container/DescLabel"), "5 fights a day");
  Child(ui, "BlurButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  Steps();
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(LeagueHomeTest, ThePvpTitleListMarksTitlesAboveTheHighestHeldAsUnownedAndRefusesThem) {
  // No PvP title held yet: every title is unowned, hidden in the owned-only view, and picking one hints.
  PvpTitleInfoContainer* list = nullptr;
  std::vector<ePlayerTitleType> chosen;
  // Adapts the container to the interface the title screen expects. Its own Refresh is empty
  // because the test calls the container's Refresh itself, with the owned-only switch it wants.
  struct Holder : IPlayerTitleList {
    std::unique_ptr<PvpTitleInfoContainer> container;
    void Refresh() override {}
  };
  PlayerTitleListFactories::Instance().leagueTitleList = [&](engine::GameObject* go) -> std::unique_ptr<IPlayerTitleList> {
    auto holder = std::make_unique<Holder>();
    holder->container = std::make_unique<PvpTitleInfoContainer>(go, nullptr, [&](ePlayerTitleType t) { chosen.push_back(t); });
    // Only an observer: the holder goes to the caller and owns the container, so this pointer is
    // good for as long as the holder is kept.
    list = holder->container.get();
    return holder;
  };
  PlayerTitleInfoUI* ui = PlayerTitleInfoUI::Instance();
  ui->ShowUI();
  Steps();
  // Still null if the screen did not call the factory while opening.
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetTitleItems().size(), 10u);
  const std::string grid = "LeagueContainer/LeftContainer/TitlesContainer/ScrollView/Grid/TitleValueWidget";
  // With no title held, the owned-only view must hide all ten rows and the full view must show
  // them. The unowned mark is expected in both, since it depends on the title and not on the view.
  for (const bool onlyOwned : {false, true}) {
    list->Refresh(onlyOwned);
    for (int i = 1; i <= 10; ++i) {
      EXPECT_EQ(Child(ui, grid + std::to_string(i))->activeSelf(), !onlyOwned) << i;
      EXPECT_TRUE(Child(ui, grid + std::to_string(i) + "/UnHaveTitleSprite")->activeSelf()) << i;
      EXPECT_FALSE(Child(ui, grid + std::to_string(i) + "/HaveTitleSprite")->activeSelf()) << i;
    }
  }
  list->onClickPlayerTitle(static_cast<ePlayerTitleType>(5));
  // A refused title must not reach the callback; the player gets the hint text instead.
  EXPECT_TRUE(chosen.empty());
  ASSERT_FALSE(hints.empty());
  EXPECT_EQ(hints.back(), "not held");
  // The refused pick has not switched the show state on; here it changes only with the explicit
  // calls that follow.
  EXPECT_FALSE(list->IsShowNow());
  list->SetShowTitleState(true);
  EXPECT_TRUE(list->IsShowNow());
  list->SetShowTitleState(false);
  EXPECT_FALSE(list->IsShowNow());
}

}  // namespace league_home_test
