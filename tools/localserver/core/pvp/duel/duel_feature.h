#pragma once
// Invited duels on the game server: invitations between two sessions in the world, held in memory
// on the I/O thread (they do not outlive their sessions), and the duel an accepted one starts in
// the battle referee's two-role room (no stamina, no points, the held pets not wounded).
// An invitation is refused with a code: 1 the target is not in the world (or is the sender), 2
// either side has an invitation or a battle under way, 3 either side has blacked the other. Only
// the inviter withdraws (0, else 1) and only the target answers (0; 1 no such invitation of
// yours; 2 the duel could not start, the invitation stays open). A session that leaves drops its
// invitations and the other side hears of it as a withdrawal.
#include <cstddef>

#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/server/server_context.h"

class ServerFriends;

class ServerDuels {
 public:
  virtual ~ServerDuels() = default;
  // The invitations open now.
  virtual std::size_t OpenCount() const = 0;
};

ServerDuels& RegisterDuelFeature(ServerContext& ctx, ServerFriends& friends, BattleRoad& battles);
