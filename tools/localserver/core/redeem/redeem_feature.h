#pragma once
// Redeem codes over the game connection: 142000 with the code as typed is answered with 142001
// from the one redeem-code store (redeem_codes.h); a code whose gifts cannot be granted gets no
// answer and one log line. The backend's /api/v1/present-code form is answered by the same store,
// its verdict going to the role's game session as 142001; the web answer itself carries nothing,
// and is refused when the role is not the account's or not in the world.
#include "tools/localserver/core/redeem/redeem_codes.h"

// Registers the uses table and the request; the store, for the backend's route.
RedeemCodes& RegisterRedeemFeature(ServerContext& ctx, RewardGrants& grants);
