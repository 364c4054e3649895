// The cross league's home and result screens on the shipped templates and its panels on a built
// tree: the windows text, places, fights left and the rank request's throttle; the result panels
// by side, points, room type and arrows with the one or two presses; the record panel's limits
// and rates; and which rooms end on the result screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/manager/fight_mgr.h"
#include "config/framework/config_utility.h"
#include "config/tables/pvp_grade_config.h"
#include "config/tables/text_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "net/manager/server_time_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "proto/grade.pb.h"
#include "proto/msg_types.h"
#include "proto/player.pb.h"
#include "pvp/cross/cross_pvp_league_mgr.h"
#include "pvp/cross/ui/cross_serv_pvp_containers.h"
#include "pvp/cross/ui/cross_serv_pvp_result_ui.h"
#include "pvp/cross/ui/cross_serv_pvp_ui.h"
#include "pvp/grade/pvp_grade_mgr.h"
#include "world/player/player_mgr.h"

namespace {

// Tab-separated rows under a line of column names, with at least one grade for each of the three
// league types that PointKindOf can return.
constexpr const char* kCrossGrades =
    "n\nID\tLeagueType\tGrade\tGradeName\tGradePoint\tLeagueRank\tAtlasName\tSpriteName\n"
    "21\teGLT_CrossPvp\t1\tCross\t0\t1\tPvp3Atals\tc1\n"
    "22\teGLT_CrossPvp\t2\tCross two\t1100\t1\tPvp3Atals\tc2\n"
    "2\teGLT_PvpLeague\t1\tBronze\t0\t5\tPvp3Atals\tg1\n"
    "11\teGLT_Arena\t1\tRookie\t0\t3\tPvp3Atals\ta1\n";

// Drives the real managers and screens through server messages: the helpers build a message and
// pass it to Receive, and the tests then read what the widgets show. The managers and config
// tables are singletons that outlive a test, so whatever SetUp fills or starts must be undone in
// TearDown.
class CrossScreensTest : public NetScreenFixture {
 protected:
  // The screen types are registered before the base set-up runs, and the managers are started
  // last, when the clock, messages and tables are in place.
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<CrossServPvpUI>();
    UIMgr::Instance().RegisterUIType<CrossServPvpResultUI>();
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    // A fixed reading replaces the real clock, so the time the code sees does not depend on when
    // the test runs.
    ServerTimeMgr::Instance().SetClockSource([] { return LocalClockReading{1'700'000'000'000, 0}; });
    pet_widget_test::FillTables();
    // Short templates of the tests' own, so that an expected text can be traced to its values:
    // "{0} of {1} left" with 7 and 10 gives "7 of 10 left". Changing a template here changes the
    // expected strings below.
    Messages("CrossServPvpUI_0\tacross {0}\nCrossServPvpUI_1\there {0}\nCrossServPvpUI_2\tpoints {0}\n"
             "CrossServPvpUI_3\t{0} fights for the box\nCrossServPvpUI_4\t{0} of {1} fought\nCrossServPvpUI_5\t{0} of {1} left\n"
             "CrossServPvpResultPlayerInfo_0\t{0} of server {1}\nCommonPvpSelfRankContanier_2\tfights\nCrossPvpLeagueMgr_3\tth\n");
    // These limits come back in the expectations: 10 fights a day in "10 of 10 left", 20 points
    // for a win, 200 as the slider's maximum and 3 boxes in "1/3".
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>(
        "n\nID\tValue\tNote\nCrossPvpLeague_DayMatchMaxCnt\t10\tx\nCrossPvpLeague_WinGetCrossPoint\t20\tx\n"
        "CrossPvpLeague_DayGetMaxLeaguePoint\t200\tx\nCrossPvpLeague_DayGetBoxRwdMaxCnt\t3\tx\n",
        ConstValueConfigMgr::Instance().config, "ConstValue");
    ConfigUtility::FilleConfig<uint32_t, PvpGradeConfig>(kCrossGrades, PvpGradeConfigMgr::Instance().config, "Grade");
    PetMgr::Instance().Init();
    PlayerMgr::Instance().Init();
    cross.Init();
    grade.Init();
  }
  // Releases the managers in the reverse of the order they were started, then drops the clock
  // source and empties the tables, so that the next test does not inherit them.
  void TearDown() override {
    grade.Release();
    cross.Release();
    PlayerMgr::Instance().Release();
    PetMgr::Instance().Release();
    ServerTimeMgr::Instance().SetClockSource({});
    ConstValueConfigMgr::Instance().config.Clear();
    PvpGradeConfigMgr::Instance().config.Clear();
    NetScreenFixture::TearDown();
  }
  // Opening, closing and page changes are checked after a few steps of the clock, not straight
  // after the call.
  void Steps(int n = 5) {
    for (int i = 0; i < n; ++i) clock.Step();
  }
  // Windows are pairs of seconds within the day, so 36000 is 10:00. The counts default to zero for
  // tests that look at the windows alone. The best rank 4 and the one box taken are fixed, and
  // show up as "4th" and "1/3" in the record panel's test.
  static void Record(std::vector<std::pair<std::uint32_t, std::uint32_t>> windows, std::uint32_t fights = 0, std::uint32_t wins = 0,
                     std::uint32_t losses = 0, std::uint32_t crossPoints = 0) {
    pb::MsgCrossPvpLeagueInfoSync info;
    info.set_winnumber(wins);
    info.set_losenumber(losses);
    info.set_maxrank(4);
    info.set_todaywincrosspoint(crossPoints);
    info.set_todaygetboxcnt(1);
    info.set_todayfightcnt(fights);
    for (const auto& [a, b] : windows) {
      auto* w = info.add_leaguetimeinterval();
      w->set_starttimestamp(a);
      w->set_endtimestamp(b);
    }
    info.mutable_leagueseasontime()->set_starttimestamp(1'767'225'600);
    info.mutable_leagueseasontime()->set_endtimestamp(1'772'236'800);
    Receive(MSG_CROSSPVPLEAGUE_INFO_SYNC, info);
  }
  // The 1000 points here differ on purpose from the 1040 the home test sends through Grade; a
  // screen reading the wrong source would show "points 1000". A place of 0 is drawn as "---".
  static void Place(std::uint32_t place, std::uint32_t serverPlace) {
    pb::MsgCrossPvpLeaguePlayerRankInfoSync sync;
    sync.set_leaguepoint(1000);
    sync.set_serverrankindex(serverPlace);
    sync.set_crossrankindex(place);
    sync.set_crossfighttype(1);
    sync.set_ranktype(0);
    Receive(MSG_CROSSPVPLEAGUE_PLAYERRANKINFO_SYNC, sync);
  }
  static void Grade(std::uint32_t point) {
    pb::MsgGradeInfoRes res;
    res.set_leaguetype(3);
    res.set_grade(1);
    res.set_leaguepoint(point);
    res.set_rankindex(0);
    Receive(MSG_GRADE_INFO_RES, res);
  }
  // The result screen picks the left side by this dbid, so its tests send 7, the id that Fighter
  // names Wanderer, before they open it.
  static void Self(std::uint64_t dbid) {
    pb::PlayerSelfInfoSync self;
    self.set_id(1);
    self.set_dbid(dbid);
    self.set_name("Wanderer");
    self.set_roletype(2);
    self.mutable_avatarinfo();
    self.set_headimage(4);
    self.set_sceneid(101);
    self.set_x(0);
    self.set_y(0);
    self.set_z(0);
    self.set_speed(5);
    Receive(MSG_PLAYER_SELFINFO_SYNC, self);
  }
  template <class T>
  static std::string Text(T* ui, const std::string& path) {
    // A wrong path or an object without a label gives "(none)", so the test fails on a readable
    // mismatch rather than on a null pointer.
    engine::GameObject* go = EngineExtends::FindChildWithPath(ui->GetParentGO(), path);
    return go != nullptr && go->GetComponent<engine::UILabel>() ? go->GetComponent<engine::UILabel>()->text() : "(none)";
  }
  // Takes the sent frames, so each call counts the requests made since the last one. The throttle
  // test relies on this when it expects 1, then 0, then 1.
  int RankRequests() {
    int n = 0;
    for (const SentFrame& f : TakeSent()) n += f.type == MSG_CROSSPVPLEAGUE_RANK_REQ ? 1 : 0;
    return n;
  }
  CrossServPvpUI* OpenHome() {
    CrossServPvpUI* ui = CrossServPvpUI::Instance();
    ui->ShowUI();
    Steps();
    EXPECT_TRUE(ui->IsVisible());
    return ui;
  }

  CrossPvpLeagueMgr& cross = CrossPvpLeagueMgr::Instance();
  PvpGradeMgr& grade = PvpGradeMgr::Instance();
};

TEST_F(CrossScreensTest, TheWindowsTextJoinsWindowsWithSevenSpacesAndIsEmptyWithoutOne) {
  struct Case {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> windows;
    std::string text;
  };
  // The windows decode as 36000 s = 10:00, 43200 s = 12:00, 72000 s = 20:00 and 79200 s = 22:00.
  // The empty list checks that no separator is left over.
  for (const Case& c : std::vector<Case>{{{}, ""}, {{{36000, 43200}}, "10:00-12:00"},
                                         {{{36000, 43200}, {72000, 79200}}, "10:00-12:00       20:00-22:00"}}) {
    Record(c.windows);
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(cross.GetLeagueInfoSync(), nullptr);
    EXPECT_EQ(CrossServPvpUI::WindowsText(*cross.GetLeagueInfoSync()), c.text) << c.windows.size() << " windows";
  }
}

TEST_F(CrossScreensTest, TheHomeScreenShowsPlacesPointsAndClampedFightsLeftAndThrottlesItsRankRequest) {
  struct Case {
    std::uint32_t fights;
    std::uint32_t place;
    std::string across;
    std::string left;
  };
  Grade(1040);
  // The three cases cover no place and no fights, an ordinary day, and more fights than the limit:
  // 12 of 10 must read as 0 left, not as -2 or a wrapped unsigned number.
  for (const Case& c : std::vector<Case>{{0, 0, "---", "10 of 10 left"}, {3, 7, "across 7", "7 of 10 left"}, {12, 7, "across 7", "0 of 10 left"}}) {
    Record({{36000, 43200}}, c.fights);
    Place(c.place, 0);
    CrossServPvpUI* ui = OpenHome();
    EXPECT_EQ(Text(ui, "DownContainer/BGSprite/CrossRankSprite/CrossRankLabel"), c.across);
    EXPECT_EQ(Text(ui, "DownContainer/BGSprite/LocalRankSprite/LocalRankLabel"), "---");
    EXPECT_EQ(Text(ui, "DownContainer/BGSprite/NumberSprite/NumberLabel"), c.left) << c.fights;
    EXPECT_EQ(Text(ui, "MiddleContainer/MatchValue"), "points 1040") << "the grade record's points";
    EXPECT_EQ(Text(ui, "MiddleContainer/SeasonTimeContainer/SeasonTimeLabel"), "10:00-12:00");
    // Closed after each case, so that the next OpenHome is a real opening and gives the throttle
    // another chance to send.
    ui->SetVisible(false, false);
    Steps(1);
  }
  // The openings above were within 300 s of the first: one request. Then 300 s on, another.
  EXPECT_EQ(RankRequests(), 1);
  CrossServPvpUI* ui = CrossServPvpUI::Instance();
  // Measured from the stored time of the request, not from the steps taken since. If it went out
  // at 2 s and the clock stands at 10 s, the wait is 291 s, which lands 299 s after the request.
  const float wait = *ui->GetLastTimeRankReq() + 299.0f - engine::Time::time();
  if (wait > 0.0f) clock.Step(wait);
  OpenHome();
  EXPECT_EQ(RankRequests(), 0) << "299 s after";
  ui->SetVisible(false, false);
  // One more second completes the 300. This also shows that the opening held back just before did
  // not renew the stored time; if it had, no request would go out here.
  clock.Step(1.0f);
  OpenHome();
  EXPECT_EQ(RankRequests(), 1) << "300 s after";
}

// One player's entry in the end message. The id sets the name, and server number 0 stands for a
// player shown without a server.
pb::MsgCrossServerEndFightPlayerInfo Fighter(std::uint64_t id, std::uint32_t from, std::uint32_t to, std::uint32_t fromGrade,
                                             std::uint32_t toGrade, int pets, std::uint32_t server) {
  pb::MsgCrossServerEndFightPlayerInfo e;
  e.set_playerdbid(id);
  e.set_fightresult(1);
  e.set_isoffline(false);
  e.set_issurrender(false);
  // Store points are given for a gain only, which is why the panels are expected to show "+20"
  // after a rise and "+0" otherwise.
  e.set_getstorepoint(to > from ? 20 : 0);
  e.set_frompoint(from);
  e.set_topoint(to);
  e.set_fromgrade(fromGrade);
  e.set_tograde(toGrade);
  auto* p = e.mutable_serverplayerinfo();
  p->set_playerid(id);
  p->set_name(id == 7 ? "Wanderer" : "Rival");
  p->set_lv(10);
  p->set_roletype(1);
  p->set_headimage(1);
  p->mutable_avatarinfo();
  p->set_servernumber(server);
  // Pet ids run from 100 and the second argument cycles through 1, 2, 3. A count above six is
  // allowed, to test that the panel stops at its last icon.
  for (int k = 0; k < pets; ++k) *p->add_petinfo() = *pet_widget_test::Pet(100 + k, 1 + k % 3);
  return e;
}

TEST_F(CrossScreensTest, TheResultScreenPutsTheLocalPlayerLeftAndDrawsPointsAndGradesByRoomType) {
  Self(7);
  struct Case {
    const char* what;
    std::uint32_t room;
    bool localFirst;
    std::uint32_t from, to;
    std::uint32_t fromGrade, toGrade;
    int pets;
    std::string points;
    bool lower;
    bool up, down;
    std::size_t icons;
  };
  // Each row adds a condition of its own: the local player listed second, a team of eight for six
  // icons, equal grades that show no arrow, and a room without a league, whose points text is set
  // although its lower part stays hidden.
  const std::vector<Case> cases = {
      {"a cross win, local second", 201, false, 1200, 1215, 1, 2, 2, "1215(+15)", true, true, false, 2},
      {"a robot cross loss, local first", 1201, true, 1200, 1190, 5, 4, 8, "1190(-10)", true, false, true, 6},
      {"a league room", 1101, true, 300, 300, 2, 2, 1, "300", true, false, false, 1},
      {"a wild room", 1, true, 5, 9, 1, 1, 3, "9(+4)", false, false, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pb::FightFinished end;
    end.set_fightresult(1);
    end.set_starnumber(0);
    end.set_isoffline(false);
    end.set_issurrender(false);
    auto* cp = end.mutable_crosspvpleagueinfo();
    const auto mine = Fighter(7, c.from, c.to, c.fromGrade, c.toGrade, c.pets, 0);
    // The opponent is the same in each case, so the right panel must read "990(-10)" throughout;
    // swapped sides would show up at once.
    const auto theirs = Fighter(9, 1000, 990, 1, 1, 2, 3);
    *cp->add_crossendfightplayerinfo() = c.localFirst ? mine : theirs;
    *cp->add_crossendfightplayerinfo() = c.localFirst ? theirs : mine;
    // One screen instance serves all the cases, so leftovers are caught too: the six icons of the
    // second case must be down to one in the third.
    CrossServPvpResultUI* ui = CrossServPvpResultUI::Instance();
    ui->ShowUI(c.room, &end);
    Steps();
    ASSERT_TRUE(ui->IsVisible());
    CrossServPvpResultPlayerInfo* left = ui->GetMyResult();
    CrossServPvpResultPlayerInfo* right = ui->GetOtherResult();
    EXPECT_EQ(left->GetNameLabel()->text(), "Wanderer") << "a server number 0 shows the bare name";
    EXPECT_EQ(right->GetNameLabel()->text(), "Rival of server 3");
    EXPECT_EQ(left->GetPointLabel()->text(), c.points);
    EXPECT_EQ(right->GetPointLabel()->text(), "990(-10)");
    EXPECT_EQ(left->IsDownPartVisible(), c.lower);
    EXPECT_EQ(left->ShownPetIcons(), c.icons);
    // Refresh returns before the arrows and store points when the room has no league, so there is
    // nothing new to compare in that case.
    if (c.lower) {
      EXPECT_EQ(left->GetUpArrow()->gameObject()->activeSelf(), c.up);
      EXPECT_EQ(left->GetDownArrow()->gameObject()->activeSelf(), c.down);
      EXPECT_EQ(left->GetAddLeaguePointLabel()->text(), c.to > c.from ? "+20" : "+0");
    }
    ui->SetVisible(false, false);
    Steps();
  }
}

TEST_F(CrossScreensTest, ThePointKindFollowsTheRoomTypeAndOnlyCrossRoomsEndOnThisScreen) {
  struct Case {
    std::uint32_t room;
    std::optional<eCurrencyType> currency;
    eGradeLeagueType league;
    bool crossScreen;
  };
  // Room 202 sits next to 201 yet has neither a currency nor a league, so closeness in number is
  // not enough. Rooms 101 and 1101 do have a league but do not end on this screen.
  const std::vector<Case> cases = {
      {3, eCurrencyType::eCT_ArenaPoint, eGradeLeagueType::eGLT_Arena, false},
      {101, eCurrencyType::eCT_PvpLeaguePoint, eGradeLeagueType::eGLT_PvpLeague, false},
      {1101, eCurrencyType::eCT_PvpLeaguePoint, eGradeLeagueType::eGLT_PvpLeague, false},
      {201, eCurrencyType::eCT_CrossPvpPoint, eGradeLeagueType::eGLT_CrossPvp, true},
      {1201, eCurrencyType::eCT_CrossPvpPoint, eGradeLeagueType::eGLT_CrossPvp, true},
      {202, std::nullopt, eGradeLeagueType::eGLT_None, false},
      {1, std::nullopt, eGradeLeagueType::eGLT_None, false},
  };
  for (const Case& c : cases) {
    const auto kind = CrossServPvpResultPlayerInfo::PointKindOf(c.room);
    EXPECT_EQ(kind.currency, c.currency) << c.room;
    EXPECT_EQ(kind.leagueType, c.league) << c.room;
    EXPECT_EQ(CrossServPvpResultUI::IsCrossLeagueRoom(c.room), c.crossScreen) << c.room;
  }
}

TEST_F(CrossScreensTest, ContinueTakesTwoPressesWithARewardAndOneWithout) {
  Self(7);
  // The rewarded round comes first and closes on the reward page. The second round then also
  // checks that ShowUI goes back to the first page.
  for (const bool rewarded : {true, false}) {
    pb::FightFinished end;
    end.set_fightresult(2);
    end.set_starnumber(0);
    end.set_isoffline(false);
    end.set_issurrender(false);
    *end.mutable_crosspvpleagueinfo()->add_crossendfightplayerinfo() = Fighter(7, 1000, 980, 1, 1, 1, 0);
    *end.mutable_crosspvpleagueinfo()->add_crossendfightplayerinfo() = Fighter(9, 1000, 1020, 1, 1, 1, 0);
    // Five gold is enough to make a reward page; in the other round the reward part of the message
    // is not set at all.
    if (rewarded) end.mutable_finishedrwd()->set_gold(5);
    CrossServPvpResultUI* ui = CrossServPvpResultUI::Instance();
    ui->ShowUI(201, &end);
    Steps();
    ASSERT_TRUE(ui->IsVisible());
    EXPECT_FALSE(ui->IsRewardPageShown());
    ui->OnContinue();
    Steps();
    EXPECT_EQ(ui->IsVisible(), rewarded) << rewarded;
    if (rewarded) {
      EXPECT_TRUE(ui->IsRewardPageShown());
      ui->OnContinue();
      Steps();
      EXPECT_FALSE(ui->IsVisible());
    }
  }
  // An end message without the cross part ends at once.
  pb::FightFinished bare;
  bare.set_fightresult(1);
  bare.set_starnumber(0);
  bare.set_isoffline(false);
  bare.set_issurrender(false);
  // The room type is a valid cross room, so the missing cross part alone makes Refresh finish and
  // hide the screen.
  CrossServPvpResultUI::Instance()->ShowUI(201, &bare);
  Steps();
  EXPECT_FALSE(CrossServPvpResultUI::Instance()->IsVisible());
}

// A panel tree with the record panel's paths.
engine::GameObject* CrossPanelTree() {
  engine::GameObject* root = engine::GameObject::Create("RecordPanel");
  // Walks the path one part at a time, reusing a child that exists and creating one that does not.
  // "Record/UIGrid/BattleTimes/Value" makes four objects, and "Record/UIGrid/BattleRank/Value"
  // then adds two under the same UIGrid. The second argument matters for its type alone.
  const auto add = [root](const std::string& path, auto kind) {
    engine::GameObject* at = root;
    std::size_t from = 0;
    while (from <= path.size()) {
      const std::size_t cut = path.find('/', from);
      const std::string part = path.substr(from, cut == std::string::npos ? std::string::npos : cut - from);
      engine::GameObject* next = EngineExtends::FindChildWithPath(at, part);
      at = next != nullptr ? next : engine::GameObject::Create(part, at);
      // No further slash means this was the last part, and "at" now stands on the object that gets
      // the component.
      if (cut == std::string::npos) break;
      from = cut + 1;
    }
    using K = decltype(kind);
    if (at->GetComponent<K>() == nullptr) at->AddComponent<K>();
  };
  for (const char* p : {"Record/UIGrid/BattleTimes/Value", "Record/UIGrid/BattleRank/Value", "Record/UIGrid/BattleWinrate/Value",
                        "RewardDetail/Reward/Value", "RewardDetail/Limit/Slider/Number", "ExtReward/Notice/NoticeLabel",
                        "ExtReward/Item/NumLabel", "ExtReward/Notice/FightNumLabel"}) {
    add(p, engine::UILabel());
  }
  // The object already exists as the parent of the Number label, so this adds the slider component
  // to it and makes no second child.
  add("RewardDetail/Limit/Slider", engine::UISlider());
  add("ExtReward/Item/GiftButton", engine::UISprite());
  return root;
}

TEST_F(CrossScreensTest, TheRecordPanelShowsRatesAndTodaysLimits) {
  engine::GameObject* root = CrossPanelTree();
  // The panel works on the tree built above, so the paths in CrossPanelTree must match the ones it
  // looks up.
  CrossServPvpRecordContainer panel(root);
  const auto text = [root](const std::string& path) {
    return EngineExtends::GetChildControl<engine::UILabel>(root, path)->text();
  };
  struct Case {
    std::uint32_t wins, losses, fights, crossPoints;
    std::string times, rate;
    bool limit;
    std::string fought;
  };
  // Total fights are wins plus losses and separate from today's count: 7 and 3 give 10 fights at
  // 70%, while today has 9. No fights give 0% without a division by zero, and 2 of 3 is cut to
  // 66%, not rounded to 67. The limit appears from the tenth fight of the day, even with 0 points
  // as in the last row, and the fought text is then empty.
  const std::vector<Case> cases = {
      {7, 3, 9, 50, "10fights", "70%", false, "9 of 10 fought"},
      {0, 0, 10, 200, "0fights", "0%", true, ""},
      {2, 1, 12, 0, "3fights", "66%", true, ""},
  };
  for (const Case& c : cases) {
    // The window from 0 to 86399 spans the whole day, so the time of day plays no part in these
    // cases.
    Record({{0, 86399}}, c.fights, c.wins, c.losses, c.crossPoints);
    panel.Refresh();
    EXPECT_EQ(text("Record/UIGrid/BattleTimes/Value"), c.times);
    EXPECT_EQ(text("Record/UIGrid/BattleRank/Value"), "4th");
    EXPECT_EQ(text("Record/UIGrid/BattleWinrate/Value"), c.rate);
    EXPECT_EQ(text("RewardDetail/Reward/Value"), "20");
    EXPECT_EQ(EngineExtends::FindChildWithPath(root, "RewardDetail/Limit")->activeSelf(), c.limit) << c.fights;
    // The bar is today's points over the 200 maximum: 50 gives 0.25 and 200 fills it.
    EXPECT_FLOAT_EQ(EngineExtends::GetChildControl<engine::UISlider>(root, "RewardDetail/Limit/Slider")->value(),
                    static_cast<float>(c.crossPoints) / 200.0f);
    EXPECT_EQ(text("RewardDetail/Limit/Slider/Number"), std::to_string(c.crossPoints) + "/200");
    EXPECT_EQ(text("ExtReward/Notice/NoticeLabel"), "10 fights for the box");
    EXPECT_EQ(text("ExtReward/Item/NumLabel"), "1/3");
    EXPECT_EQ(text("ExtReward/Notice/FightNumLabel"), c.fought) << c.fights;
    EXPECT_TRUE(EngineExtends::GetChildControl<engine::UISprite>(root, "ExtReward/Item/GiftButton")->isGray);
  }
  // A zero daily maximum reads as an empty bar.
  ConfigUtility::FilleConfig<std::string, ConstValueConfig>("n\nID\tValue\tNote\nCrossPvpLeague_DayGetMaxLeaguePoint\t0\tx\n",
                                                            ConstValueConfigMgr::Instance().config, "ConstValue");
  // The last record has 0 points, so a plain division would be 0 by 0 and give NaN, which this
  // comparison would reject.
  panel.Refresh();
  EXPECT_FLOAT_EQ(EngineExtends::GetChildControl<engine::UISlider>(root, "RewardDetail/Limit/Slider")->value(), 0.0f);
  // The test created the tree, so the test destroys it.
  engine::DestroyImmediate(root);
}

}  // namespace
