// The arena on the local server with two script clients: a challenge fought on the referee that
// swaps the places and reports to both, the invitation taken and refilled on the test clock, and
// refusals (a slot outside the rival list, a foreign pet, a purchase past the day's limit) that
// change nothing, and the weekly rewards of the week's turn granted once per role and week.
#include "tools/localserver/core/pvp/arena/arena_feature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "config/tables/store_config.h"
#include "proto/arena.pb.h"
#include "proto/common_reward.pb.h"
#include "proto/field_pet.pb.h"
#include "proto/fight.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/rank.pb.h"
#include "proto/server_time.pb.h"
#include "tools/localserver/testing/script_client.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kArenaSkillCommand = 0;

struct ArenaPlayer {
  std::unique_ptr<ScriptClient> client;
  std::vector<std::uint64_t> pets;
  pb::MsgArenaInfoSync info;
  pb::MsgArenaRefreshPlayerListRes rivals;
  ScriptClient* operator->() { return client.get(); }
};

class ArenaTest : public ::testing::Test {
 protected:
  ArenaTest()
      : harness([](LocalServerOptions& o) {
          o.openFunctions = {17};
          o.entryGiftGold = 0;
          o.secondTimer = false;
        }) {}

  static void Gm(ScriptClient& c, const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    c.Send(MSG_GM_COMMAND, gm);
  }
  // A role in the world with its entry pushes read and the pets given as (species, level).
  ArenaPlayer Enter(const std::string& name, const std::vector<std::pair<int, int>>& pets) {
    ArenaPlayer p;
    p.client = harness.NewClient();
    EXPECT_TRUE(p.client->Play("device-" + name, name)) << name;
    const auto info = p->WaitFor<pb::MsgArenaInfoSync>(MSG_ARENA_INFO_SYNC);
    EXPECT_TRUE(info) << name;
    if (info) p.info = *info;
    EXPECT_TRUE(p->WaitFor<pb::MsgArenaPetTeamSync>(MSG_ARENA_PETTEAM_SYNC)) << name;
    const auto rivals = p->WaitFor<pb::MsgArenaRefreshPlayerListRes>(MSG_ARENA_REFRESH_PLAYER_LIST_RES);
    if (rivals) p.rivals = *rivals;
    EXPECT_TRUE(p->WaitFor<pb::MsgArenaDefeatedInfoSync>(MSG_ARENA_DEFEATED_INFO_SYNC)) << name;
    EXPECT_TRUE(p->WaitFor<pb::MsgArenaReportSync>(MSG_ARENA_REPORT_SYNC)) << name;
    for (const auto& [species, level] : pets) {
      Gm(*p.client, "addpet " + std::to_string(species) + " " + std::to_string(level));
      const auto got = p->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC);
      EXPECT_TRUE(got);
      if (got) p.pets.push_back(got->petinfo().petobjid());
    }
    return p;
  }
  static std::uint64_t Add(ArenaPlayer& p, std::uint32_t team, std::uint64_t pet) {
    pb::MsgArenaAddpetToTeamReq req;
    req.set_petteamtype(team);
    req.set_petid(pet);
    p->Send(MSG_ARENA_ADDPET_TO_TEAM_REQ, req);
    const auto res = p->WaitFor<pb::MsgArenaAddpetToTeamRes>(MSG_ARENA_ADDPET_TO_TEAM_RES);
    EXPECT_TRUE(res);
    return res ? res->petid() : 99;
  }
  // Whether the server answered the type since the last call (a round trip makes "no" firm).
  static bool Answered(ScriptClient& c, MsgTypes type) {
    c.Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
    EXPECT_TRUE(c.WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC));
    const bool any = c.Unread(type) > 0;
    while (c.Unread(type) > 0) (void)c.WaitForFrame(type);
    return any;
  }
  // A free redraw, for the info push that follows it.
  static pb::MsgArenaInfoSync Redraw(ArenaPlayer& p) {
    pb::MsgArenaRefreshPlayerListReq req;
    req.set_costdiamond(false);
    p->Send(MSG_ARENA_REFRESH_PLAYER_LIST_REQ, req);
    EXPECT_TRUE(p->WaitFor<pb::MsgArenaRefreshPlayerListRes>(MSG_ARENA_REFRESH_PLAYER_LIST_RES));
    return p->WaitFor<pb::MsgArenaInfoSync>(MSG_ARENA_INFO_SYNC).value_or(pb::MsgArenaInfoSync());
  }
  // Plays the battle with skill slot 1 until it ends; the end record.
  static std::optional<pb::FightFinished> Fight(ScriptClient& c) {
    c.Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
    for (int round = 0; round < 80; ++round) {
      c.Pump(2);
      if (c.Unread(MSG_FIGHT_FINISHED) > 0) return c.WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
      c.SendFightCommand(kArenaSkillCommand, 1);
      if (!c.WaitForFrame(MSG_FIGHT_COMMAND_RESULT_SYNC)) return std::nullopt;
    }
    return std::nullopt;
  }

  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {17}; }};
};

