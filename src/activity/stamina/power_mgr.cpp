/*
 * Keeps the power numbers and window states pushed by the server, answers ceiling, price and
 * window queries, and turns replies into events. The info and window pushes overwrite stored
 * state; purchase and pick-up replies are only passed on, so their effect on the numbers arrives
 * with a push. The window queries take their hour from StaminaWindowHour, which FatigueMgr shares.
 * PowerTool reads the stored value to decide whether more power may be added.
 */
#include "activity/stamina/power_mgr.h"

#include "config/tables/charge_config.h"
#include "config/tables/character_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "mainui/main_ui_ports.h"
#include "net/manager/net_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/ui_framework_hooks.h"
#include "world/player/player_mgr.h"

std::uint32_t StaminaWindowHour() {
  // Whole-number division drops minutes and seconds: 45000 seconds into the day is 12:30 and gives
  // 12, and the day's last second, 86399, gives 23.
  return ServerTimeMgr::Instance().GetDateTimeValue() / 3600u;
}

void PowerMgr::Init() {
  HOTFIX_VOID(PowerMgr, Init);
  TimeMgr::Instance().RegisterTimeModule(this);
  // No flag guards these registrations. Release undoes them one by one, so a handler added here
  // needs its matching line there.
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_POWER_BUY_RES, this, &PowerMgr::OnPowerBuyRes);
  net.RegMsgAction(MSG_POWER_INFO_SYNC, this, &PowerMgr::OnPowerInfoSync);
  net.RegMsgAction(MSG_POWER_TIME_FRESH_SYNC, this, &PowerMgr::OnPowerTimeFreshSync);
  net.RegMsgAction(MSG_POWER_GET_POWER_RES, this, &PowerMgr::OnGetPowerRes);
  net.RegMsgAction(MSG_POWER_GET_POWER_USE_DIAMOND_RES, this, &PowerMgr::OnGetPowerByDiamondRes);
}

void PowerMgr::Release() {
  HOTFIX_VOID(PowerMgr, Release);
  TimeMgr::Instance().UnRegisterTimeModule(this);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_POWER_BUY_RES, this, &PowerMgr::OnPowerBuyRes);
  net.UnRegMsgAction(MSG_POWER_INFO_SYNC, this, &PowerMgr::OnPowerInfoSync);
  net.UnRegMsgAction(MSG_POWER_TIME_FRESH_SYNC, this, &PowerMgr::OnPowerTimeFreshSync);
  net.UnRegMsgAction(MSG_POWER_GET_POWER_RES, this, &PowerMgr::OnGetPowerRes);
  net.UnRegMsgAction(MSG_POWER_GET_POWER_USE_DIAMOND_RES, this, &PowerMgr::OnGetPowerByDiamondRes);
}

void PowerMgr::OnTimeEvent(eTimeEventType _eTET) {
  HOTFIX_VOID(PowerMgr, OnTimeEvent, _eTET);
  if (_eTET != eTimeEventType::eTET_Second) return;
  // A countdown of 1 rests there until the server's push brings the point and the next interval.
  if (addLeftTime > 1) --addLeftTime;
}

std::uint32_t PowerMgr::GetMaxPowerValue() const {
  HOTFIX_RET(PowerMgr, GetMaxPowerValue);
  // In this mode the ceiling is fixed, and neither the level nor the VIP table is consulted.
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) return 60;
  const PlayerMgr& player = PlayerMgr::Instance();
  if (player.GetLevel() == 0) return 0;
  const CharacterConfig* level = player.GetCharacterConfig();
  // The lookup is made for every VIP type, so a type without a row makes the whole ceiling 0
  // rather than the level's share alone.
  const VipConfig* vip = VipConfigMgr::Instance().GetConfig(MainUIPorts::Instance().GetCurVipType(), false);
  if (level == nullptr || vip == nullptr) return 0;
  // A level row of 100 with a VIP row of 20 gives 120.
  return level->MaxPower + vip->PowerUpLimit;
}

const PowerBuyConfig* PowerMgr::GetCurPowerBuyCfg() const {
  HOTFIX_RET(PowerMgr, GetCurPowerBuyCfg);
  // The lookup gets the number of purchases already made today: after two purchases it is passed
  // 2, not 3.
  return PowerBuyConfigTool::GetPowerConfigByTime(todayBuyCnt);
}

bool PowerMgr::IsTimeFreshPowerGet(std::uint32_t _id) const {
  HOTFIX_RET(PowerMgr, IsTimeFreshPowerGet, _id);
  if (PowerConfigMgr::Instance().GetConfig(_id, false) == nullptr) return false;
  const auto it = timeFreshDict.find(_id);
  // A window the table knows but no push has mentioned counts as not taken.
  return it != timeFreshDict.end() && it->second;
}

bool PowerMgr::IsInGetPowerTime(std::uint32_t _id) const {
  HOTFIX_RET(PowerMgr, IsInGetPowerTime, _id);
  const PowerConfig* row = PowerConfigMgr::Instance().GetConfig(_id, false);
  if (row == nullptr) return false;
  const std::uint32_t hour = StaminaWindowHour();
  // Start is included and end is not, so windows of 12 to 14 and 14 to 16 never overlap at 14.
  return row->StartTime <= hour && hour < row->EndTime;
}

bool PowerMgr::IsPassGetPowerTime(std::uint32_t _id) const {
  HOTFIX_RET(PowerMgr, IsPassGetPowerTime, _id);
  const PowerConfig* row = PowerConfigMgr::Instance().GetConfig(_id, false);
  // A window counts as passed from its end hour on, the same hour IsInGetPowerTime turns false.
  // Before the start hour both are false, which is how a caller recognises a window still to come.
  return row != nullptr && StaminaWindowHour() >= row->EndTime;
}

std::uint32_t PowerMgr::GetNearstTimePowerId() const {
  HOTFIX_RET(PowerMgr, GetNearstTimePowerId);
  const std::uint32_t hour = StaminaWindowHour();
  // This relies on the table iterating in order of time, because it stops at the first row whose
  // end lies ahead. With windows of 12 to 14 and 18 to 20, hour 15 skips the first and returns the
  // second.
  for (const auto& [id, row] : PowerConfigMgr::Instance().config) {
    if (row->EndTime > hour) return row->ID;
  }
  return 1;
}

void PowerMgr::BuyPowerReq() {
  HOTFIX_VOID(PowerMgr, BuyPowerReq);
  NetMgr::Instance().SendMsg(MSG_POWER_BUY_REQ, pb::MsgPowerBuyReq());
}

void PowerMgr::GetPowerReq(std::uint32_t _id) {
  HOTFIX_VOID(PowerMgr, GetPowerReq, _id);
  pb::MsgPowerGetPowerReq req;
  req.set_id(_id);
  NetMgr::Instance().SendMsg(MSG_POWER_GET_POWER_REQ, req);
}

// Picking up with diamonds has its own message type here, and its reply fires
// OnGetPowerByDiamondAction instead of OnGetPowerAction.
void PowerMgr::GetPowerByDimaondReq(std::uint32_t _id) {
  HOTFIX_VOID(PowerMgr, GetPowerByDimaondReq, _id);
  pb::MsgPowerGetPowerUseDiamondReq req;
  req.set_id(_id);
  NetMgr::Instance().SendMsg(MSG_POWER_GET_POWER_USE_DIAMOND_REQ, req);
}

void PowerMgr::OnPowerBuyRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgPowerBuyRes>(data, "power", "purchase reply");
  if (!res) return;
  OnBuyPowerResAction.Invoke(*res);
}

void PowerMgr::OnPowerInfoSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgPowerInfoSync>(data, "power", "push");
  if (!sync) return;
  // The values are replaced before the event fires, so a listener can read them through the
  // getters. The pushed countdown also restarts one that was resting at 1.
  curPowerValue = sync->powerval();
  todayBuyCnt = sync->todaybuycnt();
  addLeftTime = sync->addlefttime();
  OnPowerInfoSyncAction.Invoke();
}

void PowerMgr::OnPowerTimeFreshSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgPowerTimeFreshSync>(data, "power", "window push");
  if (!sync) return;
  // Entries are updated one by one, and an id missing from the push keeps its last state.
  for (const pb::MsgPowerTimeFreshInfo& info : sync->timefreshinfo()) timeFreshDict[info.id()] = info.isget();
  OnPowerTimeFreshAction.Invoke();
}

void PowerMgr::OnGetPowerRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgPowerGetPowerRes>(data, "power", "pick-up reply");
  if (!res) return;
  // The reply does not mark the window as taken; IsTimeFreshPowerGet changes when the window push
  // arrives.
  OnGetPowerAction.Invoke(res->id());
}

void PowerMgr::OnGetPowerByDiamondRes(NetMsgData data) {
  // The make-up reply has the pick-up reply's one field.
  const auto res = ParseOrLog<pb::MsgPowerGetPowerRes>(data, "power", "make-up reply");
  if (!res) return;
  OnGetPowerByDiamondAction.Invoke(res->id());
}

bool PowerTool::CheckPlayerPowerLimit() {
  HOTFIX_STATIC_RET(PowerTool, CheckPlayerPowerLimit);
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) return true;
  const CharacterConfig* level = PlayerMgr::Instance().GetCharacterConfig();
  // Without a level row the answer is a silent false; the hint appears only when the cap is the
  // reason.
  if (level == nullptr) return false;
  // The cap is the level's PowerTopLimit, not the refill ceiling of GetMaxPowerValue. With a limit
  // of 200, a value of 199 passes and 200 is refused; the amount about to be added plays no part.
  if (PowerMgr::Instance().GetCurPowerValue() < level->PowerTopLimit) return true;
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("PowerReachTopLimit", level->PowerTopLimit));
  return false;
}
