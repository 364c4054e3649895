// The arena manager over a loopback connection: the countdowns, the ladder gate, the teams and
// their read up to id 0, the rivals and defeats keyed by player, the capped report list, the
// editor's add check, the deletion check and what a lost connection clears.
#include "pvp/arena/arena_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/tables/pet_config.h"
#include "config/tools/time_tool.h"
#include "core/loop/game_process_mgr.h"
#include "core/services/login_events.h"
#include "login/net_screen_fixture.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"
#include "proto/function_token.pb.h"
#include "proto/msg_types.h"

namespace {

using Ids = std::vector<std::uint64_t>;

// Starting value of the fixture's server clock, in seconds. Tests write later moments as offsets
// from it, such as kT + 599.
constexpr std::uint32_t kT = 1'800'000'000;
// 2027-01-03 was a Sunday; kSunday is noon of it in UTC.
constexpr std::time_t kSunday = 1'798'977'600;

// Runs the arena manager with the real pet and function token managers over the fixture's
// connection. Tests change its state by feeding server messages, then read the getters, event
// counts, hints and sent frames. Moving now moves server time without waiting.
class ArenaMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    // The lambda reads now on each call, so assigning the member is enough to move time. The value
    // is widened before the multiplication because 1'800'000'000 * 1000 does not fit in 32 bits.
    ServerTimeMgr::Instance().SetClockSource([this] { return LocalClockReading{std::int64_t{now} * 1000, 0}; });
    TimeTool::SetWallClock([] { return kSunday; });
    pet_test::FillSpecies();
    PetMgr::Instance().Init();
    FunctionTokenMgr::Instance().Init();
    // The arena manager starts after the pet and function token managers, which it depends on for
    // pet records and the open check. TearDown releases them in reverse order.
    mgr.Init();
    mgr.OnPetTeamInfoAction.Add([this] { ++teamEvents; });
    // Each line is a key, a tab and the text. Hints are compared with these texts, and {0}
    // receives the team limit, so a full team reads "at most 6".
    Messages("ArenaMgr_0\tsame species\nArenaMgr_1\tnot today\nArenaSelectPetUI_PetMaxNumber\tat most {0}\n");
  }
  void TearDown() override {
    mgr.Release();
    FunctionTokenMgr::Instance().Release();
    PetMgr::Instance().Release();
    TimeTool::SetWallClock({});
    // The clock source captures this fixture, so it must be replaced before the fixture is
    // destroyed.
    ServerTimeMgr::Instance().SetClockSource({});
    NetScreenFixture::TearDown();
  }

  // RankListReq sends nothing while the arena function is closed, so ladder tests push this token
  // first.
  static void OpenArena() {
    pb::FunctionTokenSync sync;
    sync.set_ischange(false);
    auto* t = sync.add_functiontokens();
    t->set_functype(static_cast<std::uint32_t>(eFunctionTokenType::eFTT_ArenaLeague));
    t->set_isopen(1);
    Receive(MSG_FUNCTION_TOKEN_SYNC, sync);
  }
  // The two left times are seconds counted from the moment this push is received, so now must hold
  // the intended push time before the call. The points are fixed at 120, which the countdown test
  // checks.
  static void Info(std::uint32_t invites, std::uint32_t inviteLeft, std::uint32_t refreshLeft, std::uint32_t rank = 4) {
    pb::MsgArenaInfoSync info;
    info.set_arenainvite(invites);
    info.set_leftaddinvitetime(inviteLeft);
    info.set_todaybuyinvitecnt(0);
    info.set_seasonindex(1);
    info.set_leftaddrefreshtime(refreshLeft);
    info.set_arenapoint(120);
    info.set_rankindex(rank);
    info.set_attackcnt(0);
    info.set_defensecnt(0);
    info.set_wincnt(0);
    info.set_continuewincnt(0);
    Receive(MSG_ARENA_INFO_SYNC, info);
  }
  // One message carries both teams, and each push replaces both lists: Teams({}, {}) empties them,
  // and Teams({5}, {}) would also clear the defence team.
  static void Teams(const Ids& attack, const Ids& defend) {
    pb::MsgArenaPetTeamSync sync;
    for (const auto id : attack) sync.add_attackpetids(id);
    for (const auto id : defend) sync.add_defendpetids(id);
    Receive(MSG_ARENA_PETTEAM_SYNC, sync);
  }
  // Pets by id and species in the team store.
  static void HoldPets(const std::vector<std::pair<std::uint64_t, std::uint32_t>>& pets) {
    pet_test::Entries entries;
    // The position in the list becomes the entry's key, so pets get the keys 0, 1, 2 and so on in
    // the order given.
    for (std::size_t i = 0; i < pets.size(); ++i) entries.emplace_back(static_cast<std::uint32_t>(i), pet_test::Pet(pets[i].first, pets[i].second));
    Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync(entries));
  }
  // The rank is derived from the index, so index 0 gives rank 1. Tests tell items with the same
  // player id apart by name.
  static pb::MsgArenaFightPlayerItem Rival(std::uint64_t id, const std::string& name, std::uint32_t index) {
    pb::MsgArenaFightPlayerItem r;
    r.set_userid(id);
    r.set_name(name);
    r.set_lv(10);
    r.set_arenapoint(0);
    r.set_headimage(1);
    r.set_isdeafeated(false);
    r.set_rankindex(index + 1);
    r.set_index(index);
    r.set_grade(3);
    return r;
  }
  static void Rivals(const std::vector<pb::MsgArenaFightPlayerItem>& items) {
    pb::MsgArenaRefreshPlayerListRes res;
    for (const auto& r : items) *res.add_fightitems() = r;
    Receive(MSG_ARENA_REFRESH_PLAYER_LIST_RES, res);
  }
  // Timestamps run from first to first + count - 1 and serve as the reports' identity: Reports(16,
  // 15) sends 16 to 30.
  static void Reports(std::uint32_t first, std::uint32_t count) {
    pb::MsgArenaReportSync sync;
    for (std::uint32_t i = first; i < first + count; ++i) {
      auto* r = sync.add_arenareportinfo();
      r->set_winuserid(1);
      r->set_loseuserid(2);
      r->set_timestamp(i);
      r->set_otherplayername("p" + std::to_string(i));
      r->set_otherplayerlv(1);
      r->set_otherplayerheadimage(1);
    }
    Receive(MSG_ARENA_REPORT_SYNC, sync);
  }
  // Sends a rule for a single weekday, 0 being Sunday. The attributes go out as given, with
  // duplicates and order kept.
  static void WeekdayRule(std::uint32_t day, std::vector<std::uint32_t> attrs) {
    pb::MsgArenaPetAttrRes res;
    auto* d = res.add_daypetattr();
    d->set_weekday(day);
    for (const auto a : attrs) d->add_petattr(a);
    Receive(MSG_ARENA_PETATTR_RES, res);
  }
  // Reading drains the sent frames, so a second call returns just what was sent since the first.
  std::vector<std::uint32_t> SentTypes() {
    std::vector<std::uint32_t> types;
    for (const SentFrame& f : TakeSent()) types.push_back(f.type);
    return types;
  }

  // The manager is a process-wide singleton shared by the tests, which is why each test is
  // bracketed by Init and Release.
  ArenaMgr& mgr = ArenaMgr::Instance();
  std::uint32_t now = kT;
  int teamEvents = 0;
};

