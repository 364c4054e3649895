/*
 * Fills the rows of the player level, pet experience, title and attribute matchup tables from
 * parsed lines. Each loader passes the line to ConfigBase first and then reads its columns by
 * name, so the column order in the text does not matter. Level rows also feed a static maximum
 * shared by the whole class.
 */
#include "config/tables/character_config.h"
#include "core/util/hotfix_hook.h"

#include "engine/core/instance_registry.h"

void CharacterConfig::RaiseMaxLv(uint32_t lv) {
  // Level 0 also returns here while the maximum is still 0, so the reset below is recorded only on
  // the step from 0 to a real level. Levels 3, 80, 1 and 79 leave 80; a reload with lower levels
  // does not bring it down.
  if (lv <= MAX_LV) return;
  // The value lives for the run; tests go back to the start value with every other instance.
  if (MAX_LV == 0) engine::InstanceRegistry::Record([] { MAX_LV = 0; });
  MAX_LV = lv;
}

void CharacterConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(CharacterConfig, LoadByLine, _value);
  // The getters below take only a column name, so the base must have the line before the first of
  // them runs.
  ConfigBase::LoadByLine(_value);
  Lv = GetUInt("Lv");
  Exp = GetUInt("Exp");
  MaxPower = GetUInt("MaxPower");
  AddPower = GetUInt("AddPower");
  PowerRestoreInterval = GetUInt("PowerRestoreInterval");
  PowerTopLimit = GetUInt("PowerTopLimit");
  MaxFatigue = GetUInt("MaxFatigue");
  AddFatigue = GetUInt("AddFatigue");
  FatigueRestoreInterval = GetUInt("FatigueRestoreInterval");
  SpriteMaxLv = GetUInt("SpriteMaxLv");
  RaiseMaxLv(Lv);
}

void LevelConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(LevelConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  MonsterType = GetUInt("MonsterType");
  Exp = GetList<uint32_t>("Exp");
}

void PlayerTitleConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PlayerTitleConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  TitleType = GetUInt("TitleType");
  TitleName = GetString("TitleName");
}

void AttributeConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(AttributeConfig, LoadByLine, _value);
  static const char* const kColumns[kAttributeCount] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
                                                        "10", "11", "12", "13", "14", "15", "16", "17", "18"};
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  // Types count from 1 and the array from 0, so type 18 reads kColumns[17]. A missing or empty
  // column throws instead of leaving a gap, which is why a loaded row has all 18 keys.
  for (uint32_t type = 1; type <= kAttributeCount; ++type) {
    Value.emplace(type, GetRequiredValue<float>(kColumns[type - 1]));
  }
}

// None means an unknown type, which a caller can tell apart from a real factor of 0.
std::optional<float> AttributeConfig::GetFactor(uint32_t _defendType) const {
  const auto it = Value.find(_defendType);
  if (it == Value.end()) return std::nullopt;
  return it->second;
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, CharacterConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, LevelConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PlayerTitleConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, AttributeConfig);
