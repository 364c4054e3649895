#pragma once
// The evolve-stone zones on the game server. Entering takes one of the zone row's cost item (it
// must be held) and moves the role into the zone's scene by the walk's scene change, remembering
// where the role came from (per role, in SQLite); the answer and the zone's report follow, with the
// zone's NPCs the role has beaten. Leaving needs the role in a zone's scene and moves it back where it came from.
// A role entering the world inside a zone gets the zone's report. A refused request changes
// nothing, logs one line and is answered with its reply: an entry naming zone 0, a leaving (refused
// only outside every zone) bare. Any thread.
#include <cstdint>
#include <functional>
#include <vector>
#include <optional>

#include "engine/core/math.h"
#include "tools/localserver/core/server/server_context.h"

struct WalkHooks;
class ServerItems;
class EvolveStoneZoneConfig;

// Where a role stood before it entered a zone.
struct ZoneVisit {
  std::uint32_t zone = 0;
  std::uint32_t fromScene = 0;
  engine::Vector3 fromPos{};
};

class ZoneVisitStore {
 public:
  // The visit table (feature "zones").
  static void AddMigrations(ServerDb& db);
  explicit ZoneVisitStore(ServerDb& db_) : db(db_) {}

  std::optional<ZoneVisit> Get(std::uint64_t role);
  void Put(std::uint64_t role, const ZoneVisit& visit);
  void Clear(std::uint64_t role);

 private:
  ServerDb& db;
};

class ServerZones {
 public:
  ServerZones(ServerContext& ctx_, WalkHooks& walk_, ServerItems& items_) : ctx(ctx_), walk(walk_), items(items_), store(ctx_.db) {}

  // Whether the role entered or left; false when refused.
  bool Enter(Session& session, std::uint32_t zoneId);
  bool Exit(Session& session);
  void EnterWorld(Session& session);
  // The zone's report again when the role stands in a zone.
  void Report(Session& session);

  // The NPCs of the list the role has beaten (set by the NPC battles); unset, none is.
  std::function<std::vector<std::uint32_t>(std::uint64_t role, const std::vector<std::uint32_t>& npcs)> beatenNpcs;

 private:
  // The zone whose scene this is; null outside every zone.
  const EvolveStoneZoneConfig* ZoneOfScene(std::uint32_t sceneId);
  void SendInfo(Session& session, std::uint32_t zoneId);

  ServerContext& ctx;
  WalkHooks& walk;
  ServerItems& items;
  ZoneVisitStore store;
};

ServerZones& RegisterZoneFeature(ServerContext& ctx, WalkHooks& walk, ServerItems& items);
