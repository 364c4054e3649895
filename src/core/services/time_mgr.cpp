/*
 * Turns a clock reading into second, minute, hour and day events for registered modules. The time
 * comes from an installed source or else the device clock, and is shifted by the UTC offset so
 * that boundaries follow local time. Init() computes the next boundary of each kind and has to
 * come before Run(), which compares them with the current time, raises what is due and moves those
 * stamps on.
 */
#include "core/services/time_mgr.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <ctime>

#include "engine/core/instance_registry.h"
#include "engine/log/log.h"

namespace {

TimeMgr::ClockSource& Source() {
  static TimeMgr::ClockSource source;
  return source;
}

// Keeps the reset callback from being recorded again each time the source is replaced; the
// callback clears the flag along with the source.
bool& SourceResetRecorded() {
  static bool recorded = false;
  return recorded;
}

// Floored so that stamps before the origin still split into proper seconds, minutes and hours.
std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
  // The % operator takes the sign of the dividend, so -1 % 1000 is -1, which is lifted to 999.
  const std::int64_t r = a % b;
  return r < 0 ? r + b : r;
}

std::int64_t SecondOf(std::int64_t stamp) {
  return FloorMod(stamp, TimeMgr::MILLIS_PER_MINUTE) / TimeMgr::MILLIS_PER_SECOND;
}
std::int64_t MinuteOf(std::int64_t stamp) {
  return FloorMod(stamp, TimeMgr::MILLIS_PER_HOUR) / TimeMgr::MILLIS_PER_MINUTE;
}
std::int64_t HourOf(std::int64_t stamp) { return FloorMod(stamp, TimeMgr::MILLIS_PER_DAY) / TimeMgr::MILLIS_PER_HOUR; }

// The result is strictly later than now: with a unit of 1000, both 2000 and 2999 give 3000.
std::int64_t NextWhole(std::int64_t now, std::int64_t unit) { return now - FloorMod(now, unit) + unit; }

}  // namespace

LocalClockReading TimeMgr::ReadDeviceClock() {
  HOTFIX_STATIC_RET(TimeMgr, ReadDeviceClock);
  LocalClockReading reading;
  reading.unixMillis = ReadDeviceUtcMillis();
  // The remainder is taken off before dividing because integer division rounds toward zero: -1 ms
  // must become second -1, not 0.
  const std::time_t seconds = static_cast<std::time_t>((reading.unixMillis - FloorMod(reading.unixMillis, MILLIS_PER_SECOND)) / MILLIS_PER_SECOND);
  std::tm local{};
  // If the conversion fails, the offset keeps the value the reading started with.
  if (localtime_r(&seconds, &local) != nullptr) {
    reading.utcOffsetSeconds = static_cast<std::int32_t>(local.tm_gmtoff);
  }
  return reading;
}

std::int64_t TimeMgr::ReadDeviceUtcMillis() {
  using namespace std::chrono;
  return time_point_cast<milliseconds>(system_clock::now()).time_since_epoch().count();
}

void TimeMgr::SetClockSource(ClockSource source) {
  HOTFIX_STATIC_VOID(TimeMgr, SetClockSource, source);
  Source() = std::move(source);
  if (!SourceResetRecorded()) {
    SourceResetRecorded() = true;
    engine::InstanceRegistry::Record([] {
      Source() = nullptr;
      SourceResetRecorded() = false;
    });
  }
}

std::int64_t TimeMgr::GetCurrentTimeStamp() {
  HOTFIX_STATIC_RET(TimeMgr, GetCurrentTimeStamp);
  const ClockSource& source = Source();
  const LocalClockReading reading = source ? source() : ReadDeviceClock();
  // The sum counts local wall-clock milliseconds, not UTC ones, so it should not be compared with
  // plain Unix stamps.
  return reading.unixMillis + static_cast<std::int64_t>(reading.utcOffsetSeconds) * MILLIS_PER_SECOND;
}

void TimeMgr::RegisterTimeModule(ITimeModule* _timeModule) {
  HOTFIX_VOID(TimeMgr, RegisterTimeModule, _timeModule);
  if (_timeModule == nullptr) {
    ELOG_ERROR("TimeMgr: refused to register a null time module");
    return;
  }
  // A module already listed is not added again, so one UnRegisterTimeModule() call is enough to
  // remove it.
  if (std::find(timeModuleList.begin(), timeModuleList.end(), _timeModule) == timeModuleList.end()) {
    timeModuleList.push_back(_timeModule);
  }
}

void TimeMgr::UnRegisterTimeModule(ITimeModule* _timeModule) {
  HOTFIX_VOID(TimeMgr, UnRegisterTimeModule, _timeModule);
  auto it = std::find(timeModuleList.begin(), timeModuleList.end(), _timeModule);
  if (it != timeModuleList.end()) {
    timeModuleList.erase(it);
  }
}

void TimeMgr::Init() {
  HOTFIX_VOID(TimeMgr, Init);
  const std::int64_t now = GetCurrentTimeStamp();
  // Each stamp builds on the one before. At 10:58:57.250 the next second is 10:58:58, plus 59 - 57
  // = 2 s gives 10:59:00, plus 59 - 58 = 1 min gives 11:00:00, plus 23 - 10 = 13 h gives midnight.
  nextSecondStamp = NextWhole(now, MILLIS_PER_SECOND);
  nextMinuteStamp = nextSecondStamp + (59 - SecondOf(now)) * MILLIS_PER_SECOND;
  nextHourStamp = nextMinuteStamp + (59 - MinuteOf(now)) * MILLIS_PER_MINUTE;
  nextDayStamp = nextHourStamp + (23 - HourOf(now)) * MILLIS_PER_HOUR;
}

void TimeMgr::Run() {
  HOTFIX_VOID(TimeMgr, Run);
  // Strict comparisons: an event fires in the first frame at least 1 ms past its boundary. However
  // many boundaries a long frame skipped, each kind fires once and its stamp moves past now.
  const std::int64_t now = GetCurrentTimeStamp();
  if (nextSecondStamp < now) {
    // Raised before the stamp moves, so if a module throws, the stamp stays due and the event is
    // raised again on the next Run().
    Raise(eTimeEventType::eTET_Second);
    nextSecondStamp = NextWhole(now, MILLIS_PER_SECOND);
  }
  if (nextMinuteStamp < now) {
    Raise(eTimeEventType::eTET_Minute);
    nextMinuteStamp = NextWhole(now, MILLIS_PER_SECOND) + (59 - SecondOf(now)) * MILLIS_PER_SECOND;
  }
  if (nextHourStamp < now) {
    Raise(eTimeEventType::eTET_Hour);
    // Now lies past the old boundary, so the stamp is built from the current minute: at
    // 11:00:00.001 the next minute is 11:01, plus 59 min gives 12:00.
    nextHourStamp = NextWhole(now, MILLIS_PER_MINUTE) + (59 - MinuteOf(now)) * MILLIS_PER_MINUTE;
  }
  if (nextDayStamp < now) {
    Raise(eTimeEventType::eTET_Day);
    nextDayStamp = NextWhole(now, MILLIS_PER_HOUR) + (23 - HourOf(now)) * MILLIS_PER_HOUR;
  }
}

void TimeMgr::Raise(eTimeEventType type) {
  // By index with the count read afresh: a module registered during the walk is reached, and one
  // that unregisters shifts the modules behind it.
  for (std::size_t i = 0; i < timeModuleList.size(); ++i) {
    // The list holds plain pointers, so a module must unregister before it is destroyed.
    timeModuleList[i]->OnTimeEvent(type);
  }
}
