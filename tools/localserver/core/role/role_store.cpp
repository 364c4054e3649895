/*
 * Maps role records to rows of one SQLite table, with each public call holding the database lock
 * or a transaction while it works. Lookups share one column list and one row decoder, and a lookup
 * by dbid may be answered from memory, while lookups by account or name query the table. Writes to
 * columns that the record carries drop the kept record first; the note and the settings have
 * accessors of their own, since the record does not carry them. The migrations have to be applied
 * before the other calls can find their table.
 */
#include "tools/localserver/core/role/role_store.h"

#include <algorithm>
#include <exception>
#include <sstream>

#include "config/tables/character_config.h"
#include "engine/log/log.h"

namespace {

using Stmt = ServerDb::Stmt;

// The separator goes only between ids: {201, 305} becomes "201;305", and a single id has none.
std::string JoinIds(const std::vector<std::uint32_t>& ids) {
  std::string out;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i) out.push_back(';');
    out += std::to_string(ids[i]);
  }
  return out;
}

// Reads back what JoinIds wrote. Empty parts are skipped, so "7;;8" gives 7 and 8. std::stoul
// throws on a part that is no number or is too large, and ReadRole catches that.
std::vector<std::uint32_t> SplitIds(const std::string& text) {
  std::vector<std::uint32_t> ids;
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, ';')) {
    if (!part.empty()) ids.push_back(static_cast<std::uint32_t>(std::stoul(part)));
  }
  return ids;
}

}  // namespace

void RoleStore::AddMigrations(ServerDb& db) {
  db.AddMigration("role", 1,
                  "CREATE TABLE IF NOT EXISTS roles ("
                  " dbid INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, server_id INTEGER NOT NULL,"
                  " name TEXT NOT NULL UNIQUE, role_type INTEGER NOT NULL, stylish TEXT NOT NULL,"
                  " head_image INTEGER NOT NULL, level INTEGER NOT NULL, exp INTEGER NOT NULL,"
                  " scene_id INTEGER NOT NULL, x REAL NOT NULL, y REAL NOT NULL, z REAL NOT NULL,"
                  " UNIQUE(account_id, server_id));");
  // SQLite adds a NOT NULL column to a table only with a non-null default, which the rows already
  // there take on. The steps below follow the same rule.
  db.AddMigration("role", 2, "ALTER TABLE roles ADD COLUMN personal_note TEXT NOT NULL DEFAULT '';");
  db.AddMigration("role", 3, "ALTER TABLE roles ADD COLUMN settings BLOB NOT NULL DEFAULT '';");
  // Rows that predate this column read as -1, the value kUnknownDay stands for.
  db.AddMigration("role", 4, "ALTER TABLE roles ADD COLUMN created_day INTEGER NOT NULL DEFAULT -1;");
}

namespace {

// ReadRole takes these columns by position, so a change of order here needs the same change there.
// The trailing space lets callers append their WHERE clause directly.
constexpr const char* kRoleColumns =
    "SELECT dbid, account_id, server_id, name, role_type, stylish, head_image, level, exp, scene_id, x, y, z, created_day FROM roles ";

constexpr std::int64_t kUnknownDay = -1;

RoleRecord ReadRole(const Stmt& s) {
  RoleRecord role;
  role.dbid = static_cast<std::uint64_t>(s.Int(0));
  role.accountId = static_cast<std::uint64_t>(s.Int(1));
  role.serverId = static_cast<std::uint32_t>(s.Int(2));
  role.name = s.Text(3);
  role.roleType = static_cast<std::uint32_t>(s.Int(4));
  // The assignment happens only once the whole text has parsed, so a bad id leaves the look empty,
  // not half filled, and the role still loads.
  try {
    role.stylishCfgId = SplitIds(s.Text(5));
  } catch (const std::exception&) {
    ELOG_WARN("localserver: role {} has an unreadable look; it enters without one", role.dbid);
  }
  role.headImage = static_cast<std::uint32_t>(s.Int(6));
  role.level = static_cast<std::uint32_t>(s.Int(7));
  role.exp = static_cast<std::uint64_t>(s.Int(8));
  role.sceneId = static_cast<std::uint32_t>(s.Int(9));
  role.x = static_cast<float>(s.Real(10));
  role.y = static_cast<float>(s.Real(11));
  role.z = static_cast<float>(s.Real(12));
  if (const std::int64_t day = s.Int(13); day != kUnknownDay) role.createdDay = day;
  return role;
}

}  // namespace

