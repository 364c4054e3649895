#pragma once
// Pet reset: the preview of what a reset gives back (experience items for the experience above
// level 1, the gold spent on stars and training breakthroughs) and the reset itself, which needs
// the level constant "PetResetNeedLv", an unlocked pet and the diamond price "PetResetCostDiamond".
// The reset spends the diamonds, grants the return, puts the pet back to level 1 with no stars
// or breakthroughs and pushes the pet, the bag and the currencies. Runes stay on the pet: the
// server keeps no rune bag to return them to.
#include <cstdint>
#include <optional>

#include "proto/pet.pb.h"
#include "tools/localserver/core/server/server_context.h"

class ServerPets;
class ServerItems;
class ServerCurrency;
class RewardGrants;

struct PetResetReturn {
  // Item rows (id, count), largest experience value first.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> items;
  std::uint32_t gold = 0;
};

// What resetting the pet would return, from the pet maths' tables in scope on the server.
PetResetReturn ComputePetResetReturn(const pb::MsgPetInfo& pet, ServerTables& tables);

// Registers 107800 and 107802 (after pets, items, currency and the grants the refund goes through).
void RegisterPetResetFeature(ServerContext& ctx, ServerPets& pets, ServerItems& items, ServerCurrency& currency, RewardGrants& grants);
