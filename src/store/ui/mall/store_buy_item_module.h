#pragma once
// The buy-count dialog's module for one store good: its texts, price, currency icon and the
// pieces held, and the purchase, checked here first (today's pieces left, the currency held
// against the 64-bit total, the unlock rule and the NPC talk) before the store manager sends it.
// A refused limit or currency shows a hint over the dialog, which stays open; a refused rule is
// silent. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "store/manager/i_store_item_info.h"
#include "ui/common/i_buy_item_module.h"

class StoreBuyItemModule : public IBuyItemModule {
 public:
  explicit StoreBuyItemModule(std::shared_ptr<const IStoreItemInfo> _storeItemInfo) : storeItemInfo(std::move(_storeItemInfo)) {}

  std::string GetItemDesc() override;
  std::optional<RewardItem> GetRewardItem() override;
  void SetCurrencySprite(engine::UISprite* _currencySprite) override;
  std::uint32_t GetPrice() override;
  void OnBuyButtonClicked(std::uint32_t _buyCnt) override;
  std::string GetItemOwnNumber() override;
  std::string GetItemName() override;

  const std::shared_ptr<const IStoreItemInfo>& GetStoreItemInfo() const { return storeItemInfo; }

 private:
  std::shared_ptr<const IStoreItemInfo> storeItemInfo;
};
