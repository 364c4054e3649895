#pragma once
// A keyed list laid out by a toolkit grid inside a clipped scroll view. Each key's logic object
// (an IGridItemValue) is bound to an engine object copied from the item template or taken back
// from the pool of removed ones; engine objects are never destroyed here, so a list never holds
// more of them than the most rows it has shown at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/loop/game_tool.h"
#include "engine/ui/ui_grid.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/list_template_base.h"

template <class TKey, class TValue>
class UIGridTemplate : public UIListTemplateBase<TKey, TValue> {
  static_assert(std::is_base_of_v<IGridItemValue, TValue>, "grid items derive from IGridItemValue");
  using Base = UIListTemplateBase<TKey, TValue>;

 public:
  // The grid's parent must carry the scroll view and that object the clipping panel
  // (std::logic_error otherwise).
  UIGridTemplate(engine::UIGrid* _uiGrid, engine::GameObject* _prefabGO, engine::UISorting sort) {
    using list_template_detail::Require;
    uiGrid = Require(_uiGrid, "grid");
    _uiGrid->sorting = sort;
    engine::GameObject* parent = _uiGrid->gameObject()->parent();
    engine::UIScrollView* view = Require(parent != nullptr ? parent->GetComponent<engine::UIScrollView>() : nullptr,
                                         "scroll view on the grid's parent");
    this->uiScrollView = view;
    engine::UIPanel* panel = Require(view->GetComponent<engine::UIPanel>(), "panel on the scroll view");
    this->scrollViewPanel = panel;
    this->defaultSpringBegin = panel->transform()->localPosition();
    this->itemPrefabGO = Require(_prefabGO, "item template");
    _prefabGO->SetActive(false);
  }

  // Shows or hides the whole list (the scroll view's object).
  void SetVisible(bool _visible) {
    if (engine::UIScrollView* view = this->uiScrollView.Get()) view->gameObject()->SetActive(_visible);
  }
  engine::UIGrid* GetUIGrid() const { return uiGrid.Get(); }
  std::int32_t GetCount() const { return static_cast<std::int32_t>(this->keyValueDict.Count()); }

  // Removes the items whose keys _keyList lacks, without a layout; true when any was removed.
  bool DeleteNoInList(const std::vector<TKey>* _keyList) {
    if (_keyList == nullptr) return false;
    const std::vector<TKey> gone = this->CollectNotIn(*_keyList);
    for (const TKey& key : gone) Remove(key, false);
    return !gone.empty();
  }
  bool DeleteNoInList(const std::vector<TKey>& _keyList) { return DeleteNoInList(&_keyList); }

  // Binds _value to a pooled or new object and registers it. Null, with _value left with the
  // caller, when _value is empty or the key is taken.
  TValue* Add(const TKey& _key, std::unique_ptr<TValue>&& _value) {
    if (_value == nullptr || this->keyValueDict.ContainsKey(_key)) return nullptr;
    engine::GameObject* go = this->TakeLeftmostPooled();
    if (go == nullptr) go = GameTool::AddChild(uiGrid->gameObject(), this->itemPrefabGO.Get());
    TValue* item = this->BindItem(_key, std::move(_value), go);
    RePositionNow();
    return item;
  }


  // Every item removed; no layout is asked for.
  void RemoveAll() {
    for (const TKey& key : this->keyValueDict.Keys()) Remove(key, false);
  }

  bool Remove(const TKey& _key, bool _reposition) {
    TValue* item = this->GetValue(_key);
    if (item == nullptr) return false;
    engine::GameObject* go = item->GetGameObject();
    item->SetName(list_template_detail::kRemovedName);
    item->Clear();
    item->SetVisible(false);
    this->keyValueDict.Remove(_key);
    if (go != nullptr) this->PoolObject(go);
    if (_reposition) RePositionNow();
    return true;
  }

  // The grid lays out at its next update, once however often this is asked in a frame.
  void RePositionNow() {
    if (engine::UIGrid* grid = uiGrid.Get()) grid->repositionNow = true;
  }

  // Placed after this frame's layout, so a refill in the same frame keeps the stored place.
  void ScrollToPos(engine::Vector3 _panelLocalPos, engine::Vector2 _clopOffset) {
    this->PlacePanelNextFrame(_panelLocalPos, _clopOffset);
  }

 private:
  engine::ObjectRef<engine::UIGrid> uiGrid;
};
