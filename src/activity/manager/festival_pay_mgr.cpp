/*
 * Stores festival pay items in a map of maps, reward type first and reward id second, and lets
 * callers look them up by pointer. Pushes write into the maps, a disconnect empties them, and
 * claims and their answers pass through without touching them. The icon names and the welfare
 * question are not stored here: each call asks the activity info manager again, so they follow its
 * current list.
 */
#include "activity/manager/festival_pay_mgr.h"

#include "activity/manager/activity_info_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "ui/widgets/i_activity_ui_module.h"

namespace {
constexpr auto kNewFestivalType = static_cast<std::uint32_t>(eActivityType::eATYT_NewFestival);

// A missing text and an empty one are treated alike, so the caller gets the fallback in both
// cases.
std::string FestivalGroupText(std::uint32_t _group, const char* _fallback) {
  const std::optional<std::string> text = ActivityInfoMgr::Instance().GetMsgAtyDesc(kNewFestivalType, _group);
  return text && !text->empty() ? *text : std::string(_fallback);
}
}  // namespace

void FestivalPayMgr::Init() {
  HOTFIX_VOID(FestivalPayMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_FESTIVALPAY_REWARDTYPE_INFO_SYNC, this, &FestivalPayMgr::onRwdTypeInfoSync);
  net.RegMsgAction(MSG_FESTIVALPAY_GETRWD_RES, this, &FestivalPayMgr::onGetRwdRes);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &FestivalPayMgr::OnDisConnecAction);
}

void FestivalPayMgr::Release() {
  HOTFIX_VOID(FestivalPayMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_FESTIVALPAY_REWARDTYPE_INFO_SYNC, this, &FestivalPayMgr::onRwdTypeInfoSync);
  net.UnRegMsgAction(MSG_FESTIVALPAY_GETRWD_RES, this, &FestivalPayMgr::onGetRwdRes);
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &FestivalPayMgr::OnDisConnecAction);
}

// The pointer refers to the stored map itself. A later push may change what it shows, and a
// disconnect destroys it, so it must not be kept across one.
const FestivalPayMgr::ItemDict* FestivalPayMgr::GetRwdFestivalPayTypeRwdInfo(std::uint32_t _rwdType) const {
  auto it = festivalPayItemDict.find(_rwdType);
  return it == festivalPayItemDict.end() ? nullptr : &it->second;
}

const pb::MsgFestivalPayInfoItem* FestivalPayMgr::GetRwdFestivalPayInfoItem(std::uint32_t _rwdType, std::uint32_t _rwdId) const {
  // Both levels are searched with find, since indexing would create empty entries and make an
  // unknown type look pushed.
  const ItemDict* items = GetRwdFestivalPayTypeRwdInfo(_rwdType);
  if (items == nullptr) return nullptr;
  auto it = items->find(_rwdId);
  return it == items->end() ? nullptr : &it->second;
}

void FestivalPayMgr::GetRwdReq(std::uint32_t _rwdType, std::uint32_t _rwdId) {
  HOTFIX_VOID(FestivalPayMgr, GetRwdReq, _rwdType, _rwdId);
  pb::MsgFestivalPayGetRwdReq req;
  req.set_rwdtype(_rwdType);
  req.set_rwdid(_rwdId);
  NetMgr::Instance().SendMsg(MSG_FESTIVALPAY_GETRWD_REQ, req);
}

std::string FestivalPayMgr::GetFestivalPayFreeSprite() const {
  return FestivalGroupText(static_cast<std::uint32_t>(eFestivalAtyType::eFAT_Welfare), "FestivalPointFree");
}

std::string FestivalPayMgr::GetFestivalPayRMBSprite() const {
  return FestivalGroupText(static_cast<std::uint32_t>(eFestivalAtyType::eFAT_RMBCardExchange), "FestivalPointRMB");
}

bool FestivalPayMgr::IsInWelfareAty(eFestivalWelfareType _type) const {
  const auto welfare = static_cast<std::uint32_t>(eFestivalAtyType::eFAT_Welfare);
  for (const pb::MsgActivityRewardItem* item : ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(kNewFestivalType, welfare)) {
    // The exact float comparison holds because the enum values are small whole numbers:
    // eFWT_RuneTower is 6 and matches an entry whose condition1 is 6.0.
    if (item->condition1() == static_cast<float>(_type)) return true;
  }
  return false;
}

void FestivalPayMgr::onRwdTypeInfoSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgFestivalPayRewardTypeInfoRes>(data, "festival pay", "state push");
  if (!sync) return;
  // The type's map is created by the first item written, so a push without items creates none. If
  // type 0 holds ids 1 and 2 and a push names only id 1, id 1 is overwritten and id 2 stays.
  for (const pb::MsgFestivalPayInfoItem& item : sync->festivalpayitems()) festivalPayItemDict[sync->rewardtype()][item.rwdid()] = item;
  OnInfoUpdateAction.Invoke();
}

void FestivalPayMgr::onGetRwdRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgFestivalPayGetRwdRes>(data, "festival pay", "claim answer");
  if (!res) return;
  OnGetRwdResAction.Invoke(*res);
}

void FestivalPayMgr::OnDisConnecAction() { festivalPayItemDict.clear(); }
