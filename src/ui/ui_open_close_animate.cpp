/*
 * Compares isOpen with the last seen value on each Update; a change starts the timing, later
 * frames blend the sprites through the curve, and the end raises the event. A flip during a run
 * starts again from the full opposite look.
 */
#include "ui/ui_open_close_animate.h"
#include "core/util/hotfix_hook.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"

void UIOpenCloseAnimate::Update() {
  if (isOpen != lastIsOpen) {
    lastIsOpen = isOpen;
    isAnimated = true;
    trigger = engine::Time::time();
  } else if (!isAnimated) {
    return;
  }
  const float elapsed = engine::Time::time() - trigger;
  if (elapsed < animateSeconds) {
    HandleAnimate(elapsed);
  } else if (isAnimated) {
    // Draws the exact end state, since a frame may land past animateSeconds.
    HandleAnimate(animateSeconds);
    isAnimated = false;
    OnAnimateFinishedAction.Invoke(isOpen);
  }
}

void UIOpenCloseAnimate::HandleAnimate(float passedTime) {
  const float a = animationCurve.Evaluate(passedTime / animateSeconds);
  const engine::Vector2 fromSize = isOpen ? closeSize : openSize;
  const engine::Vector2 toSize = isOpen ? openSize : closeSize;
  const engine::Vector3 fromPos = isOpen ? closePos : openPos;
  const engine::Vector3 toPos = isOpen ? openPos : closePos;
  if (changeSizeSprite) {
    changeSizeSprite->SetWidth(engine::Mathf::RoundToInt(fromSize.x + a * (toSize.x - fromSize.x)));
    changeSizeSprite->SetHeight(engine::Mathf::RoundToInt(fromSize.y + a * (toSize.y - fromSize.y)));
  }
  if (changePosSprite) changePosSprite->transform()->SetLocalPosition(fromPos + (toPos - fromPos) * a);
}

void UIOpenCloseAnimate::Reset() {
  HOTFIX_VOID(UIOpenCloseAnimate, Reset);
  isOpen = false;
  // Kept equal to isOpen, so the next Update sees no change.
  lastIsOpen = false;
  isAnimated = false;
  HandleAnimate(animateSeconds);
}
