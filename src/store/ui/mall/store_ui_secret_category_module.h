#pragma once
// The store's own goods, the first category of the store window: a row of sub-tabs, each listing
// the unlocked fixed goods of the store table and the goods the server drew for the day on that
// tab, in one grid sorted by the cells' names. A click on a good opens the buy-count dialog with
// the store buy module; any goods or counts push while open rebuilds the list (which hides the
// dialog). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "store/manager/i_store_item_info.h"
#include "store/ui/mall/store_item_widget.h"
#include "store/ui/mall/store_ui_category_module.h"
#include "ui/widgets/ui_grid_template.h"

class StoreUISecretCategoryTabWidget {
 public:
  StoreUISecretCategoryTabWidget(engine::GameObject* _parentGO, std::uint32_t _tabIndex, std::function<void(std::uint32_t)> _onClicked);

  // Both labels read the tab's message "StoreUI_Secret_Tab_<index>".
  void SetSelected(bool _value);
  bool IsSelected() const;
  const std::uint32_t TabIndex;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> nameLabel;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  engine::ObjectRef<engine::GameObject> nameNoSelectedLabel;
  engine::ObjectRef<engine::GameObject> unSelectedSprite;
};

class StoreUISecretCategoryTabContainer {
 public:
  // The sub-tabs are the children "TabButton1", "TabButton2" ... up to the first one missing.
  StoreUISecretCategoryTabContainer(engine::GameObject* _parentGO, std::function<void(std::uint32_t)> _onTabChange);

  void ChangeTab(std::uint32_t _index);
  std::uint32_t TabIndex() const { return tabIndex; }
  const std::vector<std::unique_ptr<StoreUISecretCategoryTabWidget>>& GetTabWidgets() const { return tabWidgets; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<std::unique_ptr<StoreUISecretCategoryTabWidget>> tabWidgets;
  std::function<void(std::uint32_t)> onTabChange;
  std::uint32_t tabIndex = 0;
};

class StoreUISecretCategoryModule : public StoreUICategoryModule {
 public:
  using MallGrid = UIGridTemplate<std::uint32_t, StoreItemWidget>;

  explicit StoreUISecretCategoryModule(engine::GameObject* _storePanelGO);
  ~StoreUISecretCategoryModule() override;

  void Open() override;
  void Close() override;
  void Clear() override;

  void ChangeTab(std::uint32_t _index);
  // The goods of the tab, drawn goods first (in the store manager's order), then the fixed goods
  // in table order; a drawn good without a store row is left out with one log line.
  static std::vector<std::shared_ptr<const IStoreItemInfo>> ListGoods(std::uint32_t _tabIndex);

  std::uint32_t GetTabIndex() const { return tabIndex; }
  const std::shared_ptr<const IStoreItemInfo>& GetStoreItemInfo() const { return storeItemInfo; }
  MallGrid* GetMallWidgetDict() const { return mallWidgetDict.get(); }
  StoreUISecretCategoryTabContainer* GetTabContainer() const { return tabContainer.get(); }

 private:
  void onTabChanged(std::uint32_t _index);
  void OnStoreUpdate();
  void refresh(bool _isTabChange);
  void onItemSelected(std::shared_ptr<const IStoreItemInfo> _storeItemInfo);

  engine::ObjectRef<engine::GameObject> storePanelGO;
  std::unique_ptr<MallGrid> mallWidgetDict;
  std::unique_ptr<StoreUISecretCategoryTabContainer> tabContainer;
  std::shared_ptr<const IStoreItemInfo> storeItemInfo;
  std::uint32_t tabIndex = 0;
  bool subscribed = false;
};
