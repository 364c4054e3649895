#include "tools/localserver/core/rune/rune_feature.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "proto/currency.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/heal.pb.h"
#include "proto/item.pb.h"
#include "proto/misc.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/rune.pb.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// The bag by index: each rune's id and pos.
std::map<std::uint32_t, std::pair<std::string, std::uint32_t>> Bag(const pb::MsgRuneBagSync& sync) {
  std::map<std::uint32_t, std::pair<std::string, std::uint32_t>> bag;
  for (const auto& entry : sync.bagrunedata()) bag[entry.index()] = {entry.runedata().runeid(), entry.runedata().pos()};
  return bag;
}

// Each of `count` refusals answered naming no rune (group 0, bag index 0); then no more. The
// answers that name a rune lead with its place, so the take-off answer's record reads it.
void ExpectNoRuneNamed(ScriptClient& c, MsgTypes answer, int count) {
  for (int i = 0; i < count; ++i) {
    const auto res = c.WaitFor<pb::MsgRuneTakeOffRes>(answer);
    ASSERT_TRUE(res.has_value()) << "refusal " << i << " is answered";
    EXPECT_EQ(res->posinfo().groupid(), 0u) << i;
    EXPECT_EQ(res->posinfo().slotindex(), 0u) << i;
  }
  c.Pump();
  EXPECT_EQ(c.Unread(answer), 0u);
}

// Each of `count` refused conversions answered converting nothing.
void ExpectNothingConverted(ScriptClient& c, int count) {
  for (int i = 0; i < count; ++i) {
    const auto res = c.WaitFor<pb::MsgRuneConvertRes>(MSG_RUNE_CONVERT_RES);
    ASSERT_TRUE(res.has_value()) << "refusal " << i << " is answered";
    EXPECT_EQ(res->runeindex_size(), 0) << i;
    EXPECT_EQ(res->iteminfo_size(), 0) << i;
  }
  c.Pump();
  EXPECT_EQ(c.Unread(MSG_RUNE_CONVERT_RES), 0u);
}

class RuneFeatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    anna = harness.NewClient();
    ASSERT_TRUE(anna->Play("device-anna", "Anna"));
    const auto team = anna->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    ASSERT_TRUE(team && team->teampetinfos_size() > 0);
    petId = team->teampetinfos(0).petinfo().petobjid();
    firstHp = team->teampetinfos(0).petinfo().hp();
    const auto bag = anna->WaitFor<pb::MsgRuneBagSync>(MSG_RUNE_BAG_SYNC);
    ASSERT_TRUE(bag.has_value());
    start = Bag(*bag);
  }
  void Equip(std::uint32_t index, std::uint64_t pet) {
    pb::MsgRuneEquipReq req;
    req.set_bagindex(index);
    req.set_petid(pet);
    anna->Send(MSG_RUNE_EQUIP_REQ, req);
  }

  // Two attack runes for slot 1, one hit-point rune for slot 2.
  LocalServerHarness harness{[](LocalServerOptions& o) {
    o.demoPets = {{4, 5}};
    o.starterRunes = {{40001, 2}, {40002, 1}};
  }};
  std::unique_ptr<ScriptClient> anna;
  std::uint64_t petId = 0;
  // The new pet's hit points: full, before any rune.
  std::uint32_t firstHp = 0;
  std::map<std::uint32_t, std::pair<std::string, std::uint32_t>> start;
};

