// The league on the local server with script clients: the entry pushes, the team rules, every
// search refusal code, pairing first come first served across accounts, and the cancel before and
// after a match.
#include "tools/localserver/core/pvp/league/league_feature.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "battle/define/fight_define.h"
#include "proto/fight.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/pvp_league.pb.h"
#include "tools/localserver/testing/script_client.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

void Gm(ScriptClient& c, const std::string& line) {
  pb::GMCommandMsg gm;
  gm.set_gmcommand(line);
  c.Send(MSG_GM_COMMAND, gm);
}

// A role in the world with its team pets' ids and its entry pushes read.
struct Player {
  std::unique_ptr<ScriptClient> client;
  std::vector<std::uint64_t> pets;
  pb::MsgPvpLeagueSeasonInfoSync season;
  pb::MsgPvpLeagueBaseInfoSync base;
  pb::MsgPvpLeaguePetTeamSync teams;
  ScriptClient* operator->() { return client.get(); }
};

Player Enter(LocalServerHarness& harness, const std::string& name, bool openLeague = true) {
  Player p;
  p.client = harness.NewClient();
  EXPECT_TRUE(p.client->Play("device-" + name, name)) << name;
  if (const auto team = p.client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC)) {
    for (const auto& e : team->teampetinfos()) p.pets.push_back(e.petinfo().petobjid());
  }
  const auto season = p.client->WaitFor<pb::MsgPvpLeagueSeasonInfoSync>(MSG_PVPLEAGUE_SEASONINFO_SYNC);
  const auto base = p.client->WaitFor<pb::MsgPvpLeagueBaseInfoSync>(MSG_PVPLEAGUE_BASEINFO_SYNC);
  const auto teams = p.client->WaitFor<pb::MsgPvpLeaguePetTeamSync>(MSG_PVPLEAGUE_PET_TEAM_SYNC);
  EXPECT_TRUE(season && base && teams) << name;
  if (season) p.season = *season;
  if (base) p.base = *base;
  if (teams) p.teams = *teams;
  if (openLeague) Gm(*p.client, "openfunc 18");
  return p;
}

std::uint64_t Add(Player& p, std::uint32_t team, std::uint64_t pet) {
  pb::MsgPvpLeagueAddpetToTeamReq req;
  req.set_teamindex(team);
  req.set_petid(pet);
  p->Send(MSG_PVPLEAGUE_ADDPET_TO_TEAM_REQ, req);
  const auto res = p->WaitFor<pb::MsgPvpLeagueAddpetToTeamRes>(MSG_PVPLEAGUE_ADDPET_TO_TEAM_RES);
  EXPECT_TRUE(res);
  return res ? res->petid() : 99;
}

std::uint64_t Remove(Player& p, std::uint32_t team, std::uint64_t pet) {
  pb::MsgPvpLeagueRemovePetFromTeamReq req;
  req.set_teamindex(team);
  req.set_petid(pet);
  p->Send(MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_REQ, req);
  const auto res = p->WaitFor<pb::MsgPvpLeagueRemovePetFromTeamRes>(MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_RES);
  EXPECT_TRUE(res);
  return res ? res->petid() : 99;
}

std::uint32_t Search(Player& p, std::uint32_t team = 0) {
  pb::MsgPvpLeagueStartSearchReq req;
  req.set_teamindex(team);
  p->Send(MSG_PVPLEAGUE_START_SEARCH_REQ, req);
  const auto res = p->WaitFor<pb::MsgPvpLeagueStartSearchRes>(MSG_PVPLEAGUE_START_SEARCH_RES);
  EXPECT_TRUE(res);
  return res ? res->errorcode() : 99;
}

std::uint32_t Cancel(Player& p) {
  p->Send(MSG_PVPLEAGUE_CANCEL_SEARCH_REQ, pb::MsgPvpLeagueCancelSearchReq());
  const auto res = p->WaitFor<pb::MsgPvpLeagueCancelSearchRes>(MSG_PVPLEAGUE_CANCEL_SEARCH_RES);
  EXPECT_TRUE(res);
  return res ? res->errorcode() : 99;
}

