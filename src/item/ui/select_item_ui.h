#pragma once
// The one-item picker: the held items a caller's predicate accepts, higher rank first; the chosen
// row goes to the caller's action once, on confirm. Closing without a choice returns nothing.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "config/tables/item_config.h"
#include "engine/core/game_object.h"
#include "ui/base_ui.h"

class RewardItemWidget;

class SelectItemGridWidget {
 public:
  explicit SelectItemGridWidget(engine::GameObject* _parentGO);
  ~SelectItemGridWidget();
  SelectItemGridWidget(const SelectItemGridWidget&) = delete;
  SelectItemGridWidget& operator=(const SelectItemGridWidget&) = delete;

  // The held count; the second form shows the given one.
  void Refresh(const ItemConfig& _itemConfig, std::function<void(SelectItemGridWidget*)> _onSelect);
  void Refresh(const ItemConfig& _itemConfig, std::uint32_t _count, std::function<void(SelectItemGridWidget*)> _onSelect);
  void Clear();
  bool IsCheck() const;
  void SetCheck(bool _check);
  void OnClick();
  const ItemConfig* GetItemConfig() const { return itemConfig.get(); }
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  RewardItemWidget* GetRewardItemWidget() const { return rwdItemWidget.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::GameObject> checkSprite;
  std::shared_ptr<const ItemConfig> itemConfig;
  std::uint32_t count = 0;
  std::function<void(SelectItemGridWidget*)> onSelect;
};

class SelectItemUI : public TBaseUI<SelectItemUI> {
 public:
  using Predicate = std::function<bool(const ItemConfig&)>;
  using Action = std::function<void(const ItemConfig&)>;

  SelectItemUI();
  ~SelectItemUI() override;

  void OnInitUICtrl() override;
  void OnPreClose() override;

  // Without either argument only the template loads.
  void ShowUI(Predicate _isValidFunc, Action _onSelectAction);

  // In grid order (by name).
  std::vector<SelectItemGridWidget*> GetWidgets() const;
  const SelectItemGridWidget* GetSelected() const { return curSelectWidget; }
  bool IsNothingShown() const;

 private:
  void onSelect(SelectItemGridWidget* _widget);
  void onConfirm();

  Predicate isValidFunc;
  Action onSelectAction;
  std::map<std::uint32_t, std::unique_ptr<SelectItemGridWidget>> itemWidgetGrid;
  SelectItemGridWidget* curSelectWidget = nullptr;
  engine::ObjectRef<engine::GameObject> noThingWidget;
  engine::ObjectRef<engine::GameObject> gridGO;
  engine::ObjectRef<engine::GameObject> itemTemplate;
  engine::ObjectRef<engine::GameObject> scrollViewGO;
};