// Each row pairs a message type with the exact line its handler logs when the body cannot be
// parsed. Rewording a log line in the manager means changing it here too.
TEST_F(ArenaMgrTest, AnUnreadableBodyIsLoggedAndDropped) {
  ExpectUnreadableLogged({
      {MSG_ARENA_INFO_SYNC, "arena: unreadable state push ignored"},
      {MSG_ARENA_RANK_LIST_RES, "arena: unreadable ranking ignored"},
      {MSG_ARENA_REFRESH_PLAYER_LIST_RES, "arena: unreadable rival list ignored"},
      {MSG_ARENA_PETTEAM_SYNC, "arena: unreadable team push ignored"},
      {MSG_ARENA_ADDPET_TO_TEAM_RES, "arena: unreadable team add reply ignored"},
      {MSG_ARENA_REMOVEPET_FROM_TEAM_RES, "arena: unreadable team remove reply ignored"},
      {MSG_ARENA_SWITCHPET_TEAMPET_RES, "arena: unreadable team swap reply ignored"},
      {MSG_ARENA_FIGHT_RES, "arena: unreadable fight reply ignored"},
      {MSG_ARENA_DEFEATED_INFO_SYNC, "arena: unreadable defeat push ignored"},
      {MSG_ARENA_DEFEATED_DELETE_SYNC, "arena: unreadable defeat removal ignored"},
      {MSG_ARENA_FIGHT_DEFEATED_USER_RES, "arena: unreadable revenge reply ignored"},
      {MSG_ARENA_REPORT_SYNC, "arena: unreadable report push ignored"},
      {MSG_ARENA_PETATTR_RES, "arena: unreadable pet attributes ignored"},
  });
}

