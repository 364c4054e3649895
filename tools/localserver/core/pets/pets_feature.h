#pragma once
// Pets: each role's team and bag kept by the server, pushed when the role enters the world, and
// the requests that rearrange, release, lock and rename them, unlock bag positions and choose the
// follow pet, each decided from the stored state. New pets are made here from a species row and a
// level, with the role's seeded randomness and the client's own pet maths; the starter choice,
// rewards and catching grant pets through ServerPets::Grant.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "proto/pet.pb.h"
#include "config/tables/achievement_config.h"
#include "config/tables/text_config.h"
#include "pet/math/pet_math_tables.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/core/server/server_context.h"

class ServerCurrency;

class ServerPets {
 public:
  explicit ServerPets(ServerContext& ctx);

  // A new pet of the species at the level (1 to 100); none when the species has no row.
  std::optional<pb::MsgPetInfo> MakePet(std::uint64_t role, std::uint32_t species, std::uint32_t level);
  // Puts a new pet into the first free team position, else the first free bag position; refused
  // (one log line, none returned) when both are full or the species is unknown. A session given
  // gets the syncs and the new-pet push.
  std::optional<std::pair<std::uint32_t, std::uint32_t>> Grant(std::uint64_t role, std::uint32_t species,
                                                                std::uint32_t level, Session* session);
  // Grants a pet record made already (a caught wild pet, its id from MakePet) the same way.
  std::optional<std::pair<std::uint32_t, std::uint32_t>> GrantRecord(std::uint64_t role, const pb::MsgPetInfo& pet,
                                                                      Session* session);
  // Whether a grant now would find a free team or bag position.
  bool HasRoom(std::uint64_t role) { return store.FreePosition(role).has_value(); }

  PetStore& Store() { return store; }
  // How many team and bag pets meet a growth condition, by the client's own rule over the server's
  // training table.
  std::uint32_t CountMeeting(std::uint64_t role, ePetNumberType type, std::uint32_t threshold);
  // The forbidden-text table (empty when the content has none).
  const ConfigTable<std::string, ForbiddenTextConfig>& Forbidden() const { return *forbiddenText; }
  // The demo pets (--demo-pets) for a role that holds none; pushed with the rest on entering.
  void GrantDemoPets(std::uint64_t role);
  // Team, bag, follow pet and bag capacity, as on entering the world.
  void PushAll(Session& session);
  // The team and bag syncs of the positions given (an empty team position as a record with id 0).
  void SyncPositions(Session& session, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& positions);
  // Why the pets at these positions may not all go at once (a release or an exchange): an empty
  // or repeated position, an egg, a locked pet, the follow pet, or a team left without a pet to
  // fight; none when they may.
  std::optional<std::string> DeleteRefusal(std::uint64_t role,
                                           const std::vector<std::pair<std::uint32_t, std::uint32_t>>& positions);
  // Removes the pet at the position and sends its delete push; the caller checked DeleteRefusal.
  void Delete(Session& session, std::uint32_t container, std::uint32_t pos);
  // The team's fight power by the client's own maths, eggs left out.
  std::uint32_t TeamFightPower(std::uint64_t role);
  // The same sum over any pets (a wanderer's demo team).
  std::uint32_t FightPowerOf(const std::vector<pb::MsgPetInfo>& pets);
  // After a change to the role's pets (star, training, degree, intimacy, nature, runes, a battle):
  // the fight-power tip from `before`, the TeamFightPower read before the change, when the team's
  // fight power moved; nothing when it did not (a bag pet's change never moves it).
  void PushFightPowerChange(Session& session, std::uint32_t before);
  // Run from PushFightPowerChange when the team's fight power moved, with the new power.
  std::vector<std::function<void(Session&, std::uint32_t power)>> onFightPowerChanged;
  // 158000: the role's starter species, the pet of that species it got first, and the team's
  // fight power, as the client's level rewards and partner offer read them.
  void PushMiscInfo(Session& session);
  // The tables the pet maths reads on the server; computing with them needs a PetMathTables::Scope.
  const PetMathTables& MathTables() const { return mathTables; }

  // Further reasons a held pet may not be given up (a release or an exchange), asked after the
  // store's own; each gives none when it lets the pet go.
  std::vector<std::function<std::optional<std::string>(std::uint64_t role, const pb::MsgPetInfo& pet)>> deleteChecks;
  // Run after a pet was given up and its delete push sent.
  std::vector<std::function<void(Session& session, std::uint64_t petObjId)>> onDeleted;
  // The held pet of that instance id, team or bag.
  std::optional<StoredPet> FindPet(std::uint64_t role, std::uint64_t petObjId);

  // Run after the server changed the level of the pet at (container, position) and pushed it.
  std::vector<std::function<void(Session& session, std::uint32_t container, std::uint32_t pos)>> onLevelChanged;
  void LevelChanged(Session& session, std::uint32_t container, std::uint32_t pos) {
    for (const auto& hook : onLevelChanged) hook(session, container, pos);
  }

  // Run after a grant is stored and its pushes sent (the session as given to Grant).
  std::vector<std::function<void(std::uint64_t role, const pb::MsgPetInfo& pet, Session* session)>> onGranted;
  // Told of the diamonds a bag unlock spends (set once the currency feature is registered).
  ServerCurrency* currency = nullptr;

 private:
  friend struct PetHandlers;
  void PushBagCapacity(Session& session);
  void place(std::uint64_t role, std::pair<std::uint32_t, std::uint32_t> pos, const pb::MsgPetInfo& pet, Session* session,
             ServerDb::Transaction& tx);
  // Whether the team keeps a living pet that is not an egg once `leaving` (a team position) goes
  // and `arriving` (if any) takes its place.
  bool TeamStaysUsable(std::uint64_t role, std::uint32_t leaving, const pb::MsgPetInfo* arriving);
  float Const(const std::string& key);

  ServerContext& ctx;
  PetStore store;
  PetMathTables mathTables;
  ConfigTable<std::string, ForbiddenTextConfig> noForbiddenText;
  const ConfigTable<std::string, ForbiddenTextConfig>* forbiddenText = &noForbiddenText;
};

// Registers the tables, handlers, world-entry pushes and the developer command "addpet".
ServerPets& RegisterPetsFeature(ServerContext& ctx);
