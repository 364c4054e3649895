// The SDK start-up states on the client's SDK layer, against the native stand-in: the steps of each
// channel type, their order on the native side, and a refusal that ends in the retry box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/data/game_data_center.h"
#include "boot/state/sdk_states.h"
#include "boot/state/start_up_flow.h"
#include "boot/state/state_mechine.h"
#include "boot/testing/boot_test_support.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/native/native_sdk.h"
#include "engine/time/clock.h"
#include "sdk/channel/sdk_mgr.h"
#include "sdk/framework/sdk_framework_host.h"

namespace {

using engine::NativeFuncRule;
using engine::NativeRule;

// Drives the SDK states on a private machine with a hand-stepped clock. A test calls Boot, sets
// the native side's rules, then Queue, then Frames; rules must come before Queue because the first
// state sends its request while it is being queued.
class SDKStartUpTest : public ::testing::Test {
 protected:
  // The link scene's part: the version asset, the framework host with its receiver, the channel
  // manager for the asset's channel type.
  void Boot(std::int32_t channelType) {
    // The channel id is fixed at 3, so a test can tell when an SDK answer has replaced it.
    GameDataCenter::Instance().SetVersionAssetSource([channelType] {
      return nlohmann::json{{"clientVersion", "1.0.0"}, {"channelId", 3}, {"channelType", channelType}}.dump();
    });
    GameDataCenter::Instance().InitGameVersionInfo();
    GameDataCenter::Instance().Init();
    // The version data is loaded before this, because the channel manager is chosen by the channel
    // type it holds.
    engine::GameObject::Create("SdkFrameworkHost")->AddComponent<SdkFrameworkHost>();
    engine::GameObject::Create("SDKMgr")->AddComponent<PlovFramework::SDKMgr>();
  }
  // The SDK states the start-up queues for the options, run alone.
  void Queue(const StartUpOptions& options) {
    // The flow builds its full queue on its own machine, and only the names of the SDK states are
    // copied from it, in order. The branch choice is therefore the real one, while the backend and
    // bundle steps stay out of the machine under test.
    StartUpFlow::Instance().BuildSequence(options);
    std::vector<std::string> sdkStates;
    for (const std::string& name : StartUpFlow::Instance().Machine().StateNames()) {
      if (name == "PermissionState") machine.RegisterState(std::make_unique<PermissionState>());
      if (name == "SDKConfigState") machine.RegisterState(std::make_unique<SDKConfigState>());
      if (name == "InitSDKState") machine.RegisterState(std::make_unique<InitSDKState>());
      if (name == "UpdateSDKState") machine.RegisterState(std::make_unique<UpdateSDKState>());
    }
    // Drops the flow's own queue, whose first state was entered by the build, so that it does not
    // run beside the copied one.
    StartUpFlow::Instance().Machine().Clear();
  }
  // A frame advances the clock by 0.1 s and then polls the machine, so 10 frames make one second.
  // An answer that arrives in the step is seen by the poll of the same frame.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Step();
      machine.Execute();
    }
  }
  // Lists the envelope requests in sending order as "main.sub", so "1.4" is main id 1 with sub id
  // 4.
  std::vector<std::string> Envelopes() const {
    std::vector<std::string> out;
    for (const auto& r : engine::NativeSdk::Instance().Requests()) {
      out.push_back(std::to_string(r.mainId) + "." + std::to_string(r.subId));
    }
    return out;
  }
  // Lists the calls made by function name, the other route to the native side.
  std::vector<std::string> Funcs() const {
    std::vector<std::string> out;
    for (const auto& r : engine::NativeSdk::Instance().FuncRequests()) out.push_back(r.func);
    return out;
  }
  engine::NativeSdk& native() { return engine::NativeSdk::Instance(); }

  void SetUp() override {
    boottest::MakeDelegator();
    // The fake host collects the retry callbacks instead of showing a box; calling one stands for
    // pressing the retry button.
    StartUpFlow::Instance().SetHost(&host);
  }

  engine::ManualClock clock{0.1f};
  engine::log::Capture log;
  boottest::FakeHost host;
  StateMechine machine;
};

TEST_F(SDKStartUpTest, QuickChannelRunsEveryStepInOrderOnTheSDKAnswers) {
  Boot(0);
  // Each answer is held back, so a state that finished without waiting for it would show up in the
  // checks below.
  for (const std::int32_t subId : {1, 4, 2, 3}) native().SetRule(1, subId, NativeRule::ReplyLater("{}", 2));
  // isAndroid keeps its default of true here, which is what brings in the permission and
  // configuration steps.
  Queue({.sdkEnabled = true, .channelType = 0});
  ASSERT_EQ(machine.StateNames(),
            (std::vector<std::string>{"PermissionState", "SDKConfigState", "InitSDKState", "UpdateSDKState"}));
  Frames(1);
  EXPECT_EQ(machine.StateNames().front(), "PermissionState");  // waits for the answer
  Frames(30);
  EXPECT_EQ(machine.state(), nullptr);
  // Permission, configuration, initialisation (then the channel id), exit box, user centre, update.
  EXPECT_EQ(Envelopes(), (std::vector<std::string>{"1.1", "1.4", "1.2", "11.2", "1.11", "2.6", "1.3"}));
  EXPECT_TRUE(host.retries.empty());
}

