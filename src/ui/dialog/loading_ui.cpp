/*
 * Shows loading progress as a bar, a ball and a text, fed from three sides. The start-up steps
 * call ShowStep with their ratios, stage switches open the screen and feed setPercent, and Run
 * polls the bundle download. Init and Release add and remove the lasting subscriptions, while the
 * stage progress event is held from OnPreOpen to OnPreClose. After a successful switch a routine
 * waits for the player object and for waitingSeconds to run out before it hides the screen.
 */
#include "ui/dialog/loading_ui.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <cmath>

#include "assets/update/asset_bundle_version_mgr.h"
#include "config/framework/config_mgr.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/composite_format.h"
#include "core/util/random_source.h"
#include "core/util/random_tool.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_init_mgr.h"

namespace {

// Cuts the fraction off and does not clamp: 0.999 gives 99 and 1.3 gives 130.
std::int32_t WholePercent(float ratio) { return static_cast<std::int32_t>(ratio * 100.0f); }

constexpr std::int64_t kMiB = 1048576;

}  // namespace

void LoadingUI::OnInitUICtrl() {
  HOTFIX_VOID(LoadingUI, OnInitUICtrl);
  tipLabel = GetChildControl<engine::UILabel>("TipsContainer/TipLabel");
  progressBar = GetChildControl<engine::UIProgressBar>("ProgressContainer/NewProgressBar");
  progressLabel = GetChildControl<engine::UILabel>("ProgressContainer/ProgressLabel");
  backgroundSprite = GetChildControl<engine::UISprite>("BackgroundSprite");
  engine::Transform* boll = parentGO->transform()->Find("ProgressContainer/BollWidget");
  bollWidget = boll != nullptr ? boll->gameObject() : nullptr;
  bollSprite = GetChildControl<engine::UISprite>("ProgressContainer/BollWidget/BollSprite");
  setPercent(0.0f);
}

bool LoadingUI::IsActive() const {
  HOTFIX_RET(LoadingUI, IsActive);
  return parentGO && parentGO->activeSelf();
}

void LoadingUI::SetActive(bool _active) {
  HOTFIX_VOID(LoadingUI, SetActive, _active);
  CheckLoadResource();
  // Leaving early when the state is unchanged keeps OnPreOpen from picking a new tip and
  // background on a screen that is already up. It also covers a template that could not be loaded.
  if (!parentGO || parentGO->activeSelf() == _active) return;
  if (_active) {
    OnPreOpen();
  } else {
    OnPreClose();
  }
  parentGO->SetActive(_active);
  isHasOpen = _active;
}

void LoadingUI::setProgress(float value, bool notify) {
  HOTFIX_VOID(LoadingUI, setProgress, value, notify);
  // Caps the top end for bar and ball alike, so the ball stops at the bar's end; negative values
  // pass through.
  value = std::min(value, 1.0f);
  // The toolkit's bar always tells its listeners; the screen always asks it to.
  (void)notify;
  if (progressBar) progressBar->SetValue(value);
  if (bollWidget) bollWidget->transform()->SetLocalPosition(engine::Vector3(value * kBallTravel + kBallStart, 0.0f, 0.0f));
}

void LoadingUI::setPercent(float p) {
  HOTFIX_VOID(LoadingUI, setPercent, p);
  setProgress(p, true);
  // Uses p as it came in and not the capped value: 1.3 fills the bar but prints 130%.
  if (progressLabel) progressLabel->SetText(std::to_string(WholePercent(p)) + "%");
}

void LoadingUI::UpdateUI(float ratio, const std::string& content) {
  HOTFIX_VOID(LoadingUI, UpdateUI, ratio, content);
  // While this reports true, the bar and text keep what they show and the update is dropped.
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) return;
  setProgress(ratio, true);
  if (progressLabel) progressLabel->SetText(content + " " + std::to_string(WholePercent(ratio)) + "%");
}

void LoadingUI::ShowStep(float progress, const std::string& label) {
  setProgress(progress, true);
  if (progressLabel) progressLabel->SetText(label);
}

void LoadingUI::UpdateLoadedUI() {
  HOTFIX_VOID(LoadingUI, UpdateLoadedUI);
  ++loadedUICnt;
  const std::size_t total = UIInitMgr::Instance().GetPreLoadUIList().size();
  // An empty preload list counts as finished, which also avoids dividing by zero; the cap covers
  // more loads than the list has entries.
  const float share = total == 0 ? 1.0f : std::min(static_cast<float>(loadedUICnt) / static_cast<float>(total), 1.0f);
  // Loaded screens fill the last fifth of the bar: 5 of 10 give a share of 0.5 and a value of 0.9.
  const float value = 0.8f + 0.2f * share;
  ShowStep(value, PreMsgCfgTool::GetMsgCfgFormat("LoadingUI_1", WholePercent(value)));
}

