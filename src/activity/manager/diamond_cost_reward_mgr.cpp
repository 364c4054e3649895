/*
 * Holds the spending total and the claimed rows between server pushes, and offers them to callers
 * through plain reads. Only a parsed push or a disconnect changes the two fields; sending a claim
 * or hearing its answer does not. Init and Release must stay mirror images of each other.
 */
#include "activity/manager/diamond_cost_reward_mgr.h"

#include <algorithm>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void DiamondCostRewardMgr::Init() {
  HOTFIX_VOID(DiamondCostRewardMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_DIAMOND_REWARD_INFO_SYNC, this, &DiamondCostRewardMgr::onInfoSync);
  net.RegMsgAction(MSG_DIAMOND_REWARD_GETRWD_RES, this, &DiamondCostRewardMgr::onGetRewardRes);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &DiamondCostRewardMgr::OnDisConnecAction);
}

void DiamondCostRewardMgr::Release() {
  HOTFIX_VOID(DiamondCostRewardMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_DIAMOND_REWARD_INFO_SYNC, this, &DiamondCostRewardMgr::onInfoSync);
  net.UnRegMsgAction(MSG_DIAMOND_REWARD_GETRWD_RES, this, &DiamondCostRewardMgr::onGetRewardRes);
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &DiamondCostRewardMgr::OnDisConnecAction);
}

bool DiamondCostRewardMgr::IsGetReward(std::uint32_t _cfgId) const {
  // The search is linear and ignores order and duplicates: with rows 4, 2, 4 stored, 2 and 4 give
  // true and 3 gives false.
  return std::find(getRwdCfgIdList.begin(), getRwdCfgIdList.end(), _cfgId) != getRwdCfgIdList.end();
}

void DiamondCostRewardMgr::GetRewardReq(std::uint32_t _cfgId) {
  HOTFIX_VOID(DiamondCostRewardMgr, GetRewardReq, _cfgId);
  pb::MsgDiamondRewardGetRwdReq req;
  req.set_cfgid(_cfgId);
  NetMgr::Instance().SendMsg(MSG_DIAMOND_REWARD_GETRWD_REQ, req);
}

void DiamondCostRewardMgr::onInfoSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgDiamondRewardInfoSync>(data, "diamond cost reward", "state push");
  if (!sync) return;
  costDiamond = static_cast<std::int32_t>(sync->costdiamond());
  getRwdCfgIdList.assign(sync->getrwdcfgid().begin(), sync->getrwdcfgid().end());
  // Raised after both fields are written, so a listener that reads the manager sees the new total
  // together with the new rows.
  OnInfoUpdateAction.Invoke();
}

void DiamondCostRewardMgr::onGetRewardRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgDiamondRewardGetRwdRes>(data, "diamond cost reward", "claim answer");
  if (!res) return;
  // Listeners get a reference to the message parsed in this call, so they should copy whatever
  // they need later.
  OnRewardResAction.Invoke(*res);
}

void DiamondCostRewardMgr::OnDisConnecAction() {
  costDiamond = 0;
  getRwdCfgIdList.clear();
}
