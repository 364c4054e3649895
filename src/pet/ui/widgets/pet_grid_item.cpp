/*
 * Shows one pet record in a grid cell and passes clicks on to the grid's handler. Init must run
 * first, since Refresh draws through the icon built there. The selection is held nowhere but in
 * the mark's active flag, which SetSelect writes and IsSelected reads.
 */
#include "pet/ui/widgets/pet_grid_item.h"

#include <string>

#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "pet/ui/widgets/pet_sort_key.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void PetGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, false);
  selectedSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectedSprite");
  // The handler is looked up at click time, so the latest Refresh decides who is called without
  // hooking the button again.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    if (onClickItemAction) onClickItemAction(this);
  });
}

void PetGridItem::Refresh(PetInfoPtr _petInfo, PetContainerPos _petPos, const PayPetExchangeCurrencyConfig* _config,
                          bool _isSelected, std::int32_t _sortType, OnClickItem _onClick) {
  petInfo = std::move(_petInfo);
  petPos = _petPos;
  config = _config;
  onClickItemAction = std::move(_onClick);
  const pb::MsgPetInfo* pet = petInfo.get();
  if (pet == nullptr || PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid())) == nullptr) return;
  petIconWidget->Refresh(petInfo);
  SetSelect(_isSelected);
  SetName(std::to_string(PetSortKey::GetKey(_sortType, pet->star(), pet->level())));
}

void PetGridItem::SetSelect(bool _selected) {
  if (engine::GameObject* s = selectedSprite.Get()) s->SetActive(_selected);
}

// Without a mark this stays false, even after SetSelect(true).
bool PetGridItem::IsSelected() const {
  const engine::GameObject* s = selectedSprite.Get();
  return s != nullptr && s->activeSelf();
}
