#include "tools/localserver/core/battle/battle_feature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "battle/room/fight_room.h"
#include "proto/currency.pb.h"
#include "proto/field_pet.pb.h"
#include "proto/fight.pb.h"
#include "proto/misc.pb.h"
#include "engine/log/log.h"
#include "proto/gm_command.pb.h"
#include "proto/mail.pb.h"
#include "proto/pet.pb.h"
#include "proto/shiny_pet_come.pb.h"
#include "proto/walk.pb.h"
#include "proto/fatigue.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kSkill = 0;
constexpr std::uint32_t kSwitch = 1;
constexpr std::uint32_t kItem = 2;
constexpr std::uint32_t kRun = 3;
constexpr std::uint32_t kSurrender = 4;

class BattleFeatureTest : public ::testing::Test {
 protected:
  static void Gm(ScriptClient& c, const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    c.Send(MSG_GM_COMMAND, gm);
  }
  // A role in the world with the team pets given as (species, level).
  std::unique_ptr<ScriptClient> Player(const std::string& name, const std::vector<std::pair<int, int>>& team) {
    auto c = harness.NewClient();
    const auto self = c->Play("device-" + name, name);
    EXPECT_TRUE(self);
    if (self) roleId = self->dbid();
    for (const auto& [species, level] : team) {
      Gm(*c, "addpet " + std::to_string(species) + " " + std::to_string(level));
      EXPECT_TRUE(c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
    }
    return c;
  }
  // The gold the role holds as its last currency push said (every push read).
  static std::uint64_t HeldGold(ScriptClient& c) {
    c.Pump(3);
    std::uint64_t gold = 0;
    while (c.Unread(MSG_CURRENCY_NUMBER_SYNC) > 0) {
      const auto sync = c.WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
      if (!sync) break;
      for (const auto& n : sync->currencynumber()) {
        if (n.type() == 1) gold = n.number();
      }
    }
    return gold;
  }
  static std::optional<pb::FightBegin> Wild(ScriptClient& c, int species, int level) {
    Gm(c, "fight wild " + std::to_string(species) + " " + std::to_string(level));
    return c.WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  }
  // The enter-scene exchange; the first command state.
  static std::optional<pb::FightSwitchStateSync> Enter(ScriptClient& c) {
    c.Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
    if (!c.WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED)) return std::nullopt;
    return c.WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
  }
  static void Use(ScriptClient& c, std::uint32_t type, std::uint32_t param1, std::uint32_t target = 1,
                  std::uint32_t ballHitType = 0, std::uint32_t fightPos = 1) {
    pb::FightUseCommand use;
    auto& cmd = *use.mutable_command();
    if (ballHitType != 0) {
      cmd.mutable_ballparam()->set_ballhittype(ballHitType);
      cmd.mutable_ballparam()->set_curvevalue(0);
    }
    cmd.set_fightposindex(fightPos);
    cmd.set_commandtype(type);
    cmd.set_targetfightposindex(target);
    cmd.set_param1(param1);
    cmd.set_param2(0);
    cmd.set_param3(0);
    c.Send(MSG_FIGHT_USE_COMMAND, use);
  }
  // One resolved round: the resolving state and the results.
  static std::optional<pb::FightCommandResultSync> Round(ScriptClient& c, std::uint32_t type, std::uint32_t param1,
                                                         std::uint32_t ballHitType = 0) {
    Use(c, type, param1, 1, ballHitType);
    const auto resolving = c.WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
    EXPECT_TRUE(resolving && resolving->roomstate() == 1);
    return c.WaitFor<pb::FightCommandResultSync>(MSG_FIGHT_COMMAND_RESULT_SYNC);
  }

  // Balls of catch rate 5 and 100, a honey, the shiny, temper and stamina flutes and two 20-point
  // potions in every role's bag.
  LocalServerHarness harness{[](LocalServerOptions& o) {
    o.demoItems = {{100000, 3}, {100003, 2}, {170001, 1}, {90101, 1}, {90102, 1}, {90103, 1}, {1001, 2}};
  }};
  std::uint64_t roleId = 0;
};

// Plays skill slot 1 until the battle ends; the finish record.
std::optional<pb::FightFinished> FightToTheEnd(ScriptClient& c) {
  for (int round = 0; round < 60; ++round) {
    c.SendFightCommand(0, 1);
    if (!c.WaitForFrame(MSG_FIGHT_COMMAND_RESULT_SYNC)) return std::nullopt;
    c.Pump(3);
    if (c.Unread(MSG_FIGHT_FINISHED) > 0) return c.WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
    if (c.Unread(MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC) > 0) return std::nullopt;
  }
  return std::nullopt;
}