// Three team pets: species 4, 1 and 4 again.
void ThreePets(LocalServerOptions& o) { o.demoPets = {{4, 5}, {1, 5}, {4, 6}}; }

TEST(LeagueFeature, EntryPushesTheSeasonTheStateAndTeamsThatKeepTheirRules) {
  LocalServerHarness harness(ThreePets);
  Player anna = Enter(harness, "Anna");
  ASSERT_EQ(anna.pets.size(), 3u);
  EXPECT_EQ(anna.season.seasonindex(), 1u);
  EXPECT_EQ(anna.season.maxpetnumber(), 6u);
  ASSERT_EQ(anna.season.daydayopentime_size(), 1);
  EXPECT_EQ(anna.season.daydayopentime(0).endtime(), 86399u);
  EXPECT_EQ(anna.base.seasoncfgid(), 1u);
  EXPECT_EQ(anna.base.point(), 0u);
  ASSERT_EQ(anna.teams.petteams_size(), 3);

  struct Case {
    const char* what;
    std::uint32_t team;
    std::uint64_t pet;
    bool added;
  };
  const Case cases[] = {
      {"a held pet", 0, anna.pets[0], true},
      {"the same pet again", 0, anna.pets[0], false},
      {"a second pet of the species", 0, anna.pets[2], false},
      {"another species", 0, anna.pets[1], true},
      {"a pet of nobody", 0, 424242, false},
      {"team 3", 3, anna.pets[1], false},
      {"the other pet of the species in another team", 1, anna.pets[2], true},
  };
  for (const Case& c : cases) EXPECT_EQ(Add(anna, c.team, c.pet), c.added ? c.pet : 0u) << c.what;
  EXPECT_EQ(Remove(anna, 0, 424242), 0u);
  EXPECT_EQ(Remove(anna, 0, anna.pets[1]), anna.pets[1]);
  EXPECT_EQ(Add(anna, 0, anna.pets[1]), anna.pets[1]);

  pb::MsgPvpLeagueRuleDescReq rule;
  anna->Send(MSG_PVPLEAGUE_RULEDESC_REQ, rule);
  const auto ruleRes = anna->WaitFor<pb::MsgPvpLeagueRuleDescRes>(MSG_PVPLEAGUE_RULEDESC_RES);
  ASSERT_TRUE(ruleRes);
  EXPECT_FALSE(ruleRes->ruledesc().empty());
  EXPECT_EQ(ruleRes->ruledescnumber(), anna.season.ruledescnumber());

  // The teams are the role's, from the database, on the next entry.
  anna->Close();
  harness.Restart();
  Player again = Enter(harness, "Anna");
  ASSERT_EQ(again.teams.petteams_size(), 3);
  EXPECT_EQ(std::vector<std::uint64_t>(again.teams.petteams(0).petids().begin(), again.teams.petteams(0).petids().end()),
            (std::vector<std::uint64_t>{anna.pets[0], anna.pets[1]}));
  EXPECT_EQ(again.teams.petteams(1).petids_size(), 1);
}

TEST(LeagueFeature, EverySearchRefusalHasItsCode) {
  LocalServerHarness harness([](LocalServerOptions& o) {
    ThreePets(o);
    o.leagueWindows = {{0, 1}};
  });
  Player closed = Enter(harness, "Closed", false);
  EXPECT_EQ(Search(closed), 1u) << "the function is closed for a new role";
  Player anna = Enter(harness, "Anna");
  ASSERT_EQ(Add(anna, 0, anna.pets[0]), anna.pets[0]);
  EXPECT_EQ(Search(anna), 1u) << "outside the windows";
}

