#include "tools/localserver/core/rune/rune_feature.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/log/log.h"
#include "proto/gm_command.pb.h"
#include "proto/heal.pb.h"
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
  // Refused: an empty bag index, a pet the role does not hold. Nothing answers.
  Equip(9, petId);
  Equip(1, petId + 1000);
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

  // Refused, nothing answers: discarding a locked rune, worn or in the bag, an empty slot or
  // index, an unknown action.
  anna->Pump();
  anna->Forget();
  Mark(petId, 0, 2);
  Mark(0, 3, 2);
  Mark(petId, 4, 1);
  Mark(0, 99, 1);
  Mark(0, 2, 7);
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_RUNE_LOCK_RES), 0u);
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
