/*
 * Checks the species table, the dex index derived from it, preview placement and the loading of
 * the shipped tables. Most tests turn a few cells into table text, put it in an in-memory source,
 * run the manager's Init and then query the managers. Those managers are singletons, so rows stay
 * loaded from one Load to the next, and a test must load its own rows before it asks. The last
 * test instead reads the files under content/tables and runs the registered load actions in list
 * order.
 */
#include "config/tables/pet_config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "config/framework/config_init_mgr.h"
#include "config/framework/config_test_support.h"
#include "config/tables/pet_config_test_support.h"
#include "config/tables/character_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_item_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tables/power_config.h"
#include "config/tables/skill_config.h"
#include "core/services/language_mgr.h"
#include "tests/support/source_tree.h"

namespace {

using pet_config_test::Cells;
using pet_config_test::PetText;

// Reduces rows to their ids in list order, so one comparison checks both which rows came back and
// how they are sorted.
std::vector<int32_t> Ids(const PetConfigList& rows) {
  std::vector<int32_t> ids;
  for (const auto& row : rows) ids.push_back(row->ID);
  return ids;
}

class PetConfigTest : public ::testing::Test {
 protected:
  // Loads a one-row table and returns that row. emplace adds ID 1 only when the caller gave none,
  // so the lookup below has an id either way. The reference is to a row the manager holds: finish
  // reading it before the next Load replaces the table.
  const PetConfig& LoadOne(Cells row) {
    row.emplace("ID", "1");
    Load({row});
    const PetConfig* pet = PetConfigMgr::Instance().GetConfig(std::stoi(row["ID"]));
    EXPECT_NE(pet, nullptr);
    return *pet;
  }
  // Put only stores the text; the rows change when Init reads it. A ConfigLoadError from Init
  // passes through here, which the EXPECT_THROW checks rely on.
  void Load(const std::vector<Cells>& rows) {
    source->Put("pet", PetText(rows));
    PetConfigMgr::Instance().Init();
  }

  // Installed by a member initialiser, so it is in place before a derived fixture's constructor
  // body runs; PetDexConfigTest calls Load from there.
  std::shared_ptr<MemoryConfigTextSource> source = InstallMemorySource();
};

// The two kinds of list treat a leading zero differently. For forms, a first entry of 0 discards
// the whole cell, so 0;5 gives none. For skills, 0 or -1 standing alone gives an empty list, while
// 0;12 keeps both entries.
TEST_F(PetConfigTest, FormAndSkillListsTreatZeroAsNone) {
  const struct {
    std::string cell;
    std::optional<std::vector<uint32_t>> forms;
  } formCases[] = {{"0", std::nullopt}, {"", std::nullopt}, {"0;5", std::nullopt}, {"5;6", std::vector<uint32_t>{5, 6}}};
  for (const auto& c : formCases) {
    const PetConfig& pet = LoadOne({{"SurgeID", c.cell}, {"VeyraID", c.cell}});
    EXPECT_EQ(pet.SurgeID, c.forms) << c.cell;
    EXPECT_EQ(pet.VeyraID, c.forms) << c.cell;
  }
  const struct {
    std::string cell;
    std::vector<int32_t> skills;
  } skillCases[] = {{"0", {}}, {"-1", {}}, {"0;12", {0, 12}}, {"7", {7}}};
  for (const auto& c : skillCases) {
    const PetConfig& pet = LoadOne({{"InitSkill", c.cell}, {"TutorSkill", c.cell}});
    EXPECT_EQ(pet.InitSkill, c.skills) << c.cell;
    EXPECT_EQ(pet.TutorSkill, c.skills) << c.cell;
  }
}

// Enumeration names match without regard to case, and a list cell may mix names with numbers:
// ePAT_Fire;15 gives Fire and Ice. A flag of 2 counts as set. FollowScale has two parts where
// three are needed, and its x then reads 0 instead of the 1 in the cell.
TEST_F(PetConfigTest, RowReadsEnumerationsFlagsAndLanguageColumns) {
  const PetConfig& pet = LoadOne({{"Rank", "epr_orange"},
                                  {"Type", "ePAT_Fire;15"},
                                  {"EggGroup", "ePEGT_Dragon;1"},
                                  {"Ability", "ePAT_Lava_Shell;201"},
                                  {"IsSurge", "2"},
                                  {"IsWalking", "1"},
                                  {"FollowScale", "1;2"}});
  EXPECT_EQ(pet.Rank, ePetRank::ePR_Orange);
  EXPECT_EQ(pet.Type, (std::vector{ePetAttributeType::ePAT_Fire, ePetAttributeType::ePAT_Ice}));
  EXPECT_EQ(pet.EggGroup, (std::vector{ePetEggGroupType::ePEGT_Dragon, ePetEggGroupType::ePEGT_Monster}));
  // An ability without a named member stays its number.
  EXPECT_EQ(pet.Ability, (std::vector{ePetAbilityType::ePAT_Lava_Shell, static_cast<ePetAbilityType>(201)}));
  EXPECT_TRUE(pet.IsSurge);
  EXPECT_FALSE(pet.IsVeyra);
  EXPECT_TRUE(pet.IsWalking);
  EXPECT_EQ(pet.FollowScale.x, 0.0f);
  EXPECT_EQ(pet.Name, "Pet");

  // The language is consulted while a row is read, so the row must be loaded again after the
  // switch for Name to change.
  LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_English);
  EXPECT_EQ(LoadOne({}).Name, std::nullopt);  // the file has no Name_EN

