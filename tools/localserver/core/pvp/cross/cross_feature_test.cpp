// The cross-server league on the local server with script clients: the entry pushes, the rule
// text and the rank rows by fight type, every search refusal code, the queue kept apart from the
// league's, and a battle's end with both fighters' results and the stored points.
#include "tools/localserver/core/pvp/cross/cross_feature.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/define/fight_define.h"
#include "proto/cross_pvp_league.pb.h"
#include "proto/welfare.pb.h"
#include "proto/fight.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/pvp_league.pb.h"
#include "tools/localserver/testing/script_client.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// Sends the command and returns without reading an answer, so a caller sees its effect through a
// later request or push on the same client.
void CrossGm(ScriptClient& c, const std::string& line) {
  pb::GMCommandMsg gm;
  gm.set_gmcommand(line);
  c.Send(MSG_GM_COMMAND, gm);
}

// A role in the world with its team pets' ids and its cross entry pushes read.
struct CrossPlayer {
  std::unique_ptr<ScriptClient> client;
  // Filled in the order of the team push and left empty if none arrives. The tests index entries 0
  // and 1, which is why they set up two demo pets.
  std::vector<std::uint64_t> pets;
  pb::MsgCrossPvpLeagueInfoSync info;
  pb::MsgCrossPvpLeaguePlayerRankInfoSync place;
  pb::MsgCrossPvpLeaguePetTeamSync teams;
  // Lets a CrossPlayer be used like its client, as in anna->Send. Through a CrossPlayer pointer
  // the loops need (*p)-> to reach this operator instead of the struct's own members.
  ScriptClient* operator->() { return client.get(); }
};

// Logs a new client in and consumes the three entry pushes. Reading them here matters later: the
// battle test waits for the same info and place messages and must get the ones sent after the
// fight. Failures are recorded with EXPECT because ASSERT cannot be used in a function that
// returns a value.
CrossPlayer EnterCross(LocalServerHarness& harness, const std::string& name, bool open = true) {
  CrossPlayer p;
  p.client = harness.NewClient();
  EXPECT_TRUE(p.client->Play("device-" + name, name)) << name;
  if (const auto team = p.client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC)) {
    for (const auto& e : team->teampetinfos()) p.pets.push_back(e.petinfo().petobjid());
  }
  const auto info = p.client->WaitFor<pb::MsgCrossPvpLeagueInfoSync>(MSG_CROSSPVPLEAGUE_INFO_SYNC);
  const auto place = p.client->WaitFor<pb::MsgCrossPvpLeaguePlayerRankInfoSync>(MSG_CROSSPVPLEAGUE_PLAYERRANKINFO_SYNC);
  const auto teams = p.client->WaitFor<pb::MsgCrossPvpLeaguePetTeamSync>(MSG_CROSSPVPLEAGUE_PET_TEAM_SYNC);
  EXPECT_TRUE(info && place && teams) << name;
  if (info) p.info = *info;
  if (place) p.place = *place;
  if (teams) p.teams = *teams;
  // Function 43 is what a cross search needs open; with open = false the role stays as created and
  // the search answers code 1. The pushes above were read before this, so they reach a role whose
  // function is still closed too.
  if (open) CrossGm(*p.client, "openfunc 43");
  return p;
}

// Returns the pet id the server echoes, or 0 when it refuses the pet. The 99 stands for a missing
// answer, so that a lost reply is not mistaken for a refusal.
std::uint64_t CrossAdd(CrossPlayer& p, std::uint32_t team, std::uint64_t pet) {
  pb::MsgCrossPvpLeagueAddpetToTeamReq req;
  req.set_teamindex(team);
  req.set_petid(pet);
  p->Send(MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_REQ, req);
  const auto res = p->WaitFor<pb::MsgCrossPvpLeagueAddpetToTeamRes>(MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_RES);
  EXPECT_TRUE(res);
  return res ? res->petid() : 99;
}

