// The pay activity records and the managers that hold the charge, spending, single-charge,
// day-pay, limited-time, partner and growth-fund state the server pushes.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "activity/activity_test_support.h"
#include "activity/manager/charge_reward_mgr.h"
#include "activity/manager/day_pay_accumulate_mgr.h"
#include "activity/manager/diamond_cost_reward_mgr.h"
#include "activity/manager/growth_fund_mgr.h"
#include "activity/manager/limited_time_charge_mgr.h"
#include "activity/manager/miraso_reward_mgr.h"
#include "activity/manager/one_pay_mgr.h"
#include "proto/charge.pb.h"
#include "proto/pay_activity.pb.h"
#include "proto/welfare.pb.h"

namespace {

// Encodes a record, frames it and parses it back. The frame carries the same message type for
// every record, as the template argument alone decides how the body is read. If parsing fails, the
// expectation reports it and an empty record is returned, so the caller can go on without touching
// an empty optional.
template <class R>
R PayRoundTrip(const R& record) {
  auto back = ProtocolTools::ParseFrom<R>(ProtocolTools::MakeFrame(MSG_ONEPAY_INFO_SYNC, ProtocolTools::Encode(record)));
  EXPECT_TRUE(back.has_value());
  return back.value_or(R());
}

pb::MsgOnePayInfoItem OnePayItem(std::uint32_t id, std::uint32_t can, std::uint32_t had) {
  pb::MsgOnePayInfoItem item;
  item.set_rwdid(id);
  item.set_cangetnumber(can);
  item.set_hadgetnumber(had);
  return item;
}

TEST(PayActivityRecordsTest, AnEmptySingleChargeSyncAndAFestivalPushOfANewTypeSurviveTheWire) {
  const pb::MsgOnePayInfoSync empty;
  // With nothing set the body is zero bytes long, and a frame without a body must still parse as a
  // valid record.
  EXPECT_TRUE(ProtocolTools::Encode(empty).empty());
  EXPECT_EQ(PayRoundTrip(empty).onepayitems_size(), 0);

  pb::MsgFestivalPayRewardTypeInfoRes festival;
  festival.set_rewardtype(77);
  auto* item = festival.add_festivalpayitems();
  item->set_rwdid(3);
  // Set explicitly even though the value is 0: a required field has to be present, and presence is
  // what the check after the round trip looks at.
  item->set_cangetnumber(0);
  item->set_hadgetnumber(0);
  // Plants field number 9 with the value 5, which the record does not define, as a newer server
  // might send it.
  festival.mutable_unknown_fields()->AddVarint(9, 5);
  const pb::MsgFestivalPayRewardTypeInfoRes back = PayRoundTrip(festival);
  EXPECT_EQ(back.rewardtype(), 77u);
  ASSERT_EQ(back.festivalpayitems_size(), 1);
  EXPECT_TRUE(back.festivalpayitems(0).has_cangetnumber()) << "required zeros are written";
  EXPECT_EQ(back.unknown_fields().field_count(), 1) << "a newer server's field is kept";
  // Equal bytes show that nothing was dropped or rewritten on the way, the unknown field included.
  EXPECT_EQ(ProtocolTools::Encode(back), ProtocolTools::Encode(festival));

  pb::MsgDayPayAccmulateSync day;
  day.set_todaypaynumber(0);
  day.add_getrwdid(1);
  day.add_getrwdid(2);
  // Repeated integers are not packed: one tag (0x10) per element.
  const std::vector<std::uint8_t> wire = ProtocolTools::Encode(day);
  // 0x10 is field 2 with wire type 0, (2 << 3) | 0 = 16. The values sent are 0, 1 and 2, so no
  // payload byte can be mistaken for the tag. A packed list would have a single 0x12 tag instead.
  EXPECT_EQ(std::count(wire.begin(), wire.end(), std::uint8_t{0x10}), 2);
  pb::MsgLimitedGiftBagSync bags;
  bags.add_giftbaginfo()->set_id(4);
  EXPECT_FALSE(bags.IsInitialized()) << "the end time is required";
}

// Runs all seven managers against the activity test base. They are singletons that outlive each
// test, so each test registers them after the base is set up and releases them before it is torn
// down; otherwise handlers would pile up from test to test.
class ChargeRewardMgrsTest : public ActivityMgrTest {
 protected:
  void SetUp() override {
    ActivityMgrTest::SetUp();
    for (IGameModule* m : Modules()) m->Init();
  }
  void TearDown() override {
    for (IGameModule* m : Modules()) m->Release();
    ActivityMgrTest::TearDown();
  }
  // The one list that Init and Release both walk, so a manager added here is registered and
  // released alike.
  static std::vector<IGameModule*> Modules() {
    return {&ChargeRewardMgr::Instance(),   &DiamondCostRewardMgr::Instance(), &LimitedTimeChargeMgr::Instance(),
            &OnePayMgr::Instance(),         &DayPayAccumulateMgr::Instance(),  &MirasoRewardMgr::Instance(),
            &GrowthFundMgr::Instance()};
  }
  // One push of every manager's state.
  static void PushAll(std::vector<std::uint32_t> ids, std::uint32_t total, bool flag) {
    pb::MsgChargeRewardInfoSync charge;
    pb::MsgDiamondRewardInfoSync diamond;
    pb::MsgLimitedTimeChargeInfoSync limited;
    pb::MsgOnePayInfoSync onePay;
    pb::MsgDayPayAccmulateSync day;
    pb::MsgGrowthFundSync fund;
    // The total feeds the three managers that keep an amount, and the flag feeds the growth fund
    // and the partner reward. The charge and single-charge pushes carry ids alone.
    diamond.set_costdiamond(total);
    limited.set_chargenumber(total);
    day.set_todaypaynumber(total);
    fund.set_isbuyed(flag);
    // Puts each id into six of the pushes. With no ids the loop adds nothing, and the messages
    // still go out with empty lists.
    for (std::uint32_t id : ids) {
      charge.add_getrwdid(id);
      diamond.add_getrwdcfgid(id);
      limited.add_getrwdcfgid(id);
      *onePay.add_onepayitems() = OnePayItem(id, 1, 0);
      day.add_getrwdid(id);
      fund.add_getrwdid(id);
    }
    // The partner push holds only the flag and no ids, which is why Claimed has six answers while
    // Updates counts seven managers.
    pb::MsgMirasoRewardInfoSync miraso;
    miraso.set_istodaybuyed(flag);
    Receive(MSG_CHARGE_REWARD_INFO_SYNC, charge);
    Receive(MSG_DIAMOND_REWARD_INFO_SYNC, diamond);
    Receive(MSG_LIMITEDTIME_CHARGE_INFO_SYNC, limited);
    Receive(MSG_ONEPAY_INFO_SYNC, onePay);
    Receive(MSG_DAYPAYACCMULATE_SYNC, day);
    Receive(MSG_MIRASO_REWARD_INFO_SYNC, miraso);
    Receive(MSG_GROWTHFUND_SYNC, fund);
  }
  // Whether each manager reports the id claimed (the single charge: held).
  static std::vector<bool> Claimed(std::uint32_t id) {
    // For the single charge, a record being present is enough; its counts are not looked at.
    return {ChargeRewardMgr::Instance().IsGetReward(id), DiamondCostRewardMgr::Instance().IsGetReward(id),
            LimitedTimeChargeMgr::Instance().IsGetRwd(id), OnePayMgr::Instance().GetRwdFestivalPayInfoItem(id) != nullptr,
            DayPayAccumulateMgr::Instance().IsGetBoxRwdId(id), GrowthFundMgr::Instance().IsGetRwdId(id)};
  }
  // How many update events each manager raised while `what` ran.
  static std::vector<int> Updates(const std::function<void()>& what) {
    // One counter per manager, in the order of the event list below, so a wrong position in the
    // result names the manager.
    std::vector<int> counts(7, 0);
    std::vector<Event<>*> events{&ChargeRewardMgr::Instance().OnInfoUpdateAction, &DiamondCostRewardMgr::Instance().OnInfoUpdateAction,
                                 &LimitedTimeChargeMgr::Instance().OnInfoUpdateAction, &OnePayMgr::Instance().OnInfoUpdateAction,
                                 &DayPayAccumulateMgr::Instance().OnInfoUpdateAction, &MirasoRewardMgr::Instance().OnInfoUpdateAction,
                                 &GrowthFundMgr::Instance().OnInfoUpdateAction};
    std::vector<Event<>::Token> tokens;
    // The index is captured by value, because each listener must keep its own position after the
    // loop moves on. The counters are captured by reference and live only in this function.
    for (std::size_t i = 0; i < events.size(); ++i) tokens.push_back(events[i]->Add([&counts, i] { ++counts[i]; }));
    what();
    // Has to happen before returning: the events belong to singletons, and a listener left behind
    // would write to counters that no longer exist.
    for (std::size_t i = 0; i < events.size(); ++i) events[i]->Remove(tokens[i]);
    return counts;
  }
};

// Six places, one for each manager that answers for an id.
const std::vector<bool> kAll(6, true);
const std::vector<bool> kNone(6, false);

TEST_F(ChargeRewardMgrsTest, EachPushReplacesTheStateWholeAndAnEmptyListClaimsNothing) {
  EXPECT_EQ(Claimed(1), kNone) << "before any push";
  // Exactly one update per manager, so a push neither goes unheard nor is announced twice.
  EXPECT_EQ(Updates([] { PushAll({1, 2}, 648, true); }), std::vector<int>(7, 1));
  EXPECT_EQ(Claimed(1), kAll);
  EXPECT_EQ(Claimed(2), kAll);
  EXPECT_EQ(Claimed(3), kNone);
  EXPECT_FLOAT_EQ(LimitedTimeChargeMgr::Instance().GetChargeNumber(), 648.0f);
  EXPECT_EQ(DiamondCostRewardMgr::Instance().GetCurCostDiamond(), 648);
  EXPECT_EQ(DayPayAccumulateMgr::Instance().GetChargeNumber(), 648u);
  EXPECT_TRUE(MirasoRewardMgr::Instance().IsTodayBuyed());
  EXPECT_TRUE(GrowthFundMgr::Instance().IsBuyed());

  // Leaves out id 1 and lowers the total from 648 to 30. A manager that merged ids or added
  // amounts would still report 1 as claimed, or show 678.
  PushAll({2}, 30, false);
  EXPECT_EQ(Claimed(1), kNone) << "an id the later push leaves out is gone, the single charge's included";
  EXPECT_EQ(Claimed(2), kAll);
  EXPECT_FLOAT_EQ(LimitedTimeChargeMgr::Instance().GetChargeNumber(), 30.0f);
  EXPECT_FALSE(GrowthFundMgr::Instance().IsBuyed());

  // An empty list is a real state and not a missing one: it must wipe id 2.
  PushAll({}, 0, false);
  EXPECT_EQ(Claimed(2), kNone);
  EXPECT_TRUE(GrowthFundMgr::Instance().GetAllRwdId().empty());
}

// Sends id 5 twice in one push, first with counts 1 and 0, then 0 and 1. The lookup returns one
// record per id, and it must hold the second pair.
TEST_F(ChargeRewardMgrsTest, ALaterDuplicateSingleChargeIdWins) {
  pb::MsgOnePayInfoSync sync;
  *sync.add_onepayitems() = OnePayItem(5, 1, 0);
  *sync.add_onepayitems() = OnePayItem(5, 0, 1);
  Receive(MSG_ONEPAY_INFO_SYNC, sync);
  const pb::MsgOnePayInfoItem* item = OnePayMgr::Instance().GetRwdFestivalPayInfoItem(5);
  // Stops the test here if the record is missing, since the next checks read through the pointer.
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->cangetnumber(), 0u);
  EXPECT_EQ(item->hadgetnumber(), 1u);
}

