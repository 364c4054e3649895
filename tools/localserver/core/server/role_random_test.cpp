/*
 * Checks RoleRandom against real database files in a temporary folder. Most tests compare two
 * generators: one opened again on the same file, or a twin on another file with the same seed,
 * which must give equal numbers as long as both have drawn equally often. The draw counter is read
 * before and after calls that must leave the sequence alone.
 */
#include "tools/localserver/core/server/role_random.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

// The process id in the folder's name keeps test processes running at the same time apart. The
// folder is also removed before each test, because a leftover file would continue its old
// counters.
class RoleRandomTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::remove_all(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // A database with its generator, as after a server start. db is declared before random, which
  // keeps a reference to it, so it is built first and destroyed last; the migration has to be
  // added before Migrate runs.
  struct Opened {
    Opened(const std::filesystem::path& file, std::uint64_t seed) : db(file), random(db, seed) {
      RoleRandom::AddMigrations(db);
      db.Migrate();
    }
    ServerDb db;
    RoleRandom random;
  };
  std::unique_ptr<Opened> Open(const char* name, std::uint64_t seed) {
    return std::make_unique<Opened>(folder / name, seed);
  }
  static std::vector<std::uint64_t> Draw(RoleRandom& random, std::uint64_t role, int n) {
    std::vector<std::uint64_t> out;
    for (int i = 0; i < n; ++i) out.push_back(random.Draw(role));
    return out;
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("role-random-" + std::to_string(::getpid()));
};

TEST_F(RoleRandomTest, ASeedGivesTheSameDrawsOnAFreshFolderAndARestartContinuesThem) {
  auto first = Open("a.db", 7);
  const auto roleOne = Draw(first->random, 1, 5);
  const auto roleTwo = Draw(first->random, 2, 3);
  EXPECT_NE(roleOne[0], roleTwo[0]);
  // Closes the file, so opening a.db again below reads the counters from disk as a restart would.
  first.reset();

  auto rerun = Open("b.db", 7);
  // Interleaved differently: each role keeps its own sequence.
  EXPECT_EQ(Draw(rerun->random, 2, 3), roleTwo);
  // Eight draws serve two checks: the first five must match the first run, and the last three are
  // what the reopened a.db has to give next.
  const auto rerunOne = Draw(rerun->random, 1, 8);
  EXPECT_EQ(std::vector(rerunOne.begin(), rerunOne.begin() + 5), roleOne);

  auto restarted = Open("a.db", 7);
  EXPECT_EQ(restarted->random.Draws(1), 5u);
  EXPECT_EQ(Draw(restarted->random, 1, 3), std::vector(rerunOne.begin() + 5, rerunOne.end()));

  auto otherSeed = Open("c.db", 8);
  EXPECT_NE(Draw(otherSeed->random, 1, 5), roleOne);
}

TEST_F(RoleRandomTest, DrawsStayInTheirBoundsAndReachBothEnds) {
  auto opened = Open("a.db", 1);
  RoleRandom& random = opened->random;
  struct Case {
    std::int64_t lo, hi;
  };
  // The cases cover a range from 0, one across 0, one above 0, and a single value, for which Range
  // returns lo without drawing.
  for (const Case c : {Case{0, 1}, Case{-3, 3}, Case{1, 6}, Case{5, 5}}) {
    SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
    // Each starts at the opposite end, so the checks after the loop hold only if both ends were
    // really drawn.
    std::int64_t low = c.hi, high = c.lo;
    for (int i = 0; i < 300; ++i) {
      const std::int64_t v = random.Range(9, c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LE(v, c.hi);
      low = std::min(low, v);
      high = std::max(high, v);
    }
    EXPECT_EQ(low, c.lo);
    EXPECT_EQ(high, c.hi);
  }
  EXPECT_EQ(random.Below(9, 0), 0u);
  const std::uint64_t before = random.Draws(9);
  EXPECT_TRUE(random.Chance(9, 5, 5));
  EXPECT_FALSE(random.Chance(9, 0, 5));
  EXPECT_EQ(random.Draws(9), before);  // a certain outcome draws nothing
}

TEST_F(RoleRandomTest, AWeightedPickFollowsTheRunningTotalsOfOneDraw) {
  auto opened = Open("a.db", 1);
  RoleRandom& random = opened->random;
  // The pick is the index whose running total first passes Below(sum) of the same draw.
  const std::vector<std::uint64_t> weights{3, 0, 5, 2};
  std::vector<int> seen(weights.size());
  // A twin on the same seed stays in step: each pick is one Below of the sum, 10.
  auto twin = Open("b.db", 1);
  for (int i = 0; i < 200; ++i) {
    // The twin draws first and predicts the pick. Both make the same Below(10) call each round,
    // rejected values included, so their counters stay equal.
    const std::uint64_t below = twin->random.Below(4, 10);
    const auto pick = random.Weighted(4, weights);
    ASSERT_TRUE(pick.has_value());
    // The totals 3, 3, 8, 10 split the ten values: 0 to 2 give index 0, 3 to 7 index 2, 8 and 9
    // index 3.
    ASSERT_EQ(*pick, below < 3 ? 0u : below < 8 ? 2u : 3u) << "draw " << i;
    ++seen[*pick];
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[3], 0);
  EXPECT_EQ(seen[1], 0) << "a weight of 0 is never picked";
  const std::uint64_t before = random.Draws(4);
  EXPECT_FALSE(random.Weighted(4, {}).has_value());
  EXPECT_FALSE(random.Weighted(4, {0, 0}).has_value());
  EXPECT_FALSE(random.Weighted(4, {~0ull, 2}).has_value()) << "a sum past 64 bits";
  EXPECT_EQ(random.Draws(4), before) << "no pick, no draw";
}

TEST_F(RoleRandomTest, AKeyedPickDrawsNothingAndKeepsItsChoicePerKey) {
  auto opened = Open("a.db", 1);
  RoleRandom& random = opened->random;
  const std::vector<std::uint64_t> weights{3, 0, 5, 2};
  (void)random.Draw(4);
  // Taken after one draw, so the role already has a stored row and the counter compared later is
  // 1, not the 0 of a missing row.
  const std::uint64_t before = random.Draws(4);
  std::vector<int> seen(weights.size());
  for (std::uint64_t key = 0; key < 300; ++key) {
    const auto pick = random.WeightedAt(4, key, weights);
    ASSERT_TRUE(pick.has_value());
    // Asked twice per key: a pick that used the sequence would move on between the calls.
    EXPECT_EQ(random.WeightedAt(4, key, weights), pick) << "key " << key;
    ++seen[*pick];
  }
  EXPECT_EQ(random.Draws(4), before) << "the role's sequence is untouched";
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
  EXPECT_EQ(seen[1], 0) << "a weight of 0 is never picked";
  EXPECT_FALSE(random.WeightedAt(4, 1, {0, 0}).has_value());
  // Another seed chooses otherwise for some key.
  auto other = Open("b.db", 2);
  bool differs = false;
  // Some keys may agree under both seeds by chance, so one difference among 50 is enough and ends
  // the loop.
  for (std::uint64_t key = 0; key < 50 && !differs; ++key) differs = other->random.WeightedAt(4, key, weights) != random.WeightedAt(4, key, weights);
  EXPECT_TRUE(differs);
}

TEST_F(RoleRandomTest, ADrawInAChangeThatFailsIsUndoneWithIt) {
  auto opened = Open("a.db", 3);
  opened->random.Draw(4);
  {
    // Never committed, so it rolls back at the closing brace. The Draw inside commits only its own
    // nested savepoint, which is undone along with the outer one.
    ServerDb::Transaction change(opened->db);
    opened->random.Draw(4);
  }
  EXPECT_EQ(opened->random.Draws(4), 1u);
  auto fresh = Open("b.db", 3);
  // The counter is back at 1, so this draw gives position 1 again, the second value of a fresh
  // sequence with the same seed.
  EXPECT_EQ(opened->random.Draw(4), Draw(fresh->random, 4, 2)[1]);
}

}  // namespace
