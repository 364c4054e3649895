/*
 * Checks the star and training bonuses and the training stage names against small tables with
 * numbers that can be worked out by hand. The fixture fills the species, constant, star and
 * training tables before each test, and the tools then read them through the table set in scope.
 * The name test needs only the message table and so does without the fixture.
 */
#include "pet/math/pet_growth_tools.h"

#include <gtest/gtest.h>

#include "config/tables/pet_star_config.h"
#include "config/tables/text_config.h"
#include "pet/manager/pet_train_mgr.h"
#include "pet/pet_test_support.h"
#include "proto/pet.pb.h"

namespace {

using T = ePetValueType;

// Star (1, 1) weighs 2; training level 3 weighs 2 as well; species 2 has hit points 45, attack 35.
class PetGrowthToolsTest : public ::testing::Test {
 protected:
  // The constants must be in place before the first call of a tool, because FightMathValue keeps
  // what it reads first.
  void SetUp() override {
    pet_test::FillSpecies();
    auto constants = pet_test::MathConstants();
    // The loop changes only keys that the shared list already holds and passes silently over a
    // missing one; the star keys are appended instead.
    for (auto& c : constants) {
      if (c.key == "TrainTransitionWeight") c.value = "0.5";
      if (c.key == "HpTrainIncrement") c.value = "0.1";
    }
    constants.push_back({"StarTransitionWeight", "0.5"});
    constants.push_back({"HpStarIncrement", "0.1"});
    pet_test::FillConstants(constants);
    // Star 1 has the sub-stars 0 and 1 only, which leaves (1, 2) for the case without a row.
    ConfigUtility::FilleConfig<uint32_t, PetStarConfig>(
        Tsv({"ID", "Star", "SubStar", "TotalWeight"}, {{"1", "1", "0", "1"}, {"2", "1", "1", "2"}}),
        PetStarConfigMgr::Instance().config, "PetStar");
    ConfigUtility::FilleConfig<uint32_t, PetTrainConfig>(
        Tsv({"TrainLv", "Degree", "SubDegree", "NeedExpMyth", "NeedExpLegend", "NeedExpEpic", "NeedExpOther", "TotalWeight"},
            {{"3", "1", "0", "1", "1", "1", "1", "2"}}),
        PetTrainConfigMgr::Instance().config, "PetTrain");
  }
};

TEST_F(PetGrowthToolsTest, StarValueAddsTheHitPointIncrementOnlyToHitPoints) {
  // 2 × 0.5 × 45 = 45, and for hit points 0.1 × 2 × 100 = 20 more.
  EXPECT_EQ(PetStarTool::GetPetStarValue(T::ePVT_Hp, 45.0f, 1, 1), 65u);
  EXPECT_EQ(PetStarTool::GetPetStarValue(T::ePVT_Attack, 45.0f, 1, 1), 45u);
  EXPECT_EQ(PetStarTool::GetPetStarValue(T::ePVT_Hp, 45.0f, 1, 2), 0u);  // no such step
  EXPECT_EQ(PetStarTool::GetPetStarValue(T::ePVT_Speed, 45.0f, 1, 0), 22u);  // 22.5 truncated
}

TEST_F(PetGrowthToolsTest, StarValueOfAPetReadsTheNormalBaseEvenWhenShiny) {
  pb::MsgPetInfo pet = pet_test::Pet(7, 2);
  pet.set_star(1);
  pet.set_substar(1);
  pet.set_isshiny(true);
  EXPECT_EQ(PetStarTool::GetPetStarValue(T::ePVT_Hp, &pet), 65u);
  // 2 × 0.5 × 35 = 35, from the attack of species 2 and without a hit-point share.
  EXPECT_EQ(PetStarTool::GetPetStarValue(T::ePVT_Attack, &pet), 35u);
  EXPECT_EQ(PetStarTool::GetPetStarValue(T::ePVT_Hp, nullptr), 0u);
  // The star is still valid, but without a species row there is no base value to apply it to.
  pet.set_petcfgid(99);
  EXPECT_EQ(PetStarTool::GetPetStarValue(T::ePVT_Hp, &pet), 0u);
}

// The multiples come from the shared constants: rank 2 doubles the attack bonus, 2 × 45 = 90, and
// rank 3 takes hit points to 3 × 65 = 195. The fixture has a training row for level 3 only, so
// level 4 at the end stands for a level without one.
TEST_F(PetGrowthToolsTest, TrainingBonusTakesTheRankMultipleWithRankOneAsFallback) {
  pb::MsgPetTrainInfo train;
  train.set_level(3);
  const struct {
    T type;
    std::uint32_t rank;
    std::uint32_t expected;
  } cases[] = {
      {T::ePVT_Hp, 1, 65},      // 2 × 0.5 × 45 + 0.1 × 2 × 100
      {T::ePVT_Attack, 1, 45},  // no hit-point term
      {T::ePVT_Hp, 3, 195},     // rank 3 triples the sum
      {T::ePVT_Attack, 2, 90},
      {T::ePVT_Attack, 0, 45},  // outside 1 to 6: rank 1's multiple
      {T::ePVT_Attack, 9, 45},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PetTrainTool::GetTrainValue(c.type, c.rank, 45.0f, &train), c.expected)
        << static_cast<int>(c.type) << " rank " << c.rank;
  }
  EXPECT_EQ(PetTrainTool::GetTrainValue(T::ePVT_Hp, 1, 45.0f, nullptr), 0u);
  train.set_level(4);  // no row
  EXPECT_EQ(PetTrainTool::GetTrainValue(T::ePVT_Hp, 1, 45.0f, &train), 0u);
}

// A name is the message text of the stat number inside a colour tag chosen by the degree. Stat 2
// has no message row, so its text is empty but the tag remains, whereas degrees 0 and 7 give no
// text at all, not even the tag. A sub-degree of 0 leaves out the "+n".
TEST(PetTrainNameTest, StageNameIsColouredByDegree) {
  ConfigUtility::FilleConfig<std::string, MessageConfig>(
      Tsv({"Id", "Message"}, {{"PetTrainInfoModule_AttrName_1", "Vigour"}, {"PetTrainInfoModule_AttrName_4", "Focus"}}),
      MessageConfigMgr::Instance().config, "Message");
  const struct {
    std::uint32_t attr, degree, sub;
    const char* expected;
  } cases[] = {
      {1, 1, 0, "[FFFFFFFF]Vigour[-]"},  {1, 3, 2, "[33B5FFFF]Vigour+2[-]"}, {4, 2, 0, "[31E3A7FF]Focus[-]"},
      {4, 4, 1, "[F660FFFF]Focus+1[-]"}, {4, 5, 0, "[FF8C4DFF]Focus[-]"},    {1, 6, 0, "[FF5E5FFF]Vigour[-]"},
      {1, 0, 0, ""},                     {1, 7, 3, ""},                      {2, 1, 0, "[FFFFFFFF][-]"},  // no row
  };
  // The values streamed after the check tell which row of the table failed.
  for (const auto& c : cases) {
    EXPECT_EQ(PetTrainMgr::GetTrainName(c.attr, c.degree, c.sub), c.expected) << c.attr << " " << c.degree << " " << c.sub;
  }
}

}  // namespace
