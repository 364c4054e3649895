/*
 * Drives the first-charge screen through the real managers: each test fills the tier table, sends
 * the granted tiers as a server message, opens the screen and steps the clock. The results are
 * read back from the widgets, as tab positions, colours and the number of visible slots. The
 * fixture's managers and table are singletons, so SetUp fills them and TearDown empties them
 * around each test.
 */
#include "store/ui/first_charge_reward_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/charge_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_camera.h"
#include "mainui/hud/main_ui_test_support.h"
#include "mainui/reward/reward_item_widget.h"
#include "proto/charge.pb.h"
#include "store/card/month_card_mgr.h"
#include "store/manager/charge_mgr.h"
#include "store/ui/vip_buy_ui.h"
#include "store/vip/vip_mgr.h"
#include "ui/ui_context_mgr.h"

namespace {

using FT = eFirstChargeRewardUIType;

class FirstChargeRewardUITest : public MainUITest {
 protected:
  void SetUp() override {
    MainUITest::SetUp();
    // The managers start before the screen is fetched, and TearDown releases them in the opposite
    // order.
    VipMgr::Instance().Init();
    MonthCardMgr::Instance().Init();
    ChargeMgr::Instance().Init();
    UIContextMgr::Instance().Init();
    // Tier 3 has two items, tier 1 six.
    Tiers(
        "1\t1\t6\t0.99\t0\t1001;1002;1003;1004;1005;1006\t1;1;1;1;1;1\n2\t2\t98\t14.99\t0\t420001\t5\n"
        "3\t3\t328\t49.99\t0\t420002;3001\t3;1\n4\t4\t648\t99.99\t0\t420001\t10\n");
    ui = FirstChargeRewardUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  void TearDown() override {
    // The table outlives the fixture, so rows left here would reach the next test.
    FirstChargeRewardConfigMgr::Instance().config.Clear();
    UIContextMgr::Instance().Release();
    ChargeMgr::Instance().Release();
    MonthCardMgr::Instance().Release();
    VipMgr::Instance().Release();
    MainUITest::TearDown();
  }
  // Replaces the whole table. Columns are split by tabs and list cells by semicolons, with items
  // and numbers matched by position: "420002;3001" with "3;1" means three of 420002 and one of
  // 3001.
  static void Tiers(const std::string& rows) {
    FirstChargeRewardConfigMgr::Instance().config.Clear();
    ConfigUtility::FilleConfig<std::uint32_t, FirstChargeRewardConfig>(
        "n\nID\tTab\tTotalChargeNumber\tTotalChargeNumber_EN\tPetItem\tItemId\tItemNumber\n" + rows,
        FirstChargeRewardConfigMgr::Instance().config, "firstchargereward");
  }
  // Takes the full list of granted row IDs, not only the new ones, which is why later calls repeat
  // the earlier tiers.
  static void Granted(std::initializer_list<std::uint32_t> tiers) {
    pb::MsgChargeUserInfoSync sync;
    sync.set_chargecurrencynumber(0);
    sync.set_todaytotalcostcurrencynumber(0);
    sync.set_todaybuydiamondcostcurrencynumber(0);
    for (const std::uint32_t t : tiers) sync.add_hadgetfirstchargerwdcfgid(t);
    Receive(MSG_CHARGE_USER_CHARGE_INFO_SYNC, sync);
  }
  void Open() {
    ui->SetVisible(true, false);
    // Opening takes some frames, so they are stepped before anything is checked.
    clock.StepFrames(5);
  }
  // The visible tabs with their y, in type order.
  std::vector<std::pair<FT, float>> VisibleTabs() const {
    std::vector<std::pair<FT, float>> out;
    for (int i = 0; i < 4; ++i) {
      const FirstChargeRewardTab* tab = ui->GetTabContainer()->GetTab(static_cast<FT>(i));
      if (tab != nullptr && tab->IsVisible()) out.emplace_back(tab->GetRwdUIType(), tab->GetLocalPositionY());
    }
    return out;
  }
  // The reward widget shown, and how many of its item slots are.
  std::pair<int, int> ShownTier() const {
    // Gives -1 when no panel is visible. If two were left up, the slots of both would be added
    // together: the third and fourth tiers would give {3, 3} instead of {3, 1}, so a panel that
    // was not hidden fails the comparison.
    int shown = -1, slots = 0;
    for (int i = 0; i < 4; ++i) {
      const FirstChargeRewardWidget* w = ui->GetRewardWidget(static_cast<FT>(i));
      if (w == nullptr || !w->IsVisible()) continue;
      shown = i;
      for (const auto& slot : w->GetItemWidgets()) slots += slot->IsVisible() ? 1 : 0;
    }
    return {shown, slots};
  }

  FirstChargeRewardUI* ui = nullptr;
};

TEST_F(FirstChargeRewardUITest, GrantedTiersLeaveTheStackAndTheSelectionFollowsEachPushUntilTheScreenCloses) {
  Granted({1, 2});
  Open();
  ASSERT_TRUE(ui->IsVisible());
  // The two granted tiers take no room: the third tab is at the top, 25, and the fourth one step
  // lower, 25 - 160 = -135.
  EXPECT_EQ(VisibleTabs(), (std::vector<std::pair<FT, float>>{{FT::eFCRUIT_Third, 25.0f}, {FT::eFCRUIT_Four, -135.0f}}));
  EXPECT_EQ(ui->GetTabContainer()->GetRwdUIType(), FT::eFCRUIT_Third);
  const engine::Color white = ui->GetTabContainer()->GetTab(FT::eFCRUIT_Third)->GetColor();
  const engine::Color grey = ui->GetTabContainer()->GetTab(FT::eFCRUIT_Four)->GetColor();
  EXPECT_FLOAT_EQ(white.r, 1.0f);
  EXPECT_FLOAT_EQ(white.a, 1.0f);
  // 200 / 255 is about 0.78431374, and the alpha is dimmed along with the colour.
  EXPECT_FLOAT_EQ(grey.g, 0.78431374f);
  EXPECT_FLOAT_EQ(grey.a, 0.78431374f);
  EXPECT_EQ(ShownTier(), (std::pair<int, int>{2, 2})) << "tier 3's two items in the first two slots";

  ASSERT_TRUE(engine::UIDriver::Click("UI Root/FirstChargeRewardUI/TabContainer/FourTabButton"));
  EXPECT_EQ(ShownTier(), (std::pair<int, int>{3, 1}));
  EXPECT_FLOAT_EQ(ui->GetTabContainer()->GetTab(FT::eFCRUIT_Four)->GetColor().b, 1.0f);

  // Now only the fourth tier is open, so its tab moves up from -135 to 25 and stays selected.
  Granted({1, 2, 3});
  EXPECT_EQ(VisibleTabs(), (std::vector<std::pair<FT, float>>{{FT::eFCRUIT_Four, 25.0f}}));
  EXPECT_EQ(ShownTier(), (std::pair<int, int>{3, 1}));

  Granted({1, 2, 3, 4});
  clock.StepFrames(5);
  EXPECT_FALSE(ui->IsVisible()) << "every tier granted";
  // Opening is still possible at this point; OnAfterOpen then finds nothing left to claim.
  Open();
  EXPECT_FALSE(ui->IsVisible()) << "it hides itself after opening";
}

TEST_F(FirstChargeRewardUITest, AMissingTierRowHidesItsTabAndSixItemsShowFour) {
  // Leaves out the rows for tabs 2 and 4, so those types have no config although nothing has been
  // granted.
  Tiers("1\t1\t6\t0.99\t0\t1001;1002;1003;1004;1005;1006\t1;1;1;1;1;1\n3\t3\t328\t49.99\t0\t420002;3001\t3;1\n");
  Granted({});
  Open();
  EXPECT_EQ(VisibleTabs(), (std::vector<std::pair<FT, float>>{{FT::eFCRUIT_First, 25.0f}, {FT::eFCRUIT_Third, -135.0f}}));
  // The first tier lists six items, but its panel has only four slots.
  EXPECT_EQ(ShownTier(), (std::pair<int, int>{0, 4}));
  // With tier 1 granted the search passes the second type, which has no row, and stops at the
  // third.
  Granted({1});
  EXPECT_EQ(ui->GetTabContainer()->GetRwdUIType(), FT::eFCRUIT_Third) << "the missing tier 2 is skipped";
}

TEST_F(FirstChargeRewardUITest, TheChargeButtonOpensTheChargeScreenAndComesBackWhenItCloses) {
  Granted({});
  Open();
  // The first panel is the one on screen, because nothing is granted and the lowest open tier is
  // chosen.
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/FirstChargeRewardUI/RwdContainer/FirstRwdContainer/GetButton"));
  clock.StepFrames(5);
  EXPECT_FALSE(ui->IsVisible());
  ASSERT_NE(VipBuyUI::Instance(), nullptr);
  EXPECT_TRUE(VipBuyUI::Instance()->IsVisible());
  // The entry pushed by the button has to stay on the stack while the charge screen is up, since
  // it is what brings this screen back.
  EXPECT_FALSE(UIContextMgr::Instance().IsEmpty());
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/VipBuyUI/BackButton"));
  clock.StepFrames(10);
  EXPECT_FALSE(VipBuyUI::Instance()->IsVisible());
  EXPECT_TRUE(ui->IsVisible()) << "the return stack shows the first-charge screen again";
}

}  // namespace
