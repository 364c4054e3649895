#pragma once
// What the battle tools ask of subsystems above them. Filled where the client is assembled; a
// member left empty answers as if its subsystem had nothing to say.
#include <cstdint>
#include <functional>

#include "core/loop/singleton.h"

class FightToolPorts : public Singleton<FightToolPorts> {
 public:
  // FishMgr.GetFishAreaCfgId: the fish area the player fishes in, 0 for none.
  std::function<std::uint32_t()> fishAreaCfgId;
};
