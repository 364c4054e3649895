/*
 * Mirrors the server's day-pay state and turns its messages into events. A push travels through
 * the parser into the two fields and then to the update listeners, while a claim answer goes
 * straight to its own listeners. Release undoes each subscription made in Init.
 */
#include "activity/manager/day_pay_accumulate_mgr.h"

#include <algorithm>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "proto/pay_activity.pb.h"

void DayPayAccumulateMgr::Init() {
  HOTFIX_VOID(DayPayAccumulateMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_DAYPAYACCMULATE_SYNC, this, &DayPayAccumulateMgr::onInfoSync);
  net.RegMsgAction(MSG_DAYPAYACCMULATE_RES, this, &DayPayAccumulateMgr::onGetRwdRes);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &DayPayAccumulateMgr::OnDisConnecAction);
}

void DayPayAccumulateMgr::Release() {
  HOTFIX_VOID(DayPayAccumulateMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_DAYPAYACCMULATE_SYNC, this, &DayPayAccumulateMgr::onInfoSync);
  net.UnRegMsgAction(MSG_DAYPAYACCMULATE_RES, this, &DayPayAccumulateMgr::onGetRwdRes);
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &DayPayAccumulateMgr::OnDisConnecAction);
}

bool DayPayAccumulateMgr::IsGetBoxRwdId(std::uint32_t _rwdId) const {
  // An empty list gives false, so before the first push and after a disconnect no row counts as
  // claimed.
  return std::find(getRwdIdList.begin(), getRwdIdList.end(), _rwdId) != getRwdIdList.end();
}

// Sends the id as given: neither the amount paid nor the claimed list is checked here, so a caller
// that wants to hold back a repeated claim asks IsGetBoxRwdId first.
void DayPayAccumulateMgr::GetRwdReq(std::uint32_t _rwdId) {
  HOTFIX_VOID(DayPayAccumulateMgr, GetRwdReq, _rwdId);
  pb::MsgDayPayAccmulateReq req;
  req.set_rwdid(_rwdId);
  NetMgr::Instance().SendMsg(MSG_DAYPAYACCMULATE_REQ, req);
}

void DayPayAccumulateMgr::onInfoSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgDayPayAccmulateSync>(data, "day pay", "state push");
  // A push that does not parse leaves the previous state in place and raises no event.
  if (!sync) return;
  chargeNumber = sync->todaypaynumber();
  getRwdIdList.assign(sync->getrwdid().begin(), sync->getrwdid().end());
  OnInfoUpdateAction.Invoke();
}

void DayPayAccumulateMgr::onGetRwdRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgDayPayAccmulateRes>(data, "day pay", "claim answer");
  if (!res) return;
  OnGetRwdAction.Invoke(res->rwdid());
}

void DayPayAccumulateMgr::OnDisConnecAction() {
  chargeNumber = 0;
  getRwdIdList.clear();
}
