#pragma once
// Small steps the pet screen's panels share: null-safe widget changes (a widget or object the
// template lacks is skipped), the floating hint and the function-unlock question through the pet
// ports (unset: no hint, every function locked).
#include <string>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "pet/pet_ports.h"

namespace pet_ui {

inline void Shown(const engine::ObjectRef<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
template <class W>
void Shown(const engine::ObjectRef<W>& w, bool on) {
  EngineExtends::SetActive(w.Get(), on);
}
template <class W>
void Text(const engine::ObjectRef<W>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}
// Shows or hides the label's parent (the row it names).
template <class W>
void ShownParent(const engine::ObjectRef<W>& label, bool on) {
  if (!label) return;
  if (engine::Transform* parent = label->transform()->parent()) parent->gameObject()->SetActive(on);
}

inline void Hint(const std::string& text) {
  if (const auto& hints = PetPorts::Instance().hints) hints->ShowHint(text, nullptr);
}
inline bool IsFunctionOpen(eFunctionTokenType type) {
  const auto& functions = PetPorts::Instance().functions;
  return functions && functions->IsFunctionOpen(type);
}

}  // namespace pet_ui
