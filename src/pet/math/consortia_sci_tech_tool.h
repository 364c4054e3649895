#pragma once
// The guild science bonus: one value, added to every attribute of a pet that the player's guild
// science level reaches through the pet's extra attribute system.
#include <cstdint>

class PetConfig;
namespace pb {
class MsgPetExtraAttrSystem;
}

class ConsortiaSciTechTool {
 public:
  // 0 without the entry or the species row, for an entry of another system, or without a science
  // row of the species' primary type and the entry's level.
  static std::uint32_t GetConsortiaSciTechAddValue(std::int32_t _ePVT, const pb::MsgPetExtraAttrSystem* _system,
                                                   const PetConfig* _petCfg, float _baseValue);
};
