#pragma once
// Another player's move strategy: each walk broadcast's target becomes a path over the navigation
// mesh, walked corner by corner at the player's own speed, never past a corner; the walk ends on
// the last corner. Made with the player's actor view; does not own its object.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "world/objects/i_move.h"

class ProxyPlayerObject;

class ProxyPlayerMove : public IMove {
 public:
  static constexpr std::int32_t kAreaMask = 1;

  explicit ProxyPlayerMove(ProxyPlayerObject* _proxyPlayerObject);

  // The walk ends on the last corner, never on the stored target (which is never set: reading
  // it would stop a walk near the world's origin).
  bool IsReachTargetPos() override { return false; }
  // One frame's step along the path at the object's speed; the distance is not used.
  void Move(float _distance) override;
  // A new path from where the player stands, from its first corner; an unreachable target
  // leaves no corners and the player where he is.
  void SetTargetPosition(engine::Vector3 _targetPos) override;

  const std::vector<engine::Vector3>& GetPath() const { return path; }
  std::int32_t GetCurrentWaypoint() const { return currentWaypoint; }

 private:
  void clear();

  ProxyPlayerObject* proxyPlayerObject;
  std::vector<engine::Vector3> path;
  std::int32_t currentWaypoint = 0;
  float nextWaypointDistance = 0.2f;
};
