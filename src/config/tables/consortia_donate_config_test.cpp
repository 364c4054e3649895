#include "config/tables/consortia_donate_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_utility.h"
#include "config/tables/consortia_duty_config.h"
#include "tests/support/source_tree.h"

namespace {

template <class Row>
ConfigTable<uint32_t, Row> Shipped(const char* file) {
  ConfigTable<uint32_t, Row> table;
  ConfigUtility::FilleConfig<uint32_t, Row>(
      testsupport::ReadText(testsupport::SourcePath(std::string("content/tables/") + file + ".txt")), table, file);
  return table;
}

// The shipped economy rows hold what the server's rules take for granted: a packet splits into
// shares of at least one diamond, levels start at 0 experience and rise with it, donations cost
// gold or diamonds, and boxes open in the order of their thresholds.
TEST(ConsortiaDonateConfigTest, TheShippedRowsHoldTheRulesInvariants) {
  const auto packets = Shipped<ConsortiaRedPocketConfig>(ConsortiaDonateTool::RED_POCKET_FILE);
  ASSERT_FALSE(packets.Empty());
  for (const auto& [id, row] : packets) {
    EXPECT_GE(row->PocketNumber, 1u) << id;
    EXPECT_GE(row->CostDiamond, row->PocketNumber) << id;
    EXPECT_GT(row->KeepSeconds, 0u) << id;
  }
  const auto levels = Shipped<ConsortiaLevelConfig>(ConsortiaDonateTool::LEVEL_FILE);
  ASSERT_NE(levels.Find(1), nullptr);
  EXPECT_EQ((*levels.Find(1))->NeedExp, 0u);
  for (const auto& [id, row] : levels) {
    if (const auto* below = levels.Find(id - 1)) { EXPECT_GT(row->NeedExp, (*below)->NeedExp) << id; }
  }
  const auto donations = Shipped<ConsortiaDonateConfig>(ConsortiaDonateTool::DONATE_FILE);
  ASSERT_FALSE(donations.Empty());
  for (const auto& [id, row] : donations) {
    EXPECT_TRUE(row->CostType == 1 || row->CostType == 2) << id;
    EXPECT_GT(row->CostNumber, 0u) << id;
  }
  const auto boxes = Shipped<ConsortiaDonateBoxConfig>(ConsortiaDonateTool::BOX_FILE);
  for (const auto& [id, row] : boxes) {
    EXPECT_GE(row->NeedDonateNumber, 1u) << id;
    if (const auto* below = boxes.Find(id - 1)) { EXPECT_GT(row->NeedDonateNumber, (*below)->NeedDonateNumber) << id; }
  }
  // Star boxes 1 to 5 (the five claim values) fill in order, each needing more stars than the
  // one before; a welfare packet splits into shares of at least one of a ledger currency.
  const auto starBoxes = Shipped<ConsortiaStarBoxConfig>(ConsortiaDonateTool::STAR_BOX_FILE);
  ASSERT_EQ(starBoxes.Count(), 5u);
  for (std::uint32_t id = 1; id <= 5; ++id) {
    const auto* box = starBoxes.Find(id);
    ASSERT_NE(box, nullptr) << id;
    EXPECT_GT((*box)->RewardNumber, 0u) << id;
    EXPECT_GT((*box)->NeedStar, id > 1 ? (*starBoxes.Find(id - 1))->NeedStar : 0u) << id;
  }
  const auto welfare = Shipped<ConsortiaWelfareConfig>(ConsortiaDonateTool::WELFARE_FILE);
  ASSERT_FALSE(welfare.Empty());
  for (const auto& [id, row] : welfare) {
    EXPECT_TRUE(row->CurrencyType == 1 || row->CurrencyType == 2) << id;
    EXPECT_GE(row->PocketNumber, 1u) << id;
    EXPECT_GE(row->CurrencyNumber, row->PocketNumber) << id;
  }
  // Science is raised by the two highest offices only.
  const auto duties = Shipped<ConsortiaDutyConfig>(ConsortiaDutyTool::FILE_NAME);
  for (const auto& [id, row] : duties) EXPECT_EQ(row->SciTech, id <= ConsortiaDutyTool::kViceChairman) << id;
}

}  // namespace