// The defaults are the one fight type that can be searched in these tests and the first team.
// Without an answer an empty message comes back, whose error code reads 0, but the EXPECT above it
// has already failed the test.
pb::MsgCrossPvpLeagueStartSearchRes CrossSearch(CrossPlayer& p, std::uint32_t fightType = 1, std::uint32_t team = 0) {
  pb::MsgCrossPvpLeagueStartSearchReq req;
  req.set_teamindex(team);
  req.set_crossfighttype(fightType);
  p->Send(MSG_CROSSPVPLEAGUE_START_SEARCH_REQ, req);
  const auto res = p->WaitFor<pb::MsgCrossPvpLeagueStartSearchRes>(MSG_CROSSPVPLEAGUE_START_SEARCH_RES);
  EXPECT_TRUE(res);
  return res ? *res : pb::MsgCrossPvpLeagueStartSearchRes();
}

// Gives 0 both when a search was withdrawn and when there was none, and 1 once the role has been
// matched. A missing answer gives 99, which is neither.
std::uint32_t CrossCancel(CrossPlayer& p) {
  pb::MsgCrossPvpLeagueCancelSearchReq req;
  req.set_crossfighttype(1);
  p->Send(MSG_CROSSPVPLEAGUE_CANCEL_SEARCH_REQ, req);
  const auto res = p->WaitFor<pb::MsgCrossPvpLeagueCancelSearchRes>(MSG_CROSSPVPLEAGUE_CANCEL_SEARCH_RES);
  EXPECT_TRUE(res);
  return res ? res->errorcode() : 99;
}

// Two pets let a test put one in the cross team and the other in the league team, and so tell
// which team a battle used.
void TwoCrossPets(LocalServerOptions& o) { o.demoPets = {{4, 5}, {1, 5}}; }

