/*
 * Binds the sort buttons, remembers the type in force and tells the owner only when it changes.
 */
#include "pet/ui/pet_sort_popup_container.h"

#include <string>

#include "engine/core/game_object.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

PetSortPopupContainer::PetSortPopupContainer(engine::GameObject* _parentGO, std::function<void(std::int32_t)> _onSortAction)
    : parentGO(_parentGO), onSortAction(std::move(_onSortAction)) {
  if (_parentGO == nullptr) return;
  for (std::int32_t t = 1; t <= kButtonCount; ++t) {
    // The captured t is both the button's suffix and its sort type.
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "SortButton" + std::to_string(t), [this, t] { OnSortButton(t); });
  }
}

void PetSortPopupContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool PetSortPopupContainer::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void PetSortPopupContainer::OnSortButton(std::int32_t _sortType) {
  if (!onSortAction) return;
  const bool changed = _sortType != sortType;
  sortType = _sortType;
  // Hidden before the callback, which therefore finds the pop-up closed. As sortType starts at 2,
  // a first tap on "SortButton2" only closes it.
  SetVisible(false);
  if (changed) onSortAction(_sortType);
}