TEST_F(RuneFeatureTest, ARuneMovesFromTheBagOntoItsSlotAndAnotherSessionSeesBoth) {
  ASSERT_EQ(start.size(), 3u);
  EXPECT_EQ(start.at(1).second, 1u);
  EXPECT_EQ(start.at(3).second, 2u);
  // Refused: an empty bag index, a pet the role does not hold. Each answered naming pet 0.
  Equip(9, petId);
  Equip(1, petId + 1000);
  for (int i = 0; i < 2; ++i) {
    const auto refused = anna->WaitFor<pb::MsgRuneEquipRes>(MSG_RUNE_EQUIP_RES);
    ASSERT_TRUE(refused.has_value()) << i;
    EXPECT_EQ(refused->petid(), 0u) << i;
    EXPECT_EQ(refused->bagindex(), 0u) << i;
  }
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_RUNE_EQUIP_RES), 0u);
  EXPECT_EQ(anna->Unread(MSG_PET_RUNE_SYNC), 0u);

  // Onto a free slot: the bag entry goes, the pet's slot 1 (index 0) fills.
  Equip(1, petId);
  const auto gone = anna->WaitFor<pb::MsgRuneDeleteSync>(MSG_RUNE_DELETE_SYNC);
  ASSERT_TRUE(gone.has_value());
  EXPECT_EQ(gone->index(), 1u);
  const auto worn = anna->WaitFor<pb::MsgPetRuneSync>(MSG_PET_RUNE_SYNC);
  ASSERT_TRUE(worn.has_value());
  EXPECT_EQ(worn->runepos(), 0u);
  EXPECT_EQ(worn->runedata().runeid(), start.at(1).first);
  EXPECT_EQ(worn->runedata().groupid(), petId);
  ASSERT_TRUE(anna->WaitFor<pb::MsgRuneEquipRes>(MSG_RUNE_EQUIP_RES).has_value());

  // Onto the filled slot: the rune worn before takes the equipped one's bag index.
  Equip(2, petId);
  const auto back = anna->WaitFor<pb::MsgRuneBagSync>(MSG_RUNE_BAG_SYNC);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(Bag(*back), (std::map<std::uint32_t, std::pair<std::string, std::uint32_t>>{{2, {start.at(1).first, 1}}}));
  ASSERT_TRUE(anna->WaitFor<pb::MsgRuneEquipRes>(MSG_RUNE_EQUIP_RES).has_value());

  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  const auto team = again->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team && team->teampetinfos_size() > 0);
  const pb::MsgPetInfo& pet = team->teampetinfos(0).petinfo();
  ASSERT_EQ(pet.runedata_size(), 1);
  EXPECT_EQ(pet.runedata(0).runeid(), start.at(2).first);
  const auto bag = again->WaitFor<pb::MsgRuneBagSync>(MSG_RUNE_BAG_SYNC);
  ASSERT_TRUE(bag.has_value());
  EXPECT_EQ(Bag(*bag), (std::map<std::uint32_t, std::pair<std::string, std::uint32_t>>{{2, {start.at(1).first, 1}},
                                                                                        {3, start.at(3)}}));
}

// The server's pet maths adds worn runes as the client's does: the rune that adds 56 attack and
// 120 hit points raises the team's fight power, and a heal fills the pet to the raised maximum.
TEST_F(RuneFeatureTest, AWornRuneRaisesTheServersMaxHitPointsAndFightPower) {
  ASSERT_GT(firstHp, 0u);
  anna->Pump();
  anna->Forget();
  Equip(1, petId);
  const auto power = anna->WaitFor<pb::MsgMiscFightPowerChangeSync>(MSG_MISC_FIGHTPOWERCHANGE_SYNC);
  ASSERT_TRUE(power.has_value());
  EXPECT_GT(power->topowervalue(), power->frompowervalue());
  ASSERT_TRUE(anna->WaitFor<pb::MsgRuneEquipRes>(MSG_RUNE_EQUIP_RES).has_value());

  // The role's first heal is free.
  anna->Send(MSG_HEAL_HEAL_REQ, pb::MsgHealHealReq());
  const auto healed = anna->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(healed && healed->teampetinfos_size() > 0);
  EXPECT_EQ(healed->teampetinfos(0).petinfo().hp(), firstHp + 120);
  EXPECT_TRUE(anna->WaitFor<pb::MsgHealHealRes>(MSG_HEAL_HEAL_RES).has_value());
}

}  // namespace

namespace {

class RuneMarkTest : public RuneFeatureTest {
 protected:
  void Mark(std::uint64_t group, std::uint32_t slot, std::uint32_t action) {
    pb::MsgRuneLockReq req;
    req.mutable_posinfo()->set_groupid(group);
    req.mutable_posinfo()->set_slotindex(slot);
    req.set_action(action);
    anna->Send(MSG_RUNE_LOCK_REQ, req);
  }
};

TEST_F(RuneMarkTest, BagAndWornRunesLockAndDiscardAndALockedRuneIsNeverDiscarded) {
  // The bag rune at 3: discard mark on and off again, then locked.
  Mark(0, 3, 2);
  auto res = anna->WaitFor<pb::MsgRuneLockRes>(MSG_RUNE_LOCK_RES);
  ASSERT_TRUE(res.has_value());
  EXPECT_EQ(res->action(), 2u);
  auto pushed = anna->WaitFor<pb::MsgRuneBagSync>(MSG_RUNE_BAG_SYNC);
  ASSERT_TRUE(pushed && pushed->bagrunedata_size() == 1);
  EXPECT_TRUE(pushed->bagrunedata(0).runedata().isdiscard());
  Mark(0, 3, 2);
  pushed = anna->WaitFor<pb::MsgRuneBagSync>(MSG_RUNE_BAG_SYNC);
  ASSERT_TRUE(pushed.has_value());
  EXPECT_FALSE(pushed->bagrunedata(0).runedata().isdiscard());
  Mark(0, 3, 1);
  pushed = anna->WaitFor<pb::MsgRuneBagSync>(MSG_RUNE_BAG_SYNC);
  ASSERT_TRUE(pushed.has_value());
  EXPECT_TRUE(pushed->bagrunedata(0).runedata().islock());

  // The worn rune on slot index 0 locks; marking it for discarding is refused.
  Equip(1, petId);
  ASSERT_TRUE(anna->WaitFor<pb::MsgRuneEquipRes>(MSG_RUNE_EQUIP_RES).has_value());
  anna->Forget();
  Mark(petId, 0, 1);
  ASSERT_TRUE(anna->WaitFor<pb::MsgRuneLockRes>(MSG_RUNE_LOCK_RES).has_value());
  const auto worn = anna->WaitFor<pb::MsgPetRuneSync>(MSG_PET_RUNE_SYNC);
  ASSERT_TRUE(worn.has_value());
  EXPECT_TRUE(worn->runedata().islock());

  // Refused, each answered naming no rune: discarding a locked rune, worn or in the bag, an empty
  // slot or index, an unknown action.
  anna->Pump();
  anna->Forget();
  Mark(petId, 0, 2);
  Mark(0, 3, 2);
  Mark(petId, 4, 1);
  Mark(0, 99, 1);
  Mark(0, 2, 7);
  ExpectNoRuneNamed(*anna, MSG_RUNE_LOCK_RES, 5);
  EXPECT_EQ(anna->Unread(MSG_RUNE_BAG_SYNC), 0u);
  EXPECT_EQ(anna->Unread(MSG_PET_RUNE_SYNC), 0u);

  // A second session finds the marks stored.
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  const auto team = again->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team && team->teampetinfos_size() > 0);
  const pb::MsgPetInfo& pet = team->teampetinfos(0).petinfo();
  ASSERT_EQ(pet.runedata_size(), 1);
  EXPECT_TRUE(pet.runedata(0).islock());
  EXPECT_FALSE(pet.runedata(0).isdiscard());
  const auto bag = again->WaitFor<pb::MsgRuneBagSync>(MSG_RUNE_BAG_SYNC);
  ASSERT_TRUE(bag.has_value());
  for (const auto& entry : bag->bagrunedata()) {
    EXPECT_EQ(entry.runedata().islock(), entry.index() == 3) << entry.index();
    EXPECT_FALSE(entry.runedata().isdiscard()) << entry.index();
  }
}

}  // namespace

namespace {

// A rune reward as the quest engine gives one: through developer commands of the test's own, over
// the server's rune and pet stores.
class RuneRewardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    anna = harness.NewClient();
    ASSERT_TRUE(anna->Play("device-anna", "Anna"));
    ASSERT_TRUE(anna->WaitFor<pb::MsgRuneBagSync>(MSG_RUNE_BAG_SYNC).has_value());
  }
  void Command(const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    anna->Send(MSG_GM_COMMAND, gm);
  }

  LocalServerHarness harness{
      [](LocalServerOptions& o) {
        o.developer = true;
        o.starterRunes = {{40001, 1}};
      },
      [](ServerContext& ctx) {
        ServerPets& pets = ctx.Keep<ServerPets>(ctx);
        ServerRunes& runes = ctx.Keep<ServerRunes>(ctx, pets);
        ctx.devCommands.Add("giverune", "giverune <row>", Needs::InWorld, [&runes](Session& s, const DevCommands::Args& args) {
          if (auto refusal = runes.Give(s, static_cast<std::uint32_t>(std::stoul(args.at(0))))) {
            ELOG_WARN("test: rune reward refused: {}", *refusal);
          }
        });
        // Fills bag indices 3 to 599 with copies of the first rune under ids of their own: one short of full.
        ctx.devCommands.Add("fillrunes", "fillrunes", Needs::InWorld, [&runes, &ctx](Session& s, const DevCommands::Args&) {
          RuneStore& store = runes.Store();
          pb::MsgRuneDataInfo copy = store.List(s.roleDbid).front().runedata();
          ServerDb::Transaction tx(ctx.db);
          for (std::uint32_t index = 3; index < ServerRunes::kMaxBagNumber; ++index) {
            copy.set_runeid("fill-" + std::to_string(index));
            store.Put(s.roleDbid, index, copy);
          }
          tx.Commit();
        });
      }};
  std::unique_ptr<ScriptClient> anna;
};

