/*
 * Keeps pets, per-role pet state and starter choices in three tables, using SQL statements run
 * under the database lock. Reads rebuild a pet's record from the info column; Put fills the
 * species, level and hit point columns from that same record, so a pet must be changed through it
 * to keep them in step. Changing the role state means reading, altering and writing back the whole
 * row, which NextPetId wraps in a transaction.
 */
#include "tools/localserver/core/pets/pet_store.h"

#include <set>
#include <string>

#include "tools/localserver/core/server/stored_record.h"

using Stmt = ServerDb::Stmt;

namespace {

// Callers must select container, pos and info in this order.
StoredPet Read(const Stmt& s) {
  StoredPet pet;
  pet.container = static_cast<std::uint32_t>(s.Int(0));
  pet.pos = static_cast<std::uint32_t>(s.Int(1));
  if (!StoredRecord::Read(s.Text(2), pet.info)) throw ServerDbError("a stored pet does not decode");
  // A pet stored before intimacy levels were kept stands on the first level, which has a row.
  if (pet.info.intimacylv() == 0) pet.info.set_intimacylv(1);
  return pet;
}

}  // namespace

// pet_id is unique over the whole table, so one pet cannot stand at two positions or belong to two
// roles.
void PetStore::AddMigrations(ServerDb& db) {
  db.AddMigration("pets", 1,
                  "CREATE TABLE IF NOT EXISTS pets ("
                  " role INTEGER NOT NULL, container INTEGER NOT NULL, pos INTEGER NOT NULL,"
                  " pet_id INTEGER NOT NULL UNIQUE, species INTEGER NOT NULL, level INTEGER NOT NULL, hp INTEGER NOT NULL,"
                  " info TEXT NOT NULL, PRIMARY KEY (role, container, pos));"
                  "CREATE TABLE IF NOT EXISTS pet_roles ("
                  " role INTEGER PRIMARY KEY, follow_pet INTEGER NOT NULL, bag_capacity INTEGER NOT NULL,"
                  " pet_counter INTEGER NOT NULL);");
  db.AddMigration("pets", 2,
                  "CREATE TABLE IF NOT EXISTS pet_starters (role INTEGER PRIMARY KEY, species INTEGER NOT NULL);");
}

std::optional<std::uint32_t> PetStore::Starter(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT species FROM pet_starters WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  if (!s.Step()) return std::nullopt;
  return static_cast<std::uint32_t>(s.Int(0));
}

// The role is the primary key and this is a plain INSERT, so a second choice fails and the first
// stays.
bool PetStore::SetStarter(std::uint64_t role, std::uint32_t species) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT INTO pet_starters (role, species) VALUES (?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(species));
  return s.Run();
}

std::vector<StoredPet> PetStore::List(std::uint64_t role, std::uint32_t container) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT container, pos, info FROM pets WHERE role = ? AND container = ? ORDER BY pos");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(container));
  std::vector<StoredPet> pets;
  while (s.Step()) pets.push_back(Read(s));
  return pets;
}

std::optional<StoredPet> PetStore::At(std::uint64_t role, std::uint32_t container, std::uint32_t pos) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT container, pos, info FROM pets WHERE role = ? AND container = ? AND pos = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(container)).Bind(3, static_cast<std::int64_t>(pos));
  if (!s.Step()) return std::nullopt;
  return Read(s);
}

