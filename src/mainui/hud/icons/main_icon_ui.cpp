/*
 * Builds the two icon bars and the context button manager from children of the screen's root
 * object, then passes outside events on to them. Function unlocks and stage switches refresh all
 * three parts, while charge info refreshes the top bar alone. These subscriptions last from Init
 * to Release; the red-point one lasts from OnPreOpen to OnPreClose. The parts come into being in
 * OnInitUICtrl, so handlers and getters check for null and may run before that.
 */
#include "mainui/hud/icons/main_icon_ui.h"

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "mainui/hud/icons/main_bottom_icon_container.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "mainui/hud/icons/main_item_button_mgr.h"
#include "mainui/hud/icons/main_top_icon_container.h"
#include "mainui/unlock/function_token_mgr.h"
#include "ui/dialog/redpoint_mgr.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_mgr.h"

MainIconUI::MainIconUI() = default;

// HasInstance is asked before each Instance call, so that tearing the screen down does not touch a
// singleton that is already gone. RemoveOwner also covers a screen destroyed without Release or
// OnPreClose.
MainIconUI::~MainIconUI() {
  // The parts unsubscribe themselves; the screen's own subscriptions go with it.
  if (FunctionTokenMgr::HasInstance()) FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.RemoveOwner(this);
  if (MainIconHosts::HasInstance()) MainIconHosts::Instance().OnChargeInfoAction.RemoveOwner(this);
  if (StageMgr::HasInstance()) StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveOwner(this);
  if (RedpointMgr::HasInstance()) RedpointMgr::Instance().OnChangeStateAction.RemoveOwner(this);
}

void MainIconUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = GetParentGO();
  engine::GameObject* bottom = EngineExtends::FindChildWithPath(root, "RightBottomContainer");
  mainTopIconContainer = std::make_unique<MainTopIconContainer>(EngineExtends::FindChildWithPath(root, "TopContainer"));
  mainBottomIconContainer = std::make_unique<MainBottomIconContainer>(bottom);
  MainBottomIconContainer* bar = mainBottomIconContainer.get();
  // The button manager asks the bottom bar for its dots through a raw pointer, so the bar has to
  // be built first. Members are destroyed in reverse order of declaration, which removes the
  // manager before the bar it points to.
  mainItemBtnMgr = std::make_unique<MainItemButtonMgr>(EngineExtends::FindChildWithPath(root, "MainItemBtnContainer"), bottom,
                                                       [bar] { return bar->IsHaveRedPoint(); });
  // The online-reward script screen sets itself up once the bars exist.
  UIMgr& mgr = UIMgr::Instance();
  if (BaseUI* online = mgr.GetUI("OnlineRewardsUI")) {
    online->CheckLoadResource();
  } else {
    ELOG_INFO("main icon: the screen OnlineRewardsUI is not part of this build");
  }
}

void MainIconUI::Init() {
  BaseUI::Init();
  // A second Init without a Release would otherwise add each handler twice.
  if (subscribed) return;
  FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Add(this, &MainIconUI::OnSystemFunctionUpdateAction);
  MainIconHosts::Instance().OnChargeInfoAction.Add(this, &MainIconUI::OnChargeInfoAction);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &MainIconUI::onSwitchGameStageSuccessAction);
  subscribed = true;
}

void MainIconUI::Release() {
  if (subscribed) {
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Remove(this, &MainIconUI::OnSystemFunctionUpdateAction);
    MainIconHosts::Instance().OnChargeInfoAction.Remove(this, &MainIconUI::OnChargeInfoAction);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &MainIconUI::onSwitchGameStageSuccessAction);
    subscribed = false;
  }
  BaseUI::Release();
}

void MainIconUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // Brings icons up to date before the screen shows, whatever happened while it was closed.
  OnSystemFunctionUpdateAction();
  if (!redpointSubscribed) {
    RedpointMgr::Instance().OnChangeStateAction.Add(this, &MainIconUI::OnChangeStateAction);
    redpointSubscribed = true;
  }
  // Red-point changes do not reach the screen while it is closed, so the bar is refreshed on each
  // opening, after the subscription is in place.
  if (mainBottomIconContainer) mainBottomIconContainer->Refresh();
}

void MainIconUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (redpointSubscribed) {
    RedpointMgr::Instance().OnChangeStateAction.Remove(this, &MainIconUI::OnChangeStateAction);
    redpointSubscribed = false;
  }
}

void MainIconUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  UIFrameworkHooks& hooks = UIFrameworkHooks::Instance();
  // Both hooks are optional, and without either one the blur is left as it is.
  if (!hooks.getMainCamera || !hooks.setCameraBlur) return;
  if (engine::GameObject* camera = hooks.getMainCamera()) hooks.setCameraBlur(camera, false);
}

void MainIconUI::OnSystemFunctionUpdateAction() {
  if (mainItemBtnMgr) mainItemBtnMgr->OnSystemFunctionUpdateAction();
  if (mainBottomIconContainer) mainBottomIconContainer->OnSystemFunctionUpdateAction();
  if (mainTopIconContainer) mainTopIconContainer->OnSystemFunctionUpdateAction();
}

void MainIconUI::OnChargeInfoAction() {
  if (mainTopIconContainer) mainTopIconContainer->OnSystemFunctionUpdateAction();
}

// The stages themselves do not matter here; any successful switch re-evaluates the icons.
void MainIconUI::onSwitchGameStageSuccessAction(eGameStage, eGameStage) { OnSystemFunctionUpdateAction(); }

void MainIconUI::OnChangeStateAction(eRedpointType _type, bool _value) {
  if (mainBottomIconContainer) mainBottomIconContainer->OnChangeStateAction(_type, _value);
}

// Gives null before OnInitUICtrl has built the bar.
MainTopIconItem* MainIconUI::GetTopIconItem(eMainTopIconItemType _type) const {
  return mainTopIconContainer ? mainTopIconContainer->GetIconItem(_type) : nullptr;
}

MainBottomIconItem* MainIconUI::GetBottomIconItem(eMainBottomIconItemType _type) const {
  return mainBottomIconContainer ? mainBottomIconContainer->GetIconItem(_type) : nullptr;
}
