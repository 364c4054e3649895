/*
 * Checks the duration texts, local dates, the time window and the time scale. The fixture supplies
 * the words and date patterns that TimeTool reads from the message table. Date checks fix the time
 * zone with a guard object that puts the old one back, and the scale check steps a manual clock
 * instead of waiting.
 */
#include "config/tools/time_tool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "config/tables/text_config.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace {

// Fixes the device's time zone for one test.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    // The old value is copied first, because setenv may invalidate the pointer from getenv. The
    // tzset call is needed since localtime_r need not read TZ again by itself.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  // Holds no value when TZ was not set, so the destructor removes the variable instead of setting
  // it.
  std::optional<std::string> old_;
};

class TimeToolTest : public ::testing::Test {
 protected:
  TimeToolTest() {
    ConfigUtility::FilleConfig<std::string, MessageConfig>(
        "n\nId\tMessage\nTimeTool_3\tday\nChineseDays\t{0}d\nChineseSeconds\t{0}s\nChineseMinus\t{0}m\n"
        "ChinesHours\t{0}h\nTimeHourMinSecond\t{0}:{1}:{2}\nTimeDayHourMin\t{0}/{1}/{2}\n"
        "TimeTool_0\tyyyy-MM-dd HH:mm:ss\nTimeTool_1\tMMM d, yyyy 'at' h tt\n",
        MessageConfigMgr::Instance().config, "Message");
  }
};

TEST_F(TimeToolTest, Durations) {
  using F = std::string (*)(uint32_t);
  // One table serves every duration method because they share a signature. The last row is 93661
  // seconds: 1 day, 2 hours, 1 minute and a dropped second.
  const struct {
    F f;
    uint32_t s;
    const char* text;
  } cases[] = {
      {TimeTool::SecondsToTime_0000, 59, "00:59"},          {TimeTool::SecondsToTime_0000, 3600, "01:00"},
      {TimeTool::SecondsToTime_0000, 360000, "100:00"},     {TimeTool::SecondsToTime_HourMin, 3599, "59"},
      {TimeTool::SecondsToTime_HourMin, 3660, "01:01"},     {TimeTool::SecondsToTime_HourMinSec, 3723, "01:02:03 "},
      {TimeTool::SecondsToTime_HourMinSec, 0, "00:00:00 "}, {TimeTool::SecondsToTime_DayHourMinSec, 90061, "1day01:01:01"},
      {TimeTool::SecondsToTime_DayHourMinSec, 3723, "01:02:03"}, {TimeTool::SecondsToTime_MinSec, 5999, "99:59"},
      {TimeTool::SecondsToTime_MinSec, 6001, "99:01"},      {TimeTool::STT_HMS, 90061, "01:01:01"},
      {TimeTool::SecondsToChineseDesc, 59, "59s"},          {TimeTool::SecondsToChineseDesc, 60, "1m"},
      {TimeTool::SecondsToChineseDesc, 3599, "59m"},        {TimeTool::SecondsToChineseDesc, 86399, "23h"},
      {TimeTool::SecondsToChineseDesc, 86400, "1d"},        {TimeTool::SeondsToChineseDesc2, 3723, "1:2:3"},
      {TimeTool::SeondsToChineseDesc2, 90061 + 3600, "1/2/1"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.f(c.s), c.text) << c.s;
}

TEST_F(TimeToolTest, DatesInLocalTime) {
  {
    // In POSIX notation "EST5" lies five hours behind UTC, so stamp 0 falls at 19:00 on the day
    // before. The block ends this guard before the UTC one starts, so each restores the right
    // value.
    TimeZone west("EST5");
    EXPECT_EQ(TimeTool::SecondsToTime_YMD(0), "1969-12-31");
    EXPECT_EQ(TimeTool::SecondsToTime_YMDHM(0), "1969/12/31 19:00");
  }
  TimeZone utc("UTC0");
  const uint64_t stamp = 1700000000;  // 2023-11-14 22:13:20 UTC
  EXPECT_EQ(TimeTool::SecondsToTime_YMD(stamp), "2023-11-14");
  EXPECT_EQ(TimeTool::SecondsToTime_MS(stamp), "22:13");
  EXPECT_EQ(TimeTool::SecondsToTime_HMS(stamp), "22:13:20");
  EXPECT_EQ(TimeTool::SecondsToTimeFULL(stamp), "2023-11-14 22:13:20");
  // The quotes keep "at" literal; unquoted, its t would expand to P. Hour 22 shows as 10 PM.
  EXPECT_EQ(TimeTool::SecondsToTimeNY(stamp), "Nov 14, 2023 at 10 PM");
}

TEST_F(TimeToolTest, IsInTimeExcludesBounds) {
  using namespace std::chrono;
  const system_clock::time_point begin{seconds(100)}, end{seconds(200)};
  EXPECT_FALSE(TimeTool::IsInTime(begin, end, begin));
  EXPECT_FALSE(TimeTool::IsInTime(begin, end, end));
  EXPECT_TRUE(TimeTool::IsInTime(begin, end, system_clock::time_point{seconds(150)}));
}

TEST_F(TimeToolTest, TimeScaleSpeedsGameTime) {
  engine::ManualClock clock(0.1f);
  TimeTool::SetTimeScale(1.5f);
  const double start = engine::Time::timeAsDouble();
  clock.StepFrames(10);
  // Ten frames of 0.1 s at scale 1.5 make 1.5 s of game time; the tolerance absorbs float
  // rounding.
  EXPECT_NEAR(engine::Time::timeAsDouble() - start, 1.5, 1e-4);
  EXPECT_EQ(engine::Time::timeScale(), 1.5f);
}

}  // namespace
