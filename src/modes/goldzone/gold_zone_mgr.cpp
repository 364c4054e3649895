/*
 * Mirrors the server's view of the gold zone and sends the enter and exit requests. Being in the
 * zone means that goldZoneCfg is set: requests never change it, while an info push sets or clears
 * it and an exit reply or a lost connection clears it. The info and exit handlers update the state
 * before they raise their event, so listeners read the new values. Pushes arrive only between Init
 * and Release, and Release keeps the state and the farewell object.
 */
#include "modes/goldzone/gold_zone_mgr.h"

#include "config/tables/gym_config.h"
#include "core/services/login_events.h"
#include "core/util/hotfix_hook.h"
#include "net/manager/msg_sender.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"

void GoldZoneMgr::Init() {
  HOTFIX_VOID(GoldZoneMgr, Init);
  if (initialised) return;
  initialised = true;
  if (!leaveAction) leaveAction = std::make_unique<FieldLeaveAction>("GoldZone_Leave");
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &GoldZoneMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_GOLDZONE_INFO_SYNC, this, &GoldZoneMgr::onGoldZoneInfoSync);
  net.RegMsgAction(MSG_GOLDZONE_EXIT_RES, this, &GoldZoneMgr::onGoldZoneExitSync);
  net.RegMsgAction(MSG_GOLDZONE_AUTOFIGHT_RES, this, &GoldZoneMgr::onAutoFightRes);
}

void GoldZoneMgr::Release() {
  HOTFIX_VOID(GoldZoneMgr, Release);
  if (!initialised) return;
  initialised = false;
  // The handlers go too: a second Init would otherwise handle every push twice.
  if (LoginEventsHost::HasInstance()) {
    LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &GoldZoneMgr::OnDisConnecAction);
  }
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_GOLDZONE_INFO_SYNC, this, &GoldZoneMgr::onGoldZoneInfoSync);
  net.UnRegMsgAction(MSG_GOLDZONE_EXIT_RES, this, &GoldZoneMgr::onGoldZoneExitSync);
  net.UnRegMsgAction(MSG_GOLDZONE_AUTOFIGHT_RES, this, &GoldZoneMgr::onAutoFightRes);
}

void GoldZoneMgr::EnterReq(std::uint32_t cfgId, bool isUseItem) {
  HOTFIX_VOID(GoldZoneMgr, EnterReq, cfgId, isUseItem);
  if (IsInGoldStoneZone() || GoldZoneConfigMgr::Instance().GetConfig(cfgId) == nullptr) return;
  pb::MsgGoldZoneEnterReq req;
  req.set_id(cfgId);
  req.set_isuseitem(isUseItem);
  SendMsgThrough(sender, MSG_GOLDZONE_ENTER_REQ, req);
}

void GoldZoneMgr::Exit() {
  HOTFIX_VOID(GoldZoneMgr, Exit);
  if (!IsInGoldStoneZone()) return;
  SendMsgThrough(sender, MSG_GOLDZONE_EXIT_REQ, pb::MsgGoldStoneZoneExitReq());
}

void GoldZoneMgr::onGoldZoneInfoSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgGoldZoneInfoSync>(_data, "gold zone", "state push");
  if (!msg) return;
  todayFightCnt = msg->todayentercnt();
  isEntered = msg->isentered();
  // Id 0 means outside every zone. The shared pointer keeps the row alive even if the table drops
  // it meanwhile.
  goldZoneCfg = msg->id() == 0 ? nullptr : GoldZoneConfigMgr::Instance().GetSharedConfig(msg->id());
  // Each push carries the whole list and replaces the old one: {301, 302} followed by an empty
  // push leaves nothing.
  winNpcIdList.assign(msg->winnpc().begin(), msg->winnpc().end());
  OnGoldZoneInfoAction.Invoke();
}

// The reply's body is not read, so a forced exit takes the same path as a requested one.
void GoldZoneMgr::onGoldZoneExitSync(NetMsgData /*_data*/) {
  goldZoneCfg.reset();
  winNpcIdList.clear();
  OnGoldZoneExitAction.Invoke();
  if (leaveAction) leaveAction->ShowLeaveAction();
}

void GoldZoneMgr::onAutoFightRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgGoldZoneAutoFightRes>(_data, "gold zone", "auto fight reply");
  if (!msg) return;
  OnAutoFightResAction.Invoke(*msg);
}

void GoldZoneMgr::OnDisConnecAction() {
  // The farewell's tips may never finish without the game: walking must not stay held.
  if (leaveAction) leaveAction->Cancel();
  // isEntered keeps its last reported value here, and no event is raised.
  winNpcIdList.clear();
  goldZoneCfg.reset();
  todayFightCnt = 0;
}
