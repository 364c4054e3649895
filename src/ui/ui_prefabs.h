#pragma once
// Shared screen parts ("CloseOnBlur", "ModalMask", "UIWindowAnimation", "MarkObject") built once
// from their templates into an inactive holder kept across scene loads; screens copy them.
#include <string>
#include <unordered_map>

#include "core/loop/singleton.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class UIPrefabs : public Singleton<UIPrefabs> {
 public:
  // The part loaded from the resource folder, or null (nothing cached then).
  engine::GameObject* Load(const std::string& folder, const std::string& name);

 private:
  engine::GameObject* Holder();
  engine::ObjectRef<engine::GameObject> holder_;
  std::unordered_map<std::string, engine::ObjectRef<engine::GameObject>> cache_;
};
