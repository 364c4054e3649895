// The pay activities on the local server: totals from verified payments and the currency log,
// claims granted once inside their open windows, and the growth fund bought with the permanent card.
#include "tools/localserver/core/pay_activity/pay_activity_feature.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "proto/charge.pb.h"
#include "proto/choose_reward.pb.h"
#include "proto/msg_types.h"
#include "proto/pay_activity.pb.h"
#include "proto/store.pb.h"
#include "proto/welfare.pb.h"
#include "tools/localserver/core/charge/charge_feature.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/paying.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// The currency kind Diamonds() reads, and the same 2 that the developer command in the spending
// test sets.
constexpr std::uint32_t kPayDiamondType = 2;
// Rows of content/tables/charge.txt: 60 diamonds for 0.99, the permanent card, the growth fund.
constexpr std::uint32_t kPayRow60 = 1;
constexpr std::uint32_t kPayPoint60 = 101;
// 101 is the row here but the point of the 60-diamond row above. Order and Pay take the point
// first and the row second, both plain integers, so swapped arguments still compile and name
// something else.
constexpr std::uint32_t kPayCardRow = 101;
constexpr std::uint32_t kPayCardPoint = 203;
constexpr std::uint32_t kPayFundRow = 6;
constexpr std::uint32_t kPayFundPoint = 401;
// The daily store's good of 20 diamonds.
constexpr std::uint32_t kPayStoreGood = 4;

// Plays one role on a default harness that sets neither a clock nor a schedule folder, so these
// tests lean on the shipped rows and on their prices, limits and rewards. Payments go through
// Order and Pay, claims go out as raw client messages, and the results are read twice: from the
// answers and pushes the client receives, and from the server's database.
class PayActivityFeatureTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes gtest skip the test body, so the tests can use role and account
  // unchecked. The credentials are read only after Play has succeeded.
  void SetUp() override {
    client = harness.NewClient();
    const auto self = client->Play("device-paula", "Paula");
    ASSERT_TRUE(self.has_value());
    role = self->dbid();
    account = client->LastCredentials()->accountId;
  }
  void Gm(const std::string& line) {
    client->SendGm(line);
    client->Pump();
  }
  // Files an order and leaves it unpaid. The text returned is the order as the platform would
  // confirm it; the tests read an empty result as a refusal at filing.
  std::optional<std::string> Order(std::uint32_t point, std::uint32_t row) { return FileOrder(*client, account, role, point, row); }
  // Files the order and pays it in one step, for tests that need the credit done before they go
  // on.
  bool Pay(std::uint32_t point, std::uint32_t row) { return PayOrder(harness, *client, account, role, point, row); }
  // The newest record of the type, after a round trip so that a "none" is firm.
  template <class M>
  std::optional<M> Last(MsgTypes type) {
    return client->TakeLast<M>(type);
  }
  // Read from the server's database on each call, not from what the client was told, so a push
  // with a wrong number cannot hide a missing or doubled grant.
  std::uint64_t Diamonds() { return CurrencyStore(harness.Server().Db()).Amount(role, kPayDiamondType); }
  // The row a claim's answer names (first field of every claim answer); none when no answer came.
  template <class M>
  std::optional<std::uint32_t> RefusedRow(MsgTypes type) {
    // Despite the name it returns whatever row the answer holds. Callers compare with 0u, and an
    // empty optional is not equal to 0u, so a claim that gets no answer fails the test instead of
    // passing as refused.
    const auto res = client->WaitFor<M>(type);
    if (!res) return std::nullopt;
    // field(0) is the first field in declaration order, not the field numbered 0. It has to be a
    // single uint32, since GetUInt32 aborts on another type; moving the row id in a claim answer's
    // message breaks this helper at run time, not at build time.
    const auto* field = M::descriptor()->field(0);
    return res->GetReflection()->GetUInt32(*res, field);
  }

  // gtest builds a new fixture object for each test, so each test gets its own server and no
  // payment or claim carries over. The harness is declared before the client because members are
  // destroyed in reverse order: the client goes while its server still exists.
  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {22}; }};
  std::unique_ptr<ScriptClient> client;
  std::uint64_t role = 0;
  std::uint64_t account = 0;
};

