/*
 * Binds one cell of the picker to its layout object and fills it from a pet record. Init finds the
 * parts and sets one click handler; Refresh then swaps the record, position and callback that this
 * handler works with. The chosen state lives in the mark object's active flag, with no separate
 * copy.
 */
#include "pet/ui/select_pet_grid_item.h"

#include <string>

#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "pet/ui/widgets/pet_sort_key.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void SelectPetGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, false);
  markSprite = EngineExtends::FindChildWithPath(_parentGO, "MarkSprite");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    if (onSelectAction) onSelectAction(this);
  });
  SetCheck(false);
}

void SelectPetGridItem::Refresh(PetInfoPtr _petInfo, PetContainerPos _pos, std::int32_t _sortType, OnSelect _onSelect) {
  if (_petInfo == nullptr) return;
  msgPetInfo = std::move(_petInfo);
  petContainerPos = _pos;
  onSelectAction = std::move(_onSelect);
  const pb::MsgPetInfo& pet = *msgPetInfo;
  // Record and callback are already stored here, so a pet without a species row can still be
  // tapped and reported.
  if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid())) == nullptr) return;
  petIconWidget->Refresh(msgPetInfo);
  SetName(std::to_string(PetSortKey::GetKey(_sortType, pet.star(), pet.level())));
}

void SelectPetGridItem::Clear() {
  IGridItemValue::Clear();
  SetCheck(false);
  msgPetInfo = nullptr;
  // The icon exists only after Init, hence the check.
  if (petIconWidget) petIconWidget->Clear();
}

void SelectPetGridItem::SetCheck(bool _check) {
  if (engine::GameObject* mark = markSprite.Get()) mark->SetActive(_check);
}

bool SelectPetGridItem::IsCheck() const {
  const engine::GameObject* mark = markSprite.Get();
  return mark != nullptr && mark->activeSelf();
}
