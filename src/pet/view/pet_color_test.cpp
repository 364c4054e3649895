/*
 * Checks the tint on a model of three parts, mostly by reading the materials back. The tests go
 * from plain tints and skipped writes through replaced materials to timed fades and the twinkle
 * that drives the same component. Stepping the test clock runs the frames, so each timing follows
 * from the step sizes.
 */
#include "pet/view/pet_color.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "pet/view/pet_twinkle.h"
#include "pet/view/pet_view_test_support.h"

namespace {

using engine::Color;

// A model whose body is tinted brown, whose hidden tail is tinted blue, and whose eyes have no
// colour property at all.
class PetColorTest : public PetViewTest {
 protected:
  void SetUp() override {
    PetViewTest::SetUp();
    model = engine::GameObject::Create("Model");
    body = AddRenderer("Body", kBrown);
    tail = AddRenderer("Tail", Color::blue());
    // Hidden before the component first looks, so the tests show that its search includes inactive
    // objects.
    tail->gameObject()->SetActive(false);
    engine::GameObject* eyes = engine::GameObject::Create("Eyes", model);
    eyes->AddComponent<engine::Renderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
    // Kept to check that tinting does not add the property to a material that lacks it.
    eyeMaterial = eyes->GetComponent<engine::Renderer>()->material();
    color = model->AddComponent<PetColor>();
  }

  // The colour is set before the component exists, so it is the one recorded as the part's own.
  engine::Renderer* AddRenderer(const std::string& name, Color own) {
    engine::GameObject* go = engine::GameObject::Create(name, model);
    auto material = std::make_shared<engine::Material>();
    material->SetColor("_Color", own);
    auto* r = go->AddComponent<engine::Renderer>();
    r->SetSharedMaterial(material);
    return r;
  }
  static Color Tint(engine::Renderer* r) { return r->material()->GetColor("_Color"); }

