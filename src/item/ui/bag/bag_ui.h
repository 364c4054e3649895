#pragma once
// The player's bag: six category tabs over the items the item manager holds, the item page with
// its detail panel, and the ride page. Opened by category through ShowUIByTabType (the main
// screen's bag icon opens the first tab). While open it follows the item push, the rides, the
// function unlocks and the red points. Main thread only.
#include <cstdint>
#include <memory>

#include "config/tables/item_config.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "item/ui/bag/bag_ui_item_container.h"
#include "item/ui/bag/bag_ui_ride_container.h"
#include "mainui/hud/main_icon_types.h"
#include "ui/base_ui.h"

class CommonTabContainer;
class MainUIBackWidget;
enum class eRedpointType : std::int32_t;

class BagUI : public TBaseUI<BagUI>, public IShowByTabUI {
 public:
  BagUI();
  ~BagUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

  // eBagUITabType: value N selects tab button N - 1 and so category N. Nothing while open.
  void ShowUIByTabType(std::int32_t _tab) override;
  void SelectItemInfo(const BagUIItemInfo* _info);
  // Shows the ride page in place of the item page (a control of its own leads there).
  void ShowRidePage();

  eBagItemCategory GetTabType() const { return tabType; }
  BagUIItemContainer* GetItemContainer() const { return itemContainer.get(); }
  BagUIRideContainer* GetRideContainer() const { return rideContainer.get(); }
  CommonTabContainer* GetTabContainer() const { return tabContainer.get(); }
  bool IsNullSpriteShown() const;

 private:
  void switchTabContanier(std::int32_t _index);
  void OnSystemFunctionUpdateAction();
  void onItemSync();
  void onBikeInfoUpdate();
  void onBikeSold(std::uint32_t _bikeId);
  void onRedpointChange(eRedpointType _type, bool _value);
  void hideBag();

  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<CommonTabContainer> tabContainer;
  std::unique_ptr<BagUIItemContainer> itemContainer;
  std::unique_ptr<BagUIRideContainer> rideContainer;
  eBagItemCategory tabType = eBagItemCategory::None;
  engine::ObjectRef<engine::GameObject> nullSprite;
};
