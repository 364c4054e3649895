/*
 * Checks the dex from both ends: one test plays scripted clients against a local server and
 * compares the dex pushes they receive, the other calls the store's Merge directly. The client
 * test builds up state as it goes, so its order matters: grants, then another role, then a second
 * session, a restart and a battle. Each expected push is read before the next step, which lets a
 * later Unread of zero prove that nothing more was sent.
 */
#include "tools/localserver/core/pets/dex/pet_dex_feature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "proto/fight.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/pet_dex.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// The part of a dex entry these tests compare. Sex is left out, so a granted pet of either sex
// gives the same row.
struct Row {
  std::uint32_t species;
  bool caught;
  bool shiny = false;
  bool operator==(const Row&) const = default;
};

std::vector<Row> Rows(const pb::MsgPetDexSync& sync) {
  std::vector<Row> rows;
  for (const auto& e : sync.petdex()) rows.push_back({e.petid(), e.iscatched(), e.isshiny()});
  return rows;
}

// A missing push fails the test through EXPECT_TRUE and gives an empty list, so the caller's
// comparison still runs instead of reading an absent value.
std::vector<Row> NextDex(ScriptClient& client) {
  const auto sync = client.WaitFor<pb::MsgPetDexSync>(MSG_PETDEX_SYNC);
  EXPECT_TRUE(sync.has_value());
  return sync ? Rows(*sync) : std::vector<Row>{};
}

void Gm(ScriptClient& client, const std::string& command) {
  pb::GMCommandMsg gm;
  gm.set_gmcommand(command);
  client.Send(MSG_GM_COMMAND, gm);
}

// Waits for the new pet's own message, so the grant is known to have happened before the dex is
// checked. The assertion leaves only this helper on failure, not the calling test.
void Grant(ScriptClient& client, std::uint32_t species) {
  Gm(client, "addpet " + std::to_string(species) + " 5");
  ASSERT_TRUE(client.WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC).has_value());
}

TEST(PetDexFeatureTest, GrantedSpeciesAreCaughtOnceAndEveryLaterEntryGetsTheWholeDex) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  EXPECT_EQ(NextDex(*anna), std::vector<Row>{});  // a new role: an empty dex, still sent

  Grant(*anna, 4);
  EXPECT_EQ(NextDex(*anna), (std::vector<Row>{{4, true}}));
  Grant(*anna, 1);
  // Only the changed species is pushed: species 4, caught just before, is not repeated.
  EXPECT_EQ(NextDex(*anna), (std::vector<Row>{{1, true}}));
  Grant(*anna, 4);  // already caught: nothing new to tell
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_PETDEX_SYNC), 0u);

  // Another role's dex is its own.
  auto bruno = harness.NewClient();
  ASSERT_TRUE(bruno->Play("device-bruno", "Bruno"));
  EXPECT_EQ(NextDex(*bruno), std::vector<Row>{});

  // A second session of the same role, and the same after a server restart.
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  // Rows come in species order, not in the order caught: 4 was granted first, yet 1 leads.
  EXPECT_EQ(NextDex(*again), (std::vector<Row>{{1, true}, {4, true}}));
  harness.Restart();
  auto later = harness.NewClient();
  ASSERT_TRUE(later->Play("device-anna", "Anna"));
  EXPECT_EQ(NextDex(*later), (std::vector<Row>{{1, true}, {4, true}}));

  // A wild battle meets its species: met, not caught, told once.
  Gm(*later, "fight wild 7 3");
  EXPECT_EQ(NextDex(*later), (std::vector<Row>{{7, false}}));
  ASSERT_TRUE(later->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN).has_value());
  EXPECT_EQ(later->Unread(MSG_PETDEX_SYNC), 0u);
}

TEST(PetDexStoreTest, MergingOnlySetsFlagsAndTellsWhetherTheRowChanged) {
  LocalServerHarness harness;
  PetDexStore store(harness.Server().Db());
  const auto seen = [](std::uint32_t species, bool caught, bool male, bool shiny) {
    pb::MsgPetDexInfo info;
    info.set_petid(species);
    info.set_iscatched(caught);
    info.set_ismaled(male);
    info.set_isfemaled(false);
    info.set_isshiny(shiny);
    return info;
  };
  // Creating the row counts as a change even though every flag is false.
  ASSERT_TRUE(store.Merge(7, seen(4, false, false, false)).has_value());  // met
  EXPECT_FALSE(store.Merge(7, seen(4, false, false, false)).has_value());
  // A sex seen is kept but tells the client nothing new.
  EXPECT_FALSE(store.Merge(7, seen(4, false, true, false)).has_value());
  // The merge above reported nothing, yet the male flag was saved.
  EXPECT_TRUE(store.Get(7, 4)->ismaled());
  const auto caught = store.Merge(7, seen(4, true, false, false));
  ASSERT_TRUE(caught.has_value());
  EXPECT_TRUE(caught->iscatched());
  // Meeting it again, or a plain catch, takes nothing back.
  EXPECT_FALSE(store.Merge(7, seen(4, false, false, false)).has_value());
  // This merge passes caught and male as false; both stay true below because flags are combined,
  // not overwritten.
  const auto shiny = store.Merge(7, seen(4, false, false, true));
  ASSERT_TRUE(shiny.has_value());
  EXPECT_TRUE(shiny->iscatched());
  EXPECT_TRUE(shiny->ismaled());
  EXPECT_TRUE(shiny->isshiny());
  EXPECT_EQ(store.List(8).size(), 0u);
  // All the merges for species 4 went into one row.
  EXPECT_EQ(store.List(7).size(), 1u);
}

}  // namespace
