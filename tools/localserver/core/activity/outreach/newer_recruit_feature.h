#pragma once
// The newcomer shop (activity type 27) on the server: each role's day number counts from the day
// it first entered the world (day 1), and each offer of the activity is sold on its day, up to its
// daily limit, for its price in diamonds, charged and granted in one transaction with the count.
// The role's day number and today's counts go out on entering the world, after each purchase and
// when the day turns. I/O thread only.
#include "tools/localserver/core/server/server_context.h"

class RewardGrants;
class ServerActivities;
class ServerCurrency;

void RegisterNewerRecruitFeature(ServerContext& ctx, ServerActivities& activities, ServerCurrency& currency, RewardGrants& grants);
