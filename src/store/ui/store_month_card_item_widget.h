#pragma once
// One card offer of the charge screen's card tab (and of the activity window's card panel): the
// diamonds got at purchase in big digits, the daily diamonds, the card's rewards, its price and
// whether it can be bought now. A purchase goes to the official pay window; the card state comes
// only from the month-card manager's pushes. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/framework/reward_item.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine
class ChargeConfig;
class RewardItemWidget;

class StoreMonthCardItemWidget {
 public:
  static constexpr std::uint32_t kMonthCardChargeId = 100;
  static constexpr std::uint32_t kForeverCardChargeId = 101;
  static constexpr std::uint32_t kGoodMonthCardChargeId = 102;
  static constexpr std::uint32_t kMaxShownNumber = 9999;

  explicit StoreMonthCardItemWidget(engine::GameObject* _parentGO);
  ~StoreMonthCardItemWidget();
  StoreMonthCardItemWidget(const StoreMonthCardItemWidget&) = delete;
  StoreMonthCardItemWidget& operator=(const StoreMonthCardItemWidget&) = delete;

  void Refresh(std::uint32_t _chargeId);
  void OnBuyClicked();
  // The rewards in the order the card shows them: diamonds, power, gold, then by type, the unknown
  // type between experience and fatigue.
  static void SortRewards(std::vector<RewardItem>& _rewards);

  const ChargeConfig* GetChargeConfig() const { return chargeConfig.get(); }
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }

 private:
  void refreshPayNumberSprites(std::uint32_t _number);
  void setBuyEnable(bool _value);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> dailyGetDiamondLabel;
  engine::ObjectRef<engine::UILabel> totalGetDiamondLabel;
  engine::ObjectRef<engine::GameObject> payGetNumberContainer;
  engine::Vector3 defaultPayGetNumberContainerPosition;
  std::array<engine::ObjectRef<engine::UISprite>, 4> payGetNumberSprites;
  std::vector<std::unique_ptr<RewardItemWidget>> rewardItemWidgets;
  engine::ObjectRef<engine::UILabel> costCurrencyLabel;
  std::shared_ptr<const ChargeConfig> chargeConfig;
  engine::ObjectRef<engine::GameObject> buyStateSprite;
  engine::ObjectRef<engine::UILabel> remainingTimeLabel;
  engine::ObjectRef<engine::GameObject> buyButton;
};
