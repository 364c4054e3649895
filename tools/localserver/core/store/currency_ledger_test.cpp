// The one ledger of money and the features paying through it: VIP boxes and card claims.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "proto/charge.pb.h"
#include "proto/currency.pb.h"
#include "proto/gift_bag.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kLedgerGold = 1;
constexpr std::uint32_t kLedgerDiamond = 2;
constexpr std::int64_t kLedgerDay = 86400;

// Starts each test with its own server and one role already in the world. Held and Reasons read
// the database itself, while Last reads what the client was told, so a test can check both sides.
// The clock is moved before the role enters, so the entry falls on the same server day as the rest
// of the test.
class CurrencyLedgerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Noon of a UTC day, so a step of a day crosses exactly one day change.
    ServerClock& clock = harness.Server().Clock();
    const std::int64_t now = clock.Now();
    // With now at 200000 the day starts at 172800 and noon is 216000, so the clock moves on by
    // 16000; past noon the step is negative.
    clock.Shift(now / kLedgerDay * kLedgerDay + 12 * 3600 - now);
    client = harness.NewClient();
    auto self = client->Play("device-lea", "Lea");
    ASSERT_TRUE(self.has_value());
    role = self->dbid();
  }
  // Sends a developer command the way a player's client does, then pumps the client before the
  // test reads on.
  void Gm(const std::string& command) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(command);
    client->Send(MSG_GM_COMMAND, gm);
    client->Pump();
  }
  // Gives the newest unread message of a type and uses up the older ones. It is empty when none
  // came since the last read, so has_value also tells whether the server pushed at all.
  template <class M>
  std::optional<M> Last(MsgTypes type) {
    client->Pump();
    std::optional<M> out;
    while (client->Unread(type) > 0) out = client->WaitFor<M>(type);
    return out;
  }
  std::uint64_t Held(std::uint32_t type) { return CurrencyStore(harness.Server().Db()).Amount(role, type); }
  // A multiset keeps repeated reasons, so a test can see that something was logged exactly once.
  std::multiset<std::string> Reasons() {
    std::multiset<std::string> out;
    for (const auto& row : CurrencyStore(harness.Server().Db()).LogOf(role)) out.insert(row.reason);
    return out;
  }
  // Drops the pushes of the setup steps, so a later Last finds only what the steps under test
  // caused.
  void Drain() {
    client->Pump();
    for (const MsgTypes t : {MSG_CURRENCY_NUMBER_SYNC, MSG_MONTHCARD_INFO_SYNC, MSG_VIP_INFO_SYNC, MSG_ITEM_SYNC}) {
      while (client->Unread(t) > 0) client->WaitForFrame(t);
    }
  }

  // Declared before the client, so the client is destroyed first, while the server still exists.
  LocalServerHarness harness{[](LocalServerOptions& o) { o.developer = true; }};
  std::unique_ptr<ScriptClient> client;
  std::uint64_t role = 0;
};

// Sends no request of its own: SetUp's entry left these messages unread.
TEST_F(CurrencyLedgerTest, TheEntryTellsAmountsPurchasesVipAndCards) {
  const auto amounts = Last<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  ASSERT_TRUE(amounts.has_value());
  const auto base = Last<pb::MsgCurrencyInfoBaseInfoSync>(MSG_CURRENCYINFO_BASEINFO_SYNC);
  ASSERT_TRUE(base.has_value());
  EXPECT_EQ(base->buygoldcnt(), 0u);
  const auto vip = Last<pb::MsgVipInfoSync>(MSG_VIP_INFO_SYNC);
  ASSERT_TRUE(vip.has_value());
  EXPECT_EQ(vip->viptype(), 0u);
  EXPECT_EQ(vip->getvipboxrwd_size(), 0);
  const auto cards = Last<pb::MsgMonthCardInfoSync>(MSG_MONTHCARD_INFO_SYNC);
  ASSERT_TRUE(cards.has_value());
  EXPECT_EQ(cards->monthdiamond_size(), 0);
  EXPECT_FALSE(cards->havebuyforevercard());
  // The entry gift went through the ledger.
  EXPECT_EQ(Reasons().count("entry gift"), 1u);
  EXPECT_EQ(Held(kLedgerGold), 10u);
}

