/*
 * Keeps the last state the server pushed for this reward and answers lookups from it. Init hooks
 * up two message handlers and the disconnect handler, and Release takes the same three off. A push
 * replaces both fields before the update event fires, so listeners reading IsGetRwd or
 * GetCostDiamond inside it see the new state. A claim answer leaves the list alone.
 */
#include "activity/daily/daily_diamond_rwd_mgr.h"

#include <algorithm>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "proto/pay_activity.pb.h"

void DailyDiamondRwdMgr::Init() {
  HOTFIX_VOID(DailyDiamondRwdMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_DAILYDIAMOND_REWARD_INFO_SYNC, this, &DailyDiamondRwdMgr::OnInfoSync);
  net.RegMsgAction(MSG_DAILYDIAMOND_REWARD_GET_RWD_RES, this, &DailyDiamondRwdMgr::OnGetRwdRes);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &DailyDiamondRwdMgr::OnDisConnecAction);
}

void DailyDiamondRwdMgr::Release() {
  HOTFIX_VOID(DailyDiamondRwdMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_DAILYDIAMOND_REWARD_INFO_SYNC, this, &DailyDiamondRwdMgr::OnInfoSync);
  net.UnRegMsgAction(MSG_DAILYDIAMOND_REWARD_GET_RWD_RES, this, &DailyDiamondRwdMgr::OnGetRwdRes);
  // Guards against the login singleton being gone already when this runs.
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &DailyDiamondRwdMgr::OnDisConnecAction);
}

// False for every id until a push has filled the list.
bool DailyDiamondRwdMgr::IsGetRwd(std::uint32_t rwdId) const {
  return std::find(getRwdIdList.begin(), getRwdIdList.end(), rwdId) != getRwdIdList.end();
}

void DailyDiamondRwdMgr::OnInfoSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgDailyDiamondRewardInfoSync>(data, "daily diamonds", "state push");
  if (!sync) return;
  costDiamond = sync->costdiamond();
  getRwdIdList.assign(sync->getrwdcfgid().begin(), sync->getrwdcfgid().end());
  OnInfoUpdateAction.Invoke();
}

void DailyDiamondRwdMgr::OnGetRwdRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgDailyDiamondRewardGetRwdRes>(data, "daily diamonds", "claim answer");
  if (!res) return;
  OnGetRewardAction.Invoke(res->rwdcfgid());
}

// Raises no event, so listeners are not told of the reset.
void DailyDiamondRwdMgr::OnDisConnecAction() {
  costDiamond = 0;
  getRwdIdList.clear();
}