TEST_F(RuneRewardTest, ARewardTakesTheFirstFreeIndexUntilTheBagHoldsSixHundred) {
  Command("giverune 40002");
  auto pushed = anna->WaitFor<pb::MsgRuneBagSync>(MSG_RUNE_BAG_SYNC);
  ASSERT_TRUE(pushed && pushed->bagrunedata_size() == 1);
  EXPECT_EQ(pushed->bagrunedata(0).index(), 2u);
  EXPECT_EQ(pushed->bagrunedata(0).runedata().runetype(), 1u);

  // No such row, then a full bag: refused, nothing pushed.
  Command("giverune 99999");
  Command("fillrunes");
  Command("giverune 40002");
  pushed = anna->WaitFor<pb::MsgRuneBagSync>(MSG_RUNE_BAG_SYNC);
  ASSERT_TRUE(pushed && pushed->bagrunedata_size() == 1);
  EXPECT_EQ(pushed->bagrunedata(0).index(), 600u) << "the 600th rune";
  Command("giverune 40002");
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_RUNE_BAG_SYNC), 0u);

  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  const auto bag = again->WaitFor<pb::MsgRuneBagSync>(MSG_RUNE_BAG_SYNC);
  ASSERT_TRUE(bag.has_value());
  EXPECT_EQ(bag->bagrunedata_size(), 600);
}

}  // namespace

namespace {

constexpr std::uint32_t kDust = 100124;

// The held count of each item and the gold, as a new session of the role is told on entry.
struct Holdings {
  std::map<std::uint32_t, std::uint64_t> items;
  std::uint64_t gold = 0;
  std::vector<pb::MsgRuneBagData> bag;
  pb::MsgPetInfo lead;
};

Holdings Read(LocalServerHarness& harness) {
  Holdings out;
  auto client = harness.NewClient();
  EXPECT_TRUE(client->Play("device-anna", "Anna"));
  if (const auto team = client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC); team && team->teampetinfos_size() > 0) {
    out.lead = team->teampetinfos(0).petinfo();
  }
  if (const auto bag = client->WaitFor<pb::MsgRuneBagSync>(MSG_RUNE_BAG_SYNC)) {
    out.bag.assign(bag->bagrunedata().begin(), bag->bagrunedata().end());
  }
  if (const auto items = client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC)) {
    for (const auto& info : items->iteminfo()) out.items[info.itemid()] += info.overlap();
  }
  if (const auto money = client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC)) {
    for (const auto& entry : money->currencynumber()) {
      if (entry.type() == 1) out.gold = entry.number();
    }
  }
  return out;
}

const pb::MsgRuneDataInfo* AtIndex(const Holdings& h, std::uint32_t index) {
  for (const auto& entry : h.bag) {
    if (entry.index() == index) return &entry.runedata();
  }
  return nullptr;
}

