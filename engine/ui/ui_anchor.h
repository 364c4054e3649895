#pragma once
// Keeps its object at a point of the screen or of another object. While enabled, each late update
// (and each Place call) moves the object's world position to the chosen side of the target
// (its widget's world rectangle, or its position when it has no widget) or, with no target, of
// the screen (in the root's space, which counts one unit per pixel), plus the pixel offset
// (x to the right, y up). Disabled, it leaves the object wherever it was put.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Transform;

class UIAnchor : public Behaviour {
 public:
  enum class Side { TopLeft, Top };

  UIAnchor() = default;
  UIAnchor(const UIAnchor&) = default;

  // None: the screen.
  ObjectRef<Transform> target;
  Side side = Side::Top;
  Vector2 pixelOffset;

  void Place();

 protected:
  void LateUpdate() override;
};

}  // namespace engine
