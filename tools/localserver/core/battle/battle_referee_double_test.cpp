// A double battle: the Stonecutter of the evolve-stone zone fights two pets a side. The command
// per fighting pet, a switch and a refused one to the pet beside, a faint the player replaces,
// the trainer's own replacements in its order, and the end paid as a single battle's.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "proto/fight.pb.h"
#include "proto/item.pb.h"
#include "proto/npc.pb.h"
#include "proto/pet.pb.h"
#include "proto/server_time.pb.h"
#include "proto/zone.pb.h"
#include "tools/localserver/core/npc/npc_feature.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace battle_double_test {

constexpr std::uint32_t kStonecutter = 312;
constexpr std::uint32_t kStonecutterGold = 180;
constexpr std::uint32_t kZoneCostItem = 7101;
constexpr std::uint32_t kSkill = 0;
constexpr std::uint32_t kSwitch = 1;
constexpr std::uint32_t kCampA = 1;
constexpr std::uint32_t kCampB = 2;
// The team by bag index: two strong pets, a weak one that comes in and faints, a strong reserve.
const std::vector<std::pair<int, int>> kTeam{{4, 40}, {7, 40}, {11, 2}, {20, 40}};
constexpr std::uint32_t kWeakBag = 3;
constexpr std::uint32_t kMossSalve = 1001;

// What a played battle showed, for the checks and for comparing two runs.
struct Transcript {
  pb::FightBegin begin;
  std::vector<std::string> bytes;
  // The refusals, each answered with an empty result.
  std::vector<std::size_t> refusedResults;
  // Critical hits of each side.
  std::array<int, 2> criticals{};
  // The trainer's replacements as (battle position, bag index), in order.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> trainerIn;
  // The player's replacement and the position it was asked at.
  std::optional<pb::FightPetDeathChooseRes> playerIn;
  // Refused replacements that were answered as if taken.
  int wrongReplacements = 0;
  std::optional<pb::FightFinished> end;
  std::uint64_t goldBefore = 0;
  std::uint64_t goldAfter = 0;
  // Whether a round resolved after the first command only.
  bool resolvedEarly = false;
  bool waitedForSecond = false;
  bool switchedIn = false;
  // Skills of the role's pet at position 2 after the first round, none of them commanded.
  int besideActs = 0;
};

