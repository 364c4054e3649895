/*
 * Loads the payment tables' rows and answers the lookups that go by something other than the table
 * key. Loaders hand the line to ConfigBase, then read columns by name; some also pass the row to
 * its own reward manager or raise a class-wide maximum. Those maxima live in ClassWideValue
 * singletons, outside the tables, so they build up over all loads. The lookups walk the table and
 * return pointers to rows the table owns.
 */
#include "config/tables/charge_config.h"
#include "core/util/hotfix_hook.h"

#include <cmath>

#include "core/loop/platform_utility.h"

// Android is tested first, so it wins if both flags are set.
std::string_view ChargeConfig::ProductIdColumn(bool isAndroid, bool isIOS) {
  HOTFIX_STATIC_RET(ChargeConfig, ProductIdColumn, isAndroid, isIOS);
  if (isAndroid) return "ProductId_GooglePlay";
  if (isIOS) return "ProductId_AppStore";
  return "ProductId";
}

void ChargeConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ChargeConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  ChargeType = GetRequiredValue<eChargeItemType>("ChargeType");
  ChargePointID = GetUInt("ChargePointID");
  Price = GetRequiredLangValue<float>("Price");
  Diamond = GetUInt("Diamond");
  Param1 = GetUInt("Param1");
  Name = GetLangString("Name");
  // The platform is asked while the row loads, so a row carries one store's product id and not all
  // three.
  ProductId = GetString(ProductIdColumn(PlatformUtility::IsAndroid(), PlatformUtility::IsIOS()));
}

// Prices are floats read from text, so they are matched within a tolerance and not by equality:
// 4.99 finds a row at 4.985 but not one at 4.97. A result of 0 can also come from a matching row
// whose own Diamond is 0.
uint32_t ChargeConfigMgr::GetDiamondByPrice(float price) const {
  HOTFIX_RET(ChargeConfigMgr, GetDiamondByPrice, price);
  for (const auto& entry : config) {
    const ChargeConfig& row = *entry.second;
    // The type test keeps a card or gift bag sold at the same price from answering for a diamond
    // item.
    if (row.ChargeType == eChargeItemType::eCIT_Diamond && std::fabs(row.Price - price) <= 0.01f) return row.Diamond;
  }
  return 0;
}

const ChargeConfig* ChargeConfigMgr::GetConfigByDailyGiftRwdCfgId(uint32_t dailyGiftRwdCfgId) const {
  HOTFIX_RET(ChargeConfigMgr, GetConfigByDailyGiftRwdCfgId, dailyGiftRwdCfgId);
  for (const auto& entry : config) {
    const ChargeConfig& row = *entry.second;
    // Param1 is compared only on eCIT_NewGiftBag rows, so an equal number on another charge type,
    // eCIT_NewGiftBagByWeb included, does not match.
    if (row.ChargeType == eChargeItemType::eCIT_NewGiftBag && row.Param1 == dailyGiftRwdCfgId) return &row;
  }
  return nullptr;
}

void FirstChargeRewardConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(FirstChargeRewardConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Tab = GetUInt("Tab");
  TotalChargeNumber = GetRequiredLangValue<float>("TotalChargeNumber");
  PetItem = GetUInt("PetItem");
  ItemId = GetList<uint32_t>("ItemId");
  ItemNumber = GetList<uint32_t>("ItemNumber");
  // The reference reaches the shared value itself, which starts at 0. Totals of 6, 98 and 30 leave
  // 98, and a later load whose greatest total is 30 still leaves 98.
  float& max = ClassWideValue<FirstChargeRewardConfig, float>::Instance().value;
  if (TotalChargeNumber >= max) max = TotalChargeNumber;
}

// Nothing here requires Tab to be unique; when rows share one, the first in table order is
// returned.
const FirstChargeRewardConfig* FirstChargeRewardConfigMgr::GetConfigByTab(uint32_t tab) const {
  HOTFIX_RET(FirstChargeRewardConfigMgr, GetConfigByTab, tab);
  for (const auto& entry : config) {
    if (entry.second->Tab == tab) return entry.second.get();
  }
  return nullptr;
}

void MonthCardConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(MonthCardConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  CardType = GetUInt("CardType");
  BuyGetDiamond = GetUInt("BuyGetDiamond");
  // The reward manager is handed the row itself, so this call has to come after the base has taken
  // in the line.
  rwdCfgMgr.Load(*this);
}

void VipConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(VipConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  VIPType = GetUInt("VIPType");
  // Works like the first-charge maximum but under its own owner type, so the two values never mix.
  uint32_t& max = ClassWideValue<VipConfig, uint32_t>::Instance().value;
  if (VIPType >= max) max = VIPType;
  rwdCfgMgr.Load(*this);
  CostRMB = GetRequiredLangValue<float>("CostRMB");
  BuyPowerCnt = GetUInt("BuyPowerCnt");
  BuyGoldCnt = GetUInt("BuyGoldCnt");
  PowerUpLimit = GetUInt("PowerUpLimit");
  ResetEliteNpcCnt = GetUInt("ResetEliteNpcCnt");
  BuyArenaCnt = GetUInt("BuyArenaCnt");
  FreeRefreshStore = GetUInt("FreeRefreshStore");
  DetectiveCnt = GetUInt("DetectiveCnt");
  SnatchCnt = GetUInt("SnatchCnt");
  AttrConquestCnt = GetUInt("AttrConquestCnt");
  TownPatrol = GetUInt("TownPatrol");
  HuntingQuickCnt = GetUInt("HuntingQuickCnt");
  HuntingCnt = GetUInt("HuntingCnt");
  ExpeditionBuyBoxCnt = GetUInt("ExpeditionBuyBoxCnt");
}

void LimitedTimeChargeConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(LimitedTimeChargeConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Id = GetUInt("Id");
  ChargeNumber = GetUInt("ChargeNumber");
  PetId = GetUInt("PetId");
}

void DailyOnePayConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(DailyOnePayConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  // The two lists are read independently and their lengths are not compared, so code that walks
  // both by index must bound each one.
  ItemId = GetList<uint32_t>("ItemId");
  ItemNumber = GetList<uint32_t>("ItemNumber");
}

void DailyDiamondRewardConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(DailyDiamondRewardConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Id = GetUInt("Id");
  DayCostDiamond = GetUInt("DayCostDiamond");
  rwdCfgMgr.Load(*this);
}

void GoldBuyConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(GoldBuyConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Time = GetUInt("Time");
  CostDiamond = GetUInt("CostDiamond");
  GetGold = GetUInt("GetGold");
  MaxTime& max = ClassWide();
  // The comparison lets a tie through, so the later row takes over the id: counts 1, 5 and 5 on
  // ids 1, 2 and 3 leave count 5 with id 3. It also lets a first row with count 0 record its id,
  // since the maximum starts at 0.
  if (Time >= max.time) {
    max.time = Time;
    max.id = ID;
  }
}

// With rows for counts 1, 2 and 5, asking for 2 finds its own row and asking for 9 falls back to
// the row for 5. A count of 3, missing between priced ones, takes the same fallback.
const GoldBuyConfig* GoldBuyConfigTool::GetGoldConfigByTime(uint32_t time) {
  HOTFIX_STATIC_RET(GoldBuyConfigTool, GetGoldConfigByTime, time);
  const GoldBuyConfigMgr& table = GoldBuyConfigMgr::Instance();
  for (const auto& entry : table.config) {
    if (entry.second->Time == time) return entry.second.get();
  }
  // The remembered id comes from all loads so far, not only from the rows now in the table, so
  // callers should be ready for a lookup that finds no row.
  return table.GetConfig(GoldBuyConfig::MAX_TIME_ID());
}

void PayPetExchangeCurrencyConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PayPetExchangeCurrencyConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  PetId = GetUInt("PetId");
  AncientSilver = GetUInt("AncientSilver");
  AncientGold = GetUInt("AncientGold");
}

// The table is not keyed by pet, hence the walk; the first row for the pet wins, and null means
// the pet has none.
const PayPetExchangeCurrencyConfig* PayPetExchangeCurrencyConfigMgr::GetConfigByPetId(uint32_t petId) const {
  HOTFIX_RET(PayPetExchangeCurrencyConfigMgr, GetConfigByPetId, petId);
  for (const auto& entry : config) {
    if (entry.second->PetId == petId) return entry.second.get();
  }
  return nullptr;
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, MonthCardConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, VipConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, GoldBuyConfig);
// From here on the tables have manager classes of their own, so the macro names the manager along
// with its key and row types.
CONFIG_OWN_TABLE_INSTANCE(ChargeConfigMgr, uint32_t, ChargeConfig);
CONFIG_OWN_TABLE_INSTANCE(FirstChargeRewardConfigMgr, uint32_t, FirstChargeRewardConfig);
// The signed key repeats the one in the manager's declaration, although the row's Id is unsigned;
// the two must stay the same.
CONFIG_OWN_TABLE_INSTANCE(LimitedTimeChargeConfigMgr, int32_t, LimitedTimeChargeConfig);
CONFIG_OWN_TABLE_INSTANCE(DailyOnePayConfigMgr, uint32_t, DailyOnePayConfig);
CONFIG_OWN_TABLE_INSTANCE(DailyDiamondRewardConfigMgr, uint32_t, DailyDiamondRewardConfig);
CONFIG_OWN_TABLE_INSTANCE(PayPetExchangeCurrencyConfigMgr, uint32_t, PayPetExchangeCurrencyConfig);
