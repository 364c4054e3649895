#pragma once
// Roles: naming a new role, and entering the world with the role's self-info, after which the
// session is InWorld in its scene.
#include <cstdint>
#include <optional>
#include <utility>

#include "proto/player.pb.h"
#include "tools/localserver/core/server/server_context.h"

void RegisterRoleFeature(ServerContext& ctx);

// Worn fashion per slot: nothing worn yet (the fashion shop is not built).
pb::MsgPlayerAvatarInfo EmptyAvatar();

// A role's level and experience, as the role store answers them.
using RoleLevel = std::pair<std::uint32_t, std::uint64_t>;

// Tells the client what an experience gain changed: the level-change push when the level moved
// (stamina and fatigue are not kept yet, so both read 0 on each side), the base info with the new
// values, then the level-change hooks (function tokens and the others).
void SendRoleExpResult(ServerContext& ctx, Session& session, const std::optional<RoleLevel>& before, const RoleLevel& now);