TEST(CrossLeagueFeature, EntryPushesTheRecordThePlaceAndTeamsAndRanksAnswerByFightType) {
  LocalServerHarness harness([](LocalServerOptions& o) {
    TwoCrossPets(o);
    // Differs from the 1000 points that the battle test sees without this option, so the 700
    // expected below shows that the option is what sets a new role's points.
    o.crossStartPoint = 700;
  });
  // The order of entry decides the places: both roles have 700 points, and the one who came first
  // stays ahead, Anna at 1 and Ben at 2.
  CrossPlayer anna = EnterCross(harness, "Anna");
  CrossPlayer ben = EnterCross(harness, "Ben");
  EXPECT_EQ(anna.info.winnumber(), 0u);
  EXPECT_EQ(anna.info.todayfightcnt(), 0u);
  // ASSERT instead of EXPECT, because the next line reads element 0 and must not run on an empty
  // list.
  ASSERT_EQ(anna.info.leaguetimeinterval_size(), 1);
  // 86399 is 24 * 3600 - 1, the last second of a day counted from 0.
  EXPECT_EQ(anna.info.leaguetimeinterval(0).endtimestamp(), 86399u);
  EXPECT_EQ(anna.place.crossfighttype(), 1u);
  EXPECT_EQ(anna.place.ranktype(), 0u);
  EXPECT_EQ(anna.place.leaguepoint(), 700u);
  EXPECT_EQ(anna.place.crossrankindex(), 1u);
  EXPECT_EQ(ben.place.crossrankindex(), 2u);
  // Three teams make 0 to 2 the valid indexes, so the add to team 3 below is the first one out of
  // range.
  ASSERT_EQ(anna.teams.petteams_size(), 3);

  // The league's team rules, and the cross teams apart from the league's.
  EXPECT_EQ(CrossAdd(anna, 0, anna.pets[0]), anna.pets[0]);
  // Three refusals that share the answer 0: a pet already in the team, a team index past the last
  // one, and a pet id the role does not own.
  EXPECT_EQ(CrossAdd(anna, 0, anna.pets[0]), 0u);
  EXPECT_EQ(CrossAdd(anna, 3, anna.pets[1]), 0u);
  EXPECT_EQ(CrossAdd(anna, 0, 424242), 0u);
  {
    // The database is read directly, under its lock. The braces end the lock before the next
    // request, so the server is not kept from the database while the client waits for its answer.
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "SELECT (SELECT COUNT(*) FROM cross_teams), (SELECT COUNT(*) FROM league_teams)");
    ASSERT_TRUE(s.Step());
    // Only the one accepted add left a row; the three refused ones stored nothing.
    EXPECT_EQ(s.Int(0), 1);
    EXPECT_EQ(s.Int(1), 0);
  }

  anna->Send(MSG_CROSSPVPLEAGUE_RULEDESC_REQ, pb::MsgCrossPvpLeagueRuleDescReq());
  const auto rule = anna->WaitFor<pb::MsgCrossPvpLeagueRuleDescRes>(MSG_CROSSPVPLEAGUE_RULEDESC_RES);
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule->ruledescnumber(), 3u);

  // One rank request and the number of rows it should bring; the answer must also repeat both
  // request values.
  struct Case {
    std::uint32_t fightType;
    std::uint32_t ranking;
    int rows;
  };
  // Fight type 1 with ranking 0 lists both roles. Another fight type or another ranking is still
  // answered, with an empty list, so a client is not left waiting.
  for (const Case c : {Case{1, 0, 2}, Case{3, 0, 0}, Case{1, 2, 0}}) {
    pb::MsgCrossPvpLeagueRankReq req;
    req.set_crossfighttype(c.fightType);
    req.set_type(c.ranking);
    anna->Send(MSG_CROSSPVPLEAGUE_RANK_REQ, req);
    const auto res = anna->WaitFor<pb::MsgCrossPvpLeagueRankRes>(MSG_CROSSPVPLEAGUE_RANK_RES);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->crossfighttype(), c.fightType);
    EXPECT_EQ(res->type(), c.ranking);
    ASSERT_EQ(res->rankplayerinfo_size(), c.rows) << c.fightType << " " << c.ranking;
    if (c.rows == 2) {
      EXPECT_EQ(res->rankplayerinfo(0).rankindex(), 1u);
      EXPECT_EQ(res->rankplayerinfo(0).pvppoint(), 700u);
      EXPECT_EQ(res->rankplayerinfo(0).serverplayerinfo().name(), "Anna");
      // Anna owns two pets but has one in her cross team, so the row shows the cross team and not
      // all her pets.
      EXPECT_EQ(res->rankplayerinfo(0).serverplayerinfo().petinfo_size(), 1);
    }
  }

  // A role of another game server with more points stays off this server's list and places.
  {
    // Both inserts run under one lock, so the server cannot read the role between them, while it
    // still lacks its cross row.
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    // The server id 424242 is what sets this role apart; the harness server has another one.
    ServerDb::Stmt role(db,
                        "INSERT INTO roles (account_id, server_id, name, role_type, stylish, head_image, level, exp, scene_id, x, y, z)"
                        " VALUES (424242, 424242, 'Elsewhere', 1, '', 1, 1, 0, 0, 0, 0, 0)");
    role.Step();
    // The role's dbid is given by the database, so it is looked up by name instead of written out.
    // With 5000 points against 700 the role would take first place if the list did not filter by
    // server.
    ServerDb::Stmt cross(db,
                         "INSERT INTO cross_roles (role, point, wins, losses, day, fights_today, store_points_today, boxes_today, point_time)"
                         " SELECT dbid, 5000, 0, 0, 0, 0, 0, 0, 0 FROM roles WHERE name = 'Elsewhere'");
    cross.Step();
  }
  // The ranking type is left unset, which protobuf reads as 0, the same ranking as in the first
  // case above.
  pb::MsgCrossPvpLeagueRankReq req;
  req.set_crossfighttype(1);
  anna->Send(MSG_CROSSPVPLEAGUE_RANK_REQ, req);
  const auto own = anna->WaitFor<pb::MsgCrossPvpLeagueRankRes>(MSG_CROSSPVPLEAGUE_RANK_RES);
  ASSERT_TRUE(own);
  ASSERT_EQ(own->rankplayerinfo_size(), 2);
  EXPECT_EQ(own->rankplayerinfo(0).serverplayerinfo().name(), "Anna");
  EXPECT_EQ(own->rankplayerinfo(1).serverplayerinfo().name(), "Ben");
  EXPECT_EQ(own->rankplayerinfo(1).rankindex(), 2u);
}

