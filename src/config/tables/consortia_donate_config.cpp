#include "config/tables/consortia_donate_config.h"

#include "core/util/hotfix_hook.h"

void ConsortiaDonateConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ConsortiaDonateConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  CostType = GetUInt("CostType");
  CostNumber = GetUInt("CostNumber");
  AddExp = GetUInt("AddExp");
  AddContribution = GetUInt("AddContribution");
  AddFunds = GetUInt("AddFunds");
  AddPoint = GetUInt("AddPoint");
}

void ConsortiaDonateBoxConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ConsortiaDonateBoxConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  NeedDonateNumber = GetUInt("NeedDonateNumber");
  RewardItem = GetUInt("RewardItem");
  RewardNumber = GetUInt("RewardNumber");
}

void ConsortiaLevelConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ConsortiaLevelConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  NeedExp = GetUInt("NeedExp");
}

void ConsortiaRedPocketConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ConsortiaRedPocketConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  CostDiamond = GetUInt("CostDiamond");
  PocketNumber = GetUInt("PocketNumber");
  KeepSeconds = GetUInt("KeepSeconds");
}

CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ConsortiaDonateConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ConsortiaDonateBoxConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ConsortiaLevelConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ConsortiaRedPocketConfig);
