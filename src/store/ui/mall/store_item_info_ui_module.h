#pragma once
// A store info module listing the store's goods under the four item split tabs: the day's drawn
// goods in the store manager's order, then fixed goods by their item's type (medicines up to
// type 400, balls at 1000, other goods from 1100; the types between belong to no tab). A click
// opens the buy-count dialog with the store buy module. The goods and counts pushes rebuild the
// list in place while it is open; closing returns it to the drawn goods. Nothing in the client
// hosts it yet. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "store/manager/i_store_item_info.h"
#include "store/ui/mall/store_item_split_tab_container.h"
#include "store/ui/mall/store_item_widget.h"
#include "ui/widgets/i_store_info_ui_module.h"
#include "ui/widgets/ui_grid_template.h"

class StoreItemInfoUIModule : public IStoreInfoUIModule {
 public:
  using MallGrid = UIGridTemplate<std::uint32_t, StoreItemWidget>;

  explicit StoreItemInfoUIModule(engine::GameObject* _parentGO);
  ~StoreItemInfoUIModule() override;

  void OnPreOpen() override;
  void OnPreClose() override;
  void Refresh() override {}
  // The tab shown is the one already chosen.
  void ShowWithTab(eStoreUITabType) { SetVisible(true); }

  // The goods of a split tab, in listing order.
  static std::vector<std::shared_ptr<const IStoreItemInfo>> ListGoods(eStoreUITabType _tabType);

  eStoreUITabType GetTabType() const { return tabType; }
  MallGrid* GetMallWidgetDict() const { return mallWidgetDict.get(); }
  StoreItemSplitTabContainer* GetSplitTabContainer() const { return splitTabContainer.get(); }
  const std::shared_ptr<const IStoreItemInfo>& GetStoreItemInfo() const { return storeItemInfo; }

 private:
  void onTabChanged(eStoreUITabType _tabType);
  void OnStoreUpdate() { refresh(false); }
  void refresh(bool _isTabChange);
  void onItemSelected(std::shared_ptr<const IStoreItemInfo> _storeItemInfo);
  void Subscribe(bool _on);

  std::unique_ptr<MallGrid> mallWidgetDict;
  std::unique_ptr<StoreItemSplitTabContainer> splitTabContainer;
  eStoreUITabType tabType = eStoreUITabType::eSUITT_DailyPurchase;
  std::shared_ptr<const IStoreItemInfo> storeItemInfo;
  bool subscribed = false;
};
