// The pay activities on the local server: totals from verified payments and the currency log,
// claims granted once inside their open windows, and the growth fund bought with the permanent card.
#include "tools/localserver/core/pay_activity/pay_activity_feature.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <memory>
#include <optional>
#include <string>

#include "proto/charge.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/pay_activity.pb.h"
#include "proto/store.pb.h"
#include "tools/localserver/core/charge/charge_feature.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kPayDiamondType = 2;
// Rows of content/tables/charge.txt: 60 diamonds for 0.99, the permanent card, the growth fund.
constexpr std::uint32_t kPayRow60 = 1;
constexpr std::uint32_t kPayPoint60 = 101;
constexpr std::uint32_t kPayCardRow = 101;
constexpr std::uint32_t kPayCardPoint = 203;
constexpr std::uint32_t kPayFundRow = 6;
constexpr std::uint32_t kPayFundPoint = 401;
// The daily store's good of 20 diamonds.
constexpr std::uint32_t kPayStoreGood = 4;

class PayActivityFeatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client = harness.NewClient();
    const auto self = client->Play("device-paula", "Paula");
    ASSERT_TRUE(self.has_value());
    role = self->dbid();
    account = client->LastCredentials()->accountId;
  }
  void Gm(const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    client->Send(MSG_GM_COMMAND, gm);
    client->Pump();
  }
  // The order number, or none when turned down.
  std::optional<std::string> Order(std::uint32_t point, std::uint32_t row) {
    const nlohmann::json params{{"accountId", std::to_string(account)}, {"serverId", "1"}, {"playerId", std::to_string(role)},
                                {"productType", std::to_string(point)}, {"productId", std::to_string(row)}, {"extraParams", ""}};
    const auto envelope = client->PostBackend("/api/v1/order", params);
    if (!envelope || (*envelope)["code"] != 0) return std::nullopt;
    return (*envelope)["data"]["orderNo"].get<std::string>();
  }
  // Files and pays one order through the platform's signed notification.
  bool Pay(std::uint32_t point, std::uint32_t row) {
    const auto order = Order(point, row);
    if (!order) return false;
    httplib::Client http(LocalServerOptions::LOOPBACK, harness.Server().HttpPort());
    const auto confirmed = http.Post(ServerCharge::kConfirmPath, *order, "text/plain");
    return confirmed && confirmed->status == 200 && client->WaitFor<pb::MsgChargeSuccessSync>(MSG_CHARGE_SUCCESS_SYNC).has_value();
  }
  template <class M>
  std::optional<M> Last(MsgTypes type) {
    client->Pump();
    std::optional<M> out;
    while (client->Unread(type) > 0) out = client->WaitFor<M>(type);
    return out;
  }
  std::uint64_t Diamonds() { return CurrencyStore(harness.Server().Db()).Amount(role, kPayDiamondType); }

  LocalServerHarness harness;
  std::unique_ptr<ScriptClient> client;
  std::uint64_t role = 0;
  std::uint64_t account = 0;
};

TEST_F(PayActivityFeatureTest, AVerifiedPaymentRaisesTheTotalsAndAClaimIsGrantedOnce) {
  const auto entry = Last<pb::MsgDayPayAccmulateSync>(MSG_DAYPAYACCMULATE_SYNC);
  ASSERT_TRUE(entry.has_value()) << "sent on entry";
  EXPECT_EQ(entry->todaypaynumber(), 0u);
  ASSERT_TRUE(Last<pb::MsgChargeRewardInfoSync>(MSG_CHARGE_REWARD_INFO_SYNC).has_value());

  pb::MsgChargeRewardGetRewardReq early;
  early.set_cfgid(1);
  client->Send(MSG_CHARGE_REWARD_GETREWARD_REQ, early);
  client->Pump();
  EXPECT_EQ(client->Unread(MSG_CHARGE_REWARD_GETREWARD_RES), 0u) << "nothing paid yet: no answer";

  ASSERT_TRUE(Pay(kPayPoint60, kPayRow60));
  const auto day = Last<pb::MsgDayPayAccmulateSync>(MSG_DAYPAYACCMULATE_SYNC);
  ASSERT_TRUE(day.has_value()) << "the credit sends today's pay";
  EXPECT_EQ(day->todaypaynumber(), 99u) << "in cents, like the charge state";
  const auto single = Last<pb::MsgOnePayInfoSync>(MSG_ONEPAY_INFO_SYNC);
  ASSERT_TRUE(single.has_value());
  ASSERT_GE(single->onepayitems_size(), 1);
  EXPECT_EQ(single->onepayitems(0).cangetnumber(), 1u) << "one payment of the first row's amount";

  const std::uint64_t before = Diamonds();
  client->Send(MSG_CHARGE_REWARD_GETREWARD_REQ, early);
  const auto answer = client->WaitFor<pb::MsgChargeRewardGetRewardRes>(MSG_CHARGE_REWARD_GETREWARD_RES);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->cfgid(), 1u);
  const auto rebate = Last<pb::MsgChargeRewardInfoSync>(MSG_CHARGE_REWARD_INFO_SYNC);
  ASSERT_TRUE(rebate.has_value());
  ASSERT_EQ(rebate->getrwdid_size(), 1);
  EXPECT_EQ(rebate->getrwdid(0), 1u);
  EXPECT_EQ(Diamonds(), before + 30) << "the row's 30 diamonds, once";
  {
    const auto log = CurrencyStore(harness.Server().Db()).LogOf(role);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().reason, "activity");
  }

  client->Send(MSG_CHARGE_REWARD_GETREWARD_REQ, early);
  client->Pump();
  EXPECT_EQ(client->Unread(MSG_CHARGE_REWARD_GETREWARD_RES), 0u) << "claimed already: no answer";
  EXPECT_EQ(Diamonds(), before + 30);

  pb::MsgDayPayAccmulateReq dayClaim;
  dayClaim.set_rwdid(1);
  client->Send(MSG_DAYPAYACCMULATE_REQ, dayClaim);
  const auto dayAnswer = client->WaitFor<pb::MsgDayPayAccmulateRes>(MSG_DAYPAYACCMULATE_RES);
  ASSERT_TRUE(dayAnswer.has_value());
  EXPECT_EQ(dayAnswer->rwdid(), 1u);
  const auto dayAfter = Last<pb::MsgDayPayAccmulateSync>(MSG_DAYPAYACCMULATE_SYNC);
  ASSERT_TRUE(dayAfter.has_value());
  ASSERT_EQ(dayAfter->getrwdid_size(), 1);
  EXPECT_EQ(dayAfter->getrwdid(0), 1u);
}

