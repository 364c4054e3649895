/*
 * Checks how evolution rows are linked, sorted and refused, and how the smaller pet tables read
 * their cells. The fixture installs an in-memory text source and feeds built rows through Init,
 * while the last test fills the template tables directly from text. The managers are singletons
 * shared by the tests, so each case loads the rows it depends on before looking at them.
 */
#include "config/tables/pet_evolution_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"
#include "engine/log/log.h"

namespace {

// Row writes its cells in exactly this column order, so the two have to change together.
const char* const kHeader =
    "n\nID\tFromSpecies\tEvolutionChain\tEvolvedType\tNeedLv\tMinimumHappiness\tDayTime\tLearnSkill\tCarryItem\t"
    "ItemId\tItemNumber\n";

std::string Row(uint32_t id, uint32_t from, uint32_t chain, const std::string& items = "0",
                const std::string& numbers = "0") {
  return std::to_string(id) + "\t" + std::to_string(from) + "\t" + std::to_string(chain) + "\tePT_LevelUp\t1\t0\tany\t0\t0\t" +
         items + "\t" + numbers + "\n";
}

std::vector<uint32_t> Ids(const PetEvolutionConfigList& rows) {
  std::vector<uint32_t> ids;
  for (const auto& row : rows) ids.push_back(row->ID);
  return ids;
}

// Species rows with only what the chain order reads: the key and the normal stat sum.
void LoadSums(const std::vector<std::pair<int32_t, uint32_t>>& sums) {
  auto& pets = PetConfigMgr::Instance().config;
  // The pet table is shared, so species left by an earlier test would give sums where a missing
  // row is expected.
  pets.Clear();
  for (const auto& [id, sum] : sums) {
    auto pet = std::make_shared<PetConfig>();
    pet->ID = id;
    pet->SumValue = sum;
    pets.Add(id, pet);
  }
}

class PetEvolutionConfigTest : public ::testing::Test {
 protected:
  void Load(const std::string& rows) {
    source->Put("petevolution", kHeader + rows);
    mgr.Init();
  }

