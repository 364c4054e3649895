// The festival on the local server: a verified payment opens one exchange claim of its price,
// granted once; festival rows spend paid points and are refused when short or sold out.
#include "tools/localserver/core/festival/festival_feature.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "proto/charge.pb.h"
#include "proto/msg_types.h"
#include "proto/pay_activity.pb.h"
#include "tools/localserver/core/charge/charge_feature.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/paying.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// The 60-diamond package of content/tables/charge.txt, 0.99 like the exchange's first row.
constexpr std::uint32_t kFestRow60 = 1;
constexpr std::uint32_t kFestPoint60 = 101;
constexpr std::uint32_t kFestPointRMB = 7;
constexpr std::uint32_t kFestGold = 1;
constexpr std::uint32_t kFestPointFree = 11;

// A team pet and sure balls, for the catch.
void FestivalKit(LocalServerOptions& o) {
  o.demoPets = {{4, 5}};
  o.demoItems = {{100003, 3}};
  o.openFunctions = {22};  // the festival is an activity, shown once the activity function is open
}

class FestivalFeatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client = harness.NewClient();
    const auto self = client->Play("device-fenna", "Fenna");
    ASSERT_TRUE(self.has_value());
    role = self->dbid();
    account = client->LastCredentials()->accountId;
  }
  void Gm(const std::string& line) {
    client->SendGm(line);
    client->Pump();
  }
  bool Pay(std::uint32_t point, std::uint32_t row) { return PayOrder(harness, *client, account, role, point, row); }
  // The last state push of the group, after everything sent so far.
  std::optional<pb::MsgFestivalPayRewardTypeInfoRes> LastState(std::uint32_t group) {
    std::optional<pb::MsgFestivalPayRewardTypeInfoRes> out;
    for (auto& push : client->TakeAll<pb::MsgFestivalPayRewardTypeInfoRes>(MSG_FESTIVALPAY_REWARDTYPE_INFO_SYNC)) {
      if (push.rewardtype() == group) out = std::move(push);
    }
    return out;
  }
  static const pb::MsgFestivalPayInfoItem* Item(const pb::MsgFestivalPayRewardTypeInfoRes& push, std::uint32_t id) {
    for (const auto& item : push.festivalpayitems()) {
      if (item.rwdid() == id) return &item;
    }
    return nullptr;
  }
  // True when the claim was granted; every claim is answered, a refused one naming row 0.
  bool Claim(std::uint32_t group, std::uint32_t id) {
    pb::MsgFestivalPayGetRwdReq req;
    req.set_rwdtype(group);
    req.set_rwdid(id);
    client->Send(MSG_FESTIVALPAY_GETRWD_REQ, req);
    const auto res = client->TakeLast<pb::MsgFestivalPayGetRwdRes>(MSG_FESTIVALPAY_GETRWD_RES);
    EXPECT_TRUE(res.has_value()) << "claim " << group << "/" << id << " unanswered";
    if (!res) return false;
    EXPECT_EQ(res->rwdtype(), group);
    EXPECT_TRUE(res->rwdid() == id || res->rwdid() == 0) << res->rwdid();
    return res->rwdid() == id;
  }
  std::uint64_t Amount(std::uint32_t type) { return CurrencyStore(harness.Server().Db()).Amount(role, type); }

  LocalServerHarness harness{FestivalKit};
  std::unique_ptr<ScriptClient> client;
  std::uint64_t role = 0;
  std::uint64_t account = 0;
};

TEST_F(FestivalFeatureTest, AVerifiedPaymentOpensOneExchangeClaimOfItsPriceGrantedOnce) {
  const auto entry = LastState(0);
  ASSERT_TRUE(entry.has_value()) << "one push per group on entry";
  ASSERT_NE(Item(*entry, 1), nullptr);
  EXPECT_EQ(Item(*entry, 1)->cangetnumber(), 0u);
  EXPECT_FALSE(Claim(0, 1)) << "nothing paid";

  ASSERT_TRUE(Pay(kFestPoint60, kFestRow60));
  const auto paid = LastState(0);
  ASSERT_TRUE(paid.has_value()) << "the credit pushes the exchange";
  EXPECT_EQ(Item(*paid, 1)->cangetnumber(), 1u);
  EXPECT_EQ(Item(*paid, 2)->cangetnumber(), 0u) << "another price";

  const std::uint64_t before = Amount(kFestPointRMB);
  ASSERT_TRUE(Claim(0, 1));
  EXPECT_EQ(Amount(kFestPointRMB), before + 60);
  {
    const auto log = CurrencyStore(harness.Server().Db()).LogOf(role);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().reason, "festival");
  }
  const auto claimed = LastState(0);
  ASSERT_TRUE(claimed.has_value()) << "the claimed group's state follows the answer";
  EXPECT_EQ(Item(*claimed, 1)->hadgetnumber(), 1u);
  EXPECT_EQ(Item(*claimed, 1)->cangetnumber(), 0u);
  EXPECT_FALSE(Claim(0, 1)) << "one payment, one claim";
  EXPECT_EQ(Amount(kFestPointRMB), before + 60);
  EXPECT_FALSE(Claim(0, 77)) << "no such row";
}

