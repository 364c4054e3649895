#pragma once
// How many of the player's pets meet a growth condition (level, degree, star, training, intimacy
// at or above a threshold), for quest, achievement and event progress. Static, main thread only.
#include <cstdint>

#include "config/tables/achievement_config.h"
#include "config/tables/pet_train_config.h"

namespace pb {
class MsgPetInfo;
}

class PetNumberTool {
 public:
  // False for no record, an egg or a condition without a meaning.
  static bool isInCondition(const pb::MsgPetInfo* _petInfo, ePetNumberType _type, std::uint32_t _threshold);
  // The same rule over a training table of the caller's (the local server's copy).
  static bool isInCondition(const pb::MsgPetInfo* _petInfo, ePetNumberType _type, std::uint32_t _threshold,
                            const ConfigTable<uint32_t, PetTrainConfig>& _trainTable);
  // Over the bag and the team.
  static std::uint32_t GetPetNumber(ePetNumberType _type, std::uint32_t _threshold);
};
