#include "rune/tools/rune_tool.h"

#include <fmt/format.h>

#include "config/tools/msg_cfg_tool.h"
#include "engine/log/log.h"
#include "proto/rune.pb.h"
#include "rune/manager/rune_local_save.h"

RuneTool::SortKey RuneTool::GetRuneSortIndex(const pb::MsgRuneDataInfo& _rune) {
  const std::uint32_t isNew = RuneLocalSave::Instance().IsNewRune(_rune.runeid()) ? 1 : 0;
  return {isNew, _rune.star(), _rune.rarity(), _rune.lv(), _rune.runetype()};
}

std::string RuneTool::GetRuneName(const pb::MsgRuneDataInfo& _rune) {
  const std::string name =
      MsgCfgTool::GetMsgCfgFormat("RuneNameFormat", MsgCfgTool::GetRuneTypeName(static_cast<eRuneTypeDef>(_rune.runetype())),
                                  _rune.pos(), MsgCfgTool::GetRuneRarity(static_cast<eRuneRarityType>(_rune.rarity())));
  return _rune.lv() == 0 ? name : fmt::format("+{} {}", _rune.lv(), name);
}

std::string RuneTool::GetRuneStatsName(eRuneStatsType _type) { return MsgCfgTool::GetRuneStatsName(_type); }

std::string RuneTool::GetRuneRarityColor(eRuneRarityType _rarity) {
  static constexpr const char* kColors[] = {"#a9b2b7", "#00d449", "#4c99f4", "#987ce4", "#fd9924"};
  const auto n = static_cast<std::int32_t>(_rarity);
  return n >= 1 && n <= 5 ? kColors[n - 1] : "#ffffff";
}

namespace {

// The sprite name part of each rune type, 1 to 6.
const char* TypeSpritePart(eRuneTypeDef _type) {
  static constexpr const char* kParts[] = {"sm", "gj", "fy", "tg", "tf", "sd"};
  const auto n = static_cast<std::int32_t>(_type);
  return n >= 1 && n <= 6 ? kParts[n - 1] : nullptr;
}

}  // namespace

std::string RuneTool::GetRuneTypeSpriteName(eRuneTypeDef _type, eRuneRarityType _rarity) {
  const char* part = TypeSpritePart(_type);
  return part == nullptr ? std::string() : fmt::format("fuwen-{}{}", part, static_cast<std::int32_t>(_rarity));
}

std::string RuneTool::GetRuneDoorTypeSpriteName(eRuneTypeDef _type) {
  const char* part = TypeSpritePart(_type);
  return part == nullptr ? std::string() : fmt::format("fuwen_door_{}", part);
}

std::uint32_t RuneTool::GetRuneReinforceMaxLv(std::uint32_t _star) {
  static constexpr const char* kKeys[] = {"OneStarRuneMaxPowerUp",   "TwoStarRuneMaxPowerUp",  "ThreeStarRuneMaxPowerUp",
                                          "FourStarRuneMaxPowerUp", "FiveStarRuneMaxPowerUp", "SixStarRuneMaxPowerUp"};
  return _star >= 1 && _star <= 6 ? ConstValueTool::GetUInValue(kKeys[_star - 1]) : 0u;
}

std::string RuneTool::GetRuneStatsValue(eRuneStatsType _type, float _value) {
  // {:.7g} and no exponent for the values a rune carries: the general form of seven digits.
  const std::string number = fmt::format("{:.7g}", _value);
  return static_cast<std::int32_t>(_type) < 7 ? "+" + number : "+" + number + "%";
}

float RuneTool::RuneStatsAddValue(eRuneTypeDef _attr, std::uint32_t _baseValue, const pb::MsgRuneStatsInfo& _stat,
                                  float _weight) {
  const std::uint32_t type = _stat.statstype();
  const auto attr = static_cast<std::uint32_t>(_attr);
  if (type == 0 || type > 106) return 0.0f;
  if (type < 7) return type == attr ? _stat.statsvalue() : 0.0f;
  if (type - 100 != attr) return 0.0f;
  return _weight * static_cast<float>(_baseValue) * _stat.statsvalue() / 100.0f;
}

std::uint32_t RuneTool::AddPetAttrValue(eRuneTypeDef _attr, std::uint32_t _baseValue,
                                        const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& _runes,
                                        float _weight) {
  const RuneTypeConfig* typeRow = RuneTypeConfigMgr::Instance().GetConfig(_attr);
  if (typeRow == nullptr) {
    static bool logged = false;
    if (!logged) {
      logged = true;
      ELOG_WARN("runes: no rune type row for attribute {}; runes add nothing to it", static_cast<std::int32_t>(_attr));
    }
    return 0;
  }
  std::uint32_t count = 0;
  for (const pb::MsgRuneDataInfo& rune : _runes) {
    if (rune.runetype() == static_cast<std::uint32_t>(_attr)) ++count;
  }
  const std::uint32_t suits = typeRow->SuitNumber == 0 ? 0 : count / typeRow->SuitNumber;
  const std::uint32_t percent = suits * typeRow->SuitPercent;
  const auto suitWeight = static_cast<std::int64_t>(_weight * static_cast<float>(percent));
  float mainSum = 0.0f;
  float subSum = 0.0f;
  for (const pb::MsgRuneDataInfo& rune : _runes) {
    mainSum += RuneStatsAddValue(_attr, _baseValue, rune.mainstats(), _weight);
    for (const pb::MsgRuneStatsInfo& sub : rune.substats()) subSum += RuneStatsAddValue(_attr, _baseValue, sub, _weight);
  }
  const auto suitPart =
      static_cast<std::uint32_t>(static_cast<float>(_baseValue) * static_cast<float>(suitWeight) / 100.0f);
  const float total = subSum + (mainSum + static_cast<float>(suitPart));
  return total <= 0.0f ? 0u : static_cast<std::uint32_t>(total);
}
