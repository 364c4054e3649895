// The daily task and activeness records as the server pushes them, and the double-drop mark.
#include "activity/daily/daily_mgr.h"
#include "activity/daily/daily_diamond_rwd_mgr.h"
#include "activity/daily/daily_gift_reward_mgr.h"
#include "activity/daily/double_drop_mgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "activity/activity_test_support.h"
#include "config/tables/activity_reward_config.h"
#include "activity/manager/daily_pay_reward_mgr.h"
#include "proto/charge.pb.h"
#include "proto/pay_activity.pb.h"

namespace {

// Builds one pushed task record. The taken flag becomes 1 or 0 because isgetreward is a number in
// the message, and the manager tests it against 0.
pb::DailyMsgInfo Task(std::uint32_t id, std::uint32_t progress, bool taken) {
  pb::DailyMsgInfo t;
  t.set_usid(id);
  t.set_curparam1(progress);
  t.set_isgetreward(taken ? 1 : 0);
  t.set_getrwdtime(0);
  return t;
}

// Keeps the order of the given records, which matters when a test repeats an id within one push.
pb::DailyTaskSync Tasks(std::initializer_list<pb::DailyMsgInfo> tasks) {
  pb::DailyTaskSync s;
  for (const auto& t : tasks) *s.add_dailyinfo() = t;
  return s;
}

// The two box lists are independent: an id in dayBoxes marks a box as opened for the day only, and
// one in weekBoxes for the week only.
pb::MsgDailyRwdInfoSync Activeness(std::uint32_t today, std::uint32_t week, std::vector<std::uint32_t> dayBoxes,
                                   std::vector<std::uint32_t> weekBoxes) {
  pb::MsgDailyRwdInfoSync s;
  s.set_todayactiveness(today);
  s.set_weekactiveness(week);
  for (std::uint32_t b : dayBoxes) s.add_gettodayrwdboxid(b);
  for (std::uint32_t b : weekBoxes) s.add_getweekrwdboxid(b);
  return s;
}

// Sets up three box rows and a listening DailyMgr around each test. Init runs after the base SetUp
// and Release before the base TearDown, so the manager's handlers are registered only while the
// base fixture is up.
class DailyMgrTest : public ActivityMgrTest {
 protected:
  void SetUp() override {
    ActivityMgrTest::SetUp();
    // Box 1 needs 30, box 2 needs nothing and box 4 needs 300. Id 9 is left without a row on
    // purpose in the cases below, and the type argument has no effect on the claimable checks.
    Box(1, 1, 30);
    Box(2, 1, 0);
    Box(4, 2, 300);
    DailyMgr::Instance().Init();
  }
  void TearDown() override {
    DailyMgr::Instance().Release();
    ActivityMgrTest::TearDown();
  }
  static void Box(std::uint32_t id, std::uint32_t type, std::uint32_t need) {
    auto row = std::make_shared<DailyQuestRwdConfig>();
    row->ID = id;
    row->BoxRwdType = type;
    row->NeedActiveness = need;
    DailyQuestRwdConfigMgr::Instance().config.Add(id, row);
  }
};

// The first push brings tasks 1 and 3, the second only task 3, twice. Task 1 must survive with
// progress 2, and task 3 must end as the second of its two records.
TEST_F(DailyMgrTest, PartialPushesMergeByIdAndTheLaterRecordOfOnePushWins) {
  DailyMgr& mgr = DailyMgr::Instance();
  int updates = 0;
  const auto token = mgr.OnDailyUpdateAction.Add([&] { ++updates; });
  Receive(MSG_DAILY_INFO_SYNC, Tasks({Task(1, 2, false), Task(3, 0, false)}));
  // Both records carry progress 1 and differ only in the taken flag, so isgetreward alone shows
  // which of them was kept.
  Receive(MSG_DAILY_INFO_SYNC, Tasks({Task(3, 1, false), Task(3, 1, true)}));
  // Two pushes with four records between them raise two events, which pins the event to the push
  // and not to the record.
  EXPECT_EQ(updates, 2);
  ASSERT_NE(mgr.GetDailyMsgInfo(1), nullptr) << "a task the second push left out stays";
  EXPECT_EQ(mgr.GetDailyMsgInfo(1)->curparam1(), 2u);
  ASSERT_NE(mgr.GetDailyMsgInfo(3), nullptr);
  EXPECT_EQ(mgr.GetDailyMsgInfo(3)->curparam1(), 1u);
  EXPECT_EQ(mgr.GetDailyMsgInfo(3)->isgetreward(), 1u) << "the later record of the same id";
  EXPECT_EQ(mgr.GetDailyMsgInfo(2), nullptr);
  mgr.OnDailyUpdateAction.Remove(token);
}

TEST_F(DailyMgrTest, BoxesFollowTheirOwnListAndNeedWithNothingBeforeThePush) {
  DailyMgr& mgr = DailyMgr::Instance();
  // This needs a DailyMgr that has seen no activeness push. Release clears neither record, so a
  // manager carried over from an earlier test would fail here.
  EXPECT_EQ(mgr.GetDailyRewardInfo(), nullptr);
  EXPECT_EQ(mgr.GetDayActiveness(), 0u);
  EXPECT_TRUE(mgr.IsCanGetDailyBox(2)) << "a box needing nothing, before any push";
  EXPECT_FALSE(mgr.IsCanGetDailyBox(1));
  EXPECT_FALSE(mgr.IsGetDailyReward(2));

  // Box 2 is opened for the day and box 1 for the week. The totals of 30 and 300 sit exactly on
  // the needs of boxes 1 and 4.
  Receive(MSG_DAILY_RWDINFO_SYNC, Activeness(30, 300, {2}, {1}));
  struct Case {
    std::uint32_t box;
    bool dayOpened, weekOpened, dayClaimable, weekClaimable;
  };
  // Every box is asked through both the daily and the weekly checks. Box 1 meets its day need (30
  // of 30) but is already opened for the week; box 2 is the reverse, as 300 covers its need of 0.
  // Box 4 fails the day (30 of 300) and passes the week (300 of 300). Box 9 has no row, so nothing
  // holds for it.
  for (const Case& c : {Case{1, false, true, true, false}, Case{2, true, false, false, true}, Case{4, false, false, false, true},
                        Case{9, false, false, false, false}}) {
    EXPECT_EQ(mgr.IsGetDailyReward(c.box), c.dayOpened) << c.box;
    EXPECT_EQ(mgr.IsGetWeeklyReward(c.box), c.weekOpened) << c.box;
    EXPECT_EQ(mgr.IsCanGetDailyBox(c.box), c.dayClaimable) << c.box;
    EXPECT_EQ(mgr.IsCanGetWeeklyBox(c.box), c.weekClaimable) << c.box;
  }
  // Both totals drop by one and both lists are empty. Box 2 no longer counts as opened, which
  // would fail if the new lists were merged into the old ones.
  Receive(MSG_DAILY_RWDINFO_SYNC, Activeness(29, 299, {}, {}));
  EXPECT_FALSE(mgr.IsCanGetDailyBox(1)) << "one short of the need";
  EXPECT_FALSE(mgr.IsCanGetWeeklyBox(4));
  EXPECT_FALSE(mgr.IsGetDailyReward(2)) << "the push is kept whole";
}

// Fills both records before the disconnect, so the test can tell the one that is cleared from the
// one that stays, including its list of opened boxes.
TEST_F(DailyMgrTest, ADisconnectEmptiesTheTasksAndKeepsTheActiveness) {
  DailyMgr& mgr = DailyMgr::Instance();
  Receive(MSG_DAILY_INFO_SYNC, Tasks({Task(3, 1, false)}));
  Receive(MSG_DAILY_RWDINFO_SYNC, Activeness(20, 40, {1}, {}));
  Disconnect();
  EXPECT_EQ(mgr.GetDailyMsgInfo(3), nullptr);
  EXPECT_EQ(mgr.GetDayActiveness(), 20u);
  EXPECT_EQ(mgr.GetWeekActiveness(), 40u);
  EXPECT_TRUE(mgr.IsGetDailyReward(1));
}

TEST_F(DailyMgrTest, ClaimsGoOutUncheckedAndTheAnswersOnlyRaise) {
  DailyMgr& mgr = DailyMgr::Instance();
  (void)TakeSent();
  mgr.GetRewardReq(3);
  mgr.GetDailyRewardReq(4);
  const std::vector<SentFrame> sent = TakeSent();
  // No task record or activeness was pushed in this test, and box 4 needs 300, so any check before
  // sending would have held these requests back.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_DAILY_GET_REWARD_REQ));
  EXPECT_EQ(Parse<pb::DailyRewardReq>(sent[0]).cfgid(), 3u);
  EXPECT_EQ(sent[1].type, static_cast<std::uint32_t>(MSG_DAILY_GETRWDBOX_REQ));
  EXPECT_EQ(Parse<pb::MsgDailyGetRwdBoxReq>(sent[1]).cfgid(), 4u);

  // Separate lists show that each answer reaches its own event: 3 must arrive only as a task and 4
  // only as a box.
  std::vector<std::uint32_t> tasks, boxes;
  const auto t1 = mgr.OnRewardResAction.Add([&](std::uint32_t id) { tasks.push_back(id); });
  const auto t2 = mgr.OnDailyRewardResAction.Add([&](std::uint32_t id) { boxes.push_back(id); });
  pb::DailyRewardRes task;
  task.set_cfgid(3);
  Receive(MSG_DAILY_GET_REWARD_RES, task);
  pb::MsgDailyGetRwdBoxRes box;
  box.set_cfgid(4);
  Receive(MSG_DAILY_GETRWDBOX_RES, box);
  EXPECT_EQ(tasks, std::vector<std::uint32_t>{3});
  EXPECT_EQ(boxes, std::vector<std::uint32_t>{4});
  EXPECT_EQ(mgr.GetDailyMsgInfo(3), nullptr) << "an answer stores nothing";
  mgr.OnRewardResAction.Remove(t1);
  mgr.OnDailyRewardResAction.Remove(t2);
}

}  // namespace

