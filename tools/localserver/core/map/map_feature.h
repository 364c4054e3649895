#pragma once
// World maps on the game server: a map is open when its row says so or the role has entered one
// of its scenes; the map states go out after the other world-entry pushes and again whenever a
// map opens. The collection reward is granted once per map and role, only when the role's dex
// holds as caught every pet kind of the map's scenes (a map without pets has nothing to claim);
// an NPC star reward once per index, only when the role's stars on the page reach the star's
// threshold (no NPC battle counts stars yet, so only a threshold of 0 is reached). Rewards go
// through the one grant path with the claim's mark, whole or refused, pushed after the commit. A fly to a map moves the role through
// the walk feature.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <set>
#include <vector>

#include "proto/item.pb.h"
#include "proto/map.pb.h"
#include "tools/localserver/core/map/map_store.h"
#include "tools/localserver/core/server/server_context.h"

class RewardGrants;
class ServerPetDex;
class RewardItem;
class WorldMapConfig;
struct WalkHooks;

class ServerMaps {
 public:
  ServerMaps(ServerContext& ctx_, WalkHooks& walk_, ServerPetDex& dex_, RewardGrants& grants_)
      : ctx(ctx_), walk(walk_), dex(dex_), store(ctx_.db), grants(grants_) {}

  // Opens the map of the scene entered; pushes every map's state when one opened (or always).
  void SceneEntered(Session& session, std::uint32_t sceneId, bool pushAlways);
  void ClaimMapReward(Session& session, std::uint32_t mapId);
  void ClaimNpcStar(Session& session, std::uint32_t mapId, std::uint32_t index);
  // The fly to an open map that can be flown to: the role goes to the map's fly position in its
  // fly scene. A closed map, a map without a fly scene row, the scene the role is in and a fly
  // paid in diamonds (none are kept) are refused with a log line and no move.
  void Fly(Session& session, const pb::MsgMapFlyReq& req);
  // The map fly's rules for a fly into another scene (the walk feature's fly-scene request): the
  // scene's map must be another than the role's, open and flown to; none when it may.
  std::optional<std::string> SceneFlyRefusal(Session& session, std::uint32_t toScene);
  // The pet kinds of the map's scenes by the scene's areas (the hunting scene by today's rows),
  // one set per listed scene other than 0; none for a scene without a row.
  std::vector<std::set<std::uint32_t>> MapPetKinds(const WorldMapConfig& map);
  // The stars the role holds on the map's NPC page: its stars on the NPC battles of the map's scenes.
  std::uint32_t NpcStars(std::uint64_t role, std::uint32_t mapId);
  // Whether a map that lists the scene is open to the role.
  bool IsSceneOnOpenMap(std::uint64_t role, std::uint32_t sceneId);
  // Set by the NPC battles; unset, no star is held.
  std::function<std::uint32_t(std::uint64_t role, const std::vector<std::uint32_t>& scenes)> npcStarsOn;

  MapStore& Store() { return store; }

 private:
  const WorldMapConfig* MapRow(std::uint32_t mapId);
  bool IsOpen(std::uint64_t role, const WorldMapConfig& map);
  std::optional<std::string> FlyRefusal(Session& session, const WorldMapConfig& map, std::uint32_t toScene);
  void Push(Session& session);

  ServerContext& ctx;
  WalkHooks& walk;
  ServerPetDex& dex;
  MapStore store;
  RewardGrants& grants;
};

ServerMaps& RegisterMapFeature(ServerContext& ctx, WalkHooks& walk, ServerPetDex& dex, RewardGrants& grants);