TEST(LeagueFeature, TeamsSearchesAndTheDailyCountRefuseWithCodesTwoToFour) {
  LocalServerHarness harness(ThreePets);
  Player anna = Enter(harness, "Anna");
  EXPECT_EQ(Search(anna), 2u) << "an empty team";
  EXPECT_EQ(Search(anna, 5), 2u) << "no such team";
  ASSERT_EQ(Add(anna, 0, anna.pets[0]), anna.pets[0]);
  EXPECT_EQ(Search(anna), 0u);
  EXPECT_EQ(Search(anna), 3u) << "already searching";
  EXPECT_EQ(Cancel(anna), 0u);
  EXPECT_EQ(Cancel(anna), 0u) << "nothing to cancel is no refusal";

  // A pet given up since it went into the team makes the team unusable.
  {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    db.Exec("UPDATE league_teams SET pet = 777 WHERE pos = 0");
  }
  EXPECT_EQ(Search(anna), 2u) << "a pet not held";
  {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    db.Exec("UPDATE league_teams SET pet = " + std::to_string(anna.pets[0]) + " WHERE pos = 0");
    db.Exec("INSERT INTO league_teams (role, team, pos, pet) SELECT role, 0, 1, " + std::to_string(anna.pets[2]) +
            " FROM league_teams LIMIT 1");
  }
  EXPECT_EQ(Search(anna), 2u) << "two of one species";
  {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    db.Exec("DELETE FROM league_teams WHERE pos = 1");
    // Ten fights today (the shipped number): today by the server's clock, in its zone (UTC here).
    const auto today = std::to_string(static_cast<std::int64_t>(std::time(nullptr)) / 86400);
    db.Exec("INSERT OR REPLACE INTO league_roles (role, season, point, wins, losses, fight_day, fights_today)"
            " SELECT role, 1, 0, 0, 0, " + today + ", 10 FROM league_teams LIMIT 1");
  }
  EXPECT_EQ(Search(anna), 4u) << "today's fights used";
}

TEST(LeagueFeature, SearchersOfOtherAccountsPairFirstComeFirstServed) {
  LocalServerHarness harness(ThreePets);
  Player anna = Enter(harness, "Anna");
  Player ben = Enter(harness, "Ben");
  Player cara = Enter(harness, "Cara");
  for (Player* p : {&anna, &ben, &cara}) ASSERT_EQ(Add(*p, 0, p->pets[0]), p->pets[0]);

  // A lone searcher waits, never matched with itself: its cancel still finds it searching.
  EXPECT_EQ(Search(anna), 0u);
  EXPECT_EQ(Cancel(anna), 0u);

  // The first two searchers meet in a battle; the third waits. Once matched, a cancel and a new
  // search are refused.
  EXPECT_EQ(Search(anna), 0u);
  EXPECT_EQ(Search(ben), 0u);
  EXPECT_EQ(Search(cara), 0u);
  for (Player* p : {&anna, &ben}) {
    const auto begin = (*p)->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
    ASSERT_TRUE(begin);
    EXPECT_EQ(begin->roomtype(), 101u);
    EXPECT_EQ(begin->fightpets_size(), 2);
  }
  EXPECT_EQ(Cancel(anna), 1u);
  EXPECT_EQ(Cancel(ben), 1u);
  EXPECT_EQ(Search(ben), 3u);
  EXPECT_EQ(Cancel(cara), 0u);
}

