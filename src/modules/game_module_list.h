#pragma once
// The client's game modules in their fixed order, for GameMgr::SetModuleCatalog.
#include <cstddef>
#include <span>

#include "core/loop/game_mgr.h"

inline constexpr std::size_t kGameModuleCount = 142;

std::span<const GameModuleEntry> GameModuleList();
