/*
 * Implements a row of tabs, of which one is marked at a time, as templates shared by both tab
 * enums. A click runs the tab widget's handler, which calls the container's ShowTabInfo; that
 * unmarks all tabs, marks the chosen one and tells the owner. An owner that calls ShowTabInfo
 * itself gets the same callback, so it must expect one from its own call.
 */
#include "store/ui/mall/store_item_split_tab_container.h"

#include <string>
#include <utility>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {
// A reference that resolves to null is skipped, so a layout may lack some of the parts.
void ShowSplitPart(const engine::ObjectRef<engine::GameObject>& go, bool value) {
  if (engine::GameObject* g = go.Get()) g->SetActive(value);
}
}  // namespace

template <class TTab>
StoreSplitTabWidget<TTab>::StoreSplitTabWidget(engine::GameObject* _parentGO, TTab _tabType, std::function<void(TTab)> _onTabAction)
    : tabType(_tabType), parentGO(_parentGO), onTabAction(std::move(_onTabAction)) {
  if (_parentGO == nullptr) return;
  nameLabel = EngineExtends::FindChildWithPath(_parentGO, "NameLabel");
  selectedSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectedSprite");
  nameNoSelectedLabel = EngineExtends::FindChildWithPath(_parentGO, "NameNoSelectedLabel");
  unSelectedSprite = EngineExtends::FindChildWithPath(_parentGO, "UnSelectedSprite");
  if (engine::UIButton* button = _parentGO->GetComponent<engine::UIButton>()) {
    // The handler holds a plain this, so the widget must stay alive and in place while the button
    // can fire. The container keeps each tab behind a unique_ptr, so its address does not change.
    UILogicToolMgr::Instance().SetButtonEvent(button, [this] {
      if (onTabAction) onTabAction(tabType);
    });
  }
}

template <class TTab>
void StoreSplitTabWidget<TTab>::SetSelected(bool _value) {
  ShowSplitPart(nameLabel, _value);
  ShowSplitPart(selectedSprite, _value);
  ShowSplitPart(nameNoSelectedLabel, !_value);
  ShowSplitPart(unSelectedSprite, !_value);
}

template <class TTab>
void StoreSplitTabWidget<TTab>::SetActive(bool _value) {
  ShowSplitPart(parentGO, _value);
}

// The selected sprite is the only record of the state; a tab without one reads as not selected
// even after SetSelected(true).
template <class TTab>
bool StoreSplitTabWidget<TTab>::IsSelected() const {
  const engine::GameObject* g = selectedSprite.Get();
  return g != nullptr && g->activeSelf();
}

template <class TTab, std::int32_t kTabCount>
StoreSplitTabContainer<TTab, kTabCount>::StoreSplitTabContainer(engine::GameObject* _parentGO, std::function<void(TTab)> _onTabChangeAction)
    : parentGO(_parentGO), onTabChangeAction(std::move(_onTabChangeAction)) {
  if (_parentGO == nullptr) return;
  for (std::int32_t i = 1; i <= kTabCount; ++i) {
    // The index is cast straight to the enum, so its values must run from 1 to kTabCount without
    // gaps: 3 gives eSUITT_Ball on "TabButton3".
    const TTab tab = static_cast<TTab>(i);
    mallTabDict[tab] = std::make_unique<StoreSplitTabWidget<TTab>>(EngineExtends::FindChildWithPath(_parentGO, "TabButton" + std::to_string(i)),
                                                                   tab, [this](TTab t) { ShowTabInfo(t); });
  }
}

template <class TTab, std::int32_t kTabCount>
void StoreSplitTabContainer<TTab, kTabCount>::ShowTabInfo(TTab _tabType) {
  // All are cleared first, so a value with no tab leaves none marked, though the owner is still
  // told.
  for (const auto& entry : mallTabDict) entry.second->SetSelected(false);
  if (StoreSplitTabWidget<TTab>* tab = GetTab(_tabType)) tab->SetSelected(true);
  // Called last, so the owner finds the tabs already switched. It also runs when the tab was
  // already marked; the owner compares if it cares.
  if (onTabChangeAction) onTabChangeAction(_tabType);
}

// Hiding a tab neither unmarks it nor moves the selection to another one.
template <class TTab, std::int32_t kTabCount>
void StoreSplitTabContainer<TTab, kTabCount>::SetTabActive(TTab _tabType, bool _value) {
  if (StoreSplitTabWidget<TTab>* tab = GetTab(_tabType)) tab->SetActive(_value);
}

template <class TTab, std::int32_t kTabCount>
StoreSplitTabWidget<TTab>* StoreSplitTabContainer<TTab, kTabCount>::GetTab(TTab _tabType) const {
  const auto it = mallTabDict.find(_tabType);
  return it == mallTabDict.end() ? nullptr : it->second.get();
}

// The definitions are in this source file, so a new enum or tab count needs its own line here,
// matched by the extern declaration in the header.
template class StoreSplitTabWidget<eStoreUITabType>;
template class StoreSplitTabWidget<eStoreUIGiftBagTabType>;
template class StoreSplitTabContainer<eStoreUITabType, 4>;
template class StoreSplitTabContainer<eStoreUIGiftBagTabType, 5>;
