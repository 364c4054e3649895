/*
 * Plays evolution through a scripted client against a running test server, which loads a copy of
 * the shipped tables with a small evolution table in place of the real one. A test grants pets by
 * GM command, then sends evolution requests or feeds experience items, and reads the pushes that
 * follow. Waits are made per message type, so the tests depend on earlier pushes of a type having
 * been drained first. The server clock is shifted directly to choose the hour of the day.
 */
#include "tools/localserver/core/growth/evolution/evolution_feature.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "proto/gm_command.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kSecondsPerDay = 86400;
constexpr std::uint32_t kExpItem = 70101;  // 300 experience
// The material that row 6 of the table below asks for; the fixture hands out a single one.
constexpr std::uint32_t kStone = 8001;

// A small evolution table over shipped species: 104 evolves at level 7 into 5, which takes one
// stone into 6; 101 evolves at level 6 into 2 only at night; 2 evolves into 3 by trade only.
constexpr const char* kEvolutions =
    "evolutions\n"
    "ID\tFromSpecies\tEvolutionChain\tEvolvedType\tNeedLv\tMinimumHappiness\tDayTime\tLearnSkill\tCarryItem\tItemId\tItemNumber\n"
    "104\t0\t2\tePT_LevelUp\t1\t0\t-1\t0\t0\t0\t0\n"
    "5\t104\t2\tePT_LevelUp\t7\t0\t-1\t0\t0\t0\t0\n"
    "6\t5\t2\tePT_UseItem\t10\t0\t-1\t0\t0\t8001\t1\n"
    "101\t0\t1\tePT_LevelUp\t1\t0\t-1\t0\t0\t0\t0\n"
    "2\t101\t1\tePT_LevelUp\t6\t0\t18-6\t0\t0\t0\t0\n"
    "3\t2\t1\tePT_Trade\t1\t0\t-1\t0\t0\t0\t0\n";

