// The league manager over a loopback connection: the team replies and pushes, the season change,
// the open time, the start checks with what they send, the grade and rank-reward lookups and the
// win rate.
#include "pvp/league/pvp_league_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/pvp_grade_config.h"
#include "core/services/login_events.h"
#include "login/net_screen_fixture.h"
#include "net/manager/server_time_mgr.h"
#include "net/parse_or_log.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"
#include "proto/msg_types.h"
#include "world/player/pvp_league_tool.h"

namespace {

using PetIds = std::vector<std::uint64_t>;

// The fixed clock's second of the day: 1 700 000 000 s since 1970 at offset 0.
constexpr std::uint32_t kNow = 80000;

// Most tests feed the manager messages as if they came from the server, then read its getters, the
// event counters, the hints or the frames sent back. The manager, the pet store, the clock and the
// config tables are singletons shared by the whole process, so SetUp and TearDown bracket each
// test to keep one test's data out of the next.
class PvpLeagueMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    // The reading is in milliseconds with offset 0: 1 700 000 000 s is 19 675 whole days and 80
    // 000 s, which is where kNow comes from. Change the two together, or the window cases test the
    // wrong second.
    ServerTimeMgr::Instance().SetClockSource([] { return LocalClockReading{1'700'000'000'000, 0}; });
    pet_test::FillSpecies();
    PetMgr::Instance().Init();
    mgr.Init();
    // Counted from here on, so the pushes a test uses for its own preparation count too. Tests
    // reset teamEvents or remember its value before the step they check.
    mgr.OnPetTeamInfoAction.Add([this] { ++teamEvents; });
    // Short stand-alone texts let a hint be compared as a whole string, with {0} showing which
    // value was filled in. The duplicate and same species texts differ, so a hint taken from the
    // wrong key is noticed.
    Messages(
        "PvpLeagueMatchUI_PetMinNumber\tat least {0}\nPvpLeagueMatchUI_PetMaxNumber\tat most {0}\n"
        "CrossPvpLeague_TeamDuplicatePet\tduplicate\nCrossPvpLeague_NoInFightTime\tclosed now\n"
        "PvpLeagueMatchUI_RepeatedItem\tboth hold {0}\nArenaMgr_0\tsame species\n");
  }
  // Undoes SetUp in reverse order, with the base fixture last. The tables are cleared here because
  // single tests fill them, and a leftover item row would change which hint a later test gets.
  void TearDown() override {
    mgr.Release();
    PetMgr::Instance().Release();
    // An empty source takes the place of the fixed clock, so later tests in the process do not run
    // at kNow.
    ServerTimeMgr::Instance().SetClockSource({});
    ItemConfigMgr::Instance().config.Clear();
    PvpLeagueGradeConfigMgr::Instance().config.Clear();
    PvpLeagueRankRewardConfigMgr::Instance().config.Clear();
    NetScreenFixture::TearDown();
  }

  // Sends one push that names just the listed teams. An entry with an empty id list is still sent
  // and empties that team, while a team left out of the list is not mentioned at all.
  static void Teams(const std::vector<std::pair<std::uint32_t, PetIds>>& teams) {
    pb::MsgPvpLeaguePetTeamSync sync;
    for (const auto& [index, ids] : teams) {
      auto* t = sync.add_petteams();
      t->set_teamindex(index);
      for (const auto id : ids) t->add_petids(id);
    }
    Receive(MSG_PVPLEAGUE_PET_TEAM_SYNC, sync);
  }
  // Serves the add and the remove replies, which share the fields teamindex and petid. The switch
  // reply carries two pet ids and needs its own builder.
  template <class Res>
  static void Reply(MsgTypes type, std::uint32_t team, std::uint64_t pet) {
    Res res;
    res.set_teamindex(team);
    res.set_petid(pet);
    Receive(type, res);
  }
  // The ticket values are fixed at 2 tickets, time 9 and 1 bought today, so a test can tell that
  // they came from this push and not from the cleared state.
  static void Base(std::uint32_t season, std::uint32_t point, std::uint32_t wins = 0, std::uint32_t losses = 0) {
    pb::MsgPvpLeagueBaseInfoSync info;
    info.set_point(point);
    info.set_seasoncfgid(season);
    info.set_enterticket(2);
    info.set_tickettime(9);
    info.set_todaybuyticketcnt(1);
    info.set_winnumber(wins);
    info.set_losenumber(losses);
    Receive(MSG_PVPLEAGUE_BASEINFO_SYNC, info);
  }
  // Windows are pairs of seconds of the day, start then end. The season runs from 0 to 40 days,
  // and its rule number 4 is what GetRuleTypeNumber must answer until the state is cleared.
  static void Season(std::vector<std::pair<std::uint32_t, std::uint32_t>> windows, std::uint32_t maxPets = 6) {
    pb::MsgPvpLeagueSeasonInfoSync s;
    s.set_seasonindex(1);
    s.set_seasonbegintime(0);
    s.set_seasonendtime(86400 * 40);
    s.set_pvpleaguedesc("");
    s.set_maxpetnumber(maxPets);
    s.set_petlvlimit(0);
    s.set_ruledescnumber(4);
    for (const auto& [a, b] : windows) {
      auto* w = s.add_daydayopentime();
      w->set_starttime(a);
      w->set_endtime(b);
    }
    Receive(MSG_PVPLEAGUE_SEASONINFO_SYNC, s);
  }
  // Pets 1 to n in the team store: species alternating 1 and 2 unless given.
  static void HoldPets(const std::vector<pb::MsgPetInfo>& pets) {
    // The entry's key is the pet's position in the given list, counted from 0; the pet's own id
    // and species come from the record.
    pet_test::Entries entries;
    for (std::size_t i = 0; i < pets.size(); ++i) entries.emplace_back(static_cast<std::uint32_t>(i), pets[i]);
    Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync(entries));
  }
  // Item 0 stands for a pet that holds nothing, which the repeated-item check must not treat as a
  // shared item.
  static pb::MsgPetInfo Pet(std::uint64_t id, std::uint32_t species, std::uint32_t item = 0) {
    pb::MsgPetInfo p = pet_test::Pet(id, species);
    p.set_carryitemid(item);
    return p;
  }
  std::vector<std::uint32_t> SentTypes() {
    std::vector<std::uint32_t> types;
    for (const SentFrame& f : TakeSent()) types.push_back(f.type);
    return types;
  }

  // The shared instance, not a fresh object: what a test pushes stays in it until it is cleared,
  // replaced or released.
  PvpLeagueMgr& mgr = PvpLeagueMgr::Instance();
  int teamEvents = 0;
};

