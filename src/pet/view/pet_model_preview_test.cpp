/*
 * Opens pet and radar previews through the real manager, with small config tables filled in for
 * each test. The pet tests check placement, the sparkle's memory and what is left after a failed
 * step; the radar tests check the drawing's scale and colour, closing, and a manager that makes
 * the wrong kind.
 */
#include "pet/view/pet_model_preview.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/framework/config_test_support.h"
#include "config/framework/config_utility.h"
#include "config/tables/pet_config_test_support.h"
#include "config/tables/skill_config.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "pet/view/ability_plane_preview.h"
#include "pet/view/pet_view_test_support.h"
#include "ui/widgets/ui_ability_effect.h"
#include "ui/widgets/widget_template_components.h"
#include "world/actor/actor_template_components.h"
#include "world/preview/model_preview_mgr.h"

namespace {

// Species 4 and 5 wear shipped models; species 6 names a model that does not exist.
class PetPreviewTest : public PetViewTest {
 protected:
  void SetUp() override {
    PetViewTest::SetUp();
    // The component builders are registered first, since the previews create objects from
    // templates.
    RegisterActorTemplateComponents();
    RegisterWidgetTemplateComponents();
    using C = pet_config_test::Cells;
    ConfigUtility::FilleConfig<int32_t, PetConfig>(
        pet_config_test::PetText({C{{"ID", "4"}, {"ResourceName", "m_kindlamb"}}, C{{"ID", "5"}, {"ResourceName", "m_blazeram"}},
                                  C{{"ID", "6"}, {"ResourceName", "m_nowhere"}}}),
        PetConfigMgr::Instance().config, "pet");
    // Only species 4 has a placement row; its angle of -150 and scale of 1.2 are the numbers
    // checked below.
    ConfigUtility::FilleConfig<uint32_t, PetPreviewConfig>(
        Tsv({"ID", "Position", "Euler", "Scale", "PlayerPosition", "PlayerEuler", "PlayerScale", "PositionInPlayerAndPet",
             "EulerInPlayerAndPet", "ScaleInPlayerAndPet"},
            {{"4", "0;-0.1;0", "0;-150;0", "1.2", "0;0;0", "0;0;0", "1", "0;0;0", "0;0;0", "1"}}),
        PetPreviewConfigMgr::Instance().config, "PetPreview");
    Effects({{"19200", "pet", "fx_shiny_sparkle"}});
    mgr.Init();
    // Set again for every test: the manager is one shared instance, and one test replaces the
    // radar's class.
    mgr.SetPreviewClass(ePMT_Pet, [](engine::GameObject* root) { return std::make_unique<PetModelPreview>(root); });
    mgr.SetPreviewClass(ePMT_AbilityPlane, [](engine::GameObject* root) { return std::make_unique<AbilityPlanePreview>(root); });
  }
  // Replaces the whole effect table; a call with no rows takes the sparkle's row away.
  static void Effects(const std::vector<std::vector<std::string>>& rows) {
    ConfigUtility::FilleConfig<int32_t, EffectConfig>(Tsv({"ID", "EffectFolder", "EffectName"}, rows),
                                                      EffectConfigMgr::Instance().config, "Effect");
  }
  // Counts what hangs on the hit anchor, where the sparkle goes. The preview must have a model; a
  // model without the anchor counts as 0.
  static std::size_t Sparkles(const ModelBasePreview* p) {
    engine::Transform* hit = p->GetModelGameObject()->transform()->Find("EffectPos/Hit");
    return hit == nullptr ? 0 : static_cast<std::size_t>(hit->childCount());
  }
  // Null when the manager makes no preview or one of another kind.
  PetModelPreview* Open(CreateModelPreviewInfo& info) {
    return dynamic_cast<PetModelPreview*>(mgr.CreateModelPreview(&info, 1.0f));
  }

  ModelPreviewMgr& mgr = ModelPreviewMgr::Instance();
};

TEST_F(PetPreviewTest, ThePetStandsStillWhereItsPreviewRowPutsIt) {
  // Species 4, sex 1, not shiny.
  CreateModelPreviewInfo info(ePMT_Pet, 4, 1, 0);
  PetModelPreview* preview = Open(info);
  ASSERT_NE(preview, nullptr);
  engine::GameObject* model = preview->GetModelGameObject();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->parent(), preview->GetGameObject());
  EXPECT_FALSE(model->GetComponent<engine::Animator>()->enabled());
  EXPECT_FLOAT_EQ(preview->GetBaseScale(), 1.2f);
  // The row's -150 degrees reads back as 360 - 150 = 210.
  EXPECT_NEAR(model->transform()->localEulerAngles().y, 210.0f, 1e-3f);
  EXPECT_EQ(Sparkles(preview), 0u);
  // An effect goes under the model's origin anchor.
  engine::GameObject* effect = preview->AddEffect(*engine::GameObject::Create("fx"));
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->parent()->name(), "Origin");
}

