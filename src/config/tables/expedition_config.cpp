/*
 * Loads the five expedition tables and answers lookups on them. The managers scan their own rows
 * by field, since the wanted fields are not the table key, while the two tools keep layers and
 * reward boxes in sorted lists cached by the table's load version. Lookups hand out plain pointers
 * to rows owned elsewhere, so a caller should ask again after a reload and not keep them.
 */
#include "config/tables/expedition_config.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>

namespace {

// Every row of a template table in table order, sorted by one unsigned field (ties keep table
// order).
template <class Mgr, class Field>
std::vector<std::shared_ptr<const typename Mgr::RowType>> SortedRows(const Mgr& mgr, Field field) {
  // Holds shared pointers, so the rows in a sorted list stay alive even if the table lets go of
  // them.
  std::vector<std::shared_ptr<const typename Mgr::RowType>> rows;
  rows.reserve(mgr.config.Count());
  for (const auto& [key, row] : mgr.config) rows.push_back(row);
  // The field is a pointer to member, so one function serves both tables. Values 3, 1, 3 come out
  // as 1, 3, 3, with the first 3 still ahead of the second.
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return (*a).*field < (*b).*field; });
  return rows;
}

}  // namespace

void ExpeditionConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ExpeditionConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  TimePeriod = GetUInt("TimePeriod");
  // Both times stay text here; nothing is parsed or checked on load.
  StartTime = GetString("StartTime");
  EndTime = GetString("EndTime");
}

void ExpeditionNpcConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ExpeditionNpcConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  PeriodNumber = GetUInt("PeriodNumber");
  Diffculty = GetRequiredValue<eExpeditionDiffcultyType>("Diffculty");
  NpcIndex = GetUInt("NpcIndex");
  NpcName = GetString("NpcName");
  Model = GetString("Model");
  Location = GetVector3("Location");
  Rotation = GetVector3("Rotation");
  FightEffectId = GetUInt("FightEffectId");
  GetExp = GetUInt("GetExp");
  GetGold = GetUInt("GetGold");
  GetDiamond = GetUInt("GetDiamond");
  // The two lists are read independently and their lengths are not compared here, which matters to
  // code that pairs them by index.
  ItemId = GetList<uint32_t>("ItemId");
  ItemNumber = GetList<uint32_t>("ItemNumber");
}

void ExpeditionNpcPetConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ExpeditionNpcPetConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  NpcId = GetUInt("NpcId");
  // Reads its share of the columns through this row, so it has to run after the base call.
  NpcPetFightInfoCfg.Load(*this);
}

void ExpeditionLayerRwdConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ExpeditionLayerRwdConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Layer = GetUInt("Layer");
  BackGroundMusic = GetString("BackGroundMusic");
  rwdCfgMgr.Load(*this);
}

void ExpeditionRwdBoxConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ExpeditionRwdBoxConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  PassLevel = GetUInt("PassLevel");
  VIPBuyCostDiamond = GetList<uint32_t>("VIPBuyCostDiamond");
  rwdCfgMgr.Load(*this);
}

// The scan does not stop at a match, so the last row of a period wins when several share it; null
// if there is none.
const ExpeditionConfig* ExpeditionConfigMgr::GetConfigByTimePeriod(uint32_t _timePeriod) const {
  HOTFIX_RET(ExpeditionConfigMgr, GetConfigByTimePeriod, _timePeriod);
  const ExpeditionConfig* found = nullptr;
  for (const auto& [key, row] : config) {
    if (row->TimePeriod == _timePeriod) found = row.get();
  }
  return found;
}

// Collects the rows that match both period and difficulty, in table order; the list is empty when
// none do.
std::vector<const ExpeditionNpcConfig*> ExpeditionNpcConfigMgr::GetExpeditionNpcCfgs(
    uint32_t _timePeriod, eExpeditionDiffcultyType _eDiffculty) const {
  HOTFIX_RET(ExpeditionNpcConfigMgr, GetExpeditionNpcCfgs, _timePeriod, _eDiffculty);
  std::vector<const ExpeditionNpcConfig*> list;
  for (const auto& [key, row] : config) {
    if (row->PeriodNumber == _timePeriod && row->Diffculty == _eDiffculty) list.push_back(row.get());
  }
  return list;
}

