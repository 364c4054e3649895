#pragma once
// The purchase success screen: the bike or fashion piece just bought as a model, with a button to
// ride or wear it at once. No buying screen opens it: from its creation at game entry to its
// release it hears the bike manager's purchases (every answer is a purchase made) and the fashion
// bag's (only code 0 with a store row the table has), shows the newest in its container and
// opens, also while open. Closing hides both containers and so releases their previews. Main
// thread only.
#include <cstdint>
#include <memory>

#include "store/ui/purchase/buy_item_succ_containers.h"
#include "ui/base_ui.h"

class BuyItemSuccessUI : public TBaseUI<BuyItemSuccessUI> {
 public:
  BuyItemSuccessUI() = default;
  ~BuyItemSuccessUI() override;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreClose() override;

  void OnBuyBikeAction(std::uint32_t _bikeCfgId);
  void OnBuyStylishAction(std::uint32_t _errorCode, std::uint32_t _storeId);

  BuyItemSuccRideContainer* GetRideContainer() const { return buySuccRideContainer.get(); }
  BuyItemSuccStylishContainer* GetStylishContainer() const { return buySuccStylishContainer.get(); }

 private:
  void subscribe(bool _on);
  void close() { SetVisible(false, false); }

  std::unique_ptr<BuyItemSuccStylishContainer> buySuccStylishContainer;
  std::unique_ptr<BuyItemSuccRideContainer> buySuccRideContainer;
  bool subscribed = false;
};
