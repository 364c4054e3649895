#include "boot/launch/launch.h"

#include "core/loop/platform_utility.h"
#include "engine/time/time.h"

ILaunchSteps& LaunchStepsHolder::Steps() {
  if (installed != nullptr) return *installed;
  if (defaults == nullptr) defaults = std::make_unique<DefaultLaunchSteps>();
  return *defaults;
}

template <class T>
void LaunchBase<T>::OnApplicationPause(bool paused) {
  if (paused) leaveTimeStamp = engine::Time::time();
  OnApplicationFocusEvent.Invoke(!paused);
}

template <class T>
void LaunchBase<T>::StartFlowAndTimer() {
  onStart();
  Steps().StartVersionMgr(OnTimerInFrameEvent);
  timerStarted = true;
  timerElapsed = 0.0f;
  UpdateTimerInSecond();
}

template <class T>
void LaunchBase<T>::TickSecondTimer() {
  if (!timerStarted) return;
  timerElapsed += engine::Time::unscaledDeltaTime();
  while (timerElapsed >= 1.0f) {
    timerElapsed -= 1.0f;
    UpdateTimerInSecond();
  }
}

template class LaunchBase<Launch>;
template class LaunchBase<VaskLaunch>;

// ---- Launch

const std::vector<std::string>& Launch::PreLoadList() {
  // The confirm box is the start-up's retry and bundle-failure box: it must load from the shipped
  // bundles before any network step, since the backend may never answer.
  static const std::vector<std::string> list{
      "config/sys/premessage",          "config/sys/loadabpolicy",
      "dependent/ui/atlas/loading1atlas", "dependent/ui/atlas/opengamead2atlas",
      "dependent/ui/atlas/font",        "ui/loadingui",
      "ui/backgroundui",                "ui/confirmboxui",
      "resources/component",            "resources/hub",
      "resources/prefab",               "resources/vask"};
  return list;
}

void Launch::Awake() {
  LaunchBase::Awake();
  Run(LaunchStep::InitGameVersionInfo);
  if (!PlatformUtility::IsEditor()) Run(LaunchStep::DeleteAccessToken);
  Run(LaunchStep::TirqSDKADMgrInit);
  Run(LaunchStep::ScreenMgrInit);
  Run(LaunchStep::UIMgrInit);
  Steps().PreLoad(PreLoadList(), true);
  Run(LaunchStep::BackgroundUIInit);
  Run(LaunchStep::ShowLoadingUI);
}

void Launch::Start() {
  Run(LaunchStep::SetTimeScale);
  Run(LaunchStep::PhpUrlMgrInit);
  Run(LaunchStep::LoadingUIInit);
  Run(LaunchStep::GameDataCenterInit);
  Run(LaunchStep::SdkMgrInit);
  Run(LaunchStep::GameMgrInit);
  Run(LaunchStep::PreUIMgrInit);
  Run(LaunchStep::GameABMgrInit);
  Run(LaunchStep::HotFixedILABMgrInit);
  StartFlowAndTimer();
}

void Launch::Update() {
  Run(LaunchStep::GameMgrRun);
  Run(LaunchStep::UIMgrRun);
  Run(LaunchStep::ConfirmBoxRun);
  Run(LaunchStep::LoadingUIRun);
  Run(LaunchStep::GameABMgrRun);
  Run(LaunchStep::SDKLogicRun);
  RaiseFrameEvent();
  TickSecondTimer();
}

void Launch::OnDestroy() {
  Run(LaunchStep::GameMgrRelease);
  Run(LaunchStep::UIMgrRelease);
  Run(LaunchStep::GameDataCenterRelease);
}

// ---- VaskLaunch

const std::vector<std::string>& VaskLaunch::LocalPreLoadList() {
  static const std::vector<std::string> list{"dependent/ui/atlas/vaskatlas5", "ui/vaskloadingui",
                                             "ui/vaskbackgroundui",           "resources/component",
                                             "resources/hub",                 "resources/prefab",
                                             "resources/vask"};
  return list;
}

const std::vector<std::string>& VaskLaunch::PreLoadList() {
  static const std::vector<std::string> list{"dependent/ui/atlas/vaskatlas1", "dependent/ui/atlas/bigresatlas",
                                             "dependent/ui/atlas/ui2atlas", "dependent/ui/atlas/hotfixatlas",
                                             "ui/selectloginui"};
  return list;
}

void VaskLaunch::Awake() {
  LaunchBase::Awake();
  IsUseFul = true;
  Run(LaunchStep::ScreenMgrInit);
  Run(LaunchStep::UIMgrInit);
  Steps().PreLoad(LocalPreLoadList(), false);
  Run(LaunchStep::ShowVaskLoadingUI);
  Steps().PreLoad(PreLoadList(), true);
  Run(LaunchStep::BackgroundUIInit);
}

void VaskLaunch::Start() {
  Run(LaunchStep::SetTimeScale);
  Run(LaunchStep::InitGameVersionInfo);
  Run(LaunchStep::PhpUrlMgrInit);
  Run(LaunchStep::TirqSDKADMgrInit);
  Run(LaunchStep::GameDataCenterInit);
  Run(LaunchStep::SetVestPack);
  Run(LaunchStep::PreUIMgrInit);
  Run(LaunchStep::VaskMgrInit);
  Run(LaunchStep::HotFixedILABMgrInit);
  StartFlowAndTimer();
}

void VaskLaunch::Update() {
  Run(LaunchStep::VaskMgrRun);
  Run(LaunchStep::UIMgrRun);
  RaiseFrameEvent();
  TickSecondTimer();
}

void VaskLaunch::OnDestroy() {
  Run(LaunchStep::VaskMgrRelease);
  Run(LaunchStep::UIMgrRelease);
  Run(LaunchStep::GameDataCenterRelease);
}
