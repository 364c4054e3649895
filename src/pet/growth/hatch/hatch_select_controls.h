#pragma once
// Small null-safe setters shared by the parts of the hatch selection screen: a template may lack
// any control, and a part then shows nothing there.
#include <cstdint>
#include <string>

#include "config/tables/pet_config.h"
#include "engine/core/object.h"
#include "engine/ui/ui_controls.h"
#include "proto/pet.pb.h"
#include "ui/widgets/widget_tools.h"

namespace hatch_select {

inline const PetConfig* Species(const pb::MsgPetInfo& pet) {
  return PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
}

using widget_tools::SetActive;
using widget_tools::SetText;

inline bool Active(const engine::ObjectRef<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g != nullptr && g->activeSelf();
}

}  // namespace hatch_select
