/*
 * Holds the last pushed state in three fields that change together: a push that parses overwrites
 * them all, and a disconnect resets them all. Init registers two message handlers and the
 * disconnect handler, which Release removes again with the same arguments. Claims and their
 * answers pass through without touching the fields.
 */
#include "activity/manager/daily_pay_reward_mgr.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "proto/pay_activity.pb.h"

void DailyPayRewardMgr::Init() {
  HOTFIX_VOID(DailyPayRewardMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_DAILYPAYREWARD_INFO_SYNC, this, &DailyPayRewardMgr::OnInfoSync);
  net.RegMsgAction(MSG_DAILYPAYREWARD_GETREWARD_RES, this, &DailyPayRewardMgr::OnGetRewardRes);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &DailyPayRewardMgr::OnDisConnecAction);
}

void DailyPayRewardMgr::Release() {
  HOTFIX_VOID(DailyPayRewardMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_DAILYPAYREWARD_INFO_SYNC, this, &DailyPayRewardMgr::OnInfoSync);
  net.UnRegMsgAction(MSG_DAILYPAYREWARD_GETREWARD_RES, this, &DailyPayRewardMgr::OnGetRewardRes);
  // Skipped when the login manager does not exist, so Release never asks for a missing instance.
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &DailyPayRewardMgr::OnDisConnecAction);
}

void DailyPayRewardMgr::GetRewardReq(std::uint32_t rwdId) {
  HOTFIX_VOID(DailyPayRewardMgr, GetRewardReq, rwdId);
  pb::MsgDailyPayRewardGetRewardReq req;
  req.set_rwdid(rwdId);
  NetMgr::Instance().SendMsg(MSG_DAILYPAYREWARD_GETREWARD_REQ, req);
}

void DailyPayRewardMgr::OnInfoSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgDailyPayRewardInfoSync>(data, "daily pay", "state push");
  // A push that cannot be parsed keeps the previous state and stays silent.
  if (!sync) return;
  getRwdIdList.assign(sync->getrwdid().begin(), sync->getrwdid().end());
  todayPay = sync->istodaypay();
  totalPayCnt = sync->totalpaycnt();
  // Comes last, so listeners reading the getters find all three values from the same push.
  OnInfoUpdateAction.Invoke();
}

void DailyPayRewardMgr::OnGetRewardRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgDailyPayRewardGetRewardRes>(data, "daily pay", "claim answer");
  if (!res) return;
  onGetDailyPayRewardAction.Invoke(res->rwdid());
}

// Resets the state without raising the update event.
void DailyPayRewardMgr::OnDisConnecAction() {
  todayPay = 0;
  totalPayCnt = 0;
  getRwdIdList.clear();
}
