#pragma once
// The store window's gift bags: the gift-bag rows shown in the store, under five split tabs by
// their category, each cell the bag's name, its diamond price and what its tightest limit leaves.
// A click on a cell buys the bag for diamonds (169001); the server checks the price and the
// limits and grants the bag, the reward screen shows what it gave and the purchase counts it
// syncs refresh the cells. A screen that sends the player to one bag (a species' offer) opens its
// split tab with the bag's cell marked until the panel closes. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "store/ui/mall/store_item_split_tab_container.h"
#include "store/ui/mall/store_ui_category_module.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

class GiftBagConfig;
namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class StoreGiftBagItemWidget : public IGridItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const GiftBagConfig& _row);
  void SetMarked(bool _marked);
  bool IsMarked() const;
  std::uint32_t GetBagId() const { return bagId; }

 private:
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UISprite> currencySprite;
  engine::ObjectRef<engine::UILabel> costLabel;
  engine::ObjectRef<engine::UILabel> limitTitleLabel;
  engine::ObjectRef<engine::UILabel> limitLabel;
  engine::ObjectRef<engine::GameObject> markGO;
  std::uint32_t bagId = 0;
};

class StoreUIGiftBagCategoryModule : public StoreUICategoryModule {
 public:
  using BagGrid = UIGridTemplate<std::uint32_t, StoreGiftBagItemWidget>;

  explicit StoreUIGiftBagCategoryModule(engine::GameObject* _panelGO);
  ~StoreUIGiftBagCategoryModule() override;

  void Open() override;
  void Close() override;
  void Clear() override;

  void ShowTab(eStoreUIGiftBagTabType _tabType);
  // The bag's split tab, its cell marked.
  void ShowBag(const GiftBagConfig& _row);
  std::uint32_t GetMarkedBagId() const { return markedBagId; }
  // The store's bags of a split tab, in table order.
  static std::vector<const GiftBagConfig*> ListBags(eStoreUIGiftBagTabType _tabType);
  // Purchases left under the bag's tightest limit; none for a bag without limits.
  static std::optional<std::uint32_t> LeftToBuy(const GiftBagConfig& _row);

  eStoreUIGiftBagTabType GetTabType() const { return tabType; }
  BagGrid* GetGrid() const { return bagGrid.get(); }

 private:
  void refresh();
  void onInfoUpdate() { refresh(); }

  engine::ObjectRef<engine::GameObject> panelGO;
  std::unique_ptr<BagGrid> bagGrid;
  std::unique_ptr<StoreGiftBagSplitTabContainer> splitTabContainer;
  eStoreUIGiftBagTabType tabType = eStoreUIGiftBagTabType::eSUIGBTT_Super;
  std::uint32_t markedBagId = 0;
  bool subscribed = false;
};
