/*
 * Gives scene pet rows lasting object ids and counts talks per role, in two database tables.
 * ObjectId writes the mapping that Find reads backwards, and CountTalk raises the number Talks
 * reads. Each of the four takes the database lock for its whole run, so a lookup and the write
 * that depends on it stay together.
 */
#include "tools/localserver/core/scene_pet/scene_pet_store.h"

using Stmt = ServerDb::Stmt;

void ScenePetStore::AddMigrations(ServerDb& db) {
  db.AddMigration("scene_pets", 1,
                  "CREATE TABLE IF NOT EXISTS scene_pet_ids (objid INTEGER PRIMARY KEY, scene INTEGER NOT NULL,"
                  " row INTEGER NOT NULL, UNIQUE (scene, row));"
                  "CREATE TABLE IF NOT EXISTS scene_pet_talks (role INTEGER NOT NULL, objid INTEGER NOT NULL,"
                  " talks INTEGER NOT NULL, PRIMARY KEY (role, objid));");
}

std::uint32_t ScenePetStore::ObjectId(std::uint32_t sceneId, std::uint32_t rowId) {
  auto lock = db.Lock();
  {
    Stmt s(db, "SELECT objid FROM scene_pet_ids WHERE scene = ? AND row = ?");
    s.Bind(1, static_cast<std::int64_t>(sceneId)).Bind(2, static_cast<std::int64_t>(rowId));
    if (s.Step()) return static_cast<std::uint32_t>(s.Int(0));
  }
  // The row's own place above the first id, so ids do not depend on which scene is entered
  // first; past the end of the ids given when that place is taken.
  std::int64_t next = static_cast<std::int64_t>(kFirstObjectId) - 1 + rowId;
  {
    // With kFirstObjectId at 120001, row 5 tries 120005; when another scene's row 5 has that, it
    // gets the highest id plus one. Row 0 would fall on 120000, below the first id, so it takes
    // the highest plus one too.
    Stmt taken(db, "SELECT 1 FROM scene_pet_ids WHERE objid = ?");
    taken.Bind(1, next);
    if (rowId == 0 || next > UINT32_MAX || taken.Step()) {
      Stmt s(db, "SELECT MAX(objid) FROM scene_pet_ids");
      // MAX over an empty table still yields one row, holding NULL, so the value is checked
      // besides Step.
      next = s.Step() && s.Int(0) >= kFirstObjectId ? s.Int(0) + 1 : kFirstObjectId;
    }
  }
  Stmt s(db, "INSERT INTO scene_pet_ids (objid, scene, row) VALUES (?, ?, ?)");
  s.Bind(1, next).Bind(2, static_cast<std::int64_t>(sceneId)).Bind(3, static_cast<std::int64_t>(rowId));
  s.Run();
  return static_cast<std::uint32_t>(next);
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> ScenePetStore::Find(std::uint32_t objectId) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT row, scene FROM scene_pet_ids WHERE objid = ?");
  s.Bind(1, static_cast<std::int64_t>(objectId));
  if (!s.Step()) return std::nullopt;
  // Row first, then scene: the reverse of ObjectId's parameters.
  return std::make_pair(static_cast<std::uint32_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1)));
}

std::uint32_t ScenePetStore::CountTalk(std::uint64_t role, std::uint32_t objectId) {
  // Talks locks again while this lock is held, so db.Lock() has to allow a second lock on the same
  // thread.
  auto lock = db.Lock();
  {
    Stmt s(db,
           "INSERT INTO scene_pet_talks (role, objid, talks) VALUES (?, ?, 1)"
           " ON CONFLICT (role, objid) DO UPDATE SET talks = talks + 1");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(objectId));
    s.Run();
  }
  return Talks(role, objectId);
}

std::uint32_t ScenePetStore::Talks(std::uint64_t role, std::uint32_t objectId) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT talks FROM scene_pet_talks WHERE role = ? AND objid = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(objectId));
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}
