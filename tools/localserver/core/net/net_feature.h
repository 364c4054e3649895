#pragma once
// The connection itself: the heartbeat, answered on the gateway with the server time.
#include "tools/localserver/core/server/server_context.h"

void RegisterNetFeature(ServerContext& ctx);
// The server time record (the server clock, developer offset included).
void SendServerTime(ServerContext& ctx, Session& session);
