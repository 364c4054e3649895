// Real-money charging on the local server: orders filed only for the asking account's role and
// priced from the server's table, and the notify route's checks, which credit a good payment once
// and nothing else.
#include "tools/localserver/core/charge/charge_feature.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <optional>
#include <string>

#include "config/tables/charge_config.h"
#include "proto/charge.pb.h"
#include "proto/gift_bag.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kChargeDiamond = 2;
// Rows of content/tables/charge.txt: 60 diamonds for 0.99 and 300 diamonds for 4.99 (English).
constexpr std::uint32_t kChargeRow60 = 1;
constexpr std::uint32_t kChargePoint60 = 101;
constexpr std::uint32_t kChargeRow300 = 2;

class ChargeFeatureTest : public ::testing::Test {
 protected:
  ChargeFeatureTest() = default;
  explicit ChargeFeatureTest(LocalServerHarness::Tweak tweak) : harness(std::move(tweak)) {}
  void SetUp() override {
    client = harness.NewClient();
    const auto self = client->Play("device-pia", "Pia");
    ASSERT_TRUE(self.has_value());
    role = self->dbid();
    account = client->LastCredentials()->accountId;
  }
  // With this client's access token unless another is given.
  nlohmann::json OrderParams(std::uint64_t ofAccount, std::uint64_t ofRole, std::uint32_t point, std::uint32_t row,
                             std::optional<std::string> token = std::nullopt) {
    return {{"accountId", std::to_string(ofAccount)}, {"serverId", "1"}, {"playerId", std::to_string(ofRole)},
            {"productType", std::to_string(point)}, {"productId", std::to_string(row)}, {"extraParams", ""},
            {"accessToken", token.value_or(client->LastCredentials()->accessToken)}};
  }
  // The order number, or none when turned down.
  std::optional<std::string> Order(const nlohmann::json& params) {
    const auto envelope = client->PostBackend("/api/v1/order", params);
    if (!envelope || (*envelope)["code"] != 0) return std::nullopt;
    const std::string order = (*envelope)["data"]["orderNo"].get<std::string>();
    payTokens[order] = (*envelope)["data"]["payToken"].get<std::string>();
    return order;
  }
  // The payment sheet's confirm of an order, with the pay token its filing gave.
  httplib::Result Confirm(const std::string& order) { return Post(ServerCharge::kConfirmPath, ServerCharge::ConfirmBody(order, payTokens[order])); }
  std::map<std::string, std::string> payTokens;
  httplib::Result Post(const std::string& path, const std::string& body) {
    httplib::Client http(LocalServerOptions::LOOPBACK, harness.Server().HttpPort());
    return http.Post(path, body, "text/plain");
  }
  std::string Secret() {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "SELECT secret FROM pay_platform WHERE id = 1");
    return s.Step() ? s.Text(0) : std::string();
  }
  std::int64_t Count(const char* sql) {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db, sql);
    return s.Step() ? s.Int(0) : -1;
  }
  static std::string Wire(const PayPlatform::Notification& m, const std::string& key) {
    const std::string payload = nlohmann::json{{"orderNo", m.orderNo}, {"chargeId", m.chargeId}, {"amount", m.cents},
                                               {"transactionId", m.transactionId}, {"time", m.time}}
                                    .dump();
    return nlohmann::json{{"payload", payload}, {"sign", PayPlatform::Sign(key, payload)}}.dump();
  }
  std::uint64_t Diamonds() { return CurrencyStore(harness.Server().Db()).Amount(role, kChargeDiamond); }
  std::uint32_t Items(std::uint32_t item) { return ItemStore(harness.Server().Db()).Count(role, item); }
  // The team's and the bag's pets as "species", "species egg" or "species shiny", in store order.
  std::vector<std::string> Pets() {
    std::vector<std::string> held;
    PetStore store(harness.Server().Db());
    for (const std::uint32_t container : {PetStore::kTeam, PetStore::kBag}) {
      for (const StoredPet& p : store.List(role, container)) {
        held.push_back(std::to_string(p.info.petcfgid()) + (p.info.isegg() ? " egg" : "") + (p.info.isshiny() ? " shiny" : ""));
      }
    }
    return held;
  }
  // Files the order and confirms it; true once the platform's notice was accepted.
  bool Pay(std::uint32_t point, std::uint32_t row) {
    const auto order = Order(OrderParams(account, role, point, row));
    if (!order) return false;
    const auto confirmed = Confirm(*order);
    return confirmed && confirmed->status == 200;
  }

  LocalServerHarness harness;
  std::unique_ptr<ScriptClient> client;
  std::uint64_t role = 0;
  std::uint64_t account = 0;
};

