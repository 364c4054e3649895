/*
 * Puts the name of a pet's ability on its button and passes the same ability to the details panel,
 * which a click on the button unfolds. FillPetInfo blanks the label first, so a name from the
 * previous pet never stays. It hides the button for a species without abilities but does not show
 * it again for the next pet.
 */
#include "battle/ui/fight_pet_ability_container.h"

#include "battle/object/pet_object.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/attr/pet_ability_more_info_container.h"

FightPetAbilityContainer::FightPetAbilityContainer(engine::GameObject* _parentGO)
    : parentGO(_parentGO), petAbilityLabel(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NewLabel")) {
  // Made before the null check below, so the click handler and FillPetInfo can use the pointer
  // without testing it.
  abilityInfoContainer =
      std::make_unique<PetAbilityMoreInfoContainer>(EngineExtends::FindChildWithPath(_parentGO, "AbilityMoreInfoContainer"));
  abilityInfoContainer->SetVisible(false);
  if (_parentGO == nullptr) return;
  auto* button = _parentGO->GetComponent<engine::UIButton>();
  // The handler holds this, so the object has to live as long as the button can be clicked.
  if (button != nullptr) button->onClick.Add([this] { abilityInfoContainer->SetVisible(true); });
}

FightPetAbilityContainer::~FightPetAbilityContainer() = default;

void FightPetAbilityContainer::Clear() {
  if (petAbilityLabel) petAbilityLabel->SetText("");
}

void FightPetAbilityContainer::FillPetInfo(const PetObject* _pet) {
  Clear();
  // A null pet only blanks the label; the stored id and the visibility stay as they were.
  if (_pet == nullptr) return;
  petObjId = _pet->GetID();
  const PetConfig* species = _pet->GetPetCfg();
  if (species == nullptr || species->Ability.empty()) {
    SetVisible(false);
    return;
  }
  const auto ability = static_cast<ePetAbilityType>(_pet->GetAbilityType());
  // An ability without a table row leaves the label blank, but the details panel is still given
  // the ability.
  if (const PetAbilityConfig* row = PetAbilityConfigMgr::Instance().GetConfig(ability)) {
    if (petAbilityLabel) petAbilityLabel->SetText(row->Name.value_or(""));
  }
  abilityInfoContainer->ShowPetAbility(ability);
}

void FightPetAbilityContainer::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

bool FightPetAbilityContainer::IsVisible() const { return parentGO && parentGO->activeSelf(); }
