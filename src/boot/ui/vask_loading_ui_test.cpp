/*
 * Drives the loading screen through StageMgr's events and reads the outcome from the root object's
 * active flag. Open loads, subscribes and shows the screen, so each test begins with it visible,
 * and the fixture's clock is stepped to let the delayed hide run.
 */
#include "boot/ui/vask_loading_ui.h"

#include <gtest/gtest.h>

#include "core/loop/screen_mgr.h"
#include "core/loop/stage_mgr.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/ui_framework_hooks.h"

namespace {

class VaskLoadingUITest : public DialogTest {
 protected:
  VaskLoadingUI* Open() {
    VaskLoadingUI* ui = VaskLoadingUI::Instance();
    ui->LoadResource();
    ui->Init();
    ui->SetActive(true);
    return ui;
  }
  static bool Shown(VaskLoadingUI* ui) { return ui->GetParentGO() != nullptr && ui->GetParentGO()->activeSelf(); }
};

TEST_F(VaskLoadingUITest, TemplateGivesTheHintAndTheStretchedBackground) {
  // Set before Open, because Init reads the screen height once and stretches the background then.
  ScreenMgr::Instance().originScreenHeight = 1440;
  VaskLoadingUI* ui = Open();
  ASSERT_NE(ui->GetHintLabel(), nullptr);
  ASSERT_NE(ui->GetBgSprite(), nullptr);
  EXPECT_TRUE(Shown(ui));
  EXPECT_TRUE(ui->GetHintLabel()->gameObject()->activeSelf());
  // Lower than the screen: as high as the screen, 1.15 times as wide.
  EXPECT_EQ(ui->GetBgSprite()->height(), 1440);
  // 1920 times 1.15.
  EXPECT_EQ(ui->GetBgSprite()->width(), 2208);
  ui->SetRatio(0.4f);
  EXPECT_EQ(ui->GetHintLabel()->text(), "Please wait...");
}

TEST_F(VaskLoadingUITest, CoversTheSwitchesIntoAndOutOfLogin) {
  VaskLoadingUI* ui = Open();
  struct Case {
    eGameStage target, current;
    bool shown;
  };
  // The lottery from login is shown by the handler's last clause and main from fight by its middle
  // one; main from lottery matches neither.
  const Case cases[] = {
      {eGS_Login, eGS_Launch, true},   {eGS_Main, eGS_Login, true},    {eGS_Main, eGS_Fight, true},
      {eGS_Lottery, eGS_Login, true},  {eGS_Main, eGS_Lottery, false}, {eGS_Fight, eGS_Main, false},
      {eGS_SelectRole, eGS_Main, false},
  };
  StageMgr& stage = StageMgr::Instance();
  for (const Case& c : cases) {
    // The start handler can show the screen but does not hide it, so a screen left visible by one
    // case would spoil the next one that expects false.
    ui->SetActive(false);
    stage.OnStartSwitchGameStageAction.Invoke(c.target, c.current);
    EXPECT_EQ(Shown(ui), c.shown) << c.target << " from " << c.current;
  }
}

TEST_F(VaskLoadingUITest, HidesAMomentAfterTheSwitchAndDropsTheHintInLogin) {
  VaskLoadingUI* ui = Open();
  std::vector<std::string> sounds;
  UIFrameworkHooks::Instance().playSFX = [&](const std::string& s) { sounds.push_back(s); };
  StageMgr& stage = StageMgr::Instance();
  stage.OnSwitchGameStageSuccessAction.Invoke(eGS_Login, eGS_Launch);
  // Still visible, since the hide waits 0.05 seconds; the two frames stepped below get past that.
  EXPECT_TRUE(Shown(ui));
  EXPECT_FALSE(ui->GetHintLabel()->gameObject()->activeSelf());
  clock.StepFrames(2);
  EXPECT_FALSE(Shown(ui));

  stage.OnStartSwitchGameStageAction.Invoke(eGS_Main, eGS_Login);
  stage.OnSwitchGameStagePreSuccessAction.Invoke(eGS_Main, eGS_Login);
  EXPECT_TRUE(ui->GetHintLabel()->gameObject()->activeSelf());
  stage.OnSwitchGameStageSuccessAction.Invoke(eGS_Main, eGS_Login);
  // Two success events have run by now, but reaching login plays nothing.
  EXPECT_EQ(sounds, std::vector<std::string>{"VaskMainStageBg"});
  clock.StepFrames(2);
  EXPECT_FALSE(Shown(ui));

  ui->Release();
  // A switch to login would show the screen if the start handler were still subscribed.
  stage.OnStartSwitchGameStageAction.Invoke(eGS_Login, eGS_Main);
  EXPECT_FALSE(Shown(ui));
}

}  // namespace
