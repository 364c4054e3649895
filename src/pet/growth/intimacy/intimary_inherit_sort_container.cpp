/*
 * Binds three numbered buttons to one handler, which keeps the current sort type and reports
 * changes through the action.
 */
#include "pet/growth/intimacy/intimary_inherit_sort_container.h"

#include <string>

#include "engine/core/game_object.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

IntimaryInheritSortContainer::IntimaryInheritSortContainer(engine::GameObject* _parentGO, SortAction _onSortAction)
    : parentGO(_parentGO), onSortAction(std::move(_onSortAction)) {
  if (_parentGO == nullptr) return;
  for (std::int32_t n = 1; n <= 3; ++n) {
    // The handler captures this, so the chooser must outlive the buttons' use of it.
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "SortButton" + std::to_string(n), [this, n] { OnSortButton(n); });
  }
}

void IntimaryInheritSortContainer::OnSortButton(std::int32_t _n) {
  // Without an action the press changes nothing and leaves the chooser visible.
  if (!onSortAction) return;
  if (_n != static_cast<std::int32_t>(sortType)) {
    sortType = static_cast<eIntimacyInheritSortType>(_n);
    onSortAction(sortType);
  }
  SetVisible(false);
}

void IntimaryInheritSortContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}
