/*
 * Integer battle arithmetic with no stored state: callers pass in the figures and any random draw,
 * so equal inputs give equal results. Products are formed in double or 64 bits and narrowed to 32
 * bits only after a bound has been applied.
 */
#include "tools/localserver/core/battle/battle_math.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace BattleMath {

std::uint32_t SkillDamage(const DamageInput& in) {
  if (in.power == 0) return 0;
  double v = static_cast<double>(in.power) * in.attack / std::max<std::uint32_t>(in.defence, 1);
  v = v * (in.level + 10) / 40.0;
  if (in.sameType) v *= 1.5;
  for (const float f : in.factors) {
    // Leaves before the minimum of 1 below could turn an immune target's 0 into 1 damage.
    if (f == 0.0f) return 0;
    v *= f;
  }
  // Converting a double beyond the 32-bit range is undefined, so it saturates first; the negated
  // test also catches NaN.
  if (!(v < 4294967295.0)) return UINT32_MAX;
  return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::trunc(v)));
}

bool Happens(std::uint32_t percent, std::uint64_t draw) { return draw % 100 < percent; }

std::uint32_t Share(std::uint32_t damage, std::uint32_t percent) {
  if (damage == 0 || percent == 0) return 0;
  // Percents above 100 are allowed: 21 at 150 gives 3150 / 100 = 31.
  const std::uint64_t v = static_cast<std::uint64_t>(damage) * percent / 100;
  return static_cast<std::uint32_t>(std::clamp<std::uint64_t>(v, 1, UINT32_MAX));
}

std::uint32_t RoundLoss(std::uint32_t hp, std::uint32_t maxHp, std::uint32_t percent) {
  if (percent == 0 || hp == 0) return 0;
  const std::uint64_t v = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(maxHp) * percent / 100);
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(v, hp));
}

std::vector<std::size_t> TurnOrder(const std::vector<Turn>& turns) {
  std::vector<std::size_t> order(turns.size());
  std::iota(order.begin(), order.end(), 0);
  // Commands equal in all four keys keep their input order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const Turn& x = turns[a];
    const Turn& y = turns[b];
    if (x.isSkill != y.isSkill) return !x.isSkill;
    if (x.priority != y.priority) return x.priority > y.priority;
    if (x.speed != y.speed) return x.speed > y.speed;
    return x.camp < y.camp;
  });
  return order;
}

std::optional<std::size_t> PickByWeight(const std::vector<std::int32_t>& weights, std::uint64_t draw) {
  std::uint64_t total = 0;
  for (const std::int32_t w : weights) total += w > 0 ? static_cast<std::uint64_t>(w) : 0;
  if (total == 0) return std::nullopt;
  // For weights 60 and 40, draw 60 fails 60 < 60, leaves 0 and picks index 1.
  std::uint64_t at = draw % total;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    if (at < static_cast<std::uint64_t>(weights[i])) return i;
    at -= static_cast<std::uint64_t>(weights[i]);
  }
  return std::nullopt;
}

bool CatchSucceeds(std::uint32_t hp, std::uint32_t maxHp, float catchRate, bool missed) {
  if (missed || maxHp == 0) return false;
  // Keeps the unsigned maxHp - hp from wrapping.
  hp = std::min(hp, maxHp);
  // Multiplied out by maxHp so whole rates compare exactly.
  const double lost = 100.0 * static_cast<double>(maxHp - hp);
  return lost + static_cast<double>(catchRate) * maxHp >= 100.0 * maxHp;
}

}  // namespace BattleMath
