#pragma once
// Watches the local wall clock once per frame and tells the registered time modules when a new
// second, minute, hour or day has begun.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"

enum class eTimeEventType : std::int32_t {
  eTET_Second = 0,
  eTET_Minute = 1,
  eTET_Hour = 2,
  eTET_Day = 3,
};

class ITimeModule {
 public:
  virtual ~ITimeModule() = default;
  virtual void OnTimeEvent(eTimeEventType _eTET) = 0;
};

// One reading of the device clock: UTC milliseconds and the local offset from UTC at that moment.
struct LocalClockReading {
  std::int64_t unixMillis = 0;
  std::int32_t utcOffsetSeconds = 0;
};

class TimeMgr : public Singleton<TimeMgr>, public IGameModule {
 public:
  static constexpr std::int32_t MINUTE_PER_SECOND = 60;
  static constexpr std::int32_t HOUR_PER_MINUTE = 60;
  static constexpr std::int32_t DAY_PER_HOUR = 24;
  static constexpr std::int64_t MILLIS_PER_SECOND = 1000;
  static constexpr std::int64_t MILLIS_PER_MINUTE = MINUTE_PER_SECOND * MILLIS_PER_SECOND;
  static constexpr std::int64_t MILLIS_PER_HOUR = HOUR_PER_MINUTE * MILLIS_PER_MINUTE;
  static constexpr std::int64_t MILLIS_PER_DAY = DAY_PER_HOUR * MILLIS_PER_HOUR;
  // Origin of the stamps, read as a plain local date without zone.
  static constexpr std::chrono::local_days START_DATE_TIME{std::chrono::days{0}};

  using ClockSource = std::function<LocalClockReading()>;

  // Milliseconds from START_DATE_TIME to the current local wall-clock time, so whole seconds,
  // minutes, hours and days of the stamp fall on those of the local clock.
  static std::int64_t GetCurrentTimeStamp();

  // Replaces the device clock (tests set a fixed time and zone); an empty source restores it.
  static void SetClockSource(ClockSource source);
  // The device clock and its current UTC offset.
  static LocalClockReading ReadDeviceClock();
  // The device's UTC milliseconds alone, without the zone lookup a full reading makes.
  static std::int64_t ReadDeviceUtcMillis();

  void RegisterTimeModule(ITimeModule* _timeModule);
  void UnRegisterTimeModule(ITimeModule* _timeModule);
  bool IsTimeModuleRegistered(const ITimeModule* _timeModule) const {
    return std::find(timeModuleList.begin(), timeModuleList.end(), _timeModule) != timeModuleList.end();
  }

  void Init() override;
  void Run() override;
  void Release() override {
    HOTFIX_VOID(TimeMgr, Release);
  }

  std::int64_t NextSecondStamp() const {
    HOTFIX_RET(TimeMgr, NextSecondStamp);
    return nextSecondStamp;
  }
  std::int64_t NextMinuteStamp() const {
    HOTFIX_RET(TimeMgr, NextMinuteStamp);
    return nextMinuteStamp;
  }
  std::int64_t NextHourStamp() const {
    HOTFIX_RET(TimeMgr, NextHourStamp);
    return nextHourStamp;
  }
  std::int64_t NextDayStamp() const {
    HOTFIX_RET(TimeMgr, NextDayStamp);
    return nextDayStamp;
  }

 private:
  void Raise(eTimeEventType type);

  std::vector<ITimeModule*> timeModuleList;
  std::int64_t nextSecondStamp = 0;
  std::int64_t nextMinuteStamp = 0;
  std::int64_t nextHourStamp = 0;
  std::int64_t nextDayStamp = 0;
};
