#pragma once
// The control lookups and the show-or-hide the map widgets share; each does nothing for a
// missing object.
#include <string_view>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"

namespace map_widget {

template <class T>
T* Control(engine::GameObject* root, std::string_view path) {
  return root != nullptr ? EngineExtends::GetChildControl<T>(root, path) : nullptr;
}

inline engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
  return root != nullptr ? EngineExtends::FindChildWithPath(root, path) : nullptr;
}

inline void SetActive(engine::GameObject* go, bool active) {
  if (go != nullptr && go->activeSelf() != active) go->SetActive(active);
}

}  // namespace map_widget
