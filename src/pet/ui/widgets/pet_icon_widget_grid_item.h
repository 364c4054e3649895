#pragma once
// A pet icon as an item of the keyed grid and of the multi-row wrap list: the list binds it to a
// copy of its item template, and a tap on the item calls the owner with the record it shows (none
// for an empty item). The list owns the item; main thread only.
#include <functional>
#include <memory>
#include <utility>

#include "pet/ui/widgets/pet_icon_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/list_item_value.h"

template <class Base>
class PetIconListItem : public Base {
 public:
  using PetInfoPtr = PetIconWidget::PetInfoPtr;
  using OnClick = std::function<void(PetInfoPtr)>;

  PetIconListItem(bool _isCircle, OnClick _onClick) : _isCircle(_isCircle), _onClick(std::move(_onClick)) {}

  void Init(engine::GameObject* _parentGO) override {
    Base::Init(_parentGO);
    _petIconWidget = std::make_unique<PetIconWidget>(_parentGO, _isCircle);
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
      if (_onClick) _onClick(_petInfo);
    });
  }
  void Refresh(PetInfoPtr _record) {
    _petInfo = std::move(_record);
    if (_petInfo) {
      _petIconWidget->Refresh(_petInfo);
    } else {
      _petIconWidget->Clear();
    }
  }
  void RefreshCustom(PetInfoPtr _record, bool _isSelect, bool _isBan) {
    _petInfo = std::move(_record);
    if (_petInfo) {
      _petIconWidget->RefreshCustom(_petInfo, _isSelect, _isBan);
    } else {
      _petIconWidget->Clear();
    }
  }
  void Clear() override {
    Base::Clear();
    _petInfo = nullptr;
    if (_petIconWidget) _petIconWidget->Clear();
  }

  PetIconWidget* GetPetIconWidget() const { return _petIconWidget.get(); }
  const PetInfoPtr& GetPetInfo() const { return _petInfo; }

 private:
  std::unique_ptr<PetIconWidget> _petIconWidget;
  bool _isCircle = false;
  OnClick _onClick;
  PetInfoPtr _petInfo;
};

using PetIconWidgetGridItem = PetIconListItem<IGridItemValue>;
using PetIconWidgetMultiRowWrapWidget = PetIconListItem<IMRWContentValue>;