TEST_F(ArenaTest, AWinOverTheRivalAboveSwapsThePlacesAndReportsToBoth) {
  ArenaPlayer b = Enter("Bo", {{1, 2}});
  EXPECT_EQ(b.info.rankindex(), 1u);
  EXPECT_EQ(b.info.arenainvite(), 5u);
  EXPECT_EQ(b.rivals.fightitems_size(), 0) << "nobody stands above the first place";
  EXPECT_EQ(Add(b, pb::ePAPTT_Defend, b.pets[0]), b.pets[0]);

  ArenaPlayer a = Enter("Al", {{4, 40}});
  EXPECT_EQ(a.info.rankindex(), 2u) << "a new role joins at the bottom";
  ASSERT_EQ(a.rivals.fightitems_size(), 1);
  EXPECT_EQ(a.rivals.fightitems(0).name(), "Bo");
  EXPECT_EQ(a.rivals.fightitems(0).arenapetinfos_size(), 1) << "Bo's defence team";
  EXPECT_EQ(Add(a, pb::ePAPTT_Attack, a.pets[0]), a.pets[0]);

  pb::MsgArenaFightReq fight;
  fight.set_index(0);
  a->Send(MSG_ARENA_FIGHT_REQ, fight);
  const auto begin = a->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(begin);
  EXPECT_EQ(begin->roomtype(), ServerArena::kRoomArena);
  const auto taken = a->WaitFor<pb::MsgArenaInfoSync>(MSG_ARENA_INFO_SYNC);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->arenainvite(), 4u);
  EXPECT_EQ(taken->leftaddinvitetime(), 3600u);
  const auto res = a->WaitFor<pb::MsgArenaFightRes>(MSG_ARENA_FIGHT_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->errorcode(), 0u);

  const auto end = Fight(*a.client);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->fightresult(), 1u) << "a level-40 pet beats a level-2 one";
  const auto aReport = a->WaitFor<pb::MsgArenaReportSync>(MSG_ARENA_REPORT_SYNC);
  const auto aInfo = a->WaitFor<pb::MsgArenaInfoSync>(MSG_ARENA_INFO_SYNC);
  const auto aRivals = a->WaitFor<pb::MsgArenaRefreshPlayerListRes>(MSG_ARENA_REFRESH_PLAYER_LIST_RES);
  ASSERT_TRUE(aReport && aInfo && aRivals);
  ASSERT_EQ(aReport->arenareportinfo_size(), 1);
  EXPECT_EQ(aReport->arenareportinfo(0).otherplayername(), "Bo");
  const std::uint64_t aId = aReport->arenareportinfo(0).winuserid();
  EXPECT_EQ(aInfo->rankindex(), 1u);
  EXPECT_EQ(aInfo->wincnt(), 1u);
  EXPECT_GT(aInfo->arenapoint(), 0u);
  // The rank events' score tiers hear the settled points at once, without a new entry.
  a->Pump();
  const auto standing = a->TakeAll<pb::MsgRankBaseInfoSync>(MSG_RANK_BASEINFO_SYNC);
  ASSERT_FALSE(standing.empty());
  EXPECT_EQ(standing.back().maxarenapoint(), aInfo->arenapoint());
  ASSERT_EQ(aRivals->fightitems_size(), 1);
  EXPECT_TRUE(aRivals->fightitems(0).isdeafeated());

  const auto bReport = b->WaitFor<pb::MsgArenaReportSync>(MSG_ARENA_REPORT_SYNC);
  const auto bInfo = b->WaitFor<pb::MsgArenaInfoSync>(MSG_ARENA_INFO_SYNC);
  const auto bDefeats = b->WaitFor<pb::MsgArenaDefeatedInfoSync>(MSG_ARENA_DEFEATED_INFO_SYNC);
  ASSERT_TRUE(bReport && bInfo && bDefeats);
  EXPECT_EQ(bReport->arenareportinfo(0).winuserid(), aId);
  EXPECT_EQ(bReport->arenareportinfo(0).otherplayername(), "Al");
  EXPECT_EQ(bInfo->rankindex(), 2u);
  EXPECT_EQ(bInfo->defensecnt(), 1u);
  ASSERT_EQ(bDefeats->defeateditems_size(), 1);
  EXPECT_EQ(bDefeats->defeateditems(0).winuserid(), aId);
  EXPECT_EQ(bDefeats->defeateditems(0).name(), "Al");

  // The ladder answers the places in order with the roles' names and grades.
  pb::MsgArenaRankListReq ladder;
  ladder.set_pageindex(1);
  b->Send(MSG_ARENA_RANK_LIST_REQ, ladder);
  const auto ranks = b->WaitFor<pb::MsgArenaRankListRes>(MSG_ARENA_RANK_LIST_RES);
  ASSERT_TRUE(ranks);
  ASSERT_EQ(ranks->msgranitems_size(), 2);
  EXPECT_EQ(ranks->msgranitems(0).name(), "Al");
  EXPECT_EQ(ranks->msgranitems(0).rankindex(), 1u);
  EXPECT_EQ(ranks->msgranitems(0).grade(), 1u);
  EXPECT_EQ(ranks->msgranitems(1).name(), "Bo");
  EXPECT_EQ(ranks->msgranitems(1).arenapoint(), 0u);

  // A beaten rival cannot be challenged again from the same list.
  a->Send(MSG_ARENA_FIGHT_REQ, fight);
  const auto again = a->WaitFor<pb::MsgArenaFightRes>(MSG_ARENA_FIGHT_RES);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->errorcode(), static_cast<std::uint32_t>(ServerArena::kNoSuchRival));

  // The invitation comes back after the refill time on the test clock.
  // (The clock also runs on while the test does, so the first look keeps a minute's margin.)
  ASSERT_GT(aInfo->leftaddinvitetime(), 3500u);
  harness.Server().Clock().Shift(aInfo->leftaddinvitetime() - 60);
  EXPECT_EQ(Redraw(a).arenainvite(), 4u);
  harness.Server().Clock().Shift(661);
  const pb::MsgArenaInfoSync refilled = Redraw(a);
  EXPECT_EQ(refilled.arenainvite(), 5u);
  EXPECT_EQ(refilled.leftaddinvitetime(), 0u);
}

