#pragma once
// The shared buy-count dialog: a module (IBuyItemModule) says what is sold and performs the
// purchase; the dialog shows the good, keeps the quantity between 1 and 999 with four step
// buttons, shows the 64-bit total beside the currency icon and hands the quantity to the module.
// The buy press leaves the dialog open (the module or its screen closes it); the module is kept
// until the next opening. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "ui/base_ui.h"

class IBuyItemModule;
class RewardItemWidget;

class BuyItemUI : public TBaseUI<BuyItemUI> {
 public:
  static constexpr std::int32_t kMaxBuyCnt = 999;

  BuyItemUI();
  ~BuyItemUI() override;

  void OnInitUICtrl() override;

  // Nothing for an absent module.
  void ShowBuyItemModule(std::shared_ptr<IBuyItemModule> _buyItemMdl);
  // Capped at 999; the total is the quantity times the module's price in 64 bits.
  void SetBuyNumber(std::int32_t _number);

  void OnMinusTen();
  void OnMinusOne();
  void OnAddOne();
  void OnAddTen();
  void OnBuy();

  std::int32_t GetBuyCnt() const { return buyCnt; }
  IBuyItemModule* GetBuyItemModule() const { return buyItemMdl.get(); }
  const engine::UILabel* GetTotalCostLabel() const { return totalCostLabel.Get(); }
  const engine::UILabel* GetBuyNumberLabel() const { return buyNumberLabel.Get(); }
  const engine::UISprite* GetCurrencySprite() const { return currencySprite.Get(); }

 private:
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> ownNumberLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
  engine::ObjectRef<engine::UILabel> buyNumberLabel;
  engine::ObjectRef<engine::UISprite> currencySprite;
  engine::ObjectRef<engine::UILabel> totalCostLabel;
  std::int32_t buyCnt = 1;
  std::shared_ptr<IBuyItemModule> buyItemMdl;
};
