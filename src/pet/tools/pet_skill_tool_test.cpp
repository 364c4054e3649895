/*
 * Checks the skill questions asked of PetSkillTool against small tables built in memory. The
 * fixture fills the singleton species table and feeds the evolution table as tab-separated text,
 * and the tests then call the static methods with species ids, hand-made pet records or item rows.
 * Because those tables are shared singletons, a test that adds item rows changes what later
 * lookups in it see, so the order of its steps matters.
 */
#include "pet/tools/pet_skill_tool.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "proto/pet.pb.h"

namespace {

// Species 1 evolves into 2 (chain 7); only 2 lists skill 50. Species 3 has no evolution row.
class PetSkillToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddSpecies(1, {10}, {});
    AddSpecies(2, {}, {50});
    AddSpecies(3, {60}, {60});
    source->Put("petevolution",
                "n\nID\tFromSpecies\tEvolutionChain\tEvolvedType\tNeedLv\tMinimumHappiness\tDayTime\tLearnSkill\tCarryItem\t"
                "ItemId\tItemNumber\n"
                "1\t0\t7\tePT_LevelUp\t1\t0\tany\t0\t0\t0\t0\n"
                "2\t1\t7\tePT_LevelUp\t16\t0\tany\t0\t0\t0\t0\n");
    // Init comes after Put, so that the rows just placed in the source are there to be read.
    PetEvolutionConfigMgr::Instance().Init();
  }

  static void AddSpecies(std::int32_t id, std::vector<std::int32_t> init, std::vector<std::int32_t> tm) {
    auto pet = std::make_shared<PetConfig>();
    pet->ID = id;
    pet->InitSkill = std::move(init);
    pet->TMSkill = std::move(tm);
    PetConfigMgr::Instance().config.Add(id, pet);
  }

  static void AddItem(std::uint32_t id, eItemType type, float param1) {
    auto item = std::make_shared<ItemConfig>();
    item->ID = id;
    item->ItemType = type;
    item->Param1 = param1;
    ItemConfigMgr::Instance().config.Add(id, item);
  }

  static pb::MsgPetInfo Pet(std::uint32_t species, std::vector<std::uint32_t> skills) {
    pb::MsgPetInfo pet;
    pet.set_petcfgid(species);
    for (const std::uint32_t id : skills) pet.add_skillinfo()->set_skillid(id);
    return pet;
  }

  // A member initializer runs while the fixture is constructed, so the memory source is in place
  // before SetUp writes to it.
  std::shared_ptr<MemoryConfigTextSource> source = InstallMemorySource();
};

TEST_F(PetSkillToolTest, LearnableAlongTheEvolutionChain) {
  const struct {
    std::uint32_t species;
    std::uint32_t skill;
    bool own;
    bool chain;
  } cases[] = {
      {1, 10, true, true},    // its own list
      {1, 50, false, true},   // only the evolved form lists it
      {2, 10, false, true},   // the earlier form lists it
      {3, 60, true, false},   // no evolution row: no chain, whatever its own lists say
      {9, 10, false, false},  // no species row
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PetSkillTool::CheckIsPetCanLearnSkillNoCheckEvolution(c.species, c.skill), c.own) << c.species << " " << c.skill;
    EXPECT_EQ(PetSkillTool::CheckIsPetCanLearnSkill(c.species, c.skill), c.chain) << c.species << " " << c.skill;
  }
}

TEST_F(PetSkillToolTest, InvalidSkillIsTheFirstTheChainCannotLearn) {
  // The 0 is passed over as an empty slot, 50 is learnable through species 2, and 70 is the first
  // that fails, so 80 is never reported.
  const pb::MsgPetInfo bad = Pet(1, {0, 50, 70, 80});
  const pb::MsgPetInfo empty = Pet(1, {0, 0});
  EXPECT_EQ(PetSkillTool::GetInvalidSkill(&bad), 70u);
  EXPECT_EQ(PetSkillTool::GetInvalidSkill(&empty), 0u);
  EXPECT_EQ(PetSkillTool::GetInvalidSkill(nullptr), 0u);
}

TEST_F(PetSkillToolTest, MachineItemsTeachTheirTruncatedParameter) {
  EXPECT_FALSE(PetSkillTool::IsHaveSkillItem(12));  // no machine yet: looked for again next time
  // 12.7 tells truncation from rounding: it must teach 12, while rounding would teach 13 and break
  // the check on 13 below.
  AddItem(1, eItemType::eIT_TM, 12.7f);
  AddItem(2, eItemType::eIT_Unknow, 40.0f);
  EXPECT_TRUE(PetSkillTool::IsHaveSkillItem(12));
  EXPECT_FALSE(PetSkillTool::IsHaveSkillItem(13));
  EXPECT_FALSE(PetSkillTool::IsHaveSkillItem(40));  // not a machine
  AddItem(3, eItemType::eIT_TM, 13.0f);
  EXPECT_TRUE(PetSkillTool::IsHaveSkillItem(13)) << "a row added later counts at once";
  ItemConfigMgr::Instance().config.Remove(1u);
  EXPECT_FALSE(PetSkillTool::IsHaveSkillItem(12)) << "a removed row no longer counts";
}

TEST_F(PetSkillToolTest, IsHaveSkillAnswersAtTheFirstSkillNotAboveTheId) {
  const pb::MsgPetInfo pet = Pet(1, {30, 20});
  // 30 lies above 25 and is passed over, then 20 does not and gives true; for 19 both lie above,
  // so the answer is false.
  EXPECT_TRUE(PetSkillTool::IsHaveSkill(&pet, 25));
  EXPECT_FALSE(PetSkillTool::IsHaveSkill(&pet, 19));
  EXPECT_FALSE(PetSkillTool::IsHaveSkill(nullptr, 99));
}

}  // namespace
