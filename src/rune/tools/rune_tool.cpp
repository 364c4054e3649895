#include "rune/tools/rune_tool.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "proto/rune.pb.h"
#include "rune/manager/rune_local_save.h"

std::uint64_t RuneTool::GetRuneSortIndex(const pb::MsgRuneDataInfo& _rune) {
  const std::uint64_t isNew = RuneLocalSave::Instance().IsNewRune(_rune.runeid()) ? 1 : 0;
  // 64-bit: a table's star or level past one digit must not wrap.
  return isNew * 10000000ull + std::uint64_t{_rune.star()} * 1000000ull + std::uint64_t{_rune.rarity()} * 100000ull +
         std::uint64_t{_rune.lv()} * 10000ull + std::uint64_t{_rune.runetype()} * 100ull;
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
