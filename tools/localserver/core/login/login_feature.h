#pragma once
// The login server (greeting, token check, platform and password logins) and the gateway's
// verification and reconnection, which make a session Verified.
#include "tools/localserver/core/server/server_context.h"

void RegisterLoginFeature(ServerContext& ctx);
// The greeting the login server sends first; its arrival alone starts the client's login.
void GreetLogin(Session& session);
