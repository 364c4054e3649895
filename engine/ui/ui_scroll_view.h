#pragma once
// A scroll view moves its clipped panel over its content as the pointer drags; a spring panel
// moves a panel smoothly to a target position (centring, restricting, list jumps).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_callback.h"
#include "engine/ui/ui_event_receiver.h"

namespace engine {

class GameObject;
class UIPanel;

class SpringPanel : public Behaviour {
 public:
  Vector3 target;
  float strength = 10.0f;
  UICallback<> onFinished;
  static SpringPanel* current;

  // Springs the panel of `go` to the local position `pos`; returns the spring (enabled).
  static SpringPanel* Begin(GameObject* go, Vector3 pos, float strength);

 protected:
  void Update() override;
};

class UIScrollView : public Behaviour, public UIEventReceiver {
 public:
  enum class Movement : std::uint8_t { Horizontal, Vertical, Unrestricted };
  Movement movement = Movement::Horizontal;
  // Springs the content back inside the clip region after a drag.
  bool restrictWithinPanel = true;
  // Share of the drag speed kept per second after release; 0 stops at once.
  float momentumAmount = 35.0f;

  UICallback<> onDragStarted;
  UICallback<> onDragFinished;
  // Each move the view makes by a drag or by its momentum after one.
  UICallback<> onMomentumMove;
  // The view came to rest after a drag (its momentum spent).
  UICallback<> onStoppedMoving;

  UIPanel* panel() const;
  // Moves the view by a local offset (the panel's position one way, its clip offset the other).
  void MoveRelative(Vector3 relative);
  // Back to the start of the content (top for vertical, left for horizontal), at once.
  void ResetPosition();
  // Springs (or moves, with `instant`) the content back inside the clip region; false when it
  // was already inside.
  bool RestrictWithinBounds(bool instant);
  // The content's bounds in the panel's local space.
  Rect bounds() const;
  bool isDragging() const { return dragging_; }

  bool WantsDrag() const override { return true; }
  void OnPress(bool isPressed) override;
  void OnDragStart() override;
  void OnDrag(Vector2 delta) override;
  void OnDragEnd() override;

 protected:
  void Update() override;

 private:
  Vector3 Constrain(Vector2 delta) const;
  Vector3 ConstrainOffset() const;
  bool dragging_ = false;
  Vector3 momentum_;
};

}  // namespace engine
