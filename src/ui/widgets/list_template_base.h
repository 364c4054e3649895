#pragma once
// What the three keyed list templates share: the map of live items (owned, in the managed
// dictionary's order), the pool of hidden item objects, the clipped scroll view the list sits
// in, and the lookups and scrolling that do not depend on the layout kind.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/services/co_delegator.h"
#include "core/util/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"

namespace list_template_detail {
// The name a removed item's object carries until its next item renames it; sorts after any
// real name made of digits.
inline constexpr const char* kRemovedName = "99999999999";

// Throws when a template's required part is missing: a screen template fault, not bad input.
template <class T>
T* Require(T* part, const char* what) {
  if (part == nullptr) throw std::logic_error(std::string("list template: missing ") + what);
  return part;
}
}  // namespace list_template_detail

template <class TKey, class TValue>
class UIListTemplateBase {
 public:
  using Map = SlotDictionary<TKey, std::unique_ptr<TValue>>;

  UIListTemplateBase(const UIListTemplateBase&) = delete;
  UIListTemplateBase& operator=(const UIListTemplateBase&) = delete;

  engine::UIScrollView* GetScrollView() const { return uiScrollView.Get(); }
  const Map& GetAllGridItem() const { return keyValueDict; }

  // The item under the key, or null.
  TValue* GetValue(const TKey& _key) const {
    const auto* v = keyValueDict.Find(_key);
    return v != nullptr ? v->get() : nullptr;
  }
  // The key of the first item (map order) whose object is _gameObject; the key kind's default
  // when none.
  TKey GetKeyByGameObject(const engine::GameObject* _gameObject) const {
    for (const auto& [key, value] : keyValueDict) {
      if (value->GetGameObject() == _gameObject && _gameObject != nullptr) return key;
    }
    return TKey{};
  }
  TValue* GetValueByGameObject(const engine::GameObject* _gameObject) const {
    for (const auto& [key, value] : keyValueDict) {
      if (value->GetGameObject() == _gameObject && _gameObject != nullptr) return value.get();
    }
    return nullptr;
  }

  // The same lookups under the names the list screens also call them by.
  TKey GetKeyByItemObject(const engine::GameObject* obj) const { return GetKeyByGameObject(obj); }
  TValue* GetValueByItemObject(const engine::GameObject* obj) const { return GetValueByGameObject(obj); }

  // Every item in map order.
  std::vector<TValue*> GetValues() const {
    std::vector<TValue*> out;
    out.reserve(keyValueDict.Count());
    for (const auto& kv : keyValueDict) out.push_back(kv.second.get());
    return out;
  }

  void SpringBegin(engine::Vector3 _pos, float _strength) {
    if (engine::UIPanel* panel = scrollViewPanel.Get()) engine::SpringPanel::Begin(panel->gameObject(), _pos, _strength);
  }
  void SpringBeginDefault(float _strength) { SpringBegin(defaultSpringBegin, _strength); }

 protected:
  UIListTemplateBase() = default;
  ~UIListTemplateBase() = default;

  // Map order; the keys _keyList does not hold (linear test, as callers pass short lists).
  std::vector<TKey> CollectNotIn(const std::vector<TKey>& _keyList) const {
    // A redraw of an unchanged list asks the same again: the answer stands while neither the
    // keys asked with nor the map changed.
    if (lastNotIn.valid && lastNotIn.mapChanges == keyValueDict.Changes() && lastNotIn.keys == _keyList) return lastNotIn.out;
    std::vector<TKey> out;
    // A sorted list keeps a refill of a long list (a full bag) from comparing every pair; a list
    // already in order (the places 0..n-1 of a refill) is searched as it stands.
    std::vector<TKey> sorted;
    const std::vector<TKey>* keys = &_keyList;
    if (!std::is_sorted(_keyList.begin(), _keyList.end())) {
      sorted = _keyList;
      std::sort(sorted.begin(), sorted.end());
      keys = &sorted;
    }
    for (const auto& kv : keyValueDict) {
      if (!std::binary_search(keys->begin(), keys->end(), kv.first)) out.push_back(kv.first);
    }
    lastNotIn.valid = true;
    lastNotIn.mapChanges = keyValueDict.Changes();
    lastNotIn.keys = _keyList;
    lastNotIn.out = out;
    return out;
  }

  // Binds the item to its object, shows it and registers it under the key.
  TValue* BindItem(const TKey& _key, std::unique_ptr<TValue>&& _value, engine::GameObject* go) {
    TValue* item = _value.get();
    item->Init(go);
    item->SetVisible(true);
    keyValueDict.Add(_key, std::move(_value));
    return item;
  }

