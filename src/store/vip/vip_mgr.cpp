/*
 * Holds the VIP state from the server and passes changes on as events. A state push replaces all
 * three fields before OnVipChangeAction fires, so listeners read a complete state. A box answer
 * only forwards its level: the claimed list changes with the next state push.
 */
#include "store/vip/vip_mgr.h"

#include <algorithm>

#include "config/tables/charge_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/charge.pb.h"
#include "proto/msg_types.h"

void VipMgr::Init() {
  HOTFIX_VOID(VipMgr, Init);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &VipMgr::OnDisConnecAction);
  NetMgr::Instance().RegMsgAction(MSG_VIP_INFO_SYNC, this, &VipMgr::onVipInfoSync);
  NetMgr::Instance().RegMsgAction(MSG_VIP_GETBOXRWD_RES, this, &VipMgr::onVipGetBoxRwdRes);
}

void VipMgr::Release() {
  HOTFIX_VOID(VipMgr, Release);
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &VipMgr::OnDisConnecAction);
  NetMgr::Instance().UnRegMsgAction(MSG_VIP_INFO_SYNC, this, &VipMgr::onVipInfoSync);
  NetMgr::Instance().UnRegMsgAction(MSG_VIP_GETBOXRWD_RES, this, &VipMgr::onVipGetBoxRwdRes);
}

const VipConfig* VipMgr::GetCurVipCfg() const {
  HOTFIX_RET(VipMgr, GetCurVipCfg);
  const VipConfigMgr& table = VipConfigMgr::Instance();
  // With rows 0 to 2, level 5 has no row and gets the first one.
  if (const VipConfig* row = table.GetConfig(vipType, false)) return row;
  return table.GetFirstConfig();
}

bool VipMgr::IsGetBoxRwd(std::uint32_t _vipType) const {
  return std::find(getVipBoxRwdList.begin(), getVipBoxRwdList.end(), _vipType) != getVipBoxRwdList.end();
}

void VipMgr::GetBoxRwdReq(std::uint32_t _vipType) {
  HOTFIX_VOID(VipMgr, GetBoxRwdReq, _vipType);
  pb::MsgVipGetBoxRwdReq req;
  req.set_viptype(_vipType);
  NetMgr::Instance().SendMsg(MSG_VIP_GETBOXRWD_REQ, req);
}

void VipMgr::onVipInfoSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgVipInfoSync>(data, "vip", "state push");
  // A push that cannot be parsed leaves the old state in place and fires nothing.
  if (!sync) return;
  vipType = sync->viptype();
  totalPayNumber = sync->totalpaynumber();
  // Replaces the list instead of adding to it, so a push has to carry every claimed box.
  getVipBoxRwdList.assign(sync->getvipboxrwd().begin(), sync->getvipboxrwd().end());
  OnVipChangeAction.Invoke();
}

void VipMgr::onVipGetBoxRwdRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgVipGetBoxRwdRes>(data, "vip", "box answer");
  if (!res) return;
  OnGetBoxRwdAction.Invoke(res->viptype());
}

void VipMgr::OnDisConnecAction() {
  // No event fires here, so listeners are not told of the reset.
  vipType = 0;
  totalPayNumber = 0.0f;
  getVipBoxRwdList.clear();
}