TEST_F(ChargeFeatureTest, AnOrderIsFiledOnlyForTheAccountsOwnRoleAndAKnownRow) {
  auto other = harness.NewClient();
  const auto rival = other->Play("device-rolf", "Rolf");
  ASSERT_TRUE(rival.has_value());
  EXPECT_FALSE(Order(OrderParams(account, rival->dbid(), kChargePoint60, kChargeRow60))) << "another account's role";
  EXPECT_FALSE(Order(OrderParams(account, role, kChargePoint60, 999))) << "no such row";
  EXPECT_FALSE(Order(OrderParams(account, role, 555, kChargeRow60))) << "the row's point differs";
  const auto order = Order(OrderParams(account, role, kChargePoint60, kChargeRow60));
  ASSERT_TRUE(order);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM charge_orders"), 1);
  EXPECT_EQ(Count("SELECT cents FROM charge_orders"), 99) << "priced from the server's own table";
}

// Knowing an order's number (or a role's account and role numbers, to file one) is not paying:
// the confirm needs the pay token the filing told the filer, and a forged one changes nothing.
TEST_F(ChargeFeatureTest, AConfirmWithoutTheOrdersPayTokenIsRefusedAndCreditsNothing) {
  const std::uint64_t before = Diamonds();
  const auto order = Order(OrderParams(account, role, kChargePoint60, kChargeRow60));
  const auto other = Order(OrderParams(account, role, kChargePoint60, kChargeRow60));
  ASSERT_TRUE(order && other);
  const std::string token = payTokens[*order];
  EXPECT_EQ(token.size(), 64u);
  EXPECT_NE(token, payTokens[*other]) << "each order has its own token";
  std::string flipped = token;
  flipped.back() = flipped.back() == '0' ? '1' : '0';
  struct Forged {
    const char* what;
    std::string body;
    int status;
  };
  const Forged forged[] = {
      {"the order number alone", *order, 400},
      {"no token", ServerCharge::ConfirmBody(*order, ""), 403},
      {"another order's token", ServerCharge::ConfirmBody(*order, payTokens[*other]), 403},
      {"one character off", ServerCharge::ConfirmBody(*order, flipped), 403},
      {"a prefix of the token", ServerCharge::ConfirmBody(*order, token.substr(0, 32)), 403},
  };
  for (const Forged& f : forged) {
    SCOPED_TRACE(f.what);
    const auto answer = Post(ServerCharge::kConfirmPath, f.body);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, f.status);
    EXPECT_EQ(Diamonds(), before);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM charge_orders WHERE state = 'created'"), 2) << "both orders still await payment";
  }
  ASSERT_EQ(Confirm(*order)->status, 200);
  EXPECT_TRUE(client->WaitFor<pb::MsgChargeSuccessSync>(MSG_CHARGE_SUCCESS_SYNC));
  EXPECT_EQ(Diamonds(), before + 120);
}

