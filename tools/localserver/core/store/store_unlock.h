#pragma once
// The store unlock rule on the local server: the one rule of a store row, IsStoreRowUnlocked, that
// the client's StoreTool::IsStoreUnlock asks too (eSUT_None always; eSUT_PassGym once the role
// passed the gym of scene param1; any other type never), with the gym passes the gym feature keeps
// for the role. Every server store that sells locked rows (the store, the NPC item and fashion
// stores, the fashion store) asks here, so no store reads the table's unlock columns its own way.
#include <cstdint>
#include <functional>

#include "config/tables/store_unlock_rule.h"

// Set by the assembly from the gym feature; unset, no gym counts as passed.
using PassedGym = std::function<bool(std::uint64_t role, std::uint32_t sceneId)>;

inline bool IsStoreRowOpen(const PassedGym& isPassedGym, std::uint64_t role, eStoreUnlockType type, std::uint32_t param1) {
  return IsStoreRowUnlocked(type, param1, [&isPassedGym, role](std::uint32_t sceneId) { return isPassedGym && isPassedGym(role, sceneId); });
}