// Starts each test with Anna logged in and her entry item push read. Team positions passed to the
// helpers count from 1.
class EvolutionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    anna = harness.NewClient();
    ASSERT_TRUE(anna->Play("device-anna", "Anna"));
    ASSERT_TRUE(anna->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC).has_value());
  }
  // The clock at the hour of a UTC day.
  void SetHour(std::uint32_t hour) {
    ServerClock& clock = harness.Server().Clock();
    const std::uint32_t now = clock.Now();
    // Shift takes a difference, not a time, and it may be negative, hence the signed 64-bit sum.
    // With the clock at 200000 the day began at 172800, so hour 12 shifts by 216000 - 200000 =
    // 16000 and hour 1 by -23600.
    clock.Shift(static_cast<std::int64_t>(now / kSecondsPerDay * kSecondsPerDay + hour * 3600) - now);
  }
  // Returns the record the server pushed for the new pet, to compare with later. Draining
  // afterwards leaves the next team or bag push to be one caused by the step under test.
  pb::MsgPetInfo Grant(std::uint32_t species, std::uint32_t level) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand("addpet " + std::to_string(species) + " " + std::to_string(level));
    anna->Send(MSG_GM_COMMAND, gm);
    const auto got = anna->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC);
    EXPECT_TRUE(got.has_value());
    Drain();
    return got ? got->petinfo() : pb::MsgPetInfo();
  }
  void Drain() {
    anna->Pump();
    for (const MsgTypes type : {MSG_PET_TEAM_INFO_SYNC, MSG_PET_BAG_INFO_SYNC, MSG_ITEM_SYNC}) {
      while (anna->Unread(type) > 0) anna->WaitForFrame(type);
    }
  }
  // Waits for the answer to the item use but leaves the team push unread for TeamSpecies. A failed
  // ASSERT here ends just this helper, not the test that called it.
  void Feed(std::uint32_t teamPos) {
    pb::MsgUseItemReq req;
    req.set_itemid(kExpItem);
    req.set_itemnumber(1);
    req.set_param1(1);
    req.set_param2(teamPos);
    anna->Send(MSG_USE_ITEM_REQ, req);
    const auto res = anna->WaitFor<pb::MsgUseItemRes>(MSG_USE_ITEM_RES);
    ASSERT_TRUE(res && res->issuccess());
  }
  // Sends without waiting, so several requests can go out before their answers are read.
  void Evolve(const pb::MsgPetInfo& pet, std::uint32_t target) {
    pb::MsgPetTeamEvolutionReq req;
    req.set_petid(pet.petobjid());
    req.set_evolvedpetcfgid(target);
    anna->Send(MSG_PET_TEAM_EVOLUTION_REQ, req);
  }
  // Each of `count` refusals answered naming pet 0 into species 0; no team push.
  void ExpectRefused(int count) {
    for (int i = 0; i < count; ++i) {
      const auto res = anna->WaitFor<pb::MsgPetTeamEvolutionRes>(MSG_PET_TEAM_EVOLUTION_RES);
      ASSERT_TRUE(res.has_value()) << "refusal " << i << " is answered";
      EXPECT_EQ(res->petid(), 0u) << i;
      EXPECT_EQ(res->evolutioninfo().evolvedpetcfgid(), 0u) << i;
    }
    // Takes in what has arrived before counting, so that a surplus answer or a team push would
    // show up here.
    anna->Pump();
    EXPECT_EQ(anna->Unread(MSG_PET_TEAM_EVOLUTION_RES), 0u);
    EXPECT_EQ(anna->Unread(MSG_PET_TEAM_INFO_SYNC), 0u);
  }
  // Reads one team push, which must carry exactly one pet, at the given position. Two calls in a
  // row therefore check two successive pushes. A missing or oddly sized push gives 0, which
  // matches no species in the table.
  std::uint32_t TeamSpecies(std::uint32_t pos) {
    const auto sync = anna->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    EXPECT_TRUE(sync && sync->teampetinfos_size() == 1 && sync->teampetinfos(0).posindex() == pos);
    return sync && sync->teampetinfos_size() == 1 ? sync->teampetinfos(0).petinfo().petcfgid() : 0u;
  }

  // Must stay declared before the harness, whose setup function reads it during construction. A
  // test that changes it has to restart the server for the change to count.
  LocalServerOptions options;
  LocalServerHarness harness{[this](LocalServerOptions& o) {
    o.timeZoneSeconds = options.timeZoneSeconds;
    // Ten feeds are available, but the one stone pays for a single evolution.
    o.demoItems = {{kExpItem, 10}, {kStone, 1}};
    namespace fs = std::filesystem;
    const fs::path content = o.dataFolder / "evolution-content";
    // The setup function can run again on a restart with the same data folder; the tables copied
    // the first time are then kept.
    if (!fs::exists(content / "tables")) {
      fs::create_directories(content);
      fs::copy(o.contentFolder / "tables", content / "tables", fs::copy_options::recursive);
      std::ofstream(content / "tables" / "petevolution.txt", std::ios::trunc) << kEvolutions;
    }
    // Set last, because the copy above still reads from the shipped content folder.
    o.contentFolder = content;
  }};
  // Declared after the harness and so destroyed before it: the client goes away while the server
  // still exists.
  std::unique_ptr<ScriptClient> anna;
};

// Two pets of level 12 compete for one stone, so the first evolution succeeds and the second fails
// on the material alone. The pet of level 9 fails on the level, as row 6 needs 10.
TEST_F(EvolutionTest, AnItemEvolutionTakesItsMaterialAndIsRefusedWithout) {
  const pb::MsgPetInfo first = Grant(5, 12);
  const pb::MsgPetInfo second = Grant(5, 12);
  const pb::MsgPetInfo young = Grant(5, 9);

  // Refused without a change: a stage that is not next, a level evolution asked for, a pet below
  // the row's level.
  Evolve(first, 3);
  Evolve(young, 6);
  ExpectRefused(2);

  Evolve(first, 6);
  const auto bag = anna->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  ASSERT_TRUE(bag && bag->iteminfo_size() == 1);
  EXPECT_EQ(bag->iteminfo(0).itemid(), kStone);
  // A count of 0 is how the push tells that the stack is used up.
  EXPECT_EQ(bag->iteminfo(0).overlap(), 0u);
  EXPECT_EQ(TeamSpecies(1), 6u);
  const auto res = anna->WaitFor<pb::MsgPetTeamEvolutionRes>(MSG_PET_TEAM_EVOLUTION_RES);
  ASSERT_TRUE(res.has_value());
  const pb::MsgPetEvolutionInfo& info = res->evolutioninfo();
  EXPECT_EQ(info.frompetcfgid(), 5u);
  EXPECT_EQ(info.evolvedpetcfgid(), 6u);
  EXPECT_EQ(info.petid(), first.petobjid());
  EXPECT_EQ(info.petsextype(), first.sex());

  // The stone is gone: the second pet stays as it is.
  Evolve(second, 6);
  ExpectRefused(1);

  // The server kept the new species with the level, experience, skills and values.
  anna.reset();
  anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  const auto team = anna->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team.has_value());
  ASSERT_GE(team->teampetinfos_size(), 2);
  const pb::MsgPetInfo& kept = team->teampetinfos(0).petinfo();
  EXPECT_EQ(kept.petcfgid(), 6u);
  EXPECT_EQ(kept.level(), first.level());
  EXPECT_EQ(kept.exp(), first.exp());
  EXPECT_EQ(kept.skillinfo_size(), first.skillinfo_size());
  EXPECT_EQ(kept.individualvalue_size(), first.individualvalue_size());
  for (int i = 0; i < kept.individualvalue_size(); ++i) EXPECT_EQ(kept.individualvalue(i), first.individualvalue(i));
  // The refused pet is still its old species after the new login too.
  EXPECT_EQ(team->teampetinfos(1).petinfo().petcfgid(), 5u);
}

