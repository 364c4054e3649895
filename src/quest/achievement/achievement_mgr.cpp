/*
 * Keeps the player's achievement state as the server last reported it and answers what can be
 * claimed. Init hooks the handlers to their messages; the three push handlers store their data
 * first and then raise an event, so listeners can read the new state at once. The two answer
 * handlers only pass the result on, and the stored flags wait for the next push. The tool
 * functions at the end join this state with the achievement table and the pet counts.
 */
#include "quest/achievement/achievement_mgr.h"

#include <algorithm>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "pet/tools/pet_number_tool.h"
#include "proto/msg_types.h"

// Every registration here has its counterpart in Release; a handler added to one must be added to
// the other.
void AchievementMgr::Init() {
  HOTFIX_VOID(AchievementMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_ACHIEVEMENT_ACTION_INFO_SYNC, this, &AchievementMgr::onActionInfoSync);
  net.RegMsgAction(MSG_ACHIEVEMENT_REWARD_INFO_SYNC, this, &AchievementMgr::onRewardInfoSync);
  net.RegMsgAction(MSG_ACHIEVEMENT_GET_REWARD_RES, this, &AchievementMgr::onGetRewardRes);
  net.RegMsgAction(MSG_ACHIEVEMENT_BOXRWD_SYNC, this, &AchievementMgr::onBoxRwdSync);
  net.RegMsgAction(MSG_ACHIEVEMENT_GETBOX_RES, this, &AchievementMgr::onGetBoxRes);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &AchievementMgr::OnDisConnecAction);
  // The table's chain choice asks the taken flags here.
  AchievementRewardQuery::Instance().Set([](std::uint32_t _id) { return AchievementMgr::Instance().IsGetReward(_id); });
}

void AchievementMgr::Release() {
  HOTFIX_VOID(AchievementMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_ACHIEVEMENT_ACTION_INFO_SYNC, this, &AchievementMgr::onActionInfoSync);
  net.UnRegMsgAction(MSG_ACHIEVEMENT_REWARD_INFO_SYNC, this, &AchievementMgr::onRewardInfoSync);
  net.UnRegMsgAction(MSG_ACHIEVEMENT_GET_REWARD_RES, this, &AchievementMgr::onGetRewardRes);
  net.UnRegMsgAction(MSG_ACHIEVEMENT_BOXRWD_SYNC, this, &AchievementMgr::onBoxRwdSync);
  net.UnRegMsgAction(MSG_ACHIEVEMENT_GETBOX_RES, this, &AchievementMgr::onGetBoxRes);
  // The login manager and the reward query may already be gone when this runs, so both are touched
  // only if they still exist.
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &AchievementMgr::OnDisConnecAction);
  // Takes away the callback set in Init, so the table no longer asks this manager after its
  // release.
  if (AchievementRewardQuery::HasInstance()) AchievementRewardQuery::Instance().Set(nullptr);
}

// A type the server has not reported yet counts as 0, and the lookup adds no entry for it.
std::uint32_t AchievementMgr::GetAchieveTypeProgress(eAchievementType _type) const {
  const auto it = achieveProgressDict.find(_type);
  return it == achieveProgressDict.end() ? 0u : it->second;
}

// False both for an id never pushed and for one pushed as not taken.
bool AchievementMgr::IsGetReward(std::uint32_t _id) const {
  const auto it = achieveRwdDict.find(_id);
  return it != achieveRwdDict.end() && it->second;
}

// Before the first box push no box counts as claimed.
bool AchievementMgr::IsGetBoxRwd(std::uint32_t _boxId) const {
  if (!boxRwdInfo) return false;
  const auto& ids = boxRwdInfo->getboxcfgid();
  return std::find(ids.begin(), ids.end(), _boxId) != ids.end();
}

// Marks nothing as claimed: IsGetBoxRwd changes only when a later box push lists the id.
void AchievementMgr::GetAchieveBoxReq(std::uint32_t _boxId) {
  HOTFIX_VOID(AchievementMgr, GetAchieveBoxReq, _boxId);
  pb::MsgAchievementGetBoxReq req;
  req.set_getboxcfgid(_boxId);
  SendMsgThrough(sender, MSG_ACHIEVEMENT_GETBOX_REQ, req);
}

void AchievementMgr::GetAchieveRewardReq(std::uint32_t _id) {
  HOTFIX_VOID(AchievementMgr, GetAchieveRewardReq, _id);
  pb::AchievementGetRewardReq req;
  req.set_id(_id);
  SendMsgThrough(sender, MSG_ACHIEVEMENT_GET_REWARD_REQ, req);
}