TEST_F(ChargeFeatureTest, AConfirmedOrderCreditsOncePushesTheStateAndANewSessionReadsIt) {
  const std::uint64_t before = Diamonds();
  const auto order = Order(OrderParams(account, role, kChargePoint60, kChargeRow60));
  ASSERT_TRUE(order);
  client->Forget();
  const auto confirmed = Confirm(*order);
  ASSERT_TRUE(confirmed);
  EXPECT_EQ(confirmed->status, 200);
  EXPECT_EQ(confirmed->body, "order " + *order + " confirmed");
  const auto success = client->WaitFor<pb::MsgChargeSuccessSync>(MSG_CHARGE_SUCCESS_SYNC);
  ASSERT_TRUE(success);
  EXPECT_EQ(success->chargeid(), kChargeRow60);
  const auto state = client->WaitFor<pb::MsgChargeUserInfoSync>(MSG_CHARGE_USER_CHARGE_INFO_SYNC);
  ASSERT_TRUE(state);
  ASSERT_EQ(state->chargeinfo_size(), 1);
  EXPECT_EQ(state->chargeinfo(0).chargenumber(), 1u);
  EXPECT_EQ(state->chargecurrencynumber(), 0u) << "whole price units: 0.99 is not one yet";
  const auto vip = client->WaitFor<pb::MsgVipInfoSync>(MSG_VIP_INFO_SYNC);
  ASSERT_TRUE(vip);
  EXPECT_FLOAT_EQ(vip->totalpaynumber(), 0.99f);
  const auto tier = client->WaitFor<pb::MsgChargeFirstChargeRewardSync>(MSG_CHARGE_FIRSTCHARGEREWARD_SYNC);
  ASSERT_TRUE(tier) << "0.99 reaches the first tier";
  EXPECT_EQ(tier->firstchargerwdcfgid(), 1u);
  EXPECT_EQ(Diamonds(), before + 120) << "the first purchase of the row doubles its diamonds";

  const auto again = Confirm(*order);
  EXPECT_EQ(again->status, 409);
  EXPECT_EQ(again->body, "order " + *order + " is not awaiting payment");
  EXPECT_EQ(Diamonds(), before + 120);

  const auto next = Order(OrderParams(account, role, kChargePoint60, kChargeRow60));
  ASSERT_TRUE(next);
  ASSERT_EQ(Confirm(*next)->status, 200);
  EXPECT_EQ(Diamonds(), before + 180) << "no bonus the second time";

  auto later = harness.NewClient();
  client->Close();
  later->Play("device-pia", "Pia");
  const auto entry = later->WaitFor<pb::MsgChargeUserInfoSync>(MSG_CHARGE_USER_CHARGE_INFO_SYNC);
  ASSERT_TRUE(entry);
  ASSERT_EQ(entry->chargeinfo_size(), 1);
  EXPECT_EQ(entry->chargeinfo(0).chargenumber(), 2u);
  EXPECT_EQ(entry->chargecurrencynumber(), 1u) << "1.98 in whole price units";
  ASSERT_EQ(entry->hadgetfirstchargerwdcfgid_size(), 1);
  EXPECT_EQ(entry->hadgetfirstchargerwdcfgid(0), 1u);
}

// The diamonds of a payment go through the one grant: at their top the credit is refused whole, so
// neither the diamonds, the purchase nor a first-charge tier is written.
TEST_F(ChargeFeatureTest, APaymentWhoseDiamondsCannotBeHeldCreditsNothing) {
  constexpr auto kTop = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  ASSERT_TRUE(CurrencyStore(harness.Server().Db()).Add(role, kChargeDiamond, kTop - Diamonds()));
  const std::vector<std::string> pets = Pets();
  EXPECT_FALSE(Pay(kChargePoint60, kChargeRow60));
  EXPECT_EQ(Diamonds(), kTop);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM charge_first_tiers"), 0);
  EXPECT_EQ(Pets(), pets);
  EXPECT_EQ(Items(1001), 0u);
}

// The shipped tiers: 0.99 gives pet item 70001 (Ripplet) with ten of 1001 and 2001; 14.99 the egg
// of 70002 (species 20) and five of 420001; 49.99 the shiny of 70003 (species 18), three of
// 420002 and one of 3001; 99.99 ten of 420001 and no pet.
TEST_F(ChargeFeatureTest, AFirstChargeTierGivesThePetItsPetItemNamesWithItsItems) {
  const std::vector<std::string> before = Pets();
  const std::uint32_t potions = Items(1001), balls = Items(2001), stones = Items(420001), gems = Items(420002), candy = Items(3001);
  client->Forget();
  ASSERT_TRUE(Pay(kChargePoint60, kChargeRow60));
  const auto pushed = client->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC);
  ASSERT_TRUE(pushed) << "the session is told of the new pet";
  EXPECT_EQ(pushed->petinfo().petcfgid(), 7u);
  ASSERT_TRUE(client->WaitFor<pb::MsgChargeFirstChargeRewardSync>(MSG_CHARGE_FIRSTCHARGEREWARD_SYNC));
  std::vector<std::string> expected = before;
  expected.push_back("7");
  EXPECT_EQ(Pets(), expected) << "the first tier's pet, before its items on the reward screen";
  EXPECT_EQ(Items(1001), potions + 10);
  EXPECT_EQ(Items(2001), balls + 10);

  // 99.99 more reaches the other three tiers at once: the egg, the shiny pet and every item.
  ASSERT_TRUE(Pay(103, 5));
  expected.push_back("20 egg");
  expected.push_back("18 shiny");
  EXPECT_EQ(Pets(), expected);
  EXPECT_EQ(Items(420001), stones + 15);
  EXPECT_EQ(Items(420002), gems + 3);
  EXPECT_EQ(Items(3001), candy + 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM charge_first_tiers"), 4);

  // Every tier is granted once: a later payment gives no pet.
  ASSERT_TRUE(Pay(kChargePoint60, kChargeRow60));
  EXPECT_EQ(Pets(), expected);
  EXPECT_EQ(Items(1001), potions + 10);
}

