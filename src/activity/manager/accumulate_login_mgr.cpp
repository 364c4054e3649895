/*
 * Mirrors a login count and a list of claimed ids from the server. The push handler overwrites
 * both and then raises OnInfoUpdateAction, while the claim answer is handed on through
 * OnRewardResAction without touching them. A listener that reacts to the answer therefore still
 * reads the old list until the next push.
 */
#include "activity/manager/accumulate_login_mgr.h"

#include <algorithm>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void AccumulateLoginMgr::Init() {
  HOTFIX_VOID(AccumulateLoginMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_ACCUMULATE_LOGIN_SYNC, this, &AccumulateLoginMgr::onLoginSync);
  net.RegMsgAction(MSG_ACCUMULATE_LOGIN_REWARD_RES, this, &AccumulateLoginMgr::onGetRewardRes);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &AccumulateLoginMgr::OnDisConnecAction);
}

void AccumulateLoginMgr::Release() {
  HOTFIX_VOID(AccumulateLoginMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_ACCUMULATE_LOGIN_SYNC, this, &AccumulateLoginMgr::onLoginSync);
  net.UnRegMsgAction(MSG_ACCUMULATE_LOGIN_REWARD_RES, this, &AccumulateLoginMgr::onGetRewardRes);
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &AccumulateLoginMgr::OnDisConnecAction);
}

void AccumulateLoginMgr::GetRewardReq(std::uint32_t _cfgId) {
  HOTFIX_VOID(AccumulateLoginMgr, GetRewardReq, _cfgId);
  pb::MsgAccumulateLoginRewardReq req;
  req.set_cfgid(_cfgId);
  NetMgr::Instance().SendMsg(MSG_ACCUMULATE_LOGIN_REWARD_REQ, req);
}

// False before the first push and after a disconnect, since the list is then empty; id 3 turns
// true only once a push lists it.
bool AccumulateLoginMgr::IsGetRwd(std::uint32_t _rwdId) const {
  return std::find(getRwdIdList.begin(), getRwdIdList.end(), _rwdId) != getRwdIdList.end();
}

void AccumulateLoginMgr::onLoginSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgAccumulateLoginSync>(data, "accumulated login", "state push");
  if (!sync) return;
  // Both values are in place before the event, so a listener doesn't see a new count beside an old
  // list.
  loginCnt = sync->logincnt();
  getRwdIdList.assign(sync->getrwdid().begin(), sync->getrwdid().end());
  OnInfoUpdateAction.Invoke();
}

void AccumulateLoginMgr::onGetRewardRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgAccumulateLoginRewardRes>(data, "accumulated login", "claim answer");
  if (!res) return;
  OnRewardResAction.Invoke(*res);
}

void AccumulateLoginMgr::OnDisConnecAction() {
  loginCnt = 0;
  getRwdIdList.clear();
}
