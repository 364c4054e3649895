/*
 * Keeps one walk request at a time: a target scene and point, an optional second point, a callback
 * and the current path of corners. WalkToScenePos stores the request and plans it, and Run then
 * moves the player one step per frame along the path until the last corner is reached. A request
 * for another scene stays stored after its first leg, and OnSwitchGameStageSuccess plans the next
 * leg from the scene the player has arrived in. Early ends go through EndEarly, which records a
 * reason, and Clear, which empties the request before calling the callback. A targetSceneId of 0
 * means that no request is held.
 */
#include "world/walk/auto_walk_mgr.h"

#include <fmt/format.h>

#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "core/services/type_name.h"
#include "engine/nav/nav_mesh.h"
#include "engine/time/time.h"
#include "world/objects/scene_object.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_tool.h"

namespace {
// Exact comparison, because a zero vector is the marker for a second target that was not given.
bool IsZero(engine::Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }
}  // namespace

void AutoWalkMgr::Init() {
  // The flag pairs the Add calls with the Remove calls in Release, so a repeated Init does not add
  // the handlers again.
  if (subscribed) return;
  subscribed = true;
  WalkMgr::Instance().OnChangeWalkStateAction.Add(this, &AutoWalkMgr::OnChangeWalkState);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &AutoWalkMgr::OnSwitchGameStageSuccess);
}

void AutoWalkMgr::Release() {
  if (!subscribed) return;
  subscribed = false;
  WalkMgr::Instance().OnChangeWalkStateAction.Remove(this, &AutoWalkMgr::OnChangeWalkState);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &AutoWalkMgr::OnSwitchGameStageSuccess);
}

// Gives 0 when there is no scene; the planning and arrival code test for that value.
std::int32_t AutoWalkMgr::CurrentSceneId() const {
  const SceneConfig* scene = WalkMgr::Instance().GetSceneConfig();
  return scene != nullptr ? scene->ID : 0;
}

void AutoWalkMgr::Clear(bool _runCallback) {
  // The callback is taken out first: it may start the next request.
  Callback callback = std::move(onWalkFinishedAction);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  onWalkFinishedAction = nullptr;
  targetSceneId = 0;
  targetPos = engine::Vector3::zero();
  tempTargetPos = engine::Vector3::zero();
  isCurScene = false;
  currentWaypoint = 0;
  path.clear();
  if (_runCallback && callback) callback(false, false);
}

void AutoWalkMgr::EndEarly(std::string _reason) {
  // The reason is stored before Clear runs the callback, so the callback can already read it
  // through GetEndReason. If the callback starts a new walk, WalkToScenePos empties the reason
  // again.
  endReason = std::move(_reason);
  Clear(true);
}

void AutoWalkMgr::WalkToScenePos(std::int32_t _sceneId, engine::Vector3 _targetPos, Callback _callback,
                                 engine::Vector3 _tempTargetPos) {
  Clear(false);
  endReason.clear();
  if (WalkHosts::Instance().GetPlayerObject() == nullptr || WalkMgr::Instance().GetSceneConfig() == nullptr) return;
  onWalkFinishedAction = std::move(_callback);
  targetSceneId = _sceneId;
  targetPos = _targetPos;
  tempTargetPos = _tempTargetPos;
  // Fixed when the request is made and not updated on later legs. A request from scene 101 to 102
  // keeps false even while walking inside 102, so a stage switch plans it again instead of ending
  // it.
  isCurScene = _sceneId == CurrentSceneId();
  walkToScenePos();
}

// The row names its own scene, so this may become a walk across scenes. An unknown id returns
// before anything is touched, and a running request goes on.
void AutoWalkMgr::WalkToScenePosCfg(std::uint32_t _scenePosId, Callback _callback) {
  const ScenePositionConfig* row = ScenePositionConfigMgr::Instance().GetConfig(_scenePosId);
  if (row == nullptr) return;
  WalkToScenePos(static_cast<std::int32_t>(row->SceneId), row->Position, std::move(_callback));
}

