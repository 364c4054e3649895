/*
 * Drives the counter through totals that are met, missed or moved, then through registration
 * order, both resets and steps finished on several threads. Each case sets the total and registers
 * its actions before the first step, since completion is tested only when a step finishes. The
 * expectations look at how often and at which count the actions ran.
 */
#include "sdk/framework/tirq_step_counter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using TirqFrameWork::_TirqStepCounter;

TEST(TirqStepCounter, CompletesOnlyWhenAFinishedStepMeetsTheTotal) {
  struct Case {
    const char* name;
    int32_t total;
    int32_t lowerBy;   // applied after `before` finished steps
    int32_t before;
    int32_t after;
    int32_t completedAtStep;  // 0: never
  } cases[] = {
      {"total of 0", 0, 0, 0, 3, 0},
      {"total of 2, three steps", 2, 0, 0, 3, 2},
      {"total lowered below the count", 3, -2, 2, 2, 0},
      {"total lowered to a later step", 5, -1, 2, 3, 4},
  };
  // In the third row the total falls from 3 to 1 after two steps, so the next counts are 3 and 4
  // and neither equals 1. In the fourth it falls from 5 to 4, and the second step after the change
  // meets it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    _TirqStepCounter counter;
    counter.chgTotalStepCount(c.total);
    std::vector<int32_t> ranAt;
    counter.regAllDoneDelegate([&] { ranAt.push_back(counter.doneStep()); });
    for (int32_t i = 0; i < c.before; ++i) counter.addDoneStepCount();
    counter.chgTotalStepCount(c.lowerBy);
    for (int32_t i = 0; i < c.after; ++i) counter.addDoneStepCount();
    EXPECT_EQ(ranAt, c.completedAtStep == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.completedAtStep});
    EXPECT_EQ(counter.isAllStepDone(), c.completedAtStep != 0);
  }
}

TEST(TirqStepCounter, ActionsRunInOrderAndLateOnesAtOnce) {
  _TirqStepCounter counter;
  counter.chgTotalStepCount(1);
  std::string order;
  counter.regAllDoneDelegate([&] { order += "a"; });
  counter.regAllDoneDelegate(nullptr);
  counter.regAllDoneDelegate([&] { order += "b"; });
  counter.addDoneStepCount();
  EXPECT_EQ(order, "ab");
  counter.regAllDoneDelegate([&] { order += "c"; });
  EXPECT_EQ(order, "abc");
}

TEST(TirqStepCounter, ResetStepInfoKeepsWaitingActionsAndResetAllDropsThem) {
  _TirqStepCounter counter;
  int ran = 0;
  counter.chgTotalStepCount(2);
  counter.regAllDoneDelegate([&] { ++ran; });
  counter.addDoneStepCount();
  counter.resetStepInfo();
  EXPECT_EQ(counter.doneStep(), 0);
  EXPECT_EQ(counter.totalStep(), 0);
  // The action registered before the reset is still waiting, so the new round needs just one step
  // to run it.
  counter.chgTotalStepCount(1);
  counter.addDoneStepCount();
  EXPECT_EQ(ran, 1);

  counter.resetAll();
  counter.regAllDoneDelegate([&] { ++ran; });
  counter.resetAll();
  counter.chgTotalStepCount(1);
  counter.addDoneStepCount();
  EXPECT_EQ(ran, 1);
  // The round completes although no action was left to run: the flag follows the counts, not the
  // list.
  EXPECT_TRUE(counter.isAllStepDone());
}

TEST(TirqStepCounter, StepsFinishedOnManyThreadsCompleteOnce) {
  _TirqStepCounter counter;
  counter.chgTotalStepCount(400);
  std::atomic<int> ran{0};
  counter.regAllDoneDelegate([&] { ++ran; });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i) counter.addDoneStepCount();
    });
  }
  // Joining first means all 4 x 100 steps are in before the counts are read.
  for (auto& th : threads) th.join();
  EXPECT_EQ(ran.load(), 1);
  EXPECT_EQ(counter.doneStep(), 400);
}

}  // namespace
