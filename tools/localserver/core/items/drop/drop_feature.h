#pragma once
// Scene drops on the game server. The server file "scene/droppoint" lists the drop points of each
// scene (a drop row and a position); a role entering a scene gets every point's announcement and
// its visibility for that role. A pick is granted only for a point of the role's scene that is
// visible to the role and within the drop row's pick range of the role's last reported position
// (horizontally, height ignored); the row's items go through the one grant path and the point stays hidden for
// that role until --drop-respawn-seconds have passed (kept per role in SQLite), when it shows
// again. A refused pick changes nothing, logs one line and gets no answer. Any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/framework/config_base.h"
#include "engine/core/math.h"
#include "tools/localserver/core/server/server_context.h"

struct WalkHooks;
class RewardGrants;

// One row of the drop point file.
class DropPointConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  std::uint32_t ID = 0;
  std::uint32_t SceneId = 0;
  std::uint32_t DropId = 0;
  engine::Vector3 Position{};
};

class DropPickStore {
 public:
  // The pick table (feature "drops").
  static void AddMigrations(ServerDb& db);
  explicit DropPickStore(ServerDb& db_) : db(db_) {}

  // When the role may see the point again; none when it is not hidden for the role.
  std::optional<std::uint32_t> HiddenUntil(std::uint64_t role, std::uint32_t point);
  void Hide(std::uint64_t role, std::uint32_t point, std::uint32_t until);
  void Show(std::uint64_t role, std::uint32_t point);
  // Every hidden point whose time is up by `now`, with its role.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> Due(std::uint32_t now);

 private:
  ServerDb& db;
};

class ServerDrops {
 public:
  // Drop object ids: this plus the point's row.
  static constexpr std::uint32_t kFirstObjectId = 140000;

  ServerDrops(ServerContext& ctx_, RewardGrants& grants_) : ctx(ctx_), grants(grants_), store(ctx_.db) {}

  void EnterScene(Session& session, std::uint32_t sceneId);
  void LeaveScene(Session& session, std::uint32_t sceneId);
  void Pick(Session& session, std::uint32_t dropId);
  // Shows again, to its role in the point's scene, each point whose hidden time is up.
  void Second();

 private:
  void SendStatus(Session& session, std::uint32_t point, bool visible);
  // Whether the point is visible for the role now; a point whose time is up is shown again.
  bool IsVisible(std::uint64_t role, std::uint32_t point);

  ServerContext& ctx;
  RewardGrants& grants;
  DropPickStore store;
};

ServerDrops& RegisterDropFeature(ServerContext& ctx, WalkHooks& walk, RewardGrants& grants);