// A report naming no area inside the route's grass counts all the same: the area is the one under
// the stored position, so the third such report with steps meets a wild pet of the grass.
TEST_F(BattleFeatureTest, AReportNamingNoAreaInsideOneCountsTowardsAnEncounter) {
  auto c = Player("Nell", {{1, 6}});
  ASSERT_TRUE(c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  c->ReportWalk(101, 30, 0, 0, 0);  // the convey to the route
  ASSERT_TRUE(c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  c->ReportWalk(102, 40, 30, 2, 0);
  c->ReportWalk(102, 41, 30, 2, 0);
  ASSERT_TRUE(c->RoundTrip());
  EXPECT_EQ(c->Unread(MSG_FIGHT_BEGIN), 0u);
  c->ReportWalk(102, 42, 30, 2, 0);
  const auto begin = c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(begin);
  const auto wild = std::find_if(begin->fightpets().begin(), begin->fightpets().end(),
                                 [](const pb::FightPet& p) { return p.ownplayerid() == kWildPetOwnerId; });
  ASSERT_NE(wild, begin->fightpets().end());
  EXPECT_TRUE(wild->petcfgid() == 11 || wild->petcfgid() == 14) << wild->petcfgid();
}

TEST_F(BattleFeatureTest, TheThirdPetAreaReportWithStepsMeetsAWildPet) {
  auto c = Player("Anna", {{1, 6}, {4, 5}});
  ASSERT_TRUE(c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  // The town's only pet-area row has no weight: no encounter there, however long the walk.
  for (int i = 0; i < 4; ++i) c->ReportWalk(101, 12, 10, 5, 1);
  c->ReportWalk(101, 30, 0, 0, 0);  // the convey to the route
  ASSERT_TRUE(c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  c->ReportWalk(102, 40, 30, 4, 1);
  c->ReportWalk(102, 40, 31, 0, 1);  // no steps: not counted
  c->ReportWalk(102, 40, 44, 3, 1);  // outside the areas, though the report names one
  c->ReportWalk(102, 41, 32, 2, 1);
  c->Pump();
  EXPECT_EQ(c->Unread(MSG_FIGHT_BEGIN), 0u);
  c->ReportWalk(102, 42, 32, 2, 1);
  const auto begin = c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(begin);
  EXPECT_EQ(begin->roomtype(), 1u);
  EXPECT_EQ(begin->battletype(), 1u);
  EXPECT_EQ(begin->monsternumbertype(), 1u);
  EXPECT_EQ(begin->playernumbertype(), 1u);
  EXPECT_EQ(begin->weathertype(), 1u);
  const std::uint64_t role = roleId;
  ASSERT_EQ(begin->fightpets_size(), 3);
  std::map<std::pair<std::uint64_t, std::uint32_t>, pb::FightPet> pets;
  for (const auto& p : begin->fightpets()) pets[{p.ownplayerid(), p.bagpetindex()}] = p;
  ASSERT_TRUE(pets.contains({role, 1}) && pets.contains({role, 2}) && pets.contains({kWildPetOwnerId, 1}));
  const pb::FightPet& wild = pets[{kWildPetOwnerId, 1}];
  // The area's weighted rows: species 11 or 14, one level below the lead pet.
  EXPECT_TRUE(wild.petcfgid() == 11 || wild.petcfgid() == 14) << wild.petcfgid();
  EXPECT_EQ(wild.level(), 5u);
  EXPECT_EQ(wild.hp(), wild.maxhp());
  EXPECT_EQ((pets[{role, 1}].petcfgid()), 1u);
  for (const auto* camp : {&begin->campainfo(), &begin->campbinfo()}) {
    ASSERT_EQ(camp->playerpos().index_size(), 1);
    ASSERT_EQ(camp->playerpos().id_size(), 1);
    ASSERT_EQ(camp->posmap_size(), 1);
    EXPECT_EQ(camp->posmap(0).fightpos(), 1u);
    EXPECT_EQ(camp->posmap(0).bagpos(), 1u);
  }
  EXPECT_EQ(begin->campainfo().playerpos().id(0), role);
  EXPECT_EQ(begin->campbinfo().playerpos().id(0), kWildPetOwnerId);
  ASSERT_EQ(begin->petchangeinfo_size(), 2);
  EXPECT_EQ(begin->petchangeinfo(0).petid(), (pets[{role, 1}].petobjid()));
  EXPECT_EQ(begin->petchangeinfo(1).petid(), wild.petobjid());
  // One battle at a time: more reports meet nothing while it is open.
  for (int i = 0; i < 3; ++i) c->ReportWalk(102, 42, 33, 2, 1);
  c->Pump();
  EXPECT_EQ(c->Unread(MSG_FIGHT_BEGIN), 0u);

  const auto state = Enter(*c);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->roomstate(), 0u);
  EXPECT_EQ(state->leftseconds(), 30u);
  ASSERT_EQ(state->roundinfo().petinfo_size(), 2);
  EXPECT_EQ(state->roundinfo().roundnumber(), 1u);
  EXPECT_EQ(state->roundinfo().petinfo(1).hp(), wild.hp());
}

// The pet area of an encounter is the one under the role's stored position: a report naming an
// area the role does not stand in counts for nothing there, and reports inside an area meet its
// pets whatever area they name.
TEST_F(BattleFeatureTest, AnEncounterTakesThePetAreaUnderTheStoredPositionNotTheOneTheReportNames) {
  auto c = Player("Pia", {{1, 6}});
  ASSERT_TRUE(c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  c->ReportWalk(101, 30, 0, 0, 0);  // the convey to the route
  ASSERT_TRUE(c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  // Outside both areas, naming the second (whose one pet, species 18, has all its weight).
  for (int i = 0; i < 5; ++i) c->ReportWalk(102, 15, 10 + i, 3, 2);
  ASSERT_TRUE(c->RoundTrip());
  EXPECT_EQ(c->Unread(MSG_FIGHT_BEGIN), 0u);
  // Inside the first area, still naming the second: counted from here, met from the first.
  c->ReportWalk(102, 40, 30, 3, 2);
  c->ReportWalk(102, 41, 30, 3, 2);
  ASSERT_TRUE(c->RoundTrip());
  EXPECT_EQ(c->Unread(MSG_FIGHT_BEGIN), 0u);
  c->ReportWalk(102, 42, 30, 3, 2);
  const auto begin = c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(begin);
  const auto wild = std::find_if(begin->fightpets().begin(), begin->fightpets().end(),
                                 [](const pb::FightPet& p) { return p.ownplayerid() == kWildPetOwnerId; });
  ASSERT_NE(wild, begin->fightpets().end());
  EXPECT_TRUE(wild->petcfgid() == 11 || wild->petcfgid() == 14) << wild->petcfgid();
}

TEST_F(BattleFeatureTest, APrioritySkillGoesFirstAndDamageShowsInTheNextRound) {
  auto c = Player("Anna", {{1, 9}});
  const auto begin = Wild(*c, 11, 3);  // opens with its priority skill
  ASSERT_TRUE(begin);
  ASSERT_TRUE(Enter(*c));
  const auto results = Round(*c, kSkill, 3);  // a status skill of the far quicker pet
  ASSERT_TRUE(results);
  ASSERT_EQ(results->commendresults_size(), 2);
  const auto& first = results->commendresults(0);
  const auto& second = results->commendresults(1);
  EXPECT_EQ(first.camptype(), 2u);
  EXPECT_EQ(second.camptype(), 1u);
  EXPECT_EQ(second.command().param1(), 3u);
  std::map<std::uint64_t, std::int32_t> change;
  for (const auto* r : {&first, &second}) {
    ASSERT_TRUE(r->has_skillresult());
    EXPECT_EQ(r->skillresult().subpp(), 1u);
    EXPECT_NE(r->skillresult().effectivecode(), 0u);
    ASSERT_EQ(r->skillresult().resultinfo_size(), 1);
    const auto& hit = r->skillresult().resultinfo(0);
    EXPECT_NE(hit.camptype(), r->camptype());
    change[hit.petid()] += hit.changehpvalue();
    // Each use names its skill, its caster (camp and field position) and its targets in order.
    const auto& pets = begin->fightpets();  // one pet a side
    const auto caster = std::find_if(pets.begin(), pets.end(), [&](const pb::FightPet& f) { return f.petobjid() != hit.petid(); });
    ASSERT_NE(caster, pets.end());
    const auto skill = std::find_if(caster->skillinfo().begin(), caster->skillinfo().end(),
                                    [&](const pb::FightPetSkill& k) { return k.skillindex() == r->command().param1(); });
    ASSERT_NE(skill, caster->skillinfo().end());
    EXPECT_EQ(r->skillresult().performanceskillid(), skill->skillid());
    EXPECT_EQ(r->command().fightposindex(), 1u);
  }
  // The flying strike hurts; the status skill changes no hit points.
  EXPECT_EQ(first.skillresult().useskillreturncode(), 0u);
  EXPECT_LT(first.skillresult().resultinfo(0).changehpvalue(), 0);
  EXPECT_FALSE(second.skillresult().resultinfo(0).has_changehpvalue());
  const auto next = c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->roomstate(), 0u);
  EXPECT_EQ(next->roundinfo().roundnumber(), 2u);
  for (const auto& p : next->roundinfo().petinfo()) {
    const auto was = std::find_if(begin->fightpets().begin(), begin->fightpets().end(),
                                  [&](const pb::FightPet& f) { return f.petobjid() == p.petid(); });
    ASSERT_NE(was, begin->fightpets().end());
    EXPECT_EQ(static_cast<std::int64_t>(p.hp()), static_cast<std::int64_t>(was->hp()) + change[p.petid()]);
    // Each side spent one power point of the slot it used.
    const int slot = p.petid() == first.skillresult().resultinfo(0).petid() ? 2 : 0;
    EXPECT_EQ(p.petskill(slot).curentpp() + 1, was->skillinfo(slot).curentpp());
  }
}

TEST_F(BattleFeatureTest, AFaintWithAReserveAsksForAReplacement) {
  auto c = Player("Anna", {{14, 1}, {4, 5}});
  ASSERT_TRUE(Wild(*c, 6, 30));
  ASSERT_TRUE(Enter(*c));
  EXPECT_FALSE(FightToTheEnd(*c));
  const auto wait = c->WaitFor<pb::FightWaitChoosePetDeathSync>(MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC);
  ASSERT_TRUE(wait);
  ASSERT_EQ(wait->userid_size(), 1);
  EXPECT_EQ(wait->waitingseconds(), 30u);
  c->Pump();
  while (c->Unread(MSG_FIGHT_SWITCH_STATE_SYNC) > 0) c->WaitForFrame(MSG_FIGHT_SWITCH_STATE_SYNC);
  // Neither a command nor the fainted pet is taken meanwhile.
  Use(*c, kSkill, 1);
  pb::FightPetDeathChooseReq choose;
  choose.mutable_posmap()->set_fightpos(1);
  choose.mutable_posmap()->set_bagpos(1);
  c->Send(MSG_FIGHT_PET_DEATH_CHOOSE_REQ, choose);
  // Refused: answered in camp 0, which switches no pet.
  const auto refused = c->WaitFor<pb::FightPetDeathChooseRes>(MSG_FIGHT_PET_DEATH_CHOOSE_RES);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->camptype(), 0u);
  EXPECT_EQ(refused->posmap().bagpos(), 0u);
  EXPECT_EQ(refused->petchangeinfo().petid(), 0u);
  c->Pump();
  EXPECT_EQ(c->Unread(MSG_FIGHT_SWITCH_STATE_SYNC), 0u);
  choose.mutable_posmap()->set_bagpos(2);
  c->Send(MSG_FIGHT_PET_DEATH_CHOOSE_REQ, choose);
  const auto res = c->WaitFor<pb::FightPetDeathChooseRes>(MSG_FIGHT_PET_DEATH_CHOOSE_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->camptype(), 1u);
  EXPECT_EQ(res->posmap().bagpos(), 2u);
  const auto state = c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->roomstate(), 0u);
  EXPECT_EQ(state->roundinfo().petinfo(0).petid(), res->petchangeinfo().petid());
}

TEST_F(BattleFeatureTest, TheLastFaintLosesAndTheTeamKeepsItsHitPoints) {
  auto c = Player("Anna", {{14, 1}});
  ASSERT_TRUE(Wild(*c, 6, 30));
  ASSERT_TRUE(Enter(*c));
  const auto finished = FightToTheEnd(*c);
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->fightresult(), 2u);
  EXPECT_EQ(finished->addexp(), 0u);
  EXPECT_FALSE(finished->has_finishedrwd());
  c->Pump();
  std::optional<pb::FightSwitchStateSync> last;
  while (c->Unread(MSG_FIGHT_SWITCH_STATE_SYNC) > 0) last = c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->roomstate(), 2u);
  std::optional<pb::MsgTeamPetSync> team;
  while (c->Unread(MSG_PET_TEAM_INFO_SYNC) > 0) team = c->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team);
  ASSERT_EQ(team->teampetinfos_size(), 1);
  EXPECT_EQ(team->teampetinfos(0).petinfo().hp(), 0u);
  // With no living team pet, no battle starts.
  Gm(*c, "fight wild 6 30");
  c->Pump();
  EXPECT_EQ(c->Unread(MSG_FIGHT_BEGIN), 0u);
}