TEST_F(CurrencyLedgerTest, ACardsDiamondsAreClaimedOnceADayWhileDaysAreLeft) {
  // Two days of month card 1, then the permanent card, which the command names as card 0.
  Gm("card 1 2");
  Gm("card 0 1");
  Drain();
  struct Claim {
    const char* what;
    bool forever;
    bool paid;
    // A running total over the rows, which share one role: 100 from the month card, then 150 more
    // from the permanent card makes 250. The order of the rows therefore matters.
    std::uint64_t diamondsAfter;
  };
  const Claim claims[] = {
      {"the month card's 100", false, true, 100},
      {"the month card again the same day", false, false, 100},
      {"the permanent card's constant", true, true, 250},
      {"the permanent card again", true, false, 250},
  };
  for (const Claim& c : claims) {
    SCOPED_TRACE(c.what);
    if (c.forever) {
      client->Send(MSG_MONTHCARD_GET_FOREVER_DIAMOND_REQ, pb::MsgMonthCardGetForeverDiamondReq());
    } else {
      pb::MsgMonthCardGetMonthDiamondReq req;
      req.set_type(1);
      client->Send(MSG_MONTHCARD_GET_MONTH_DIAMOND_REQ, req);
    }
    if (c.forever) {
      // The permanent card's reply has no fields: a refusal gets the cards' state alone.
      EXPECT_EQ(client->Answered(MSG_MONTHCARD_GET_FOREVER_DIAMOND_RES), c.paid);
    } else {
      // A refused month card claim's reply names card 0.
      const auto res = client->WaitFor<pb::MsgMonthCardGetMonthDiamondRes>(MSG_MONTHCARD_GET_MONTH_DIAMOND_RES);
      ASSERT_TRUE(res);
      EXPECT_EQ(res->type(), c.paid ? 1u : 0u);
    }
    EXPECT_EQ(Held(kLedgerDiamond), c.diamondsAfter);
    // Waits for a full exchange, so a push that follows the reply has arrived before its absence
    // is checked.
    ASSERT_TRUE(client->RoundTrip());
    const auto state = Last<pb::MsgMonthCardInfoSync>(MSG_MONTHCARD_INFO_SYNC);
    // A refused month card claim is the one case without a state push, since its reply already
    // tells the refusal.
    EXPECT_EQ(state.has_value(), c.paid || c.forever);
  }
  // A card not held pays nothing.
  pb::MsgMonthCardGetMonthDiamondReq honorable;
  honorable.set_type(2);
  client->Send(MSG_MONTHCARD_GET_MONTH_DIAMOND_REQ, honorable);
  const auto refused = client->WaitFor<pb::MsgMonthCardGetMonthDiamondRes>(MSG_MONTHCARD_GET_MONTH_DIAMOND_RES);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->type(), 0u);

  // Each day change takes a day and frees today's claims; at 0 days the card is gone.
  for (const std::uint32_t left : {1u, 0u}) {
    // The clock alone does not process the new day; RunSecond lets the game notice it. From noon,
    // one day's shift passes one midnight, so the two days left go to 1 and then 0.
    harness.Server().Clock().Shift(kLedgerDay);
    harness.Server().Game().RunSecond();
    const auto state = Last<pb::MsgMonthCardInfoSync>(MSG_MONTHCARD_INFO_SYNC);
    ASSERT_TRUE(state.has_value());
    // The permanent card loses no days; a day change only frees its claim.
    EXPECT_TRUE(state->havebuyforevercard());
    EXPECT_FALSE(state->istodaygetforeverdiamond());
    if (left == 0) {
      EXPECT_EQ(state->monthdiamond_size(), 0);
    } else {
      ASSERT_EQ(state->monthdiamond_size(), 1);
      EXPECT_EQ(state->monthdiamond(0).leftday(), left);
      EXPECT_FALSE(state->monthdiamond(0).istodaygetmonthdiamond());
    }
  }
  // One row each, though both cards were claimed twice: refused claims leave no log row.
  EXPECT_EQ(Reasons().count("month card"), 1u);
  EXPECT_EQ(Reasons().count("permanent card"), 1u);
}

