#include "boot/launch/launch.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace {

using Names = std::vector<std::string>;

class RecordingSteps final : public ILaunchSteps {
 public:
  Names calls;
  void Run(LaunchStep step) override { calls.emplace_back(LaunchStepName(step)); }
  void PreLoad(const std::vector<std::string>& names, bool keep) override {
    calls.push_back((keep ? "PreLoad " : "LocalPreLoad ") + names.front() + ".." + names.back());
  }
  void StartVersionMgr(Event<>&) override { calls.emplace_back("GameVersionMgr.Start"); }
  Names Take() { return std::exchange(calls, {}); }
};

class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override { LaunchStepsHolder::Instance().Set(&steps); }
  template <class T>
  T* Create(const char* name) {
    T* launcher = engine::GameObject::Create(name)->AddComponent<T>();
    launcher->OnTimerInSecondEvent.Add([this] { steps.calls.emplace_back("second"); });
    launcher->OnTimerInFrameEvent.Add([this] { steps.calls.emplace_back("frame event"); });
    return launcher;
  }
  RecordingSteps steps;
  engine::ManualClock clock;
};

TEST_F(LaunchTest, MainLauncherCreatesStartsAndRunsEachFrameInOrder) {
  Launch* launch = Create<Launch>("Launch");
  EXPECT_EQ(Launch::Instance(), launch);
  EXPECT_EQ(steps.Take(), (Names{"InitGameVersionInfo", "DeleteAccessToken", "TirqSDKADMgrInit", "ScreenMgrInit",
                                 "UIMgrInit", "PreLoad config/sys/premessage..resources/vask", "BackgroundUIInit",
                                 "ShowLoadingUI"}));
  clock.Step(0.25f);
  const Names frame{"GameMgrRun", "UIMgrRun",     "ConfirmBoxRun", "LoadingUIRun",
                    "GameABMgrRun", "SDKLogicRun", "frame event"};
  Names first{"SetTimeScale", "PhpUrlMgrInit",       "LoadingUIInit",        "GameDataCenterInit",
              "SdkMgrInit",   "GameMgrInit",         "PreUIMgrInit",         "GameABMgrInit",
              "HotFixedILABMgrInit", "GameVersionMgr.Start", "second"};
  first.insert(first.end(), frame.begin(), frame.end());
  EXPECT_EQ(steps.Take(), first);
  clock.StepFrames(3, 0.25f);  // the timer's second tick comes one second after the first
  Names later = frame;
  later.insert(later.end(), frame.begin(), frame.end());
  later.insert(later.end(), frame.begin(), frame.end());
  later.emplace_back("second");
  EXPECT_EQ(steps.Take(), later);

  engine::World::Instance().DestroyNow(launch->gameObject());
  EXPECT_EQ(steps.Take(), (Names{"GameMgrRelease", "UIMgrRelease", "GameDataCenterRelease"}));
}

TEST_F(LaunchTest, VestLauncherRunsItsOwnManagers) {
  VaskLaunch* launch = Create<VaskLaunch>("VaskLaunch");
  EXPECT_TRUE(launch->IsUseFul);
  EXPECT_EQ(steps.Take(), (Names{"ScreenMgrInit", "UIMgrInit",
                                 "LocalPreLoad dependent/ui/atlas/vaskatlas5..resources/vask", "ShowVaskLoadingUI",
                                 "PreLoad dependent/ui/atlas/vaskatlas1..ui/selectloginui", "BackgroundUIInit"}));
  clock.Step(0.25f);
  EXPECT_EQ(steps.Take(), (Names{"SetTimeScale", "InitGameVersionInfo", "PhpUrlMgrInit", "TirqSDKADMgrInit",
                                 "GameDataCenterInit", "SetVestPack", "PreUIMgrInit", "VaskMgrInit",
                                 "HotFixedILABMgrInit", "GameVersionMgr.Start", "second", "VaskMgrRun", "UIMgrRun",
                                 "frame event"}));
  engine::World::Instance().DestroyNow(launch->gameObject());
  EXPECT_EQ(steps.Take(), (Names{"VaskMgrRelease", "UIMgrRelease", "GameDataCenterRelease"}));
}

TEST_F(LaunchTest, PauseAndQuitAreForwarded) {
  Launch* launch = Create<Launch>("Launch");
  std::vector<bool> focus;
  int quits = 0;
  launch->OnApplicationFocusEvent.Add([&](bool back) { focus.push_back(back); });
  launch->OnApplicationQuitEvent.Add([&] { ++quits; });
  clock.StepFrames(4, 0.5f);
  launch->OnApplicationPause(true);
  const float left = launch->leaveTimeStamp;
  EXPECT_FLOAT_EQ(left, engine::Time::time());
  EXPECT_GT(left, 0.0f);
  clock.Step(0.5f);
  launch->OnApplicationPause(false);
  EXPECT_EQ(launch->leaveTimeStamp, left);
  launch->OnApplicationQuit();
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  EXPECT_EQ(quits, 1);
}

}  // namespace
