#pragma once
// The common reward push (186050) of the server's own grants: for now the entry gift, gold granted
// on a role's first entry into the world each server day and announced for the fly-out.
#include <cstdint>
#include <vector>

struct ServerContext;
class RewardGrants;
class Session;
class RewardItem;

// Sends 186050 listing the rewards with the show type (0 for a grant another screen shows). A rune
// is shown by the record its rune table row makes, as the grant reads the row.
void SendCommonReward(ServerContext& ctx, Session& session, std::uint32_t showType, const std::vector<RewardItem>& rewards);

void RegisterCommonRewardFeature(ServerContext& ctx, RewardGrants& grants);
