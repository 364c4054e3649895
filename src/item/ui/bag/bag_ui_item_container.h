#pragma once
// The bag's item page: the grid of one category's items and the detail panel of the selected one.
// A fill keeps the selection when its item is still listed and the tab did not change; otherwise
// the first cell (highest rank, lowest id) is selected. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "item/ui/bag/bag_item_info_widget.h"
#include "item/ui/bag/bag_ui_item.h"
#include "ui/widgets/ui_grid_template.h"

enum class eBagItemCategory : std::int32_t;
enum class eRedpointType : std::int32_t;

using BagItemGrid = UIGridTemplate<std::uint64_t, BagUIItem>;

// Steps 2 to 8 of a fill, shared by the item and ride pages: the entries keyed by entry value.
struct BagPageFill {
  BagItemGrid& grid;
  std::unique_ptr<BagUIItemInfo>& selected;
  engine::GameObject* nullSprite;
  std::function<void(bool)> setPanelVisible;
  std::function<void(const BagUIItemInfo&)> onClick;
  std::function<void(const BagUIItemInfo*)> show;
  engine::Vector3 scrollPos;
  engine::Vector2 clipOffset;
  void Run(const std::vector<BagUIItemInfo>& _entries, bool _isChangeTab);
  // Keeps a copy of the shown entry as the page's selection and ticks its cell alone.
  static void Select(BagItemGrid* _grid, std::unique_ptr<BagUIItemInfo>& _selected, const BagUIItemInfo& _shown);
};

class BagUIItemContainer {
 public:
  BagUIItemContainer(engine::GameObject* _parentGO, std::function<void(const BagUIItemInfo&)> _onClick,
                     std::function<void()> _hideBag);

  void Update(eBagItemCategory _category, bool _isChangeTab, engine::GameObject* _nullSprite);
  void ShowItem(const BagUIItemInfo& _info);
  void ClearItemInfo();
  void SetVisible(bool _visible);
  bool IsVisible() const;
  BagItemGrid* GetItemGrid() const { return itemGridDict.get(); }
  BagItemInfoWidget* GetInfoWidget() const { return itemInfoWidget.get(); }
  const BagUIItemInfo* GetSelected() const { return bagItemInfo.get(); }
  void OnChangeStateAction(eRedpointType _type, bool _value);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::function<void(const BagUIItemInfo&)> onClick;
  std::unique_ptr<BagItemGrid> itemGridDict;
  std::unique_ptr<BagItemInfoWidget> itemInfoWidget;
  std::unique_ptr<BagUIItemInfo> bagItemInfo;
};
