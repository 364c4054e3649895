/*
 * Reads and writes the balance rows and the change log in SQL. Add and Take check the range and
 * write the new amount inside one transaction, which joins the caller's if there is one. Neither
 * writes the log: the caller adds that row with Log, in a transaction of its own around both, or
 * the two can part.
 */
#include "tools/localserver/core/store/currency_store.h"

#include <limits>

using Stmt = ServerDb::Stmt;

void CurrencyStore::AddMigrations(ServerDb& db) {
  // The primary key is what Add's ON CONFLICT clause relies on to keep one row per role and type.
  db.AddMigration("currencies", 1,
                  "CREATE TABLE IF NOT EXISTS currencies ("
                  " role INTEGER NOT NULL, type INTEGER NOT NULL, amount INTEGER NOT NULL,"
                  " PRIMARY KEY (role, type));");
  // The rising id gives LogOf its order, since several rows can share one time; the index serves
  // its search by role.
  db.AddMigration("currencies", 2,
                  "CREATE TABLE IF NOT EXISTS currency_log ("
                  " id INTEGER PRIMARY KEY AUTOINCREMENT, role INTEGER NOT NULL, type INTEGER NOT NULL,"
                  " delta INTEGER NOT NULL, reason TEXT NOT NULL, time INTEGER NOT NULL);"
                  "CREATE INDEX IF NOT EXISTS currency_log_role ON currency_log (role);");
}

void CurrencyStore::Log(std::uint64_t role, std::uint32_t type, std::int64_t delta, std::string_view reason,
                        std::uint32_t time) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT INTO currency_log (role, type, delta, reason, time) VALUES (?, ?, ?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(type)).Bind(3, delta);
  s.Bind(4, std::string(reason)).Bind(5, static_cast<std::int64_t>(time));
  s.Run();
}

std::vector<CurrencyStore::LogRow> CurrencyStore::LogOf(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT type, delta, reason, time FROM currency_log WHERE role = ? ORDER BY id");
  s.Bind(1, static_cast<std::int64_t>(role));
  std::vector<LogRow> out;
  while (s.Step()) {
    // Columns count from 0 here, while Bind counts from 1.
    out.push_back({static_cast<std::uint32_t>(s.Int(0)), s.Int(1), s.Text(2), static_cast<std::uint32_t>(s.Int(3))});
  }
  return out;
}

std::uint64_t CurrencyStore::Amount(std::uint64_t role, std::uint32_t type) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT amount FROM currencies WHERE role = ? AND type = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(type));
  // No row and a row holding 0 read the same here; List does tell them apart.
  return s.Step() ? static_cast<std::uint64_t>(s.Int(0)) : 0u;
}

std::vector<std::pair<std::uint32_t, std::uint64_t>> CurrencyStore::List(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT type, amount FROM currencies WHERE role = ? ORDER BY type");
  s.Bind(1, static_cast<std::int64_t>(role));
  std::vector<std::pair<std::uint32_t, std::uint64_t>> out;
  while (s.Step()) out.emplace_back(static_cast<std::uint32_t>(s.Int(0)), static_cast<std::uint64_t>(s.Int(1)));
  return out;
}

// Taking everything leaves a row with 0. Taking 0 from a currency without a row succeeds and makes
// none.
bool CurrencyStore::Take(std::uint64_t role, std::uint32_t type, std::uint64_t amount) {
  ServerDb::Transaction tx(db);
  const std::uint64_t held = Amount(role, type);
  // Checked before the subtraction, which is unsigned and would wrap to a huge amount.
  if (amount > held) return false;
  Stmt s(db, "UPDATE currencies SET amount = ? WHERE role = ? AND type = ?");
  s.Bind(1, static_cast<std::int64_t>(held - amount)).Bind(2, static_cast<std::int64_t>(role)).Bind(3, static_cast<std::int64_t>(type));
  s.Run();
  tx.Commit();
  return true;
}

bool CurrencyStore::Add(std::uint64_t role, std::uint32_t type, std::uint64_t amount) {
  ServerDb::Transaction tx(db);
  const std::uint64_t held = Amount(role, type);
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // Comparing with the room left avoids a sum that could wrap. With 10 held, an amount of kMax -
  // 10 still fits and one more is refused.
  if (amount > kMax - held) return false;
  Stmt s(db,
         "INSERT INTO currencies (role, type, amount) VALUES (?, ?, ?)"
         " ON CONFLICT(role, type) DO UPDATE SET amount = excluded.amount");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(type));
  // Binds the full new total, because the conflict clause replaces the stored amount and does not
  // add to it.
  s.Bind(3, static_cast<std::int64_t>(held + amount));
  s.Run();
  tx.Commit();
  return true;
}
