/*
 * Gives the shared unlock rule a gym check that asks StorePorts when called.
 */
#include "store/manager/store_tool.h"

#include "config/tables/store_unlock_rule.h"

bool StoreTool::IsStoreUnlock(eStoreUnlockType _unlockType, std::uint32_t _param1) {
  return IsStoreRowUnlocked(_unlockType, _param1, [](std::uint32_t sceneId) { return StorePorts::Instance().IsPassedGym(sceneId); });
}
