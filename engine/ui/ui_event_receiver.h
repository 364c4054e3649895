#pragma once
// Pointer events as the UI camera and the UI driver deliver them to the components of the object
// under the pointer. A component that reacts derives from UIEventReceiver as well as from its
// engine base; only enabled behaviours on active objects receive.
#include "engine/core/math.h"
#include "engine/ui/ui_callback.h"
#include "engine/core/component.h"

namespace engine {

class GameObject;

class UIEventReceiver {
 public:
  virtual ~UIEventReceiver() = default;
  virtual void OnPress(bool /*isPressed*/) {}
  virtual void OnClick() {}
  // Drags go to the nearest object (this one or up the parents) with a receiver that wants them.
  virtual bool WantsDrag() const { return false; }
  virtual void OnDragStart() {}
  virtual void OnDrag(Vector2 /*delta*/) {}
  virtual void OnDragEnd() {}
};

// Plain per-object event hooks for code that wants a click without a button.
class UIEventListener : public Behaviour, public UIEventReceiver {
 public:
  static UIEventListener* Get(GameObject* go);

  UICallback<GameObject*> onClick;
  UICallback<GameObject*, bool> onPress;
  UICallback<GameObject*, Vector2> onDrag;

  void OnPress(bool isPressed) override;
  void OnClick() override;
  bool WantsDrag() const override { return onDrag.HasSubscribers(); }
  void OnDrag(Vector2 delta) override;
};

}  // namespace engine
