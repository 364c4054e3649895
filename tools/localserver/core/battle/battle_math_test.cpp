/*
 * Table-driven checks of the battle arithmetic, each test looping over rows of inputs with the
 * wanted result. The rows sit mostly on boundaries: truncation, minimums of 1, zero inputs, ties
 * and exact thresholds. The functions hold no state, so rows and tests are independent of each
 * other and can be added or reordered freely.
 */
#include "tools/localserver/core/battle/battle_math.h"

#include <gtest/gtest.h>

namespace {

using BattleMath::DamageInput;
using BattleMath::Turn;

TEST(BattleMathTest, SkillDamageFollowsThePlainFormula) {
  struct Case {
    const char* what;
    DamageInput in;
    std::uint32_t want;
  };
  // The plain row works out as 40 × 20 / 10 = 80, then × 15 / 40 = 30. The truncated pair shows
  // that rounding happens once, at the end: 35 × 13 / 9 × 17 / 40 is about 21.49, and × 1.5 gives
  // 32.2, so 32; truncating to 21 first would give 31.
  const Case cases[] = {
      {"plain", {40, 20, 10, 5, false, {}}, 30},
      {"same type", {40, 20, 10, 5, true, {}}, 45},
      {"same type, strong", {40, 20, 10, 5, true, {2.0f}}, 90},
      {"weak", {40, 20, 10, 5, false, {0.5f}}, 15},
      {"two types cancel", {40, 20, 10, 5, false, {2.0f, 0.5f}}, 30},
      {"truncated", {35, 13, 9, 7, false, {}}, 21},
      {"truncated after the same-type bonus", {35, 13, 9, 7, true, {}}, 32},
      {"at least one", {10, 1, 100, 1, false, {0.5f}}, 1},
      {"no defence counts as one", {10, 4, 0, 30, false, {}}, 40},
      {"immune", {40, 20, 10, 5, true, {2.0f, 0.0f}}, 0},
      {"no power", {0, 20, 10, 5, true, {}}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(BattleMath::SkillDamage(c.in), c.want) << c.what;
}

TEST(BattleMathTest, ChancesSharesAndRoundLosses) {
  struct Chance {
    std::uint32_t percent;
    std::uint64_t draw;
    bool want;
  };
  // Draws 109 and 110 wrap to 9 and 10, on either side of the 10 percent boundary.
  const Chance chances[] = {{0, 0, false}, {10, 9, true}, {10, 10, false}, {10, 109, true}, {10, 110, false}, {100, 99, true}};
  for (const Chance& c : chances) EXPECT_EQ(BattleMath::Happens(c.percent, c.draw), c.want) << c.percent << "% at " << c.draw;

  struct Share {
    const char* what;
    std::uint32_t damage, percent, want;
  };
  const Share shares[] = {{"a critical hit", 21, 150, 31}, {"rain on fire", 21, 50, 10}, {"at least one", 1, 50, 1},
                          {"no damage stays none", 0, 150, 0}, {"no share", 30, 0, 0}};
  for (const Share& c : shares) EXPECT_EQ(BattleMath::Share(c.damage, c.percent), c.want) << c.what;

  struct Loss {
    const char* what;
    std::uint32_t hp, maxHp, percent, want;
  };
  // 12 percent of 40 is 4.8, cut to 4; of 5 it is 0.6, raised to 1; of 80 it is 9, held to the 2
  // points left.
  const Loss losses[] = {{"an eighth", 40, 40, 12, 4}, {"at least one", 5, 5, 12, 1}, {"no more than is left", 2, 80, 12, 2},
                         {"none without a percent", 40, 40, 0, 0}, {"none once fainted", 0, 40, 12, 0}};
  for (const Loss& c : losses) EXPECT_EQ(BattleMath::RoundLoss(c.hp, c.maxHp, c.percent), c.want) << c.what;
}

TEST(BattleMathTest, CommandsActBySwitchFirstThenPriorityThenSpeedThenCampA) {
  struct Case {
    const char* what;
    std::vector<Turn> turns;
    std::vector<std::size_t> want;
  };
  // Each row wants the reverse of its input order, so a sort that left the commands untouched
  // would fail them all.
  const Case cases[] = {
      {"priority beats speed", {{1, true, 0, 50}, {2, true, 1, 5}}, {1, 0}},
      {"faster first", {{1, true, 0, 5}, {2, true, 0, 9}}, {1, 0}},
      {"a tie goes to camp A", {{2, true, 0, 7}, {1, true, 0, 7}}, {1, 0}},
      {"a switch before a quick skill", {{2, true, 3, 99}, {1, false, 0, 1}}, {1, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(BattleMath::TurnOrder(c.turns), c.want) << c.what;
}

TEST(BattleMathTest, PickByWeightSkipsRowsWithoutWeight) {
  struct Case {
    std::vector<std::int32_t> weights;
    std::uint64_t draw;
    std::optional<std::size_t> want;
  };
  // A wanted 0 is index 0, which differs from nullopt. Draw 100 equals the total of 60 and 40, so
  // it wraps to 0 and picks the first row again.
  const Case cases[] = {
      {{60, 40}, 59, 0}, {{60, 40}, 60, 1}, {{60, 40}, 100, 0}, {{-1, 5}, 0, 1},
      {{-1}, 3, std::nullopt}, {{0, 0}, 3, std::nullopt}, {{}, 0, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(BattleMath::PickByWeight(c.weights, c.draw), c.want) << c.draw;
}

TEST(BattleMathTest, CatchNeedsLostHitPointsAndTheBallsRateToReachAHundred) {
  struct Case {
    std::uint32_t hp, maxHp;
    float rate;
    bool missed, want;
  };
  // At 10 of 40 the pet has lost 75 percent, and a rate of 25 reaches 100 exactly; at 11 of 40 the
  // sum is 97.5 and fails. The 50 of 40 row covers hit points above the maximum, which count as
  // full.
  const Case cases[] = {
      {40, 40, 100, false, true},  {40, 40, 99, false, false}, {10, 40, 25, false, true},
      {11, 40, 25, false, false},  {0, 40, 0, false, true},    {40, 40, 100, true, false},
      {50, 40, 100, false, true},  {0, 0, 100, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BattleMath::CatchSucceeds(c.hp, c.maxHp, c.rate, c.missed), c.want) << c.hp << "/" << c.maxHp << " rate " << c.rate;
  }
}

}  // namespace
