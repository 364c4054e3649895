#pragma once
// The store unlock rule on the local server: the client's own rule (IsStoreRowUnlocked), with the
// gym passes the gym feature keeps for the role. Every store that sells locked rows asks here.
#include <cstdint>
#include <functional>

#include "config/tables/store_unlock_rule.h"

// Set by the assembly from the gym feature; unset, no gym counts as passed.
using PassedGym = std::function<bool(std::uint64_t role, std::uint32_t sceneId)>;

inline bool IsStoreRowOpen(const PassedGym& isPassedGym, std::uint64_t role, eStoreUnlockType type, std::uint32_t param1) {
  return IsStoreRowUnlocked(type, param1, [&isPassedGym, role](std::uint32_t sceneId) { return isPassedGym && isPassedGym(role, sceneId); });
}
