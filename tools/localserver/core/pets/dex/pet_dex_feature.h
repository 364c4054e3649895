#pragma once
// The pet dex on the server: what each role has met and caught, pushed whole on entering the world
// and species by species as it changes. A role's own pets count as caught: every pet the pet store
// grants is recorded, and entering the world records the species of the pets held. Battles record
// the species they meet through Meet.
#include <cstdint>

#include "proto/pet.pb.h"
#include "tools/localserver/core/pets/dex/pet_dex_store.h"
#include "tools/localserver/core/server/server_context.h"

class ServerPets;

class ServerPetDex {
 public:
  ServerPetDex(ServerContext& ctx, ServerPets& pets);

  // The role now holds this pet: its species is caught, with the pet's sex and shininess seen. A
  // session given gets the changed record.
  void Caught(std::uint64_t role, const pb::MsgPetInfo& pet, Session* session);
  // A battle showed the species: met, nothing caught.
  void Meet(std::uint64_t role, std::uint32_t species, Session* session);
  // Records the held pets' species, then sends every record of the role.
  void EnterWorld(Session& session);

  PetDexStore& Store() { return store; }

 private:
  void Record(std::uint64_t role, const pb::MsgPetDexInfo& seen, Session* session);

  ServerDb& db;
  ServerPets& pets;
  PetDexStore store;
};

// Registers the table, the world-entry push and the pet store's grant hook.
ServerPetDex& RegisterPetDexFeature(ServerContext& ctx, ServerPets& pets);