// The table's UNIQUE(account_id, server_id) means that at most one row can match, so a single step
// is enough.
std::optional<RoleRecord> RoleStore::FindRole(std::uint64_t accountId, std::uint32_t serverId) {
  auto lock = db.Lock();
  Stmt s(db, (std::string(kRoleColumns) + "WHERE account_id = ? AND server_id = ?").c_str());
  s.Bind(1, static_cast<std::int64_t>(accountId)).Bind(2, static_cast<std::int64_t>(serverId));
  if (!s.Step()) return std::nullopt;
  return ReadRole(s);
}

// The lock covers the map as well as the query, because other threads change both.
std::optional<RoleRecord> RoleStore::FindByDbid(std::uint64_t dbid) {
  auto lock = db.Lock();
  // A hit is valid inside a transaction too: a write made there through this store has already
  // dropped the entry.
  if (const auto it = kept.find(dbid); it != kept.end()) return it->second;
  static const std::string sql = std::string(kRoleColumns) + "WHERE dbid = ?";
  Stmt s(db, sql.c_str());
  s.Bind(1, static_cast<std::int64_t>(dbid));
  if (!s.Step()) return std::nullopt;
  RoleRecord role = ReadRole(s);
  // A row read inside a transaction may hold values that are later rolled back, and a kept copy
  // would outlive them.
  if (!db.InTransaction()) kept.insert_or_assign(dbid, role);
  return role;
}

std::optional<RoleRecord> RoleStore::FindByName(const std::string& name) {
  auto lock = db.Lock();
  Stmt s(db, (std::string(kRoleColumns) + "WHERE name = ?").c_str());
  s.Bind(1, name);
  if (!s.Step()) return std::nullopt;
  return ReadRole(s);
}

// The transaction joins the check and the insert into one unit, and each return before the commit
// leaves the table as it was.
CreateRoleResult RoleStore::CreateRole(RoleRecord& role) {
  ServerDb::Transaction t(db);
  {
    // Checking the account and server pair first leaves the name as the unique column that can
    // still clash, which is why a failed insert below is reported as NameTaken.
    Stmt has(db, "SELECT 1 FROM roles WHERE account_id = ? AND server_id = ?");
    has.Bind(1, static_cast<std::int64_t>(role.accountId)).Bind(2, static_cast<std::int64_t>(role.serverId));
    if (has.Step()) return CreateRoleResult::AlreadyHasRole;
  }
  Stmt s(db,
         "INSERT INTO roles (account_id, server_id, name, role_type, stylish, head_image, level, exp, scene_id, x, y, z, created_day)"
         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role.accountId))
      .Bind(2, static_cast<std::int64_t>(role.serverId))
      .Bind(3, role.name)
      .Bind(4, static_cast<std::int64_t>(role.roleType))
      .Bind(5, JoinIds(role.stylishCfgId))
      .Bind(6, static_cast<std::int64_t>(role.headImage))
      .Bind(7, static_cast<std::int64_t>(role.level))
      .Bind(8, static_cast<std::int64_t>(role.exp))
      .Bind(9, static_cast<std::int64_t>(role.sceneId))
      .Bind(10, static_cast<double>(role.x))
      .Bind(11, static_cast<double>(role.y))
      .Bind(12, static_cast<double>(role.z))
      .Bind(13, role.createdDay.value_or(kUnknownDay));
  if (!s.Run()) return CreateRoleResult::NameTaken;
  role.dbid = static_cast<std::uint64_t>(db.LastInsertId());
  t.Commit();
  return CreateRoleResult::Created;
}

bool RoleStore::SetPosition(std::uint64_t dbid, std::uint32_t sceneId, float x, float y, float z) {
  auto lock = db.Lock();
  // Dropping the record instead of editing it needs no undo on a rollback: the next read simply
  // fetches the row again.
  Forget(dbid);
  Stmt s(db, "UPDATE roles SET scene_id = ?, x = ?, y = ?, z = ? WHERE dbid = ?");
  s.Bind(1, static_cast<std::int64_t>(sceneId)).Bind(2, static_cast<double>(x)).Bind(3, static_cast<double>(y));
  s.Bind(4, static_cast<double>(z)).Bind(5, static_cast<std::int64_t>(dbid));
  s.Run();
  // changes() counts the rows the UPDATE matched, even when the values stayed the same, so 0 means
  // an unknown dbid. It has to run under the same lock, before another thread's write replaces the
  // count.
  Stmt changed(db, "SELECT changes()");
  return changed.Step() && changed.Int(0) > 0;
}

std::optional<std::pair<std::uint32_t, std::uint64_t>> RoleStore::Level(std::uint64_t dbid) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT level, exp FROM roles WHERE dbid = ?");
  s.Bind(1, static_cast<std::int64_t>(dbid));
  if (!s.Step()) return std::nullopt;
  return std::pair{static_cast<std::uint32_t>(s.Int(0)), static_cast<std::uint64_t>(s.Int(1))};
}

