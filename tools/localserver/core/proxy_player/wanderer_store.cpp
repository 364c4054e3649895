/*
 * Keeps the demo players in one SQLite table and turns its rows into WandererRecord values and
 * back. Reads of the record share one column list and one row reader, while writes either replace
 * a whole row or update a few columns by dbid. The outfit and the pet team are each packed into a
 * comma-separated text column, and the team is loaded and saved apart from the record. The queries
 * take the database lock before they prepare a statement, and the migrations must have run before
 * the first query.
 */
#include "tools/localserver/core/proxy_player/wanderer_store.h"

#include <sstream>

#include "engine/log/log.h"
#include "tools/localserver/core/server/stored_record.h"

namespace {

using Stmt = ServerDb::Stmt;

// Read takes the columns by position, so this order and its indexes must change together. The
// trailing space lets callers append a WHERE or ORDER BY clause directly.
constexpr const char* kColumns =
    "SELECT dbid, object_id, scene_id, slot, name, role_type, outfit, x, y, z, next_point FROM wanderers ";

// The outfit as the eleven slot numbers, comma-separated, in the avatar record's field order.
std::string WriteOutfit(const pb::MsgPlayerAvatarInfo& avatar) {
  // Reflection reaches the fields by declaration index, which needs every field of the message to
  // be a single uint32; protobuf aborts when the accessor and the field type differ.
  const auto* reflection = avatar.GetReflection();
  const auto* descriptor = avatar.GetDescriptor();
  std::string out;
  for (int i = 0; i < descriptor->field_count(); ++i) {
    if (i != 0) out += ',';
    out += std::to_string(reflection->GetUInt32(avatar, descriptor->field(i)));
  }
  return out;
}

pb::MsgPlayerAvatarInfo ReadOutfit(const std::string& text, std::uint64_t dbid) {
  pb::MsgPlayerAvatarInfo avatar;
  const auto* reflection = avatar.GetReflection();
  const auto* descriptor = avatar.GetDescriptor();
  std::istringstream in(text);
  std::string part;
  for (int i = 0; i < descriptor->field_count(); ++i) {
    // A field with no part left in the text keeps this 0, so "5,7" fills the first two fields with
    // 5 and 7 and the others with 0.
    std::uint32_t value = 0;
    if (std::getline(in, part, ',')) {
      // std::stoul throws on an empty, non-numeric or too large part. Catching it inside the loop
      // costs one slot, and the parts after it still line up with their fields.
      try {
        value = static_cast<std::uint32_t>(std::stoul(part));
      } catch (const std::exception&) {
        ELOG_WARN("localserver: wanderer {} has an unreadable outfit slot; it wears nothing there", dbid);
      }
    }
    reflection->SetUInt32(&avatar, descriptor->field(i), value);
  }
  return avatar;
}

WandererRecord Read(const Stmt& s) {
  WandererRecord w;
  w.dbid = static_cast<std::uint64_t>(s.Int(0));
  w.objectId = static_cast<std::uint32_t>(s.Int(1));
  w.sceneId = static_cast<std::uint32_t>(s.Int(2));
  w.slot = static_cast<std::uint32_t>(s.Int(3));
  w.name = s.Text(4);
  w.roleType = static_cast<std::uint32_t>(s.Int(5));
  w.avatar = ReadOutfit(s.Text(6), w.dbid);
  w.x = static_cast<float>(s.Real(7));
  w.y = static_cast<float>(s.Real(8));
  w.z = static_cast<float>(s.Real(9));
  w.nextPoint = static_cast<std::uint32_t>(s.Int(10));
  return w;
}

}  // namespace

void WandererStore::AddMigrations(ServerDb& db) {
  db.AddMigration("proxy_player", 1,
                  "CREATE TABLE IF NOT EXISTS wanderers (dbid INTEGER PRIMARY KEY, object_id INTEGER NOT NULL,"
                  " scene_id INTEGER NOT NULL, slot INTEGER NOT NULL, name TEXT NOT NULL, role_type INTEGER NOT NULL,"
                  " outfit TEXT NOT NULL, x REAL NOT NULL, y REAL NOT NULL, z REAL NOT NULL,"
                  " next_point INTEGER NOT NULL);");
  // The team as the pets' stored records, comma-separated.
  db.AddMigration("proxy_player", 2, "ALTER TABLE wanderers ADD COLUMN team TEXT NOT NULL DEFAULT '';");
}