// A card's diamonds go through the one grant: with the diamonds at their top the claim is refused,
// the day's claim stays open and is paid once there is room.
TEST_F(CurrencyLedgerTest, ACardClaimTheDiamondsCannotTakeStaysOpenForTheDay) {
  // The same top that CurrencyStore::Add enforces.
  constexpr auto kTop = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  Gm("card 1 2");
  Drain();
  CurrencyStore store(harness.Server().Db());
  const std::uint64_t before = Held(kLedgerDiamond);
  // Writes through the store directly, which logs nothing, so the reasons counted below come from
  // the claims alone. At the top there is no room for even one more diamond.
  ASSERT_TRUE(store.Add(role, kLedgerDiamond, kTop - before));
  pb::MsgMonthCardGetMonthDiamondReq req;
  req.set_type(1);
  client->Send(MSG_MONTHCARD_GET_MONTH_DIAMOND_REQ, req);
  const auto refused = client->WaitFor<pb::MsgMonthCardGetMonthDiamondRes>(MSG_MONTHCARD_GET_MONTH_DIAMOND_RES);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->type(), 0u) << "refused: the reply names card 0";
  EXPECT_EQ(Held(kLedgerDiamond), kTop);
  EXPECT_EQ(Reasons().count("month card"), 0u);
  // Takes back exactly what was added, so the paid claim must end at the starting amount plus 100.
  ASSERT_TRUE(store.Take(role, kLedgerDiamond, kTop - before));
  // The clock has not moved, so a payment now proves that the refusal did not use up the day's
  // claim.
  client->Send(MSG_MONTHCARD_GET_MONTH_DIAMOND_REQ, req);
  const auto paid = client->WaitFor<pb::MsgMonthCardGetMonthDiamondRes>(MSG_MONTHCARD_GET_MONTH_DIAMOND_RES);
  ASSERT_TRUE(paid);
  EXPECT_EQ(paid->type(), 1u);
  EXPECT_EQ(Held(kLedgerDiamond), before + 100);
  EXPECT_EQ(Reasons().count("month card"), 1u);
}

TEST_F(CurrencyLedgerTest, AVipBoxPaysOnceAndOnlyUpToTheLevel) {
  // 20 lies between the two thresholds, so level 2 is reached and level 3 is not.
  Gm("vip paid 20");
  const auto vip = Last<pb::MsgVipInfoSync>(MSG_VIP_INFO_SYNC);
  ASSERT_TRUE(vip.has_value());
  EXPECT_EQ(vip->viptype(), 2u) << "14.99 paid reaches level 2, 49.99 level 3";
  EXPECT_EQ(vip->totalpaynumber(), 20.0f);
  Drain();
  struct Box {
    std::uint32_t level;
    bool answered;
    std::uint64_t diamondsAfter;
  };
  // Box 3 is above the level, box 2 pays 200, its repeat pays nothing, and box 1 adds 100 for 300.
  // Claiming 1 after 2 shows that a higher box does not close the lower ones.
  for (const Box& b : {Box{3, false, 0}, Box{2, true, 200}, Box{2, false, 200}, Box{1, true, 300}}) {
    SCOPED_TRACE(b.level);
    pb::MsgVipGetBoxRwdReq req;
    req.set_viptype(b.level);
    client->Send(MSG_VIP_GETBOXRWD_REQ, req);
    // Every claim is answered; a refused one names no level of the table.
    const auto res = client->WaitFor<pb::MsgVipGetBoxRwdRes>(MSG_VIP_GETBOXRWD_RES);
    ASSERT_TRUE(res.has_value());
    EXPECT_EQ(res->viptype() == b.level, b.answered) << "level " << res->viptype();
    EXPECT_EQ(Held(kLedgerDiamond), b.diamondsAfter);
  }
  const auto after = Last<pb::MsgVipInfoSync>(MSG_VIP_INFO_SYNC);
  ASSERT_TRUE(after.has_value());
  // Compared as sets, so the order in which the server lists the claimed boxes does not matter.
  EXPECT_EQ(std::set<std::uint32_t>(after->getvipboxrwd().begin(), after->getvipboxrwd().end()), (std::set<std::uint32_t>{1, 2}));
  EXPECT_EQ(Reasons().count("VIP box"), 2u);
}

