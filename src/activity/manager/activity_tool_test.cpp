/*
 * Checks the reward helpers on records built in memory, with no server or table files behind them.
 * The plain tests hand entries straight to the static functions and compare the reward items or
 * pointers that come back. The fixture tests first add rows to the pet and choose-reward tables,
 * or receive an activity list, because those functions read shared managers. Several cases set a
 * thing's id and its other parameters to different numbers, so reading the wrong field changes the
 * result.
 */
#include "activity/manager/activity_tool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/activity_test_support.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"

namespace {

using namespace activity_test;
using T = eRewardItemType;

// Every case feeds the same four values, 11, 22, 33 and 44, so the expected item shows which of
// them a code uses. An amount takes 11 as its number and leaves the id 0; a code 6 item takes 11
// as id and 22 as number; codes 7 to 9 take the id but keep the number 0.
TEST(ActivityToolTest, EachThingCodeMakesItsRewardItem) {
  struct Case {
    std::uint32_t code;
    std::optional<RewardItem> made;
  };
  auto amount = [](T kind) { return std::optional<RewardItem>(RewardItem(kind, 0u, 11u, 0u)); };
  auto withId = [](T kind, std::uint32_t number) { return std::optional<RewardItem>(RewardItem(kind, 11u, number, 0u)); };
  // A pet reward is one pet: the number is fixed at 1 and the 22 goes to param1 instead.
  RewardItem pet(T::eRTT_Pet, 11u, 1u, 0u);
  pet.param1 = 22;
  const RewardItem rune(T::eRTT_Rune, 11u, 22u, 33u, 44u);
  const Case cases[] = {
      {0, std::nullopt},
      {1, amount(T::eRTT_Gold)},
      {2, amount(T::eRTT_Diamond)},
      {3, amount(T::eRTT_Power)},
      {4, rune},
      {5, pet},
      {6, withId(T::eRTT_Item, 22)},
      {7, withId(T::eRTT_PetItem, 0)},
      {8, withId(T::eRTT_Bike, 0)},
      {9, withId(T::eRTT_GiftBag, 0)},
      {10, rune},
      {11, std::nullopt},
      {12, amount(T::eRTT_LotteryEggPoint)},
      {13, amount(T::eRTT_Fatigue)},
      {14, amount(T::eRTT_FestivalPointRMB)},
      {15, std::nullopt},
      {16, amount(T::eRTT_ArenaPoint)},
      {17, amount(T::eRTT_PvpLeaguePoint)},
      {18, amount(T::eRTT_CrossPvpPoint)},
      {19, amount(T::eRTT_ConsortiaPoint)},
      {20, amount(T::eRTT_LendaryPoint)},
      {21, amount(T::eRTT_FestivalPointFree)},
      {22, std::nullopt},
  };
  for (const Case& c : cases) {
    // Names the code in a failure message, since all cases share one expectation.
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ActivityTool::GetAtyThingToRewardItem(Thing(c.code, 11, 22, 33, 44)), c.made);
  }
}

TEST(ActivityToolTest, ThingListsSkipOrKeepWhatMakesNoRewardItem) {
  // All three things carry codes that make no reward item, so the entry's list drops them while
  // the per-thing list keeps three empty places, in step with the input.
  const pb::MsgActivityRewardItem none = Reward(0, 1, {Thing(0, 1), Thing(11, 1), Thing(15, 1)});
  EXPECT_TRUE(ActivityTool::GetAtyRwdThingList(&none).empty());
  const auto kept = ActivityTool::GetRewardItemByThingList(none.atythingrwditem());
  ASSERT_EQ(kept.size(), 3u);
  for (const auto& item : kept) EXPECT_FALSE(item.has_value());
  EXPECT_TRUE(ActivityTool::GetAtyRwdThingList(nullptr).empty());

  // The pet thing: id 1001 and param1 2002; the activity lists 2002, the entry 1001.
  const pb::MsgActivityRewardItem petEntry = Reward(0, 1, {Thing(1, 50), Thing(5, 1001, 2002), Thing(6, 7, 3)});
  const auto items = ActivityTool::GetAtyRwdThingList(&petEntry);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1].id, 1001u);
  EXPECT_EQ(items[1].number, 1u);
  EXPECT_EQ(items[1].param1, 2002u);
  EXPECT_EQ(ActivityTool::GetPetIdList(&petEntry), std::vector<std::uint32_t>{1001});
  const pb::MsgActivityInfo activity = Activity(38, true, 1, {petEntry});
  EXPECT_EQ(ActivityTool::GetPetIdList(&activity), std::vector<std::uint32_t>{2002});
  // The cast picks the overload; a bare nullptr would fit both pointer versions and not compile.
  EXPECT_TRUE(ActivityTool::GetPetIdList(static_cast<const pb::MsgActivityInfo*>(nullptr)).empty());
  EXPECT_TRUE(ActivityTool::GetPetIdList(static_cast<const pb::MsgActivityRewardItem*>(nullptr)).empty());

  EXPECT_EQ(ActivityTool::GetAtyRwdItemByRwdType(&petEntry, T::eRTT_Item).size(), 1u);
  EXPECT_EQ(ActivityTool::GetAtyFirstRwdItemByRwdType(&petEntry, T::eRTT_Gold)->number, 50u);
  EXPECT_FALSE(ActivityTool::GetAtyFirstRwdItemByRwdType(&petEntry, T::eRTT_Diamond).has_value());
  // The first argument of each entry is its reward type. Asking for type 0 takes the first and
  // third entries, amounts 5 and 7, and passes over the type 1 entry with 6.
  const pb::MsgActivityInfo groups = Activity(6, true, 1, {Reward(0, 1, {Thing(1, 5)}), Reward(1, 1, {Thing(1, 6)}), Reward(0, 2, {Thing(1, 7)})});
  const auto gold = ActivityTool::GetRwdItemList(&groups, 0, T::eRTT_Gold);
  ASSERT_EQ(gold.size(), 2u);
  EXPECT_EQ(gold[0].number, 5u);
  EXPECT_EQ(gold[1].number, 7u);
  EXPECT_TRUE(ActivityTool::GetRwdItemList(nullptr, 0, T::eRTT_Gold).empty());
}