TEST_F(EvolutionTest, AnExperienceItemPastTheLevelPushesTheLevelEvolution) {
  const pb::MsgPetInfo lamb = Grant(104, 5);
  Feed(1);  // 300 experience: level 7
  // The first push shows the gained level under the old species; the evolution is applied after
  // it.
  EXPECT_EQ(TeamSpecies(1), 104u);
  // The evolution's own team push, then the push the show queues.
  EXPECT_EQ(TeamSpecies(1), 5u);
  const auto sync = anna->WaitFor<pb::MsgPetEvolutionSync>(MSG_PET_EVOLUTION_SYNC);
  ASSERT_TRUE(sync.has_value());
  EXPECT_EQ(sync->evolutioninfo().frompetcfgid(), 104u);
  EXPECT_EQ(sync->evolutioninfo().evolvedpetcfgid(), 5u);
  EXPECT_EQ(sync->evolutioninfo().petid(), lamb.petobjid());
  // A level evolution arrives as a push, never as the answer to a request nobody sent.
  EXPECT_EQ(anna->Unread(MSG_PET_TEAM_EVOLUTION_RES), 0u);
}

TEST_F(EvolutionTest, ANightEvolutionWaitsForTheServerClocksNight) {
  SetHour(12);
  // Level 5 is one short of the row's level 6, so the feed brings the level and leaves the hour as
  // the one condition that fails.
  Grant(101, 5);
  Feed(1);
  EXPECT_EQ(TeamSpecies(1), 101u);
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_PET_EVOLUTION_SYNC), 0u);
  EXPECT_EQ(anna->Unread(MSG_PET_TEAM_INFO_SYNC), 0u);

  // Hour 20 lies within the row's 18-6. The test feeds again because the check follows a level
  // change, not the passing of time.
  SetHour(20);
  Feed(1);
  EXPECT_EQ(TeamSpecies(1), 101u);
  EXPECT_EQ(TeamSpecies(1), 2u);
  ASSERT_TRUE(anna->WaitFor<pb::MsgPetEvolutionSync>(MSG_PET_EVOLUTION_SYNC).has_value());
  // Level 9 now: the trade stage above is never applied by the server.
  Feed(1);
  EXPECT_EQ(TeamSpecies(1), 2u);
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_PET_EVOLUTION_SYNC), 0u);
}

TEST_F(EvolutionTest, TheServersTimeZoneSettingMovesTheHour) {
  // Noon in UTC is 20:00 eight hours east: the night evolution happens there.
  options.timeZoneSeconds = 8 * 3600;
  // The running server was built with the old setting; the restart runs the setup function again,
  // which copies the new one.
  harness.Restart();
  anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  Drain();
  // SetHour works in UTC, so 12 * 3600 + 28800 = 72000 seconds, hour 20, is reached through the
  // setting alone.
  SetHour(12);
  Grant(101, 5);
  Feed(1);
  EXPECT_EQ(TeamSpecies(1), 101u);
  EXPECT_EQ(TeamSpecies(1), 2u);
  EXPECT_TRUE(anna->WaitFor<pb::MsgPetEvolutionSync>(MSG_PET_EVOLUTION_SYNC).has_value());
}

}  // namespace
