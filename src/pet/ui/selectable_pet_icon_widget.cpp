/*
 * Couples a pet icon with a frame object and a click callback. The handler is set once in the
 * constructor and reads the stored record on each tap, so after a Refresh the next tap reports the
 * new pet.
 */
#include "pet/ui/selectable_pet_icon_widget.h"

#include "core/util/engine_extends.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

SelectablePetIconWidget::SelectablePetIconWidget(engine::GameObject* _parentGO, std::function<void(PetInfoPtr)> _onClick)
    : parentGO(_parentGO), onClick(std::move(_onClick)) {
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, false);
  selectSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectSprite");
  if (_parentGO != nullptr) {
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
      if (onClick) onClick(petInfo);
    });
  }
}

void SelectablePetIconWidget::Refresh(PetInfoPtr _petInfo, bool _isSelected) {
  petInfo = std::move(_petInfo);
  petIconWidget->Refresh(petInfo);
  // The frame's active flag is the only store of the selection; without a frame object IsSelected
  // stays false.
  if (engine::GameObject* frame = selectSprite.Get()) frame->SetActive(_isSelected);
  SetVisible(true);
}

void SelectablePetIconWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool SelectablePetIconWidget::IsSelected() const {
  const engine::GameObject* frame = selectSprite.Get();
  return frame != nullptr && frame->activeSelf();
}
