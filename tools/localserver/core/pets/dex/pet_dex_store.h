#pragma once
// Each role's pet dex in the server's database: one row per role and species met, with what was
// seen of it (caught, a male, a female, a shiny). Rows are only added or have flags set; nothing
// takes a species out of the dex. Any thread.
#include <cstdint>
#include <optional>
#include <vector>

#include "proto/pet_dex.pb.h"
#include "tools/localserver/core/server/server_db.h"

class PetDexStore {
 public:
  // The dex table (feature "petdex").
  static void AddMigrations(ServerDb& db);
  explicit PetDexStore(ServerDb& db_) : db(db_) {}

  // In species order.
  std::vector<pb::MsgPetDexInfo> List(std::uint64_t role);
  std::optional<pb::MsgPetDexInfo> Get(std::uint64_t role, std::uint32_t species);
  // Merges what was seen into the species' row (flags only ever set) and gives the row as it is now;
  // none when nothing the client reads (met, caught, shiny) changed, even if a sex flag was added.
  std::optional<pb::MsgPetDexInfo> Merge(std::uint64_t role, const pb::MsgPetDexInfo& seen);

 private:
  ServerDb& db;
};
