/*
 * Reads one guild office per line, with its name and its permission flags, and instantiates the
 * table's manager.
 */
#include "config/tables/consortia_duty_config.h"

#include "core/util/hotfix_hook.h"

void ConsortiaDutyConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ConsortiaDutyConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Name = GetLangString("Name");
  // Any number but 0 grants the permission: 1 and 2 both give true.
  Accept = GetUInt("Accept") != 0;
  Invite = GetUInt("Invite") != 0;
  Dismiss = GetUInt("Dismiss") != 0;
  Grant = GetUInt("Grant") != 0;
  Settings = GetUInt("Settings") != 0;
  Dissolve = GetUInt("Dissolve") != 0;
  SciTech = GetUInt("SciTech") != 0;
}

CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ConsortiaDutyConfig);