TEST_F(ArenaMgrTest, CountdownsRunFromThePushInUnsignedSeconds) {
  EXPECT_EQ(mgr.GetRefreshLeftTime(), 0u);
  EXPECT_EQ(mgr.GetArenaPoint(), 0u);
  Info(5, 3600, 300);
  // Left time is the pushed value minus the seconds since the push: 120 seconds later, 300 becomes
  // 180 and 3600 becomes 3480. At 300 seconds the refresh is exactly 0, and at 5000 both stay at 0
  // instead of wrapping below it.
  const struct {
    std::uint32_t at;
    std::uint32_t refresh;
    std::uint32_t invite;
  } cases[] = {{kT, 300, 3600}, {kT + 120, 180, 3480}, {kT + 300, 0, 3300}, {kT + 5000, 0, 0},
               // a clock behind the push shows the full countdown, not a wrapped one
               {kT - 10, 300, 3600}};
  for (const auto& c : cases) {
    now = c.at;
    // The offset is printed unsigned, so a failure in the kT - 10 case is labelled 4294967286.
    EXPECT_EQ(mgr.GetRefreshLeftTime(), c.refresh) << c.at - kT;
    EXPECT_EQ(mgr.GetAddFightCntLeftTime(), c.invite) << c.at - kT;
  }
  EXPECT_EQ(mgr.GetRankIndex(), 4u);
  EXPECT_EQ(mgr.GetArenaPoint(), 120u);
}

TEST_F(ArenaMgrTest, TheLadderIsAskedAtMostOncePer600SecondsAndOnlyWhenOpen) {
  TakeSent();
  mgr.RankListReq();
  EXPECT_TRUE(SentTypes().empty());  // the arena function is closed
  OpenArena();
  TakeSent();
  const struct {
    std::uint32_t at;
    bool sent;
  } steps[] = {{kT, true}, {kT + 599, false}, {kT + 600, true}, {kT + 1199, false}, {kT + 1200, true}};
  for (const auto& s : steps) {
    now = s.at;
    mgr.RankListReq();
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), s.sent ? 1u : 0u) << s.at - kT;
    if (s.sent) {
      EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_ARENA_RANK_LIST_REQ));
      EXPECT_EQ(Parse<pb::MsgArenaRankListReq>(sent[0]).pageindex(), 1u);
    }
  }
}

