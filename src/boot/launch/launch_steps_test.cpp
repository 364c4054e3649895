#include "boot/launch/launch_steps.h"

#include <gtest/gtest.h>

#include "boot/state/start_up_flow.h"
#include "boot/ui/vask_loading_ui.h"
#include "engine/ui/ui_controls.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/dialog/loading_ui.h"

namespace {

using LaunchStepsTest = DialogTest;

TEST_F(LaunchStepsTest, LoadingScreenFollowsTheStartUpSteps) {
  DefaultLaunchSteps steps;
  steps.Run(LaunchStep::ShowLoadingUI);
  steps.Run(LaunchStep::LoadingUIInit);
  LoadingUI* loading = LoadingUI::Instance();
  ASSERT_NE(loading->GetProgressBar(), nullptr);
  StartUpFlow& flow = StartUpFlow::Instance();
  struct Case {
    Event<>* step;
    float progress;
  };
  for (const Case& c : {Case{&flow.OnStartPermissionAction, 0.1f}, Case{&flow.OnStartGetSDKConfigAction, 0.2f},
                        Case{&flow.OnStartInitSDKAction, 0.3f}, Case{&flow.OnStartUpdateSDKAction, 0.4f},
                        Case{&flow.OnStartDownloadPHPConfigAction, 0.5f}}) {
    c.step->Invoke();
    EXPECT_FLOAT_EQ(loading->GetProgressBar()->value(), c.progress);
  }
}

TEST_F(LaunchStepsTest, TheVestEditionShowsItsOwnLoadingScreen) {
  DefaultLaunchSteps steps;
  steps.Run(LaunchStep::ShowVaskLoadingUI);
  VaskLoadingUI* vask = VaskLoadingUI::Instance();
  ASSERT_NE(vask->GetParentGO(), nullptr);
  EXPECT_TRUE(vask->GetParentGO()->activeSelf());
  EXPECT_NE(vask->GetHintLabel(), nullptr);
}

}  // namespace
