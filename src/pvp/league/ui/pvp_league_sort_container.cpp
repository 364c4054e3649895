/*
 * Turns presses of three menu buttons into a sort type for the owner's callback.
 */
#include "pvp/league/ui/pvp_league_sort_container.h"

#include <string>

#include "engine/core/game_object.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

PvpLeagueSortContainer::PvpLeagueSortContainer(engine::GameObject* _parentGO, SortAction _onSortAction)
    : parentGO(_parentGO), onSortAction(std::move(_onSortAction)) {
  if (_parentGO == nullptr) return;
  for (std::int32_t t = 1; t <= 3; ++t) {
    // The button numbers equal the enum values, hence the cast. The handler keeps `this`, so the
    // container must outlive these presses.
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "SortButton" + std::to_string(t),
                                              [this, t] { OnSortButton(static_cast<ePvpLeagueSortType>(t)); });
  }
}

void PvpLeagueSortContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

void PvpLeagueSortContainer::OnSortButton(ePvpLeagueSortType _type) {
  if (!onSortAction) return;
  if (_type != sortType) {
    // Stored before the callback, which may read GetSortType.
    sortType = _type;
    onSortAction(_type);
  }
  SetVisible(false);
}
