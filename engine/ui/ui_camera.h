#pragma once
// The pointer side of the UI: the screen size, the camera's hit test, and the driver through which
// tests (and a person at the terminal) press, click and drag widgets found by path.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/screen.h"

namespace engine {

class GameObject;

// The display the UI is laid out for, in pixels; 1920 x 1080 until the app says otherwise.
// Hit tests the colliders below the camera's root. UI world units are screen pixels with the
// origin at the centre of the screen, scaled by the camera object's own scale.
class UICamera : public Behaviour {
 public:
  // The object that a pointer at a screen position (pixels from the bottom-left) hits: among the
  // enabled colliders on active objects below the camera's root whose rectangle holds the point
  // and whose panels' clip regions show it, the one drawn on top (panel depth, then widget
  // depth; the later one in the tree among equals). Null when nothing is hit.
  GameObject* Raycast(Vector2 screenPos) const;
  Vector3 ScreenToWorld(Vector2 screenPos) const;
  // The first live camera, or null.
  static UICamera* main();
  // The object the mouse lies over, by the first camera's hit test; null without a mouse
  // position or a camera.
  static GameObject* hoveredObject();
  // Whether a current touch or the mouse lies over an object the first camera hits.
  static bool isOverUI();
};

// Pointer events by object path ("UI Root/LoginUI/StartButton": the first segment names a root
// object). Each call returns false, with a log line, when the object is missing, inactive, or has
// no enabled collider (it cannot be hit), and delivers nothing then.
class UIDriver {
 public:
  static GameObject* Find(std::string_view path);
  static bool Press(std::string_view path, bool isPressed);
  // Press, release and click.
  static bool Click(std::string_view path);
  static bool Click(GameObject* go);
  // A click at an offset from the object's centre, in the object's own units.
  static bool Click(GameObject* go, Vector2 localOffset);
  // Where the pointer of the latest press or click lay, in UI world units: the clicked object's
  // centre (plus the offset given), or the camera's point under a screen position.
  static Vector3 pointerPosition();
  // Drag start, one drag of `delta` pixels, drag end, delivered to the nearest object at or above
  // the target that takes drags (a scroll view below the item, a slider).
  static bool Drag(std::string_view path, Vector2 delta);
  // The same drag held: press, drag start and the drag now; EndDrag delivers the drag end and the
  // release to the same receiver later (a held stick moves on the frames between). A new
  // BeginDrag ends a held one first. EndDrag without a held drag, or after its object went, is false.
  static bool BeginDrag(std::string_view path, Vector2 delta);
  static bool EndDrag();
  // A click where the UI camera's hit test lands; false when it hits nothing.
  static bool ClickAt(Vector2 screenPos);
  // Whether the object can take pointer events now.
  static bool IsHittable(const GameObject* go);
};

}  // namespace engine
