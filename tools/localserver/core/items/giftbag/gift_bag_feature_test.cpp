#include "tools/localserver/core/items/giftbag/gift_bag_feature.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/mainui/choose_reward_feature.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kSecondsPerDay = 86400;

// For a tweak: the content tables copied into the data folder with these gift bag rows added.
void AddGiftBags(LocalServerOptions& o, const std::vector<std::string>& rows) {
  namespace fs = std::filesystem;
  const fs::path content = o.dataFolder / "test-content";
  if (!fs::exists(content / "tables")) {
    fs::create_directories(content);
    fs::copy(o.contentFolder / "tables", content / "tables", fs::copy_options::recursive);
    std::ofstream out(content / "tables" / "giftbag.txt", std::ios::app);
    for (const std::string& row : rows) out << row << "\n";
  }
  o.contentFolder = content;
}

// Bag 7 (30 diamonds, shown) holds 10 power, 5 diamonds, 1000 gold with 500 more on a critical
// opening, 2 of item 1001 and the guaranteed 3 of item 1002. Bag 8 (shown, for nothing, once)
// offers choose-reward rows 2 (pet 7) and 3 (pet item 70001, naming pet 7). Bag 9 is bag 5 shown.
const std::vector<std::string> kTestBags{
    "7\t3\t0\t30\t0\t0\t0\t1\t1\teGBTP_Item\tt\tTest Pack\tt\tt\tgift_item\t96;96\tgift_bg_blue\t\t10\t5\t1000\t500\t1001\t2"
    "\t\t0\t\t0\t\t\t0\t1\t\t1002;3;1\t0\t0\t0",
    // Bag 5 as the store shows it.
    "9\t3\t0\t40\t0\t0\t0\t1\t5\teGBTP_Item\tt\tLucky\tt\tt\tgift_item\t96;96\tgift_bg_blue\t\t0\t0\t0\t0\t1001;2001;1002;2002"
    "\t2;2;1;1\t40;30;20;10\t2\t\t0\t\t\t0\t1\t\t\t0\t0\t0",
    "8\t3\t0\t0\t0\t0\t1\t1\t1\teGBTP_Novice\tt\tTest Choice\tt\tt\tgift_choose\t96;96\tgift_bg_green\t2;3\t0\t0\t0\t0"
    "\t\t\t\t0\t\t0\t\t\t0\t1\t\t\t0\t0\t0",
};


// Bag 1 costs 60 diamonds, sells once a day and gives items 1001 x5, 2001 x10 and 1002 x2.
// Bag 3 holds runes.
// The answer of a purchase made; none when it was refused (answered naming bag 0, nothing given).
std::optional<pb::MsgGiftBagDiamondBuyRes> Bought(ScriptClient& c) {
  auto res = c.WaitFor<pb::MsgGiftBagDiamondBuyRes>(MSG_GIFTBAG_DIAMONDBUY_RES);
  EXPECT_TRUE(res.has_value()) << "every purchase is answered";
  if (res && res->giftbagcfgid() == 0) {
    EXPECT_EQ(res->giftbaginfo().ByteSizeLong(), 0u) << "a refusal gives nothing";
    return std::nullopt;
  }
  return res;
}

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
    return Bought(*client);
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
  GiftBagBuys buys{harness.Server().Db()};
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
  // Bag 4 (a choice, power and diamonds, for nothing) is neither shown in the store nor named by a
  // charge row: a crafted request does not buy it.
  const Case cases[] = {
      {"too few diamonds", 1, 59},
      {"a bag holding runes", 3, 1000},
      {"no such bag", 999, 1000},
      {"a bag the store does not show", 4, 1000},
  };
  const std::uint64_t role = harness.Server().Roles().FindByName("Gia")->dbid;
  CurrencyStore wallet(harness.Server().Db());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Diamonds(c.diamonds);
    EXPECT_FALSE(Buy(c.bag).has_value());
    EXPECT_EQ(client->Unread(MSG_CURRENCY_NUMBER_SYNC), 0u);
    EXPECT_EQ(client->Unread(MSG_ITEM_SYNC), 0u);
    EXPECT_EQ(wallet.Amount(role, 2), c.diamonds);
    EXPECT_EQ(buys.Count(role, c.bag, harness.Server().Clock().Now()).totalbuycnt(), 0u);
    EXPECT_TRUE(ChooseRewardStore(harness.Server().Db()).List(role).empty());
  }
}

}  // namespace