  std::shared_ptr<MemoryConfigTextSource> source = InstallMemorySource();
  PetEvolutionConfigMgr& mgr = PetEvolutionConfigMgr::Instance();
};

TEST_F(PetEvolutionConfigTest, LinksNextEvolutionsAndChains) {
  // Row 1 branches into 2 and 4, row 2 leads on to 3, and row 9 names a parent that is not in the
  // table.
  Load(Row(1, 0, 7) + Row(2, 1, 7) + Row(3, 2, 7) + Row(4, 1, 7) + Row(9, 55, 8));
  EXPECT_EQ(Ids(mgr.GetConfig(1)->NextPetEvoCfgList), (std::vector<uint32_t>{2, 4}));
  EXPECT_EQ(Ids(mgr.GetConfig(2)->NextPetEvoCfgList), (std::vector<uint32_t>{3}));
  EXPECT_TRUE(mgr.GetConfig(9)->NextPetEvoCfgList.empty());  // 55 has no row
  EXPECT_EQ(Ids(mgr.chainConfig.at(7)), (std::vector<uint32_t>{1, 2, 3, 4}));
  EXPECT_EQ(Ids(mgr.chainConfig.at(8)), (std::vector<uint32_t>{9}));
  EXPECT_TRUE(source->unloaded.empty());  // this table keeps its bundle

  // A reload replaces rows and links; a missing text keeps them.
  Load(Row(5, 0, 7));
  EXPECT_EQ(Ids(mgr.chainConfig.at(7)), (std::vector<uint32_t>{5}));
  // Chain 8 lost its last row in the reload, so even its key must be gone rather than map to an
  // empty list.
  EXPECT_EQ(mgr.chainConfig.count(8), 0u);
  source->Remove("petevolution");
  mgr.Init();
  EXPECT_NE(mgr.GetConfig(5), nullptr);
}

TEST_F(PetEvolutionConfigTest, ChainsSortByBaseStatSum) {
  Load(Row(1, 0, 7) + Row(2, 1, 7) + Row(3, 2, 7) + Row(4, 1, 7) + Row(5, 0, 9) + Row(6, 5, 9) + Row(7, 6, 9));
  // Species 2 and 4 tie at 405, which shows that file order survives a tie; species 6 gets no sum
  // at all.
  LoadSums({{1, 318}, {2, 405}, {3, 525}, {4, 405}, {5, 300}, {7, 200}});
  EXPECT_EQ(Ids(mgr.GetChainPetEvoCfgList(7)), (std::vector<uint32_t>{1, 2, 4, 3}));
  EXPECT_EQ(&mgr.GetChainPetEvoCfgList(7), &mgr.chainConfig.at(7));  // the stored list, kept sorted
  EXPECT_EQ(Ids(mgr.chainConfig.at(7)), (std::vector<uint32_t>{1, 2, 4, 3}));
  // Species 6 has no row: it goes last rather than breaking the order.
  EXPECT_EQ(Ids(mgr.GetChainPetEvoCfgListByPetCfgId(5)), (std::vector<uint32_t>{7, 5, 6}));
  EXPECT_TRUE(mgr.GetChainPetEvoCfgList(99).empty());
  EXPECT_TRUE(mgr.GetChainPetEvoCfgListByPetCfgId(42).empty());
}

TEST_F(PetEvolutionConfigTest, ItemListsAndLoops) {
  // The count of 3 beside item 0 has to vanish with it, while the pair for row 2 keeps its order.
  Load(Row(1, 0, 7, "0", "3") + Row(2, 1, 7, "301;302", "1;2"));
  EXPECT_TRUE(mgr.GetConfig(1)->ItemId.empty());
  EXPECT_TRUE(mgr.GetConfig(1)->ItemNumber.empty());
  EXPECT_EQ(mgr.GetConfig(2)->ItemNumber, (std::vector<uint32_t>{1, 2}));
  // A lone separator yields no entries, which differs from 0; the row's ConfigError reaches the
  // caller as a ConfigLoadError.
  EXPECT_THROW(Load(Row(1, 0, 7, ";", "3")), ConfigLoadError);

  // Rows that evolve from each other would hold each other alive: the closing link is refused.
  engine::log::Capture capture;
  // Row 1 is linked under 2 first, so it is the link of 2 under 1 that gets refused; row 3 names
  // itself and is refused at once.
  Load(Row(1, 2, 7) + Row(2, 1, 7) + Row(3, 3, 7));
  EXPECT_EQ(Ids(mgr.GetConfig(2)->NextPetEvoCfgList), (std::vector<uint32_t>{1}));
  EXPECT_TRUE(mgr.GetConfig(1)->NextPetEvoCfgList.empty());
  EXPECT_TRUE(mgr.GetConfig(3)->NextPetEvoCfgList.empty());
  EXPECT_TRUE(capture.Contains("would close a loop"));
}

TEST(PetTraitTablesTest, IntimacyWashCharacteristicAndAbilityRows) {
  ConfigUtility::FilleConfig<ePetRank, PetWashCharacterConfig>(
      "n\nRank\tCostGold\tNeedRankPet\nePR_Orange\t20000\tePR_Purple\n3\t5000\tepr_blue\n",
      PetWashCharacterConfigMgr::Instance().config, "PetWashCharacter");
  ASSERT_NE(PetWashCharacterConfigMgr::Instance().GetConfig(ePetRank::ePR_Orange), nullptr);
  EXPECT_EQ(PetWashCharacterConfigMgr::Instance().GetConfig(ePetRank::ePR_Orange)->NeedRankPet, ePetRank::ePR_Purple);
  // The row for this rank is written with the number 3, so key cells may hold a number instead of
  // a name.
  EXPECT_EQ(PetWashCharacterConfigMgr::Instance().GetConfig(ePetRank::ePR_Blue)->CostGold, 5000u);
  EXPECT_EQ(PetWashCharacterConfigMgr::Instance().GetConfig(ePetRank::ePR_White), nullptr);

  ConfigUtility::FilleConfig<ePetAbilityType, PetAbilityConfig>(
      "n\nID\tName\tDescribe\tFightPower\nePAT_Shade_Snare\tSnare\tNo fleeing\t30\n201\tRare\t\t5\n",
      PetAbilityConfigMgr::Instance().config, "PetAbility");
  EXPECT_EQ(PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(97))->Name, "Snare");
  const PetAbilityConfig* rare = PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(201));
  ASSERT_NE(rare, nullptr);
  EXPECT_EQ(rare->ID, static_cast<ePetAbilityType>(201));
  EXPECT_EQ(rare->Describe, "");

  ConfigUtility::FilleConfig<uint32_t, PetIntimacyConfig>(
      "n\nIntimacyLv\tMinValue\tMaxValue\tConvertCostDiamond\tLockCostItem\tLockItemNumber\tCostGold\tNeedItem\t"
      "ItemNumber\tTotalWeight\n2\t100\t299\t20\t60001;60002\t1;1\t200\t\t\t0.25\n",
      PetIntimacyConfigMgr::Instance().config, "PetIntimacy");
  const PetIntimacyConfig* level = PetIntimacyConfigMgr::Instance().GetConfig(2);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->LockCostItem, (std::vector<uint32_t>{60001, 60002}));
  // An empty cell is an empty list for this table, unlike the evolution ItemId, where an empty
  // list is an error.
  EXPECT_TRUE(level->NeedItem.empty());
  // 0.25 has an exact binary form, so comparing floats for equality is sound here.
  EXPECT_EQ(level->TotalWeight, 0.25f);

  ConfigUtility::FilleConfig<uint32_t, CharacteristicsConfig>(
      "n\nID\tName\tAddValueType\tDelValueType\n20\tReckless\t2\t6\n", CharacteristicsConfigMgr::Instance().config,
      "Characteristics");
  EXPECT_EQ(CharacteristicsConfigMgr::Instance().GetConfig(20)->DelValueType, 6);
}

}  // namespace
