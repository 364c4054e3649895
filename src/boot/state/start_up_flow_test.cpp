#include "boot/state/start_up_flow.h"

#include <gtest/gtest.h>

#include "boot/state/sdk_states.h"
#include "boot/testing/boot_test_support.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"

namespace {

using Names = std::vector<std::string>;

class StartUpFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    boottest::UseVersionAsset("");  // no backend: the address state passes at once
    StartUpFlow::Instance().SetHost(&host);
    StartUpFlow::Instance().SetSDK(&sdk);
  }
  boottest::FakeHost host;
  boottest::FakeSDK sdk;
};

TEST_F(StartUpFlowTest, SequencesByPlatformSdkChannelAndEdition) {
  struct Case {
    const char* what;
    StartUpOptions options;
    Names expected;
  };
  const Names head{"ReqBackEndUrlState", "PreHandlePreMsgCfgState", "DownloadPHPConfigState"};
  const auto with = [&](Names middle, const char* last = "GameABStartState") {
    Names all = head;
    all.insert(all.end(), middle.begin(), middle.end());
    all.insert(all.end(), {"CheckClientVersionConfigState", "RemoteCtrlHotChangeState", last});
    return all;
  };
  const Case cases[] = {
      {"quick channel on Android", {.sdkEnabled = true, .channelType = 0},
       with({"PermissionState", "SDKConfigState", "InitSDKState", "UpdateSDKState"})},
      {"quick channel elsewhere", {.isAndroid = false, .sdkEnabled = true, .channelType = 0},
       with({"InitSDKState", "UpdateSDKState"})},
      {"publisher channel 18", {.sdkEnabled = true, .channelType = 18}, with({"InitSDKState"})},
      {"publisher channel 20", {.sdkEnabled = true, .channelType = 20}, with({"InitSDKState"})},
      {"unknown channel", {.sdkEnabled = true, .channelType = 21}, with({})},
      {"SDK off", {.sdkEnabled = false, .channelType = 0}, with({"GetSdkChannelDataState"})},
      {"simulated bundles", {.simulateBundles = true, .sdkEnabled = true, .channelType = 0},
       with({"GetSdkChannelDataState"})},
      {"vest edition",
       {.sdkEnabled = true, .vest = true, .channelType = 18},
       {"ReqBackEndUrlState", "DownloadPHPConfigState", "InitSDKState", "CheckClientVersionConfigState",
        "RemoteCtrlHotChangeState", "VaskABStartState"}},
      {"EL build",
       {.isEL = true, .sdkEnabled = true, .channelType = 0},
       {"ReqBackEndUrlState", "PreHandlePreMsgCfgState", "ReqSdkParamCfgState", "DownloadPHPConfigState",
        "CheckClientVersionConfigState", "RemoteCtrlHotChangeState", "InitSDKState", "GameABStartState"}},
  };
  for (const Case& c : cases) {
    StartUpFlow::Instance().BuildSequence(c.options);
    EXPECT_EQ(StartUpFlow::Instance().Machine().StateNames(), c.expected) << c.what;
  }
}

TEST_F(StartUpFlowTest, StartBuildsOneFrameLaterAndDrivesTheMachineFromTheFrameEvent) {
  boottest::MakeDelegator();
  Event<> frame;
  StartUpFlow& flow = StartUpFlow::Instance();
  flow.Start(frame);
  EXPECT_TRUE(flow.Machine().StateNames().empty());
  engine::ManualClock clock;
  clock.Step();
  // Built: the address state passed inside the build (no backend), the next one is current.
  ASSERT_FALSE(flow.Machine().StateNames().empty());
  EXPECT_EQ(flow.Machine().StateNames().front(), "ReqBackEndUrlState");
  EXPECT_EQ(frame.Count(), 1u);
  frame.Invoke();
  EXPECT_EQ(flow.Machine().StateNames().front(), "PreHandlePreMsgCfgState");
}

TEST_F(StartUpFlowTest, SdkStepsWaitForSuccessAndARefusalOffersARetry) {
  boottest::MakeDelegator();
  engine::ManualClock clock;
  Names started;
  StartUpFlow& flow = StartUpFlow::Instance();
  flow.OnStartPermissionAction.Add([&] { started.push_back("permission"); });
  flow.OnStartInitSDKAction.Add([&] { started.push_back("init"); });
  flow.OnStartUpdateSDKAction.Add([&] { started.push_back("update"); });
  StateMechine& machine = flow.Machine();
  machine.RegisterState(std::make_unique<PermissionState>());
  machine.RegisterState(std::make_unique<InitSDKState>());
  machine.RegisterState(std::make_unique<UpdateSDKState>());

  ASSERT_EQ(sdk.pending.size(), 1u);
  std::exchange(sdk.pending, {})[0](false);  // refused
  machine.Execute();
  EXPECT_EQ(machine.StateNames().front(), "PermissionState");
  ASSERT_EQ(host.retries.size(), 1u);
  host.retries[0]();
  clock.StepSeconds(1.4f);
  EXPECT_TRUE(sdk.pending.empty());  // the retry waits 1.5 s
  clock.StepSeconds(0.2f);
  ASSERT_EQ(sdk.pending.size(), 1u);
  std::exchange(sdk.pending, {})[0](true);
  EXPECT_EQ(machine.StateNames().front(), "PermissionState");  // left at the next step
  machine.Execute();
  EXPECT_EQ(machine.StateNames().front(), "InitSDKState");

  engine::log::Capture capture;
  sdk.initFailure("no network");
  EXPECT_TRUE(capture.Contains("SDK初始化失败 查看文档初始化方法"));
  EXPECT_EQ(host.retries.size(), 2u);
  sdk.initFinish();
  machine.Execute();
  EXPECT_EQ(machine.StateNames().front(), "UpdateSDKState");
  EXPECT_EQ(sdk.calls, (Names{"Permission", "Permission", "InitSDK", "GetIsUseSDKExitGameBox",
                              "GetUserCenterConfig", "UpdateSDK"}));
  EXPECT_EQ(started, (Names{"permission", "init", "update"}));
}

}  // namespace
