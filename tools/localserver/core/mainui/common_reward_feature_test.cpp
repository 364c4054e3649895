#include "tools/localserver/core/mainui/common_reward_feature.h"

#include <gtest/gtest.h>

#include <optional>

#include "proto/common_reward.pb.h"
#include "proto/currency.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

std::uint64_t Gold(const pb::MsgCurrencyNumberSync& sync) {
  for (const auto& c : sync.currencynumber()) {
    if (c.type() == 1) return c.number();
  }
  return 0;
}

TEST(CommonRewardFeature, EachEntryAddsTheGiftToTheStoredGoldAndAnnouncesItForTheFlyOut) {
  LocalServerHarness harness([](LocalServerOptions& o) { o.entryGiftGold = 25; });
  for (const std::uint64_t expected : {25u, 50u}) {
    auto anna = harness.NewClient();
    ASSERT_TRUE(anna->Play("device-anna", "Anna"));
    const auto gift = anna->WaitFor<pb::MsgCommonRewardInfoSync>(MSG_COMMONREWARD_INFO_SYNC);
    ASSERT_TRUE(gift);
    // The entry's own currency push comes first from the second entry on; the gift's is the last.
    std::optional<pb::MsgCurrencyNumberSync> holdings;
    while (anna->Unread(MSG_CURRENCY_NUMBER_SYNC) > 0) holdings = anna->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
    ASSERT_TRUE(holdings);
    EXPECT_EQ(Gold(*holdings), expected);
    EXPECT_EQ(gift->showtype(), 2u);
    ASSERT_EQ(gift->currencyinfo_size(), 1);
    EXPECT_EQ(gift->currencyinfo(0).currency(), 1u);
    EXPECT_EQ(gift->currencyinfo(0).cynumber(), 25u);
    anna.reset();
    harness.Restart();  // the gold survives in the database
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