// Walks one role from refusal to refusal, each step removing the obstacle before it: function
// opened, team filled, search withdrawn, then the day's fights used up. Code 6 is covered by the
// test whose battle cannot start.
TEST(CrossLeagueFeature, EverySearchRefusalHasItsCode) {
  LocalServerHarness harness(TwoCrossPets);
  CrossPlayer closed = EnterCross(harness, "Closed", false);
  EXPECT_EQ(CrossSearch(closed).errorcode(), 1u) << "the function is closed for a new role";
  CrossPlayer anna = EnterCross(harness, "Anna");
  EXPECT_EQ(CrossSearch(anna).errorcode(), 2u) << "an empty team";
  // Index 5 lies past the three teams and gets the same code as a team without pets.
  EXPECT_EQ(CrossSearch(anna, 1, 5).errorcode(), 2u) << "no such team";
  ASSERT_EQ(CrossAdd(anna, 0, anna.pets[0]), anna.pets[0]);
  // The function is open and the team filled by now, so the fight type is the one thing left to
  // refuse. The answer names the type that was asked for, not type 1.
  for (const std::uint32_t other : {0u, 2u, 3u}) {
    const auto refused = CrossSearch(anna, other);
    EXPECT_EQ(refused.errorcode(), 5u) << "fight type " << other;
    EXPECT_EQ(refused.crossfighttype(), other);
  }
  const auto queued = CrossSearch(anna);
  EXPECT_EQ(queued.errorcode(), 0u);
  EXPECT_EQ(queued.crossfighttype(), 1u);
  // The second request is refused and leaves the first search in place, as the cancel that follows
  // has something to withdraw.
  EXPECT_EQ(CrossSearch(anna).errorcode(), 3u) << "already searching";
  EXPECT_EQ(CrossCancel(anna), 0u);
  EXPECT_EQ(CrossCancel(anna), 0u) << "nothing to cancel is no refusal";
  {
    // Ten fights today (the shipped number), today by the server's clock in its zone (UTC here).
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    // Whole days since 1970 by integer division: 90000 seconds, for example, give day 1. The count
    // is stored beside its day, so both columns have to be set together.
    const auto today = std::to_string(static_cast<std::int64_t>(std::time(nullptr)) / 86400);
    // Has no WHERE and so changes the closed role's row as well, which does no harm because only
    // Anna searches after it. She is out of the queue here, so code 3 cannot hide code 4.
    db.Exec("UPDATE cross_roles SET day = " + today + ", fights_today = 10");
  }
  EXPECT_EQ(CrossSearch(anna).errorcode(), 4u) << "today's fights used";
}

