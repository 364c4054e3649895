/*
 * Fills the activity reward rows from table lines and answers the queries built on them. A row's
 * LoadByLine first gives the line to ConfigBase, then reads its columns by name and, where it has
 * one, lets the reward manager read the reward columns. The two server-opening managers also keep
 * data derived from their rows, the goals by day and the largest point reward, which has to be
 * rebuilt after a load. Reward lists are put together on request from the loaded values.
 */
#include "config/tables/activity_reward_config.h"
#include "core/util/hotfix_hook.h"

void AccumulateLoginConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(AccumulateLoginConfig, LoadByLine, _value);
  // The getters below take only a column name, so the base class must receive the line first; the
  // other loaders here keep the same order.
  ConfigBase::LoadByLine(_value);
  Id = GetUInt("Id");
  Days = GetUInt("Days");
  // The whole row is passed, because the reward manager reads its own columns from it.
  rwdCfgMgr.Load(*this);
}

void DailySignConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(DailySignConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Id = GetUInt("Id");
  rwdCfgMgr.Load(*this);
  VipDouble = GetUInt("VipDouble");
}

void DailySignBoxConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(DailySignBoxConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Id = GetUInt("Id");
  SignDay = GetUInt("SignDay");
  rwdCfgMgr.Load(*this);
}

void DailyQuestRwdConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(DailyQuestRwdConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  BoxRwdType = GetUInt("BoxRwdType");
  NeedActiveness = GetUInt("NeedActiveness");
  rwdCfgMgr.Load(*this);
}

// Scans the table on each call and returns matches in the table's order, or an empty vector. The
// pointers do not own the rows, so they must not be kept across a reload.
std::vector<const DailyQuestRwdConfig*> DailyQuestRwdConfigMgr::GetConfigByType(eActiveRewardBoxType type) {
  HOTFIX_STATIC_RET(DailyQuestRwdConfigMgr, GetConfigByType, type);
  std::vector<const DailyQuestRwdConfig*> rows;
  for (const auto& entry : Instance().config) {
    // BoxRwdType is a plain number, so the enum is cast for the comparison: Weekly selects the
    // rows holding 2.
    if (entry.second->BoxRwdType == static_cast<uint32_t>(type)) rows.push_back(entry.second.get());
  }
  return rows;
}

void InviteRewardConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(InviteRewardConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  PlayerNumber = GetUInt("PlayerNumber");
  Type = GetRequiredValue<eInviteRewardType>("Type");
  Param = GetUInt("Param");
  rwdCfgMgr.Load(*this);
}

void EnterInviteRewardConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(EnterInviteRewardConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  ItemId = GetList<uint32_t>("ItemId");
  ItemNumber = GetList<uint32_t>("ItemNumber");
}

void LevelRewardConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(LevelRewardConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Id = GetUInt("Id");
  Level = GetUInt("Level");
  rwdCfgMgr.Load(*this);
  mirasoItemCfg.Load(this);
}

std::vector<RewardItem> LevelRewardConfig::GetRewardItemList(uint32_t firstPetCfgId) const {
  HOTFIX_RET(LevelRewardConfig, GetRewardItemList, firstPetCfgId);
  std::vector<RewardItem> items = rwdCfgMgr.GetRewardItemList();
  // The partner item depends on the player's first pet, so it is looked up per call; an empty
  // optional leaves the list as it was.
  if (std::optional<RewardItem> partner = mirasoItemCfg.GetRewardItem(firstPetCfgId)) items.push_back(*partner);
  return items;
}

void OpenServAtyRewardConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(OpenServAtyRewardConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Day = GetUInt("Day");
  AtyType = GetRequiredValue<eOpenServAtyType>("AtyType");
  Param1 = GetUInt("Param1");
  Param2 = GetUInt("Param2");
  GetPoint = GetUInt("GetPoint");
  Desc = GetLangString("Desc");
  TabCategory = GetUInt("TabCategory");
  rwdCfgMgr.Load(*this);
}