TEST_F(ArenaMgrTest, TeamsFollowThePushesAndReplies) {
  HoldPets({{5, 1}, {7, 2}, {9, 1}});
  Teams({5, 0, 7}, {9});
  EXPECT_EQ(mgr.GetPetIds(pb::ePAPTT_Attack), (Ids{5, 0, 7}));
  // The raw ids keep the 0 and what follows it, but the record list ends there, so pet 7 is left
  // out although the pet manager holds it.
  const auto attack = mgr.GetPetList(pb::ePAPTT_Attack);
  ASSERT_EQ(attack.size(), 1u);  // the read stops at id 0
  EXPECT_EQ(attack[0].petobjid(), 5u);

  struct Case {
    const char* what;
    std::function<void()> receive;
    Ids attack;
    int events;
  };
  const auto add = [](std::uint32_t type, std::uint64_t pet) {
    pb::MsgArenaAddpetToTeamRes r;
    r.set_petteamtype(type);
    r.set_petid(pet);
    Receive(MSG_ARENA_ADDPET_TO_TEAM_RES, r);
  };
  const auto remove = [](std::uint32_t type, std::uint64_t pet) {
    pb::MsgArenaRemovePetFromTeamRes r;
    r.set_petteamtype(type);
    r.set_petid(pet);
    Receive(MSG_ARENA_REMOVEPET_FROM_TEAM_RES, r);
  };
  // A swap reply names two pets of one team, here the attack team, and the manager exchanges their
  // positions.
  const auto swap = [](std::uint64_t a, std::uint64_t b) {
    pb::MsgArenaSwitchPetTeamPetRes r;
    r.set_petteamtype(1);
    r.set_petid1(a);
    r.set_petid2(b);
    Receive(MSG_ARENA_SWITCHPET_TEAMPET_RES, r);
  };
  // Rows run in order and each starts from the team the previous one left. An absent pet 44
  // announces without a change, while a remove of pet 0 does neither: the stored 0 stays, so
  // removing 5 leaves {0, 7, 9}. A swap needs both pets in the team, and a push for both teams
  // announces once.
  const std::vector<Case> cases = {
      {"add of pet 0 changes nothing", [&] { add(1, 0); }, {5, 0, 7}, 0},
      {"add appends", [&] { add(1, 9); }, {5, 0, 7, 9}, 1},
      {"remove of an absent pet still announces", [&] { remove(1, 44); }, {5, 0, 7, 9}, 1},
      {"remove takes the first occurrence", [&] { remove(1, 0); }, {5, 0, 7, 9}, 0},
      {"remove of a member", [&] { remove(1, 5); }, {0, 7, 9}, 1},
      {"switch of two members", [&] { swap(7, 9); }, {0, 9, 7}, 1},
      {"switch naming a stranger", [&] { swap(7, 44); }, {0, 9, 7}, 0},
      {"an empty push empties both", [&] { Teams({}, {}); }, {}, 1},
  };
  for (const Case& c : cases) {
    // Resetting here makes the count belong to this row alone, leaving out the event of the first
    // team push.
    teamEvents = 0;
    c.receive();
    EXPECT_EQ(mgr.GetPetIds(pb::ePAPTT_Attack), c.attack) << c.what;
    EXPECT_EQ(teamEvents, c.events) << c.what;
  }
  EXPECT_TRUE(mgr.GetPetIds(pb::ePAPTT_Defend).empty());
}

TEST_F(ArenaMgrTest, OnlyADefencePetIsKeptFromRelease) {
  Teams({5}, {9});
  // Pet 5 is in the attack team, which does not block a release.
  EXPECT_TRUE(mgr.IsCanPetDelete(5));
  EXPECT_FALSE(mgr.IsCanPetDelete(9));
  // The shared registry is asked as well as the manager, which proves that Init registered the
  // check. FirstRefusal returns the type of the check that refused.
  EXPECT_EQ(PetCanDeleteChecks::Instance().FirstRefusal(9), ePCDT_Arena);
  EXPECT_EQ(PetCanDeleteChecks::Instance().FirstRefusal(5), ePCDT_None);
  mgr.Release();
  EXPECT_EQ(PetCanDeleteChecks::Instance().FirstRefusal(9), ePCDT_None);
  // Starts the manager again so that the Release in TearDown has a matching Init.
  mgr.Init();
}

TEST_F(ArenaMgrTest, RivalsAndDefeatsAreKeyedByPlayer) {
  // Player 11 comes twice. The second item takes over the first one's slot, so iteration gives c
  // then b, not b then c.
  Rivals({Rival(11, "a", 0), Rival(12, "b", 1), Rival(11, "c", 2)});
  std::vector<std::string> names;
  for (const auto& [id, r] : mgr.GetAllFightPlayer()) names.push_back(r.name());
  EXPECT_EQ(names, (std::vector<std::string>{"c", "b"}));  // a later item replaces in place
  // A new list replaces the old one: player 13 is alone, with 11 and 12 gone.
  Rivals({Rival(13, "d", 0)});
  EXPECT_EQ(mgr.GetAllFightPlayer().Count(), 1u);

  int defeatEvents = 0;
  mgr.OnArenaDefeatedInfoAction.Add([&] { ++defeatEvents; });
  pb::MsgArenaDefeatedInfoSync sync;
  // Player 21 beats the team twice in one push, but the dictionary holds one entry per winner, so
  // three items give a count of 2.
  for (const std::uint64_t id : {21u, 22u, 21u}) {
    auto* d = sync.add_defeateditems();
    d->set_winuserid(id);
    d->set_name("w");
    d->set_lv(1);
    d->set_headimage(1);
    d->set_timestamp(static_cast<std::uint32_t>(id));
  }
  Receive(MSG_ARENA_DEFEATED_INFO_SYNC, sync);
  EXPECT_EQ(mgr.GetAllDefeatedItem().Count(), 2u);
  pb::MsgArenaDefeatedDeleteSync del;
  del.add_winuserid(21);
  // Player 99 has no entry. Such an id is passed over and does not stop the removal of 21.
  del.add_winuserid(99);
  Receive(MSG_ARENA_DEFEATED_DELETE_SYNC, del);
  EXPECT_EQ(mgr.GetAllDefeatedItem().Count(), 1u);
  EXPECT_NE(mgr.GetAllDefeatedItem().Find(22), nullptr);
  // One event per message, not per item: one for the push of three items and one for the removal
  // of two ids.
  EXPECT_EQ(defeatEvents, 2);
}

