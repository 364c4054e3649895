/*
 * Keeps the client's picture of the hunting zone in step with the server. Init hooks one handler
 * to each reply or push and one to the stage switch. A request changes nothing here when it is
 * sent; the state moves when the server's message comes back. Each handler gives up on a body that
 * does not decode, stores what it needs and then usually raises an event, so a listener already
 * finds the new values in the getters. Release removes the hooks but keeps the stored values and
 * the farewell action.
 */
#include "modes/hunting/manager/hunting_zone_mgr.h"

#include <chrono>

#include "core/util/hotfix_hook.h"
#include "net/manager/msg_sender.h"
#include "net/manager/net_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/parse_or_log.h"

void HuntingZoneMgr::Init() {
  HOTFIX_VOID(HuntingZoneMgr, Init);
  // A second Init without a Release between would hook every handler twice and raise each event
  // twice.
  if (initialised) return;
  initialised = true;
  NetMgr& net = NetMgr::Instance();
  // Each registration has its counterpart in Release with the same message type and handler. A
  // handler added here alone would stay registered after Release.
  net.RegMsgAction(MSG_HUNTINGFIELD_DAYINFO_RES, this, &HuntingZoneMgr::onDayInfoRes);
  net.RegMsgAction(MSG_HUNTINGFIELD_EXIT_RES, this, &HuntingZoneMgr::onExitFieldRes);
  net.RegMsgAction(MSG_HUNTINGFIELD_INFO_SYNC, this, &HuntingZoneMgr::onInfoSync);
  net.RegMsgAction(MSG_HUNTINGFIELD_ONEKEY_SYNC, this, &HuntingZoneMgr::OnOneKeyMeetSync);
  net.RegMsgAction(MSG_HUNTINGFIELD_ONEKEYMEET_RES, this, &HuntingZoneMgr::OnOneKeyMeetRes);
  net.RegMsgAction(MSG_HUNTINGFIELD_FIGHTPET_RES, this, &HuntingZoneMgr::OnFightPetRes);
  net.RegMsgAction(MSG_HUNTINGFIELD_ONEKEYCATCH_RES, this, &HuntingZoneMgr::OnOneKeyCatchPetRes);
  if (!leaveAction) leaveAction = std::make_unique<FieldLeaveAction>("HuntingZone_Leave");
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &HuntingZoneMgr::OnStartSwitchGameStage);
}

void HuntingZoneMgr::Release() {
  HOTFIX_VOID(HuntingZoneMgr, Release);
  if (!initialised) return;
  initialised = false;
  // Each manager is asked for only if it still exists, since Release may run while the program is
  // being torn down. The stage hook goes first because a missing network manager ends the method
  // early.
  if (StageMgr::HasInstance()) {
    StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &HuntingZoneMgr::OnStartSwitchGameStage);
  }
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_HUNTINGFIELD_DAYINFO_RES, this, &HuntingZoneMgr::onDayInfoRes);
  net.UnRegMsgAction(MSG_HUNTINGFIELD_EXIT_RES, this, &HuntingZoneMgr::onExitFieldRes);
  net.UnRegMsgAction(MSG_HUNTINGFIELD_INFO_SYNC, this, &HuntingZoneMgr::onInfoSync);
  net.UnRegMsgAction(MSG_HUNTINGFIELD_ONEKEY_SYNC, this, &HuntingZoneMgr::OnOneKeyMeetSync);
  net.UnRegMsgAction(MSG_HUNTINGFIELD_ONEKEYMEET_RES, this, &HuntingZoneMgr::OnOneKeyMeetRes);
  net.UnRegMsgAction(MSG_HUNTINGFIELD_FIGHTPET_RES, this, &HuntingZoneMgr::OnFightPetRes);
  net.UnRegMsgAction(MSG_HUNTINGFIELD_ONEKEYCATCH_RES, this, &HuntingZoneMgr::OnOneKeyCatchPetRes);
}

std::uint32_t HuntingZoneMgr::GetWeekDay() const {
  HOTFIX_RET(HuntingZoneMgr, GetWeekDay);
  // Flooring drops the time of day, and local_days then takes the count as a local date without
  // another zone shift. Day 0 of that count is a Thursday, which gives 4; day 3 gives 0, a Sunday.
  const auto days = std::chrono::floor<std::chrono::days>(ServerTimeMgr::Instance().GetDateTime());
  return std::chrono::weekday(std::chrono::local_days(days)).c_encoding();
}

void HuntingZoneMgr::EnterFieldReq() {
  HOTFIX_VOID(HuntingZoneMgr, EnterFieldReq);
  SendMsgThrough(sender, MSG_HUNTINGFIELD_ENTER_REQ, pb::MsgHuntingFieldEnterReq());
}

