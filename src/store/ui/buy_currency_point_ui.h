#pragma once
// Diamonds into points of another currency at the caller's rate: the player picks 1 to 999 points
// with four step buttons (a step that would cost more diamonds than held asks to charge instead),
// sees the diamond cost and the points held, and the confirm hands the number to the caller's
// action and closes. Nothing waits for the server: the action sends its request. The cost is kept
// in 64 bits, so no rate can wrap it round below the diamonds held. A screen on the main thread.
#include <cstdint>
#include <functional>

#include "config/tables/store_config.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "ui/base_ui.h"

namespace engine {
class UIButton;
}

class BuyCurrencyPointUI : public TBaseUI<BuyCurrencyPointUI> {
 public:
  static constexpr std::int32_t kMaxValue = 999;

  void OnInitUICtrl() override;
  void OnPreOpen() override;

  void Show(eCurrencyType _currencyType, std::uint32_t _convertRate, std::function<void(std::uint32_t)> _confirmAction);
  void Calc(std::int32_t _step);
  void OnConfirm();

  std::int32_t GetCurrentValue() const { return currentValue; }
  std::int64_t GetCostDiamond() const { return costDiamond; }
  const engine::UILabel* GetCurrencyLabel() const { return currencyLabel.Get(); }
  const engine::UILabel* GetDiamondLabel() const { return diamondLabel.Get(); }
  const engine::UILabel* GetCurrentValueLabel() const { return currentValueLabel.Get(); }

 private:
  void RefreshDisplay();

  eCurrencyType currencyType = eCurrencyType::eCT_Gold;
  std::uint32_t convertRate = 0;
  std::function<void(std::uint32_t)> confirmAction;
  std::int32_t currentValue = 0;
  std::int64_t costDiamond = 0;
  engine::ObjectRef<engine::UISprite> currencyTypeSprite;
  engine::ObjectRef<engine::UILabel> currencyLabel;
  engine::ObjectRef<engine::UILabel> diamondLabel;
  engine::ObjectRef<engine::UILabel> currentValueLabel;
  engine::ObjectRef<engine::UIButton> confirmButton;
};
