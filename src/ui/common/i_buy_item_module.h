#pragma once
// What the buy-count dialog asks of the goods it sells: texts, price, the reward shown, the
// currency icon and the purchase itself. Every operation has a harmless default.
#include <cstdint>
#include <optional>
#include <string>

#include "config/framework/reward_item.h"

namespace engine {
class UISprite;
}

class IBuyItemModule {
 public:
  virtual ~IBuyItemModule() = default;

  virtual std::string GetItemDesc() { return std::string(); }
  virtual std::optional<RewardItem> GetRewardItem() { return std::nullopt; }
  virtual void SetCurrencySprite(engine::UISprite*) {}
  virtual std::uint32_t GetPrice() { return 0; }
  virtual void OnBuyButtonClicked(std::uint32_t) {}
  virtual std::string GetItemOwnNumber() { return std::string(); }
  virtual std::string GetItemName() { return std::string(); }
  virtual void RefreshUI() {}
};
