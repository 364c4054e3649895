/*
 * Wires three buttons to the sort types, remembers the chosen one and reports a change through the
 * owner's callback.
 */
#include "pet/ui/common/common_pet_select_sort_container.h"

#include <string>

#include "ui/dialog/ui_logic_tool_mgr.h"

CommonPetSelectSortContainer::CommonPetSelectSortContainer(engine::GameObject* _parentGO,
                                                           std::function<void(eCommonPetSelectSortType)> _onSortAction)
    : parentGO(_parentGO), onSortAction(std::move(_onSortAction)) {
  if (_parentGO == nullptr) return;
  for (std::int32_t i = 1; i <= 3; ++i) {
    // The button number is the enum value: SortButton1 is quality, 2 level and 3 star.
    const auto type = static_cast<eCommonPetSelectSortType>(i);
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "SortButton" + std::to_string(i), [this, type] { OnSortButton(type); });
  }
}

void CommonPetSelectSortContainer::SetVisible(bool _value) {
  if (parentGO) parentGO->SetActive(_value);
}

void CommonPetSelectSortContainer::OnSortButton(eCommonPetSelectSortType _type) {
  if (!onSortAction) return;
  if (_type != sortType) {
    // Stored before the call, so GetSortType already returns the new type inside the callback.
    sortType = _type;
    onSortAction(_type);
  }
  SetVisible(false);
}
