#pragma once
// A yes/no pair ("YesButton", "NoButton" below the given object), each click playing the click
// sound and then the action set for it.
#include <functional>
#include <memory>

#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_button.h"

class YesNoButtonWidget {
 public:
  explicit YesNoButtonWidget(engine::GameObject* _parentGO);
  YesNoButtonWidget(const YesNoButtonWidget&) = delete;
  YesNoButtonWidget& operator=(const YesNoButtonWidget&) = delete;

  // An empty action leaves the click without a reaction.
  void SetYesButtonClick(std::function<void()> action);
  void SetNoButtonClick(std::function<void()> action);
  void SetVisible(bool _visible);

  engine::UIButton* GetYesButton() const {
    HOTFIX_RET(YesNoButtonWidget, GetYesButton);
    return yesButton.Get();
  }
  engine::UIButton* GetNoButton() const {
    HOTFIX_RET(YesNoButtonWidget, GetNoButton);
    return noButton.Get();
  }

 private:
  struct Actions {
    std::function<void()> onYesBtnClickedAction;
    std::function<void()> onNoBtnClickedAction;
  };
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> yesButton;
  engine::ObjectRef<engine::UIButton> noButton;
  // Shared with the click handlers, which may outlive the widget.
  std::shared_ptr<Actions> actions_ = std::make_shared<Actions>();
};
