#pragma once
// Rune helpers shared by the rune screens and the pet attribute maths. Static, main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "config/tables/rune_config.h"

namespace pb {
class MsgPetInfo;
class MsgRuneDataInfo;
class MsgRuneStatsInfo;
}  // namespace pb
namespace engine {
class UISprite;
}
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
  // The sprite gets the type sprite of the rarity, or the door sprite of the type (an empty name
  // outside the six types); nothing for no sprite.
  static void SetRuneTypeSprite(engine::UISprite* _sprite, eRuneTypeDef _type, eRuneRarityType _rarity);
  static void SetRuneDoorTypeSprite(engine::UISprite* _sprite, eRuneTypeDef _type);
  // The highest reinforce level of a star grade from the constant table; 0 outside 1 to 6.
  static std::uint32_t GetRuneReinforceMaxLv(std::uint32_t _star);

  // The rune the pet wears on that slot (the first whose pos matches); null for no pet or none.
  static const pb::MsgRuneDataInfo* GetRuneDataInfo(const pb::MsgPetInfo* _petInfo, std::uint32_t _slot);
  // Display records for reward lists and quest panels, never put into the bag: runeId "0", group 0.
  // From grades alone (level 1, no stats), or from a rune row (none when the row is missing), its
  // sub stats those of the four columns whose type is set, in column order.
  static pb::MsgRuneDataInfo GetMsgRuneDataByRuneData(std::uint32_t _type, std::uint32_t _star, std::uint32_t _slot,
                                                      std::uint32_t _rarity);
  static std::optional<pb::MsgRuneDataInfo> GetMsgRuneDataByRuneId(std::uint32_t _runeCfgId);
  // The unit price of each stat's type times its value, main stat first, summed in single
  // precision; a stat type without a sale row adds nothing. 0 for no rune.
  static std::uint32_t RuneSellPrice(const pb::MsgRuneDataInfo* _rune);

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
  // The same over a rune type table of one's own (the local server's, on its thread); a null
  // table adds nothing.
  static std::uint32_t AddPetAttrValue(const ConfigTable<eRuneTypeDef, RuneTypeConfig>* _types, eRuneTypeDef _attr,
                                       std::uint32_t _baseValue,
                                       const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& _runes,
                                       float _weight);
};

// Inline: the pet maths asks it for every attribute of every pet.
inline std::uint32_t RuneTool::AddPetAttrValue(eRuneTypeDef _attr, std::uint32_t _baseValue,
                                               const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& _runes,
                                               float _weight) {
  return AddPetAttrValue(&RuneTypeConfigMgr::Instance().config, _attr, _baseValue, _runes, _weight);
}
