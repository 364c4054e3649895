#pragma once
// Selling, merging, composing, switching and converting items on the game server (108003, 108005,
// 108009, 108011, 108013, 108015). Each request is decided from the stored bag, gold and pets and
// the content tables; the client names only an item or a table row and a count. Materials and
// gold are taken and the made things granted together; the item and currency pushes go out before
// the answer. A refused request changes nothing, leaves one log line and is answered naming item,
// species or row 0 with a count of 0.
#include <cstdint>

#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/server/server_context.h"
#include "tools/localserver/core/store/currency_feature.h"

// The most things one "all" request makes: the same cap the client's synthesis panel shows.
inline constexpr std::uint32_t kMaxCraftPerRequest = 999;

void RegisterItemCraftFeature(ServerContext& ctx, ServerItems& items, ServerPets& pets, ServerCurrency& currency, RewardGrants& grants);
