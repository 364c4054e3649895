#pragma once
// Walking on the game server: the role's scene and position, its walk steps, conveys into other
// scenes, same-scene conveys and flights, and the scene change that puts a role entering the
// world into its stored scene.
#include "tools/localserver/core/server/server_context.h"

void RegisterWalkFeature(ServerContext& ctx);
