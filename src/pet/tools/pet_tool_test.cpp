/*
 * Pins down the PetTool rules that turn table rows and pet records into sprite names, type
 * effectiveness, display names, times and effect anchors. The fixture writes small tables as text
 * and loads them into the shared config managers, and the tests then call the static helpers with
 * ids that hit or miss those rows. Expected values therefore depend on the numbers in SetUp, and
 * changing a cell there can break several tests.
 */
#include "pet/tools/pet_tool.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"
#include "config/framework/config_utility.h"
#include "config/tables/character_config.h"
#include "config/tables/pet_config_test_support.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/skill_config.h"
#include "config/tables/text_config.h"
#include "pet/pet_test_support.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "proto/pet.pb.h"

namespace {

// Species 1 fire (rank 2, a myth), 2 water and grass, 3 grass, 4 water and ghost. Attacking fire
// hits grass 2, water 0.5 and ghost 0; skill 11 is fire, 12 has a type without a row.
class PetToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using C = pet_config_test::Cells;
    // HatchStep 90061 equals 25 hours, 1 minute and 1 second (90000 + 61), the figure the hatch
    // time test counts down from.
    ConfigUtility::FilleConfig<int32_t, PetConfig>(
        pet_config_test::PetText({C{{"ID", "1"}, {"Name", "Emberkit"}, {"Type", "ePAT_Fire"}, {"Rank", "ePR_Green"},
                                    {"HatchStep", "90061"}},
                                  C{{"ID", "2"}, {"Name", "Reedfin"}, {"Type", "ePAT_Water;ePAT_Grass"}},
                                  C{{"ID", "3"}, {"Name", "Mossling"}, {"Type", "ePAT_Grass"}},
                                  C{{"ID", "4"}, {"Name", "Mistwisp"}, {"Type", "ePAT_Water;ePAT_Ghost"}},
                                  C{{"ID", "5"}, {"Name", "Dewmite"}, {"Type", "ePAT_Water"}}}),
        PetConfigMgr::Instance().config, "pet");
    // Species 1 is a myth through this row alone; its own Rank cell says green.
    ConfigUtility::FilleConfig<uint32_t, PetMythConfig>("n\nID\n1\n", PetMythConfigMgr::Instance().config, "PetMyth");
    std::string attr = "n\nID";
    // The attribute table is built as text: a header with columns 1 to 18, then row 10 for
    // attacking fire. In that row column 12 is grass, 11 water and 8 ghost, and the remaining
    // columns are 1.
    for (int i = 1; i <= 18; ++i) attr += "\t" + std::to_string(i);
    attr += "\n10";
    for (int i = 1; i <= 18; ++i) attr += i == 12 ? "\t2" : i == 11 ? "\t0.5" : i == 8 ? "\t0" : "\t1";
    ConfigUtility::FilleConfig<uint32_t, AttributeConfig>(attr + "\n", AttributeConfigMgr::Instance().config, "Attribute");
    const std::string skillHeader =
        "n\nName\tResource\tType\tDamageClass\tPower\tAccuracy\tPP\tTarget\tPriority\tParam1\tParam2\tParam3\t"
        "Stockpile\tDescribe\tFightPower\tRecallCostItem\tNewID\n";
    const auto skill = [](const char* id, const char* type) {
      return std::string("Spark\tfx\t") + type + "\teSDC_Special\t40\t100\t25\teST_Single\t0\t1\t2\t3\t0\td\t12\t0\t" + id + "\n";
    };
    ConfigUtility::FilleConfig<int32_t, SkillConfig>(skillHeader + skill("11", "ePAT_Fire") + skill("12", "ePAT_Dark"),
                                                     SkillConfigMgr::Instance().config, "Skill");
    // Fire at degree 2 is quality 3 with sub-level 1; degree 1 quality 2 without one.
    ConfigUtility::FilleConfig<uint32_t, PetAdvancedConfig>(
        "n\nID\tPetType\tAdvancedLevel\tLevelLimit\tStarLimit\tQuality\tSubLevel\tCostGold\t"
        "Item1\tItem2\tItem3\tItem4\tItem5\tItem6\n"
        "1\tePAT_Fire\t1\t20\t1\t2\t0\t0\t0\t0\t0\t0\t0\t0\n"
        "2\tePAT_Fire\t2\t40\t2\t3\t1\t0\t0\t0\t0\t0\t0\t0\n",
        PetAdvancedConfigMgr::Instance().config, "PetAdvanced");
  }

  // An empty name stands for a pet without a nickname. The degree picks the PetAdvanced row, so a
  // degree other than 1 or 2 finds none.
  static pb::MsgPetInfo Pet(const std::string& name, std::uint32_t degree) {
    pb::MsgPetInfo pet = pet_test::Pet(1);
    pet.set_petcfgid(1);
    pet.set_petname(name);
    pet.set_degree(degree);
    return pet;
  }
};

