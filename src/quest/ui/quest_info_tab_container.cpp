/*
 * Builds the tab buttons and routes a choice from any of them to the book's page callback. A click
 * and a direct call to ShowTabInfo take the same path, so the button looks and the page change
 * together.
 */
#include "quest/ui/quest_info_tab_container.h"

#include <string>
#include <utility>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_scroll_view.h"
#include "ui/widgets/widget_tools.h"

// The tabs keep a callback to this object's address, so it must not be moved or copied from while
// they live. A null root leaves the bar without tabs.
QuestInfoTabContainer::QuestInfoTabContainer(engine::GameObject* _root, ShowPage _showPage) : root(_root), showPage(std::move(_showPage)) {
  if (_root == nullptr) return;
  uiScrollView = EngineExtends::GetChildControl<engine::UIScrollView>(_root, "TabScrollView");
  for (std::int32_t tab = 1; tab <= 3; ++tab) {
    // The tab number is both the enum value and the button's suffix: 2 is the daily tab on
    // TabButton2.
    const auto type = static_cast<eQuestInfoUITabType>(tab);
    engine::GameObject* button = widget_tools::Child(_root, "TabScrollView/TabButton" + std::to_string(tab));
    questInfoTabDict[type] = std::make_unique<QuestInfoTabWidget>(
        button, type, [this](eQuestInfoUITabType _tab, std::int32_t _achievement) { ShowTabInfo(_tab, _achievement); });
  }
}

void QuestInfoTabContainer::ShowTabInfo(eQuestInfoUITabType _tabType, std::int32_t _achievementType) {
  // All are deselected first, so at most one stays selected. A type without a tab selects none,
  // yet the page callback still runs.
  for (auto& [type, widget] : questInfoTabDict) widget->SetSelected(false);
  if (QuestInfoTabWidget* widget = GetQuestTabWidget(_tabType)) widget->SetSelected(true);
  if (showPage) showPage(_tabType, _achievementType);
}

QuestInfoTabWidget* QuestInfoTabContainer::GetQuestTabWidget(eQuestInfoUITabType _tabType) const {
  const auto found = questInfoTabDict.find(_tabType);
  return found == questInfoTabDict.end() ? nullptr : found->second.get();
}

void QuestInfoTabContainer::SprintTop() {
  engine::UIScrollView* view = uiScrollView.Get();
  if (view == nullptr) return;
  engine::SpringPanel::Begin(view->gameObject(), {0, 12, 0}, 50);
}
