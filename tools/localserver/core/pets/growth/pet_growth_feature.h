#pragma once
// Pet growth on the server: the up-star without material pets (107003) and training, a stat fed
// with training items (107750), the break-through to the next training stage (107752) and the
// switch of training items for others of the same item rank at a diamond price (107754). Each
// request names a pet; its costs, levels and limits come from the stored pet, bag and currencies
// and the server's own tables. A granted request spends, stores, pushes the pet, bag and currency
// changes and answers; a refusal changes nothing, writes one log line and answers: an up-star
// with the pet's old star, training naming no pet (place 0:0), a switch naming item 0.
#include <cstdint>

#include "proto/pet.pb.h"
#include "tools/localserver/core/server/server_context.h"

class ServerPets;
class ServerItems;
class ServerCurrency;

// Training of one stat by items worth `exp` in all, capped at the stage maximum: the new level
// and experience. `need(level)` is the experience that leaves a level.
struct TrainProgress {
  std::uint32_t level = 0;
  std::uint32_t exp = 0;
};
template <class Need>
TrainProgress AddTrainExp(TrainProgress now, std::uint64_t gained, std::uint32_t maxLv, Need need) {
  std::uint64_t exp = static_cast<std::uint64_t>(now.exp) + gained;
  std::uint32_t level = now.level;
  while (level < maxLv) {
    const std::uint64_t needed = need(level);
    if (exp < needed) break;
    exp -= needed;
    ++level;
  }
  // Experience past the stage maximum is not kept.
  if (level >= maxLv) exp = 0;
  return {level, static_cast<std::uint32_t>(exp)};
}

// Registers 107003, 107750, 107752 and 107754 (after pets, items and currency).
void RegisterPetGrowthFeature(ServerContext& ctx, ServerPets& pets, ServerItems& items, ServerCurrency& currency);
