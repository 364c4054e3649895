/*
 * Keeps what each role has opened and taken on its maps as bare rows, where a row's presence is
 * the whole fact. The public methods pick a statement, and the two-column ones pass it to a shared
 * insert or lookup helper that takes the database lock and binds role and map in that order. The
 * first claim adds the row and a repeated one runs into the primary key, so no lookup is needed
 * before a claim.
 */
#include "tools/localserver/core/map/map_store.h"

using Stmt = ServerDb::Stmt;

void MapStore::AddMigrations(ServerDb& db) {
  db.AddMigration("maps", 1,
                  "CREATE TABLE IF NOT EXISTS maps_opened (role INTEGER NOT NULL, map INTEGER NOT NULL,"
                  " PRIMARY KEY (role, map));"
                  "CREATE TABLE IF NOT EXISTS maps_reward_taken (role INTEGER NOT NULL, map INTEGER NOT NULL,"
                  " PRIMARY KEY (role, map));"
                  "CREATE TABLE IF NOT EXISTS maps_star_taken (role INTEGER NOT NULL, map INTEGER NOT NULL,"
                  " star INTEGER NOT NULL, PRIMARY KEY (role, map, star));");
}

// A plain INSERT, with no OR IGNORE: the primary key has to refuse a duplicate, because that
// failed run is the false which tells callers the row was there already.
bool MapStore::Insert(const char* sql, std::uint64_t role, std::uint32_t mapId) {
  auto lock = db.Lock();
  Stmt s(db, sql);
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(mapId));
  return s.Run();
}

// One Step is enough, since the key allows at most one matching row. The casts to signed must
// match those in Insert, or a role id above the signed range would not find its own row.
bool MapStore::Exists(const char* sql, std::uint64_t role, std::uint32_t mapId) {
  auto lock = db.Lock();
  Stmt s(db, sql);
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(mapId));
  return s.Step();
}

bool MapStore::Open(std::uint64_t role, std::uint32_t mapId) {
  return Insert("INSERT INTO maps_opened (role, map) VALUES (?, ?)", role, mapId);
}

bool MapStore::IsOpened(std::uint64_t role, std::uint32_t mapId) {
  return Exists("SELECT 1 FROM maps_opened WHERE role = ? AND map = ?", role, mapId);
}

bool MapStore::TakeReward(std::uint64_t role, std::uint32_t mapId) {
  return Insert("INSERT INTO maps_reward_taken (role, map) VALUES (?, ?)", role, mapId);
}

bool MapStore::IsRewardTaken(std::uint64_t role, std::uint32_t mapId) {
  return Exists("SELECT 1 FROM maps_reward_taken WHERE role = ? AND map = ?", role, mapId);
}

bool MapStore::TakeStar(std::uint64_t role, std::uint32_t mapId, std::uint32_t index) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT INTO maps_star_taken (role, map, star) VALUES (?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(mapId));
  s.Bind(3, static_cast<std::int64_t>(index));
  return s.Run();
}

// Indexes come back in ascending order whatever order they were taken in, and the list is empty
// when the role took none on this map.
std::vector<std::uint32_t> MapStore::StarsTaken(std::uint64_t role, std::uint32_t mapId) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT star FROM maps_star_taken WHERE role = ? AND map = ? ORDER BY star");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(mapId));
  std::vector<std::uint32_t> out;
  while (s.Step()) out.push_back(static_cast<std::uint32_t>(s.Int(0)));
  return out;
}
