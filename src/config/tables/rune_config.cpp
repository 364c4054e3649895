/*
 * Fills the rows of the rune tables from table lines and answers lookups by star grade, rarity and
 * level. Values per star grade are stored in lists where grade s sits at index s - 1, so the
 * loaders must add them in ascending order for the getters to work. A conversion row is found by a
 * scan of the table, and the lookups hand out pointers to data that the rows and tables own.
 */
#include "config/tables/rune_config.h"
#include "core/util/hotfix_hook.h"

#include <string>

#include "core/loop/platform_utility.h"

void RuneConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(RuneConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  RuneID = GetUInt("RuneID");
  Type = GetRequiredValue<eRuneTypeDef>("Type");
  Location = GetUInt("Location");
  RuneStar = GetUInt("RuneStar");
  RareLevel = GetRequiredValue<eRuneRarityType>("RareLevel");
  // The editor skips the stats: this table is the slowest of all to load.
  if (PlatformUtility::IsEditor()) return;
  // In the editor all fields from here down keep their defaults, so PowerLevel is 0 and the stats
  // are eRST_None.
  PowerLevel = GetUInt("PowerLevel");
  PrimaryStats = GetRequiredValue<eRuneStatsType>("PrimaryStats");
  PrimaryNumber = GetRequiredValue<float>("PrimaryNumber");
  SubStats1 = GetRequiredValue<eRuneStatsType>("SubStats1");
  SubStats1Number = GetRequiredValue<float>("SubStats1Number");
  SubStats2 = GetRequiredValue<eRuneStatsType>("SubStats2");
  SubStats2Number = GetRequiredValue<float>("SubStats2Number");
  SubStats3 = GetRequiredValue<eRuneStatsType>("SubStats3");
  SubStats3Number = GetRequiredValue<float>("SubStats3Number");
  SubStats4 = GetRequiredValue<eRuneStatsType>("SubStats4");
  SubStats4Number = GetRequiredValue<float>("SubStats4Number");
}

void RuneTypeConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(RuneTypeConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Type = GetRequiredValue<eRuneTypeDef>("Type");
  SuitNumber = GetUInt("SuitNumber");
  SuitPercent = GetUInt("SuitPercent");
}

void RunePrimaryStatsConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(RunePrimaryStatsConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  StatsType = GetUInt("StatsType");
  // The list is rebuilt from empty because GetStarInfo relies on position; leftover entries would
  // shift nothing but would make grades above 6 seem valid.
  StarInfoList.clear();
  StarInfoList.reserve(STAR_COUNT);
  for (uint32_t star = 1; star <= STAR_COUNT; ++star) {
    const std::string column = "Star" + std::to_string(star);
    if (!IsContainKey(column)) throw ConfigError("column '" + column + "' is missing");
    const std::vector<float> values = GetList<float>(column);
    // Numbers after the third are ignored: "10;2;40;9" gives initValue 10, addValue 2 and maxValue
    // 40.
    if (values.size() < 3) throw ConfigError("column '" + column + "' needs three numbers");
    StarInfoList.push_back(RunePrimaryStarConfigInfo{values[0], values[1], values[2]});
  }
}

const RunePrimaryStarConfigInfo* RunePrimaryStatsConfig::GetStarInfo(uint32_t unStar) const {
  HOTFIX_RET(RunePrimaryStatsConfig, GetStarInfo, unStar);
  // Star 0 wraps round to a large index and misses like any other grade out of range.
  const uint32_t index = unStar - 1u;
  // Grade 1 reads index 0 and grade 6 index 5, while grade 7 gives null. The pointer leads into
  // StarInfoList, so it must not be kept past a new load of this row.
  return index < StarInfoList.size() ? &StarInfoList[index] : nullptr;
}

void RunePowerUpConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(RunePowerUpConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Lv = GetUInt("Lv");
  StarGold.clear();
  StarDustNumber.clear();
  // The grade stands at the front of the column name here, as in "3Gold", which lands at index 2.
  for (uint32_t star = 1; star <= STAR_COUNT; ++star) StarGold.push_back(GetUInt(std::to_string(star) + "Gold"));
  for (uint32_t star = 1; star <= STAR_COUNT; ++star) {
    StarDustNumber.push_back(GetUInt(std::to_string(star) + "DustNumber"));
  }
  Rate = GetRequiredValue<float>("Rate");
}