TEST_F(PayActivityFeatureTest, AStorePurchaseRaisesTheSpendingTotal) {
  Gm("currency 2 100");
  const auto before = Last<pb::MsgDiamondRewardInfoSync>(MSG_DIAMOND_REWARD_INFO_SYNC);
  ASSERT_TRUE(before.has_value());
  EXPECT_EQ(before->costdiamond(), 0u) << "a developer's set is no spend";
  pb::MsgStoreBuyItemReq buy;
  buy.set_id(kPayStoreGood);
  buy.set_buycnt(1);
  client->Send(MSG_STORE_BUY_ITEM_REQ, buy);
  const auto bought = client->WaitFor<pb::MsgStoreBuyItemRes>(MSG_STORE_BUY_ITEM_RES);
  ASSERT_TRUE(bought.has_value());
  ASSERT_EQ(bought->errorcode(), 0u);
  const auto after = Last<pb::MsgDiamondRewardInfoSync>(MSG_DIAMOND_REWARD_INFO_SYNC);
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(after->costdiamond(), 20u);
}

TEST_F(PayActivityFeatureTest, TheFundNeedsThePermanentCardAndPaysEachReachedLevelOnce) {
  EXPECT_FALSE(Order(kPayFundPoint, kPayFundRow).has_value()) << "no permanent card";
  const auto entry = Last<pb::MsgGrowthFundSync>(MSG_GROWTHFUND_SYNC);
  ASSERT_TRUE(entry.has_value());
  EXPECT_FALSE(entry->isbuyed());

  pb::MsgGrowthFundGetRwdReq claim;
  claim.set_rwdid(1);
  client->Send(MSG_GROWTHFUND_GETRWD_REQ, claim);
  client->Pump();
  EXPECT_EQ(client->Unread(MSG_GROWTHFUND_GETRWD_RES), 0u) << "not bought: no answer";

  ASSERT_TRUE(Pay(kPayCardPoint, kPayCardRow));
  ASSERT_TRUE(Pay(kPayFundPoint, kPayFundRow));
  const auto bought = Last<pb::MsgGrowthFundSync>(MSG_GROWTHFUND_SYNC);
  ASSERT_TRUE(bought.has_value());
  EXPECT_TRUE(bought->isbuyed());
  EXPECT_FALSE(Order(kPayFundPoint, kPayFundRow).has_value()) << "bought once";

  const std::uint64_t before = Diamonds();
  client->Send(MSG_GROWTHFUND_GETRWD_REQ, claim);
  const auto answer = client->WaitFor<pb::MsgGrowthFundGetRwdRes>(MSG_GROWTHFUND_GETRWD_RES);
  ASSERT_TRUE(answer.has_value()) << "row 1 needs level 1";
  EXPECT_EQ(answer->rwdid(), 1u);
  const auto claimed = Last<pb::MsgGrowthFundSync>(MSG_GROWTHFUND_SYNC);
  ASSERT_TRUE(claimed.has_value());
  ASSERT_EQ(claimed->getrwdid_size(), 1);
  EXPECT_EQ(Diamonds(), before + 100);

  client->Send(MSG_GROWTHFUND_GETRWD_REQ, claim);
  pb::MsgGrowthFundGetRwdReq high;
  high.set_rwdid(2);
  client->Send(MSG_GROWTHFUND_GETRWD_REQ, high);
  client->Pump();
  EXPECT_EQ(client->Unread(MSG_GROWTHFUND_GETRWD_RES), 0u) << "claimed, and a level not reached";
  EXPECT_EQ(Diamonds(), before + 100);
}

}  // namespace
