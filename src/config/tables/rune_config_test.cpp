/*
 * Checks how the rune tables turn text rows into typed rows, and that the wider start-up load runs
 * in its required order. Most tests put tab-separated text into an in-memory source, call Init on
 * a manager reached through Instance(), and then read rows back through that manager or a lookup
 * helper. Malformed input must surface as ConfigLoadError from Init, while a lookup that finds
 * nothing returns null or a marker value. The last test swaps the memory source for the shipped
 * files, runs the registered load actions itself and samples the results, so it depends on the
 * content as well as the code.
 */
#include "config/tables/rune_config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "config/framework/config_init_mgr.h"
#include "config/framework/config_test_support.h"
#include "config/tables/expedition_config.h"
#include "config/tables/fish_area_config.h"
#include "config/tables/gym_config.h"
#include "config/tables/pvp_grade_config.h"
#include "config/tables/rune_tower_config.h"
#include "core/services/language_mgr.h"
#include "tests/support/source_tree.h"

namespace {

// Column positions matter here, because one test renames a column by index: Lv is 0, the gold
// columns are 1 to 6, the dust columns 7 to 12 and Rate is 13.
const std::vector<std::string> kPowerUpHeader = {"Lv",          "1Gold",       "2Gold",       "3Gold",       "4Gold",
                                                 "5Gold",       "6Gold",       "1DustNumber", "2DustNumber", "3DustNumber",
                                                 "4DustNumber", "5DustNumber", "6DustNumber", "Rate"};

TEST(RuneConfigTest, StarCostsOutOfRangeAreAllBitsSet) {
  // Gold is ten times the star and dust equals the star, so a getter that reads a neighbouring
  // column gives a visibly wrong number: star 4 must give 40 and 4.
  InstallMemorySource()->Put("RunePowerUp", Tsv(kPowerUpHeader, {{"2", "10", "20", "30", "40", "50", "60", "1", "2",
                                                                  "3", "4", "5", "6", "0.75"}}));
  RunePowerUpConfigMgr::Instance().Init("RunePowerUp");
  const RunePowerUpConfig* row = RunePowerUpConfigMgr::Instance().GetConfig(2);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Rate, 0.75f);
  // Stars 1 and 6 are the ends of the valid range, with 0 and 7 just outside. The largest uint32_t
  // is also tried as a star, since index arithmetic such as adding one would wrap it round to a
  // small number. An invalid star yields 4294967295, a cost to be recognised as a marker and never
  // added to a total.
  const struct {
    uint32_t star;
    uint32_t gold;
    uint32_t dust;
  } cases[] = {{0, 4294967295u, 4294967295u}, {1, 10, 1}, {6, 60, 6}, {7, 4294967295u, 4294967295u},
               {4294967295u, 4294967295u, 4294967295u}};
  for (const auto& c : cases) {
    EXPECT_EQ(row->GetStarCost(c.star), c.gold) << c.star;
    EXPECT_EQ(row->GetDustNumber(c.star), c.dust) << c.star;
  }

  std::vector<std::string> header = kPowerUpHeader;
  // The row still has all fourteen cells, so the renamed heading is the only reason for the load
  // to fail. A column that cannot be found by name is an error and does not default to zero.
  header[12] = "6Dust";  // the last dust column missing
  InstallMemorySource()->Put("RunePowerUp", Tsv(header, {{"2", "10", "20", "30", "40", "50", "60", "1", "2", "3", "4",
                                                          "5", "6", "1"}}));
  EXPECT_THROW(RunePowerUpConfigMgr::Instance().Init("RunePowerUp"), ConfigLoadError);
}

