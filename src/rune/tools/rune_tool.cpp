#include "rune/tools/rune_tool.h"

#include <array>
#include <atomic>
#include <memory>

#include <fmt/format.h>

#include "config/tools/msg_cfg_tool.h"
#include "engine/log/log.h"
#include "engine/ui/ui_widget.h"
#include "proto/pet.pb.h"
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

// Toward zero into u32; below zero gives 0 and past the top the largest value.
std::uint32_t TruncU32(float _value) {
  if (!(_value > 0.0f)) return 0u;
  if (_value >= 4294967296.0f) return 0xFFFFFFFFu;
  return static_cast<std::uint32_t>(_value);
}

// The sprite name part of each rune type, 1 to 6.
const char* TypeSpritePart(eRuneTypeDef _type) {
  static constexpr const char* kParts[] = {"sm", "gj", "fy", "tg", "tf", "sd"};
  const auto n = static_cast<std::int32_t>(_type);
  return n >= 1 && n <= 6 ? kParts[n - 1] : nullptr;
}

// Once per run; out of line, so the bonus sums keep a small frame.
[[gnu::noinline, gnu::cold]] void WarnNoRuneTypeRow(eRuneTypeDef _attr) {
  // The client's main thread and the local server's thread may both get here.
  static std::atomic<bool> logged{false};
  if (!logged.exchange(true)) {
    ELOG_WARN("runes: no rune type row for attribute {}; runes add nothing to it", static_cast<std::int32_t>(_attr));
  }
}

// The rows of the six attribute types from the table last asked on this thread (the client's main
// thread and the local server's each ask their own), kept while the table's change stamp holds:
// additions, replacements through Set, removals and refills move it, and a row changed in place is
// read through the kept pointer (a row swapped through the reference Find hands out is not seen,
// as by every cache on the stamp). Plain words, so reading them needs no first-use check.
struct KeptRuneTypeRows {
  const ConfigTable<eRuneTypeDef, RuneTypeConfig>* table = nullptr;
  std::uint64_t changes = 0;
  std::array<const RuneTypeConfig*, 6> rows{};
};
thread_local KeptRuneTypeRows keptRuneTypeRows;

