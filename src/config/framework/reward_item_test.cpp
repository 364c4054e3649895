/*
 * Checks how a RewardItem judges and ranks itself and how paired id and number columns become a
 * list of records. Most tests walk a table of cases, so a rule is changed by editing a row rather
 * than the loop. The table managers are shared instances that one test fills and nothing here
 * clears, so a test that needs a missing row has to use an id no other test loads.
 */
#include "config/framework/reward_item.h"

#include <algorithm>

#include "engine/log/log.h"

#include <gtest/gtest.h>

#include "config/framework/config_utility.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_item_config.h"
#include "config/tables/world_map_config.h"

namespace {

using T = eRewardItemType;

// The kinds fall into groups: currencies need a zero id and a non-zero number, items need both
// values, eggs, pets, pet items, bikes and gift bags need just the id, and the other kinds listed
// pass even with two zeroes. The last two cases cast numbers that no enumerator has and show that
// an unlisted kind counts as valid.
TEST(RewardItemTest, ValidityFollowsTheKindsRules) {
  const struct {
    T kind;
    uint32_t id, number;
    bool valid;
  } cases[] = {
      {T::eRTT_Unknown, 1, 1, false},
      {T::eRTT_Gold, 0, 0, false},
      {T::eRTT_Gold, 5, 100, false},  // currencies carry no id
      {T::eRTT_Gold, 0, 100, true},
      {T::eRTT_Diamond, 0, 1, true},
      {T::eRTT_Exp, 0, 0, false},
      {T::eRTT_Power, 0, 0, false},
      {T::eRTT_WarTokenExp, 3, 9, false},
      {T::eRTT_Fatigue, 0, 0, true},  // any fatigue record shows
      {T::eRTT_Item, 7, 0, false},
      {T::eRTT_Item, 0, 3, false},
      {T::eRTT_Item, 7, 3, true},
      {T::eRTT_Egg, 1001, 0, true},  // only the id matters
      {T::eRTT_Pet, 0, 1, false},
      {T::eRTT_PetItem, 9, 0, true},
      {T::eRTT_Bike, 2, 0, true},
      {T::eRTT_GiftBag, 0, 4, false},
      {T::eRTT_PetExp, 0, 0, false},
      {T::eRTT_PetExp, 0, 8, true},
      {T::eRTT_ArenaPoint, 0, 0, true},
      {T::eRTT_Rune, 0, 0, true},
      {T::eRTT_RuneId, 0, 0, true},
      {T::eRTT_SevenDayActivityPoint, 0, 0, true},
      {static_cast<T>(15), 0, 0, true},
      {static_cast<T>(-4), 0, 0, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RewardItem(c.kind, c.id, c.number, 0).IsValid(), c.valid) << static_cast<int>(c.kind) << " " << c.id << " " << c.number;
  }
}

// Id 77 is in none of the rows loaded in this file, so the last four cases reach the fallback
// whichever test runs first. The number 15 has no enumerator and ranks 1, the same as
// eRTT_Unknown.
TEST(RewardItemTest, FixedRanksPerKind) {
  const struct {
    T kind;
    uint32_t rank;
  } cases[] = {
      {T::eRTT_LotteryEggPoint, 5}, {T::eRTT_Diamond, 4},       {T::eRTT_FestivalPointRMB, 4}, {T::eRTT_GiftBag, 4},
      {T::eRTT_ArenaPoint, 3},      {T::eRTT_StylishPoint, 3},  {T::eRTT_Activeness, 3},       {T::eRTT_PetExp, 3},
      {T::eRTT_SevenDayActivityPoint, 3}, {T::eRTT_Gold, 2},    {T::eRTT_Fatigue, 2},          {T::eRTT_Rune, 2},
      {T::eRTT_RuneId, 2},          {T::eRTT_ConsortiaQuestStar, 2}, {T::eRTT_WarTokenExp, 2}, {T::eRTT_Egg, 1},
      {T::eRTT_Unknown, 1},         {static_cast<T>(15), 1},
      // Table kinds without a row fall back to green.
      {T::eRTT_Item, 2},            {T::eRTT_Pet, 2},           {T::eRTT_PetItem, 2},          {T::eRTT_Bike, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(RewardItem(c.kind, 77, 1, 0).GetRank(), c.rank) << static_cast<int>(c.kind);
}

// Each text starts with a line before the column names, then has one line per row with cells split
// by tabs, so a new column needs a cell in both the header and the row. The expected numbers
// follow the Rank cells: eIR_Purple gives 4 and eIR_Orange gives 5.
TEST(RewardItemTest, TableKindsTakeTheirRowsRank) {
  ConfigUtility::FilleConfig<uint32_t, ItemConfig>(
      "n\nID\tName\tItemType\tIsCarry\tUseType\tRank\tSalePrice\tParam1\tParam2\tParam3\tSceneID\tPosition\tGiftItem\t"
      "GiftItemNumber\tDescription\tAtlasId\tLittleSign\tIconName\tMergeCostGold\tCompoundItemID\tComposeNumber\t"
      "ComposeCostGold\tExchangeMaterial\tExchangePersonalHonor\tMainAccess\tSubAccess\tBagCategory\n"
      "7\tDew Tonic\teIT_HpValue\t1\teIUST_ForPet\teIR_Purple\t50\t20\t0\t0\t0\t0;0;0\t\t\tHeals\t1\t0\ticon\t0\t0\t0\t0\t"
      "0\t0\t0\t0\tconsumables\n",
      ItemConfigMgr::Instance().config, "Item");
  // The two rows share PetId 4 and differ just in IsEgg, so the different ranks expected below can
  // come from that flag alone.
  ConfigUtility::FilleConfig<uint32_t, PetItemConfig>("n\nID\tIsEgg\tPetId\tIsShiny\n70001\t1\t4\t0\n70002\t0\t4\t0\n",
                                                      PetItemConfigMgr::Instance().config, "PetItem");
  ConfigUtility::FilleConfig<uint32_t, BikeConfig>("n\nID\tName\tRideType\tRank\tModel\tCostDiamond\tSaleNumber\tAtlas\tDescription\tIsSell\tAtyTypeOpen\tAtyNumberOpen\n3\tBreeze\t1\teIR_Orange\tm\t0\t0\t0\td\t0\t0\t0\n", BikeConfigMgr::Instance().config, "Bike");
  EXPECT_EQ(RewardItem(T::eRTT_Item, 7, 1, 0).GetRank(), 4u);
  EXPECT_EQ(RewardItem(T::eRTT_Bike, 3, 1, 0).GetRank(), 5u);
  EXPECT_EQ(RewardItem(T::eRTT_PetItem, 70001, 1, 0).GetRank(), 1u);  // an egg, whatever its pet
  EXPECT_EQ(RewardItem(T::eRTT_PetItem, 70002, 1, 0).GetRank(), 2u);  // pet 4 has no row
}

TEST(RewardItemTest, ItemListsSkipZeroesAndStopAtTheShorterColumn) {
  using R = RewardItem;
  // Both columns have three entries, but 0 fails on its id and 7 on its number, which leaves item
  // 5.
  EXPECT_EQ(R::CreateItemRewardList(std::vector<uint32_t>{5, 0, 7}, std::vector<uint32_t>{1, 3, 0}),
            (std::vector<R>{R(T::eRTT_Item, 5, 1, 0)}));
  // Equality compares every field, so these cases also fix index at 0 for the second item: the
  // position in the columns is not stored in the record.
  EXPECT_EQ(R::CreateItemRewardList(std::vector<int32_t>{5, 6, 7}, std::vector<int32_t>{2, 4}),
            (std::vector<R>{R(T::eRTT_Item, 5, 2, 0), R(T::eRTT_Item, 6, 4, 0)}));
  EXPECT_TRUE(R::CreateItemRewardList(std::vector<uint32_t>{}, std::vector<uint32_t>{1}).empty());
}

// A mismatch of the two columns is a content fault, named whichever column is longer.
TEST(RewardItemTest, ItemListsLogAMismatchEitherWay) {
  using R = RewardItem;
  // A null line stands for columns of equal length, where nothing may be logged.
  struct Case {
    std::vector<uint32_t> ids, numbers;
    const char* line;
  };
  const Case cases[] = {
      {{5, 6, 7}, {2, 4}, "3 item ids but 2 numbers; the extra ids give nothing"},
      {{5}, {2, 4, 9}, "1 item ids but 3 numbers; the extra numbers are not read"},
      {{5, 6}, {2, 4}, nullptr},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps a line logged by one from satisfying or failing the next.
    engine::log::Capture log;
    const auto list = R::CreateItemRewardList(c.ids, c.numbers);
    // None of the inputs holds a zero, so the shorter length is the exact count: one id with three
    // numbers gives one record.
    EXPECT_EQ(list.size(), std::min(c.ids.size(), c.numbers.size()));
    if (c.line != nullptr) {
      EXPECT_TRUE(log.Contains(c.line)) << c.line;
    } else {
      EXPECT_TRUE(log.Lines().empty());
    }
  }
}

}  // namespace
