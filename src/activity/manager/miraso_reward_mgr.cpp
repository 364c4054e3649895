/*
 * Turns two server pushes into one stored flag and two events without arguments. A state push sets
 * the flag before raising its event, so listeners already read the new value through the getter.
 * The purchase push is parsed only as a check and leaves the flag alone. Init and Release mirror
 * each other's registrations.
 */
#include "activity/manager/miraso_reward_mgr.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/charge.pb.h"
#include "proto/msg_types.h"
#include "proto/welfare.pb.h"

void MirasoRewardMgr::Init() {
  HOTFIX_VOID(MirasoRewardMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_CHARGE_MIRASOREWARD_INFO_SYNC, this, &MirasoRewardMgr::onChargeMirasoSync);
  net.RegMsgAction(MSG_MIRASO_REWARD_INFO_SYNC, this, &MirasoRewardMgr::onInfoSync);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &MirasoRewardMgr::OnDisConnecAction);
}

void MirasoRewardMgr::Release() {
  HOTFIX_VOID(MirasoRewardMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_CHARGE_MIRASOREWARD_INFO_SYNC, this, &MirasoRewardMgr::onChargeMirasoSync);
  net.UnRegMsgAction(MSG_MIRASO_REWARD_INFO_SYNC, this, &MirasoRewardMgr::onInfoSync);
  // Instance is reached only after HasInstance, so a release without a login manager skips the
  // removal.
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &MirasoRewardMgr::OnDisConnecAction);
}

void MirasoRewardMgr::onChargeMirasoSync(NetMsgData data) {
  if (!ParseOrLog<pb::MsgChargeMirasoRewardInfoSync>(data, "partner offer", "purchase push")) return;
  OnChargeMirasoRewordAction.Invoke();
}

void MirasoRewardMgr::onInfoSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgMirasoRewardInfoSync>(data, "partner offer", "state push");
  if (!sync) return;
  isTodayBuyed = sync->istodaybuyed();
  OnInfoUpdateAction.Invoke();
}

// Raises no event, so a screen notices the reset only when it reads the flag again.
void MirasoRewardMgr::OnDisConnecAction() { isTodayBuyed = false; }
