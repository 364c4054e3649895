#pragma once
// Evolution on the game server. A request (107005) evolves a non-egg team pet into one of its
// species' next stages that evolves by item use, when the row's conditions hold (the rule the
// client's evolve button checks, PetGrowthRules::CheckEvolution) and the materials are held; the
// materials are taken, the species changes (level, experience, skills, values and name kept), the
// bag and team pushes go out, then the answer (107006). A refused request changes nothing, is
// logged and answered naming pet 0 and species 0. After any level change the server makes, the
// first level evolution of the pet's next stages (table order) whose conditions hold is applied
// the same way and pushed as 107400. Trade evolutions are never applied here. The hour of
// "DayTime" is the server clock's, shifted by the time-zone setting. Any thread.
#include <cstdint>
#include <functional>
#include <vector>
#include <optional>
#include <string>

#include "tools/localserver/core/server/server_context.h"

class ServerPets;
class ServerItems;
class Session;
namespace pb {
class MsgPetInfo;
}

class ServerEvolution {
 public:
  ServerEvolution(ServerContext& ctx_, ServerPets& pets_, ServerItems& items_) : ctx(ctx_), pets(pets_), items(items_) {}

  // The request; why it was refused, none when the pet evolved.
  std::optional<std::string> Request(Session& session, std::uint64_t petId, std::uint32_t targetSpecies);
  // After the server changed the level of the pet at the position: the level evolution, if any.
  // True when the pet evolved.
  bool AfterLevelChange(Session& session, std::uint32_t container, std::uint32_t pos);
  // The hour of the day (0 to 23) in the server's time zone.
  std::int32_t Hour() const;

  // After an evolution is stored and its pet pushed, with the evolved record (the dex records it).
  std::vector<std::function<void(Session& session, const pb::MsgPetInfo& pet)>> onEvolved;

 private:
  ServerContext& ctx;
  ServerPets& pets;
  ServerItems& items;
};

ServerEvolution& RegisterEvolutionFeature(ServerContext& ctx, ServerPets& pets, ServerItems& items);