namespace {

// Runs on the base fixture, because DoubleDropMgr registers no handlers and reads the activity
// list when asked.
TEST_F(ActivityMgrTest, DoubleDropNeedsTheOpenActivityAndAFactorAboveOne) {
  EXPECT_FALSE(DoubleDropMgr::Instance().IsDoubleNpcDrop()) << "no activity list";
  struct Case {
    bool open;
    float factor;
    bool doubled;
  };
  // Each row but the second breaks one condition: 1.0 is not above 1, a factor of 2.0 does not
  // help a closed entry, and 0.0 fails although the entry is open.
  for (const Case& c : {Case{true, 1.0f, false}, Case{true, 1.5f, true}, Case{false, 2.0f, false}, Case{true, 0.0f, false}}) {
    pb::MsgActivityInfo drop = activity_test::Activity(17, c.open);
    drop.set_param1(c.factor);
    ReceiveList(activity_test::List({drop}));
    EXPECT_EQ(DoubleDropMgr::Instance().IsDoubleNpcDrop(), c.doubled) << c.open << " " << c.factor;
  }
  // The entry with id 16 is open, but the lookup is by activity id, so it can't stand in for 17.
  ReceiveList(activity_test::List({activity_test::Activity(16, true)}));
  EXPECT_FALSE(DoubleDropMgr::Instance().IsDoubleNpcDrop()) << "a list without the activity";
}

}  // namespace

