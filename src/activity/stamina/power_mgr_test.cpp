/*
 * Drives PowerMgr through server messages and second ticks, then checks its countdown, ceilings,
 * refill windows, purchase prices, events and requests. State goes in through the fixture's pushes
 * and table loaders and comes out through the getters, the hint list and the messages taken from
 * the loopback connection. The manager is one shared instance, so a test that adds handlers
 * capturing its locals clears them before it ends.
 */
#include "activity/stamina/power_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/stamina/stamina_test_support.h"

namespace {

using stamina_test::StaminaFixture;

class PowerMgrTest : public StaminaFixture {
 protected:
  void Tick(int n) {
    for (int i = 0; i < n; ++i) power.OnTimeEvent(eTimeEventType::eTET_Second);
  }
};

TEST_F(PowerMgrTest, CountdownStepsDownAndRestsAtOneUntilThePush) {
  struct Case {
    std::uint32_t start;
    int ticks;
    std::uint32_t left;
  };
  // From 5, three ticks give 4, 3, 2; the fourth reaches 1 and further ones leave it there. A
  // countdown that starts at 0 stays at 0 and must not wrap below it.
  for (const Case& c : {Case{5, 3, 2}, Case{5, 4, 1}, Case{5, 9, 1}, Case{1, 3, 1}, Case{0, 3, 0}}) {
    Power(10, 0, c.start);
    Tick(c.ticks);
    EXPECT_EQ(power.GetAddPowerLeftTime(), c.left) << c.start << " after " << c.ticks;
    EXPECT_EQ(power.GetCurPowerValue(), 10u) << "the client never adds a point";
  }
  // Other ticks leave it alone.
  Power(10, 0, 5);
  power.OnTimeEvent(eTimeEventType::eTET_Minute);
  EXPECT_EQ(power.GetAddPowerLeftTime(), 5u);
  // A new push replaces the resting countdown.
  Power(11, 2, 360);
  EXPECT_EQ(power.GetAddPowerLeftTime(), 360u);
  EXPECT_EQ(power.GetTodayBuyCnt(), 2u);
}

TEST_F(PowerMgrTest, CeilingAndTopLimitFollowLevelVipAndEdition) {
  // Level 1 gives 100 and VIP 0 adds 20. The ceiling needs both rows: with either missing it is 0.
  EXPECT_EQ(power.GetMaxPowerValue(), 120u);
  vip->vip = 4;  // no such row
  EXPECT_EQ(power.GetMaxPowerValue(), 0u);
  vip->vip = 0;
  Level(9);  // no such row
  EXPECT_EQ(power.GetMaxPowerValue(), 0u);
  EXPECT_FALSE(PowerTool::CheckPlayerPowerLimit());
  EXPECT_TRUE(hints.empty()) << "a missing row refuses silently";
  Level(1);

  struct Case {
    std::uint32_t value;
    bool vask;
    bool allowed;
    std::size_t hintsAfter;
  };
  // The limit itself is already refused: 299 passes, 300 does not. hintsAfter is a running total
  // over the cases, so the last one, allowed through the edition flag, still expects the 2 from
  // before.
  for (const Case& c : {Case{299, false, true, 0}, Case{300, false, false, 1}, Case{500, false, false, 2}, Case{500, true, true, 2}}) {
    Vask(c.vask);
    Power(c.value, 0, 0);
    EXPECT_EQ(PowerTool::CheckPlayerPowerLimit(), c.allowed) << c.value;
    EXPECT_EQ(hints.size(), c.hintsAfter) << c.value;
  }
  EXPECT_EQ(hints.front(), "cap 300");
  EXPECT_EQ(power.GetMaxPowerValue(), 60u) << "the re-skinned edition's fixed ceiling";
}

TEST_F(PowerMgrTest, WindowsByTheServerHour) {
  pb::MsgPowerTimeFreshSync sync;
  auto* taken = sync.add_timefreshinfo();
  taken->set_id(1);
  taken->set_isget(true);
  auto* open = sync.add_timefreshinfo();
  open->set_id(7);  // not in the table
  open->set_isget(true);
  int raised = 0;
  power.OnPowerTimeFreshAction.Add([&] { ++raised; });
  Receive(MSG_POWER_TIME_FRESH_SYNC, sync);
  // The event fires once for the whole sync, not once for each entry.
  EXPECT_EQ(raised, 1);

  struct Case {
    std::uint32_t hour, minute, nearest;
    std::vector<bool> in, passed;
  };
  // The windows are 12 to 14, 18 to 20 and 21 to 24. Inside a window the nearest id is that
  // window, between two it is the coming one: 13:30 gives 1, 15:00 gives 2. At 23:59 the third is
  // still open because it ends at 24.
  const std::vector<Case> cases = {
      {11, 0, 1, {false, false, false}, {false, false, false}},
      {13, 30, 1, {true, false, false}, {false, false, false}},
      {15, 0, 2, {false, false, false}, {true, false, false}},
      {19, 0, 2, {false, true, false}, {true, false, false}},
      {23, 59, 3, {false, false, true}, {true, true, false}},
  };
  for (const Case& c : cases) {
    Hour(c.hour, c.minute);
    EXPECT_EQ(power.GetNearstTimePowerId(), c.nearest) << c.hour;
    for (std::uint32_t id = 1; id <= 3; ++id) {
      EXPECT_EQ(power.IsInGetPowerTime(id), c.in[id - 1]) << c.hour << " window " << id;
      EXPECT_EQ(power.IsPassGetPowerTime(id), c.passed[id - 1]) << c.hour << " window " << id;
    }
    EXPECT_FALSE(power.IsInGetPowerTime(7));
    EXPECT_FALSE(power.IsPassGetPowerTime(7));
  }
  EXPECT_TRUE(power.IsTimeFreshPowerGet(1));
  EXPECT_FALSE(power.IsTimeFreshPowerGet(2)) << "absent counts as not taken";
  EXPECT_FALSE(power.IsTimeFreshPowerGet(7)) << "an id the table lacks is never taken";

  // Past the last window of a day that ends at 22: back to the first.
  Windows("1\t12\t14\t50\t20\n2\t18\t22\t50\t20\n");
  Hour(22, 30);
  EXPECT_EQ(power.GetNearstTimePowerId(), 1u);
  // The handler refers to the local raised, and the manager lives on after this test.
  power.OnPowerTimeFreshAction.Clear();
}

TEST_F(PowerMgrTest, PriceLadderTakesTheFirstMatchAndKeepsTheLastPricePastTheEnd) {
  // Two rows for the fourth purchase: the first in load order prices it; the later one holds the
  // fallback.
  Ladder("1\t0\t10\t100\n2\t1\t20\t100\n3\t2\t30\t100\n4\t3\t40\t100\n5\t3\t45\t110\n");
  struct Case {
    std::uint32_t buys, price, gain;
  };
  // The purchases already made select the row, so 0 asks for the first price. For 3 both 40 and 45
  // match and the earlier row wins; 9 matches no row and gets the last one, 45 for 110.
  for (const Case& c : {Case{0, 10, 100}, Case{2, 30, 100}, Case{3, 40, 100}, Case{9, 45, 110}}) {
    Power(10, c.buys, 0);
    const PowerBuyConfig* row = power.GetCurPowerBuyCfg();
    ASSERT_NE(row, nullptr) << c.buys;
    EXPECT_EQ(row->CostDiamond, c.price) << c.buys;
    EXPECT_EQ(row->GetPower, c.gain) << c.buys;
  }
}

TEST_F(PowerMgrTest, RepliesRaiseTheirEventsAndRequestsCarryTheWindow) {
  std::vector<std::string> seen;
  power.OnBuyPowerResAction.Add([&](const pb::MsgPowerBuyRes& r) { seen.push_back("buy " + std::to_string(r.getpower())); });
  power.OnGetPowerAction.Add([&](std::uint32_t id) { seen.push_back("get " + std::to_string(id)); });
  power.OnGetPowerByDiamondAction.Add([&](std::uint32_t id) { seen.push_back("diamond " + std::to_string(id)); });
  // Reads the value inside the handler, which shows that the manager stores the push before it
  // raises the event.
  power.OnPowerInfoSyncAction.Add([&] { seen.push_back("info " + std::to_string(power.GetCurPowerValue())); });
  pb::MsgPowerBuyRes buy;
  buy.set_getpower(120);
  Receive(MSG_POWER_BUY_RES, buy);
  pb::MsgPowerGetPowerRes get;
  get.set_id(2);
  Receive(MSG_POWER_GET_POWER_RES, get);
  pb::MsgPowerGetPowerUseDiamondRes made;
  made.set_id(3);
  Receive(MSG_POWER_GET_POWER_USE_DIAMOND_RES, made);
  Power(42, 1, 10);
  EXPECT_EQ(seen, (std::vector<std::string>{"buy 120", "get 2", "diamond 3", "info 42"}));
  EXPECT_EQ(power.GetCurPowerValue(), 42u) << "a purchase reply stores nothing; the push does";

  power.BuyPowerReq();
  power.GetPowerReq(2);
  power.GetPowerByDimaondReq(3);
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].type, MSG_POWER_BUY_REQ);
  EXPECT_EQ(sent[1].type, MSG_POWER_GET_POWER_REQ);
  EXPECT_EQ(Parse<pb::MsgPowerGetPowerReq>(sent[1]).id(), 2u);
  EXPECT_EQ(sent[2].type, MSG_POWER_GET_POWER_USE_DIAMOND_REQ);
  EXPECT_EQ(Parse<pb::MsgPowerGetPowerUseDiamondReq>(sent[2]).id(), 3u);

  // Released, the manager hears nothing more.
  power.Release();
  // The reply adds no fifth entry to seen and the push of 50 leaves the value at 42.
  Receive(MSG_POWER_BUY_RES, buy);
  Power(50, 1, 10);
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(power.GetCurPowerValue(), 42u);
  // Init again, so that the fixture's TearDown releases an initialised manager. The handlers go
  // because they refer to the local seen.
  power.Init();
  power.OnBuyPowerResAction.Clear();
  power.OnGetPowerAction.Clear();
  power.OnGetPowerByDiamondAction.Clear();
  power.OnPowerInfoSyncAction.Clear();
}

}  // namespace
