/*
 * Keeps the dex rows in the database and decides when a change is worth telling. List and Get read
 * rows through the shared Read helper, while Merge reads the held row, combines it with the new
 * sighting and writes it back in one transaction. Its result drives the pushes: a record means the
 * client has something new to show.
 */
#include "tools/localserver/core/pets/dex/pet_dex_store.h"

using Stmt = ServerDb::Stmt;

namespace {

// Columns are read by position, so each SELECT using this must list species, caught, male, female
// and shiny in that order.
pb::MsgPetDexInfo Read(const Stmt& s) {
  pb::MsgPetDexInfo info;
  info.set_petid(static_cast<std::uint32_t>(s.Int(0)));
  info.set_iscatched(s.Int(1) != 0);
  info.set_ismaled(s.Int(2) != 0);
  info.set_isfemaled(s.Int(3) != 0);
  info.set_isshiny(s.Int(4) != 0);
  return info;
}

}  // namespace

void PetDexStore::AddMigrations(ServerDb& db) {
  db.AddMigration("petdex", 1,
                  "CREATE TABLE IF NOT EXISTS pet_dex ("
                  " role INTEGER NOT NULL, species INTEGER NOT NULL, caught INTEGER NOT NULL,"
                  " male INTEGER NOT NULL, female INTEGER NOT NULL, shiny INTEGER NOT NULL,"
                  " PRIMARY KEY (role, species));");
}

std::vector<pb::MsgPetDexInfo> PetDexStore::List(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT species, caught, male, female, shiny FROM pet_dex WHERE role = ? ORDER BY species");
  s.Bind(1, static_cast<std::int64_t>(role));
  std::vector<pb::MsgPetDexInfo> dex;
  while (s.Step()) dex.push_back(Read(s));
  return dex;
}

std::optional<pb::MsgPetDexInfo> PetDexStore::Get(std::uint64_t role, std::uint32_t species) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT species, caught, male, female, shiny FROM pet_dex WHERE role = ? AND species = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(species));
  if (!s.Step()) return std::nullopt;
  return Read(s);
}

// Each flag is the OR of the held and the seen one. With caught and male held, seeing a shiny with
// the other flags false stores caught, male and shiny.
std::optional<pb::MsgPetDexInfo> PetDexStore::Merge(std::uint64_t role, const pb::MsgPetDexInfo& seen) {
  ServerDb::Transaction tx(db);
  const std::optional<pb::MsgPetDexInfo> held = Get(role, seen.petid());
  // With no row yet, the merge starts from an empty message and takes its flags from what was
  // seen.
  pb::MsgPetDexInfo merged = held.value_or(pb::MsgPetDexInfo());
  merged.set_petid(seen.petid());
  merged.set_iscatched(merged.iscatched() || seen.iscatched());
  merged.set_ismaled(merged.ismaled() || seen.ismaled());
  merged.set_isfemaled(merged.isfemaled() || seen.isfemaled());
  merged.set_isshiny(merged.isshiny() || seen.isshiny());
  // A missing row makes both tests true, so a first meeting is written and reported even with no
  // flag set.
  const bool sexSeen = !held || held->ismaled() != merged.ismaled() || held->isfemaled() != merged.isfemaled();
  const bool shown = !held || held->iscatched() != merged.iscatched() || held->isshiny() != merged.isshiny();
  if (!sexSeen && !shown) return std::nullopt;
  // REPLACE overwrites the whole row for this role and species, so the flags already held must be
  // merged in beforehand.
  Stmt s(db,
         "INSERT OR REPLACE INTO pet_dex (role, species, caught, male, female, shiny) VALUES (?, ?, ?, ?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role))
      .Bind(2, static_cast<std::int64_t>(merged.petid()))
      .Bind(3, static_cast<std::int64_t>(merged.iscatched()))
      .Bind(4, static_cast<std::int64_t>(merged.ismaled()))
      .Bind(5, static_cast<std::int64_t>(merged.isfemaled()))
      .Bind(6, static_cast<std::int64_t>(merged.isshiny()));
  s.Run();
  tx.Commit();
  // A change of sex flags alone has been committed by now but is not reported.
  if (!shown) return std::nullopt;
  return merged;
}