namespace {

// Two messages are told apart here: the info push replaces the list of ids, while the charge push
// only passes its id on to listeners.
TEST_F(ActivityMgrTest, TheDailyGiftListIsTakenWholeTheChargePushOnlyRelaysAndADisconnectClears) {
  DailyGiftRewardMgr& gifts = DailyGiftRewardMgr::Instance();
  gifts.Init();
  int updates = 0;
  std::vector<std::uint32_t> relayed;
  const auto t1 = gifts.OnInfoUpdateAction.Add([&] { ++updates; });
  const auto t2 = gifts.OnChargeDailyGiftInfoResAction.Add([&](std::uint32_t id) { relayed.push_back(id); });
  pb::MsgDailyGiftRewardInfoSync list;
  list.add_rwdid(1);
  list.add_rwdid(3);
  Receive(MSG_DAILYGIFTREWARD_INFO_SYNC, list);
  EXPECT_TRUE(gifts.IsHaveGetRwd(3));
  EXPECT_FALSE(gifts.IsHaveGetRwd(2));
  pb::MsgChargeDailyGiftInfoSync charged;
  charged.set_dailygiftid(2);
  Receive(MSG_CHARGE_DAILYGIFT_INFO_SYNC, charged);
  EXPECT_EQ(relayed, std::vector<std::uint32_t>{2});
  EXPECT_FALSE(gifts.IsHaveGetRwd(2)) << "the relay changes no list";
  // An empty message is a valid push and must leave an empty list, not the earlier 1 and 3.
  Receive(MSG_DAILYGIFTREWARD_INFO_SYNC, pb::MsgDailyGiftRewardInfoSync());
  EXPECT_TRUE(gifts.RewardIdList().empty()) << "taken over whole";
  // The list is filled again so that the disconnect below has something to clear.
  Receive(MSG_DAILYGIFTREWARD_INFO_SYNC, list);
  Disconnect();
  EXPECT_TRUE(gifts.RewardIdList().empty());
  // The three info pushes count, the empty one included; neither the charge push nor the
  // disconnect raises this event.
  EXPECT_EQ(updates, 3);
  gifts.OnInfoUpdateAction.Remove(t1);
  gifts.OnChargeDailyGiftInfoResAction.Remove(t2);
  gifts.Release();
}

}  // namespace