bool OpenServAtyRewardConfig::IsPetNumberType() const {
  HOTFIX_RET(OpenServAtyRewardConfig, IsPetNumberType);
  // The cases are the values 60 to 63. The older eOSAT_PetLv_DELETE (7) and eOSAT_PetIntimacy (64)
  // fall to the default.
  switch (AtyType) {
    case eOpenServAtyType::eOSAT_PetLv:
    case eOpenServAtyType::eOSAT_PetDegree:
    case eOpenServAtyType::eOSAT_PetStar:
    case eOpenServAtyType::eOSAT_PetTrain:
      return true;
    default:
      return false;
  }
}

std::vector<RewardItem> OpenServAtyRewardConfig::GetRewardItemList() const {
  HOTFIX_RET(OpenServAtyRewardConfig, GetRewardItemList);
  std::vector<RewardItem> items = rwdCfgMgr.GetRewardItemList();
  // A goal with GetPoint 30 gets one more entry with id 0 and number 30; zero adds no entry.
  if (GetPoint != 0) items.emplace_back(eRewardItemType::eRTT_SevenDayActivityPoint, 0u, GetPoint, 0u);
  return items;
}

void OpenServAtyRewardConfigMgr::Init() {
  HOTFIX_VOID(OpenServAtyRewardConfigMgr, Init);
  // The index follows the rows even when a bad row ends the load half-way.
  struct Rebuild {
    OpenServAtyRewardConfigMgr& mgr;
    // Starts true so that an exception, which skips the assignment below, still makes the
    // destructor rebuild the index during unwinding.
    bool loaded = true;
    ~Rebuild() {
      if (loaded) mgr.InitDayRewardDict();
    }
  } rebuild{*this};
  // A false result turns the rebuild off, and the previous day lists stay in place.
  rebuild.loaded = FillFromBundle("reward/openservatyreward", "openservatyreward", "openservatyreward");
}

void OpenServAtyRewardConfigMgr::InitDayRewardDict() {
  HOTFIX_VOID(OpenServAtyRewardConfigMgr, InitDayRewardDict);
  // Without the clear, a second load would append its rows to the old lists.
  dayRewardDict_.clear();
  for (const auto& entry : config) dayRewardDict_[entry.second->Day].push_back(entry.second);
}

const OpenServAtyRewardConfigMgr::RowList& OpenServAtyRewardConfigMgr::GetListByDayIndex(int32_t dayIndex) const {
  // Tested before the cast, since -1 would turn into 4294967295 and be looked up as a day.
  if (dayIndex < 0) return empty_;
  auto it = dayRewardDict_.find(static_cast<uint32_t>(dayIndex));
  return it == dayRewardDict_.end() ? empty_ : it->second;
}

SlotDictionary<uint32_t, OpenServAtyRewardConfigMgr::RowList> OpenServAtyRewardConfigMgr::GetDictByDayIndex(
    int32_t dayIndex) const {
  HOTFIX_RET(OpenServAtyRewardConfigMgr, GetDictByDayIndex, dayIndex);
  SlotDictionary<uint32_t, RowList> byTab;
  // Rows with tabs 2, 1, 2 give tab 2 with two rows, then tab 1 with one. The result is a new
  // dictionary, but the rows in it are shared with the table.
  for (const auto& row : GetListByDayIndex(dayIndex)) {
    RowList* tab = byTab.Find(row->TabCategory);
    if (tab == nullptr) {
      byTab.Add(row->TabCategory, RowList{});
      // Looked up again after Add to reach the stored list; the pointer is fetched anew for each
      // row, so it is not held across a later Add.
      tab = byTab.Find(row->TabCategory);
    }
    tab->push_back(row);
  }
  return byTab;
}

void OpenServPointRewardConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(OpenServPointRewardConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  NeedPoint = GetUInt("NeedPoint");
  rwdCfgMgr.Load(*this);
}

