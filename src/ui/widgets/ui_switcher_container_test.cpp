/*
 * Builds a small object tree with the names the container looks up, then records the pages it
 * reports and the points it lights. Time comes from a manual clock, and the test calls Run itself
 * as an owner would.
 */
#include "ui/widgets/ui_switcher_container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/clock.h"

namespace {

engine::GameObject* MakeSwitcher(std::int32_t points) {
  engine::GameObject* root = engine::GameObject::Create("Switcher");
  for (std::int32_t n = 1; n <= points; ++n) {
    engine::GameObject* point = engine::GameObject::Create("Point" + std::to_string(n) + "Widget", root);
    engine::GameObject::Create("SelectedSprite", point);
  }
  return root;
}

TEST(UISwitcherContainerTest, PagesCycleThroughWrappingPointsEverySwitchInterval) {
  engine::ManualClock clock{0.5f};
  std::vector<std::int32_t> pages;
  std::vector<std::int32_t> points;
  // Still null while the constructor reports page 0, since the switcher is not finished then. That
  // is why points ends up one entry shorter than pages.
  UISwitcherContainer* s = nullptr;
  UISwitcherContainer switcher(MakeSwitcher(3), 3, 2.0f, [&](std::int32_t page) {
    pages.push_back(page);
    if (s != nullptr) points.push_back(s->GetCurIndex());
  });
  s = &switcher;
  EXPECT_EQ(pages, (std::vector<std::int32_t>{0}));  // page 0 during construction
  switcher.ResetMaxValue(0);
  switcher.ResetMaxValue(-2);
  EXPECT_EQ(switcher.GetMaxValue(), 3);
  // More pages than points, to make the points wrap.
  switcher.ResetMaxValue(5);

  clock.StepFrames(3);  // 1.5 s: not yet
  switcher.Run();
  EXPECT_EQ(pages.size(), 1u);
  clock.Step();  // exactly 2 s after the last switch
  switcher.Run();
  EXPECT_EQ(pages.size(), 2u);
  for (int i = 0; i < 4; ++i) switcher.SwitchToNext();
  EXPECT_EQ(pages, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 0}));
  // Pages 1, 2, 3, 4, 0 taken modulo three points.
  EXPECT_EQ(points, (std::vector<std::int32_t>{1, 2, 0, 1, 0}));
}

TEST(UISwitcherContainerTest, WithoutPointsEverySwitchReportsPageZero) {
  std::vector<std::int32_t> pages;
  UISwitcherContainer switcher(MakeSwitcher(0), 0, 1.0f, [&](std::int32_t page) { pages.push_back(page); });
  switcher.SwitchToNext();
  switcher.Reset();
  // One report each from the constructor, SwitchToNext and Reset.
  EXPECT_EQ(pages, (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(switcher.GetCurIndex(), 0);
}

}  // namespace