// Anna's bag: two three-star attack runes at level 5 (indices 1 and 2), one four-star hit-point
// rune (3); gold and star dust for several power-ups.
class RuneWorkTest : public ::testing::Test {
 protected:
  static LocalServerHarness::Tweak Kit(std::uint64_t seed) {
    return [seed](LocalServerOptions& o) {
      o.seed = seed;
      o.demoPets = {{4, 5}};
      o.starterRunes = {{40001, 2}, {40002, 1}};
      o.demoItems = {{kDust, 200}};
      o.demoCurrency = {{1, 20000}};
    };
  }
  void SetUp() override { Enter(); }
  void Enter() {
    anna = harness->NewClient();
    ASSERT_TRUE(anna->Play("device-anna", "Anna"));
    const auto team = anna->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    ASSERT_TRUE(team && team->teampetinfos_size() > 0);
    petId = team->teampetinfos(0).petinfo().petobjid();
    ASSERT_TRUE(anna->WaitFor<pb::MsgRuneBagSync>(MSG_RUNE_BAG_SYNC).has_value());
    anna->Pump();
    Drain();
    anna->Forget();
  }
  // What the role holds as a fresh entry shows it. One account is in the world on one connection,
  // so Anna leaves for the reading and enters again after it.
  Holdings Reread() {
    anna->Close();
    Holdings held = Read(*harness);
    Enter();
    return held;
  }
  // Follows the session's gold and item pushes (the kit tops both up on every entry, so only the
  // pushes of this session tell what a request spent).
  void Drain() {
    anna->Pump();
    while (anna->Unread(MSG_CURRENCY_NUMBER_SYNC) > 0) {
      const auto sync = anna->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
      for (const auto& entry : sync->currencynumber()) {
        if (entry.type() == 1) gold = entry.number();
      }
    }
    while (anna->Unread(MSG_ITEM_SYNC) > 0) {
      const auto sync = anna->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
      for (const auto& info : sync->iteminfo()) records[info.guid()] = {info.itemid(), info.overlap()};
    }
  }
  std::uint64_t Held(std::uint32_t itemId) const {
    std::uint64_t n = 0;
    for (const auto& [guid, record] : records) {
      if (record.first == itemId) n += record.second;
    }
    return n;
  }
  static pb::MsgRunePosInfo Pos(std::uint64_t group, std::uint32_t slot) {
    pb::MsgRunePosInfo pos;
    pos.set_groupid(group);
    pos.set_slotindex(slot);
    return pos;
  }
  std::optional<pb::MsgRunePowerUpTenRes> Ten(std::uint64_t group, std::uint32_t slot) {
    pb::MsgRunePowerUpTenReq req;
    *req.mutable_posinfo() = Pos(group, slot);
    req.set_updateoddsitem(0);
    anna->Send(MSG_RUNE_POWERUP_TEN_REQ, req);
    return anna->WaitFor<pb::MsgRunePowerUpTenRes>(MSG_RUNE_POWERUP_TEN_RES);
  }
  std::optional<pb::MsgRunePowerUpRes> One(std::uint64_t group, std::uint32_t slot) {
    pb::MsgRunePowerUpReq req;
    *req.mutable_posinfo() = Pos(group, slot);
    req.set_updateoddsitem(0);
    anna->Send(MSG_RUNE_POWERUP_REQ, req);
    return anna->WaitFor<pb::MsgRunePowerUpRes>(MSG_RUNE_POWERUP_RES);
  }
  void Convert(const std::vector<std::uint32_t>& indices) {
    pb::MsgRuneConvertReq req;
    for (std::uint32_t index : indices) req.add_runeindex(index);
    anna->Send(MSG_RUNE_CONVERT_REQ, req);
  }

  std::unique_ptr<LocalServerHarness> harness = std::make_unique<LocalServerHarness>(Kit(7));
  std::unique_ptr<ScriptClient> anna;
  std::uint64_t petId = 0;
  std::uint64_t gold = 0;
  std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> records;
};

// The star-3 costs of the power-up rows 6 to 9 (gold, dust), as the shipped table holds them.
std::pair<std::uint64_t, std::uint64_t> Star3Cost(std::uint32_t targetLevel) {
  static const std::map<std::uint32_t, std::pair<std::uint64_t, std::uint64_t>> costs{
      {6, {520, 12}}, {7, {600, 14}}, {8, {670, 16}}, {9, {750, 18}}};
  return costs.at(targetLevel);
}

TEST_F(RuneWorkTest, TenPowerUpsOfASeededRoleGiveTheSameResultsTwiceAndPayForEachAttempt) {
  const std::uint64_t goldBefore = gold;
  const std::uint64_t dustBefore = Held(kDust);
  const auto first = Ten(0, 1);
  ASSERT_TRUE(first.has_value());
  ASSERT_EQ(first->success_size(), first->runedata_size());
  ASSERT_GT(first->success_size(), 0);
  EXPECT_LE(first->success_size(), 10);
  // Each record follows its attempt: a success raises the level by one, a failure keeps it.
  std::uint32_t lv = 5;
  std::uint64_t goldPaid = 0;
  std::uint64_t dust = 0;
  std::vector<bool> results;
  for (int i = 0; i < first->success_size(); ++i) {
    const auto [g, d] = Star3Cost(lv + 1);
    goldPaid += g;
    dust += d;
    if (first->success(i)) ++lv;
    results.push_back(first->success(i));
    EXPECT_EQ(first->runedata(i).lv(), lv) << i;
  }
  // Ten stop at the highest level of three stars, or after ten attempts.
  EXPECT_TRUE(lv == 9 || first->success_size() == 10);
  Drain();
  EXPECT_EQ(goldBefore - gold, goldPaid);
  EXPECT_EQ(dustBefore - Held(kDust), dust);
  const Holdings after = Reread();
  ASSERT_NE(AtIndex(after, 1), nullptr);
  EXPECT_EQ(AtIndex(after, 1)->lv(), lv);

  // A second server of the same seed draws the same attempts.
  anna.reset();
  harness = std::make_unique<LocalServerHarness>(Kit(7));
  Enter();
  const auto second = Ten(0, 1);
  ASSERT_TRUE(second.has_value());
  std::vector<bool> again(second->success().begin(), second->success().end());
  EXPECT_EQ(again, results);
}