TEST(ActivityToolTest, RankTiersAreFoundByTheirInclusiveRanges) {
  // The last two arguments are the rank bounds: 1 to 1, 2 to 3 and 4 to 10. Rank 3 sits on an
  // upper bound and still belongs to the second tier; 0 and 11 lie outside all of them and give
  // null.
  const pb::MsgActivityRewardItem tiers[] = {Reward(0, 1, {}, 1, 1), Reward(0, 2, {}, 2, 3), Reward(0, 3, {}, 4, 10)};
  const std::vector<const pb::MsgActivityRewardItem*> list{&tiers[0], &tiers[1], &tiers[2]};
  const struct {
    std::uint32_t rank;
    const pb::MsgActivityRewardItem* tier;
  } cases[] = {{1, &tiers[0]}, {2, &tiers[1]}, {3, &tiers[1]}, {10, &tiers[2]}, {11, nullptr}, {0, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    // Compares addresses: the function hands back a pointer from the list, so the tiers must
    // outlive the result.
    EXPECT_EQ(ActivityTool::GetRankRwdItemCfgPtr(list, c.rank), c.tier);
  }
}

class ActivityToolTableTest : public ActivityMgrTest {
 protected:
  // Adds a pet row with the given base total, the value the activity's pet list is sorted by.
  static void Pet(std::int32_t id, std::uint32_t total) {
    auto row = std::make_shared<PetConfig>();
    row->ID = id;
    row->SumValue = total;
    PetConfigMgr::Instance().config.Add(id, row);
  }
};

TEST_F(ActivityToolTableTest, PetsSortByTotalThenThoseWithoutARowThenById) {
  Pet(1, 300);
  Pet(2, 500);
  Pet(3, 300);
  Pet(4, 0);
  // Ids 90 and 91 have no row; repeated ids stay.
  pb::MsgActivityInfo activity = Activity(38, true);
  // The pet goes into param1 while the thing's id stays 7000, so a sort on the wrong field would
  // return only 7000s.
  for (const std::uint32_t id : {91u, 3u, 90u, 1u, 4u, 2u, 91u, 1u}) {
    *activity.add_msgatyrwditem() = Reward(0, id, {Thing(5, 7000, id)});
  }
  // Pet 2 leads with 500, then 1, 1 and 3 share 300 and fall back to their ids. Pet 4 has a total
  // of 0 but does have a row, so it still precedes 90 and 91.
  EXPECT_EQ(ActivityTool::GetPetIdList(&activity), (std::vector<std::uint32_t>{2, 1, 1, 3, 4, 90, 91, 91}));
}

TEST_F(ActivityToolTableTest, ChooseOneRewardsResolveTheirNonZeroRows) {
  for (const std::uint32_t id : {3u, 5u}) {
    auto row = std::make_shared<ChooseRewardConfig>();
    row->Id = id;
    ChooseRewardConfigMgr::Instance().config.Add(id, row);
  }
  // The first thing gives rows 5 and 3; its 0 and its 9, which has no row, add nothing. The code 6
  // thing is no choice, although its id 3 matches a row. The last thing gives row 3 again, since
  // repeats are kept.
  const pb::MsgActivityRewardItem entry = Reward(0, 1, {Thing(11, 5, 0, 9, 3), Thing(6, 3, 1), Thing(11, 3)});
  const auto rows = ActivityTool::GetAtyRwdChooseRwdCfg(&entry);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->Id, 5u);
  EXPECT_EQ(rows[1]->Id, 3u);
  EXPECT_EQ(rows[2]->Id, 3u);
  EXPECT_TRUE(ActivityTool::GetAtyRwdChooseRwdCfg(nullptr).empty());
}

TEST_F(ActivityToolTableTest, TheTimeWindowIsWrittenInTheDeviceZone) {
  std::optional<std::string> oldZone;
  // Copied into a string because setenv may invalidate the pointer getenv returned.
  if (const char* old = std::getenv("TZ")) oldZone = old;
  // POSIX counts the offset westward, so UTC-8 is eight hours ahead of UTC and midnight UTC is
  // written as 08:00.
  setenv("TZ", "UTC-8", 1);
  tzset();
  EXPECT_EQ(ActivityTool::GetRemainTime(6, "yyyy/MM/dd HH:mm"), "");
  ReceiveList(List({Activity(6, true)}));
  EXPECT_EQ(ActivityTool::GetRemainTime(6, "yyyy/MM/dd HH:mm"), "2026/01/01 08:00-2026/01/02 08:00");
  EXPECT_EQ(ActivityTool::GetRemainTime(5, "yyyy/MM/dd HH:mm"), "");
  // The zone belongs to the whole process, so it is put back for later tests. A variable that was
  // absent is removed, which differs from setting it to an empty string.
  if (oldZone) {
    setenv("TZ", oldZone->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
