/*
 * Gives each role its own repeatable number sequence, computed from a seed and a position instead
 * of from a generator object in memory. Draw reads the role's seed and counter, stores the counter
 * moved on by one and returns the value at the old position; Below, Range, Chance and Weighted
 * turn such draws into bounded choices. BelowAt and WeightedAt hash the same seed with a caller's
 * key and leave the counter alone. The only state that changes is the row in role_random, so a
 * rolled back row takes its draws back too.
 */
#include "tools/localserver/core/server/role_random.h"

namespace {

// Both multipliers are odd and each xor-shift can be undone, so different inputs always give
// different outputs. Mix(0) is 0.
std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Odd, so the steps of ValueAt pass through all 2^64 inputs of Mix before one repeats.
constexpr std::uint64_t GOLDEN = 0x9E3779B97F4A7C15ull;

}  // namespace

void RoleRandom::AddMigrations(ServerDb& db) {
  db.AddMigration("random", 1,
                  "CREATE TABLE role_random (role_dbid INTEGER PRIMARY KEY, seed INTEGER NOT NULL,"
                  " draws INTEGER NOT NULL)");
}

// SplitMix64 read at position n: no state but the counter, so storing the counter is storing
// the generator.
std::uint64_t RoleRandom::ValueAt(std::uint64_t seed, std::uint64_t n) { return Mix(seed + (n + 1) * GOLDEN); }

// The transaction spans the read and the write, so two callers cannot be given the same position.
// A role's first draw finds no row, stores draws = 1 and returns position 0.
std::uint64_t RoleRandom::Draw(std::uint64_t roleDbid) {
  ServerDb::Transaction t(db);
  std::uint64_t seed = Mix(serverSeed ^ Mix(roleDbid));
  std::uint64_t draws = 0;
  {
    ServerDb::Stmt s(db, "SELECT seed, draws FROM role_random WHERE role_dbid = ?");
    s.Bind(1, static_cast<std::int64_t>(roleDbid));
    if (s.Step()) {
      // A stored seed wins over the derived one: a role that has drawn keeps its sequence even
      // when the server starts with another seed.
      seed = static_cast<std::uint64_t>(s.Int(0));
      draws = static_cast<std::uint64_t>(s.Int(1));
    }
  }
  ServerDb::Stmt w(db, "INSERT OR REPLACE INTO role_random (role_dbid, seed, draws) VALUES (?, ?, ?)");
  w.Bind(1, static_cast<std::int64_t>(roleDbid))
      .Bind(2, static_cast<std::int64_t>(seed))
      .Bind(3, static_cast<std::int64_t>(draws + 1))
      .Run();
  t.Commit();
  return ValueAt(seed, draws);
}

std::uint64_t RoleRandom::Below(std::uint64_t roleDbid, std::uint64_t bound) {
  if (bound == 0) return 0;
  // Rejects the top partial block of the range so every value is equally likely.
  const std::uint64_t limit = ~0ull - (~0ull % bound);
  // For bound 10, ~0 % 10 is 5, so the six highest values are drawn again. Each rejected value is
  // a stored draw as well, so one call can move the counter by more than one.
  for (;;) {
    const std::uint64_t v = Draw(roleDbid);
    if (v < limit) return v % bound;
  }
}

std::int64_t RoleRandom::Range(std::uint64_t roleDbid, std::int64_t lo, std::int64_t hi) {
  if (hi <= lo) return lo;
  // Unsigned subtraction cannot overflow: -3 to 3 gives span 6 and Below(7). Over the full 64-bit
  // range span + 1 would wrap to 0, for which Below returns 0, so that case takes the raw draw.
  const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
  const std::uint64_t offset = span == ~0ull ? Draw(roleDbid) : Below(roleDbid, span + 1);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + offset);
}

bool RoleRandom::Chance(std::uint64_t roleDbid, std::uint64_t numerator, std::uint64_t denominator) {
  // Certain outcomes return before any draw. This test comes first, so 0 in 0 counts as true.
  if (numerator >= denominator) return true;
  if (numerator == 0) return false;
  return Below(roleDbid, denominator) < numerator;
}

std::uint64_t RoleRandom::Draws(std::uint64_t roleDbid) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT draws FROM role_random WHERE role_dbid = ?");
  s.Bind(1, static_cast<std::int64_t>(roleDbid));
  return s.Step() ? static_cast<std::uint64_t>(s.Int(0)) : 0;
}

namespace {

// The sum of the weights, none when it is 0 or passes 64 bits.
std::optional<std::uint64_t> WeightSum(const std::vector<std::uint64_t>& weights) {
  std::uint64_t sum = 0;
  for (const std::uint64_t w : weights) {
    // Tested before adding, since the sum would wrap silently.
    if (w > ~0ull - sum) return std::nullopt;
    sum += w;
  }
  return sum == 0 ? std::nullopt : std::optional<std::uint64_t>(sum);
}

std::optional<std::size_t> IndexOf(const std::vector<std::uint64_t>& weights, std::uint64_t pick) {
  std::uint64_t running = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // With weights 3, 0, 5, 2 the totals are 3, 3, 8, 10: pick 2 gives index 0 and pick 3 gives
    // index 2. A weight of 0 never raises the total, so it cannot be chosen.
    running += weights[i];
    if (pick < running) return i;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::size_t> RoleRandom::Weighted(std::uint64_t roleDbid, const std::vector<std::uint64_t>& weights) {
  const auto sum = WeightSum(weights);
  if (!sum) return std::nullopt;
  return IndexOf(weights, Below(roleDbid, *sum));
}

std::uint64_t RoleRandom::Seed(std::uint64_t roleDbid) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT seed FROM role_random WHERE role_dbid = ?");
  s.Bind(1, static_cast<std::int64_t>(roleDbid));
  // The fallback must stay the same formula as in Draw, or a role's keyed choices would change
  // with its first draw.
  return s.Step() ? static_cast<std::uint64_t>(s.Int(0)) : Mix(serverSeed ^ Mix(roleDbid));
}

std::uint64_t RoleRandom::BelowAt(std::uint64_t roleDbid, std::uint64_t key, std::uint64_t bound) {
  if (bound == 0) return 0;
  // The key's value of the role's seed, outside the counter's positions; the modulo's bias is
  // below one in 2^40 for bounds under 2^24 (content weights, ladder places).
  return Mix(Seed(roleDbid) ^ Mix(~key)) % bound;
}

std::optional<std::size_t> RoleRandom::WeightedAt(std::uint64_t roleDbid, std::uint64_t key, const std::vector<std::uint64_t>& weights) {
  const auto sum = WeightSum(weights);
  if (!sum) return std::nullopt;
  // The choice also rests on the weights: a changed list can move the index for the same key.
  return IndexOf(weights, BelowAt(roleDbid, key, *sum));
}