TEST(RuneConfigTest, PrimaryStatsPerStarGrade) {
  const std::vector<std::string> header = {"StatsType", "Star1", "Star2", "Star3", "Star4", "Star5", "Star6"};
  auto source = InstallMemorySource();
  // Each star cell holds the initial, added and maximum value in that order. Two cells are
  // deliberately untidy: Star3 has a fourth number, which is ignored, so 10;2;50;99 gives 10, 2
  // and 50; Star6 ends in a separator, which does no harm.
  source->Put("RunePrimaryStats", Tsv(header, {{"2", "1;2;3", "4;5;6", "10;2;50;99", "7;8;9", "1;1;1", "2;2;2;"}}));
  RunePrimaryStatsConfigMgr::Instance().Init("RunePrimaryStats");
  // The row was written with the number 2, and the enum value eRST_AttackValue finds it, so the
  // key in the text and the enum number must stay equal.
  const RunePrimaryStatsConfig* row =
      RunePrimaryStatsConfigMgr::Instance().GetConfig(eRuneStatsType::eRST_AttackValue);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->StatsType, 2u);
  const RunePrimaryStarConfigInfo* star3 = row->GetStarInfo(3);
  ASSERT_NE(star3, nullptr);
  EXPECT_EQ(star3->initValue, 10.0f);
  EXPECT_EQ(star3->addValue, 2.0f);
  EXPECT_EQ(star3->maxValue, 50.0f);
  EXPECT_EQ(row->GetStarInfo(6)->maxValue, 2.0f);
  // Outside stars 1 to 6 the result is a null pointer, unlike the power-up costs, which return a
  // number. Callers have to test it before reading a value.
  EXPECT_EQ(row->GetStarInfo(0), nullptr);
  EXPECT_EQ(row->GetStarInfo(7), nullptr);

  // Each entry is a whole table with a single wrong cell. Extra numbers in a star cell are
  // tolerated, but fewer than three are not.
  const std::vector<std::vector<std::string>> bad[] = {
      {{"2", "1;2;3", "4;5;6", "1;2", "7;8;9", "1;1;1", "2;2;2"}},             // two numbers
      {{"eRST_AttackValue", "1;2;3", "4;5;6", "1;2;3", "7;8;9", "1;1;1", "2;2;2"}},  // the field needs the number
  };
  for (const auto& rows : bad) {
    source->Put("RunePrimaryStats", Tsv(header, rows));
    EXPECT_THROW(RunePrimaryStatsConfigMgr::Instance().Init("RunePrimaryStats"), ConfigLoadError);
  }
  // Header and row agree on six columns here, so the failure comes from the absent star column and
  // not from a row of the wrong width.
  source->Put("RunePrimaryStats", Tsv({"StatsType", "Star1", "Star2", "Star3", "Star4", "Star5"},
                                      {{"2", "1;2;3", "4;5;6", "1;2;3", "7;8;9", "1;1;1"}}));
  EXPECT_THROW(RunePrimaryStatsConfigMgr::Instance().Init("RunePrimaryStats"), ConfigLoadError);  // no Star6
}

TEST(RuneConfigTest, SaleKeyByNumberOnly) {
  auto source = InstallMemorySource();
  // The keys 101 and 2 are the numbers of eRST_HPPercent and eRST_AttackValue. The rows are not in
  // ascending order, and each is still found by its own key.
  source->Put("RuneSale", Tsv({"StatsType", "UnitPrice"}, {{"101", "15"}, {"2", "0.5"}}));
  RuneSaleConfigMgr::Instance().Init("RuneSale");
  EXPECT_EQ(RuneSaleConfigMgr::Instance().GetConfig(eRuneStatsType::eRST_HPPercent)->UnitPrice, 15.0f);
  EXPECT_EQ(RuneSaleConfigMgr::Instance().GetConfig(eRuneStatsType::eRST_AttackValue)->StatsType, 2);
  // The same key that loaded as 101 is refused when spelled as a name. The enum columns of the
  // rune table do accept names, so the two spellings cannot be swapped between tables.
  source->Put("RuneSale", Tsv({"StatsType", "UnitPrice"}, {{"eRST_HPPercent", "15"}}));
  EXPECT_THROW(RuneSaleConfigMgr::Instance().Init("RuneSale"), ConfigLoadError);
}

