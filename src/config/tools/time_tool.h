#pragma once
// Second counts to the texts screens show (count-downs, durations, dates in the device's local
// time), the current time and the engine's time scale. Words and date patterns come from the
// message table.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include "core/util/hotfix_hook.h"

class TimeTool {
 public:
  static void SetTimeScale(float _value);
  static float GetNormalTimeScale() {
    HOTFIX_STATIC_RET(TimeTool, GetNormalTimeScale);
    return 1.0f;
  }
  // Unix time in seconds with fractions.
  static double GetCurrentTime();
  // Local weekday: Sunday 0 to Saturday 6, of the device's clock or of the one set in its place.
  static int32_t GetWeekDay();
  // The wall clock the local dates are read from (seconds since the epoch); unset, the device's.
  // Tests set a manual one; it is dropped with the other globals between them.
  static void SetWallClock(std::function<std::time_t()> _now);
  // `ticks` strictly between the two bounds.
  static bool IsInTime(std::chrono::system_clock::time_point begin, std::chrono::system_clock::time_point end,
                       std::chrono::system_clock::time_point ticks) {
                         HOTFIX_STATIC_RET(TimeTool, IsInTime, begin, end, ticks);
    return ticks > begin && ticks < end;
  }

  // Durations.
  static std::string SecondsToTime_0000(uint32_t _secondsCount);
  static std::string SecondsToTime_HourMin(uint32_t _secondsCount);
  static std::string SecondsToTime_HourMinSec(uint32_t _secondsCount);
  static std::string SecondsToTime_DayHourMinSec(uint32_t _secondsCount);
  static std::string SecondsToTime_MinSec(uint32_t _secondsCount);
  static std::string STT_HMS(uint32_t _secondsCount);
  static std::string SecondsToChineseDesc(uint32_t passedTime);
  static std::string SeondsToChineseDesc2(uint32_t passedTime);

  // Unix time stamps shown in local time.
  static std::string SecondsToTime_YMD(uint64_t _secondsCount);
  static std::string SecondsToTime_YMDHM(uint64_t _secondsCount);
  static std::string SecondsToTime_MS(uint64_t _secondsCount);
  static std::string SecondsToTime_HMS(uint64_t _secondsCount);
  static std::string SecondsToTimeFULL(uint64_t seconds);
  static std::string SecondsToTimeNY(uint64_t seconds);
  static std::string SecondsToTimeMMdd(uint64_t seconds);

  // A local date-time in a custom pattern (yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, hh,
  // h, mm, m, ss, s, tt, quoted literals, backslash escapes; "/" and ":" print themselves). The
  // empty text for a stamp the device cannot convert.
  static std::string FormatLocal(uint64_t seconds, std::string_view pattern);
};
