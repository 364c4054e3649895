#pragma once
// Keeps a HUD node over a world node: each late update the target's point, seen through the world
// camera, becomes the node's place under the UI camera. While the point is behind the camera or
// off the screen the node's children are hidden, and shown again once it is back. Without a world
// camera of its own it follows through the main camera.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Camera;
class GameObject;
class Transform;

class UIFollowTarget : public Behaviour {
 public:
  UIFollowTarget() = default;
  UIFollowTarget(const UIFollowTarget&) = default;

  ObjectRef<Camera> gameCamera;
  ObjectRef<Transform> target;
  // Added to the followed point in the parent's units (a badge that stands above the name).
  Vector2 offset;

  // Whether the target was on the screen at the last placement.
  bool isVisible() const { return visible_; }
  // The screen point (pixels from the bottom-left) a node of the UI layer stands at, by the UI
  // camera; the node's own coordinates without a UI camera.
  static Vector2 ScreenPointOf(const GameObject& hudNode);
  // One placement, as a late update makes it.
  void Follow();

 protected:
  void LateUpdate() override { Follow(); }

 private:
  void SetChildrenVisible(bool visible);
  bool visible_ = true;
  std::vector<ObjectRef<GameObject>> hidden_;
};

}  // namespace engine