class DoubleBattleTest : public ::testing::Test {
 protected:
  void Start(std::uint64_t seed, const std::vector<std::pair<int, int>>& team = kTeam) {
    harness = std::make_unique<LocalServerHarness>([seed](LocalServerOptions& o) {
      o.entryGiftGold = 0;
      o.secondTimer = false;
      o.startSceneId = 101;
      o.startX = 20;
      o.startZ = 6;
      o.demoItems = {{kZoneCostItem, 1}, {kMossSalve, 1}};
      o.seed = seed;
    });
    c = harness->NewClient();
    const auto self = c->Play("device-double", "Twofold");
    ASSERT_TRUE(self);
    role = self->dbid();
    for (const auto& [species, level] : team) {
      c->SendGm("addpet " + std::to_string(species) + " " + std::to_string(level));
      ASSERT_TRUE(c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
    }
    pb::MsgEvolveStoneZoneEnterReq enter;
    enter.set_id(1);
    c->Send(MSG_EVOLVESTONEZONE_ENTER_REQ, enter);
    ASSERT_TRUE(c->WaitFor<pb::MsgEvolveStoneZoneInfoSync>(MSG_EVOLVESTONEZONE_INFO_SYNC));
  }
  void Give(std::uint32_t type, std::uint32_t pos, std::uint32_t param1, std::uint32_t target = 1) {
    pb::FightUseCommand use;
    auto& cmd = *use.mutable_command();
    cmd.set_fightposindex(pos);
    cmd.set_commandtype(type);
    cmd.set_targetfightposindex(target);
    cmd.set_param1(param1);
    cmd.set_param2(0);
    cmd.set_param3(0);
    c->Send(MSG_FIGHT_USE_COMMAND, use);
  }
  bool Mine(const pb::FightBegin& begin, std::uint64_t petId) const {
    for (const auto& p : begin.fightpets()) {
      if (p.petobjid() == petId) return p.ownplayerid() == role;
    }
    return false;
  }
  void Choose(std::uint32_t pos, std::uint32_t bag) {
    pb::FightPetDeathChooseReq req;
    req.mutable_posmap()->set_fightpos(pos);
    req.mutable_posmap()->set_bagpos(bag);
    c->Send(MSG_FIGHT_PET_DEATH_CHOOSE_REQ, req);
  }
  // Every message of the kind that came before a heartbeat's answer.
  template <class T>
  std::vector<T> Settled(MsgTypes type) {
    while (c->Unread(MSG_SERVER_TIME_STAMP_SYNC) > 0) (void)c->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC);
    c->Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
    EXPECT_TRUE(c->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC));
    return c->TakeAll<T>(type);
  }
  // The battle with the Stonecutter played to its end: the first round gives pet 1 a skill at the
  // trainer's second pet and switches pet 2 out for the weak pet (after a refused switch to the pet
  // beside); then both fight with their first skill until the end, the weak pet's faint replaced
  // by the second strong pet (after refusals of the pet beside and of a position still fighting).
  std::optional<pb::FightBegin> Begin() {
    pb::MsgNpcSelectCommandReq fight;
    fight.set_npcid(ServerNpcs::ObjectId(kStonecutter));
    fight.set_commandtype(1);
    fight.set_param1(0);
    fight.set_param2(0);
    c->Send(MSG_NPC_SELECT_COMMAND_REQ, fight);
    const auto answer = c->WaitFor<pb::MsgNpcSelectCommandRes>(MSG_NPC_SELECT_COMMAND_RES);
    EXPECT_TRUE(answer && answer->errorcode() == 0);
    auto begin = c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
    if (!begin) return std::nullopt;
    c->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
    EXPECT_TRUE(c->WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED));
    EXPECT_TRUE(c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC));
    return begin;
  }
  Transcript PlayBattle(std::uint64_t seed) {
    Transcript t;
    Start(seed);
    CurrencyStore wallet(harness->Server().Db());
    t.goldBefore = wallet.Amount(role, 1);
    const auto begin = Begin();
    if (!begin) return t;
    t.begin = *begin;

    const auto refusedOne = [&] {
      const auto empty = c->WaitFor<pb::FightCommandResultSync>(MSG_FIGHT_COMMAND_RESULT_SYNC);
      if (empty && empty->commendresults_size() == 0) t.refusedResults.push_back(t.bytes.size());
    };
    // Bag 1 fights beside at position 1: already on the field.
    Give(kSwitch, 2, 1);
    refusedOne();
    // The pet beside commanded first: the round waits for position 1's command.
    Give(kSwitch, 2, kWeakBag);
    t.waitedForSecond = !Settled<pb::FightWaitingCommandSync>(MSG_FIGHT_WAITING_COMMAND_SYNC).empty();
    t.resolvedEarly = c->Unread(MSG_FIGHT_COMMAND_RESULT_SYNC) > 0;
    // Position 2 has its command.
    Give(kSkill, 2, 1, 1);
    refusedOne();
    Give(kSkill, 1, 1, 2);
    for (int round = 0; round < 30 && !t.end; ++round) {
      const auto results = c->WaitFor<pb::FightCommandResultSync>(MSG_FIGHT_COMMAND_RESULT_SYNC);
      if (!results) break;
      t.bytes.push_back(results->SerializeAsString());
      for (const auto& r : results->commendresults()) {
        if (r.has_skillresult() && r.skillresult().skillcode() == 2) ++t.criticals[r.camptype() == kCampA ? 0 : 1];
        if (round > 0 && r.camptype() == kCampA && r.has_skillresult() && r.command().fightposindex() == 2) ++t.besideActs;
        if (r.camptype() == kCampA && r.has_changeresult() && r.changeresult().posmap().fightpos() == 2 &&
            r.changeresult().posmap().bagpos() == kWeakBag) {
          t.switchedIn = true;
        }
      }
      for (const auto& change : Settled<pb::FightPetChangeInfo>(MSG_FIGHT_ROUND_CHANGE_INFO_SYNC)) t.bytes.push_back(change.SerializePartialAsString());
      for (const auto& res : c->TakeAll<pb::FightPetDeathChooseRes>(MSG_FIGHT_PET_DEATH_CHOOSE_RES)) {
        t.bytes.push_back(res.SerializePartialAsString());
        if (res.camptype() == kCampB) t.trainerIn.emplace_back(res.posmap().fightpos(), res.posmap().bagpos());
      }
      if (c->Unread(MSG_FIGHT_FINISHED) > 0) {
        t.end = c->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
        break;
      }
      if (!c->TakeAll<pb::FightWaitChoosePetDeathSync>(MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC).empty()) {
        // The weak pet at position 2 is down. Its fainted self and a position a side does not have
        // are refused; the pet beside, named as the client's auto battle names the team's first
        // living pet, brings in the bench's first living pet, the strong one, at position 2.
        Choose(2, kWeakBag);
        Choose(3, 2);
        Choose(1, 1);
        for (const auto& res : Settled<pb::FightPetDeathChooseRes>(MSG_FIGHT_PET_DEATH_CHOOSE_RES)) {
          t.bytes.push_back(res.SerializePartialAsString());
          if (res.camptype() != kCampA) continue;
          if (res.posmap().fightpos() == 2 && res.posmap().bagpos() == 2) {
            t.playerIn = res;
          } else {
            ++t.wrongReplacements;
          }
        }
      }
      const auto states = c->TakeAll<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
      if (states.empty() || states.back().roomstate() != 0) break;
      // As the client does, only the pet at position 1 is commanded (while it stands); the pet
      // beside acts by the trainer's rule.
      const auto& first = states.back().roundinfo().petinfo(0);
      if (Mine(t.begin, first.petid()) && first.hp() > 0) Give(kSkill, 1, 1, 1);
    }
    t.goldAfter = wallet.Amount(role, 1);
    return t;
  }

  std::unique_ptr<LocalServerHarness> harness;
  std::unique_ptr<ScriptClient> c;
  std::uint64_t role = 0;
};