TEST_F(ArenaMgrTest, ThirtyReportsKeepTheNewestTwentyOldestFirst) {
  Reports(1, 15);
  // Reports are added behind the earlier ones, 30 in total. The limit of 20 then drops the oldest,
  // timestamps 1 to 10, and leaves 11 to 30.
  Reports(16, 15);
  const auto& list = mgr.GetArenaReportInfoList();
  ASSERT_EQ(list.size(), 20u);
  EXPECT_EQ(list.front().timestamp(), 11u);
  EXPECT_EQ(list.back().timestamp(), 30u);
}

TEST_F(ArenaMgrTest, TheAddCheckRefusesInItsOrderBeforeItAsks) {
  // Species 2 is water (11); species 3 to 9 have no table row. Today is Sunday (0).
  HoldPets({{1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}});
  struct Case {
    const char* what;
    std::function<void()> setUp;
    pb::ePlayerArenaPetTeamType team;
    std::uint64_t pet;
    std::uint32_t species;
    const char* hint;  // null: the request goes out
  };
  // Rows share state: Sunday's water rule from the fourth row still holds in the later ones. A
  // sent request does not fill the team, since no reply arrives. In the fifth row pets 1 and 2 are
  // both species 2. In the sixth the team is full, but pet 8 has no table row and so no admitted
  // attribute, and the day refuses it first. The last row uses the defence team, where no weekday
  // applies and the count decides.
  const std::vector<Case> cases = {
      {"no rule: the attack team takes nothing", [] { Teams({}, {}); }, pb::ePAPTT_Attack, 1, 2, "not today"},
      {"no rule: the defence team takes any", [] { Teams({}, {}); }, pb::ePAPTT_Defend, 1, 2, nullptr},
      {"a rule of another day", [] { WeekdayRule(1, {11}); }, pb::ePAPTT_Attack, 1, 2, "not today"},
      {"today admits water", [] { WeekdayRule(0, {11}); }, pb::ePAPTT_Attack, 1, 2, nullptr},
      {"the species comes before the day", [] { Teams({1}, {}); }, pb::ePAPTT_Attack, 2, 2, "same species"},
      {"the day comes before the count", [] { Teams({1, 3, 4, 5, 6, 7}, {}); }, pb::ePAPTT_Attack, 8, 8, "not today"},
      {"a full team", [] { Teams({}, {1, 3, 4, 5, 6, 7}); }, pb::ePAPTT_Defend, 8, 8, "at most 6"},
  };
  for (const Case& c : cases) {
    c.setUp();
    // Drops frames and hints left by the setup or an earlier row, so the checks below see this
    // call alone.
    TakeSent();
    hints.clear();
    // False is expected even when the request goes out, because the pet joins the team with the
    // server's reply and not through the return value.
    EXPECT_FALSE(mgr.CheckAddPet(c.team, pet_test::Pet(c.pet, c.species))) << c.what;
    const auto sent = TakeSent();
    if (c.hint == nullptr) {
      EXPECT_TRUE(hints.empty()) << c.what;
      ASSERT_EQ(sent.size(), 1u) << c.what;
      const auto req = Parse<pb::MsgArenaAddpetToTeamReq>(sent[0]);
      EXPECT_EQ(req.petteamtype(), static_cast<std::uint32_t>(c.team)) << c.what;
      EXPECT_EQ(req.petid(), c.pet) << c.what;
    } else {
      EXPECT_EQ(hints, std::vector<std::string>{c.hint}) << c.what;
      EXPECT_TRUE(sent.empty()) << c.what;
    }
  }
}

