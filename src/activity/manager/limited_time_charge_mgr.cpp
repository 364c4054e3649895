/*
 * Receives the charged amount and the claimed rows and serves them to readers. Data flows one way,
 * from the network handlers to the fields and events, as the class has no method that sends a
 * request. Release removes the handlers but keeps the stored values, which only a disconnect
 * resets.
 */
#include "activity/manager/limited_time_charge_mgr.h"

#include <algorithm>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "proto/pay_activity.pb.h"

void LimitedTimeChargeMgr::Init() {
  HOTFIX_VOID(LimitedTimeChargeMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_LIMITEDTIME_CHARGE_INFO_SYNC, this, &LimitedTimeChargeMgr::onInfoSync);
  net.RegMsgAction(MSG_LIMITEDTIME_CHARGE_GET_RWD_RES, this, &LimitedTimeChargeMgr::onGetRwdRes);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &LimitedTimeChargeMgr::OnDisConnecAction);
}

void LimitedTimeChargeMgr::Release() {
  HOTFIX_VOID(LimitedTimeChargeMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_LIMITEDTIME_CHARGE_INFO_SYNC, this, &LimitedTimeChargeMgr::onInfoSync);
  net.UnRegMsgAction(MSG_LIMITEDTIME_CHARGE_GET_RWD_RES, this, &LimitedTimeChargeMgr::onGetRwdRes);
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &LimitedTimeChargeMgr::OnDisConnecAction);
}

bool LimitedTimeChargeMgr::IsGetRwd(std::uint32_t _rwdId) const {
  return std::find(getRwdIdList.begin(), getRwdIdList.end(), _rwdId) != getRwdIdList.end();
}

void LimitedTimeChargeMgr::onInfoSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgLimitedTimeChargeInfoSync>(data, "limited-time charge", "state push");
  if (!sync) return;
  // Converted to float to match GetChargeNumber; a float holds every whole amount exactly up to
  // 16777216.
  chargeNumber = static_cast<float>(sync->chargenumber());
  getRwdIdList.assign(sync->getrwdcfgid().begin(), sync->getrwdcfgid().end());
  OnInfoUpdateAction.Invoke();
}

void LimitedTimeChargeMgr::onGetRwdRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgLimitedTimeChargeGetRwdRes>(data, "limited-time charge", "claim answer");
  if (!res) return;
  // Passes on the row id alone, and IsGetRwd still gives the old result for it while listeners
  // run, unless a push has already listed the row.
  OnGetRewardAction.Invoke(res->rwdcfgid());
}

void LimitedTimeChargeMgr::OnDisConnecAction() {
  chargeNumber = 0.0f;
  getRwdIdList.clear();
}
