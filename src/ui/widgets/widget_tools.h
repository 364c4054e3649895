#pragma once
// The one-line widget helpers screens share: a child or a control by slash path, show or hide, a
// label's text. Each is null-safe: a missing object answers null or is left alone.
#include <string>
#include <string_view>
#include <utility>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"

namespace widget_tools {

inline engine::GameObject* Child(const engine::GameObject* root, std::string_view path) {
  return EngineExtends::FindChildWithPath(root, path);
}

template <class T>
T* Control(const engine::GameObject* root, std::string_view path) {
  return EngineExtends::GetChildControl<T>(root, path);
}

// Only a change reaches the engine: a full bag refreshes thousands of cells whose parts mostly
// keep their state.
inline void SetActive(engine::GameObject* go, bool active) {
  if (go != nullptr && go->activeSelf() != active) go->SetActive(active);
}
inline void SetActive(engine::Component* c, bool active) {
  if (c != nullptr) SetActive(c->gameObject(), active);
}
template <class T>
void SetActive(const engine::ObjectRef<T>& ref, bool active) {
  SetActive(ref.Get(), active);
}

inline void SetText(engine::UILabel* label, std::string text) {
  if (label != nullptr) label->SetText(std::move(text));
}
inline void SetText(const engine::ObjectRef<engine::UILabel>& label, std::string text) {
  SetText(label.Get(), std::move(text));
}

}  // namespace widget_tools
