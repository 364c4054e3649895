#pragma once
// Jitters its object around where it stood when a shake was asked for: each frame the object is
// put at a random point inside a sphere whose radius starts at the camera's intensity and falls by
// `shakeDecay` per frame (not per second) until it reaches 0. The object is not put back after the
// last jitter; whatever moves it goes on from there. Main thread only.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/motion_math.h"

class ScreenShake : public engine::Behaviour {
 public:
  ScreenShake() = default;
  ScreenShake(const ScreenShake& o) : engine::Behaviour(o), shakeDecay(o.shakeDecay) {}

  // The camera's shake intensity, read when a shake begins; none reads 0.
  std::function<float()> cameraIntensity;
  bool screenShake = false;
  float shakeIntensity = 0.0f;
  float shakeDecay = 0.1f;
  engine::Vector3 originPosition;

  void Shake();
  // One frame's step (Update runs it).
  void Step();

 protected:
  void Update() override { Step(); }
};
