#include "battle/show/npc_battle_show_ctrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/animator.h"
#include "engine/render/material.h"
#include "engine/render/outline_highlighter.h"
#include "engine/render/renderer.h"
#include "engine/routine/routine.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_template.h"

namespace {

using engine::Color;

class NPCBattleShowCtrlTest : public ::testing::Test {
 protected:
  // An object with one material on a child's renderer and an animator knowing "IsShow".
  engine::GameObject* MakeShowObject() {
    engine::GameObject* go = engine::GameObject::Create("NpcShow");
    go->SetActive(false);
    engine::GameObject* body = engine::GameObject::Create("Body", go);
    body->AddComponent<engine::Renderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters.push_back({"IsShow", engine::AnimatorParameterType::Bool});
    body->AddComponent<engine::Animator>()->SetController(controller);
    return go;
  }
  Color Mask(const NPCBattleShowCtrl* show) const { return show->GetMatList().front()->GetColor(NPCBattleShowCtrl::kMaskColor); }

  engine::ManualClock clock{0.01f};
};

TEST_F(NPCBattleShowCtrlTest, ShowingTheObjectFlashesTheMaskInItsRhythmAndEndsTransparentBlack) {
  engine::GameObject* go = MakeShowObject();
  auto* show = go->AddComponent<NPCBattleShowCtrl>();
  go->SetActive(true);
  ASSERT_NE(go->GetComponent<engine::OutlineHighlighter>(), nullptr);
  EXPECT_TRUE(go->transform()->GetChild(0)->gameObject()->GetComponent<engine::Animator>()->GetBool("IsShow"));
  ASSERT_EQ(show->GetMatList().size(), 1u);
  // The mask's red, step by step of 0.01 s: white held 0.15 s, to black over 0.2 s, black for
  // 0.3 s, a white flash near 0.67 s, black again by 0.8 s (each wait may end a frame late).
  std::vector<float> red;
  for (int step = 0; step < 120; ++step) {
    red.push_back(Mask(show).r);
    clock.Step();
  }
  EXPECT_EQ(red[5], 1.0f);
  EXPECT_GT(red[27], 0.2f);
  EXPECT_LT(red[27], 0.8f);
  EXPECT_EQ(red[45], 0.0f);
  const auto flash = std::find(red.begin() + 45, red.end(), 1.0f);
  ASSERT_NE(flash, red.end());
  EXPECT_GE(flash - red.begin(), 66);
  EXPECT_LE(flash - red.begin(), 74);
  EXPECT_EQ(red[95], 0.0f);
  EXPECT_EQ(Mask(show), Color(0, 0, 0, 0));
  // Showing again collects the materials once more.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(show->GetMatList().size(), 2u);
}

TEST_F(NPCBattleShowCtrlTest, AFadeReachesItsEndColourOnTheFirstFrameAtItsLengthAndTheOutlineFadesToItsColour) {
  engine::GameObject* go = MakeShowObject();
  auto* show = go->AddComponent<NPCBattleShowCtrl>();
  go->SetActive(true);
  for (int i = 0; i < 100; ++i) clock.Step();
  engine::RoutineHandle fade = engine::StartRoutine(show->FadeToWhite(0.1f), show);
  for (int i = 0; i < 9; ++i) clock.Step();
  EXPECT_NE(Mask(show), show->maskWhite);
  EXPECT_TRUE(fade.IsRunning());
  for (int i = 0; i < 2; ++i) clock.Step();
  EXPECT_EQ(Mask(show), show->maskWhite);
  EXPECT_FALSE(fade.IsRunning());

  engine::StartRoutine(show->ShowOutline(0.2f), show);
  EXPECT_EQ(show->GetMatList().front()->GetFloat(NPCBattleShowCtrl::kGlowScale), 0.0f);
  for (int i = 0; i < 10; ++i) clock.Step();
  const auto& outline = go->GetComponent<engine::OutlineHighlighter>()->constantColor();
  ASSERT_TRUE(outline);
  EXPECT_NEAR(outline->r, 0.5f, 0.06f);  // half way from white to cyan
  EXPECT_EQ(outline->g, 1.0f);
  for (int i = 0; i < 20; ++i) clock.Step();
  EXPECT_NEAR(go->GetComponent<engine::OutlineHighlighter>()->constantColor()->r, 0.0f, 0.06f);
}

// A model template may carry the show switched off with its own colours: nothing flashes until it
// is enabled, and each enabling starts one show that ends on the template's dark colour.
TEST_F(NPCBattleShowCtrlTest, ATemplateCarriesTheShowSwitchedOffWithItsColours) {
  NPCBattleShowCtrl::RegisterComponentTypes();
  engine::GameObject* go = engine::UITemplate::Instantiate(
      R"({"name": "Trainer", "components": [{"type": "NPCBattleShowCtrl", "enabled": false, "maskBlack": [0.2, 0, 0, 1]}]})",
      nullptr, "test");
  ASSERT_NE(go, nullptr);
  auto* show = go->GetComponent<NPCBattleShowCtrl>();
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->maskBlack, Color(0.2f, 0, 0, 1));
  EXPECT_EQ(show->maskWhite, Color(1, 1, 1, 1));
  for (int step = 0; step < 10; ++step) clock.Step();
  EXPECT_EQ(show->GetShowsStarted(), 0u);
  EXPECT_FALSE(show->IsShowing());
  engine::GameObject::Create("Body", go)->AddComponent<engine::Renderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
  show->SetEnabled(true);
  EXPECT_EQ(show->GetShowsStarted(), 1u);
  EXPECT_TRUE(show->IsShowing());
  for (int step = 0; step < 120 && show->IsShowing(); ++step) clock.Step();
  EXPECT_FALSE(show->IsShowing());
  EXPECT_EQ(Mask(show), Color(0.2f, 0, 0, 1));
}

}  // namespace
