/*
 * Fills the power, fatigue and purchase rows from config lines and answers two lookups over the
 * loaded tables. While purchase rows load, the row with the highest count is remembered
 * class-wide, and GetPowerConfigByTime falls back on it, so that lookup needs the table loaded
 * first. GetSortedCfgs keeps its sorted list in a static. Both kinds of static state record a
 * reset with the instance registry.
 */
#include "config/tables/power_config.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>

#include "engine/core/instance_registry.h"

void PowerConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PowerConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  StartTime = GetUInt("StartTime");
  EndTime = GetUInt("EndTime");
  PowerNumber = GetUInt("PowerNumber");
  CostDiamond = GetUInt("CostDiamond");
}

void FatigueConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(FatigueConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  StartTime = GetUInt("StartTime");
  EndTime = GetUInt("EndTime");
  FatigueNumber = GetUInt("FatigueNumber");
  CostDiamond = GetUInt("CostDiamond");
}

void PowerBuyConfig::RecordReset() {
  // The maxima live for the run; tests go back to the start values with every other instance.
  static bool recorded = false;
  if (recorded) return;
  recorded = true;
  engine::InstanceRegistry::Record([] {
    MAX_TIME = 0;
    MAX_TIME_ID = 0;
    // Clearing the flag lets the next run record its reset again.
    recorded = false;
  });
}

void PowerBuyConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PowerBuyConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Time = GetUInt("Time");
  CostDiamond = GetUInt("CostDiamond");
  GetPower = GetUInt("GetPower");
  // With >= a later row of equal count takes over: ids 5 and 6, both with count 4, leave
  // MAX_TIME_ID at 6.
  if (Time >= MAX_TIME) {
    RecordReset();
    MAX_TIME = Time;
    MAX_TIME_ID = ID;
  }
}

const PowerConfigTool::PowerList& PowerConfigTool::GetSortedCfgs() {
  static ConfigDerived<PowerList> sortedCfgs;
  static bool recorded = false;
  if (!recorded) {
    recorded = true;
    engine::InstanceRegistry::Record([] {
      sortedCfgs.Reset();
      recorded = false;
    });
  }
  const PowerConfigMgr& table = PowerConfigMgr::Instance();
  // The load version is the key of the kept list, so a reload leads to a new sort.
  return sortedCfgs.Get(table.GetLoadVersion(), [&table] {
    PowerList list;
    for (const auto& [id, row] : table.config) list.push_back(row);
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
    return list;
  });
}

const PowerBuyConfig* PowerBuyConfigTool::GetPowerConfigByTime(uint32_t _time) {
  HOTFIX_STATIC_RET(PowerBuyConfigTool, GetPowerConfigByTime, _time);
  const PowerBuyConfigMgr& table = PowerBuyConfigMgr::Instance();
  for (const auto& [id, row] : table.config) {
    if (row->Time == _time) return row.get();
  }
  // A count without a row lands here, 0 included; an empty table gives null.
  return table.GetConfig(PowerBuyConfig::MAX_TIME_ID);
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PowerConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, FatigueConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PowerBuyConfig);