void LoadingUI::OnHotFixLoading(const std::string& name) {
  HOTFIX_VOID(LoadingUI, OnHotFixLoading, name);
  ShowStep(0.1f, PreMsgCfgTool::GetMsgCfgFormat("LoadingUI_2", name));
}
void LoadingUI::OnPermissionStart() {
  HOTFIX_VOID(LoadingUI, OnPermissionStart);
  ShowStep(0.1f, PreMsgCfgTool::GetMessage("LoadingUI_3"));
}
void LoadingUI::OnSDKConfigStart() {
  HOTFIX_VOID(LoadingUI, OnSDKConfigStart);
  ShowStep(0.2f, PreMsgCfgTool::GetMessage("LoadingUI_4"));
}
void LoadingUI::OnSDKInitStart() {
  HOTFIX_VOID(LoadingUI, OnSDKInitStart);
  ShowStep(0.3f, PreMsgCfgTool::GetMessage("LoadingUI_5"));
}
void LoadingUI::OnSDKUpdateStart() {
  HOTFIX_VOID(LoadingUI, OnSDKUpdateStart);
  ShowStep(0.4f, PreMsgCfgTool::GetMessage("LoadingUI_6"));
}
void LoadingUI::OnBackendConfigStart() {
  HOTFIX_VOID(LoadingUI, OnBackendConfigStart);
  ShowStep(0.5f, "loading...");
}
void LoadingUI::OnBundleMgrStart() {
  HOTFIX_VOID(LoadingUI, OnBundleMgrStart);
  ShowStep(0.9f, PreMsgCfgTool::GetMessage("LoadingUI_8"));
}

void LoadingUI::OnLoadConfig(std::int32_t cur, std::int32_t total) {
  HOTFIX_VOID(LoadingUI, OnLoadConfig, cur, total);
  // Nothing to load would mean a division by zero below.
  if (total <= 0) return;
  // The config tables move the bar from 0.6 to 0.65: 5 of 10 give 0.625, which is printed as 62.
  const float value = 0.6f + 0.05f * static_cast<float>(cur) / static_cast<float>(total);
  ShowStep(value, PreMsgCfgTool::GetMsgCfgFormat("LoadingUI_1", WholePercent(value)));
}

void LoadingUI::Init() {
  HOTFIX_VOID(LoadingUI, Init);
  // A second pass would add the same handlers to the events again.
  if (isInited) return;
  StageMgr& stage = StageMgr::Instance();
  stage.OnStartSwitchGameStageAction.Add(this, &LoadingUI::OnStartSwitchGameStage);
  stage.OnSwitchGameStagePreSuccessAction.Add(this, &LoadingUI::OnSwitchGameStagePreSuccess);
  stage.OnSwitchGameStageSuccessAction.Add(this, &LoadingUI::OnSwitchGameStageSuccess);
  ConfigMgr::Instance().OnLoadConfigAction.Add(this, &LoadingUI::OnLoadConfig);
  UIDialogHooks::Instance().OnPetDeathReviveAction.Add(this, &LoadingUI::OnPetDeathRevive);
  // The hook captures this, so Release has to reset it before the object goes away.
  UIFrameworkHooks::Instance().loadingUpdateLoadedUI = [this] { UpdateLoadedUI(); };
  isInited = true;
}

void LoadingUI::Release() {
  HOTFIX_VOID(LoadingUI, Release);
  // Both routines work on this object's members when they resume, so they are stopped before
  // anything is taken down.
  engine::StopRoutine(waitPlayer_);
  engine::StopRoutine(waitFight_);
  BaseUI::Release();
  StageMgr& stage = StageMgr::Instance();
  stage.OnStartSwitchGameStageAction.Remove(this, &LoadingUI::OnStartSwitchGameStage);
  stage.OnSwitchGameStagePreSuccessAction.Remove(this, &LoadingUI::OnSwitchGameStagePreSuccess);
  stage.OnSwitchGameStageSuccessAction.Remove(this, &LoadingUI::OnSwitchGameStageSuccess);
  // Has a flag of its own because OnPreOpen, not Init, adds this handler; the screen may be
  // released open or closed.
  if (progressSubscribed_) stage.OnSwitchGameStageProcessAction.Remove(this, &LoadingUI::OnSwitchGameStageProcess);
  progressSubscribed_ = false;
  ConfigMgr::Instance().OnLoadConfigAction.Remove(this, &LoadingUI::OnLoadConfig);
  UIDialogHooks::Instance().OnPetDeathReviveAction.Remove(this, &LoadingUI::OnPetDeathRevive);
  // Without an Init the hook was not set by this object and is left alone.
  if (isInited) UIFrameworkHooks::Instance().loadingUpdateLoadedUI = nullptr;
  isInited = false;
}

