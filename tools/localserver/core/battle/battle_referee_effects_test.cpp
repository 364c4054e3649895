// The rule rows in play: critical hits, statuses with their rounds and end, weather from skills,
// grounds and abilities, abilities that act on a hit and held items.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "proto/field_pet.pb.h"
#include "proto/fight.pb.h"
#include "proto/item.pb.h"
#include "proto/npc.pb.h"
#include "proto/pet.pb.h"
#include "tools/localserver/core/battle/battle_math.h"
#include "tools/localserver/testing/server_harness.h"

namespace battle_effects_test {

constexpr std::uint32_t kSkill = 0;
constexpr std::uint32_t kSwitch = 1;
constexpr std::uint32_t kCampA = 1;
constexpr std::uint32_t kCampB = 2;
constexpr std::uint32_t kRain = 3;
constexpr std::uint32_t kClear = 1;

// One round as the client hears it: the results, the pet changes of the round's end and the next
// command state's round (none once the battle stopped for its end or a replacement).
struct Played {
  pb::FightCommandResultSync results;
  std::vector<pb::FightPetChangeInfo> changes;
  std::optional<pb::FightRoundInfo> next;

  const pb::FightCommandResult* Of(std::uint32_t camp) const {
    for (const auto& r : results.commendresults()) {
      if (r.camptype() == camp) return &r;
    }
    return nullptr;
  }
  const pb::FightPetChangeInfo* ChangeOf(std::uint64_t pet) const {
    for (const auto& c : changes) {
      if (c.petid() == pet) return &c;
    }
    return nullptr;
  }
};

class BattleEffectsTest : public ::testing::Test {
 protected:
  void Start(const std::vector<std::pair<int, int>>& team, LocalServerHarness::Tweak tweak = {}) {
    harness = std::make_unique<LocalServerHarness>(std::move(tweak));
    c = harness->NewClient();
    ASSERT_TRUE(c->Play("device-effects", "Ferro"));
    for (const auto& [species, level] : team) {
      c->SendGm("addpet " + std::to_string(species) + " " + std::to_string(level));
      ASSERT_TRUE(c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
    }
  }
  // A battle begun by the command (or already begun), entered: its begin record.
  std::optional<pb::FightBegin> Enter(const std::string& gm = {}) {
    if (!gm.empty()) c->SendGm(gm);
    auto begin = c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
    if (!begin) return std::nullopt;
    c->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
    if (!c->WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED)) return std::nullopt;
    const auto state = c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
    if (!state) return std::nullopt;
    first = state->roundinfo();
    return begin;
  }
  Played Play(std::uint32_t slot, std::uint32_t type = kSkill) {
    c->SendFightCommand(type, slot);
    Played p;
    if (auto r = c->WaitFor<pb::FightCommandResultSync>(MSG_FIGHT_COMMAND_RESULT_SYNC)) p.results = *r;
    p.changes = c->TakeAll<pb::FightPetChangeInfo>(MSG_FIGHT_ROUND_CHANGE_INFO_SYNC);
    for (const auto& s : c->TakeAll<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC)) {
      if (s.roomstate() == 0 && s.has_roundinfo()) p.next = s.roundinfo();
    }
    return p;
  }

  std::unique_ptr<LocalServerHarness> harness;
  std::unique_ptr<ScriptClient> c;
  pb::FightRoundInfo first;
};

