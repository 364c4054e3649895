/*
 * Plays real entries against a server harness to check when the entry gift is paid. The main test
 * walks one role through a table of steps under a clock it moves itself, and compares the
 * announcement, the stored gold and the pushed gold at each step. The second test checks that a
 * gift of zero announces nothing.
 */
#include "tools/localserver/core/mainui/common_reward_feature.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>

#include "proto/common_reward.pb.h"
#include "proto/currency.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/server/server_context.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// Picks the amount of currency 1, which is gold; a push without that currency counts as 0.
std::uint64_t Gold(const pb::MsgCurrencyNumberSync& sync) {
  for (const auto& c : sync.currencynumber()) {
    if (c.type() == 1) return c.number();
  }
  return 0;
}

// One entry a step: the clock moved on by `later` seconds first, the server restarted or not; the
// gold the role then holds and whether the fly-out's announcement came.
TEST(CommonRewardFeature, OnlyTheFirstEntryOfAServerDayIsPaidTheGift) {
  // Shared with the clock lambda, whose own copy of the pointer keeps the value alive while the
  // test moves it.
  auto now = std::make_shared<std::atomic<std::uint32_t>>(1800000000u);
  LocalServerHarness harness([now](LocalServerOptions& o) {
    o.entryGiftGold = 25;
    o.clockSource = [now] { return now->load(); };
  });
  const struct {
    const char* what;
    std::uint32_t later;
    bool restart;
    std::uint64_t gold;
    // The steps build on each other: gold is the running total, 25 after the first gift and 50
    // after the second, not the amount a step pays.
    bool announced;
  } steps[] = {
      {"the first entry", 0, false, 25, true},
      {"again a minute later", 60, false, 25, false},
      {"again after a restart", 60, true, 25, false},
      {"the next day", ServerContext::kDaySeconds, false, 50, true},
      {"again that day", 60, false, 50, false},
  };
  for (const auto& step : steps) {
    now->fetch_add(step.later);
    // Shows that the paid day is read back from the database and not from memory.
    if (step.restart) harness.Restart();
    auto anna = harness.NewClient();
    const auto self = anna->Play("device-anna", "Anna");
    ASSERT_TRUE(self) << step.what;
    ASSERT_TRUE(anna->RoundTrip());
    const auto gift = anna->TakeLast<pb::MsgCommonRewardInfoSync>(MSG_COMMONREWARD_INFO_SYNC);
    EXPECT_EQ(gift.has_value(), step.announced) << step.what;
    if (gift) {
      EXPECT_EQ(gift->showtype(), 2u);
      ASSERT_EQ(gift->currencyinfo_size(), 1);
      EXPECT_EQ(gift->currencyinfo(0).currency(), 1u);
      EXPECT_EQ(gift->currencyinfo(0).cynumber(), 25u);
    }
    // What the role holds, stored, and what its last currency push says.
    EXPECT_EQ(CurrencyStore(harness.Server().Db()).Amount(self->dbid(), 1), step.gold) << step.what;
    // Drains the queue and keeps the last push, since an earlier one may show the amount before
    // the gift.
    std::optional<pb::MsgCurrencyNumberSync> holdings;
    while (anna->Unread(MSG_CURRENCY_NUMBER_SYNC) > 0) holdings = anna->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
    if (holdings) EXPECT_EQ(Gold(*holdings), step.gold) << step.what;
    // Drops this client so that the next step is a fresh entry.
    anna.reset();
  }
}

TEST(CommonRewardFeature, ZeroTurnsTheGiftOff) {
  LocalServerHarness harness([](LocalServerOptions& o) { o.entryGiftGold = 0; });
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_COMMONREWARD_INFO_SYNC), 0u);
}

}  // namespace