void HuntingZoneMgr::Exit() {
  HOTFIX_VOID(HuntingZoneMgr, Exit);
  SendMsgThrough(sender, MSG_HUNTINGFIELD_EXIT_REQ, pb::MsgHuntingFieldExitReq());
}

void HuntingZoneMgr::OneKeyMeetReq() {
  HOTFIX_VOID(HuntingZoneMgr, OneKeyMeetReq);
  SendMsgThrough(sender, MSG_HUNTINGFIELD_ONEKEYMEET_REQ, pb::MsgHuntingFieldOneKeyMeetReq());
}

// The index is the pet's own index from the one-key set, not its position in the list or on the
// screen.
void HuntingZoneMgr::FightPetReq(std::uint32_t index) {
  HOTFIX_VOID(HuntingZoneMgr, FightPetReq, index);
  pb::MsgHuntingFieldFightPetReq req;
  req.set_index(index);
  SendMsgThrough(sender, MSG_HUNTINGFIELD_FIGHTPET_REQ, req);
}

void HuntingZoneMgr::OneKeyCatchPetReq() {
  HOTFIX_VOID(HuntingZoneMgr, OneKeyCatchPetReq);
  SendMsgThrough(sender, MSG_HUNTINGFIELD_ONEKEYCATCH_REQ, pb::MsgHuntingFieldOneKeyCatchReq());
}

void HuntingZoneMgr::onDayInfoRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgHuntingFieldDayInfoRes>(_data, "hunting", "day info reply");
  if (!msg) return;
  // Stored before the event, so a listener that asks GetServerWeekDay gets this message's day.
  weekDay = msg->weekday();
  OnDayInfoResAction.Invoke(*msg);
}

void HuntingZoneMgr::onExitFieldRes(NetMsgData _data) {
  if (!ParseOrLog<pb::MsgHuntingFieldExitRes>(_data, "hunting", "exit reply")) return;
  // The farewell starts on any exit reply that decodes, even if the zone was not marked as
  // entered. The one-key set is left alone.
  if (leaveAction) leaveAction->ShowLeaveAction();
  huntingDay = -1;
  meetPetCnt = 0;
  infoSync.reset();
}

void HuntingZoneMgr::onInfoSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgHuntingFieldInfoSync>(_data, "hunting", "field push");
  if (!msg) return;
  huntingDay = msg->day();
  meetPetCnt = msg->meetpetcnt();
  // Day 0 is already inside the zone; only a negative day means outside. The event below goes out
  // in both cases, so listeners also hear of the end of a stay.
  if (msg->day() >= 0) {
    infoSync = *msg;
  } else {
    infoSync.reset();
  }
  OnInfoUpdateAction.Invoke(*msg);
}

void HuntingZoneMgr::Store(const google::protobuf::RepeatedPtrField<pb::MsgHuntingOneKeyMeetPetInfo>& petInfo) {
  // Set replaces a known index where it stands and appends a new one. Storing indexes 3, 1, 3
  // leaves two entries: 3 with the later data, then 1.
  for (const auto& info : petInfo) onekeyMeetPetInfos.Set(info.index(), info);
}

void HuntingZoneMgr::OnOneKeyMeetSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgHuntingOneKeySync>(_data, "hunting", "one-key meet push");
  if (!msg) return;
  // A push merges into the set: pets it does not name stay as they were.
  Store(msg->petinfo());
  OnOneKeyMeetPetAction.Invoke();
}

void HuntingZoneMgr::OnOneKeyMeetRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgHuntingFieldOneKeyMeetRes>(_data, "hunting", "one-key meet reply");
  if (!msg) return;
  // A reply is the whole new set, so the old one goes first; without this, pets of the last round
  // would stay under indexes the reply does not use. An empty reply leaves an empty set and still
  // raises the event.
  onekeyMeetPetInfos.Clear();
  Store(msg->petinfo());
  OnOneKeyMeetPetAction.Invoke();
}

void HuntingZoneMgr::OnFightPetRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgHuntingFieldFightPetRes>(_data, "hunting", "fight reply");
  // A refused fight names met pet 0 (they count from 1): no battle to come back from.
  if (!msg || msg->index() == 0) return;
  OnFightPetAction.Invoke(msg->index());
}

void HuntingZoneMgr::OnOneKeyCatchPetRes(NetMsgData _data) {
  // The reply only has to decode; nothing is read from it, and the one-key set is not touched
  // here.
  if (!ParseOrLog<pb::MsgHuntingFieldOneKeyCatchRes>(_data, "hunting", "one-key catch reply")) return;
  OnOneKeyCatchAction.Invoke();
}

void HuntingZoneMgr::OnStartSwitchGameStage(eGameStage _target, eGameStage /*_current*/) {
  // The zone belongs to the account: another one may log in next.
  if (_target != eGS_Login) return;
  if (leaveAction) leaveAction->Cancel();
  huntingDay = -1;
  meetPetCnt = 0;
  onekeyMeetPetInfos.Clear();
}