TEST_F(DoubleBattleTest, TwoPetsASideFightToTheEndWithSwitchesAndReplacementsAndTheSameSeedPlaysTheSame) {
  const Transcript t = PlayBattle(7);
  // The begin lays out two pets a side at positions 1 and 2, each with its entry.
  EXPECT_EQ(t.begin.monsternumbertype(), 2u);
  EXPECT_EQ(t.begin.playernumbertype(), 1u);
  for (const auto* camp : {&t.begin.campainfo(), &t.begin.campbinfo()}) {
    ASSERT_EQ(camp->posmap_size(), 2);
    EXPECT_EQ(camp->posmap(0).fightpos(), 1u);
    EXPECT_EQ(camp->posmap(0).bagpos(), 1u);
    EXPECT_EQ(camp->posmap(1).fightpos(), 2u);
    EXPECT_EQ(camp->posmap(1).bagpos(), 2u);
  }
  EXPECT_EQ(t.begin.petchangeinfo_size(), 4);
  // The pet beside commanded first waits for position 1's command; the two refusals are answered
  // empty; afterwards the pet beside acts uncommanded.
  EXPECT_TRUE(t.waitedForSecond);
  EXPECT_FALSE(t.resolvedEarly);
  EXPECT_EQ(t.refusedResults.size(), 2u);
  EXPECT_TRUE(t.switchedIn) << "the weak pet comes in at position 2";
  EXPECT_GT(t.besideActs, 0);
  ASSERT_TRUE(t.playerIn) << "the faint is replaced by the bench's first living pet";
  EXPECT_EQ(t.wrongReplacements, 0);
  // The critical-hit row acts on each pet's hits, from the battle's sequence.
  EXPECT_GT(t.criticals[0] + t.criticals[1], 0);
  // The trainer's four pets: its bench comes in one after another, bag 3 then bag 4.
  ASSERT_EQ(t.trainerIn.size(), 2u);
  EXPECT_EQ(t.trainerIn[0].second, 3u);
  EXPECT_EQ(t.trainerIn[1].second, 4u);
  ASSERT_TRUE(t.end);
  EXPECT_EQ(t.end->fightresult(), 1u);
  EXPECT_EQ(t.end->finishedrwd().gold(), kStonecutterGold);
  EXPECT_EQ(t.goldAfter, t.goldBefore + kStonecutterGold) << "the gold is held";

  const Transcript again = PlayBattle(7);
  EXPECT_EQ(again.bytes, t.bytes);
}

