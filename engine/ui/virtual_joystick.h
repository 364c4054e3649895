#pragma once
// An on-screen stick on a UI widget (with a collider, so the pointer reaches it). A press grabs it
// (move-start); drags move the thumb, held within `radius` pixels of the centre; every frame while
// it is held with the thumb beyond the dead zone, move carries the direction (thumb / radius, so
// unit length at the rim); the release, or the widget going inactive while held, raises move-end.
// Main thread only.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/ui_event_receiver.h"

namespace engine {

class VirtualJoystick : public Behaviour, public UIEventReceiver {
 public:
  float radius = 100.0f;
  // The share of the radius within which the thumb counts as centred.
  float deadZone = 0.1f;

  Event<> onMoveStart;
  Event<Vector2> onMove;
  Event<> onMoveEnd;

  bool held() const { return held_; }
  Vector2 thumb() const { return thumb_; }
  Vector2 direction() const;

  void OnPress(bool isPressed) override;
  bool WantsDrag() const override { return true; }
  void OnDrag(Vector2 delta) override;
  void Update() override;
  void OnDisable() override;

 private:
  void Release();

  bool held_ = false;
  Vector2 thumb_;
};

}  // namespace engine
