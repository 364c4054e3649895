#pragma once
// One common store good as the buy-count dialog sells it. The purchase is checked here in a fixed
// order (the goods and count, the guild's unlock, the store's handler, the currency, then the
// daily limit; amounts in 64 bits so that no count can wrap round) and sent as one request
// (210002); the server decides and answers to the store manager. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "proto/common_store.pb.h"
#include "ui/common/i_buy_item_module.h"

class CommonStoreItemConfig;

class CommonStoreItemModule : public IBuyItemModule {
 public:
  explicit CommonStoreItemModule(std::optional<pb::MsgCommonStoreItem> _msgStoreItem);

  std::string GetItemDesc() override;
  std::optional<RewardItem> GetRewardItem() override;
  void SetCurrencySprite(engine::UISprite* _currencySprite) override;
  std::uint32_t GetPrice() override;
  void OnBuyButtonClicked(std::uint32_t _buyCnt) override;
  std::string GetItemOwnNumber() override;
  std::string GetItemName() override;

  // What a purchase of this count would do, in the order the checks run.
  enum class BuyCheck { Nothing, LackCurrency, OverDayBuyMaxCnt, Send };
  BuyCheck CheckBuy(std::uint32_t _buyCnt) const;

  const CommonStoreItemConfig* GetConfig() const { return commonStoreItemCfg; }

 private:
  std::optional<pb::MsgCommonStoreItem> msgStoreItem;
  const CommonStoreItemConfig* commonStoreItemCfg = nullptr;
};
