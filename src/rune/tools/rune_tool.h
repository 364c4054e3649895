#pragma once
// Rune helpers shared by the rune screens and the pet attribute maths. Static, main thread only.
#include <cstdint>
#include <string>
#include <tuple>

#include "config/tables/rune_config.h"

namespace pb {
class MsgRuneDataInfo;
class MsgRuneStatsInfo;
}  // namespace pb
namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}

class RuneTool {
 public:
  // (new, star, rarity, level, type): larger sorts first. Compared as a tuple so that a level of 10
  // or more never reaches into the rarity.
  using SortKey = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>;
  static SortKey GetRuneSortIndex(const pb::MsgRuneDataInfo& _rune);

  // The name pattern filled with the type name, the slot and the rarity name, "+{lv} " before it
  // once the rune is reinforced.
  static std::string GetRuneName(const pb::MsgRuneDataInfo& _rune);
  static std::string GetRuneStatsName(eRuneStatsType _type);
  // "#rrggbb"; white for a rarity outside the five.
  static std::string GetRuneRarityColor(eRuneRarityType _rarity);
  // Empty for a type outside the six.
  static std::string GetRuneTypeSpriteName(eRuneTypeDef _type, eRuneRarityType _rarity);
  static std::string GetRuneDoorTypeSpriteName(eRuneTypeDef _type);
  // The highest reinforce level of a star grade from the constant table; 0 outside 1 to 6.
  static std::uint32_t GetRuneReinforceMaxLv(std::uint32_t _star);

  // "+{0}" for a flat stat, "+{0}%" for a percentage, the value with up to seven significant
  // digits and no trailing zeros.
  static std::string GetRuneStatsValue(eRuneStatsType _type, float _value);

  // What one stat adds to the attribute, for the species base value and the rune weight.
  static float RuneStatsAddValue(eRuneTypeDef _attr, std::uint32_t _baseValue, const pb::MsgRuneStatsInfo& _stat,
                                 float _weight);
  // What the worn runes add to the attribute: their main and sub stats, and a suit bonus for every
  // complete set of runes of the attribute's type. Single precision throughout, as the server's
  // numbers are made.
  static std::uint32_t AddPetAttrValue(eRuneTypeDef _attr, std::uint32_t _baseValue,
                                       const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& _runes,
                                       float _weight);
};
