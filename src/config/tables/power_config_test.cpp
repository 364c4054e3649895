/*
 * Checks purchase prices by count, the order of the power windows and plain fatigue rows. Most
 * cases parse literal text straight into a manager's table, while the reload case goes through a
 * memory source and Init. The purchase cases count on class-wide maxima starting from 0 in each
 * test.
 */
#include "config/tables/power_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"

namespace {

// Takes only data rows; the two lines before them are added here, with columns in the order ID,
// Time, CostDiamond, GetPower.
void LoadBuys(const std::string& lines) {
  ConfigUtility::FilleConfig<uint32_t, PowerBuyConfig>("n\nID\tTime\tCostDiamond\tGetPower\n" + lines,
                                                       PowerBuyConfigMgr::Instance().config, "powerbuy");
}

TEST(PowerConfigTest, PurchasePriceByCount) {
  LoadBuys("1\t1\t50\t120\n2\t2\t100\t120\n3\t3\t150\t120\n");
  const struct {
    uint32_t time;
    // Counts 7 and 0 have no row, so both get row 3, the highest count.
    uint32_t id;
  } cases[] = {{2, 2}, {1, 1}, {7, 3}, {0, 3}};
  for (const auto& c : cases) {
    const PowerBuyConfig* row = PowerBuyConfigTool::GetPowerConfigByTime(c.time);
    ASSERT_NE(row, nullptr) << c.time;
    EXPECT_EQ(row->ID, c.id) << c.time;
  }
  EXPECT_EQ(PowerBuyConfig::MAX_TIME, 3u);
}

TEST(PowerConfigTest, LastRowOfTheHighestCountWins) {
  // Row 6 ties with row 5 and replaces it; row 4, with count 2, changes nothing.
  LoadBuys("5\t4\t50\t120\n6\t4\t80\t120\n4\t2\t10\t120\n");
  EXPECT_EQ(PowerBuyConfig::MAX_TIME, 4u);
  EXPECT_EQ(PowerBuyConfig::MAX_TIME_ID, 6u);
  EXPECT_EQ(PowerBuyConfigTool::GetPowerConfigByTime(9)->ID, 6u);
}

TEST(PowerConfigTest, EmptyPurchaseTableGivesNoRow) {
  EXPECT_EQ(PowerBuyConfigTool::GetPowerConfigByTime(1), nullptr);
}

TEST(PowerConfigTest, SortedWindowsFollowTheTable) {
  PowerConfigMgr& table = PowerConfigMgr::Instance();
  const std::string header = "n\nID\tStartTime\tEndTime\tPowerNumber\tCostDiamond\n";
  // Ids arrive as 3, 1, 2, so only a sort gives 1, 2, 3.
  ConfigUtility::FilleConfig<uint32_t, PowerConfig>(header + "3\t18\t20\t60\t20\n1\t12\t14\t50\t20\n2\t14\t16\t50\t20\n",
                                                    table.config, "power");
  const PowerConfigTool::PowerList& first = PowerConfigTool::GetSortedCfgs();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]->ID, 1u);
  EXPECT_EQ(first[1]->ID, 2u);
  EXPECT_EQ(first[2]->ID, 3u);
  EXPECT_EQ(first[0]->StartTime, 12u);
  EXPECT_EQ(&PowerConfigTool::GetSortedCfgs(), &first);  // one shared list

  auto source = InstallMemorySource();
  source->Put("power", header + "9\t0\t24\t10\t0\n");
  // Init replaces the three rows with one, and the list must follow. The reference taken before is
  // not read again.
  table.Init("power");
  ASSERT_EQ(PowerConfigTool::GetSortedCfgs().size(), 1u);
  EXPECT_EQ(PowerConfigTool::GetSortedCfgs()[0]->ID, 9u);
}

TEST(PowerConfigTest, FatigueRows) {
  ConfigUtility::FilleConfig<uint32_t, FatigueConfig>(
      "n\nID\tStartTime\tEndTime\tFatigueNumber\tCostDiamond\n1\t12\t14\t30\t10\n",
      FatigueConfigMgr::Instance().config, "fatigue");
  EXPECT_EQ(FatigueConfigMgr::Instance().GetConfig(1)->FatigueNumber, 30u);
  // An id without a row gives null.
  EXPECT_EQ(FatigueConfigMgr::Instance().GetConfig(2), nullptr);
}

}  // namespace