TEST_F(BattleFeatureTest, AWinGivesExperienceAndALevelUpLearnsASkill) {
  auto c = Player("Anna", {{1, 4}});
  const std::uint64_t goldBefore = HeldGold(*c);
  ASSERT_TRUE(Wild(*c, 14, 3));
  ASSERT_TRUE(Enter(*c));
  const auto finished = FightToTheEnd(*c);
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->fightresult(), 1u);
  EXPECT_EQ(finished->starnumber(), 1u);
  EXPECT_GT(finished->addexp(), 0u);
  ASSERT_TRUE(finished->has_finishedrwd());
  EXPECT_GT(finished->finishedrwd().gold(), 0u);
  ASSERT_EQ(finished->petaddexpinfo_size(), 1);
  const auto& gain = finished->petaddexpinfo(0);
  EXPECT_EQ(gain.changeinfo().fromlv(), 4u);
  EXPECT_EQ(gain.changeinfo().tolv(), 5u);
  ASSERT_EQ(gain.skillinfolist().skillinfo_size(), 1);
  EXPECT_EQ(gain.skillinfolist().skillinfo(0).skillid(), 1008u);
  EXPECT_FALSE(gain.skillinfolist().skillinfo(0).isneedreplace());
  // The level change names the pet that gained the level, as its experience record does.
  ASSERT_TRUE(finished->has_petchangelvinfo());
  const auto& lv = finished->petchangelvinfo();
  EXPECT_EQ(lv.petid(), gain.petid());
  EXPECT_EQ(std::tuple(lv.fromlv(), lv.fromexp(), lv.tolv(), lv.toexp()),
            std::tuple(gain.changeinfo().fromlv(), gain.changeinfo().fromexp(), gain.changeinfo().tolv(), gain.changeinfo().toexp()));
  // The wild pet's row drops one degree sand, granted with the win.
  ASSERT_EQ(finished->finishedrwd().rwditems_size(), 1);
  EXPECT_EQ(finished->finishedrwd().rwditems(0).itemid(), 7001u);
  EXPECT_EQ(finished->finishedrwd().rwditems(0).itemnumber(), 1u);
  // The gold was paid into the role's store before the end was sent.
  std::optional<pb::MsgCurrencyNumberSync> money;
  while (c->Unread(MSG_CURRENCY_NUMBER_SYNC) > 0) money = c->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  ASSERT_TRUE(money);
  ASSERT_EQ(money->currencynumber_size(), 1);
  EXPECT_EQ(money->currencynumber(0).type(), 1u);
  EXPECT_EQ(money->currencynumber(0).number(), goldBefore + finished->finishedrwd().gold());
  c->Pump();
  std::optional<pb::MsgTeamPetSync> team;
  while (c->Unread(MSG_PET_TEAM_INFO_SYNC) > 0) team = c->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team);
  const pb::MsgPetInfo& pet = team->teampetinfos(0).petinfo();
  EXPECT_EQ(pet.level(), 5u);
  EXPECT_EQ(pet.exp(), gain.changeinfo().toexp());
  // The level-up raised the team's fight power: one push with the old and new values.
  ASSERT_EQ(c->Unread(MSG_MISC_FIGHTPOWERCHANGE_SYNC), 1u);
  const auto power = c->WaitFor<pb::MsgMiscFightPowerChangeSync>(MSG_MISC_FIGHTPOWERCHANGE_SYNC);
  ASSERT_TRUE(power);
  EXPECT_GT(power->frompowervalue(), 0u);
  EXPECT_GT(power->topowervalue(), power->frompowervalue());
  ASSERT_EQ(pet.skillinfo_size(), 2);
  EXPECT_EQ(pet.skillinfo(1).skillid(), 1008u);
  EXPECT_LT(pet.skillinfo(0).curentpp(), pet.skillinfo(0).maxpp());
  std::optional<pb::PlayerBaseInfoSync> base;
  while (c->Unread(MSG_PLAYER_BASE_INFO_SYNC) > 0) base = c->WaitFor<pb::PlayerBaseInfoSync>(MSG_PLAYER_BASE_INFO_SYNC);
  ASSERT_TRUE(base);
  EXPECT_EQ(base->exp(), finished->addexp());
}

