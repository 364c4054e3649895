#pragma once
// The one unlock rule of a store row, for the client's stores and the local server's alike:
// eSUT_None always; eSUT_PassGym once the gym of scene param1 is passed (asked of the caller);
// any other type never.
#include <cstdint>
#include <functional>

#include "config/tables/store_config.h"

bool IsStoreRowUnlocked(eStoreUnlockType type, uint32_t param1, const std::function<bool(uint32_t sceneId)>& isPassedGym);