TEST(LeagueFeature, AMatchWhoseBattleCannotStartTellsTheRefusedAndKeepsTheOtherAtTheHead) {
  LocalServerHarness harness(ThreePets);
  Player anna = Enter(harness, "Anna");
  Player ben = Enter(harness, "Ben");
  Player cara = Enter(harness, "Cara");
  for (Player* p : {&anna, &ben, &cara}) ASSERT_EQ(Add(*p, 0, p->pets[0]), p->pets[0]);

  // Anna searches, then opens a wild battle: when Ben comes she cannot fight.
  EXPECT_EQ(Search(anna), 0u);
  Gm(*anna.client, "fight wild 1 3");
  const auto wild = anna->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(wild);
  EXPECT_NE(wild->roomtype(), 101u);
  EXPECT_EQ(Search(ben), 0u);
  const auto failed = anna->WaitFor<pb::MsgPvpLeagueStartSearchRes>(MSG_PVPLEAGUE_START_SEARCH_RES);
  ASSERT_TRUE(failed) << "the refused searcher is told";
  EXPECT_EQ(failed->errorcode(), static_cast<std::uint32_t>(kLeagueStartFailed));

  // Ben kept his place at the head and meets the next searcher.
  EXPECT_EQ(Search(cara), 0u);
  for (Player* p : {&ben, &cara}) {
    const auto begin = (*p)->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
    ASSERT_TRUE(begin);
    EXPECT_EQ(begin->roomtype(), 101u);
  }
  // Anna is neither queued nor matched: her cancel is answered 0; with her battle open a new
  // search is refused.
  EXPECT_EQ(Cancel(anna), 0u);
  EXPECT_EQ(Search(anna), static_cast<std::uint32_t>(kLeagueSearchBusy));
  EXPECT_EQ(Cancel(ben), 1u) << "matched";
}

// A server clock the test moves; the referee's second step reads it.
struct TestClock {
  std::shared_ptr<std::atomic<std::uint32_t>> now = std::make_shared<std::atomic<std::uint32_t>>(1'800'000'000u);
  void Use(LocalServerOptions& o) const {
    o.clockSource = [t = now] { return t->load(); };
  }
};

void Use(ScriptClient& c, eFightCommandType type, std::uint32_t param1) {
  c.SendFightCommand(static_cast<std::uint32_t>(type), param1);
}

// Anna and Ben matched into a league battle, both in the battle scene with the first command state
// read. Anna has one team pet, Ben two.
struct Duel {
  TestClock clock;
  std::unique_ptr<LocalServerHarness> harness;
  Player anna, ben;
  // `enter`: both enter the battle scene; otherwise both have the begin only.
  void Start(std::uint32_t annaPoint = 0, bool enter = true) {
    harness = std::make_unique<LocalServerHarness>([this](LocalServerOptions& o) {
      ThreePets(o);
      clock.Use(o);
    });
    anna = Enter(*harness, "Anna");
    ben = Enter(*harness, "Ben");
    ASSERT_EQ(Add(anna, 0, anna.pets[0]), anna.pets[0]);
    ASSERT_EQ(Add(ben, 0, ben.pets[0]), ben.pets[0]);
    ASSERT_EQ(Add(ben, 0, ben.pets[1]), ben.pets[1]);
    if (annaPoint != 0) {
      ServerDb& db = harness->Server().Db();
      auto lock = db.Lock();
      db.Exec("INSERT INTO league_roles (role, season, point, wins, losses, fight_day, fights_today) SELECT role, 1, " +
              std::to_string(annaPoint) + ", 0, 0, 0, 0 FROM league_teams WHERE pet = " + std::to_string(anna.pets[0]));
    }
    ASSERT_EQ(Search(anna), 0u);
    ASSERT_EQ(Search(ben), 0u);
    for (Player* p : {&anna, &ben}) {
      ASSERT_TRUE((*p)->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
      if (!enter) continue;
      (*p)->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
      ASSERT_TRUE((*p)->WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED));
      const auto state = (*p)->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
      ASSERT_TRUE(state);
      EXPECT_EQ(state->leftseconds(), 30u);
    }
  }
  // The end messages of both and the league state pushed after them.
  void ExpectEnd(Player& winner, Player& loser, std::uint32_t winnerPoint, std::uint32_t loserPoint) {
    const auto won = winner->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->fightresult(), static_cast<std::uint32_t>(ePlayerFightResult::ePFR_Win));
    ASSERT_EQ(won->finishedrwd().atythingrwditem_size(), 1);
    EXPECT_EQ(won->finishedrwd().atythingrwditem(0).thingparam2(), 20u);
    const auto base = winner->WaitFor<pb::MsgPvpLeagueBaseInfoSync>(MSG_PVPLEAGUE_BASEINFO_SYNC);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->point(), winnerPoint);
    EXPECT_EQ(base->winnumber(), 1u);
    EXPECT_EQ(base->losenumber(), 0u);
    if (loser.client && loser->IsConnected()) {
      const auto lost = loser->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
      ASSERT_TRUE(lost);
      EXPECT_EQ(lost->fightresult(), static_cast<std::uint32_t>(ePlayerFightResult::ePFR_Lose));
      const auto lbase = loser->WaitFor<pb::MsgPvpLeagueBaseInfoSync>(MSG_PVPLEAGUE_BASEINFO_SYNC);
      ASSERT_TRUE(lbase);
      EXPECT_EQ(lbase->point(), loserPoint);
      EXPECT_EQ(lbase->losenumber(), 1u);
    }
    ServerDb& db = harness->Server().Db();
    auto lock = db.Lock();
    {
      // The store points named in the end are held: granted, and logged with the battle's reason.
      ServerDb::Stmt held(db, "SELECT COALESCE(SUM(amount), 0) FROM currencies WHERE type = 3");
      ServerDb::Stmt logged(db, "SELECT COALESCE(SUM(delta), 0) FROM currency_log WHERE type = 3 AND reason = 'league battle'");
      ASSERT_TRUE(held.Step());
      ASSERT_TRUE(logged.Step());
      EXPECT_GE(logged.Int(0), 20);
      EXPECT_EQ(held.Int(0), logged.Int(0));
    }
    ServerDb::Stmt s(db, "SELECT SUM(fights_today), SUM(wins), SUM(losses) FROM league_roles");
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.Int(0), 2);
    EXPECT_EQ(s.Int(1), 1);
    EXPECT_EQ(s.Int(2), 1);
    ServerDb::Stmt open(db, "SELECT COUNT(*) FROM battles");
    ASSERT_TRUE(open.Step());
    EXPECT_EQ(open.Int(0), 0);
  }
  // Moves the clock on and waits for the referee's second step to see it; again while nothing
  // came, since the server may take the step before it has heard of a closed connection.
  void Pass(std::uint32_t seconds, Player& waiter, MsgTypes type) {
    for (int tries = 0; tries < 5 && waiter->Unread(type) == 0; ++tries) {
      *clock.now += seconds;
      for (int i = 0; i < 30 && waiter->Unread(type) == 0; ++i) waiter->Pump(20);
    }
  }
};

