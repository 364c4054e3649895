/*
 * Runs a row of tabs in which a click or a Select call passes through one method that asks for
 * permission, updates the marks, stores the index and then reports. Tabs are found by numbered
 * names at construction, and later ones are cloned when a refresh asks for more than exist. A
 * tab's position in the list equals its index throughout, which the lookups and the marks rely on.
 * Surplus tabs are hidden and kept for reuse, so the list never shrinks.
 */
#include "ui/widgets/common_tab_container.h"

#include <string>
#include <string_view>

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_scroll_view.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {
// Names count from 1 and indexes from 0: "TabButton1" is index 0.
constexpr std::string_view kTabPrefix = "TabButton";
}

CommonTabButton::CommonTabButton(engine::GameObject* _parentGO, std::int32_t _index,
                                 std::function<void(std::int32_t)> _onSelect,
                                 std::function<void(engine::GameObject*, bool)> _onSetSelectAction)
    : parentGO(_parentGO),
      selected(EngineExtends::FindChildWithPath(_parentGO, "SelectSprite")),
      unselected(EngineExtends::FindChildWithPath(_parentGO, "NoSelectSprite")),
      redpoint(EngineExtends::FindChildWithPath(_parentGO, "Redpoint")),
      index(_index),
      onSelect(std::move(_onSelect)),
      onSetSelectAction(std::move(_onSetSelectAction)) {
  if (_parentGO != nullptr) {
    // Captures copies of the action and the index, not this, so the handler does not depend on the
    // tab object. It copies the member because the parameter has already been moved from.
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [action = onSelect, i = _index] {
      if (action) action(i);
    });
  }
  HOTFIX_CTOR(CommonTabButton, ctor, _parentGO, _index);
}

void CommonTabButton::SetSelect(bool value) {
  HOTFIX_VOID(CommonTabButton, SetSelect, value);
  if (engine::GameObject* go = selected.Get()) go->SetActive(value);
  // The two sprites are opposites, so one of them is always switched off when both exist.
  if (engine::GameObject* go = unselected.Get()) go->SetActive(!value);
  // Called on every SetSelect, even when the value is the same as before.
  if (onSetSelectAction) onSetSelectAction(parentGO.Get(), value);
}

void CommonTabButton::SetRedpoint(bool value) {
  HOTFIX_VOID(CommonTabButton, SetRedpoint, value);
  if (engine::GameObject* go = redpoint.Get()) go->SetActive(value);
}

void CommonTabButton::SetVisible(bool value) {
  HOTFIX_VOID(CommonTabButton, SetVisible, value);
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(value);
}

bool CommonTabButton::IsVisible() const {
  HOTFIX_RET(CommonTabButton, IsVisible);
  const engine::GameObject* go = parentGO.Get();
  // Takes the ancestors into account: a tab that is active itself still counts as invisible below
  // an inactive row.
  return go != nullptr && go->activeInHierarchy();
}

CommonTabContainer::CommonTabContainer(engine::GameObject* _parentGO, std::function<void(std::int32_t)> _onSelect,
                                       std::function<bool(std::int32_t)> _isSelectable)
    : parentGO(_parentGO), onSelect(std::move(_onSelect)), isSelectable(std::move(_isSelectable)) {
  if (_parentGO != nullptr) {
    // The panel is looked for only on the direct parent of the row; without one, ScrollTo does
    // nothing.
    if (engine::GameObject* up = _parentGO->parent()) panel = up->GetComponent<engine::UIPanel>();
    grid = _parentGO->GetComponent<engine::UIGrid>();
    table = _parentGO->GetComponent<engine::UITable>();
    std::int32_t count = 0;
    for (engine::Transform* child : _parentGO->transform()->children()) {
      // Other children of the row do not count, so decorations may sit among the tabs.
      if (std::string_view(child->gameObject()->name()).starts_with(kTabPrefix)) ++count;
    }
    for (std::int32_t i = 0; i < count; ++i) {
      // Tabs are looked up by number, so their order among the children does not matter: three
      // matching children lead to TabButton1, TabButton2 and TabButton3.
      const std::string name = std::string(kTabPrefix) + std::to_string(i + 1);
      engine::GameObject* go = EngineExtends::FindChildWithPath(_parentGO, name);
      if (go == nullptr) ELOG_WARN("CommonTabContainer: no tab '{}' below '{}'", name, _parentGO->name());
      buttons.push_back(MakeTab(go, i));
    }
  }
  HOTFIX_CTOR(CommonTabContainer, ctor, _parentGO);
}

std::unique_ptr<CommonTabButton> CommonTabContainer::MakeTab(engine::GameObject* go, std::int32_t i) {
  // self_ is the only lasting owner of the cell, so once the container is destroyed lock() fails
  // and a late click is dropped.
  std::weak_ptr<CommonTabContainer*> self = self_;
  return std::make_unique<CommonTabButton>(go, i, [self](std::int32_t n) {
    if (auto row = self.lock()) (*row)->OnSelectButton(n);
  });
}

