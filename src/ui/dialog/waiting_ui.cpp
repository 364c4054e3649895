/*
 * Follows the reconnection state and spins a sprite while a reconnect is under way. Init
 * subscribes to the reconnect and stage-switch events, and Release undoes both. The reconnect
 * handler goes through ShowUI, which drops repeated requests by comparing with isShowing, while
 * the stage handler hides directly. Run turns the sprite each frame it is visible.
 */
#include "ui/dialog/waiting_ui.h"
#include "core/util/hotfix_hook.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/ui_framework_hooks.h"

namespace {
// The reconnection module's states (eLRS_*).
constexpr std::int32_t eLRS_GateServConnecting = 1;
constexpr std::int32_t eLRS_WaitingReconMsgRes = 2;
}  // namespace

std::string WaitingUI::ResourceName() const {
  HOTFIX_RET(WaitingUI, ResourceName);
  return UIFrameworkHooks::Instance().VaskLaunchRunning() ? "VaskWaitingUI" : "WaitingUI";
}

void WaitingUI::Init() {
  HOTFIX_VOID(WaitingUI, Init);
  // Each Add here needs its matching Remove in Release with the same object and method, or the
  // event would keep calling this dialog after its release.
  UIDialogHooks::Instance().OnReconnectStateChangeAction.Add(this, &WaitingUI::OnReconnectStateChange);
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &WaitingUI::OnStartSwitchGameStageAction);
}

void WaitingUI::Release() {
  HOTFIX_VOID(WaitingUI, Release);
  UIDialogHooks::Instance().OnReconnectStateChangeAction.Remove(this, &WaitingUI::OnReconnectStateChange);
  StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &WaitingUI::OnStartSwitchGameStageAction);
  BaseUI::Release();
}

void WaitingUI::OnInitUICtrl() {
  HOTFIX_VOID(WaitingUI, OnInitUICtrl);
  rollSprite = GetChildControl<engine::UISprite>("RollSprite");
}

void WaitingUI::Run() {
  HOTFIX_VOID(WaitingUI, Run);
  BaseUI::Run();
  // The reference is empty until OnInitUICtrl has found the sprite, so that comes before asking
  // whether it is active.
  if (rollSprite && rollSprite->gameObject()->activeInHierarchy()) {
    engine::Transform* t = rollSprite->gameObject()->transform();
    engine::Vector3 e = t->localEulerAngles();
    // Scaling by the frame time keeps the speed independent of frame rate: a 0.05 s frame turns it
    // 12 degrees.
    e.z += kRollRate * engine::Time::deltaTime();
    t->SetLocalEulerAngles(e);
  }
}

void WaitingUI::ShowUI(bool _isShow) {
  HOTFIX_VOID(WaitingUI, ShowUI, _isShow);
  if (_isShow == isShowing) return;
  isShowing = _isShow;
  SetVisible(_isShow, false);
}

void WaitingUI::OnReconnectStateChange(std::int32_t state) {
  // Any state other than these two hides the spinner, so success and failure need no cases of
  // their own.
  ShowUI(state == eLRS_GateServConnecting || state == eLRS_WaitingReconMsgRes);
}

void WaitingUI::OnStartSwitchGameStageAction(eGameStage, eGameStage) {
  // The spinner is hidden but still counts as asked for, so the next request to show it must
  // not be swallowed: forget the state.
  SetVisible(false, false);
  isShowing = false;
}
