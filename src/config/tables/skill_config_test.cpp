/*
 * Checks the recall cost parser on its own and then whole rows of the skill, status, effect and
 * camera shake tables. The table texts are written inline and passed to FilleConfig, which fills
 * the manager's own table, so the results are read back through GetConfig.
 */
#include "config/tables/skill_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"

namespace {

// A first line stands ahead of the column names, and NewID comes last on purpose of the key test:
// the key must be found by name, not by position.
const char* const kSkillHeader =
    "n\nName\tResource\tType\tDamageClass\tPower\tAccuracy\tPP\tTarget\tPriority\tParam1\tParam2\tParam3\t"
    "Stockpile\tDescribe\tFightPower\tRecallCostItem\tNewID\n";

// The cells must follow the order of kSkillHeader, with the id at the end.
std::string SkillLine(const std::string& id, const std::string& stockpile, const std::string& recall,
                      const std::string& type = "ePAT_Fire") {
  return "Spit" + id + "\tfx\t" + type + "\teSDC_Special\t40\t100\t25\teST_Single\t0\t1\t2\t3\t" + stockpile + "\td\t12\t" +
         recall + "\t" + id + "\n";
}

// Pieces with no comma or with two are skipped without an error, and spaces around the numbers are
// accepted.
TEST(SkillConfigTest, RecallCostItemPieces) {
  const struct {
    std::string cell;
    std::vector<SkillRecallCostItem> items;
  } cases[] = {
      {"1001,2;1002,1;", {{1001, 2}, {1002, 1}}},
      {"1001", {}},
      {"1001,2,3", {}},
      {"0", {}},
      {" 7 , 3 ;;8,1", {{7, 3}, {8, 1}}},
  };
  for (const auto& c : cases) EXPECT_EQ(SkillConfig::getList(c.cell), c.items) << c.cell;
  // Each of these has a piece with exactly one comma, so it counts as a pair, and an empty or
  // non-numeric side then throws.
  for (const char* bad : {"1001,", ",2", "1001,x", "a,1;"}) {
    EXPECT_THROW(SkillConfig::getList(bad), ConfigError) << bad;
  }
}

// Row 1003 gives its type as the number 11 and its stockpile flag as -4, so numeric enum cells and
// negative flags are covered. The last load leaves only the recall cell empty, to show that this
// alone fails it.
TEST(SkillConfigTest, RowsKeyedByNewIdWhereverItStands) {
  auto& table = SkillConfigMgr::Instance().config;
  ConfigUtility::FilleConfig<int32_t, SkillConfig>(
      std::string(kSkillHeader) + SkillLine("1002", "0", "50001,1") + SkillLine("1003", "-4", "0", "11"), table,
      "Skill");
  const SkillConfig* cinder = SkillConfigMgr::Instance().GetConfig(1002);
  ASSERT_NE(cinder, nullptr);
  EXPECT_EQ(cinder->ID, 1002);
  EXPECT_FALSE(cinder->Stockpile);
  EXPECT_EQ(cinder->DamageClass, eSkillDamageClass::eSDC_Special);
  EXPECT_EQ(cinder->Target, eSkillTarget::eST_Single);
  EXPECT_EQ(cinder->Param3, 3);
  EXPECT_EQ(cinder->RecallCostItem, (std::vector<SkillRecallCostItem>{{50001, 1}}));
  const SkillConfig* stock = SkillConfigMgr::Instance().GetConfig(1003);
  ASSERT_NE(stock, nullptr);
  EXPECT_TRUE(stock->Stockpile);
  EXPECT_EQ(stock->Type, ePetAttributeType::ePAT_Water);
  EXPECT_TRUE(stock->RecallCostItem.empty());

  // The recall column is required.
  EXPECT_THROW((ConfigUtility::FilleConfig<int32_t, SkillConfig>(
                   std::string(kSkillHeader) + "Spit\tfx\t10\t3\t40\t100\t25\t1\t0\t1\t2\t3\t0\td\t12\t\t1004\n",
                   table, "Skill")),
               ConfigLoadError);
}

TEST(SkillConfigTest, StatusEffectAndShakeRows) {
  // The same enum is given as a number, as an exact name and as a name in other letter case.
  ConfigUtility::FilleConfig<uint32_t, StatusConfig>(
      "n\nID\tStatusType\tExpiredType\tExpiredParam\tParam1\tParam2\n1\t11\t1\t60\t0\t0\n2\teST_Shiny\t1\t60\t0\t0\n"
      "3\test_repel\t2\t1\t5\t6\n",
      StatusConfigMgr::Instance().config, "Status");
  EXPECT_EQ(StatusConfigMgr::Instance().GetConfig(1)->StatusType, eStatusType::eST_Shiny);
  EXPECT_EQ(StatusConfigMgr::Instance().GetConfig(2)->StatusType, eStatusType::eST_Shiny);
  EXPECT_EQ(StatusConfigMgr::Instance().GetConfig(3)->StatusType, eStatusType::eST_Repel);
  EXPECT_EQ(StatusConfigMgr::Instance().GetConfig(3)->Param2, 6u);

  ConfigUtility::FilleConfig<int32_t, EffectConfig>("n\nID\tEffectFolder\tEffectName\n1\t\tfx_hit\n",
                                                    EffectConfigMgr::Instance().config, "Effect");
  // An empty cell becomes null and replaces the empty string that a fresh EffectConfig starts
  // with.
  EXPECT_EQ(EffectConfigMgr::Instance().GetConfig(1)->EffectFolder, std::nullopt);
  EXPECT_EQ(EffectConfigMgr::Instance().GetConfig(1)->EffectName, "fx_hit");
  EXPECT_EQ(EffectConfig().EffectFolder, "");

  ConfigUtility::FilleConfig<int32_t, CameraShakeConfig>(
      "n\nID\tDistanceX\tDistanceY\tDistanceZ\tRotationX\tRotationY\tRotationZ\tRotationW\tShakeSpeed\t"
      "DecreaseMultiplier\tShakeNumber\tLoopTimes\n2\t0.3\t0.2\t0.1\t0\t0\t0.05\t1\t45\t0.7\t10\t2\n",
      CameraShakeConfigMgr::Instance().config, "CameraShake");
  const CameraShakeConfig* shake = CameraShakeConfigMgr::Instance().GetConfig(2);
  ASSERT_NE(shake, nullptr);
  // Exact equality works because the cell is parsed straight to the float nearest to 0.7, the same
  // value as the literal.
  EXPECT_EQ(shake->DecreaseMultiplier, 0.7f);
  EXPECT_EQ(shake->LoopTimes, 2);
}

}  // namespace