namespace {

// The daily pay and daily diamond holders: a push replaces the state, an answer only relays its id,
// a disconnect clears.
TEST_F(ActivityMgrTest, TheDailyPayAndDiamondHoldersTakePushesWholeAndAnswersOnlyRelay) {
  DailyPayRewardMgr& pay = DailyPayRewardMgr::Instance();
  DailyDiamondRwdMgr& diamonds = DailyDiamondRwdMgr::Instance();
  pay.Init();
  diamonds.Init();
  int updates = 0;
  std::vector<std::uint32_t> relayed;
  const auto t1 = pay.OnInfoUpdateAction.Add([&] { ++updates; });
  const auto t2 = pay.onGetDailyPayRewardAction.Add([&](std::uint32_t id) { relayed.push_back(id); });
  const auto t3 = diamonds.OnInfoUpdateAction.Add([&] { ++updates; });
  // Adding 100 marks the ids that come from the diamond holder, so one list can record both
  // sources and their order.
  const auto t4 = diamonds.OnGetRewardAction.Add([&](std::uint32_t id) { relayed.push_back(100 + id); });

  pb::MsgDailyPayRewardInfoSync paid;
  paid.set_istodaypay(1);
  paid.set_totalpaycnt(3);
  paid.add_getrwdid(1);
  paid.add_getrwdid(2);
  Receive(MSG_DAILYPAYREWARD_INFO_SYNC, paid);
  EXPECT_EQ(pay.GetTotalPayCnt(), 3u);
  EXPECT_EQ(pay.GetTodayPay(), 1u);
  EXPECT_EQ(pay.GetRwdIdList(), (std::vector<std::uint32_t>{1, 2}));
  pb::MsgDailyPayRewardGetRewardRes answer;
  answer.set_rwdid(3);
  Receive(MSG_DAILYPAYREWARD_GETREWARD_RES, answer);
  EXPECT_EQ(pay.GetRwdIdList().size(), 2u) << "a claim shows only after the next push";
  // The message object is reused, so the old ids must be cleared first. Otherwise 1 and 2 would be
  // sent again and the replacement would not be tested.
  paid.clear_getrwdid();
  paid.add_getrwdid(3);
  Receive(MSG_DAILYPAYREWARD_INFO_SYNC, paid);
  EXPECT_EQ(pay.GetRwdIdList(), std::vector<std::uint32_t>{3}) << "taken over whole";

  pay.GetRewardReq(4);
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_DAILYPAYREWARD_GETREWARD_REQ));
  EXPECT_EQ(Parse<pb::MsgDailyPayRewardGetRewardReq>(sent[0]).rwdid(), 4u);

  pb::MsgDailyDiamondRewardInfoSync spent;
  spent.set_costdiamond(250);
  spent.add_getrwdcfgid(7);
  Receive(MSG_DAILYDIAMOND_REWARD_INFO_SYNC, spent);
  EXPECT_EQ(diamonds.GetCostDiamond(), 250u);
  EXPECT_TRUE(diamonds.IsGetRwd(7));
  EXPECT_FALSE(diamonds.IsGetRwd(8));
  pb::MsgDailyDiamondRewardGetRwdRes got;
  got.set_rwdcfgid(8);
  Receive(MSG_DAILYDIAMOND_REWARD_GET_RWD_RES, got);
  EXPECT_FALSE(diamonds.IsGetRwd(8));
  // Only the ids are cleared; the cost of 250 stays in the message for the pushes that follow.
  spent.clear_getrwdcfgid();
  Receive(MSG_DAILYDIAMOND_REWARD_INFO_SYNC, spent);
  EXPECT_FALSE(diamonds.IsGetRwd(7)) << "a push without ids empties the list";

  // The pay answer gives 3 and the diamond answer 100 + 8 = 108.
  EXPECT_EQ(relayed, (std::vector<std::uint32_t>{3, 108}));
  // Two pay pushes and two diamond pushes share this counter; the two answers add nothing.
  EXPECT_EQ(updates, 4);
  // Sends the cost of 250 once more, after the counter was checked, so the zero after the
  // disconnect must come from clearing.
  Receive(MSG_DAILYDIAMOND_REWARD_INFO_SYNC, spent);
  Disconnect();
  EXPECT_EQ(pay.GetTotalPayCnt(), 0u);
  EXPECT_EQ(pay.GetTodayPay(), 0u);
  EXPECT_TRUE(pay.GetRwdIdList().empty());
  EXPECT_EQ(diamonds.GetCostDiamond(), 0u);

  pay.OnInfoUpdateAction.Remove(t1);
  pay.onGetDailyPayRewardAction.Remove(t2);
  diamonds.OnInfoUpdateAction.Remove(t3);
  diamonds.OnGetRewardAction.Remove(t4);
  diamonds.Release();
  pay.Release();
}

}  // namespace
