/*
 * Reacts to screens closing and to game stage switches, and prepares a few early screens.
 * UIContextMgr keeps a stack whose back entry is the top screen; UIMgr's close event pops it and
 * brings back the one below, while a stage switch empties it. UIHelperMgr listens to the same
 * stage event and closes all screens for certain targets. Both managers react only between Init
 * and Release, which add and remove their handlers.
 */
#include "ui/ui_context_mgr.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>

#include "ui/ui_framework_hooks.h"
#include "ui/ui_mgr.h"

void UIContextMgr::Init() {
  HOTFIX_VOID(UIContextMgr, Init);
  // Keeps a repeated Init from adding the handlers twice.
  if (subscribed_) return;
  subscribed_ = true;
  UIMgr::Instance().OnCloseUIAction.Add(this, &UIContextMgr::OnCloseUIAction);
  UIFrameworkHooks::Instance().OnStartSwitchGameStageAction.Add(this, &UIContextMgr::OnStarSwitchGameStageAction);
}

void UIContextMgr::Release() {
  HOTFIX_VOID(UIContextMgr, Release);
  if (!subscribed_) return;
  subscribed_ = false;
  UIMgr::Instance().OnCloseUIAction.Remove(this, &UIContextMgr::OnCloseUIAction);
  UIFrameworkHooks::Instance().OnStartSwitchGameStageAction.Remove(this, &UIContextMgr::OnStarSwitchGameStageAction);
}

void UIContextMgr::Push(BaseUI* popUI, std::function<void()> openUIAction) {
  HOTFIX_VOID(UIContextMgr, Push, popUI, openUIAction);
  // A screen is stacked once: pushing it again keeps its old position and its old reopen action.
  if (popUI == nullptr || isConainBaseUI(popUI)) return;
  contexBaseUIList.emplace_back(popUI, std::move(openUIAction));
}

void UIContextMgr::Pop(BaseUI* ui) {
  HOTFIX_VOID(UIContextMgr, Pop, ui);
  // Runs from the back so that an erase does not shift entries still to be visited. Unlike a close
  // of the top screen, this reopens nothing.
  for (std::size_t i = contexBaseUIList.size(); i-- > 0;) {
    if (contexBaseUIList[i].baseUI == ui) contexBaseUIList.erase(contexBaseUIList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool UIContextMgr::isConainBaseUI(const BaseUI* ui) const {
  HOTFIX_RET(UIContextMgr, isConainBaseUI, ui);
  return std::any_of(contexBaseUIList.begin(), contexBaseUIList.end(), [ui](const UIContextInfo& c) { return c.baseUI == ui; });
}

void UIContextMgr::OnCloseUIAction(BaseUI* ui) {
  HOTFIX_VOID(UIContextMgr, OnCloseUIAction, ui);
  // Only the top counts. With A below B, closing B pops it and reopens A, while closing A leaves
  // both entries in place.
  if (contexBaseUIList.empty() || contexBaseUIList.back().baseUI != ui) return;
  contexBaseUIList.pop_back();
  if (contexBaseUIList.empty()) return;
  // A copy: the reopen may push or pop.
  const UIContextInfo top = contexBaseUIList.back();
  // A stored action takes the place of the plain SetVisible, so it has to show the screen itself.
  if (top.openUIAction) {
    top.openUIAction();
  } else if (top.baseUI != nullptr) {
    top.baseUI->SetVisible(true, false);
  }
}

void UIContextMgr::OnStarSwitchGameStageAction(std::int32_t, std::int32_t) {
  // The stack is emptied before anything is hidden: should hiding a screen raise the close event,
  // the handler finds no entries and does not reopen the screen below. The loop runs over the
  // copy.
  const std::vector<UIContextInfo> stacked = contexBaseUIList;
  contexBaseUIList.clear();
  for (const UIContextInfo& c : stacked) {
    if (c.baseUI != nullptr && c.baseUI->IsVisible()) c.baseUI->SetVisible(false, false);
  }
}

void PreUIMgr::Init() {
  HOTFIX_VOID(PreUIMgr, Init);
  if (isInit) return;
  UIMgr& mgr = UIMgr::Instance();
  BaseUI* versionBox = mgr.GetUI("VersionBoxUI");
  BaseUI* confirmBox = mgr.GetUI("ConfirmBoxUI");
  BaseUI* hotUpdate = mgr.GetUI("HotUpdateUI");
  // All three load their resources before any Init runs; HotUpdateUI is only loaded here, not
  // initialised.
  for (BaseUI* ui : {versionBox, confirmBox, hotUpdate}) {
    if (ui != nullptr) ui->LoadResource();
  }
  if (versionBox != nullptr) versionBox->Init();
  if (confirmBox != nullptr) confirmBox->Init();
  isInit = true;
}

void UIHelperMgr::Init() {
  HOTFIX_VOID(UIHelperMgr, Init);
  if (subscribed_) return;
  subscribed_ = true;
  UIFrameworkHooks::Instance().OnStartSwitchGameStageAction.Add(this, &UIHelperMgr::OnStartSwitchGameStageAction);
}

void UIHelperMgr::Release() {
  HOTFIX_VOID(UIHelperMgr, Release);
  if (!subscribed_) return;
  subscribed_ = false;
  UIFrameworkHooks::Instance().OnStartSwitchGameStageAction.Remove(this, &UIHelperMgr::OnStartSwitchGameStageAction);
}

void UIHelperMgr::OnStartSwitchGameStageAction(std::int32_t targetStage, std::int32_t curStage) {
  HOTFIX_VOID(UIHelperMgr, OnStartSwitchGameStageAction, targetStage, curStage);
  // Screens opened during launch survive the switch away from it.
  if (curStage == UIGameStage::eGS_Launch) return;
  // While the Vask launch runs, only a switch to login closes the screens. Going from main (2) to
  // fight (3) therefore closes them in the other case alone, and a switch to main closes none in
  // either.
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) {
    if (targetStage == UIGameStage::eGS_Login) UIMgr::Instance().CloseAllUI();
    return;
  }
  if (targetStage == UIGameStage::eGS_Login || targetStage == UIGameStage::eGS_Fight) UIMgr::Instance().CloseAllUI();
}
