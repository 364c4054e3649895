#pragma once
// A keyed list laid out by a toolkit table (rows sized by their own widgets). As the grid
// template, but pooled objects come back first in, first out, whatever their place, keep their
// names, and every removal asks for a layout.
#include <memory>
#include <vector>

#include "core/loop/game_tool.h"
#include "engine/ui/ui_grid.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/list_template_base.h"

template <class TKey, class TValue>
class UITableTemplate : public UIListTemplateBase<TKey, TValue> {
  static_assert(std::is_base_of_v<ITableItemValue, TValue>, "table items derive from ITableItemValue");

 public:
  // The table's parent must carry the scroll view and the clipping panel (std::logic_error
  // otherwise).
  UITableTemplate(engine::UITable* _uiTable, engine::GameObject* _prefabGO) {
    using list_template_detail::Require;
    uiTable = Require(_uiTable, "table");
    engine::GameObject* parent = _uiTable->gameObject()->parent();
    engine::UIScrollView* view = Require(parent != nullptr ? parent->GetComponent<engine::UIScrollView>() : nullptr,
                                         "scroll view on the table's parent");
    this->uiScrollView = view;
    engine::UIPanel* panel = Require(parent->GetComponent<engine::UIPanel>(), "panel on the table's parent");
    this->scrollViewPanel = panel;
    this->defaultSpringBegin = view->transform()->localPosition();
    this->itemPrefabGO = Require(_prefabGO, "item template");
    _prefabGO->SetActive(false);
  }

  engine::UITable* GetUITable() const { return uiTable.Get(); }
  engine::UIPanel* GetUIPanel() const { return this->scrollViewPanel.Get(); }
  // Shows or hides the table's own object (not the scroll view).
  void SetVisible(bool _visible) {
    if (engine::UITable* table = uiTable.Get()) table->gameObject()->SetActive(_visible);
  }

  void DeleteNoInList(const std::vector<TKey>* _keyList) {
    if (_keyList == nullptr) return;
    for (const TKey& key : this->CollectNotIn(*_keyList)) Remove(key);
  }
  void DeleteNoInList(const std::vector<TKey>& _keyList) { DeleteNoInList(&_keyList); }

  TValue* Add(const TKey& _key, std::unique_ptr<TValue>&& _value) {
    if (_value == nullptr || this->keyValueDict.ContainsKey(_key)) return nullptr;
    engine::GameObject* go = this->TakeFirstPooled();
    if (go == nullptr) go = GameTool::AddChild(uiTable->gameObject(), this->itemPrefabGO.Get());
    TValue* item = this->BindItem(_key, std::move(_value), go);
    RePositionNow();
    return item;
  }

  void RemoveAll() {
    for (const TKey& key : this->keyValueDict.Keys()) Remove(key);
  }

  // Hides and pools the item (its name and look stay as they were) and asks for a layout.
  bool Remove(const TKey& _key) {
    TValue* item = this->GetValue(_key);
    if (item == nullptr) return false;
    engine::GameObject* go = item->GetGameObject();
    item->SetVisible(false);
    this->keyValueDict.Remove(_key);
    if (go != nullptr) this->PoolObject(go);
    RePositionNow();
    return true;
  }

  void RePositionNow() {
    if (engine::UITable* table = uiTable.Get()) table->repositionNow = true;
  }

  // At once, within the call.
  void ScrollToPos(engine::Vector3 _panelLocalPos, engine::Vector2 _clopOffset) {
    this->PlacePanel(this->scrollViewPanel, _panelLocalPos, _clopOffset);
  }

 private:
  engine::ObjectRef<engine::UITable> uiTable;
};