// Each case puts team 0 into a known state with a push, feeds a single reply, then checks both the
// list and the number of events. The count matters on its own: a remove of an id that is not in
// the team leaves the list alone and still raises, while a refused reply must stay silent.
TEST_F(PvpLeagueMgrTest, TeamRepliesAndPushesApplyTheirRules) {
  struct Case {
    const char* what;
    PetIds before;
    std::function<void()> receive;
    PetIds after;
    int events;
  };
  using AddRes = pb::MsgPvpLeagueAddpetToTeamRes;
  using RemoveRes = pb::MsgPvpLeagueRemovePetFromTeamRes;
  const auto Switch = [](std::uint64_t a, std::uint64_t b) {
    pb::MsgPvpLeagueSwitchPetTeamPetRes res;
    res.set_teamindex(0);
    res.set_petid1(a);
    res.set_petid2(b);
    Receive(MSG_PVPLEAGUE_SWITCHPET_TEAMPET_RES, res);
  };
  // The add cases sit on both sides of kTeamLimit: five pets grow to six, and six stay six. Team 3
  // is the first index past the valid 0 to 2. The switches go both ways round, since swapping 3
  // and 1 must also work when the second id is at position 0.
  const Case cases[] = {
      {"an add to five pets applies", {1, 2, 3, 4, 5}, [] { Reply<AddRes>(MSG_PVPLEAGUE_ADDPET_TO_TEAM_RES, 0, 6); }, {1, 2, 3, 4, 5, 6}, 1},
      {"an add to six pets is past the limit", {1, 2, 3, 4, 5, 6}, [] { Reply<AddRes>(MSG_PVPLEAGUE_ADDPET_TO_TEAM_RES, 0, 7); },
       {1, 2, 3, 4, 5, 6}, 0},
      {"an add of id 0 is a refusal", {1}, [] { Reply<AddRes>(MSG_PVPLEAGUE_ADDPET_TO_TEAM_RES, 0, 0); }, {1}, 0},
      {"an add to team 3 is ignored", {1}, [] { Reply<AddRes>(MSG_PVPLEAGUE_ADDPET_TO_TEAM_RES, 3, 9); }, {1}, 0},
      {"a remove takes the pet out", {1, 2, 3}, [] { Reply<RemoveRes>(MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_RES, 0, 2); }, {1, 3}, 1},
      {"a remove of a missing id still raises", {1, 3}, [] { Reply<RemoveRes>(MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_RES, 0, 8); }, {1, 3}, 1},
      {"a remove of id 0 does nothing", {1, 3}, [] { Reply<RemoveRes>(MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_RES, 0, 0); }, {1, 3}, 0},
      {"a remove from an empty team does nothing", {}, [] { Reply<RemoveRes>(MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_RES, 0, 1); }, {}, 0},
      {"a switch swaps two pets", {1, 2, 3}, [Switch] { Switch(2, 3); }, {1, 3, 2}, 1},
      {"a switch finds the first position too", {1, 2, 3}, [Switch] { Switch(3, 1); }, {3, 2, 1}, 1},
      {"a switch with a missing pet does nothing", {1, 2, 3}, [Switch] { Switch(2, 9); }, {1, 2, 3}, 0},
      {"a switch of a pet with itself does nothing", {1, 2, 3}, [Switch] { Switch(2, 2); }, {1, 2, 3}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Teams({{0, c.before}});
    // The preparing push has just raised the event itself, so the count restarts here and covers
    // the reply alone.
    teamEvents = 0;
    c.receive();
    EXPECT_EQ(mgr.GetTeamPetIds(0), c.after);
    EXPECT_EQ(teamEvents, c.events);
  }
}

TEST_F(PvpLeagueMgrTest, APushReplacesOnlyTheTeamsItNamesAndRaisesOnce) {
  Teams({{0, {1, 2}}, {1, {3}}, {2, {4}}});
  teamEvents = 0;
  Teams({{1, {5, 6}}});
  EXPECT_EQ(mgr.GetTeamPetIds(0), (PetIds{1, 2}));
  EXPECT_EQ(mgr.GetTeamPetIds(1), (PetIds{5, 6}));
  EXPECT_EQ(mgr.GetTeamPetIds(2), (PetIds{4}));
  // A push without teams changes no list but still raises. With the push of team 1 before it, that
  // makes the two events expected below.
  Teams({});
  EXPECT_EQ(teamEvents, 2);
  // A team outside 0 to 2 is dropped; the others of the push still apply.
  Teams({{7, {9}}, {2, {8}}});
  EXPECT_EQ(mgr.GetTeamPetIds(2), (PetIds{8}));
  EXPECT_TRUE(mgr.GetTeamPetIds(7).empty());
}

// Two rules differ here. Id 9 has no record and is skipped, so {1, 9, 2} reads as 1, 2; id 0 ends
// the read, so {1, 0, 2} reads as 1 although pet 2 is held.
TEST_F(PvpLeagueMgrTest, TheTeamReadStopsAtIdZeroAndSkipsPetsNotHeld) {
  HoldPets({Pet(1, 1), Pet(2, 2)});
  Teams({{0, {1, 9, 2}}, {1, {1, 0, 2}}});
  std::vector<std::uint64_t> read;
  for (const auto& p : mgr.GetTeamPetList(0)) read.push_back(p.petobjid());
  EXPECT_EQ(read, (PetIds{1, 2}));
  read.clear();
  for (const auto& p : mgr.GetTeamPetList(1)) read.push_back(p.petobjid());
  EXPECT_EQ(read, (PetIds{1}));
}

// The teams and the season arrive before the first state push, while the season id is still 0.
// That first push must not count as a change of season, or it would wipe what came just before it.
TEST_F(PvpLeagueMgrTest, AnotherSeasonClearsEverythingButTheFirstPushAndTheSameSeasonDoNot) {
  Teams({{0, {1}}, {2, {3}}});
  Season({{0, 86399}});
  Base(5, 120, 3, 1);
  EXPECT_EQ(mgr.GetTeamPetIds(0), (PetIds{1}));
  EXPECT_EQ(mgr.GetPoint(), 120u);
  EXPECT_EQ(mgr.GetTicketNumber(), 2u);
  EXPECT_EQ(mgr.GetRuleTypeNumber(), 4u);
  // Same season with new points: an update, so team 2 and the season info stay.
  Base(5, 130, 4, 1);
  EXPECT_EQ(mgr.GetTeamPetIds(2), (PetIds{3}));
  ASSERT_NE(mgr.GetSeasonInfoSync(), nullptr);

  int baseEvents = 0;
  mgr.OnBaseInfoAction.Add([&] { ++baseEvents; });
  // Clearing has to come before the new values are applied. The points, season id and tickets of
  // this push survive, while the teams and the rule number 4, which came from other messages, are
  // gone. The event is raised once, not once for the clear and again for the update.
  Base(6, 10);
  EXPECT_EQ(baseEvents, 1);
  EXPECT_TRUE(mgr.GetTeamPetIds(0).empty());
  EXPECT_TRUE(mgr.GetTeamPetIds(2).empty());
  EXPECT_EQ(mgr.GetSeasonInfoSync(), nullptr);
  EXPECT_EQ(mgr.GetRuleTypeNumber(), 0u);
  EXPECT_EQ(mgr.GetSeasonConfigId(), 6u);
  EXPECT_EQ(mgr.GetPoint(), 10u);
  EXPECT_EQ(mgr.GetWinNumber(), 0u);
  EXPECT_EQ(mgr.GetTicketNumber(), 2u);

  // A lost connection clears too.
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_EQ(mgr.GetSeasonConfigId(), 0u);
  EXPECT_EQ(mgr.GetPoint(), 0u);
}

TEST_F(PvpLeagueMgrTest, AnUnreadableBodyIsLoggedAndDropped) {
  ExpectUnreadableLogged({
      {MSG_PVPLEAGUE_BASEINFO_SYNC, "PvpLeagueMgr: unreadable state push ignored"},
      {MSG_PVPLEAGUE_SEASONINFO_SYNC, "PvpLeagueMgr: unreadable season push ignored"},
      {MSG_PVPLEAGUE_RANKLIST_RES, "PvpLeagueMgr: unreadable ranking ignored"},
      {MSG_PVPLEAGUE_PET_TEAM_SYNC, "PvpLeagueMgr: unreadable team push ignored"},
      {MSG_PVPLEAGUE_ADDPET_TO_TEAM_RES, "PvpLeagueMgr: unreadable team add reply ignored"},
      {MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_RES, "PvpLeagueMgr: unreadable team remove reply ignored"},
      {MSG_PVPLEAGUE_SWITCHPET_TEAMPET_RES, "PvpLeagueMgr: unreadable team swap reply ignored"},
      {MSG_PVPLEAGUE_START_SEARCH_RES, "PvpLeagueMgr: unreadable search reply ignored"},
      {MSG_PVPLEAGUE_CANCEL_SEARCH_RES, "PvpLeagueMgr: unreadable search cancel reply ignored"},
      {MSG_PVPLEAGUE_RULEDESC_RES, "PvpLeagueMgr: unreadable rule text ignored"},
  });
}

// Sends 18 frames, six types in three rounds, and expects six warnings. The state prepared first
// must come through untouched, which shows that a failed parse leaves before anything is cleared,
// applied or announced.
TEST_F(PvpLeagueMgrTest, ARepeatedUnreadableBodyIsLoggedOnceAndChangesNothing) {
  Teams({{0, {1}}, {2, {3}}});
  Season({{0, 86399}});
  Base(5, 120, 3, 1);
  int events = 0;
  mgr.OnBaseInfoAction.Add([&] { ++events; });
  mgr.OnRankListAction.Add([&](const std::vector<pb::MsgPvpLeagueRankItem>&) { ++events; });
  mgr.OnStartSearchAction.Add([&](std::uint32_t) { ++events; });
  const int teamEventsBefore = teamEvents;

  const std::vector<std::uint8_t> unreadable{0x0a, 0x05, 0x01};
  // Starts after the preparing pushes, so the lines counted below come from the loop alone.
  engine::log::Capture log;
  for (int i = 0; i < 3; ++i) {
    for (const MsgTypes type : {MSG_PVPLEAGUE_BASEINFO_SYNC, MSG_PVPLEAGUE_SEASONINFO_SYNC, MSG_PVPLEAGUE_RANKLIST_RES,
                                MSG_PVPLEAGUE_PET_TEAM_SYNC, MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_RES, MSG_PVPLEAGUE_START_SEARCH_RES}) {
      // Receive takes a message object, so a body that does not parse has to be framed from raw
      // bytes by hand.
      NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, unreadable));
    }
  }
  // One warning for each of the six records, the first time only.
  std::size_t warnings = 0;
  std::size_t basePushWarnings = 0;
  for (const std::string& line : log.Lines()) {
    // The comparison adds 1 for a matching line and 0 otherwise.
    warnings += line.find("PvpLeagueMgr: unreadable") != std::string::npos;
    basePushWarnings += line.find("PvpLeagueMgr: unreadable state push ignored") != std::string::npos;
  }
  EXPECT_EQ(warnings, 6u);
  EXPECT_EQ(basePushWarnings, 1u);
  // The count goes on rising when the log stays quiet: three bad state pushes, one warning.
  EXPECT_EQ(UnreadableCount("PvpLeagueMgr", "state push"), 3u);

  EXPECT_EQ(events, 0);
  EXPECT_EQ(teamEvents, teamEventsBefore);
  EXPECT_EQ(mgr.GetSeasonConfigId(), 5u);
  EXPECT_EQ(mgr.GetPoint(), 120u);
  EXPECT_EQ(mgr.GetWinNumber(), 3u);
  EXPECT_EQ(mgr.GetRuleTypeNumber(), 4u);
  ASSERT_NE(mgr.GetSeasonInfoSync(), nullptr);
  EXPECT_EQ(mgr.GetTeamPetIds(0), (PetIds{1}));
  EXPECT_EQ(mgr.GetTeamPetIds(2), (PetIds{3}));
}

