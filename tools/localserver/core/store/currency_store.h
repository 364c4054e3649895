#pragma once
// Each role's currencies in the server's database: one row per role and currency type with the
// amount held, and the change log, one row per change with its reason. Any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/localserver/core/server/server_db.h"

class CurrencyStore {
 public:
  struct LogRow {
    std::uint32_t type = 0;
    std::int64_t delta = 0;
    std::string reason;
    std::uint32_t time = 0;
  };

  // The currency table and its change log (feature "currencies").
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
  // One change-log row, in the caller's transaction.
  void Log(std::uint64_t role, std::uint32_t type, std::int64_t delta, std::string_view reason, std::uint32_t time);
  // The role's change log, oldest first.
  std::vector<LogRow> LogOf(std::uint64_t role);

 private:
  ServerDb& db;
};
