/*
 * Eases four current framing values toward the wanted ones, then places the object from them and
 * the target's position. Only the framing is damped; the target's own movement is followed in full
 * on each step.
 */
#include "engine/render/smooth_follow.h"

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace engine {

void SmoothFollow::SetTarget(Transform* target) {
  // Clearing the flag makes even the same target snap again.
  target_ = target;
  snapped_ = false;
}

void SmoothFollow::LateUpdate() { Step(Time::deltaTime()); }

void SmoothFollow::Step(float dt) {
  Transform* t = target_.Get();
  if (t == nullptr) return;
  if (!snapped_) {
    // A new target is framed at once; damping only smooths changes from then on.
    curDistance_ = framing.distance;
    curHeight_ = framing.height;
    curTargetHeight_ = framing.targetHeight;
    curYaw_ = framing.targetEulerAnglesY;
    snapped_ = true;
  } else {
    const FollowFraming& f = framing;
    // Damping times dt is the fraction of the remaining gap closed in this step.
    curDistance_ = Mathf::Lerp(curDistance_, f.distance, f.distanceDamping * dt);
    curHeight_ = Mathf::Lerp(curHeight_, f.height, f.heightDamping * dt);
    curTargetHeight_ = Mathf::Lerp(curTargetHeight_, f.targetHeight, f.targetHeightDamping * dt);
    curYaw_ = Mathf::LerpAngle(curYaw_, f.targetEulerAnglesY, f.rotationDamping * dt);
  }
  const Vector3 focus = t->position();
  // With yaw 90 and distance 10 this is (10, 0, 0), so the camera stands 10 to the target's
  // negative x side.
  const Vector3 back = Quaternion::Euler({0.0f, curYaw_, 0.0f}) * Vector3::forward() * curDistance_;
  Transform* self = transform();
  self->SetPosition({focus.x - back.x, focus.y + curHeight_, focus.z - back.z});
  self->LookAt({focus.x, focus.y + curTargetHeight_, focus.z});
}

}  // namespace engine