void LoadingUI::OnPreOpen() {
  HOTFIX_VOID(LoadingUI, OnPreOpen);
  BaseUI::OnPreOpen();
  // Guards against subscribing twice when an opening was not followed by OnPreClose.
  if (!progressSubscribed_) {
    StageMgr::Instance().OnSwitchGameStageProcessAction.Add(this, &LoadingUI::OnSwitchGameStageProcess);
    progressSubscribed_ = true;
  }
  const ConfigTable<std::uint32_t, LoadingTipsConfig>& tips = LoadingTipsConfigMgr::Instance().config;
  bool tipSet = false;
  if (const auto count = static_cast<std::int32_t>(tips.Count()); count > 0) {
    // Every row may be picked, the last one included.
    std::int32_t index = RandomSource::Range(0, count);
    // The table is walked by key, so the random position is counted down to its row: with index 1
    // the first row lowers it to 0 and the second row matches.
    for (const auto& [key, row] : tips) {
      if (index-- == 0) {
        if (tipLabel) tipLabel->SetText(row->Tip.value_or(""));
        tipSet = true;
        break;
      }
    }
  }
  // With no tips in the table the container is hidden instead of showing an empty line.
  if (engine::Transform* container = parentGO ? parentGO->transform()->Find("TipsContainer") : nullptr) {
    container->gameObject()->SetActive(tipSet);
  }
  // Puts the bar back to the base share of a stage switch, so a new opening does not start from
  // the last run's value.
  OnSwitchGameStageProcess(0.0f);
  // During the launch stage the background keeps the picture it has; later openings pick one from
  // the atlas at random.
  if (StageMgr::Instance().GetCurrentGameStage() != eGS_Launch && backgroundSprite) {
    const std::int32_t n = RandomTool::GetRandValue(1, kBackgroundCount);
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(backgroundSprite.Get(), "Loading1Atlas", "Loading" + std::to_string(n));
  }
  auto& hooks = UIDialogHooks::Instance();
  auto& bg = UIFrameworkHooks::Instance().backgroundSetActive;
  if (hooks.isBackgroundMoreSquare && hooks.isBackgroundMoreSquare() && bg) bg(true);
}

void LoadingUI::OnPreClose() {
  HOTFIX_VOID(LoadingUI, OnPreClose);
  BaseUI::OnPreClose();
  if (progressSubscribed_) {
    StageMgr::Instance().OnSwitchGameStageProcessAction.Remove(this, &LoadingUI::OnSwitchGameStageProcess);
    progressSubscribed_ = false;
  }
  // Switched off whether or not this opening had switched it on.
  if (auto& bg = UIFrameworkHooks::Instance().backgroundSetActive) bg(false);
}

// The base share is added before the cap, so the bar starts above zero and fills before p reaches
// 1. Because of the cap the text cannot pass 100% on this path.
void LoadingUI::OnSwitchGameStageProcess(float p) { setPercent(std::min(p + kStageProgressBase, 1.0f)); }

void LoadingUI::OnStartSwitchGameStage(eGameStage current, eGameStage last) {
  if (last == eGS_Login || last == eGS_Main) SetActive(true);
  // Must come after the test above: a switch from the main stage to a battle meets both conditions
  // and has to end hidden.
  if (current == eGS_Fight || current == eGS_Lottery) SetActive(false);
}

void LoadingUI::OnSwitchGameStagePreSuccess(eGameStage, eGameStage) {
  // Seconds still to be waited mean that the screen is wanted, so it is shown before the switch
  // reports success; the player wait then counts them down.
  if (waitingSeconds > 0.0f) SetActive(true);
}

void LoadingUI::OnSwitchGameStageSuccess(eGameStage current, eGameStage last) {
  if (last != eGS_Launch) {
    // Stops an earlier wait first, since two running at once would both subtract from
    // waitingSeconds and hide the screen too soon.
    engine::StopRoutine(waitPlayer_);
    waitPlayer_ = CoDelegator::Coroutine(waitingCreatePlayerObject());
  }
  if (current == eGS_Login) SetActive(false);
}

void LoadingUI::OnPetDeathRevive() {
  // A further revive restarts the wait, so one routine at most is watching for the end of the
  // fight.
  engine::StopRoutine(waitFight_);
  waitFight_ = CoDelegator::Coroutine(waitingFightFinished());
}

