/*
 * Feeds card pushes and claim answers to the manager and checks what the queries and events make
 * of them. The manager is a singleton, so each test clears the events it subscribed to: the
 * handlers capture local variables by reference and would dangle after the test returns.
 */
#include "store/card/month_card_mgr.h"

#include <gtest/gtest.h>

#include "store/store_test_support.h"

namespace {

class MonthCardMgrTest : public StoreMgrTest {
 protected:
  // Each pair is a card type and its days left. Both claimed-today flags are always sent as false.
  static void Push(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> cards, bool forever) {
    pb::MsgMonthCardInfoSync sync;
    for (const auto& [type, days] : cards) {
      auto* c = sync.add_monthdiamond();
      c->set_type(type);
      c->set_leftday(days);
      c->set_istodaygetmonthdiamond(false);
    }
    sync.set_havebuyforevercard(forever);
    sync.set_istodaygetforeverdiamond(false);
    Receive(MSG_MONTHCARD_INFO_SYNC, sync);
  }
};

TEST_F(MonthCardMgrTest, QueriesReadTheLastPushAndAZeroCardForWhatItLacks) {
  MonthCardMgr& cards = MonthCardMgr::Instance();
  struct Expect {
    bool month, honorable, forever;
  };
  // The trace adds the stage's name to a failure, since the same three checks run at several
  // stages.
  auto check = [&](const char* when, Expect e) {
    SCOPED_TRACE(when);
    EXPECT_EQ(cards.IsHaveMonthCard(1), e.month);
    EXPECT_EQ(cards.IsHaveMonthCard(2), e.honorable);
    EXPECT_EQ(cards.IsHaveForeverCard(), e.forever);
  };
  check("before any push", {false, false, false});
  EXPECT_EQ(cards.GetMonthCardInfoSync(), nullptr);
  const pb::MsgMonthDiamondInfo none = cards.GetMonthCardInfo(1);
  EXPECT_EQ(none.type(), 0u);
  EXPECT_EQ(none.leftday(), 0u);
  EXPECT_TRUE(none.IsInitialized()) << "a whole record, all zero";

  int pushes = 0;
  cards.OnMonthCardInfoAction.Add([&] { ++pushes; });
  Push({{1, 30}, {2, 5}}, true);
  check("both cards and the permanent one", {true, true, true});
  // Both month cards read as not held, by different routes: card 1 is found with 0 days, card 2 is
  // not found and gives the zero card.
  Push({{1, 0}}, false);
  check("card 1 at 0 days, card 2 left out", {false, false, false});
  EXPECT_EQ(cards.GetMonthCardInfo(2).type(), 0u) << "made afresh, not stored";
  // Still one entry, so asking for the missing card 2 added nothing to the stored push.
  EXPECT_EQ(cards.GetMonthCardInfoSync()->monthdiamond_size(), 1);
  EXPECT_EQ(pushes, 2);

  // Cards are held again before the disconnect; otherwise the empty answers after it would prove
  // nothing.
  Push({{1, 3}}, true);
  Disconnect();
  check("after the disconnect", {false, false, false});
  EXPECT_EQ(cards.GetMonthCardInfoSync(), nullptr);
  cards.OnMonthCardInfoAction.Clear();
}

TEST_F(MonthCardMgrTest, ClaimsGoOutAndTheirAnswersRaiseEventsOnlyWithSubscribers) {
  MonthCardMgr& cards = MonthCardMgr::Instance();
  cards.GetMonthDiamondReq(2);
  cards.GetForeverDiamondReq();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_MONTHCARD_GET_MONTH_DIAMOND_REQ));
  EXPECT_EQ(Parse<pb::MsgMonthCardGetMonthDiamondReq>(sent[0]).type(), 2u);
  EXPECT_EQ(sent[1].type, static_cast<std::uint32_t>(MSG_MONTHCARD_GET_FOREVER_DIAMOND_REQ));

  // Without subscribers the answers do nothing; the body is never read.
  Receive(MSG_MONTHCARD_GET_FOREVER_DIAMOND_RES, pb::MsgMonthCardGetForeverDiamondRes());
  // The counters start after the first answer, so the final count of 1 covers only the answers
  // received with a subscriber present.
  int month = 0;
  int forever = 0;
  cards.OnGetMonthDiamondAction.Add([&] { ++month; });
  cards.OnGetForeverDiamondAction.Add([&] { ++forever; });
  pb::MsgMonthCardGetMonthDiamondRes res;
  res.set_type(1);
  Receive(MSG_MONTHCARD_GET_MONTH_DIAMOND_RES, res);
  Receive(MSG_MONTHCARD_GET_FOREVER_DIAMOND_RES, pb::MsgMonthCardGetForeverDiamondRes());
  EXPECT_EQ(month, 1);
  EXPECT_EQ(forever, 1);
  EXPECT_FALSE(cards.IsHaveForeverCard()) << "the flags change with the next push only";
  cards.OnGetMonthDiamondAction.Clear();
  cards.OnGetForeverDiamondAction.Clear();
}

}  // namespace