// Runs in two halves. First one role waits in each queue and neither may enter the other's; then
// both queues are emptied and the same two roles are paired in the cross room.
TEST(CrossLeagueFeature, TheCrossQueueIsApartFromTheLeaguesAndPairsInItsOwnRoom) {
  LocalServerHarness harness(TwoCrossPets);
  CrossPlayer anna = EnterCross(harness, "Anna");
  CrossPlayer ben = EnterCross(harness, "Ben");
  // Function 18 is the same-server league's counterpart of 43. Ben needs both open, since he
  // searches the league first and the cross league afterwards.
  CrossGm(*ben.client, "openfunc 18");
  ASSERT_EQ(CrossAdd(anna, 0, anna.pets[0]), anna.pets[0]);
  // Ben's second pet goes to the cross team and his first to the league team below. The battle
  // cards at the end must show the second, which proves which team was taken.
  ASSERT_EQ(CrossAdd(ben, 0, ben.pets[1]), ben.pets[1]);
  // Ben searches the same-server league: Anna's cross search meets nobody.
  pb::MsgPvpLeagueAddpetToTeamReq add;
  add.set_teamindex(0);
  add.set_petid(ben.pets[0]);
  ben->Send(MSG_PVPLEAGUE_ADDPET_TO_TEAM_REQ, add);
  ASSERT_TRUE(ben->WaitFor<pb::MsgPvpLeagueAddpetToTeamRes>(MSG_PVPLEAGUE_ADDPET_TO_TEAM_RES));
  pb::MsgPvpLeagueStartSearchReq league;
  league.set_teamindex(0);
  ben->Send(MSG_PVPLEAGUE_START_SEARCH_REQ, league);
  const auto leagueRes = ben->WaitFor<pb::MsgPvpLeagueStartSearchRes>(MSG_PVPLEAGUE_START_SEARCH_RES);
  ASSERT_TRUE(leagueRes);
  ASSERT_EQ(leagueRes->errorcode(), 0u);
  // Code 3 covers a search in either league, although Ben is not in the cross queue itself.
  EXPECT_EQ(CrossSearch(ben).errorcode(), 3u) << "searching in the league";
  // Ben waits in the league at this moment. A shared queue would pair the two here, and the cancel
  // below would then answer 1 instead of 0.
  EXPECT_EQ(CrossSearch(anna).errorcode(), 0u);
  // Anna in the cross queue may not search the league.
  CrossGm(*anna.client, "openfunc 18");
  // The message still carries team index 0 from Ben's request; only the pet changes.
  add.set_petid(anna.pets[0]);
  anna->Send(MSG_PVPLEAGUE_ADDPET_TO_TEAM_REQ, add);
  ASSERT_TRUE(anna->WaitFor<pb::MsgPvpLeagueAddpetToTeamRes>(MSG_PVPLEAGUE_ADDPET_TO_TEAM_RES));
  anna->Send(MSG_PVPLEAGUE_START_SEARCH_REQ, league);
  const auto annaLeague = anna->WaitFor<pb::MsgPvpLeagueStartSearchRes>(MSG_PVPLEAGUE_START_SEARCH_RES);
  ASSERT_TRUE(annaLeague);
  EXPECT_EQ(annaLeague->errorcode(), 3u) << "searching in the cross league";
  EXPECT_EQ(CrossCancel(anna), 0u) << "still searching, so never matched";
  // Ben has to leave the league queue before the second half, or his cross search would be refused
  // with code 3 again.
  ben->Send(MSG_PVPLEAGUE_CANCEL_SEARCH_REQ, pb::MsgPvpLeagueCancelSearchReq());
  ASSERT_TRUE(ben->WaitFor<pb::MsgPvpLeagueCancelSearchRes>(MSG_PVPLEAGUE_CANCEL_SEARCH_RES));

  // Anna searches first and therefore stands in camp A, with Ben in camp B. Both clients get the
  // cards in this order, not with their own side first.
  EXPECT_EQ(CrossSearch(anna).errorcode(), 0u);
  EXPECT_EQ(CrossSearch(ben).errorcode(), 0u);
  for (CrossPlayer* p : {&anna, &ben}) {
    const auto begin = (*p)->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
    ASSERT_TRUE(begin);
    // 201 is the room type that marks a cross-league battle, whatever function or queue the roles
    // used before.
    EXPECT_EQ(begin->roomtype(), 201u);
    ASSERT_TRUE(begin->has_crossserverbegin());
    const pb::FightCrossServerBeginMsg& cards = begin->crossserverbegin();
    ASSERT_EQ(cards.campacrossserverplayerinfo_size(), 1);
    ASSERT_EQ(cards.campbcrossserverplayerinfo_size(), 1);
    EXPECT_EQ(cards.campacrossserverplayerinfo(0).name(), "Anna");
    EXPECT_EQ(cards.campbcrossserverplayerinfo(0).name(), "Ben");
    // Both fighters belong to the harness server, so the card carries that server's own id.
    EXPECT_EQ(cards.campacrossserverplayerinfo(0).servernumber(), harness.Server().Options().serverId);
    ASSERT_EQ(cards.campbcrossserverplayerinfo(0).petinfo_size(), 1);
    EXPECT_EQ(cards.campbcrossserverplayerinfo(0).petinfo(0).petobjid(), ben.pets[1]);
  }
  // The pairing took Anna out of the queue, so there is no search left to withdraw. Compare the 0
  // for the same request further up, when she was still waiting.
  EXPECT_EQ(CrossCancel(anna), 1u) << "matched";
}