TEST_F(ArenaTest, RefusalsChangeNothing) {
  ArenaPlayer b = Enter("Cy", {{1, 2}});
  ArenaPlayer a = Enter("Di", {{4, 5}});
  Gm(*a.client, "currency 2 100");
  ASSERT_TRUE(a->WaitForFrame(MSG_CURRENCY_NUMBER_SYNC));

  // A slot outside the rival list.
  pb::MsgArenaFightReq fight;
  fight.set_index(3);
  a->Send(MSG_ARENA_FIGHT_REQ, fight);
  const auto res = a->WaitFor<pb::MsgArenaFightRes>(MSG_ARENA_FIGHT_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->errorcode(), static_cast<std::uint32_t>(ServerArena::kNoSuchRival));
  EXPECT_FALSE(Answered(*a.client, MSG_FIGHT_BEGIN));

  // Another role's pet.
  EXPECT_EQ(Add(a, pb::ePAPTT_Attack, b.pets[0]), 0u);
  EXPECT_FALSE(Answered(*a.client, MSG_ARENA_PETTEAM_SYNC));

  // The first purchase of the day goes through; VIP 0 allows one.
  a->Send(MSG_ARENA_BUY_ARENAINVITE_REQ, pb::MsgArenaBuyArenaInviteReq());
  ASSERT_TRUE(a->WaitForFrame(MSG_ARENA_BUY_ARENAINVITE_RES));
  const auto bought = a->WaitFor<pb::MsgArenaInfoSync>(MSG_ARENA_INFO_SYNC);
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->arenainvite(), 6u);
  EXPECT_EQ(bought->todaybuyinvitecnt(), 1u);
  EXPECT_TRUE(Answered(*a.client, MSG_CURRENCY_NUMBER_SYNC)) << "the price was taken";
  a->Send(MSG_ARENA_BUY_ARENAINVITE_REQ, pb::MsgArenaBuyArenaInviteReq());
  EXPECT_TRUE(a->WaitForFrame(MSG_ARENA_BUY_ARENAINVITE_RES)) << "a refused purchase is answered too";
  const auto refused = a->WaitFor<pb::MsgArenaInfoSync>(MSG_ARENA_INFO_SYNC);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->arenainvite(), 6u) << "the unchanged state follows the answer";
  EXPECT_FALSE(Answered(*a.client, MSG_CURRENCY_NUMBER_SYNC)) << "no diamonds were taken";

  const pb::MsgArenaInfoSync after = Redraw(a);
  EXPECT_EQ(after.arenainvite(), 6u);
  EXPECT_EQ(after.todaybuyinvitecnt(), 1u);
  EXPECT_EQ(after.rankindex(), 2u);
}

TEST_F(ArenaTest, ADefencePetIsNotGivenUp) {
  // Team places 1 to 3; the lead (1) is kept anyway as the follow pet.
  ArenaPlayer a = Enter("Ed", {{1, 3}, {4, 3}, {1, 4}});
  EXPECT_EQ(Add(a, pb::ePAPTT_Defend, a.pets[1]), a.pets[1]);
  EXPECT_EQ(Add(a, pb::ePAPTT_Defend, a.pets[1]), 0u) << "no pet twice";
  EXPECT_EQ(Add(a, pb::ePAPTT_Attack, a.pets[2]), a.pets[2]);
  const auto release = [&a](std::uint32_t pos) {
    pb::MsgPetReleaseReq req;
    req.mutable_petposinfo()->set_container(1);
    req.mutable_petposinfo()->set_posindex(pos);
    a->Send(MSG_PET_RELEASE_REQ, req);
    EXPECT_TRUE(a->WaitFor<pb::MsgPetReleaseRes>(MSG_PET_RELEASE_RES));
    return Answered(*a.client, MSG_PET_DELETE_SYNC);
  };
  EXPECT_EQ(Add(a, pb::ePAPTT_Attack, a.pets[0]), 0u) << "no species twice";
  EXPECT_FALSE(release(2)) << "the defence pet stays";
  EXPECT_TRUE(release(3)) << "an attack pet may go";
}

std::int64_t Count(LocalServerHarness& harness, const std::string& sql) {
  ServerDb& db = harness.Server().Db();
  auto lock = db.Lock();
  ServerDb::Stmt s(db, sql.c_str());
  return s.Step() ? s.Int(0) : -1;
}