  // The pool entry with the smallest local x; among equals the latest one; with none at or below
  // the largest float (all infinite or NaN), the earliest one. A refill takes once per row, so the
  // order is kept as a heap over the pool and rebuilt only when the pool grew or a watched node
  // moved since it was built (an O(n) build, no dearer than one scan).
  engine::GameObject* TakeLeftmostPooled() {
    const std::uint64_t moves = engine::Transform::WatchedChanges();
    if (!pickOrderValid || pickOrderMoves != moves) BuildPickOrder(moves);
    while (!pickOrder.empty()) {
      std::pop_heap(pickOrder.begin(), pickOrder.end(), PickedAfter);
      const std::uint32_t i = pickOrder.back().index;
      pickOrder.pop_back();
      engine::ObjectRef<engine::GameObject>& slot = tempGoList[i];
      engine::GameObject* go = slot.Get();
      slot.Reset();  // taken (or destroyed meanwhile): the next build drops the slot
      if (go != nullptr) return go;
    }
    return nullptr;
  }
  // The entry pooled earliest.
  engine::GameObject* TakeFirstPooled() {
    PrunePool();
    return tempGoList.empty() ? nullptr : TakePooledAt(0);
  }

  static void PlacePanel(const engine::ObjectRef<engine::UIPanel>& panelRef, engine::Vector3 pos, engine::Vector2 offset) {
    engine::UIPanel* panel = panelRef.Get();
    if (panel == nullptr) return;
    panel->transform()->SetLocalPosition(pos);
    panel->clipOffset = offset;
  }
  // After the layout of the current frame: the panel, not the template, is captured, so a list
  // torn down meanwhile leaves nothing dangling.
  void PlacePanelNextFrame(engine::Vector3 pos, engine::Vector2 offset) {
    engine::ObjectRef<engine::UIPanel> panel = scrollViewPanel;
    CoDelegator::DelayFrameAction([panel, pos, offset] { PlacePanel(panel, pos, offset); });
  }

  Map keyValueDict;
  std::vector<engine::ObjectRef<engine::GameObject>> tempGoList;
  engine::ObjectRef<engine::UIScrollView> uiScrollView;
  engine::ObjectRef<engine::UIPanel> scrollViewPanel;
  engine::ObjectRef<engine::GameObject> itemPrefabGO;
  engine::Vector3 defaultSpringBegin;

  // Hidden, the object waits for a later Add; a move of it counts against the pick order.
  void PoolObject(engine::GameObject* go) {
    go->transform()->Watch();
    tempGoList.emplace_back(go);
    pickOrderValid = false;
  }

 private:
  struct PoolPick {
    bool unplaced;  // x above the largest float or NaN: taken only after every placed one
    float x;
    std::uint32_t index;
  };
  // Heap order: true when a is taken after b.
  static bool PickedAfter(const PoolPick& a, const PoolPick& b) {
    if (a.unplaced != b.unplaced) return a.unplaced;
    if (a.unplaced) return a.index > b.index;
    if (a.x != b.x) return a.x > b.x;
    return a.index < b.index;
  }
  void BuildPickOrder(std::uint64_t moves) {
    PrunePool();
    pickOrder.clear();
    pickOrder.reserve(tempGoList.size());
    for (std::size_t i = 0; i < tempGoList.size(); ++i) {
      const float x = tempGoList[i]->transform()->localPosition().x;
      pickOrder.push_back({!(x <= 3.4028235e38f), x, static_cast<std::uint32_t>(i)});
    }
    std::make_heap(pickOrder.begin(), pickOrder.end(), PickedAfter);
    pickOrderMoves = moves;
    pickOrderValid = true;
  }
  struct NotInAnswer {
    bool valid = false;
    std::uint64_t mapChanges = 0;
    std::vector<TKey> keys;
    std::vector<TKey> out;
  };
  mutable NotInAnswer lastNotIn;
  std::vector<PoolPick> pickOrder;
  std::uint64_t pickOrderMoves = 0;
  bool pickOrderValid = false;

  // Objects a screen destroyed itself cannot be reused.
  void PrunePool() {
    std::erase_if(tempGoList, [](const engine::ObjectRef<engine::GameObject>& r) { return !r; });
    pickOrderValid = false;
  }
  engine::GameObject* TakePooledAt(std::size_t i) {
    engine::GameObject* go = tempGoList[i].Get();
    tempGoList.erase(tempGoList.begin() + static_cast<std::ptrdiff_t>(i));
    pickOrderValid = false;
    return go;
  }
};
