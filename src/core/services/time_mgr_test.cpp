/*
 * Drives TimeMgr with a hand-set clock: the fixture's source turns localNow into a UTC reading at
 * a fixed offset, so the local time a test sets is the stamp the manager should see. The event
 * tests register a Recorder, set the time and call Init to place the next boundaries, then move
 * the time and call Run as a frame would. What the Recorder collected and the Next...Stamp values
 * show which boundaries fired and where the following ones lie.
 */
#include "core/services/time_mgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr std::int32_t kZone = 8 * 3600;  // the device sits at UTC+08:00

// Local wall time as milliseconds from the plain-date origin (what the stamps count).
std::int64_t Local(year_month_day day, milliseconds timeOfDay) {
  // sys_days serves only as calendar arithmetic here, with no zone applied; dividing by 1ms leaves
  // a plain count, so 1970-01-01 at 01:00 gives 3600000.
  return (sys_days{day}.time_since_epoch() + timeOfDay) / 1ms;
}

class TimeMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manager adds the offset back, so the stamp equals localNow. The lambda reads the member
    // through this, so a later At takes effect without setting the source again.
    TimeMgr::SetClockSource([this] { return LocalClockReading{localNow - std::int64_t{kZone} * 1000, kZone}; });
  }
  void At(std::int64_t local) { localNow = local; }

  std::int64_t localNow = 0;
  TimeMgr& mgr = TimeMgr::Instance();
};

struct Recorder : ITimeModule {
  void OnTimeEvent(eTimeEventType _eTET) override {
    events.push_back(_eTET);
    // Runs inside the manager's walk over its modules, after the event is recorded, so a test can
    // change the registrations mid-walk.
    if (hook) hook();
  }
  std::vector<eTimeEventType> events;
  std::function<void()> hook;
};

using E = eTimeEventType;
constexpr year_month_day kDay = 2024y / March / 10d;
constexpr year_month_day kNextDay = 2024y / March / 11d;

TEST_F(TimeMgrTest, StampIsLocalWallClockWhateverTheZone) {
  At(Local(kDay, 10h + 59min + 59s + 500ms));
  EXPECT_EQ(TimeMgr::GetCurrentTimeStamp(), Local(kDay, 10h + 59min + 59s + 500ms));
  // One hour before the UTC origin in a zone one hour behind: -3600000 plus -3600000 gives
  // -7200000, so stamps may be negative.
  TimeMgr::SetClockSource([] { return LocalClockReading{-3600 * 1000, -3600}; });
  EXPECT_EQ(TimeMgr::GetCurrentTimeStamp(), -2 * 3600 * 1000);
}

TEST_F(TimeMgrTest, SecondMinuteAndHourFireTogetherJustPastTheHour) {
  Recorder rec;
  mgr.RegisterTimeModule(&rec);
  At(Local(kDay, 10h + 59min + 59s + 500ms));
  mgr.Init();
  // From 10:59:59.500 the next whole second, minute and hour are the same instant, which lets one
  // frame fire all three.
  EXPECT_EQ(mgr.NextSecondStamp(), Local(kDay, 11h));
  EXPECT_EQ(mgr.NextMinuteStamp(), Local(kDay, 11h));
  EXPECT_EQ(mgr.NextHourStamp(), Local(kDay, 11h));
  EXPECT_EQ(mgr.NextDayStamp(), Local(kNextDay, 0h));

  At(Local(kDay, 11h));  // on the boundary, not past it
  mgr.Run();
  EXPECT_TRUE(rec.events.empty());
  // One millisecond later the comparison, which is strict, succeeds for all three boundaries.
  At(Local(kDay, 11h + 1ms));
  mgr.Run();
  EXPECT_EQ(rec.events, (std::vector<E>{E::eTET_Second, E::eTET_Minute, E::eTET_Hour}));
  EXPECT_EQ(mgr.NextSecondStamp(), Local(kDay, 11h + 1s));
  EXPECT_EQ(mgr.NextMinuteStamp(), Local(kDay, 11h + 1min));
  EXPECT_EQ(mgr.NextHourStamp(), Local(kDay, 12h));
}

TEST_F(TimeMgrTest, MidnightRaisesAllFourInOrder) {
  Recorder rec;
  mgr.RegisterTimeModule(&rec);
  At(Local(kDay, 23h + 59min + 59s + 900ms));
  mgr.Init();
  At(Local(kNextDay, 50ms));
  mgr.Run();
  EXPECT_EQ(rec.events, (std::vector<E>{E::eTET_Second, E::eTET_Minute, E::eTET_Hour, E::eTET_Day}));
  EXPECT_EQ(mgr.NextDayStamp(), Local(2024y / March / 12d, 0h));
}

TEST_F(TimeMgrTest, SkippedBoundariesFireOnceAndASetBackClockWaits) {
  Recorder rec;
  mgr.RegisterTimeModule(&rec);
  At(Local(kDay, 10h + 15min + 30s + 200ms));
  mgr.Init();
  // The jump passes 11:00, 12:00 and 13:00, yet one hour event is expected, and the new boundaries
  // follow from the current time rather than from the old ones.
  At(Local(kDay, 13h + 20min + 5s + 700ms));  // three hours in one frame
  mgr.Run();
  EXPECT_EQ(rec.events, (std::vector<E>{E::eTET_Second, E::eTET_Minute, E::eTET_Hour}));
  EXPECT_EQ(mgr.NextSecondStamp(), Local(kDay, 13h + 20min + 6s));
  EXPECT_EQ(mgr.NextMinuteStamp(), Local(kDay, 13h + 21min));
  EXPECT_EQ(mgr.NextHourStamp(), Local(kDay, 14h));

  rec.events.clear();
  // Going back does not recompute the boundaries: the next second stays at 13:20:06, so nothing
  // fires until the clock has passed it again.
  At(Local(kDay, 9h));  // clock set back
  mgr.Run();
  At(Local(kDay, 13h + 20min + 6s));
  mgr.Run();
  EXPECT_TRUE(rec.events.empty());
  At(Local(kDay, 13h + 20min + 6s + 1ms));
  mgr.Run();
  EXPECT_EQ(rec.events, (std::vector<E>{E::eTET_Second}));
}

TEST_F(TimeMgrTest, RegistrationIsASetAndUnregisteringInsideTheWalkShiftsTheRest) {
  Recorder first, second, third;
  mgr.RegisterTimeModule(&first);
  mgr.RegisterTimeModule(&first);
  mgr.RegisterTimeModule(&second);
  mgr.RegisterTimeModule(&third);
  Recorder stranger;
  mgr.UnRegisterTimeModule(&stranger);
  // With the list first, second, third, removing second at index 1 moves third to index 1 while
  // the walk goes on to index 2, so third misses this event and gets the next one.
  second.hook = [&] { mgr.UnRegisterTimeModule(&second); };
  At(Local(kDay, 10h + 0min + 10s + 500ms));
  mgr.Init();
  At(Local(kDay, 10h + 0min + 11s + 1ms));
  mgr.Run();
  EXPECT_EQ(first.events, (std::vector<E>{E::eTET_Second}));
  EXPECT_EQ(second.events, (std::vector<E>{E::eTET_Second}));
  EXPECT_TRUE(third.events.empty());  // shifted into the slot the walk had already passed
  At(Local(kDay, 10h + 0min + 12s + 1ms));
  mgr.Run();
  EXPECT_EQ(first.events.size(), 2u);
  EXPECT_EQ(second.events.size(), 1u);
  EXPECT_EQ(third.events, (std::vector<E>{E::eTET_Second}));
}

}  // namespace
