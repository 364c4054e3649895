/*
 * Shows one attribute's number and lock state from a pet record and turns presses into calls of
 * the owner's handler. A press does not change the buttons; they follow the next RefreshLock.
 */
#include "pet/growth/intimacy/pet_intimacy_attr_widget.h"

#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

PetIntimacyAttrWidget::PetIntimacyAttrWidget(engine::GameObject* _parentGO, ePetValueType _attrType, LockAction _onLock)
    : parentGO(_parentGO), attrType(_attrType), onLock(std::move(_onLock)) {
  if (_parentGO == nullptr) return;
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NumberLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // Both handlers capture this, so the widget must outlive the buttons' use of them.
  lockOnButton = tools.SetButtonEvent(_parentGO, "LockOnButton", [this] { OnPress(true); });
  lockOffButton = tools.SetButtonEvent(_parentGO, "LockOffButton", [this] { OnPress(false); });
}

void PetIntimacyAttrWidget::RefreshValue(std::uint32_t _value, bool _isMax) {
  pet_ui::Text(numberLabel, _isMax ? std::string("MAX") : std::to_string(_value));
}

void PetIntimacyAttrWidget::RefreshLock(bool _locked) {
  pet_ui::Shown(lockOnButton, !_locked);
  pet_ui::Shown(lockOffButton, _locked);
}

void PetIntimacyAttrWidget::Refresh(const pb::MsgPetInfo& _petInfo, bool _isMax) {
  // Attribute types count from 1 and the record's lists from 0, so type 3 reads entry 2.
  const int i = static_cast<int>(attrType) - 1;
  const std::uint32_t value = i < _petInfo.intimacyattrvalue_size() ? _petInfo.intimacyattrvalue(i) : 0u;
  RefreshValue(value, _isMax);
  RefreshLock(i < _petInfo.intimacyattrlock_size() && _petInfo.intimacyattrlock(i));
}

void PetIntimacyAttrWidget::OnPress(bool _isLock) {
  // Starts out false, so presses only show the hint until the owner calls SetFuncEnable(true).
  if (!funcEnable) {
    // This hint keeps the hint box where it is.
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("SystemNoOpen"));
    return;
  }
  if (onLock) onLock(attrType, _isLock);
}