namespace {

// Bag 9 (bag 5 shown in the store, 40 diamonds) draws two distinct of items 1001 x2, 2001 x2,
// 1002 x1 and 2002 x1 by odds 40, 30, 20 and 10.
TEST(GiftBagDrawTest, ARandomBagDrawsDistinctEntriesAndTheSameSeedDrawsTheSame) {
  std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> runs;
  for (int run = 0; run < 2; ++run) {
    LocalServerHarness harness([](LocalServerOptions& o) {
      o.developer = true;
      o.seed = 99;
      AddGiftBags(o, kTestBags);
    });
    auto client = harness.NewClient();
    ASSERT_TRUE(client->Play("device-rua", "Rua"));
    pb::GMCommandMsg gm;
    gm.set_gmcommand("currency 2 100");
    client->Send(MSG_GM_COMMAND, gm);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> drawn;
    for (int buy = 0; buy < 2; ++buy) {
      pb::MsgGiftBagDiamondBuyReq req;
      req.set_giftbagcfgid(9);
      client->Send(MSG_GIFTBAG_DIAMONDBUY_REQ, req);
      const auto res = client->WaitFor<pb::MsgGiftBagDiamondBuyRes>(MSG_GIFTBAG_DIAMONDBUY_RES);
      ASSERT_TRUE(res);
      ASSERT_EQ(res->giftbaginfo().iteminfo_size(), 2);
      EXPECT_NE(res->giftbaginfo().iteminfo(0).itemid(), res->giftbaginfo().iteminfo(1).itemid());
      for (const auto& i : res->giftbaginfo().iteminfo()) drawn.emplace_back(i.itemid(), i.itemnumber());
    }
    // The third is refused for want of diamonds: nothing more drawn or answered.
    pb::MsgGiftBagDiamondBuyReq req;
    req.set_giftbagcfgid(9);
    client->Send(MSG_GIFTBAG_DIAMONDBUY_REQ, req);
    EXPECT_FALSE(Bought(*client).has_value());
    runs.push_back(drawn);
  }
  EXPECT_EQ(runs[0], runs[1]);
  const std::map<std::uint32_t, std::uint32_t> counts{{1001, 2}, {2001, 2}, {1002, 1}, {2002, 1}};
  for (const auto& [item, number] : runs[0]) EXPECT_EQ(counts.at(item), number) << item;
}

}  // namespace

