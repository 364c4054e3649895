#pragma once
// The wild scene pets on the game server. Entering a scene (the world entry, a convey or a flight)
// announces each scene pet row of that scene to the role (105011, under an object id kept per
// scene in the database), shows it (172004) and says whether taps on it fight (172003: the row
// allows fights and the role's level reaches the row's limit); leaving the scene withdraws them
// (105004 kind 2). A talk request (172000) for a pet of the role's scene is counted per role and
// answered (172001); the pet's line travels in its record. A fight command (172005) for a pet in
// fight state for the role starts a wild battle of the row's species through the battle road and
// is answered (172006) with 0, or with the reason code when no battle starts. I/O thread only.
#include <cstdint>

#include "tools/localserver/core/scene_pet/scene_pet_store.h"
#include "tools/localserver/core/server/server_context.h"

class ScenePetConfig;
struct BattleRoad;
struct WalkHooks;

// Answer codes of the fight command.
enum class ScenePetRefusal : std::uint32_t {
  kNone = 0,
  kNoSuchPet = 1,      // not a scene pet of the role's scene
  kNotFighting = 2,    // the pet does not fight this role (row or level)
  kGymLocked = 3,      // the row asks for a gym the role has not finished
  kBattleRefused = 4,  // the battle road started no battle
  kUnknownCommand = 5,
};

class ServerScenePets {
 public:
  ServerScenePets(ServerContext& ctx_, BattleRoad& road_) : ctx(ctx_), road(road_), store(ctx_.db) {}

  void EnterScene(Session& session, std::uint32_t sceneId);
  void LeaveScene(Session& session, std::uint32_t sceneId);
  // The role's level changed: the fight states of its scene's pets again.
  void PushFightStates(Session& session);
  void Talk(Session& session, std::uint32_t objId);
  ScenePetRefusal Command(Session& session, std::uint32_t objId, std::uint32_t commandType);

  // Whether taps on the row fight a role of that level.
  static bool Fights(const ScenePetConfig& row, std::uint32_t level);
  ScenePetStore& Store() { return store; }

 private:
  // The row of an object id in the session's scene; none for any other id.
  const ScenePetConfig* RowInScene(const Session& session, std::uint32_t objId);
  std::uint32_t Level(const Session& session);

  ServerContext& ctx;
  BattleRoad& road;
  ScenePetStore store;
};

ServerScenePets& RegisterScenePetFeature(ServerContext& ctx, WalkHooks& walk, BattleRoad& road);
