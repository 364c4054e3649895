/*
 * Holds pop-up screens in a queue and shows the front one. OpenUI adds a screen and starts a
 * timer, Run waits out the delay and calls openUI, and from then on each close of a queued screen
 * brings up the next without a delay. The start of a switch to the main stage also calls openUI. A
 * timer of zero means the queue has had its turn, so Run leaves it alone; the second buffer holds
 * rewards put aside during the tutorial.
 */
#include "mainui/hud/main_scene_open_ui_mgr.h"

#include <algorithm>
#include <string>

#include "core/loop/game_show_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/time/time.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "mainui/main_ui_ports.h"
#include "ui/base_ui.h"
#include "ui/ui_mgr.h"

namespace {

bool Contains(const std::vector<BaseUI*>& list, const BaseUI* ui) {
  return std::find(list.begin(), list.end(), ui) != list.end();
}

// Compares the pointer with the existing screen of that name, so it is false while no such screen
// exists.
bool IsNamed(const BaseUI* ui, const char* name) { return ui != nullptr && ui == FindExistingUI(name); }

BaseUI* FindNamed(const std::vector<BaseUI*>& list, const char* name) {
  BaseUI* ui = FindExistingUI(name);
  return ui != nullptr && Contains(list, ui) ? ui : nullptr;
}

}  // namespace

BaseUI* FindExistingUI(const char* _name) {
  UIMgr& mgr = UIMgr::Instance();
  const std::string name(_name);
  return mgr.IsContainUI(name) ? mgr.GetUI(name) : nullptr;
}

void MainSceneOpenUIMgr::Init() {
  HOTFIX_VOID(MainSceneOpenUIMgr, Init);
  // The flag keeps a repeated Init from registering the check and the handlers twice.
  if (subscribed) return;
  subscribed = true;
  MainSceneUIMgr::Instance().RegMainSceneUICheck(this);
  UIMgr::Instance().OnCloseUIAction.Add(this, &MainSceneOpenUIMgr::OnCloseUIAction);
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &MainSceneOpenUIMgr::OnSwitchGameStageSuccessAction);
}

void MainSceneOpenUIMgr::Release() {
  HOTFIX_VOID(MainSceneOpenUIMgr, Release);
  if (!subscribed) return;
  subscribed = false;
  MainSceneUIMgr::Instance().UnRegMainSceneUICheck(this);
  UIMgr::Instance().OnCloseUIAction.Remove(this, &MainSceneOpenUIMgr::OnCloseUIAction);
  StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &MainSceneOpenUIMgr::OnSwitchGameStageSuccessAction);
}

void MainSceneOpenUIMgr::OpenUI(BaseUI* _ui) {
  HOTFIX_VOID(MainSceneOpenUIMgr, OpenUI, _ui);
  if (_ui == nullptr) return;
  // Only the first screen in an empty queue starts the timer. With screens queued at 5.00 and
  // 5.05, both are considered once the time passes 5.10; a screen added while another is shown
  // does not restart it.
  if (readyOpenUIList.empty()) addTimeValue = engine::Time::time();
  if (!Contains(readyOpenUIList, _ui)) readyOpenUIList.push_back(_ui);
}

bool MainSceneOpenUIMgr::IsCanOpenMainSceneUI() {
  HOTFIX_RET(MainSceneOpenUIMgr, IsCanOpenMainSceneUI);
  return readyOpenUIList.empty();
}

void MainSceneOpenUIMgr::Run() {
  HOTFIX_VOID(MainSceneOpenUIMgr, Run);
  if (readyOpenUIList.empty() || addTimeValue <= 0.0f) return;
  // The timer keeps its value here, so the queue opens on the first Run after the other display
  // ends.
  if (GameShowMgr::Instance().IsHaveShowModuleHandling()) return;
  if (engine::Time::time() - addTimeValue > kOpenDelay) openUI(StageMgr::Instance().GetCurrentGameStage());
}