TEST_F(PvpLeagueMgrTest, TheOpenTimeIncludesBothEndsOfEachWindow) {
  // Without a season the answers are closed and an empty string, so this has to be checked before
  // the first Season call.
  EXPECT_FALSE(mgr.IsInSeasonTime());
  EXPECT_EQ(mgr.GetDateString(), "");
  struct Case {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> windows;
    bool open;
  };
  // The window from kNow to kNow is one second long and open, which proves both ends count. One
  // second later at the start, or one earlier at the end, is closed. With two windows a match in
  // the second is enough, and a season with no windows is closed.
  const Case cases[] = {
      {{{kNow, kNow}}, true},         {{{kNow - 10, kNow}}, true},    {{{kNow, kNow + 10}}, true},
      {{{kNow + 1, kNow + 10}}, false}, {{{0, kNow - 1}}, false},      {{{0, 10}, {kNow - 1, kNow + 1}}, true},
      {{}, false},
  };
  for (const Case& c : cases) {
    Season(c.windows);
    EXPECT_EQ(mgr.IsInSeasonTime(), c.open) << c.windows.size();
  }
  // The last case left a season without windows, so the date text depends on the season's begin
  // and end and not on its windows.
  EXPECT_NE(mgr.GetDateString().find(" - "), std::string::npos);
}

