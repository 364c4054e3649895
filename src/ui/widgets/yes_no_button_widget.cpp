/*
 * Wires a pair of buttons to actions that can be replaced at any time. The constructor installs
 * one handler per button found, and that handler looks up the current action at each click, so the
 * setters only swap a stored function.
 */
#include "ui/widgets/yes_no_button_widget.h"

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

YesNoButtonWidget::YesNoButtonWidget(engine::GameObject* _parentGO)
    : parentGO(_parentGO),
      yesButton(EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "YesButton")),
      noButton(EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "NoButton")) {
  // The handlers hold the actions weakly: once the widget is gone the lock fails and a late click
  // runs nothing. Capturing this instead would leave them a dangling pointer.
  std::weak_ptr<Actions> weak = actions_;
  if (engine::UIButton* yes = yesButton.Get()) {
    UILogicToolMgr::Instance().SetButtonEvent(yes, [weak] {
      if (auto a = weak.lock(); a && a->onYesBtnClickedAction) a->onYesBtnClickedAction();
    });
  }
  if (engine::UIButton* no = noButton.Get()) {
    UILogicToolMgr::Instance().SetButtonEvent(no, [weak] {
      if (auto a = weak.lock(); a && a->onNoBtnClickedAction) a->onNoBtnClickedAction();
    });
  }
  HOTFIX_CTOR(YesNoButtonWidget, ctor, _parentGO);
}

void YesNoButtonWidget::SetYesButtonClick(std::function<void()> action) {
  HOTFIX_VOID(YesNoButtonWidget, SetYesButtonClick);
  // Replaces the former action; the button itself needs no new wiring.
  actions_->onYesBtnClickedAction = std::move(action);
}

void YesNoButtonWidget::SetNoButtonClick(std::function<void()> action) {
  HOTFIX_VOID(YesNoButtonWidget, SetNoButtonClick);
  actions_->onNoBtnClickedAction = std::move(action);
}

void YesNoButtonWidget::SetVisible(bool _visible) {
  HOTFIX_VOID(YesNoButtonWidget, SetVisible, _visible);
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}
