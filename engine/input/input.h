#pragma once
// Touches, mouse and keys as the app or a test injects them. Injected events wait for the next
// frame: at its start they become that frame's state, so "went down this frame" reads true for
// exactly one frame and a touch shows Began, then Moved or Stationary, then Ended once each.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  std::int32_t fingerId = 0;
  Vector2 position;       // pixels from the bottom-left of the screen
  Vector2 deltaPosition;  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// Key codes by their usual values; letters and digits are their lower-case characters.
enum class KeyCode : std::int32_t {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = '0',
  Alpha9 = '9',
  A = 'a',
  F = 'f',
  Z = 'z',
  Delete = 127,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  F1 = 282,
  F12 = 293,
  LeftShift = 304,
  LeftControl = 306,
};

class Input {
 public:
  // Reading this frame's state.
  static std::int32_t touchCount();
  static Touch GetTouch(std::int32_t index);  // a default touch for an index out of range
  static const std::vector<Touch>& touches();
  static bool mousePresent();                 // a mouse position was ever given
  static Vector2 mousePosition();
  static bool GetMouseButton(std::int32_t button);
  static bool GetMouseButtonDown(std::int32_t button);
  static bool GetMouseButtonUp(std::int32_t button);
  // "Mouse X" and "Mouse Y": the mouse's movement this frame in pixels times 0.1; other names 0.
  static float GetAxis(std::string_view name);
  // The wheel's scroll this frame; y > 0 scrolls up.
  static Vector2 mouseScrollDelta();
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  // Where the player points: the first touch, else the mouse; none with neither.
  static std::optional<Vector2> pointerPosition();

  // Injection; each takes effect at the start of the next frame.
  static void BeginTouch(std::int32_t fingerId, Vector2 position);
  static void MoveTouch(std::int32_t fingerId, Vector2 position);
  static void EndTouch(std::int32_t fingerId);
  static void CancelTouch(std::int32_t fingerId);
  static void SetMousePosition(Vector2 position);
  static void SetMouseButton(std::int32_t button, bool isDown);
  static void ScrollMouse(Vector2 delta);
  static void SetKey(KeyCode key, bool isDown);
  // Applies what was injected as if a frame began; the frame driver calls it in its early phase.
  static void BeginFrame();
};

// The touch-gesture source: touch-start carries the position of each finger that went down, raised
// at the start of the frame in which the touch shows Began (after the frame's state is applied).
class Gestures {
 public:
  static Event<Vector2>& touchStart();
};

// GUI events of the frame: one key-down per key that went down, raised with the touch-start.
class GuiEvents {
 public:
  static Event<KeyCode>& keyDown();
};

// The system pointer's visibility, as the client last set it (a headless run only keeps the flag).
class Cursor {
 public:
  static bool visible();
  static void SetVisible(bool value);
};

}  // namespace engine