void AutoWalkMgr::WalkToCurScenePosition(engine::Vector3 _targetPos, Callback _callback, engine::Vector3 _tempTargetPos) {
  if (WalkMgr::Instance().GetSceneConfig() == nullptr) {
    EndEarly("the player is in no scene");
    return;
  }
  WalkToScenePos(CurrentSceneId(), _targetPos, std::move(_callback), _tempTargetPos);
}

// Replaces the path with one from the player's present position. False has two meanings: no path
// was found and the request still stands, or the request was ended here. Callers tell them apart
// by targetSceneId, which Clear has set to 0 in the second case.
bool AutoWalkMgr::walkToCurPosition(engine::Vector3 _pos) {
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (player == nullptr || WalkMgr::Instance().GetSceneConfig() == nullptr) {
    EndEarly("no local player in a scene");
    return false;
  }
  path = engine::NavMesh::CalculatePath(player->GetPosition(), _pos, engine::NavMesh::kWalkableMask);
  return !path.empty();
}

void AutoWalkMgr::walkToScenePos() {
  const std::int32_t current = CurrentSceneId();
  if (targetSceneId <= 0 || current == 0) {
    EndEarly(current == 0 ? "the player is in no scene" : "no target scene");
    return;
  }
  currentWaypoint = 0;
  path.clear();
  // Inside the scene the targets are tried in order: the exact point, its nearest mesh point, then
  // the second target. The first one that yields a path wins.
  if (targetSceneId == current) {
    if (walkToCurPosition(targetPos)) return;
    if (targetSceneId == 0) return;  // cleared: no player any more
    if (auto nearest = engine::NavMesh::SamplePosition(targetPos, kNearestMeshReach, engine::NavMesh::kAllAreas)) {
      // The target itself is moved, so GetTargetPos and the failure text below show the mesh
      // point. With a reach of 20, a point 15 units off the mesh is still served, while one 60
      // units off goes on to the second target.
      targetPos = *nearest;
      if (walkToCurPosition(targetPos)) return;
      if (targetSceneId == 0) return;
    }
    if (!IsZero(tempTargetPos) && walkToCurPosition(tempTargetPos)) return;
    if (targetSceneId == 0) return;
    const SceneObject* player = WalkHosts::Instance().GetPlayerObject();
    const engine::Vector3 from = player != nullptr ? player->GetPosition() : engine::Vector3::zero();
    EndEarly(fmt::format("no path on the navigation mesh of scene {} from ({:.1f}, {:.1f}, {:.1f}) to ({:.1f}, {:.1f})",
                         current, from.x, from.y, from.z, targetPos.x, targetPos.z));
    return;
  }
  const LargeAreaConfigMgr& areas = LargeAreaConfigMgr::Instance();
  const LargeAreaConfig* from = areas.GetCfgBySceneId(static_cast<std::uint32_t>(current));
  const LargeAreaConfig* to = areas.GetCfgBySceneId(static_cast<std::uint32_t>(targetSceneId));
  if (from == nullptr || to == nullptr) {
    EndEarly(fmt::format("scene {} is in no large area", from == nullptr ? current : targetSceneId));
    return;
  }
  if (from->LargeAreaId == to->LargeAreaId) {
    std::vector<std::int32_t> conveys;
    // Only the first convey of the route is used: it is looked up in the current scene's own
    // table, and the later ones are found by planning again from the next scene.
    if (WalkTool::CaculateScenePath(current, targetSceneId, conveys, 0) && !conveys.empty()) {
      const SceneConfig* scene = WalkMgr::Instance().GetSceneConfig();
      if (const ConveyConfig* row = scene->ConveyCfgMgr.GetConfig(conveys.front())) {
        // Found or not, the request waits at the convey for the scene change.
        walkToCurPosition(row->CenterPosition);
        return;
      }
    }
    EndEarly(fmt::format("no convey route from scene {} to scene {}", current, targetSceneId));
    return;
  }
  std::vector<std::uint32_t> crossings;
  if (!WalkTool::CaculateLargeAreaConveyPath(from->LargeAreaId, to->LargeAreaId, crossings, 0)) {
    // Planned again after the next scene change.
    return;
  }
  const LargeAreaConveyConfig* first =
      crossings.empty() ? nullptr : LargeAreaConveyConfigMgr::Instance().GetConfig(crossings.front());
  if (first == nullptr) {
    EndEarly(fmt::format("no crossing from large area {} to {}", from->LargeAreaId, to->LargeAreaId));
    return;
  }
  // The walk ends at the crossing point: the requester's callback goes with this request.
  WalkToScenePos(static_cast<std::int32_t>(first->SceneId), first->Position, nullptr);
}