// Follows three searchers through a pairing that fails: the one in another battle loses her place,
// and the one who could have fought stays queued for the third.
TEST(CrossLeagueFeature, AMatchWhoseBattleCannotStartTellsTheRefusedAndKeepsTheOtherAtTheHead) {
  LocalServerHarness harness(TwoCrossPets);
  CrossPlayer anna = EnterCross(harness, "Anna");
  CrossPlayer ben = EnterCross(harness, "Ben");
  CrossPlayer cara = EnterCross(harness, "Cara");
  for (CrossPlayer* p : {&anna, &ben, &cara}) ASSERT_EQ(CrossAdd(*p, 0, p->pets[0]), p->pets[0]);
  // Anna searches, then opens a wild battle: when Ben comes she cannot fight.
  EXPECT_EQ(CrossSearch(anna).errorcode(), 0u);
  // Opening another battle does not take Anna out of the queue. Waiting for its FightBegin makes
  // sure the battle is under way before Ben searches; otherwise the two could be paired normally.
  CrossGm(*anna.client, "fight wild 1 3");
  ASSERT_TRUE(anna->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
  EXPECT_EQ(CrossSearch(ben).errorcode(), 0u);
  // An answer without a request of its own. CrossSearch has already read the reply with code 0, so
  // this wait can only be met by a second message of the same type.
  const auto failed = anna->WaitFor<pb::MsgCrossPvpLeagueStartSearchRes>(MSG_CROSSPVPLEAGUE_START_SEARCH_RES);
  ASSERT_TRUE(failed) << "the refused searcher is told";
  EXPECT_EQ(failed->errorcode(), 6u);
  EXPECT_EQ(failed->crossfighttype(), 1u);
  // Ben kept his place at the head and meets the next searcher in the cross room.
  EXPECT_EQ(CrossSearch(cara).errorcode(), 0u);
  for (CrossPlayer* p : {&ben, &cara}) {
    const auto begin = (*p)->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
    ASSERT_TRUE(begin);
    EXPECT_EQ(begin->roomtype(), 201u);
  }
  // The failed match removed Anna from the queue, and 0 here means there was nothing to withdraw.
  // Had she been matched, the answer would be 1.
  EXPECT_EQ(CrossCancel(anna), 0u) << "neither queued nor matched";
  // Code 3 stands for an open battle as well as for a running search.
  EXPECT_EQ(CrossSearch(anna).errorcode(), 3u) << "a battle open";
}

void CrossUse(ScriptClient& c, eFightCommandType type) {
  c.SendFightCommand(static_cast<std::uint32_t>(type), 0);
}

// The loser's points are the variable. Twenty points move: from 1000 each, Ben goes to 1020 and
// Anna to 980. From 10, a plain unsigned 10 - 20 would wrap to 4294967286, so the loss has to stop
// at 0.
TEST(CrossLeagueBattle, TheEndMovesThePointsPaysTheWinnerAndTellsBothResults) {
  struct Case {
    const char* what;
    // 0 means the stored points are left alone, so Anna starts from the default of 1000.
    std::uint32_t annaPoint;
    std::uint32_t annaAfter;
  };
  for (const Case c : {Case{"from the start points", 0, 980}, Case{"never below 0", 10, 0}}) {
    SCOPED_TRACE(c.what);
    // A new server for each case, so that the sums and places checked at the end come from one
    // battle alone.
    LocalServerHarness harness(TwoCrossPets);
    CrossPlayer anna = EnterCross(harness, "Anna");
    CrossPlayer ben = EnterCross(harness, "Ben");
    ASSERT_EQ(CrossAdd(anna, 0, anna.pets[0]), anna.pets[0]);
    ASSERT_EQ(CrossAdd(ben, 0, ben.pets[0]), ben.pets[0]);
    const std::uint32_t annaFrom = c.annaPoint != 0 ? c.annaPoint : 1000;
    if (c.annaPoint != 0) {
      ServerDb& db = harness.Server().Db();
      auto lock = db.Lock();
      // CrossPlayer keeps no role id, so Anna's row is found through her pet. This works only
      // after CrossAdd has stored the pet in cross_teams, and it has to come before the search for
      // the battle to start from these points.
      db.Exec("UPDATE cross_roles SET point = " + std::to_string(c.annaPoint) + " WHERE role IN (SELECT role FROM cross_teams WHERE pet = " +
              std::to_string(anna.pets[0]) + ")");
    }
    ASSERT_EQ(CrossSearch(anna).errorcode(), 0u);
    ASSERT_EQ(CrossSearch(ben).errorcode(), 0u);
    // Both sides must enter the scene, and both wait for the state switch, before a command is
    // sent. With one side missing the battle would not be ready for it.
    for (CrossPlayer* p : {&anna, &ben}) {
      ASSERT_TRUE((*p)->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
      (*p)->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
      ASSERT_TRUE((*p)->WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED));
      ASSERT_TRUE((*p)->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC));
    }
    // Running away ends the battle at once with Anna as loser, which is also why her record is
    // marked as a surrender.
    CrossUse(*anna.client, eFightCommandType::eFCT_RunAway);
    // Both clients get the same two records, winner first. What differs by receiver is the points
    // gained, the reward and the pushes that follow.
    for (CrossPlayer* p : {&ben, &anna}) {
      const bool won = p == &ben;
      const auto end = (*p)->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
      ASSERT_TRUE(end);
      ASSERT_TRUE(end->has_crosspvpleagueinfo());
      const pb::MsgFightCrossServPvpLeagueInfo& cross = end->crosspvpleagueinfo();
      ASSERT_EQ(cross.crossendfightplayerinfo_size(), 2);
      EXPECT_EQ(cross.getcrossservpoint(), won ? 20u : 0u);
      const pb::MsgCrossServerEndFightPlayerInfo& winner = cross.crossendfightplayerinfo(0);
      const pb::MsgCrossServerEndFightPlayerInfo& loser = cross.crossendfightplayerinfo(1);
      EXPECT_EQ(winner.serverplayerinfo().name(), "Ben");
      EXPECT_EQ(winner.frompoint(), 1000u);
      EXPECT_EQ(winner.topoint(), 1020u);
      EXPECT_EQ(winner.getstorepoint(), 20u);
      EXPECT_EQ(winner.tograde(), 1u);
      EXPECT_EQ(loser.serverplayerinfo().name(), "Anna");
      EXPECT_EQ(loser.frompoint(), annaFrom);
      EXPECT_EQ(loser.topoint(), c.annaAfter);
      EXPECT_EQ(loser.getstorepoint(), 0u);
      EXPECT_TRUE(loser.issurrender());
      // The cross store points are the reward, in currency 6.
      if (won) {
        ASSERT_EQ(end->finishedrwd().atythingrwditem_size(), 1);
        EXPECT_EQ(end->finishedrwd().atythingrwditem(0).atythingrwdtype(), 7u);
        EXPECT_EQ(end->finishedrwd().atythingrwditem(0).thingparam2(), 20u);
      }
      // The entry pushes were read in EnterCross, so this message and the place after it describe
      // the state after the battle.
      const auto info = (*p)->WaitFor<pb::MsgCrossPvpLeagueInfoSync>(MSG_CROSSPVPLEAGUE_INFO_SYNC);
      ASSERT_TRUE(info);
      EXPECT_EQ(info->winnumber(), won ? 1u : 0u);
      EXPECT_EQ(info->losenumber(), won ? 0u : 1u);
      EXPECT_EQ(info->todayfightcnt(), 1u);
      EXPECT_EQ(info->todaywincrosspoint(), won ? 20u : 0u);
      const auto place = (*p)->WaitFor<pb::MsgCrossPvpLeaguePlayerRankInfoSync>(MSG_CROSSPVPLEAGUE_PLAYERRANKINFO_SYNC);
      ASSERT_TRUE(place);
      EXPECT_EQ(place->leaguepoint(), won ? 1020u : c.annaAfter);
      // With equal points Anna, who entered first, would be ahead; the result puts Ben first.
      EXPECT_EQ(place->crossrankindex(), won ? 1u : 2u);
    }
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    // Sums check both rows in one query without needing role ids. In the first case the points are
    // 1020 + 980 = 2000; one win, one loss, one fight for each role and the winner's 20 store
    // points make up the rest.
    ServerDb::Stmt s(db, "SELECT SUM(point), SUM(wins), SUM(losses), SUM(fights_today), SUM(store_points_today) FROM cross_roles");
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.Int(0), 1020 + c.annaAfter);
    EXPECT_EQ(s.Int(1), 1);
    EXPECT_EQ(s.Int(2), 1);
    EXPECT_EQ(s.Int(3), 2);
    EXPECT_EQ(s.Int(4), 20);
    // Counts only rows with a result, so league rows that exist without a battle do not fail the
    // check.
    ServerDb::Stmt league(db, "SELECT COUNT(*) FROM league_roles WHERE wins + losses > 0");
    ASSERT_TRUE(league.Step());
    EXPECT_EQ(league.Int(0), 0) << "the league's state is untouched";
  }
}