void MainSceneOpenUIMgr::sortReadyList() {
  std::stable_sort(readyOpenUIList.begin(), readyOpenUIList.end(),
                   [](BaseUI* a, BaseUI* b) { return a->GetOpenPrority() > b->GetOpenPrority(); });
}

// While the tutorial runs, NPC talk comes first, then a reward is moved to the second buffer, then
// the screen the guide waits for is shown. Returns that leave the timer set make Run try again on
// the next frame, which is how a screen queued later is still found.
void MainSceneOpenUIMgr::openUI(eGameStage _stage) {
  if (_stage != eGS_Main) return;
  const MainUIPorts& ports = MainUIPorts::Instance();
  const bool guiding = ports.IsGuiding();
  if (guiding) {
    if (BaseUI* talk = FindNamed(readyOpenUIList, "NpcTalkUI")) {
      SetScreenVisible(talk, true);
      addTimeValue = 0.0f;
      return;
    }
    if (BaseUI* reward = FindNamed(readyOpenUIList, "RewardUI")) {
      if (!Contains(secondBufferList, reward)) secondBufferList.push_back(reward);
      std::erase(readyOpenUIList, reward);
      return;
    }
    const std::optional<std::string> waiting = ports.GetCurWaitingUIName();
    // A guide waiting for a fight or lottery screen lets the queue open in its normal order.
    const bool toFightOrLottery =
        waiting && (waiting->find("FightUI") != std::string::npos || waiting->find("LotteryUI") != std::string::npos);
    if (!toFightOrLottery) {
      if (!waiting || waiting->empty()) return;
      BaseUI* ui = FindExistingUI(waiting->c_str());
      if (ui == nullptr) return;
      if (Contains(readyOpenUIList, ui)) {
        SetScreenVisible(ui, true);
      } else if (IsNamed(ui, "MainIconUI")) {
        SetScreenVisible(ui, true);
        ports.ShowHideAndShowItemButton();
      }
      return;
    }
  }
  sortReadyList();
  if (readyOpenUIList.empty()) {
    // Run never gets here with an empty queue. The stage handler does, when a return to the main
    // stage begins while the fight is still the current stage, and that is when a reward put aside
    // is shown.
    if (guiding || !StageMgr::Instance().IsInGameStage(eGS_Fight)) return;
    if (!secondBufferList.empty()) SetScreenVisible(secondBufferList.front(), true);
    addTimeValue = 0.0f;
    return;
  }
  SetScreenVisible(readyOpenUIList.front(), true);
  addTimeValue = 0.0f;
}

void MainSceneOpenUIMgr::OnCloseUIAction(BaseUI* _ui) {
  if (readyOpenUIList.empty()) return;
  // Sorted before the next screen is picked, so one queued late with a higher priority goes ahead
  // of those already waiting.
  sortReadyList();
  const bool removed = Contains(readyOpenUIList, _ui);
  std::erase(readyOpenUIList, _ui);
  if (removed && !readyOpenUIList.empty()) {
    SetScreenVisible(readyOpenUIList.front(), true);
    return;
  }
  if (!secondBufferList.empty()) std::erase(secondBufferList, _ui);
  // Reached when this close left the queue empty or the closed screen was not in it.
  if (!secondBufferList.empty() && !StageMgr::Instance().IsInGameStage(eGS_Fight)) {
    SetScreenVisible(secondBufferList.front(), true);
  }
}

// Bound to the start of the switch, so the stage manager can still report the stage being left.
// The tower talk is erased before openUI, which could otherwise show it.
void MainSceneOpenUIMgr::OnSwitchGameStageSuccessAction(eGameStage _target, eGameStage) {
  if (_target != eGS_Main) return;
  if (!MainUIPorts::Instance().IsInRuneTowerFight()) {
    if (BaseUI* tower = FindExistingUI("RuneTowerNpcTalkUI")) std::erase(readyOpenUIList, tower);
  }
  openUI(eGS_Main);
}
