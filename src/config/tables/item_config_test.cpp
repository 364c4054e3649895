/*
 * Checks how the item tables are parsed and looked up. Most tests put small tab-separated tables
 * into an in-memory source, run a manager's Init and compare the rows and derived results, while
 * the gift bag test reads the real table files. The managers are shared instances that outlive a
 * single test, so each test loads the tables it needs before querying them.
 */
#include "config/tables/item_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"
#include "tests/support/source_tree.h"

namespace {

// GoogleTest builds a new fixture object for each test, so each one starts with its own text
// source.
class ItemConfigTest : public ::testing::Test {
 protected:
  // One item row with the given access cells; every other column holds a plain value.
  static std::string ItemText(uint32_t id, const std::string& mainAccess, const std::string& subAccess) {
    // A caption line comes first, then the column titles, then the row. The 27 titles and the
    // cells must stay in step: the run of tabs after the position stands for the empty GiftItem
    // and GiftItemNumber cells, and the access cells come just before BagCategory.
    return "items\nID\tName\tItemType\tIsCarry\tUseType\tRank\tSalePrice\tParam1\tParam2\tParam3\tSceneID\tPosition\t"
           "GiftItem\tGiftItemNumber\tDescription\tAtlasId\tLittleSign\tIconName\tMergeCostGold\tCompoundItemID\t"
           "ComposeNumber\tComposeCostGold\tExchangeMaterial\tExchangePersonalHonor\tMainAccess\tSubAccess\tBagCategory"
           "\n" +
           std::to_string(id) +
           "\tMoss Salve\teIT_HpValue\t1\teIUST_ForPet\teIR_Green\t50\t20\t0\t0\t0\t0;0;"
           "0\t\t\tHeals\t1\t0\ticon\t0\t0\t0\t0\t0\t0\t" +
           mainAccess + "\t" + subAccess + "\tconsumables\n";
  }

