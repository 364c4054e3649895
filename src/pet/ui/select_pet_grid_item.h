#pragma once
// A cell of the bag pet picker: a square pet icon with the chosen mark. A pet cell takes the pet's
// sort key as its object name; an empty filler cell keeps its name. The picker's grid owns the
// cell; main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "pet/manager/pet_container_pos.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "ui/widgets/list_item_value.h"

class SelectPetGridItem : public IGridItemValue {
 public:
  using PetInfoPtr = PetIconWidget::PetInfoPtr;
  using OnSelect = std::function<void(SelectPetGridItem*)>;

  void Init(engine::GameObject* _parentGO) override;
  // Nothing for no record; a species without a row keeps the cell's look and name.
  void Refresh(PetInfoPtr _petInfo, PetContainerPos _pos, std::int32_t _sortType, OnSelect _onSelect);
  void Clear() override;
  void SetCheck(bool _check);
  bool IsCheck() const;
  const PetInfoPtr& GetMsgPetInfo() const { return msgPetInfo; }
  PetContainerPos GetPetContainerPos() const { return petContainerPos; }
  PetIconWidget* GetPetIconWidget() const { return petIconWidget.get(); }

 private:
  PetInfoPtr msgPetInfo;
  PetContainerPos petContainerPos;
  OnSelect onSelectAction;
  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::GameObject> markSprite;
};