TEST_F(BattleFeatureTest, OtherItemsAreNotUsableAndRunningAwayEndsTheBattle) {
  auto c = Player("Anna", {{1, 9}});
  HeldGold(*c);
  ASSERT_TRUE(Wild(*c, 14, 3));
  ASSERT_TRUE(Enter(*c));
  // An item that has no use in battle is refused with an empty result; no round is played.
  Use(*c, kItem, 7001);
  const auto item = c->WaitFor<pb::FightCommandResultSync>(MSG_FIGHT_COMMAND_RESULT_SYNC);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->commendresults_size(), 0);
  const auto run = Round(*c, kRun, 0);
  ASSERT_TRUE(run);
  ASSERT_EQ(run->commendresults_size(), 1);  // the wild pet does not act after the escape
  EXPECT_TRUE(run->commendresults(0).runawayresult().isrunawaysuccess());
  const auto finished = c->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->fightresult(), 4u);
  EXPECT_FALSE(finished->has_finishedrwd()) << "running away gives no reward";
  EXPECT_FALSE(finished->has_petchangelvinfo());
  EXPECT_EQ(finished->petaddexpinfo_size(), 0);
  c->Pump(3);
  EXPECT_EQ(c->Unread(MSG_CURRENCY_NUMBER_SYNC), 0u);
  EXPECT_EQ(c->Unread(MSG_MISC_FIGHTPOWERCHANGE_SYNC), 0u) << "running away changes no fight power";
  const auto end = c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->roomstate(), 2u);
}

TEST_F(BattleFeatureTest, ABallCatchesByLostHitPointsAndRateAndTheCaughtPetJoinsTheTeam) {
  auto c = Player("Anna", {{1, 9}});
  const auto begin = Wild(*c, 14, 3);
  ASSERT_TRUE(begin);
  ASSERT_TRUE(Enter(*c));
  const pb::FightPet& wild = begin->fightpets(begin->fightpets_size() - 1);
  struct Throw {
    std::uint32_t ball, hitType, wantCode;
    bool wantSuccess;
  };
  // A weak ball at a pet of full hit points, a missed throw, a ball the role does not hold.
  const Throw misses[] = {{100000, 0, 0, false}, {100003, 1, 0, false}, {100005, 3, 2, false}};
  for (const Throw& t : misses) {
    const auto r = Round(*c, kItem, t.ball, t.hitType);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->commendresults_size(), 2) << t.ball;  // the wild pet acts after a failed catch
    const auto& use = r->commendresults(0).itemuseresult();
    EXPECT_EQ(use.failedcode(), t.wantCode) << t.ball;
    if (t.wantCode == 0) {
      EXPECT_FALSE(use.itemuseresult().catchballinfo().success());
      EXPECT_EQ(use.itemuseresult().catchballinfo().shakecount(), 1u);
    }
    const auto next = c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
    ASSERT_TRUE(next && next->roomstate() == 0);
  }
  const auto r = Round(*c, kItem, 100003, 3);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->commendresults_size(), 1);
  EXPECT_TRUE(r->commendresults(0).itemuseresult().itemuseresult().catchballinfo().success());
  EXPECT_EQ(r->commendresults(0).itemuseresult().itemuseresult().catchballinfo().shakecount(), 3u);
  const auto got = c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->petinfo().petcfgid(), 14u);
  EXPECT_EQ(got->petinfo().level(), 3u);
  EXPECT_EQ(got->petinfo().catchballid(), 100003u);
  EXPECT_EQ(std::vector<std::uint32_t>(got->petinfo().individualvalue().begin(), got->petinfo().individualvalue().end()),
            std::vector<std::uint32_t>(wild.individualvalue().begin(), wild.individualvalue().end()));
  EXPECT_EQ(got->petinfo().skillinfo_size(), wild.skillinfo_size());
  const auto finished = c->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->fightresult(), 5u);
  EXPECT_EQ(finished->catchedpetinfo().petobjid(), got->petinfo().petobjid());
  EXPECT_FALSE(finished->has_finishedrwd());
  const auto end = c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
  ASSERT_TRUE(end && end->roomstate() == 2u);
  // Kept across a login: team position 2 holds the caught pet.
  c.reset();
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-Anna", "Anna"));
  const auto team = again->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team);
  const auto second = std::find_if(team->teampetinfos().begin(), team->teampetinfos().end(), [&](const auto& p) {
    return p.petinfo().petobjid() == got->petinfo().petobjid();
  });
  ASSERT_NE(second, team->teampetinfos().end());
  EXPECT_EQ(second->posindex(), 2u);
}

