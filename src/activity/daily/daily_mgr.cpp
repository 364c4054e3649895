/*
 * Fills two records from server messages, the task map and the activeness summary, and answers the
 * UI's questions from them. Each handler parses its message first; if that yields nothing, it
 * returns with no state changed and no event raised. The claimable checks join the stored
 * activeness with a box's config row, and the red point is worked out from those checks and the
 * task table on each call, so no derived flag needs to be kept in step. Init and Release must name
 * the same message and handler pairs.
 */
#include "activity/daily/daily_mgr.h"

#include <algorithm>

#include "config/tables/activity_reward_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "mainui/reward/reward_fly_event_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

namespace {

bool DailyHolds(const google::protobuf::RepeatedField<std::uint32_t>& ids, std::uint32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void DailyMgr::Init() {
  HOTFIX_VOID(DailyMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_DAILY_INFO_SYNC, this, &DailyMgr::OnDailyTaskSync);
  net.RegMsgAction(MSG_DAILY_GET_REWARD_RES, this, &DailyMgr::onDailyRewardRes);
  net.RegMsgAction(MSG_DAILY_GETRWDBOX_RES, this, &DailyMgr::onGetDailyRewardRes);
  net.RegMsgAction(MSG_DAILY_RWDINFO_SYNC, this, &DailyMgr::onDailyInfoSync);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &DailyMgr::OnDisConnecAction);
}

void DailyMgr::Release() {
  HOTFIX_VOID(DailyMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_DAILY_INFO_SYNC, this, &DailyMgr::OnDailyTaskSync);
  net.UnRegMsgAction(MSG_DAILY_GET_REWARD_RES, this, &DailyMgr::onDailyRewardRes);
  net.UnRegMsgAction(MSG_DAILY_GETRWDBOX_RES, this, &DailyMgr::onGetDailyRewardRes);
  net.UnRegMsgAction(MSG_DAILY_RWDINFO_SYNC, this, &DailyMgr::onDailyInfoSync);
  // The login manager is used only while it exists, so a Release that runs after it has gone skips
  // this removal.
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &DailyMgr::OnDisConnecAction);
}

void DailyMgr::GetRewardReq(std::uint32_t unId) {
  HOTFIX_VOID(DailyMgr, GetRewardReq, unId);
  pb::DailyRewardReq req;
  req.set_cfgid(unId);
  NetMgr::Instance().SendMsg(MSG_DAILY_GET_REWARD_REQ, req);
}

void DailyMgr::GetDailyRewardReq(std::uint32_t cfgId) {
  HOTFIX_VOID(DailyMgr, GetDailyRewardReq, cfgId);
  pb::MsgDailyGetRwdBoxReq req;
  req.set_cfgid(cfgId);
  NetMgr::Instance().SendMsg(MSG_DAILY_GETRWDBOX_REQ, req);
}

// The pointer reaches into the map. A later push for the same id overwrites the record in place,
// and a disconnect destroys it, so don't hold the pointer across messages.
const pb::DailyMsgInfo* DailyMgr::GetDailyMsgInfo(std::uint32_t id) const {
  const auto it = dailyInfoDict.find(id);
  return it != dailyInfoDict.end() ? &it->second : nullptr;
}

std::uint32_t DailyMgr::GetDayActiveness() const { return dailyRewardInfo ? dailyRewardInfo->todayactiveness() : 0u; }

std::uint32_t DailyMgr::GetWeekActiveness() const { return dailyRewardInfo ? dailyRewardInfo->weekactiveness() : 0u; }

bool DailyMgr::IsGetDailyReward(std::uint32_t cfgId) const {
  return dailyRewardInfo && DailyHolds(dailyRewardInfo->gettodayrwdboxid(), cfgId);
}

bool DailyMgr::IsGetWeeklyReward(std::uint32_t cfgId) const {
  return dailyRewardInfo && DailyHolds(dailyRewardInfo->getweekrwdboxid(), cfgId);
}

bool DailyMgr::IsCanGetDailyBox(std::uint32_t cfgId) const {
  HOTFIX_RET(DailyMgr, IsCanGetDailyBox, cfgId);
  if (IsGetDailyReward(cfgId)) return false;
  const DailyQuestRwdConfig* row = DailyQuestRwdConfigMgr::Instance().GetConfig(cfgId, false);
  // Reaching the need exactly is enough: with a need of 30, 30 passes and 29 fails. Activeness
  // reads 0 before the first push, so a box that needs 0 is claimable even then.
  return row != nullptr && GetDayActiveness() >= row->NeedActiveness;
}

bool DailyMgr::IsCanGetWeeklyBox(std::uint32_t cfgId) const {
  HOTFIX_RET(DailyMgr, IsCanGetWeeklyBox, cfgId);
  if (IsGetWeeklyReward(cfgId)) return false;
  // Daily and weekly boxes share one table and the row's box type is not checked here, so the
  // caller must pick the check that fits the id.
  const DailyQuestRwdConfig* row = DailyQuestRwdConfigMgr::Instance().GetConfig(cfgId, false);
  return row != nullptr && GetWeekActiveness() >= row->NeedActiveness;
}

bool DailyMgr::IsHaveTaskRedPoint() const {
  for (const DailyQuestRwdConfig* row : DailyQuestRwdConfigMgr::GetConfigByType(eActiveRewardBoxType::Daily)) {
    if (IsCanGetDailyBox(row->ID)) return true;
  }
  for (const DailyQuestRwdConfig* row : DailyQuestRwdConfigMgr::GetConfigByType(eActiveRewardBoxType::Weekly)) {
    if (IsCanGetWeeklyBox(row->ID)) return true;
  }
  for (const auto& [id, row] : DailyConfigMgr::Instance().config) {
    const pb::DailyMsgInfo* info = GetDailyMsgInfo(id);
    // A task without a pushed record can't light the point, even if its target is 0.
    if (info != nullptr && info->curparam1() >= row->Param1 && info->isgetreward() == 0) return true;
  }
  return false;
}

std::vector<RewardItem> DailyMgr::GetDailyRwdList(std::uint32_t dailyCfgId) {
  return RewardFlyEventMgr::GetDailyRwdList(dailyCfgId);
}

void DailyMgr::OnDailyTaskSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::DailyTaskSync>(data, "daily", "task push");
  if (!sync) return;
  // An id seen before is overwritten, so the last record wins when one push repeats an id.
  for (const pb::DailyMsgInfo& info : sync->dailyinfo()) dailyInfoDict[info.usid()] = info;
  // Raised once per push, after all its records are in, so listeners don't see a half-merged set.
  OnDailyUpdateAction.Invoke();
}

void DailyMgr::onDailyRewardRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::DailyRewardRes>(data, "daily", "task reward answer");
  if (!res) return;
  // The stored record still reads as unclaimed at this point; isgetreward changes only with a task
  // push.
  OnRewardResAction.Invoke(res->cfgid());
}

void DailyMgr::onGetDailyRewardRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgDailyGetRwdBoxRes>(data, "daily", "box answer");
  if (!res) return;
  OnDailyRewardResAction.Invoke(res->cfgid());
}

void DailyMgr::onDailyInfoSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgDailyRwdInfoSync>(data, "daily", "activeness push");
  if (!sync) return;
  dailyRewardInfo = std::move(*sync);
  OnRewardInfoSyncAction.Invoke();
}

// No event is raised, so listeners of OnDailyUpdateAction hear nothing until the next task push.
void DailyMgr::OnDisConnecAction() { dailyInfoDict.clear(); }
