/*
 * Keeps each role's running battle, prepared catch and counters in three tables, with one row per
 * role in each. Plain numbers go into integer columns, while id lists, conditions and messages are
 * packed into text by the helper pairs below, whose writer and reader must agree on the
 * separators. Reading a role without a row gives an empty result or 0, while a stored message that
 * does not decode throws ServerDbError. The migrations must have run first, since the queries name
 * the columns they add.
 */
#include "tools/localserver/core/battle/battle_store.h"

#include <fmt/format.h>
#include <iterator>
#include <sstream>
#include <string>

#include "tools/localserver/core/server/stored_record.h"

using Stmt = ServerDb::Stmt;

namespace {

// The ids 7 and 12 become "7,12", and an empty list becomes empty text, which SplitIds turns back
// into an empty list.
std::string JoinIds(const std::vector<std::uint64_t>& ids) {
  std::string out;
  for (const std::uint64_t id : ids) {
    if (!out.empty()) out += ',';
    out += std::to_string(id);
  }
  return out;
}

std::vector<std::uint64_t> SplitIds(const std::string& text) {
  std::vector<std::uint64_t> ids;
  std::stringstream in(text);
  std::string piece;
  while (std::getline(in, piece, ',')) {
    // Empty pieces are skipped, but std::stoull throws on a piece that does not start with a
    // number.
    if (!piece.empty()) ids.push_back(std::stoull(piece));
  }
  return ids;
}

// "weather:rounds" then ";pet:status:rounds" per pet with a status.
std::string WriteConditions(const StoredBattle& b) {
  // Weather 2 for 3 rounds and pet 501 with status 1 for 4 rounds give "2:3;501:1:4". The weather
  // part is written even when no pet has a status, because the reader expects it first.
  std::string out = fmt::format("{}:{}", b.weather, b.weatherRounds);
  for (const auto& [pet, c] : b.conditions) fmt::format_to(std::back_inserter(out), ";{}:{}:{}", pet, c.status, c.rounds);
  return out;
}

// Adds to b without clearing it, so it expects a fresh battle.
void ReadConditions(const std::string& text, StoredBattle& b) {
  std::stringstream in(text);
  std::string piece;
  bool first = true;
  while (std::getline(in, piece, ';')) {
    std::vector<std::uint64_t> v;
    std::stringstream parts(piece);
    std::string n;
    while (std::getline(parts, n, ':')) v.push_back(n.empty() ? 0 : std::stoull(n));
    // The first piece is the weather and the later ones are pets. A piece with the wrong number of
    // fields is skipped and leaves b as it was.
    if (first && v.size() == 2) {
      b.weather = static_cast<std::uint32_t>(v[0]);
      b.weatherRounds = static_cast<std::uint32_t>(v[1]);
    } else if (!first && v.size() == 3) {
      b.conditions[v[0]] = {static_cast<std::uint32_t>(v[1]), static_cast<std::uint32_t>(v[2])};
    }
    first = false;
  }
}

// The comma separates the records and the reader splits on it before decoding, so a written record
// must not contain one.
std::string WriteGiven(const std::vector<pb::FightCommand>& given) {
  std::string out;
  for (const auto& c : given) {
    if (!out.empty()) out += ',';
    out += StoredRecord::Write(c);
  }
  return out;
}

std::vector<pb::FightCommand> ReadGiven(const std::string& text) {
  std::vector<pb::FightCommand> given;
  std::stringstream in(text);
  std::string piece;
  while (std::getline(in, piece, ',')) {
    pb::FightCommand c;
    // A command that does not decode stops the load instead of being dropped, so the battle does
    // not go on with a command missing.
    if (!StoredRecord::Read(piece, c)) throw ServerDbError("a stored battle command does not decode");
    given.push_back(std::move(c));
  }
  return given;
}

}  // namespace

