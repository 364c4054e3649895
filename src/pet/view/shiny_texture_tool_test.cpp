/*
 * Drives the sparkle with a manual clock and compares the texture's picture name slot by slot.
 * Each test gets a fresh texture under an icon object; the shared static state is emptied
 * afterwards. The restart test uses a second texture, stopped and started the plain way, as the
 * yardstick for RestartShiny.
 */
#include "pet/view/shiny_texture_tool.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "pet/view/pet_view_test_support.h"

namespace {

class ShinyTextureToolTest : public PetViewTest {
 protected:
  void SetUp() override {
    PetViewTest::SetUp();
    icon = engine::GameObject::Create("PetIcon");
    texture = ShinyTextureTool::CreateTo(icon, 7, 40, 30);
  }
  void TearDown() override {
    // Both containers are static and would carry routines and pictures into the next test.
    ShinyTextureTool::shinyRoutines.clear();
    ShinyTextureTool::textures.clear();
    PetViewTest::TearDown();
  }

  engine::GameObject* icon = nullptr;
  engine::UITexture* texture = nullptr;
};

TEST_F(ShinyTextureToolTest, MadeUnderItsParentWithTheWholePicture) {
  EXPECT_EQ(texture->gameObject()->name(), "ShinyTexture");
  EXPECT_EQ(texture->gameObject()->parent(), icon);
  EXPECT_EQ(texture->depth, 7);
  EXPECT_EQ(texture->width(), 40);
  EXPECT_EQ(texture->height(), 30);
  EXPECT_EQ(texture->uvRect.width, 1.0f);
  EXPECT_EQ(texture->uvRect.height, 1.0f);
}

TEST_F(ShinyTextureToolTest, ThirtySlotsOfATenthTwentyPicturesThenBlank) {
  ShinyTextureTool::StartShiny(texture);
  ShinyTextureTool::StartShiny(texture);  // one animation per texture
  EXPECT_EQ(ShinyTextureTool::shinyRoutines.size(), 1u);
  // Checked before any clock step: the first picture is up as soon as the start returns.
  EXPECT_EQ(texture->mainTexture, "shinyeaseout0001");
  // Halfway into each slot from here on, so no step lands on a slot boundary.
  clock.Step(0.05f);
  for (int slot = 1; slot < 32; ++slot) {
    clock.Step(0.1f);
    // Slot 31 wraps to 1 and expects picture 0002 again, so the loop covers one full cycle and the
    // start of the next.
    const int picture = slot % 30;
    if (picture < 20) {
      char name[32];
      std::snprintf(name, sizeof name, "shinyeaseout%04d", picture + 1);
      EXPECT_EQ(texture->mainTexture, name) << slot;
    } else {
      EXPECT_EQ(texture->mainTexture, "") << slot;
    }
  }
  // The second cycle reused the loaded pictures instead of adding to the list.
  EXPECT_EQ(ShinyTextureTool::textures.size(), 20u);
}

TEST_F(ShinyTextureToolTest, HidingTheParentEndsTheAnimationSoALaterStartIsFresh) {
  ShinyTextureTool::StartShiny(texture);
  clock.Step(0.05f);
  clock.StepFrames(3, 0.1f);
  EXPECT_EQ(texture->mainTexture, "shinyeaseout0004");
  // Only the parent is hidden, so the routine has to notice it through the hierarchy.
  icon->SetActive(false);
  clock.Step(0.1f);
  EXPECT_FALSE(ShinyTextureTool::IsShining(texture));
  EXPECT_FALSE(texture->gameObject()->activeSelf());
  icon->SetActive(true);
  ShinyTextureTool::StartShiny(texture);
  EXPECT_TRUE(ShinyTextureTool::IsShining(texture));
  EXPECT_EQ(texture->mainTexture, "shinyeaseout0001");
}

// Lets a test run code inside the update pass of a frame.
class RunsInUpdate : public engine::Behaviour {
 public:
  std::function<void()> action;

 protected:
  void Update() override {
    if (action) action();
  }
};

// A restart, from a frame's update pass (before the routines step) or between frames, shows what
// a stop and a fresh start show, frame by frame.
TEST_F(ShinyTextureToolTest, ARestartStepsAsAStopAndAFreshStart) {
  engine::UITexture* other = ShinyTextureTool::CreateTo(icon, 7, 40, 30);
  auto* updater = engine::GameObject::Create("Updater")->AddComponent<RunsInUpdate>();
  for (const bool inUpdate : {true, false}) {
    SCOPED_TRACE(inUpdate ? "restart in an update" : "restart between frames");
    ShinyTextureTool::StartShiny(texture);
    ShinyTextureTool::StartShiny(other);
    // Seven frames in, both animations are past their first picture, so a restart that failed to
    // rewind would show.
    clock.StepFrames(7, 0.1f);
    const auto restartBoth = [&] {
      ShinyTextureTool::RestartShiny(texture);
      ShinyTextureTool::StopShiny(other);
      ShinyTextureTool::StartShiny(other);
    };
    if (inUpdate) {
      updater->action = restartBoth;
      clock.Step(0.06f);
      // Cleared after one step, or each later frame would restart again.
      updater->action = nullptr;
    } else {
      restartBoth();
    }
    // 40 frames of 0.07 s make 2.8 s, long enough to reach the blank slots.
    for (int frame = 0; frame < 40; ++frame) {
      EXPECT_EQ(texture->mainTexture, other->mainTexture) << frame;
      EXPECT_TRUE(texture->gameObject()->activeSelf());
      clock.Step(0.07f);
    }
    EXPECT_TRUE(ShinyTextureTool::IsShining(texture));
    ShinyTextureTool::StopShiny(texture);
    ShinyTextureTool::StopShiny(other);
  }
  // Without an animation a restart is a start.
  ShinyTextureTool::RestartShiny(texture);
  EXPECT_TRUE(ShinyTextureTool::IsShining(texture));
  EXPECT_EQ(texture->mainTexture, "shinyeaseout0001");
}

TEST_F(ShinyTextureToolTest, StopWithoutAnAnimationOnlyHides) {
  ShinyTextureTool::StopShiny(texture);
  EXPECT_FALSE(texture->gameObject()->activeSelf());
  EXPECT_TRUE(ShinyTextureTool::shinyRoutines.empty());
  ShinyTextureTool::StartShiny(texture);
  ShinyTextureTool::StopShiny(texture);
  EXPECT_FALSE(ShinyTextureTool::IsShining(texture));
  const std::string shown = texture->mainTexture;
  // Shown again, so an unchanged picture proves the routine was stopped and not just that its
  // object was hidden.
  texture->gameObject()->SetActive(true);
  clock.StepFrames(5, 0.1f);
  EXPECT_EQ(texture->mainTexture, shown);  // the stopped animation no longer steps
}

}  // namespace