void PetStore::Put(std::uint64_t role, std::uint32_t container, std::uint32_t pos, const pb::MsgPetInfo& info) {
  auto lock = db.Lock();
  // REPLACE drops a row that clashes on either key: the one at this position, and one with the
  // same pet_id elsewhere. A Put to a new place thus moves the pet.
  Stmt s(db,
         "INSERT OR REPLACE INTO pets (role, container, pos, pet_id, species, level, hp, info)"
         " VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role))
      .Bind(2, static_cast<std::int64_t>(container))
      .Bind(3, static_cast<std::int64_t>(pos))
      .Bind(4, static_cast<std::int64_t>(info.petobjid()))
      .Bind(5, static_cast<std::int64_t>(info.petcfgid()))
      .Bind(6, static_cast<std::int64_t>(info.level()))
      .Bind(7, static_cast<std::int64_t>(info.hp()))
      .Bind(8, StoredRecord::Write(info));
  if (!s.Run()) throw ServerDbError("pet " + std::to_string(info.petobjid()) + " is held twice");
  TeamWritten(role, container);
}

void PetStore::Remove(std::uint64_t role, std::uint32_t container, std::uint32_t pos) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM pets WHERE role = ? AND container = ? AND pos = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(container)).Bind(3, static_cast<std::int64_t>(pos));
  s.Run();
  // Reported even when the position was empty and no row went.
  TeamWritten(role, container);
}

RolePets PetStore::GetRolePets(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT follow_pet, bag_capacity, pet_counter FROM pet_roles WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  RolePets pets;
  // The struct's own default is 0, so a role without a row needs this.
  pets.bagCapacity = kStartBagCapacity;
  if (s.Step()) {
    // kFollowStopped, all bits set, is stored as -1, and this cast restores it.
    pets.followPet = static_cast<std::uint64_t>(s.Int(0));
    pets.bagCapacity = static_cast<std::uint32_t>(s.Int(1));
    pets.petCounter = static_cast<std::uint64_t>(s.Int(2));
  }
  return pets;
}

// Replaces the whole row, so pass a state read by GetRolePets: a fresh one would restart the pet
// counter and repeat ids.
void PetStore::SetRolePets(std::uint64_t role, const RolePets& pets) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT OR REPLACE INTO pet_roles (role, follow_pet, bag_capacity, pet_counter) VALUES (?, ?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role))
      .Bind(2, static_cast<std::int64_t>(pets.followPet))
      .Bind(3, static_cast<std::int64_t>(pets.bagCapacity))
      .Bind(4, static_cast<std::int64_t>(pets.petCounter));
  s.Run();
}

// The read, the step and the write share a transaction so that a number is drawn once. Role 1 gets
// 16777217 (1 << 24 | 1) for its first pet, then 16777218. The counter must stay below 1 << 24 to
// keep clear of the role's bits.
std::uint64_t PetStore::NextPetId(std::uint64_t role) {
  ServerDb::Transaction tx(db);
  RolePets pets = GetRolePets(role);
  ++pets.petCounter;
  SetRolePets(role, pets);
  tx.Commit();
  // The role's id in the high bits keeps ids unique across roles.
  return role << 24 | pets.petCounter;
}

std::uint32_t PetStore::FreeCount(std::uint64_t role) {
  const auto team = static_cast<std::uint32_t>(List(role, kTeam).size());
  const std::uint32_t capacity = GetRolePets(role).bagCapacity;
  std::uint32_t bag = 0;
  // Pets beyond the capacity take no counted room: with capacity 30, 28 pets inside it and 4 in
  // the team, the result is 2 + 2 = 4.
  for (const StoredPet& p : List(role, kBag)) bag += p.pos >= 1 && p.pos <= capacity ? 1u : 0u;
  return (team < kTeamSize ? kTeamSize - team : 0u) + (bag < capacity ? capacity - bag : 0u);
}

// Finds the lowest gap, not the end: team positions 1, 2 and 4 taken give 3.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PetStore::FreePosition(std::uint64_t role) {
  std::set<std::uint32_t> team;
  for (const StoredPet& p : List(role, kTeam)) team.insert(p.pos);
  for (std::uint32_t pos = 1; pos <= kTeamSize; ++pos) {
    if (!team.contains(pos)) return std::make_pair(kTeam, pos);
  }
  std::set<std::uint32_t> bag;
  for (const StoredPet& p : List(role, kBag)) bag.insert(p.pos);
  const std::uint32_t capacity = GetRolePets(role).bagCapacity;
  for (std::uint32_t pos = 1; pos <= capacity; ++pos) {
    if (!bag.contains(pos)) return std::make_pair(kBag, pos);
  }
  return std::nullopt;
}