// The steps build on each other: 3 to 7 alter the table that step 1 creates. Each added column is
// NOT NULL with a default, which gives existing rows a value the readers accept: '1:0' reads as
// weather 1 with 0 rounds left, and empty text as no given commands. A new column also has to be
// added to Find and Put.
void BattleStore::AddMigrations(ServerDb& db) {
  db.AddMigration("battle", 1,
                  "CREATE TABLE IF NOT EXISTS battles ("
                  " role INTEGER PRIMARY KEY, counter INTEGER NOT NULL, seed INTEGER NOT NULL,"
                  " draws INTEGER NOT NULL, round INTEGER NOT NULL, phase INTEGER NOT NULL,"
                  " wild_slot INTEGER NOT NULL, fought TEXT NOT NULL, begin TEXT NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS battle_roles ("
                  " role INTEGER PRIMARY KEY, counter INTEGER NOT NULL, reports INTEGER NOT NULL);");
  db.AddMigration("battle", 2,
                  "CREATE TABLE IF NOT EXISTS prepared_catches ("
                  " role INTEGER PRIMARY KEY, honey INTEGER NOT NULL, flutes TEXT NOT NULL);");
  db.AddMigration("battle", 3, "ALTER TABLE battles ADD COLUMN catch_odds INTEGER NOT NULL DEFAULT 100;");
  db.AddMigration("battle", 4, "ALTER TABLE battles ADD COLUMN hunting_key INTEGER NOT NULL DEFAULT 0;");
  db.AddMigration("battle", 5,
                  "ALTER TABLE battles ADD COLUMN round_cap INTEGER NOT NULL DEFAULT 0;"
                  "ALTER TABLE battles ADD COLUMN boss_start_hp INTEGER NOT NULL DEFAULT 0;");
  db.AddMigration("battle", 6, "ALTER TABLE battles ADD COLUMN conditions TEXT NOT NULL DEFAULT '1:0';");
  db.AddMigration("battle", 7, "ALTER TABLE battles ADD COLUMN given TEXT NOT NULL DEFAULT '';");
}

std::optional<BattleStore::PreparedCatch> BattleStore::FindPreparedCatch(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT honey, flutes FROM prepared_catches WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  if (!s.Step()) return std::nullopt;
  return PreparedCatch{static_cast<std::uint32_t>(s.Int(0)), SplitIds(s.Text(1))};
}

// Replaces the role's whole row, so honey and flutes must both be complete in prepared.
void BattleStore::PutPreparedCatch(std::uint64_t role, const PreparedCatch& prepared) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT OR REPLACE INTO prepared_catches (role, honey, flutes) VALUES (?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role));
  s.Bind(2, static_cast<std::int64_t>(prepared.honey));
  s.Bind(3, JoinIds(prepared.flutes));
  s.Run();
}

void BattleStore::RemovePreparedCatch(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM prepared_catches WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  s.Run();
}