// Climbs one level at a time, paying each row's price. With 100 for level 1, 400 for level 2 and
// further levels above 3, adding 550 to a new role leaves 450 at level 2, then 50 at level 3.
std::optional<std::pair<std::uint32_t, std::uint64_t>> RoleStore::AddExp(
    std::uint64_t dbid, std::uint64_t amount, const ConfigTable<uint32_t, CharacterConfig>& levels) {
  ServerDb::Transaction t(db);
  auto now = Level(dbid);
  if (!now) return std::nullopt;
  auto [level, exp] = *now;
  // Stays 0 for an empty table, so any level counts as the last one and the experience ends up as
  // 0.
  std::uint32_t top = 0;
  for (const auto& [lv, row] : levels) top = std::max(top, lv);
  exp += amount;
  for (;;) {
    const auto* row = levels.Find(level);
    if (row == nullptr || level >= top || exp < (*row)->Exp) break;
    exp -= (*row)->Exp;
    ++level;
  }
  if (level >= top) exp = 0;
  Forget(dbid);
  Stmt w(db, "UPDATE roles SET level = ?, exp = ? WHERE dbid = ?");
  w.Bind(1, static_cast<std::int64_t>(level)).Bind(2, static_cast<std::int64_t>(exp)).Bind(3, static_cast<std::int64_t>(dbid));
  w.Run();
  t.Commit();
  return std::pair{level, exp};
}

bool RoleStore::Rename(std::uint64_t dbid, const std::string& name) {
  auto lock = db.Lock();
  // The record is dropped even if the name turns out to be taken; that costs one extra read and
  // nothing else.
  Forget(dbid);
  Stmt s(db, "UPDATE roles SET name = ? WHERE dbid = ?");
  s.Bind(1, name).Bind(2, static_cast<std::int64_t>(dbid));
  if (!s.Run()) return false;  // the name is taken
  Stmt changed(db, "SELECT changes()");
  return changed.Step() && changed.Int(0) > 0;
}

bool RoleStore::SetStylish(std::uint64_t dbid, const std::vector<std::uint32_t>& stylishCfgId) {
  auto lock = db.Lock();
  Forget(dbid);
  Stmt s(db, "UPDATE roles SET stylish = ? WHERE dbid = ?");
  s.Bind(1, JoinIds(stylishCfgId)).Bind(2, static_cast<std::int64_t>(dbid));
  if (!s.Run()) return false;
  Stmt changed(db, "SELECT changes()");
  return changed.Step() && changed.Int(0) > 0;
}

bool RoleStore::SetHeadImage(std::uint64_t dbid, std::uint32_t headImage) {
  auto lock = db.Lock();
  Forget(dbid);
  Stmt s(db, "UPDATE roles SET head_image = ? WHERE dbid = ?");
  s.Bind(1, static_cast<std::int64_t>(headImage)).Bind(2, static_cast<std::int64_t>(dbid));
  if (!s.Run()) return false;
  Stmt changed(db, "SELECT changes()");
  return changed.Step() && changed.Int(0) > 0;
}

// No kept record is dropped here, because RoleRecord has no note. If the note ever joins the
// record, this write has to call Forget like the others.
bool RoleStore::SetPersonalNote(std::uint64_t dbid, const std::string& note) {
  auto lock = db.Lock();
  Stmt s(db, "UPDATE roles SET personal_note = ? WHERE dbid = ?");
  s.Bind(1, note).Bind(2, static_cast<std::int64_t>(dbid));
  if (!s.Run()) return false;
  Stmt changed(db, "SELECT changes()");
  return changed.Step() && changed.Int(0) > 0;
}

// None means that the role does not exist; a role whose note was never set gives the column's
// default.
std::optional<std::string> RoleStore::PersonalNote(std::uint64_t dbid) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT personal_note FROM roles WHERE dbid = ?");
  s.Bind(1, static_cast<std::int64_t>(dbid));
  if (!s.Step()) return std::nullopt;
  return s.Text(0);
}

// The encoded text is stored as it comes, without being decoded here. The record does not carry
// it, so nothing kept goes stale.
bool RoleStore::SetSettings(std::uint64_t dbid, const std::string& encoded) {
  auto lock = db.Lock();
  Stmt s(db, "UPDATE roles SET settings = ? WHERE dbid = ?");
  s.Bind(1, encoded).Bind(2, static_cast<std::int64_t>(dbid));
  if (!s.Run()) return false;
  Stmt changed(db, "SELECT changes()");
  return changed.Step() && changed.Int(0) > 0;
}

std::optional<std::string> RoleStore::Settings(std::uint64_t dbid) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT settings FROM roles WHERE dbid = ?");
  s.Bind(1, static_cast<std::int64_t>(dbid));
  if (!s.Step()) return std::nullopt;
  return s.Text(0);
}
