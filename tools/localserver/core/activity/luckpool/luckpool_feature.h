#pragma once
// The luck wheel (activity type 23) on the server: per role the draws left, the luck points, the
// draws made in the activity, the draws got today (charged and topped up) and the boxes claimed;
// across roles the last 50 winners, so players see each other's wins. Each draw picks a cell by
// the schedule's weights from the role's sequence and grants it in one transaction with the
// counts; a verified charge grants draws at the activity's first parameter (diamonds a draw), up
// to its second a day. Every state lives in SQLite; the client decides nothing. I/O thread only.
#include <cstdint>

#include "tools/localserver/core/server/server_context.h"

class RewardGrants;
class ServerActivities;
class ServerCharge;

// demoDraws: each role's draws left are topped up to it on entering the world (0: none).
void RegisterLuckPoolFeature(ServerContext& ctx, ServerActivities& activities, ServerCharge& charge, RewardGrants& grants,
                             std::uint32_t demoDraws);
