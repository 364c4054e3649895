/*
 * Two types split the work: a cell widget draws one content item and reports clicks, and the
 * screen owns the cells and decides what a click means. The screen passes each cell a callback
 * with the reward to show, and the cell hands itself back through it. ShowUI must run first, since
 * it sets the bag that the queries, the count limits and the confirmation depend on.
 */
#pragma once
// The gift-bag screen: the bag, its contents and a use count; a choose-one bag lets the player
// pick one content item. It sends the use itself. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/item_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "ui/base_ui.h"

class RewardItemWidget;

class SelectMutilItemWidget {
 public:
  explicit SelectMutilItemWidget(engine::GameObject* _parentGO);
  // Defined in the .cpp, where RewardItemWidget is complete; the unique_ptr member cannot be
  // destroyed with only the forward declaration.
  ~SelectMutilItemWidget();
  SelectMutilItemWidget(const SelectMutilItemWidget&) = delete;
  SelectMutilItemWidget& operator=(const SelectMutilItemWidget&) = delete;

  void Refresh(const RewardItem& _reward, std::function<void(SelectMutilItemWidget*)> _onSelect);
  void Clear();
  void SetCheck(bool _check);
  bool IsCheck() const;
  void OnClick();
  const ItemConfig* GetItemConfig() const { return itemCfg.get(); }
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::GameObject> checkSprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  // Shared ownership keeps the row valid for as long as the cell shows it; null means the cell is
  // empty or its item is unknown.
  std::shared_ptr<const ItemConfig> itemCfg;
  std::function<void(SelectMutilItemWidget*)> onSelect;
};

class SelectMutilItemsUI : public TBaseUI<SelectMutilItemsUI> {
 public:
  SelectMutilItemsUI();
  ~SelectMutilItemsUI() override;

  void OnInitUICtrl() override;
  void OnPreClose() override;

  void ShowUI(const ItemConfig& _giftbagItemCfg, std::uint32_t _wannaSelectId);
  bool IsSelectOne() const;
  bool IsGetRandomly() const;
  bool IsGetAllType() const;

  std::int32_t GetSelectCount() const { return selectCount; }
  const SelectMutilItemWidget* GetSelected() const { return curSelectWidget; }
  std::vector<SelectMutilItemWidget*> GetWidgets() const;
  const engine::UILabel* GetCountLabel() const { return countLabel.Get(); }
  const engine::UILabel* GetTitleLabel() const { return titleLabel.Get(); }
  bool IsNothingShown() const;

 private:
  // Returns false if a content id has no config row, and ShowUI then leaves the window unopened.
  bool refresh();
  void onSelect(SelectMutilItemWidget* _widget);
  void refreshCount();
  void onMinus();
  void onAdd();
  void onMax();
  void onConfirm();
  std::uint32_t held() const;

  std::shared_ptr<const ItemConfig> giftItemConfig;
  // Starts at 1 with each ShowUI; it can become 0 only through onMax with nothing held.
  std::int32_t selectCount = 1;
  std::uint32_t WannaSelectId = 0;
  // One cell per content item, in the bag's own order.
  std::vector<std::unique_ptr<SelectMutilItemWidget>> itemWidgetGrid;
  // Points into itemWidgetGrid without owning; it must be cleared before its cell is destroyed.
  SelectMutilItemWidget* curSelectWidget = nullptr;
  std::unique_ptr<RewardItemWidget> bagWidget;
  engine::ObjectRef<engine::UILabel> titleLabel;
  engine::ObjectRef<engine::UILabel> bagNameLabel;
  engine::ObjectRef<engine::UILabel> countLabel;
  engine::ObjectRef<engine::GameObject> gridGO;
  engine::ObjectRef<engine::GameObject> itemTemplate;
  engine::ObjectRef<engine::GameObject> noThingWidget;
  engine::ObjectRef<engine::GameObject> scrollViewPanel;
};
