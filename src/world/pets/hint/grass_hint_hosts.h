#pragma once
// What the grass hint screen needs of the pet screens, built beside it: the pet information
// screen for a species as a normal pet. Unset, a long press is only logged. Main thread only.
#include <cstdint>
#include <functional>

#include "core/loop/singleton.h"

class GrassHintHosts : public Singleton<GrassHintHosts> {
 public:
  // PetInfoUI.ShowUI with the pet row id and the normal pet type; nothing for a missing row.
  std::function<void(std::uint32_t)> showPetInfo;
};
