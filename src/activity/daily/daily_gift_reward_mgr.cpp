/*
 * Relays two server pushes to listeners and keeps the id list carried by one of them. The
 * received-gifts push overwrites rwdIdList and then raises OnInfoUpdateAction without arguments,
 * so listeners read the list back through IsHaveGetRwd or RewardIdList. The charge push only hands
 * its gift id on as the event's argument.
 */
#include "activity/daily/daily_gift_reward_mgr.h"

#include <algorithm>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/charge.pb.h"
#include "proto/msg_types.h"
#include "proto/welfare.pb.h"

void DailyGiftRewardMgr::Init() {
  HOTFIX_VOID(DailyGiftRewardMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_CHARGE_DAILYGIFT_INFO_SYNC, this, &DailyGiftRewardMgr::OnChargeDailyGiftInfoSync);
  net.RegMsgAction(MSG_DAILYGIFTREWARD_INFO_SYNC, this, &DailyGiftRewardMgr::OnDailyGiftRewardInfoSync);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &DailyGiftRewardMgr::OnDisConnecAction);
}

void DailyGiftRewardMgr::Release() {
  HOTFIX_VOID(DailyGiftRewardMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_CHARGE_DAILYGIFT_INFO_SYNC, this, &DailyGiftRewardMgr::OnChargeDailyGiftInfoSync);
  net.UnRegMsgAction(MSG_DAILYGIFTREWARD_INFO_SYNC, this, &DailyGiftRewardMgr::OnDailyGiftRewardInfoSync);
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &DailyGiftRewardMgr::OnDisConnecAction);
}

bool DailyGiftRewardMgr::IsHaveGetRwd(std::uint32_t rwdId) const {
  return std::find(rwdIdList.begin(), rwdIdList.end(), rwdId) != rwdIdList.end();
}

void DailyGiftRewardMgr::OnChargeDailyGiftInfoSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgChargeDailyGiftInfoSync>(data, "daily gift", "charge gift push");
  // A failed parse raises no event, and in the handler below keeps the old list.
  if (!sync) return;
  OnChargeDailyGiftInfoResAction.Invoke(sync->dailygiftid());
}

void DailyGiftRewardMgr::OnDailyGiftRewardInfoSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgDailyGiftRewardInfoSync>(data, "daily gift", "received gifts push");
  if (!sync) return;
  // Replaces, never merges: with 3 and 5 held, a push of 5 and 8 leaves 5 and 8.
  rwdIdList.assign(sync->rwdid().begin(), sync->rwdid().end());
  OnInfoUpdateAction.Invoke();
}

// RewardIdList hands out a reference to this vector, so a caller still holding it sees it empty
// afterwards.
void DailyGiftRewardMgr::OnDisConnecAction() { rwdIdList.clear(); }
