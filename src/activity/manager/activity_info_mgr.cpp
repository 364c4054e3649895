/*
 * Stores the last activity list and answers lookups on it in two ways. msgAtyInfoDict points into
 * activityInfoRes and serves the reward and text lookups through GetMsgActivityInfo, while IsOpen
 * and IsOpenAtyNumber walk the list itself. The two members must therefore be replaced and cleared
 * together. Descriptions flow apart from this: a request stores a callback, and each readable
 * answer is kept and handed to it.
 */
#include "activity/manager/activity_info_mgr.h"

#include <utility>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void ActivityInfoMgr::Init() {
  HOTFIX_VOID(ActivityInfoMgr, Init);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &ActivityInfoMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_ACTIVITY_INFO_RES, this, &ActivityInfoMgr::onActivityInfoRes);
  net.RegMsgAction(MSG_ACTIVITY_DETAIL_INFO_RES, this, &ActivityInfoMgr::onActivityDetailInfoRes);
}

void ActivityInfoMgr::Release() {
  HOTFIX_VOID(ActivityInfoMgr, Release);
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &ActivityInfoMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_ACTIVITY_INFO_RES, this, &ActivityInfoMgr::onActivityInfoRes);
  net.UnRegMsgAction(MSG_ACTIVITY_DETAIL_INFO_RES, this, &ActivityInfoMgr::onActivityDetailInfoRes);
}

void ActivityInfoMgr::ActivityInfoReq() {
  HOTFIX_VOID(ActivityInfoMgr, ActivityInfoReq);
  NetMgr::Instance().SendMsg(MSG_ACTIVITY_INFO_REQ, pb::MsgActivityInfoReq());
}

void ActivityInfoMgr::ActivityDetailInfoReq(std::int32_t activityType, DetailAction _onActivityDetailInfoAction) {
  // There is just one slot for the callback: a second request made before the first answer takes
  // over that answer too.
  onActivityDetailInfoAction = std::move(_onActivityDetailInfoAction);
  pb::MsgActivityDetailInfoReq req;
  req.set_atytype(static_cast<std::uint32_t>(activityType));
  NetMgr::Instance().SendMsg(MSG_ACTIVITY_DETAIL_INFO_REQ, req);
}

void ActivityInfoMgr::onActivityInfoRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgActivityInfoRes>(data, "activity", "activity list");
  if (!res) return;
  // The list is moved into the member first, because the pointers collected below must refer to
  // the stored records and not to the local res. The old pointers go stale with that move, so the
  // dictionary is emptied before it is filled.
  activityInfoRes = std::move(*res);
  msgAtyInfoDict.clear();
  for (const pb::MsgActivityInfo& info : activityInfoRes->msgatyinfos()) {
    // The first entry of a repeated type is the one IsOpen answers by, so the keyed view keeps it.
    if (!msgAtyInfoDict.emplace(info.atytype(), &info).second) {
      ELOG_WARN("activity: the list repeats activity type {}; the first entry is kept", info.atytype());
    }
  }
  // Reached for an empty list as well, and only after the dictionary is complete, so a listener
  // may use the lookups at once.
  if (OnActivityInfoAction.Count() > 0) OnActivityInfoAction.Invoke();
}

void ActivityInfoMgr::onActivityDetailInfoRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgActivityDetailInfoRes>(data, "activity", "activity description");
  if (!res) return;
  activityDetailInfoRes = std::move(*res);
  if (onActivityDetailInfoAction) {
    // A copy: the callback may make the next request, which replaces the stored one.
    DetailAction action = onActivityDetailInfoAction;
    action(activityDetailInfoRes->atydetailinfo());
  }
}

void ActivityInfoMgr::OnDisConnecAction() {
  // The dictionary goes first, so it isn't left pointing into a destroyed list. Dropping the
  // callback keeps a later answer from reaching a caller of the earlier session.
  msgAtyInfoDict.clear();
  activityInfoRes.reset();
  activityDetailInfoRes.reset();
  onActivityDetailInfoAction = nullptr;
}

