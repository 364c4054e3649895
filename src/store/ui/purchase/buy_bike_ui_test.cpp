/*
 * Plays the bike shop by clicking its scene objects, with the table, owned bikes, activities and
 * diamonds set beforehand. Open shows the screen, Listed and Marked read the result back from the
 * scene, and Buy returns the frames one press led to. The guard on the buy button outlives a
 * press, so a test that presses twice needs an answer or ReleaseGuard in between.
 */
#include "store/ui/purchase/buy_bike_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/services/time_mgr.h"
#include "engine/core/transform.h"
#include "store/ui/purchase/purchase_test_support.h"

namespace {

constexpr const char* kBikeRoot = "UI Root/BuyBikeUI/";
constexpr std::uint32_t kFairType = 30;

class BuyBikeUITest : public PurchaseScreenTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<BuyBikeUI>();
    PurchaseScreenTest::SetUp();
  }
  void TearDown() override {
    // Closing runs OnPreClose, which drops the subscription and the model before the base
    // tear-down starts. ui is still null in a test that failed before Open.
    if (ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
    Frames();
    PurchaseScreenTest::TearDown();
  }
  void Open() {
    ui = BuyBikeUI::Instance();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(ui, nullptr);
    ui->SetVisible(true, false);
    Frames();
  }
  // The listed bikes from the top of the list down.
  std::vector<std::uint32_t> Listed() const {
    std::vector<BikeGridItem*> items = ui->GetBikeGridDict()->GetValues();
    // A larger local y is higher on the screen, so this compares the order the player sees and not
    // the order the grid stores.
    std::sort(items.begin(), items.end(), [](BikeGridItem* a, BikeGridItem* b) {
      return a->GetGameObject()->transform()->localPosition().y > b->GetGameObject()->transform()->localPosition().y;
    });
    std::vector<std::uint32_t> ids;
    for (BikeGridItem* item : items) ids.push_back(item->GetBikeCfgId());
    return ids;
  }
  // Collects every marked item, so a mark left behind on an earlier choice makes the comparison
  // fail.
  std::vector<std::uint32_t> Marked() const {
    std::vector<std::uint32_t> ids;
    for (BikeGridItem* item : ui->GetBikeGridDict()->GetValues()) {
      if (item->GetGameObject()->transform()->Find("SelectedSprite")->gameObject()->activeSelf()) ids.push_back(item->GetBikeCfgId());
    }
    return ids;
  }
  std::string ItemPath(std::uint32_t bike) const {
    return std::string(kBikeRoot) + "BikeContainer/BikeItemScrollView/Grid/" + BikeGridItem::SortName(bike);
  }
  // The buy button pressed and the question answered; the requests sent.
  std::vector<SentFrame> Buy(bool yes) {
    // Drops frames from earlier steps, so the result holds only what this press sent.
    TakeSent();
    EXPECT_TRUE(Click(std::string(kBikeRoot) + "BuyButton"));
    // No box opens when the selected bike has no row; the answer is then skipped.
    if (OpenBox() != nullptr) {
      EXPECT_TRUE(Click(std::string("UI Root/MessageBoxUI/") + (yes ? "YesButton" : "NoButton")));
    }
    Frames();
    return TakeSent();
  }
  // Lets the buy button's guard run out: its time, then the per-second look.
  void ReleaseGuard() {
    // 100 steps of 0.1 move the clock on by 10.
    for (int i = 0; i < 100; ++i) clock.Step(0.1f);
    UILogicToolMgr::Instance().OnTimeEvent(eTimeEventType::eTET_Second);
    Frames(1);
  }

  BuyBikeUI* ui = nullptr;
};

