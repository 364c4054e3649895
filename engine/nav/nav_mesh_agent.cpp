/*
 * Walks a game object along the corners of a NavMesh path. SetDestination stores the corners, and
 * Update runs Advance to move the transform along them until the stopping distance is reached.
 * next_ is the corner being walked to and tail_ the path length beyond it, so a change to one
 * means recounting the other.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/time/time.h"

namespace engine {
namespace {
constexpr float kOnMeshDistance = 0.5f;
// Braking never slows below this share of the speed, so the end is reached in finite time.
constexpr float kMinBrakeShare = 0.1f;
}  // namespace

bool NavMeshAgent::isOnNavMesh() const {
  return isActiveAndEnabled() && NavMesh::SamplePosition(transform()->position(), kOnMeshDistance, areaMask, standHint_).has_value();
}

bool NavMeshAgent::Warp(Vector3 position) {
  const auto onMesh = NavMesh::SamplePosition(position, kOnMeshDistance, areaMask, standHint_);
  if (!onMesh) return false;
  transform()->SetPosition(*onMesh);
  ResetPath();
  return true;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  ResetPath();
  destination_ = target;
  hasDestination_ = true;
  // ResetPath has already run, so a failed search also leaves the agent without its earlier path.
  if (!NavMesh::CalculatePath(transform()->position(), target, areaMask, standHint_, targetHint_, corners_)) {
    hasDestination_ = false;
    return false;
  }
  destination_ = corners_.back();
  next_ = 1;  // the first corner is where the agent stands
  CountTail();
  return true;
}

void NavMeshAgent::CountTail() {
  tail_ = 0.0f;
  // The leg to corners_[next_] is left out because it shrinks as the agent walks. With legs of 3,
  // 4 and 5 and next_ at 1, tail_ is 9.
  for (std::size_t i = next_ + 1; i < corners_.size(); ++i) tail_ += Vector3::Distance(corners_[i - 1], corners_[i]);
}

float NavMeshAgent::remainingDistance() const { return Walking() ? RemainingFrom(transform()->position()) : 0.0f; }

void NavMeshAgent::ResetPath() {
  corners_.clear();
  next_ = 0;
  tail_ = 0.0f;
  hasDestination_ = false;
  currentSpeed_ = 0.0f;
  velocity_ = Vector3::zero();
}

void NavMeshAgent::Move(Vector3 offset) {
  const Vector3 from = transform()->position();
  if (const auto to = NavMesh::MoveAlongSurface(from, from + offset, areaMask, standHint_)) transform()->SetPosition(*to);
}

bool NavMeshAgent::HasArrived() const {
  if (!hasDestination_) return false;
  // Advance empties corners_ on arrival but keeps hasDestination_, while ResetPath clears both, so
  // a cancelled walk doesn't count as arrived.
  if (hasPath()) return remainingDistance() <= stoppingDistance;
  return true;
}

void NavMeshAgent::Update() { Advance(Time::deltaTime()); }

void NavMeshAgent::Advance(float dt) {
  velocity_ = Vector3::zero();
  // A dt of zero must stop here, since the velocity below divides by it.
  if (stopped_ || !Walking() || dt <= 0.0f) return;
  Transform* t = transform();
  const Vector3 start = t->position();
  const float remaining = RemainingFrom(start);
  if (remaining <= stoppingDistance) {
    corners_.clear();
    next_ = 0;
    currentSpeed_ = 0.0f;
    return;
  }
  currentSpeed_ = std::min(speed, currentSpeed_ + acceleration * dt);
  if (autoBraking && acceleration > 0.0f) {
    // The highest speed that this deceleration can still bring to zero in the distance left:
    // acceleration 8 with 4 units to go gives 8.
    const float brake = std::sqrt(2.0f * acceleration * std::max(0.0f, remaining - stoppingDistance));
    currentSpeed_ = std::min(currentSpeed_, std::max(brake, speed * kMinBrakeShare));
  }
  Vector3 pos = start;
  float step = std::min(currentSpeed_ * dt, remaining - stoppingDistance);
  bool turnedCorner = false;
  // One step may pass several corners: a step of 1 with the corner 0.4 away carries 0.6 into the
  // next leg.
  while (step > 0.0f && Walking()) {
    const Vector3 corner = corners_[next_];
    const float d = Vector3::Distance(pos, corner);
    if (d <= step) {
      pos = corner;
      step -= d;
      ++next_;
      turnedCorner = true;
    } else {
      pos = pos + (corner - pos) * (step / d);
      step = 0.0f;
    }
  }
  if (turnedCorner) CountTail();
  t->SetPosition(pos);
  velocity_ = (pos - start) * (1.0f / dt);
  // Without an angular speed the agent never turns (its owner faces it).
  const Vector3 flat{velocity_.x, 0.0f, velocity_.z};
  if (angularSpeed > 0.0f && flat.magnitude() > 1e-4f) {
    t->SetRotation(Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(flat), angularSpeed * dt));
  }
  if (!Walking() || RemainingFrom(pos) <= stoppingDistance) {
    corners_.clear();
    next_ = 0;
    currentSpeed_ = 0.0f;
  }
}

}  // namespace engine
