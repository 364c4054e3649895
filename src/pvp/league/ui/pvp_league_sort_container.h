#pragma once
// The three-button sort menu of the league's pet lists and the shared formation screen: quality,
// level (the start) or stars. Choosing the type already active only hides the menu; another type
// is kept and handed to the callback. Owned by the list that shows it; main thread only.
#include <cstdint>
#include <functional>

#include "engine/core/object.h"

namespace engine {
class GameObject;
}

enum class ePvpLeagueSortType : std::int32_t {
  ePLST_Quality = 1,
  ePLST_Level = 2,
  ePLST_Star = 3,
};

class PvpLeagueSortContainer {
 public:
  using SortAction = std::function<void(ePvpLeagueSortType)>;

  PvpLeagueSortContainer(engine::GameObject* _parentGO, SortAction _onSortAction);

  ePvpLeagueSortType GetSortType() const { return sortType; }
  void SetVisible(bool _visible);
  // The press of the menu's button of that type.
  void OnSortButton(ePvpLeagueSortType _type);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  ePvpLeagueSortType sortType = ePvpLeagueSortType::ePLST_Level;
  SortAction onSortAction;
};
