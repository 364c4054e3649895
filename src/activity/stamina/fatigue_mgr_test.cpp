/*
 * Drives FatigueMgr with server messages, ticks and set hours from StaminaFixture, then checks its
 * getters, its events and the messages it sends. The manager's state comes from pushes, so each
 * test first sends what it needs.
 */
#include "activity/stamina/fatigue_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/stamina/stamina_test_support.h"

namespace {

using stamina_test::StaminaFixture;

class FatigueMgrTest : public StaminaFixture {};

TEST_F(FatigueMgrTest, CountdownRunsDownToZero) {
  struct Case {
    std::uint32_t start;
    int ticks;
    std::uint32_t left;
  };
  // The last two cases tick past zero, where an unguarded unsigned counter would wrap instead of
  // staying at 0.
  for (const Case& c : {Case{5, 3, 2}, Case{1, 1, 0}, Case{1, 4, 0}, Case{0, 2, 0}}) {
    Fatigue(7, 0, c.start);
    for (int i = 0; i < c.ticks; ++i) fatigue.OnTimeEvent(eTimeEventType::eTET_Second);
    EXPECT_EQ(fatigue.GetAddFatigueLeftTime(), c.left) << c.start << " after " << c.ticks;
    // Fatigue stays at 7 even when the countdown has run out, since only a push may add the point.
    EXPECT_EQ(fatigue.GetCurFatigueValue(), 7u);
  }
}

TEST_F(FatigueMgrTest, CeilingComesFromTheLevelAloneAndTheConstantsFromTheTable) {
  EXPECT_EQ(fatigue.GetMaxFatigueValue(), 50u);
  vip->vip = 4;
  Vask(true);
  EXPECT_EQ(fatigue.GetMaxFatigueValue(), 50u) << "neither VIP nor edition moves it";
  Level(9);
  // Level 9 yields 0, the result GetMaxFatigueValue gives when there is no level row.
  EXPECT_EQ(fatigue.GetMaxFatigueValue(), 0u);
  EXPECT_EQ(FatigueMgr::DayBuyFatigueMaxNumber(), 3u);
  EXPECT_EQ(FatigueMgr::BuyFatigueCostDiamond(), 40u);
  EXPECT_EQ(FatigueMgr::BuyAddFatigue(), 25u);
}

TEST_F(FatigueMgrTest, WindowsByTheServerHour) {
  pb::MsgFatigueTimeFreshSync sync;
  auto* e = sync.add_timefreshinfo();
  e->set_id(2);
  e->set_isget(true);
  Receive(MSG_FATIGUE_TIME_FRESH_SYNC, sync);
  struct Case {
    std::uint32_t hour, nearest;
    bool in1, in2;
  };
  // Hours 14 and 20 pin the excluded end: window 1 is closed at 14, when 2 becomes the nearest,
  // and window 2 is closed at 20, when the answer falls back to 1.
  for (const Case& c : {Case{9, 1, false, false}, Case{12, 1, true, false}, Case{14, 2, false, false}, Case{19, 2, false, true},
                        Case{20, 1, false, false}}) {
    Hour(c.hour, 0);
    EXPECT_EQ(fatigue.GetNearstTimeFatigueId(), c.nearest) << c.hour;
    EXPECT_EQ(fatigue.IsInGetFatigueTime(1), c.in1) << c.hour;
    EXPECT_EQ(fatigue.IsInGetFatigueTime(2), c.in2) << c.hour;
    EXPECT_FALSE(fatigue.IsInGetFatigueTime(5));
  }
  EXPECT_TRUE(fatigue.IsTimeFreshFatigueGet(2));
  // Window 1 was not in the push, so it reads as not taken.
  EXPECT_FALSE(fatigue.IsTimeFreshFatigueGet(1));
  EXPECT_FALSE(fatigue.IsTimeFreshFatigueGet(5));
}

TEST_F(FatigueMgrTest, HandlersStayAfterReleaseAndAreNeverDoubled) {
  int infos = 0;
  std::vector<std::uint32_t> got;
  fatigue.OnFatigueInfoAction.Add([&] { ++infos; });
  fatigue.OnGetFatigueAction.Add([&](std::uint32_t id) { got.push_back(id); });
  // Release comes before the push to show that the handlers still store values and fire events
  // afterwards.
  fatigue.Release();
  Fatigue(12, 1, 30);
  EXPECT_EQ(infos, 1);
  EXPECT_EQ(fatigue.GetCurFatigueValue(), 12u);
  // A second Init adds the handlers no second time.
  fatigue.Init();
  Fatigue(13, 1, 30);
  // Doubled handlers would have raised the count to 3 with this one push.
  EXPECT_EQ(infos, 2);
  pb::MsgFatigueGetFatigueRes res;
  res.set_id(2);
  res.set_isusediamond(false);
  Receive(MSG_FATIGUE_GET_FATIGUE_RES, res);
  EXPECT_EQ(got, (std::vector<std::uint32_t>{2}));

  fatigue.BuyFatigueReq();
  fatigue.GetFatigueReq(2, true);
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].type, MSG_FATIGUE_BUY_REQ);
  EXPECT_EQ(sent[1].type, MSG_FATIGUE_GET_FATIGUE_REQ);
  const auto req = Parse<pb::MsgFatigueGetFatigueReq>(sent[1]);
  EXPECT_EQ(req.id(), 2u);
  EXPECT_TRUE(req.isusediamond());
  // The callbacks hold references to this test's locals while the manager is a singleton, so they
  // must go before the test returns.
  fatigue.OnFatigueInfoAction.Clear();
  fatigue.OnGetFatigueAction.Clear();
}

}  // namespace
