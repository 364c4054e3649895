#pragma once
// The bike shop: every bike on sale (its row's IsSell, and its activity open when it names one),
// higher ids first, with the selected bike's model beside the list and the buy button below. A
// bike once listed stays listed while the screen object lives. The buy button asks first and then
// sends the purchase (153001), staying disabled until the answer comes or the guard's time passes,
// also after a declined question. The answer itself goes to the bike manager; the screen sees it in
// the manager's info update, the success screen in its purchase event. A full screen on the
// context stack; main thread only.
#include <cstdint>
#include <memory>

#include "mainui/hud/main_ui_back_widget.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_grid_template.h"
#include "world/actor/bike_grid_item.h"
#include "world/actor/bike_info_container.h"

class BuyBikeUI : public TBaseUI<BuyBikeUI> {
 public:
  using BikeGrid = UIGridTemplate<std::uint32_t, BikeGridItem>;

  BuyBikeUI() = default;
  ~BuyBikeUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;
  void Release() override;

  // Selects the bike: kept, shown in the model view, and the one item marked.
  void Refresh(std::uint32_t _bikeCfgId);

  std::uint32_t GetBikeCfgId() const { return bikeCfgId; }
  BikeGrid* GetBikeGridDict() const { return bikeGridDict.get(); }
  BikeInfoContainer* GetBikeInfoContainer() const { return bikeInfoContainer.get(); }

 private:
  // Lists the bikes on sale (adding the missing items, removing none); bike 1 when none is selected.
  void updateHandle(bool _isReposition);
  void onBikeInfoUpdate() { updateHandle(false); }
  // Marks the selected bike's item alone.
  void markSelected();
  void onBuyButtonClicked();
  void onBuyConfirmed(std::uint32_t _bikeCfgId);
  void subscribe(bool _on);

  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<BikeInfoContainer> bikeInfoContainer;
  std::unique_ptr<BikeGrid> bikeGridDict;
  std::uint32_t bikeCfgId = 0;
  bool subscribed = false;
};
