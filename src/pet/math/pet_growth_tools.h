#pragma once
// The four growth bonuses an attribute gets from a pet's star grade, training, intimacy and degree,
// each an unsigned number computed from the value type and a bonus base. Stateless; the weights
// come from FightMathValue, the rows from the star, training, intimacy and advancement tables.
#include <cstdint>

#include <google/protobuf/repeated_field.h>

#include "config/tables/pet_config.h"

namespace pb {
class MsgPetInfo;
class MsgPetTrainInfo;
}
namespace engine {
class UISprite;
}

class PetStarTool {
 public:
  static std::uint32_t GetPetStarValue(ePetValueType _ePVT, float _baseValue, std::uint32_t _star, std::uint32_t _subStar);
  // The pet's star and sub star over the species' normal base value (shiny pets too); 0 without
  // a pet or a species row.
  static std::uint32_t GetPetStarValue(ePetValueType _ePVT, const pb::MsgPetInfo* _petInfo);
};

class PetTrainTool {
 public:
  // 0 without a record or without a training row of the record's level.
  static std::uint32_t GetTrainValue(ePetValueType _ePVT, std::uint32_t _trainRank, float _baseValue,
                                     const pb::MsgPetTrainInfo* _trainInfo);
};

class PetIntimacyTool {
 public:
  static std::uint32_t GetIntimacyValue(ePetValueType _ePVT, float _baseValue, std::uint32_t _intimacyLv,
                                        std::uint32_t _intimacyValue);
};

class PetDegreeTool {
 public:
  // The degree's own weight, plus what each worn advancement material of the value type adds
  // towards the next degree.
  static std::uint32_t GetPetDegreeValue(ePetValueType _ePVT, float _baseValue, std::uint32_t _degree,
                                         const google::protobuf::RepeatedField<std::uint32_t>& _degreeItems);

  // The look of a degree on icons (defined with the pet tools): the quality of the degree row of
  // the species' first attribute, 0 when the species or its row is missing.
  static std::uint32_t GetPetDegreeQuality(std::int32_t _petCfgId, std::uint32_t _degree);
  // Quality 0 is the empty background; round icons and square icons have their own pictures.
  static void SetDressQualitySprite(engine::UISprite* _sprite, std::uint32_t _quality, bool _isCircle);
};
