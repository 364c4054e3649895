#pragma once
// The referee's plain rules as pure functions: skill damage and the shares that critical hits,
// weather and abilities take of it, chances drawn from the battle's seeded source, a status's
// loss each round, the order of a round's commands and the weighted choice of a wild pet.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace BattleMath {

struct DamageInput {
  std::uint32_t power = 0;
  // Attack and defence (special attack and special defence for a special skill).
  std::uint32_t attack = 0;
  std::uint32_t defence = 0;
  std::uint32_t level = 0;
  // The skill's type is one of the user's types.
  bool sameType = false;
  // The attribute table's factors of the skill's type against each of the target's types.
  std::vector<float> factors;
};

// power × A ÷ D × (level + 10) ÷ 40, × 1.5 for the same type, × each factor, truncated; at least
// 1 unless a factor is 0 or the power is 0. A defence of 0 counts as 1.
std::uint32_t SkillDamage(const DamageInput& in);

// Whether a thing of `percent` chance happens on the draw: draw mod 100 below the percent (never
// at 0, always from 100).
bool Happens(std::uint32_t percent, std::uint64_t draw);

// The share of the damage, truncated; a positive damage at a positive share stays at least 1.
std::uint32_t Share(std::uint32_t damage, std::uint32_t percent);

// The hit points a status takes each round: the percent of the maximum, at least 1 when the
// percent is positive, never more than the pet has.
std::uint32_t RoundLoss(std::uint32_t hp, std::uint32_t maxHp, std::uint32_t percent);

struct Turn {
  std::uint32_t camp = 0;  // 1 camp A, 2 camp B
  bool isSkill = false;
  std::int32_t priority = 0;
  std::uint32_t speed = 0;
};

// Indexes of `turns` in acting order: a switch, an item or a run-away before any skill; skills by
// higher priority, then higher speed, then camp A.
std::vector<std::size_t> TurnOrder(const std::vector<Turn>& turns);

// The index a draw picks among positive weights (others never chosen); none when no weight is
// positive.
std::optional<std::size_t> PickByWeight(const std::vector<std::int32_t>& weights, std::uint64_t draw);

// Whether a ball catches: (1 - hp ÷ maxHp) × 100 plus the ball's catch rate reaches 100; a
// missed throw never catches, nor does a pet without hit points at its maximum of 0.
bool CatchSucceeds(std::uint32_t hp, std::uint32_t maxHp, float catchRate, bool missed);

}  // namespace BattleMath