// Sends the same rebate claim four times: with nothing paid, with 0.99 paid, with 30.98 paid and
// once more after the grant. Only the third is answered with row 1, which shows that the threshold
// and the stored claim are both checked on each request.
TEST_F(PayActivityFeatureTest, AVerifiedPaymentRaisesTheTotalsAndAClaimIsGrantedOnce) {
  const auto entry = Last<pb::MsgDayPayAccmulateSync>(MSG_DAYPAYACCMULATE_SYNC);
  ASSERT_TRUE(entry.has_value()) << "sent on entry";
  EXPECT_EQ(entry->todaypaynumber(), 0u);
  ASSERT_TRUE(Last<pb::MsgChargeRewardInfoSync>(MSG_CHARGE_REWARD_INFO_SYNC).has_value());

  pb::MsgChargeRewardGetRewardReq early;
  early.set_cfgid(1);
  client->Send(MSG_CHARGE_REWARD_GETREWARD_REQ, early);
  EXPECT_EQ(RefusedRow<pb::MsgChargeRewardGetRewardRes>(MSG_CHARGE_REWARD_GETREWARD_RES), 0u) << "nothing paid yet";

  ASSERT_TRUE(Pay(kPayPoint60, kPayRow60));
  const auto day = Last<pb::MsgDayPayAccmulateSync>(MSG_DAYPAYACCMULATE_SYNC);
  ASSERT_TRUE(day.has_value()) << "the credit sends today's pay";
  EXPECT_EQ(day->todaypaynumber(), 0u) << "whole price units, like the charge state: 0.99 is none yet";
  // This activity counts payments of an exact price where the others add up amounts, so the 0.99
  // that gives no whole unit to today's pay already opens one claim here.
  const auto single = Last<pb::MsgOnePayInfoSync>(MSG_ONEPAY_INFO_SYNC);
  ASSERT_TRUE(single.has_value());
  ASSERT_GE(single->onepayitems_size(), 1);
  EXPECT_EQ(single->onepayitems(0).cangetnumber(), 1u) << "one payment of the first row's price, 0.99";
  client->Send(MSG_CHARGE_REWARD_GETREWARD_REQ, early);
  EXPECT_EQ(RefusedRow<pb::MsgChargeRewardGetRewardRes>(MSG_CHARGE_REWARD_GETREWARD_RES), 0u) << "0.99 is below the first row's 5";

  // The permanent card's 29.99 lands the total on 30.98: 30 whole units.
  ASSERT_TRUE(Pay(kPayCardPoint, kPayCardRow));
  const auto paid = Last<pb::MsgDayPayAccmulateSync>(MSG_DAYPAYACCMULATE_SYNC);
  ASSERT_TRUE(paid.has_value());
  EXPECT_EQ(paid->todaypaynumber(), 30u);

  // Taken after both payments, so the diamonds they brought are already in the balance and the
  // difference below is the claim's alone.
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
    // The last log entry has to be the claim's own, so nothing that changes a currency may be put
    // between the claim and this read.
    const auto log = CurrencyStore(harness.Server().Db()).LogOf(role);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().reason, "activity");
  }

  client->Send(MSG_CHARGE_REWARD_GETREWARD_REQ, early);
  EXPECT_EQ(RefusedRow<pb::MsgChargeRewardGetRewardRes>(MSG_CHARGE_REWARD_GETREWARD_RES), 0u) << "claimed already";
  EXPECT_EQ(Diamonds(), before + 30);

  // The rebate claim used nothing up: the same 30 units open row 1 of today's pay as well. The two
  // activities keep their claims apart, so row 1 claimed in one is still unclaimed in the other.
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

