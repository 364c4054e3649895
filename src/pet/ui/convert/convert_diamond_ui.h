#pragma once
// The screen that turns every lottery token the player holds into diamonds at the table's rate;
// the lottery screen opens it and the server says how many diamonds came. Main thread only.
#include <cstdint>

#include "ui/base_ui.h"

class ConvertDiamondUI : public TBaseUI<ConvertDiamondUI> {
 public:
  static constexpr std::uint32_t kLotteryTokenItemId = 301000;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void Refresh();
  void OnTokenConvertSuccess(std::uint32_t _diamonds);

 private:
  void Confirm(std::uint32_t _tokens);

  engine::ObjectRef<engine::UILabel> tokenLabel;
  engine::ObjectRef<engine::UILabel> diamondLabel;
};
