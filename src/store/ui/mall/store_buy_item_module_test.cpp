/*
 * Presses buy on the store module under set counts, money and unlock state, then compares the
 * hints shown and the purchases sent with what each case expects. A second test reads the item's
 * texts, price, held number and reward through the module.
 */
#include "store/ui/mall/store_buy_item_module.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/ui_widget.h"
#include "store/manager/config_store_item_info.h"
#include "store/ui/mall/store_ui_test_fixture.h"

namespace {

using store_ui_test::StoreScreenTest;
using Buys = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

class StoreBuyItemModuleTest : public StoreScreenTest {};

TEST_F(StoreBuyItemModuleTest, TheChecksBeforeThePurchaseGoesOut) {
  struct Case {
    const char* what;
    std::uint32_t good;
    std::uint32_t count;
    std::uint32_t boughtToday;
    std::uint64_t gold;
    std::uint64_t diamonds;
    bool gymPassed;
    std::optional<std::string> hint;  // none: sent
    // Kept apart from hint, because the gym rule, the NPC talk and a count of 0 refuse without
    // one.
    bool sent;
  } cases[] = {
      {"exactly the pieces left", 1, 2, 3, 1000, 0, false, std::nullopt, true},
      {"one more than left", 1, 3, 3, 1000, 0, false, "no more Moss Salve today", false},
      {"today's count above the limit", 1, 1, 7, 1000, 0, false, "no more Moss Salve today", false},
      {"exactly the gold total", 2, 3, 0, 300, 0, false, std::nullopt, true},
      {"one gold short", 2, 3, 0, 299, 0, false, "no gold", false},
      {"exactly the diamond total", 4, 5, 0, 0, 100, false, std::nullopt, true},
      {"one diamond short", 4, 5, 0, 0, 99, false, "no diamonds", false},
      {"a total above 2^32 held in full", 10, 999, 0, 0, 4295700000ull, false, std::nullopt, true},
      {"a total above 2^32, whose 32-bit wrap would pass", 10, 999, 0, 0, 1000000, false, "no diamonds", false},
      {"a gym rule met", 3, 1, 0, 1000, 0, true, std::nullopt, true},
      {"a gym rule no longer met", 3, 1, 0, 1000, 0, false, std::nullopt, false},
      {"an NPC talk not held", 9, 1, 0, 1000, 0, false, std::nullopt, false},
      {"a count of 0", 2, 0, 0, 1000, 0, false, std::nullopt, false},
  };
  // The cases sit on both sides of each limit. Good 1 allows 5 a day, so 3 bought leaves 2: 2
  // passes, 3 does not. Good 4 costs 20, so 5 pieces need 100 diamonds. For good 10 the total
  // 4295700000 would wrap to 732704 in 32 bits, which the 1000000 diamonds held would cover.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so counts, money, gym state and hints are set again for each.
    Counts({{c.good, c.boughtToday}});
    Money(c.gold, c.diamonds);
    gymPassed = c.gymPassed;
    hints.clear();
    StoreBuyItemModule module(std::make_shared<ConfigStoreItemInfo>(c.good));
    module.OnBuyButtonClicked(c.count);
    EXPECT_EQ(hints, c.hint ? std::vector<std::string>{*c.hint} : std::vector<std::string>{});
    const Buys expected = c.sent ? Buys{{c.good, c.count}} : Buys{};
    EXPECT_EQ(SentBuys(), expected);
  }
}

TEST_F(StoreBuyItemModuleTest, TheDialogReadsTheGoodThroughTheModule) {
  // Good 4 sells item 1003, so the four in the bag are its held number, while the reward still
  // counts 1.
  Bag({{1003, 4}});
  StoreBuyItemModule module(std::make_shared<ConfigStoreItemInfo>(4));
  EXPECT_EQ(module.GetItemName(), "Full Moss Salve");
  EXPECT_EQ(module.GetItemDesc(), "Full Moss Salve text");
  EXPECT_EQ(module.GetItemOwnNumber(), "4");
  EXPECT_EQ(module.GetPrice(), 20u);
  ASSERT_TRUE(module.GetRewardItem().has_value());
  EXPECT_EQ(module.GetRewardItem()->id, 1003u);
  EXPECT_EQ(module.GetRewardItem()->number, 1u);
}

}  // namespace
