#pragma once
// The component on a catch ball: the throw (a force turned by the ball's yaw and aimed toward
// the screen centre), the sideways drift of a curve throw in the later part of the flight, the
// first contact's classification (ground or the target's hit-test collider) and the return to
// the start over 0.3 s. Needs a Rigidbody and a SphereCollider on its object. Main thread only.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/routine/routine.h"

namespace engine {
class Transform;
}

class JLBall : public engine::Behaviour, public engine::PhysicsReceiver {
 public:
  static constexpr const char* kFloorTag = "FIGHT_GROUD";
  static constexpr const char* kTargetTag = "FIGHT_BALL_TARGET";
  static constexpr float kResetSeconds = 0.3f;

  std::function<void()> OnStartThrowAction;
  std::function<void()> OnCollideFloorAction;
  std::function<void()> OnCollideTargetAction;

  // The correction angle in radians that turns a throw from the ball's viewport x toward the
  // screen centre, for a camera of `fovDegrees` vertical field of view.
  static float AimCorrection(float viewportX, float fovDegrees);

  void Throw(engine::Vector3 _force);
  void SetTarget(engine::Transform* _target) { target = _target; }
  void SetCurve(float _factor) { curveFactor = _factor; }
  void SetNormalThrow(float _factor) { curveFactor = _factor; }
  void ResetBall();
  engine::Transform* GetChildBall() const { return childBall.Get(); }
  bool IsThrowed() const { return isThrowed; }
  float GetCurveFactor() const { return curveFactor; }
  float windFactor = 1.0f;

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& _collision) override;

 private:
  engine::Routine ResetRoutine(engine::Vector3 _from);

  engine::ObjectRef<engine::Transform> childBall;
  engine::ObjectRef<engine::Transform> target;
  engine::Vector3 initialPosition;
  bool started = false;
  float curveFactor = 0.0f;
  float throwPos = 0.0f;
  bool isThrowed = false;
  bool isInFloor = false;
  engine::RoutineHandle resetRoutine;
};
