#pragma once
// The skip screen of a draw show: its one button ends the show that is running.
#include "ui/base_ui.h"

class LotteryPassUI : public TBaseUI<LotteryPassUI> {
 public:
  void OnInitUICtrl() override;
};