TEST_F(BattleFeatureTest, APreparedCatchGivesTheNextWildPetItsTraitsOnceAndBadRequestsTakeNothing) {
  auto c = Player("Anna", {{1, 9}});
  const auto request = [&](std::uint32_t honey, std::vector<std::uint32_t> flutes) {
    pb::MsgPerfectCatchPetUseItemReq req;
    req.set_honeyitemid(honey);
    for (const std::uint32_t f : flutes) req.add_fluteitemidlist(f);
    c->Send(MSG_PERFECTCATCHPET_USEITEM_REQ, req);
  };
  // Refused, each answered with honey 0 and nothing taken: a ball as honey, a ball as flute, a
  // flute not held, two flutes of one trait.
  request(100000, {});
  request(170001, {100003});
  request(170001, {90104});
  request(170001, {90101, 90101});
  for (int i = 0; i < 4; ++i) {
    const auto refused = c->WaitFor<pb::MsgPerfectCatchPetUseItemRes>(MSG_PERFECTCATCHPET_USEITEM_RES);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->honeyitemid(), 0u);
    EXPECT_EQ(refused->fluteitemidlist_size(), 0);
  }
  request(170001, {90101, 90102, 90103});
  const auto res = c->WaitFor<pb::MsgPerfectCatchPetUseItemRes>(MSG_PERFECTCATCHPET_USEITEM_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->honeyitemid(), 170001u);
  EXPECT_EQ(std::vector<std::uint32_t>(res->fluteitemidlist().begin(), res->fluteitemidlist().end()),
            (std::vector<std::uint32_t>{90101, 90102, 90103}));
  const auto first = Wild(*c, 14, 3);
  ASSERT_TRUE(first);
  const pb::FightPet& wild = first->fightpets(first->fightpets_size() - 1);
  EXPECT_TRUE(wild.isshiny());
  EXPECT_EQ(wild.characterstictype(), 3u);
  ASSERT_GE(wild.individualvalue_size(), 1);
  EXPECT_EQ(wild.individualvalue(0), 31u);
  // Used up: the next wild pet is an ordinary one.
  ASSERT_TRUE(Enter(*c));
  ASSERT_TRUE(Round(*c, kRun, 0));
  ASSERT_TRUE(c->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED));
  const auto second = Wild(*c, 14, 3);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->fightpets(second->fightpets_size() - 1).isshiny());
  // The items were taken once: a second request finds them gone.
  request(170001, {});
  const auto gone = c->WaitFor<pb::MsgPerfectCatchPetUseItemRes>(MSG_PERFECTCATCHPET_USEITEM_RES);
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->honeyitemid(), 0u);
}

TEST_F(BattleFeatureTest, APetWithoutPowerPointsFallsBackOnTheLastResortSkill) {
  auto c = Player("Anna", {{1, 14}});
  ASSERT_TRUE(Wild(*c, 14, 1));  // one status skill of 20 power points
  ASSERT_TRUE(Enter(*c));
  std::optional<pb::FightSwitchStateSync> state;
  for (int round = 0; round < 20; ++round) {
    ASSERT_TRUE(Round(*c, kSkill, 3));  // the role's own status skill, also 20 power points
    state = c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
    ASSERT_TRUE(state && state->roomstate() == 0);
  }
  EXPECT_EQ(state->roundinfo().petinfo(0).petskill(2).curentpp(), 0u);
  EXPECT_EQ(state->roundinfo().petinfo(1).petskill(0).curentpp(), 0u);
  // An empty slot is refused while another still has power points.
  Use(*c, kSkill, 3);
  const auto refused = c->WaitFor<pb::FightCommandResultSync>(MSG_FIGHT_COMMAND_RESULT_SYNC);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->commendresults_size(), 0);
  const auto results = Round(*c, kSkill, 4);  // another status skill: the wild pet acts
  ASSERT_TRUE(results);
  const auto wild = std::find_if(results->commendresults().begin(), results->commendresults().end(),
                                 [](const pb::FightCommandResult& r) { return r.camptype() == 2; });
  ASSERT_NE(wild, results->commendresults().end());
  EXPECT_EQ(wild->skillresult().performanceskillid(), 1057u);
  // The fallback skill hits, unless the role's sleep skill (slot 4) just put the wild pet to sleep.
  if (wild->skillresult().useskillreturncode() == 0) {
    EXPECT_LT(wild->skillresult().resultinfo(0).changehpvalue(), 0);
  } else {
    EXPECT_EQ(wild->skillresult().useskillreturncode(), 102u);
    EXPECT_EQ(results->commendresults(0).skillresult().resultinfo(0).statusinfo(0).changestatus(), 3);
  }
}

