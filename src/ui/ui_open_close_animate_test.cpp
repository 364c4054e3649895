/*
 * Steps a one-second animation by quarter seconds to check its start, its middle and its end.
 */
#include "ui/ui_open_close_animate.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/time/clock.h"

namespace {

TEST(UIOpenCloseAnimateTest, OpensHalfwayAtHalfTimeRoundingHalvesToEvenAndReportsTheEnd) {
  engine::ManualClock clock{0.25f};
  engine::GameObject* go = engine::GameObject::Create("Panel");
  auto* sprite = go->AddComponent<engine::UISprite>();
  auto* anim = go->AddComponent<UIOpenCloseAnimate>();
  anim->changeSizeSprite = sprite;
  anim->closeSize = engine::Vector2(2, 4);
  anim->openSize = engine::Vector2(3, 3);
  anim->closePos = engine::Vector3(0, 0, 0);
  anim->changePosSprite = sprite;
  anim->openPos = engine::Vector3(10, 0, 0);
  int finished = 0;
  bool last = false;
  anim->OnAnimateFinishedAction.Add([&](bool open) {
    ++finished;
    last = open;
  });
  anim->isOpen = false;
  anim->isOpen = true;  // flipped twice before a frame: nothing starts
  clock.Step();
  EXPECT_FALSE(anim->IsAnimated());
  // Leaves the panel closed, so setting isOpen next counts as a change.
  anim->Reset();
  EXPECT_EQ(finished, 0);
  anim->isOpen = true;
  clock.Step();  // starts at this frame's time
  // The starting frame has elapsed 0, so two steps reach 0.5: width 2 + 0.5 = 2.5, height 4 - 0.5
  // = 3.5, x 5.
  clock.StepFrames(2);
  EXPECT_EQ(sprite->width(), 2);   // 2.5 to even
  EXPECT_EQ(sprite->height(), 4);  // 3.5 to even
  EXPECT_EQ(sprite->transform()->localPosition(), engine::Vector3(5, 0, 0));
  // Elapsed 1.0 is no longer below animateSeconds, which ends the run.
  clock.StepFrames(2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(last);
  EXPECT_EQ(sprite->width(), 3);
}

}  // namespace