TEST_F(SDKStartUpTest, QuickStepRefusedShowsTheRetryAndGoesOnAfterIt) {
  Boot(0);
  // Only the permission step is refused. The others would answer at once, so a machine that
  // wrongly moved on would run to its end.
  native().SetRule(1, 1, NativeRule::Fail(3));
  for (const std::int32_t subId : {2, 3, 4}) native().SetRule(1, subId, NativeRule::Reply("{}"));
  Queue({.isAndroid = true, .sdkEnabled = true, .channelType = 0});
  Frames(2);
  ASSERT_EQ(host.retries.size(), 1u);
  EXPECT_EQ(machine.StateNames().front(), "PermissionState");
  EXPECT_TRUE(log.Contains("refused the permission step"));

  native().SetRule(1, 1, NativeRule::Reply("{}"));
  host.retries[0]();
  // Ten frames are 1.0 s, still short of the 1.5 s wait; the twenty after them bring it to 3.0 s,
  // enough for the retry and the remaining steps.
  Frames(10);  // the retry waits 1.5 s
  EXPECT_EQ(machine.StateNames().front(), "PermissionState");
  Frames(20);
  EXPECT_EQ(machine.state(), nullptr);
  EXPECT_EQ(Envelopes().front(), "1.1");
  // Two 1.1 requests in a row show that the retry repeats the refused step before anything else is
  // sent.
  EXPECT_EQ(Envelopes()[1], "1.1");
}

TEST_F(SDKStartUpTest, QuillanInitFinishesOnTheAnswerAndRetriesAfterARefusal) {
  Boot(18);
  // The refusal comes after a delay, so the first two frames must show neither a finished state
  // nor a box, and the next two bring the box.
  native().SetFuncRule("init", NativeFuncRule::ReplyLater({NativeFuncRule::Result("initResult", false)}, 3));
  Queue({.sdkEnabled = true, .channelType = 18});
  ASSERT_EQ(machine.StateNames(), (std::vector<std::string>{"InitSDKState"}));
  Frames(2);
  EXPECT_NE(machine.state(), nullptr);  // nothing before the SDK has answered
  EXPECT_TRUE(host.retries.empty());
  Frames(2);
  ASSERT_EQ(host.retries.size(), 1u);
  EXPECT_TRUE(log.Contains("SDK初始化失败 查看文档初始化方法"));

  native().SetFuncRule("init", NativeFuncRule::ReplyLater({NativeFuncRule::Result("initResult", true)}, 3));
  host.retries[0]();
  // 25 frames are 2.5 s, which covers the 1.5 s retry wait and the delayed answer.
  Frames(25);
  EXPECT_EQ(machine.state(), nullptr);
  // setIsNormalServer follows init on both attempts, including the refused one.
  EXPECT_EQ(Funcs(), (std::vector<std::string>{"init", "setIsNormalServer", "init", "setIsNormalServer"}));
  EXPECT_TRUE(Envelopes().empty());  // this channel never uses the envelope bridge
}

TEST_F(SDKStartUpTest, HolveInitTakesTheChannelFromTheAnswer) {
  Boot(20);
  // The answer carries the channel as the string "7", and it ends up as the number 7 in place of
  // the booted 3.
  native().SetFuncRule("init", NativeFuncRule::Reply({NativeFuncRule::Result("initResult", true, R"({"channel":"7"})")}));
  Queue({.sdkEnabled = true, .channelType = 20});
  EXPECT_EQ(GameDataCenter::Instance().GetChannelId(), 7);  // before the state is left
  Frames(2);
  EXPECT_EQ(machine.state(), nullptr);
  EXPECT_EQ(Funcs(), (std::vector<std::string>{"init"}));
}

TEST_F(SDKStartUpTest, InitWithoutTheChannelManagerReportsAFailure) {
  // Boot is left out on purpose: with no SDKMgr object the initialisation must end in the failure
  // callback rather than wait. Type 19 still selects InitSDKState.
  GameDataCenter::Instance().InitGameVersionInfo();
  Queue({.sdkEnabled = true, .channelType = 19});
  Frames(2);
  EXPECT_EQ(host.retries.size(), 1u);
  EXPECT_NE(machine.state(), nullptr);
}

TEST_F(SDKStartUpTest, AnSDKThatNeverAnswersGetsTheRetryAfterAWhile) {
  Boot(0);
  native().SetRule(1, 1, NativeRule::Silent());
  Queue({.sdkEnabled = true, .channelType = 0});
  // The wait is 30 s: 290 frames stop at 29 s with no box, and 20 more reach 31 s.
  Frames(290);  // 29 s
  EXPECT_TRUE(host.retries.empty());
  Frames(20);
  ASSERT_EQ(host.retries.size(), 1u);
  EXPECT_TRUE(log.Contains("PermissionState: no answer from the SDK in 30 s"));

  // The retry asks again; this time the SDK answers, and no second box follows.
  native().SetRule(1, 1, NativeRule::Reply("{}"));
  for (const std::int32_t subId : {2, 3, 4}) native().SetRule(1, subId, NativeRule::Reply("{}"));
  host.retries[0]();
  // 400 frames are 40 s, longer than the retry wait plus a full answer wait, so a timer left over
  // from the answered request would have had time to raise a second box.
  Frames(400);
  EXPECT_EQ(machine.state(), nullptr);
  EXPECT_EQ(host.retries.size(), 1u);
}

TEST_F(SDKStartUpTest, HeadlessDeviceAnswersTheWholeQuickStart) {
  Boot(0);
  // No rules are set here, so every answer comes from the headless device, and the four steps must
  // finish within one second.
  native().UseHeadlessDevice();
  Queue({.sdkEnabled = true, .channelType = 0});
  Frames(10);
  EXPECT_EQ(machine.state(), nullptr);
  EXPECT_TRUE(host.retries.empty());
}

}  // namespace