// The battle's record and the arena's note of the fight stand or fall together: a failed note
// leaves no stored battle whose result would be dropped after a restart.
TEST_F(ArenaTest, ABattleIsStoredOnlyWithTheArenasNoteOfIt) {
  ArenaPlayer b = Enter("Hal", {{1, 2}});
  EXPECT_EQ(Add(b, pb::ePAPTT_Defend, b.pets[0]), b.pets[0]);
  ArenaPlayer a = Enter("Ivy", {{4, 5}});
  EXPECT_EQ(Add(a, pb::ePAPTT_Attack, a.pets[0]), a.pets[0]);
  // The note cannot be written: its insert fails like a full disk.
  harness.Server().Db().Exec("CREATE TRIGGER arena_fights_fail BEFORE INSERT ON arena_fights BEGIN INSERT INTO missing VALUES (1); END;");
  pb::MsgArenaFightReq fight;
  fight.set_index(0);
  a->Send(MSG_ARENA_FIGHT_REQ, fight);
  EXPECT_FALSE(a->WaitForFrame(MSG_ARENA_FIGHT_RES)) << "the failed challenge closes the connection";
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM battles"), 0);
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM arena_fights"), 0);
}

// A fight-back clears the defeat entry it answers (pushed as a deletion), and a battle under way
// at a stop still counts when it ends after the restart.
TEST_F(ArenaTest, AFightBackClearsItsDefeatAndAStopSettlesTheBattleUnderWay) {
  ArenaPlayer b = Enter("Fay", {{1, 2}});
  EXPECT_EQ(Add(b, pb::ePAPTT_Defend, b.pets[0]), b.pets[0]);
  ArenaPlayer a = Enter("Gus", {{4, 40}});
  EXPECT_EQ(Add(a, pb::ePAPTT_Attack, a.pets[0]), a.pets[0]);
  EXPECT_EQ(Add(a, pb::ePAPTT_Defend, a.pets[0]), a.pets[0]);
  pb::MsgArenaFightReq fight;
  fight.set_index(0);
  a->Send(MSG_ARENA_FIGHT_REQ, fight);
  ASSERT_TRUE(a->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
  const auto end = Fight(*a.client);
  ASSERT_TRUE(end);
  ASSERT_EQ(end->fightresult(), 1u);
  const auto defeats = b->WaitFor<pb::MsgArenaDefeatedInfoSync>(MSG_ARENA_DEFEATED_INFO_SYNC);
  ASSERT_TRUE(defeats && defeats->defeateditems_size() == 1);
  const std::uint64_t winner = defeats->defeateditems(0).winuserid();
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM arena_fights"), 0);

  EXPECT_EQ(Add(b, pb::ePAPTT_Attack, b.pets[0]), b.pets[0]);
  pb::MsgArenaFightDeafeatedReq back;
  back.set_userid(winner);
  b->Send(MSG_ARENA_FIGHT_DEFEATED_USER_REQ, back);
  const auto gone = b->WaitFor<pb::MsgArenaDefeatedDeleteSync>(MSG_ARENA_DEFEATED_DELETE_SYNC);
  ASSERT_TRUE(gone);
  EXPECT_EQ(std::vector<std::uint64_t>(gone->winuserid().begin(), gone->winuserid().end()), std::vector<std::uint64_t>{winner});
  const auto res = b->WaitFor<pb::MsgArenaFightDeafeatedRes>(MSG_ARENA_FIGHT_DEFEATED_USER_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->errorcode(), 0u);
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM arena_defeats"), 0);
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM arena_fights"), 1);
  EXPECT_EQ(Count(harness, "SELECT MIN(invites) FROM arena_roles"), 4) << "the fight-back took an invitation";

  // The battle outlives a stop; its end after the restart still counts, once.
  b.client.reset();
  a.client.reset();
  harness.Restart();
  ArenaPlayer again = Enter("Fay", {});
  EXPECT_EQ(again.info.arenainvite(), 4u);
  ASSERT_TRUE(again->WaitFor<pb::MsgFieldPetInfoSync>(MSG_FIELDPET_INFO_SYNC)) << "the battle is offered again";
  pb::MsgFieldPetContinueFightReq resume;
  resume.set_iscontinuefight(true);
  again->Send(MSG_FIELDPET_CONTINUEFIGHT_REQ, resume);
  ASSERT_TRUE(again->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
  const auto backEnd = Fight(*again.client);
  ASSERT_TRUE(backEnd);
  EXPECT_NE(backEnd->fightresult(), 1u) << "a level-2 pet loses to a level-40 one";
  const auto report = again->WaitFor<pb::MsgArenaReportSync>(MSG_ARENA_REPORT_SYNC);
  ASSERT_TRUE(report && report->arenareportinfo_size() == 1);
  EXPECT_EQ(report->arenareportinfo(0).winuserid(), winner);
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM arena_fights"), 0);
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM arena_reports"), 4) << "two reports for each of the two battles";
  EXPECT_EQ(Count(harness, "SELECT defences FROM arena_roles WHERE role = " + std::to_string(winner)), 1);
}

// The ladder names each place from its role, a wanderer from its own table, and a place holding
// neither with the empty face.
TEST_F(ArenaTest, TheLadderNamesRolesWanderersAndEmptyPlaces) {
  ArenaPlayer a = Enter("Hal", {});
  harness.Server().Db().Exec(
      "INSERT INTO wanderers (dbid, object_id, scene_id, slot, name, role_type, outfit, x, y, z, next_point)"
      " VALUES (900001, 1, 101, 0, 'Wen', 2, '', 0, 0, 0, 0);"
      "INSERT INTO arena_roles (role, place, point, invites, next_invite, buy_day, buys_today, free_refresh, attacks, defences,"
      " wins, streak) VALUES (900001, 2, 7, 5, 0, 0, 0, 0, 0, 0, 0, 0), (900002, 3, 9, 5, 0, 0, 0, 0, 0, 0, 0, 0);");
  pb::MsgArenaRankListReq ladder;
  ladder.set_pageindex(1);
  a->Send(MSG_ARENA_RANK_LIST_REQ, ladder);
  const auto ranks = a->WaitFor<pb::MsgArenaRankListRes>(MSG_ARENA_RANK_LIST_RES);
  ASSERT_TRUE(ranks);
  ASSERT_EQ(ranks->msgranitems_size(), 3);
  struct Want {
    const char* name;
    std::uint32_t place, point, lv, head, roleType;
  };
  const Want wants[] = {{"Hal", 1, 0, 1, 1, 0}, {"Wen", 2, 7, 1, 1, 2}, {"", 3, 9, 1, 1, 0}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const pb::MsgArenaRankItem& item = ranks->msgranitems(i);
    EXPECT_EQ(item.name(), wants[i].name);
    EXPECT_EQ(item.rankindex(), wants[i].place);
    EXPECT_EQ(item.arenapoint(), wants[i].point);
    EXPECT_EQ(item.lv(), wants[i].lv);
    EXPECT_EQ(item.headimage(), wants[i].head);
    if (i > 0) { EXPECT_EQ(item.roletype(), wants[i].roleType); }
  }
}


TEST_F(ArenaTest, TheWeekTurnGrantsEachRolesGradeRewardOnceAlsoOverARestart) {
  const auto weekly = [this](const char* sql) {
    ServerDb::Stmt s(harness.Server().Db(), sql);
    return s.Step() ? s.Int(0) : -1;
  };
  // The diamonds of a reward push, 0 without them.
  const auto diamonds = [](const pb::MsgCommonRewardInfoSync& sync) {
    for (const auto& c : sync.currencyinfo()) {
      if (c.currency() == static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond)) return c.cynumber();
    }
    return 0u;
  };
  ArenaPlayer a = Enter("anna", {});
  ArenaPlayer b = Enter("ben", {});
  b->Close();
  // The server notices the closed connection on its own I/O thread: ben must be away at the turn.
  const auto rolesOnline = [this] {
    const auto entries = harness.Server().Game().SessionEntries();
    return std::count_if(entries.begin(), entries.end(), [](const SessionEntry& e) { return e.roleDbid != 0; });
  };
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
       rolesOnline() > 1 && std::chrono::steady_clock::now() < until;) {
    std::this_thread::yield();
  }
  ASSERT_EQ(rolesOnline(), 1);
  EXPECT_EQ(weekly("SELECT COUNT(*) FROM arena_weekly"), 0);

  // A week on: the turn grants both roles, and the role in the world sees it at once.
  harness.Server().Clock().Shift(7 * 86400);
  harness.Server().Game().RunSecond();
  const auto shown = a->WaitFor<pb::MsgCommonRewardInfoSync>(MSG_COMMONREWARD_INFO_SYNC);
  ASSERT_TRUE(shown);
  EXPECT_GT(diamonds(*shown), 0u);
  EXPECT_EQ(weekly("SELECT COUNT(*) FROM arena_weekly"), 2);
  EXPECT_EQ(weekly("SELECT COUNT(*) FROM arena_weekly WHERE announced = 0"), 1);
  harness.Server().Game().RunSecond();
  EXPECT_FALSE(Answered(*a.client, MSG_COMMONREWARD_INFO_SYNC));
  a->Close();

  // After a restart in the same week nothing is granted twice; the role away at the turn is told
  // on its entry.
  harness.Restart();
  harness.Server().Clock().Shift(7 * 86400);
  harness.Server().Game().RunSecond();
  auto ben = harness.NewClient();
  ASSERT_TRUE(ben->Play("device-ben", "ben"));
  const auto told = ben->WaitFor<pb::MsgCommonRewardInfoSync>(MSG_COMMONREWARD_INFO_SYNC);
  ASSERT_TRUE(told);
  EXPECT_GT(diamonds(*told), 0u);
  EXPECT_EQ(weekly("SELECT COUNT(*) FROM arena_weekly"), 2);
  EXPECT_EQ(weekly("SELECT COUNT(*) FROM arena_weekly WHERE announced = 0"), 0);
}

