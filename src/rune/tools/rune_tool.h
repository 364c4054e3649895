#pragma once
// Rune helpers shared by the rune screens and the pet attribute maths. Static, main thread only.
#include <cstdint>
#include <string>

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
  // (1 if new, else 0) x 10000000 + star x 1000000 + rarity x 100000 + lv x 10000 + runeType x 100:
  // larger sorts first.
  static std::uint64_t GetRuneSortIndex(const pb::MsgRuneDataInfo& _rune);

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
