/*
 * Takes the pushed opening pages, keeps those whose function the player has unlocked, and hands
 * them to the page window one after another. A push refills the list and, once per connection,
 * starts a routine that waits for a quiet main screen before queueing each page. GetCurAdInfo
 * consumes the list through the shared index, and the routine stops when nothing is left. A
 * disconnect empties the list and allows a fresh start after the next login.
 */
#include "activity/outreach/open_game_ad_mgr.h"

#include "activity/outreach/open_game_ad_ui.h"
#include "config/tables/achievement_config.h"
#include "core/services/co_delegator.h"
#include "core/services/login_events.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "mainui/main_ui_ports.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void OpenGameADMgr::Init() {
  HOTFIX_VOID(OpenGameADMgr, Init);
  // The flag keeps a repeated Init from registering the handlers twice, and lets Release undo only
  // what Init did.
  if (subscribed) return;
  subscribed = true;
  NetMgr::Instance().RegMsgAction(MSG_OPEN_GAMEAD_SYNC, this, &OpenGameADMgr::onOpenGameAdSync);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &OpenGameADMgr::OnDisConnecAction);
}

void OpenGameADMgr::Release() {
  HOTFIX_VOID(OpenGameADMgr, Release);
  if (!subscribed) return;
  subscribed = false;
  NetMgr::Instance().UnRegMsgAction(MSG_OPEN_GAMEAD_SYNC, this, &OpenGameADMgr::onOpenGameAdSync);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &OpenGameADMgr::OnDisConnecAction);
  // The routine works on this object's members, so it must not run on after Release.
  engine::StopRoutine(handOut);
}

bool OpenGameADMgr::IsCanShow(const pb::MsgOpenGameADInfo* _info) {
  if (_info == nullptr) return false;
  const auto open = [](eFunctionTokenType func) { return FunctionTokenMgr::Instance().IsOpenSysFunc(func); };
  switch (_info->type()) {
    case 1: return open(eFunctionTokenType::eFTT_Store);
    case 2:
    case 3: return open(eFunctionTokenType::eFTT_Activity);
    case 4: return open(eFunctionTokenType::eFTT_LotteryEgg);
    // A type without a case of its own depends on no unlock and is shown.
    default: return true;
  }
}

const pb::MsgOpenGameADInfo* OpenGameADMgr::GetCurAdInfo() {
  if (!IsHaveAdHandle()) return nullptr;
  // Each call moves on to the next page. The pointer refers into openGameAdList and is valid only
  // until the next push or a disconnect clears it.
  return &openGameAdList[static_cast<std::size_t>(index++)];
}

void OpenGameADMgr::clear() {
  HOTFIX_VOID(OpenGameADMgr, clear);
  openGameAdList.clear();
  index = 0;
}

void OpenGameADMgr::OnDisConnecAction() {
  HOTFIX_VOID(OpenGameADMgr, OnDisConnecAction);
  clear();
  engine::StopRoutine(handOut);
  shownThisLogin = false;
}

void OpenGameADMgr::onOpenGameAdSync(NetMsgData data) {
  auto msg = ParseOrLog<pb::MsgOpenGameADSync>(data, "opening pages", "push");
  if (!msg) return;
  clear();
  // An empty push withdraws the pages still waiting, and the listeners are not called.
  if (msg->adinfos_size() == 0) return;
  std::vector<pb::MsgOpenGameADInfo> pushed(msg->adinfos().begin(), msg->adinfos().end());
  for (const pb::MsgOpenGameADInfo& info : pushed) {
    if (IsCanShow(&info)) openGameAdList.push_back(info);
  }
  // If the filter leaves nothing, the flag stays unset and a later push can still start the
  // routine. Once it is set, a further push only replaces the list, which a routine still waiting
  // picks up on its next frame.
  if (!shownThisLogin && IsHaveAdHandle()) {
    shownThisLogin = true;
    handOut = CoDelegator::Coroutine(handOutPagesCO());
  }
  // Listeners receive the full push, including pages the filter kept out of the list.
  OnAdNotifyAction.Invoke(pushed);
}

engine::Routine OpenGameADMgr::handOutPagesCO() {
  // Once the main screen is up. While the open queue holds the window the main-scene screens are
  // vetoed, so each next page waits for the window to close, and none comes over a screen the
  // player opened or a battle; the queue keeps its screens shut through a tutorial, so the pages
  // wait for its end.
  for (;;) {
    co_await engine::NextFrame();
    // Checked anew each frame, because a push may have emptied the list during the wait.
    if (!IsHaveAdHandle()) co_return;
    const BaseUI* mainScreen = FindExistingUI("MainIconUI");
    if (mainScreen == nullptr || !mainScreen->IsVisible() || MainUIPorts::Instance().IsGuiding()) continue;
    if (!MainSceneUIMgr::Instance().IsMainSceneUIVisible()) continue;
    OpenGameADUI* ui = OpenGameADUI::Instance();
    if (ui == nullptr) co_return;
    if (ui->IsVisible()) continue;
    if (!ui->QueueNextPage()) co_return;
  }
}
