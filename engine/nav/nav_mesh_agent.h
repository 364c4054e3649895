#pragma once
// A walker on the navigation mesh: given a destination it follows the path's corners each frame
// (the frame driver's update pass), speeding up by its acceleration, braking towards the end when
// asked, and turning towards where it goes by its angular speed. Agents do not steer around each
// other. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/nav/nav_mesh.h"

namespace engine {

class NavMeshAgent : public Behaviour {
 public:
  float speed = 3.5f;
  float angularSpeed = 120.0f;  // degrees per second
  float acceleration = 8.0f;
  float stoppingDistance = 0.0f;
  bool autoBraking = true;
  bool obstacleAvoidance = true;  // kept for the callers that turn it off; nothing is avoided
  std::int32_t areaMask = NavMesh::kAllAreas;

  // Enabled, on an active object, and standing on the mesh.
  bool isOnNavMesh() const;
  // Puts the agent on the mesh point nearest the position and drops its path; false, with
  // nothing changed, when no mesh point is near.
  bool Warp(Vector3 position);
  // A path from where the agent stands to the target; false, with the old path dropped, when there
  // is none.
  bool SetDestination(Vector3 target);
  Vector3 destination() const { return destination_; }
  // Paths are computed at once, so none is ever pending here; a test agent may say otherwise.
  virtual bool pathPending() const { return false; }
  virtual bool hasPath() const { return Walking(); }
  virtual float remainingDistance() const;
  void ResetPath();
  bool isStopped() const { return stopped_; }
  void SetStopped(bool value) { stopped_ = value; }
  virtual Vector3 velocity() const { return velocity_; }
  // Slides the agent by the offset along the mesh, held back by its edges; nothing off the mesh.
  void Move(Vector3 offset);
  // A destination was set and the agent is within the stopping distance of it.
  bool HasArrived() const;

 protected:
  void Update() override;

 private:
  void Advance(float dt);
  // The agent's own path state, whatever a test agent reports.
  bool Walking() const { return next_ < corners_.size(); }
  // Recounts the path's length from the next corner on, after the path or its next corner changed.
  void CountTail();
  float RemainingFrom(Vector3 position) const { return Vector3::Distance(position, corners_[next_]) + tail_; }

  // Where the agent stands and where it was last sent, so its queries skip most polygon searches.
  mutable NavMeshHint standHint_;
  NavMeshHint targetHint_;
  std::vector<Vector3> corners_;
  std::size_t next_ = 0;
  float tail_ = 0.0f;  // from corners_[next_] to the last corner
  Vector3 destination_;
  bool hasDestination_ = false;
  bool stopped_ = false;
  float currentSpeed_ = 0.0f;
  Vector3 velocity_;
};

}  // namespace engine