TEST_F(ArenaTest, TheReadyCommandPutsTheRoleLastWithFullInvitationsAndRivalsThatCanDefend) {
  ArenaPlayer a = Enter("anna", {{1, 5}});
  ArenaPlayer b = Enter("ben", {{1, 5}});
  ASSERT_LT(a.info.rankindex(), b.info.rankindex());
  // Anna goes below Ben; Ben has no defence team, so Anna is left without rivals.
  Gm(*a.client, "arena ready");
  const auto aInfo = a->WaitFor<pb::MsgArenaInfoSync>(MSG_ARENA_INFO_SYNC);
  ASSERT_TRUE(aInfo);
  EXPECT_EQ(aInfo->rankindex(), b.info.rankindex());
  EXPECT_EQ(aInfo->arenainvite(), 5u);
  const auto aTeams = a->WaitFor<pb::MsgArenaPetTeamSync>(MSG_ARENA_PETTEAM_SYNC);
  ASSERT_TRUE(aTeams);
  EXPECT_EQ(std::vector<std::uint64_t>(aTeams->attackpetids().begin(), aTeams->attackpetids().end()), a.pets);
  EXPECT_EQ(std::vector<std::uint64_t>(aTeams->defendpetids().begin(), aTeams->defendpetids().end()), a.pets);
  const auto aRivals = a->WaitFor<pb::MsgArenaRefreshPlayerListRes>(MSG_ARENA_REFRESH_PLAYER_LIST_RES);
  ASSERT_TRUE(aRivals);
  EXPECT_EQ(aRivals->fightitems_size(), 0);
  // Ben readied in turn finds Anna above him, now with her defence team.
  Gm(*b.client, "arena ready");
  ASSERT_TRUE(b->WaitFor<pb::MsgArenaInfoSync>(MSG_ARENA_INFO_SYNC));
  const auto bRivals = b->WaitFor<pb::MsgArenaRefreshPlayerListRes>(MSG_ARENA_REFRESH_PLAYER_LIST_RES);
  ASSERT_TRUE(bRivals);
  ASSERT_EQ(bRivals->fightitems_size(), 1);
  EXPECT_EQ(bRivals->fightitems(0).name(), "anna");
  EXPECT_FALSE(bRivals->fightitems(0).isdeafeated());
}