// Each refusing case breaks one rule and keeps the others, so the hint shows which check refused.
// A refusal gives one hint and sends nothing; a team that passes gives no hint and one request.
TEST_F(PvpLeagueMgrTest, TheMainScreensStartChecksEndInTheirHintOrInOneRequest) {
  // Item 300 gets a row so that the hint can name it. Item 301 has none, and the hint then falls
  // back to the bare id.
  auto row = std::make_shared<ItemConfig>();
  row->ID = 300;
  row->Name = "Ember Charm";
  ItemConfigMgr::Instance().config.Set(300, row);
  struct Case {
    const char* what;
    std::vector<pb::MsgPetInfo> pets;
    PetIds team;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> windows;
    std::uint32_t maxPets;
    std::vector<std::string> hints;
    std::size_t requests;
  };
  // The open window covers the whole day, 0 to 86399; the shut one ends at second 10, far before
  // kNow.
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> open{{0, 86399}};
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> shut{{0, 10}};
  const Case cases[] = {
      {"an empty team", {}, {}, open, 6, {"at least 1"}, 0},
      {"more than the season's pets", {Pet(1, 1), Pet(2, 2)}, {1, 2}, open, 1, {"at most 1"}, 0},
      {"two of one species", {Pet(1, 1), Pet(2, 1)}, {1, 2}, open, 6, {"duplicate"}, 0},
      {"outside the windows", {Pet(1, 1), Pet(2, 2)}, {1, 2}, shut, 6, {"closed now"}, 0},
      {"a shared held item with a row", {Pet(1, 1, 300), Pet(2, 2, 300)}, {1, 2}, open, 6, {"both hold Ember Charm"}, 0},
      {"a shared held item without a row", {Pet(1, 1, 301), Pet(2, 2, 301)}, {1, 2}, open, 6, {"both hold 301"}, 0},
      {"a team that can fight", {Pet(1, 1, 300), Pet(2, 2)}, {1, 2}, open, 6, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HoldPets(c.pets);
    Teams({{0, c.team}});
    Season(c.windows, c.maxPets);
    // Drops frames queued before the start, so the count below covers what the start itself sends.
    TakeSent();
    hints.clear();
    PvpLeagueMgr::StartSearchPvpLeagueMatch();
    EXPECT_EQ(hints, c.hints);
    const auto sent = TakeSent();
    // Compares the count before sent[0] is read. A mismatch ends the whole test, not just this
    // case.
    ASSERT_EQ(sent.size(), c.requests);
    if (!sent.empty()) {
      EXPECT_EQ(sent[0].type, MSG_PVPLEAGUE_START_SEARCH_REQ);
      EXPECT_EQ(Parse<pb::MsgPvpLeagueStartSearchReq>(sent[0]).teamindex(), 0u);
    }
  }
}

// The team holds one valid pet, so the missing season is the one thing that stops the start. It
// stops silently, without a hint.
TEST_F(PvpLeagueMgrTest, WithoutASeasonTheStartDoesNothing) {
  HoldPets({Pet(1, 1)});
  Teams({{0, {1}}});
  hints.clear();
  PvpLeagueMgr::StartSearchPvpLeagueMatch();
  EXPECT_TRUE(hints.empty());
  EXPECT_TRUE(TakeSent().empty());
}

// The codes go to listeners unchanged: a nonzero start code 3 is announced just like the cancel
// code 0, so telling success from failure is left to the listener.
TEST_F(PvpLeagueMgrTest, TheStartAndCancelRepliesPassTheirCodes) {
  std::vector<std::string> seen;
  mgr.OnStartSearchAction.Add([&](std::uint32_t c) { seen.push_back("start " + std::to_string(c)); });
  mgr.OnCancelSearchAction.Add([&](std::uint32_t c) { seen.push_back("cancel " + std::to_string(c)); });
  pb::MsgPvpLeagueStartSearchRes start;
  start.set_errorcode(3);
  Receive(MSG_PVPLEAGUE_START_SEARCH_RES, start);
  pb::MsgPvpLeagueCancelSearchRes cancel;
  cancel.set_errorcode(0);
  Receive(MSG_PVPLEAGUE_CANCEL_SEARCH_RES, cancel);
  EXPECT_EQ(seen, (std::vector<std::string>{"start 3", "cancel 0"}));
}

TEST(PvpLeagueWinRate, IsTheWholePercentOfWinsAndZeroWithoutFights) {
  struct Case {
    std::uint32_t wins, losses, rate;
  };
  // One win in three fights is 33.3 percent and gives 33, so the fraction is cut off. No fights
  // must give 0 rather than divide by zero.
  for (const Case c : {Case{3, 1, 75}, Case{0, 0, 0}, Case{1, 2, 33}, Case{0, 4, 0}, Case{5, 0, 100}}) {
    EXPECT_EQ(PvpLeagueMgr::WinRate(c.wins, c.losses), c.rate) << c.wins << "/" << c.losses;
  }
}

// Grade rows 1 (0 stars, grade 1), 2 (3 stars, grade 1), 3 (6 stars, grade 2), 4 (10 stars, grade
// 3, the top); rank rows 1 (ranks 1-10) and 2 (11-50), grade rows 3 (grade 3) and 4 (grade 2).
class PvpLeagueToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Filled in the order 4, 1, 3, 2, so right answers cannot come from the rows having been added
    // in ascending order.
    for (const auto& [id, grade, total] : {std::tuple{4u, 3u, 10u}, std::tuple{1u, 1u, 0u}, std::tuple{3u, 2u, 6u}, std::tuple{2u, 1u, 3u}}) {
      auto row = std::make_shared<PvpLeagueGradeConfig>();
      row->ID = id;
      row->Grade = grade;
      row->TotalStar = total;
      PvpLeagueGradeConfigMgr::Instance().config.Set(id, row);
    }
    // A static set by hand to the highest grade of the rows above. TearDown does not reset it, and
    // neither it nor MAX_RANK_REWARD belongs to a table that Clear empties.
    PvpLeagueGradeConfig::MAX_GRADE = 3;
    // A row with a range is found by rank and has grade 0; a row with an empty range is found by
    // its grade. The middle item has id 0 but number 9, so a list builder must skip both together
    // or the amounts shift.
    const auto Rank = [](std::uint32_t id, std::vector<std::uint32_t> range, std::uint32_t grade) {
      auto row = std::make_shared<PvpLeagueRankRewardConfig>();
      row->ID = id;
      row->RankRange = std::move(range);
      row->Grade = grade;
      row->Diamond = 10 * id;
      row->ItemId = {1001, 0, 1002};
      row->ItemNumber = {2, 9, 3};
      row->StoreCredit = id == 4 ? 0 : 100;
      PvpLeagueRankRewardConfigMgr::Instance().config.Set(id, row);
    };
    Rank(2, {11, 50}, 0);
    Rank(1, {1, 10}, 0);
    Rank(3, {}, 3);
    Rank(4, {}, 2);
    PvpLeagueRankRewardConfig::MAX_RANK_REWARD = 50;
  }
  void TearDown() override {
    PvpLeagueGradeConfigMgr::Instance().config.Clear();
    PvpLeagueRankRewardConfigMgr::Instance().config.Clear();
  }
};

