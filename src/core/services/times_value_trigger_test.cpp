/*
 * Runs the trigger on simulated frames: the fixture hooks Run into the frame driver's update
 * event, and a manual clock steps game time by 0.1 s a frame. The calls list records the raw sums
 * given to the callback, while GetValue shows the capped and rounded reading.
 */
#include "core/services/times_value_trigger.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"

namespace {

// The owner steps the trigger once per frame, as a feature's per-frame pass does.
class TimesValueTriggerTest : public ::testing::Test {
 protected:
  void SetUp() override { token_ = engine::FrameDriver::Instance().update.Add([this] { trigger.Run(); }); }
  // The subscribed lambda holds this, so it must be gone before the fixture is destroyed.
  void TearDown() override { engine::FrameDriver::Instance().update.Remove(token_); }

  std::vector<float> calls;
  TimesValueTrigger trigger{0.0f, 10.0f, [this](float v) { calls.push_back(v); }};
  engine::ManualClock clock{0.1f};
  engine::Event<>::Token token_ = 0;
};

TEST_F(TimesValueTriggerTest, ContributionsExpireWithGameTime) {
  trigger.AddValue("A", 4.0f, 5.0f);
  trigger.AddValue("B", 8.0f, 1.0f);
  // The sum is 12, but the reading stops at the cap of 10.
  EXPECT_EQ(trigger.GetValue(), 10.0f);
  EXPECT_EQ(calls, (std::vector<float>{4.0f, 12.0f}));

  clock.StepFrames(9);
  EXPECT_EQ(calls.size(), 2u);
  // Nine frames used 0.9 s of B's 1 s; two more go clearly past the end, so float rounding cannot
  // decide the result.
  clock.StepFrames(2);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_FLOAT_EQ(calls.back(), 4.0f);
  EXPECT_EQ(trigger.Find("B"), nullptr);

  // Game time is scaled.
  engine::Time::SetTimeScale(2.0f);
  // After 11 frames A has about 3.9 s left; 19 frames at 0.2 s take 3.8, leaving about 0.1 s.
  clock.StepFrames(19);
  EXPECT_NE(trigger.Find("A"), nullptr);
  clock.StepFrames(2);
  EXPECT_EQ(trigger.Find("A"), nullptr);
  EXPECT_EQ(trigger.GetValue(), 0.0f);
}

TEST_F(TimesValueTriggerTest, RenewingReplacesTheValueAndNeverShortens) {
  trigger.AddValue("A", 4.0f, 5.0f);
  clock.StepFrames(10);
  // Ten frames left 4 s, more than the 2 s offered, so the time stays while the value becomes 6.
  trigger.AddValue("A", 6.0f, 2.0f);
  ASSERT_NE(trigger.Find("A"), nullptr);
  EXPECT_FLOAT_EQ(trigger.Find("A")->curTimeValue, 4.0f);
  EXPECT_EQ(trigger.GetValue(), 6.0f);
  trigger.AddValue("A", 6.0f, 7.0f);
  EXPECT_FLOAT_EQ(trigger.Find("A")->curTimeValue, 7.0f);
}

TEST(TimesValueTrigger, RemovalClampsAtZeroAndReadsRoundToTwoDecimals) {
  TimesValueTrigger half(1.0f, 100.0f, nullptr);
  half.AddValue("x", 0.125f, 3.0f);
  EXPECT_FLOAT_EQ(half.GetValue(), 1.13f);  // an exact half rounds away from zero

  std::vector<float> calls;
  TimesValueTrigger t(0.0f, 10.0f, [&calls](float v) { calls.push_back(v); });
  t.AddValue("p", 3.0f, 1.0f);
  t.AddValue("q", -2.0f, 1.0f);
  // Taking 3 from the sum of 1 gives -2, which is raised to 0.
  t.RemoveValue("p");
  EXPECT_EQ(t.GetValue(), 0.0f);
  EXPECT_EQ(calls.back(), 0.0f);
  t.RemoveValue("unknown");
  EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
