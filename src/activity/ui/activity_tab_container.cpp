/*
 * Runs the tab bar of the activity window: which activity buttons are visible, how they are
 * ordered and which one is selected. The container builds one tab widget per type in kTabTypes,
 * and each button's click comes back to ShowTabInfo. New activity data goes through
 * onActivityInfoAction, which sets visibility, lays out the grid, then picks a tab and opens it by
 * the same ShowTabInfo. That method holds the current type and calls the showModule callback, so
 * clicks and automatic selection behave alike.
 */
#include "activity/ui/activity_tab_container.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <tuple>
#include <utility>

#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/activity_type_priority.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {
using widget_tools::Child;

template <std::size_t N>
bool Contains(const std::array<eActivityType, N>& list, eActivityType type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

// An empty reference is skipped, so tabs lacking a button or one of the optional sprites need no
// checks by callers.
void SetActive(const engine::ObjectRef<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

bool IsActive(const engine::ObjectRef<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g != nullptr && g->activeSelf();
}

// (group, rank, text): 0 listed by place, 1 other numbers by value, 2 names by text.
std::tuple<int, std::int64_t, std::string_view> SortKey(const engine::Transform* trans) {
  std::string_view name = trans != nullptr ? std::string_view(trans->gameObject()->name()) : std::string_view();
  std::string stripped(name);
  // 9 is the length of "TabButton". Every pass shortens the string, so the loop ends.
  for (auto at = stripped.find("TabButton"); at != std::string::npos; at = stripped.find("TabButton")) stripped.erase(at, 9);
  std::int64_t number = 0;
  const auto [end, err] = std::from_chars(stripped.data(), stripped.data() + stripped.size(), number);
  // The whole rest must be a number: "TabButton12" gives 12, but "TabButton12a" stops at the "a"
  // and is sorted as a name. A null transform has an empty name and lands in this group too. The
  // key refers to name because stripped is destroyed on return.
  if (stripped.empty() || err != std::errc() || end != stripped.data() + stripped.size()) return {2, 0, name};
  const auto& list = ActivityTabContainer::sortList;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The place in sortList decides, not the number: if 12 stands at index 3, the key is (0, 3),
    // ahead of all numbers not in the list.
    if (static_cast<std::int64_t>(list[i]) == number) return {0, static_cast<std::int64_t>(i), {}};
  }
  return {1, number, {}};
}
}  // namespace

// The tab starts hidden until onActivityInfoAction shows it. The click handler captures this, so
// the widget must outlive the button's event.
ActivityTabWidet::ActivityTabWidet(engine::GameObject* _parentGO, eActivityType _tabType, std::function<void(eActivityType)> _onTabAction)
    : parentGO(_parentGO), tabType(_tabType), onTabAction(std::move(_onTabAction)) {
  if (_parentGO == nullptr) return;
  selectedWidget = Child(_parentGO, "SelectedContainer");
  unSelectedWidget = Child(_parentGO, "UnSelectedContainer");
  redSprite = Child(_parentGO, "RedSprite");
  limitedSprite = Child(_parentGO, "LimitedSprite");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    if (onTabAction) onTabAction(tabType);
  });
  _parentGO->SetActive(false);
}

void ActivityTabWidet::SetVisable(bool _visible) { SetActive(parentGO, _visible); }
bool ActivityTabWidet::IsVisable() const { return IsActive(parentGO); }
void ActivityTabWidet::SetSelected(bool _selected) {
  SetActive(selectedWidget, _selected);
  SetActive(unSelectedWidget, !_selected);
}
// Read back from the scene object, so a tab without a SelectedContainer reports false even after
// SetSelected(true).
bool ActivityTabWidet::IsSelected() const { return IsActive(selectedWidget); }
void ActivityTabWidet::SetRedSprite(bool _visible) { SetActive(redSprite, _visible); }
bool ActivityTabWidet::IsRedSprite() const { return IsActive(redSprite); }
void ActivityTabWidet::SetLimitedTimeSprite(bool _visible) { SetActive(limitedSprite, _visible); }