TEST_F(PetToolTest, StarAndRankSpritesAcrossTheBoundaries) {
  // Each colour covers six stars: the band is (star - 1) / 6 and the number (star - 1) % 6 + 1, so
  // 13 opens the third band and 24 closes the fourth. Star 0 shows as 1 and 31 as 30.
  const struct {
    std::uint32_t star;
    const char* name;
  } stars[] = {{0, "XXXG_hui1"}, {1, "XXXG_hui1"}, {6, "XXXG_hui6"}, {7, "XXXG_lv1"}, {13, "XXXG_lan1"},
               {24, "XXXG_zi6"}, {25, "XXXG_huang1"}, {30, "XXXG_huang6"}, {31, "XXXG_huang6"}};
  for (const auto& c : stars) EXPECT_EQ(PetTool::GetPetStarSpriteName(c.star), c.name) << c.star;
  // Ranks run from 1 to 6 and values outside are pulled to the nearer end: 0 gives the rank 1
  // picture and 9 the rank 6 one.
  const struct {
    std::int32_t rank;
    const char* shortName;
    const char* fullName;
  } ranks[] = {{0, "XXXG_pu", "XXXG_putong"}, {1, "XXXG_pu", "XXXG_putong"}, {5, "XXXG_chuan", "XXXG_chuanshuo"},
               {6, "XXXG_sh", "XXXG_shenhua"}, {9, "XXXG_sh", "XXXG_shenhua"}};
  for (const auto& c : ranks) {
    EXPECT_EQ(PetTool::GetPetRankSpriteName(c.rank, false), c.shortName) << c.rank;
    EXPECT_EQ(PetTool::GetPetRankSpriteName(c.rank, true), c.fullName) << c.rank;
  }
  // A myth shows the last rank whatever its row says; others their own.
  EXPECT_EQ(PetTool::GetPetRankNumber(PetConfigMgr::Instance().GetConfig(1)), 6);
  // Species 3 has no Rank cell and counts as rank 1.
  EXPECT_EQ(PetTool::GetPetRankNumber(PetConfigMgr::Instance().GetConfig(3)), 1);
}

TEST_F(PetToolTest, EffectivenessOverOneAndTwoTypes) {
  // The factors of the target's types are multiplied before the result is judged: above 1 is good,
  // exactly 1 normal, between 0 and 1 poor, and 0 no effect. A missing skill, species or attribute
  // row counts as normal, not as no effect.
  const struct {
    std::int32_t skill;
    std::int32_t target;
    ePetSkillEffect effect;
  } cases[] = {
      {11, 3, ePetSkillEffect::ePSE_GoodEffect},     // 2
      {11, 5, ePetSkillEffect::ePSE_EffectNoGood},   // 0.5
      {11, 2, ePetSkillEffect::ePSE_Normal},         // 0.5 x 2
      {11, 4, ePetSkillEffect::ePSE_NoEffect},       // 0.5 x 0
      {11, 1, ePetSkillEffect::ePSE_Normal},         // 1
      {12, 3, ePetSkillEffect::ePSE_Normal},         // no row for the skill's type
      {99, 3, ePetSkillEffect::ePSE_Normal},         // no skill
      {11, 99, ePetSkillEffect::ePSE_Normal},        // no species
  };
  for (const auto& c : cases) EXPECT_EQ(PetTool::GetPetSkillEffect(c.skill, c.target), c.effect) << c.skill << " " << c.target;
}

