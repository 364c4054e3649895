#pragma once
// Static helpers for the UI cameras, the UI root's coordinates and a button's usable state.
#include "engine/core/math.h"

namespace engine {
class Camera;
class GameObject;
class UIButton;
}  // namespace engine

class UITool {
 public:
  // The camera that renders the UI layer, found once and kept while it lives.
  static engine::Camera* GetUICamera();
  // The camera of the object tagged "MainCamera", found once and kept while it lives.
  static engine::Camera* GetMainCamera();
  // ((x - root x) / root scale x, (y - root y) / root scale y, 0) against the UI root object;
  // the position unchanged when there is no root.
  static engine::Vector3 GetUIRootPos(engine::Vector3 worldPos);
  // Normal (true) or disabled (false) at once, the button's collider switched with it.
  static void SetUIButton(engine::UIButton* button, bool isNormal);
  // The UI has a hovered object, or a touch or the mouse lies over a UI object.
  static bool IsPointerOverUIObject();
};
