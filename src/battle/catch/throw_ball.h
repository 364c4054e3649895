#pragma once
// The throw gesture in the battle scene: a one-finger drag moves the ball on a plane facing the
// camera, circling the finger spins it (enough spin makes a curve throw), and an upward flick
// throws it with a force from the release speed. The maths are pure functions of the samples,
// so they are tested without a scene. One component on the battle scene's gesture object; it
// keeps rotationSpeed across throws. Main thread only.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ThrowBall : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "ThrowBall";
  static constexpr std::size_t kMaxSamples = 5;
  static constexpr float kSampleSeconds = 0.01f;
  static constexpr float kSpinStep = 0.12f;
  static constexpr float kCurveSpin = 2.0f;
  static constexpr float kSpinDegrees = 40.0f;
  static constexpr float kSpinDownSeconds = 0.5f;

  // The spin counters of one drag.
  struct Spin {
    float totalX = 0.0f;
    float totalY = 0.0f;
    float lastAngel = 0.0f;
    std::int32_t angleDirection = 0;
    std::int32_t dLeft = 0;
    std::int32_t dRight = 0;
    bool isStartRoate = false;
    bool isCurveThrow = false;
  };
  // One frame of the spin: the ball moved by (dx, dy) since the last frame (moved false when it
  // did not), the finger at `angle` degrees around the spinning child. The child's turn about z
  // in degrees (±40 while spinning, 0 otherwise); `spinDown` is set when a spin has just stopped.
  static float SpinFrame(Spin& spin, bool moved, float dx, float dy, float angle, bool& spinDown);

  struct Release {
    engine::Vector3 velocity;
    // The ball's curve factor: ±0.2 for a curve throw, else 0.
    float curve = 0.0f;
  };
  // The throw of a release at `now` with the ball at `p`, from the drag samples (oldest first);
  // none when the ball goes back instead (no samples, it did not move in the last sampling
  // interval, the flick is not upward or too slow).
  static std::optional<Release> ReleaseVelocity(const std::vector<engine::Vector3>& ballPos, const std::vector<float>& ballTime,
                                                engine::Vector3 p, float now, bool stillSinceLastSample,
                                                engine::Vector3 minThrow, engine::Vector3 maxThrow, bool isCurveThrow,
                                                std::int32_t angleDirection);

  engine::Vector3 minThrow{-2.0f, 0.5f, 1.0f};
  engine::Vector3 maxThrow{2.0f, 6.0f, 8.0f};
  float forceFactor = 230.0f;
  float rotationSpeed = 2.0f;

  void SetBall(engine::GameObject* _ball);
  void SetTarget(engine::Transform* _target) { target = _target; }
  engine::Transform* GetTarget() const { return target.Get(); }
  void OnMouseDown(engine::Vector2 _screenPos);
  void OnMouseDrag(engine::Vector2 _screenPos);
  void OnMouseUp();
  // Stops the routines and forgets the ball and its child.
  void Clear();

  bool IsMouseDown() const { return isMouseDown; }
  const Spin& GetSpin() const { return spin; }

 protected:
  void Update() override;
  void OnDestroy() override { Clear(); }

 private:
  bool ballThrown() const;
  std::optional<engine::Vector3> planePoint(engine::Vector2 _screenPos) const;
  engine::Vector3 ballWorldPoint() const;
  void startSpinDown(std::int32_t _direction, float _seconds);
  engine::Routine SampleRoutine();
  engine::Routine SpinDownRoutine(std::int32_t _direction, float _seconds);
  float now() const;

  engine::ObjectRef<engine::GameObject> ball;
  engine::ObjectRef<engine::Transform> target;
  engine::ObjectRef<engine::Transform> currentBallChild;
  engine::Vector3 startPos;
  engine::Vector3 lastPos;
  engine::Vector3 lastJLBallPosition;
  bool isGettingDirection = false;
  std::vector<engine::Vector3> ballPos;
  std::vector<float> ballTime;
  Spin spin;
  bool isMouseDown = false;
  engine::Plane plane;
  engine::Vector3 v3Offset;
  engine::RoutineHandle sampler;
  engine::RoutineHandle spinDown;
};