TEST_F(ChargeFeatureTest, ACardRowGivesItsCardAndIsNotSoldAgainWhileHeld) {
  struct Card {
    std::uint32_t row, point;
    bool forever;
  };
  for (const Card& c : {Card{ServerCharge::kMonthCardRow, 202, false}, Card{ServerCharge::kForeverCardRow, 203, true}}) {
    SCOPED_TRACE(c.row);
    const std::uint64_t before = Diamonds();
    const auto order = Order(OrderParams(account, role, c.point, c.row));
    ASSERT_TRUE(order);
    client->Forget();
    ASSERT_EQ(Confirm(*order)->status, 200);
    const auto cards = client->WaitFor<pb::MsgMonthCardInfoSync>(MSG_MONTHCARD_INFO_SYNC);
    ASSERT_TRUE(cards);
    if (c.forever) {
      EXPECT_TRUE(cards->havebuyforevercard());
    } else {
      ASSERT_EQ(cards->monthdiamond_size(), 1);
      EXPECT_EQ(cards->monthdiamond(0).type(), 1u);
      EXPECT_EQ(cards->monthdiamond(0).leftday(), 30u);
    }
    EXPECT_EQ(Diamonds(), before + (c.forever ? 980 : 300)) << "a card's diamonds are not doubled";
    EXPECT_FALSE(Order(OrderParams(account, role, c.point, c.row))) << "held: not sold again";
  }
  EXPECT_FALSE(Order(OrderParams(account, role, 201, 3))) << "a card row that sells no card";
}

TEST_F(ChargeFeatureTest, AnOrderInAnotherAccountsNameIsRefused) {
  auto other = harness.NewClient();
  const auto rival = other->Play("device-rolf", "Rolf");
  ASSERT_TRUE(rival.has_value());
  const std::uint64_t rivalAccount = other->LastCredentials()->accountId;
  EXPECT_FALSE(Order(OrderParams(rivalAccount, rival->dbid(), kChargePoint60, kChargeRow60))) << "our token, their account and role";
  EXPECT_FALSE(Order(OrderParams(rivalAccount, rival->dbid(), kChargePoint60, kChargeRow60, std::string()))) << "no token";
  EXPECT_FALSE(Order(OrderParams(account, role, kChargePoint60, kChargeRow60, other->LastCredentials()->accessToken)))
      << "their token, our account";
  EXPECT_EQ(Count("SELECT COUNT(*) FROM charge_orders"), 0);
  EXPECT_TRUE(Order(OrderParams(rivalAccount, rival->dbid(), kChargePoint60, kChargeRow60, other->LastCredentials()->accessToken)))
      << "their own order";
}

TEST_F(ChargeFeatureTest, ARowSoldOnceTakesOneOpenOrderAndIsCreditedOnce) {
  const auto first = Order(OrderParams(account, role, 203, ServerCharge::kForeverCardRow));
  ASSERT_TRUE(first);
  EXPECT_FALSE(Order(OrderParams(account, role, 203, ServerCharge::kForeverCardRow))) << "the first order is open";
  EXPECT_TRUE(Order(OrderParams(account, role, kChargePoint60, kChargeRow60))) << "a diamond row takes any number";
  // An order left unpaid holds the row only for a while; its payment may still come after.
  harness.Server().Clock().Shift(ServerCharge::kOpenOrderSeconds + 1);
  const auto second = Order(OrderParams(account, role, 203, ServerCharge::kForeverCardRow));
  ASSERT_TRUE(second);
  ASSERT_EQ(Confirm(*first)->status, 200);
  const std::uint64_t diamonds = Diamonds();
  const std::int64_t ledger = Count("SELECT COUNT(*) FROM pay_ledger");
  EXPECT_NE(Confirm(*second)->status, 200) << "the card is held: the payment buys nothing";
  EXPECT_EQ(Diamonds(), diamonds);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM pay_ledger"), ledger);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM charge_orders WHERE state = 'credited'"), 1);
}

