#include "boot/launch/launch_steps.h"
#include "core/util/hotfix_hook.h"

#include <array>

#include "assets/manager/game_ab_mgr.h"
#include "assets/manager/pre_load_streaming_assets.h"
#include "boot/channel/sdk_mgr.h"
#include "boot/launch/boot_hot_update_host.h"
#include "boot/data/game_data_center.h"
#include "boot/state/start_up_flow.h"
#include "boot/ui/background_ui.h"
#include "boot/ui/vask_loading_ui.h"
#include "config/tools/time_tool.h"
#include "core/loop/game_mgr.h"
#include "core/loop/screen_mgr.h"
#include "core/loop/vask_mgr.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "hotfix/loader/hot_fixed_il_ab_mgr.h"
#include "net/web/php_url_mgr.h"
#include "sdk/framework/tirq_singleton.h"
#include "sdk/logic/tirq_sdk_ad_mgr.h"
#include "sdk/logic/tirq_sdk_logic_mgr.h"
#include "ui/dialog/confirm_box_ui.h"
#include "ui/dialog/loading_ui.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_mgr.h"

namespace {

constexpr std::array<const char*, 30> kNames{
    "InitGameVersionInfo", "DeleteAccessToken", "TirqSDKADMgrInit", "ScreenMgrInit",     "UIMgrInit",
    "BackgroundUIInit",    "ShowLoadingUI",     "ShowVaskLoadingUI", "SetTimeScale",     "PhpUrlMgrInit",
    "LoadingUIInit",       "GameDataCenterInit", "SetVestPack",      "SdkMgrInit",        "GameMgrInit",
    "PreUIMgrInit",        "VaskMgrInit",       "GameABMgrInit",     "HotFixedILABMgrInit", "GameMgrRun",
    "VaskMgrRun",          "UIMgrRun",          "ConfirmBoxRun",     "LoadingUIRun",      "GameABMgrRun",
    "SDKLogicRun",         "GameMgrRelease",    "VaskMgrRelease",    "UIMgrRelease",      "GameDataCenterRelease"};
static_assert(kNames.size() == static_cast<std::size_t>(LaunchStep::GameDataCenterRelease) + 1);

// The loading screen shows each start-up step as it begins; the screen is looked up when the step
// begins, so a screen released in between is not reached.
void FollowStartUpSteps() {
  StartUpFlow& flow = StartUpFlow::Instance();
  const auto to = [](void (LoadingUI::*step)()) {
    return [step] {
      if (LoadingUI* ui = LoadingUI::Instance()) (ui->*step)();
    };
  };
  flow.OnStartPermissionAction.Add(to(&LoadingUI::OnPermissionStart));
  flow.OnStartGetSDKConfigAction.Add(to(&LoadingUI::OnSDKConfigStart));
  flow.OnStartInitSDKAction.Add(to(&LoadingUI::OnSDKInitStart));
  flow.OnStartUpdateSDKAction.Add(to(&LoadingUI::OnSDKUpdateStart));
  flow.OnStartDownloadPHPConfigAction.Add(to(&LoadingUI::OnBackendConfigStart));
}

}  // namespace

const char* LaunchStepName(LaunchStep step) {
  const auto i = static_cast<std::size_t>(step);
  return i < kNames.size() ? kNames[i] : "?";
}

struct DefaultLaunchSteps::Held {
  // The launcher's own bundles stay open while it lives; a local set is closed again once the
  // start-up screens that need it have loaded.
  std::vector<std::unique_ptr<PreLoadStreamingAssets>> kept;
  // The bundle update's view of the start-up, for as long as the launchers use these steps.
  BootHotUpdateHost hotUpdateHost;
};

DefaultLaunchSteps::DefaultLaunchSteps() : held(std::make_unique<Held>()) {
  HotUpdateHost::Set(&held->hotUpdateHost);
  HOTFIX_CTOR(DefaultLaunchSteps, ctor);
}

DefaultLaunchSteps::~DefaultLaunchSteps() {
  if (&HotUpdateHost::Current() == &held->hotUpdateHost) HotUpdateHost::Set(nullptr);
}

