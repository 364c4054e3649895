/*
 * Stores the fatigue numbers and window states the server pushes, answers queries from them and
 * the config tables, and passes server replies on as events. Requests only send a message; they
 * change nothing here, and neither do the purchase and pick-up replies. The stored values change
 * through the two sync handlers and the one-second tick.
 */
#include "activity/stamina/fatigue_mgr.h"

#include "activity/stamina/power_mgr.h"
#include "config/tables/character_config.h"
#include "config/tables/power_config.h"
#include "config/tables/text_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "world/player/player_mgr.h"

namespace {
// A missing row reads as 0, so callers cannot tell it from a row that holds 0.
std::uint32_t ConstUInt(const char* key) {
  const ConstValueConfig* row = ConstValueConfigMgr::Instance().GetConfig(key, false);
  return row != nullptr ? row->GetUIntValue() : 0u;
}
}  // namespace

void FatigueMgr::Init() {
  HOTFIX_VOID(FatigueMgr, Init);
  TimeMgr::Instance().RegisterTimeModule(this);
  // The handlers outlive Release, so a later Init must not add them twice.
  if (handlersRegistered) return;
  // Release does not reset this flag, which matches handlers that are never unregistered.
  handlersRegistered = true;
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_FATIGUE_INFO_SYNC, this, &FatigueMgr::OnFatigueInfoSync);
  net.RegMsgAction(MSG_FATIGUE_TIME_FRESH_SYNC, this, &FatigueMgr::OnFatigueTimeFreshSync);
  net.RegMsgAction(MSG_FATIGUE_BUY_RES, this, &FatigueMgr::OnFatigueBuyRes);
  net.RegMsgAction(MSG_FATIGUE_GET_FATIGUE_RES, this, &FatigueMgr::OnGetFatigueRes);
}

void FatigueMgr::Release() {
  HOTFIX_VOID(FatigueMgr, Release);
  TimeMgr::Instance().UnRegisterTimeModule(this);
}

void FatigueMgr::OnTimeEvent(eTimeEventType _eTET) {
  HOTFIX_VOID(FatigueMgr, OnTimeEvent, _eTET);
  if (_eTET != eTimeEventType::eTET_Second) return;
  // The counter is unsigned, so without the check a tick at 0 would wrap to 4294967295.
  if (addLeftTime > 0) --addLeftTime;
}

std::uint32_t FatigueMgr::GetMaxFatigueValue() const {
  HOTFIX_RET(FatigueMgr, GetMaxFatigueValue);
  const CharacterConfig* level = PlayerMgr::Instance().GetCharacterConfig();
  return level != nullptr ? level->MaxFatigue : 0u;
}

bool FatigueMgr::IsTimeFreshFatigueGet(std::uint32_t _id) const {
  HOTFIX_RET(FatigueMgr, IsTimeFreshFatigueGet, _id);
  // The table decides first: an id without a row is reported as not taken even if a push named it.
  // A known id no push has mentioned is also not taken.
  if (FatigueConfigMgr::Instance().GetConfig(_id, false) == nullptr) return false;
  const auto it = timeFreshDict.find(_id);
  return it != timeFreshDict.end() && it->second;
}

bool FatigueMgr::IsInGetFatigueTime(std::uint32_t _id) const {
  HOTFIX_RET(FatigueMgr, IsInGetFatigueTime, _id);
  const FatigueConfig* row = FatigueConfigMgr::Instance().GetConfig(_id, false);
  if (row == nullptr) return false;
  const std::uint32_t hour = StaminaWindowHour();
  // The end hour is excluded: a window from 12 to 14 is open at 12 and 13 and closed at 14.
  return row->StartTime <= hour && hour < row->EndTime;
}

std::uint32_t FatigueMgr::GetNearstTimeFatigueId() const {
  HOTFIX_RET(FatigueMgr, GetNearstTimeFatigueId);
  const std::uint32_t hour = StaminaWindowHour();
  // The first row that has not ended wins, whether it is open or still to come. The result is the
  // nearest window only while the table iterates in order of time.
  for (const auto& [id, row] : FatigueConfigMgr::Instance().config) {
    if (row->EndTime > hour) return row->ID;
  }
  // With every window over for the day, the answer falls back to id 1.
  return 1;
}

void FatigueMgr::BuyFatigueReq() {
  HOTFIX_VOID(FatigueMgr, BuyFatigueReq);
  NetMgr::Instance().SendMsg(MSG_FATIGUE_BUY_REQ, pb::MsgFatigueBuyReq());
}

void FatigueMgr::GetFatigueReq(std::uint32_t _id, bool _isUseDiamond) {
  HOTFIX_VOID(FatigueMgr, GetFatigueReq, _id, _isUseDiamond);
  pb::MsgFatigueGetFatigueReq req;
  req.set_id(_id);
  req.set_isusediamond(_isUseDiamond);
  NetMgr::Instance().SendMsg(MSG_FATIGUE_GET_FATIGUE_REQ, req);
}

std::uint32_t FatigueMgr::DayBuyFatigueMaxNumber() { return ConstUInt("DayBuyFatigueMaxNumber"); }
std::uint32_t FatigueMgr::BuyFatigueCostDiamond() { return ConstUInt("BuyFatigueCostDiamond"); }
std::uint32_t FatigueMgr::BuyAddFatigue() { return ConstUInt("BuyAddFatigue"); }

void FatigueMgr::OnFatigueInfoSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgFatigueInfoSync>(data, "fatigue", "push");
  if (!sync) return;
  // All three fields are stored before the event fires, so listeners that call the getters see the
  // new numbers. A push that fails to parse changes nothing and fires nothing.
  fatigueValue = sync->fatigueval();
  todayBuyCnt = sync->todaybuycnt();
  addLeftTime = sync->addlefttime();
  OnFatigueInfoAction.Invoke();
}

void FatigueMgr::OnFatigueTimeFreshSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgFatigueTimeFreshSync>(data, "fatigue", "window push");
  if (!sync) return;
  // The push is merged by id: windows it does not name keep their earlier state.
  for (const pb::MsgFatigueTimeFreshInfo& info : sync->timefreshinfo()) timeFreshDict[info.id()] = info.isget();
  OnFatigueTimeFreshAction.Invoke();
}

void FatigueMgr::OnFatigueBuyRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgFatigueBuyRes>(data, "fatigue", "purchase reply");
  if (!res) return;
  OnBuyFatigueResAction.Invoke(*res);
}

void FatigueMgr::OnGetFatigueRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgFatigueGetFatigueRes>(data, "fatigue", "pick-up reply");
  if (!res) return;
  // Listeners get only the window's id. The taken flag in timeFreshDict waits for the window push,
  // so it may still read false here.
  OnGetFatigueAction.Invoke(res->id());
}
