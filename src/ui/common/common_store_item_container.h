#pragma once
// The scrolling goods list of a common store: one cell per good, created from the hidden
// template on demand and reused across refreshes of one opening; the surplus cells are hidden,
// and the close step destroys them all (the next opening builds them again). Main thread only.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "proto/common_store.pb.h"
#include "ui/common/common_store_item_widget.h"

namespace engine {
class UIGrid;
class UIPanel;
class UIScrollView;
}  // namespace engine

class CommonStoreItemContainer {
 public:
  explicit CommonStoreItemContainer(engine::GameObject* _parentGO);

  // A missing list does nothing.
  void Refresh(const std::vector<pb::MsgCommonStoreItem>* _itemList);
  void OnPreOpen() {}
  void OnPreClose() { SlowlyDelete(); }
  CommonStoreItemWidget* GetItemWidget(std::size_t _index);
  void HideInvalidItem(std::size_t _beginCount);
  void SlowlyDelete();

  const std::vector<std::unique_ptr<CommonStoreItemWidget>>& GetItemList() const { return commonStoreItemList; }
  engine::UIScrollView* GetScrollView() const { return scrollView.Get(); }
  engine::UIPanel* GetScrollPanel() const { return scrollPanel.Get(); }
  engine::UIGrid* GetItemGrid() const { return itemGrid.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> prefabGO;
  engine::ObjectRef<engine::UIScrollView> scrollView;
  engine::ObjectRef<engine::UIPanel> scrollPanel;
  engine::ObjectRef<engine::UIGrid> itemGrid;
  std::vector<std::unique_ptr<CommonStoreItemWidget>> commonStoreItemList;
};
