/*
 * Checks the PetTool helpers that work on built models, sprites and protobuf records. The fixture
 * loads two species into the pet table, and the last test fills the ability and message tables
 * itself before it reads them. Tables live in the config managers' shared instances, which PetTool
 * looks up by id. Missing input is tested beside the normal case, so the expected fallbacks (null,
 * an empty string, the normal type) are part of the contract.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/framework/config_test_support.h"
#include "config/framework/config_utility.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config_test_support.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/text_config.h"
#include "engine/core/transform.h"
#include "engine/render/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_widget.h"
#include "pet/tools/pet_tool.h"
#include "pet/view/pet_view_test_support.h"
#include "proto/fight.pb.h"
#include "proto/pet.pb.h"
#include "world/actor/actor_template_components.h"

namespace {

// Species 4 wears the shipped model of "m_kindlamb"; species 9 names a model that does not exist.
class PetToolModelTest : public PetViewTest {
 protected:
  void SetUp() override {
    PetViewTest::SetUp();
    RegisterActorTemplateComponents();
    using C = pet_config_test::Cells;
    ConfigUtility::FilleConfig<int32_t, PetConfig>(
        pet_config_test::PetText({C{{"ID", "4"}, {"ResourceName", "m_kindlamb"}, {"Rank", "ePR_Blue"}},
                                  C{{"ID", "9"}, {"ResourceName", "m_nowhere"}}}),
        PetConfigMgr::Instance().config, "pet");
  }
};

TEST_F(PetToolModelTest, ModelOfTheSpeciesForItsShininess) {
  engine::GameObject* normal = PetTool::CreatePetObjectSkin(4, ePetSexType::ePST_Male, false);
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->name(), "m_kindlamb(Clone)");
  engine::GameObject* shiny = PetTool::CreatePetObjectSkin(4, ePetSexType::ePST_Female, true);
  ASSERT_NE(shiny, nullptr);
  EXPECT_EQ(shiny->name(), "m_kindlambFlash(Clone)");
  // The anchors the effects and the battle actor look for.
  engine::GameObject* hit = PetTool::GetPetEffectPosGO(normal, eSkillEffectPos::eSEP_Hit);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name(), "Hit");
  // The animator sits on the child that carries the model's name, not on the clone's root, so code
  // that wants it must go down one level.
  EXPECT_NE(normal->transform()->Find("m_kindlamb")->gameObject()->GetComponent<engine::Animator>(), nullptr);

  // Species 9 fails at the model and species 77 at the table row. Both come back as null, so a
  // caller needs a single check.
  EXPECT_EQ(PetTool::CreatePetObjectSkin(9, ePetSexType::ePST_Male, false), nullptr);
  EXPECT_EQ(PetTool::CreatePetObjectSkin(77, ePetSexType::ePST_Male, false), nullptr);
}

TEST_F(PetToolModelTest, SetColorReachesEveryRendererWithAMaterial) {
  engine::GameObject* model = PetTool::CreatePetObjectSkin(4, ePetSexType::ePST_Male, false);
  ASSERT_NE(model, nullptr);
  // An inactive child with a material: SetColor has to reach inactive objects too, or a part
  // switched on later would keep its old colour.
  engine::GameObject* hidden = engine::GameObject::Create("Hidden", model);
  hidden->AddComponent<engine::Renderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
  hidden->SetActive(false);
  // A renderer without a material must be passed over, and the loop below expects it to have none
  // afterwards either.
  engine::GameObject::Create("Bare", model)->AddComponent<engine::Renderer>();
  PetTool::SetColor(model, engine::Color::red());
  // The true argument includes inactive objects; without it "Hidden" would drop out and its colour
  // would go unchecked.
  for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true)) {
    if (r->gameObject()->name() == "Bare") {
      EXPECT_EQ(r->sharedMaterial(), nullptr);
    } else {
      EXPECT_EQ(r->material()->GetColor("_Color"), engine::Color::red()) << r->gameObject()->name();
    }
  }
}

TEST_F(PetToolModelTest, StarAndRankSpritesComeFromTheirAtlas) {
  engine::GameObject* go = engine::GameObject::Create("Star");
  auto* sprite = go->AddComponent<engine::UISprite>();
  ASSERT_NE(PetTool::GetUI17Atlas(), nullptr);
  // A scale other than 1 shows whether setting a picture disturbs it; the loop checks x again
  // after each star.
  go->transform()->SetLocalScale(engine::Vector3(0.8f, 0.8f, 1.0f));
  struct Case {
    std::uint32_t star;
    const char* name;
    std::int32_t width;
  };
  // The shipped star pictures widen with their star count.
  for (const Case& c : {Case{0, "XXXG_hui1", 24}, Case{7, "XXXG_lv1", 24}, Case{9, "XXXG_lv3", 68},
                        Case{31, "XXXG_huang6", 134}}) {
    // One sprite takes the pictures in turn, so its width must follow each new one: 24 for one
    // star plus 22 for each further star, which gives 68 for three and 134 for six.
    PetTool::SetPetStarSprite(sprite, c.star);
    EXPECT_EQ(sprite->spriteName, c.name);
    EXPECT_TRUE(sprite->isValid()) << c.name;
    EXPECT_EQ(sprite->atlas.Get(), PetTool::GetUI17Atlas());
    EXPECT_EQ(sprite->width(), c.width) << c.name;
    EXPECT_EQ(sprite->height(), 24) << c.name;
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.8f) << c.name;
  }
  // This overload takes the species row, while the one below takes the rank directly. The flag
  // picks the long picture name when true and the short one when false.
  PetTool::SetPetRankSprite(sprite, PetConfigMgr::Instance().GetConfig(4), true);
  EXPECT_EQ(sprite->spriteName, "XXXG_xiyou");
  EXPECT_TRUE(sprite->isValid());
  PetTool::SetPetRankSprite(sprite, ePetRank::ePR_Orange, false);
  EXPECT_EQ(sprite->spriteName, "XXXG_chuan");
  PetTool::SetPetStarSprite(nullptr, 3);  // nothing to set
}

TEST_F(PetToolModelTest, SmallAnswers) {
  ConfigUtility::FilleConfig<ePetAbilityType, PetAbilityConfig>(
      Tsv({"ID", "Name", "Describe", "FightPower"}, {{"31", "Ember Coat", "", "1"}, {"12", "Quick Hoof", "", "1"}}),
      PetAbilityConfigMgr::Instance().config, "PetAbility");
  ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\nNpcFightUI_NoRecommendAttr\tNothing held\n",
                                                        MessageConfigMgr::Instance().config, "Message");
  const auto a = static_cast<ePetAbilityType>(31);
  const auto b = static_cast<ePetAbilityType>(12);
  // The expected text follows list order, 31 before 12, not id order.
  const std::vector<ePetAbilityType> one{a}, two{a, b}, none;
  EXPECT_EQ(PetTool::GetAbilityString(&one), "Ember Coat");
  EXPECT_EQ(PetTool::GetAbilityString(&two), "Ember Coat,Quick Hoof");
  EXPECT_EQ(PetTool::GetAbilityString(&none), "");
  EXPECT_EQ(PetTool::GetAbilityString(nullptr), "");

  pb::MsgPetInfo kindlamb, other, unknown;
  kindlamb.set_petcfgid(4);
  other.set_petcfgid(9);
  unknown.set_petcfgid(77);
  // The repeat is not adjacent, so comparing neighbours alone would miss it.
  const std::vector<const pb::MsgPetInfo*> twice{&kindlamb, &other, &kindlamb};
  // Species 77 has no row and stands first; the expected answer is then false even though species
  // 4 follows twice.
  const std::vector<const pb::MsgPetInfo*> unknownFirst{&unknown, &kindlamb, &kindlamb};
  const std::vector<const pb::MsgPetInfo*> distinct{&kindlamb, &other};
  EXPECT_TRUE(PetTool::IsHaveDuplicatePet(&twice));
  EXPECT_FALSE(PetTool::IsHaveDuplicatePet(&unknownFirst));
  EXPECT_FALSE(PetTool::IsHaveDuplicatePet(&distinct));

  EXPECT_EQ(PetTool::GetCarryItemString(&kindlamb), "Nothing held");
  kindlamb.set_carryitemid(5555);  // no such item row
  EXPECT_EQ(PetTool::GetCarryItemString(&kindlamb), "Nothing held");
  EXPECT_FALSE(PetTool::IsPetHoldRune(&kindlamb));
  // An empty rune entry is enough: the answer depends on the entry being present, not on its
  // content.
  kindlamb.add_runedata();
  EXPECT_TRUE(PetTool::IsPetHoldRune(&kindlamb));
  kindlamb.add_petextraattrsystem()->set_extraattrtype(3);
  // Addresses are compared because the result points into the message's own list, so it must not
  // outlive that list or a change to it.
  EXPECT_EQ(PetTool::GetPetExtraAttrSystem(&kindlamb.petextraattrsystem(), 3), &kindlamb.petextraattrsystem(0));
  EXPECT_EQ(PetTool::GetPetExtraAttrSystem(&kindlamb.petextraattrsystem(), 4), nullptr);
  pb::FightPet fighter;
  EXPECT_EQ(PetTool::GetPetTypeByFightPetInfo(&fighter), ePetType::ePT_Normal);
  fighter.set_isshiny(true);
  EXPECT_EQ(PetTool::GetPetTypeByFightPetInfo(&fighter), ePetType::ePT_Shiny);
  EXPECT_EQ(PetTool::GetPetTypeByFightPetInfo(nullptr), ePetType::ePT_Normal);
}

}  // namespace
