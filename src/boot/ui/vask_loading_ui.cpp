/*
 * Keeps the loading screen in step with the stage switches. Init subscribes to three StageMgr
 * events and Release takes the subscriptions back: the start event shows the screen for certain
 * stage pairs, the pre-success event turns the hint on, and the success event schedules the hide.
 * Showing and hiding go through SetActive, which also carries BackgroundUI along.
 */
#include "boot/ui/vask_loading_ui.h"
#include "core/util/hotfix_hook.h"

#include <cstdint>

#include "boot/ui/background_ui.h"
#include "core/loop/screen_mgr.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "ui/ui_framework_hooks.h"

void VaskLoadingUI::Init() {
  HOTFIX_VOID(VaskLoadingUI, Init);
  // A second Init would add the handlers again and run each of them twice per event.
  if (isInited) return;
  CheckLoadResource();
  StageMgr& stage = StageMgr::Instance();
  stage.OnStartSwitchGameStageAction.Add(this, &VaskLoadingUI::OnStartSwitchGameStage);
  stage.OnSwitchGameStagePreSuccessAction.Add(this, &VaskLoadingUI::OnSwitchGameStagePreSuccess);
  stage.OnSwitchGameStageSuccessAction.Add(this, &VaskLoadingUI::OnSwitchGameStageSuccess);
  isInited = true;
  // A taller screen than the art: stretch it, a little wider than the height alone would ask.
  const std::int32_t screenHeight = ScreenMgr::Instance().originScreenHeight;
  if (bgSprite && bgSprite->height() < screenHeight) {
    // Read before the height changes, so the scale applies to the original width; 1920 becomes
    // 2208, and any fraction is cut off.
    const std::int32_t width = bgSprite->width();
    bgSprite->SetHeight(screenHeight);
    bgSprite->SetWidth(static_cast<std::int32_t>(static_cast<float>(width) * kBgWidthScale));
  }
}

void VaskLoadingUI::Release() {
  HOTFIX_VOID(VaskLoadingUI, Release);
  BaseUI::Release();
  // The base release runs in either case, but there are handlers to remove only after an Init.
  // Clearing the flag lets a later Init subscribe again.
  if (!isInited) return;
  StageMgr& stage = StageMgr::Instance();
  stage.OnStartSwitchGameStageAction.Remove(this, &VaskLoadingUI::OnStartSwitchGameStage);
  stage.OnSwitchGameStagePreSuccessAction.Remove(this, &VaskLoadingUI::OnSwitchGameStagePreSuccess);
  stage.OnSwitchGameStageSuccessAction.Remove(this, &VaskLoadingUI::OnSwitchGameStageSuccess);
  isInited = false;
}

void VaskLoadingUI::OnInitUICtrl() {
  HOTFIX_VOID(VaskLoadingUI, OnInitUICtrl);
  hintsLabel = GetChildControl<engine::UILabel>("HintLabel");
  bgSprite = GetChildControl<engine::UISprite>("BgContiner/BgSprite");
  SetHintActive(true);
}

void VaskLoadingUI::OnAfterOpen() {
  HOTFIX_VOID(VaskLoadingUI, OnAfterOpen);
  BaseUI::OnAfterOpen();
  BackgroundUI::Instance().SetActive(true);
}

void VaskLoadingUI::OnPreClose() {
  HOTFIX_VOID(VaskLoadingUI, OnPreClose);
  BaseUI::OnPreClose();
  BackgroundUI::Instance().SetActive(false);
}

void VaskLoadingUI::SetActive(bool show) {
  HOTFIX_VOID(VaskLoadingUI, SetActive, show);
  CheckLoadResource();
  engine::GameObject* root = GetParentGO();
  // A call that changes nothing stops here, so the open and close steps run once per change.
  if (root == nullptr || root->activeSelf() == show) return;
  if (show) {
    OnPreOpen();
  } else {
    OnPreClose();
  }
  root->SetActive(show);
  isHasOpen = show;
  // This path runs OnPreOpen but not OnAfterOpen, so the background is turned on here; when
  // hiding, OnPreClose has already turned it off.
  if (show) BackgroundUI::Instance().SetActive(true);
}

void VaskLoadingUI::SetRatio(float) {
  if (hintsLabel) hintsLabel->SetText("Please wait...");
}

void VaskLoadingUI::SetHintActive(bool show) {
  if (hintsLabel) hintsLabel->gameObject()->SetActive(show);
}

void VaskLoadingUI::OnStartSwitchGameStage(eGameStage target, eGameStage current) {
  // Shown on entering or leaving login, and also from fight to main; main to fight matches no
  // clause.
  if (target == eGS_Login || (target == eGS_Main && (current == eGS_Login || current == eGS_Fight)) ||
      current == eGS_Login) {
    SetActive(true);
  }
}

void VaskLoadingUI::OnSwitchGameStagePreSuccess(eGameStage, eGameStage) { SetHintActive(true); }

void VaskLoadingUI::OnSwitchGameStageSuccess(eGameStage current, eGameStage) {
  // The delayed action looks the instance up again instead of capturing this, so it does nothing
  // if there is none by then.
  CoDelegator::DelaySecondsAction(kHideDelaySeconds, [] {
    if (VaskLoadingUI* ui = VaskLoadingUI::Instance()) ui->SetActive(false);
  });
  if (current == eGS_Main) {
    if (auto& play = UIFrameworkHooks::Instance().playSFX) play("VaskMainStageBg");
  }
  // The hint stays off in login until the next pre-success event turns it back on.
  if (current == eGS_Login) SetHintActive(false);
}