  // An unknown enumeration name and an empty number cell both stop the load, unlike an empty form
  // cell, which just means none.
  EXPECT_THROW(Load({{{"Rank", "ePR_Gold"}}}), ConfigLoadError);
  EXPECT_THROW(Load({{{"Height", ""}}}), ConfigLoadError);
}

TEST_F(PetConfigTest, RowOperations) {
  // Skill 3 has no entry in the level list and so counts as reached at any level. At 10 the list
  // is 1 and 3; at 20 skill 2 joins, because reaching its level exactly is enough. FollowType 5 is
  // binary 101: ground and sky bits set, sea bit clear.
  const PetConfig& pet = LoadOne({{"LearnSkillId", "1;2;3"}, {"LearnSkillLv", "5;20"}, {"FollowType", "5"}});
  EXPECT_EQ(pet.GetCurCanLearnSkillIdList(10), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(pet.GetCurCanLearnSkillIdList(20), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(pet.GetCurCanLearnSkillIdList(4), (std::vector<int32_t>{3}));
  EXPECT_TRUE(pet.IsCanFollowInGround());
  EXPECT_FALSE(pet.IsCanFollowInSea());
  EXPECT_TRUE(pet.IsCanFollowInSky());

  // The expected values are the plain cells: HP 1 to Speed 6, and 11 to 16 in the shiny columns.
  // ePT_Number is not ePT_Shiny, so it reads the normal columns, and value types 0 and 7 lie just
  // outside the valid range and give 0.
  const struct {
    int32_t valueType;
    ePetType petType;
    uint32_t value;
  } cases[] = {{1, ePetType::ePT_Normal, 1},  {6, ePetType::ePT_Normal, 6}, {2, ePetType::ePT_Shiny, 12},
               {4, ePetType::ePT_Number, 4},  {0, ePetType::ePT_Normal, 0}, {7, ePetType::ePT_Shiny, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(pet.GetPetValue(static_cast<ePetValueType>(c.valueType), c.petType), c.value) << c.valueType;
  }
  EXPECT_EQ(pet.GetSumValue(ePetType::ePT_Shiny), 81u);
  EXPECT_EQ(pet.GetSumValue(ePetType::ePT_Number), 21u);

  // A negative FollowType allows nothing although its bits are all set: -1 % 2 is -1 in C++, not
  // 1, and shifting -1 right leaves -1, so all three tests fail.
  const PetConfig& grounded = LoadOne({{"FollowType", "-1"}});
  EXPECT_FALSE(grounded.IsCanFollowInGround() || grounded.IsCanFollowInSea() || grounded.IsCanFollowInSky());
}

// Dex number 600 lies above the 499 limit and is passed over, leaving 499 as the maximum. The
// field is static and belongs to no table, so loading a smaller one does not reset it.
TEST_F(PetConfigTest, MaxPetDexNumberCountsTheNumberedDexOnly) {
  Load({{{"ID", "1"}, {"PetDex", "25"}}, {{"ID", "2"}, {"PetDex", "499"}}, {{"ID", "3"}, {"PetDex", "600"}}});
  EXPECT_EQ(PetConfig::MaxPetDexNumber, 499u);
  Load({{{"ID", "1"}, {"PetDex", "30"}}});
  EXPECT_EQ(PetConfig::MaxPetDexNumber, 499u);  // never lowered
}

// The lists keep the order of the text, not of the ids: tie id 9 gives 4 then 3. Tie id 0 is
// indexed like any other value, and an unknown one gives an empty list. Model names are compared
// with case.
TEST_F(PetConfigTest, ManagerLookupsAndReload) {
  Load({{{"ID", "4"}, {"TieId", "9"}, {"PetDex", "4"}, {"ResourceName", "m_a"}},
        {{"ID", "2"}, {"TieId", "0"}, {"PetDex", "4"}, {"ResourceName", "m_b"}},
        {{"ID", "3"}, {"TieId", "9"}, {"PetDex", "5"}, {"ResourceName", "m_a"}}});
  PetConfigMgr& mgr = PetConfigMgr::Instance();
  EXPECT_EQ(Ids(mgr.GetPetCfgByTieId(9)), (std::vector<int32_t>{4, 3}));
  // Comparing addresses shows that the index hands out its own list and not a copy made for each
  // call.
  EXPECT_EQ(&mgr.GetPetCfgByTieId(9), &mgr.GetPetCfgByTieId(9));
  EXPECT_EQ(Ids(mgr.GetPetCfgByTieId(0)), (std::vector<int32_t>{2}));
  EXPECT_TRUE(mgr.GetPetCfgByTieId(77).empty());
  EXPECT_EQ(Ids(mgr.GetPetCfgByPetDex(4)), (std::vector<int32_t>{4, 2}));
  EXPECT_TRUE(mgr.GetPetCfgByPetDex(8).empty());
  ASSERT_NE(mgr.GetConfigByModelName("m_a"), nullptr);
  EXPECT_EQ(mgr.GetConfigByModelName("m_a")->ID, 3);  // the later row of the model
  EXPECT_EQ(mgr.GetConfigByModelName("M_A"), nullptr);
  EXPECT_EQ(mgr.GetConfig(99, true), nullptr);

  // A missing text keeps rows and index; a new text replaces both.
  source->Remove("pet");
  mgr.Init();
  EXPECT_EQ(mgr.config.Count(), 3u);
  EXPECT_EQ(mgr.GetPetCfgByTieId(9).size(), 2u);
  Load({{{"ID", "8"}, {"TieId", "1"}}});
  EXPECT_TRUE(mgr.GetPetCfgByTieId(9).empty());
  EXPECT_EQ(Ids(mgr.GetPetCfgByTieId(1)), (std::vector<int32_t>{8}));

  // A failing row ends the load; the index covers the rows read before it.
  EXPECT_THROW(Load({{{"ID", "5"}, {"TieId", "2"}}, {{"ID", "6"}, {"HP", "x"}}}), ConfigLoadError);
  EXPECT_EQ(Ids(mgr.GetPetCfgByTieId(2)), (std::vector<int32_t>{5}));
}

class PetDexConfigTest : public PetConfigTest {
 protected:
  // Rows are given out of dex order so that sorting shows. Species 25 lists 10025 and 777 as surge
  // forms and 20025 as its veyra form; 777 has no row, and 30000 is flagged as a surge form but no
  // species lists it.
  PetDexConfigTest() {
    Load({{{"ID", "10025"}, {"PetDex", "25"}, {"Name", "Volt Cap"}, {"IsSurge", "1"}},
          {{"ID", "4"}, {"PetDex", "4"}, {"Name", "Sprout"}},
          {{"ID", "25"}, {"PetDex", "25"}, {"Name", "Volt"}, {"SurgeID", "10025;777"}, {"VeyraID", "20025"}},
          {{"ID", "20025"}, {"PetDex", "25"}, {"Name", "Volt"}, {"IsVeyra", "1"}},
          {{"ID", "1"}, {"PetDex", "1"}, {"Name", "Kindlamb"}},
          {{"ID", "30000"}, {"PetDex", "700"}, {"Name", "Lost"}, {"IsSurge", "1"}}});
    dex.Init();
  }

  PetDexConfigMgr& dex = PetDexConfigMgr::Instance();
};

TEST_F(PetDexConfigTest, DexOrderAndSameDexLists) {
  // The three rows of dex number 25 stay together, sorted by id, and begin at position 2 after ids
  // 1 and 4.
  EXPECT_EQ(Ids(dex.PetDexOrderList()), (std::vector<int32_t>{1, 4, 25, 10025, 20025, 30000}));
  EXPECT_EQ(dex.GetPetDexCount(), 6);  // forms count too
  EXPECT_EQ(dex.GetIndexByPetDex(25), 2);
  EXPECT_EQ(dex.GetIndexByPetDex(26), -1);
  ASSERT_NE(dex.GetFirstPetConfigByPetDex(25), nullptr);
  EXPECT_EQ(dex.GetFirstPetConfigByPetDex(25)->ID, 25);
  EXPECT_EQ(dex.GetFirstPetConfigByPetDex(26), nullptr);

  const PetConfigList* same = dex.GetSameDexPetListByPetCfgId(25);
  ASSERT_NE(same, nullptr);
  EXPECT_EQ(Ids(*same), (std::vector<int32_t>{25, 10025, 20025}));
  EXPECT_EQ(dex.GetSameDexPetListByPetCfgId(10025), same);  // one list for the whole dex number
  EXPECT_EQ(dex.GetSameDexPetListByPetCfgId(4), nullptr);   // alone on its number
  EXPECT_EQ(dex.GetSameDexPetListByPetCfgId(5), nullptr);   // unknown
}

// The key is the dex number times 100000 (wrapping as an unsigned 32-bit product) plus the id,
// compared in 64 bits: an id that carries the sum past 32 bits still sorts last.
TEST_F(PetConfigTest, DexOrderKeyTiesOnTheNumberAndComparesIn64Bits) {
  const struct {
    std::vector<std::pair<const char*, const char*>> rows;  // (ID, PetDex)
    std::vector<int32_t> order;
  } cases[] = {
      {{{"251", "25"}, {"26", "26"}, {"25", "25"}, {"900", "24"}}, {900, 25, 251, 26}},
      {{{"70000", "42949"}, {"5", "42949"}, {"1", "1"}}, {1, 5, 70000}},
      // 42950 x 100000 wraps to 32704: that dex number sorts first.
      {{{"2", "2"}, {"3", "42950"}}, {3, 2}},
  };
  for (const auto& c : cases) {
    std::vector<Cells> rows;
    for (const auto& [id, dex] : c.rows) rows.push_back({{"ID", id}, {"PetDex", dex}});
    Load(rows);
    // The dex manager's Init is not called here: the new load version alone makes the index
    // rebuild at the next question.
    EXPECT_EQ(Ids(PetDexConfigMgr::Instance().PetDexOrderList()), c.order);
  }
  // The table still holds the last case, where ids 2 and 3 have different dex numbers, so id 2 has
  // no shared list.
  const PetConfigList* tied = PetDexConfigMgr::Instance().GetSameDexPetListByPetCfgId(2);
  EXPECT_EQ(tied, nullptr);
  Load({{{"ID", "251"}, {"PetDex", "25"}}, {{"ID", "25"}, {"PetDex", "25"}}, {{"ID", "900"}, {"PetDex", "24"}}});
  ASSERT_NE(PetDexConfigMgr::Instance().GetSameDexPetListByPetCfgId(251), nullptr);
  EXPECT_EQ(Ids(*PetDexConfigMgr::Instance().GetSameDexPetListByPetCfgId(251)), (std::vector<int32_t>{25, 251}));
  EXPECT_EQ(PetDexConfigMgr::Instance().GetSameDexPetListByPetCfgId(900), nullptr);
}

TEST_F(PetDexConfigTest, NameLookupsAndForms) {
  // Ids 25 and 20025 are both named Volt; the first in dex order wins.
  ASSERT_NE(dex.GetPetCfgByPetName("Volt"), nullptr);
  EXPECT_EQ(dex.GetPetCfgByPetName("Volt")->ID, 25);
  EXPECT_EQ(dex.GetPetCfgByPetName("volt"), nullptr);
  EXPECT_EQ(dex.GetPetCfgByPetName(""), nullptr);
  EXPECT_EQ(Ids(*dex.GetPetCfgsByContainName("Vol")), (std::vector<int32_t>{25, 10025, 20025}));
  // A text that matches nothing gives an empty list, whereas an empty text gives no list at all.
  EXPECT_TRUE(dex.GetPetCfgsByContainName("zz")->empty());
  EXPECT_EQ(dex.GetPetCfgsByContainName(""), std::nullopt);

  // A form leads to the species that lists it, and a plain species to itself. 30000 has a row but
  // is in no species' list, and 5 has no row, so both give none.
  const struct {
    int32_t form;
    std::optional<int32_t> base;
  } bases[] = {{10025, 25}, {20025, 25}, {4, 4}, {30000, std::nullopt}, {5, std::nullopt}};
  for (const auto& c : bases) {
    const PetConfig* base = dex.GetBasePetCfgBySuperPetId(c.form);
    EXPECT_EQ(base ? std::optional<int32_t>(base->ID) : std::nullopt, c.base) << c.form;
  }
  EXPECT_EQ(Ids(*dex.GetMagePetCfgByPetId(25)), (std::vector<int32_t>{10025}));  // 777 has no row
  EXPECT_EQ(Ids(*dex.GetVeyraPetCfgByPetId(25)), (std::vector<int32_t>{20025}));
  EXPECT_EQ(dex.GetMagePetCfgByPetId(4), std::nullopt);
  EXPECT_EQ(dex.GetVeyraPetCfgByPetId(99), std::nullopt);
}

TEST_F(PetDexConfigTest, IndexFollowsAReloadedSpeciesTable) {
  // Asking first makes sure an index of the old rows exists. The pointer must not be read after
  // the Load below, since the rebuild replaces the lists.
  const PetConfigList* before = dex.GetSameDexPetListByPetCfgId(25);
  ASSERT_NE(before, nullptr);
  Load({{{"ID", "7"}, {"PetDex", "3"}}, {{"ID", "6"}, {"PetDex", "3"}}});
  EXPECT_EQ(Ids(dex.PetDexOrderList()), (std::vector<int32_t>{6, 7}));
  EXPECT_EQ(dex.GetSameDexPetListByPetCfgId(25), nullptr);
  ASSERT_NE(dex.GetSameDexPetListByPetCfgId(7), nullptr);
  EXPECT_EQ(Ids(*dex.GetSameDexPetListByPetCfgId(7)), (std::vector<int32_t>{6, 7}));
}

TEST(PetPreviewConfigTest, DefaultPlacementForSpeciesWithoutRow) {
  // The text goes straight into the manager's table, without a text source. It has a title line,
  // then the column names, then one row for id 3, so id 4 has to fall back.
  ConfigUtility::FilleConfig<uint32_t, PetPreviewConfig>(
      "n\nID\tPosition\tEuler\tScale\tPlayerPosition\tPlayerEuler\tPlayerScale\tPositionInPlayerAndPet\t"
      "EulerInPlayerAndPet\tScaleInPlayerAndPet\n"
      "3\t0;0;0.3\t0;-160;0\t0.8\t1;2;3\t0;180;0\t1\t0.6;0;0\t0;-155;0\t0.5\n",
      PetPreviewConfigMgr::Instance().config, "PetPreview");
  EXPECT_EQ(PetPreviewConfigTool::GetScale(3), 0.8f);
  EXPECT_EQ(PetPreviewConfigTool::GetScale(4), 1.0f);
  EXPECT_EQ(PetPreviewConfigTool::SafeGet(3).PlayerPosition.z, 3.0f);
  const PetPreviewConfig& fallback = PetPreviewConfigTool::SafeGet(4);
  // The fallback is the shared default object itself, not a copy of it.
  EXPECT_EQ(&fallback, &PetPreviewConfigTool::defaultCfg());
  EXPECT_EQ(fallback.Euler.y, -155.0f);
  EXPECT_EQ(fallback.PlayerPosition.y, -0.13f);
  EXPECT_EQ(fallback.ScaleInPlayerAndPet, 0.67f);
}

// The shipped tables load in start-up order: each one finds the rows of the tables before it.
TEST(PetTablesStartUpTest, ShippedTablesLoadInStartUpOrder) {
  ConfigUtility::SetTextSource(std::make_shared<DirConfigTextSource>(testsupport::SourcePath("content/tables")));
  // Must come before the loads, because language columns are chosen while rows are read.
  LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_English);
  // Names in the expected order. PetDexConfigMgr is listed as a step of its own, after pet, whose
  // rows it indexes.
  const std::vector<std::string> ours = {
      "Character", "pet", "PetMyth", "PetPreview", "Skill", "power", "fatigue", "Characteristics", "PetStar",
      "PetAbility", "PetTrain", "PetTrainItem", "PetTrainBreak", "PetUpStarLv", "PetAdvancedPromotion",
      "PetAdvancedComposite", "PetAdvanced", "PetIntimacy", "PetWashCharacter", "PetMoveMachine", "PetDexConfigMgr",
      "petexclusiveitem", "Effect", "CameraShake", "petevolution", "PetItem", "Level", "Attribute", "PlayerTitle",
      "powerbuy", "petconvert", "Status"};
  ConfigInitMgr::Instance().initBackThread();
  std::vector<std::string> ran;
  for (const ConfigLoadAction& action : ConfigInitMgr::Instance().GetBackThreadCfgActionList()) {
    // Actions for other tables are skipped, so adding one elsewhere in the start-up list does not
    // affect this test.
    if (std::find(ours.begin(), ours.end(), action.tableName) == ours.end()) continue;
    action.load();
    ran.push_back(action.tableName);
  }
  // Equality covers order and completeness: a name that is missing, repeated or moved makes the
  // lists differ.
  EXPECT_EQ(ran, ours);

  // From here on the expected values come from the shipped tables, so a change to that content may
  // need a change here.
  EXPECT_EQ(CharacterConfig::MAX_LV, 20u);
  ASSERT_NE(PetConfigMgr::Instance().GetConfig(104), nullptr);
  EXPECT_EQ(PetConfigMgr::Instance().GetConfig(104)->Name, "Kindlamb");
  EXPECT_EQ(PetConfig::MaxPetDexNumber, 110u);
  EXPECT_EQ(Ids(*PetDexConfigMgr::Instance().GetSameDexPetListByPetCfgId(6)), (std::vector<int32_t>{6, 10006, 20006}));
  EXPECT_EQ(PetDexConfigMgr::Instance().GetBasePetCfgBySuperPetId(20006)->ID, 6);
  EXPECT_TRUE(PetMythConfigMgr::Instance().IsContain(300));
  EXPECT_EQ(PetPreviewConfigTool::GetScale(104), 1.2f);
  EXPECT_EQ(SkillConfigMgr::Instance().GetConfig(1003)->RecallCostItem.size(), 2u);
  EXPECT_EQ(PowerConfigTool::GetSortedCfgs().front()->ID, 1u);
  EXPECT_EQ(PowerBuyConfigTool::GetPowerConfigByTime(9)->ID, 3u);
  EXPECT_NE(PetTrainConfigTool::GetNextDegree(0, 1), nullptr);
  EXPECT_EQ(PetTrainItemConfigTool::GetItemIds(ePetRank::ePR_Blue, 2), (std::vector<uint32_t>{423102, 423112, 423122}));
  EXPECT_NE(PetTrainBreakConfigTool::GetByDegree(1, 0), nullptr);
  EXPECT_EQ(PetStarConfigTool::GetNextStarByCfg(1, 1)->Star, 2u);
  EXPECT_EQ(PetUpStarLvConfigTool::GetMaxSubStar(ePetAttributeType::ePAT_Water, 1), 2u);
  EXPECT_EQ(PetAdvancedConfig::MAX_ADVANCED_LEVEL, 5u);
  EXPECT_NE(PetAdvancedPromotionConfigTool::GetPetAdvancedPromotionCfgPtr(4), nullptr);
  EXPECT_EQ(PetAdvancedCompositeConfigTool::GetConfigByComposeCfg(7001)->NeedItem, (std::vector<uint32_t>{501, 502}));
  EXPECT_NE(PetIntimacyConfigMgr::Instance().GetConfig(3), nullptr);
  EXPECT_NE(PetWashCharacterConfigMgr::Instance().GetConfig(ePetRank::ePR_Orange), nullptr);
  EXPECT_EQ(CharacteristicsConfigMgr::Instance().GetConfig(1)->Name, "Steady");
  EXPECT_EQ(PetAbilityConfigMgr::Instance().GetConfig(ePetAbilityType::ePAT_Shade_Snare)->Name, "Shade Snare");
  EXPECT_TRUE(PetMoveMachineConfigMgr::Instance().GetConfig(104)->IsContain(601140));
  EXPECT_EQ(PetExclusiveItemConfigMgr::Instance().GetConfigByPetId(6)->ID, 1u);
  EXPECT_EQ(EffectConfigMgr::Instance().GetConfig(2)->EffectName, "fx_fire");
  EXPECT_NE(CameraShakeConfigMgr::Instance().GetConfig(2), nullptr);
  PetEvolutionConfigMgr& evolution = PetEvolutionConfigMgr::Instance();
  std::vector<uint32_t> chain;
  // Asked from the middle of the chain, the lookup still returns it from the start: 104, 105, 6.
  for (const auto& row : evolution.GetChainPetEvoCfgListByPetCfgId(105)) chain.push_back(row->ID);
  EXPECT_EQ(chain, (std::vector<uint32_t>{104, 105, 6}));
  EXPECT_EQ(evolution.GetConfig(104)->NextPetEvoCfgList.front()->ID, 105u);
  EXPECT_EQ(PetItemConfigMgr::Instance().GetConfig(70002)->PetId, 20u);
  EXPECT_EQ(LevelConfigMgr::Instance().GetConfig(1)->Exp.at(1), 34u);
  EXPECT_EQ(AttributeConfigMgr::Instance().GetConfig(10)->GetFactor(12), 2.0f);
  EXPECT_NE(PlayerTitleConfigMgr::Instance().GetConfig(3), nullptr);
  EXPECT_EQ(PetConvertConfigTool::GetCfgByPetIdAndItemId(6, 80003)->ConvertPetId, 10006u);
  EXPECT_EQ(StatusConfigMgr::Instance().GetConfig(2)->StatusType, eStatusType::eST_Shiny);
}

}  // namespace