std::optional<StoredBattle> BattleStore::Find(std::uint64_t role) {
  auto lock = db.Lock();
  // The reads below go by position in this list, counted from 0. Add new columns at the end, or
  // the later indexes shift.
  Stmt s(db, "SELECT counter, seed, draws, round, phase, wild_slot, fought, begin, catch_odds, hunting_key, round_cap, boss_start_hp, conditions, given FROM battles WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  if (!s.Step()) return std::nullopt;
  StoredBattle b;
  b.counter = static_cast<std::uint64_t>(s.Int(0));
  // Unsigned values are stored as signed 64-bit integers and cast back here, which keeps all bits:
  // the largest seed is stored as -1 and comes back unchanged.
  b.seed = static_cast<std::uint64_t>(s.Int(1));
  b.draws = static_cast<std::uint64_t>(s.Int(2));
  b.round = static_cast<std::uint32_t>(s.Int(3));
  b.phase = static_cast<BattlePhase>(s.Int(4));
  b.wildSlot = static_cast<std::uint32_t>(s.Int(5));
  b.fought = SplitIds(s.Text(6));
  b.catchOdds = static_cast<std::uint32_t>(s.Int(8));
  b.huntingKey = static_cast<std::uint32_t>(s.Int(9));
  b.roundCap = static_cast<std::uint32_t>(s.Int(10));
  b.bossStartHp = static_cast<std::uint32_t>(s.Int(11));
  ReadConditions(s.Text(12), b);
  b.given = ReadGiven(s.Text(13));
  // A missing row gives nullopt above, but a damaged one throws, so a caller can tell the two
  // apart.
  if (!StoredRecord::Read(s.Text(7), b.begin)) throw ServerDbError("a stored battle does not decode");
  return b;
}

// REPLACE removes the old row and inserts a new one, so a column left out of this list would fall
// back to its default on each save.
void BattleStore::Put(std::uint64_t role, const StoredBattle& b) {
  auto lock = db.Lock();
  Stmt s(db,
         "INSERT OR REPLACE INTO battles (role, counter, seed, draws, round, phase, wild_slot, fought, begin, catch_odds,"
          " hunting_key, round_cap, boss_start_hp, conditions, given) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  // Parameters count from 1 in the order of the column list, unlike the result columns in Find:
  // begin is parameter 9 here and column 7 there.
  s.Bind(1, static_cast<std::int64_t>(role))
      .Bind(2, static_cast<std::int64_t>(b.counter))
      .Bind(3, static_cast<std::int64_t>(b.seed))
      .Bind(4, static_cast<std::int64_t>(b.draws))
      .Bind(5, static_cast<std::int64_t>(b.round))
      .Bind(6, static_cast<std::int64_t>(b.phase))
      .Bind(7, static_cast<std::int64_t>(b.wildSlot))
      .Bind(8, JoinIds(b.fought))
      .Bind(9, StoredRecord::Write(b.begin))
      .Bind(10, static_cast<std::int64_t>(b.catchOdds))
      .Bind(11, static_cast<std::int64_t>(b.huntingKey))
      .Bind(12, static_cast<std::int64_t>(b.roundCap))
      .Bind(13, static_cast<std::int64_t>(b.bossStartHp))
      .Bind(14, WriteConditions(b))
      .Bind(15, WriteGiven(b.given));
  s.Run();
}

// Deletes only the battle. The role's counter and reports are in battle_roles and outlive it.
void BattleStore::Remove(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM battles WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  s.Run();
}

std::uint64_t BattleStore::Counter(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT counter FROM battle_roles WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  return s.Step() ? static_cast<std::uint64_t>(s.Int(0)) : 0;
}

// Updates only the counter of an existing row, so the reports survive. A new row starts with 0
// reports.
void BattleStore::SetCounter(std::uint64_t role, std::uint64_t counter) {
  auto lock = db.Lock();
  Stmt s(db,
         "INSERT INTO battle_roles (role, counter, reports) VALUES (?, ?, 0)"
         " ON CONFLICT(role) DO UPDATE SET counter = excluded.counter");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(counter));
  s.Run();
}

// Raises the count and reads it back in one transaction, so the number returned is the one this
// call made: 1 for a role without a row, then 2. The counter of an existing row is left alone.
std::uint32_t BattleStore::CountReport(std::uint64_t role) {
  ServerDb::Transaction t(db);
  {
    // The statement has its own block so that it is destroyed before the commit, as is the one
    // that reads the count.
    Stmt s(db,
           "INSERT INTO battle_roles (role, counter, reports) VALUES (?, 0, 1)"
           " ON CONFLICT(role) DO UPDATE SET reports = reports + 1");
    s.Bind(1, static_cast<std::int64_t>(role));
    s.Run();
  }
  std::uint32_t n = 0;
  {
    Stmt r(db, "SELECT reports FROM battle_roles WHERE role = ?");
    r.Bind(1, static_cast<std::int64_t>(role));
    if (r.Step()) n = static_cast<std::uint32_t>(r.Int(0));
  }
  t.Commit();
  return n;
}

// Keeps the row and its counter, and changes nothing for a role that has no row.
void BattleStore::ClearReports(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "UPDATE battle_roles SET reports = 0 WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  s.Run();
}
