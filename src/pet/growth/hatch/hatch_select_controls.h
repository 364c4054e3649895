#pragma once
// Small null-safe setters shared by the parts of the hatch selection screen: a template may lack
// any control, and a part then shows nothing there.
#include <cstdint>
#include <string>

#include "config/tables/pet_config.h"
#include "engine/core/object.h"
#include "engine/ui/ui_controls.h"
#include "proto/pet.pb.h"

namespace hatch_select {

inline const PetConfig* Species(const pb::MsgPetInfo& pet) {
  return PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
}

inline void SetText(const engine::ObjectRef<engine::UILabel>& label, const std::string& text) {
  if (engine::UILabel* l = label.Get()) l->SetText(text);
}

inline void Shown(const engine::ObjectRef<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

inline bool Active(const engine::ObjectRef<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g != nullptr && g->activeSelf();
}

}  // namespace hatch_select