TEST_F(ChargeRewardMgrsTest, ClaimsSendOneRequestEachAndChangeNothingTillThePush) {
  (void)TakeSent();
  // Each claim uses a different id, 1 to 5, so a request built from another manager's claim would
  // show up. The outgoing frames were emptied just before, so the list taken next holds only
  // these.
  ChargeRewardMgr::Instance().GetRewardReq(1);
  DiamondCostRewardMgr::Instance().GetRewardReq(2);
  OnePayMgr::Instance().GetRwdReq(3);
  DayPayAccumulateMgr::Instance().GetRwdReq(4);
  GrowthFundMgr::Instance().GetGrowthFundRewardReq(5);
  const std::vector<SentFrame> sent = TakeSent();
  // The checks below index the frames in the order of the calls, so a wrong count has to end the
  // test first.
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_CHARGE_REWARD_GETREWARD_REQ));
  EXPECT_EQ(Parse<pb::MsgChargeRewardGetRewardReq>(sent[0]).cfgid(), 1u);
  EXPECT_EQ(sent[1].type, static_cast<std::uint32_t>(MSG_DIAMOND_REWARD_GETRWD_REQ));
  EXPECT_EQ(Parse<pb::MsgDiamondRewardGetRwdReq>(sent[1]).cfgid(), 2u);
  EXPECT_EQ(sent[2].type, static_cast<std::uint32_t>(MSG_ONEPAY_GETRWD_REQ));
  EXPECT_EQ(Parse<pb::MsgOnePayGetRwdReq>(sent[2]).rwdid(), 3u);
  EXPECT_EQ(sent[3].type, static_cast<std::uint32_t>(MSG_DAYPAYACCMULATE_REQ));
  EXPECT_EQ(Parse<pb::MsgDayPayAccmulateReq>(sent[3]).rwdid(), 4u);
  EXPECT_EQ(sent[4].type, static_cast<std::uint32_t>(MSG_GROWTHFUND_GETRWD_REQ));
  EXPECT_EQ(Parse<pb::MsgGrowthFundGetRwdReq>(sent[4]).rwdid(), 5u);
  // No push has arrived, so the claimed ids must still be unknown; sending a request is not proof
  // that the server granted it.
  EXPECT_FALSE(ChargeRewardMgr::Instance().IsGetReward(1));
  EXPECT_FALSE(GrowthFundMgr::Instance().IsGetRwdId(5));
}