TEST_F(PetPreviewTest, TheShinySparkleIsAddedOncePerSpecies) {
  CreateModelPreviewInfo first(ePMT_Pet, 4, 1, 1);
  PetModelPreview* preview = Open(first);
  ASSERT_NE(preview, nullptr);
  // A shiny pet wears a model of its own, not a recoloured plain one.
  EXPECT_EQ(preview->GetModelGameObject()->name(), "m_kindlambFlash(Clone)");
  EXPECT_EQ(Sparkles(preview), 1u);
  EXPECT_EQ(preview->lastShinyPetCfgId, 4u);
  // The same species again on the same preview: no second sparkle on the new model.
  preview->CreateModelPreview(first);
  // The remembered species is already 4, so the build stops before the effect; the count is that
  // of the newly built model.
  EXPECT_EQ(Sparkles(preview), 0u);
  CreateModelPreviewInfo other(ePMT_Pet, 5, 2, 1);
  // Species 5 differs from the remembered 4, so it gets its sparkle and takes over the memory.
  preview->CreateModelPreview(other);
  EXPECT_EQ(Sparkles(preview), 1u);
  EXPECT_EQ(preview->lastShinyPetCfgId, 5u);
}

TEST_F(PetPreviewTest, AMissingPieceIsLoggedWithTheSpeciesAndWhatWasBuiltStays) {
  engine::log::Capture log;
  CreateModelPreviewInfo missingModel(ePMT_Pet, 6, 1, 0);
  PetModelPreview* empty = Open(missingModel);
  ASSERT_NE(empty, nullptr);
  // The build fails before a model is stored, yet the preview itself is still made.
  EXPECT_EQ(empty->GetModelGameObject(), nullptr);
  EXPECT_TRUE(log.Contains("pet preview of species 6"));
  // With the table empty, the next shiny build fails only after its model is in place.
  Effects({});
  CreateModelPreviewInfo shiny(ePMT_Pet, 4, 1, 1);
  PetModelPreview* preview = Open(shiny);
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(preview->GetModelGameObject(), nullptr);  // the model stays without its sparkle
  EXPECT_EQ(Sparkles(preview), 0u);
  // Still 0, because the species is recorded only once its sparkle exists.
  EXPECT_EQ(preview->lastShinyPetCfgId, 0u);
  EXPECT_TRUE(log.Contains("pet preview of species 4: no effect row 19200"));
  // No species row: nothing is built and nothing is wrong.
  CreateModelPreviewInfo unknown(ePMT_Pet, 77, 1, 0);
  // The species check returns before the build starts, so the preview opens with no model.
  EXPECT_EQ(Open(unknown)->GetModelGameObject(), nullptr);
}

TEST_F(PetPreviewTest, TheRadarPreviewShowsTheTemplateInItsColourAndScale) {
  engine::GameObject* go = engine::GameObject::Create("Radar");
  auto* texture = go->AddComponent<engine::UITexture>();
  // The scale goes out as the whole number 120 and comes back as 120.0 on the drawing.
  AbilityPlanePreview* preview = AbilityPlanePreview::GetAbilityPlanePreview(texture, 256, 120.0f);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->GetModelGameObject()->name(), "Ability");
  EXPECT_EQ(preview->GetCamera()->transform()->localPosition(), engine::Vector3(0, 0, -3));
  UIAbilityEffect* radar = preview->GetAbilityEffect();
  ASSERT_NE(radar, nullptr);
  EXPECT_FLOAT_EQ(radar->Scale, 120.0f);
  // The factory has already set this colour, without a call from the test.
  EXPECT_EQ(radar->GetComponent<engine::Renderer>()->material()->GetColor("_Color"), AbilityPlanePreview::kRadarColor);
  preview->SetColor(engine::Color::red());
  EXPECT_EQ(radar->GetComponent<engine::Renderer>()->material()->GetColor("_Color"), engine::Color::red());
  // The requested size ends up as the width of the texture.
  EXPECT_EQ(texture->width(), 256);
  // The preview keeps its own request: closing it later needs nothing of the caller.
  ModelBasePreview* base = preview;
  mgr.Close(base);
  EXPECT_EQ(mgr.GetPreviewCount(), 0u);
  // Closing also takes the picture off the texture, which itself lives on.
  EXPECT_EQ(texture->renderTexture, nullptr);
}

TEST_F(PetPreviewTest, NoRadarWhenTheManagerMakesAnotherKind) {
  // The pet preview now gets the radar's request and reads its scale of 1 as species 1. That
  // species has no row here, so it builds no model.
  mgr.SetPreviewClass(ePMT_AbilityPlane, [](engine::GameObject* root) { return std::make_unique<PetModelPreview>(root); });
  EXPECT_EQ(AbilityPlanePreview::GetAbilityPlanePreview(nullptr, 128, 1.0f), nullptr);
  // The factory must close the preview it cannot use; returning null alone would leave the count
  // at 1.
  EXPECT_EQ(mgr.GetPreviewCount(), 0u);
}

}  // namespace