// The shipped single-charge row 1: each payment of 0.99 gives ten of item 1002, at most once.
TEST_F(PayActivityFeatureTest, ASingleChargeRowIsClaimedUpToItsLimitAndAFinishedRowIsNeverClaimable) {
  // Finds the row by its id, so the order of the rows in the push does not matter. No push and no
  // such row both give none, which the callers assert on before reading the counts.
  const auto rowOne = [this]() -> std::optional<pb::MsgOnePayInfoItem> {
    const auto sync = Last<pb::MsgOnePayInfoSync>(MSG_ONEPAY_INFO_SYNC);
    if (!sync) return std::nullopt;
    for (const auto& item : sync->onepayitems()) {
      if (item.rwdid() == 1) return item;
    }
    return std::nullopt;
  };
  // True only for an answer that names row 1 with a count of 1. A missing answer also records a
  // failure of its own, so the EXPECT_FALSE calls below cannot pass on silence.
  const auto claim = [this] {
    pb::MsgOnePayGetRwdReq req;
    req.set_rwdid(1);
    client->Send(MSG_ONEPAY_GETRWD_REQ, req);
    const auto res = client->WaitFor<pb::MsgOnePayGetRwdRes>(MSG_ONEPAY_GETRWD_RES);
    EXPECT_TRUE(res.has_value()) << "a claim is answered, refused or not";
    return res && res->rwdid() == 1 && res->getnumber() == 1;
  };
  // With a limit of one, two payments leave one claim open; after the claim the counts are 1 taken
  // and 0 open, and the third payment below keeps them there. The counts must not follow the
  // payments alone.
  ASSERT_TRUE(Pay(kPayPoint60, kPayRow60));
  ASSERT_TRUE(Pay(kPayPoint60, kPayRow60));
  const auto paid = rowOne();
  ASSERT_TRUE(paid);
  EXPECT_EQ(paid->cangetnumber(), 1u) << "two payments of the price, a limit of one";
  EXPECT_EQ(paid->hadgetnumber(), 0u);

  // The expected count is relative, since the role may hold some of item 1002 already from its
  // entry or its payments.
  const std::uint32_t held = ItemStore(harness.Server().Db()).Count(role, 1002);
  EXPECT_TRUE(claim());
  EXPECT_EQ(ItemStore(harness.Server().Db()).Count(role, 1002), held + 10);
  const auto finished = rowOne();
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->hadgetnumber(), 1u);
  EXPECT_EQ(finished->cangetnumber(), 0u) << "a finished row has nothing to claim";

  EXPECT_FALSE(claim()) << "past the limit: answered with row 0";
  EXPECT_EQ(ItemStore(harness.Server().Db()).Count(role, 1002), held + 10);
  // A third payment opens nothing either, nor does the next entry.
  ASSERT_TRUE(Pay(kPayPoint60, kPayRow60));
  // A second login of the same device makes the server build the entry state again from what it
  // stored. The lambdas capture this and not the client, so they talk to the new connection from
  // here on.
  client = harness.NewClient();
  ASSERT_TRUE(client->Play("device-paula", "Paula"));
  const auto entered = rowOne();
  ASSERT_TRUE(entered);
  EXPECT_EQ(entered->cangetnumber(), 0u);
  EXPECT_EQ(entered->hadgetnumber(), 1u);
  EXPECT_FALSE(claim());
  EXPECT_EQ(ItemStore(harness.Server().Db()).Count(role, 1002), held + 10);
}

// Sets the balance, then buys one good of 20 diamonds. The total must read 0 after the set and 20
// after the purchase, so it follows what was spent and not how the balance moved.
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
  // The card is checked when the order is filed, before any money is involved. Below, the card is
  // therefore paid first and the fund second; the other way round the fund's payment would fail.
  EXPECT_FALSE(Order(kPayFundPoint, kPayFundRow).has_value()) << "no permanent card";
  const auto entry = Last<pb::MsgGrowthFundSync>(MSG_GROWTHFUND_SYNC);
  ASSERT_TRUE(entry.has_value());
  EXPECT_FALSE(entry->isbuyed());

  pb::MsgGrowthFundGetRwdReq claim;
  claim.set_rwdid(1);
  client->Send(MSG_GROWTHFUND_GETRWD_REQ, claim);
  EXPECT_EQ(RefusedRow<pb::MsgGrowthFundGetRwdRes>(MSG_GROWTHFUND_GETRWD_RES), 0u) << "not bought";

  ASSERT_TRUE(Pay(kPayCardPoint, kPayCardRow));
  ASSERT_TRUE(Pay(kPayFundPoint, kPayFundRow));
  const auto bought = Last<pb::MsgGrowthFundSync>(MSG_GROWTHFUND_SYNC);
  ASSERT_TRUE(bought.has_value());
  EXPECT_TRUE(bought->isbuyed());
  EXPECT_FALSE(Order(kPayFundPoint, kPayFundRow).has_value()) << "bought once";

  // Taken after the card and the fund are paid, so the 100 expected below comes from row 1 alone.
  // The same value is checked again at the end, after a repeated claim and a claim above the
  // role's level, to show that neither granted anything.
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
  EXPECT_EQ(RefusedRow<pb::MsgGrowthFundGetRwdRes>(MSG_GROWTHFUND_GETRWD_RES), 0u) << "claimed";
  pb::MsgGrowthFundGetRwdReq high;
  high.set_rwdid(2);
  client->Send(MSG_GROWTHFUND_GETRWD_REQ, high);
  EXPECT_EQ(RefusedRow<pb::MsgGrowthFundGetRwdRes>(MSG_GROWTHFUND_GETRWD_RES), 0u) << "a level not reached";
  EXPECT_EQ(Diamonds(), before + 100);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kPayDay = 86400;
