#pragma once
// What the in-zone bar needs of the legendary-come script: the fight request for the legendary pet
// the player walked up to. Filled where the client is assembled; unset, the walk ends at the pet.
#include <cstdint>
#include <functional>

#include "core/loop/singleton.h"

struct HuntingLendaryHosts : Singleton<HuntingLendaryHosts> {
  // LendaryComeMgr.GotoReq: asks the server to fight the legendary pet of that species.
  std::function<void(std::uint32_t petCfgId)> gotoReq;
};
