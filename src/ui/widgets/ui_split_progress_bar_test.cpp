/*
 * Checks the fill on a real progress bar: without thresholds, inside and at the ends of segments,
 * and past the last threshold.
 */
#include "ui/widgets/ui_split_progress_bar.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"

namespace {

TEST(UISplitProgressBarTest, FillIsLinearBetweenThresholdsAndFullBeyondTheLast) {
  auto* bar = engine::GameObject::Create("Bar")->AddComponent<engine::UIProgressBar>();
  UISplitProgressBar split(bar);
  split.SetValue(5);
  EXPECT_FLOAT_EQ(bar->value(), 0.0f);  // no thresholds

  split.SetPeriodRatio({{10, 0.44f}, {20, 0.74f}, {30, 1.0f}});
  // 5 lies in the segment that starts at value 0 and ratio 0, so it gives 0.44 * 5 / 10 = 0.22.
  const std::pair<std::uint32_t, float> cases[] = {{0, 0.0f},   {5, 0.22f},  {10, 0.44f},
                                                   {15, 0.59f}, {30, 1.0f},  {31, 1.0f}};
  for (const auto& [value, fill] : cases) {
    split.SetValue(value);
    EXPECT_NEAR(bar->value(), fill, 1e-6f) << value;
  }
  split.SetPeriodRatio({{10, 0.4f}, {20, 0.8f}});
  split.SetValue(25);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);  // beyond the last even though its ratio is below 1
  // 0.4 + 0.4 * 5 / 10, so the second list fully replaced the first.
  EXPECT_FLOAT_EQ(split.RatioOf(15), 0.6f);
}

}  // namespace
