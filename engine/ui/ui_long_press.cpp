/*
 * OnPress records the start of a press, Update turns it into a hold once enough time has passed,
 * and release or disabling ends it. fired_ pairs the calls: a closing one is raised only after an
 * opening one.
 */
#include "engine/ui/ui_long_press.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"

namespace engine {

UILongPress* UILongPress::Get(GameObject* go) {
  if (go == nullptr) return nullptr;
  if (auto* existing = go->GetComponent<UILongPress>()) return existing;
  return go->AddComponent<UILongPress>();
}

void UILongPress::OnPress(bool isPressed) {
  if (isPressed) {
    pressed_ = true;
    fired_ = false;
    draggedOut_ = false;
    pressTime_ = Time::realtimeSinceStartup();
    return;
  }
  pressed_ = false;
  if (!fired_) return;
  // Cleared before the callback, so a handler that disables this object does not get a second
  // closing call from OnDisable.
  fired_ = false;
  onLongPress.Invoke(false, draggedOut_);
}

void UILongPress::Update() {
  if (!pressed_ || fired_ || Time::realtimeSinceStartup() - pressTime_ < holdSeconds) return;
  fired_ = true;
  onLongPress.Invoke(true, false);
}

// A hidden object cannot be released any more: a tip it opened closes with it.
void UILongPress::OnDisable() {
  pressed_ = false;
  if (!fired_) return;
  fired_ = false;
  onLongPress.Invoke(false, true);
}

}  // namespace engine