TEST_F(BattleEffectsTest, CriticalHitsComeFromTheSeedAndDoHalfAgain) {
  // Two sturdy rock pets take turns on the field (a switch spends no power points) while the wild
  // pet's skills come in turn; the plain skill Scuffle meets no ability that would share it.
  // The seed is one whose draws give the Scuffle a critical hit within these rounds.
  Start({{20, 80}, {20, 80}}, [](LocalServerOptions& o) { o.seed = 5; });
  ASSERT_TRUE(Enter("fight wild 20 20"));
  // The wild pet's Scuffle by target: its plain hits and its critical ones.
  std::map<std::uint64_t, std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>>> scuffles;
  std::size_t criticals = 0;
  for (int round = 0; round < 16; ++round) {
    const Played p = Play(round % 2 == 0 ? 2 : 1, kSwitch);
    ASSERT_TRUE(p.next);
    const auto& sr = p.Of(kCampB)->skillresult();
    const auto damage = static_cast<std::uint32_t>(-sr.resultinfo(0).changehpvalue());
    if (damage == 0) continue;
    if (sr.skillcode() == 2) ++criticals;
    if (sr.performanceskillid() != 1001) continue;
    auto& [plain, critical] = scuffles[sr.resultinfo(0).petid()];
    (sr.skillcode() == 2 ? critical : plain).push_back(damage);
  }
  std::size_t criticalScuffles = 0;
  for (const auto& [pet, h] : scuffles) {
    const auto& [plain, critical] = h;
    ASSERT_FALSE(plain.empty()) << pet;
    for (const std::uint32_t d : plain) EXPECT_EQ(d, plain.front()) << pet;
    for (const std::uint32_t d : critical) EXPECT_EQ(d, BattleMath::Share(plain.front(), 150)) << pet;
    criticalScuffles += critical.size();
  }
  EXPECT_GT(criticalScuffles, 0u);
  EXPECT_LT(criticals, 8u);
}

TEST_F(BattleEffectsTest, BedrockWillActsOnRockAndGroundHitsOnly) {
  Start({{20, 40}});
  const auto begin = Enter("fight wild 20 40");
  ASSERT_TRUE(begin);
  const std::uint64_t field = begin->petchangeinfo(0).petid();
  int rockHits = 0;
  int plainHits = 0;
  for (int round = 0; round < 8; ++round) {
    const Played p = Play(3);  // a self skill: the wild pet's four skills come in turn
    const pb::FightCommandResult* wild = p.Of(kCampB);
    ASSERT_NE(wild, nullptr);
    const auto& sr = wild->skillresult();
    if (sr.useskillreturncode() != 0 || sr.resultinfo(0).changehpvalue() == 0) continue;
    const bool rockOrGround = sr.performanceskillid() == 1025 || sr.performanceskillid() == 1027;
    if (rockOrGround) {
      ++rockHits;
      ASSERT_EQ(sr.abilityresult().abilityinfo_size(), 1) << sr.performanceskillid();
      EXPECT_EQ(sr.abilityresult().abilityinfo(0).abilitytype(), 12u);
      EXPECT_EQ(sr.abilityresult().abilityinfo(0).petid(), field);
    } else {
      ++plainHits;
      EXPECT_EQ(sr.abilityresult().abilityinfo_size(), 0) << sr.performanceskillid();
    }
    if (!p.next) break;
  }
  EXPECT_GT(rockHits, 0);
  EXPECT_GT(plainHits, 0);
}

