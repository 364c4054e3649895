// The daily store on the local server: the day's draw, purchases decided from the server's own
// table and paid through the ledger, refusals that change nothing, and the day change.
#include "tools/localserver/core/store/store_feature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "proto/currency.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/store.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// Currency types as the server keeps them: "currency 1 1000" raises what Held(1) reads, and the
// price of a store row names one of these.
constexpr std::uint32_t kStoreGold = 1;
constexpr std::uint32_t kStoreDiamond = 2;
constexpr std::int64_t kStoreDay = 86400;
// Rows of content/tables/Store.txt.
constexpr std::uint32_t kStoreSalve = 1;      // item 1001, 50 gold, 99 a day
constexpr std::uint32_t kStoreOrb = 2;        // item 2001, 100 gold, no limit
constexpr std::uint32_t kStoreGymGood = 3;    // behind gym 2
constexpr std::uint32_t kStoreFullSalve = 4;  // item 1003, 20 diamonds

class StoreFeatureTest : public ::testing::Test {
 protected:
  // Enter overwrites roleId at each login, while role keeps the first login's id. Held, Items and
  // StoreLogRows read by role, so they go on asking for that role after a test has dropped its
  // client.
  void SetUp() override {
    // Noon of a day, so a step of a day crosses exactly one day change.
    ServerClock& clock = harness.Server().Clock();
    const std::int64_t now = clock.Now();
    // The integer division cuts the time of day off. With now = 100000 the day starts at 86400 and
    // its noon is 129600, so the shift is 29600; in the afternoon the shift is negative.
    clock.Shift(now / kStoreDay * kStoreDay + 12 * 3600 - now);
    client = Enter();
    role = roleId;
  }
  // Each login uses the same device and name, so a later call comes back to the first role, which
  // the restart and second-session tests rest on. A failed login is an EXPECT because the ASSERT
  // macros can't be used in a function that returns a value.
  std::unique_ptr<ScriptClient> Enter() {
    auto c = harness.NewClient();
    auto self = c->Play("device-ines", "Ines");
    EXPECT_TRUE(self.has_value());
    if (self) roleId = self->dbid();
    return c;
  }
  void Gm(const std::string& command) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(command);
    client->Send(MSG_GM_COMMAND, gm);
    client->Pump();
  }
  // Reads the queue of one type to its end and keeps the newest message, so a state pushed several
  // times is judged by its final form. The result is empty when nothing was unread, which is also
  // what a second call gives if no new push came in between.
  template <class M>
  std::optional<M> Last(ScriptClient& c, MsgTypes type) {
    c.Pump();
    std::optional<M> out;
    while (c.Unread(type) > 0) out = c.WaitFor<M>(type);
    return out;
  }
  // Throws away what login and setup steps left unread, so that a later Unread or Last tells only
  // of the action under test. A message type that a new test counts has to be added to this list,
  // as other types stay in the queue.
  void Drain() {
    client->Pump();
    for (const MsgTypes t : {MSG_CURRENCY_NUMBER_SYNC, MSG_ITEM_SYNC, MSG_STORE_BUY_ITEM_INFO_SYNC, MSG_STORE_DAILY_ITEM_INFO_SYNC,
                             MSG_STORE_BUY_ITEM_RES, MSG_STORE_DAILY_INFO_CLEAR_SYNC}) {
      while (client->Unread(t) > 0) client->WaitForFrame(t);
    }
  }
  // Sends id and count as given with no check on the client's side, so counts such as 0 or 1000
  // reach the server's own checks.
  std::optional<pb::MsgStoreBuyItemRes> Buy(std::uint32_t id, std::uint32_t count) {
    pb::MsgStoreBuyItemReq req;
    req.set_id(id);
    req.set_buycnt(count);
    client->Send(MSG_STORE_BUY_ITEM_REQ, req);
    return client->WaitFor<pb::MsgStoreBuyItemRes>(MSG_STORE_BUY_ITEM_RES);
  }
  // Held, Items and StoreLogRows read the server's database and not the pushed messages, so a test
  // can tell a wrong push from a wrong stored state.
  std::uint64_t Held(std::uint32_t type) { return CurrencyStore(harness.Server().Db()).Amount(role, type); }
  std::uint32_t Items(std::uint32_t item) { return ItemStore(harness.Server().Db()).Count(role, item); }
  std::size_t StoreLogRows() {
    const auto rows = CurrencyStore(harness.Server().Db()).LogOf(role);
    // Rows logged for other reasons don't count, so the money a test grants itself doesn't blur
    // the number of purchases.
    return static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.reason == "store"; }));
  }
  // Comparing the whole map also proves that no other row has a count, which a lookup of one id
  // would miss.
  static std::map<std::uint32_t, std::uint32_t> Counts(const pb::MsgStoreBuyItemInfoSync& sync) {
    std::map<std::uint32_t, std::uint32_t> counts;
    for (const auto& c : sync.buyitems()) counts[c.storeid()] = c.buycnt();
    return counts;
  }
  // Keeps the order of the message, since the draw is compared as a sequence.
  static std::vector<std::uint32_t> Ids(const pb::MsgStoreDailyItemInfoSync& sync) {
    std::vector<std::uint32_t> ids;
    for (const auto& g : sync.storeiteminfo()) ids.push_back(g.id());
    return ids;
  }

  // Declared before client, so it is destroyed after it: members go in reverse order, and the
  // client must not outlive the server it talks to.
  LocalServerHarness harness{[](LocalServerOptions& o) { o.developer = true; }};
  std::unique_ptr<ScriptClient> client;
  std::uint64_t roleId = 0;
  std::uint64_t role = 0;
};

