/*
 * Turns a target into a list of corners and uses up one frame's worth of it per Move call. An
 * empty path is the idle state, so a walk ends by clearing it.
 */
#include "world/objects/proxy_player_move.h"

#include "core/loop/stage_mgr.h"
#include "engine/nav/nav_mesh.h"
#include "engine/time/time.h"
#include "world/objects/proxy_player_object.h"

ProxyPlayerMove::ProxyPlayerMove(ProxyPlayerObject* _proxyPlayerObject)
    : IMove(_proxyPlayerObject), proxyPlayerObject(_proxyPlayerObject) {}

void ProxyPlayerMove::clear() {
  currentWaypoint = 0;
  path.clear();
}

void ProxyPlayerMove::SetTargetPosition(engine::Vector3 _targetPos) {
  clear();
  path = engine::NavMesh::CalculatePath(proxyPlayerObject->GetPosition(), _targetPos, kAreaMask);
}

void ProxyPlayerMove::Move(float /*_distance*/) {
  if (path.empty() || StageMgr::Instance().IsInSwitchStage()) return;
  const auto count = static_cast<std::int32_t>(path.size());
  if (currentWaypoint > count) return;
  // Reached one call after the last corner, because the increment at the end of a step is what
  // brings the index to the count.
  if (currentWaypoint == count) {
    clear();
    proxyPlayerObject->StopWalk();
    return;
  }
  const float step = engine::Time::deltaTime() * proxyPlayerObject->GetSpeed();
  const engine::Vector3 corner = path[static_cast<std::size_t>(currentWaypoint)];
  const engine::Vector3 pos = proxyPlayerObject->GetPosition();
  // At speed 5 a 0.1 s frame gives a step of 0.5: a corner 0.3 away is landed on exactly and the
  // remaining 0.2 is dropped.
  const engine::Vector3 next =
      engine::Vector3::Distance(pos, corner) <= step ? corner : pos + (corner - pos).normalized() * step;
  proxyPlayerObject->FaceTo(engine::Vector3(next.x, pos.y, next.z));
  proxyPlayerObject->SetPosition(next);
  if ((next - corner).sqrMagnitude() < nextWaypointDistance * nextWaypointDistance) ++currentWaypoint;
}
