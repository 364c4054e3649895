/*
 * Caches whether the fund is bought and which rows are claimed, as one snapshot per push. The
 * purchase flag and the list are separate answers: neither query looks at the other field, so
 * callers combine them. Subscriptions last from Init to Release.
 */
#include "activity/manager/growth_fund_mgr.h"

#include <algorithm>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/charge.pb.h"
#include "proto/msg_types.h"

void GrowthFundMgr::Init() {
  HOTFIX_VOID(GrowthFundMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_GROWTHFUND_SYNC, this, &GrowthFundMgr::onInfoSync);
  net.RegMsgAction(MSG_GROWTHFUND_GETRWD_RES, this, &GrowthFundMgr::onGetRwdRes);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &GrowthFundMgr::OnDisConnecAction);
}

void GrowthFundMgr::Release() {
  HOTFIX_VOID(GrowthFundMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_GROWTHFUND_SYNC, this, &GrowthFundMgr::onInfoSync);
  net.UnRegMsgAction(MSG_GROWTHFUND_GETRWD_RES, this, &GrowthFundMgr::onGetRwdRes);
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &GrowthFundMgr::OnDisConnecAction);
}

bool GrowthFundMgr::IsGetRwdId(std::uint32_t _rwdId) const {
  return std::find(getRwdIdList.begin(), getRwdIdList.end(), _rwdId) != getRwdIdList.end();
}

// Does not look at isBuyed or the claimed list, so the request is sent even for a fund not bought
// or a row already claimed.
void GrowthFundMgr::GetGrowthFundRewardReq(std::uint32_t _rwdId) {
  HOTFIX_VOID(GrowthFundMgr, GetGrowthFundRewardReq, _rwdId);
  pb::MsgGrowthFundGetRwdReq req;
  req.set_rwdid(_rwdId);
  NetMgr::Instance().SendMsg(MSG_GROWTHFUND_GETRWD_REQ, req);
}

void GrowthFundMgr::onInfoSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgGrowthFundSync>(data, "growth fund", "state push");
  if (!sync) return;
  isBuyed = sync->isbuyed();
  // Replaces the contents of the same vector, so a reference from GetAllRwdId shows the new rows,
  // but iterators taken from it before the push are no longer valid.
  getRwdIdList.assign(sync->getrwdid().begin(), sync->getrwdid().end());
  OnInfoUpdateAction.Invoke();
}

void GrowthFundMgr::onGetRwdRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgGrowthFundGetRwdRes>(data, "growth fund", "claim answer");
  if (!res) return;
  OnGetRwdAction.Invoke(res->rwdid());
}

void GrowthFundMgr::OnDisConnecAction() {
  isBuyed = false;
  getRwdIdList.clear();
}