// One daily task of two cross-league battles beside the shipped content.
void CrossDailyTask(LocalServerOptions& o) {
  TwoCrossPets(o);
  namespace fs = std::filesystem;
  const fs::path content = o.dataFolder / "cross-daily-content";
  // Skipped when the folder is already there, so calling this again with the same data folder
  // keeps the files.
  if (!fs::exists(content / "tables")) {
    fs::create_directories(content);
    // All tables are copied first and Daily.txt is then overwritten, so the server finds its other
    // tables unchanged and the daily list holds this one task. The copy also creates the target
    // folder.
    fs::copy(o.contentFolder / "tables", content / "tables", fs::copy_options::recursive);
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before a server reads it. Param1 is 2, which leaves the task unfinished after the
    // single battle of the test.
    std::ofstream(content / "tables" / "Daily.txt")
        << "tasks\nId\tTaskTypeNumber\tGroup\tTaskName\tTaskName_EN\tDescribe\tDescribe_EN\tParam1\tActiveness\tGetPower\tGetExp\t"
           "GoldReward\tDiamondReward\tLotteryEggPoint\tItemID\tItemNumber\n"
           "1\teDTT_CorssPvpLeague\t1\tCross\tCross\tCross\tCross\t2\t10\t0\t0\t100\t0\t0\t0\t0\n";
  }
  // Has to come last, because the copy above still reads from the shipped folder through this same
  // option.
  o.contentFolder = content;
}

