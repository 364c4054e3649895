#pragma once
// Keeps a camera behind and above a target: each late update (or each call of Step) it moves the
// distance, height, look-at height and yaw toward the wanted values at their damping rates, places
// its object there and turns it to look at the target. The view's yaw is `targetEulerAnglesY`,
// whatever way the target faces. Without a target, or with a destroyed one, it stays where it is.
// Main thread only.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

// The wanted framing and how fast each value is reached: what a follow camera holds and what a
// view area hands to it whole.
struct FollowFraming {
  float distance = 10.0f;
  float height = 5.0f;
  float targetHeight = 0.0f;
  float targetEulerAnglesY = 0.0f;
  float distanceDamping = 1.0f;
  float rotationDamping = 1.0f;
  float heightDamping = 1.0f;
  float targetHeightDamping = 1.0f;

  bool operator==(const FollowFraming&) const = default;
};

class SmoothFollow : public Behaviour {
 public:
  SmoothFollow() = default;
  SmoothFollow(const SmoothFollow&) = default;

  FollowFraming framing;

  Transform* target() const { return target_.Get(); }
  // Setting a new target snaps the camera to it on the next step.
  void SetTarget(Transform* target);
  // One follow step of `dt` seconds.
  void Step(float dt);

 protected:
  void LateUpdate() override;

 private:
  ObjectRef<Transform> target_;
  bool snapped_ = false;
  float curDistance_ = 0.0f;
  float curHeight_ = 0.0f;
  float curTargetHeight_ = 0.0f;
  float curYaw_ = 0.0f;
};

}  // namespace engine
