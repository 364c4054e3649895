#include "tools/localserver/core/items/giftbag/gift_bag_feature.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "proto/choose_reward.pb.h"
#include "proto/currency.pb.h"
#include "proto/gift_bag.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kSecondsPerDay = 86400;

// Bag 1 costs 60 diamonds, sells once a day and gives items 1001 x5, 2001 x10 and 1002 x2.
// Bag 3 holds runes.
class GiftBagFeatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client = Enter();
    // Noon of a UTC day, so a day's step never crosses two days.
    ServerClock& clock = harness.Server().Clock();
    const std::uint32_t now = clock.Now();
    clock.Shift(static_cast<std::int64_t>(now / kSecondsPerDay * kSecondsPerDay + 12 * 3600) - now);
  }
  std::unique_ptr<ScriptClient> Enter() {
    auto c = harness.NewClient();
    EXPECT_TRUE(c->Play("device-gia", "Gia"));
    return c;
  }
  void Diamonds(std::uint64_t n) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand("currency 2 " + std::to_string(n));
    client->Send(MSG_GM_COMMAND, gm);
    client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
    // Start from no unread push, the entry's included.
    Drain<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
    Drain<pb::MsgItemSync>(MSG_ITEM_SYNC);
    Drain<pb::MsgGiftBagInfoSync>(MSG_GIFTBAG_INFO_SYNC);
  }
  std::optional<pb::MsgGiftBagDiamondBuyRes> Buy(std::uint32_t bag) {
    pb::MsgGiftBagDiamondBuyReq req;
    req.set_giftbagcfgid(bag);
    client->Send(MSG_GIFTBAG_DIAMONDBUY_REQ, req);
    client->Pump();
    if (client->Unread(MSG_GIFTBAG_DIAMONDBUY_RES) == 0) return std::nullopt;
    return client->WaitFor<pb::MsgGiftBagDiamondBuyRes>(MSG_GIFTBAG_DIAMONDBUY_RES);
  }
  // The newest amount of a currency pushed since the last read.
  std::optional<std::uint64_t> LastAmount(std::uint32_t type) {
    std::optional<std::uint64_t> out;
    while (client->Unread(MSG_CURRENCY_NUMBER_SYNC) > 0) {
      const auto sync = client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
      for (const auto& c : sync->currencynumber()) {
        if (c.type() == type) out = c.number();
      }
    }
    return out;
  }
  static std::map<std::uint32_t, pb::MsgGiftBagInfo> Counts(const pb::MsgGiftBagInfoSync& sync) {
    std::map<std::uint32_t, pb::MsgGiftBagInfo> out;
    for (const auto& e : sync.giftbaginfos()) out[e.cfgid()] = e;
    return out;
  }
  template <class M>
  void Drain(MsgTypes type) {
    client->Pump();
    while (client->Unread(type) > 0) client->WaitFor<M>(type);
  }

  LocalServerHarness harness{[](LocalServerOptions& o) { o.developer = true; }};
  std::unique_ptr<ScriptClient> client;
};

TEST_F(GiftBagFeatureTest, ABagSellsToItsDailyLimitAndAgainTheNextDay) {
  Diamonds(200);
  const auto bought = Buy(1);
  ASSERT_TRUE(bought.has_value());
  EXPECT_EQ(bought->giftbagcfgid(), 1u);
  std::map<std::uint32_t, std::uint32_t> gave;
  for (const auto& i : bought->giftbaginfo().iteminfo()) gave[i.itemid()] = i.itemnumber();
  EXPECT_EQ(gave, (std::map<std::uint32_t, std::uint32_t>{{1001, 5}, {2001, 10}, {1002, 2}}));
  EXPECT_EQ(LastAmount(2), 140u);
  EXPECT_GT(client->Unread(MSG_ITEM_SYNC), 0u);
  const auto sync = client->WaitFor<pb::MsgGiftBagInfoSync>(MSG_GIFTBAG_INFO_SYNC);
  ASSERT_TRUE(sync.has_value());
  EXPECT_EQ(Counts(*sync).at(1).daybuycnt(), 1u);
  Drain<pb::MsgItemSync>(MSG_ITEM_SYNC);

  EXPECT_FALSE(Buy(1).has_value());
  EXPECT_FALSE(LastAmount(2).has_value());

  harness.Server().Clock().Shift(kSecondsPerDay);
  ASSERT_TRUE(Buy(1).has_value());
  EXPECT_EQ(LastAmount(2), 80u);

  // The counts outlive a reconnection: the entry sync carries them.
  client->Close();
  client = Enter();
  const auto entry = client->WaitFor<pb::MsgGiftBagInfoSync>(MSG_GIFTBAG_INFO_SYNC);
  ASSERT_TRUE(entry.has_value());
  const auto counts = Counts(*entry);
  EXPECT_EQ(counts.at(1).daybuycnt(), 1u);
  EXPECT_EQ(counts.at(1).totalbuycnt(), 2u);
}