// A finished cross-league battle counts the cross-league daily task of both fighters, the loser's
// too, and only the battle does: a search given up counts nothing.
TEST(CrossLeagueBattle, AFinishedBattleCountsTheDailyTaskOfBothFighters) {
  LocalServerHarness harness(CrossDailyTask);
  CrossPlayer anna = EnterCross(harness, "Anna");
  CrossPlayer ben = EnterCross(harness, "Ben");
  ASSERT_EQ(CrossAdd(anna, 0, anna.pets[0]), anna.pets[0]);
  ASSERT_EQ(CrossAdd(ben, 0, ben.pets[0]), ben.pets[0]);
  // Reads the stored progress of task 1. A role without a row counts as 0, and the lock ends with
  // each call, so the server can go on between two checks.
  const auto progress = [&harness](const std::string& name) {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "SELECT d.progress FROM daily_tasks d JOIN roles r ON r.dbid = d.role WHERE r.name = ? AND d.id = 1");
    s.Bind(1, std::string(name));
    return s.Step() ? s.Int(0) : std::int64_t{0};
  };
  // Clears the daily pushes of the entry. Without this the check for no unread push would fail,
  // and the wait after the battle could return an old one.
  for (CrossPlayer* p : {&anna, &ben}) (void)(*p)->TakeAll<pb::DailyTaskSync>(MSG_DAILY_INFO_SYNC);
  ASSERT_EQ(CrossSearch(anna).errorcode(), 0u);
  ASSERT_EQ(CrossCancel(anna), 0u);
  // Makes the client wait until the server has answered once more, so a push caused by the
  // cancelled search would have arrived before its absence is checked.
  ASSERT_TRUE(anna->RoundTrip());
  EXPECT_EQ(anna->Unread(MSG_DAILY_INFO_SYNC), 0u);
  EXPECT_EQ(progress("Anna"), 0);

  ASSERT_EQ(CrossSearch(anna).errorcode(), 0u);
  ASSERT_EQ(CrossSearch(ben).errorcode(), 0u);
  for (CrossPlayer* p : {&anna, &ben}) {
    ASSERT_TRUE((*p)->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
    (*p)->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
    ASSERT_TRUE((*p)->WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED));
    ASSERT_TRUE((*p)->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC));
  }
  CrossUse(*anna.client, eFightCommandType::eFCT_RunAway);
  for (CrossPlayer* p : {&ben, &anna}) {
    ASSERT_TRUE((*p)->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED));
    const auto daily = (*p)->WaitFor<pb::DailyTaskSync>(MSG_DAILY_INFO_SYNC);
    ASSERT_TRUE(daily);
    ASSERT_EQ(daily->dailyinfo_size(), 1);
    EXPECT_EQ(daily->dailyinfo(0).usid(), 1u);
    // One battle out of the two the task asks for, and the same for winner and loser.
    EXPECT_EQ(daily->dailyinfo(0).curparam1(), 1u);
  }
  // The push could be right while nothing was saved, so the stored rows are checked too.
  EXPECT_EQ(progress("Anna"), 1);
  EXPECT_EQ(progress("Ben"), 1);
}

}  // namespace