TEST_F(RuneWorkTest, APowerUpAtTheHighestLevelOrUnpaidOrOfAnotherRoleChangesNothing) {
  // Up to level 9, the highest of three stars.
  for (int n = 0; n < 4; ++n) {
    const auto res = Ten(0, 1);
    ASSERT_TRUE(res.has_value());
    if (res->runedata(res->runedata_size() - 1).lv() == 9) break;
  }
  ASSERT_EQ(AtIndex(Reread(), 1)->lv(), 9u);
  Drain();
  const std::uint64_t goldTop = gold;
  const std::uint64_t dustTop = Held(kDust);
  // At the highest level; an empty index; a pet the role does not hold; a slot past the sixth.
  pb::MsgRunePowerUpReq req;
  for (const auto& [group, slot] : std::vector<std::pair<std::uint64_t, std::uint32_t>>{
           {0, 1}, {0, 77}, {petId + 1000, 0}, {petId, 6}}) {
    *req.mutable_posinfo() = Pos(group, slot);
    anna->Send(MSG_RUNE_POWERUP_REQ, req);
  }
  ExpectNoRuneNamed(*anna, MSG_RUNE_POWERUP_RES, 4);
  EXPECT_EQ(anna->Unread(MSG_CURRENCY_NUMBER_SYNC), 0u);
  EXPECT_EQ(anna->Unread(MSG_ITEM_SYNC), 0u);
  Drain();
  EXPECT_EQ(gold, goldTop);
  EXPECT_EQ(Held(kDust), dustTop);
}

TEST_F(RuneWorkTest, AWornRuneIsPoweredUpOnItsSlotAndTakenOffIntoTheBag) {
  pb::MsgRuneEquipReq equip;
  equip.set_bagindex(1);
  equip.set_petid(petId);
  anna->Send(MSG_RUNE_EQUIP_REQ, equip);
  ASSERT_TRUE(anna->WaitFor<pb::MsgRuneEquipRes>(MSG_RUNE_EQUIP_RES).has_value());
  anna->Pump();
  anna->Forget();
  const auto res = One(petId, 0);
  ASSERT_TRUE(res.has_value());
  EXPECT_EQ(res->runedata().groupid(), petId);
  const auto sync = anna->WaitFor<pb::MsgPetRuneSync>(MSG_PET_RUNE_SYNC);
  ASSERT_TRUE(sync.has_value());
  EXPECT_EQ(sync->runedata().lv(), res->runedata().lv());
  EXPECT_EQ(Reread().lead.runedata(0).lv(), res->runedata().lv());

  // Off: refused for the empty slot and for a slot past the sixth; the worn one comes off into
  // the lowest free index with its level.
  anna->Forget();
  pb::MsgRuneTakeOffReq off;
  for (std::uint32_t slot : {3u, 6u}) {
    *off.mutable_posinfo() = Pos(petId, slot);
    anna->Send(MSG_RUNE_TAKEOFF_REQ, off);
  }
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_PET_RUNE_SYNC), 0u);
  *off.mutable_posinfo() = Pos(petId, 0);
  anna->Send(MSG_RUNE_TAKEOFF_REQ, off);
  const auto emptied = anna->WaitFor<pb::MsgPetRuneSync>(MSG_PET_RUNE_SYNC);
  ASSERT_TRUE(emptied.has_value());
  EXPECT_EQ(emptied->runepos(), 0u);
  EXPECT_EQ(emptied->runedata().groupid(), 0u);
  const auto back = anna->WaitFor<pb::MsgRuneBagSync>(MSG_RUNE_BAG_SYNC);
  ASSERT_TRUE(back && back->bagrunedata_size() == 1);
  EXPECT_EQ(back->bagrunedata(0).index(), 1u);
  const Holdings after = Reread();
  EXPECT_EQ(after.lead.runedata_size(), 0);
  ASSERT_NE(AtIndex(after, 1), nullptr);
  EXPECT_EQ(AtIndex(after, 1)->lv(), res->runedata().lv());
  EXPECT_EQ(after.bag.size(), 3u);
}

