#pragma once
// The stage that shows one pet under its anchor "PetPos", turned to the camera a frame after it
// is built. A shiny pet gets the shiny sparkle once per species in a row: showing the same shiny
// species again adds none. Main thread only.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "ui/widgets/ui3d_base_widget.h"
#include "ui/widgets/ui_create_pet_info.h"

class UI3dPetWidget : public UI3dBaseWidget {
 public:
  static constexpr const char* kStagePath = "Component/UI3DPos";
  static constexpr const char* kStageName = "PetObjectPos";
  static constexpr std::int32_t kShinyEffectId = 19200;

  explicit UI3dPetWidget(engine::Vector3 _localPos, float _scale = 1.0f);

  void SetPetPosGOPosition(engine::Vector3 _localPos);
  void SetPetPosGOScale(engine::Vector3 _scale);
  // Nothing on a hidden stage; a species without a model shows nothing (logged).
  void ShowPet(const UICreatePetInfo& _petInfo, const engine::Color& _color);

  engine::Transform* GetPetPosTs() const { return petPosTs.Get(); }
  std::uint32_t GetLastShinyPetCfgId() const { return lastShinyPetCfgId; }

 private:
  void AddShinyEffect(engine::GameObject* _model, std::uint32_t _petCfgId);

  engine::ObjectRef<engine::Transform> petPosTs;
  std::uint32_t lastShinyPetCfgId = 0;
};