  // Installed while the fixture is constructed, before the test body runs. This also puts a memory
  // source back after a test that switched to the files on disk.
  std::shared_ptr<MemoryConfigTextSource> source = InstallMemorySource();
};

TEST_F(ItemConfigTest, AccessApproachPairsEveryWayWithItsSubEntries) {
  using P = std::pair<eAccessType, int32_t>;
  // The cases cover a lone 0, a 0 among other ways, an empty sub-list and a missing one. In the
  // last two, way 13 has no sub-entries and so adds no pair, although it remains in mainAccess.
  const struct {
    std::string main, sub;
    std::vector<int32_t> mainAccess;
    std::vector<P> pairs;
  } cases[] = {
      {"0", "1,2", {}, {}},  // a lone 0: no way to obtain the item
      {"0;2", "1;3", {0, 2}, {{eAccessType(0), 1}, {eAccessType::eAT_StoreMUI, 3}}},
      {"2;13", "5,6;", {2, 13}, {{eAccessType::eAT_StoreMUI, 5}, {eAccessType::eAT_StoreMUI, 6}}},
      {"2;13", "5", {2, 13}, {{eAccessType::eAT_StoreMUI, 5}}},  // fewer sub-lists than ways
  };
  for (const auto& c : cases) {
    // Reuses id 1001 in each round, so the checks also show that a second Init replaces the
    // earlier row.
    source->Put("Item", ItemText(1001, c.main, c.sub));
    ItemConfigMgr::Instance().Init("Item");
    // Fetched again after each Init instead of holding a pointer across the reload.
    const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(1001);
    // ASSERT stops the test here on null, before the pointer is dereferenced below.
    ASSERT_NE(item, nullptr) << c.main;
    EXPECT_EQ(item->MainAccess, c.mainAccess) << c.main;
    EXPECT_EQ(item->GetAccessApproach(), c.pairs) << c.main << " / " << c.sub;
  }
  // This is the row of the last case. The columns checked from here on are the same in all cases,
  // so any of them would serve.
  const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(1001);
  EXPECT_EQ(item->Rank, eItemRank::eIR_Green);
  EXPECT_EQ(item->BagCategory, eBagItemCategory::Consumables);  // names read without regard to case
  EXPECT_TRUE(item->IsCarry);
}

TEST_F(ItemConfigTest, BerryRangeAndItemName) {
  // Takes the ids on either side of both ends, where a wrong comparison would show.
  const struct {
    uint32_t id;
    bool berry;
  } cases[] = {{499999, false}, {500000, true}, {599999, true}, {600000, false}};
  for (const auto& c : cases) {
    ItemConfig row;
    row.ID = c.id;
    EXPECT_EQ(row.IsBerry(), c.berry) << c.id;
  }
  source->Put("Item", ItemText(1001, "0", "0"));
  ItemConfigMgr::Instance().Init("Item");
  EXPECT_EQ(ItemConfigMgr::GetItemName(1001), "Moss Salve");
  // No row has this id, so the number itself comes back as text.
  EXPECT_EQ(ItemConfigMgr::GetItemName(123456), "123456");
}

TEST_F(ItemConfigTest, SynthesisAndConversionLookupsWalkTheTableInOrder) {
  // The IDs run 7, 2, 5 on purpose, so table order and sorted order give different results. The
  // ratio cells hold two, one and three numbers.
  source->Put("ItemSynthesis",
              "s\nID\tOldItem\tOldItemName\tNewItem\tNewItemName\tConversionRatio\tCostGold\n"
              "7\t1001\tA\t1002\tB\t3;1\t100\n"
              "2\t1002\tB\t1003\tC\t3\t0\n"
              "5\t1001\tA\t2001\tD\t10;1;2\t0\n");
  ItemSynthesisConfigMgr::Instance().Init("ItemSynthesis");
  std::vector<uint32_t> ids;
  for (const ItemSynthesisConfig* row : ItemSynthesisConfigMgr::GetByOldItemId(1001)) ids.push_back(row->ID);
  // Sorting by ID would give 5, 7.
  EXPECT_EQ(ids, (std::vector<uint32_t>{7, 5}));
  EXPECT_TRUE(ItemSynthesisConfigMgr::GetByOldItemId(9999).empty());
  ASSERT_EQ(ItemSynthesisConfigMgr::GetByNewItemId(1003).size(), 1u);
  // A ratio of one or three numbers is no pair.
  EXPECT_EQ(ItemSynthesisConfigMgr::Instance().GetConfig(7)->ConvertRatio, std::make_pair(3, 1));
  EXPECT_EQ(ItemSynthesisConfigMgr::Instance().GetConfig(2)->ConvertRatio, std::make_pair(0, 0));
  EXPECT_EQ(ItemSynthesisConfigMgr::Instance().GetConfig(5)->ConvertRatio, std::make_pair(0, 0));

  // Row 1 gives an item alone, row 2 diamonds alone, row 3 has negative values for both, and row 4
  // gives both.
  source->Put("ItemConversion",
              "c\nID\tOldItem\tOldItemName\tNewItem\tNewItemName\tConversionRatio\tConversionDiamond\tCostGold\n"
              "1\t420001\tA\t7\tB\t5;1\t0\t0\n"
              "2\t420002\tA\t0\tB\t1;0\t30\t0\n"
              "3\t420002\tA\t-1\tB\t1;0\t-5\t0\n"
              "4\t420003\tA\t9\tB\t2;1\t4\t0\n");
  ItemConvertConfigMgr::Instance().Init("ItemConversion");
  const auto& table = ItemConvertConfigMgr::Instance();
  using R = RewardItem;
  // Ratio "5;1" yields five, which shows that the first number is the count. The zero diamonds add
  // no entry.
  EXPECT_EQ(table.GetConfig(1)->GetConvertRewardItem(), (std::vector<R>{R(eRewardItemType::eRTT_Item, 7, 5, 0)}));
  // NewItemId is 0, so the 1 in the ratio produces nothing and the 30 diamonds stand alone.
  EXPECT_EQ(table.GetConfig(2)->GetConvertRewardItem(), (std::vector<R>{R(eRewardItemType::eRTT_Diamond, 0, 30, 0)}));
  EXPECT_TRUE(table.GetConfig(3)->GetConvertRewardItem().empty());  // negative values give nothing
  // The vectors are compared in order, so the item has to come before the diamonds.
  EXPECT_EQ(table.GetConfig(4)->GetConvertRewardItem(),
            (std::vector<R>{R(eRewardItemType::eRTT_Item, 9, 2, 0), R(eRewardItemType::eRTT_Diamond, 0, 4, 0)}));
  // Rows 2 and 3 share this old item, and row 3 is returned even though it yields no reward.
  EXPECT_EQ(ItemConvertConfigMgr::GetByOldItemId(420002).size(), 2u);
  EXPECT_EQ(ItemConvertConfigMgr::GetByNewItemId(-1).front()->ID, 3u);
}

// The shipped gift bags: contents, and the extra and guaranteed items kept only when whole.
TEST_F(ItemConfigTest, ShippedGiftBagContents) {
  // Replaces the fixture's memory source, so this test depends on the files under content/tables
  // and its expectations must change along with them.
  ConfigUtility::SetTextSource(std::make_shared<DirConfigTextSource>(testsupport::SourcePath("content/tables")));
  GiftBagConfigMgr::Instance().Init("giftbag");
  const auto& bags = GiftBagConfigMgr::Instance();
  const GiftBagConfig* items = bags.GetConfig(1);
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->GiftBagType, eGiftBagType::eGBTP_Item);
  EXPECT_EQ(items->ItemId, (std::vector<uint32_t>{1001, 2001}));
  EXPECT_EQ(items->ItemNumber, (std::vector<uint32_t>{5, 10}));
  EXPECT_TRUE(items->ChooseRwdId.empty());