TEST(LeagueBattle, ARoundWaitsForBothCommandsAndAChatPickReachesBoth) {
  Duel d;
  d.Start();
  Use(*d.anna.client, eFightCommandType::eFCT_Battle, 1);
  EXPECT_TRUE(d.anna->WaitForFrame(MSG_FIGHT_WAITING_COMMAND_SYNC));
  d.ben->Pump();
  EXPECT_EQ(d.ben->Unread(MSG_FIGHT_COMMAND_RESULT_SYNC), 0u);
  // A second command in the same round is refused with an empty result.
  Use(*d.anna.client, eFightCommandType::eFCT_Battle, 1);
  const auto refused = d.anna->WaitFor<pb::FightCommandResultSync>(MSG_FIGHT_COMMAND_RESULT_SYNC);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->commendresults_size(), 0);

  // Ben's fire skill on Anna's fire pet: even a critical hit leaves her one pet standing, so the
  // battle goes on.
  Use(*d.ben.client, eFightCommandType::eFCT_Battle, 2);
  for (Player* p : {&d.anna, &d.ben}) {
    const auto results = (*p)->WaitFor<pb::FightCommandResultSync>(MSG_FIGHT_COMMAND_RESULT_SYNC);
    ASSERT_TRUE(results);
    EXPECT_GE(results->commendresults_size(), 1);
  }

  pb::MsgFightSendEmojiReq pick;
  pick.set_emoji(7);
  d.ben->Send(MSG_FIGHT_SEND_EMOJI_REQ, pick);
  for (Player* p : {&d.anna, &d.ben}) {
    const auto relayed = (*p)->WaitFor<pb::MsgFightSendEmojiRes>(MSG_FIGHT_SEND_EMOJI_RES);
    ASSERT_TRUE(relayed);
    EXPECT_EQ(relayed->emoji(), 7u);
  }
  pick.set_emoji(99);
  d.ben->Send(MSG_FIGHT_SEND_EMOJI_REQ, pick);
  d.anna->Pump();
  EXPECT_EQ(d.anna->Unread(MSG_FIGHT_SEND_EMOJI_RES), 0u);
}