ActivityTabContainer::ActivityTabContainer(engine::GameObject* _parentGO, const std::vector<eActivityType>& _welfareTypes,
                                           std::function<bool(eActivityType)> _showModule)
    : parentGO(_parentGO), welfareTypes(_welfareTypes), showModule(std::move(_showModule)) {
  if (_parentGO == nullptr) return;
  for (const eActivityType type : kTabTypes) {
    engine::GameObject* button = Child(_parentGO, "TabScrollView/Grid/TabButton" + std::to_string(static_cast<int>(type)));
    // An entry is made even when the button is missing; such a widget ignores all calls, and
    // lookups by type still find it.
    chatTabDict[type] = std::make_unique<ActivityTabWidet>(button, type, [this](eActivityType t) { ShowTabInfo(t); });
  }
  if (engine::GameObject* grid = Child(_parentGO, "TabScrollView/Grid")) {
    tabGrid = grid->GetComponent<engine::UIGrid>();
    if (engine::UIGrid* g = tabGrid.Get()) {
      // The custom order must be set before the first Reposition, or the buttons would not follow
      // TabSort.
      g->sorting = engine::UISorting::Custom;
      g->onCustomSort = &ActivityTabContainer::TabSort;
    }
  }
}

void ActivityTabContainer::onActivityInfoAction(eActivityType defaultType, bool isWelfare) {
  const ActivityInfoMgr& infos = ActivityInfoMgr::Instance();
  std::vector<eActivityType> shown;
  for (const eActivityType type : kTabTypes) {
    ActivityTabWidet* tab = GetActivityTabWidet(type);
    if (tab == nullptr) continue;
    const bool welfare = std::find(welfareTypes.begin(), welfareTypes.end(), type) != welfareTypes.end();
    const pb::MsgActivityInfo* info = infos.GetMsgActivityInfo(static_cast<std::uint32_t>(type));
    // A tab must belong to the requested group, welfare or not, and be either open or in the
    // always-shown list. That list doesn't override the group: an always-shown welfare type stays
    // hidden when isWelfare is false.
    const bool show = welfare == isWelfare && ((info != nullptr && info->isopen()) || Contains(alwaysShowActivityTypes, type));
    tab->SetVisable(show);
    if (show) shown.push_back(type);
  }
  RepositionNow();
  eActivityType selected = defaultType;
  // A given default is taken as it is, without looking at shown. Otherwise the first type in
  // priorityList that is shown wins; with no match the selection stays eATT_None.
  if (selected == eActivityType::eATT_None) {
    for (const eActivityType type : ActivityTypePriority::priorityList) {
      if (std::find(shown.begin(), shown.end(), type) != shown.end()) {
        selected = type;
        break;
      }
    }
  }
  ShowTabInfo(selected);
  if (engine::GameObject* view = Child(parentGO.Get(), "TabScrollView")) engine::SpringPanel::Begin(view, {-10.0f, 327.0f, 0.0f}, 50.0f);
  // Hiding comes after the selection, so one of these types can still be opened as the default or
  // by priority while its button is out of sight.
  for (const eActivityType type : kHiddenTypes) {
    if (ActivityTabWidet* tab = GetActivityTabWidet(type)) tab->SetVisable(false);
  }
}

void ActivityTabContainer::ShowTabInfo(eActivityType _eTabType) {
  // Choosing the current tab again does nothing, so showModule isn't called and the open panel
  // isn't refreshed by it.
  if (_eTabType == eTabType) return;
  // Stored before the callback, so a nested call for the same type from showModule returns at
  // once.
  eTabType = _eTabType;
  for (const auto& [type, tab] : chatTabDict) tab->SetSelected(type == _eTabType);
  if (showModule) showModule(_eTabType);
}

// Comparing the tuples gives a strict order, as a sort needs: group first, then number, then text,
// and equal keys yield false both ways.
bool ActivityTabContainer::TabSort(const engine::Transform* trans1, const engine::Transform* trans2) {
  return SortKey(trans1) < SortKey(trans2);
}

ActivityTabWidet* ActivityTabContainer::GetActivityTabWidet(eActivityType _eTabType) const {
  const auto it = chatTabDict.find(_eTabType);
  return it != chatTabDict.end() ? it->second.get() : nullptr;
}

void ActivityTabContainer::RepositionNow() {
  if (engine::UIGrid* g = tabGrid.Get()) g->Reposition();
}

// Follows the order of kTabTypes, not the order on screen that TabSort produces.
std::vector<eActivityType> ActivityTabContainer::ShownTabs() const {
  std::vector<eActivityType> out;
  for (const eActivityType type : kTabTypes) {
    if (const ActivityTabWidet* tab = GetActivityTabWidet(type); tab != nullptr && tab->IsVisable()) out.push_back(type);
  }
  return out;
}
