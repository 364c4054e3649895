/*
 * Launches the ball by turning a force into rigidbody motion, bends its flight sideways and
 * reports the first floor or target contact through callbacks. Throw and ResetBall both run Start
 * first, which records the resting position and finds the child by the ball's own name, so the
 * owner must name and place the ball before that. isThrowed gates the drift, and isInFloor latches
 * whichever tagged contact comes first.
 */
#include "battle/catch/jl_ball.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace {

engine::Quaternion HalfTurn() { return engine::Quaternion::Euler({0.0f, 180.0f, 0.0f}); }

}  // namespace

// The angle grows with the distance from the centre and has the opposite sign to the offset. With
// x 1.0 and 45 degrees, v is 0.5, atan(1) is 0.785 and the result is -0.687; x 0.5 gives 0.
float JLBall::AimCorrection(float viewportX, float fovDegrees) {
  const float v = viewportX - 0.5f;
  const float a = std::atan(std::fabs(v) * std::tan(fovDegrees * engine::Mathf::Deg2Rad) * 2.0f);
  return (v > 0.0f ? -a : a) * 0.875f;
}

void JLBall::Start() {
  if (started) return;
  started = true;
  childBall = transform()->Find(gameObject()->name());
  if (engine::Transform* child = childBall.Get()) child->SetLocalRotation(HalfTurn());
  initialPosition = transform()->position();
}

void JLBall::Throw(engine::Vector3 _force) {
  Start();
  const engine::Vector3 g = engine::Quaternion::Euler({0.0f, transform()->eulerAngles().y, 0.0f}) * _force;
  isThrowed = true;
  throwPos = target.Get() != nullptr ? target->position().z - transform()->position().z : 0.0f;
  if (auto* sphere = gameObject()->GetComponent<engine::SphereCollider>()) sphere->SetEnabled(true);
  float c = 0.0f;
  engine::Camera* camera = engine::Camera::main();
  if (camera != nullptr) {
    if (const auto vp = engine::Physics::WorldToViewportPoint(*camera, transform()->position())) {
      c = AimCorrection(vp->x, camera->fieldOfView);
    }
  }
  if (auto* body = gameObject()->GetComponent<engine::Rigidbody>()) {
    body->freezeRotation = false;
    body->useGravity = true;
    // Leftover motion is cleared so that it does not add to the new force.
    body->velocity = engine::Vector3();
    body->angularDrag = 0.0f;
    body->angularVelocity = engine::Vector3();
    body->AddForce({g.x * std::cos(c) - g.z * std::sin(c), g.y, g.x * std::sin(c) + g.z * std::cos(c)});
  }
  if (OnStartThrowAction) OnStartThrowAction();
}

void JLBall::FixedUpdate() {
  if (!isThrowed) return;
  const float r = target.Get() != nullptr ? target->position().z - transform()->position().z : 0.0f;
  // Drift begins once the remaining z distance falls to 8.5/9.5 of that at the throw: from 9.5 it
  // starts at 8.5. Without a target both are 0, so it starts at once.
  if (r <= throwPos - throwPos / 9.5f) {
    transform()->Translate(transform()->right() * (-curveFactor * windFactor * engine::Time::fixedDeltaTime()));
  }
}

void JLBall::OnCollisionEnter(const engine::Collision& _collision) {
  if (isInFloor || _collision.gameObject == nullptr) return;
  const std::string& tag = _collision.gameObject->tag();
  if (tag == kFloorTag) {
    isInFloor = true;
    if (OnCollideFloorAction) OnCollideFloorAction();
  } else if (tag == kTargetTag) {
    isInFloor = true;
    if (OnCollideTargetAction) OnCollideTargetAction();
  }
}

void JLBall::ResetBall() {
  Start();
  isThrowed = false;
  engine::StopRoutines(this);
  resetRoutine = engine::StartRoutine(ResetRoutine(transform()->position()), this);
}

engine::Routine JLBall::ResetRoutine(engine::Vector3 _from) {
  float progress = 0.0f;
  while (progress < 1.0f) {
    progress += engine::Time::deltaTime() / kResetSeconds;
    transform()->SetPosition(engine::Vector3::Lerp(_from, initialPosition, progress));
    co_await engine::NextFrame();
  }
  // The last step can carry progress past 1, so the end position is set exactly.
  transform()->SetPosition(initialPosition);
  if (engine::Transform* child = childBall.Get()) child->SetLocalRotation(HalfTurn());
}