TEST_F(StoreFeatureTest, TheEntryTellsTheDrawnGoodsAndCountsAndARestartDrawsNothingNew) {
  // Login alone must have pushed the goods; the test has asked for nothing yet.
  const auto goods = Last<pb::MsgStoreDailyItemInfoSync>(*client, MSG_STORE_DAILY_ITEM_INFO_SYNC);
  ASSERT_TRUE(goods.has_value());
  std::vector<std::uint32_t> drawn = Ids(*goods);
  ASSERT_EQ(drawn.size(), ServerStore::kDailyDraws);
  EXPECT_EQ(drawn, (std::vector<std::uint32_t>{5, 6})) << "only rows marked DailyRandom, all of them in table order when no more than a day's";
  for (const auto& g : goods->storeiteminfo()) {
    if (g.id() == 6) {
      EXPECT_EQ(g.itemid(), 1002u);
      EXPECT_EQ(g.storetype(), kStoreGold);
      EXPECT_EQ(g.price(), 150u);
    }
  }
  // A role that has bought nothing still gets the message, with an empty list, so both its arrival
  // and its emptiness are checked.
  const auto counts = Last<pb::MsgStoreBuyItemInfoSync>(*client, MSG_STORE_BUY_ITEM_INFO_SYNC);
  ASSERT_TRUE(counts.has_value());
  EXPECT_TRUE(counts->buyitems().empty());

  // The old client goes before the restart, so the second list can only come from the new login.
  client.reset();
  harness.Restart();
  client = Enter();
  const auto again = Last<pb::MsgStoreDailyItemInfoSync>(*client, MSG_STORE_DAILY_ITEM_INFO_SYNC);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(Ids(*again), drawn) << "the same day keeps its draw";
}

