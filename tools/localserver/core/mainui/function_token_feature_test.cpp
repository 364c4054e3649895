/*
 * Checks the token pushes as a client receives them, from entry through level changes, a restart
 * and the developer command. Each test enters as a new role at level 1 and compares the pushes
 * with expected flags. Waits are ordered so that each one takes the push its step caused: the
 * entry's own pushes are consumed before a command is sent.
 */
#include "tools/localserver/core/mainui/function_token_feature.h"

#include <gtest/gtest.h>

#include "proto/function_token.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/player.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// Turns a push into a map, so comparisons ignore the order of its records.
std::map<std::uint32_t, bool> Flags(const pb::FunctionTokenSync& sync) {
  std::map<std::uint32_t, bool> out;
  for (const auto& t : sync.functiontokens()) out[t.functype()] = t.isopen() != 0;
  return out;
}

// Only sends the line; the caller waits for whatever push should follow.
void Gm(ScriptClient& c, const std::string& line) {
  pb::GMCommandMsg gm;
  gm.set_gmcommand(line);
  c.Send(MSG_GM_COMMAND, gm);
}

// Follows one role from level 1 to level 2 and through a restart: a whole set, then a single
// change, then a whole set again.
TEST(FunctionTokenFeature, EnteringPushesTheWholeSetAndALevelUpOnlyWhatOpened) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  auto sync = anna->WaitFor<pb::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_FALSE(sync->ischange());
  // The shipped unlock rows at level 1; the pet screen waits for quest 1 to be over.
  const std::map<std::uint32_t, bool> level1{{1, false},  {2, true},   {3, true},   {4, true},   {5, true},   {6, true},   {7, false},
                                             {8, true},   {13, true},  {15, false}, {16, true},  {17, false}, {18, false}, {19, false},
                                             {20, false}, {21, false}, {22, false}, {24, false}, {25, true},  {27, true},
                                             {28, true},  {29, true},  {30, false}, {31, true},  {33, false}, {35, true},
                                             {36, false}, {37, true},  {38, false}, {43, false}, {44, false}, {47, true}, {48, false}, {49, false}, {50, true}, {51, true}, {56, true}, {58, true},
                                             {68, false}, {76, false}, {9, true},   {12, true},  {26, true},  {55, true},  {57, true},
                                             {60, true},  {61, true}};
  // Compares whole maps, so a function missing from the push or added to it fails as a wrong flag
  // does.
  EXPECT_EQ(Flags(*sync), level1);

  // Taken off the queue here, or the wait after addexp could return this one, still at level 1.
  ASSERT_TRUE(anna->WaitFor<pb::PlayerBaseInfoSync>(MSG_PLAYER_BASE_INFO_SYNC));  // the entry's
  Gm(*anna, "addexp 100");  // level 1 needs 100 to reach level 2
  const auto base = anna->WaitFor<pb::PlayerBaseInfoSync>(MSG_PLAYER_BASE_INFO_SYNC);
  ASSERT_TRUE(base);
  EXPECT_EQ(base->level(), 2u);
  sync = anna->WaitFor<pb::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_TRUE(sync->ischange());
  // The functions still closed at level 2 were already told as closed, so they are not repeated.
  EXPECT_EQ(Flags(*sync), (std::map<std::uint32_t, bool>{{7, true}}));

  Gm(*anna, "addexp 1");  // no new level: no push
  // This push answers the addexp, so the count below is taken after the server has handled it.
  ASSERT_TRUE(anna->WaitFor<pb::PlayerBaseInfoSync>(MSG_PLAYER_BASE_INFO_SYNC));
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_FUNCTION_TOKEN_SYNC), 0u);

  // The next entry, after a restart, pushes the whole set of the level reached.
  anna.reset();
  harness.Restart();
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  sync = again->WaitFor<pb::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_FALSE(sync->ischange());
  std::map<std::uint32_t, bool> level2 = level1;
  // Function 7 is the one difference between the sets of levels 1 and 2.
  level2[7] = true;
  EXPECT_EQ(Flags(*sync), level2);
}

// The developer command opens one listed function at once, as a change push, and for good: the
// next entry and a level change keep it open (a guild joined under it stays reachable).
TEST(FunctionTokenFeature, TheDeveloperCommandOpensOneListedFunctionForGood) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  ASSERT_TRUE(anna->WaitFor<pb::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC));
  // No argument, an id without an unlock row, and one argument too many. None may push: the next
  // token push awaited must be the one for function 20.
  for (const char* refused : {"openfunc", "openfunc 9999", "openfunc 1 2"}) Gm(*anna, refused);
  Gm(*anna, "openfunc 20");
  const auto sync = anna->WaitFor<pb::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_TRUE(sync->ischange());
  EXPECT_EQ(Flags(*sync), (std::map<std::uint32_t, bool>{{20, true}}));
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_FUNCTION_TOKEN_SYNC), 0u);
  // Leaves the world, so that the flag has to come back from the database at the next entry.
  anna.reset();
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  const auto entry = again->WaitFor<pb::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC);
  ASSERT_TRUE(entry);
  EXPECT_TRUE(Flags(*entry).at(20)) << "level 1 is below the guild's row, yet it stays open";
  ASSERT_TRUE(again->WaitFor<pb::PlayerBaseInfoSync>(MSG_PLAYER_BASE_INFO_SYNC));
  Gm(*again, "addexp 100");
  const auto change = again->WaitFor<pb::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC);
  ASSERT_TRUE(change);
  // Function 20 is saved open and derived closed at level 2. The change push leaves it out instead
  // of closing it.
  EXPECT_EQ(Flags(*change), (std::map<std::uint32_t, bool>{{7, true}})) << "the level opens friends and closes nothing";
}

// --open-functions opens its functions at any level, on entry and through every level change.
TEST(FunctionTokenFeature, OpenFunctionsAreOpenWhateverTheLevel) {
  LocalServerHarness harness{[](LocalServerOptions& o) {
    o.developer = true;
    // Function 44 has an unlock row and 9999 has none, so one list covers both cases.
    o.openFunctions = {44, 9999};
  }};
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  const auto sync = anna->WaitFor<pb::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC);
  ASSERT_TRUE(sync);
  const auto flags = Flags(*sync);
  EXPECT_TRUE(flags.at(44)) << "opened at level 1 although its row asks for level 7";
  // Function 1 is not in the list and waits for its quest, so the option opens nothing beyond its
  // own ids.
  EXPECT_FALSE(flags.at(1));
  EXPECT_EQ(flags.count(9999), 0u) << "an id the unlock table lacks is not invented";
  ASSERT_TRUE(anna->WaitFor<pb::PlayerBaseInfoSync>(MSG_PLAYER_BASE_INFO_SYNC));
  // Reaching level 2 opens function 7, which gives the wait below a change push to receive.
  Gm(*anna, "addexp 100");
  const auto change = anna->WaitFor<pb::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC);
  ASSERT_TRUE(change);
  // Function 44 is derived open at both levels and was saved open on entry, so the comparison
  // finds no difference.
  EXPECT_EQ(Flags(*change).count(44), 0u) << "stays open, so no change";
}

}  // namespace
