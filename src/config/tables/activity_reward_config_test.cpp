/*
 * Runs the activity reward tables against text held in memory instead of real bundles. The fixture
 * installs the source, each test puts a table's text under the name its manager loads, calls Init,
 * and then reads rows or groupings back through the manager. The managers are reached through
 * Instance, so a second Put and Init within a test acts on the same manager and shows what a
 * reload replaces. Expected lists are compared whole, which checks order as well as content.
 */
#include "config/tables/activity_reward_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"

namespace {

class ActivityRewardConfigTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so this initializer runs before the test body
  // and the source is in place by the first Init.
  std::shared_ptr<MemoryConfigTextSource> source = InstallMemorySource();
};

// Reduces a row list to its IDs in list order, so one comparison covers membership, count and
// order.
std::vector<uint32_t> Ids(const OpenServAtyRewardConfigMgr::RowList& rows) {
  std::vector<uint32_t> ids;
  for (const auto& row : rows) ids.push_back(row->ID);
  return ids;
}

// The column names stand on the second line of the text, after a line of their own, and the rows
// start on the third.
constexpr const char* kGoalHeader = "g\nID\tDay\tAtyType\tParam1\tParam2\tGetPoint\tDesc\tTabCategory\tGetGold\n";

TEST_F(ActivityRewardConfigTest, ServerOpeningGoalsByDayAndTab) {
  // Rows 1 to 3 share day 1 but alternate between tabs 2, 1 and 2, which lets both the grouping
  // and the order of the groups show. Row 4 gives its type as the number 64 where the others use
  // enumerator names.
  source->Put("reward/openservatyreward", std::string(kGoalHeader) +
                                              "1\t1\teOSAT_PlayerLv\t10\t0\t10\tA\t2\t500\n"
                                              "2\t1\teOSAT_PetCatch\t5\t0\t0\tB\t1\t0\n"
                                              "3\t1\teOSAT_PetLv\t20\t3\t20\tC\t2\t0\n"
                                              "4\t2\t64\t5\t1\t0\tD\t1\t0\n");
  OpenServAtyRewardConfigMgr& mgr = OpenServAtyRewardConfigMgr::Instance();
  mgr.Init();
  // The argument is matched with the Day column, not with a position counted from zero. A day
  // without rows and a negative day both give an empty list.
  EXPECT_EQ(Ids(mgr.GetListByDayIndex(1)), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_TRUE(mgr.GetListByDayIndex(3).empty());
  EXPECT_TRUE(mgr.GetListByDayIndex(-1).empty());

  const SlotDictionary<uint32_t, OpenServAtyRewardConfigMgr::RowList> byTab = mgr.GetDictByDayIndex(1);
  EXPECT_EQ(byTab.Keys(), (std::vector<uint32_t>{2, 1}));  // tab 2 appears first
  // Rows 1 and 3 land in one group in file order although row 2, of another tab, stands between
  // them.
  EXPECT_EQ(Ids(*byTab.Find(2)), (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(Ids(*byTab.Find(1)), (std::vector<uint32_t>{2}));

  const OpenServAtyRewardConfig* first = mgr.GetConfig(1);
  // Gold comes before the points although GetPoint is the earlier column, so the order is that of
  // the reward list and not of the table. Neither reward is an item, so the id stays 0 and only
  // the amount is set.
  EXPECT_EQ(first->GetRewardItemList(),
            (std::vector<RewardItem>{RewardItem(eRewardItemType::eRTT_Gold, 0, 500, 0),
                                     RewardItem(eRewardItemType::eRTT_SevenDayActivityPoint, 0, 10, 0)}));
  // Row 2 has 0 in both GetPoint and GetGold, and a zero amount adds no entry.
  EXPECT_TRUE(mgr.GetConfig(2)->GetRewardItemList().empty());

  // A reload regroups: day 1 now holds goal 9 only.
  source->Put("reward/openservatyreward", std::string(kGoalHeader) + "9\t1\teOSAT_Gym\t1\t0\t0\tE\t1\t0\n");
  mgr.Init();
  EXPECT_EQ(Ids(mgr.GetListByDayIndex(1)), (std::vector<uint32_t>{9}));
  // Day 2 held goal 4 after the first load; the empty list shows that old groups do not outlive a
  // reload.
  EXPECT_TRUE(mgr.GetListByDayIndex(2).empty());
}

TEST_F(ActivityRewardConfigTest, PetNumberGoals) {
  const struct {
    eOpenServAtyType type;
    bool petNumber;
  } cases[] = {{eOpenServAtyType::eOSAT_PetLv, true},        {eOpenServAtyType::eOSAT_PetDegree, true},
               {eOpenServAtyType::eOSAT_PetStar, true},      {eOpenServAtyType::eOSAT_PetTrain, true},
               {eOpenServAtyType::eOSAT_PetIntimacy, false}, {eOpenServAtyType::eOSAT_FightPower, false},
               {eOpenServAtyType::eOSAT_PlayerLv, false}};
  for (const auto& c : cases) {
    OpenServAtyRewardConfig row;
    row.AtyType = c.type;
    // The type's number is printed on failure, since the loop gives no other hint of which case
    // broke.
    EXPECT_EQ(row.IsPetNumberType(), c.petNumber) << static_cast<int32_t>(c.type);
  }
  OpenServAtyRewardConfig row;
  row.AtyType = eOpenServAtyType::eOSAT_PetLv;
  EXPECT_EQ(row.GetPetNumberType(), ePetNumberType::ePNT_PetLv);
  row.AtyType = eOpenServAtyType::eOSAT_PetIntimacy;
  // Pet intimacy still maps to a pet number type here although IsPetNumberType is false for it
  // above, so the two methods must not be taken as covering the same set.
  EXPECT_EQ(row.GetPetNumberType(), ePetNumberType::ePNT_PetIntimacy);
}

TEST_F(ActivityRewardConfigTest, PointRewardMaximumIsTheFirstGreatest) {
  const std::string header = "p\nID\tNeedPoint\tGetDiamond\n";
  // Rows 2 and 3 tie at 300 points. Row 2 has to win, so a later row replaces the maximum only
  // when it is strictly greater.
  source->Put("reward/openservpointreward", header + "1\t100\t10\n2\t300\t20\n3\t300\t30\n4\t200\t40\n");
  OpenServPointRewardConfigMgr& mgr = OpenServPointRewardConfigMgr::Instance();
  mgr.Init();
  ASSERT_NE(mgr.MaxRewardConfig, nullptr);
  EXPECT_EQ(mgr.MaxRewardConfig->ID, 2u);
  source->Put("reward/openservpointreward", header + "5\t50\t10\n");
  mgr.Init();
  // The maximum drops from 300 to 50 points, which works only if each Init starts the search
  // afresh.
  EXPECT_EQ(mgr.MaxRewardConfig->ID, 5u);
  source->Put("reward/openservpointreward", header);
  mgr.Init();
  // With a header and no rows the pointer goes back to null, so callers must check it before use.
  EXPECT_EQ(mgr.MaxRewardConfig, nullptr);
}

TEST_F(ActivityRewardConfigTest, LevelRewardAddsThePartnerItem) {
  // MirasoItem holds id,count pairs parted by semicolons. Row 2 has no gold and no plain item,
  // leaving the pairs as its only possible reward.
  source->Put("reward/levelreward",
              "l\nId\tLevel\tGetGold\tItemId\tItemNumber\tMirasoItem\n"
              "1\t5\t5000\t1001\t5\t7101,1;7104,2;7107,3\n"
              "2\t10\t0\t0\t0\t7111,1;7114,1\n");
  LevelRewardConfigMgr::Instance().Init();
  using R = RewardItem;
  const LevelRewardConfig* five = LevelRewardConfigMgr::Instance().GetConfig(1);
  ASSERT_NE(five, nullptr);
  // Argument 104 brings in the pair 7104,2 alone, placed after the gold and the plain item.
  EXPECT_EQ(five->GetRewardItemList(104),
            (std::vector<R>{R(eRewardItemType::eRTT_Gold, 0, 5000, 0), R(eRewardItemType::eRTT_Item, 1001, 5, 0),
                            R(eRewardItemType::eRTT_Item, 7104, 2, 0)}));
  EXPECT_EQ(five->GetRewardItemList(4).size(), 2u);  // no partner item for a pet that is no starter
  // Neither pair of row 2 answers to 107, and its zero gold and item add nothing, so the list is
  // empty rather than holding blank entries.
  EXPECT_TRUE(LevelRewardConfigMgr::Instance().GetConfig(2)->GetRewardItemList(107).empty());
}

TEST_F(ActivityRewardConfigTest, ActivenessBoxesByType) {
  const std::string header = "b\nID\tBoxRwdType\tNeedActiveness\tGetGold\n";
  source->Put("DailyQuestRwd", header + "1\t1\t30\t100\n2\t1\t60\t200\n");
  DailyQuestRwdConfigMgr::Instance().Init("DailyQuestRwd");
  EXPECT_EQ(DailyQuestRwdConfigMgr::GetConfigByType(eActiveRewardBoxType::Daily).size(), 2u);
  // A type without boxes gives an empty list and no error.
  EXPECT_TRUE(DailyQuestRwdConfigMgr::GetConfigByType(eActiveRewardBoxType::Weekly).empty());
  source->Put("DailyQuestRwd", header + "1\tDaily\t30\t100\n");
  // This column takes the type's number only: 1 loads as Daily, while the word Daily ends the load
  // with an error, unlike the goal types above.
  EXPECT_THROW(DailyQuestRwdConfigMgr::Instance().Init("DailyQuestRwd"), ConfigLoadError);
}

TEST_F(ActivityRewardConfigTest, EnterInviteRewardIsRowOne) {
  // The row with ID 1 is put second on purpose, so the lookup is shown to go by ID and not by file
  // position.
  source->Put("reward/enterinviterreward", "e\nID\tItemId\tItemNumber\n2\t9\t9\n1\t1001;2001\t5;5\n");
  EnterInviteRewardConfigMgr::Instance().Init();
  ASSERT_NE(EnterInviteRewardConfigMgr::Instance().GetConfig(), nullptr);
  EXPECT_EQ(EnterInviteRewardConfigMgr::Instance().GetConfig()->ItemId, (std::vector<uint32_t>{1001, 2001}));
}

}  // namespace
