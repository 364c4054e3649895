/*
 * Checks the point dialog from both ends: how the step buttons move the number and its cost, and
 * when the confirm hands the number over. Balances arrive as a currency record, and the action
 * given to Show collects what it receives in chosen, so an empty list means it was not called.
 * Short sequences click the real buttons; long ones call Calc directly and skip the frames.
 */
#include "store/ui/buy_currency_point_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_camera.h"
#include "login/net_screen_fixture.h"
#include "proto/currency.pb.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

constexpr const char* kPointRoot = "UI Root/BuyCurrencyPointUI/";
constexpr auto kEggPoint = eCurrencyType::eCT_LotteryEggPoint;

class BuyCurrencyPointUITest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<BuyCurrencyPointUI>();
    UIMgr::Instance().RegisterUIType<MessageBoxUI>();
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    UILogicToolMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    Messages(
        "BuyCurrencyPointUI_0\tchoose a number\nBuyCurrencyPointUI_1\tfull\nBuyCurrencyPointUI_2\tHeld:\n"
        "BuyCurrencyPointUI_3\t{0} diamonds a point: charge?\n");
    ui = BuyCurrencyPointUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  void TearDown() override {
    CurrencyMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Sends both balances in one record: the diamonds limit the steps, the points limit the confirm.
  static void Hold(std::uint64_t diamonds, std::uint64_t points) {
    pb::MsgCurrencyNumberSync sync;
    for (const auto& [type, n] : {std::pair<eCurrencyType, std::uint64_t>{eCurrencyType::eCT_Diamond, diamonds}, {kEggPoint, points}}) {
      auto* c = sync.add_currencynumber();
      c->set_type(static_cast<std::uint32_t>(type));
      c->set_number(n);
    }
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  // Clears chosen first, so it holds only what this showing confirmed.
  void Show(std::uint32_t rate) {
    chosen.clear();
    ui->Show(kEggPoint, rate, [this](std::uint32_t n) { chosen.push_back(n); });
    clock.StepFrames(2);
  }
  // Returns whether the click reached a control, then runs one frame so its effects can be
  // checked.
  bool Click(const std::string& path) {
    const bool done = engine::UIDriver::Click(std::string(kPointRoot) + path);
    clock.StepFrames(1);
    return done;
  }
  bool BoxOpen() {
    MessageBoxUI* box = MessageBoxUI::Instance();
    return box != nullptr && box->IsVisible();
  }

  BuyCurrencyPointUI* ui = nullptr;
  std::vector<std::uint32_t> chosen;
};

TEST_F(BuyCurrencyPointUITest, TheStepsClampTheNumberAndStopWhereTheDiamondsEnd) {
  // The number expected after the press, and whether that press opened the charge box.
  struct Step {
    const char* button;
    std::int32_t value;
    bool asksToCharge;
  };
  struct Case {
    const char* name;
    std::uint64_t diamonds;
    std::uint32_t rate;
    std::vector<Step> steps;
  };
  // In the first case 0 - 1 is raised to 1, then 1 + 10 = 11 and 11 - 10 = 1. In the second the
  // presses cost 10, 20 and 30 diamonds; the fourth would cost 40 and leaves the number at 3.
  const Case cases[] = {
      {"minus one from 0 gives 1, plus ten then adds", 10000, 10, {{"Minus/One", 1, false}, {"Plus/Ten", 11, false}, {"Minus/Ten", 1, false}}},
      {"diamonds for exactly 3 points", 30, 10, {{"Plus/One", 1, false}, {"Plus/One", 2, false}, {"Plus/One", 3, false}, {"Plus/One", 3, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(c.diamonds, 0);
    Show(c.rate);
    // The dialog is still open from the first case when the second shows it, so this also covers
    // the redraw without a new opening.
    EXPECT_EQ(ui->GetCurrencyLabel()->text(), "0");
    EXPECT_EQ(ui->GetDiamondLabel()->text(), "0");
    for (const Step& s : c.steps) {
      // Closed before each press, so an open box afterwards belongs to that press.
      if (MessageBoxUI* box = MessageBoxUI::Instance()) box->SetVisible(false, false);
      clock.StepFrames(1);
      ASSERT_TRUE(Click(std::string("ConvertBody/Currency/") + s.button));
      EXPECT_EQ(ui->GetCurrentValue(), s.value) << s.button;
      EXPECT_EQ(ui->GetCurrencyLabel()->text(), std::to_string(s.value));
      // After a refused press the old cost must still stand: 3 points at rate 10 stay at 30.
      EXPECT_EQ(ui->GetDiamondLabel()->text(), std::to_string(static_cast<std::int64_t>(s.value) * c.rate));
      EXPECT_EQ(BoxOpen(), s.asksToCharge);
    }
  }
  // 999 x 2,149,635 passes 2^31: in 32 bits the cost would turn negative and pass the check.
  if (MessageBoxUI* box = MessageBoxUI::Instance()) box->SetVisible(false, false);
  clock.StepFrames(1);
  // Enough for exactly 998 points: 998 x 2,149,635 = 2,145,335,730, still below 2^31, while the
  // 999th brings the cost to 2,147,485,365.
  Hold(998ull * 2149635ull, 0);
  Show(2149635);
  // 99 steps of ten make 990, and the 8 below brings it to 998.
  for (int i = 0; i < 99; ++i) ui->Calc(10);
  ui->Calc(8);
  ASSERT_EQ(ui->GetCurrentValue(), 998);
  ASSERT_FALSE(BoxOpen());
  ASSERT_TRUE(Click("ConvertBody/Currency/Plus/One"));
  EXPECT_EQ(ui->GetCurrentValue(), 998);
  EXPECT_TRUE(BoxOpen());
  if (MessageBoxUI* box = MessageBoxUI::Instance()) box->SetVisible(false, false);
  // From 995 plus ten stops at 999.
  Hold(1000000, 0);
  Show(1);
  for (int i = 0; i < 99; ++i) ui->Calc(10);
  ui->Calc(5);
  EXPECT_EQ(ui->GetCurrentValue(), 995);
  ui->Calc(10);
  EXPECT_EQ(ui->GetCurrentValue(), 999);
  // At rate 1 the cost equals the number, so 999 shows that it is worked out after the clamp and
  // not from 1005.
  EXPECT_EQ(ui->GetCostDiamond(), 999);
}

TEST_F(BuyCurrencyPointUITest, TheConfirmNeedsANumberAndRoomForMorePoints) {
  struct Case {
    const char* name;
    std::uint64_t points;
    std::int32_t steps;
    std::vector<std::string> hints;
    std::vector<std::uint32_t> chosen;
  };
  // The full case takes one step first, because the confirm tests for 0 before it tests the points
  // held and would otherwise give the other hint.
  const Case cases[] = {
      {"right after opening the number is 0", 0, 0, {"choose a number"}, {}},
      {"999 held", 999, 1, {"full"}, {}},
      {"998 held may buy up to 999 more", 998, 999, {}, {999}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 999 points at rate 2 cost 1998 diamonds, so 100000 cover every step and the charge box plays
    // no part.
    Hold(100000, c.points);
    Show(2);
    EXPECT_EQ(ui->GetCurrentValueLabel()->text(), "Held:" + std::to_string(c.points));
    for (std::int32_t i = 0; i < c.steps; ++i) ui->Calc(1);
    hints.clear();
    ASSERT_TRUE(Click("OkButton"));
    EXPECT_EQ(hints, c.hints);
    EXPECT_EQ(chosen, c.chosen);
    // The dialog closes only when the number was handed over; a refused confirm leaves it open.
    EXPECT_EQ(ui->IsVisible(), c.chosen.empty());
  }
}

}  // namespace