TEST_F(FestivalFeatureTest, AFestivalRowSpendsItsPointsAndIsRefusedWhenShortOrSoldOut) {
  Gm("currency 7 5");
  EXPECT_FALSE(Claim(1, 101)) << "10 points needed, 5 held";
  EXPECT_EQ(Amount(kFestPointRMB), 5u);

  Gm("currency 7 2000");
  const std::uint64_t gold = Amount(kFestGold);
  ASSERT_TRUE(Claim(1, 101));
  EXPECT_EQ(Amount(kFestPointRMB), 1990u);
  EXPECT_EQ(Amount(kFestGold), gold + 500) << "the row's things";
  const auto state = LastState(1);
  ASSERT_TRUE(state.has_value());
  EXPECT_EQ(Item(*state, 101)->hadgetnumber(), 1u);
  EXPECT_EQ(Item(*state, 102)->hadgetnumber(), 0u);

  // Row 102 sells five times, 200 points each.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(Claim(1, 102)) << i;
  EXPECT_EQ(Amount(kFestPointRMB), 990u);
  EXPECT_FALSE(Claim(1, 102)) << "sold out";
  EXPECT_EQ(Amount(kFestPointRMB), 990u) << "a refusal spends nothing";
  const auto soldOut = LastState(1);
  ASSERT_TRUE(soldOut.has_value());
  EXPECT_EQ(Item(*soldOut, 102)->hadgetnumber(), 5u);
  EXPECT_EQ(Item(*soldOut, 102)->cangetnumber(), 0u);
  EXPECT_FALSE(Claim(2, 101)) << "a row names its own group";
}

// The festival's welfare entry for catches (5 free points each, in the shipped schedule).
TEST_F(FestivalFeatureTest, ACatchDuringTheFestivalGrantsTheWelfaresFreePoints) {
  const std::uint64_t before = Amount(kFestPointFree);
  const auto caught = client->CatchWildWithSureBall(14, 3);
  ASSERT_TRUE(caught);
  ASSERT_EQ(caught->fightresult(), 5u) << "not caught";
  EXPECT_EQ(Amount(kFestPointFree), before + 5);
  const auto log = CurrencyStore(harness.Server().Db()).LogOf(role);
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& row) { return row.type == kFestPointFree && row.reason == "festival"; }));
  EXPECT_EQ(Amount(kFestPointRMB), 0u) << "free points only";
}

// The exchange's points go through the one grant: with the paid points at their top the claim is
// refused, stays claimable and is paid once there is room.
TEST_F(FestivalFeatureTest, AnExchangeClaimWhosePointsCannotBeHeldStaysClaimable) {
  constexpr auto kTop = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  ASSERT_TRUE(Pay(kFestPoint60, kFestRow60));
  CurrencyStore currencies(harness.Server().Db());
  const std::uint64_t before = Amount(kFestPointRMB);
  ASSERT_TRUE(currencies.Add(role, kFestPointRMB, kTop - before));
  EXPECT_FALSE(Claim(0, 1));
  EXPECT_EQ(Amount(kFestPointRMB), kTop);
  ASSERT_TRUE(currencies.Take(role, kFestPointRMB, kTop - before));
  const auto open = LastState(0);
  ASSERT_TRUE(open.has_value());
  EXPECT_EQ(Item(*open, 1)->hadgetnumber(), 0u);
  ASSERT_TRUE(Claim(0, 1));
  EXPECT_EQ(Amount(kFestPointRMB), before + 60);
}

// The welfare's free points go through the one grant too: at their top a catch adds none and
// writes no ledger row.
TEST_F(FestivalFeatureTest, WelfarePointsThatCannotBeHeldAreNotWritten) {
  constexpr auto kTop = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  ASSERT_TRUE(CurrencyStore(harness.Server().Db()).Add(role, kFestPointFree, kTop - Amount(kFestPointFree)));
  const auto caught = client->CatchWildWithSureBall(14, 3);
  ASSERT_TRUE(caught);
  ASSERT_EQ(caught->fightresult(), 5u) << "not caught";
  EXPECT_EQ(Amount(kFestPointFree), kTop);
  const auto log = CurrencyStore(harness.Server().Db()).LogOf(role);
  EXPECT_FALSE(std::any_of(log.begin(), log.end(), [](const auto& row) { return row.type == kFestPointFree; }));
}

}  // namespace
