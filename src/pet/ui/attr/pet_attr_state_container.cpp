/*
 * Turns a pet's list of battle statuses into visible stat rows. The constructor finds each row's
 * value label by path and stores it under its status type, then hides all rows. Refresh hides them
 * again, writes and shows the rows for the statuses the pet reports, and lays the grid out anew.
 * The label map is the one link between a status type and its widget, so a type without an entry
 * is skipped.
 */
#include "pet/ui/attr/pet_attr_state_container.h"

#include <string>

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "pet/i_pet_fight_status_source.h"

namespace {

struct StateRow {
  std::uint32_t statusType;  // ePetFightStatusType
  const char* path;
};

constexpr StateRow kRows[] = {
    {10, "ScrollView/Grid/AttackState/ValueLabel"},       {11, "ScrollView/Grid/DefenseState/ValueLabel"},
    {12, "ScrollView/Grid/SpeficAttackState/ValueLabel"}, {13, "ScrollView/Grid/SpeficDefenseState/ValueLabel"},
    {14, "ScrollView/Grid/SpeedState/ValueLabel"},        {20, "ScrollView/Grid/HitRateState/ValueLabel"},
    {21, "ScrollView/Grid/DodgeRateState/ValueLabel"},
};

// The row is the label's parent.
void SetRowShown(engine::UILabel* label, bool shown) {
  if (label == nullptr) return;
  // Toggling the parent takes the whole row out of view, not just its number; a label with no
  // parent is toggled itself.
  engine::GameObject* row = label->gameObject()->parent();
  (row != nullptr ? row : label->gameObject())->SetActive(shown);
}

}  // namespace

PetAttrStateContainer::PetAttrStateContainer(engine::GameObject* _parentGO) : PetAttrPanel(_parentGO) {
  if (_parentGO != nullptr) {
    attrStateGrid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ScrollView/Grid");
    for (const StateRow& row : kRows) {
      if (auto* label = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, row.path)) {
        attrStateLabelDict[row.statusType] = label;
      }
    }
    HideAllRows();
  }
  HOTFIX_CTOR(PetAttrStateContainer, ctor, _parentGO);
}

void PetAttrStateContainer::HideAllRows() {
  for (auto& [type, label] : attrStateLabelDict) SetRowShown(label.Get(), false);
}

void PetAttrStateContainer::Refresh(const IPetFightStatusSource* _pet) {
  HOTFIX_VOID(PetAttrStateContainer, Refresh, _pet);
  // The loop below only turns rows on, so a stage shown last time and absent now would stay
  // visible without this.
  HideAllRows();
  if (_pet == nullptr) return;
  // A null pet returns before this, so GetPetObjId keeps answering with the last pet shown.
  petObjId = _pet->GetPetObjId();
  bool anyShown = false;
  for (const PetFightStatusValue& status : _pet->GetFightStatuses()) {
    // Types 15 to 19 pass this check but have no row, so the null label test drops them; 22 and up
    // stop here.
    if (status.type > kLastStageStatus) continue;
    engine::UILabel* label = GetStateLabel(status.type);
    if (label == nullptr) continue;
    label->SetText(std::to_string(status.value));
    SetRowShown(label, true);
    anyShown = true;
  }
  if (anyShown) {
    if (engine::UIGrid* grid = attrStateGrid.Get()) grid->Reposition();
  }
  SetVisable(anyShown);
}

engine::UILabel* PetAttrStateContainer::GetStateLabel(std::uint32_t _statusType) const {
  const auto it = attrStateLabelDict.find(_statusType);
  return it == attrStateLabelDict.end() ? nullptr : it->second.Get();
}
