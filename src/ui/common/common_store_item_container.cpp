/*
 * Keeps a pool of cells cloned from a hidden template and fits it to a goods list. Refresh asks
 * GetItemWidget for a cell per good, hides the cells left over, then resets the scroll position
 * and lays out the grid. SlowlyDelete empties the pool.
 */
#include "ui/common/common_store_item_container.h"

#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"

CommonStoreItemContainer::CommonStoreItemContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  prefabGO = EngineExtends::FindChildWithPath(_parentGO, "UIScrollView/ItemButton");
  if (engine::GameObject* prefab = prefabGO.Get()) prefab->SetActive(false);
  scrollView = EngineExtends::GetChildControl<engine::UIScrollView>(_parentGO, "UIScrollView");
  scrollPanel = EngineExtends::GetChildControl<engine::UIPanel>(_parentGO, "UIScrollView");
  itemGrid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "UIScrollView/UIGrid");
}

// Grows the pool up to the index, so 2 cells and index 5 make 4 new ones. Null comes back when a
// new cell is needed but the template or the grid is gone.
CommonStoreItemWidget* CommonStoreItemContainer::GetItemWidget(std::size_t _index) {
  while (commonStoreItemList.size() <= _index) {
    engine::GameObject* prefab = prefabGO.Get();
    engine::UIGrid* grid = itemGrid.Get();
    if (prefab == nullptr || grid == nullptr) return nullptr;
    engine::GameObject* go = engine::Instantiate(*prefab, grid->gameObject());
    commonStoreItemList.push_back(std::make_unique<CommonStoreItemWidget>(go));
  }
  return commonStoreItemList[_index].get();
}

void CommonStoreItemContainer::HideInvalidItem(std::size_t _beginCount) {
  for (std::size_t i = _beginCount; i < commonStoreItemList.size(); ++i) commonStoreItemList[i]->SetVisible(false);
}

void CommonStoreItemContainer::Refresh(const std::vector<pb::MsgCommonStoreItem>* _itemList) {
  // A null list leaves the cells as they are, while an empty one hides them all.
  if (_itemList == nullptr) return;
  for (std::size_t i = 0; i < _itemList->size(); ++i) {
    if (CommonStoreItemWidget* widget = GetItemWidget(i)) widget->Refresh((*_itemList)[i]);
  }
  HideInvalidItem(_itemList->size());
  // Back to the start of the list.
  if (engine::UIScrollView* view = scrollView.Get()) EngineExtends::SetLocalPositionY(view->transform(), -2.0f);
  if (engine::UIPanel* panel = scrollPanel.Get()) panel->clipOffset = engine::Vector2(40.0f, -70.3f);
  // Comes last so that the layout works on the final set of shown and hidden cells.
  if (engine::UIGrid* grid = itemGrid.Get()) grid->Reposition();
}

void CommonStoreItemContainer::SlowlyDelete() {
  while (!commonStoreItemList.empty()) {
    // Dispose needs the widget, so it runs before pop_back frees it. The loop removes all the
    // cells within this one call.
    commonStoreItemList.back()->Dispose();
    commonStoreItemList.pop_back();
  }
}