// A held Moss Salve acts for the pet at position 2 as for a single battle's pet: once, at the
// first round's end that finds it at half its hit points or below.
TEST_F(DoubleBattleTest, AHeldItemActsForThePetAtTheSecondPosition) {
  Start(7, {{4, 40}, {7, 20}});
  pb::MsgCarryItemReq hold;
  hold.set_itemid(kMossSalve);
  hold.set_param1(1);
  hold.set_param2(2);
  hold.set_wearitemtype(1);
  c->Send(MSG_CARRY_ITEM_REQ, hold);
  ASSERT_TRUE(c->WaitFor<pb::MsgCarryItemRes>(MSG_CARRY_ITEM_RES));
  const auto begin = Begin();
  ASSERT_TRUE(begin);
  ASSERT_EQ(begin->campainfo().posmap_size(), 2);
  std::uint64_t second = 0;
  for (const auto& p : begin->fightpets()) {
    if (p.ownplayerid() == role && p.bagpetindex() == 2) second = p.petobjid();
  }
  ASSERT_NE(second, 0u);
  int salves = 0;
  bool ended = false;
  std::vector<std::uint32_t> fighting{1, 2};
  for (int round = 0; round < 30 && !ended; ++round) {
    // Position 2 first: position 1's command plays the round.
    for (auto pos = fighting.rbegin(); pos != fighting.rend(); ++pos) Give(kSkill, *pos, 1, 1);
    if (!c->WaitFor<pb::FightCommandResultSync>(MSG_FIGHT_COMMAND_RESULT_SYNC)) break;
    for (const auto& change : Settled<pb::FightPetChangeInfo>(MSG_FIGHT_ROUND_CHANGE_INFO_SYNC)) {
      for (const auto& hp : change.changehptypeinfo()) {
        if (hp.useitemid() == kMossSalve) {
          ++salves;
          EXPECT_EQ(hp.petid(), second);
          EXPECT_GT(hp.changehpvalue(), 0);
        }
      }
    }
    ended = c->Unread(MSG_FIGHT_FINISHED) > 0;
    const auto states = c->TakeAll<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
    if (ended || states.empty() || states.back().roomstate() != 0) break;
    fighting.clear();
    int pos = 0;
    for (const auto& p : states.back().roundinfo().petinfo()) {
      if (!Mine(*begin, p.petid())) continue;
      ++pos;
      if (p.hp() > 0) fighting.push_back(static_cast<std::uint32_t>(pos));
    }
    (void)c->TakeAll<pb::FightWaitingCommandSync>(MSG_FIGHT_WAITING_COMMAND_SYNC);
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(salves, 1);
}

// With the pet at position 1 down and no bench, the client has no pet to command: the pet at
// position 2 fights by itself, one round each second, to the end.
TEST_F(DoubleBattleTest, APetLeftAloneAtTheSecondPositionFightsARoundEachSecondToTheEnd) {
  Start(7, {{11, 2}, {7, 40}});
  const auto begin = Begin();
  ASSERT_TRUE(begin);
  bool alone = false;
  for (int round = 0; round < 30 && !alone; ++round) {
    Give(kSkill, 1, 1, 1);
    ASSERT_TRUE(c->WaitFor<pb::FightCommandResultSync>(MSG_FIGHT_COMMAND_RESULT_SYNC));
    (void)Settled<pb::FightPetChangeInfo>(MSG_FIGHT_ROUND_CHANGE_INFO_SYNC);
    ASSERT_EQ(c->Unread(MSG_FIGHT_FINISHED), 0u) << "the strong pet outlasts the weak one";
    const auto states = c->TakeAll<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
    ASSERT_FALSE(states.empty());
    ASSERT_TRUE(Mine(*begin, states.back().roundinfo().petinfo(0).petid()));
    const auto& lead = states.back().roundinfo().petinfo(0);
    alone = lead.hp() == 0;
    EXPECT_EQ(lead.ispassselectcommand(), alone) << "only a fainted lead is given no command";
  }
  ASSERT_TRUE(alone);
  EXPECT_TRUE(c->TakeAll<pb::FightWaitChoosePetDeathSync>(MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC).empty()) << "no bench to choose from";
  int rounds = 0;
  std::optional<pb::FightFinished> end;
  for (int second = 0; second < 60 && !end; ++second) {
    harness->Server().Game().RunSecond();
    const auto results = Settled<pb::FightCommandResultSync>(MSG_FIGHT_COMMAND_RESULT_SYNC);
    ASSERT_EQ(results.size(), 1u) << "one round a second";
    ++rounds;
    for (const auto& r : results[0].commendresults()) {
      if (r.camptype() == kCampA) {
        EXPECT_EQ(r.command().fightposindex(), 2u);
      }
    }
    if (c->Unread(MSG_FIGHT_FINISHED) > 0) end = c->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
  }
  EXPECT_GT(rounds, 0);
  ASSERT_TRUE(end) << "the battle ends with no command after the faint";
  harness->Server().Game().RunSecond();
  EXPECT_TRUE(Settled<pb::FightCommandResultSync>(MSG_FIGHT_COMMAND_RESULT_SYNC).empty()) << "nothing is played after the end";
}

}  // namespace battle_double_test
