/*
 * Decides which start-up states run and in what order, and supplies the default dialogs, quitting
 * and SDK that those states reach through the flow. Start waits one frame, reads the options of
 * the running build and calls BuildSequence, which fills the machine and subscribes its step to
 * the frame event. From then on each raise of that event polls the current state. The life token
 * ties both deferred callbacks to the flow, so they do nothing once it is gone.
 */
#include "boot/state/start_up_flow.h"
#include "core/util/hotfix_hook.h"

#include "assets/manager/game_ab_mgr.h"
#include "assets/manager/vask_ab_mgr.h"
#include "assets/path/asset_bundles_utility.h"
#include "boot/data/game_data_center.h"
#include "boot/state/ab_start_states.h"
#include "boot/state/backend_states.h"
#include "boot/state/sdk_states.h"
#include "boot/state/tirq_start_up_sdk.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/loop_ports.h"
#include "core/loop/platform_utility.h"
#include "core/services/co_delegator.h"
#include "engine/log/log.h"
#include "ui/dialog/confirm_box_ui.h"

namespace {

// Used until SetHost installs another host, and again after SetHost(nullptr).
class DefaultHost final : public IStartUpHost {
 public:
  static constexpr float kRetryWithoutBoxSeconds = 5.0f;
  void ShowRetryDialog(std::function<void()> onRetry) override {
    const std::string content =
        PreMsgCfgTool::GetMessage("DownloadPHPConfigState_1", "CONNECT SERVER FAILED, PLEASE TRY AGAIN");
    ELOG_WARN("start-up: {}", content);
    ConfirmBoxUI* box = ConfirmBoxUI::Instance();
    // Without a box nobody can press retry, so the step is repeated after 5 s on its own;
    // otherwise the sequence would stay on the failed state.
    if (box == nullptr) {
      ELOG_ERROR("start-up: no confirm box to offer a retry; retrying in {} s", kRetryWithoutBoxSeconds);
      CoDelegator::DelaySecondsAction(kRetryWithoutBoxSeconds, std::move(onRetry));
      return;
    }
    box->ShowMsgBoxUI(
        eMessageBoxType::eMBT_YesNo, PreMsgCfgTool::GetMessage("TirqSDKGameOrderIdMgr_3", "ERROR"), content,
        PreMsgCfgTool::GetMessage("TirqSDKAPIPayMgr_11", "TRY"),
        PreMsgCfgTool::GetMessage("VersionUI_UpdateForcedExit", "QUIT"), std::move(onRetry),
        [this] { QuitApplication(); });
  }
  void QuitApplication() override {
    ELOG_INFO("start-up: the player chose to quit");
    // Only sets the flag. The application loop has to look at it, so code after this call still
    // runs.
    StartUpFlow::Instance().quitRequested = true;
  }
  void StartBundleUpdate(bool vest) override {
    if (vest) {
      VaskABMgr::Instance().Start();
    } else {
      GameABMgr::Instance().Start();
    }
  }
};

}  // namespace

// In a unity batch this file counts as a header of the batch's unit, and GCC then takes a field
// of a file-local type for a leak of internal linkage; compiled alone it does not.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#endif
// Defined here so the header needs only the declaration and stays free of the concrete host and
// SDK types.
struct StartUpFlow::Defaults {
  DefaultHost host;
  TirqStartUpSDK sdk;
};
#pragma GCC diagnostic pop

StartUpOptions StartUpOptions::Current() {
  HOTFIX_STATIC_RET(StartUpOptions, Current);
  StartUpOptions options;
  options.isEL = PlatformUtility::IsEL();
  options.isEditor = PlatformUtility::IsEditor();
  options.isAndroid = PlatformUtility::IsAndroid();
  options.simulateBundles = AssetBundles::AssetBundleManager::IsEditorSimulateAssetBundle();
  // Asks the SDK currently installed in the flow, so a replacement must be set before the options
  // are read.
  options.sdkEnabled = StartUpFlow::Instance().SDK().IsEnableSDK();
  // Either source is enough to select the vest edition, which skips PreHandlePreMsgCfgState and
  // ends in the other bundle state.
  options.vest = LoopPorts::IsVask() || GameDataCenter::Instance().isVestPack;
  options.channelType = GameDataCenter::Instance().GetChannelType();
  return options;
}

// host and sdk point into defaults, which works because defaults is declared before them and so is
// constructed first.
StartUpFlow::StartUpFlow() : defaults(std::make_unique<Defaults>()), host(&defaults->host), sdk(&defaults->sdk) {
  HOTFIX_CTOR(StartUpFlow, ctor);
}

// Defaulted here rather than in the header, because unique_ptr needs the complete Defaults type to
// delete it.
StartUpFlow::~StartUpFlow() = default;

