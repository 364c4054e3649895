/*
 * Runs the tables from text to result: rows go into an in-memory source, a manager's Init loads
 * them, and the checks read them back through the managers and the sorted tools. The managers are
 * singletons, so a test that reads a table first installs its own source and calls Init.
 */
#include "config/tables/achievement_config.h"

#include <gtest/gtest.h>

#include <set>

#include "config/framework/config_test_support.h"

namespace {

const std::vector<std::string> kHeader = {"ID",       "Achievement", "Describe",  "Icon",          "IconAtlas",
                                          "Action",   "Progress",    "Condition", "AchievePoint",  "GetExp",
                                          "GoldReward", "DiamondReward", "ItemId", "ItemNumber"};

// Cells follow kHeader by position: 5 is Action and 8 to 13 are the rewards. Tests overwrite cells
// by index, so reordering kHeader breaks them.
std::vector<std::string> Row(const std::string& id, const std::string& action) {
  return {id, "a", "{0}/{1}", "i", "at", action, "1", "0", "0", "0", "0", "0", "", "0"};
}

TEST(AchievementTest, CurrentStageFollowsTakenRewards) {
  // Ids 103, 101, 102 are stored out of order, so the stages come out right only if they are
  // sorted by id.
  InstallMemorySource()->Put("Achievement", Tsv(kHeader, {Row("103", "1"), Row("101", "1"), Row("102", "1"), Row("5", "30")}));
  AchievementConfigMgr::Instance().Init("Achievement");
  std::set<uint32_t> taken;
  AchievementRewardQuery::Instance().Set([&](uint32_t id) { return taken.contains(id); });
  const auto stage = [] { return AchievementConfigTool::GetConfigByProcess(eAchievementType::eAT_CatchPet)->ID; };
  EXPECT_EQ(stage(), 101u);
  // The installed query reads this same set, so the assignment moves the stage from 101 to 102
  // without a new Set call.
  taken = {101};
  EXPECT_EQ(stage(), 102u);
  taken = {101, 102, 103};
  EXPECT_EQ(stage(), 103u);
  EXPECT_EQ(AchievementConfigTool::GetConfigByProcess(eAchievementType::eAT_Arena), nullptr);
  EXPECT_EQ(AchievementConfigTool::GetConfigByProcess(eAchievementType::eAT_PetLv)->ID, 5u);
}

TEST(AchievementTest, PetNumberKinds) {
  // The kind is Action minus 29: 30 gives 1, 33 gives 4, 34 gives 5. Intimacy at 34 therefore has
  // a kind but is not counted.
  const struct {
    uint32_t action;
    bool pet;
    ePetNumberType type;
  } cases[] = {{30, true, ePetNumberType::ePNT_PetLv},
               {33, true, ePetNumberType::ePNT_PetTrain},
               {34, false, ePetNumberType::ePNT_PetIntimacy},
               {29, false, ePetNumberType::ePNT_None}};
  for (const auto& c : cases) {
    AchievementConfig row;
    row.Action = c.action;
    EXPECT_EQ(row.IsPetNumberType(), c.pet) << c.action;
    EXPECT_EQ(row.GetPetNumberType(), c.type) << c.action;
  }
}

TEST(AchievementTest, RewardList) {
  auto row = Row("1", "1");
  // Zero experience and item id 0 must leave no entry, so gold, diamonds and points are the whole
  // list.
  row[9] = "0", row[10] = "500", row[11] = "20", row[12] = "0", row[8] = "10";
  auto items = Row("2", "1");
  // Three ids but two counts: 2002 has no count, so building the list must throw.
  items[9] = "7", items[12] = "0;2001;2002", items[13] = "0;3";
  InstallMemorySource()->Put("Achievement", Tsv(kHeader, {row, items}));
  AchievementConfigMgr::Instance().Init("Achievement");
  EXPECT_EQ(AchievementConfigMgr::Instance().GetConfig(1)->GetAchieveRwdList(),
            (std::vector<RewardItem>{{eRewardItemType::eRTT_Gold, 0, 500, 0},
                                     {eRewardItemType::eRTT_Diamond, 0, 20, 0},
                                     {eRewardItemType::eRTT_AchievementPoint, 0, 10, 0}}));
  EXPECT_THROW(AchievementConfigMgr::Instance().GetConfig(2)->GetAchieveRwdList(), ConfigError);
}

TEST(AchievementBoxTest, SortedByPointsAndKeptUntilReload) {
  auto source = InstallMemorySource();
  source->Put("AchievementBox", Tsv({"ID", "NeedAchievePoint", "GetGold", "ItemId", "ItemNumber"},
                                      {{"1", "300", "10", "0", "0"}, {"2", "100", "20", "2001", "1"}, {"3", "200", "0", "0", "0"}}));
  AchievementBoxConfigMgr::Instance().Init("AchievementBox");
  const auto& sorted = AchievementBoxConfigTool::GetSortedConfigs();
  std::vector<uint32_t> points;
  for (const auto& box : sorted) points.push_back(box->NeedAchievePoint);
  EXPECT_EQ(points, (std::vector<uint32_t>{100, 200, 300}));
  // The same address shows that the second call reused the sorted list.
  EXPECT_EQ(&AchievementBoxConfigTool::GetSortedConfigs(), &sorted);
  EXPECT_EQ(sorted.front()->rwdConfigMgr.GetRewardItemList(),
            (std::vector<RewardItem>{{eRewardItemType::eRTT_Gold, 0, 20, 0}, {eRewardItemType::eRTT_Item, 2001, 1, 0}}));

  // One row replaces three, so the next call must rebuild the list.
  source->Put("AchievementBox", Tsv({"ID", "NeedAchievePoint"}, {{"4", "5"}}));
  AchievementBoxConfigMgr::Instance().Init("AchievementBox");
  ASSERT_EQ(AchievementBoxConfigTool::GetSortedConfigs().size(), 1u);
  EXPECT_EQ(AchievementBoxConfigTool::GetSortedConfigs().front()->ID, 4u);
}

TEST(FunctionUnlockTest, RowsByFunctionNumber) {
  InstallMemorySource()->Put("FunctionUnlock", Tsv({"Function", "SystemName", "UnlockCondition", "ConditionNum", "UnlockReminder"},
                                                     {{"38", "Recall", "1", "15", "Level 15"}}));
  FunctionUnlockConfigMgr::Instance().Init("FunctionUnlock");
  // eFTT_SkillRecall has the value 38 by its position; an enumerator inserted before it would miss
  // this row.
  const FunctionUnlockConfig* row =
      FunctionUnlockConfigMgr::Instance().GetConfig(static_cast<uint32_t>(eFunctionTokenType::eFTT_SkillRecall));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->UnlockCondition, static_cast<uint32_t>(eFunctionUnlockType::eFUT_Level));
  EXPECT_EQ(row->ConditionNum, 15u);
  EXPECT_EQ(row->UnlockReminder, "Level 15");
}

}  // namespace
