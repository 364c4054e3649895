#include "boot/launch/launch_steps.h"

#include <array>

#include "assets/manager/game_ab_mgr.h"
#include "assets/manager/pre_load_streaming_assets.h"
#include "boot/data/game_data_center.h"
#include "boot/state/start_up_flow.h"
#include "boot/ui/background_ui.h"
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

}  // namespace

const char* LaunchStepName(LaunchStep step) {
  const auto i = static_cast<std::size_t>(step);
  return i < kNames.size() ? kNames[i] : "?";
}

struct DefaultLaunchSteps::Held {
  // The launcher's own bundles stay open while it lives; a local set is closed again once the
  // start-up screens that need it have loaded.
  std::vector<std::unique_ptr<PreLoadStreamingAssets>> kept;
};

DefaultLaunchSteps::DefaultLaunchSteps() : held(std::make_unique<Held>()) {}
DefaultLaunchSteps::~DefaultLaunchSteps() = default;

void DefaultLaunchSteps::PreLoad(const std::vector<std::string>& names, bool keep) {
  auto preLoad = std::make_unique<PreLoadStreamingAssets>();
  preLoad->Init(names);
  if (keep) {
    held->kept.push_back(std::move(preLoad));
  } else {
    preLoad->Clear();
  }
}

void DefaultLaunchSteps::StartVersionMgr(Event<>& frameEvent) { StartUpFlow::Instance().Start(frameEvent); }

void DefaultLaunchSteps::Run(LaunchStep step) {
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
    case LaunchStep::ShowVaskLoadingUI:
      // The vest loading screen belongs to the vest edition's screens; until they are built the
      // vest edition starts behind the main loading screen.
      if (LoadingUI* ui = LoadingUI::Instance()) {
        ui->LoadResource();
        ui->SetVisible(true, false);
      }
      break;
    case LaunchStep::SetTimeScale: TimeTool::SetTimeScale(1.0f); break;
    case LaunchStep::PhpUrlMgrInit: PhpUrlMgr::Instance().Init(); break;
    case LaunchStep::LoadingUIInit:
      if (LoadingUI* ui = LoadingUI::Instance()) ui->Init();
      break;
    case LaunchStep::GameDataCenterInit: GameDataCenter::Instance().Init(); break;
    case LaunchStep::SetVestPack: GameDataCenter::Instance().isVestPack = true; break;
    case LaunchStep::SdkMgrInit: {
      // The SDK access object: an empty object that outlives scene loads.
      engine::GameObject* access = engine::GameObject::Create("SdkMgr");
      engine::DontDestroyOnLoad(access);
      break;
    }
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
