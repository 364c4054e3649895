/*
 * Drives the invitation dialog with real button clicks and server records fed in as frames, while
 * a fixture field stands for today's purchases. Each case sets the VIP level, the count and the
 * diamonds, opens the dialog, checks its labels and then checks that the click led to the one
 * expected outcome. The cases share one dialog and one connection, so leftovers of the previous
 * case are cleared before each click. The last part raises the purchase event with the dialog
 * closed.
 */
#include "store/ui/buy_arena_invite_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/charge_config.h"
#include "config/tables/text_config.h"
#include "engine/ui/ui_camera.h"
#include "login/net_screen_fixture.h"
#include "proto/charge.pb.h"
#include "proto/currency.pb.h"
#include "store/currency/currency_mgr.h"
#include "store/store_test_support.h"
#include "store/ui/arena_invite_ports.h"
#include "store/vip/vip_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

class BuyArenaInviteUITest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<BuyArenaInviteUI>();
    UIMgr::Instance().RegisterUIType<MessageBoxUI>();
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    UILogicToolMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    VipMgr::Instance().Init();
    Messages(
        "LackDiamond\tno diamonds\nBuyArenaInviteUI_NoBuyCnt\tno invitations left\nBuyArenaInviteUI_Success\tinvitations bought\n"
        "TodayNoNumber_PayForVip\tmore with VIP\n");
    // The price of 20 and the gain of 5 are the numbers that the label checks below expect.
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>(
        "n\nID\tValue\tNote\nArena_BuyArenaInviteCostDiamond\t20\t-\nArena_BuyArenaInviteGetNumber\t5\t-\n", ConstValueConfigMgr::Instance().config,
        "ConstValue");
    // VIP 0 buys none, VIP 1 twice, VIP 2 (the highest) four times.
    ConfigUtility::FilleConfig<std::uint32_t, VipConfig>(store_test::VipTable({{0, 0, 0, 0}, {1, 0, 2, 0}, {2, 0, 4, 0}}),
                                                         VipConfigMgr::Instance().config, "Vip");
    // The lambda reads the field at each call, so a test changes the count by assigning made.
    // TearDown unsets it because it captures this fixture.
    ArenaInvitePorts::Instance().getTodayBuyInviteCnt = [this] { return made; };
    ui = BuyArenaInviteUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->Init();
  }
  void TearDown() override {
    ArenaInvitePorts::Instance().getTodayBuyInviteCnt = nullptr;
    ConstValueConfigMgr::Instance().config.Clear();
    VipConfigMgr::Instance().config.Clear();
    VipMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Sets the VIP level and the diamonds through the normal receive path; the dialog does not
  // redraw for either, so a test has to open it or raise the event afterwards.
  static void State(std::uint32_t vipLevel, std::uint64_t diamonds) {
    pb::MsgVipInfoSync vip;
    vip.set_viptype(vipLevel);
    vip.set_totalpaynumber(0);
    Receive(MSG_VIP_INFO_SYNC, vip);
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(2);
    c->set_number(diamonds);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }

  BuyArenaInviteUI* ui = nullptr;
  std::uint32_t made = 0;
};

TEST_F(BuyArenaInviteUITest, TheLabelsAndTheConfirmFollowTheAllowanceAndTheDiamondsAndAPurchaseHints) {
  // The outcomes exclude each other: a request, the diamond hint, the VIP box or the used-up hint.
  enum class Then { Sent, LackDiamond, VipOffer, UsedUp };
  struct Case {
    const char* name;
    std::uint32_t vip, made;
    std::uint64_t diamonds;
    const char* left;
    bool red;
    Then then;
  };
  // VIP 1 may buy twice, so 3 made must show 0 left and not a wrapped number. VIP 0 has a total of
  // 0 against the highest level's 4 and gets the offer; VIP 2 is already at 4, so only the hint
  // remains.
  const Case cases[] = {
      {"exactly the price", 1, 0, 20, "2/2", false, Then::Sent},
      {"one diamond short", 1, 1, 19, "1/2", true, Then::LackDiamond},
      {"more made than allowed", 1, 3, 99, "0/2", false, Then::VipOffer},
      {"VIP 0: 0/0 and the offer", 0, 0, 99, "0/0", false, Then::VipOffer},
      {"the highest level used up", 2, 4, 99, "0/4", false, Then::UsedUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A box left open by the previous case would otherwise be taken for this case's offer.
    if (MessageBoxUI* box = MessageBoxUI::Instance()) box->SetVisible(false, false);
    made = c.made;
    State(c.vip, c.diamonds);
    // Opening is what redraws the labels here, which is why each case ends by closing the dialog.
    ui->SetVisible(true, false);
    clock.StepFrames(2);
    EXPECT_EQ(ui->GetLeftCntLabel()->text(), c.left);
    EXPECT_EQ(ui->GetCostDiamondLabel()->text(), "20");
    EXPECT_EQ(ui->GetArenaInviteNumberLabel()->text(), "5");
    EXPECT_EQ(ui->GetCostDiamondLabel()->color == engine::Color::red(), c.red);
    (void)TakeSent();
    // Hints from before the click are dropped, so the comparison below sees only what the click
    // caused.
    hints.clear();
    ASSERT_TRUE(engine::UIDriver::Click("UI Root/BuyArenaInviteUI/ConfirmButton"));
    clock.StepFrames(2);
    std::size_t sent = 0;
    // Counted by type, so other frames sent in the meantime do not disturb the result.
    for (const SentFrame& f : TakeSent()) sent += f.type == MSG_ARENA_BUY_ARENAINVITE_REQ ? 1 : 0;
    EXPECT_EQ(sent, c.then == Then::Sent ? 1u : 0u);
    MessageBoxUI* box = MessageBoxUI::Instance();
    EXPECT_EQ(box != nullptr && box->IsVisible(), c.then == Then::VipOffer);
    const std::vector<std::string> hint = c.then == Then::LackDiamond ? std::vector<std::string>{"no diamonds"}
                                          : c.then == Then::UsedUp    ? std::vector<std::string>{"no invitations left"}
                                                                      : std::vector<std::string>{};
    EXPECT_EQ(hints, hint);
    // The confirm button waits for this message type, so the answer is delivered before the next
    // case clicks it again.
    if (c.then == Then::Sent) Receive(MSG_ARENA_BUY_ARENAINVITE_RES, pb::MsgCurrencyBuyGoldReq());
    ui->SetVisible(false, false);
    clock.StepFrames(2);
  }
  // The arena's purchase event refreshes the dialog, closed too, and hints the success.
  State(1, 100);
  // Set before the event, since Refresh reads the count through the port: 2 allowed less 1 made
  // gives 1/2.
  made = 1;
  hints.clear();
  ArenaInvitePorts::Instance().OnBuyArenaInviteAction.Invoke();
  EXPECT_EQ(ui->GetLeftCntLabel()->text(), "1/2");
  EXPECT_EQ(hints, std::vector<std::string>{"invitations bought"});
}

}  // namespace