// The base is a multiple of 86400 (20830 days), so this is 12:00 UTC, or 1799755200. Noon leaves
// twelve hours to the next UTC midnight, which lets a test move the clock a little without leaving
// the day.
constexpr std::uint32_t kPayNoon = 1'799'712'000u + 12 * 3600;
// Rows of content/tables/charge.txt: the partner offer and the three daily gift packs.
constexpr std::uint32_t kPartnerRow = 7;
constexpr std::uint32_t kPartnerPoint = 601;
// Holds the row first and the point second, the reverse of the argument order of Order and Pay:
// {301, 501} is row 301 bought at point 501. Pass the members by name.
struct PackRow {
  std::uint32_t row;
  std::uint32_t point;
};
// The charge row number is also the reward id under type 10 in the schedule SetUp writes. That
// match is what makes a pack offered: 301 is listed there and 303 is not.
constexpr PackRow kPackOffered{301, 501};
constexpr PackRow kPackNotOffered{303, 503};
constexpr std::uint32_t kPayGoldType = 1;

// Its entry lists 600 gold before the thing of kind 7 that has no store, so a grant that stopped
// halfway would show up as gold.
constexpr PackRow kPackUngrantable{302, 502};
// Day 3 of the manual clock: the daily gift packs are off the schedule from then on.
constexpr std::uint32_t kPacksClose = 1'799'712'000u + 3 * kPayDay;

// The daily offers against a schedule of their own (pack 303 left out, pack 302 granting a kind
// with no store, the packs closing at day 3) on a manual clock.
class DailyPayOffersTest : public ::testing::Test {
 protected:
  // The schedule has to be on disk before the harness is built, so the harness is made here and
  // not in a member initializer as in the fixture above.
  void SetUp() override {
    static int made = 0;
    // The process id separates test processes running at the same time, and the counter separates
    // the tests of one process, so no two servers share a data folder.
    folder = fs::temp_directory_path() / ("daily-pay-offers-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    fs::create_directories(folder);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the server starts. Types 9, 10 and 3 are the daily pay boxes, the gift packs and the partner
    // offer. The end of type 10, 1799971200, is kPacksClose written out, because the raw string
    // cannot use the constant: change both together.
    std::ofstream(folder / "activities.json") << R"({"activities": [
      {"type": 9, "start": 0, "end": 4000000000,
       "rewards": [{"group": 0, "id": 1, "conditions": [1], "things": [[1, 700, 0, 0, 0]]},
                   {"group": 0, "id": 2, "conditions": [2], "things": [[1, 900, 0, 0, 0]]}]},
      {"type": 10, "start": 0, "end": 1799971200,
       "rewards": [{"group": 0, "id": 301, "conditions": [1], "things": [[1, 500, 0, 0, 0]]},
                   {"group": 0, "id": 302, "conditions": [3], "things": [[1, 600, 0, 0, 0], [7, 1, 0, 0, 0]]}]},
      {"type": 3, "start": 0, "end": 4000000000, "rewards": [{"group": 0, "id": 1, "things": [[1, 10, 0, 0, 0], [11, 2, 3, 0, 0]]}]}
    ]})";
    // The clock lambda reads the fixture's own counter through this, so the fixture has to outlive
    // the harness.
    harness = std::make_unique<LocalServerHarness>([this](LocalServerOptions& o) { o.openFunctions = {22};
      o.serverDataFolder = folder;
      o.clockSource = [this] { return now.load(); };
    });
    client = harness->NewClient();
    const auto self = client->Play("device-dora", "Dora");
    ASSERT_TRUE(self.has_value());
    role = self->dbid();
    account = client->LastCredentials()->accountId;
  }
  void TearDown() override {
    // The client leaves first, then the server stops, and only then is its data folder deleted, so
    // no running server loses its files.
    client.reset();
    harness.reset();
    fs::remove_all(folder);
  }
  std::optional<std::string> Order(std::uint32_t point, std::uint32_t row) { return FileOrder(*client, account, role, point, row); }
  bool Pay(std::uint32_t point, std::uint32_t row) { return PayOrder(*harness, *client, account, role, point, row); }
  template <class M>
  std::optional<M> Last(MsgTypes type) {
    return client->TakeLast<M>(type);
  }
  // The box answered (0 when refused), none when no answer came.
  std::optional<std::uint32_t> Claim(std::uint32_t box) {
    // Tells a refusal (0) from no answer (none), so comparing with 0u also demands that the server
    // replied.
    pb::MsgDailyPayRewardGetRewardReq req;
    req.set_rwdid(box);
    client->Send(MSG_DAILYPAYREWARD_GETREWARD_REQ, req);
    const auto res = Last<pb::MsgDailyPayRewardGetRewardRes>(MSG_DAILYPAYREWARD_GETREWARD_RES);
    return res ? std::optional(res->rwdid()) : std::nullopt;
  }
  // Moving the clock alone sends nothing. Running one server second lets the server notice the new
  // day and send the states the tests read next. A whole day is added, so the time of day stays
  // the same.
  void NextDay() {
    now += kPayDay;
    harness->Server().Game().RunSecond();
  }
  std::uint64_t Gold() { return CurrencyStore(harness->Server().Db()).Amount(role, kPayGoldType); }

  fs::path folder;
  // Atomic because the server may read the clock from a thread of its own while the test moves it.
  // Declared before the harness, so it exists before the server's first reading and until after
  // its last.
  std::atomic<std::uint32_t> now{kPayNoon};
  std::unique_ptr<LocalServerHarness> harness;
  std::unique_ptr<ScriptClient> client;
  std::uint64_t role = 0;
  std::uint64_t account = 0;
};

