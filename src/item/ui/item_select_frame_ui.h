#pragma once
// The item picker with a detail panel: the held items a filter accepts, higher rank first, in a
// pool of at least 20 cells. Single mode hands the chosen row back; count mode hands back the item
// id and a count limited by the caller's need and the held count. Closing without a choice calls
// the cancel action. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/tables/item_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "ui/base_ui.h"

class RewardItemWidget;

namespace engine {
class UIButton;
}

class ItemSelectFrameGridItem {
 public:
  explicit ItemSelectFrameGridItem(engine::GameObject* _parentGO);
  ~ItemSelectFrameGridItem();
  ItemSelectFrameGridItem(const ItemSelectFrameGridItem&) = delete;
  ItemSelectFrameGridItem& operator=(const ItemSelectFrameGridItem&) = delete;

  void Refresh(const ItemConfig& _itemConfig, std::uint32_t _count, std::function<void(ItemSelectFrameGridItem*)> _onSelect);
  // The held count with the number hidden (the detail panel's icon).
  void Refresh(const ItemConfig& _itemConfig);
  void Empty();
  void Clear();
  bool IsCheck() const;
  void SetCheck(bool _check);
  void OnClick();
  const ItemConfig* GetItemConfig() const { return itemConfig.get(); }
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  bool IsButtonEnabled() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::GameObject> checkSprite;
  engine::ObjectRef<engine::UIButton> button;
  std::shared_ptr<const ItemConfig> itemConfig;
  std::uint32_t count = 0;
  std::function<void(ItemSelectFrameGridItem*)> onSelect;
};

class ItemSelectFrameUI : public TBaseUI<ItemSelectFrameUI> {
 public:
  static constexpr std::size_t kMinCells = 20;
  using Filter = std::function<bool(const ItemConfig&)>;

  ItemSelectFrameUI();
  ~ItemSelectFrameUI() override;

  void OnInitUICtrl() override;
  void OnPreClose() override;

  // Single mode; a missing filter accepts every item.
  void ShowUI(std::function<void(const ItemConfig&)> _onSelect, std::function<void()> _onCancel, Filter _itemFilter);
  // Count mode.
  void ShowUI(std::function<void(std::uint32_t, std::uint32_t)> _onSelectMutil, std::function<void()> _onCancel,
              std::uint32_t _needCount, Filter _itemFilter);
  // Among the tab's children, "Yes…" shown and "No…" hidden when on, the reverse when off.
  static void SetTabYesNo(engine::GameObject* _tab, bool _on);

  void AddCount(std::uint32_t _n);
  void SubCount(std::uint32_t _n);

  const std::vector<std::unique_ptr<ItemSelectFrameGridItem>>& GetCells() const { return gridItemList; }
  const ItemSelectFrameGridItem* GetSelected() const { return selectItemGridWidget; }
  std::uint32_t GetSelectCount() const { return selectCount; }
  bool IsCountPanelShown() const;
  const engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }
  const engine::UILabel* GetHeldLabel() const { return haveLabel.Get(); }
  const engine::UILabel* GetDescLabel() const { return descLabel.Get(); }
  const engine::UILabel* GetCountLabel() const { return countLabel.Get(); }
  engine::GameObject* GetHoneyTab() const { return honeyTab.Get(); }
  engine::GameObject* GetFluteTab() const { return fluteTab.Get(); }

 private:
  void show(std::function<void()> _onCancel, Filter _itemFilter);
  void refresh(bool _reposition);
  void refreshDetail();
  void onSelectCell(ItemSelectFrameGridItem* _cell);
  void onSelectButton();
  void onCancelButton();
  ItemSelectFrameGridItem* addCell();

  std::function<void(const ItemConfig&)> onSelect;
  std::function<void(std::uint32_t, std::uint32_t)> onSelectMutil;
  std::function<void()> onCancel;
  Filter itemFilter;
  std::vector<std::unique_ptr<ItemSelectFrameGridItem>> gridItemList;
  ItemSelectFrameGridItem* selectItemGridWidget = nullptr;
  std::uint32_t selectCount = 1;
  std::uint32_t needCount = 0;
  engine::ObjectRef<engine::GameObject> gridGO;
  engine::ObjectRef<engine::GameObject> itemTemplate;
  engine::ObjectRef<engine::GameObject> scrollViewGO;
  engine::ObjectRef<engine::GameObject> countPanel;
  std::unique_ptr<ItemSelectFrameGridItem> detailIcon;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> haveLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
  engine::ObjectRef<engine::UILabel> countLabel;
  engine::ObjectRef<engine::GameObject> honeyTab;
  engine::ObjectRef<engine::GameObject> fluteTab;
};