// Row 4 sells gift bag 12 (120 diamonds, 20000 gold, moss salves 1001 x10 and 1002 x5) once a day.
TEST_F(ChargeFeatureTest, AGiftBagRowGrantsItsBagWithThePaymentWithinTheBagsDailyLimit) {
  constexpr std::uint32_t kGiftRow = 4, kGiftPoint = 301, kBag = 12;
  const std::uint64_t before = Diamonds();
  const auto first = Order(OrderParams(account, role, kGiftPoint, kGiftRow));
  // Two orders are filed while none is paid; only one of them may buy today's bag.
  const auto second = Order(OrderParams(account, role, kGiftPoint, kGiftRow));
  ASSERT_TRUE(first && second);
  client->Forget();
  ASSERT_EQ(Confirm(*first)->status, 200);
  const auto gave = client->WaitFor<pb::MsgChargeGiftBagInfoSync>(MSG_CHARGE_GIFTBAG_INFO_SYNC);
  ASSERT_TRUE(gave);
  EXPECT_EQ(gave->giftbaginfo().giftbagid(), kBag);
  EXPECT_EQ(gave->giftbaginfo().diamond(), 120u);
  EXPECT_EQ(gave->giftbaginfo().gold(), 20000u);
  std::map<std::uint32_t, std::uint32_t> items;
  for (const auto& i : gave->giftbaginfo().iteminfo()) items[i.itemid()] = i.itemnumber();
  EXPECT_EQ(items, (std::map<std::uint32_t, std::uint32_t>{{1001, 10}, {1002, 5}}));
  const auto counts = client->WaitFor<pb::MsgGiftBagInfoSync>(MSG_GIFTBAG_INFO_SYNC);
  ASSERT_TRUE(counts);
  ASSERT_EQ(counts->giftbaginfos_size(), 1);
  EXPECT_EQ(counts->giftbaginfos(0).cfgid(), kBag);
  EXPECT_EQ(counts->giftbaginfos(0).daybuycnt(), 1u);
  EXPECT_EQ(Diamonds(), before + 120) << "the bag's diamonds, not doubled as a diamond row's";

  const std::int64_t ledger = Count("SELECT COUNT(*) FROM pay_ledger");
  EXPECT_NE(Confirm(*second)->status, 200) << "today's bag is bought: the payment buys nothing";
  EXPECT_EQ(Count("SELECT COUNT(*) FROM pay_ledger"), ledger);
  EXPECT_EQ(Diamonds(), before + 120);
  EXPECT_FALSE(Order(OrderParams(account, role, kGiftPoint, kGiftRow))) << "not filed past the bag's limit";
  pb::MsgGiftBagDiamondBuyReq diamondBuy;
  diamondBuy.set_giftbagcfgid(kBag);
  client->Send(MSG_GIFTBAG_DIAMONDBUY_REQ, diamondBuy);
  const auto refused = client->WaitFor<pb::MsgGiftBagDiamondBuyRes>(MSG_GIFTBAG_DIAMONDBUY_RES);
  ASSERT_TRUE(refused.has_value()) << "a refused purchase is answered";
  EXPECT_EQ(refused->giftbagcfgid(), 0u) << "a bag sold for money is not had for diamonds";

  harness.Server().Clock().Shift(86400);
  const auto tomorrow = Order(OrderParams(account, role, kGiftPoint, kGiftRow));
  ASSERT_TRUE(tomorrow) << "the limit is a day's";
  ASSERT_EQ(Confirm(*tomorrow)->status, 200);
  EXPECT_EQ(Diamonds(), before + 240);
}

struct ChargeNotifyCase {
  const char* name;
  // Changes the good notification (or the wire) before it is sent; none sends the good one.
  std::function<void(PayPlatform::Notification&)> forge;
  bool badSignature = false;
  bool pay = true;  // the first good notification goes first (a repeat, a reused transaction)
  int status;
  bool credited;
};

