/*
 * Forwards pointer events to subscribers with the object they happened on, so one handler can
 * serve several objects.
 */
#include "engine/ui/ui_event_receiver.h"

#include "engine/core/game_object.h"

namespace engine {

UIEventListener* UIEventListener::Get(GameObject* go) {
  if (go == nullptr) return nullptr;
  // Reusing the existing listener keeps earlier subscriptions.
  if (auto* l = go->GetComponent<UIEventListener>()) return l;
  return go->AddComponent<UIEventListener>();
}

void UIEventListener::OnPress(bool isPressed) { onPress.Invoke(gameObject(), isPressed); }
void UIEventListener::OnClick() { onClick.Invoke(gameObject()); }
void UIEventListener::OnDrag(Vector2 delta) { onDrag.Invoke(gameObject(), delta); }

}  // namespace engine
