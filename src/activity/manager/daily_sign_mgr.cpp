/*
 * Keeps a local copy of the sign-in state and passes the server's answers on to listeners. Init
 * subscribes three network handlers and one disconnect handler and Release removes the same four,
 * so a message added to one must be added to the other. Requests go out without a local check, and
 * queries read what the last parsed push stored or the cleared values.
 */
#include "activity/manager/daily_sign_mgr.h"

#include <algorithm>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void DailySignMgr::Init() {
  HOTFIX_VOID(DailySignMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_DAILY_SIGN_INFO_SYNC, this, &DailySignMgr::onDailySignSync);
  net.RegMsgAction(MSG_DAILY_SIGN_SIGN_RES, this, &DailySignMgr::onSignRwdSync);
  net.RegMsgAction(MSG_DAILY_SIGN_GETBOX_RES, this, &DailySignMgr::onGetBoxRes);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &DailySignMgr::OnDisConnecAction);
}

void DailySignMgr::Release() {
  HOTFIX_VOID(DailySignMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_DAILY_SIGN_INFO_SYNC, this, &DailySignMgr::onDailySignSync);
  net.UnRegMsgAction(MSG_DAILY_SIGN_SIGN_RES, this, &DailySignMgr::onSignRwdSync);
  net.UnRegMsgAction(MSG_DAILY_SIGN_GETBOX_RES, this, &DailySignMgr::onGetBoxRes);
  // Removed only while a login manager instance exists, so release does not depend on one still
  // being there.
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &DailySignMgr::OnDisConnecAction);
}

void DailySignMgr::SignReq() {
  HOTFIX_VOID(DailySignMgr, SignReq);
  NetMgr::Instance().SendMsg(MSG_DAILY_SIGN_SIGN_REQ, pb::MsgDailySignSignReq());
}

void DailySignMgr::GetBoxReq(std::uint32_t _cfgId) {
  HOTFIX_VOID(DailySignMgr, GetBoxReq, _cfgId);
  pb::MsgDailySignGetBoxReq req;
  req.set_cfgid(_cfgId);
  NetMgr::Instance().SendMsg(MSG_DAILY_SIGN_GETBOX_REQ, req);
}

bool DailySignMgr::IsGetBox(std::uint32_t _cfgId) const {
  // The optional is tested first because an empty one must not be dereferenced. With boxes 3 and 7
  // stored, 7 gives true and 5 gives false.
  return getBoxCfgIds && std::find(getBoxCfgIds->begin(), getBoxCfgIds->end(), _cfgId) != getBoxCfgIds->end();
}

void DailySignMgr::onDailySignSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgDailySignSync>(data, "daily sign", "state push");
  if (!sync) return;
  totalSign = sync->totalsign();
  isTodaySign = sync->istodaysign();
  // A pushed 0 is kept as 1 and a pushed 11 as 12, which leaves 0 for the cleared state.
  curMonth = sync->month() + 1;
  // The old list is dropped whole, so a box this push does not name no longer counts as opened.
  getBoxCfgIds.emplace(sync->getboxcfgid().begin(), sync->getboxcfgid().end());
  OnInfoUpdateAction.Invoke();
}

void DailySignMgr::onSignRwdSync(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgDailySignSignRes>(data, "daily sign", "sign answer");
  if (!res) return;
  OnSignResAction.Invoke(*res);
}

void DailySignMgr::onGetBoxRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgDailySignGetBoxRes>(data, "daily sign", "box answer");
  if (!res) return;
  OnGetBoxRes.Invoke(*res);
}

void DailySignMgr::OnDisConnecAction() {
  totalSign = 0;
  isTodaySign = false;
  curMonth = 0;
  getBoxCfgIds.reset();
}
