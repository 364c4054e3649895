#pragma once
// Small steps every leaderboard view shares: finding a control below a row and asking for a
// player's details.
#include <cstdint>
#include <string_view>

#include "core/util/engine_extends.h"
#include "world/objects/proxy_player_mgr.h"

namespace rank_views {

template <class T>
T* Control(engine::GameObject* root, std::string_view path) {
  return EngineExtends::GetChildControl<T>(root, path);
}

inline void AskDetails(std::uint64_t playerId) { ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(playerId, pb::Normal); }

}  // namespace rank_views