// The result is the total less the start of the highest row reached: 5 lies on the row starting at
// 3 and gives 2, 9 on the row starting at 6 gives 3. From 10 on the top grade is reached and the
// answer stays 5, even for 400.
TEST_F(PvpLeagueToolTest, StarsInsideAGradeAndTheTopGradesFive) {
  struct Case {
    std::uint32_t total, stars;
  };
  for (const Case c : {Case{0, 0}, Case{2, 2}, Case{3, 0}, Case{5, 2}, Case{6, 0}, Case{9, 3}, Case{10, 5}, Case{400, 5}}) {
    EXPECT_EQ(PvpLeagueTool::GetCurGradeStarByTotalStar(c.total), c.stars) << c.total;
  }
  // With no rows there is no start to subtract, and the answer is 0 rather than the total.
  PvpLeagueGradeConfigMgr::Instance().config.Clear();
  EXPECT_EQ(PvpLeagueTool::GetCurGradeStarByTotalStar(7), 0u);
}

// Rank 49 still takes the rank row 11-50, but rank 50 equals MAX_RANK_REWARD and already goes by
// grade, as do rank 0 and rank 70. By points, 99 is 9 stars, so grade 2 and row 4; 100 is 10
// stars, so grade 3 and row 3; 59 is 5 stars, so grade 1, which has no reward row.
TEST_F(PvpLeagueToolTest, RankRowsBelowTheLastRankAndGradeRowsOtherwise) {
  struct Case {
    std::uint32_t rank, gradeOrPoint;
    bool byPoint;
    std::uint32_t row;  // 0: none
  };
  const Case cases[] = {
      {1, 3, false, 1},   {10, 3, false, 1},  {11, 3, false, 2},  {49, 2, false, 2}, {50, 2, false, 4},
      {0, 3, false, 3},   {0, 1, false, 0},   {70, 2, false, 4},  {0, 100, true, 3}, {0, 99, true, 4},
      {0, 59, true, 0},   {60, 75, true, 4},  {5, 0, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rank) + " " + std::to_string(c.gradeOrPoint));
    const PvpLeagueRankRewardConfig* row =
        c.byPoint ? PvpLeagueTool::GetPvpLeagueRankConfigyRankIndexAndPoint(c.rank, c.gradeOrPoint)
                  : PvpLeagueTool::GetPvpLeagueRankConfigByRankIndexAndGrade(c.rank, c.gradeOrPoint);
    // Row ids start at 1, so 0 can stand for a null result.
    EXPECT_EQ(row != nullptr ? row->ID : 0u, c.row);
  }
}