TEST(LeagueBattle, ARunOutCountdownPlaysTheFirstUsableSkill) {
  Duel d;
  d.Start();
  Use(*d.anna.client, eFightCommandType::eFCT_Battle, 1);
  ASSERT_TRUE(d.anna->WaitForFrame(MSG_FIGHT_WAITING_COMMAND_SYNC));
  d.Pass(31, d.ben, MSG_FIGHT_COMMAND_RESULT_SYNC);
  const auto results = d.ben->WaitFor<pb::FightCommandResultSync>(MSG_FIGHT_COMMAND_RESULT_SYNC);
  ASSERT_TRUE(results);
  bool benActed = false;
  for (const auto& r : results->commendresults()) {
    if (r.camptype() == 2) {
      benActed = true;
      EXPECT_EQ(r.command().param1(), 1u);
    }
  }
  EXPECT_TRUE(benActed);
}

TEST(LeagueBattle, ASurrenderLosesAndPointsNeverGoBelowZero) {
  Duel d;
  d.Start(4);
  Use(*d.anna.client, eFightCommandType::eFCT_RunAway, 0);
  d.ExpectEnd(d.ben, d.anna, 15, 0);
}

// The day's fights ride on 151000 (its enterTicket, which the client shows against the allowance):
// a battle counts one for each fighter; a second of the same day pushes nothing, and the day's turn
// on the manual clock gives them back and pushes 151000 to each role in the world, its record kept.
TEST(LeagueBattle, TheDaysFightsRideOnTheBaseInfoAndTheDaysTurnPushesThemBack) {
  Duel d;
  d.Start();
  Use(*d.anna.client, eFightCommandType::eFCT_RunAway, 0);
  for (Player* p : {&d.ben, &d.anna}) {
    ASSERT_TRUE((*p)->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED));
    const auto base = (*p)->WaitFor<pb::MsgPvpLeagueBaseInfoSync>(MSG_PVPLEAGUE_BASEINFO_SYNC);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->enterticket(), 1u);
  }
  *d.clock.now += 1;
  d.harness->Server().Game().RunSecond();
  for (Player* p : {&d.ben, &d.anna}) {
    ASSERT_TRUE((*p)->RoundTrip());
    EXPECT_EQ((*p)->Unread(MSG_PVPLEAGUE_BASEINFO_SYNC), 0u) << "no push within the day";
  }
  *d.clock.now += 86400;
  d.harness->Server().Game().RunSecond();
  for (Player* p : {&d.ben, &d.anna}) {
    const bool won = p == &d.ben;
    const auto base = (*p)->WaitFor<pb::MsgPvpLeagueBaseInfoSync>(MSG_PVPLEAGUE_BASEINFO_SYNC);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->enterticket(), 0u);
    EXPECT_EQ(base->winnumber(), won ? 1u : 0u);
    EXPECT_EQ(base->losenumber(), won ? 0u : 1u);
    EXPECT_EQ(base->point(), won ? 15u : 0u);
  }
}

TEST(LeagueBattle, AConnectionAwayPastTheGraceLosesAndOneBackWithinItResumes) {
  Duel d;
  d.Start();
  // Back within the grace: the battle is offered again as it stands.
  d.anna->Close();
  ASSERT_TRUE(d.anna->WaitClosed());
  *d.clock.now += 10;
  Player back = Enter(*d.harness, "Anna");
  const auto again = back->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->roomtype(), 101u);
  back->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
  ASSERT_TRUE(back->WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED));

  // Away past the grace: the one away loses.
  back->Close();
  ASSERT_TRUE(back->WaitClosed());
  d.Pass(31, d.ben, MSG_FIGHT_FINISHED);
  Player gone;
  d.ExpectEnd(d.ben, gone, 15, 0);
}

