#pragma once
// Sells pieces of one held item back to the server for gold: four step buttons choose a count
// between 1 and the count held, the total is computed in 64 bits, and the sell button sends one
// request and waits for the reply, whose arrival shows the success hint. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "ui/base_ui.h"

class RewardItemWidget;

class ItemSaleUI : public TBaseUI<ItemSaleUI> {
 public:
  ItemSaleUI();
  ~ItemSaleUI() override;

  void OnInitUICtrl() override;
  void OnPreClose() override;

  void ShowWithItemId(std::uint32_t _itemId);
  void SetSaleNumber(std::uint32_t _number);
  void Clear();

  void OnMinusTen();
  void OnMinusOne();
  void OnAddOne();
  void OnAddTen();
  void OnSale();

  std::uint32_t GetItemId() const { return itemId; }
  std::uint32_t GetSaleNumber() const { return saleNumber; }
  // count x price, in 64 bits.
  static std::uint64_t Total(std::uint32_t _count, std::int32_t _price);
  const engine::UILabel* GetTotalLabel() const { return totalCostLabel.Get(); }
  const engine::UILabel* GetSaleNumberLabel() const { return saleNumberLabel.Get(); }

 private:
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> ownNumberLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
  engine::ObjectRef<engine::UILabel> saleNumberLabel;
  engine::ObjectRef<engine::UISprite> currencySprite;
  engine::ObjectRef<engine::UILabel> totalCostLabel;
  std::uint32_t itemId = 0;
  std::uint32_t saleNumber = 0;
};