TEST_F(BuyBikeUITest, TheListHoldsTheBikesOnSaleHigherIdsFirstAndKeepsWhatItListed) {
  // Bike 4 is not on sale and bike 7 waits for number 2 of its activity type, which leaves 10, 2
  // and 1. With 10 above 2, the order must be numeric: as plain text, descending, 2 would come
  // first.
  Bikes({{1, true}, {2, true}, {4, false}, {7, true, 100, kFairType, 2}, {10, true}});
  Own({1});
  Open();
  EXPECT_EQ(Listed(), (std::vector<std::uint32_t>{10, 2, 1}));
  EXPECT_EQ(ui->GetBikeCfgId(), 1u);
  EXPECT_EQ(Marked(), std::vector<std::uint32_t>{1});
  ASSERT_NE(ui->GetBikeInfoContainer()->GetModelPreview(), nullptr);

  // Another number of the type is not the bike's activity; its own number opens it.
  Activity(kFairType, 3, true);
  // Own is repeated after each activity change because the screen refills on the bike manager's
  // info update, not on the activity itself.
  Own({1});
  Frames();
  EXPECT_EQ(Listed(), (std::vector<std::uint32_t>{10, 2, 1}));
  // Bike 2 differs from the default, so the refill below would show if it fell back to bike 1.
  ASSERT_TRUE(Click(ItemPath(2)));
  Activity(kFairType, 2, true);
  Own({1, 2});
  Frames();
  EXPECT_EQ(Listed(), (std::vector<std::uint32_t>{10, 7, 2, 1}));
  EXPECT_EQ(ui->GetBikeCfgId(), 2u) << "a refill keeps the selection";
  EXPECT_EQ(Marked(), std::vector<std::uint32_t>{2});
  EXPECT_EQ(ModelPreviewMgr::Instance().GetPreviewCount(), 1u);
  EXPECT_TRUE(ui->GetBikeGridDict()->GetValue(2)->GetGameObject()->transform()->Find("HadBuySprite")->gameObject()->activeSelf());

  // Ended, the activity bike stays for the screen's life; reopening selects bike 1 again.
  Activity(kFairType, 2, false);
  Own({1, 2});
  ui->SetVisible(false, false);
  Frames();
  EXPECT_EQ(ui->GetBikeInfoContainer()->GetModelPreview(), nullptr) << "closing releases the model";
  ui->SetVisible(true, false);
  Frames();
  EXPECT_EQ(Listed(), (std::vector<std::uint32_t>{10, 7, 2, 1}));
  EXPECT_EQ(Marked(), std::vector<std::uint32_t>{1});
}

TEST_F(BuyBikeUITest, TheConfirmedPurchaseChecksDiamondsFirstThenOwnership) {
  Bikes({{1, true, 300}, {2, true, 50}});
  Own({1});
  Diamonds(100);
  Open();
  struct Case {
    const char* name;
    std::uint32_t select;
    std::uint64_t diamonds;
    const char* hint;
    std::uint32_t sent;
  };
  // The last two cases hold exactly the price, 300 and 50, and pass because the check is "less
  // than".
  const Case cases[] = {
      {"owned, too few diamonds: the diamonds come first", 1, 100, "no diamonds", 0},
      {"owned, enough diamonds", 1, 300, "owned", 0},
      {"not owned, enough diamonds", 2, 50, nullptr, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Diamonds(c.diamonds);
    ASSERT_TRUE(Click(ItemPath(c.select)));
    hints.clear();
    const std::vector<SentFrame> sent = Buy(true);
    EXPECT_EQ(hints, c.hint ? std::vector<std::string>{c.hint} : std::vector<std::string>{});
    if (c.sent == 0) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_BUY_BIKE_REQ));
      EXPECT_EQ(Parse<pb::MsgBuyBikeReq>(sent[0]).buycfgid(), c.sent);
    }
    // No answer arrives in this test, so the guard must run out before the next case can press the
    // button.
    ReleaseGuard();
  }
}

TEST_F(BuyBikeUITest, ADeclinedQuestionSendsNothingAndKeepsTheButtonLockedUntilTheAnswer) {
  Bikes({{1, true, 10}, {2, true, 10}});
  Diamonds(100);
  Open();
  EXPECT_TRUE(Buy(false).empty());
  EXPECT_FALSE(Click(std::string(kBikeRoot) + "BuyButton"));
  EXPECT_EQ(OpenBox(), nullptr);
  // The purchase answer frees it, a refusal naming bike 0 as well.
  for (const std::uint32_t bike : {2u, 0u}) {
    SCOPED_TRACE(bike);
    pb::MsgBuyBikeRes res;
    res.set_buycfgid(bike);
    Receive(MSG_BUY_BIKE_RES, res);
    Frames();
    EXPECT_TRUE(Click(std::string(kBikeRoot) + "BuyButton"));
    EXPECT_NE(OpenBox(), nullptr);
    // Declining locks the button again, so the second round starts from the same state as the
    // first.
    ASSERT_TRUE(Click("UI Root/MessageBoxUI/NoButton"));
    Frames();
    EXPECT_FALSE(Click(std::string(kBikeRoot) + "BuyButton")) << "locked again";
  }
}

TEST_F(BuyBikeUITest, WithoutBikeOneNothingIsSelectedAndTheButtonAsksNothing) {
  Bikes({{2, true}, {3, true}});
  Diamonds(1000);
  Open();
  EXPECT_EQ(ui->GetBikeInfoContainer()->GetModelPreview(), nullptr);
  EXPECT_TRUE(Marked().empty());
  // The press itself works, but bike 1 has no row, so the handler returns before it opens the box.
  EXPECT_TRUE(Buy(true).empty());
  EXPECT_EQ(OpenBox(), nullptr);
  // Even a press that asked nothing starts the guard.
  ReleaseGuard();
  ASSERT_TRUE(Click(ItemPath(3)));
  EXPECT_NE(ui->GetBikeInfoContainer()->GetModelPreview(), nullptr);
  const std::vector<SentFrame> sent = Buy(true);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Parse<pb::MsgBuyBikeReq>(sent[0]).buycfgid(), 3u);
}

}  // namespace