// A battle ended before both sides were in: the loser is told it lost, the winner that it won,
// neither is paid store points, no battle stays open and both may search again.
void ExpectUnfoughtEnd(Duel& d, Player& winner, Player& loser) {
  const auto won = winner->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
  const auto lost = loser->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
  ASSERT_TRUE(won && lost);
  EXPECT_EQ(won->fightresult(), static_cast<std::uint32_t>(ePlayerFightResult::ePFR_Win));
  EXPECT_EQ(lost->fightresult(), static_cast<std::uint32_t>(ePlayerFightResult::ePFR_Lose));
  EXPECT_EQ(won->finishedrwd().atythingrwditem_size(), 0) << "nothing was fought";
  EXPECT_EQ(lost->finishedrwd().atythingrwditem_size(), 0);
  ServerDb& db = d.harness->Server().Db();
  {
    auto lock = db.Lock();
    ServerDb::Stmt open(db, "SELECT COUNT(*) FROM battles");
    ASSERT_TRUE(open.Step());
    EXPECT_EQ(open.Int(0), 0);
    ServerDb::Stmt points(db, "SELECT COUNT(*) FROM currency_log WHERE reason = 'league battle'");
    ASSERT_TRUE(points.Step());
    EXPECT_EQ(points.Int(0), 0) << "no store points";
  }
  EXPECT_EQ(Search(winner), 0u);
  EXPECT_EQ(Search(loser), 0u);
  EXPECT_TRUE(winner->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN)) << "the next battle is accepted";
}

TEST(LeagueBattle, AGiveUpBeforeEnteringEndsTheBattleForBothWithNoPoints) {
  for (const eFightCommandType command : {eFightCommandType::eFCT_Surrender, eFightCommandType::eFCT_RunAway}) {
    SCOPED_TRACE(static_cast<int>(command));
    Duel d;
    d.Start(0, false);
    // Anna's client could not stage the battle; Ben is in it.
    d.ben->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
    ASSERT_TRUE(d.ben->WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED));
    Use(*d.anna.client, command, 0);
    ExpectUnfoughtEnd(d, d.ben, d.anna);
  }
}

TEST(LeagueBattle, ASideNotInWithinTheEnteringBoundLosesAndBothAreTold) {
  struct Case {
    bool benEnters;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.benEnters);
    Duel d;
    d.Start(0, false);
    if (c.benEnters) {
      d.ben->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
      ASSERT_TRUE(d.ben->WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED));
    }
    // Within the bound the battle waits.
    *d.clock.now += 59;
    d.ben->Pump(20);
    d.anna->Pump(20);
    EXPECT_EQ(d.ben->Unread(MSG_FIGHT_FINISHED), 0u);
    EXPECT_EQ(d.anna->Unread(MSG_FIGHT_FINISHED), 0u);
    d.Pass(1, d.ben, MSG_FIGHT_FINISHED);
    // Anna never entered; with neither in, the first side forfeits.
    ExpectUnfoughtEnd(d, d.ben, d.anna);
  }
}

}  // namespace

