#pragma once
// A press held on an object: once the press has lasted holdSeconds of real time, onLongPress runs
// with true; the release after that runs it with false and whether the pointer was dragged off the
// object meanwhile. A press released earlier is a plain press (a click, for a button) and raises
// nothing. Works beside a button on the same object.
#include "engine/core/component.h"
#include "engine/ui/ui_callback.h"
#include "engine/ui/ui_event_receiver.h"

namespace engine {

class UILongPress : public Behaviour, public UIEventReceiver {
 public:
  float holdSeconds = 0.5f;
  // (true, false) when the hold is reached; (false, draggedOut) on its release.
  UICallback<bool, bool> onLongPress;

  static UILongPress* Get(GameObject* go);

  void OnPress(bool isPressed) override;
  void OnDragStart() override { draggedOut_ = pressed_; }
  bool IsHolding() const { return fired_; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  bool pressed_ = false;
  bool fired_ = false;
  bool draggedOut_ = false;
  float pressTime_ = 0.0f;
};

}  // namespace engine
