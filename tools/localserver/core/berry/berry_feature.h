#pragma once
// Berry planting on the game server: the soft-soil plots of the table "scene/berrysoftsoil",
// announced to a role in their scene with each plot's stored planting state (per role, in
// SQLite). The server decides every step: a plant takes one held berry that the berry plant table
// knows onto a bare plot; watering needs a sprinkler (item type 11009) held and a planted plot not
// watered yet; a watered plant grows one stage after --berry-stage-seconds and is dry again; a
// ripe plant is picked for kPickYield berries of its kind through the one grant path and the plot is bare
// again. A refused request changes nothing, logs one line and gets no answer. Any thread.
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/localserver/core/server/server_context.h"

struct WalkHooks;
class RewardGrants;
class ServerItems;

// One role's plot as stored; a plot never planted reads as bare.
struct BerryPlot {
  std::uint32_t plot = 0;
  std::uint32_t berry = 0;
  std::uint32_t stage = 0;
  bool watered = false;
  // When the current stage began (server clock).
  std::uint32_t since = 0;
};

class BerryStore {
 public:
  // The plot table (feature "berry").
  static void AddMigrations(ServerDb& db);
  explicit BerryStore(ServerDb& db_) : db(db_) {}

  BerryPlot Get(std::uint64_t role, std::uint32_t plot);
  void Put(std::uint64_t role, const BerryPlot& state);
  // Every watered plant below ripe, with its role.
  std::vector<std::pair<std::uint64_t, BerryPlot>> Growing();

 private:
  ServerDb& db;
};

class ServerBerries {
 public:
  static constexpr std::uint32_t kRipe = 5;
  static constexpr std::uint32_t kPickYield = 3;
  static constexpr std::uint32_t kSprinklerItemType = 11009;
  // Plot object ids: this plus the plot's table row.
  static constexpr std::uint32_t kFirstObjectId = 130000;

  ServerBerries(ServerContext& ctx_, ServerItems& items_, RewardGrants& grants_)
      : ctx(ctx_), items(items_), grants(grants_), store(ctx_.db) {}

  void EnterScene(Session& session, std::uint32_t sceneId);
  void LeaveScene(Session& session, std::uint32_t sceneId);
  // False when refused (logged): the handler answers plot 0.
  bool Plant(Session& session, std::uint32_t objId, std::uint32_t itemId);
  bool Water(Session& session, std::uint32_t objId);
  bool Pick(Session& session, std::uint32_t objId);
  // Grows the watered plants whose stage time is up, telling their roles in the plot's scene.
  void Second();

  BerryStore& Store() { return store; }

 private:
  // The table row of a plot object in the session's scene; none (logged) otherwise.
  std::optional<std::uint32_t> PlotInScene(const Session& session, std::uint32_t objId, const char* what);
  void SendState(Session& session, const BerryPlot& state);
  bool HoldsSprinkler(std::uint64_t role);

  ServerContext& ctx;
  ServerItems& items;
  RewardGrants& grants;
  BerryStore store;
};

ServerBerries& RegisterBerryFeature(ServerContext& ctx, WalkHooks& walk, ServerItems& items, RewardGrants& grants);
