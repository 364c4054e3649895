/*
 * Checks the training lookups against small tables written as text in the tests. The level tests
 * share a fixture that fills the PetTrain table, while the item test loads its own tables and
 * replaces the item rows halfway with a second load. The lookups read the singleton managers, so
 * the rows loaded last decide what the following checks see. Rows are deliberately out of order or
 * repeated, because the results depend on which lookups compare levels and which take the first
 * match.
 */
#include "config/tables/pet_train_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"

namespace {

// The constructor runs for each test, so both tests start from the same five levels.
class PetTrainConfigTest : public ::testing::Test {
 protected:
  PetTrainConfigTest() {
    // Levels 1-2 in (0, 0), 3-4 in (0, 1), 5 in (1, 0); the file lists them out of order.
    ConfigUtility::FilleConfig<uint32_t, PetTrainConfig>(
        "n\nTrainLv\tDegree\tSubDegree\tNeedExpMyth\tNeedExpLegend\tNeedExpEpic\tNeedExpOther\tTotalWeight\n"
        "2\t0\t0\t60\t50\t40\t30\t1\n1\t0\t0\t6\t5\t4\t3\t0.5\n4\t0\t1\t6\t5\t4\t3\t2\n3\t0\t1\t6\t5\t4\t3\t1.5\n"
        "5\t1\t0\t6\t5\t4\t3\t2.5\n",
        PetTrainConfigMgr::Instance().config, "PetTrain");
  }
};

TEST_F(PetTrainConfigTest, LevelBoundsOfDegrees) {
  // (0, 0) moves on to sub-degree 1 with top level 4, and (0, 1) moves on to degree 1 with level
  // 5. (1, 0) is the last one, so its next level is 0. (3, 0) has no rows and shows the "none"
  // value of each lookup.
  const struct {
    uint32_t degree;
    uint32_t sub;
    uint32_t max;
    uint32_t min;
    uint32_t nextMax;
  } cases[] = {
      {0, 0, 2, 1, 4},
      {0, 1, 4, 3, 5},
      {1, 0, 5, 5, 0},
      {3, 0, 0, PetTrainConfigTool::kNoMinLevel, 0},
  };
  for (const auto& c : cases) {
    // The pair is printed on failure, since all cases share these three lines.
    EXPECT_EQ(PetTrainConfigTool::GetMaxLevel(c.degree, c.sub), c.max) << c.degree << "," << c.sub;
    EXPECT_EQ(PetTrainConfigTool::GetMinLevel(c.degree, c.sub), c.min) << c.degree << "," << c.sub;
    EXPECT_EQ(PetTrainConfigTool::GetNextMaxLevel(c.degree, c.sub), c.nextMax) << c.degree << "," << c.sub;
  }
}

TEST_F(PetTrainConfigTest, LevelAndDegreeRows) {
  EXPECT_EQ(PetTrainConfigTool::GetByLv(3)->TrainLv, 3u);
  EXPECT_EQ(PetTrainConfigTool::GetByLv(9), nullptr);
  EXPECT_EQ(PetTrainConfigTool::GetDegreeByCfg(0, 0)->TrainLv, 2u);  // first in file order
  // In (0, 1) level 4 is listed before level 3, so it is the row returned. From (0, 1) there is no
  // sub-degree 2, so the search goes on to (1, 0).
  EXPECT_EQ(PetTrainConfigTool::GetNextDegree(0, 0)->TrainLv, 4u);
  EXPECT_EQ(PetTrainConfigTool::GetNextDegree(0, 1)->TrainLv, 5u);
  EXPECT_EQ(PetTrainConfigTool::GetNextDegree(1, 0), nullptr);

  // Level 2 has a different cost in each column, so a wrong column would show. Ranks 3, 7 and 0
  // fall back to the cost for other ranks.
  const PetTrainConfig* row = PetTrainConfigTool::GetByLv(2);
  const struct {
    uint32_t rank;
    uint32_t exp;
  } cases[] = {{6, 60}, {5, 50}, {4, 40}, {3, 30}, {7, 30}, {0, 30}};
  for (const auto& c : cases) EXPECT_EQ(row->GetNeedExp(c.rank), c.exp) << c.rank;
}

TEST(PetTrainItemConfigTest, ItemsByAttributeAndRank) {
  // Row 2 gives its type and rank as the numbers 11 and 3 instead of names; the checks below find
  // it as Water and Blue.
  ConfigUtility::FilleConfig<uint32_t, PetTrainItemConfig>(
      "n\nId\tPetType\tPetRank\tItemId\n1\tePAT_Fire\tePR_Blue\t11;12\n2\t11\t3\t21;22\n3\tePAT_Fire\tePR_Purple\t31\n"
      "4\tePAT_Grass\tePR_Blue\t41\n",
      PetTrainItemConfigMgr::Instance().config, "PetTrainItem");
  EXPECT_EQ(PetTrainItemConfigTool::GetByAttributeAndRank(ePetAttributeType::ePAT_Water, ePetRank::ePR_Blue)->Id, 2u);
  EXPECT_EQ(PetTrainItemConfigTool::GetByAttributeAndRank(ePetAttributeType::ePAT_Water, ePetRank::ePR_Purple),
            nullptr);
  // One item comes from each Blue row, whatever its type, in table order; the Purple row is left
  // out.
  EXPECT_EQ(PetTrainItemConfigTool::GetItemIds(ePetRank::ePR_Blue, 1), (std::vector<uint32_t>{11, 21, 41}));
  // Rows whose list is too short for the item rank add nothing.
  EXPECT_EQ(PetTrainItemConfigTool::GetItemIds(ePetRank::ePR_Blue, 2), (std::vector<uint32_t>{12, 22}));
  EXPECT_TRUE(PetTrainItemConfigTool::GetItemIds(ePetRank::ePR_Blue, 0).empty());
  EXPECT_TRUE(PetTrainItemConfigTool::GetItemIds(ePetRank::ePR_Orange, 1).empty());

  // A pet gives the item at its rank's place of the row of its first type; a short row or a
  // second type alone give nothing.
  const struct {
    std::vector<ePetAttributeType> types;
    ePetRank rank;
    uint32_t item;
  } exchange[] = {{{ePetAttributeType::ePAT_Fire}, ePetRank::ePR_Blue, 0},
                  {{ePetAttributeType::ePAT_Fire}, ePetRank::ePR_Purple, 0},
                  {{ePetAttributeType::ePAT_Grass, ePetAttributeType::ePAT_Fire}, ePetRank::ePR_White, 0},
                  {{}, ePetRank::ePR_Blue, 0}};
  // Blue has the value 3, but Fire's Blue row holds only two items, and its Purple row holds only
  // one. No row exists for Grass and White, and a species without types matches nothing.
  for (const auto& c : exchange) {
    // The lookup reads only the type list and the rank, so a species built by hand is enough.
    PetConfig species;
    species.Type = c.types;
    species.Rank = c.rank;
    EXPECT_EQ(PetTrainItemConfigTool::GetExchangeItemId(species), c.item) << static_cast<int>(c.rank);
  }
  ConfigUtility::FilleConfig<uint32_t, PetTrainItemConfig>(
      "n\nId\tPetType\tPetRank\tItemId\n1\tePAT_Fire\tePR_Green\t11;12;13\n2\tePAT_Fire\tePR_Green\t99;98\n",
      PetTrainItemConfigMgr::Instance().config, "PetTrainItem");
  PetConfig green;
  green.Type = {ePetAttributeType::ePAT_Fire};
  green.Rank = ePetRank::ePR_Green;
  // Green has the value 2, so the second item of row 1 is taken; row 2 would have given 98.
  EXPECT_EQ(PetTrainItemConfigTool::GetExchangeItemId(green), 12u);  // the first row of the pair

  // Both rows are for (0, 1), with different costs, so the 2000 below shows that the first one is
  // used.
  ConfigUtility::FilleConfig<uint32_t, PetTrainBreakConfig>(
      "n\nID\tDegree\tSubDegree\tCostGold\tStarLimit\n1\t0\t1\t2000\t2\n2\t0\t1\t9\t9\n",
      PetTrainBreakConfigMgr::Instance().config, "PetTrainBreak");
  EXPECT_EQ(PetTrainBreakConfigTool::GetByDegree(0, 1)->CostGold, 2000u);
  EXPECT_EQ(PetTrainBreakConfigTool::GetByDegree(1, 1), nullptr);
}

}  // namespace