  static constexpr Color kBrown{0.5f, 0.3f, 0.1f, 1.0f};
  engine::GameObject* model = nullptr;
  engine::Renderer* body = nullptr;
  engine::Renderer* tail = nullptr;
  engine::Material* eyeMaterial = nullptr;
  PetColor* color = nullptr;
};

TEST_F(PetColorTest, TintReachesHiddenPartsAndWhiteRestoresEachOwnColour) {
  color->SetColor(Color::red());
  EXPECT_EQ(Tint(body), Color::red());
  EXPECT_EQ(Tint(tail), Color::red());
  EXPECT_FALSE(eyeMaterial->HasProperty("_Color"));
  color->SetColor(Color::white());
  EXPECT_EQ(Tint(body), kBrown);
  EXPECT_EQ(Tint(tail), Color::blue());
}

TEST_F(PetColorTest, TheColourAlreadyShownChangesNoMaterial) {
  color->SetColor(Color::red());
  // Changed behind the component's back: if the second red were written, it would cover this
  // green.
  body->material()->SetColor("_Color", Color::green());
  color->SetColor(Color::red());
  EXPECT_EQ(Tint(body), Color::green());
  // A wanted colour that differs from the shown one is applied on the next frame.
  color->color = Color::black();
  // The frame's Update sees color differ from curColor and applies it.
  clock.Step();
  EXPECT_EQ(Tint(body), Color::black());
}

// The tint remembers where it wrote each colour; a material put in place of the first, or one
// whose values were replaced by a copy, gets the next colour all the same.
TEST_F(PetColorTest, TintReachesAMaterialSwappedOrOverwrittenBetweenWrites) {
  // This first write fills the remembered place for both parts.
  color->SetColor(Color::red());
  auto swapped = std::make_shared<engine::Material>();
  swapped->SetColor("_Color", Color::green());
  // The new material has another address, which makes the remembered place stale.
  body->SetSharedMaterial(swapped);
  color->SetColor(Color::blue());
  EXPECT_EQ(Tint(body), Color::blue());

  // Assigning a copy keeps the material's address, so only the changed stamp tells that the
  // remembered place is stale.
  engine::Material other;
  other.SetColor("_Color", Color::green());
  *body->material() = other;
  color->SetColor(Color::black());
  EXPECT_EQ(Tint(body), Color::black());
  // The tint must land in the body's own values, not in the material they were copied from.
  EXPECT_EQ(other.GetColor("_Color"), Color::green());
  EXPECT_EQ(Tint(tail), Color::black());
  // The own colour belongs to the renderer, not the material: the body gets its first brown back
  // although its present material started out green.
  color->SetColor(Color::white());
  EXPECT_EQ(Tint(body), kBrown);
}

TEST_F(PetColorTest, FadeEndsExactlyOnTargetWhenFramesAreLate) {
  clock.Step();
  const engine::RoutineHandle fade = color->SetColorCO(Color::white(), Color::red(), 0.5f);
  EXPECT_EQ(color->curColor, Color::white());
  clock.Step(0.2f);
  // 0.2 s of 0.5 s is 0.4 of the way; the next step makes it 0.4 s, or 0.8.
  EXPECT_EQ(color->curColor, Color::Lerp(Color::white(), Color::red(), 0.4f));
  clock.Step(0.2f);
  EXPECT_EQ(color->curColor, Color::Lerp(Color::white(), Color::red(), 0.8f));
  clock.Step(0.3f);  // 0.7 s in: past the end
  EXPECT_EQ(Tint(body), Color::red());
  EXPECT_FALSE(fade.IsRunning());

  // Zero elapsed already reaches a limit of zero, so the loop ends before its first wait.
  color->SetColorCO(Color::red(), Color::blue(), 0.0f);  // no time: the target at once
  EXPECT_EQ(Tint(tail), Color::blue());
}

TEST_F(PetColorTest, TwinkleBlinksThreeTimesThenCallsItsActionOnceAndEndsWhite) {
  auto* twinkle = model->AddComponent<PetTwinkle>();
  int finished = 0;
  std::vector<Color> phases;
  std::vector<int> framesPerPhase;
  twinkle->Handle(Color::black(), [&] { ++finished; });
  for (int frame = 0; frame < 40; ++frame) {
    clock.Step(0.01f);
    // A phase is added only when the colour changes, so the list holds the sequence and the counts
    // hold how many frames each colour lasted.
    if (phases.empty() || !(phases.back() == color->curColor)) {
      phases.push_back(color->curColor);
      framesPerPhase.push_back(0);
    }
    ++framesPerPhase.back();
  }
  const Color w = Color::white();
  const Color b = Color::black();
  // Three blacks with white around them. The first and last whites are cut off by the start and
  // end of the watching, so the length check below skips them.
  EXPECT_EQ(phases, (std::vector<Color>{w, b, w, b, w, b, w}));
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(twinkle->isFinished);
  // Each colour phase, the last one too, stays up for 0.06 s.
  for (std::size_t i = 1; i + 1 < framesPerPhase.size(); ++i) EXPECT_NEAR(framesPerPhase[i], 6, 1) << i;
  EXPECT_EQ(Tint(body), kBrown);
}

TEST_F(PetColorTest, TwinkleRestartedMidRunDropsTheEarlierAction) {
  auto* twinkle = model->AddComponent<PetTwinkle>();
  std::vector<std::string> calls;
  twinkle->Handle(Color::black(), [&] { calls.push_back("first"); });
  // 0.1 s in, the first run is still blinking: its five inner phases alone take 0.3 s.
  clock.StepFrames(10, 0.01f);
  twinkle->Handle(Color::red(), [&] { calls.push_back("second"); });
  // Restarting puts the model back to white at once, before a frame passes.
  EXPECT_EQ(color->curColor, Color::white());
  bool sawRed = false;
  // 0.6 s is long enough for either run to end, so a missing "first" was dropped and is not just
  // late.
  for (int frame = 0; frame < 60; ++frame) {
    clock.Step(0.01f);
    sawRed = sawRed || color->curColor == Color::red();
  }
  EXPECT_TRUE(sawRed);
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

}  // namespace