void OpenServPointRewardConfigMgr::Init() {
  HOTFIX_VOID(OpenServPointRewardConfigMgr, Init);
  // The same guard as for the daily goals: the destructor picks the maximum again after success or
  // an exception, and a false result keeps the old one.
  struct Rebuild {
    OpenServPointRewardConfigMgr& mgr;
    bool loaded = true;
    ~Rebuild() {
      if (loaded) mgr.SetMaxRewardConfig();
    }
  } rebuild{*this};
  rebuild.loaded = FillFromBundle("reward/openservpointreward", "openservpointreward", "openservpointreward");
}

void OpenServPointRewardConfigMgr::SetMaxRewardConfig() {
  // Dropping the old row first keeps a larger NeedPoint from the previous table from winning.
  MaxRewardConfig.reset();
  for (const auto& entry : config) {
    // The strict comparison keeps the earlier row on a tie: with 100, 300, 300 the second row
    // stays. The null test accepts the first row even when its NeedPoint is 0.
    if (!MaxRewardConfig || entry.second->NeedPoint > MaxRewardConfig->NeedPoint) MaxRewardConfig = entry.second;
  }
}

void DailyConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(DailyConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Id = GetUInt("Id");
  TaskTypeNumber = GetRequiredValue<DailyTaskType>("TaskTypeNumber");
  Group = GetUInt("Group");
  TaskName = GetLangString("TaskName");
  Describe = GetLangString("Describe");
  Param1 = GetUInt("Param1");
  Activeness = GetUInt("Activeness");
  GetPower = GetUInt("GetPower");
  GetExp = GetUInt("GetExp");
  GoldReward = GetUInt("GoldReward");
  DiamondReward = GetUInt("DiamondReward");
  LotteryEggPoint = GetUInt("LotteryEggPoint");
  ItemID = GetUInt("ItemID");
  ItemNumber = GetUInt("ItemNumber");
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, DailySignBoxConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, DailyConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, DailyQuestRwdConfig);
// These lines repeat the arguments of the CONFIG_OWN_TABLE_EXTERN lines in the header, so the two
// sets must be changed together.
CONFIG_OWN_TABLE_INSTANCE(AccumulateLoginConfigMgr, uint32_t, AccumulateLoginConfig);
CONFIG_OWN_TABLE_INSTANCE(DailySignConfigMgr, uint32_t, DailySignConfig);
CONFIG_OWN_TABLE_INSTANCE(InviteRewardConfigMgr, uint32_t, InviteRewardConfig);
CONFIG_OWN_TABLE_INSTANCE(EnterInviteRewardConfigMgr, uint32_t, EnterInviteRewardConfig);
CONFIG_OWN_TABLE_INSTANCE(LevelRewardConfigMgr, uint32_t, LevelRewardConfig);
CONFIG_OWN_TABLE_INSTANCE(OpenServAtyRewardConfigMgr, uint32_t, OpenServAtyRewardConfig);
CONFIG_OWN_TABLE_INSTANCE(OpenServPointRewardConfigMgr, uint32_t, OpenServPointRewardConfig);

std::vector<RewardItem> DailyConfig::GetDailyRwdList() const {
  HOTFIX_RET(DailyConfig, GetDailyRwdList);
  std::vector<RewardItem> list;
  using T = eRewardItemType;
  // Drops zero amounts in one place, so the calls below need no test of their own and their order
  // is the order of the list.
  const auto add = [&list](T kind, std::uint32_t id, std::uint32_t number) {
    if (number != 0) list.emplace_back(kind, id, number, 0u);
  };
  add(T::eRTT_Power, 0, GetPower);
  add(T::eRTT_Exp, 0, GetExp);
  add(T::eRTT_Gold, 0, GoldReward);
  add(T::eRTT_Diamond, 0, DiamondReward);
  add(T::eRTT_LotteryEggPoint, 0, LotteryEggPoint);
  // The id is tested here and the count inside add, so item 2001 with ItemNumber 0 gives no entry
  // either.
  if (ItemID != 0) add(T::eRTT_Item, ItemID, ItemNumber);
  add(T::eRTT_Activeness, 0, Activeness);
  return list;
}
