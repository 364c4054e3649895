#pragma once
// The overlay of the select-pet stage: three element buttons, each opening the detail screen of
// its starter. Open from the ball set-up until the server's answer.
#include "ui/base_ui.h"

class SelectPetMainUI : public TBaseUI<SelectPetMainUI> {
 public:
  void OnInitUICtrl() override;
};
