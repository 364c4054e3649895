/*
 * Turns the lines of six guild economy tables into typed rows. Each LoadByLine offers the call to
 * its hotfix hook, passes the line to ConfigBase and then reads its own columns by name. The
 * macros at the end instantiate the table managers that the header declares.
 */
#include "config/tables/consortia_donate_config.h"

#include "core/util/hotfix_hook.h"

void ConsortiaDonateConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ConsortiaDonateConfig, LoadByLine, _value);
  // Has to come before the getters: they are given a column name but no line, so they depend on
  // what the base call took from _value.
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  CostType = GetUInt("CostType");
  CostNumber = GetUInt("CostNumber");
  AddExp = GetUInt("AddExp");
  AddContribution = GetUInt("AddContribution");
  AddFunds = GetUInt("AddFunds");
  AddPoint = GetUInt("AddPoint");
  AddStar = GetUInt("AddStar");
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
  // Stored as read, with no comparison to CostDiamond; the test over the shipped rows is what
  // holds each share to at least one diamond.
  PocketNumber = GetUInt("PocketNumber");
  KeepSeconds = GetUInt("KeepSeconds");
}

void ConsortiaStarBoxConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ConsortiaStarBoxConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  NeedStar = GetUInt("NeedStar");
  RewardItem = GetUInt("RewardItem");
  RewardNumber = GetUInt("RewardNumber");
}

void ConsortiaWelfareConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ConsortiaWelfareConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  NeedConsortiaLv = GetUInt("NeedConsortiaLv");
  // Kept as a plain number and not checked against the currency enum here.
  CurrencyType = GetUInt("CurrencyType");
  CurrencyNumber = GetUInt("CurrencyNumber");
  PocketNumber = GetUInt("PocketNumber");
}

// Each line pairs with a CONFIG_MGR_TEMPLATE_EXTERN in the header; a new table needs both.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ConsortiaDonateConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ConsortiaDonateBoxConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ConsortiaLevelConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ConsortiaRedPocketConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ConsortiaStarBoxConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ConsortiaWelfareConfig);
