// Gold bought for diamonds on the local server: the VIP allowance of the day, the price row of
// today's count, refusals left unanswered, the critical purchase and the day change.
#include "tools/localserver/core/store/gold_purchase_feature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "proto/currency.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/welfare.pb.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kGoldType = 1;
constexpr std::uint32_t kDiamondType = 2;
constexpr std::int64_t kGoldDay = 86400;

class GoldPurchaseTest : public ::testing::Test {
 protected:
  explicit GoldPurchaseTest(LocalServerHarness::Tweak tweak = {}) : harness(std::move(tweak)) {}
  void SetUp() override {
    // Noon, so a step of a day crosses exactly one day change.
    ServerClock& clock = harness.Server().Clock();
    const std::int64_t now = clock.Now();
    clock.Shift(now / kGoldDay * kGoldDay + 12 * 3600 - now);
    client = harness.NewClient();
    const auto self = client->Play("device-gale", "Gale");
    ASSERT_TRUE(self.has_value());
    role = self->dbid();
    entryCount = client->WaitFor<pb::MsgCurrencyInfoBaseInfoSync>(MSG_CURRENCYINFO_BASEINFO_SYNC);
  }
  void Command(const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    client->Send(MSG_GM_COMMAND, gm);
    client->Pump();
  }
  // The answer of one purchase made; none when it was refused, which is answered with no gold.
  std::optional<pb::MsgCurrencyBuyGoldRes> Buy() {
    client->Send(MSG_CURRENCY_BUY_GOLD_REQ, pb::MsgCurrencyBuyGoldReq());
    const auto res = client->WaitFor<pb::MsgCurrencyBuyGoldRes>(MSG_CURRENCY_BUY_GOLD_RES);
    EXPECT_TRUE(res.has_value()) << "every purchase is answered";
    if (!res || res->getgold() == 0) {
      EXPECT_FALSE(client->Answered(MSG_CURRENCYINFO_BASEINFO_SYNC)) << "a refusal counts no purchase";
      return std::nullopt;
    }
    const auto count = client->WaitFor<pb::MsgCurrencyInfoBaseInfoSync>(MSG_CURRENCYINFO_BASEINFO_SYNC);
    lastCount = count ? count->buygoldcnt() : 99u;
    return res;
  }
  std::uint64_t Held(std::uint32_t type) { return CurrencyStore(harness.Server().Db()).Amount(role, type); }

  LocalServerHarness harness;
  std::unique_ptr<ScriptClient> client;
  std::uint64_t role = 0;
  std::optional<pb::MsgCurrencyInfoBaseInfoSync> entryCount;
  std::uint32_t lastCount = 0;
};

// A purchase made counts for the shipped gold task (task 4, once); a refused one does not.
TEST_F(GoldPurchaseTest, APurchaseMadeCountsForTheGoldTask) {
  Command("currency " + std::to_string(kDiamondType) + " 10");
  while (client->Unread(MSG_DAILY_INFO_SYNC) > 0) (void)client->WaitForFrame(MSG_DAILY_INFO_SYNC);
  ASSERT_TRUE(Buy());
  client->Pump();
  std::optional<std::uint32_t> task4;
  while (client->Unread(MSG_DAILY_INFO_SYNC) > 0) {
    const auto sync = client->WaitFor<pb::DailyTaskSync>(MSG_DAILY_INFO_SYNC);
    ASSERT_TRUE(sync);
    for (const auto& t : sync->dailyinfo()) {
      if (t.usid() == 4) task4 = t.curparam1();
    }
  }
  ASSERT_TRUE(task4);
  EXPECT_EQ(*task4, 1u);
  EXPECT_FALSE(Buy()) << "too few diamonds for the second";
  client->Pump();
  EXPECT_EQ(client->Unread(MSG_DAILY_INFO_SYNC), 0u) << "a refused purchase counts nothing";
}

// The gold is granted through the one grant path with the diamonds' spend: a purse that cannot
// hold it refuses the purchase whole, so the diamonds stay and nothing is counted.
TEST_F(GoldPurchaseTest, GoldThePurseCannotHoldTakesNoDiamonds) {
  Command("currency " + std::to_string(kDiamondType) + " 10");
  CurrencyStore wallet(harness.Server().Db());
  ASSERT_TRUE(wallet.Add(role, kGoldType, static_cast<std::uint64_t>(INT64_MAX) - Held(kGoldType)));
  EXPECT_FALSE(Buy());
  EXPECT_EQ(Held(kDiamondType), 10u);
  EXPECT_EQ(Held(kGoldType), static_cast<std::uint64_t>(INT64_MAX));
  ASSERT_TRUE(wallet.Take(role, kGoldType, 10000));
  const auto made = Buy();
  ASSERT_TRUE(made);
  EXPECT_EQ(lastCount, 1u) << "the refused one was not counted";
  EXPECT_EQ(Held(kDiamondType), 0u);
  EXPECT_EQ(Held(kGoldType), static_cast<std::uint64_t>(INT64_MAX) - 10000 + made->getgold());
}

TEST_F(GoldPurchaseTest, PurchasesWithinTheVipAllowanceArePricedByTodaysCountAndOneBeyondIsRefusedWithNoGold) {
  ASSERT_TRUE(entryCount);
  EXPECT_EQ(entryCount->buygoldcnt(), 0u);
  // VIP 0 buys twice a day; goldbuy rows: count 0 for 10 diamonds and 10000 gold, count 1 for 20
  // and 12000.
  Command("currency " + std::to_string(kDiamondType) + " 25");
  const std::uint64_t gold = Held(kGoldType);
  const auto first = Buy();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->crittimes(), 0u);
  EXPECT_EQ(first->getgold(), 10000u);
  EXPECT_EQ(lastCount, 1u);
  EXPECT_EQ(Held(kDiamondType), 15u);
  EXPECT_EQ(Held(kGoldType), gold + 10000);

  // Too few diamonds for the second row: refused, nothing changes.
  EXPECT_FALSE(Buy());
  EXPECT_EQ(Held(kDiamondType), 15u);
  Command("currency " + std::to_string(kDiamondType) + " 100");
  const auto second = Buy();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->getgold(), 12000u);
  EXPECT_EQ(lastCount, 2u);
  EXPECT_EQ(Held(kDiamondType), 80u);

  // The allowance is used up.
  EXPECT_FALSE(Buy());
  EXPECT_EQ(Held(kDiamondType), 80u);
  EXPECT_EQ(Held(kGoldType), gold + 22000);
  const auto rows = CurrencyStore(harness.Server().Db()).LogOf(role);
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.reason == "gold purchase"; }), 4);

  // A new session reads today's count; the next day starts again at the first row.
  client = harness.NewClient();
  ASSERT_TRUE(client->Play("device-gale", "Gale"));
  const auto again = client->WaitFor<pb::MsgCurrencyInfoBaseInfoSync>(MSG_CURRENCYINFO_BASEINFO_SYNC);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->buygoldcnt(), 2u);
  harness.Server().Clock().Shift(kGoldDay);
  const auto nextDay = Buy();
  ASSERT_TRUE(nextDay);
  EXPECT_EQ(nextDay->getgold(), 10000u);
  EXPECT_EQ(lastCount, 1u);
}

class GoldCritTest : public GoldPurchaseTest {
 protected:
  GoldCritTest()
      : GoldPurchaseTest([](LocalServerOptions& o) {
          o.goldCritChance = 100;
          o.goldCritFactor = 3;
        }) {}
};

TEST_F(GoldCritTest, ACriticalPurchaseMultipliesTheGoldAndNamesTheFactor) {
  Command("currency " + std::to_string(kDiamondType) + " 10");
  const std::uint64_t gold = Held(kGoldType);
  const auto res = Buy();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->crittimes(), 3u);
  EXPECT_EQ(res->getgold(), 30000u);
  EXPECT_EQ(Held(kGoldType), gold + 30000);
  EXPECT_EQ(Held(kDiamondType), 0u);
}

}  // namespace
