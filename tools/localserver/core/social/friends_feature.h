#pragma once
// Friends on the game server, per role in the database: the friend list (both directions of a
// friendship written together), the black list, pending requests, today's stamina gifts with each
// role's collections of the day, and each role's last offline time. The server decides every
// rule: list sizes (50 friends, 30 blacked), who may ask whom, one gift and one collection per
// friend and day, the day's collection limit. A role entering the world gets its lists and the
// requests waiting for it; its online friends hear when it comes and goes. Wanderers count as
// online, accept requests at once and give each friend one gift a day; with demo friends on, the
// first wanderer of the start scene asks each new role to be friends. The day is the server
// clock's day in its time zone. I/O thread only.
#include <cstdint>

#include "proto/friend.pb.h"

#include "tools/localserver/core/server/server_context.h"
#include "tools/localserver/core/social/friend_stamina.h"

class ServerProxyPlayers;

class ServerFriends {
 public:
  virtual ~ServerFriends() = default;
  // The stamina store collections add to; not owned.
  virtual void SetStamina(FriendStamina& stamina) = 0;
  // Whether the two roles are friends (either direction: both are written together).
  virtual bool AreFriends(std::uint64_t role, std::uint64_t other) = 0;
  // Whether the role has the other on its black list.
  virtual bool IsBlacked(std::uint64_t role, std::uint64_t other) = 0;
  // The players suggested to the role (the answer to its search list request): up to ten it may
  // ask, online roles first, then the wanderers, then the other roles, each group by id.
  virtual pb::MsgFriendSearchPlayerListRes Suggestions(std::uint64_t role) = 0;
  // The friend service of a running server, for the features and tests that reach it after
  // assembly; none before it registered.
  static ServerFriends* Of(const ServerContext& ctx);
};

ServerFriends& RegisterFriendsFeature(ServerContext& ctx, ServerProxyPlayers& players);
