/*
 * Turns lines of the store and fashion tables into typed rows and answers searches across the
 * loaded ones. Each LoadByLine gives the line to ConfigBase and then fetches its columns by name.
 * The StylishConfigTool searches walk whole tables through the managers' Instance(), so they find
 * nothing until those tables are loaded, and the pointers they return refer to rows the tables
 * own. IsStoreRowUnlocked stands apart from the tables: it judges an unlock type and parameter
 * passed to it and asks its caller about gym progress.
 */
#include "config/tables/store_config.h"
#include "config/tables/store_unlock_rule.h"
#include "core/util/hotfix_hook.h"

void StoreConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(StoreConfig, LoadByLine, _value);
  // The getters below receive only a column name, so the base class has to take the line first.
  // The other loaders here depend on the same order.
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  ItemId = GetUInt("ItemId");
  TabIndex = GetUInt("TabIndex");
  StoreType = GetRequiredValue<eStoreType>("StoreType");
  Price = GetUInt("Price");
  DailyRandom = GetUInt("DailyRandom");
  DailyBuyLimit = GetUInt("DailyBuyLimit");
  IsUnlockTalkNpcId = GetUInt("IsUnlockTalkNpcId");
  UnlockType = GetRequiredValue<eStoreUnlockType>("UnlockType");
  // The meaning of Param1 depends on UnlockType: IsStoreRowUnlocked passes it on as a scene id for
  // eSUT_PassGym and ignores it for eSUT_None.
  Param1 = GetUInt("Param1");
}

void CommonStoreConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(CommonStoreConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  StoreType = GetUInt("StoreType");
  // Any number other than 0 counts as true, so 2 reads the same as 1.
  IsCanRefresh = GetUInt("IsCanRefresh") != 0;
  RefreshCostDiamond = GetUInt("RefreshCostDiamond");
  RefreshItemNumber = GetUInt("RefreshItemNumber");
}

void CommonStoreItemConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(CommonStoreItemConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  StoreType = GetUInt("StoreType");
  CostStorePoint = GetUInt("CostStorePoint");
  ItemId = GetUInt("ItemId");
  PetId = GetUInt("PetId");
  DayBuyCnt = GetUInt("DayBuyCnt");
  UnlockConsortiaLevel = GetUInt("UnlockConsortiaLevel");
}

// The item column takes precedence: a row with ItemId 1001 and PetId 9 yields item 1001 and the
// pet is ignored. With both at 0 there is nothing to grant and the result is empty, so callers
// must test it before use.
std::optional<RewardItem> CommonStoreItemConfig::GetRewardItem() const {
  if (ItemId != 0) return RewardItem(eRewardItemType::eRTT_Item, ItemId, 1, 0);
  if (PetId != 0) return RewardItem(eRewardItemType::eRTT_Pet, PetId, 1, 0);
  return std::nullopt;
}

void NpcStoreConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(NpcStoreConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  NpcId = GetUInt("NpcId");
  ItemId = GetUInt("ItemId");
  CurrencyType = GetRequiredValue<eCurrencyType>("CurrencyType");
  Price = GetUInt("Price");
  UnlockType = GetRequiredValue<eStoreUnlockType>("UnlockType");
  Param1 = GetUInt("Param1");
}

void NpcStylishStoreConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(NpcStylishStoreConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  NpcId = GetUInt("NpcId");
  StylishId = GetUInt("StylishId");
  CurrencyType = GetRequiredValue<eCurrencyType>("CurrencyType");
  Price = GetUInt("Price");
  UnlockType = GetRequiredValue<eStoreUnlockType>("UnlockType");
  Param1 = GetUInt("Param1");
  UnlockTips = GetString("UnlockTips");
}

void NpcHairStoreConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(NpcHairStoreConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  NpcId = GetUInt("NpcId");
  SexType = GetRequiredValue<ePlayerRoleType>("SexType");
  Param = GetUInt("Param");
  CostCurrencyType = GetRequiredValue<eCurrencyType>("CostCurrencyType");
  CostNumber = GetUInt("CostNumber");
  Name = GetLangString("Name");
  Desc = GetLangString("Desc");
}

void StylishConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(StylishConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  StylishType = GetRequiredValue<eStylishType>("StylishType");
  SexType = GetRequiredValue<ePlayerRoleType>("SexType");
  // Together with SexType and StylishType this forms the key of GetStylishCfgByTypeAndParam. If
  // two rows share all three values, the one the table visits first is returned.
  Param = GetUInt("Param");
  Name = GetLangString("Name");
  Desc = GetLangString("Desc");
}

void StylishStoreConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(StylishStoreConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  // Refers to the ID of a StylishConfig row. It is stored without a lookup, so the two tables can
  // load in either order.
  StylishId = GetUInt("StylishId");
  CostCurrencyType = GetRequiredValue<eCurrencyType>("CostCurrencyType");
  CostNumber = GetUInt("CostNumber");
  IsUnlockTalkNpcId = GetUInt("IsUnlockTalkNpcId");
  UnlockType = GetRequiredValue<eStoreUnlockType>("UnlockType");
  Param1 = GetUInt("Param1");
  IsDefault = GetUInt("IsDefault") != 0;
}

// Scans the table, since rows are keyed by ID and not by these three values. Returns null when
// nothing matches.
const StylishConfig* StylishConfigTool::GetStylishCfgByTypeAndParam(ePlayerRoleType sexType, eStylishType type,
                                                                    uint32_t param) {
  HOTFIX_STATIC_RET(StylishConfigTool, GetStylishCfgByTypeAndParam, sexType, type, param);
  for (const auto& entry : StylishConfigMgr::Instance().config) {
    const StylishConfig& row = *entry.second;
    if (row.SexType == sexType && row.StylishType == type && row.Param == param) return &row;
  }
  return nullptr;
}

std::vector<const StylishConfig*> StylishConfigTool::GetAllStylishConfig(ePlayerRoleType sexType, eStylishType type) {
  HOTFIX_STATIC_RET(StylishConfigTool, GetAllStylishConfig, sexType, type);
  std::vector<const StylishConfig*> rows;
  for (const auto& entry : StylishConfigMgr::Instance().config) {
    if (entry.second->SexType == sexType && entry.second->StylishType == type) rows.push_back(entry.second.get());
  }
  return rows;
}

std::vector<const StylishStoreConfig*> StylishConfigTool::GetAllStylishStoreConfig(ePlayerRoleType sexType,
                                                                                   eStylishType type) {
  HOTFIX_STATIC_RET(StylishConfigTool, GetAllStylishStoreConfig, sexType, type);
  const auto& stylish = StylishConfigMgr::Instance();
  std::vector<const StylishStoreConfig*> rows;
  for (const auto& entry : StylishStoreConfigMgr::Instance().config) {
    // A store row carries neither sex nor type, so both are read from the part it sells. A row
    // with StylishId 7 is kept only if stylish row 7 exists and matches both values; one that
    // leads to no part is left out.
    const StylishConfig* part = stylish.GetConfig(entry.second->StylishId);
    if (part != nullptr && part->SexType == sexType && part->StylishType == type) rows.push_back(entry.second.get());
  }
  return rows;
}

// These limits are fixed in code, so adding hair rows to the NPC table does not raise them.
uint32_t StylishConfigTool::GetMaxHairCnt(ePlayerRoleType sexType) {
  HOTFIX_STATIC_RET(StylishConfigTool, GetMaxHairCnt, sexType);
  switch (sexType) {
    case ePlayerRoleType::ePST_RoleMale:
      return 5;
    case ePlayerRoleType::ePST_RoleFemale:
      return 7;
    default:
      return 1;
  }
}

std::vector<const NpcHairStoreConfig*> StylishConfigTool::GetAllStylishHairConfig(uint32_t npcId,
                                                                                  ePlayerRoleType sexType) {
  HOTFIX_STATIC_RET(StylishConfigTool, GetAllStylishHairConfig, npcId, sexType);
  std::vector<const NpcHairStoreConfig*> rows;
  for (const auto& entry : NpcHairStoreConfigMgr::Instance().config) {
    if (entry.second->NpcId == npcId && entry.second->SexType == sexType) rows.push_back(entry.second.get());
  }
  return rows;
}

// Searches only the rows that GetAllStylishHairConfig keeps for this NPC and sex, so the same
// Param may recur under another NPC. The result is a row ID, with 0 for no match, so a real row
// must not use ID 0.
uint32_t StylishConfigTool::GetStylishHairConfigIdByParam(uint32_t npcId, ePlayerRoleType sexType, uint32_t param) {
  HOTFIX_STATIC_RET(StylishConfigTool, GetStylishHairConfigIdByParam, npcId, sexType, param);
  for (const NpcHairStoreConfig* row : GetAllStylishHairConfig(npcId, sexType)) {
    if (row->Param == param) return row->ID;
  }
  return 0;
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, StoreConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, CommonStoreConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, CommonStoreItemConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, StylishConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, StylishStoreConfig);

// Types without a case of their own stay locked, so a new eStoreUnlockType value needs one before
// its rows can open.
bool IsStoreRowUnlocked(eStoreUnlockType type, uint32_t param1, const std::function<bool(uint32_t sceneId)>& isPassedGym) {
  switch (type) {
    case eStoreUnlockType::eSUT_None: return true;
    // The callback is tested first because calling an empty std::function throws; without one the
    // row stays locked. For param1 12, the answer is whatever isPassedGym(12) returns.
    case eStoreUnlockType::eSUT_PassGym: return isPassedGym && isPassedGym(param1);
    default: return false;
  }
}
