#pragma once
// Whether a store row's unlock condition holds. Gym rules ask StorePorts, which the gym layer
// fills when the client is assembled; unset, no gym counts as passed. Main thread only.
#include <cstdint>
#include <functional>

#include "config/tables/store_config.h"
#include "core/loop/singleton.h"

struct StorePorts : Singleton<StorePorts> {
  // GymMgr.IsPassedGymBySceneId.
  std::function<bool(std::uint32_t sceneId)> isPassedGym;

  bool IsPassedGym(std::uint32_t _sceneId) const { return isPassedGym && isPassedGym(_sceneId); }
};

class StoreTool {
 public:
  // eSUT_None: true; eSUT_PassGym: the gym of scene _param1 passed; any other type: false.
  static bool IsStoreUnlock(eStoreUnlockType _unlockType, std::uint32_t _param1);
};
