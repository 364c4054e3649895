#pragma once
// Friend requests and the black list on the game server, per role in the database: a request
// (114005) names the player asked; it is delivered (result 1) to an existing player other than
// the asker who was not asked before, else answered with the friend error of the case. A
// black-list request (114010, style 1) for an existing player puts him on the asker's black list
// and answers that he leaves the friend list (style 0). I/O thread only.
#include <cstdint>

#include "tools/localserver/core/server/server_context.h"

class ServerProxyPlayers;

// Friend error codes both ends agree on.
enum class eFriendError : std::uint32_t {
  eFE_Error_Unkown = 0,
  eFE_Error_OK = 1,
  eFE_Error_ListExisted = 3,
  eFE_Error_NoThisPlayer = 8,
};

void RegisterFriendsFeature(ServerContext& ctx, ServerProxyPlayers& players);