TEST_F(ArenaTest, TheWeekCommandPaysEachRoleItsRunningWeekOnceAndTheTurnPaysItNoMore) {
  const auto count = [this](const char* sql) {
    ServerDb::Stmt s(harness.Server().Db(), sql);
    return s.Step() ? s.Int(0) : -1;
  };
  ArenaPlayer a = Enter("anna", {{1, 5}});
  EXPECT_EQ(a.info.arenatitletype(), 0u);
  Gm(*a.client, "arena week");
  ASSERT_TRUE(a->WaitFor<pb::MsgCommonRewardInfoSync>(MSG_COMMONREWARD_INFO_SYNC));
  const auto info = a->WaitFor<pb::MsgArenaInfoSync>(MSG_ARENA_INFO_SYNC);
  ASSERT_TRUE(info);
  EXPECT_NE(info->arenatitletype(), 0u) << "the title of the role's grade row";
  EXPECT_EQ(count("SELECT COUNT(*) FROM arena_weekly WHERE paid = 1"), 1);
  // Again in the same week (the ready command's push after it shows it ran): nothing more.
  Gm(*a.client, "arena week");
  Gm(*a.client, "arena ready");
  ASSERT_TRUE(a->WaitFor<pb::MsgArenaInfoSync>(MSG_ARENA_INFO_SYNC));
  EXPECT_FALSE(Answered(*a.client, MSG_COMMONREWARD_INFO_SYNC));
  // Another role's command in the same week pays that role its own week.
  ArenaPlayer b = Enter("ben", {{1, 5}});
  Gm(*b.client, "arena week");
  ASSERT_TRUE(b->WaitFor<pb::MsgCommonRewardInfoSync>(MSG_COMMONREWARD_INFO_SYNC));
  const auto benInfo = b->WaitFor<pb::MsgArenaInfoSync>(MSG_ARENA_INFO_SYNC);
  ASSERT_TRUE(benInfo);
  EXPECT_NE(benInfo->arenatitletype(), 0u);
  // At the week's real turn that week is paid already to both.
  harness.Server().Clock().Shift(7 * 86400);
  harness.Server().Game().RunSecond();
  EXPECT_FALSE(Answered(*a.client, MSG_COMMONREWARD_INFO_SYNC));
  EXPECT_FALSE(Answered(*b.client, MSG_COMMONREWARD_INFO_SYNC));
  EXPECT_EQ(count("SELECT COUNT(*) FROM arena_weekly"), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM arena_weekly WHERE paid = 0"), 0);
}


// The server's weekday (0 Sunday) with the clock as it stands.
std::int64_t ServerWeekday(LocalServerHarness& harness) { return (harness.Server().Clock().Now() / 86400 + 4) % 7; }

// Moves the server clock on to the next day of that weekday (a week on when it is that day now).
void ShiftToWeekday(LocalServerHarness& harness, std::int64_t day) {
  const std::int64_t now = ServerWeekday(harness);
  const std::int64_t ahead = ((day - now) % 7 + 7) % 7;
  harness.Server().Clock().Shift((ahead == 0 ? 7 : ahead) * 86400);
}


TEST_F(ArenaTest, PointsComeFromTheirOwnRowsPerWinAndPerDefence) {
  ArenaPlayer bo = Enter("Bo", {{1, 2}});
  ArenaPlayer al = Enter("Al", {{4, 40}});
  ASSERT_EQ(Add(bo, pb::ePAPTT_Defend, bo.pets[0]), bo.pets[0]);
  ASSERT_EQ(Add(bo, pb::ePAPTT_Attack, bo.pets[0]), bo.pets[0]);
  ASSERT_EQ(Add(al, pb::ePAPTT_Attack, al.pets[0]), al.pets[0]);
  ASSERT_EQ(Add(al, pb::ePAPTT_Defend, al.pets[0]), al.pets[0]);
  ASSERT_EQ(al.rivals.fightitems_size(), 1);
  const auto challenge = [](ArenaPlayer& p) {
    pb::MsgArenaFightReq fight;
    fight.set_index(0);
    p->Send(MSG_ARENA_FIGHT_REQ, fight);
    const auto res = p->WaitFor<pb::MsgArenaFightRes>(MSG_ARENA_FIGHT_RES);
    EXPECT_TRUE(res && res->errorcode() == 0);
    return Fight(*p.client);
  };
  // The points of the last info push, after a round trip.
  const auto points = [](ArenaPlayer& p) {
    while (p->Unread(MSG_SERVER_TIME_STAMP_SYNC) > 0) (void)p->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC);
    p->Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
    EXPECT_TRUE(p->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC));
    pb::MsgArenaInfoSync last;
    last.set_arenapoint(999);
    while (p->Unread(MSG_ARENA_INFO_SYNC) > 0) last = p->WaitFor<pb::MsgArenaInfoSync>(MSG_ARENA_INFO_SYNC).value_or(last);
    return last.arenapoint();
  };

  // Al wins: the per-win row's 30, not the grade row's 3000 points needed.
  const auto won = challenge(al);
  ASSERT_TRUE(won);
  ASSERT_EQ(won->fightresult(), 1u);
  EXPECT_EQ(points(al), 30u);
  EXPECT_EQ(points(bo), 0u) << "a lost defence adds nothing";

  // Bo, now below, loses against Al's defence: Al gains the per-defence row's 10, Bo nothing.
  ASSERT_EQ(Redraw(bo).rankindex(), 2u);
  const auto lost = challenge(bo);
  ASSERT_TRUE(lost);
  ASSERT_EQ(lost->fightresult(), 2u);
  EXPECT_EQ(points(bo), 0u);
  EXPECT_EQ(points(al), 40u);
}

