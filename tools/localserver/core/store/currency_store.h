#pragma once
// Each role's currencies in the server's database: one row per role and currency type with the
// amount held. Any thread.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "tools/localserver/core/server/server_db.h"

class CurrencyStore {
 public:
  // The currency table (feature "currencies").
  static void AddMigrations(ServerDb& db);
  explicit CurrencyStore(ServerDb& db_) : db(db_) {}

  // 0 for a currency never held.
  std::uint64_t Amount(std::uint64_t role, std::uint32_t type);
  // (type, amount) of every currency the role has a row for, in type order.
  std::vector<std::pair<std::uint32_t, std::uint64_t>> List(std::uint64_t role);
  // Adds to a currency (the caller's transaction, if any, holds it whole); false, changing
  // nothing, when the amount would pass the 63-bit range.
  bool Add(std::uint64_t role, std::uint32_t type, std::uint64_t amount);
  // Takes from a currency; false, changing nothing, when fewer are held.
  bool Take(std::uint64_t role, std::uint32_t type, std::uint64_t amount);

 private:
  ServerDb& db;
};