TEST_F(StoreFeatureTest, APurchaseWithinTheLimitGrantsOncePaysThroughTheLedgerAndPushes) {
  Gm("currency 1 1000");
  Drain();
  // The salves are counted before the purchase and compared by difference, so the test doesn't
  // depend on what a new role starts with.
  const std::uint32_t before = Items(1001);
  const auto res = Buy(kStoreSalve, 3);
  ASSERT_TRUE(res.has_value());
  EXPECT_EQ(res->errorcode(), ServerStore::kBought);
  EXPECT_EQ(res->id(), kStoreSalve);
  EXPECT_EQ(res->buycnt(), 3u);
  const auto counts = Last<pb::MsgStoreBuyItemInfoSync>(*client, MSG_STORE_BUY_ITEM_INFO_SYNC);
  ASSERT_TRUE(counts.has_value());
  EXPECT_EQ(Counts(*counts), (std::map<std::uint32_t, std::uint32_t>{{kStoreSalve, 3}}));
  const auto amounts = Last<pb::MsgCurrencyNumberSync>(*client, MSG_CURRENCY_NUMBER_SYNC);
  ASSERT_TRUE(amounts.has_value());
  const auto bag = Last<pb::MsgItemSync>(*client, MSG_ITEM_SYNC);
  ASSERT_TRUE(bag.has_value());
  // 3 salves at 50 gold cost 150, and 1000 - 150 leaves 850. The three pieces make one ledger row,
  // not three.
  EXPECT_EQ(Held(kStoreGold), 850u);
  EXPECT_EQ(Items(1001), before + 3);
  EXPECT_EQ(StoreLogRows(), 1u);
  // The answer comes before the pushes that follow it.
  const auto& order = client->Arrivals();
  // Gives the position just past the last arrival of a type; the last one matters because login
  // sent some of these messages before. For arrivals A, B, A it gives 3 for A and 2 for B. A type
  // that didn't arrive gives the beginning, so a missing later push fails the comparison.
  const auto at = [&order](std::uint32_t type) { return std::find(order.rbegin(), order.rend(), type).base(); };
  EXPECT_LT(at(MSG_STORE_BUY_ITEM_RES), at(MSG_STORE_BUY_ITEM_INFO_SYNC));
  EXPECT_LT(at(MSG_STORE_BUY_ITEM_INFO_SYNC), at(MSG_CURRENCY_NUMBER_SYNC));
  EXPECT_LT(at(MSG_CURRENCY_NUMBER_SYNC), at(MSG_ITEM_SYNC));
}

TEST_F(StoreFeatureTest, RefusalsCarryTheirCodesAndChangeNothing) {
  Gm("currency 1 5000");
  Gm("currency 2 100");
  // 96 salves cost 4800 of the 5000 gold, leaving 200 gold and 3 pieces of the day's 99. The cases
  // build on this: 4 more salves could be paid with 200 but would make 100, 6 orbs cost 600, and a
  // single orb at 100 is affordable, so only the bag can refuse it.
  ASSERT_EQ(Buy(kStoreSalve, 96)->errorcode(), ServerStore::kBought);
  Drain();
  struct Case {
    const char* what;
    std::uint32_t id;
    std::uint32_t count;
    std::uint32_t code;
  } cases[] = {
      {"one over the daily limit", kStoreSalve, 4, ServerStore::kOverLimit},
      {"a total above the gold held", kStoreOrb, 6, ServerStore::kTooLittleCurrency},
      {"999 pieces far above the diamonds held", kStoreFullSalve, 999, ServerStore::kTooLittleCurrency},
      {"a row behind a gym", kStoreGymGood, 1, ServerStore::kLocked},
      {"no such row", 99, 1, ServerStore::kUnknownGood},
      {"a forged count of 0", kStoreOrb, 0, ServerStore::kBadCount},
      {"a forged count of 1000", kStoreOrb, 1000, ServerStore::kBadCount},
      // The orbs' stack is at its most: the grant refuses and the price stays.
      {"a bag that cannot take the orbs", kStoreOrb, 1, ServerStore::kUnknownGood},
  };
  // Fills the orb stack straight in the database, so no item push reaches the client. It is full
  // for all the cases: 6 orbs must still be refused for the currency, which shows that the price
  // is checked before the grant. The sum is done in 64 bits because the difference doesn't fit a
  // signed 32-bit number.
  ASSERT_TRUE(ItemStore(harness.Server().Db()).Apply(role, {{2001, static_cast<std::int64_t>(UINT32_MAX) - Items(2001)}}));
  const std::uint64_t gold = Held(kStoreGold);
  const std::uint64_t diamonds = Held(kStoreDiamond);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto res = Buy(c.id, c.count);
    ASSERT_TRUE(res.has_value());
    EXPECT_EQ(res->errorcode(), c.code);
    // Buy returns at the answer, and pushes come after it, so the client pumps once more before
    // the queues are found empty.
    client->Pump();
    EXPECT_EQ(client->Unread(MSG_STORE_BUY_ITEM_INFO_SYNC), 0u);
    EXPECT_EQ(client->Unread(MSG_CURRENCY_NUMBER_SYNC), 0u);
    EXPECT_EQ(client->Unread(MSG_ITEM_SYNC), 0u);
  }
  EXPECT_EQ(Held(kStoreGold), gold);
  EXPECT_EQ(Held(kStoreDiamond), diamonds);
  EXPECT_EQ(Items(2001), UINT32_MAX);
  // The one row is the purchase of 96 made before the cases.
  EXPECT_EQ(StoreLogRows(), 1u);
  // 96 + 3 is exactly 99, and the 150 gold is there. Had a refused purchase been counted or
  // charged, this one could fail.
  EXPECT_EQ(Buy(kStoreSalve, 3)->errorcode(), ServerStore::kBought) << "exactly the pieces left pass";
}

