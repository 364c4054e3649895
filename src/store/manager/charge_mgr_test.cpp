/*
 * Drives the charge state through server messages and reads it back through the getters. The
 * fixture calls Init before each test and Release after it, inside the base fixture's own set-up
 * and tear-down. Push builds a full state message and Tiers fills the first-charge table, and the
 * second test compares the two: which table rows the pushed list covers. Manager and table are
 * singletons that outlive a test, so the tests take their rows and listeners off again.
 */
#include "store/manager/charge_mgr.h"

#include <gtest/gtest.h>

#include <string>

#include "config/framework/config_utility.h"
#include "config/tables/charge_config.h"
#include "proto/charge.pb.h"
#include "store/store_test_support.h"

namespace {

class ChargeMgrTest : public StoreMgrTest {
 protected:
  void SetUp() override {
    StoreMgrTest::SetUp();
    ChargeMgr::Instance().Init();
  }
  void TearDown() override {
    ChargeMgr::Instance().Release();
    // Rows left behind would still be there for the next test, and the all-granted test starts by
    // counting on an empty table.
    FirstChargeRewardConfigMgr::Instance().config.Clear();
    StoreMgrTest::TearDown();
  }
  // Replaces the table rather than adding to it. The rows follow the seven columns named in the
  // text, separated by tabs, each ended by a newline.
  static void Tiers(const std::string& rows) {
    FirstChargeRewardConfigMgr::Instance().config.Clear();
    ConfigUtility::FilleConfig<std::uint32_t, FirstChargeRewardConfig>(
        "n\nID\tTab\tTotalChargeNumber\tTotalChargeNumber_EN\tPetItem\tItemId\tItemNumber\n" + rows,
        FirstChargeRewardConfigMgr::Instance().config, "firstchargereward");
  }
  struct Count {
    std::uint32_t id, number;
  };
  // The two daily counters are derived from paid by integer division, so the three getters return
  // different numbers: 660 gives 330 and 220.
  static void Push(std::initializer_list<Count> counts, std::uint32_t paid, std::initializer_list<std::uint32_t> tiers) {
    pb::MsgChargeUserInfoSync sync;
    for (const Count& c : counts) {
      auto* info = sync.add_chargeinfo();
      info->set_chargeid(c.id);
      info->set_chargenumber(c.number);
    }
    sync.set_chargecurrencynumber(paid);
    sync.set_todaytotalcostcurrencynumber(paid / 2);
    sync.set_todaybuydiamondcostcurrencynumber(paid / 3);
    for (const std::uint32_t t : tiers) sync.add_hadgetfirstchargerwdcfgid(t);
    Receive(MSG_CHARGE_USER_CHARGE_INFO_SYNC, sync);
  }
};

TEST_F(ChargeMgrTest, CountsMergeAndTheFirstChargeListIsReplacedOnEachPush) {
  ChargeMgr& charge = ChargeMgr::Instance();
  int infos = 0;
  charge.OnChargeInfoAction.Add([&] { ++infos; });
  EXPECT_EQ(charge.GetChargeNumber(1), 0u) << "never bought";
  Push({{1, 2}, {5, 1}}, 660, {1, 2});
  EXPECT_EQ(charge.GetChargeNumber(1), 2u);
  EXPECT_EQ(charge.GetChargeNumber(5), 1u);
  EXPECT_EQ(charge.GetPayRealCurrencyNumber(), 660u);
  EXPECT_EQ(charge.GetTodayTotalCostCurrencyNumber(), 330u);
  EXPECT_EQ(charge.GetTodayBuyDiamondCostCurrencyNumber(), 220u);
  EXPECT_TRUE(charge.IsGetFirstChargeRwd(2));

  Push({}, 700, {1});
  EXPECT_EQ(charge.GetChargeNumber(1), 2u) << "an empty chargeInfo keeps every count";
  EXPECT_EQ(charge.GetChargeNumber(5), 1u);
  Push({{1, 3}}, 706, {1});
  EXPECT_EQ(charge.GetChargeNumber(1), 3u) << "a mentioned row is overwritten";
  EXPECT_EQ(charge.GetChargeNumber(5), 1u);
  EXPECT_FALSE(charge.IsGetFirstChargeRwd(2)) << "the granted list is the push's, not a merge";
  EXPECT_EQ(charge.GetPayRealCurrencyNumber(), 706u);
  // Three pushes, three events: the push without charge rows counts too.
  EXPECT_EQ(infos, 3);
  // The listener holds a reference to the local infos, and the event outlives this test, so it
  // must go before the function returns.
  charge.OnChargeInfoAction.Clear();
}

TEST_F(ChargeMgrTest, AllFirstChargeRewardsWalksTheTableAndADisconnectClearsWithoutAnEvent) {
  ChargeMgr& charge = ChargeMgr::Instance();
  EXPECT_TRUE(charge.IsGetAllFirstChargeRwd()) << "an empty table";
  Tiers("1\t1\t6\t0.99\t0\t1001\t1\n2\t2\t98\t14.99\t0\t1001\t1\n3\t3\t328\t49.99\t0\t1001\t1\n");
  EXPECT_FALSE(charge.IsGetAllFirstChargeRwd());
  // Tiers 1 and 3 leave a gap in the middle, so a check of the first or last row alone would not
  // be enough.
  Push({{1, 1}}, 500, {1, 3});
  EXPECT_FALSE(charge.IsGetAllFirstChargeRwd()) << "row 2 is missing";
  Push({}, 500, {3, 2, 1});
  EXPECT_TRUE(charge.IsGetAllFirstChargeRwd()) << "any order";

  // Listening starts after the pushes, so a count of 0 speaks for the disconnect alone.
  int infos = 0;
  charge.OnChargeInfoAction.Add([&] { ++infos; });
  Disconnect();
  EXPECT_EQ(infos, 0);
  for (const std::uint32_t tier : {1u, 2u, 3u}) EXPECT_FALSE(charge.IsGetFirstChargeRwd(tier)) << tier;
  EXPECT_FALSE(charge.IsGetAllFirstChargeRwd());
  EXPECT_EQ(charge.GetChargeNumber(1), 0u);
  EXPECT_EQ(charge.GetPayRealCurrencyNumber(), 0u);
  EXPECT_EQ(charge.GetTodayTotalCostCurrencyNumber(), 0u);
  EXPECT_EQ(charge.GetTodayBuyDiamondCostCurrencyNumber(), 0u);
  // The check runs over the table's rows: three rows with nothing granted gave false above, and no
  // rows with nothing granted gives true here.
  FirstChargeRewardConfigMgr::Instance().config.Clear();
  EXPECT_TRUE(charge.IsGetAllFirstChargeRwd()) << "an empty table, even after a disconnect";
  charge.OnChargeInfoAction.Clear();
}

TEST_F(ChargeMgrTest, TheOtherPushesOnlyRaiseTheirEvents) {
  ChargeMgr& charge = ChargeMgr::Instance();
  // Zero stands for an event not raised. The ids sent, 2, 5 and 7, all differ, so a message that
  // reached the wrong event would show.
  std::uint32_t tier = 0, paid = 0, bag = 0;
  charge.OnFirstChargeRewardAction.Add([&](std::uint32_t id) { tier = id; });
  charge.OnPaySuccessAction.Add([&](std::uint32_t id) { paid = id; });
  charge.OnChargeGiftBagAction.Add([&](const pb::MsgChargeGiftBagInfoSync& s) { bag = s.giftbaginfo().giftbagid(); });
  pb::MsgChargeFirstChargeRewardSync first;
  first.set_firstchargerwdcfgid(2);
  Receive(MSG_CHARGE_FIRSTCHARGEREWARD_SYNC, first);
  pb::MsgChargeSuccessSync success;
  success.set_chargeid(5);
  Receive(MSG_CHARGE_SUCCESS_SYNC, success);
  pb::MsgChargeGiftBagInfoSync gift;
  gift.mutable_giftbaginfo()->set_giftbagid(7);
  Receive(MSG_CHARGE_GIFTBAG_INFO_SYNC, gift);
  EXPECT_EQ(tier, 2u);
  EXPECT_EQ(paid, 5u);
  EXPECT_EQ(bag, 7u);
  EXPECT_FALSE(charge.IsGetFirstChargeRwd(2)) << "the granted list changes with the next state push only";
  EXPECT_EQ(charge.GetChargeNumber(5), 0u) << "a payment push credits nothing by itself";
  charge.OnFirstChargeRewardAction.Clear();
  charge.OnPaySuccessAction.Clear();
  charge.OnChargeGiftBagAction.Clear();
}

}  // namespace
