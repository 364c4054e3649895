#pragma once
// Pets given up for training items: the request names positions; the server checks each pet as a
// release would, looks up the item with the client's rule over its own tables, holds the role to
// its allowance per item rank and UTC day, and grants the items to the role's bag. The counts used
// today go to the client as game values 3 to 7. A refused request changes nothing and is answered
// with no items, so the screen's guarded button frees itself.
#include <cstdint>

#include "tools/localserver/core/server/server_context.h"

class ServerItems;
class ServerPets;

// Registers the daily count table, the world-entry push of the counts and the request, and the
// refusal of the training item switch.
void RegisterPetExchangeFeature(ServerContext& ctx, ServerPets& pets, ServerItems& items);
