/*
 * Mirrors the server's claimed rows in one id list: a push that parses replaces it, a disconnect
 * empties it, and queries search it. Init ties two message handlers and the disconnect handler to
 * this object, and Release has to undo the same three. A claim request leaves the list alone.
 */
#include "activity/manager/charge_reward_mgr.h"

#include <algorithm>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void ChargeRewardMgr::Init() {
  HOTFIX_VOID(ChargeRewardMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_CHARGE_REWARD_INFO_SYNC, this, &ChargeRewardMgr::onInfoSync);
  net.RegMsgAction(MSG_CHARGE_REWARD_GETREWARD_RES, this, &ChargeRewardMgr::onGetRewardRes);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &ChargeRewardMgr::OnDisConnecAction);
}

void ChargeRewardMgr::Release() {
  HOTFIX_VOID(ChargeRewardMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_CHARGE_REWARD_INFO_SYNC, this, &ChargeRewardMgr::onInfoSync);
  net.UnRegMsgAction(MSG_CHARGE_REWARD_GETREWARD_RES, this, &ChargeRewardMgr::onGetRewardRes);
  // Release can run when no login manager exists; the check avoids asking for one.
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &ChargeRewardMgr::OnDisConnecAction);
}

bool ChargeRewardMgr::IsGetReward(std::uint32_t _cfgId) const {
  return std::find(getRwdIdList.begin(), getRwdIdList.end(), _cfgId) != getRwdIdList.end();
}

void ChargeRewardMgr::GetRewardReq(std::uint32_t _cfgId) {
  HOTFIX_VOID(ChargeRewardMgr, GetRewardReq, _cfgId);
  pb::MsgChargeRewardGetRewardReq req;
  req.set_cfgid(_cfgId);
  NetMgr::Instance().SendMsg(MSG_CHARGE_REWARD_GETREWARD_REQ, req);
}

void ChargeRewardMgr::onInfoSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgChargeRewardInfoSync>(data, "charge reward", "state push");
  // A message that fails to parse leaves the old list standing and raises no event.
  if (!sync) return;
  getRwdIdList.assign(sync->getrwdid().begin(), sync->getrwdid().end());
  // Raised after the list is replaced, so listeners that call IsGetReward see the new claims.
  OnInfoUpdateAction.Invoke();
}

void ChargeRewardMgr::onGetRewardRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgChargeRewardGetRewardRes>(data, "charge reward", "claim answer");
  if (!res) return;
  OnRewardResAction.Invoke(*res);
}

// Raises no update event.
void ChargeRewardMgr::OnDisConnecAction() { getRwdIdList.clear(); }
