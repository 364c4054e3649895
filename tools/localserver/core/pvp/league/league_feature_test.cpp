// The league on the local server with script clients: the entry pushes, the team rules, every
// search refusal code, pairing first come first served across accounts, and the cancel before and
// after a match.
#include "tools/localserver/core/pvp/league/league_feature.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "proto/gm.pb.h"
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
  ASSERT_EQ(Add(closed, 0, closed.pets[0]), closed.pets[0]);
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
  EXPECT_EQ(Cancel(anna), 1u) << "nothing to cancel";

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
    db.Exec("UPDATE league_roles SET fights_today = 10");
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

  // The first two searchers meet; the third waits. Once matched, a cancel and a new search are
  // refused.
  EXPECT_EQ(Search(anna), 0u);
  EXPECT_EQ(Search(ben), 0u);
  EXPECT_EQ(Search(cara), 0u);
  EXPECT_EQ(Cancel(anna), 1u);
  EXPECT_EQ(Cancel(ben), 1u);
  EXPECT_EQ(Search(ben), 3u);
  EXPECT_EQ(Cancel(cara), 0u);

  // Leaving ends the match: the one left behind may search again.
  ben->Close();
  ASSERT_TRUE(ben->WaitClosed());
  for (int i = 0; i < 50 && Search(anna) != 0u; ++i) anna->Pump();
  EXPECT_EQ(Cancel(anna), 0u);
}

}  // namespace
