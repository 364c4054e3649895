/*
 * Turns stage changes, level changes and completed purchases into role-data events. Init hooks the
 * three handlers to their sources, each handler picks an event type, and GameEvent passes it to
 * the channel's SDK manager, or drops it if there is none. The object registers itself as owner,
 * so its destructor has to remove it from the sources that still exist.
 */
#include "sdk/logic/tirq_sdk_ad_mgr.h"
#include "core/util/hotfix_hook.h"

#include "sdk/channel/sdk_mgr.h"
#include "sdk/framework/tirq_singleton.h"
#include "sdk/logic/tirq_sdk_logic_host.h"

namespace TirqSDKFrameWork {

TirqSDKADMgr::~TirqSDKADMgr() {
  if (!subscribed) return;
  // Asking hasInstance() first matters because instance() would create a new manager during
  // teardown merely to unsubscribe from it.
  if (_TirqSingleton<TirqSDKToGameProtocolMgr>::hasInstance()) {
    _TirqSingleton<TirqSDKToGameProtocolMgr>::instance().sdk2GCSID006CompletedPurchasedDelegate.RemoveOwner(this);
  }
  if (StageMgr::HasInstance()) StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveOwner(this);
  if (TirqSDKLogicHost::HasInstance()) TirqSDKLogicHost::Instance().OnPlayerLevChangeAction.RemoveOwner(this);
}

void TirqSDKADMgr::Init() {
  HOTFIX_VOID(TirqSDKADMgr, Init);
  if (subscribed) return;
  subscribed = true;
  _TirqSingleton<TirqSDKToGameProtocolMgr>::instance().sdk2GCSID006CompletedPurchasedDelegate.Add(
      this, &TirqSDKADMgr::_sdkToGameCompletedPurchase);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &TirqSDKADMgr::_onSwitchGameStageSuccessAction);
  TirqSDKLogicHost::Instance().OnPlayerLevChangeAction.Add(this, &TirqSDKADMgr::_onPlayerLevChange);
}

void TirqSDKADMgr::GameEvent(TirqSDKEnumADGameEventType eventType, const std::string& sdkProductId,
                             const std::string& rmbMoney, const std::string& usMoney, const std::string& extInfo) {
  HOTFIX_VOID(TirqSDKADMgr, GameEvent, eventType, sdkProductId, rmbMoney, usMoney, extInfo);
  PlovFramework::SDKMgr* mgr = PlovFramework::SDKMgr::Instance();
  if (mgr != nullptr) mgr->SubmitRoleData(eventType, sdkProductId, rmbMoney, usMoney, extInfo);
}

void TirqSDKADMgr::_sdkToGameCompletedPurchase(const TirqSDKReturn_CompletedPurchased& record) {
  HOTFIX_VOID(TirqSDKADMgr, _sdkToGameCompletedPurchase, record);
  // Fields missing from the record are sent as empty strings, so the event goes out even for an
  // incomplete one.
  GameEvent(TirqSDKEnumADGameEventType::GE_PURCHASED, record.sdkProductId.value_or(""), record.rmbMoney.value_or(""),
            record.usMoney.value_or(""), record.sdkExtInfo.value_or(""));
}

void TirqSDKADMgr::_onSwitchGameStageSuccessAction(eGameStage current, eGameStage last) {
  HOTFIX_VOID(TirqSDKADMgr, _onSwitchGameStageSuccessAction, current, last);
  // Reaching the login stage counts as a logout unless the game has just launched, when nobody was
  // logged in yet.
  if (current == eGS_Login) {
    if (last != eGS_Launch) GameEvent(TirqSDKEnumADGameEventType::GE_LOGOUT, "", "", "", "");
    return;
  }
  // Coming from role selection sends two events, the server login and then the role creation;
  // coming straight from login sends only the first. Entering the main stage from elsewhere sends
  // none.
  if (current == eGS_Main && (last == eGS_Login || last == eGS_SelectRole)) {
    GameEvent(TirqSDKEnumADGameEventType::GE_LOGINGAMESERVERSUC, "", "", "", "");
    if (last == eGS_SelectRole) GameEvent(TirqSDKEnumADGameEventType::GE_CREATEROLE, "", "", "", "");
  }
}

void TirqSDKADMgr::_onPlayerLevChange(std::uint32_t toLv) {
  HOTFIX_VOID(TirqSDKADMgr, _onPlayerLevChange, toLv);
  // The level is stored before the event is sent. Without account info the event still goes out.
  if (TirqSDKAccountInfo* account = TirqSDKLogicHost::Instance().Host().GetAccountInfo()) account->roleLevel = toLv;
  GameEvent(TirqSDKEnumADGameEventType::GE_UPLEVEL, "", "", "", "");
}

}  // namespace TirqSDKFrameWork