uint32_t RunePowerUpConfig::GetStarCost(uint32_t _star) const {
  HOTFIX_RET(RunePowerUpConfig, GetStarCost, _star);
  const uint32_t index = _star - 1u;
  // Compare the result with OUT_OF_RANGE_COST before doing sums with it: it is the largest
  // uint32_t, so adding 1 wraps round to 0.
  return index < StarGold.size() ? StarGold[index] : OUT_OF_RANGE_COST;
}

uint32_t RunePowerUpConfig::GetDustNumber(uint32_t _star) const {
  HOTFIX_RET(RunePowerUpConfig, GetDustNumber, _star);
  const uint32_t index = _star - 1u;
  return index < StarDustNumber.size() ? StarDustNumber[index] : OUT_OF_RANGE_COST;
}

void RuneSaleConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(RuneSaleConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  StatsType = GetInt("StatsType");
  UnitPrice = GetRequiredValue<float>("UnitPrice");
}

void RuneConvertConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(RuneConvertConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  RuneStar = GetUInt("RuneStar");
  Rare = GetUInt("Rare");
  // The length is not checked here. A row with fewer than two numbers loads, and FindIn passes
  // over it.
  Power = GetList<uint32_t>("Power");
  static constexpr std::string_view pairs[][2] = {
      {"ConvertItemID1", "Number1"}, {"ConvertItemID2", "Number2"}, {"ConvertItemID3", "Number3"}};
  for (const auto& [itemColumn, numberColumn] : pairs) {
    const uint32_t item = GetUInt(itemColumn);
    // Item and number are added or skipped together, so both lists keep the same length and order.
    // Items 11, 0, 13 with numbers 2, 9, 4 give 11 and 13 with 2 and 4.
    if (item == 0) continue;
    ItemId.push_back(item);
    ItemNumber.push_back(GetUInt(numberColumn));
  }
}

const RuneConvertConfig* RuneConvertConfigTool::GetRuneConvertCfg(uint32_t _star, uint32_t _rare, uint32_t _lv) {
  HOTFIX_STATIC_RET(RuneConvertConfigTool, GetRuneConvertCfg, _star, _rare, _lv);
  return FindIn(RuneConvertConfigMgr::Instance().config, _star, _rare, _lv);
}

const RuneConvertConfig* RuneConvertConfigTool::FindIn(const ConfigTable<uint32_t, RuneConvertConfig>& _table,
                                                       uint32_t _star, uint32_t _rare, uint32_t _lv) {
  for (const auto& [key, row] : _table) {
    // The size test must stay ahead of the next line, which reads Power[0] and Power[1] unchecked.
    if (row->RuneStar != _star || row->Rare != _rare || row->Power.size() < 2) continue;
    // Both ends count, so where ranges 1 to 5 and 5 to 10 share star and rarity, level 5 goes to
    // whichever row comes first in the table.
    if (row->Power[0] <= _lv && _lv <= row->Power[1]) return row.get();
  }
  return nullptr;
}

const char* RuneConvertConfigTool::MaxPowerUpKey(uint32_t _star) {
  static constexpr const char* kKeys[] = {"OneStarRuneMaxPowerUp",   "TwoStarRuneMaxPowerUp",  "ThreeStarRuneMaxPowerUp",
                                          "FourStarRuneMaxPowerUp", "FiveStarRuneMaxPowerUp", "SixStarRuneMaxPowerUp"};
  // The range is tested before the subtraction, so grade 0 never becomes an index. Grade 3 gives
  // "ThreeStarRuneMaxPowerUp"; callers must expect null for grades outside 1 to 6.
  return _star >= 1 && _star <= 6 ? kKeys[_star - 1] : nullptr;
}

void RuneCapsuleConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(RuneCapsuleConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Type = GetRequiredValue<eRuneTypeDef>("Type");
  Location = GetUInt("Location");
  RuneStar = GetUInt("RuneStar");
  // The rarity is a plain number here, whereas RuneConfig reads its own as an eRuneRarityType.
  Rare = GetUInt("Rare");
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, RuneConfig);
// The key and row types must agree with the matching declarations in the header.
CONFIG_MGR_TEMPLATE_INSTANCE(eRuneTypeDef, RuneTypeConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(eRuneStatsType, RunePrimaryStatsConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, RunePowerUpConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(eRuneStatsType, RuneSaleConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, RuneConvertConfig);
CONFIG_OWN_TABLE_INSTANCE(RuneCapsuleConfigMgr, uint32_t, RuneCapsuleConfig);
