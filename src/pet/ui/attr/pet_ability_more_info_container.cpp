/*
 * Looks up an ability row and writes its name and description into two labels. The record overload
 * converts its ability number and forwards to the enum overload, so both share one lookup and one
 * missing-row rule. Neither changes visibility.
 */
#include "pet/ui/attr/pet_ability_more_info_container.h"

#include "config/tables/pet_evolution_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "proto/pet.pb.h"

PetAbilityMoreInfoContainer::PetAbilityMoreInfoContainer(engine::GameObject* _parentGO)
    : PetAttrGuidePopup(_parentGO, kCloseGuideId),
      abilityNameLabel(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetAbilityContainer/AbilityNameLabel")),
      abilityInfoLabel(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetAbilityContainer/AbilityLabel")) {
  HOTFIX_CTOR(PetAbilityMoreInfoContainer, ctor, _parentGO);
}

void PetAbilityMoreInfoContainer::ShowPetAbility(ePetAbilityType _abilityType) {
  HOTFIX_VOID(PetAbilityMoreInfoContainer, ShowPetAbility_0, _abilityType);
  const PetAbilityConfig* row = PetAbilityConfigMgr::Instance().GetConfig(_abilityType);
  // Leaving before either label is touched keeps the earlier name and description together as a
  // pair.
  if (row == nullptr) return;
  // An absent cell becomes an empty string, so the previous ability's text does not linger.
  if (engine::UILabel* l = abilityNameLabel.Get()) l->SetText(row->Name.value_or(""));
  if (engine::UILabel* l = abilityInfoLabel.Get()) l->SetText(row->Describe.value_or(""));
}

void PetAbilityMoreInfoContainer::ShowPetAbility(const pb::MsgPetInfo* _petInfo) {
  HOTFIX_VOID(PetAbilityMoreInfoContainer, ShowPetAbility_1, _petInfo);
  if (_petInfo != nullptr) ShowPetAbility(static_cast<ePetAbilityType>(_petInfo->abilitytype()));
}
