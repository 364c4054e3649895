#pragma once
// The one random source of the server's decisions: a sequence per role, fixed by the server's
// seed and the role's id, whose draw counter is stored with the role's other state. A rerun on a
// fresh data folder with the same seed draws the same numbers; a restart continues the sequence.
// The battle referee, lotteries, catches and every other chance go through Draw and its helpers;
// nothing of the server's state comes from the machine's random numbers.
//
// A draw writes its counter, so a draw made inside a caller's ServerDb::Transaction is undone
// with the rest of the change when that change fails. Any thread (takes the database lock).
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/localserver/core/server/server_db.h"

class RoleRandom {
 public:
  // The table of seeds and counters (feature "random").
  static void AddMigrations(ServerDb& db);
  RoleRandom(ServerDb& db_, std::uint64_t serverSeed_) : db(db_), serverSeed(serverSeed_) {}

  // The role's next 64 random bits.
  std::uint64_t Draw(std::uint64_t roleDbid);
  // A whole number in [0, bound), without modulo bias; 0 when bound is 0.
  std::uint64_t Below(std::uint64_t roleDbid, std::uint64_t bound);
  // A whole number in [lo, hi] (hi >= lo).
  std::int64_t Range(std::uint64_t roleDbid, std::int64_t lo, std::int64_t hi);
  // True with a chance of numerator in denominator (numerator >= denominator is always true).
  bool Chance(std::uint64_t roleDbid, std::uint64_t numerator, std::uint64_t denominator);

  // An index into the weights, each chosen with its weight's share of their sum (one Below of the
  // sum over the running totals); none, drawing nothing, when the sum is 0 or passes 64 bits.
  std::optional<std::size_t> Weighted(std::uint64_t roleDbid, const std::vector<std::uint64_t>& weights);
  // The same choice made from a value fixed by the role's seed and the key: nothing is drawn from
  // the role's sequence (what a feature offers on entering the world leaves the battles' draws as
  // they were), and one key always chooses the same index.
  std::optional<std::size_t> WeightedAt(std::uint64_t roleDbid, std::uint64_t key, const std::vector<std::uint64_t>& weights);
  // A whole number in [0, bound) fixed by the role's seed and the key, drawing nothing; 0 when
  // bound is 0.
  std::uint64_t BelowAt(std::uint64_t roleDbid, std::uint64_t key, std::uint64_t bound);

  // Draws made so far for the role.
  std::uint64_t Draws(std::uint64_t roleDbid);

  // The n-th value (from 0) of the sequence under a seed: the counter-based generator itself.
  static std::uint64_t ValueAt(std::uint64_t seed, std::uint64_t n);

 private:
  ServerDb& db;
  std::uint64_t Seed(std::uint64_t roleDbid);

  std::uint64_t serverSeed;
};
