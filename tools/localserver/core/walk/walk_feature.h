#pragma once
// Walking on the game server: the role's scene and position, its walk steps, conveys into other
// scenes, same-scene conveys and flights, and the scene change that puts a role entering the
// world into its stored scene.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/server/server_context.h"

// The client reports its position once it has walked this far since its last report, so the
// stored position may trail the role by as much: range checks on it allow for that.
inline constexpr float kWalkReportSpacing = 5.0f;

// What other features hear of the walk reports the server accepted.
struct WalkHooks {
  // A report standing in an area of the role's scene (area id not 0): the scene, the area the
  // client names and the steps the report adds.
  using AreaReport = std::function<void(Session&, std::uint32_t sceneId, std::uint32_t areaId, std::uint32_t steps)>;
  std::vector<AreaReport> onAreaReport;
  // A role moved into another scene (a convey or a flight), after the scene change was sent.
  std::vector<std::function<void(Session&, std::uint32_t sceneId)>> onSceneEntered;
  // Every accepted report, after the role's position was stored.
  std::vector<std::function<void(Session&, const pb::WalkReq&)>> onWalk;
  // The role left a scene for another (a convey or a flight), before the scene change goes out.
  std::vector<std::function<void(Session&, std::uint32_t fromScene)>> onLeaveScene;
  // Moves the role into another scene at the position (stored), as a convey does: the hooks
  // above run and the scene change goes out. Set by the walk feature.
  std::function<void(Session&, std::uint32_t toScene, engine::Vector3 pos)> moveRole;
};

WalkHooks& RegisterWalkFeature(ServerContext& ctx);
