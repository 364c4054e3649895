#pragma once
// The charge screen: the VIP level, the total paid and what the next level costs; a diamond tab and
// a card tab, each an info module that starts purchases at the official pay window; and the VIP
// box of the lowest level reached and not claimed, whose claim answer shows the level's rewards on
// the reward screen. It shows what the server pushed and decides nothing itself. The screen VipBuyUITool opens when no signed script provides one. Main thread.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
}
class CommonTabContainer;
class IStoreInfoUIModule;
class StoreCardInfoUIModule;
class StoreChargeInfoUIModule;

class VipBuyUI : public TBaseUI<VipBuyUI> {
 public:
  static constexpr std::int32_t kChargeTab = 0;
  static constexpr std::int32_t kCardTab = 1;

  VipBuyUI();
  ~VipBuyUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void Refresh();
  void ShowTab(std::int32_t _tab);

  // The lowest VIP level reached whose box is not claimed, or none.
  static std::optional<std::uint32_t> GetClaimableBoxLevel();

  StoreChargeInfoUIModule* GetChargeInfoModule() const { return chargeInfoUIModule.get(); }
  StoreCardInfoUIModule* GetCardInfoModule() const { return cardInfoUIModule.get(); }
  std::int32_t GetTab() const { return tab; }

 private:
  void onBoxClicked();
  void onBoxClaimed(std::uint32_t _level);

  engine::ObjectRef<engine::UILabel> vipLevelLabel;
  engine::ObjectRef<engine::UILabel> payTotalLabel;
  engine::ObjectRef<engine::UILabel> nextCostLabel;
  engine::ObjectRef<engine::GameObject> boxButton;
  engine::ObjectRef<engine::UILabel> boxLevelLabel;
  std::unique_ptr<CommonTabContainer> tabContainer;
  std::unique_ptr<StoreChargeInfoUIModule> chargeInfoUIModule;
  std::unique_ptr<StoreCardInfoUIModule> cardInfoUIModule;
  std::int32_t tab = kChargeTab;
  bool subscribed = false;
};
