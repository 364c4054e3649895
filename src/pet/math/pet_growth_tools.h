#pragma once
// The four growth bonuses an attribute gets from a pet's star grade, training, intimacy and degree,
// each an unsigned number computed from the value type and a bonus base. Stateless; the weights
// come from FightMathValue, the rows from the star, training, intimacy and advancement tables.
#include <cstdint>

#include <google/protobuf/repeated_field.h>

#include "config/framework/config_utility.h"
#include "config/tables/pet_config.h"

class PetAdvancedConfig;
struct PetGrowthPurse;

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

  // The same over the species' normal base value, the pet's degree and the items it wears; 0 for
  // no pet or no species row.
  static std::uint32_t GetPetDegreeValue(ePetValueType _ePVT, const pb::MsgPetInfo* _petInfo);
  // What one worn item adds to the attribute at the degree; 0 without the next degree's promotion
  // row or the item's row. The item's type and attribute are the caller's to test.
  static std::uint32_t GetPetDegreeItemAddValue(ePetValueType _ePVT, std::uint32_t _baseValue, std::uint32_t _degree,
                                                std::uint32_t _itemId);

  // The rules below are defined with the pet tools. The degree row of a pet: the first row of
  // the table for the species' first attribute type and the pet's degree; null when the species
  // or the row is missing. The server passes its own table; the client's form reads the loaded one.
  static const PetAdvancedConfig* GetPetDegreeRow(const ConfigTable<uint32_t, PetAdvancedConfig>& _rows,
                                                  const pb::MsgPetInfo& _petInfo);
  static const PetAdvancedConfig* GetPetDegreeRow(const pb::MsgPetInfo* _petInfo);
  static bool IsPetHaveDegreeItem(const pb::MsgPetInfo* _petInfo, std::uint32_t _itemId);
  // A recipe makes the item and the bag holds its materials (gold is not asked).
  static bool IsCanComposeDegreeItem(std::uint32_t _itemId);
  // Some item of the degree row that the pet does not wear is held, or, with _isCompose, can be
  // composed.
  static bool IsCanWearDegreeItem(const pb::MsgPetInfo* _petInfo, bool _isCompose);
  // Star, level, gold and every row item worn, in that order; the top degree is the caller's to test.
  static bool IsPetCanUpDegree(const pb::MsgPetInfo* _petInfo);
  static bool IsPetCanUpDegree(const pb::MsgPetInfo& _petInfo, const PetAdvancedConfig* _row, const PetGrowthPurse& _purse);
  static bool IsPetDegreeCanWearOrUp(const pb::MsgPetInfo* _petInfo);
  // What the player holds, through the pet ports (empty when they are unset).
  static PetGrowthPurse ClientPurse();

  // The look of a degree on icons (defined with the pet tools): the quality of the degree row of
  // the species' first attribute, 0 when the species or its row is missing.
  static std::uint32_t GetPetDegreeQuality(std::int32_t _petCfgId, std::uint32_t _degree);
  // Quality 0 is the empty background; round icons and square icons have their own pictures.
  static void SetDressQualitySprite(engine::UISprite* _sprite, std::uint32_t _quality, bool _isCircle);
};