void KeepRuneTypeRows(const ConfigTable<eRuneTypeDef, RuneTypeConfig>& _types) {
  // Shared, so no kept row goes away while kept.
  thread_local std::array<std::shared_ptr<RuneTypeConfig>, 6> owners;
  KeptRuneTypeRows& kept = keptRuneTypeRows;
  kept.table = &_types;
  kept.changes = _types.Changes();
  for (std::size_t i = 0; i < owners.size(); ++i) {
    const auto* found = _types.Find(static_cast<eRuneTypeDef>(i + 1));
    owners[i] = found == nullptr ? nullptr : *found;
    kept.rows[i] = owners[i].get();
  }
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

void RuneTool::SetRuneTypeSprite(engine::UISprite* _sprite, eRuneTypeDef _type, eRuneRarityType _rarity) {
  if (_sprite != nullptr) _sprite->spriteName = GetRuneTypeSpriteName(_type, _rarity);
}

void RuneTool::SetRuneDoorTypeSprite(engine::UISprite* _sprite, eRuneTypeDef _type) {
  if (_sprite != nullptr) _sprite->spriteName = GetRuneDoorTypeSpriteName(_type);
}

const pb::MsgRuneDataInfo* RuneTool::GetRuneDataInfo(const pb::MsgPetInfo* _petInfo, std::uint32_t _slot) {
  if (_petInfo == nullptr) return nullptr;
  for (const pb::MsgRuneDataInfo& rune : _petInfo->runedata()) {
    if (rune.pos() == _slot) return &rune;
  }
  return nullptr;
}

pb::MsgRuneDataInfo RuneTool::GetMsgRuneDataByRuneData(std::uint32_t _type, std::uint32_t _star, std::uint32_t _slot,
                                                       std::uint32_t _rarity) {
  pb::MsgRuneDataInfo rune;
  rune.set_runeid("0");
  rune.set_groupid(0);
  rune.set_runetype(_type);
  rune.set_star(_star);
  rune.set_pos(_slot);
  rune.set_rarity(_rarity);
  rune.set_lv(1);
  return rune;
}

std::optional<pb::MsgRuneDataInfo> RuneTool::GetMsgRuneDataByRuneId(std::uint32_t _runeCfgId) {
  const RuneConfig* row = RuneConfigMgr::Instance().GetConfig(_runeCfgId);
  if (row == nullptr) return std::nullopt;
  pb::MsgRuneDataInfo rune;
  rune.set_runeid("0");
  rune.set_groupid(0);
  rune.set_runetype(static_cast<std::uint32_t>(row->Type));
  rune.set_pos(row->Location);
  rune.set_star(row->RuneStar);
  rune.set_rarity(static_cast<std::uint32_t>(row->RareLevel));
  rune.set_lv(row->PowerLevel);
  rune.mutable_mainstats()->set_statstype(static_cast<std::uint32_t>(row->PrimaryStats));
  rune.mutable_mainstats()->set_statsvalue(row->PrimaryNumber);
  const std::pair<eRuneStatsType, float> subs[] = {{row->SubStats1, row->SubStats1Number},
                                                   {row->SubStats2, row->SubStats2Number},
                                                   {row->SubStats3, row->SubStats3Number},
                                                   {row->SubStats4, row->SubStats4Number}};
  for (const auto& [type, value] : subs) {
    if (type == eRuneStatsType::eRST_None) continue;
    pb::MsgRuneStatsInfo* sub = rune.add_substats();
    sub->set_statstype(static_cast<std::uint32_t>(type));
    sub->set_statsvalue(value);
  }
  return rune;
}

std::uint32_t RuneTool::RuneSellPrice(const pb::MsgRuneDataInfo* _rune) {
  if (_rune == nullptr) return 0;
  const auto price = [](const pb::MsgRuneStatsInfo& stat) {
    const RuneSaleConfig* row = RuneSaleConfigMgr::Instance().GetConfig(static_cast<eRuneStatsType>(stat.statstype()));
    return row == nullptr ? 0.0f : row->UnitPrice * stat.statsvalue();
  };
  float sum = price(_rune->mainstats());
  for (const pb::MsgRuneStatsInfo& sub : _rune->substats()) sum += price(sub);
  return TruncU32(sum);
}

std::uint32_t RuneTool::GetRuneReinforceMaxLv(std::uint32_t _star) {
  const char* key = RuneConvertConfigTool::MaxPowerUpKey(_star);
  return key != nullptr ? ConstValueTool::GetUInValue(key) : 0u;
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

namespace {

// The stat sums with the suit part of the type row's complete sets, truncated.
std::uint32_t RuneBonus(const RuneTypeConfig& _typeRow, std::uint32_t _count, float _mainSum, float _subSum,
                        std::uint32_t _baseValue, float _weight) {
  // Most attributes have no set on, and a pet wears few: nothing to work out for none (the part is
  // then 0 whatever the weight), no division for one.
  const std::uint32_t per = _typeRow.SuitNumber;
  std::uint32_t suitPart = 0;
  if (per != 0 && _count >= per) {
    const std::uint32_t suits = _count - per < per ? 1 : _count / per;
    const std::uint32_t percent = suits * _typeRow.SuitPercent;
    const auto suitWeight = static_cast<std::int64_t>(_weight * static_cast<float>(percent));
    if (suitWeight != 0) suitPart = TruncU32(static_cast<float>(_baseValue) * static_cast<float>(suitWeight) / 100.0f);
  }
  const float total = _subSum + (_mainSum + static_cast<float>(suitPart));
  return TruncU32(total);
}

// AddPetAttrValue for a value type no stat names (no rune type either, unless a table holds one):
// each stat through RuneStatsAddValue. Out of line, so the bonus sums keep a small frame.
[[gnu::noinline]] std::uint32_t OtherAttrRuneBonus(const ConfigTable<eRuneTypeDef, RuneTypeConfig>& _types,
                                                   eRuneTypeDef _attr, std::uint32_t _baseValue,
                                                   const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& _runes,
                                                   float _weight) {
  const auto* found = _types.Find(_attr);
  const RuneTypeConfig* typeRow = found == nullptr ? nullptr : found->get();
  if (typeRow == nullptr) {
    WarnNoRuneTypeRow(_attr);
    return 0;
  }
  std::uint32_t count = 0;
  float mainSum = 0.0f;
  float subSum = 0.0f;
  for (const pb::MsgRuneDataInfo& rune : _runes) {
    if (rune.runetype() == static_cast<std::uint32_t>(_attr)) ++count;
    mainSum += RuneTool::RuneStatsAddValue(_attr, _baseValue, rune.mainstats(), _weight);
    for (const pb::MsgRuneStatsInfo& sub : rune.substats()) {
      subSum += RuneTool::RuneStatsAddValue(_attr, _baseValue, sub, _weight);
    }
  }
  return RuneBonus(*typeRow, count, mainSum, subSum, _baseValue, _weight);
}

// AddPetAttrValue once the table's rows are kept. Out of line and called last, so the bonus sums
// keep a small frame.
[[gnu::noinline]] std::uint32_t KeepRowsAndAdd(const ConfigTable<eRuneTypeDef, RuneTypeConfig>& _types,
                                               eRuneTypeDef _attr, std::uint32_t _baseValue,
                                               const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& _runes,
                                               float _weight) {
  KeepRuneTypeRows(_types);
  return RuneTool::AddPetAttrValue(&_types, _attr, _baseValue, _runes, _weight);
}

}  // namespace

std::uint32_t RuneTool::AddPetAttrValue(const ConfigTable<eRuneTypeDef, RuneTypeConfig>* _types, eRuneTypeDef _attr,
                                        std::uint32_t _baseValue,
                                        const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& _runes,
                                        float _weight) {
  if (_types == nullptr) return 0;
  const auto attr = static_cast<std::uint32_t>(_attr);
  if (attr < 1 || attr > 6) [[unlikely]] return OtherAttrRuneBonus(*_types, _attr, _baseValue, _runes, _weight);
  const KeptRuneTypeRows& kept = keptRuneTypeRows;
  if (kept.table != _types || kept.changes != _types->Changes()) [[unlikely]] {
    return KeepRowsAndAdd(*_types, _attr, _baseValue, _runes, _weight);
  }
  const RuneTypeConfig* typeRow = kept.rows[attr - 1];
  if (typeRow == nullptr) [[unlikely]] {
    WarnNoRuneTypeRow(_attr);
    return 0;
  }
  // One pass counts the set and sums the stats, each sum in rune order. For an attribute a stat
  // can name, RuneStatsAddValue comes down to two comparisons, tested together so that a stat of
  // another attribute, as most are, leaves by one road. Such a stat adds nothing: a sum that starts
  // at +0 never becomes -0, so leaving out its +0 changes no bit, and the sums wait only on the
  // stats that count.
  std::uint32_t count = 0;
  float mainSum = 0.0f;
  float subSum = 0.0f;
  const std::uint32_t percentType = attr + 100;
  const float weightedBase = _weight * static_cast<float>(_baseValue);
  const auto add = [&](float& total, const pb::MsgRuneStatsInfo& stat) {
    const std::uint32_t type = stat.statstype();
    if ((type == attr) | (type == percentType)) {
      const float v = stat.statsvalue();
      total += type == attr ? v : weightedBase * v / 100.0f;
    }
  };
  for (const pb::MsgRuneDataInfo& rune : _runes) {
    count += rune.runetype() == attr ? 1u : 0u;
    add(mainSum, rune.mainstats());
    // By index: the list's begin() tests each rune's list for never having held an entry.
    const int subs = rune.substats_size();
    for (int k = 0; k < subs; ++k) add(subSum, rune.substats(k));
  }
  return RuneBonus(*typeRow, count, mainSum, subSum, _baseValue, _weight);
}
