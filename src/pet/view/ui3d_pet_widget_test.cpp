/*
 * Shows pets on a real stage over small made-up config tables and the content folder's models. The
 * fixture fills the pet table and one effect row before each test; the tests then step the clock
 * to see what changes after a frame and count the effect objects under the model's hit point.
 */
#include "pet/view/ui3d_pet_widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/framework/config_test_support.h"
#include "config/framework/config_utility.h"
#include "config/tables/pet_config_test_support.h"
#include "config/tables/skill_config.h"
#include "engine/core/transform.h"
#include "engine/render/animator.h"
#include "pet/view/pet_color.h"
#include "pet/view/pet_view_test_support.h"
#include "ui/widgets/widget_template_components.h"
#include "world/actor/actor_template_components.h"

namespace {

// Species 4 and 5 wear shipped models; species 6 names a model that does not exist.
class UI3dPetWidgetTest : public PetViewTest {
 protected:
  void SetUp() override {
    PetViewTest::SetUp();
    RegisterActorTemplateComponents();
    RegisterWidgetTemplateComponents();
    using C = pet_config_test::Cells;
    ConfigUtility::FilleConfig<int32_t, PetConfig>(
        pet_config_test::PetText({C{{"ID", "4"}, {"ResourceName", "m_kindlamb"}}, C{{"ID", "5"}, {"ResourceName", "m_blazeram"}},
                                  C{{"ID", "6"}, {"ResourceName", "m_nowhere"}}}),
        PetConfigMgr::Instance().config, "pet");
    // The row id must equal kShinyEffectId, or AddShinyEffect finds no effect.
    Effects({{"19200", "pet", "fx_shiny_sparkle"}});
  }
  // Refills the effect table; an empty row list stands for a client without the sparkle's row.
  static void Effects(const std::vector<std::vector<std::string>>& rows) {
    ConfigUtility::FilleConfig<int32_t, EffectConfig>(Tsv({"ID", "EffectFolder", "EffectName"}, rows),
                                                      EffectConfigMgr::Instance().config, "Effect");
  }
  // Counts the children of the hit point. Needs a shown model: GetModelGameObject must not be null
  // here.
  static std::size_t Sparkles(const UI3dPetWidget& w) {
    engine::Transform* hit = w.GetModelGameObject()->transform()->Find("EffectPos/Hit");
    return hit == nullptr ? 0 : static_cast<std::size_t>(hit->childCount());
  }
  static UICreatePetInfo Shiny(std::uint32_t id) { return UICreatePetInfo{id, ePetSexType::ePST_Male, true}; }
};

TEST_F(UI3dPetWidgetTest, APetShowsUnderItsAnchorAndTurnsToTheCameraOneFrameLater) {
  UI3dPetWidget stage(engine::Vector3(0.0f, -1.0f, 0.0f), 2.0f);
  ASSERT_NE(stage.GetPetPosTs(), nullptr);
  EXPECT_FLOAT_EQ(stage.GetPetPosTs()->localScale().x, 2.0f);
  stage.ShowPet(UICreatePetInfo{4, ePetSexType::ePST_Male, false}, engine::Color::white());
  EXPECT_EQ(stage.GetModelGameObject(), nullptr);  // a hidden stage shows nothing
  stage.SetVisible(true);
  stage.ShowPet(UICreatePetInfo{4, ePetSexType::ePST_Male, false}, engine::Color::white());
  engine::GameObject* model = stage.GetModelGameObject();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->parent(), stage.GetPetPosTs()->gameObject());
  // Still hidden: the delayed action has not run yet.
  EXPECT_FALSE(model->activeSelf());
  EXPECT_FALSE(model->GetComponent<engine::Animator>()->enabled());
  EXPECT_NE(model->GetComponent<PetColor>(), nullptr);
  clock.Step();
  EXPECT_TRUE(model->activeSelf());
  // DeltaAngle treats 200 and -160 degrees as the same turn, so the check does not depend on how
  // the angle is stored.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0, model->transform()->localEulerAngles().y), -160, 1e-3);
  // A model cleared before its frame is not brought back.
  stage.ShowPet(UICreatePetInfo{5, ePetSexType::ePST_Male, false}, engine::Color::white());
  // Hiding the stage drops the model while its delayed action is still pending.
  stage.SetVisible(false);
  clock.Step();
  EXPECT_EQ(stage.GetModelGameObject(), nullptr);
  stage.SetVisible(true);
  stage.ShowPet(UICreatePetInfo{6, ePetSexType::ePST_Male, false}, engine::Color::white());
  EXPECT_EQ(stage.GetModelGameObject(), nullptr);
}

TEST_F(UI3dPetWidgetTest, TheShinySparkleComesOncePerSpeciesInARow) {
  UI3dPetWidget stage(engine::Vector3::zero());
  stage.SetVisible(true);
  // The order matters: each row depends on the last shiny species left by the rows before it. The
  // plain species 5 leaves 4 remembered, so the next shiny 4 gets none.
  const struct {
    UICreatePetInfo pet;
    std::size_t sparkles;
  } steps[] = {
      {Shiny(4), 1},
      {Shiny(4), 0},  // the same species again
      {UICreatePetInfo{5, ePetSexType::ePST_Male, false}, 0},
      {Shiny(4), 0},  // a plain pet between does not count
      {Shiny(5), 1},
      {Shiny(4), 1},
  };
  for (const auto& s : steps) {
    stage.ShowPet(s.pet, engine::Color::white());
    ASSERT_NE(stage.GetModelGameObject(), nullptr);
    EXPECT_EQ(Sparkles(stage), s.sparkles) << s.pet.petCfgId;
  }
  // With the row gone, species 5 gets no sparkle and 4 stays remembered, because the id is stored
  // only after the effect is made.
  Effects({});
  stage.ShowPet(Shiny(5), engine::Color::white());
  EXPECT_EQ(Sparkles(stage), 0u);
  EXPECT_EQ(stage.GetLastShinyPetCfgId(), 4u);
}

}  // namespace
