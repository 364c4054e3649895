#pragma once
// Redeem codes over the game connection: 142000 with the code as typed is answered with 142001
// from the one redeem-code store (redeem_codes.h); a code whose gifts cannot be granted gets no
// answer and one log line.
#include "tools/localserver/core/redeem/redeem_codes.h"

// Registers the uses table and the request; the store, for the backend's route.
RedeemCodes& RegisterRedeemFeature(ServerContext& ctx, RewardGrants& grants);