const pb::MsgActivityInfo* ActivityInfoMgr::GetMsgActivityInfo(std::uint32_t atyType) const {
  const auto it = msgAtyInfoDict.find(atyType);
  return it != msgAtyInfoDict.end() ? it->second : nullptr;
}

bool ActivityInfoMgr::IsOpen(std::int32_t atyTypeOpen) const {
  if (!activityInfoRes || !FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_Activity)) return false;
  for (const pb::MsgActivityInfo& info : activityInfoRes->msgatyinfos()) {
    // Both sides are widened to 64 bits, since in 32 bits a type of -1 would compare equal to
    // 4294967295. The first entry of the type decides, even when a later one is open.
    if (static_cast<std::int64_t>(info.atytype()) == atyTypeOpen) return info.isopen();
  }
  return false;
}

bool ActivityInfoMgr::IsOpenAtyNumber(std::int32_t atyTypeOpen, std::uint32_t atyNumber) const {
  if (!activityInfoRes) return false;
  for (const pb::MsgActivityInfo& info : activityInfoRes->msgatyinfos()) {
    // All three must hold in one entry, and a closed entry doesn't end the search: with type 6
    // listed as number 1 closed and number 2 open, number 2 answers true.
    if (static_cast<std::int64_t>(info.atytype()) == atyTypeOpen && info.atyparam() == atyNumber && info.isopen()) return true;
  }
  return false;
}

std::vector<const pb::MsgActivityRewardItem*> ActivityInfoMgr::GetMsgAtyRwdItemList(std::uint32_t atyType, std::uint32_t atyRwdType,
                                                                                    bool) const {
  std::vector<const pb::MsgActivityRewardItem*> out;
  if (const pb::MsgActivityInfo* info = GetMsgActivityInfo(atyType)) {
    for (const pb::MsgActivityRewardItem& item : info->msgatyrwditem()) {
      // The address of the stored record is kept, so the result goes stale with the list even
      // though the vector belongs to the caller.
      if (item.atyrwdtype() == atyRwdType) out.push_back(&item);
    }
  }
  return out;
}

const pb::MsgActivityRewardItem* ActivityInfoMgr::GetMsgFirstAtyRwdItem(std::uint32_t atyType, std::uint32_t atyRwdType) const {
  if (const pb::MsgActivityInfo* info = GetMsgActivityInfo(atyType)) {
    for (const pb::MsgActivityRewardItem& item : info->msgatyrwditem()) {
      if (item.atyrwdtype() == atyRwdType) return &item;
    }
  }
  return nullptr;
}

const pb::MsgActivityRewardItem* ActivityInfoMgr::GetAtyMsgRwdItem(std::uint32_t atyType, std::uint32_t atyRwdType,
                                                                   std::uint32_t atyRwdId) const {
  if (const pb::MsgActivityInfo* info = GetMsgActivityInfo(atyType)) {
    for (const pb::MsgActivityRewardItem& item : info->msgatyrwditem()) {
      // The id counts only within its group, as two groups may use the same id.
      if (item.atyrwdtype() == atyRwdType && item.atyrwdid() == atyRwdId) return &item;
    }
  }
  return nullptr;
}

bool ActivityInfoMgr::IsMsgAtyRwdItemListExist(std::uint32_t atyType) const {
  const pb::MsgActivityInfo* info = GetMsgActivityInfo(atyType);
  // False both for an unlisted activity and for one listed without rewards.
  return info != nullptr && info->msgatyrwditem_size() > 0;
}

std::optional<std::string> ActivityInfoMgr::GetMsgAtyDesc(std::uint32_t atyType, std::uint32_t rwdType) const {
  const pb::MsgActivityInfo* info = GetMsgActivityInfo(atyType);
  if (info == nullptr) return std::nullopt;
  for (const pb::MsgActivityRwdTypeDesc& desc : info->msgrwdtypedesc()) {
    if (desc.atyrwdtype() == rwdType) return desc.atyrwdtypedesc();
  }
  return std::string();
}