void AchievementMgr::onActionInfoSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::AchievementActionInfoSync>(data, "achievement", "progress push");
  if (!sync) return;
  for (const auto& info : sync->actioninfos()) {
    // The value is a new total, not an amount to add: 5 followed by 7 gives 7. Types missing from
    // the push keep their counter.
    achieveProgressDict[static_cast<eAchievementType>(static_cast<std::int32_t>(info.action()))] = info.progress();
  }
  OnAchieveUpdateAction.Invoke();
}

void AchievementMgr::onRewardInfoSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::AchievementRewardInfoSync>(data, "achievement", "reward push");
  if (!sync) return;
  // Only 1 means taken. Any other value stores false, so a later push with 0 also takes a flag
  // back.
  for (const auto& info : sync->rewardinfos()) achieveRwdDict[info.id()] = info.isgetreward() == 1;
  // Raised once after the loop, so listeners see the whole push applied; an empty push raises it
  // as well.
  OnAchieveUpdateAction.Invoke();
}

void AchievementMgr::onGetRewardRes(NetMsgData data) {
  auto res = ParseOrLog<pb::AchievementGetRewardRes>(data, "achievement", "claim answer");
  if (!res) return;
  OnGetRewardResAction.Invoke(res->id());
}

void AchievementMgr::onBoxRwdSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgAchievementBoxRwdSync>(data, "achievement", "box push");
  if (!sync) return;
  // Replaces the whole box state, so a box missing from the new list is no longer claimed. The
  // event then passes the stored object, since sync has been moved from.
  boxRwdInfo = std::move(*sync);
  OnBoxRwdSync.Invoke(*boxRwdInfo);
}

void AchievementMgr::onGetBoxRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgAchievementGetBoxRes>(data, "achievement", "box answer");
  if (!res) return;
  OnGetBoxRes.Invoke(*res);
}

// Raises no event, so listeners are not told that the counters and flags are gone.
void AchievementMgr::OnDisConnecAction() {
  achieveProgressDict.clear();
  achieveRwdDict.clear();
}

// A missing row counts as 0. For pet-count types the row's Condition narrows the count: with
// Condition 30 on the pet-level type, pets at levels 30, 29 and 31 give 2.
std::uint32_t AchieveQuestInfoWidgetTool::GetCurFinishNumber(const AchievementConfig* _cfg) {
  if (_cfg == nullptr) return 0;
  if (_cfg->IsPetNumberType()) return PetNumberTool::GetPetNumber(_cfg->GetPetNumberType(), _cfg->Condition);
  return AchievementMgr::Instance().GetAchieveTypeProgress(static_cast<eAchievementType>(static_cast<std::int32_t>(_cfg->Action)));
}

bool AchieveQuestInfoWidgetTool::IsClaimable(const AchievementConfig& _cfg) {
  return IsReached(_cfg) && !AchievementMgr::Instance().IsGetReward(_cfg.ID);
}

// The function check comes first, so a closed function costs no pet counting. Null rows are
// skipped and the search stops at the first claimable one.
bool AchieveQuestInfoWidgetTool::IsHaveRedPoint(const ConfigDict& _dict) {
  if (!FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_Achieve)) return false;
  return std::any_of(_dict.begin(), _dict.end(), [](const auto& entry) { return entry.second != nullptr && IsClaimable(*entry.second); });
}

// The map is ordered by id and holds plain pointers into the table, so it must not be used after
// the table drops or replaces its rows.
AchieveQuestInfoWidgetTool::ConfigDict AchieveQuestInfoWidgetTool::AllConfigs() {
  ConfigDict dict;
  for (const auto& [id, row] : AchievementConfigMgr::Instance().config) {
    if (row) dict[id] = row.get();
  }
  return dict;
}

AchieveQuestInfoWidgetTool::ConfigDict AchieveQuestInfoWidgetTool::ConfigsOfType(eAchievementType _type) {
  ConfigDict dict;
  for (const auto& [id, row] : AchievementConfigMgr::Instance().config) {
    // Both sides are cast to the same signed type because the table stores Action as an unsigned
    // number.
    if (row && static_cast<std::int32_t>(row->Action) == static_cast<std::int32_t>(_type)) dict[id] = row.get();
  }
  return dict;
}