// Pay days are days, not payments: two payments on the first day give 1, the day change leaves it
// at 1, and one payment on the second day gives 2, which opens box 2. The gold ends at 700 + 900
// above the start.
TEST_F(DailyPayOffersTest, PayDaysCountServerDaysAndEachReachedBoxIsGrantedOnce) {
  const auto entry = Last<pb::MsgDailyPayRewardInfoSync>(MSG_DAILYPAYREWARD_INFO_SYNC);
  ASSERT_TRUE(entry.has_value()) << "sent on entry";
  EXPECT_EQ(entry->totalpaycnt(), 0u);
  EXPECT_EQ(entry->istodaypay(), 0u);
  EXPECT_EQ(Claim(1), 0u) << "no pay day yet";

  ASSERT_TRUE(Pay(kPayPoint60, kPayRow60));
  ASSERT_TRUE(Pay(kPayPoint60, kPayRow60));
  const auto sameDay = Last<pb::MsgDailyPayRewardInfoSync>(MSG_DAILYPAYREWARD_INFO_SYNC);
  ASSERT_TRUE(sameDay.has_value()) << "sent after a credit";
  EXPECT_EQ(sameDay->totalpaycnt(), 1u) << "two payments of one day are one pay day";
  EXPECT_EQ(sameDay->istodaypay(), 1u);
  EXPECT_EQ(Claim(2), 0u) << "box 2 needs two pay days";

  const std::uint64_t before = Gold();
  EXPECT_EQ(Claim(1), 1u);
  EXPECT_EQ(Gold(), before + 700);
  const auto claimed = Last<pb::MsgDailyPayRewardInfoSync>(MSG_DAILYPAYREWARD_INFO_SYNC);
  ASSERT_TRUE(claimed.has_value()) << "sent after a claim";
  ASSERT_EQ(claimed->getrwdid_size(), 1);
  EXPECT_EQ(claimed->getrwdid(0), 1u);
  EXPECT_EQ(Claim(1), 0u) << "claimed once";
  EXPECT_EQ(Claim(7), 0u) << "no such box";
  EXPECT_EQ(Gold(), before + 700);

  // Two lifetimes meet here: the flag for today falls back to 0, while the day total and the
  // claimed boxes belong to the whole window and must stay.
  NextDay();
  const auto nextDay = Last<pb::MsgDailyPayRewardInfoSync>(MSG_DAILYPAYREWARD_INFO_SYNC);
  ASSERT_TRUE(nextDay.has_value()) << "sent at the day change";
  EXPECT_EQ(nextDay->istodaypay(), 0u);
  EXPECT_EQ(nextDay->totalpaycnt(), 1u);
  EXPECT_EQ(nextDay->getrwdid_size(), 1) << "boxes stay claimed across days";
  ASSERT_TRUE(Pay(kPayPoint60, kPayRow60));
  EXPECT_EQ(Claim(2), 2u);
  EXPECT_EQ(Gold(), before + 700 + 900);
}