TEST_F(ChargeFeatureTest, TheNotifyRouteCreditsAGoodPaymentOnceAndForgeriesNothing) {
  const ChargeNotifyCase cases[] = {
      {"good", nullptr, false, false, 200, true},
      {"repeat", nullptr, false, true, 200, false},
      {"bad signature", nullptr, true, false, 400, false},
      {"wrong amount", [](PayPlatform::Notification& n) { n.cents = 1; }, false, false, 400, false},
      {"wrong row", [](PayPlatform::Notification& n) { n.chargeId = kChargeRow300; }, false, false, 400, false},
      {"unknown order", [](PayPlatform::Notification& n) { n.orderNo = "LS0000"; }, false, false, 400, false},
      {"stale time", [](PayPlatform::Notification& n) { n.time -= 601; }, false, false, 400, false},
  };
  const std::string secret = [&] {
    // Checking any signature makes the platform's secret.
    EXPECT_EQ(Post(ServerCharge::kNotifyPath, R"({"payload": "{}", "sign": "00"})")->status, 400);
    return Secret();
  }();
  ASSERT_FALSE(secret.empty());
  for (const ChargeNotifyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto order = Order(OrderParams(account, role, kChargePoint60, kChargeRow60));
    ASSERT_TRUE(order);
    PayPlatform::Notification n{*order, kChargeRow60, 99, PayPlatform::NewTransactionId(), static_cast<std::int64_t>(harness.Server().Clock().Now())};
    if (c.pay) {
      ASSERT_EQ(Post(ServerCharge::kNotifyPath, Wire(n, secret))->status, 200);
    }
    const std::uint64_t diamonds = Diamonds();
    const std::int64_t ledger = Count("SELECT COUNT(*) FROM pay_ledger");
    const std::int64_t logged = static_cast<std::int64_t>(CurrencyStore(harness.Server().Db()).LogOf(role).size());
    PayPlatform::Notification sent = n;
    if (c.forge) c.forge(sent);
    const auto answer = Post(ServerCharge::kNotifyPath, Wire(sent, c.badSignature ? secret + "x" : secret));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, c.status);
    if (c.credited) {
      EXPECT_EQ(Count("SELECT COUNT(*) FROM pay_ledger"), ledger + 1);
      EXPECT_GT(Diamonds(), diamonds);
    } else {
      EXPECT_EQ(Count("SELECT COUNT(*) FROM pay_ledger"), ledger) << "the pay ledger is as it was";
      EXPECT_EQ(Diamonds(), diamonds) << "the currency ledger is as it was";
      EXPECT_EQ(static_cast<std::int64_t>(CurrencyStore(harness.Server().Db()).LogOf(role).size()), logged);
    }
  }
  // A transaction id seen on one order does not pay for another.
  const auto first = Order(OrderParams(account, role, kChargePoint60, kChargeRow60));
  const auto second = Order(OrderParams(account, role, kChargePoint60, kChargeRow60));
  ASSERT_TRUE(first && second);
  const std::int64_t now = static_cast<std::int64_t>(harness.Server().Clock().Now());
  const std::string txn = PayPlatform::NewTransactionId();
  ASSERT_EQ(Post(ServerCharge::kNotifyPath, Wire({*first, kChargeRow60, 99, txn, now}, secret))->status, 200);
  const std::uint64_t diamonds = Diamonds();
  const std::int64_t ledger = Count("SELECT COUNT(*) FROM pay_ledger");
  EXPECT_EQ(Post(ServerCharge::kNotifyPath, Wire({*second, kChargeRow60, 99, txn, now}, secret))->status, 400) << "reused transaction";
  EXPECT_EQ(Diamonds(), diamonds);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM pay_ledger"), ledger);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM charge_orders WHERE state = 'credited'"), 3) << "good, repeat's own payment, first";
}

// The content tables with the second tier and VIP 2 at 5.94, six payments of 0.99: a float total
// adds up to 5.9399996 there and misses both.
void TiersAt594(LocalServerOptions& options) {
  LocalServerHarness::UseConstants(options, {});
  const auto edit = [&options](const char* table, const std::string& from, const std::string& to) {
    const auto path = options.contentFolder / "tables" / table;
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    std::string body = text.str();
    const auto at = body.find(from);
    if (at != std::string::npos) body.replace(at, from.size(), to);
    std::ofstream(path) << body;
  };
  edit("reward/firstchargereward.txt", "2\t2\t98\t14.99\t", "2\t2\t98\t5.94\t");
  edit("Vip.txt", "\n2\t200\t420001\t5\t98\t14.99\t", "\n2\t200\t420001\t5\t98\t5.94\t");
}

