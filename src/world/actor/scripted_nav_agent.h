#pragma once
// A navigation agent whose path state a test scripts: a pending path, a path left with a given
// remaining distance and velocity. Unscripted queries answer as the real agent does. Where it
// stands (on or off the mesh) is its transform over the mesh the test built.
#include <optional>

#include "engine/nav/nav_mesh_agent.h"

class ScriptedNavAgent : public engine::NavMeshAgent {
 public:
  bool pathPending() const override { return pending; }
  bool hasPath() const override { return path ? *path : NavMeshAgent::hasPath(); }
  float remainingDistance() const override { return remaining ? *remaining : NavMeshAgent::remainingDistance(); }
  engine::Vector3 velocity() const override { return moving ? *moving : NavMeshAgent::velocity(); }

  bool pending = false;
  std::optional<bool> path;
  std::optional<float> remaining;
  std::optional<engine::Vector3> moving;
};