void DefaultLaunchSteps::PreLoad(const std::vector<std::string>& names, bool keep) {
  HOTFIX_VOID(DefaultLaunchSteps, PreLoad, names, keep);
  auto preLoad = std::make_unique<PreLoadStreamingAssets>();
  preLoad->Init(names);
  if (keep) {
    held->kept.push_back(std::move(preLoad));
  } else {
    preLoad->Clear();
  }
}

void DefaultLaunchSteps::StartVersionMgr(Event<>& frameEvent) {
  HOTFIX_VOID(DefaultLaunchSteps, StartVersionMgr, frameEvent);
  StartUpFlow::Instance().Start(frameEvent);
}

void DefaultLaunchSteps::Run(LaunchStep step) {
  HOTFIX_VOID(DefaultLaunchSteps, Run, step);
  switch (step) {
    case LaunchStep::InitGameVersionInfo: GameDataCenter::Instance().InitGameVersionInfo(); break;
    case LaunchStep::DeleteAccessToken: LocalSave::DeleteKey(LocalSaveDef::LOGIN_ACCESSTOKEN); break;
    case LaunchStep::TirqSDKADMgrInit:
      _TirqSingleton<TirqSDKFrameWork::TirqSDKADMgr>::instance().Init();
      break;
    case LaunchStep::ScreenMgrInit: ScreenMgr::Instance().Init(); break;
    case LaunchStep::UIMgrInit: UIMgr::Instance().Init(); break;
    case LaunchStep::BackgroundUIInit: BackgroundUI::Instance().Init(); break;
    case LaunchStep::ShowLoadingUI:
      if (LoadingUI* ui = LoadingUI::Instance()) {
        ui->LoadResource();
        ui->SetVisible(true, false);
      }
      break;
    case LaunchStep::ShowVaskLoadingUI:
      if (VaskLoadingUI* ui = VaskLoadingUI::Instance()) {
        ui->LoadResource();
        ui->Init();
        ui->SetActive(true);
      }
      break;
    case LaunchStep::SetTimeScale: TimeTool::SetTimeScale(1.0f); break;
    case LaunchStep::PhpUrlMgrInit: PhpUrlMgr::Instance().Init(); break;
    case LaunchStep::LoadingUIInit:
      if (LoadingUI* ui = LoadingUI::Instance()) ui->Init();
      FollowStartUpSteps();
      break;
    case LaunchStep::GameDataCenterInit: GameDataCenter::Instance().Init(); break;
    case LaunchStep::SetVestPack: GameDataCenter::Instance().isVestPack = true; break;
    case LaunchStep::SdkMgrInit: SdkMgr::Instance().Init(); break;
    case LaunchStep::GameMgrInit: GameMgr::Instance().Init(); break;
    case LaunchStep::PreUIMgrInit: PreUIMgr::Instance().Init(); break;
    case LaunchStep::VaskMgrInit: VaskMgr::Instance().Init(); break;
    case LaunchStep::GameABMgrInit: GameABMgr::Instance().Init(); break;
    case LaunchStep::HotFixedILABMgrInit:
      HotFixedILABMgr::Instance().Init(StartUpFlow::Instance().OnCheckLoginVersionAction);
      break;
    case LaunchStep::GameMgrRun: GameMgr::Instance().Run(); break;
    case LaunchStep::VaskMgrRun: VaskMgr::Instance().Run(); break;
    case LaunchStep::UIMgrRun: UIMgr::Instance().Run(); break;
    case LaunchStep::ConfirmBoxRun:
      if (ConfirmBoxUI* ui = ConfirmBoxUI::Instance()) ui->Run();
      break;
    case LaunchStep::LoadingUIRun:
      if (LoadingUI* ui = LoadingUI::Instance()) ui->Run();
      break;
    case LaunchStep::GameABMgrRun: GameABMgr::Instance().Run(); break;
    case LaunchStep::SDKLogicRun: TirqSDKFrameWork::TirqSDKLogicMgr::Instance().Run(); break;
    case LaunchStep::GameMgrRelease: GameMgr::Instance().Release(); break;
    case LaunchStep::VaskMgrRelease: VaskMgr::Instance().Release(); break;
    case LaunchStep::UIMgrRelease: UIMgr::Instance().Release(); break;
    case LaunchStep::GameDataCenterRelease: GameDataCenter::Instance().Release(); break;
  }
}