engine::Routine LoadingUI::waitingCreatePlayerObject() {
  // Lets one frame pass even if a player object is already there, so the screen is not hidden
  // within the success event itself.
  co_await engine::NextFrame();
  while (!UIDialogHooks::Instance().HasPlayerObject()) co_await engine::NextFrame();
  // Counts the member down directly, so a value set during the wait still takes effect. With 0.25
  // left and frames of 0.1 it goes to 0.15, 0.05 and -0.05, and the screen hides a frame later.
  while (waitingSeconds > 0.0f) {
    waitingSeconds -= engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  SetActive(false);
}

engine::Routine LoadingUI::waitingFightFinished() {
  while (UIDialogHooks::Instance().IsInFight()) co_await engine::NextFrame();
  // This routine does not hide the screen itself; the two seconds are used up by
  // waitingCreatePlayerObject, which starts on a stage switch's success.
  waitingSeconds = 2.0f;
  SetActive(true);
  // After SetActive, because opening the screen resets the bar to the base share.
  setPercent(0.3f);
}

void LoadingUI::Run() {
  HOTFIX_VOID(LoadingUI, Run);
  if (bollSprite && IsActive()) {
    engine::Transform* t = bollSprite->gameObject()->transform();
    engine::Vector3 e = t->localEulerAngles();
    // Scaled by the frame time, so the ball turns at the same speed whatever the frame rate.
    e.z += kBallDegreesPerSecond * engine::Time::deltaTime();
    t->SetLocalEulerAngles(e);
  }
  // Polled even while the screen is inactive, as long as Init has run.
  if (isInited) UpdateDownloadProgress();
}

void LoadingUI::UpdateDownloadProgress() {
  if (!AssetBundleVersionMgr::HasInstance()) return;
  AssetBundleVersionMgr& mgr = AssetBundleVersionMgr::Instance();
  if (!mgr.IsRunning()) return;
  AssetBundleVersionDownloadControl& control = mgr.GetABDownloadControl();
  StreamingAssetsControl* copy = control.GetStreamingAssetsControl();
  RemoteAssetBundleControl* remote = control.GetRemoteAssetBundleControl();
  if (copy == nullptr || remote == nullptr) return;
  const float now = engine::Time::time();
  // Limits the work below, which sums file sizes and builds texts, to one pass per refresh
  // interval instead of one per frame.
  if (now - lastUpdateTime < kDownloadRefreshSeconds) return;
  if (control.IsStreamingAssets()) {
    const std::size_t total = copy->totalNeedList().size();
    // Nothing to copy reads as 0 here and not as done, unlike the preload share in UpdateLoadedUI.
    const float ratio = total == 0 ? 0.0f : static_cast<float>(copy->doneList().size()) / static_cast<float>(total);
    ShowStep(ratio, PreMsgCfgTool::GetMsgCfgFormat("LoadingUI_9", WholePercent(ratio)));
  } else {
    const std::size_t total = remote->totalNeedList().size();
    if (total != 0) {
      std::int64_t bytes = 0;
      for (const AssetBundleDownloadInfo& i : remote->totalNeedList()) bytes += i.FileSize;
      // Measures finished files and not bytes: 1 of 4 files is a quarter, however large that file
      // is.
      setProgress(static_cast<float>(remote->doneList().size()) / static_cast<float>(total), true);
      if (progressLabel) progressLabel->SetText(FormatDownloadProgress(remote->doneList().size(), total, bytes));
    }
  }
  lastUpdateTime = now;
}

std::string LoadingUI::FormatDownloadProgress(std::size_t doneFiles, std::size_t totalFiles, std::int64_t totalBytes) {
  HOTFIX_STATIC_RET(LoadingUI, FormatDownloadProgress, doneFiles, totalFiles, totalBytes);
  if (totalFiles == 0) return {};
  const float f = static_cast<float>(doneFiles) / static_cast<float>(totalFiles);
  // An estimate from the share of finished files: 1 of 2 files with 1048577 bytes in total counts
  // as 524288 bytes done.
  const auto downloaded = static_cast<std::uint32_t>(f * static_cast<float>(totalBytes));
  // The total picks the unit for both numbers, so they stay comparable. Exactly 1048576 bytes
  // still print as 1024.00KB; one more byte prints as 1.00MB.
  const bool mib = totalBytes > kMiB;
  const double unit = mib ? static_cast<double>(kMiB) : 1024.0;
  const char* format = mib ? "{0:F2}MB" : "{0:F2}KB";
  const std::string done = StringFormat(format, static_cast<double>(downloaded) / unit);
  const std::string all = StringFormat(format, static_cast<double>(totalBytes) / unit);
  return StringFormat(
      "Downloading resources, it may take a few minutes, please wait patiently (Make sure for enough space) {0} ({1}/{2})%",
      WholePercent(f), done, all);
}
