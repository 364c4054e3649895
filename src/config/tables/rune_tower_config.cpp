/*
 * Fills the row types of the four rune tower tables from named columns and answers the queries
 * that group those rows. The data is walked from a tower type to its floors, from a type and layer
 * to the opponents, and from an opponent's ID to its pets. Each query scans its whole table and
 * returns plain pointers to rows the manager holds; they do not keep the rows alive, so they must
 * not be kept across a reload.
 */
#include "config/tables/rune_tower_config.h"
#include "core/util/hotfix_hook.h"

void RuneTowerConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(RuneTowerConfig, LoadByLine, _value);
  // The getters below take only a column name, so the base class must receive the line before the
  // first of them runs.
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Type = GetUInt("Type");
  Layer = GetUInt("Layer");
  RecomAttribute = GetList<uint32_t>("RecomAttribute");
  RecomCombatPower = GetInt("RecomCombatPower");
  DropItemID = GetList<uint32_t>("DropItemID");
  ItemNumber = GetList<uint32_t>("ItemNumber");
  RuneType = GetUInt("RuneType");
  RuneStar = GetList<uint32_t>("RuneStar");
  // Names and numbers may be mixed in one cell: eRRT_Normal;3 gives eRRT_Normal and eRRT_Unique.
  RuneRarity = GetList<eRuneRarityType>("RuneRarity");
}

void RuneTowerNpcConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(RuneTowerNpcConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  TowerType = GetUInt("TowerType");
  TowerLayer = GetUInt("TowerLayer");
  // The text is picked for the language in force during loading and stored in the row, so a later
  // language change does not alter it.
  NpcName = GetLangString("NpcName");
  Model = GetString("Model");
  FightTalk = GetLangStrList("FightTalk");
  DefeatedTalk = GetLangStrList("DefeatedTalk");
  VictoryTalk = GetLangStrList("VictoryTalk");
  FightEffectId = GetUInt("FightEffectId");
  IsAlternative = GetUInt("IsAlternative") != 0;
}

void RuneTowerNpcPetConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(RuneTowerNpcPetConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  RuneTowerNpcId = GetUInt("RuneTowerNpcId");
  // The fight columns sit in the same line as the ids, so the nested object reads them through
  // this row, which must already hold the line.
  NpcPetFightInfoCfg.Load(*this);
}

void RuneTowerOpenConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(RuneTowerOpenConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  TypeID = GetUInt("TypeID");
  OpenLimit = GetInt("OpenLimit");
  Param1 = GetInt("Param1");
}

std::vector<const RuneTowerConfig*> RuneTowerConfigMgr::GetRuneTowerCfg(uint32_t _type) const {
  HOTFIX_RET(RuneTowerConfigMgr, GetRuneTowerCfg, _type);
  std::vector<const RuneTowerConfig*> list;
  for (const auto& [key, row] : config) {
    // Type is not the table's key, hence the scan. With IDs 1, 11 and 2 of types 1, 2 and 1,
    // asking for type 1 gives floors 1 and 2.
    if (row->Type == _type) list.push_back(row.get());
  }
  return list;
}

std::vector<const RuneTowerNpcConfig*> RuneTowerNpcConfigMgr::GetRuneTowerNpcCfg(uint32_t _towerType, uint32_t _layer,
                                                                                 bool _isAlternative) const {
  HOTFIX_RET(RuneTowerNpcConfigMgr, GetRuneTowerNpcCfg, _towerType, _layer, _isAlternative);
  std::vector<const RuneTowerNpcConfig*> list;
  for (const auto& [key, row] : config) {
    // The flag is compared for equality, so asking for regular opponents leaves the alternative
    // ones out.
    if (row->TowerType == _towerType && row->TowerLayer == _layer && row->IsAlternative == _isAlternative) {
      list.push_back(row.get());
    }
  }
  return list;
}

std::vector<const RuneTowerNpcPetConfig*> RuneTowerNpcPetConfigMgr::GetRuneTowerNpcPet(
    uint32_t _runeTowerNpcCfgId) const {
  HOTFIX_RET(RuneTowerNpcPetConfigMgr, GetRuneTowerNpcPet, _runeTowerNpcCfgId);
  std::vector<const RuneTowerNpcPetConfig*> list;
  for (const auto& [key, row] : config) {
    // An opponent without pets gives an empty list.
    if (row->RuneTowerNpcId == _runeTowerNpcCfgId) list.push_back(row.get());
  }
  return list;
}

// The loaders of this file's tables, compiled here once.
CONFIG_OWN_TABLE_INSTANCE(RuneTowerConfigMgr, uint32_t, RuneTowerConfig);
// Each of these lines pairs with a CONFIG_OWN_TABLE_EXTERN line in the header, with the same three
// arguments.
CONFIG_OWN_TABLE_INSTANCE(RuneTowerNpcConfigMgr, uint32_t, RuneTowerNpcConfig);
CONFIG_OWN_TABLE_INSTANCE(RuneTowerNpcPetConfigMgr, uint32_t, RuneTowerNpcPetConfig);
CONFIG_OWN_TABLE_INSTANCE(RuneTowerOpenConfigMgr, uint32_t, RuneTowerOpenConfig);
