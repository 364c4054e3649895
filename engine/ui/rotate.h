#pragma once
// Keeps an object turning: every frame it rotates about its own axes by axis x frame time x rate
// degrees (a preview model turning on its stand).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Rotate : public Behaviour {
 public:
  Rotate() = default;
  Rotate(const Rotate&) = default;

  Vector3 axis;
  float rate = 1.0f;

  // One turn of `dt` seconds.
  void Step(float dt);

 protected:
  void Update() override;
};

}  // namespace engine