namespace {

class GiftBagContentTest : public ::testing::Test {
 protected:
  static std::unique_ptr<ScriptClient> Enter(LocalServerHarness& harness, std::uint64_t& role) {
    auto c = harness.NewClient();
    const auto self = c->Play("device-hal", "Hal");
    EXPECT_TRUE(self.has_value());
    if (self) role = self->dbid();
    return c;
  }
};

class GiftBagCritTest : public GiftBagContentTest, public ::testing::WithParamInterface<std::uint32_t> {};

// The gold purchase's critical chance in 100 (0 and 100): a critical opening adds the bag's extra
// gold, drawn from the role's sequence.
TEST_P(GiftBagCritTest, ABagPaysItsPowerItsCriticalGoldAndItsGuaranteedItem) {
  const std::uint32_t chance = GetParam();
  LocalServerHarness harness([chance](LocalServerOptions& o) {
    o.developer = true;
    o.entryGiftGold = 0;
    o.goldCritChance = chance;
    o.goldCritFactor = 2;
    AddGiftBags(o, kTestBags);
  });
  std::uint64_t role = 0;
  auto client = Enter(harness, role);
  client->SendGm("currency 2 100");
  ASSERT_TRUE(client->RoundTrip());
  CurrencyStore wallet(harness.Server().Db());
  ItemStore bag(harness.Server().Db());
  const std::uint64_t gold = wallet.Amount(role, 1);
  const std::uint32_t power = harness.Server().Context().staminaOf(role).first;

  pb::MsgGiftBagDiamondBuyReq req;
  req.set_giftbagcfgid(7);
  client->Send(MSG_GIFTBAG_DIAMONDBUY_REQ, req);
  const auto res = client->WaitFor<pb::MsgGiftBagDiamondBuyRes>(MSG_GIFTBAG_DIAMONDBUY_RES);
  ASSERT_TRUE(res);
  const std::uint64_t goldGiven = chance == 100 ? 1500u : 1000u;
  EXPECT_EQ(res->giftbaginfo().power(), 10u);
  EXPECT_EQ(res->giftbaginfo().diamond(), 5u);
  EXPECT_EQ(res->giftbaginfo().gold(), goldGiven);
  std::map<std::uint32_t, std::uint32_t> gave;
  for (const auto& i : res->giftbaginfo().iteminfo()) gave[i.itemid()] = i.itemnumber();
  EXPECT_EQ(gave, (std::map<std::uint32_t, std::uint32_t>{{1001, 2}, {1002, 3}}));

  // What the role holds afterwards.
  EXPECT_EQ(wallet.Amount(role, 2), 100u - 30u + 5u);
  EXPECT_EQ(wallet.Amount(role, 1), gold + goldGiven);
  EXPECT_EQ(bag.Count(role, 1001), 2u);
  EXPECT_EQ(bag.Count(role, 1002), 3u);
  EXPECT_EQ(harness.Server().Context().staminaOf(role).first, power + 10u);
}

INSTANTIATE_TEST_SUITE_P(CritChance, GiftBagCritTest, ::testing::Values(0u, 100u));

// A shown choice bag files its offers with the purchase; the pet item row taken brings the pet
// it names, and the set is taken once.
TEST_F(GiftBagContentTest, AChoiceBagFilesItsOffersAndThePetItemPickBringsThePet) {
  LocalServerHarness harness([](LocalServerOptions& o) {
    o.developer = true;
    AddGiftBags(o, kTestBags);
  });
  std::uint64_t role = 0;
  auto client = Enter(harness, role);
  pb::MsgGiftBagDiamondBuyReq buy;
  buy.set_giftbagcfgid(8);
  client->Send(MSG_GIFTBAG_DIAMONDBUY_REQ, buy);
  ASSERT_TRUE(client->WaitFor<pb::MsgGiftBagDiamondBuyRes>(MSG_GIFTBAG_DIAMONDBUY_RES));
  const auto offers = client->WaitFor<pb::MsgChooseRewardInfoSync>(MSG_CHOOSE_REWARD_INFO_SYNC);
  ASSERT_TRUE(offers);
  ASSERT_EQ(offers->iteminfos_size(), 2);
  EXPECT_EQ(offers->iteminfos(0).chooserwdid(), 2u);
  EXPECT_EQ(offers->iteminfos(1).chooserwdid(), 3u);
  client->Send(MSG_GIFTBAG_DIAMONDBUY_REQ, buy);
  EXPECT_FALSE(Bought(*client).has_value()) << "sold once";

  PetStore pets(harness.Server().Db());
  const auto held = [&] { return pets.List(role, PetStore::kTeam).size() + pets.List(role, PetStore::kBag).size(); };
  const std::size_t before = held();
  pb::MsgChooseRewardGetRwdReq pick;
  pick.set_index(offers->iteminfos(1).index());
  client->Send(MSG_CHOOSE_REWARD_GETRWD_REQ, pick);
  const auto taken = client->WaitFor<pb::MsgChooseRewardGetRwdRes>(MSG_CHOOSE_REWARD_GETRWD_RES);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->chooserwdid(), 3u);
  EXPECT_EQ(held(), before + 1);
  bool seven = false;
  for (const std::uint32_t c : {PetStore::kTeam, PetStore::kBag}) {
    for (const StoredPet& p : pets.List(role, c)) seven = seven || p.info.petcfgid() == 7u;
  }
  EXPECT_TRUE(seven);
  EXPECT_EQ(ItemStore(harness.Server().Db()).Count(role, 70001), 0u);
  // The set is closed: neither offer is granted again.
  for (const auto& info : offers->iteminfos()) {
    pick.set_index(info.index());
    client->Send(MSG_CHOOSE_REWARD_GETRWD_REQ, pick);
    const auto refused = client->WaitFor<pb::MsgChooseRewardGetRwdRes>(MSG_CHOOSE_REWARD_GETRWD_RES);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->chooserwdid(), 0u);
  }
  EXPECT_EQ(held(), before + 1);
}

}  // namespace
