/*
 * Checks the pet star and advancement tables by parsing small tab-separated texts and querying the
 * result. Each load goes through ConfigUtility::FilleConfig into the table of a singleton manager,
 * and the static tool classes then read that same table. A test therefore has to load its rows
 * before its first lookup. Malformed texts are expected to end in a ConfigLoadError. The item
 * lookup behind the stat bonus is installed through a static call, so it is not tied to one
 * fixture object.
 */
#include "config/tables/pet_star_config.h"

#include <gtest/gtest.h>

#include <map>

#include "config/framework/config_test_support.h"

namespace {

using P = ePetAttributeType;

// Star 1 has sub-stars 0 and 1, star 2 only sub-star 0, which covers a step inside a star, a step
// across stars and the end of the table.
TEST(PetStarConfigTest, NextStarGrades) {
  ConfigUtility::FilleConfig<uint32_t, PetStarConfig>("n\nID\tStar\tSubStar\tTotalWeight\n1\t1\t0\t0.1\n2\t1\t1\t0.2\n"
                                                      "3\t2\t0\t0.3\n",
                                                      PetStarConfigMgr::Instance().config, "PetStar");
  // Turns a missing row into nullopt, so the end of the table can be compared like any other
  // result without dereferencing null.
  const auto star = [](uint32_t s, uint32_t sub) -> std::optional<std::pair<uint32_t, uint32_t>> {
    const PetStarConfig* row = PetStarConfigTool::GetNextStarByCfg(s, sub);
    if (row == nullptr) return std::nullopt;
    return std::make_pair(row->Star, row->SubStar);
  };
  // There is a row (1, 1), so the star stays. From (1, 1) there is no (1, 2), so the answer is (2,
  // 0). From (2, 0) neither (2, 1) nor (3, 0) exists.
  EXPECT_EQ(star(1, 0), std::make_pair(1u, 1u));
  EXPECT_EQ(star(1, 1), std::make_pair(2u, 0u));
  EXPECT_EQ(star(2, 0), std::nullopt);
  EXPECT_EQ(PetStarConfigTool::GetStarByCfg(2, 0)->TotalWeight, 0.3f);
}

// Rows 1 and 3 write "no materials" as 0 and as -1, and row 2 lists two items with their counts in
// the same positions.
TEST(PetStarConfigTest, StarUpRowsAndItemLists) {
  ConfigUtility::FilleConfig<uint32_t, PetUpStarLvConfig>(
      "n\nID\tPetType\tStar\tSubStar\tLvLimit\tCostGold\tNeedPetNumber\tNeedItem\tItemNumber\n"
      "1\tePAT_Fire;ePAT_Water\t1\t1\t10\t1000\t1\t0\t5\n"
      "2\tePAT_Fire\t2\t0\t20\t3000\t2\t301;302\t1;2\n"
      "3\tePAT_Water\t1\t2\t15\t2000\t1\t-1\tx\n",
      PetUpStarLvConfigMgr::Instance().config, "PetUpStarLv");
  // NeedItem 0 leaves both lists empty: the count 5 in the same row is dropped, so the lists keep
  // equal lengths.
  const PetUpStarLvConfig* none = PetUpStarLvConfigMgr::Instance().GetConfig(1);
  EXPECT_TRUE(none->NeedItem.empty());
  EXPECT_TRUE(none->ItemNumber.empty());
  EXPECT_TRUE(PetUpStarLvConfigMgr::Instance().GetConfig(3)->ItemNumber.empty());  // not read at all
  const PetUpStarLvConfig* items = PetUpStarLvConfigMgr::Instance().GetConfig(2);
  EXPECT_EQ(items->NeedItem, (std::vector<uint32_t>{301, 302}));
  EXPECT_EQ(items->ItemNumber, (std::vector<uint32_t>{1, 2}));
  EXPECT_TRUE(none->IsHavePetType(P::ePAT_Water));
  EXPECT_FALSE(items->IsHavePetType(P::ePAT_Water));

  // Row 1 serves both Fire and Water, so a Water lookup returns the very same row object.
  EXPECT_EQ(PetUpStarLvConfigTool::GetStarByCfg(P::ePAT_Water, 1, 1), none);
  EXPECT_EQ(PetUpStarLvConfigTool::GetStarByCfg(P::ePAT_Grass, 1, 1), nullptr);
  // The next grade depends on the attribute type. Row 3 with (1, 2) is for Water only, so Fire
  // goes from (1, 1) to (2, 0) while Water goes to sub-star 2.
  EXPECT_EQ(PetUpStarLvConfigTool::GetNextStarCfg(P::ePAT_Fire, 1, 1), items);
  EXPECT_EQ(PetUpStarLvConfigTool::GetNextStarCfg(P::ePAT_Water, 1, 1)->SubStar, 2u);
  EXPECT_EQ(PetUpStarLvConfigTool::GetMaxSubStar(P::ePAT_Water, 1), 2u);
  EXPECT_EQ(PetUpStarLvConfigTool::GetMaxSubStar(P::ePAT_Grass, 1), 0u);

  // An empty NeedItem cell is an error, unlike 0 or -1. The extra parentheses keep the comma
  // between the template arguments from splitting the macro's arguments.
  EXPECT_THROW((ConfigUtility::FilleConfig<uint32_t, PetUpStarLvConfig>(
                   "n\nID\tPetType\tStar\tSubStar\tLvLimit\tCostGold\tNeedPetNumber\tNeedItem\tItemNumber\n"
                   "1\t10\t1\t1\t10\t1000\t1\t\t5\n",
                   PetUpStarLvConfigMgr::Instance().config, "PetUpStarLv")),
               ConfigLoadError);
}

// GoogleTest builds a new fixture object for each test, so the three rows are loaded again before
// each one.
class PetAdvancedConfigTest : public ::testing::Test {
 protected:
  // The zeros stand before, between and after the item ids, to show that gaps in the columns are
  // skipped.
  PetAdvancedConfigTest() {
    ConfigUtility::FilleConfig<uint32_t, PetAdvancedConfig>(
        "n\nID\tPetType\tAdvancedLevel\tLevelLimit\tStarLimit\tQuality\tSubLevel\tCostGold\t"
        "Item1\tItem2\tItem3\tItem4\tItem5\tItem6\n"
        "1\tePAT_Fire;ePAT_Grass\t3\t20\t1\t2\t0\t5000\t0\t7001\t0\t7002\t0\t0\n"
        "2\tePAT_Fire\t5\t40\t2\t3\t1\t9000\t7003\t7004\t7005\t0\t0\t0\n"
        "3\tePAT_Water\t4\t30\t1\t2\t0\t7000\t7001\t0\t0\t0\t0\t7006\n",
        PetAdvancedConfigMgr::Instance().config, "PetAdvanced");
  }
};

TEST_F(PetAdvancedConfigTest, ItemColumnsAndMaxLevel) {
  // Item2 and Item4 of row 1 become positions 0 and 1, so a position in ItemId does not tell the
  // column it came from.
  EXPECT_EQ(PetAdvancedConfigMgr::Instance().GetConfig(1)->ItemId, (std::vector<uint32_t>{7001, 7002}));
  EXPECT_EQ(PetAdvancedConfigMgr::Instance().GetConfig(3)->ItemId, (std::vector<uint32_t>{7001, 7006}));
  // The highest level, 5, is in the middle row; the last row has 4, so keeping only the latest
  // level would fail here.
  EXPECT_EQ(PetAdvancedConfig::MAX_ADVANCED_LEVEL, 5u);
  EXPECT_EQ(PetAdvancedConfigTool::GetPetAdvancedConfig(P::ePAT_Grass, 3)->ID, 1u);
  EXPECT_EQ(PetAdvancedConfigTool::GetPetAdvancedConfig(P::ePAT_Grass, 5), nullptr);
  // The header has no Item6 column. That alone must stop the load, even though the row needs no
  // items.
  EXPECT_THROW((ConfigUtility::FilleConfig<uint32_t, PetAdvancedConfig>(
                   "n\nID\tPetType\tAdvancedLevel\tLevelLimit\tStarLimit\tQuality\tSubLevel\tCostGold\t"
                   "Item1\tItem2\tItem3\tItem4\tItem5\n1\t10\t3\t20\t1\t2\t0\t5000\t0\t0\t0\t0\t0\n",
                   PetAdvancedConfigMgr::Instance().config, "PetAdvanced")),
               ConfigLoadError);
}

TEST_F(PetAdvancedConfigTest, StatBonusOfTheLevelItems) {
  // This first check has to run before SetItemParamLookup below, because it expects 0 for a level
  // whose items are still unknown.
  const PetAdvancedConfig* fire = PetAdvancedConfigMgr::Instance().GetConfig(2);
  // Without the item table every item is unknown.
  EXPECT_EQ(PetAdvancedConfigTool::GetPetAdvancedCfgAddPetTypeValue(fire, ePetValueType::ePVT_Attack), 0u);

  // Param1 is cut to a whole number to pick the stat: 2.0 and 2.9 both give 2, and 3.0 gives 3.
  const std::map<uint32_t, PetAdvancedItemParams> items = {
      {7003, {2.0f, 15.7f}}, {7004, {2.9f, 10.0f}}, {7005, {3.0f, 99.0f}}};
  // The map is captured by copy, so the installed function does not refer to a local that is gone
  // after the test.
  PetAdvancedConfigTool::SetItemParamLookup([items](uint32_t id) -> std::optional<PetAdvancedItemParams> {
    const auto it = items.find(id);
    if (it == items.end()) return std::nullopt;
    return it->second;
  });
  // Attack gets 15 from item 7003 and 10 from 7004, which makes 25. Defense gets only the 99 of
  // 7005, no item names Speed, and a null row counts as no bonus.
  EXPECT_EQ(PetAdvancedConfigTool::GetPetAdvancedCfgAddPetTypeValue(fire, ePetValueType::ePVT_Attack), 25u);
  EXPECT_EQ(PetAdvancedConfigTool::GetPetAdvancedCfgAddPetTypeValue(fire, ePetValueType::ePVT_Defense), 99u);
  EXPECT_EQ(PetAdvancedConfigTool::GetPetAdvancedCfgAddPetTypeValue(fire, ePetValueType::ePVT_Speed), 0u);
  EXPECT_EQ(PetAdvancedConfigTool::GetPetAdvancedCfgAddPetTypeValue(nullptr, ePetValueType::ePVT_Attack), 0u);
}

TEST(PetAdvancedTablesTest, PromotionAndComposition) {
  // This table has no ID column; its rows are keyed by AdvancedLevel, the name GetFirstKeyName
  // returns.
  ConfigUtility::FilleConfig<uint32_t, PetAdvancedPromotionConfig>(
      "n\nAdvancedLevel\tLastPromotionDegree\tNextPromotionDegree\tTotalWeight\n3\t2\t4\t0.3\n4\t4\t6\t0.4\n",
      PetAdvancedPromotionConfigMgr::Instance().config, "PetAdvancedPromotion");
  // The value 4 is also the NextPromotionDegree of the first row, yet the second row is the one
  // found, with 6 as its next degree.
  EXPECT_EQ(PetAdvancedPromotionConfigTool::GetPetAdvancedPromotionCfgPtr(4)->NextPromotionDegree, 6u);
  EXPECT_EQ(PetAdvancedPromotionConfigTool::GetPetAdvancedPromotionCfgPtr(5), nullptr);

  const std::string header =
      "n\nID\tCompositeItem\tCostGold\tNeedItem1\tItemNumber1\tNeedItem2\tItemNumber2\tNeedItem3\tItemNumber3\t"
      "NeedItem4\tItemNumber4\tNeedItem5\tItemNumber5\n";
  // The counts beside a material of 0 are 9, empty and "x". None of them may be read, or the load
  // would fail or the lists would go out of step.
  ConfigUtility::FilleConfig<uint32_t, PetAdvancedCompositeConfig>(header + "1\t7001\t500\t501\t2\t0\t9\t502\t4\t0\t\t0\tx\n",
                                                                   PetAdvancedCompositeConfigMgr::Instance().config,
                                                                   "PetAdvancedComposite");
  const PetAdvancedCompositeConfig* row = PetAdvancedCompositeConfigTool::GetConfigByComposeCfg(7001);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->NeedItem, (std::vector<uint32_t>{501, 502}));
  EXPECT_EQ(row->NeedItemNumber, (std::vector<uint32_t>{2, 4}));
  // Item 501 is only a material here; the search goes by the composed item.
  EXPECT_EQ(PetAdvancedCompositeConfigTool::GetConfigByComposeCfg(501), nullptr);
  // The count of a material is required.
  EXPECT_THROW((ConfigUtility::FilleConfig<uint32_t, PetAdvancedCompositeConfig>(
                   header + "1\t7001\t500\t501\t\t0\t0\t0\t0\t0\t0\t0\t0\n",
                   PetAdvancedCompositeConfigMgr::Instance().config, "PetAdvancedComposite")),
               ConfigLoadError);
}

}  // namespace
