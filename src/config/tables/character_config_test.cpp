/*
 * Checks the level, attribute, experience and title tables by parsing literal text straight into
 * each manager's row table, with no text source or bundle in between. Rows are then read back
 * through the manager's key lookup.
 */
#include "config/tables/character_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"

namespace {

// Builds the line before the column names and the names themselves, ID and then 1 up to last.
// Passing 17 leaves out column 18, which the missing-column check below needs.
std::string AttributeHeader(int32_t last = 18) {
  std::string header = "n\nID";
  for (int32_t i = 1; i <= last; ++i) header += "\t" + std::to_string(i);
  return header + "\n";
}

TEST(CharacterConfigTest, MaxLevelOverRowsInAnyOrder) {
  std::string text = "n\nLv\tExp\tMaxPower\tAddPower\tPowerRestoreInterval\tPowerTopLimit\tMaxFatigue\tAddFatigue\t"
                     "FatigueRestoreInterval\tSpriteMaxLv\n";
  // The greatest level stands in the middle, so neither keeping the first row nor keeping the last
  // would give 80.
  for (uint32_t lv : {3u, 80u, 1u, 79u, 2u}) {
    text += std::to_string(lv) + "\t100\t120\t1\t360\t999\t60\t1\t600\t" + std::to_string(lv + 10) + "\n";
  }
  ConfigUtility::FilleConfig<uint32_t, CharacterConfig>(text, CharacterConfigMgr::Instance().config, "Character");
  EXPECT_EQ(CharacterConfig::MAX_LV, 80u);
  // SpriteMaxLv was written as the level plus 10, so 89 proves that key 79 found its own row.
  EXPECT_EQ(CharacterConfigMgr::Instance().GetConfig(79)->SpriteMaxLv, 89u);
  EXPECT_EQ(CharacterConfigMgr::Instance().GetConfig(4), nullptr);
}

TEST(CharacterConfigTest, AttributeRowHoldsEighteenFactors) {
  std::string line = "10";
  // Column 12 gets 2, column 11 gets 0.5 and the rest 1, so a shift by one column would show.
  for (int32_t i = 1; i <= 18; ++i) line += i == 12 ? "\t2" : (i == 11 ? "\t0.5" : "\t1");
  ConfigUtility::FilleConfig<uint32_t, AttributeConfig>(AttributeHeader() + line + "\n",
                                                        AttributeConfigMgr::Instance().config, "Attribute");
  const AttributeConfig* fire = AttributeConfigMgr::Instance().GetConfig(10);
  // Stops the test on null, since the lines below dereference the row.
  ASSERT_NE(fire, nullptr);
  ASSERT_EQ(fire->Value.size(), 18u);
  EXPECT_EQ(fire->Value.begin()->first, 1u);
  EXPECT_EQ(fire->Value.rbegin()->first, 18u);
  // Exact comparison holds here because 2, 0.5 and 1 have exact float values.
  EXPECT_EQ(fire->Value.at(12), 2.0f);
  EXPECT_EQ(fire->GetFactor(11), 0.5f);
  EXPECT_EQ(fire->GetFactor(1), 1.0f);
  EXPECT_EQ(fire->GetFactor(0), std::nullopt);
  EXPECT_EQ(fire->GetFactor(19), std::nullopt);

  // A missing or empty factor column ends the load.
  EXPECT_THROW((ConfigUtility::FilleConfig<uint32_t, AttributeConfig>(
                   AttributeHeader(17) + "10\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n",
                   AttributeConfigMgr::Instance().config, "Attribute")),
               ConfigLoadError);
  // All 18 columns are named this time, but the ninth factor is empty. The extra parentheses keep
  // the comma between the template arguments from splitting the macro's argument.
  EXPECT_THROW((ConfigUtility::FilleConfig<uint32_t, AttributeConfig>(
                   AttributeHeader() + "10\t1\t1\t1\t1\t1\t1\t1\t1\t\t1\t1\t1\t1\t1\t1\t1\t1\t1\n",
                   AttributeConfigMgr::Instance().config, "Attribute")),
               ConfigLoadError);
}

TEST(CharacterConfigTest, CurvesAndTitles) {
  ConfigUtility::FilleConfig<uint32_t, LevelConfig>("n\nMonsterType\tExp\n2\t0;10;33\n",
                                                    LevelConfigMgr::Instance().config, "Level");
  // The semicolon list keeps its leading 0, so position 1 holds 10 and position 2 holds 33.
  EXPECT_EQ(LevelConfigMgr::Instance().GetConfig(2)->Exp, (std::vector<uint32_t>{0, 10, 33}));
  ConfigUtility::FilleConfig<uint32_t, PlayerTitleConfig>("n\nTitleType\tTitleName\tTitleName_EN\n3\tChampion\tx\n",
                                                          PlayerTitleConfigMgr::Instance().config, "PlayerTitle");
  // The plain column is read even though the text also has a TitleName_EN column with another
  // value.
  EXPECT_EQ(PlayerTitleConfigMgr::Instance().GetConfig(3)->TitleName, "Champion");
}

}  // namespace