TEST_F(ArenaTest, TheWeekdayRuleRefusesAChallengeOnARestrictedDayAndTakesNoInvitation) {
  ArenaPlayer bo = Enter("Bo", {{1, 2}});
  // Species 11 is normal and flying: admitted on Mondays, not on Tuesdays.
  ArenaPlayer al = Enter("Al", {{11, 20}});
  ASSERT_EQ(Add(bo, pb::ePAPTT_Defend, bo.pets[0]), bo.pets[0]);
  ShiftToWeekday(harness, 1);
  ASSERT_EQ(Add(al, pb::ePAPTT_Attack, al.pets[0]), al.pets[0]);
  al->Send(MSG_ARENA_PETATTR_REQ, pb::MsgArenaPetAttrReq());
  const auto rule = al->WaitFor<pb::MsgArenaPetAttrRes>(MSG_ARENA_PETATTR_RES);
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule->daypetattr_size(), 7);

  ShiftToWeekday(harness, 2);
  const std::uint32_t invites = Redraw(al).arenainvite();
  pb::MsgArenaFightReq fight;
  fight.set_index(0);
  al->Send(MSG_ARENA_FIGHT_REQ, fight);
  const auto res = al->WaitFor<pb::MsgArenaFightRes>(MSG_ARENA_FIGHT_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->errorcode(), static_cast<std::uint32_t>(ServerArena::kAttributeBarred));
  EXPECT_FALSE(Answered(*al.client, MSG_FIGHT_BEGIN));
  harness.Server().Clock().Shift(ServerArena::kFreeRefreshSeconds);
  EXPECT_EQ(Redraw(al).arenainvite(), invites) << "no invitation taken";
  // The pet may no longer join the attack team on the restricted day either.
  ArenaPlayer cy = Enter("Cy", {{11, 5}});
  EXPECT_EQ(Add(cy, pb::ePAPTT_Attack, cy.pets[0]), 0u);
}

