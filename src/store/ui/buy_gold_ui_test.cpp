/*
 * Drives the gold purchase dialog with server messages and clicks on its confirm button, then
 * checks the labels, hints, sent frames and message box that result. The fixture fills the VIP and
 * gold tables by hand and starts the managers before the dialog, so the expected numbers can be
 * read off the rows in SetUp. State pushes VIP level, purchase count and diamonds, and Open shows
 * the dialog and lets frames pass. The table-driven test reuses one dialog across its cases, so
 * each pass has to clear what the one before left behind.
 */
#include "store/ui/buy_gold_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/charge_config.h"
#include "engine/ui/ui_camera.h"
#include "login/net_screen_fixture.h"
#include "proto/charge.pb.h"
#include "proto/currency.pb.h"
#include "store/currency/currency_mgr.h"
#include "store/store_test_support.h"
#include "store/vip/vip_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

constexpr const char* kGoldRoot = "UI Root/BuyGoldUI/";

class BuyGoldUITest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<BuyGoldUI>();
    UIMgr::Instance().RegisterUIType<MessageBoxUI>();
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    UILogicToolMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    VipMgr::Instance().Init();
    Messages(
        "LackDiamond\tno diamonds\nBuyDiamondUI_NoBuyCnt\tno purchases left\nBuyDiamondUI_Normal\tgot {0} gold\n"
        "BuyDiamondUI_Crit\tx{0}: got {1} gold\nTodayNoNumber_PayForVip\tmore with VIP\n");
    // VIP 0 buys no gold, VIP 1 three times, VIP 2 five times.
    ConfigUtility::FilleConfig<std::uint32_t, VipConfig>(store_test::VipTable({{0, 0, 0, 0}, {1, 3, 0, 0}, {2, 5, 0, 0}}),
                                                         VipConfigMgr::Instance().config, "Vip");
    // Columns are ID, Time, CostDiamond and GetGold. The purchases already made pick the row by
    // Time: with 2 made the third row applies, 40 diamonds for 150 gold. Counts past the last row
    // stay on it.
    GoldRows("1\t0\t10\t100\n2\t1\t20\t120\n3\t2\t40\t150\n");
    ui = BuyGoldUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->Init();
  }
  void TearDown() override {
    // The tables sit in singletons that outlive the test, so rows left here would reach whichever
    // test runs next.
    VipConfigMgr::Instance().config.Clear();
    GoldBuyConfigMgr::Instance().config.Clear();
    VipMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  static void GoldRows(const std::string& rows) {
    // Clearing first makes a call replace the rows instead of adding to them; an empty string
    // therefore leaves a table without rows.
    GoldBuyConfigMgr::Instance().config.Clear();
    ConfigUtility::FilleConfig<std::uint32_t, GoldBuyConfig>("n\nID\tTime\tCostDiamond\tGetGold\n" + rows, GoldBuyConfigMgr::Instance().config,
                                                             "goldbuy");
  }
  // Sets the state through the messages the server would send, so the managers and their listeners
  // do the work. Currency type 2 is the diamonds.
  static void State(std::uint32_t vipLevel, std::uint32_t made, std::uint64_t diamonds) {
    pb::MsgVipInfoSync vip;
    vip.set_viptype(vipLevel);
    vip.set_totalpaynumber(0);
    Receive(MSG_VIP_INFO_SYNC, vip);
    pb::MsgCurrencyInfoBaseInfoSync base;
    base.set_buygoldcnt(made);
    Receive(MSG_CURRENCYINFO_BASEINFO_SYNC, base);
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(2);
    c->set_number(diamonds);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  void Open() {
    ui->SetVisible(true, false);
    clock.StepFrames(2);
  }
  std::size_t GoldRequests() {
    std::size_t n = 0;
    // Callers discard earlier frames with TakeSent before the click, so that this counts just what
    // the click sent.
    for (const SentFrame& f : TakeSent()) n += f.type == MSG_CURRENCY_BUY_GOLD_REQ ? 1 : 0;
    return n;
  }
  bool VipOfferShown() {
    // The box may not exist before its first use; that counts as not shown.
    MessageBoxUI* box = MessageBoxUI::Instance();
    return box != nullptr && box->IsVisible();
  }

  BuyGoldUI* ui = nullptr;
};

TEST_F(BuyGoldUITest, TheLabelsAndTheConfirmFollowTheAllowanceTheCountAndTheDiamonds) {
  enum class Then { Sent, LackDiamond, VipOffer, UsedUp };
  struct Case {
    const char* name;
    std::uint32_t vip, made;
    std::uint64_t diamonds;
    const char* left;
    const char* cost;
    const char* gold;
    bool red;
    Then then;
  };
  // The price row follows the purchases made and not the allowance, so VIP 0 still shows 10 for
  // 100 while its count reads 0/0. With 5 made of 3 allowed the count left stops at 0; a plain
  // unsigned subtraction would wrap to a huge number.
  const Case cases[] = {
      {"the first purchase with exactly its price", 1, 0, 10, "3/3", "10", "100", false, Then::Sent},
      {"one diamond short", 1, 0, 9, "3/3", "10", "100", true, Then::LackDiamond},
      {"the third row's price", 1, 2, 40, "1/3", "40", "150", false, Then::Sent},
      {"more made than allowed: 0 left and a higher level offered", 1, 5, 999, "0/3", "40", "150", false, Then::VipOffer},
      {"VIP 0 allows none: 0/0 and the offer", 0, 0, 999, "0/0", "10", "100", false, Then::VipOffer},
      {"the highest level used up: the hint", 2, 5, 999, "0/5", "40", "150", false, Then::UsedUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A box left open by an earlier VIP offer would make VipOfferShown true for this case as well.
    if (MessageBoxUI* box = MessageBoxUI::Instance()) box->SetVisible(false, false);
    State(c.vip, c.made, c.diamonds);
    Open();
    EXPECT_EQ(ui->GetLeftCntLabel()->text(), c.left);
    EXPECT_EQ(ui->GetCostDiamondLabel()->text(), c.cost);
    EXPECT_EQ(ui->GetGoldLabel()->text(), c.gold);
    // Holding exactly the price is enough: 10 diamonds against 10 stay in the normal colour, 9
    // turn it red.
    EXPECT_EQ(ui->GetCostDiamondLabel()->color == engine::Color::red(), c.red);
    // Hints and frames are dropped after opening and before the click, so that the checks below
    // see the click's effects alone.
    hints.clear();
    (void)TakeSent();
    ASSERT_TRUE(engine::UIDriver::Click(std::string(kGoldRoot) + "ConfirmButton"));
    clock.StepFrames(2);
    EXPECT_EQ(GoldRequests(), c.then == Then::Sent ? 1u : 0u);
    EXPECT_EQ(VipOfferShown(), c.then == Then::VipOffer);
    // The whole list is compared, so a second hint or one beside a request or an offer fails too.
    const std::vector<std::string> hint = c.then == Then::LackDiamond ? std::vector<std::string>{"no diamonds"}
                                          : c.then == Then::UsedUp    ? std::vector<std::string>{"no purchases left"}
                                                                      : std::vector<std::string>{};
    EXPECT_EQ(hints, hint);
    // An answer or a refusal leaves the button usable for the next case.
    pb::MsgCurrencyBuyGoldRes res;
    res.set_crittimes(0);
    res.set_getgold(0);
    if (c.then == Then::Sent) Receive(MSG_CURRENCY_BUY_GOLD_RES, res);
    ui->SetVisible(false, false);
    clock.StepFrames(2);
  }
}

TEST_F(BuyGoldUITest, AnAnswerRefreshesTheDialogAndHintsTheGoldWithTheCriticalFactorWhenThereIsOne) {
  State(1, 0, 100);
  Open();
  struct Answer {
    std::uint32_t crit, gold;
    const char* hint;
  };
  // A factor of 0 picks the plain text, 2 the critical one with the factor first. The gold is
  // printed as the answer gives it and not multiplied again: 240 stays 240 at factor 2.
  for (const Answer& a : {Answer{0, 100, "got 100 gold"}, Answer{2, 240, "x2: got 240 gold"}}) {
    hints.clear();
    pb::MsgCurrencyBuyGoldRes res;
    res.set_crittimes(a.crit);
    res.set_getgold(a.gold);
    Receive(MSG_CURRENCY_BUY_GOLD_RES, res);
    EXPECT_EQ(hints, std::vector<std::string>{a.hint});
  }
  // The refusal's empty answer tells nothing.
  hints.clear();
  Receive(MSG_CURRENCY_BUY_GOLD_RES, pb::MsgCurrencyBuyGoldRes());
  EXPECT_TRUE(hints.empty());
  // The count pushed after the answer moves the labels on, also while the dialog is closed.
  ui->SetVisible(false, false);
  pb::MsgCurrencyInfoBaseInfoSync base;
  base.set_buygoldcnt(1);
  Receive(MSG_CURRENCYINFO_BASEINFO_SYNC, base);
  // The dialog has not been reopened, so only the push can have changed the labels: 1 made of 3
  // leaves 2, and the second row costs 20.
  EXPECT_EQ(ui->GetLeftCntLabel()->text(), "2/3");
  EXPECT_EQ(ui->GetCostDiamondLabel()->text(), "20");
}

TEST_F(BuyGoldUITest, WithoutAnyGoldRowThePriceLabelsKeepTheirTextAndNothingIsSent) {
  State(1, 0, 100);
  Open();
  // The first opening wrote 10 and 100 from the first row. The rows are removed while the dialog
  // is closed, so the second opening shows whether those texts stay.
  ui->SetVisible(false, false);
  GoldRows("");
  Open();
  // The count left comes from the VIP table, which is still filled, so it does not depend on the
  // gold rows.
  EXPECT_EQ(ui->GetLeftCntLabel()->text(), "3/3");
  EXPECT_EQ(ui->GetCostDiamondLabel()->text(), "10");
  EXPECT_EQ(ui->GetGoldLabel()->text(), "100");
  (void)TakeSent();
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kGoldRoot) + "ConfirmButton"));
  // With 100 diamonds and three purchases left, the missing price row alone stops the request, and
  // it does so without a hint.
  EXPECT_EQ(GoldRequests(), 0u);
  EXPECT_TRUE(hints.empty());
}

}  // namespace
