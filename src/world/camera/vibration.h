#pragma once
// Shakes its camera by a damped sine of the local position, rotation and (between repeats) the
// orthographic size. A shake runs its cycles, each at a fraction of the last one's amplitude, puts
// the camera back at rest, then either repeats after one frame or, after the last repeat, calls the
// completion action 0.1 s later. Starting a shake while one runs takes the displaced placement as
// the new rest and calls the replaced shake's completion at once, so whoever waits on it goes on.
// Main thread only.
#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/motion_math.h"
#include "engine/routine/routine.h"

class Vibration : public engine::Behaviour {
 public:
  Vibration() = default;
  Vibration(const Vibration& other) : engine::Behaviour(other) {}

  // Designer settings.
  bool isShake = false;
  bool vibrateOnAwake = true;
  engine::Vector3 startingShakeDistance;
  engine::Quaternion startingRotationAmount{0.0f, 0.0f, 0.0f, 0.0f};
  float shakeSpeed = 60.0f;
  float decreaseMultiplier = 0.5f;
  std::int32_t numberOfShakes = 8;
  bool shakeContinuous = false;

  // The shake being run.
  engine::Vector3 actualStartingShakeDistance;
  engine::Quaternion actualStartingRotationAmount{0.0f, 0.0f, 0.0f, 0.0f};
  float actualShakeSpeed = 60.0f;
  float actualDecreaseMultiplier = 0.5f;
  std::int32_t actualNumberOfShakes = 8;

  engine::Vector3 originalPosition;
  engine::Quaternion originalRotation;
  float originalCameraSize = 0.0f;
  float sizeLerp = 0.2f;
  bool shakeRealTime = false;
  bool shakeRandom = false;
  std::int32_t shakeLoopTimes = 10;
  std::function<void()> finishedAction;

  void StartShaking(engine::Vector3 shakeDistance, engine::Quaternion rotationAmount, float speed, float diminish,
                    std::int32_t numOfShakes, bool updateRealTime, bool random, std::int32_t loopTimes,
                    std::function<void()> finished);
  // With the designer settings; repeats, clock and jitter stay as they are.
  void StartShaking();
  void StartShakingRandom(float minDistance, float maxDistance, float minRotationAmount, float maxRotationAmount,
                          bool updateRealTime);
  // Stops a running shake where it is; the current placement becomes the rest placement.
  void StopShaking();
  void StartBossDeathShaking() {}
  bool IsShaking() const { return routine_.IsRunning(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine Shake();
  void RepeatStep();
  double Now() const;
  void Begin(std::function<void()> replaced);

  engine::RoutineHandle routine_;
};
