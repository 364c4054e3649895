#include "store/ui/quick_month_card_ui.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_ui_test_support.h"
#include "pet/ui/pet_screen_ports.h"
#include "proto/charge.pb.h"
#include "proto/player.pb.h"
#include "store/card/month_card_mgr.h"
#include "world/player/player_mgr.h"

namespace {

using B = eQuickMonthBtnType;

class QuickMonthCardUITest : public MainUITest {
 protected:
  void SetUp() override {
    // Listed before the base SetUp, so the factory is already there when the base fixture starts.
    standIns.emplace_back("QuickMonthCardUI", [] { return std::unique_ptr<BaseUI>(new QuickMonthCardUI()); });
    MainUITest::SetUp();
    PlayerMgr::Instance().Init();
    MonthCardMgr::Instance().Init();
    ui = QuickMonthCardUI::Instance();
    // A fatal failure here skips the test body, which uses ui without checking it; TearDown still
    // runs.
    ASSERT_NE(ui, nullptr);
    ui->CheckLoadResource();
    PetScreenPorts::Instance().showActivityTab = [this](std::int32_t type) { tabs.push_back(type); };
  }
  void TearDown() override {
    // The hook captures this fixture, so it is cleared before the fixture goes away.
    PetScreenPorts::Instance().showActivityTab = nullptr;
    MonthCardMgr::Instance().Release();
    PlayerMgr::Instance().Release();
    MainUITest::TearDown();
  }
  static void Level(std::uint32_t level) {
    pb::PlayerBaseInfoSync base;
    base.set_level(level);
    base.set_exp(0);
    Receive(MSG_PLAYER_BASE_INFO_SYNC, base);
  }
  // Only card type 1 is ever added, with 10 days left, so type 2 stays lacking in these tests.
  // With month false the list is sent empty.
  static void Cards(bool month, bool forever) {
    pb::MsgMonthCardInfoSync sync;
    if (month) {
      auto* c = sync.add_monthdiamond();
      c->set_type(1);
      c->set_leftday(10);
      c->set_istodaygetmonthdiamond(false);
    }
    sync.set_havebuyforevercard(forever);
    sync.set_istodaygetforeverdiamond(false);
    Receive(MSG_MONTHCARD_INFO_SYNC, sync);
  }
  // False also when the button or its sprite is missing, so only a true result proves that the
  // control was found.
  bool Red(B type) const {
    const QuickBtnInfo* btn = ui->GetBtn(type);
    return btn != nullptr && btn->redSprite && btn->redSprite->gameObject()->activeSelf();
  }

  QuickMonthCardUI* ui = nullptr;
  std::vector<std::int32_t> tabs;
};

TEST_F(QuickMonthCardUITest, TheButtonsShowFromLevel15AndMarkWhatThePlayerLacks) {
  // The two levels on either side of the limit: 14 must stay hidden, 15 must show.
  for (const auto& [level, shown] : {std::pair{14u, false}, std::pair{15u, true}}) {
    SCOPED_TRACE(level);
    Level(level);
    ui->ShowUI(true);
    clock.StepFrames(5);
    EXPECT_EQ(ui->IsVisible(), shown);
  }
  ui->ShowUI(false);
  clock.StepFrames(5);
  EXPECT_FALSE(ui->IsVisible());

  ui->ShowUI(true);
  clock.StepFrames(5);
  EXPECT_TRUE(Red(B::eQMBT_MonthCard));
  EXPECT_TRUE(Red(B::eQMBT_GoodMonthCard));
  EXPECT_TRUE(Red(B::eQMBT_ForeverCard));
  EXPECT_TRUE(Red(B::eQMBT_Fund)) << "no growth fund bought";
  EXPECT_FALSE(Red(B::eQMBT_TongXingZheng));
  // The screen is open, so this push alone must update the marks, with no call to Refresh.
  Cards(true, true);
  EXPECT_FALSE(Red(B::eQMBT_MonthCard));
  EXPECT_TRUE(Red(B::eQMBT_GoodMonthCard));
  EXPECT_FALSE(Red(B::eQMBT_ForeverCard));
}

TEST_F(QuickMonthCardUITest, AClickOpensTheActivityPageOnlyForWhatIsLacking) {
  Level(20);
  ui->ShowUI(true);
  clock.StepFrames(5);
  Cards(true, false);
  const char* root = "UI Root/QuickMonthCardUI/Container/";
  for (const char* button : {"EntButton", "HonorableButton", "PerpetualButton", "FundEntButton", "GoButton"}) {
    ASSERT_TRUE(engine::UIDriver::Click(std::string(root) + button)) << button;
  }
  // Type 1 is held, so the first click adds nothing; the second card and the permanent card each
  // ask for 201, the fund for 25, and the last button for nothing.
  EXPECT_EQ(tabs, (std::vector<std::int32_t>{201, 201, 25})) << "the held month card and the fifth button do nothing";
}

}  // namespace
