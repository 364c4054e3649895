#pragma once
// The rank events' standing of a role: the pets it has caught (counted as each catch lands) and
// its arena points, pushed on entering the world. Claimed tiers are not kept yet: the push lists
// none. Runs on the game server's I/O thread.
#include <cstdint>
#include <functional>

#include "tools/localserver/core/server/server_context.h"

class ServerRankEvents {
 public:
  explicit ServerRankEvents(ServerContext& ctx_) : ctx(ctx_) {}

  // The role's arena points (set once the arena is registered); unset, 0.
  std::function<std::uint32_t(std::uint64_t role)> arenaPoints;

  void CountCatch(std::uint64_t role);
  std::uint32_t Caught(std::uint64_t role);
  void PushBaseInfo(Session& session);

 private:
  ServerContext& ctx;
};

ServerRankEvents& RegisterRankEventsFeature(ServerContext& ctx);