TEST_F(BattleFeatureTest, RefusedCommandsChangeNothing) {
  auto c = Player("Anna", {{1, 9}, {4, 5}});
  ASSERT_TRUE(Wild(*c, 14, 3));
  Use(*c, kSkill, 1);  // before the scene is entered
  const auto state = Enter(*c);
  ASSERT_TRUE(state);
  struct Case {
    const char* what;
    std::uint32_t type;
    std::uint32_t param1;
    std::uint32_t fightPos = 1;
  };
  const Case refused[] = {
      {"an empty slot", kSkill, 4},
      {"the pet on the field", kSwitch, 1},
      {"an empty bag index", kSwitch, 6},
      {"a surrender", kSurrender, 0},
      {"a hunting command", 10, 0},
      {"a second battle position", kSkill, 1, 2},
  };
  for (const Case& r : refused) Use(*c, r.type, r.param1, 1, 0, r.fightPos);
  c->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
  c->Pump();
  EXPECT_EQ(c->Unread(MSG_FIGHT_SWITCH_STATE_SYNC), 0u);
  EXPECT_EQ(c->Unread(MSG_FIGHT_ENTER_SCENE_FINISHED), 0u);
  // Each refused command is answered by a result that changes nothing.
  EXPECT_EQ(c->Unread(MSG_FIGHT_COMMAND_RESULT_SYNC), 1u + std::size(refused));
  for (std::size_t i = 0; i <= std::size(refused); ++i) {
    const auto empty = c->WaitFor<pb::FightCommandResultSync>(MSG_FIGHT_COMMAND_RESULT_SYNC);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->commendresults_size(), 0);
  }
  // A valid switch is still taken in round 1, from the untouched state.
  const auto results = Round(*c, kSwitch, 2);
  ASSERT_TRUE(results);
  ASSERT_GE(results->commendresults_size(), 1);
  const auto& change = results->commendresults(0).changeresult();
  EXPECT_TRUE(change.issuccess());
  EXPECT_EQ(change.posmap().bagpos(), 2u);
  const auto next = c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->roundinfo().roundnumber(), 2u);
  EXPECT_EQ(next->roundinfo().petinfo(0).petid(), change.petchangeinfo().petid());
}

TEST_F(BattleFeatureTest, ABattleLeftByALostConnectionIsOfferedAgain) {
  std::optional<pb::FightSwitchStateSync> before;
  {
    auto c = Player("Anna", {{1, 9}});
    ASSERT_TRUE(Wild(*c, 14, 3));
    ASSERT_TRUE(Enter(*c));
    ASSERT_TRUE(Round(*c, kSkill, 3));  // status skills on both sides: the battle goes on
    before = c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
    ASSERT_TRUE(before);
    c->Close();
  }
  harness.Restart();
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-Anna", "Anna"));
  const auto offer = again->WaitFor<pb::MsgFieldPetInfoSync>(MSG_FIELDPET_INFO_SYNC);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->petcfgid(), 14u);
  EXPECT_EQ(offer->petlv(), 3u);
  Use(*again, kSkill, 1);  // not until the answer
  pb::MsgFieldPetContinueFightReq yes;
  yes.set_iscontinuefight(true);
  again->Send(MSG_FIELDPET_CONTINUEFIGHT_REQ, yes);
  const auto begin = again->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(begin);
  const auto state = Enter(*again);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->roundinfo().SerializeAsString(), before->roundinfo().SerializeAsString());
  again->Close();

  // Dropped instead: no battle is left, and the team keeps its stored hit points.
  auto third = harness.NewClient();
  ASSERT_TRUE(third->Play("device-Anna", "Anna"));
  const auto team = third->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team);
  ASSERT_TRUE(third->WaitFor<pb::MsgFieldPetInfoSync>(MSG_FIELDPET_INFO_SYNC));
  pb::MsgFieldPetContinueFightReq no;
  no.set_iscontinuefight(false);
  third->Send(MSG_FIELDPET_CONTINUEFIGHT_REQ, no);
  ASSERT_TRUE(Wild(*third, 14, 3));
  third->Close();
  auto fourth = harness.NewClient();
  ASSERT_TRUE(fourth->Play("device-Anna", "Anna"));
  const auto kept = fourth->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->teampetinfos(0).petinfo().hp(), team->teampetinfos(0).petinfo().hp());
}

// Every battle frame of one scripted battle, in the order of their kinds.
std::vector<std::vector<std::uint8_t>> ScriptedBattle() {
  LocalServerHarness harness;
  auto c = harness.NewClient();
  EXPECT_TRUE(c->Play("device-Anna", "Anna"));
  pb::GMCommandMsg gm;
  for (const char* line : {"addpet 1 4", "fight wild 11 5"}) {
    gm.set_gmcommand(line);
    c->Send(MSG_GM_COMMAND, gm);
  }
  std::vector<std::vector<std::uint8_t>> frames;
  const auto keep = [&](MsgTypes type) {
    auto frame = c->WaitForFrame(type);
    if (frame) frames.push_back(*frame);
    return frame.has_value();
  };
  EXPECT_TRUE(keep(MSG_FIGHT_BEGIN));
  c->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
  EXPECT_TRUE(keep(MSG_FIGHT_SWITCH_STATE_SYNC));
  for (int round = 0; round < 60 && c->Unread(MSG_FIGHT_FINISHED) == 0; ++round) {
    c->SendFightCommand(0, 1);
    if (!keep(MSG_FIGHT_SWITCH_STATE_SYNC) || !keep(MSG_FIGHT_COMMAND_RESULT_SYNC)) break;
    c->Pump(3);
    if (c->Unread(MSG_FIGHT_FINISHED) == 0 && !keep(MSG_FIGHT_SWITCH_STATE_SYNC)) break;
  }
  EXPECT_TRUE(keep(MSG_FIGHT_FINISHED));
  return frames;
}

TEST(BattleRefereeTest, TheSameCommandsGiveTheSameBytes) {
  const auto first = ScriptedBattle();
  EXPECT_GT(first.size(), 4u);
  EXPECT_EQ(ScriptedBattle(), first);
}

// The client's battle room reads the referee's begin message and first state as they come.
TEST_F(BattleFeatureTest, TheClientsRoomFindsThePlayerAndTheWildPetInTheBeginMessage) {
  auto c = Player("Rowan", {{1, 6}, {4, 5}});
  const auto begin = Wild(*c, 14, 4);
  ASSERT_TRUE(begin);
  FightRoom room(*begin, roleId);
  EXPECT_EQ(room.GetPlayerCampType(), eFightCampType::eFCT_ACamp);
  EXPECT_EQ(room.GetPlayerFightIndex(), 1u);
  EXPECT_EQ(room.GetCampTypeByPlayerId(kWildPetOwnerId), eFightCampType::eFCT_BCamp);
  EXPECT_EQ(room.GetPlayerPetList().size(), 2u);
  const PetInfo* wild = room.GetEnemyCamp()->GetPetInfoByFightPos(1);
  ASSERT_NE(wild, nullptr);
  EXPECT_EQ(wild->GetFightPet().petcfgid(), 14u);
  EXPECT_EQ(room.GetPlayerCamp()->GetPetInfoByFightPos(1)->GetFightPet().petcfgid(), 1u);

  const auto state = Enter(*c);
  ASSERT_TRUE(state);
  room.SwitchRoomState(*state);
  EXPECT_EQ(room.GetRoomState(), eFightRoomState::eFRS_SelectCommand);
  EXPECT_GT(room.GetWaitingSeconds(), 0u);
  room.Release();
}

}  // namespace

