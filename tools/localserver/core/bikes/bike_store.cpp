/*
 * Keeps each role's owned bikes and its one ridden bike in two SQLite tables. Reads and the lone
 * insert in Add take the database lock, while Start, Remove and Ride wrap their steps in a
 * transaction and call the other methods inside it. Ids are bound as signed 64-bit integers and
 * cast back to 32 bits when read.
 */
#include "tools/localserver/core/bikes/bike_store.h"

using Stmt = ServerDb::Stmt;

void BikeStore::AddMigrations(ServerDb& db) {
  // AUTOINCREMENT does not reuse a seq, so a bike sold and gained again moves to the end of the
  // list. UNIQUE (role, bike) is what makes Add fail on a duplicate.
  db.AddMigration("bikes", 1,
                  "CREATE TABLE IF NOT EXISTS bikes_owned ("
                  " seq INTEGER PRIMARY KEY AUTOINCREMENT, role INTEGER NOT NULL, bike INTEGER NOT NULL,"
                  " UNIQUE (role, bike));"
                  "CREATE TABLE IF NOT EXISTS bikes_ridden (role INTEGER PRIMARY KEY, bike INTEGER NOT NULL);");
}

bool BikeStore::Start(std::uint64_t role, std::uint32_t starterBike) {
  ServerDb::Transaction tx(db);
  // A plain INSERT, unlike the upsert in Ride, so it fails on the role key once the row exists; a
  // starter bike sold later is therefore not given again.
  Stmt s(db, "INSERT INTO bikes_ridden (role, bike) VALUES (?, 0)");
  s.Bind(1, static_cast<std::int64_t>(role));
  if (!s.Run()) return false;
  if (starterBike != 0) Add(role, starterBike);
  tx.Commit();
  return true;
}

std::vector<std::uint32_t> BikeStore::Owned(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT bike FROM bikes_owned WHERE role = ? ORDER BY seq");
  s.Bind(1, static_cast<std::int64_t>(role));
  std::vector<std::uint32_t> bikes;
  while (s.Step()) bikes.push_back(static_cast<std::uint32_t>(s.Int(0)));
  return bikes;
}

bool BikeStore::Owns(std::uint64_t role, std::uint32_t bike) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT 1 FROM bikes_owned WHERE role = ? AND bike = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(bike));
  return s.Step();
}

std::uint32_t BikeStore::Ridden(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT bike FROM bikes_ridden WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  // No row reads as 0, the same as on foot.
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

bool BikeStore::Add(std::uint64_t role, std::uint32_t bike) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT INTO bikes_owned (role, bike) VALUES (?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(bike));
  return s.Run();
}

bool BikeStore::Remove(std::uint64_t role, std::uint32_t bike) {
  ServerDb::Transaction tx(db);
  if (!Owns(role, bike)) return false;
  // Done in the same transaction as the delete, so the ridden bike stays an owned one.
  if (Ridden(role) == bike) Ride(role, 0);
  Stmt s(db, "DELETE FROM bikes_owned WHERE role = ? AND bike = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(bike));
  s.Run();
  tx.Commit();
  return true;
}

bool BikeStore::Ride(std::uint64_t role, std::uint32_t bike) {
  ServerDb::Transaction tx(db);
  if (bike != 0 && !Owns(role, bike)) return false;
  Stmt s(db, "INSERT INTO bikes_ridden (role, bike) VALUES (?, ?) ON CONFLICT(role) DO UPDATE SET bike = excluded.bike");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(bike));
  s.Run();
  tx.Commit();
  return true;
}
