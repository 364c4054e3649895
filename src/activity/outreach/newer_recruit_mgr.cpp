/*
 * Holds the day number and purchase counts of the latest state push and answers the screen's
 * questions from them. Init and Release bracket the time in which the two server messages reach
 * the handlers. A state push first replaces the data and then fires OnInfoUpdateAction, while a
 * purchase reply changes no data and just passes its offer id on through OnGetRwdAction. The
 * queries read the current data on every call, so no list is cached between pushes.
 */
#include "activity/outreach/newer_recruit_mgr.h"

#include "activity/manager/activity_info_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void NewerRecruitMgr::Init() {
  HOTFIX_VOID(NewerRecruitMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_NEWERRECRUIT_INFO_SYNC, this, &NewerRecruitMgr::onInfoSync);
  net.RegMsgAction(MSG_NEWERRECRUIT_BUY_RES, this, &NewerRecruitMgr::onBuyRwdRes);
}

void NewerRecruitMgr::Release() {
  HOTFIX_VOID(NewerRecruitMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_NEWERRECRUIT_INFO_SYNC, this, &NewerRecruitMgr::onInfoSync);
  net.UnRegMsgAction(MSG_NEWERRECRUIT_BUY_RES, this, &NewerRecruitMgr::onBuyRwdRes);
}

std::uint32_t NewerRecruitMgr::GetBuyCnt(std::uint32_t _rwdId) const {
  HOTFIX_RET(NewerRecruitMgr, GetBuyCnt, _rwdId);
  const auto it = rwdInfoDict.find(_rwdId);
  return it != rwdInfoDict.end() ? it->second.todaybuycnt() : 0u;
}

std::vector<const pb::MsgActivityRewardItem*> NewerRecruitMgr::GetTodayRwdItemList() const {
  std::vector<const pb::MsgActivityRewardItem*> today;
  const ActivityInfoMgr& activities = ActivityInfoMgr::Instance();
  if (!activities.IsMsgAtyRwdItemListExist(kActivityType)) return today;
  // The day is a float in the record; the comparison is made in single precision.
  const float day = static_cast<float>(createRoleDayNumber);
  for (const pb::MsgActivityRewardItem* item : activities.GetMsgAtyRwdItemList(kActivityType, kOfferRewardType)) {
    // On day 2 this keeps the records whose condition1 is exactly 2.0; the order kept here decides
    // which slot an offer gets.
    if (item->condition1() == day) today.push_back(item);
  }
  return today;
}

void NewerRecruitMgr::BuyShopItemReq(std::uint32_t _rwdId) {
  HOTFIX_VOID(NewerRecruitMgr, BuyShopItemReq, _rwdId);
  pb::MsgNewerRecruitBuyReq req;
  req.set_rwdid(_rwdId);
  NetMgr::Instance().SendMsg(MSG_NEWERRECRUIT_BUY_REQ, req);
}

void NewerRecruitMgr::onInfoSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgNewerRecruitInfoSync>(data, "newer recruit", "state push");
  // A push that fails to parse leaves the previous day and counts standing and fires no event.
  if (!sync) return;
  createRoleDayNumber = sync->createroledaynumber();
  // Clearing first makes an offer left out of this push read as 0 bought again; an id repeated
  // within one push keeps its last record.
  rwdInfoDict.clear();
  for (const pb::MsgNewerRecruitRwdInfo& info : sync->buyrwdinfo()) rwdInfoDict[info.rwdid()] = info;
  // Fired last, because the open screen reads the day and the counts back during this call.
  OnInfoUpdateAction.Invoke();
}

void NewerRecruitMgr::onBuyRwdRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgNewerRecruitBuyRes>(data, "newer recruit", "purchase reply");
  if (!res) return;
  OnGetRwdAction.Invoke(res->rwdid());
}
