/*
 * Runs the camera shake as a coroutine. Each way of starting one fills the actual* fields, stops
 * the running routine and goes through Begin, which launches Shake. Shake damps its own copies of
 * the amplitudes, while RepeatStep alters the stored distance between passes. Speed, damping,
 * jitter and the repeat count are read live, so changing those fields mid-shake takes effect at
 * once.
 */
#include "world/camera/vibration.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace {
constexpr float kFullCycle = 6.2831855f;
}

void Vibration::Awake() {
  originalPosition = transform()->localPosition();
  originalRotation = transform()->localRotation();
  if (vibrateOnAwake) StartShaking();
}

void Vibration::Update() {
  // A one-shot trigger: left set, it would restart the shake on every update.
  if (!isShake) return;
  isShake = false;
  StartShaking();
}

double Vibration::Now() const { return shakeRealTime ? engine::Time::realtimeAsDouble() : engine::Time::timeAsDouble(); }

void Vibration::StartShaking(engine::Vector3 shakeDistance, engine::Quaternion rotationAmount, float speed,
                             float diminish, std::int32_t numOfShakes, bool updateRealTime, bool random,
                             std::int32_t loopTimes, std::function<void()> finished) {
  // The old completion is taken out before the new one goes in, and is passed on only if its shake
  // was still running. IsShaking has to be read before StopShaking, which clears the handle it
  // looks at.
  std::function<void()> replaced = std::exchange(finishedAction, std::move(finished));
  actualStartingShakeDistance = shakeDistance;
  actualStartingRotationAmount = rotationAmount;
  actualShakeSpeed = speed;
  actualDecreaseMultiplier = diminish;
  actualNumberOfShakes = numOfShakes;
  const bool wasShaking = IsShaking();
  StopShaking();
  shakeLoopTimes = loopTimes;
  shakeRealTime = updateRealTime;
  shakeRandom = random;
  Begin(wasShaking ? std::move(replaced) : nullptr);
}

// Leaves finishedAction alone, so a completion still pending from an interrupted shake fires when
// this one ends.
void Vibration::StartShaking() {
  actualStartingShakeDistance = startingShakeDistance;
  actualStartingRotationAmount = startingRotationAmount;
  actualShakeSpeed = shakeSpeed;
  actualDecreaseMultiplier = decreaseMultiplier;
  actualNumberOfShakes = numberOfShakes;
  StopShaking();
  Begin(nullptr);
}

void Vibration::StartShakingRandom(float minDistance, float maxDistance, float minRotationAmount,
                                   float maxRotationAmount, bool updateRealTime) {
  using engine::Random;
  actualStartingShakeDistance = {Random::Range(minDistance, maxDistance), Random::Range(minDistance, maxDistance),
                                 Random::Range(minDistance, maxDistance)};
  actualStartingRotationAmount = {Random::Range(minRotationAmount, maxRotationAmount),
                                  Random::Range(minRotationAmount, maxRotationAmount),
                                  Random::Range(minRotationAmount, maxRotationAmount), 1.0f};
  actualShakeSpeed = shakeSpeed * Random::Range(0.8f, 1.2f);
  actualDecreaseMultiplier = decreaseMultiplier * Random::Range(0.8f, 1.2f);
  // The floor gives -2, -1, 0 or 1, and min folds the endpoint 2 into 1, so eight designer cycles
  // become six to nine.
  actualNumberOfShakes = numberOfShakes + std::min(1, static_cast<std::int32_t>(std::floor(Random::Range(-2.0f, 2.0f))));
  StopShaking();
  shakeRealTime = updateRealTime;
  Begin(nullptr);
}

void Vibration::StopShaking() {
  engine::StopRoutine(routine_);
  routine_ = {};
  originalPosition = transform()->localPosition();
  originalRotation = transform()->localRotation();
}

void Vibration::Begin(std::function<void()> replaced) {
  // An inactive component launches nothing, yet the replaced completion still runs. It runs last,
  // so a shake started from inside it replaces this one and not the other way round.
  if (isActiveAndEnabled()) routine_ = engine::StartRoutine(Shake(), this);
  if (replaced) replaced();
}

void Vibration::RepeatStep() {
  engine::Vector3& d = actualStartingShakeDistance;
  if (shakeLoopTimes >= 10) {
    d = {std::max(0.95f * d.x, 0.3f), std::max(0.95f * d.y, 0.3f), std::max(0.95f * d.z, 0.3f)};
  } else {
    d.x = std::min(0.95f * d.x, 0.3f);
    d.y = d.z = std::min(0.95f * d.x, 0.3f);
  }
  // From 0.2 the factor goes to 0.18, then 0.162, and reaches the floor of 0.1 on the seventh
  // step.
  sizeLerp = std::max(0.9f * sizeLerp, 0.1f);
  --shakeLoopTimes;
}

engine::Routine Vibration::Shake() {
  engine::Transform* t = transform();
  engine::Camera* camera = gameObject()->GetComponent<engine::Camera>();
  for (;;) {
    originalPosition = t->localPosition();
    originalRotation = t->localRotation();
    originalCameraSize = camera != nullptr ? camera->orthographicSize : 0.0f;
    double t0 = Now();
    std::int32_t cycles = actualNumberOfShakes;
    engine::Vector3 amp = actualStartingShakeDistance;
    engine::Vector3 rot(actualStartingRotationAmount.x, actualStartingRotationAmount.y, actualStartingRotationAmount.z);
    while (cycles > 0 || shakeContinuous) {
      const double now = Now();
      // Subtracting in double before narrowing keeps the phase fine however large the clock grows.
      // At speed 60 a cycle lasts 2*pi/60, about 0.105 s.
      const float phase = static_cast<float>(now - t0) * actualShakeSpeed;
      const float s = std::sin(phase);
      t->SetLocalPosition(originalPosition + amp * s);
      t->SetLocalRotation({originalRotation.x + s * rot.x, originalRotation.y + s * rot.y,
                           originalRotation.z + s * rot.z, t->localRotation().w});
      // The size accumulates from frame to frame, so it would drift without the reset after the
      // loop.
      if (shakeLoopTimes >= 1 && camera != nullptr) camera->orthographicSize += s * sizeLerp;
      if (phase > kFullCycle) {
        t0 = now;
        amp *= actualDecreaseMultiplier;
        rot *= actualDecreaseMultiplier;
        --cycles;
        if (shakeRandom) {
          // The jitter fades with the repeats left: 1.35 at ten or more, 0.1 at none.
          const float j = static_cast<float>(std::min(shakeLoopTimes, 10)) * 0.125f + 0.1f;
          amp = {std::fabs(amp.x) + engine::Random::Range(-j, j), std::fabs(amp.y) + engine::Random::Range(-j, j),
                 std::fabs(amp.z) + engine::Random::Range(-j, j)};
        }
      }
      co_await engine::NextFrame();
    }
    t->SetLocalPosition(originalPosition);
    t->SetLocalRotation(originalRotation);
    if (camera != nullptr) camera->orthographicSize = originalCameraSize;
    // Tested before RepeatStep lowers the count, so a count of 3 gives four passes.
    if (shakeLoopTimes < 1) {
      if (shakeRealTime) {
        co_await engine::WaitRealSeconds(0.1f);
      } else {
        co_await engine::WaitSeconds(0.1f);
      }
      // Emptied before the call, so the callback can start a shake with its own completion.
      if (std::function<void()> done = std::exchange(finishedAction, nullptr)) done();
      co_return;
    }
    co_await engine::NextFrame();
    RepeatStep();
  }
}