namespace {

pb::MsgPvpLeagueRankListRes RankPage(Player& p, std::uint32_t page) {
  pb::MsgPvpLeagueRankListReq req;
  req.set_pageindex(page);
  p->Send(MSG_PVPLEAGUE_RANKLIST_REQ, req);
  const auto res = p->WaitFor<pb::MsgPvpLeagueRankListRes>(MSG_PVPLEAGUE_RANKLIST_RES);
  EXPECT_TRUE(res);
  return res.value_or(pb::MsgPvpLeagueRankListRes());
}

TEST(LeagueFeature, TheRankListOrdersPointsThenTimeThenRoleAndClampsThePage) {
  LocalServerHarness harness;
  Player anna = Enter(harness, "Anna");
  EXPECT_EQ(RankPage(anna, 1).rankindex(), 0u) << "unranked";
  EXPECT_EQ(RankPage(anna, 1).msgrankitems_size(), 0);
  ServerDb& db = harness.Server().Db();
  std::uint64_t annaId = 0;
  {
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "SELECT dbid FROM roles WHERE name = 'Anna'");
    ASSERT_TRUE(s.Step());
    annaId = static_cast<std::uint64_t>(s.Int(0));
    // Roles 900001.. have no role rows; 23 rows make a second page of 3.
    std::string sql;
    for (int i = 1; i <= 22; ++i) {
      const int point = i <= 2 ? 500 : 100 - i;
      const int time = i == 1 ? 20 : 10;  // role 900002 reached 500 first
      sql += "INSERT INTO league_roles (role, season, point, wins, losses, fight_day, fights_today, point_time) VALUES (" +
             std::to_string(900000 + i) + ", 1, " + std::to_string(point) + ", 0, 0, 0, 0, " + std::to_string(time) + ");";
    }
    // Anna ties 900003's points and time and follows by role id only when her id is greater.
    sql += "INSERT INTO league_roles (role, season, point, wins, losses, fight_day, fights_today, point_time) VALUES (" +
           std::to_string(annaId) + ", 1, 97, 0, 0, 0, 0, 10);";
    // Another season's role is not ranked.
    sql += "INSERT INTO league_roles (role, season, point, wins, losses, fight_day, fights_today, point_time) "
           "VALUES (999999, 7, 9999, 0, 0, 0, 0, 0);";
    // A role of another server is not ranked here, however many points it has.
    sql += "INSERT INTO roles (dbid, account_id, server_id, name, role_type, stylish, head_image, level, exp, scene_id, x, y, z) "
           "SELECT 800001, 424242, server_id + 1, 'Faraway', role_type, stylish, head_image, level, exp, scene_id, x, y, z "
           "FROM roles WHERE dbid = " + std::to_string(annaId) + ";";
    sql += "INSERT INTO league_roles (role, season, point, wins, losses, fight_day, fights_today, point_time) "
           "VALUES (800001, 1, 9000, 0, 0, 0, 0, 0);";
    db.Exec(sql);
  }
  const pb::MsgPvpLeagueRankListRes first = RankPage(anna, 1);
  ASSERT_EQ(first.msgrankitems_size(), 20);
  EXPECT_EQ(first.msgrankitems(0).userid(), 900002u);
  EXPECT_EQ(first.msgrankitems(1).userid(), 900001u);
  EXPECT_EQ(first.msgrankitems(0).point(), 500u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(first.msgrankitems(i).rankindex(), static_cast<std::uint32_t>(i + 1));
  const bool annaFirst = annaId < 900003;
  EXPECT_EQ(first.msgrankitems(2).userid(), annaFirst ? annaId : 900003u);
  EXPECT_EQ(first.msgrankitems(3).userid(), annaFirst ? 900003u : annaId);
  EXPECT_EQ(first.rankindex(), annaFirst ? 3u : 4u);
  EXPECT_EQ(first.msgrankitems(annaFirst ? 2 : 3).name(), "Anna");
  for (const auto& item : first.msgrankitems()) EXPECT_NE(item.userid(), 800001u) << "another server's role";

  struct Case {
    std::uint32_t page;
    int rows;
    std::uint32_t firstPlace;
  };
  for (const Case& c : std::vector<Case>{{2, 3, 21}, {9, 3, 21}, {0, 20, 1}}) {
    const pb::MsgPvpLeagueRankListRes res = RankPage(anna, c.page);
    ASSERT_EQ(res.msgrankitems_size(), c.rows) << "page " << c.page;
    EXPECT_EQ(res.msgrankitems(0).rankindex(), c.firstPlace) << "page " << c.page;
    EXPECT_EQ(res.rankindex(), annaFirst ? 3u : 4u) << "page " << c.page;
  }
}

}  // namespace
