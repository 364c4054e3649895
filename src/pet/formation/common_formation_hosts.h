#pragma once
// What the formation screen needs of the PvP league, which is built above the pet screens: the
// three-button sort pop-up of the left list. Installed by the modules layer; unset, the list has
// no pop-up and sorts through its filter bar alone. Main thread only.
#include <functional>
#include <memory>

#include "core/loop/singleton.h"

namespace engine {
class GameObject;
}

class CommonFormationHosts : public Singleton<CommonFormationHosts> {
 public:
  // Builds the pop-up on its object; choosing a sort calls the callback. The screen keeps what
  // it returns as long as the list lives.
  std::function<std::shared_ptr<void>(engine::GameObject*, std::function<void()>)> makeSortContainer;
};