TEST_F(DailyPayOffersTest, ADailyGiftPackIsPaidOnceADayAndOnlyWhileOffered) {
  const auto entry = Last<pb::MsgDailyGiftRewardInfoSync>(MSG_DAILYGIFTREWARD_INFO_SYNC);
  ASSERT_TRUE(entry.has_value()) << "sent on entry";
  EXPECT_EQ(entry->rwdid_size(), 0);
  // Row 303 has a point and a charge row like the others; what refuses it is its absence from the
  // schedule's type 10 entry.
  EXPECT_FALSE(Order(kPackNotOffered.point, kPackNotOffered.row).has_value()) << "not an entry of the open activity";

  const std::uint64_t before = Gold();
  ASSERT_TRUE(Pay(kPackOffered.point, kPackOffered.row));
  const auto relay = Last<pb::MsgChargeDailyGiftInfoSync>(MSG_CHARGE_DAILYGIFT_INFO_SYNC);
  ASSERT_TRUE(relay.has_value());
  EXPECT_EQ(relay->dailygiftid(), kPackOffered.row);
  const auto bought = Last<pb::MsgDailyGiftRewardInfoSync>(MSG_DAILYGIFTREWARD_INFO_SYNC);
  ASSERT_TRUE(bought.has_value());
  ASSERT_EQ(bought->rwdid_size(), 1);
  EXPECT_EQ(bought->rwdid(0), kPackOffered.row);
  EXPECT_EQ(Gold(), before + 500) << "the pack's things, with the credit";
  EXPECT_FALSE(Order(kPackOffered.point, kPackOffered.row).has_value()) << "bought today: refused at filing";

  // The purchase is remembered per server day, so the list empties and the same pack can be
  // ordered again, although the activity window has not changed.
  NextDay();
  const auto nextDay = Last<pb::MsgDailyGiftRewardInfoSync>(MSG_DAILYGIFTREWARD_INFO_SYNC);
  ASSERT_TRUE(nextDay.has_value()) << "sent at the day change";
  EXPECT_EQ(nextDay->rwdid_size(), 0);
  EXPECT_TRUE(Order(kPackOffered.point, kPackOffered.row).has_value()) << "a new day";
}

// A pack that cannot be granted with its payment refuses the whole credit: nothing is paid for nothing.
TEST_F(DailyPayOffersTest, APackThatCannotBeGrantedRefusesTheCredit) {
  struct Case {
    const char* what;
    PackRow pack;
    std::uint32_t paidAt;
  };
  // The order of the cases matters. The second one files its order while the clock still stands at
  // noon from the first, and only then jumps to one hour after the packs close. Run the other way
  // round, pack 302 would be filed after the close and refused there, so its credit would not be
  // tried.
  const Case cases[] = {
      {"a kind with no store", kPackUngrantable, kPayNoon},
      {"the entry closed since the order", kPackOffered, kPacksClose + 3600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint64_t before = Gold();
    const auto order = Order(c.pack.point, c.pack.row);
    ASSERT_TRUE(order.has_value()) << "offered at filing";
    // Set between filing and payment, so the offer is judged again when the money arrives and not
    // only when the order was made.
    now = c.paidAt;
    httplib::Client http(LocalServerOptions::LOOPBACK, harness->Server().HttpPort());
    const auto confirmed = http.Post(ServerCharge::kConfirmPath, *order, "text/plain");
    ASSERT_TRUE(confirmed);
    EXPECT_NE(confirmed->status, 200) << "the platform is told the credit failed";
    EXPECT_EQ(Gold(), before) << "nothing of the pack granted";
    auto& db = harness->Server().Db();
    // Held for both statements below and released at the end of the pass, before the next case
    // asks the server to file an order.
    auto lock = db.Lock();
    ServerDb::Stmt state(db, "SELECT state FROM charge_orders WHERE order_no = ?");
    state.Bind(1, nlohmann::json::parse(*order)["orderNo"].get<std::string>());
    ASSERT_TRUE(state.Step());
    EXPECT_EQ(state.Text(0), "created") << "the order is still unpaid";
    // The sum is 0 only when both tables are empty. It needs no filter by role because this test's
    // server has seen no successful payment, and the second pass also proves that the first left
    // nothing behind.
    ServerDb::Stmt rows(db, "SELECT (SELECT COUNT(*) FROM pay_ledger) + (SELECT COUNT(*) FROM pay_activity_claims)");
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Int(0), 0) << "no payment and no claim kept";
  }
}