  const GiftBagConfig* runes = bags.GetConfig(3);
  ASSERT_NE(runes, nullptr);
  EXPECT_EQ(runes->GiftBagType, eGiftBagType::eGBTP_Rune);  // written as its number
  EXPECT_EQ(runes->RuneRarity,
            (std::vector<eRuneRarityType>{eRuneRarityType::eRRT_Rarity, eRuneRarityType::eRRT_Unique}));
  EXPECT_EQ(runes->ChooseRwdId, (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(runes->IconSize, (std::vector<int32_t>{128, 128}));

  // Bag 2 has both lists, bags 1 and 3 have one each, and bag 4 has neither.
  const struct {
    uint32_t bag;
    std::vector<uint32_t> extra, must;
  } cases[] = {{1, {1002, 2}, {}}, {2, {1001, 7}, {1002, 2, 3}}, {3, {}, {420001, 3, 1}}, {4, {}, {}}};
  for (const auto& c : cases) {
    EXPECT_EQ(bags.GetConfig(c.bag)->ExtraItem, c.extra) << c.bag;
    EXPECT_EQ(bags.GetConfig(c.bag)->MustGetItem, c.must) << c.bag;
  }
  EXPECT_FALSE(bags.GetConfig(4)->IsShowStore);
}

TEST_F(ItemConfigTest, ChooseRewardTypeAndOwnLoads) {
  // The key given to Put has to equal the path inside the manager's Init. Row 3 fills both PetItem
  // and PetId to show which one wins.
  source->Put("reward/choosereward",
              "c\nID\tPetItem\tPetId\tItemId\tItemNumber\n1\t0\t0\t1001\t10\n2\t0\t25\t0\t1\n3\t7001\t25\t0\t1\n");
  ChooseRewardConfigMgr::Instance().Init();
  const struct {
    uint32_t id;
    eRewardItemType type;
  } cases[] = {{1, eRewardItemType::eRTT_Item}, {2, eRewardItemType::eRTT_Pet}, {3, eRewardItemType::eRTT_PetItem}};
  for (const auto& c : cases) EXPECT_EQ(ChooseRewardConfigMgr::Instance().GetConfig(c.id)->getRewardType(), c.type);
  EXPECT_EQ(ChooseRewardConfigMgr::Instance().GetConfig(4), nullptr);

  source->Put("scene/dropitem",
              "d\nID\tType\tSceneId\tPosition\tModel\tPickRange\tItemId\tItemNumber\tPickSFX\n"
              "1\t1\t101\t10;0;5\tbox\t1.5\t1001\t2\tsfx\n");
  DropItemConfigMgr::Instance().Init();
  const DropItemConfig* drop = DropItemConfigMgr::Instance().GetConfig(1);
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->Position, engine::Vector3(10.0f, 0.0f, 5.0f));
  EXPECT_FLOAT_EQ(drop->PickRange, 1.5f);
  // Checked after both managers have loaded, so it covers the two tables together.
  EXPECT_TRUE(source->unloaded.empty());  // these tables keep their bundle loaded

  // With the asset gone, the second Init finds nothing to read, and row 1 from the first load must
  // survive.
  source->Remove("scene/dropitem");
  DropItemConfigMgr::Instance().Init();
  EXPECT_NE(DropItemConfigMgr::Instance().GetConfig(1), nullptr);  // a missing asset keeps the rows
}

}  // namespace
