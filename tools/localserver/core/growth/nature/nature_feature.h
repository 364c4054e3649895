#pragma once
// Nature redraws: 107650 checks the pet and the material pet (both the role's, distinct, not eggs;
// the material of the rank the wash row asks for and free to be given up), takes the row's gold
// and the material pet, draws a nature other than the current one from the role's seeded
// sequence and keeps it pending in SQLite (one per role, so it outlives a reconnection); 107651
// answers. 107652 applies the pending nature (replace) or drops it (cancel); 107653 answers. A
// refusal is one log line, answered by nature 0 for no pet (place 0:0) or by a cancel.
#include <cstdint>
#include <optional>

#include "tools/localserver/core/server/server_context.h"

class ServerPets;
class ServerCurrency;

class PendingNatures {
 public:
  struct Entry {
    std::uint64_t petObjId = 0;
    std::uint32_t nature = 0;
  };
  explicit PendingNatures(ServerDb& db_) : db(db_) {}
  static void AddMigrations(ServerDb& db);
  void Set(std::uint64_t role, const Entry& entry);
  std::optional<Entry> Get(std::uint64_t role);
  void Clear(std::uint64_t role);

 private:
  ServerDb& db;
};

// Registers 107650 and 107652 (after the pets and the currency).
PendingNatures& RegisterNatureFeature(ServerContext& ctx, ServerPets& pets, ServerCurrency& currency);
