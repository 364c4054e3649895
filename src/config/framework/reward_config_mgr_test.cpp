/*
 * Runs one-row table texts through the real parser and ConfigBase into RewardConfigMgr, then
 * checks the loaded fields or the resulting item list. LoadReward does the whole path for the
 * tests, and errors from loading pass through it to the caller.
 */
#include "config/framework/reward_config_mgr.h"

#include <gtest/gtest.h>

#include "config/framework/config_utility.h"

namespace {

using T = eRewardItemType;

// Reads the reward columns of the first data row of a two-line table text.
RewardConfigMgr LoadReward(const std::string& keys, const std::string& cells, std::string_view prefix = {}) {
  // The added ID column gives the row a non-empty first cell; an empty one would end the reading
  // before any row was kept.
  const ConfigCellTable table = ConfigUtility::ParseFileToConfigDataDict("n\nID\t" + keys + "\n1\t" + cells, 2, "rwd");
  ConfigBase row;
  row.LoadByLine(table.LineAt(0));
  RewardConfigMgr reward;
  reward.Load(row, prefix);
  return reward;
}

TEST(RewardConfigMgrTest, RewardItemsInOrder) {
  struct Case {
    const char* name;
    std::string keys;
    std::string cells;
    std::vector<RewardItem> items;
  };
  // Expected items follow the listing order, not the column order: GiftBagId is the first column
  // of its case but the last item, and GetDiamond, the last column of its case, comes second.
  const Case cases[] = {
      {"gold only", "GetGold\tGetDiamond", "500\t0", {{T::eRTT_Gold, 0, 500, 0}}},
      {"fatigue without power", "GetFatigue", "20", {{T::eRTT_Fatigue, 0, 20, 0}}},
      {"pet", "PetId", "30", {{T::eRTT_Pet, 30, 1, 0}}},
      {"items after currencies, before the rest",
       "GiftBagId\tItemId\tItemNumber\tGetExp\tRuneId\tBikeId\tPetItem",
       "9\t1001;1002\t5;1\t10\t7\t8\t6",
       {{T::eRTT_Exp, 0, 10, 0},
        {T::eRTT_Item, 1001, 5, 0},
        {T::eRTT_Item, 1002, 1, 0},
        {T::eRTT_RuneId, 7, 0, 0},
        {T::eRTT_PetItem, 6, 1, 0},
        {T::eRTT_Bike, 8, 0, 0},
        {T::eRTT_GiftBag, 9, 0, 0}}},
      {"random items follow fixed items", "ItemId\tItemNumber\tRandomItemId\tRandomItemNumber", "1\t2\t3;4\t5;6",
       {{T::eRTT_Item, 1, 2, 0}, {T::eRTT_Item, 3, 5, 0}, {T::eRTT_Item, 4, 6, 0}}},
      {"item id 0 means no items", "ItemId\tItemNumber", "0\t5", {}},
      {"lists of unequal length pair what both have", "ItemId\tItemNumber", "1;2;3\t4", {{T::eRTT_Item, 1, 4, 0}}},
      {"every currency", "GetPower\tLotteryEggPoint\tGetArenaPoint\tGetPvpPoint\tGetCrossPoint\tGetConsortiaPoint\tGetConsortiaSciTechPoint\tGetWarTokenPoint\tGetDiamond",
       "1\t2\t3\t4\t5\t6\t7\t8\t9",
       {{T::eRTT_Power, 0, 1, 0}, {T::eRTT_Diamond, 0, 9, 0}, {T::eRTT_LotteryEggPoint, 0, 2, 0},
        {T::eRTT_ArenaPoint, 0, 3, 0}, {T::eRTT_PvpLeaguePoint, 0, 4, 0}, {T::eRTT_CrossPvpPoint, 0, 5, 0},
        {T::eRTT_ConsortiaPoint, 0, 6, 0}, {T::eRTT_ConsortiaSciTechPoint, 0, 7, 0},
        {T::eRTT_WarTokenPoint, 0, 8, 0}}},
  };
  for (const Case& c : cases) {
    const RewardConfigMgr reward = LoadReward(c.keys, c.cells);
    EXPECT_EQ(reward.GetRewardItemList(), c.items) << c.name;
  }
}

TEST(RewardConfigMgrTest, FieldsAfterLoad) {
  const RewardConfigMgr zeroItems = LoadReward("ItemId\tItemNumber", "0\t5");
  // Id 0 leaves an empty list rather than none; the assert guards the dereference below.
  ASSERT_TRUE(zeroItems.ItemId);
  EXPECT_TRUE(zeroItems.ItemId->empty());
  EXPECT_FALSE(zeroItems.ItemNumber);  // left as it was
  EXPECT_FALSE(zeroItems.RandomItemId);

  const RewardConfigMgr noCounts = LoadReward("ItemId", "4");
  // The missing count column still yields a list: an optional holding nothing would not equal the
  // empty vector.
  EXPECT_EQ(noCounts.ItemNumber, std::vector<uint32_t>{});
}

// Only names joined to the prefix are read, so the plain GetGold of 1 is ignored and BoxGetGold
// fills the GetGold field.
TEST(RewardConfigMgrTest, PrefixSelectsColumns) {
  const RewardConfigMgr reward = LoadReward("GetGold\tBoxGetGold\tBoxItemId\tBoxItemNumber", "1\t2\t3\t4", "Box");
  EXPECT_EQ(reward.GetGold, 2u);
  EXPECT_EQ(reward.GetRewardItemList(),
            (std::vector<RewardItem>{{T::eRTT_Gold, 0, 2, 0}, {T::eRTT_Item, 3, 4, 0}}));
}

TEST(RewardConfigMgrTest, RequiredCellsOfPresentColumns) {
  // The End column keeps the last cell filled, as an empty last cell would end the reading and
  // leave no row to test. The cell holding only a separator reads as a list without elements.
  const struct {
    std::string keys;
    std::string cells;
  } bad[] = {{"GetGold\tEnd", "\tx"}, {"ItemId\tEnd", "\tx"}, {"ItemId\tEnd", ";\tx"}, {"PetId", "abc"}};
  for (const auto& c : bad) EXPECT_THROW(LoadReward(c.keys, c.cells), ConfigError) << c.keys;
}

TEST(RewardConfigMgrTest, EveryListIsNew) {
  const RewardConfigMgr reward = LoadReward("GetGold", "5");
  std::vector<RewardItem> a = reward.GetRewardItemList();
  const std::vector<RewardItem> b = reward.GetRewardItemList();
  // Changing one list leaves the other at 5, so the two calls share no storage.
  a[0].number = 1;
  EXPECT_EQ(b[0].number, 5u);
}

}  // namespace