TEST_F(DailyPayOffersTest, ThePartnerOfferIsOrderedOnceAServerDay) {
  const std::uint64_t gold = Gold();
  ASSERT_TRUE(Pay(kPartnerPoint, kPartnerRow));
  EXPECT_EQ(Gold(), gold + 10) << "the offer's things come with the payment";
  {
    // The inner block gives the database lock back before the client waits for the server's
    // messages.
    auto& db = harness->Server().Db();
    auto lock = db.Lock();
    // The offer's thing [11, 2, 3] becomes two open choices, 2 and 3. The inner query sorts by idx
    // so that the rows reach group_concat in that order.
    ServerDb::Stmt offers(db, "SELECT group_concat(rwd) FROM (SELECT rwd FROM choose_offers WHERE role = ? AND state = 0 ORDER BY idx)");
    offers.Bind(1, static_cast<std::int64_t>(role));
    ASSERT_TRUE(offers.Step());
    EXPECT_EQ(offers.Text(0), "2,3") << "its choose-one rows filed as one set";
  }
  const auto choices = Last<pb::MsgChooseRewardInfoSync>(MSG_CHOOSE_REWARD_INFO_SYNC);
  ASSERT_TRUE(choices.has_value()) << "the set is pushed after the credit";
  EXPECT_EQ(choices->iteminfos_size(), 2);
  EXPECT_TRUE(Last<pb::MsgChargeMirasoRewardInfoSync>(MSG_CHARGE_MIRASOREWARD_INFO_SYNC).has_value());
  const auto state = Last<pb::MsgMirasoRewardInfoSync>(MSG_MIRASO_REWARD_INFO_SYNC);
  ASSERT_TRUE(state.has_value());
  EXPECT_TRUE(state->istodaybuyed());
  EXPECT_FALSE(Order(kPartnerPoint, kPartnerRow).has_value()) << "bought today";
  NextDay();
  const auto nextDay = Last<pb::MsgMirasoRewardInfoSync>(MSG_MIRASO_REWARD_INFO_SYNC);
  ASSERT_TRUE(nextDay.has_value());
  EXPECT_FALSE(nextDay->istodaybuyed());
  EXPECT_TRUE(Order(kPartnerPoint, kPartnerRow).has_value()) << "accepted after the day change";
}

// Covers the rows limited to one purchase: the fund, the partner offer and a daily pack. Filing
// alone cannot hold the limit, because an unpaid order stops blocking the row after a while, so
// two orders can exist at once and the credit has to check again.
TEST_F(DailyPayOffersTest, TwoOrdersOfARowSoldOnceAreFiledThenConfirmedInTurnAndOnlyTheFirstPays) {
  ASSERT_TRUE(Pay(203, 101)) << "the permanent card the fund needs";
  const PackRow rows[] = {{6, 401} /* the fund */, {kPartnerRow, kPartnerPoint}, kPackOffered};
  // Posts the order as the platform would and gives the HTTP status, or 0 when no reply came, so a
  // lost reply to the first order cannot pass for 200.
  const auto confirm = [this](const std::string& order) {
    httplib::Client http(LocalServerOptions::LOOPBACK, harness->Server().HttpPort());
    const auto answer = http.Post(ServerCharge::kConfirmPath, order, "text/plain");
    return answer ? answer->status : 0;
  };
  // The lock lives only inside the call, so it is free again before the next order or confirmation
  // reaches the server. COUNT gives a row even for an empty table, so -1 can only mean that the
  // statement gave none.
  const auto count = [this](const char* sql) {
    auto& db = harness->Server().Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db, sql);
    return s.Step() ? s.Int(0) : -1;
  };
  for (const PackRow& r : rows) {
    SCOPED_TRACE(r.row);
    const auto first = Order(r.point, r.row);
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(Order(r.point, r.row).has_value()) << "an order of the row is open";
    // Left unpaid for a while, the first no longer holds the row; its payment may still come.
    now += ServerCharge::kOpenOrderSeconds + 1;
    // Accepted because the clock has just passed the first order's holding time. The clock is not
    // set back between rows, so the three steps add up and must together stay within one server
    // day for the daily rows.
    const auto second = Order(r.point, r.row);
    ASSERT_TRUE(second.has_value());
    // The older order is paid although a newer one exists: it stopped holding the row, but it
    // remained payable.
    EXPECT_EQ(confirm(*first), 200);
    // Counted after the first confirmation, so the checks below measure only what the second one
    // does.
    const std::int64_t ledger = count("SELECT COUNT(*) FROM pay_ledger");
    const std::uint64_t gold = Gold();
    EXPECT_NE(confirm(*second), 200) << "bought already: the platform is told the credit failed";
    EXPECT_EQ(count("SELECT COUNT(*) FROM pay_ledger"), ledger);
    EXPECT_EQ(Gold(), gold) << "nothing granted twice";
    EXPECT_FALSE(Order(r.point, r.row).has_value()) << "bought";
  }
}