TEST(RuneConfigTest, ConvertItemsAndLevelRanges) {
  // Power holds a lowest and a highest level, both included. Rows 2 and 3 overlap on levels 1 to
  // 10 for the same star and rarity, which shows that the earlier row wins there. Item slots with
  // id 0 are dropped, even when their number cell is blank.
  InstallMemorySource()->Put(
      "RuneConvert",
      Tsv({"ID", "RuneStar", "Rare", "Power", "ConvertItemID1", "Number1", "ConvertItemID2", "Number2",
           "ConvertItemID3", "Number3"},
          {{"1", "3", "2", "7", "9000", "1", "0", "", "0", "0"},  // one-value range: matches nothing
           {"2", "3", "2", "1;10", "0", "", "5", "3", "0", "0"},
           {"3", "3", "2", "1;20", "9001", "2", "9002", "1", "9003", "4"},
           {"4", "3", "3", "11;15", "9004", "1", "0", "0", "0", "0"}}));
  RuneConvertConfigMgr::Instance().Init("RuneConvert");

  const RuneConvertConfig* row = RuneConvertConfigMgr::Instance().GetConfig(2);
  ASSERT_NE(row, nullptr);
  // Only the second slot of row 2 names an item, so it moves to index 0 in both lists. Dropping a
  // slot from one list alone would pair later items with the wrong numbers.
  EXPECT_EQ(row->ItemId, (std::vector<uint32_t>{5}));
  EXPECT_EQ(row->ItemNumber, (std::vector<uint32_t>{3}));
  EXPECT_EQ(RuneConvertConfigMgr::Instance().GetConfig(3)->ItemNumber, (std::vector<uint32_t>{2, 1, 4}));

  // Level 7 must skip row 1 and give row 2. Level 10 is the last level of row 2, 11 falls through
  // to row 3, and 21 is past both. With rarity 3, level 11 is the first match and 10 is one short.
  // Star 4 has no rows at all.
  const struct {
    uint32_t star, rare, lv;
    uint32_t id;  // 0: none
  } cases[] = {{3, 2, 0, 0}, {3, 2, 1, 2}, {3, 2, 7, 2}, {3, 2, 10, 2}, {3, 2, 11, 3},
               {3, 2, 21, 0}, {3, 3, 11, 4}, {3, 3, 10, 0}, {4, 2, 5, 0}};
  for (const auto& c : cases) {
    // Pointers are compared, so the helper has to return the row held by the manager; an equal
    // copy would fail.
    const RuneConvertConfig* expected = c.id == 0 ? nullptr : RuneConvertConfigMgr::Instance().GetConfig(c.id);
    EXPECT_EQ(RuneConvertConfigTool::GetRuneConvertCfg(c.star, c.rare, c.lv), expected)
        << c.star << " " << c.rare << " " << c.lv;
  }
}

