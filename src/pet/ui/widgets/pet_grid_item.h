#pragma once
// A cell of the pet pay-exchange lists: a square pet icon with a selection mark, the pet's place
// and its price row. The cell's object takes the pet's sort key as its name, so a grid sorted by
// PetSortKey::NameLess orders the cells. The grid owns the cell; main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "pet/manager/pet_container_pos.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "ui/widgets/list_item_value.h"

class PayPetExchangeCurrencyConfig;

class PetGridItem : public IGridItemValue {
 public:
  using PetInfoPtr = PetIconWidget::PetInfoPtr;
  using OnClickItem = std::function<void(PetGridItem*)>;

  void Init(engine::GameObject* _parentGO) override;
  // The values are kept in every case; the look changes only for a record with a species row.
  void Refresh(PetInfoPtr _petInfo, PetContainerPos _petPos, const PayPetExchangeCurrencyConfig* _config,
               bool _isSelected, std::int32_t _sortType, OnClickItem _onClick);
  void SetSelect(bool _selected);

  const PetInfoPtr& GetPetInfo() const { return petInfo; }
  PetContainerPos GetPetPos() const { return petPos; }
  const PayPetExchangeCurrencyConfig* GetPetExchangeConfig() const { return config; }
  PetIconWidget* GetPetIconWidget() const { return petIconWidget.get(); }
  bool IsSelected() const;

 private:
  OnClickItem onClickItemAction;
  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  PetInfoPtr petInfo;
  PetContainerPos petPos;
  const PayPetExchangeCurrencyConfig* config = nullptr;
};