TEST_F(ChargeRewardMgrsTest, AnswersRaiseTheirEventsWithTheirFields) {
  // Collects one line per event in order of arrival, which lets a single comparison at the end
  // check the fields, the order and that nothing fired twice.
  std::vector<std::string> heard;
  auto& charge = ChargeRewardMgr::Instance();
  auto& diamond = DiamondCostRewardMgr::Instance();
  // The token is kept because the listener refers to a local variable and the manager outlives the
  // test; all seven are removed at the end.
  const auto t1 = charge.OnRewardResAction.Add([&](const pb::MsgChargeRewardGetRewardRes& r) { heard.push_back("charge " + std::to_string(r.cfgid())); });
  const auto t2 = diamond.OnRewardResAction.Add([&](const pb::MsgDiamondRewardGetRwdRes& r) { heard.push_back("diamond " + std::to_string(r.cfgid())); });
  const auto t3 = LimitedTimeChargeMgr::Instance().OnGetRewardAction.Add([&](std::uint32_t id) { heard.push_back("limited " + std::to_string(id)); });
  // This event passes two values, the id and the number received, written as 4x2 for the answer
  // below.
  const auto t4 = OnePayMgr::Instance().OnGetRwdResAction.Add(
      [&](std::uint32_t id, std::uint32_t n) { heard.push_back("one " + std::to_string(id) + "x" + std::to_string(n)); });
  const auto t5 = DayPayAccumulateMgr::Instance().OnGetRwdAction.Add([&](std::uint32_t id) { heard.push_back("day " + std::to_string(id)); });
  const auto t6 = GrowthFundMgr::Instance().OnGetRwdAction.Add([&](std::uint32_t id) { heard.push_back("fund " + std::to_string(id)); });
  const auto t7 = MirasoRewardMgr::Instance().OnChargeMirasoRewordAction.Add([&] { heard.push_back("partner"); });

  pb::MsgChargeRewardGetRewardRes a;
  a.set_cfgid(1);
  Receive(MSG_CHARGE_REWARD_GETREWARD_RES, a);
  pb::MsgDiamondRewardGetRwdRes b;
  b.set_cfgid(2);
  Receive(MSG_DIAMOND_REWARD_GETRWD_RES, b);
  pb::MsgLimitedTimeChargeGetRwdRes c;
  c.set_rwdcfgid(3);
  Receive(MSG_LIMITEDTIME_CHARGE_GET_RWD_RES, c);
  pb::MsgOnePayGetRwdRes d;
  d.set_rwdid(4);
  d.set_getnumber(2);
  Receive(MSG_ONEPAY_GETRWD_RES, d);
  pb::MsgDayPayAccmulateRes e;
  e.set_rwdid(5);
  Receive(MSG_DAYPAYACCMULATE_RES, e);
  pb::MsgGrowthFundGetRwdRes f;
  f.set_rwdid(6);
  Receive(MSG_GROWTHFUND_GETRWD_RES, f);
  // An empty message is enough, as the partner event passes no values.
  Receive(MSG_CHARGE_MIRASOREWARD_INFO_SYNC, pb::MsgChargeMirasoRewardInfoSync());
  EXPECT_EQ(heard, (std::vector<std::string>{"charge 1", "diamond 2", "limited 3", "one 4x2", "day 5", "fund 6", "partner"}));
  EXPECT_EQ(Claimed(4), kNone) << "answers change no state";
  charge.OnRewardResAction.Remove(t1);
  diamond.OnRewardResAction.Remove(t2);
  LimitedTimeChargeMgr::Instance().OnGetRewardAction.Remove(t3);
  OnePayMgr::Instance().OnGetRwdResAction.Remove(t4);
  DayPayAccumulateMgr::Instance().OnGetRwdAction.Remove(t5);
  GrowthFundMgr::Instance().OnGetRwdAction.Remove(t6);
  MirasoRewardMgr::Instance().OnChargeMirasoRewordAction.Remove(t7);
}

