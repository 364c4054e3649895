#pragma once
// The pop-up of an ability: its name and description. Its owner shows it; it hides itself by its
// "BlurButton" or when the tutorial passes guide step 10. Main thread.
#include "config/tables/pet_config.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/attr/pet_attr_guide_popup.h"

namespace pb {
class MsgPetInfo;
}

class PetAbilityMoreInfoContainer : public PetAttrGuidePopup {
 public:
  static constexpr std::uint32_t kCloseGuideId = 10;

  explicit PetAbilityMoreInfoContainer(engine::GameObject* _parentGO);

  // Nothing changes for an ability without a row.
  void ShowPetAbility(ePetAbilityType _abilityType);
  // The record's ability; nothing for no record.
  void ShowPetAbility(const pb::MsgPetInfo* _petInfo);

  engine::UILabel* GetAbilityNameLabel() const { return abilityNameLabel.Get(); }
  engine::UILabel* GetAbilityInfoLabel() const { return abilityInfoLabel.Get(); }

 private:
  engine::ObjectRef<engine::UILabel> abilityNameLabel;
  engine::ObjectRef<engine::UILabel> abilityInfoLabel;
};