TEST_F(RuneWorkTest, AConvertOfALockedOrUnknownRuneChangesNothingAndAPlainOneBecomesItsItems) {
  // Index 3 (four stars, rarity 3) has no convert row; 1 gets locked.
  pb::MsgRuneLockReq lock;
  *lock.mutable_posinfo() = Pos(0, 1);
  lock.set_action(1);
  anna->Send(MSG_RUNE_LOCK_REQ, lock);
  ASSERT_TRUE(anna->WaitFor<pb::MsgRuneLockRes>(MSG_RUNE_LOCK_RES).has_value());
  anna->Pump();
  anna->Forget();
  const Holdings before = Reread();
  Drain();
  const std::uint64_t ashBefore = Held(9001);
  Convert({1, 2});
  Convert({3});
  Convert({2, 2});
  Convert({9});
  ExpectNothingConverted(*anna, 4);
  EXPECT_EQ(anna->Unread(MSG_RUNE_DELETE_SYNC), 0u);
  const Holdings same = Reread();
  EXPECT_EQ(same.bag.size(), before.bag.size());
  Drain();
  EXPECT_EQ(Held(9001), ashBefore);

  // The plain three-star rune of rarity 2 at level 5: two rune ash.
  Convert({2});
  const auto gone = anna->WaitFor<pb::MsgRuneDeleteSync>(MSG_RUNE_DELETE_SYNC);
  ASSERT_TRUE(gone.has_value());
  EXPECT_EQ(gone->index(), 2u);
  const auto res = anna->WaitFor<pb::MsgRuneConvertRes>(MSG_RUNE_CONVERT_RES);
  ASSERT_TRUE(res && res->iteminfo_size() == 1);
  EXPECT_EQ(res->iteminfo(0).itemid(), 9001u);
  EXPECT_EQ(res->iteminfo(0).itemnumber(), 2u);
  Drain();
  EXPECT_EQ(Held(9001), ashBefore + 2);
  const Holdings after = Reread();
  EXPECT_EQ(AtIndex(after, 2), nullptr);
  EXPECT_EQ(after.items.at(9001), ashBefore + 2);
}

TEST_F(RuneWorkTest, AnExchangeIsPreviewedThenPerformedOnceAndTheRuneIsNotOfferedAgain) {
  pb::MsgRuneExchangePreviewReq preview;
  *preview.mutable_posinfo() = Pos(0, 2);
  anna->Send(MSG_RUNE_EXCHANGE_PREVIEW_REQ, preview);
  const auto shown = anna->WaitFor<pb::MsgRuneExchangePreviewRes>(MSG_RUNE_EXCHANGE_PREVIEW_RES);
  ASSERT_TRUE(shown.has_value());
  const pb::MsgRuneExchangedInfo& info = shown->exchangedinfo();
  EXPECT_EQ(info.changedrunedata().lv(), 0u);
  EXPECT_NE(info.changedrunedata().originrarity(), 0u);
  // The gold of levels 1 to 5 at three stars.
  EXPECT_EQ(info.getgold(), 200u + 240u + 300u + 370u + 450u);
  ASSERT_EQ(info.getiteminfo_size(), 1);
  Drain();
  const std::uint64_t goldBefore = gold;

  pb::MsgRuneExchangeReq exchange;
  *exchange.mutable_posinfo() = Pos(0, 2);
  anna->Send(MSG_RUNE_EXCHANGE_REQ, exchange);
  const auto done = anna->WaitFor<pb::MsgRuneExchangeRes>(MSG_RUNE_EXCHANGE_RES);
  ASSERT_TRUE(done.has_value());
  EXPECT_EQ(done->exchangedinfo().SerializeAsString(), info.SerializeAsString());
  Drain();
  EXPECT_EQ(gold, goldBefore + info.getgold());
  const Holdings after = Reread();
  EXPECT_EQ(AtIndex(after, 2)->lv(), 0u);
  EXPECT_NE(AtIndex(after, 2)->originrarity(), 0u);

  anna->Pump();
  anna->Forget();
  anna->Send(MSG_RUNE_EXCHANGE_PREVIEW_REQ, preview);
  anna->Send(MSG_RUNE_EXCHANGE_REQ, exchange);
  ExpectNoRuneNamed(*anna, MSG_RUNE_EXCHANGE_PREVIEW_RES, 1);
  ExpectNoRuneNamed(*anna, MSG_RUNE_EXCHANGE_RES, 1);
}

// Rune ash at the bag's top count: neither a conversion nor an exchange can give its ash, so both
// are refused whole; the rune stays as it was and no gold comes.
class RuneFullBagTest : public RuneWorkTest {
 protected:
  void SetUp() override {
    harness = std::make_unique<LocalServerHarness>([](LocalServerOptions& o) {
      Kit(7)(o);
      o.demoItems = {{kDust, 200}, {9001, std::numeric_limits<std::uint32_t>::max()}};
    });
    Enter();
  }
};

