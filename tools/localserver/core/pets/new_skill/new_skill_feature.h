#pragma once
// Level-up skills that found the pet's four slots full: kept pending per role and pet until the
// player places them (107001: give up with index 0, or replace slot 1 to 4), answered by 107002.
// A choice for a skill that is not pending for that pet, or for a slot the pet does not hold, is
// refused with one log line and answered naming pet 0 in slot 0. Pending skills of a pet that is
// given up go with it.
#include <cstdint>
#include <vector>

#include "tools/localserver/core/server/server_context.h"

class ServerPets;

class PendingSkills {
 public:
  explicit PendingSkills(ServerDb& db_) : db(db_) {}
  static void AddMigrations(ServerDb& db);

  void Add(std::uint64_t role, std::uint64_t petId, std::uint32_t skillId);
  bool Has(std::uint64_t role, std::uint64_t petId, std::uint32_t skillId);
  void Remove(std::uint64_t role, std::uint64_t petId, std::uint32_t skillId);
  void RemovePet(std::uint64_t role, std::uint64_t petId);
  std::vector<std::uint32_t> List(std::uint64_t role, std::uint64_t petId);

 private:
  ServerDb& db;
};

// Registers 107001 (after the pets).
PendingSkills& RegisterNewSkillFeature(ServerContext& ctx, ServerPets& pets);
