#include "core/services/time_interval_handle.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace {

TEST(TimeIntervalHandle, HandlesOncePerIntervalOfGameTime) {
  engine::ManualClock clock(0.5f);
  clock.StepSeconds(6.0f);  // created more than one interval into the run
  TimeIntervalHandle handle(5.0f);
  std::string seen;
  auto check = [&] { handle.Check([&] { seen += 'w'; }, [&] { seen += 'h'; }); };

  check();  // first call handles at once
  for (int i = 0; i < 10; ++i) {
    clock.Step();
    check();  // 0.5 .. 5.0 s later: waiting (not greater than the interval)
  }
  clock.Step();
  check();
  EXPECT_EQ(seen, "hwwwwwwwwwwh");

  // Absent actions are skipped; a zero time scale holds the interval.
  engine::Time::SetTimeScale(0.0f);
  clock.StepFrames(30);
  handle.Check(nullptr, [&] { seen += 'h'; });
  handle.Check([&] { seen += 'w'; }, nullptr);
  EXPECT_EQ(seen, "hwwwwwwwwwwhw");
}

TEST(TimeIntervalHandle, CreatedAtStartWaitsOutItsFirstInterval) {
  engine::ManualClock clock(1.0f);
  TimeIntervalHandle handle(2.0f);
  int handled = 0;
  for (int i = 0; i < 3; ++i) {
    handle.Check(nullptr, [&] { ++handled; });
    clock.Step();
  }
  EXPECT_EQ(handled, 0);
  handle.Check(nullptr, [&] { ++handled; });  // 3 s > 2 s
  EXPECT_EQ(handled, 1);
}

}  // namespace