TEST_F(GiftBagFeatureTest, RefusedBuysTakeNothing) {
  struct Case {
    const char* what;
    std::uint32_t bag;
    std::uint64_t diamonds;
  };
  const Case cases[] = {
      {"too few diamonds", 1, 59},
      {"a bag holding runes", 3, 1000},
      {"no such bag", 999, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Diamonds(c.diamonds);
    EXPECT_FALSE(Buy(c.bag).has_value());
    EXPECT_EQ(client->Unread(MSG_CURRENCY_NUMBER_SYNC), 0u);
    EXPECT_EQ(client->Unread(MSG_ITEM_SYNC), 0u);
  }
}

}  // namespace

namespace {

// Bag 5 (40 diamonds) draws two distinct of items 1001 x2, 2001 x2, 1002 x1 and 2002 x1 by odds
// 40, 30, 20 and 10.
TEST(GiftBagDrawTest, ARandomBagDrawsDistinctEntriesAndTheSameSeedDrawsTheSame) {
  std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> runs;
  for (int run = 0; run < 2; ++run) {
    LocalServerHarness harness([](LocalServerOptions& o) {
      o.developer = true;
      o.seed = 99;
    });
    auto client = harness.NewClient();
    ASSERT_TRUE(client->Play("device-rua", "Rua"));
    pb::GMCommandMsg gm;
    gm.set_gmcommand("currency 2 100");
    client->Send(MSG_GM_COMMAND, gm);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> drawn;
    for (int buy = 0; buy < 2; ++buy) {
      pb::MsgGiftBagDiamondBuyReq req;
      req.set_giftbagcfgid(5);
      client->Send(MSG_GIFTBAG_DIAMONDBUY_REQ, req);
      const auto res = client->WaitFor<pb::MsgGiftBagDiamondBuyRes>(MSG_GIFTBAG_DIAMONDBUY_RES);
      ASSERT_TRUE(res);
      ASSERT_EQ(res->giftbaginfo().iteminfo_size(), 2);
      EXPECT_NE(res->giftbaginfo().iteminfo(0).itemid(), res->giftbaginfo().iteminfo(1).itemid());
      for (const auto& i : res->giftbaginfo().iteminfo()) drawn.emplace_back(i.itemid(), i.itemnumber());
    }
    // The third is refused for want of diamonds: nothing more drawn or answered.
    pb::MsgGiftBagDiamondBuyReq req;
    req.set_giftbagcfgid(5);
    client->Send(MSG_GIFTBAG_DIAMONDBUY_REQ, req);
    client->Pump();
    EXPECT_EQ(client->Unread(MSG_GIFTBAG_DIAMONDBUY_RES), 0u);
    runs.push_back(drawn);
  }
  EXPECT_EQ(runs[0], runs[1]);
  const std::map<std::uint32_t, std::uint32_t> counts{{1001, 2}, {2001, 2}, {1002, 1}, {2002, 1}};
  for (const auto& [item, number] : runs[0]) EXPECT_EQ(counts.at(item), number) << item;
}

}  // namespace

namespace {

// Bag 4 sells once for nothing and offers choose-reward rows 2 and 3.
TEST_F(GiftBagFeatureTest, AChoiceBagFilesItsOffersWithThePurchaseAndOneIsTakenOnce) {
  const auto bought = Buy(4);
  ASSERT_TRUE(bought);
  const auto offers = client->WaitFor<pb::MsgChooseRewardInfoSync>(MSG_CHOOSE_REWARD_INFO_SYNC);
  ASSERT_TRUE(offers);
  ASSERT_EQ(offers->iteminfos_size(), 2);
  EXPECT_EQ(offers->iteminfos(0).chooserwdid(), 2u);
  EXPECT_EQ(offers->iteminfos(1).chooserwdid(), 3u);
  EXPECT_FALSE(Buy(4).has_value()) << "sold once";

  pb::MsgChooseRewardGetRwdReq pick;
  pick.set_index(offers->iteminfos(1).index());
  client->Send(MSG_CHOOSE_REWARD_GETRWD_REQ, pick);
  const auto taken = client->WaitFor<pb::MsgChooseRewardGetRwdRes>(MSG_CHOOSE_REWARD_GETRWD_RES);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->chooserwdid(), 3u);
  // The set is closed: neither offer is granted again, and a new session is offered nothing.
  for (const auto& info : offers->iteminfos()) {
    pick.set_index(info.index());
    client->Send(MSG_CHOOSE_REWARD_GETRWD_REQ, pick);
  }
  client->Pump();
  EXPECT_EQ(client->Unread(MSG_CHOOSE_REWARD_GETRWD_RES), 0u);
  client = Enter();
  client->Pump();
  EXPECT_EQ(client->Unread(MSG_CHOOSE_REWARD_INFO_SYNC), 0u);
}

}  // namespace