// The schedule written in SetUp has no entry for this reward, yet it can be claimed: it depends on
// the server day and not on one of those windows.
TEST_F(DailyPayOffersTest, TheDailyDiamondRewardFollowsTodaysSpending) {
  const auto entry = Last<pb::MsgDailyDiamondRewardInfoSync>(MSG_DAILYDIAMOND_REWARD_INFO_SYNC);
  ASSERT_TRUE(entry.has_value()) << "sent on entry, zeros without spending";
  EXPECT_EQ(entry->costdiamond(), 0u);
  pb::MsgDailyDiamondRewardGetRwdReq claim;
  claim.set_rwdcfgid(1);  // needs 100 diamonds spent today
  client->Send(MSG_DAILYDIAMOND_REWARD_GET_RWD_REQ, claim);
  const auto early = Last<pb::MsgDailyDiamondRewardGetRwdRes>(MSG_DAILYDIAMOND_REWARD_GET_RWD_RES);
  ASSERT_TRUE(early.has_value()) << "a refused claim is answered";
  EXPECT_EQ(early->rwdcfgid(), 0u);
  {
    // 100 diamonds spent today, as the change log holds a spend, and 40 yesterday.
    CurrencyStore store(harness->Server().Db());
    // Writes only the log entry, with a spend as a negative amount, and leaves the balance alone.
    // That is enough to open the claim, since the total is summed from the log when the claim
    // arrives.
    store.Log(role, kPayDiamondType, -100, "store", now.load());
    // Exactly one day earlier, so it falls into the previous server day. The state below must say
    // 100; a total of 140 would mean that the day's lower bound is not applied.
    store.Log(role, kPayDiamondType, -40, "store", now.load() - kPayDay);
  }
  const std::uint64_t before = Gold();
  client->Send(MSG_DAILYDIAMOND_REWARD_GET_RWD_REQ, claim);
  const auto answer = Last<pb::MsgDailyDiamondRewardGetRwdRes>(MSG_DAILYDIAMOND_REWARD_GET_RWD_RES);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->rwdcfgid(), 1u);
  EXPECT_EQ(Gold(), before + 5000);
  const auto state = Last<pb::MsgDailyDiamondRewardInfoSync>(MSG_DAILYDIAMOND_REWARD_INFO_SYNC);
  ASSERT_TRUE(state.has_value());
  EXPECT_EQ(state->costdiamond(), 100u);
  ASSERT_EQ(state->getrwdcfgid_size(), 1);
  client->Send(MSG_DAILYDIAMOND_REWARD_GET_RWD_REQ, claim);
  const auto again = Last<pb::MsgDailyDiamondRewardGetRwdRes>(MSG_DAILYDIAMOND_REWARD_GET_RWD_RES);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->rwdcfgid(), 0u) << "claimed today";
  // The 100 diamonds now belong to yesterday and the claim was kept under yesterday's key, so both
  // the total and the claimed rows start empty.
  NextDay();
  const auto nextDay = Last<pb::MsgDailyDiamondRewardInfoSync>(MSG_DAILYDIAMOND_REWARD_INFO_SYNC);
  ASSERT_TRUE(nextDay.has_value());
  EXPECT_EQ(nextDay->costdiamond(), 0u);
  EXPECT_EQ(nextDay->getrwdcfgid_size(), 0);
}

}  // namespace
