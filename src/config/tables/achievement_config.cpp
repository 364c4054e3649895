/*
 * Fills the rows of four tables from their named columns, turns an achievement's reward columns
 * into RewardItem records, and keeps two sorted views for lookups. Each view is fetched with its
 * table's load version and a function that builds it, which ties the sorted rows to the load they
 * came from. Which rewards are already taken is not part of a view; it is asked on each lookup.
 */
#include "config/tables/achievement_config.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>

void AchievementConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(AchievementConfig, LoadByLine, _value);
  // The getters below are given a column name and not the line, so the base call that receives the
  // line has to come first.
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Achievement = GetLangString("Achievement");
  Describe = GetLangString("Describe");
  Icon = GetString("Icon");
  IconAtlas = GetString("IconAtlas");
  Action = GetUInt("Action");
  Progress = GetUInt("Progress");
  Condition = GetUInt("Condition");
  AchievePoint = GetUInt("AchievePoint");
  GetExp = GetUInt("GetExp");
  GoldReward = GetUInt("GoldReward");
  DiamondReward = GetUInt("DiamondReward");
  ItemId = GetList<uint32_t>("ItemId");
  ItemNumber = GetList<uint32_t>("ItemNumber");
}

// Builds a new list on each call, in a fixed order: experience, gold, diamonds, items, achievement
// points. Zero amounts are left out. With GetExp 50, GoldReward 0, ItemId {7, 0, 9}, ItemNumber
// {2, 5, 1} and AchievePoint 10 it gives 50 experience, two of item 7, one of item 9 and 10
// points.
std::vector<RewardItem> AchievementConfig::GetAchieveRwdList() const {
  HOTFIX_RET(AchievementConfig, GetAchieveRwdList);
  std::vector<RewardItem> list;
  if (GetExp != 0) list.emplace_back(eRewardItemType::eRTT_Exp, 0u, GetExp, 0u);
  if (GoldReward != 0) list.emplace_back(eRewardItemType::eRTT_Gold, 0u, GoldReward, 0u);
  if (DiamondReward != 0) list.emplace_back(eRewardItemType::eRTT_Diamond, 0u, DiamondReward, 0u);
  for (std::size_t i = 0; i < ItemId.size(); ++i) {
    // Checked before the count, so a zero id needs none: ItemId {7, 0} with ItemNumber {2} gives
    // one item and does not throw.
    if (ItemId[i] == 0) continue;
    if (i >= ItemNumber.size()) {
      // Unlike RewardItem::CreateItemRewardList, which logs a mismatch and reads the shorter
      // length, a missing count here throws and the caller gets no list. It shows up when the
      // rewards are asked for, not when the row loads.
      throw ConfigError("achievement " + std::to_string(ID) + " has no count for item " + std::to_string(ItemId[i]));
    }
    list.emplace_back(eRewardItemType::eRTT_Item, ItemId[i], ItemNumber[i], 0u);
  }
  if (AchievePoint != 0) list.emplace_back(eRewardItemType::eRTT_AchievementPoint, 0u, AchievePoint, 0u);
  return list;
}

void AchievementBoxConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(AchievementBoxConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  NeedAchievePoint = GetUInt("NeedAchievePoint");
  // Load gets the row itself instead of the line, so it too depends on the base call above.
  rwdConfigMgr.Load(*this);
}

void FunctionUnlockConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(FunctionUnlockConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Function = GetUInt("Function");
  SystemName = GetLangString("SystemName");
  UnlockCondition = GetUInt("UnlockCondition");
  ConditionNum = GetUInt("ConditionNum");
  UnlockReminder = GetLangString("UnlockReminder");
}

void FunctionNoticeConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(FunctionNoticeConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  FunctionID = GetUInt("FunctionID");
  AtlasName = GetString("AtlasName");
  SpriteName = GetString("SpriteName");
  FunctionName = GetLangString("FunctionName");
  UnlockShowWords = GetLangString("UnlockShowWords");
  IsPrompt = GetUInt("IsPrompt") != 0;
  PromptTime = GetUInt("PromptTime");
  PromptParameter = GetUInt("PromptParameter");
  DelayTime = GetUInt("DelayTime");
  PromptText = GetLangString("PromptText");
}

namespace {

// Groups the rows by Action and orders each group by ascending ID, which GetConfigByProcess relies
// on. Rows 3, 1 and 2 with actions 5, 5 and 8 become 5: {1, 3} and 8: {2}.
const AchievementConfigTool::SortedDict& SortedAchievements(ConfigDerived<AchievementConfigTool::SortedDict>& cache) {
  const AchievementConfigMgr& table = AchievementConfigMgr::Instance();
  return cache.Get(table.GetLoadVersion(), [&] {
    AchievementConfigTool::SortedDict dict;
    for (const auto& [id, row] : table.config) dict[static_cast<eAchievementType>(row->Action)].push_back(row);
    for (auto& [type, list] : dict) {
      std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
    }
    return dict;
  });
}

}  // namespace

// The result is dropped on purpose: the call just has the groups built early, and
// GetConfigByProcess asks for them itself in any case.
void AchievementConfigTool::init() {
  HOTFIX_STATIC_VOID(AchievementConfigTool, init);
  SortedAchievements(Instance().sortedCfgDict);
}

// Gives the lowest ID of the type whose reward is not yet taken, or the last row once all are
// taken, so a finished type still has something to show. Null means the type has no rows. With
// rows 1, 2 and 3 and only 1 taken, the result is row 2. The plain pointer does not keep the row
// alive.
const AchievementConfig* AchievementConfigTool::GetConfigByProcess(eAchievementType _achievementType) {
  HOTFIX_STATIC_RET(AchievementConfigTool, GetConfigByProcess, _achievementType);
  const SortedDict& dict = SortedAchievements(Instance().sortedCfgDict);
  const auto it = dict.find(_achievementType);
  if (it == dict.end() || it->second.empty()) return nullptr;
  const AchievementRewardQuery& taken = AchievementRewardQuery::Instance();
  for (const auto& row : it->second) {
    if (!taken.IsGetReward(row->ID)) return row.get();
  }
  return it->second.back().get();
}

const AchievementBoxConfigTool::SortedList& AchievementBoxConfigTool::GetSortedConfigs() {
  const AchievementBoxConfigMgr& table = AchievementBoxConfigMgr::Instance();
  return Instance().sortedConfigs.Get(table.GetLoadVersion(), [&] {
    SortedList list;
    for (const auto& [id, row] : table.config) list.push_back(row);
    // Several boxes may need the same number of points; the stable sort leaves those in the order
    // the table was walked.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->NeedAchievePoint < b->NeedAchievePoint; });
    return list;
  });
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, AchievementConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, AchievementBoxConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, FunctionUnlockConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, FunctionNoticeConfig);