void CommonTabContainer::OnSelectButton(std::int32_t selectIndex) {
  HOTFIX_VOID(CommonTabContainer, OnSelectButton, selectIndex);
  // Asked before anything changes, so a refusal leaves marks, index and listener untouched.
  if (isSelectable && !isSelectable(selectIndex)) return;
  // Visits every tab, which also clears the former mark. If no tab has this index, none stays
  // marked.
  for (const auto& tab : buttons) tab->SetSelect(tab->GetIndex() == selectIndex);
  // Stored before the report, so a listener that calls GetIndex reads the new value.
  index = selectIndex;
  if (onSelect) onSelect(selectIndex);
}

void CommonTabContainer::Select(std::int32_t _index, bool forceSelect) {
  HOTFIX_VOID(CommonTabContainer, Select, _index, forceSelect);
  // Clicks do not pass through here: clicking the selected tab reports it again, while Select with
  // the same index stays silent unless forced.
  if (_index != index || forceSelect) OnSelectButton(_index);
}

void CommonTabContainer::SetIndex(std::int32_t _index) {
  HOTFIX_VOID(CommonTabContainer, SetIndex, _index);
  // Only stores the value, without marks, permission or report. After SetIndex(2) the marks follow
  // at the next Refresh with a count, and Select(2) does nothing unless forced.
  index = _index;
}

std::int32_t CommonTabContainer::GetIndex() const {
  HOTFIX_RET(CommonTabContainer, GetIndex);
  return index;
}

CommonTabButton* CommonTabContainer::GetTabButton(std::int32_t _index) const {
  HOTFIX_RET(CommonTabContainer, GetTabButton, _index);
  if (_index < 0 || _index >= GetTabCount()) return nullptr;
  return buttons[static_cast<std::size_t>(_index)].get();
}

void CommonTabContainer::Refresh(const Refresher& customRefresher) {
  HOTFIX_VOID(CommonTabContainer, Refresh_0);
  if (!customRefresher) return;
  for (std::int32_t i = 0; i < GetTabCount(); ++i) {
    engine::GameObject* root = buttons[static_cast<std::size_t>(i)]->GetRootObject();
    // Tests the tab's own switch and not its ancestors, so a row can be filled while its screen is
    // still hidden.
    if (root != nullptr && root->activeSelf()) customRefresher(i, root);
  }
}

void CommonTabContainer::Refresh(std::int32_t count, const Refresher& customRefresher) {
  HOTFIX_VOID(CommonTabContainer, Refresh_1, count);
  if (buttons.empty()) return;
  // Hides the surplus first: with 5 tabs and a count of 2, indexes 2, 3 and 4 go. A negative count
  // is taken as 0 and hides them all.
  for (std::int32_t i = count < 0 ? 0 : count; i < GetTabCount(); ++i) buttons[static_cast<std::size_t>(i)]->SetVisible(false);
  engine::GameObject* templateGO = buttons.front()->GetRootObject();
  engine::GameObject* parent = templateGO != nullptr ? templateGO->parent() : nullptr;
  // Without a parent there is nowhere to put clones, so the refresh ends here with only the hiding
  // done.
  if (parent == nullptr) return;
  for (std::int32_t i = 0; i < count; ++i) {
    if (i >= GetTabCount()) {
      // i rises by one, so a clone is appended exactly at position i and gets i as its index.
      // Going from 3 tabs to 5 adds indexes 3 and 4.
      buttons.push_back(MakeTab(engine::Instantiate(*templateGO, parent), i));
    }
    CommonTabButton* tab = buttons[static_cast<std::size_t>(i)].get();
    // Filled before it is shown, so a reused tab does not appear with its old content.
    if (customRefresher) customRefresher(i, tab->GetRootObject());
    tab->SetVisible(true);
  }
  // Needed after cloning, since a clone starts with the marks of the first tab. It also brings in
  // an index set by SetIndex.
  for (const auto& tab : buttons) tab->SetSelect(tab->GetIndex() == index);
  // Comes last, so that the layout sees the final set of visible tabs.
  if (engine::UIGrid* g = grid.Get()) g->Reposition();
  if (engine::UITable* t = table.Get()) t->Reposition();
}

void CommonTabContainer::RefreshWithTabButton(const std::function<void(std::int32_t, CommonTabButton*)>& refreshFunc) {
  HOTFIX_VOID(CommonTabContainer, RefreshWithTabButton);
  if (!refreshFunc) return;
  // Hidden tabs are included here, unlike in the Refresh that takes only a callback.
  for (std::int32_t i = 0; i < GetTabCount(); ++i) refreshFunc(i, buttons[static_cast<std::size_t>(i)].get());
}

void CommonTabContainer::ScrollTo(engine::Vector3 position, engine::Vector2 offset) {
  HOTFIX_VOID(CommonTabContainer, ScrollTo);
  engine::UIPanel* p = panel.Get();
  if (p == nullptr) return;
  // A spring still running would keep moving the panel away from the position set below.
  if (auto* spring = p->GetComponent<engine::SpringPanel>()) spring->SetEnabled(false);
  p->transform()->SetLocalPosition(position);
  // Position and clip offset are taken as given and not derived from each other, so the caller
  // must pass a matching pair.
  p->clipOffset = offset;
}
