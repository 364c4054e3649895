#pragma once
// Walking on the game server: the role's scene and position, its walk steps, conveys into other
// scenes, same-scene conveys and flights, and the scene change that puts a role entering the
// world into its stored scene.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/server/server_context.h"

// The client reports its position once it has walked this far since its last report, so the
// stored position may trail the role by as much: range checks on it allow for that.
inline constexpr float kWalkReportSpacing = 5.0f;

// How far a report may carry the role: its speed times the seconds since the last accepted report.
// Seconds not walked carry over only up to kWalkCreditSeconds in all, so a role that stood still
// banks no long step; kWalkCreditStartSeconds on entering the world, on a scene change or a convey.
// The server's clock counts whole seconds, so a report may have had up to kWalkClockSeconds more
// than it reads: that second is lent, and the next reports pay it back. kWalkSlack, for the
// network, is lent the same way, out of the same seconds: reports sent back to back share one
// slack between them, and only the time they wait gives it back. The steps a report adds are held
// to kWalkStepsPerSecond of the same seconds: the run clip makes two steps in 0.8 s, riding fewer.
// The end point must stand on the scene's walkable ground (scene_ground.h).
inline constexpr float kWalkSlack = 1.0f;
inline constexpr float kWalkCreditSeconds = 2.0f;
inline constexpr float kWalkCreditStartSeconds = 2.0f;
inline constexpr float kWalkClockSeconds = 1.0f;
// In a repetition scene (the rune tower) the fight screen stays open between its battles, and its
// speed-up, at most this, goes on through the walks between them.
inline constexpr float kWalkRepetitionSpeedUp = 2.3f;
inline constexpr float kWalkStepsPerSecond = 2.5f;

// Where the server holds a role to stand: the last accepted report, convey or flight.
struct WalkPlace {
  std::uint32_t sceneId = 0;
  engine::Vector3 pos;
};

// What other features hear of the walk reports the server accepted.
struct WalkHooks {
  // An accepted report whose stored position lies in a pet area of the role's scene, whatever
  // area the report names: the scene, that area (PetAreaAt) and the steps the report adds.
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
  // Why the role may not fly to the scene as a map fly (its world map closed, not flown to, ...);
  // none when it may. Set by the map feature; unset, every fly-scene request is refused.
  std::function<std::optional<std::string>(Session&, std::uint32_t toScene)> flyRefusal;
};

WalkHooks& RegisterWalkFeature(ServerContext& ctx);

// The server's position of an in-world session's role; none without a role.
std::optional<WalkPlace> RolePlace(ServerContext& ctx, const Session& session);
// The area id of the scene's first pet area row, in table order, whose polygon holds the point
// (the client's rule); 0 when none does.
std::uint32_t PetAreaAt(ServerContext& ctx, std::uint32_t sceneId, engine::Vector3 pos);