TEST_F(StoreFeatureTest, TheDayChangeClearsTheCountsAndDrawsAnew) {
  // Enough for both purchases: 99 salves cost 4950, so 5050 gold is left for the same again on the
  // next day.
  Gm("currency 1 10000");
  ASSERT_EQ(Buy(kStoreSalve, 99)->errorcode(), ServerStore::kBought);
  Drain();
  // Moves from noon to the next noon, over one midnight. The test then runs the game's one-second
  // step itself, so the change is handled before the messages are read.
  harness.Server().Clock().Shift(kStoreDay);
  harness.Server().Game().RunSecond();
  client->Pump();
  EXPECT_EQ(client->Unread(MSG_STORE_DAILY_INFO_CLEAR_SYNC), 1u);
  const auto goods = Last<pb::MsgStoreDailyItemInfoSync>(*client, MSG_STORE_DAILY_ITEM_INFO_SYNC);
  ASSERT_TRUE(goods.has_value());
  EXPECT_EQ(goods->storeiteminfo_size(), static_cast<int>(ServerStore::kDailyDraws));
  EXPECT_EQ(Buy(kStoreSalve, 99)->errorcode(), ServerStore::kBought) << "the new day counts from 0";
}

TEST_F(StoreFeatureTest, ASecondSessionReadsTheCountsAndTheBalance) {
  Gm("currency 1 1000");
  // 2 orbs at 100 take 200 of the 1000 gold, which leaves the 800 checked next.
  ASSERT_EQ(Buy(kStoreOrb, 2)->errorcode(), ServerStore::kBought);
  ASSERT_EQ(Held(kStoreGold), 800u);
  client.reset();
  auto second = Enter();
  const auto counts = Last<pb::MsgStoreBuyItemInfoSync>(*second, MSG_STORE_BUY_ITEM_INFO_SYNC);
  ASSERT_TRUE(counts.has_value());
  EXPECT_EQ(Counts(*counts), (std::map<std::uint32_t, std::uint32_t>{{kStoreOrb, 2}}));
  const auto amounts = Last<pb::MsgCurrencyNumberSync>(*second, MSG_CURRENCY_NUMBER_SYNC);
  ASSERT_TRUE(amounts.has_value());
  // Stays 0 when the message has no gold entry, so a missing entry fails the comparison with the
  // stored balance.
  std::uint64_t gold = 0;
  for (const auto& c : amounts->currencynumber()) {
    if (c.type() == kStoreGold) gold = c.number();
  }
  EXPECT_EQ(gold, Held(kStoreGold)) << "the amount held, with whatever the entry granted";
}

}  // namespace