std::vector<WandererRecord> WandererStore::All() {
  auto lock = db.Lock();
  Stmt s(db, (std::string(kColumns) + "ORDER BY scene_id, slot").c_str());
  std::vector<WandererRecord> out;
  while (s.Step()) out.push_back(Read(s));
  return out;
}

std::optional<WandererRecord> WandererStore::Find(std::uint64_t dbid) {
  auto lock = db.Lock();
  Stmt s(db, (std::string(kColumns) + "WHERE dbid = ?").c_str());
  s.Bind(1, static_cast<std::int64_t>(dbid));
  if (!s.Step()) return std::nullopt;
  return Read(s);
}

std::optional<WandererRecord> WandererStore::FindByName(const std::string& name) {
  auto lock = db.Lock();
  // The table does not make names unique, so among namesakes the lowest dbid is returned.
  Stmt s(db, (std::string(kColumns) + "WHERE name = ? ORDER BY dbid").c_str());
  s.Bind(1, name);
  if (!s.Step()) return std::nullopt;
  return Read(s);
}

void WandererStore::Put(const WandererRecord& w) {
  auto lock = db.Lock();
  // REPLACE deletes a row with the same dbid and inserts a new one. The team column is not listed
  // here, so it starts at its default empty text, and a team is given with SetTeam after Put.
  Stmt s(db,
         "INSERT OR REPLACE INTO wanderers (dbid, object_id, scene_id, slot, name, role_type, outfit, x, y, z,"
         " next_point) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(w.dbid))
      .Bind(2, static_cast<std::int64_t>(w.objectId))
      .Bind(3, static_cast<std::int64_t>(w.sceneId))
      .Bind(4, static_cast<std::int64_t>(w.slot))
      .Bind(5, w.name)
      .Bind(6, static_cast<std::int64_t>(w.roleType))
      .Bind(7, WriteOutfit(w.avatar))
      .Bind(8, static_cast<double>(w.x))
      .Bind(9, static_cast<double>(w.y))
      .Bind(10, static_cast<double>(w.z))
      .Bind(11, static_cast<std::int64_t>(w.nextPoint));
  s.Run();
}

// Updates the row in place, so the name, outfit and team stay as they are. A dbid without a row
// changes nothing.
void WandererStore::SetPosition(std::uint64_t dbid, float x, float y, float z, std::uint32_t nextPoint) {
  auto lock = db.Lock();
  Stmt s(db, "UPDATE wanderers SET x = ?, y = ?, z = ?, next_point = ? WHERE dbid = ?");
  s.Bind(1, static_cast<double>(x))
      .Bind(2, static_cast<double>(y))
      .Bind(3, static_cast<double>(z))
      .Bind(4, static_cast<std::int64_t>(nextPoint))
      .Bind(5, static_cast<std::int64_t>(dbid));
  s.Run();
}

std::vector<pb::MsgPetInfo> WandererStore::Team(std::uint64_t dbid) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT team FROM wanderers WHERE dbid = ?");
  s.Bind(1, static_cast<std::int64_t>(dbid));
  std::vector<pb::MsgPetInfo> team;
  if (!s.Step()) return team;
  std::istringstream in(s.Text(0));
  std::string part;
  while (std::getline(in, part, ',')) {
    pb::MsgPetInfo pet;
    // A skipped pet leaves no gap: with three stored pets and the second unreadable, the third
    // becomes the second of the team.
    if (!StoredRecord::Read(part, pet)) {
      ELOG_WARN("localserver: wanderer {} has an unreadable team pet; it is left out", dbid);
      continue;
    }
    team.push_back(std::move(pet));
  }
  return team;
}

void WandererStore::SetTeam(std::uint64_t dbid, const std::vector<pb::MsgPetInfo>& team) {
  std::string text;
  for (const pb::MsgPetInfo& pet : team) {
    if (!text.empty()) text += ',';
    text += StoredRecord::Write(pet);
  }
  // The text is built before the lock is taken, so other threads do not wait for the pets to be
  // written out.
  auto lock = db.Lock();
  Stmt s(db, "UPDATE wanderers SET team = ? WHERE dbid = ?");
  s.Bind(1, text).Bind(2, static_cast<std::int64_t>(dbid));
  s.Run();
}
