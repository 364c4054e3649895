/*
 * Ties a root object to one activity type. Construction hides the root and wires its controls;
 * later SetVisible drives the open and close steps, Refresh pulls the time span and a click
 * requests the description. Outside data comes through UIWidgetHooks, whose functions may be unset
 * and are tested before each call.
 */
#include "ui/widgets/i_activity_ui_module.h"

#include <string>

#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/common_rule_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/ui_widget_hooks.h"

IActivityUIModule::IActivityUIModule(engine::GameObject* _parentGO, eActivityType _activityType) {
  if (_parentGO != nullptr) {
    parentGO = _parentGO;
    activityType = _activityType;
    // Switched directly, not through SetVisible, so creating a panel runs no close step.
    _parentGO->SetActive(false);
    activityTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AtyTimeContainer/AtyTimeLabel");
    // self_ is the owning pointer and dies with the panel, so a later click fails to lock and does
    // nothing.
    std::weak_ptr<IActivityUIModule*> self = self_;
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "AtyDescContainer/AtyDescButton", [self] {
      if (const auto panel = self.lock()) (*panel)->OnDescButtonClicked();
    });
  }
  HOTFIX_CTOR(IActivityUIModule, ctor, _parentGO, _activityType);
}

bool IActivityUIModule::IsHaveRedPoint() {
  HOTFIX_RET(IActivityUIModule, IsHaveRedPoint);
  return false;
}

void IActivityUIModule::OnPreOpen() { HOTFIX_VOID(IActivityUIModule, OnPreOpen); }

void IActivityUIModule::OnPreClose() { HOTFIX_VOID(IActivityUIModule, OnPreClose); }

void IActivityUIModule::Refresh() {
  HOTFIX_VOID(IActivityUIModule, Refresh);
  const auto& span = UIWidgetHooks::Instance().activityTimeSpan;
  engine::UILabel* label = activityTimeLabel.Get();
  if (!span || label == nullptr) return;
  const auto times = span(static_cast<std::int32_t>(activityType));
  if (!times) return;
  label->SetText(MsgCfgTool::GetMsgCfgFormat("IActivityUIModule_0", TimeTool::FormatLocal(times->first, "yyyy/MM/dd HH:mm"),
                                             TimeTool::FormatLocal(times->second, "yyyy/MM/dd  HH:mm")));
}

void IActivityUIModule::SetVisible(bool _value) {
  HOTFIX_VOID(IActivityUIModule, SetVisible, _value);
  if (_value) {
    // The step runs before the root is switched, so IsVisible inside it still gives the old state.
    // It runs even without a root.
    OnPreOpen();
  } else {
    OnPreClose();
  }
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_value);
}

bool IActivityUIModule::IsVisible() const {
  HOTFIX_RET(IActivityUIModule, IsVisible);
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void IActivityUIModule::OnDescButtonClicked() {
  // Type 25 opens the rule screen and returns before any request is made.
  if (static_cast<std::int32_t>(activityType) == kGrowthFundActivityType) {
    CommonRuleUI::Instance()->ShowUI(eRuleUIType::GrowthFund);
    return;
  }
  const UIWidgetHooks& hooks = UIWidgetHooks::Instance();
  if (!hooks.activityDetailInfoReq) return;
  // The callback captures nothing of the panel and looks up showActivityDesc only when the answer
  // arrives.
  hooks.activityDetailInfoReq(static_cast<std::int32_t>(activityType), [](const std::string& description) {
    if (const auto& show = UIWidgetHooks::Instance().showActivityDesc) show(description);
  });
}
