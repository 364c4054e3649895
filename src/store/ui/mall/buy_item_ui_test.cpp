/*
 * Checks the buy-count dialog's arithmetic, layout and opening and closing through a fake module
 * that returns fixed texts and records the counts it is asked to buy. A test hands a module to
 * ShowBuyItemModule, changes the quantity by method call or by a click on a widget path, then
 * reads the labels, the icon position and the recorded counts. Each test shows its own module
 * before it asserts on the dialog's contents.
 */
#include "store/ui/mall/buy_item_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "store/ui/mall/store_ui_test_fixture.h"
#include "ui/common/i_buy_item_module.h"

namespace {

using store_ui_test::StoreScreenTest;

class FakeBuyModule : public IBuyItemModule {
 public:
  explicit FakeBuyModule(std::uint32_t _price, std::string _name = "Thing") : price(_price), name(std::move(_name)) {}
  std::uint32_t GetPrice() override { return price; }
  std::string GetItemName() override { return name; }
  std::string GetItemOwnNumber() override { return "7"; }
  std::string GetItemDesc() override { return "a thing"; }
  // Keeps the counts in order and without any check, so a test sees both how often the buy button
  // fired and with what quantity.
  void OnBuyButtonClicked(std::uint32_t _buyCnt) override { pressed.push_back(_buyCnt); }

  std::uint32_t price;
  std::string name;
  std::vector<std::uint32_t> pressed;
};

class BuyItemUITest : public StoreScreenTest {
 protected:
  void SetUp() override {
    StoreScreenTest::SetUp();
    dialog = BuyItemUI::Instance();
    // A fatal failure in SetUp keeps the test body from running, so the tests use dialog without a
    // null check.
    ASSERT_NE(dialog, nullptr);
  }
  // The path is relative to the dialog's root object and must name an existing label, as the
  // result is dereferenced at once.
  std::string Label(const char* path) {
    return EngineExtends::GetChildControl<engine::UILabel>(dialog->GetParentGO(), path)->text();
  }
  BuyItemUI* dialog = nullptr;
};

TEST_F(BuyItemUITest, TheStepButtonsKeepTheQuantityBetweenOneAnd999) {
  auto module = std::make_shared<FakeBuyModule>(3);
  dialog->ShowBuyItemModule(module);
  ASSERT_TRUE(dialog->IsVisible());
  EXPECT_EQ(dialog->GetBuyCnt(), 1);
  EXPECT_EQ(Label("ItemInfoContainer/ItemNameLabel"), "Thing");
  EXPECT_EQ(Label("ItemInfoContainer/OwnItemContainer/NumberLabel"), "7");
  EXPECT_EQ(Label("ItemInfoContainer/ItemDescLabel"), "a thing");
  // The button pressed: '-' minus ten, '<' minus one, '>' plus one, '+' plus ten.
  struct Step {
    std::int32_t from;
    char press;
    std::int32_t to;
  } steps[] = {
      {1, '-', 1}, {10, '-', 1}, {11, '-', 1}, {25, '-', 15}, {1, '<', 1},
      {2, '<', 1}, {995, '+', 999}, {999, '>', 999}, {998, '>', 999}, {1, '+', 11},
  };
  // A step is added to the current count and then held in range: 25 - 10 is 15, 10 - 10 is 0 and
  // becomes 1, 995 + 10 is 1005 and becomes 999. From 1, '+' gives 11, not 10.
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.from) + s.press);
    dialog->SetBuyNumber(s.from);
    switch (s.press) {
      case '-': dialog->OnMinusTen(); break;
      case '<': dialog->OnMinusOne(); break;
      case '>': dialog->OnAddOne(); break;
      default: dialog->OnAddTen(); break;
    }
    EXPECT_EQ(dialog->GetBuyCnt(), s.to);
    EXPECT_EQ(dialog->GetBuyNumberLabel()->text(), std::to_string(s.to));
    EXPECT_EQ(dialog->GetTotalCostLabel()->text(), std::to_string(3 * s.to));
  }
  // SetBuyNumber holds the range itself, so a count that comes in without a step button is capped
  // too.
  dialog->SetBuyNumber(5000);
  EXPECT_EQ(dialog->GetBuyCnt(), 999);
}

TEST_F(BuyItemUITest, TheTotalPrintsIn64BitsBesideTheIcon) {
  // 999 * 4300000 is 4295700000, just above the 32-bit limit of 4294967295; a 32-bit product would
  // print 732704.
  dialog->ShowBuyItemModule(std::make_shared<FakeBuyModule>(4300000));
  dialog->SetBuyNumber(999);
  EXPECT_EQ(dialog->GetTotalCostLabel()->text(), "4295700000");
  const engine::UILabel* total = dialog->GetTotalCostLabel();
  const float printed = engine::UILabel::MeasureText("4295700000", total->fontSize).x;
  // The icon sits left of the number: its x is 180 less the printed width, so a longer total
  // pushes it further left.
  EXPECT_EQ(dialog->GetCurrencySprite()->transform()->localPosition().x, 180.0f - printed);
  dialog->SetBuyNumber(1);
  EXPECT_EQ(dialog->GetCurrencySprite()->transform()->localPosition().x,
            180.0f - engine::UILabel::MeasureText("4300000", total->fontSize).x);
}

TEST_F(BuyItemUITest, APriceOfZeroStillBuysAndTheDialogStaysOpen) {
  auto module = std::make_shared<FakeBuyModule>(0);
  dialog->ShowBuyItemModule(module);
  clock.StepFrames(3);
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/BuyItemUI/BuyCntContainer/AddTenButton"));
  EXPECT_EQ(dialog->GetTotalCostLabel()->text(), "0");
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/BuyItemUI/BuyButton"));
  // The count opened at 1 and one click on the plus-ten button made it 11. The zero total does not
  // stop the press from reaching the module.
  EXPECT_EQ(module->pressed, (std::vector<std::uint32_t>{11}));
  EXPECT_TRUE(dialog->IsVisible());
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/BuyItemUI/BgContainer/CloseButton"));
  clock.StepFrames(3);
  EXPECT_FALSE(dialog->IsVisible());
  // Closing keeps the module; an absent one leaves the dialog as it was.
  dialog->ShowBuyItemModule(nullptr);
  EXPECT_FALSE(dialog->IsVisible());
  EXPECT_EQ(dialog->GetBuyItemModule(), module.get());
  auto next = std::make_shared<FakeBuyModule>(2, "Other");
  // Shows a real module again, so the null call below meets an open dialog as well as the closed
  // one above.
  dialog->ShowBuyItemModule(next);
  dialog->SetBuyNumber(40);
  dialog->ShowBuyItemModule(nullptr);
  EXPECT_TRUE(dialog->IsVisible());
  EXPECT_EQ(dialog->GetBuyCnt(), 40);
  EXPECT_EQ(Label("ItemInfoContainer/ItemNameLabel"), "Other");
}

}  // namespace
