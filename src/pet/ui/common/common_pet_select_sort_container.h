#pragma once
// The three-button sort pop-up (quality, level, star) a selector's panel of the shared pet
// picker may use. Tells its owner only when the sort changes. Main thread only.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "pet/ui/common/common_pet_select_grid_item.h"

class CommonPetSelectSortContainer {
 public:
  CommonPetSelectSortContainer(engine::GameObject* _parentGO, std::function<void(eCommonPetSelectSortType)> _onSortAction);

  eCommonPetSelectSortType GetSortType() const { return sortType; }
  void SetVisible(bool _value);
  // What a tap on sort button t does: without a reaction nothing; otherwise a new sort is stored
  // and told, and the pop-up hides either way.
  void OnSortButton(eCommonPetSelectSortType _type);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  eCommonPetSelectSortType sortType = eCommonPetSelectSortType::eCPSST_Level;
  std::function<void(eCommonPetSelectSortType)> onSortAction;
};