namespace {

TEST_F(BattleFeatureTest, APotionHealsTheHurtTeamPetAndIsSpentWhileRefusalsChangeNothing) {
  auto c = Player("Anna", {{1, 9}});
  ASSERT_TRUE(Wild(*c, 11, 3));  // opens with its priority skill
  ASSERT_TRUE(Enter(*c));
  c->Pump(3);
  const auto refused = [&](std::uint32_t item, std::uint32_t target) {
    const std::size_t items = c->Unread(MSG_ITEM_SYNC), states = c->Unread(MSG_FIGHT_SWITCH_STATE_SYNC);
    Use(*c, kItem, item, target);
    const auto r = c->WaitFor<pb::FightCommandResultSync>(MSG_FIGHT_COMMAND_RESULT_SYNC);
    c->Pump(3);
    return r && r->commendresults_size() == 0 && c->Unread(MSG_ITEM_SYNC) == items &&
           c->Unread(MSG_FIGHT_SWITCH_STATE_SYNC) == states;
  };
  EXPECT_TRUE(refused(1001, 1)) << "full hit points";
  ASSERT_TRUE(Round(*c, kSkill, 3));
  const auto hurt = c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
  ASSERT_TRUE(hurt);
  const std::uint32_t before = hurt->roundinfo().petinfo(0).hp();
  for (const auto& [item, target] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1002, 1}, {1001, 2}, {7001, 1}, {424242, 1}}) {
    SCOPED_TRACE(std::to_string(item) + " on " + std::to_string(target));
    EXPECT_TRUE(refused(item, target));
  }
  const auto results = Round(*c, kItem, 1001);
  ASSERT_TRUE(results);
  const auto used = std::find_if(results->commendresults().begin(), results->commendresults().end(),
                                 [](const auto& r) { return r.camptype() == 1u; });
  ASSERT_NE(used, results->commendresults().end());
  ASSERT_TRUE(used->has_itemuseresult());
  EXPECT_EQ(used->itemuseresult().failedcode(), 0u);
  ASSERT_EQ(used->itemuseresult().itemuseresult().changehpinfo_size(), 1);
  const std::int32_t healed = used->itemuseresult().itemuseresult().changehpinfo(0).changehpvalue();
  EXPECT_GT(healed, 0);
  EXPECT_LE(healed, 20);
  // The last bag push holds the spent potion.
  c->Pump(3);
  std::optional<pb::MsgItemSync> bag;
  while (c->Unread(MSG_ITEM_SYNC) > 0) bag = c->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  ASSERT_TRUE(bag);
  ASSERT_EQ(bag->iteminfo_size(), 1);
  EXPECT_EQ(bag->iteminfo(0).itemid(), 1001u);
  EXPECT_EQ(bag->iteminfo(0).overlap(), 1u);
  // The wild pet's hit in the same round comes after the potion when it is slower; either way the
  // next state carries the pet's hit points as the round left them.
  const auto next = c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
  ASSERT_TRUE(next);
  std::int64_t expected = static_cast<std::int64_t>(before) + healed;
  for (const auto& r : results->commendresults()) {
    if (r.has_skillresult()) {
      for (const auto& hit : r.skillresult().resultinfo()) {
        if (hit.camptype() == 1u) expected += hit.changehpvalue();
      }
    }
  }
  EXPECT_EQ(static_cast<std::int64_t>(next->roundinfo().petinfo(0).hp()), expected);
}

}  // namespace

namespace {

TEST_F(BattleFeatureTest, AHuntingBattleTakesMudBaitAndBallsAndEndsWhenThePlayerRuns) {
  auto c = Player("Anna", {{1, 9}});
  Gm(*c, "fight hunting 14 3");
  const auto begin = c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(begin);
  EXPECT_EQ(begin->roomtype(), 4u);
  // Only the wild pet stands in the battle; the player's side is the trainer.
  ASSERT_EQ(begin->fightpets_size(), 1);
  EXPECT_EQ(begin->campainfo().posmap_size(), 0);
  EXPECT_EQ(begin->petchangeinfo_size(), 1);
  const auto first = Enter(*c);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->roundinfo().petinfo_size(), 1);
  for (const std::uint32_t command : {10u, 10u, 11u}) {
    SCOPED_TRACE(command);
    const auto r = Round(*c, command, 0);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->commendresults_size(), 1);
    EXPECT_EQ(r->commendresults(0).command().commandtype(), command);
    const auto next = c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->roomstate(), 0u);
  }
  // A skill is no hunting command: refused with an empty result.
  Use(*c, kSkill, 1);
  const auto skill = c->WaitFor<pb::FightCommandResultSync>(MSG_FIGHT_COMMAND_RESULT_SYNC);
  ASSERT_TRUE(skill);
  EXPECT_EQ(skill->commendresults_size(), 0);
  // Mud twice and bait once leave the weak ball's rate at 140%: still not enough at full health.
  const auto ball = Round(*c, kItem, 100000);
  ASSERT_TRUE(ball);
  ASSERT_EQ(ball->commendresults_size(), 1);
  EXPECT_FALSE(ball->commendresults(0).itemuseresult().itemuseresult().catchballinfo().success());
  ASSERT_TRUE(c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC));
  const auto run = Round(*c, kRun, 0);
  ASSERT_TRUE(run);
  EXPECT_TRUE(run->commendresults(0).runawayresult().isrunawaysuccess());
  const auto finished = c->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->fightresult(), 4u);
  // The battle is gone: a new one can start.
  ASSERT_TRUE(Wild(*c, 14, 3));
}

}  // namespace

