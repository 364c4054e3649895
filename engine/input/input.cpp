/*
 * Turns input reported at any moment into a state that holds still for a frame. Reporting
 * functions such as BeginTouch and SetKey only queue a Pending; Input::BeginFrame, hooked to the
 * frame driver's early update, clears the previous frame's edges and deltas, applies the queue in
 * order of arrival and then raises touchStart and keyDown. The query functions read the result
 * from one shared InputState. Cursor visibility bypasses the queue and changes at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <set>

#include "engine/core/process_global.h"
#include "engine/time/frame_driver.h"

namespace engine {

namespace {

// One queued report of any kind. The id is a finger, button or key; position holds an offset for
// MouseScroll and a place for touches and mouse moves; down matters only for MouseButton and Key.
struct Pending {
  enum class Kind : std::uint8_t { TouchBegin, TouchMove, TouchEnd, TouchCancel, MouseMove, MouseButton, MouseScroll, Key };
  Kind kind;
  std::int32_t id = 0;
  Vector2 position{};
  bool down = false;
};

struct InputState {
  // Subscribes for as long as the state exists. Copying is disabled because a copy would remove
  // the same token a second time.
  InputState() { token = FrameDriver::Instance().earlyUpdate.Add([] { Input::BeginFrame(); }); }
  ~InputState() { FrameDriver::Instance().earlyUpdate.Remove(token); }
  InputState(const InputState&) = delete;
  InputState& operator=(const InputState&) = delete;

  Event<>::Token token = 0;
  std::vector<Pending> pending;
  std::vector<Touch> touches;
  bool mousePresent = false;
  Vector2 mousePosition;
  Vector2 mouseDelta;
  Vector2 scroll;
  bool cursorVisible = true;
  // The first set of each row holds what is down now; the other two hold only this frame's presses
  // and releases.
  std::set<std::int32_t> buttons, buttonsDown, buttonsUp;
  std::set<std::int32_t> keys, keysDown, keysUp;
  Event<Vector2> touchStart;
  Event<KeyCode> keyDown;
};

InputState& State() { return ProcessGlobal<InputState>(); }

Touch* FindTouch(InputState& s, std::int32_t id) {
  for (Touch& t : s.touches) {
    // Finished touches are passed over, so a finger lifted and set down again within one frame
    // gets a new entry beside the ended one. The pointer holds only until touches next changes
    // size.
    if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
  }
  return nullptr;
}

void Press(std::set<std::int32_t>& held, std::set<std::int32_t>& down, std::set<std::int32_t>& up, std::int32_t id,
           bool isDown) {
  // Only a real change makes an edge: a repeated press finds the id already held and adds nothing.
  // Press and release of key 5 in one frame leave it in both down and up, but not in held.
  if (isDown && held.insert(id).second) down.insert(id);
  if (!isDown && held.erase(id) > 0) up.insert(id);
}

}  // namespace

void Input::BeginFrame() {
  InputState& s = State();
  // An ended touch stays visible for the frame that ended it and is dropped here, before new
  // events are applied.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2();
  }
  s.buttonsDown.clear();
  s.buttonsUp.clear();
  s.keysDown.clear();
  s.keysUp.clear();
  s.mouseDelta = Vector2();
  s.scroll = Vector2();
  std::vector<Pending> events = std::move(s.pending);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  s.pending.clear();
  for (const Pending& e : events) {
    switch (e.kind) {
      case Pending::Kind::TouchBegin:
        if (FindTouch(s, e.id) == nullptr) s.touches.push_back(Touch{e.id, e.position, Vector2(), TouchPhase::Began});
        break;
      case Pending::Kind::TouchMove:
        if (Touch* t = FindTouch(s, e.id)) {
          // Several moves in a frame add up: from x = 0 to 3 and then 5 gives 3 + 2 = 5.
          t->deltaPosition += e.position - t->position;
          t->position = e.position;
          // A touch that moves in its first frame stays Began, or touchStart below would miss it.
          if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        }
        break;
      case Pending::Kind::TouchEnd:
      case Pending::Kind::TouchCancel:
        if (Touch* t = FindTouch(s, e.id)) {
          t->phase = e.kind == Pending::Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
        }
        break;
      case Pending::Kind::MouseMove:
        // The first position ever given is where the mouse appears, not a movement.
        if (s.mousePresent) s.mouseDelta += e.position - s.mousePosition;
        s.mousePresent = true;
        s.mousePosition = e.position;
        break;
      case Pending::Kind::MouseScroll:
        s.scroll += e.position;
        break;
      case Pending::Kind::MouseButton:
        Press(s.buttons, s.buttonsDown, s.buttonsUp, e.id, e.down);
        break;
      case Pending::Kind::Key:
        Press(s.keys, s.keysDown, s.keysUp, e.id, e.down);
        break;
    }
  }
  // Copies: a handler may inject more input, which waits for the next frame.
  std::vector<Vector2> began;
  for (const Touch& t : s.touches) {
    if (t.phase == TouchPhase::Began) began.push_back(t.position);
  }
  // Handlers run after the whole queue is applied, so they see the finished state of the frame,
  // touches before keys.
  const std::set<std::int32_t> keysDown = s.keysDown;
  for (const Vector2& at : began) s.touchStart.Invoke(at);
  for (const std::int32_t key : keysDown) s.keyDown.Invoke(static_cast<KeyCode>(key));
}

Event<Vector2>& Gestures::touchStart() { return State().touchStart; }
Event<KeyCode>& GuiEvents::keyDown() { return State().keyDown; }

std::int32_t Input::touchCount() { return static_cast<std::int32_t>(State().touches.size()); }

Touch Input::GetTouch(std::int32_t index) {
  const auto& t = State().touches;
  // An index out of range, negative included, gives a default Touch.
  return index >= 0 && static_cast<std::size_t>(index) < t.size() ? t[static_cast<std::size_t>(index)] : Touch{};
}

const std::vector<Touch>& Input::touches() { return State().touches; }
bool Input::mousePresent() { return State().mousePresent; }
Vector2 Input::mousePosition() { return State().mousePosition; }
bool Input::GetMouseButton(std::int32_t button) { return State().buttons.contains(button); }
bool Input::GetMouseButtonDown(std::int32_t button) { return State().buttonsDown.contains(button); }
bool Input::GetMouseButtonUp(std::int32_t button) { return State().buttonsUp.contains(button); }
float Input::GetAxis(std::string_view name) {
  // Mouse axes are the frame's movement scaled down: 20 units give about 2. Other names read as 0.
  if (name == "Mouse X") return State().mouseDelta.x * 0.1f;
  if (name == "Mouse Y") return State().mouseDelta.y * 0.1f;
  return 0.0f;
}
Vector2 Input::mouseScrollDelta() { return State().scroll; }
bool Input::GetKey(KeyCode key) { return State().keys.contains(static_cast<std::int32_t>(key)); }
bool Input::GetKeyDown(KeyCode key) { return State().keysDown.contains(static_cast<std::int32_t>(key)); }
bool Input::GetKeyUp(KeyCode key) { return State().keysUp.contains(static_cast<std::int32_t>(key)); }
// True for as long as something is held, mouse buttons included; touches do not count.
bool Input::anyKey() { return !State().keys.empty() || !State().buttons.empty(); }

std::optional<Vector2> Input::pointerPosition() {
  const InputState& s = State();
  // A touch takes precedence over the mouse, and one that ended this frame still counts, so its
  // last position can be read on release. There is no value until a touch or mouse position has
  // arrived.
  if (!s.touches.empty()) return s.touches.front().position;
  if (s.mousePresent) return s.mousePosition;
  return std::nullopt;
}

void Input::BeginTouch(std::int32_t fingerId, Vector2 position) {
  State().pending.push_back({Pending::Kind::TouchBegin, fingerId, position});
}
void Input::MoveTouch(std::int32_t fingerId, Vector2 position) {
  State().pending.push_back({Pending::Kind::TouchMove, fingerId, position});
}
void Input::EndTouch(std::int32_t fingerId) { State().pending.push_back({Pending::Kind::TouchEnd, fingerId}); }
void Input::CancelTouch(std::int32_t fingerId) { State().pending.push_back({Pending::Kind::TouchCancel, fingerId}); }
void Input::SetMousePosition(Vector2 position) { State().pending.push_back({Pending::Kind::MouseMove, 0, position}); }
void Input::SetMouseButton(std::int32_t button, bool isDown) {
  State().pending.push_back({Pending::Kind::MouseButton, button, Vector2(), isDown});
}
void Input::ScrollMouse(Vector2 delta) { State().pending.push_back({Pending::Kind::MouseScroll, 0, delta}); }
void Input::SetKey(KeyCode key, bool isDown) {
  State().pending.push_back({Pending::Kind::Key, static_cast<std::int32_t>(key), Vector2(), isDown});
}

bool Cursor::visible() { return State().cursorVisible; }
void Cursor::SetVisible(bool value) { State().cursorVisible = value; }

}  // namespace engine
