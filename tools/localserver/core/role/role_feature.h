#pragma once
// Roles: naming a new role, and entering the world with the role's self-info, after which the
// session is InWorld in its scene.
#include "proto/player.pb.h"
#include "tools/localserver/core/server/server_context.h"

void RegisterRoleFeature(ServerContext& ctx);

// Worn fashion per slot: nothing worn yet (the fashion shop is not built).
pb::MsgPlayerAvatarInfo EmptyAvatar();