TEST_F(ChargeRewardMgrsTest, ReleaseUnregistersSoAModuleInitialisedAgainHearsEachPushOnce) {
  for (IGameModule* m : Modules()) m->Release();
  // With the handlers gone the pushes reach nobody, so all seven counters stay at 0 and no id is
  // stored.
  EXPECT_EQ(Updates([] { PushAll({1}, 10, true); }), std::vector<int>(7, 0)) << "released modules hear nothing";
  EXPECT_EQ(Claimed(1), kNone);
  // Also leaves the modules registered, as the fixture's teardown expects to release them once
  // more.
  for (IGameModule* m : Modules()) m->Init();
  // One update each, not two: a handler that survived Release would be called next to the newly
  // registered one.
  EXPECT_EQ(Updates([] { PushAll({1}, 10, true); }), std::vector<int>(7, 1));
}

TEST_F(ChargeRewardMgrsTest, ADisconnectClearsEveryManager) {
  // Fills ids, totals and flags with values other than their defaults, so each check after the
  // disconnect can tell a cleared field from one that was never set.
  PushAll({1, 2}, 648, true);
  Disconnect();
  EXPECT_EQ(Claimed(1), kNone);
  EXPECT_EQ(Claimed(2), kNone);
  // Amounts and flags are checked apart from the ids, since a manager could empty its list and
  // still keep 648 or true.
  EXPECT_FLOAT_EQ(LimitedTimeChargeMgr::Instance().GetChargeNumber(), 0.0f);
  EXPECT_EQ(DiamondCostRewardMgr::Instance().GetCurCostDiamond(), 0);
  EXPECT_EQ(DayPayAccumulateMgr::Instance().GetChargeNumber(), 0u);
  EXPECT_FALSE(MirasoRewardMgr::Instance().IsTodayBuyed());
  EXPECT_FALSE(GrowthFundMgr::Instance().IsBuyed());
}

}  // namespace
