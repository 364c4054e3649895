/*
 * Tracks claimed level rows in a single list that is replaced by each parsed push and emptied on
 * disconnect. The player's level is not known here, so a false from the query means only that the
 * row is not listed as claimed, not that it can be claimed. Init must run before any push can be
 * heard.
 */
#include "activity/manager/level_reward_mgr.h"

#include <algorithm>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void LevelRewardMgr::Init() {
  HOTFIX_VOID(LevelRewardMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_LEVEL_REWARD_INFO_SYNC, this, &LevelRewardMgr::onInfoSync);
  net.RegMsgAction(MSG_LEVEL_REWARD_GETREWARD_RES, this, &LevelRewardMgr::onGetRewardRes);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &LevelRewardMgr::OnDisConnecAction);
}

void LevelRewardMgr::Release() {
  HOTFIX_VOID(LevelRewardMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_LEVEL_REWARD_INFO_SYNC, this, &LevelRewardMgr::onInfoSync);
  net.UnRegMsgAction(MSG_LEVEL_REWARD_GETREWARD_RES, this, &LevelRewardMgr::onGetRewardRes);
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &LevelRewardMgr::OnDisConnecAction);
}

void LevelRewardMgr::GetRewardReq(std::uint32_t _cfgId) {
  HOTFIX_VOID(LevelRewardMgr, GetRewardReq, _cfgId);
  pb::MsgLevelRewardGetRewardReq req;
  req.set_cfgid(_cfgId);
  NetMgr::Instance().SendMsg(MSG_LEVEL_REWARD_GETREWARD_REQ, req);
}

bool LevelRewardMgr::IsGetRwd(std::uint32_t _cfgId) const {
  return std::find(getRwdIdList.begin(), getRwdIdList.end(), _cfgId) != getRwdIdList.end();
}

void LevelRewardMgr::onInfoSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgLevelRewardInfoSync>(data, "level reward", "state push");
  if (!sync) return;
  // The push is a full list and not an addition: with 1 and 2 stored, a push of 2 and 3 leaves 2
  // and 3, and row 1 reads as unclaimed.
  getRwdIdList.assign(sync->getrwdid().begin(), sync->getrwdid().end());
  OnInfoUpdateAction.Invoke();
}

void LevelRewardMgr::onGetRewardRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgLevelRewardGetRewardRes>(data, "level reward", "claim answer");
  if (!res) return;
  OnRewardResAction.Invoke(*res);
}

// Raises no update event, so listeners are not told that the list was emptied.
void LevelRewardMgr::OnDisConnecAction() { getRwdIdList.clear(); }