TEST(RuneConfigTest, RunesSetTypesAndCapsules) {
  auto source = InstallMemorySource();
  // Enum cells mix the accepted spellings on purpose: erdt_attack shows that letter case is
  // ignored, and SubStats1 uses the number 1 for eRST_HPValue. SubStats3 and SubStats4 write the
  // empty slot as 0 and as eRST_None.
  source->Put("Rune", Tsv({"RuneID", "Type", "Location", "RuneStar", "RareLevel", "PowerLevel", "PrimaryStats",
                           "PrimaryNumber", "SubStats1", "SubStats1Number", "SubStats2", "SubStats2Number",
                           "SubStats3", "SubStats3Number", "SubStats4", "SubStats4Number"},
                          {{"40001", "erdt_attack", "1", "3", "eRRT_Rarity", "5", "eRST_AttackValue", "56.5", "1",
                            "120", "eRST_SpeedPercent", "4", "0", "0", "eRST_None", "0"}}));
  // Enum keys follow the same rule as enum cells: one row is keyed by name and the other by
  // number, and the row keyed 1 is found as eRDT_Hp.
  source->Put("RuneType", Tsv({"Type", "SuitNumber", "SuitPercent"}, {{"eRDT_Speed", "4", "25"}, {"1", "2", "15"}}));
  source->Put("lottery/runecapsule", Tsv({"ID", "Type", "Location", "RuneStar", "Rare"}, {{"50001", "eRDT_Hp", "1", "3", "2"}}));
  RuneConfigMgr::Instance().Init("Rune");
  RuneTypeConfigMgr::Instance().Init("RuneType");

  const RuneConfig* rune = RuneConfigMgr::Instance().GetConfig(40001);
  ASSERT_NE(rune, nullptr);
  EXPECT_EQ(rune->Type, eRuneTypeDef::eRDT_Attack);
  EXPECT_EQ(rune->RareLevel, eRuneRarityType::eRRT_Rarity);
  EXPECT_EQ(rune->PrimaryNumber, 56.5f);
  EXPECT_EQ(rune->SubStats1, eRuneStatsType::eRST_HPValue);
  EXPECT_EQ(rune->SubStats2, eRuneStatsType::eRST_SpeedPercent);
  EXPECT_EQ(rune->SubStats4, eRuneStatsType::eRST_None);
  EXPECT_EQ(RuneTypeConfigMgr::Instance().GetConfig(eRuneTypeDef::eRDT_Speed)->SuitNumber, 4u);
  EXPECT_EQ(RuneTypeConfigMgr::Instance().GetConfig(eRuneTypeDef::eRDT_Hp)->SuitPercent, 15u);

  // The capsule table loads only when asked, and a missing file empties it.
  EXPECT_EQ(RuneCapsuleConfigMgr::Instance().GetConfig(50001, true), nullptr);
  RuneCapsuleConfigMgr::Instance().Init();
  EXPECT_EQ(RuneCapsuleConfigMgr::Instance().GetConfig(50001)->Type, eRuneTypeDef::eRDT_Hp);
  // The table holds a row at this point, so the check after the next Init proves that old rows are
  // dropped and that the missing file does not throw.
  source->Remove("lottery/runecapsule");
  RuneCapsuleConfigMgr::Instance().Init();
  EXPECT_TRUE(RuneCapsuleConfigMgr::Instance().config.Empty());
}

// A capsule shown before anything loaded the capsule table loads it on that first lookup, once.
TEST(RuneConfigTest, TheFirstCapsuleLookupLoadsTheCapsuleTable) {
  auto source = InstallMemorySource();
  source->Put("lottery/runecapsule", Tsv({"ID", "Type", "Location", "RuneStar", "Rare"}, {{"50001", "eRDT_Hp", "1", "3", "2"}}));
  // The test makes no Init call of its own; GetLoadedConfig is expected to do the loading. Plain
  // GetConfig does not load the table.
  const RuneCapsuleConfig* capsule = RuneCapsuleConfigMgr::Instance().GetLoadedConfig(50001);
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(capsule->RuneStar, 3u);
  // An unknown id gives null even after the load. The same id is added to the source next, so the
  // repeated lookup can tell a cached table from a fresh read.
  EXPECT_EQ(RuneCapsuleConfigMgr::Instance().GetLoadedConfig(50002), nullptr);
  // Loaded once: a row added to the source later is not read by a lookup.
  source->Put("lottery/runecapsule", Tsv({"ID", "Type", "Location", "RuneStar", "Rare"}, {{"50002", "eRDT_Hp", "1", "3", "2"}}));
  EXPECT_EQ(RuneCapsuleConfigMgr::Instance().GetLoadedConfig(50002), nullptr);
  // The replacement text no longer contains 50001, so finding it shows that the table was neither
  // reloaded nor cleared.
  EXPECT_NE(RuneCapsuleConfigMgr::Instance().GetLoadedConfig(50001), nullptr);
}