// Row 1 has 10 diamonds, from 10 times its id. Its item id 0 is left out along with its number 9,
// so 1002 keeps its own number 3.
TEST_F(PvpLeagueToolTest, TheRewardListIsDiamondsItemsThenStorePoints) {
  const auto items = PvpLeagueTool::GetRankRewardItemList(*PvpLeagueRankRewardConfigMgr::Instance().GetConfig(1));
  EXPECT_EQ(items, (std::vector<RewardItem>{{eRewardItemType::eRTT_Diamond, 0, 10, 0},
                                           {eRewardItemType::eRTT_Item, 1001, 2, 0},
                                           {eRewardItemType::eRTT_Item, 1002, 3, 0},
                                           {eRewardItemType::eRTT_PvpLeaguePoint, 0, 100, 0}}));
}

// The item whose second copy comes first wins: in 3, 8, 8, 3 the second 8 is met before the second
// 3. Two pets without an item do not repeat anything, and 0 is also the answer when nothing
// repeats or the team is empty.
TEST(PvpLeagueRepeatedItem, IsTheFirstItemMetTwiceAndNeverItemZero) {
  const auto Team = [](std::vector<std::uint32_t> items) {
    std::vector<pb::MsgPetInfo> pets;
    for (const auto item : items) {
      pb::MsgPetInfo p;
      p.set_carryitemid(item);
      pets.push_back(p);
    }
    return pets;
  };
  EXPECT_EQ(PvpLeagueTool::GetPetTeamRepeatedItem(Team({5, 7, 9, 7})), 7u);
  EXPECT_EQ(PvpLeagueTool::GetPetTeamRepeatedItem(Team({0, 0, 4})), 0u);
  EXPECT_EQ(PvpLeagueTool::GetPetTeamRepeatedItem(Team({3, 8, 8, 3})), 8u);
  EXPECT_EQ(PvpLeagueTool::GetPetTeamRepeatedItem({}), 0u);
}

}  // namespace
