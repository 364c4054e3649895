#pragma once
// Springs its object's local position towards a target, a little more each frame (the same
// spring as the panels'), and switches itself off on arrival, raising onFinished once. Enable it
// after setting the target; a disabled one leaves the position alone. Main thread only.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_callback.h"

namespace engine {

// Frame-rate independent approach of `from` to `to`, in one-millisecond steps: the spring of the
// panels and of SpringPosition.
Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime);

class SpringPosition : public Behaviour {
 public:
  Vector3 target;
  float strength = 10.0f;
  UICallback<> onFinished;

  SpringPosition() = default;
  SpringPosition(const SpringPosition& o) : Behaviour(o), target(o.target), strength(o.strength) {}

  // Springs `go` to the local position `pos`: the object's spring (added when missing), enabled.
  static SpringPosition* Begin(GameObject* go, Vector3 pos, float strength);

 protected:
  void Update() override;
};

}  // namespace engine