namespace {

TEST_F(BattleFeatureTest, AChatPickOutsideAPlayerBattleIsAnsweredWithPickZero) {
  auto c = Player("Anna", {{1, 9}});
  ASSERT_TRUE(Wild(*c, 14, 3));
  ASSERT_TRUE(Enter(*c));
  engine::log::Capture log;
  pb::MsgFightSendEmojiReq pick;
  pick.set_emoji(6);
  c->Send(MSG_FIGHT_SEND_EMOJI_REQ, pick);
  const auto res = c->WaitFor<pb::MsgFightSendEmojiRes>(MSG_FIGHT_SEND_EMOJI_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->emoji(), 0u);
  EXPECT_EQ(res->senduserid(), 0u);
  EXPECT_TRUE(log.Contains("localserver: chat pick 6 of role " + std::to_string(roleId) + " refused: not in a player battle"))
      << log.Lines().size();
}

// A wild battle needs fatigue above 0 and spends one point; the walk reports meet nothing without.
TEST_F(BattleFeatureTest, AnEncounterNeedsFatigueAndSpendsIt) {
  auto c = Player("Tess", {{1, 6}});
  ASSERT_TRUE(c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  c->ReportWalk(101, 30, 0, 0, 0);  // the convey to the route
  ASSERT_TRUE(c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  Gm(*c, "fatigue 0");
  for (int i = 0; i < 6; ++i) c->ReportWalk(102, 40 + i % 3, 32, 2, 1);
  c->Pump();
  EXPECT_EQ(c->Unread(MSG_FIGHT_BEGIN), 0u) << "no fatigue, no encounter";
  Gm(*c, "fatigue 2");
  c->Pump();
  while (c->Unread(MSG_FATIGUE_INFO_SYNC) > 0) (void)c->WaitFor<pb::MsgFatigueInfoSync>(MSG_FATIGUE_INFO_SYNC);
  for (int i = 0; i < 3; ++i) c->ReportWalk(102, 40 + i, 32, 2, 1);
  ASSERT_TRUE(c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
  const auto spent = c->WaitFor<pb::MsgFatigueInfoSync>(MSG_FATIGUE_INFO_SYNC);
  ASSERT_TRUE(spent);
  EXPECT_EQ(spent->fatigueval(), 1u);
}

}  // namespace

namespace {

// A drop the bag refuses (it holds the most of the item a stack can) is not dropped without a
// word: the win pays its gold alone, the end lists no drop, and the drop waits in a mail filed
// with the win, told of once it is stored.
TEST_F(BattleFeatureTest, ADropTheBagRefusesIsMailedAndTheGoldIsStillPaid) {
  auto c = Player("Anna", {{1, 4}});
  ItemStore bag(harness.Server().Db());
  ASSERT_TRUE(bag.Apply(roleId, {{7001, static_cast<std::int64_t>(UINT32_MAX)}}));
  CurrencyStore wallet(harness.Server().Db());
  const std::uint64_t gold = wallet.Amount(roleId, 1);
  const auto mailedDrops = [this] {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db,
                     "SELECT COALESCE(SUM(t.param2), 0) FROM mail_things t JOIN mails m ON m.id = t.mail"
                     " WHERE m.role = ? AND m.taken = 0 AND t.kind = ? AND t.param1 = 7001");
    s.Bind(1, static_cast<std::int64_t>(roleId)).Bind(2, static_cast<std::int64_t>(pb::eMTT_Item));
    return s.Step() ? s.Int(0) : -1;
  };
  ASSERT_EQ(mailedDrops(), 0);
  ASSERT_TRUE(Wild(*c, 14, 3));
  ASSERT_TRUE(Enter(*c));
  c->Pump();
  while (c->Unread(MSG_MAIL_SYNC) > 0) (void)c->WaitFor<pb::MailSync>(MSG_MAIL_SYNC);
  engine::log::Capture log;
  const auto finished = FightToTheEnd(*c);
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->fightresult(), 1u);
  ASSERT_TRUE(finished->has_finishedrwd());
  EXPECT_GT(finished->finishedrwd().gold(), 0u);
  EXPECT_EQ(finished->finishedrwd().rwditems_size(), 0);
  EXPECT_EQ(wallet.Amount(roleId, 1), gold + finished->finishedrwd().gold());
  EXPECT_EQ(bag.Count(roleId, 7001), UINT32_MAX);
  EXPECT_EQ(mailedDrops(), 1);
  const auto told = c->WaitFor<pb::MailSync>(MSG_MAIL_SYNC);
  ASSERT_TRUE(told);
  ASSERT_EQ(told->mailinfos_size(), 1);
  ASSERT_EQ(told->mailinfos(0).thinginfos_size(), 1);
  EXPECT_EQ(told->mailinfos(0).thinginfos(0).param1(), 7001u);
  EXPECT_TRUE(log.Contains("its drop of item 7001 x1 is mailed")) << log.Lines().size();
}

// A battle its client could not stage is given up before entering: it ends with nothing paid
// and nothing taken (the team, the gold as they were), and the next battle begins.
TEST_F(BattleFeatureTest, ABattleGivenUpBeforeEnteringEndsWithNoGrantAndTheNextBegins) {
  struct Case {
    std::uint32_t command;
    std::uint32_t result;
  };
  for (const Case g : {Case{kRun, 4}, Case{kSurrender, 2}}) {
    SCOPED_TRACE(g.command);
    auto c = Player(g.command == kRun ? "Anna" : "Bea", {{1, 9}});
    CurrencyStore wallet(harness.Server().Db());
    const std::uint64_t gold = wallet.Amount(roleId, 1);
    ASSERT_TRUE(Wild(*c, 14, 3));
    // Still open: a second wild battle is refused.
    Gm(*c, "fight wild 14 3");
    c->Pump(3);
    EXPECT_EQ(c->Unread(MSG_FIGHT_BEGIN), 0u);
    Use(*c, g.command, 0);
    const auto finished = c->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->fightresult(), g.result);
    EXPECT_FALSE(finished->has_finishedrwd());
    EXPECT_EQ(finished->petaddexpinfo_size(), 0);
    const auto end = c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->roomstate(), 2u);
    EXPECT_EQ(wallet.Amount(roleId, 1), gold);
    {
      ServerDb& db = harness.Server().Db();
      auto lock = db.Lock();
      ServerDb::Stmt open(db, "SELECT COUNT(*) FROM battles WHERE role = ?");
      open.Bind(1, static_cast<std::int64_t>(roleId));
      ASSERT_TRUE(open.Step());
      EXPECT_EQ(open.Int(0), 0);
    }
    // The next battle begins and is entered.
    const auto next = Wild(*c, 14, 3);
    ASSERT_TRUE(next);
    ASSERT_TRUE(Enter(*c));
  }
}

}  // namespace
