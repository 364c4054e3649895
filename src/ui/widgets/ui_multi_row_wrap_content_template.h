#pragma once
// A keyed list over a MultiRowWrapContent: the screens add a fixed set of items (keyed by their
// place among the content's children) and refill them from the content's initialise callback.
// Removing hides an item but keeps it, its object and its key; nothing is pooled.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/loop/game_tool.h"
#include "core/services/co_delegator.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/list_template_base.h"
#include "ui/widgets/multi_row_wrap_content.h"

template <class TKey, class TValue>
class UIMultiRowWrapContentTemplate : public UIListTemplateBase<TKey, TValue> {
  static_assert(std::is_base_of_v<IMRWContentValue, TValue>, "wrap items derive from IMRWContentValue");

 public:
  // Replaces the content's initialise callback with InitFunc. The content's parent must carry the
  // scroll view and that object the clipping panel (std::logic_error otherwise).
  UIMultiRowWrapContentTemplate(MultiRowWrapContent* _wrapContent, engine::GameObject* _prefabGO,
                                MultiRowWrapContent::OnInitializeItem InitFunc) {
    using list_template_detail::Require;
    wrapContent = Require(_wrapContent, "wrap content");
    _wrapContent->onInitializeItem = std::move(InitFunc);
    engine::GameObject* parent = _wrapContent->gameObject()->parent();
    engine::UIScrollView* view = Require(parent != nullptr ? parent->GetComponent<engine::UIScrollView>() : nullptr,
                                         "scroll view on the wrap content's parent");
    this->uiScrollView = view;
    engine::UIPanel* panel = Require(view->GetComponent<engine::UIPanel>(), "panel on the scroll view");
    this->scrollViewPanel = panel;
    this->defaultSpringBegin = panel->transform()->localPosition();
    this->itemPrefabGO = Require(_prefabGO, "item template");
    _prefabGO->SetActive(false);
  }

  void SetVisible(bool _visible) {
    if (engine::UIScrollView* view = this->uiScrollView.Get()) view->gameObject()->SetActive(_visible);
  }
  MultiRowWrapContent* GetMRWContent() const { return wrapContent.Get(); }
  // Every item ever added, hidden ones included.
  const typename UIListTemplateBase<TKey, TValue>::Map& GetAllItem() const { return this->keyValueDict; }
  std::int32_t GetCount() const { return static_cast<std::int32_t>(this->keyValueDict.Count()); }

  // The item at that place of the map's order; std::out_of_range outside 0..count-1.
  TValue* GetByIndex(std::int32_t index) const {
    if (index >= 0) {
      std::int32_t i = 0;
      for (const auto& kv : this->keyValueDict) {
        if (i++ == index) return kv.second.get();
      }
    }
    throw std::out_of_range("UIMultiRowWrapContentTemplate::GetByIndex: index outside the items");
  }

  bool DeleteNoInList(const std::vector<TKey>* _keyList) {
    if (_keyList == nullptr) return false;
    const std::vector<TKey> gone = this->CollectNotIn(*_keyList);
    for (const TKey& key : gone) Remove(key, false);
    return !gone.empty();
  }
  bool DeleteNoInList(const std::vector<TKey>& _keyList) { return DeleteNoInList(&_keyList); }

  // A new copy of the item template under the content, laid out at once. Items added before the
  // content starts join its children when it starts.
  TValue* Add(const TKey& _key, std::unique_ptr<TValue>&& _value) {
    if (_value == nullptr || this->keyValueDict.ContainsKey(_key)) return nullptr;
    MultiRowWrapContent* content = wrapContent.Get();
    if (content == nullptr) return nullptr;
    engine::GameObject* go = GameTool::AddChild(content->gameObject(), this->itemPrefabGO.Get());
    TValue* item = this->BindItem(_key, std::move(_value), go);
    content->ResetChildPositions();
    return item;
  }


  // Hides every item; the map stays as it was.
  void RemoveAll() {
    for (const TKey& key : this->keyValueDict.Keys()) Remove(key, false);
  }

  // Renames and hides the item; it stays registered with its object. Culling shows its object
  // again when it lies inside the view.
  bool Remove(const TKey& _key, bool _reposition) {
    TValue* item = this->GetValue(_key);
    if (item == nullptr) return false;
    item->SetName(list_template_detail::kRemovedName);
    item->SetVisible(false);
    if (_reposition) RePositionNow();
    return true;
  }

  void RePositionNow() {
    if (MultiRowWrapContent* content = wrapContent.Get()) content->ResetChildPositions();
  }

  // Back to the top with every item filled once, once the content has started (the reset fills
  // each item where it lands; only the wrap pass follows). Before that, RefreshItems.
  void RePositionAndRefresh(bool& _firstTime) {
    MultiRowWrapContent* content = wrapContent.Get();
    if (content == nullptr) return;
    if (_firstTime) {
      RefreshItems(_firstTime);
      return;
    }
    content->ResetChildPositions();
    content->WrapContent();
  }

  void ScrollToPos(engine::Vector3 _panelLocalPos, engine::Vector2 _clopOffset) {
    this->PlacePanelNextFrame(_panelLocalPos, _clopOffset);
  }

  // The rows the items may move to for `_count` entries: down to -(count / RowNum) once they
  // fill more than one row, else one row below; never above row 0.
  void SetRowRange(std::int32_t _count) {
    MultiRowWrapContent* content = wrapContent.Get();
    if (content == nullptr) return;
    content->minIndex = _count > content->RowNum ? -(_count / std::max(content->RowNum, 1)) : -1;
    content->maxIndex = 0;
  }
  // Refills the items from the initialise callback. The first time (_firstTime set) the items are
  // laid out now and refilled on the next frame, once the content has found its scroll view;
  // until it has, _firstTime is set again so the next call retries. _firstTime must outlive the
  // list.
  void RefreshItems(bool& _firstTime) {
    MultiRowWrapContent* content = wrapContent.Get();
    if (content == nullptr) return;
    if (!_firstTime) {
      content->Refresh();
      return;
    }
    _firstTime = false;
    RePositionNow();
    CoDelegator::DelayFrameAction([alive = std::weak_ptr<int>(alive_), this, first = &_firstTime] {
      if (alive.expired()) return;
      MultiRowWrapContent* wrap = wrapContent.Get();
      if (wrap != nullptr && wrap->CacheScrollView()) {
        wrap->Refresh();
      } else {
        *first = true;
      }
    });
  }

 private:
  engine::ObjectRef<MultiRowWrapContent> wrapContent;
  // Expires with the list, so a refill asked for the next frame never reaches a gone list.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
