/*
 * Checks that the installed lottery ports answer from the activity list the server sent. The
 * fixture empties the activity slots, installs the ports and empties the slots again afterwards;
 * the test then feeds in lists and reads them back through the ports.
 */
#include "modules/client_lottery_ports.h"

#include <gtest/gtest.h>

#include "activity/activity_test_support.h"
#include "activity/lottery/lottery_activity_ports.h"
#include "activity/manager/activity_tool.h"

namespace {

using namespace activity_test;

class ClientLotteryPortsTest : public ActivityMgrTest {
 protected:
  void SetUp() override {
    ActivityMgrTest::SetUp();
    Clear();
    InstallLotteryPorts();
  }
  void TearDown() override {
    Clear();
    ActivityMgrTest::TearDown();
  }
  // The install fills only empty slots, so a function left by another test would otherwise stay
  // and be tested in place of the real one. Clearing in TearDown keeps these functions from
  // leaking the other way.
  static void Clear() {
    LotteryActivityPorts& ports = LotteryActivityPorts::Instance();
    ports.getActivityInfo = nullptr;
    ports.getMsgAtyRwdItemList = nullptr;
    ports.getAtyThingToRewardItem = nullptr;
  }
};

// The egg machines as the lottery reads them are the activity list the server sent.
TEST_F(ClientLotteryPortsTest, TheMachinesAreTheActivitiesOfTheServersList) {
  const LotteryActivityPorts& ports = LotteryActivityPorts::Instance();
  EXPECT_FALSE(ports.Info(30).has_value()) << "no list yet";
  EXPECT_TRUE(ports.RewardItems(30, 0).empty());

  // Two rewards belong to group 0, with ids 2 and 1, and one to group 1, with id 9. Asking for
  // group 0 must give 2 and then 1, which shows that the list's order is kept and not sorted by
  // id.
  pb::MsgActivityInfo egg = Activity(30, true, 1,
                                     {Reward(0, 2, {Thing(6, 1001, 3)}, 1), Reward(1, 9, {Thing(1, 700)}), Reward(0, 1, {Thing(5, 104, 5)}, 4)});
  egg.set_param1(100);
  egg.set_param2(5);
  // Activity 33 is listed but closed and 31 is not listed at all, so the two cases can be told
  // apart below.
  ReceiveList(List({egg, Activity(33, false)}));

  const auto info = ports.Info(30);
  ASSERT_TRUE(info.has_value());
  EXPECT_TRUE(info->isOpen);
  EXPECT_EQ(info->param1, 100.0f);
  EXPECT_EQ(info->param2, 5.0f);
  EXPECT_EQ(info->startTimestamp, egg.starttimestamp());
  EXPECT_EQ(info->endTimestamp, egg.endtimestamp());
  EXPECT_TRUE(ports.IsOpen(30));
  EXPECT_FALSE(ports.IsOpen(33)) << "listed closed";
  EXPECT_FALSE(ports.Info(31).has_value()) << "not listed";

  const auto entries = ports.RewardItems(30, 0);
  ASSERT_EQ(entries.size(), 2u) << "the draw group only, in the list's order";
  EXPECT_EQ(entries[0].atyrwdid(), 2u);
  EXPECT_EQ(entries[1].atyrwdid(), 1u);
  // The port is compared with ActivityTool itself, so the test holds that the port changes
  // nothing, whatever item the tool makes of each thing.
  for (const auto& thing : {Thing(6, 1001, 3), Thing(5, 104, 5), Thing(1, 700), Thing(99, 1)}) {
    EXPECT_EQ(ports.ThingToRewardItem(thing), ActivityTool::GetAtyThingToRewardItem(thing)) << thing.atythingrwdtype();
  }

  // A later list replaces the machines whole.
  ReceiveList(List({Activity(31, true)}));
  // Activity 30 was in the first list and is missing from the second, so a merge of the two lists
  // would fail here.
  EXPECT_FALSE(ports.Info(30).has_value());
  EXPECT_TRUE(ports.IsOpen(31));
}

}  // namespace
