/*
 * Checks the degree bonus arithmetic, the wear, compose and raise tests, and the icon frames
 * against a few hand-made rows. SetUp fills the config managers and puts a Holdings object behind
 * PetPorts; the tests then change its items and gold to move from one answer to the next. Expected
 * values are small enough to be worked out by hand from the weights given above the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/framework/config_test_support.h"
#include "config/framework/config_utility.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_star_config.h"
#include "engine/core/world.h"
#include "engine/ui/ui_widget.h"
#include "pet/math/pet_growth_tools.h"
#include "pet/pet_test_support.h"

namespace {

// An item row set directly (the table's text needs every column).
inline void PutItem(std::uint32_t id, const char* name, eItemType type, float p1, float p2, float p3 = -1.0f) {
  auto row = std::make_shared<ItemConfig>();
  row->ID = id;
  row->Name = name;
  row->ItemType = type;
  // In these rows Param1 names the attribute the item raises (1 hit points, 2 attack, 3 defense)
  // and Param2 is its weight.
  row->Param1 = p1;
  row->Param2 = p2;
  row->Param3 = p3;
  ItemConfigMgr::Instance().config.Set(id, row);
}

// Weights that are exact in binary: W16 = 0.5, W7 = 0.25; T(0..2) = 0.25, 0.5, 0.75, no row for 3,
// then T(4) = 1 and T(5) = 0.5 (a table that falls). Items: 11 attack weight 0.5, 12 defense
// weight 2, 13 attack but not a degree item, 14 hit points weight 1.
class PetDegreeToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pet_test::FillSpecies();
    auto constants = pet_test::MathConstants();
    // The first constant is the 0.5 that scales the base of an attribute, the second the 0.25 of
    // the extra hit-point term.
    constants.push_back({"AdvancePromotionTransitionWeight", "0.5"});
    constants.push_back({"HpAdvanceIncrement", "0.25"});
    pet_test::FillConstants(constants);
    ConfigUtility::FilleConfig<uint32_t, PetAdvancedPromotionConfig>(
        Tsv({"AdvancedLevel", "LastPromotionDegree", "NextPromotionDegree", "TotalWeight"},
            {{"0", "0", "1", "0.25"}, {"1", "1", "2", "0.5"}, {"2", "2", "3", "0.75"}, {"4", "4", "5", "1"}, {"5", "5", "6", "0.5"}}),
        PetAdvancedPromotionConfigMgr::Instance().config, "PetAdvancedPromotion");
    using T = eItemType;
    PutItem(11, "Claw", T::eIT_UpDegreeMaterial, 2, 0.5f);
    PutItem(12, "Shell", T::eIT_UpDegreeMaterial, 3, 2);
    // Same parameters as item 11 but another type, so a difference in the result can only come
    // from the type.
    PutItem(13, "Fake", T::eIT_UpDegreeComposite, 2, 0.5f);
    PutItem(14, "Heart", T::eIT_UpDegreeMaterial, 1, 1);
    PutItem(21, "Dust", T::eIT_UpDegreeComposite, 0, 0);
    // Species 2 is of water.
    ConfigUtility::FilleConfig<uint32_t, PetAdvancedConfig>(
        Tsv({"ID", "PetType", "AdvancedLevel", "LevelLimit", "StarLimit", "Quality", "SubLevel", "CostGold", "Item1", "Item2",
             "Item3", "Item4", "Item5", "Item6"},
            {{"1", "ePAT_Water", "0", "10", "2", "3", "0", "100", "11", "0", "12", "0", "0", "0"},
             {"2", "ePAT_Water", "1", "10", "2", "4", "1", "100", "0", "0", "0", "0", "0", "0"}}),
        PetAdvancedConfigMgr::Instance().config, "PetAdvanced");
    // Two of item 21 make one item 12. Item 11 has no recipe, which the compose test relies on.
    ConfigUtility::FilleConfig<uint32_t, PetAdvancedCompositeConfig>(
        Tsv({"ID", "CompositeItem", "CostGold", "NeedItem1", "ItemNumber1", "NeedItem2", "ItemNumber2", "NeedItem3", "ItemNumber3",
             "NeedItem4", "ItemNumber4", "NeedItem5", "ItemNumber5"},
            {{"1", "12", "50", "21", "2", "0", "0", "0", "0", "0", "0", "0", "0"}}),
        PetAdvancedCompositeConfigMgr::Instance().config, "PetAdvancedComposite");
    // The ports and the fixture share this object, so a change a test makes is seen by the next
    // call.
    PetPorts::Instance().holdings = holdings;
  }
  // Lets the cases list worn items as plain vectors; the tool takes them as a protobuf repeated
  // field.
  static std::uint32_t Value(ePetValueType t, float s, std::uint32_t d, std::vector<std::uint32_t> worn) {
    google::protobuf::RepeatedField<std::uint32_t> items(worn.begin(), worn.end());
    return PetDegreeTool::GetPetDegreeValue(t, s, d, items);
  }
  // A pet of species 2, whose rows are the two water ones. Its degree is not set here and the
  // tests count on 0, the row that asks for level 10, star 2, 100 gold and items 11 and 12.
  pb::MsgPetInfo Water(std::uint32_t level, std::uint32_t star, std::vector<std::uint32_t> worn) {
    pb::MsgPetInfo pet = pet_test::Pet(1, 2);
    pet.set_level(level);
    pet.set_star(star);
    for (const std::uint32_t id : worn) pet.add_degreeitemid(id);
    return pet;
  }
  // Made anew with the fixture for each test, so no counts carry over.
  std::shared_ptr<pet_test::Holdings> holdings = std::make_shared<pet_test::Holdings>();
};

TEST_F(PetDegreeToolTest, BonusTermsAreTruncatedEachOnItsOwn) {
  using V = ePetValueType;
  // `s` is the attribute's base value, which the weights multiply. The cases from degree 2 upwards
  // test the edges of the promotion table: no next row, no own row, and a next row that is lower.
  const struct {
    const char* what;
    V attr;
    float s;
    std::uint32_t degree;
    std::vector<std::uint32_t> worn;
    std::uint32_t expected;
  } cases[] = {
      {"base: 0.25 x 0.5 x 40", V::ePVT_Attack, 40, 0, {}, 5},
      {"base 3.75 drops its fraction", V::ePVT_Defense, 30, 0, {}, 3},
      {"hit points: 6.25 and 0.25 x 0.25 x 100 = 6.25", V::ePVT_Hp, 50, 0, {}, 12},
      {"a worn attack item: + 0.25 x 0.5 x 0.5 x 40 = 2.5", V::ePVT_Attack, 40, 0, {11}, 7},
      {"the attack item adds nothing to defense", V::ePVT_Defense, 30, 0, {11}, 3},
      {"a defense item: + 0.25 x 0.5 x 2 x 30 = 7.5", V::ePVT_Defense, 30, 0, {11, 12}, 10},
      {"not a degree item, unknown and zero ids", V::ePVT_Attack, 40, 0, {13, 99, 0}, 5},
      {"a hit-point item adds both its terms: 6.25 and 6.25", V::ePVT_Hp, 50, 0, {14}, 24},
      {"no next row: worn items add nothing", V::ePVT_Attack, 40, 2, {11}, 15},
      {"no row for the degree: T(3) = 0, the item counts T(4) = 1 whole", V::ePVT_Attack, 40, 3, {11}, 10},
      {"a falling table: the negative item term is 0", V::ePVT_Attack, 40, 4, {11}, 20},
      {"a falling table: the negative hit-point terms are 0", V::ePVT_Hp, 50, 4, {14}, 50},
  };
  for (const auto& c : cases) EXPECT_EQ(Value(c.attr, c.s, c.degree, c.worn), c.expected) << c.what;

  // The share of one item alone: 2.5 is cut to 2.
  EXPECT_EQ(PetDegreeTool::GetPetDegreeItemAddValue(V::ePVT_Attack, 40, 0, 11), 2u);
  // Hit points have two terms per item, 6.25 each, cut to 6 + 6.
  EXPECT_EQ(PetDegreeTool::GetPetDegreeItemAddValue(V::ePVT_Hp, 50, 0, 14), 12u);
  // The item's own attribute is the caller's to test.
  EXPECT_EQ(PetDegreeTool::GetPetDegreeItemAddValue(V::ePVT_Speed, 40, 0, 11), 2u);
  EXPECT_EQ(PetDegreeTool::GetPetDegreeItemAddValue(V::ePVT_Attack, 40, 2, 11), 0u);
  EXPECT_EQ(PetDegreeTool::GetPetDegreeItemAddValue(V::ePVT_Attack, 40, 0, 99), 0u);

  // From the record: species 1's normal attack base is 40.
  pb::MsgPetInfo pet = pet_test::Pet(1, 1);
  pet.add_degreeitemid(11);
  // The same 5 + 2 as in the table above, now with base, degree and worn items taken from the pet.
  EXPECT_EQ(PetDegreeTool::GetPetDegreeValue(V::ePVT_Attack, &pet), 7u);
  EXPECT_EQ(PetDegreeTool::GetPetDegreeValue(V::ePVT_Attack, nullptr), 0u);
  // Without a species row there is no base to work from, so the result is 0 in spite of the worn
  // item.
  pet.set_petcfgid(999);
  EXPECT_EQ(PetDegreeTool::GetPetDegreeValue(V::ePVT_Attack, &pet), 0u);
}

// The holdings grow step by step, so each expectation depends on the lines above it. The order of
// the statements must be kept.
TEST_F(PetDegreeToolTest, WearAndRaiseTestsInTheirOrder) {
  // Wearing: a required item not worn and held, or with composing its materials held.
  const pb::MsgPetInfo bareWater = Water(1, 0, {});
  const pb::MsgPetInfo wearing = Water(1, 0, {11});
  EXPECT_FALSE(PetDegreeTool::IsCanWearDegreeItem(nullptr, true));
  // Nothing is held yet, neither the required items nor the materials for one.
  EXPECT_FALSE(PetDegreeTool::IsCanWearDegreeItem(&bareWater, true));
  holdings->items[11] = 1;
  EXPECT_TRUE(PetDegreeTool::IsCanWearDegreeItem(&bareWater, false));
  EXPECT_FALSE(PetDegreeTool::IsCanWearDegreeItem(&wearing, false)) << "the held item is worn already";
  holdings->items[21] = 2;
  // Two of item 21 are now held, but without composing they do not count towards item 12.
  EXPECT_FALSE(PetDegreeTool::IsCanWearDegreeItem(&wearing, false));
  EXPECT_TRUE(PetDegreeTool::IsCanWearDegreeItem(&wearing, true)) << "item 12 can be composed";
  EXPECT_TRUE(PetDegreeTool::IsCanComposeDegreeItem(12));
  EXPECT_FALSE(PetDegreeTool::IsCanComposeDegreeItem(11));

  // Raising: star, level, gold, then every item worn; each case fails only its own test.
  holdings->gold = 100;
  // The required values are level 10, star 2, 100 gold and both items. Each refused case misses
  // exactly one of them by the smallest step; the last lists the worn items in reverse to show
  // that their order is irrelevant.
  const struct {
    const char* what;
    pb::MsgPetInfo pet;
    std::uint64_t gold;
    bool can;
  } cases[] = {
      {"star 1 of 2", Water(10, 1, {11, 12}), 100, false},
      {"level 9 of 10", Water(9, 2, {11, 12}), 100, false},
      {"gold 99 of 100", Water(10, 2, {11, 12}), 99, false},
      {"item 12 not worn", Water(10, 2, {11}), 100, false},
      {"everything met", Water(10, 2, {12, 11}), 100, true},
  };
  for (const auto& c : cases) {
    // The purse is built afresh inside each call, so setting the gold here is enough.
    holdings->gold = c.gold;
    EXPECT_EQ(PetDegreeTool::IsPetCanUpDegree(&c.pet), c.can) << c.what;
  }
  // A row without items passes the last test; no row or species fails the first.
  holdings->gold = 100;
  pb::MsgPetInfo bare = Water(10, 2, {});
  // The row of degree 1 has 0 in all six item columns, which counts as asking for no items, so a
  // pet wearing nothing can be raised.
  bare.set_degree(1);
  EXPECT_TRUE(PetDegreeTool::IsPetCanUpDegree(&bare));
  // The table ends at degree 1, so degree 2 finds no row.
  bare.set_degree(2);
  EXPECT_FALSE(PetDegreeTool::IsPetCanUpDegree(&bare));
  EXPECT_FALSE(PetDegreeTool::IsPetCanUpDegree(nullptr));

  // The red point: an egg never, else wearing (with composing) or raising.
  pb::MsgPetInfo egg = Water(10, 2, {11, 12});
  // Checked first without the flag: this pet can be raised, so the later false is due to the egg
  // flag alone.
  EXPECT_TRUE(PetDegreeTool::IsPetDegreeCanWearOrUp(&egg));
  egg.set_isegg(true);
  EXPECT_FALSE(PetDegreeTool::IsPetDegreeCanWearOrUp(&egg));
}

// Species 2 has rows for degrees 0 and 1 only; the other lookups each lack a different link in the
// chain from species to row.
TEST_F(PetDegreeToolTest, QualityFrames) {
  EXPECT_EQ(PetDegreeTool::GetPetDegreeQuality(2, 0), 3u);
  EXPECT_EQ(PetDegreeTool::GetPetDegreeQuality(2, 1), 4u);
  EXPECT_EQ(PetDegreeTool::GetPetDegreeQuality(2, 7), 0u) << "no degree row";
  EXPECT_EQ(PetDegreeTool::GetPetDegreeQuality(1, 0), 0u) << "species 1 has no water type";
  EXPECT_EQ(PetDegreeTool::GetPetDegreeQuality(999, 0), 0u) << "no species row";
  auto* go = engine::GameObject::Create("Frame");
  auto* sprite = go->AddComponent<engine::UISprite>();
  const struct {
    std::uint32_t quality;
    bool circle;
    const char* name;
  } cases[] = {{0, true, "JLJM_PetBg_Empty"}, {0, false, "JLJM_Icon_Bg2"}, {3, true, "PJ_3_1"}, {12, false, "PJ_12_2"}};
  // One sprite is used for all cases, so each call must replace the name set before it.
  for (const auto& c : cases) {
    PetDegreeTool::SetDressQualitySprite(sprite, c.quality, c.circle);
    EXPECT_EQ(sprite->spriteName, c.name) << c.quality << c.circle;
  }
  // The frame object is created in the engine's world, so the test removes it itself.
  engine::Destroy(go);
}

}  // namespace