void AutoWalkMgr::Run() {
  if (path.empty() || StageMgr::Instance().IsInSwitchStage()) return;
  const auto corners = static_cast<std::int32_t>(path.size());
  if (currentWaypoint > corners) return;
  // The index moves past the last corner in one call and the arrival is handled in the next, so
  // with 3 corners the finish runs when currentWaypoint is 3.
  if (currentWaypoint == corners) {
    onWalkFinished(true);
    return;
  }
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (player == nullptr) {
    EndEarly("the local player is gone");
    return;
  }
  // Copied by value, because the handlers run by SetPosition below may clear the path.
  const engine::Vector3 corner = path[static_cast<std::size_t>(currentWaypoint)];
  const engine::Vector3 at = player->GetPosition();
  const float step = engine::Time::deltaTime() * player->GetSpeed();
  const engine::Vector3 toCorner = corner - at;
  // The step is cut off at the corner so that the player does not overshoot it. At speed 4 and a
  // frame of 0.05 s the step is 0.2; with 0.15 left, the player lands on the corner itself.
  const engine::Vector3 point = toCorner.magnitude() <= step ? corner : at + toCorner.normalized() * step;
  WalkMgr::Instance().SetPosition(point, true);
  if (path.empty()) return;
  // The step's handlers may have removed the player.
  player = WalkHosts::Instance().GetPlayerObject();
  if (player == nullptr) return;
  // The position is read back from the player instead of using the requested point. Squared
  // lengths are compared, 0.2 becoming 0.04, which saves a square root.
  if ((player->GetPosition() - corner).sqrMagnitude() < kNextWaypointDistance * kNextWaypointDistance) ++currentWaypoint;
}

void AutoWalkMgr::onWalkFinished(bool /*_isFinished*/) {
  if (SceneObject* player = WalkHosts::Instance().GetPlayerObject()) player->StopWalk();
  const std::int32_t current = CurrentSceneId();
  if (current == 0) return;
  // Reaching the end of a path in any other scene is only a stop on the way, so the target and the
  // callback are kept for the next leg.
  if (current == targetSceneId) {
    Callback callback = std::move(onWalkFinishedAction);
    onWalkFinishedAction = nullptr;
    // The request is emptied before the callback runs, so a walk started from the callback is not
    // wiped.
    Clear(false);
    if (callback) callback(true, false);
  }
  OnAutoWalkEndAction.Invoke();
}

void AutoWalkMgr::OnChangeWalkState(bool _canWalk) {
  // Being allowed to walk again does not revive a request that a refusal has ended.
  if (_canWalk) return;
  if (SceneObject* player = WalkHosts::Instance().GetPlayerObject()) player->StopWalk();
  const ICheckCanWalk* check = WalkMgr::Instance().GetRefusingWalkCheck();
  EndEarly(check != nullptr ? "walking is not allowed now (" + DemangledTypeName(typeid(*check)) + ")" : "walking is not allowed now");
}

void AutoWalkMgr::OnSwitchGameStageSuccess(eGameStage _current, eGameStage /*_last*/) {
  // After this targetSceneId is 0 and neither branch below applies, unless the callback has just
  // started another request.
  if (isCurScene) EndEarly("a stage switch ended it");
  if (_current == eGS_Main && targetSceneId != 0) {
    walkToScenePos();
  } else if (targetSceneId != 0) {
    EndEarly("a stage switch ended it");
  }
}