// A status given by a skill: held at each round's start, its effect at each round's end, gone
// after its rounds (the round it came in counts).
TEST_F(BattleEffectsTest, AStatusActsEachRoundAndEndsAfterItsRounds) {
  struct Case {
    const char* what;
    std::pair<int, int> pet;
    std::string wild;
    std::uint32_t giveSlot;
    std::uint32_t waitSlot;  // a skill that harms no one
    std::uint32_t status;
    std::uint32_t rounds;
    std::uint32_t lossPercent;
    std::uint32_t missedCode;  // 0: the pet still acts
  };
  const Case cases[] = {
      {"sleep from Spore Haze", {1, 30}, "fight wild 7 14", 4, 3, 3, 2, 0, 102},
      {"a burn from Cinder Spit", {5, 19}, "fight wild 4 20", 2, 4, 1, 3, 10, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Start({k.pet});
    const auto begin = Enter(k.wild);
    ASSERT_TRUE(begin);
    const std::uint64_t wild = begin->petchangeinfo(1).petid();
    std::uint32_t maxHp = 0;
    for (const auto& p : begin->fightpets()) {
      if (p.petobjid() == wild) maxHp = p.maxhp();
    }
    ASSERT_EQ(first.petinfo(1).petstatus(), 0u);
    std::optional<Played> given;
    for (int round = 0; round < 20 && !given; ++round) {
      Played p = Play(k.giveSlot);
      const auto& hit = p.Of(kCampA)->skillresult().resultinfo(0);
      if (hit.statusinfo_size() > 0) {
        EXPECT_EQ(hit.statusinfo(0).petid(), wild);
        EXPECT_EQ(hit.statusinfo(0).changestatus(), static_cast<std::int32_t>(k.status));
        given = p;
      }
      ASSERT_TRUE(p.next);
    }
    ASSERT_TRUE(given);
    std::uint32_t played = 0;
    bool ended = false;
    Played p = *given;
    for (int round = 0; round < 10 && !ended; ++round) {
      if (round > 0) {
        p = Play(k.waitSlot);
        if (k.missedCode != 0) EXPECT_EQ(p.Of(kCampB)->skillresult().useskillreturncode(), k.missedCode);
      }
      ++played;
      ASSERT_TRUE(p.next);
      const pb::FightPetChangeInfo* change = p.ChangeOf(wild);
      if (k.lossPercent != 0) {
        ASSERT_NE(change, nullptr);
        ASSERT_EQ(change->changehptypeinfo_size(), 1);
        EXPECT_EQ(change->changehptypeinfo(0).petstatus(), k.status);
        EXPECT_EQ(change->changehptypeinfo(0).changehpvalue(), -static_cast<std::int32_t>(maxHp * k.lossPercent / 100));
      }
      ended = change != nullptr && change->has_changestatustypeinfo();
      EXPECT_EQ(p.next->petinfo(1).petstatus(), ended ? 0u : k.status);
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(played, k.rounds);
    // Well again: the wild pet acts and loses nothing at the round's end.
    const Played after = Play(k.waitSlot);
    EXPECT_NE(after.Of(kCampB)->skillresult().useskillreturncode(), 102u);
    EXPECT_EQ(after.ChangeOf(wild), nullptr);
  }
}

TEST_F(BattleEffectsTest, AStatusOutlastsARestartOfTheServer) {
  Start({{1, 30}});
  const auto begin = Enter("fight wild 18 20");
  ASSERT_TRUE(begin);
  bool asleep = false;
  for (int round = 0; round < 20 && !asleep; ++round) {
    const Played p = Play(4);  // Spore Haze
    ASSERT_TRUE(p.next);
    asleep = p.next->petinfo(1).petstatus() == 3;
  }
  ASSERT_TRUE(asleep);
  c->Close();
  harness->Restart();
  c = harness->NewClient();
  ASSERT_TRUE(c->Play("device-effects", "Ferro"));
  ASSERT_TRUE(c->WaitFor<pb::MsgFieldPetInfoSync>(MSG_FIELDPET_INFO_SYNC));
  pb::MsgFieldPetContinueFightReq yes;
  yes.set_iscontinuefight(true);
  c->Send(MSG_FIELDPET_CONTINUEFIGHT_REQ, yes);
  ASSERT_TRUE(Enter());
  EXPECT_EQ(first.petinfo(1).petstatus(), 3u);
  // Still asleep for the rest of its rounds: it misses its turn, then wakes at the round's end.
  const Played p = Play(3);
  EXPECT_EQ(p.Of(kCampB)->skillresult().useskillreturncode(), 102u);
  ASSERT_TRUE(p.next);
  EXPECT_EQ(p.next->petinfo(1).petstatus(), 0u);
}

TEST_F(BattleEffectsTest, StormveilBringsRainForItsRoundsThenTheSkyClears) {
  Start({{18, 50}});
  ASSERT_TRUE(Enter("fight wild 7 16"));
  EXPECT_EQ(first.weather(), kClear);
  Played p = Play(4);
  EXPECT_EQ(p.Of(kCampA)->skillresult().resultinfo(0).changeweather(), kRain);
  std::vector<std::uint32_t> weathers;
  for (int round = 0; round < 5 && p.next; ++round) {
    weathers.push_back(p.next->weather());
    p = Play(2);
  }
  EXPECT_EQ(weathers, (std::vector<std::uint32_t>{kRain, kRain, kRain, kClear, kClear}));
}

TEST_F(BattleEffectsTest, TheTrainersLeadBringsRainOverTheSunlitGroundForItsRounds) {
  Start({{5, 20}}, [](LocalServerOptions& o) {
    o.secondTimer = false;
    o.startSceneId = 102;
    o.startX = 52;
    o.startZ = 40;
  });
  pb::MsgNpcSelectCommandReq req;
  req.set_npcid(101003);
  req.set_commandtype(1);
  req.set_param1(0);
  req.set_param2(0);
  c->Send(MSG_NPC_SELECT_COMMAND_REQ, req);
  const auto begin = Enter();
  ASSERT_TRUE(begin);
  // The ground is sunlit, but the lead's Cloudcaller brings rain as it enters.
  EXPECT_EQ(begin->weathertype(), kRain);
  ASSERT_EQ(begin->petchangeinfo_size(), 2);
  EXPECT_EQ(begin->petchangeinfo(0).abilityresult().abilityinfo_size(), 0);
  const auto& entry = begin->petchangeinfo(1);
  ASSERT_EQ(entry.abilityresult().abilityinfo_size(), 1);
  EXPECT_EQ(entry.abilityresult().abilityinfo(0).abilitytype(), 210u);
  EXPECT_EQ(entry.abilityresult().abilityinfo(0).petid(), entry.petid());
  EXPECT_EQ(entry.abilityresult().abilityinfo(0).changeweather(), kRain);
  std::vector<std::uint32_t> weathers{first.weather()};
  // A harmless skill while the rain runs its rounds.
  for (int round = 0; round < 4; ++round) {
    const Played p = Play(3);
    ASSERT_TRUE(p.next);
    weathers.push_back(p.next->weather());
    if (round != 0) continue;
    // The lead's first skill strikes first, always critical, and paralyses.
    ASSERT_EQ(p.results.commendresults(0).camptype(), kCampB);
    const auto& trill = p.results.commendresults(0).skillresult();
    EXPECT_EQ(trill.performanceskillid(), 1031u);
    EXPECT_EQ(trill.skillcode(), 2u);
    ASSERT_EQ(trill.resultinfo(0).statusinfo_size(), 1);
    EXPECT_EQ(trill.resultinfo(0).statusinfo(0).changestatus(), 2);
    EXPECT_EQ(p.next->petinfo(0).petstatus(), 2u);
  }
  EXPECT_EQ(weathers, (std::vector<std::uint32_t>{kRain, kRain, kRain, kClear, kClear}));
}

// A held Moss Salve: once, at the first round's end that finds the pet at half its hit points or
// below; then it is spent for the battle.
TEST_F(BattleEffectsTest, AHeldSalveRestoresAQuarterOnceAtHalfOrBelow) {
  Start({{20, 30}}, [](LocalServerOptions& o) { o.demoItems = {{1001, 1}}; });
  pb::MsgCarryItemReq hold;
  hold.set_itemid(1001);
  hold.set_param1(1);
  hold.set_param2(1);
  hold.set_wearitemtype(1);
  c->Send(MSG_CARRY_ITEM_REQ, hold);
  ASSERT_TRUE(c->WaitFor<pb::MsgCarryItemRes>(MSG_CARRY_ITEM_RES));
  const auto begin = Enter("fight wild 20 30");
  ASSERT_TRUE(begin);
  const pb::FightPet* mine = nullptr;
  for (const auto& p : begin->fightpets()) {
    if (p.petobjid() == begin->petchangeinfo(0).petid()) mine = &p;
  }
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->itemid(), 1001u);
  const std::uint32_t maxHp = mine->maxhp();
  std::uint32_t hp = maxHp;
  int salves = 0;
  for (int round = 0; round < 30; ++round) {
    const Played p = Play(3);  // the wild pet hits, the role's pet braces itself
    if (!p.next) break;
    const std::uint32_t before = hp - static_cast<std::uint32_t>(-p.Of(kCampB)->skillresult().resultinfo(0).changehpvalue());
    const pb::FightPetChangeInfo* change = p.ChangeOf(mine->petobjid());
    if (change != nullptr) {
      ASSERT_EQ(change->changehptypeinfo_size(), 1);
      EXPECT_EQ(change->changehptypeinfo(0).useitemid(), 1001u);
      EXPECT_LE(before * 2, maxHp);
      EXPECT_EQ(change->changehptypeinfo(0).changehpvalue(), static_cast<std::int32_t>(BattleMath::Share(maxHp, 25)));
      ++salves;
    } else if (salves == 0) {
      EXPECT_GT(before * 2, maxHp);
    }
    hp = p.next->petinfo(0).hp();
  }
  EXPECT_EQ(salves, 1);
}

}  // namespace battle_effects_test