// Returns at the first match, so of two rows with the same period, difficulty and index the
// earlier one counts, unlike in GetConfigByTimePeriod.
const ExpeditionNpcConfig* ExpeditionNpcConfigMgr::GetExpeditionNpcCfg(uint32_t _timePeriod,
                                                                       eExpeditionDiffcultyType _diffculty,
                                                                       uint32_t _npcIndex) const {
  HOTFIX_RET(ExpeditionNpcConfigMgr, GetExpeditionNpcCfg, _timePeriod, _diffculty, _npcIndex);
  for (const auto& [key, row] : config) {
    if (row->PeriodNumber == _timePeriod && row->Diffculty == _diffculty && row->NpcIndex == _npcIndex) {
      return row.get();
    }
  }
  return nullptr;
}

// Matches on the NpcId column and not on the pet row's own ID, so one NPC can have several pets;
// an unknown id gives an empty list.
std::vector<const ExpeditionNpcPetConfig*> ExpeditionNpcPetConfigMgr::GetExpeditionNpcPet(
    uint32_t _expectionNpcCfgId) const {
  HOTFIX_RET(ExpeditionNpcPetConfigMgr, GetExpeditionNpcPet, _expectionNpcCfgId);
  std::vector<const ExpeditionNpcPetConfig*> list;
  for (const auto& [key, row] : config) {
    if (row->NpcId == _expectionNpcCfgId) list.push_back(row.get());
  }
  return list;
}

// The load version tells the cache whether its list still fits the table, so a reload leads to a
// new sort. The result is a reference and not a copy: fetch it again after a reload.
const ExpeditionLayerRwdConfigTool::SortedList& ExpeditionLayerRwdConfigTool::GetSortedCfgs() {
  const ExpeditionLayerRwdConfigMgr& table = ExpeditionLayerRwdConfigMgr::Instance();
  return Instance().sortedCfgs.Get(table.GetLoadVersion(),
                                   [&] { return SortedRows(table, &ExpeditionLayerRwdConfig::Layer); });
}

// Cached the same way, in rising PassLevel; GetByPassLevel depends on that order.
const ExpeditionRwdBoxConfigTool::SortedList& ExpeditionRwdBoxConfigTool::GetSortedConfigs() {
  const ExpeditionRwdBoxConfigMgr& table = ExpeditionRwdBoxConfigMgr::Instance();
  return Instance().sortedCfgs.Get(table.GetLoadVersion(),
                                   [&] { return SortedRows(table, &ExpeditionRwdBoxConfig::PassLevel); });
}

// Finds the box with the greatest PassLevel that is not above the given level. With boxes at 3, 6
// and 9, level 7 gives the box at 6, level 12 the one at 9 and level 2 gives null.
const ExpeditionRwdBoxConfig* ExpeditionRwdBoxConfigTool::GetByPassLevel(uint32_t _passLevel) {
  HOTFIX_STATIC_RET(ExpeditionRwdBoxConfigTool, GetByPassLevel, _passLevel);
  const ExpeditionRwdBoxConfig* found = nullptr;
  for (const auto& row : GetSortedConfigs()) {
    // Each later match overwrites the earlier one, which is right only because the list rises. Of
    // boxes with equal PassLevel, the later in the table wins.
    if (row->PassLevel <= _passLevel) found = row.get();
  }
  return found;
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ExpeditionLayerRwdConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ExpeditionRwdBoxConfig);
// These three managers are classes of their own with lookup methods, so they take the own-table
// macro instead of the plain template one.
CONFIG_OWN_TABLE_INSTANCE(ExpeditionConfigMgr, uint32_t, ExpeditionConfig);
CONFIG_OWN_TABLE_INSTANCE(ExpeditionNpcConfigMgr, uint32_t, ExpeditionNpcConfig);
CONFIG_OWN_TABLE_INSTANCE(ExpeditionNpcPetConfigMgr, uint32_t, ExpeditionNpcPetConfig);
