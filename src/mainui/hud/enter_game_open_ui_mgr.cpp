/*
 * Keeps a queue of screens to offer after the player enters the world and opens them one at a
 * time. Entering the game fills the queue, Run polls until the main scene is ready and opens the
 * front screen, and from then on each close event removes the closed screen and opens the next. A
 * pending field-pet fight takes precedence and empties the queue. The isStart flag stops the
 * polling once the first screen has been opened, and entering again or disconnecting resets it.
 */
#include "mainui/hud/enter_game_open_ui_mgr.h"

#include <algorithm>

#include "config/tools/msg_cfg_tool.h"
#include "core/loop/game_process_mgr.h"
#include "core/loop/stage_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/time/time.h"
#include "login/login_mgr.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "mainui/main_ui_ports.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/ui_mgr.h"

void EnterGameOpenUIMgr::Init() {
  HOTFIX_VOID(EnterGameOpenUIMgr, Init);
  // The flag keeps a second Init from adding the handlers twice, which would run each of them
  // twice per event; Release clears it so that Init can subscribe again.
  if (subscribed) return;
  subscribed = true;
  UIMgr::Instance().OnCloseUIAction.Add(this, &EnterGameOpenUIMgr::OnCloseUIAction);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &EnterGameOpenUIMgr::OnDisConnecAction);
  GameProcessMgr::Instance().OnEnterMainGameAction.Add(this, &EnterGameOpenUIMgr::OnEnterMainGameAction);
}

void EnterGameOpenUIMgr::Release() {
  HOTFIX_VOID(EnterGameOpenUIMgr, Release);
  if (!subscribed) return;
  subscribed = false;
  UIMgr::Instance().OnCloseUIAction.Remove(this, &EnterGameOpenUIMgr::OnCloseUIAction);
  LoginMgr::Instance().OnDisConnecAction.Remove(this, &EnterGameOpenUIMgr::OnDisConnecAction);
  GameProcessMgr::Instance().OnEnterMainGameAction.Remove(this, &EnterGameOpenUIMgr::OnEnterMainGameAction);
}

void EnterGameOpenUIMgr::Run() {
  HOTFIX_VOID(EnterGameOpenUIMgr, Run);
  if (isStart || !StageMgr::Instance().IsMainSceneAndNoInSwitching()) return;
  BaseUI* box = FindExistingUI("MessageBoxUI");
  // While the question below is open, this check keeps Run from asking it again every frame,
  // because isStart stays false on that path.
  if (box != nullptr && box->IsVisible()) return;
  const MainUIPorts& ports = MainUIPorts::Instance();
  if (std::optional<FieldPetOffer> offer = ports.GetFieldPetOffer()) {
    // Offers queued on entry are discarded, not postponed: they do not come back after the answer,
    // unless the player enters again.
    baseUIList.clear();
    if (MessageBoxUI* msg = MessageBoxUI::Instance()) {
      // The callbacks hold their own shared pointer, so the port lives until the question is
      // answered, even if the registry's pointer changes meanwhile.
      const std::shared_ptr<IMainUIFieldPetPort> fieldPet = ports.fieldPet;
      msg->ShowMsgBoxUI(
          eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("FieldPet_IsContinueFight", offer->petLv, offer->petName),
          [fieldPet] { fieldPet->ContinueFight(true); }, [fieldPet] { fieldPet->ContinueFight(false); }, true);
    }
    return;
  }
  if (!IsHandleFinished() && ports.GetSceneConfig() != nullptr && MainSceneUIMgr::Instance().IsCanOpenUI()) {
    handle();
    isStart = true;
  }
}

// True means only that the queue is empty, so it also holds before anything has been queued.
bool EnterGameOpenUIMgr::IsHandleFinished() const {
  HOTFIX_RET(EnterGameOpenUIMgr, IsHandleFinished);
  return baseUIList.empty();
}

void EnterGameOpenUIMgr::handle() {
  HOTFIX_VOID(EnterGameOpenUIMgr, handle);
  if (!baseUIList.empty()) SetScreenVisible(baseUIList.front(), true);
}

void EnterGameOpenUIMgr::addBaseUI(BaseUI* _ui) {
  HOTFIX_VOID(EnterGameOpenUIMgr, addBaseUI, _ui);
  // Null and duplicates are dropped here, so callers may pass the result of a lookup directly, and
  // one screen cannot take two turns.
  if (_ui != nullptr && std::find(baseUIList.begin(), baseUIList.end(), _ui) == baseUIList.end()) baseUIList.push_back(_ui);
}

void EnterGameOpenUIMgr::clear() {
  HOTFIX_VOID(EnterGameOpenUIMgr, clear);
  // Resetting the time as well makes isShowEnterADUI answer true at the next entry, however long
  // ago the queue last finished.
  isStart = false;
  baseUIList.clear();
  lastTimeHandleOpenUI = 0.0f;
}

bool EnterGameOpenUIMgr::isShowEnterADUI() const {
  HOTFIX_RET(EnterGameOpenUIMgr, isShowEnterADUI);
  // Zero stands for no recorded time, as at the start and after clear().
  if (lastTimeHandleOpenUI <= 0.0f) return true;
  return engine::Time::realtimeSinceStartup() - lastTimeHandleOpenUI <= kOfferAgainSeconds;
}

void EnterGameOpenUIMgr::OnEnterMainGameAction() {
  HOTFIX_VOID(EnterGameOpenUIMgr, OnEnterMainGameAction);
  isStart = false;
  const MainUIPorts& ports = MainUIPorts::Instance();
  // Level 15 itself qualifies; 14 does not.
  if (!isShowEnterADUI() || ports.GetPlayerLevel() < kOfferLevel) return;
  UIMgr& mgr = UIMgr::Instance();
  // Both are made by type name when their classes exist (the activity screen is script code).
  if (!ports.IsGetAllFirstChargeRwd()) {
    addBaseUI(mgr.GetUI("FirstChargeRewardUI"));
  } else if (ports.IsShinyPetComeOffer()) {
    addBaseUI(mgr.GetUI("ShinyPetComeActivityUI"));
  }
}

void EnterGameOpenUIMgr::OnCloseUIAction(BaseUI* _ui) {
  if (!MainSceneUIMgr::Instance().IsAllRepedUIClose()) return;
  if (!IsHandleFinished()) {
    // With A and B queued, closing A leaves B at the front and handle() shows it. Closing a screen
    // that is not queued removes nothing, and the front is shown again.
    std::erase(baseUIList, _ui);
    handle();
  } else {
    lastTimeHandleOpenUI = engine::Time::realtimeSinceStartup();
  }
}

void EnterGameOpenUIMgr::OnDisConnecAction() {
  HOTFIX_VOID(EnterGameOpenUIMgr, OnDisConnecAction);
  clear();
}