TEST_F(RuneFullBagTest, AConversionOrAnExchangeWhoseAshTheBagCannotTakeIsRefusedWhole) {
  const Holdings before = Reread();
  ASSERT_NE(AtIndex(before, 2), nullptr);
  Convert({2});
  pb::MsgRuneExchangeReq exchange;
  *exchange.mutable_posinfo() = Pos(0, 2);
  anna->Send(MSG_RUNE_EXCHANGE_REQ, exchange);
  ExpectNothingConverted(*anna, 1);
  ExpectNoRuneNamed(*anna, MSG_RUNE_EXCHANGE_RES, 1);
  EXPECT_EQ(anna->Unread(MSG_RUNE_DELETE_SYNC), 0u);
  const Holdings after = Reread();
  ASSERT_NE(AtIndex(after, 2), nullptr);
  EXPECT_EQ(AtIndex(after, 2)->SerializeAsString(), AtIndex(before, 2)->SerializeAsString());
  EXPECT_EQ(after.bag.size(), before.bag.size());
  EXPECT_EQ(after.gold, before.gold);
  EXPECT_EQ(after.items, before.items);
}

// The kit's spare rune (a five-star speed rune of rarity 4 at level 3): put in on each entry while
// the bag holds none of its set, slot and star. An exchange keeps it (no second one comes); once
// converted, the next entry puts a new one in.
class RuneSpareTest : public RuneWorkTest {
 protected:
  void SetUp() override {
    harness = std::make_unique<LocalServerHarness>([](LocalServerOptions& o) {
      Kit(7)(o);
      o.demoSpareRune = 40006;
    });
    Enter();
  }
  static std::vector<pb::MsgRuneBagData> Spares(const Holdings& h) {
    std::vector<pb::MsgRuneBagData> out;
    for (const auto& entry : h.bag) {
      if (entry.runedata().runetype() == 6 && entry.runedata().star() == 5) out.push_back(entry);
    }
    return out;
  }
};

TEST_F(RuneSpareTest, AnExchangedSpareStaysAloneAndAConvertedOneComesBackOnTheNextEntry) {
  const Holdings first = Reread();
  ASSERT_EQ(first.bag.size(), 4u);
  const std::vector<pb::MsgRuneBagData> spare = Spares(first);
  ASSERT_EQ(spare.size(), 1u);
  const std::uint32_t index = spare[0].index();
  EXPECT_EQ(spare[0].runedata().lv(), 3u);
  EXPECT_EQ(spare[0].runedata().originrarity(), 0u);

  pb::MsgRuneExchangeReq exchange;
  *exchange.mutable_posinfo() = Pos(0, index);
  anna->Send(MSG_RUNE_EXCHANGE_REQ, exchange);
  const auto done = anna->WaitFor<pb::MsgRuneExchangeRes>(MSG_RUNE_EXCHANGE_RES);
  ASSERT_TRUE(done.has_value());
  // The gold of levels 1 to 3 at five stars, and the row's two glyph shards.
  EXPECT_EQ(done->exchangedinfo().getgold(), 400u + 480u + 600u);
  ASSERT_EQ(done->exchangedinfo().getiteminfo_size(), 1);
  EXPECT_EQ(done->exchangedinfo().getiteminfo(0).itemid(), 9003u);
  const Holdings exchanged = Reread();
  ASSERT_EQ(Spares(exchanged).size(), 1u);
  EXPECT_EQ(Spares(exchanged)[0].runedata().lv(), 0u);
  EXPECT_EQ(Spares(exchanged)[0].runedata().originrarity(), 4u);

  // The exchanged rune at level 0 still converts.
  Convert({index});
  const auto res = anna->WaitFor<pb::MsgRuneConvertRes>(MSG_RUNE_CONVERT_RES);
  ASSERT_TRUE(res && res->iteminfo_size() == 1);
  EXPECT_EQ(res->iteminfo(0).itemid(), 9003u);
  EXPECT_EQ(res->iteminfo(0).itemnumber(), 2u);
  const Holdings again = Reread();
  ASSERT_EQ(Spares(again).size(), 1u);
  EXPECT_NE(Spares(again)[0].runedata().runeid(), spare[0].runedata().runeid());
  EXPECT_EQ(Spares(again)[0].runedata().originrarity(), 0u);
  EXPECT_EQ(again.bag.size(), 4u);
}

}  // namespace