void StartUpFlow::SetHost(IStartUpHost* h) {
  HOTFIX_VOID(StartUpFlow, SetHost, h);
  host = h != nullptr ? h : &defaults->host;
}
void StartUpFlow::SetSDK(IStartUpSDK* s) {
  HOTFIX_VOID(StartUpFlow, SetSDK, s);
  sdk = s != nullptr ? s : &defaults->sdk;
}

void StartUpFlow::Start(Event<>& frameEvent) {
  HOTFIX_VOID(StartUpFlow, Start, frameEvent);
  // Only the event's address is kept, so frameEvent must still exist when the delayed call runs.
  // The token is checked before any member is touched, since the flow itself may have gone by
  // then.
  CoDelegator::DelayFrameAction([this, event = &frameEvent, alive = std::weak_ptr<int>(life)] {
    if (alive.expired()) return;
    pendingEvent = event;
    BuildSequence(StartUpOptions::Current());
  });
}

// For a non-EL Android build with bundles not simulated, the SDK on, QUICK_0 and no vest, the
// queue is backend address, message table, PHP configuration, permission, SDK configuration, SDK
// initialisation, SDK update, client version, remote control, game bundles.
void StartUpFlow::BuildSequence(const StartUpOptions& o) {
  HOTFIX_VOID(StartUpFlow, BuildSequence, o);
  machine.Clear();
  // The machine is empty at this point, so this state is entered during the call while the later
  // ones wait behind it.
  machine.RegisterState(std::make_unique<ReqBackEndUrlState>());
  if (!o.vest) machine.RegisterState(std::make_unique<PreHandlePreMsgCfgState>());
  if (o.isEL && !o.isEditor) machine.RegisterState(std::make_unique<ReqSdkParamCfgState>());
  machine.RegisterState(std::make_unique<DownloadPHPConfigState>());
  if (pendingEvent != nullptr) {
    // The event belongs to the launcher, which may outlive this flow or die first: the step
    // holds no reference to either and does nothing once the flow has gone.
    pendingEvent->Add([alive = std::weak_ptr<int>(life)] {
      if (!alive.expired()) StartUpFlow::Instance().Execute();
    });
    // Cleared so that a later build does not subscribe again, which would poll the machine twice
    // per frame. A direct call to BuildSequence finds null here and leaves the polling to its
    // caller.
    pendingEvent = nullptr;
  }
  // The EL branch initialises the SDK after the version and remote control steps. The other branch
  // puts its SDK steps first, so a channel id they set is in place when the version check is
  // entered.
  if (o.isEL) {
    machine.RegisterState(std::make_unique<CheckClientVersionConfigState>());
    machine.RegisterState(std::make_unique<RemoteCtrlHotChangeState>());
    machine.RegisterState(std::make_unique<InitSDKState>());
  } else {
    // Simulated bundles take precedence: the channel file is read even if the SDK is enabled.
    if (o.simulateBundles || !o.sdkEnabled) {
      machine.RegisterState(std::make_unique<GetSdkChannelDataState>());
    } else if (o.channelType == static_cast<std::int32_t>(TirqSDKEnumChannelType::QUICK_0)) {
      if (o.isAndroid) {
        machine.RegisterState(std::make_unique<PermissionState>());
        machine.RegisterState(std::make_unique<SDKConfigState>());
      }
      machine.RegisterState(std::make_unique<InitSDKState>());
      machine.RegisterState(std::make_unique<UpdateSDKState>());
    } else if (o.channelType >= static_cast<std::int32_t>(TirqSDKEnumChannelType::Quillan_Android) &&
               o.channelType <= static_cast<std::int32_t>(TirqSDKEnumChannelType::HOLVE)) {
      machine.RegisterState(std::make_unique<InitSDKState>());
    }
    machine.RegisterState(std::make_unique<CheckClientVersionConfigState>());
    machine.RegisterState(std::make_unique<RemoteCtrlHotChangeState>());
  }
  // The bundle state is queued last in both editions, after the version and remote control steps
  // have finished.
  if (o.vest) {
    machine.RegisterState(std::make_unique<VaskABStartState>());
  } else {
    machine.RegisterState(std::make_unique<GameABStartState>());
  }
}

LoginVersionError StartUpFlow::CompareGameVersion() {
  HOTFIX_STATIC_RET(StartUpFlow, CompareGameVersion);
  // Both versions are read at the time of the call, so the result can change once newClientVersion
  // has been updated.
  GameDataCenter& data = GameDataCenter::Instance();
  return ClientVersionNumbers::Compare(data.gameClientInfo().newClientVersion, data.GetVersionInfo().clientVersion);
}