TEST_F(ArenaTest, AWeekWhoseGrantIsRefusedStaysOwedAndIsPaidOnceOnTheNextEntryWithItsTitle) {
  const auto sql = [this](const std::string& q) {
    ServerDb::Stmt s(harness.Server().Db(), q.c_str());
    return s.Step() ? s.Int(0) : -1;
  };
  ArenaPlayer anna = Enter("anna", {});
  const std::int64_t annaId = sql("SELECT dbid FROM roles WHERE name = 'anna'");
  const auto runes = [&] { return sql("SELECT COUNT(*) FROM rune_bag WHERE role = " + std::to_string(annaId)); };
  const std::int64_t runesBefore = runes();
  const std::string diamonds = "UPDATE currencies SET amount = ? WHERE role = " + std::to_string(annaId) + " AND type = " +
                               std::to_string(static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond));
  {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    db.Exec("INSERT OR IGNORE INTO currencies (role, type, amount) VALUES (" + std::to_string(annaId) + ", " +
            std::to_string(static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond)) + ", 0)");
    // The diamonds cannot take the week's reward: the grant is refused whole.
    ServerDb::Stmt s(db, diamonds.c_str());
    s.Bind(1, std::numeric_limits<std::int64_t>::max() - 10).Run();
  }
  harness.Server().Clock().Shift(7 * 86400);
  harness.Server().Game().RunSecond();
  EXPECT_FALSE(Answered(*anna.client, MSG_COMMONREWARD_INFO_SYNC));
  EXPECT_EQ(sql("SELECT COUNT(*) FROM arena_weekly WHERE paid = 0"), 1) << "the week is owed";
  EXPECT_EQ(runes(), runesBefore);
  anna->Close();
  {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db, diamonds.c_str());
    s.Bind(1, std::int64_t{0}).Run();
  }

  // On the next entry the week is paid: the rewards, the rune gift bag and the grade row's title.
  auto back = harness.NewClient();
  ASSERT_TRUE(back->Play("device-anna", "anna"));
  const auto told = back->WaitFor<pb::MsgCommonRewardInfoSync>(MSG_COMMONREWARD_INFO_SYNC);
  ASSERT_TRUE(told);
  EXPECT_EQ(sql("SELECT COUNT(*) FROM arena_weekly WHERE paid = 0"), 0);
  EXPECT_EQ(runes(), runesBefore + 3) << "grade 1's gift bag of three runes";
  EXPECT_GT(sql("SELECT amount FROM currencies WHERE type = 2 AND role = " + std::to_string(annaId)), 0);
  const auto info = back->WaitFor<pb::MsgArenaInfoSync>(MSG_ARENA_INFO_SYNC);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->arenatitletype(), 103u) << "the title of grade 1's row";
  back->Close();

  // Once: a third entry pays nothing more, and its arena info carries the title.
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "anna"));
  const auto base = again->WaitFor<pb::MsgArenaInfoSync>(MSG_ARENA_INFO_SYNC);
  ASSERT_TRUE(base);
  EXPECT_EQ(base->arenatitletype(), 103u);
  EXPECT_FALSE(Answered(*again, MSG_COMMONREWARD_INFO_SYNC));
  EXPECT_EQ(runes(), runesBefore + 3);
}

// A server stopped over two week turns settles both weeks when it next runs, each once and each
// by the ladder's places (which nothing moved while it was stopped): the role holds two weeks of
// its grade row, and a later run of the same week pays nothing more.
TEST_F(ArenaTest, AServerStoppedOverTwoWeekTurnsPaysEachMissedWeekOnce) {
  const auto sql = [this](const std::string& q) {
    ServerDb::Stmt s(harness.Server().Db(), q.c_str());
    return s.Step() ? s.Int(0) : -1;
  };
  ArenaPlayer anna = Enter("anna", {});
  const std::string role = std::to_string(sql("SELECT dbid FROM roles WHERE name = 'anna'"));
  const auto held = [&] {
    const auto currency = [&](eCurrencyType type) {
      return std::max<std::int64_t>(0, sql("SELECT amount FROM currencies WHERE role = " + role +
                                           " AND type = " + std::to_string(static_cast<std::uint32_t>(type))));
    };
    return std::array<std::int64_t, 3>{currency(eCurrencyType::eCT_Diamond), currency(eCurrencyType::eCT_Gold),
                                       sql("SELECT COUNT(*) FROM rune_bag WHERE role = " + role)};
  };
  const auto before = held();
  ASSERT_LE(anna.info.rankindex(), 10u) << "a place of grade 1";
  anna->Close();

  harness.Restart();
  harness.Server().Clock().Shift(14 * 86400);
  auto back = harness.NewClient();
  ASSERT_TRUE(back->Play("device-anna", "anna"));
  for (int week = 0; week < 2; ++week) EXPECT_TRUE(back->WaitFor<pb::MsgCommonRewardInfoSync>(MSG_COMMONREWARD_INFO_SYNC)) << week;
  EXPECT_FALSE(Answered(*back, MSG_COMMONREWARD_INFO_SYNC));
  EXPECT_EQ(sql("SELECT COUNT(DISTINCT week) FROM arena_weekly WHERE paid = 1 AND role = " + role), 2);
  // Grade 1's row each week: 500 diamonds, 10000 gold and a gift bag of three runes.
  EXPECT_EQ(held(), (std::array<std::int64_t, 3>{before[0] + 2 * 500, before[1] + 2 * 10000, before[2] + 2 * 3}));
  back->Close();

  harness.Restart();
  harness.Server().Clock().Shift(14 * 86400);
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "anna"));
  EXPECT_FALSE(Answered(*again, MSG_COMMONREWARD_INFO_SYNC));
  EXPECT_EQ(sql("SELECT COUNT(*) FROM arena_weekly WHERE role = " + role), 2);
  EXPECT_EQ(held(), (std::array<std::int64_t, 3>{before[0] + 2 * 500, before[1] + 2 * 10000, before[2] + 2 * 3}));
}

}  // namespace
