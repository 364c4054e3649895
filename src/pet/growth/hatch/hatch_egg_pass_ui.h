#pragma once
// The pass button over the egg hatch show: a press asks the show to skip its effect.
#include <functional>

#include "ui/base_ui.h"

class HatchEggPassUI : public TBaseUI<HatchEggPassUI> {
 public:
  void OnInitUICtrl() override;
  void SetPassAction(std::function<void()> _action) { onPassAction = std::move(_action); }
  // What the button does: the stored callback, when there is one.
  void OnPass() {
    if (onPassAction) onPassAction();
  }

 private:
  std::function<void()> onPassAction;
};