TEST_F(PetToolTest, NamingForms) {
  // Degree 2 has sub-level 1, which is where the "+1" in the coloured name comes from; the empty
  // nickname falls back to the species name.
  const pb::MsgPetInfo plain = Pet("", 2);
  const pb::MsgPetInfo marked = Pet("[FF0000]Blaze[-]", 2);
  const pb::MsgPetInfo noDegree = Pet("Blaze", 9);
  EXPECT_EQ(PetTool::GetPetName(&plain, false), "Emberkit");
  EXPECT_EQ(PetTool::GetPetName(&marked, false), "Blaze");
  EXPECT_EQ(PetTool::GetPetName(&noDegree, true), "Blaze");  // no advanced row: no colour
  const std::string coloured = PetTool::GetPetName(&plain, true);
  EXPECT_NE(coloured.find("Emberkit +1"), std::string::npos) << coloured;
  EXPECT_EQ(coloured.front(), '[');
  // The appended form keeps the nickname as it came and takes the given colour format.
  EXPECT_EQ(PetTool::GetPetName(&marked, "<{0}>", "(", ")"), "<([FF0000]Blaze[-])>");
  // Without an advanced row the format and the brackets are both dropped, leaving the bare
  // nickname.
  EXPECT_EQ(PetTool::GetPetName(&noDegree, "<{0}>", "(", ")"), "Blaze");
  EXPECT_EQ(PetTool::GetPetName(nullptr, false), "");
  EXPECT_EQ(PetTool::GetPetName(99, "x", 1, true), "");
}

TEST_F(PetToolTest, HatchTimeDoesNotWrapItsHours) {
  pb::MsgPetInfo egg = Pet("", 0);
  // The field counts seconds already spent, so 90061 minus it is what remains: 90000 leaves 61
  // seconds, and 100000 stops at zero instead of going negative. Hours may pass 24 because no day
  // part is split off.
  egg.set_hatchpeteggseconds(0);
  EXPECT_EQ(PetTool::GetHatchTimeString(&egg), "25:01:01");
  egg.set_hatchpeteggseconds(90000);
  EXPECT_EQ(PetTool::GetHatchTimeString(&egg), "00:01:01");
  egg.set_hatchpeteggseconds(100000);
  EXPECT_EQ(PetTool::GetHatchTimeString(&egg), "00:00:00");
}

TEST_F(PetToolTest, NatureText) {
  ConfigUtility::FilleConfig<std::string, MessageConfig>(
      Tsv({"Id", "Message"}, {{"PetFightAttrName_2", "Attack"}, {"PetFightAttrName_6", "Speed"}}),
      MessageConfigMgr::Instance().config, "Message");
  pet_test::FillNatures();
  // The attribute names come from the messages keyed PetFightAttrName_ plus the value type, here 2
  // for the raised one and 6 for the lowered one.
  EXPECT_EQ(PetTool::GetCharacteristicsStatsString(CharacteristicsConfigMgr::Instance().GetConfig(1), false),
            "Bold:Attack+10% Speed-10%");
  EXPECT_EQ(PetTool::GetCharacteristicsStatsString(CharacteristicsConfigMgr::Instance().GetConfig(1), true),
            "[000000]Bold:[-] [118011]Attack+10%[-] [FF0000]Speed-10%[-]");
}

TEST_F(PetToolTest, EffectAnchorsOnAModel) {
  // A model with an EffectPos child gives the anchor, or null when that anchor is missing. A model
  // without EffectPos stands in for the anchor itself, and a null model yields a new object
  // without children.
  engine::GameObject* model = engine::GameObject::Create("m_emberkit");
  engine::GameObject* bare = engine::GameObject::Create("m_bare");
  engine::GameObject* anchors = engine::GameObject::Create("EffectPos", model);
  engine::GameObject* eye = engine::GameObject::Create("Eye", anchors);
  EXPECT_EQ(PetTool::GetPetEffectPosGO(model, eSkillEffectPos::eSEP_Eye), eye);
  EXPECT_EQ(PetTool::GetPetEffectPosGO(model, eSkillEffectPos::eSEP_Tail), nullptr);
  EXPECT_EQ(PetTool::GetPetEffectPosGO(bare, eSkillEffectPos::eSEP_Eye), bare);
  engine::GameObject* made = PetTool::GetPetEffectPosGO(nullptr, eSkillEffectPos::eSEP_Eye);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform()->childCount(), 0);
}

}  // namespace