// The challenge, rune and ladder tables load from the shipped files in their start-up places,
// each after the tables its rows gather from.
TEST(RuneConfigTest, ShippedTablesLoadInStartUpOrder) {
  ConfigUtility::SetTextSource(std::make_shared<DirConfigTextSource>(testsupport::SourcePath("content/tables")));
  LanguageMgr::Instance().Init();
  // Order is what this list checks, and names are matched exactly, including the capital letters
  // in some of the paths. Moving a table in the start-up sequence means moving it here too.
  const std::vector<std::string> expected = {
      "scene/petareapet",         "scene/fisharea",
      "RuneType",                 "scene/berrysoftsoil",
      "berryplant",               "RunePrimaryStats",
      "RunePowerUp",              "RuneSale",
      "RuneConvert",              "gym",
      "ArenaGrade",               "ChallengeEntry",
      "PvpLeagueRankReward",      "pvpleaguegrade",
      "evolvestonezone",          "goldzone",
      "hunting/huntingarea",      "hunting/huntingdayareapet",
      "HuntingQuickCatch",        "runetower/runetower",
      "runetower/runetowernpc",   "runetower/runetowernpcpet",
      "runetower/runetoweropen",  "expedition/expedition",
      "expedition/expeditionnpc", "expedition/expeditionnpcpet",
      "Expedition/ExpeditionRwdBox", "Expedition/ExpeditionLayerRwd",
      "Grade",                    "GradeRwd",
      "Rune"};
  // The set only answers whether a table belongs to this test; the vector keeps the order to
  // compare with.
  const std::set<std::string> mine(expected.begin(), expected.end());
  ConfigInitMgr::Instance().Init();
  std::vector<std::string> ran;
  // The actions run here one after another on the test's own thread. Tables outside the list are
  // skipped, so adding an unrelated table does not disturb the test, while a listed table that is
  // missing, moved or registered twice makes the two vectors differ.
  for (const ConfigLoadAction& action : ConfigInitMgr::Instance().GetBackThreadCfgActionList()) {
    if (!mine.contains(action.tableName)) continue;
    action.load();
    ran.push_back(action.tableName);
  }
  EXPECT_EQ(ran, expected);

  // The fish area row carries a nested table of its own. Its keys 10 to 13 are there only if the
  // rows it gathers were loaded first.
  EXPECT_EQ(FishAreaConfigMgr::Instance().GetConfig(1)->PetAreaPetCfgMgr.config.Keys(), (std::vector<uint32_t>{10, 11, 12, 13}));
  EXPECT_NE(BerrySoftSoilConfigMgr::Instance().GetConfig(1), nullptr);
  // A berry without a model reads as no value, which is different from an empty string.
  EXPECT_EQ(BerryPlantConfigMgr::Instance().GetConfig(3)->Model, std::nullopt);
  EXPECT_EQ(RuneTypeConfigMgr::Instance().config.Count(), 6u);
  EXPECT_EQ(RunePrimaryStatsConfigMgr::Instance().GetConfig(eRuneStatsType::eRST_HPPercent)->GetStarInfo(3)->maxValue,
            16.0f);
  EXPECT_EQ(RunePowerUpConfigMgr::Instance().GetConfig(1)->GetStarCost(6), 600u);
  EXPECT_NE(RuneSaleConfigMgr::Instance().GetConfig(eRuneStatsType::eRST_AttackPercent), nullptr);
  EXPECT_EQ(RuneConvertConfigTool::GetRuneConvertCfg(6, 5, 15)->ItemId, (std::vector<uint32_t>{9003, 9004}));
  EXPECT_EQ(GymConfigMgr::Instance().GetGymConfig(2001, 2)->GetNoBossNpcIdList(), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(ArenaGradeConfig::MaxID, 9u);
  EXPECT_EQ(ChallengeEntryConfigMgr::Instance().config.Count(), 6u);
  EXPECT_EQ(PvpLeagueRankRewardConfig::MAX_RANK_REWARD, 50u);
  EXPECT_EQ(PvpLeagueGradeConfig::MAX_GRADE, 3u);
  EXPECT_EQ(PvpLeagueGradeConfigMgr::Instance().GetConfigByGrade(1, 2)->TotalStar, 3u);
  EXPECT_NE(EvolveStoneZoneConfigMgr::Instance().GetConfig(1), nullptr);
  EXPECT_NE(GoldZoneConfigMgr::Instance().GetConfig(1), nullptr);
  // These lookups go by something other than the row's own key: pet area 14 leads to the hunting
  // area whose ID is 2.
  EXPECT_EQ(HuntingAreaConfigMgr::Instance().GetConfigByPetAreaId(14)->ID, 2u);
  EXPECT_EQ(HuntingDayAreaPetConfigMgr::Instance().GetFishAreaConfigByPetAreaPetId(1, 1401), 1001u);
  EXPECT_EQ(HuntingQuickCatchConfigMgr::GetConfigByItemId(100003)->PetRank, ePetRank::ePR_Purple);
  EXPECT_EQ(RuneTowerConfigMgr::Instance().GetRuneTowerCfg(1).size(), 2u);
  EXPECT_EQ(RuneTowerNpcConfigMgr::Instance().GetRuneTowerNpcCfg(1, 1, true).size(), 1u);
  EXPECT_EQ(RuneTowerNpcPetConfigMgr::Instance().GetRuneTowerNpcPet(1).size(), 1u);
  EXPECT_EQ(RuneTowerOpenConfigMgr::Instance().GetConfig(6)->Param1, 30);
  EXPECT_EQ(ExpeditionConfigMgr::Instance().GetConfigByTimePeriod(2)->EndTime, "22:00");
  EXPECT_EQ(ExpeditionNpcConfigMgr::Instance().GetExpeditionNpcCfgs(1, eExpeditionDiffcultyType::eEDT_Normal).size(), 15u);
  EXPECT_EQ(ExpeditionNpcPetConfigMgr::Instance().GetExpeditionNpcPet(101).size(), 2u);
  EXPECT_EQ(ExpeditionRwdBoxConfigTool::GetByPassLevel(12)->ID, 2u);
  // front() needs at least one layer row, and the list is sorted, so the lowest layer comes first.
  EXPECT_EQ(ExpeditionLayerRwdConfigTool::GetSortedCfgs().front()->Layer, 1u);
  EXPECT_EQ(PvpGradeConfigMgr::GetMaxGradeConfig(eGradeLeagueType::eGLT_Arena)->Grade, 2u);
  EXPECT_EQ(PvpGradeRwdConfigMgr::GetGradeRwdConfig(eGradeLeagueType::eGLT_PvpLeague, eGradeRwdType::eGRT_Day).size(),
            2u);
  EXPECT_EQ(RuneConfigMgr::Instance().GetConfig(40003)->PrimaryStats, eRuneStatsType::eRST_SpeedPercent);

  // Neither list loads these two; they still load from their files on demand.
  EXPECT_TRUE(RuneCapsuleConfigMgr::Instance().config.Empty());
  EXPECT_TRUE(ConsortiaSciTechConfigMgr::Instance().config.Empty());
  // The capsule manager knows its own file name, whereas the other one has to be given its name.
  RuneCapsuleConfigMgr::Instance().Init();
  ConsortiaSciTechConfigMgr::Instance().Init(ConsortiaSciTechConfigTool::FILE_NAME);
  EXPECT_EQ(RuneCapsuleConfigMgr::Instance().config.Count(), 2u);
  EXPECT_EQ(ConsortiaSciTechConfigTool::GetNext(ePetAttributeType::ePAT_Fire, 3)->SciTechLv, 3u);

  // The deferred second load of the rune table refills it with new rows.
  const std::shared_ptr<const RuneConfig> before = RuneConfigMgr::Instance().GetSharedConfig(40001);
  ConfigInitMgr::Instance().LoadMostCostTimeCfg();
  ASSERT_NE(RuneConfigMgr::Instance().GetConfig(40001), nullptr);
  // Holding the old row through a shared pointer keeps it alive across the reload. Without that,
  // its memory could be reused for the new row and the two addresses might match by chance.
  EXPECT_NE(RuneConfigMgr::Instance().GetConfig(40001), before.get());
}

}  // namespace
