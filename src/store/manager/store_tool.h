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

// The one unlock rule of every store row the client shows or sells: the common store
// (StoreConfig), the NPC item store (NpcStoreConfig) and the fashion stores (StylishStoreConfig,
// NpcStylishStoreConfig). The rows' UnlockType and Param1 columns read: eSUT_None (0) always open;
// eSUT_PassGym (1) open once the gym of scene Param1 is passed; any other value never open. The
// body is IsStoreRowUnlocked, which the local server asks with its own gym record.
class StoreTool {
 public:
  static bool IsStoreUnlock(eStoreUnlockType _unlockType, std::uint32_t _param1);
};
