/*
 * Checks when delayed actions fire, and that stopping a routine or destroying the delegator keeps
 * them from firing. The fixture puts a delegator on a fresh object, and a manual clock moves time
 * by 0.1 s a frame, so each expectation follows from the number of frames stepped.
 */
#include "core/services/co_delegator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"

namespace {

class CoDelegatorTest : public ::testing::Test {
 protected:
  CoDelegatorTest() { engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>(); }
  engine::ManualClock clock{0.1f};
};

// The actions are queued during frame 1, whose update logs 0. In frame 2 the update logs 0 again
// before the routines log 1 and 2, in the order they were queued; the null action adds nothing.
TEST_F(CoDelegatorTest, DelayFrameActionRunsBothInTheNextFrameAfterTheModuleStep) {
  std::vector<int> order;
  engine::FrameDriver::Instance().update.Add([&] {
    order.push_back(0);  // the per-frame step of the modules
    if (engine::Time::frameCount() == 1) {
      CoDelegator::DelayFrameAction([&] { order.push_back(1); });
      CoDelegator::DelayFrameAction([&] { order.push_back(2); });
      CoDelegator::DelayFrameAction(nullptr);
    }
  });
  clock.Step();
  EXPECT_EQ(order, (std::vector<int>{0}));
  clock.Step();
  EXPECT_EQ(order, (std::vector<int>{0, 0, 1, 2}));
}

TEST_F(CoDelegatorTest, DelaySecondsCountsScaledTimeAndCanBeStopped) {
  engine::Time::SetTimeScale(2.0f);
  int fired = 0;
  const engine::RoutineHandle h = CoDelegator::DelaySecondsAction(2.0f, [&] { ++fired; });
  EXPECT_TRUE(h);
  // At scale 2 a frame is worth 0.2 s of game time, so 9 frames give 1.8 s of the 2 s asked for.
  // Two more give 2.2 s, which leaves room for float rounding around the tenth.
  clock.StepFrames(9);
  EXPECT_EQ(fired, 0);
  clock.StepFrames(2);  // about one real second
  EXPECT_EQ(fired, 1);

  EXPECT_FALSE(CoDelegator::DelaySecondsAction(1.0f, nullptr));

  int stopped = 0;
  const engine::RoutineHandle s = CoDelegator::DelaySecondsAction(1.0f, [&] { ++stopped; });
  engine::StopRoutine(s);
  clock.StepFrames(20);
  EXPECT_EQ(stopped, 0);
}

TEST_F(CoDelegatorTest, ActionRoutineWaitsAFrameEitherSideAndErrorsStayInside) {
  engine::log::Capture capture;
  int calls = 0;
  CoDelegator::Coroutine([&] { ++calls; });
  CoDelegator::Coroutine([] { throw std::runtime_error("action failed"); });
  // Both routines are waiting for their first frame. The step then ends the throwing one with its
  // error logged, while the other has a second wait left, hence 2, 1 and 0.
  EXPECT_EQ(engine::RunningRoutineCount(), 2u);
  clock.Step();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(capture.Contains("action failed"));
  EXPECT_EQ(engine::RunningRoutineCount(), 1u);  // the good one waits its last frame
  clock.Step();
  EXPECT_EQ(engine::RunningRoutineCount(), 0u);
}

TEST_F(CoDelegatorTest, DestroyingTheDelegatorStopsPendingActions) {
  int fired = 0;
  CoDelegator::DelaySecondsAction(0.5f, [&] { ++fired; });
  engine::DestroyImmediate(CoDelegator::Instance()->gameObject());
  clock.StepFrames(10);
  EXPECT_EQ(fired, 0);

  engine::log::Capture capture;
  EXPECT_FALSE(CoDelegator::DelaySecondsAction(0.5f, [&] { ++fired; }));
  EXPECT_TRUE(capture.Contains("no delegator"));
}

}  // namespace
