#pragma once
// Animates a panel part between an open and a closed look: resizes one sprite and moves another
// along a curve over a fixed time. The owner flips isOpen; the change is seen on the next frame.
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_callback.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"

class UIOpenCloseAnimate : public engine::Behaviour {
 public:
  engine::UICallback<bool> OnAnimateFinishedAction;
  engine::ObjectRef<engine::UISprite> changeSizeSprite;
  engine::Vector2 openSize;
  engine::Vector2 closeSize;
  engine::ObjectRef<engine::UISprite> changePosSprite;
  engine::Vector3 openPos;
  engine::Vector3 closePos;
  float animateSeconds = 1.0f;
  engine::TweenCurve animationCurve;
  bool isOpen = true;

  // Closed at once, without the end event.
  void Reset();
  bool IsAnimated() const {
    HOTFIX_RET(UIOpenCloseAnimate, IsAnimated);
    return isAnimated;
  }

 protected:
  void Update() override;

 private:
  void HandleAnimate(float passedTime);
  bool lastIsOpen = true;
  float trigger = 0.0f;
  bool isAnimated = false;
};
