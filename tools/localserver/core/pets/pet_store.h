#pragma once
// Each role's pets in the server's database: one row per held pet (container, position, the whole
// record as encoded bytes, and the species, level and hit points the server queries), and per role
// the follow pet, the bag capacity and the counter that numbers new pets. Any thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "proto/pet.pb.h"
#include "tools/localserver/core/server/server_db.h"

struct StoredPet {
  std::uint32_t container = 0;
  std::uint32_t pos = 0;
  pb::MsgPetInfo info;
};

struct RolePets {
  // The pet chosen to follow; 0 while none was chosen (the lead follows), kFollowStopped once the
  // player stopped following.
  static constexpr std::uint64_t kFollowStopped = ~0ull;
  std::uint64_t followPet = 0;
  // The follow pet's id as the client is told it (0 for none).
  std::uint64_t ChosenFollowPet() const { return followPet == kFollowStopped ? 0u : followPet; }
  std::uint32_t bagCapacity = 0;
  std::uint64_t petCounter = 0;
};

class PetStore {
 public:
  static constexpr std::uint32_t kTeam = 1;
  static constexpr std::uint32_t kBag = 2;
  static constexpr std::uint32_t kTeamSize = 6;
  static constexpr std::uint32_t kBagMax = 900;
  // The bag positions a new role starts with.
  static constexpr std::uint32_t kStartBagCapacity = 30;

  // The tables of pets and of the roles' pet state (feature "pets").
  static void AddMigrations(ServerDb& db);
  explicit PetStore(ServerDb& db_) : db(db_) {}

  // In position order.
  std::vector<StoredPet> List(std::uint64_t role, std::uint32_t container);
  std::optional<StoredPet> At(std::uint64_t role, std::uint32_t container, std::uint32_t pos);
  // Adds or replaces the pet at the position.
  void Put(std::uint64_t role, std::uint32_t container, std::uint32_t pos, const pb::MsgPetInfo& info);
  void Remove(std::uint64_t role, std::uint32_t container, std::uint32_t pos);

  // The role's pet state; a role never seen starts with an empty bag of kStartBagCapacity.
  RolePets GetRolePets(std::uint64_t role);
  void SetRolePets(std::uint64_t role, const RolePets& pets);
  // Counts the role's next pet and gives its instance id (unique over every role's pets).
  std::uint64_t NextPetId(std::uint64_t role);

  // The first free team position, else the first free bag position within capacity, else none.
  std::optional<std::pair<std::uint32_t, std::uint32_t>> FreePosition(std::uint64_t role);
  // How many pets the team and the bag (within capacity) still take.
  std::uint32_t FreeCount(std::uint64_t role);

  // The starter species the role chose, none before its choice.
  std::optional<std::uint32_t> Starter(std::uint64_t role);
  // Records the choice; false when the role had chosen already.
  bool SetStarter(std::uint64_t role, std::uint32_t species);

  ServerDb& Db() { return db; }

  // Told the role after every write to its team (a put or a removal, committed or not); on the
  // writer's thread.
  std::vector<std::function<void(std::uint64_t role)>> onTeamWritten;

 private:
  void TeamWritten(std::uint64_t role, std::uint32_t container) {
    if (container != kTeam) return;
    for (const auto& hook : onTeamWritten) hook(role);
  }
  ServerDb& db;
};
