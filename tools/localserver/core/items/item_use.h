#pragma once
// Using and holding items on the game server (108001, 108007): each request is decided from the
// stored bag, pets and role and the content tables, applied in one transaction, and answered
// after the pet and bag pushes. A refused use answers isSuccess false and changes nothing.
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/server/server_context.h"

// Scene items work within this distance of their point, plus the lag of the walk reports.
inline constexpr float kSceneItemReach = 3.0f + 1.0f;

void RegisterItemUse(ServerContext& ctx, ServerItems& items, ServerPets& pets);