TEST_F(ArenaMgrTest, TheWeekdayRuleIsAskedOnEveryEntryAndAnnouncedWhenKnown) {
  int ruleEvents = 0;
  mgr.onArenaPetAttrResAciton.Add([&] { ++ruleEvents; });
  TakeSent();
  mgr.ArenaPetAttrReq();
  EXPECT_EQ(ruleEvents, 0);
  EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{MSG_ARENA_PETATTR_REQ});
  WeekdayRule(3, {11, 10, 11});
  EXPECT_EQ(ruleEvents, 1);
  // With a rule already held, the call announces it at once and still asks the server again, so
  // the count reaches 2 before a second reply arrives.
  mgr.ArenaPetAttrReq();
  EXPECT_EQ(ruleEvents, 2);
  EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{MSG_ARENA_PETATTR_REQ});
  EXPECT_EQ(mgr.GetAllowPetAttrListWeekDay(3).size(), 3u);
  // A day without an entry gives an empty list, which the attack team's add check treats as
  // nothing admitted.
  EXPECT_TRUE(mgr.GetAllowPetAttrListWeekDay(4).empty());
}

TEST_F(ArenaMgrTest, ALostConnectionClearsThePlayersStateButKeepsTheTeams) {
  OpenArena();
  Info(5, 3600, 300);
  Teams({5}, {9});
  Rivals({Rival(11, "a", 0)});
  Reports(1, 3);
  WeekdayRule(0, {11});
  TakeSent();
  // Starts the 600-second interval at kT, so the request at the end of the test can show that the
  // lost connection reset it.
  mgr.RankListReq();
  ASSERT_EQ(TakeSent().size(), 1u);
  // Raises the login event directly. The manager reacts to this event, so the connection itself
  // need not drop.
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_EQ(mgr.GetArenaInfo(), nullptr);
  EXPECT_EQ(mgr.GetRankIndex(), 0u);
  EXPECT_EQ(mgr.GetRefreshLeftTime(), 0u);
  EXPECT_EQ(mgr.GetAllFightPlayer().Count(), 0u);
  EXPECT_TRUE(mgr.GetArenaReportInfoList().empty());
  EXPECT_TRUE(mgr.GetAllowPetAttrListWeekDay(0).empty());
  EXPECT_EQ(mgr.GetPetIds(pb::ePAPTT_Defend), Ids{9});
  // The next player's ladder is asked for at once.
  OpenArena();
  TakeSent();
  now = kT + 10;
  // Only 10 seconds have passed since the last ladder request. It goes out because the disconnect
  // also cleared the stored request time; otherwise the next player would wait up to 600 seconds.
  mgr.RankListReq();
  EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{MSG_ARENA_RANK_LIST_REQ});
}

TEST_F(ArenaMgrTest, RequestsCarryTheirFields) {
  TakeSent();
  mgr.RefreshPlayerListReq(true);
  mgr.RemovePetReq(pb::ePAPTT_Defend, 300);
  mgr.ChallengeReq(2);
  // Frames come back in the order of the calls, so the indexes below match refresh, remove and
  // challenge.
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_TRUE(Parse<pb::MsgArenaRefreshPlayerListReq>(sent[0]).costdiamond());
  EXPECT_EQ(Parse<pb::MsgArenaRemovePetFromTeamReq>(sent[1]).petid(), 300u);
  EXPECT_EQ(Parse<pb::MsgArenaFightReq>(sent[2]).index(), 2u);
  int fightEvents = 0;
  // Adding up the error code checks two things at once: a total of 3 means the handler ran once
  // and received the message's own value. A reply with a nonzero code is announced too.
  mgr.OnArenaFightResAction.Add([&](const pb::MsgArenaFightRes& r) { fightEvents += static_cast<int>(r.errorcode()); });
  pb::MsgArenaFightRes res;
  res.set_errorcode(3);
  Receive(MSG_ARENA_FIGHT_RES, res);
  EXPECT_EQ(fightEvents, 3);
}

}  // namespace