TEST_F(CurrencyLedgerTest, ARefusedChangeChangesNothingAndARolledBackCallerTakesItBack) {
  // A second ledger on the server's context works on the same rows, as amounts live in the
  // database. It has no onSpent hooks of its own.
  ServerCurrency ledger(harness.Server().Context());
  // The entry gift has already written to the log, so the test compares against this count and not
  // against zero.
  const auto logged = CurrencyStore(harness.Server().Db()).LogOf(role).size();
  struct Case {
    const char* what;
    ServerCurrency::Changes changes;
  };
  // In the first case the 5 gold are added before the diamond spend fails, so gold still at 10
  // proves the rollback. In the second, the 10 gold held leave no room for the largest int64.
  const Case refused[] = {
      {"a spend below zero, after a grant in the same change", {{kLedgerGold, 5}, {kLedgerDiamond, -1}}},
      {"past 63 bits", {{kLedgerGold, INT64_MAX}}},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(ledger.Change(role, c.changes, "test", nullptr));
    EXPECT_EQ(Held(kLedgerGold), 10u);
    EXPECT_EQ(Held(kLedgerDiamond), 0u);
    EXPECT_EQ(CurrencyStore(harness.Server().Db()).LogOf(role).size(), logged);
  }
  {
    // Leaves its block without Commit. Change's own commit inside it is not final, so the 17 gold
    // seen within go back to 10 and the log row disappears too.
    ServerDb::Transaction caller(harness.Server().Db());
    EXPECT_TRUE(ledger.Change(role, {{kLedgerGold, 7}}, "test", nullptr));
    EXPECT_EQ(Held(kLedgerGold), 17u);
  }
  EXPECT_EQ(Held(kLedgerGold), 10u);
  EXPECT_EQ(CurrencyStore(harness.Server().Db()).LogOf(role).size(), logged);
  EXPECT_TRUE(ledger.Change(role, {{kLedgerGold, -4}}, "test", nullptr));
  const auto rows = CurrencyStore(harness.Server().Db()).LogOf(role);
  ASSERT_EQ(rows.size(), logged + 1);
  // LogOf lists oldest first, so the last row is the one just written.
  EXPECT_EQ(rows.back().type, kLedgerGold);
  EXPECT_EQ(rows.back().delta, -4);
  EXPECT_EQ(rows.back().time, harness.Server().Clock().Now());
}

TEST_F(CurrencyLedgerTest, TheDirectWritersLogTheirReasonsAndASecondSessionReadsTheAmounts) {
  // Goes through ServerCurrency::Set, which writes the "developer" row looked for below.
  Gm("currency 2 500");
  Drain();
  // The bag unlock takes the constant's diamonds.
  client->Send(MSG_PET_BAG_UNLOCK_REQ, pb::MsgPetBagUnlockReq());
  ASSERT_TRUE(client->WaitForFrame(MSG_PET_BAG_UNLOCK_RES));
  // Compared with the amount before and not with a fixed price, so the test holds when the
  // configured cost changes.
  const std::uint64_t unlocked = Held(kLedgerDiamond);
  EXPECT_LT(unlocked, 500u);
  // A gift bag's diamonds, taken with the items it gives.
  pb::MsgGiftBagDiamondBuyReq bag;
  bag.set_giftbagcfgid(1);
  client->Send(MSG_GIFTBAG_DIAMONDBUY_REQ, bag);
  ASSERT_TRUE(client->WaitForFrame(MSG_GIFTBAG_DIAMONDBUY_RES));
  const std::uint64_t diamonds = Held(kLedgerDiamond);
  EXPECT_LT(diamonds, unlocked);
  const auto reasons = Reasons();
  for (const char* reason : {"entry gift", "developer", "bag unlock", "gift bag"}) EXPECT_EQ(reasons.count(reason), 1u) << reason;

  // The same device and name enter again through a new client, so the amounts it receives must
  // come from what the server stored.
  client->Close();
  client = harness.NewClient();
  ASSERT_TRUE(client->Play("device-lea", "Lea"));
  const auto amounts = client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  ASSERT_TRUE(amounts.has_value());
  // Keyed by type, so the order in the message does not matter; a type left out would read as 0
  // and fail the check.
  std::map<std::uint32_t, std::uint64_t> seen;
  for (const auto& c : amounts->currencynumber()) seen[c.type()] = c.number();
  EXPECT_EQ(seen[kLedgerDiamond], diamonds);
  // A second entry the same server day brings no second gift.
  EXPECT_EQ(Reasons().count("entry gift"), 1u);
}

}  // namespace
