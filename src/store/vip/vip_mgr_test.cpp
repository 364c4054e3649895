/*
 * Feeds the VIP manager a config table written as text and messages handed in by the test, then
 * checks what it reports. Levels fills the shared table, Push delivers a level, a paid total and
 * the claimed boxes, and the inherited helpers supply replies, message texts and a clock. The
 * first test follows level, boxes and events up to a disconnect; the second opens the offer box
 * and presses its yes button.
 */
#include "store/vip/vip_mgr.h"

#include <gtest/gtest.h>

#include "config/framework/config_utility.h"
#include "config/tables/charge_config.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "proto/charge.pb.h"
#include "store/store_test_support.h"
#include "store/vip/vip_msg_box_ui_tool.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/ui_framework_hooks.h"

namespace {

class VipMgrTest : public StoreMgrTest {
 protected:
  void TearDown() override {
    // The config table and the hooks sit in singletons shared by the tests, so whatever stayed
    // here would reach the next one.
    VipConfigMgr::Instance().config.Clear();
    UIFrameworkHooks::Instance().isVaskLaunchRunning = nullptr;
    StoreMgrTest::TearDown();
  }
  // Rows of VIP level and cost (both editions); every allowance 0.
  static void Levels(const std::string& rows) {
    VipConfigMgr::Instance().config.Clear();
    std::string text = "n\nVIPType\tCostRMB\tCostRMB_EN";
    for (const char* c : {"BuyPowerCnt", "BuyGoldCnt", "PowerUpLimit", "ResetEliteNpcCnt", "BuyArenaCnt", "FreeRefreshStore", "DetectiveCnt",
                          "SnatchCnt", "AttrConquestCnt", "TownPatrol", "HuntingQuickCnt", "HuntingCnt", "ExpeditionBuyBoxCnt"}) {
      text += std::string("\t") + c;
    }
    text += "\n";
    // Each newline in rows becomes thirteen zero cells and a newline, one zero for each name in
    // the list above, so "1\t6\t0.99\n" ends up as a row of sixteen cells. A last row without its
    // newline would get no allowance cells.
    for (const char ch : rows) text += ch == '\n' ? std::string("\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n") : std::string(1, ch);
    ConfigUtility::FilleConfig<std::uint32_t, VipConfig>(text, VipConfigMgr::Instance().config, "Vip");
  }
  static void Push(std::uint32_t level, float paid, std::initializer_list<std::uint32_t> boxes) {
    pb::MsgVipInfoSync sync;
    sync.set_viptype(level);
    sync.set_totalpaynumber(paid);
    for (const std::uint32_t b : boxes) sync.add_getvipboxrwd(b);
    Receive(MSG_VIP_INFO_SYNC, sync);
  }
};

TEST_F(VipMgrTest, TheLevelsRowFallsBackToTheFirstAndTheBoxesFollowEachPush) {
  VipMgr& vip = VipMgr::Instance();
  EXPECT_EQ(vip.GetCurVipCfg(), nullptr) << "an empty table";
  Levels("2\t98\t14.99\n1\t6\t0.99\n");
  EXPECT_EQ(vip.GetCurVipType(), 0u);
  ASSERT_NE(vip.GetCurVipCfg(), nullptr);
  EXPECT_EQ(vip.GetCurVipCfg()->VIPType, 2u) << "no row 0: the table's first row";
  int changes = 0;
  vip.OnVipChangeAction.Add([&] { ++changes; });
  Push(1, 6.5f, {1});
  EXPECT_EQ(vip.GetCurVipCfg()->VIPType, 1u);
  EXPECT_EQ(vip.GetTotalPayNumber(), 6.5f);
  EXPECT_TRUE(vip.IsGetBoxRwd(1));
  // This push repeats level and total but lists no box: box 1 is dropped, and the change event is
  // raised again, which makes two.
  Push(1, 6.5f, {});
  EXPECT_FALSE(vip.IsGetBoxRwd(1));
  EXPECT_EQ(changes, 2);
  std::uint32_t claimed = 0;
  vip.OnGetBoxRwdAction.Add([&](std::uint32_t level) { claimed = level; });
  pb::MsgVipGetBoxRwdRes res;
  res.set_viptype(1);
  Receive(MSG_VIP_GETBOXRWD_RES, res);
  EXPECT_EQ(claimed, 1u);
  EXPECT_FALSE(vip.IsGetBoxRwd(1)) << "the list changes with the next push only";

  Push(2, 100.0f, {2});
  Disconnect();
  EXPECT_EQ(vip.GetCurVipType(), 0u);
  EXPECT_EQ(vip.GetTotalPayNumber(), 0.0f);
  EXPECT_FALSE(vip.IsGetBoxRwd(2));
  // Both handlers capture locals by reference and the manager outlives the test, so they have to
  // go before the function returns.
  vip.OnVipChangeAction.Clear();
  vip.OnGetBoxRwdAction.Clear();
}

TEST_F(VipMgrTest, TheOfferShowsOnlyWhenAHigherLevelGivesMore) {
  Messages("TodayNoNumber_PayForVip\tNone left today\n");
  // ShowVipMsgBox refuses when there is no current VIP row, so the table must not be empty here.
  Levels("0\t0\t0\n1\t6\t0.99\n");
  struct Case {
    const char* what;
    std::uint32_t cur, max;
    bool vask;
    bool shown;
  };
  const Case cases[] = {
      {"3 of 3: nothing more to offer", 3, 3, false, false},
      {"2 of 5", 2, 5, false, true},
      {"the second edition never offers", 2, 5, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIFrameworkHooks::Instance().isVaskLaunchRunning = [vask = c.vask] { return vask; };
    int ok = 0;
    EXPECT_EQ(VipMsgBoxUITool::ShowVipMsgBox(c.cur, c.max, [&] { ++ok; }), c.shown);
    clock.StepFrames(20);
    MessageBoxUI* box = MessageBoxUI::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->IsVisible(), c.shown);
    if (!c.shown) continue;
    engine::Transform* text = box->GetParentGO()->transform()->Find("ContentLabel");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->gameObject()->GetComponent<engine::UILabel>()->text(), "None left today");
    ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/YesButton"));
    EXPECT_EQ(ok, 1) << "yes opens the charge screen (none here), then the caller's action";
    // Gives the box time to close, since the next case expects it hidden.
    clock.StepFrames(20);
  }
  EXPECT_EQ(VipMsgBoxUITool::GetMaxVipCfg()->VIPType, VipConfig::MAX_VIPTYPE());
}

}  // namespace
