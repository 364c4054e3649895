/*
 * Sends pushes to the currency manager and checks the stored amounts together with the order of
 * storing and events. Handlers capture locals by reference and the manager is a singleton, so each
 * test ends by clearing the events it used.
 */
#include "store/currency/currency_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "store/store_test_support.h"

namespace {

using C = eCurrencyType;

class CurrencyMgrTest : public StoreMgrTest {
 protected:
  static void Push(std::initializer_list<std::pair<std::uint32_t, std::uint64_t>> amounts) {
    pb::MsgCurrencyNumberSync sync;
    for (const auto& [type, number] : amounts) {
      auto* c = sync.add_currencynumber();
      c->set_type(type);
      c->set_number(number);
    }
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
};

TEST_F(CurrencyMgrTest, EveryTypeStartsAtZeroAndAPushWithATypeTwiceKeepsTheLastAfterStoringAll) {
  CurrencyMgr& mgr = CurrencyMgr::Instance();
  for (auto t = static_cast<int>(C::eCT_Gold); t <= static_cast<int>(C::eCT_Stylish); ++t) {
    EXPECT_EQ(mgr.GetCurrencyNumber(static_cast<C>(t)), 0u) << t;
  }
  // Each change event sees the whole push stored, the second gold entry included.
  std::vector<std::pair<C, std::uint64_t>> seen;
  // Notes the gold amount at each event whatever type changed, which shows how much of the push
  // was stored by then.
  mgr.OnCurrencyChangeAction.Add([&](C type) { seen.emplace_back(type, mgr.GetCurrencyNumber(C::eCT_Gold)); });
  int stored = 0;
  mgr.OnCurrencyNumbersStored.Add([&] { ++stored; });
  // The diamond amount is 4294967297, one more than 32 bits can count; cut to 32 bits it would
  // read 1. Type 99 lies outside the known range.
  Push({{1, 10}, {2, 0x100000001ull}, {1, 30}, {99, 5}});
  EXPECT_EQ(mgr.GetCurrencyNumber(C::eCT_Gold), 30u);
  EXPECT_EQ(mgr.GetCurrencyNumber(C::eCT_Diamond), 0x100000001ull);
  EXPECT_EQ(mgr.GetCurrencyNumber(static_cast<C>(99)), 5u) << "a type outside the range is kept";
  // Even the first event, raised for the entry that said 10, already reads 30.
  EXPECT_EQ(seen, (std::vector<std::pair<C, std::uint64_t>>{{C::eCT_Gold, 30}, {C::eCT_Diamond, 30}, {C::eCT_Gold, 30}, {static_cast<C>(99), 30}}));
  EXPECT_EQ(stored, 1);

  // An empty push changes nothing and raises no change, but the stored event still runs (the
  // bag's red points follow it).
  seen.clear();
  Push({});
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(stored, 2);
  mgr.OnCurrencyChangeAction.Clear();
  mgr.OnCurrencyNumbersStored.Clear();
}

TEST_F(CurrencyMgrTest, PurchasesCountAnswersAndTheDisconnectClearsEverything) {
  CurrencyMgr& mgr = CurrencyMgr::Instance();
  int updates = 0;
  mgr.OnCurrencyInfoUpdateAction.Add([&] { ++updates; });
  std::uint32_t gold = 0;
  mgr.OnCurrencyBuyGoldResAction.Add([&](const pb::MsgCurrencyBuyGoldRes& res) { gold = res.getgold(); });
  pb::MsgCurrencyInfoBaseInfoSync base;
  base.set_buygoldcnt(4);
  Receive(MSG_CURRENCYINFO_BASEINFO_SYNC, base);
  EXPECT_EQ(mgr.GetTodayBuyGoldCnt(), 4u);
  EXPECT_EQ(updates, 1);
  pb::MsgCurrencyBuyGoldRes res;
  res.set_crittimes(2);
  res.set_getgold(1200);
  Receive(MSG_CURRENCY_BUY_GOLD_RES, res);
  EXPECT_EQ(gold, 1200u);
  EXPECT_EQ(mgr.GetCurrencyNumber(C::eCT_Gold), 0u) << "the amounts come in a push";

  // Type 99 is pushed again because a reset that only zeroed the known range would leave it in
  // place.
  Push({{2, 500}, {99, 1}});
  Disconnect();
  EXPECT_EQ(mgr.GetCurrencyNumber(C::eCT_Diamond), 0u);
  EXPECT_EQ(mgr.GetCurrencyNumber(static_cast<C>(99)), 0u);
  EXPECT_EQ(mgr.GetTodayBuyGoldCnt(), 0u);
  mgr.OnCurrencyInfoUpdateAction.Clear();
  mgr.OnCurrencyBuyGoldResAction.Clear();
}

}  // namespace
