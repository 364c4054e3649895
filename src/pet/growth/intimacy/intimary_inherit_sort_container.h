#pragma once
// A three-button sort chooser of the inheritance screen ("SortButton1" to "SortButton3" under its
// parent). Pressing a button with an action set switches the sort type when it differs (and calls
// the action with it), and always hides the chooser. The screen sorts through the pet filter bar
// and does not place this chooser. Main thread only.
#include <cstdint>
#include <functional>

#include "engine/core/object.h"

namespace engine {
class GameObject;
}

enum class eIntimacyInheritSortType : std::int32_t {
  eIIST_Level = 2,
  eIIST_Star = 3,
};

class IntimaryInheritSortContainer {
 public:
  using SortAction = std::function<void(eIntimacyInheritSortType)>;

  IntimaryInheritSortContainer(engine::GameObject* _parentGO, SortAction _onSortAction);

  void OnSortButton(std::int32_t _n);
  eIntimacyInheritSortType GetSortType() const { return sortType; }
  void SetVisible(bool _visible);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  eIntimacyInheritSortType sortType = eIntimacyInheritSortType::eIIST_Level;
  SortAction onSortAction;
};