class ChargeTierTest : public ChargeFeatureTest {
 protected:
  ChargeTierTest() : ChargeFeatureTest(TiersAt594) {}
};

TEST_F(ChargeTierTest, ATotalLandingExactlyOnATierAfterSeveralPaymentsReachesIt) {
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const auto order = Order(OrderParams(account, role, kChargePoint60, kChargeRow60));
    ASSERT_TRUE(order);
    client->Forget();
    ASSERT_EQ(Confirm(*order)->status, 200);
    const auto vip = client->WaitFor<pb::MsgVipInfoSync>(MSG_VIP_INFO_SYNC);
    ASSERT_TRUE(vip);
    EXPECT_FLOAT_EQ(vip->totalpaynumber(), static_cast<float>(0.99 * n));
    EXPECT_EQ(vip->viptype(), n < 6 ? 1u : 2u);
  }
  EXPECT_EQ(Count("SELECT COUNT(*) FROM charge_first_tiers WHERE tier = 2"), 1) << "5.94 paid reaches the tier of 5.94";
  const auto state = client->WaitFor<pb::MsgChargeUserInfoSync>(MSG_CHARGE_USER_CHARGE_INFO_SYNC);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->chargecurrencynumber(), 5u);
}

// The content tables with one more row of every charge kind, each at 0.99 under a point of its
// own: 800 plus the kind's number, for row and point alike.
void RowOfEveryKind(LocalServerOptions& options) {
  LocalServerHarness::UseConstants(options, {});
  const auto path = options.contentFolder / "tables" / "charge.txt";
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  if (text.str().find("\n801\t") != std::string::npos) return;
  std::ofstream out(path, std::ios::app);
  for (const auto& [name, kind] : EnumNames<eChargeItemType>::entries) {
    const int id = 800 + static_cast<int>(kind);
    out << id << "\t" << name << "\t" << id << "\t6\t0.99\t60\t0\tRow\tRow\trow_" << id << "\trow_" << id << "\trow_" << id << "\n";
  }
}

class ChargeKindTest : public ChargeFeatureTest {
 protected:
  ChargeKindTest() : ChargeFeatureTest(RowOfEveryKind) {}
};

// A row of a kind no feature credits would take the money and buy nothing: its order is never
// filed. The kinds a feature credits may still be refused, for a reason of that feature's own.
TEST_F(ChargeKindTest, AnOrderOfAKindNoFeatureCreditsIsRefusedAtFiling) {
  using K = eChargeItemType;
  struct Case {
    K kind;
    bool credited;
  };
  const Case cases[] = {
      {K::eCIT_Diamond, true},     {K::eCIT_Card, true},       {K::eCIT_GiftBag, false},        {K::eCIT_DailyGift, true},
      {K::eCIT_MirasoReward, true}, {K::eCIT_GrowthFund, true}, {K::eCIT_SevenDay, true},       {K::eCIT_Festival, false},
      {K::eCIT_NewGiftBag, true},  {K::eCIT_NewGiftBagByWeb, false}, {K::eCIT_WarTokenVip, false}, {K::eCIT_WarTokenAddLv, false},
  };
  ASSERT_EQ(std::size(cases), std::size(EnumNames<eChargeItemType>::entries)) << "every kind has its case";
  const std::string notSold = "The order was turned down: the product is not sold here.";
  for (const Case& c : cases) {
    const std::uint32_t id = 800 + static_cast<std::uint32_t>(c.kind);
    SCOPED_TRACE(id);
    const auto envelope = client->PostBackend("/api/v1/order", OrderParams(account, role, id, id));
    ASSERT_TRUE(envelope);
    const std::string orders = "SELECT COUNT(*) FROM charge_orders WHERE charge_id = " + std::to_string(id);
    if (c.credited) {
      EXPECT_NE((*envelope)["message"], notSold);
    } else {
      EXPECT_EQ((*envelope)["code"], 1);
      EXPECT_EQ((*envelope)["message"], notSold);
      EXPECT_EQ(Count(orders.c_str()), 0) << "nothing filed";
    }
  }
  // A diamond row of its own is sold, and pays its diamonds.
  const std::uint64_t before = Diamonds();
  ASSERT_TRUE(Pay(801, 801));
  EXPECT_EQ(Diamonds(), before + 120);
}

}  // namespace
