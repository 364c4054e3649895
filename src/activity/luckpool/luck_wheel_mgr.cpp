/*
 * Connects the wheel's four incoming messages to two stored values and four events. A push
 * replaces wheelMsg, from which the counts and box checks are read; the winners answer replaces
 * playerRwdInfoList, which HandMadeNotice can also extend locally. Draw and box answers go
 * straight through to listeners and change no stored state, so the counts move only with the next
 * push. Init has to run before messages arrive, and Release undoes its registrations.
 */
#include "activity/luckpool/luck_wheel_mgr.h"

#include <algorithm>

#include "activity/manager/activity_info_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "world/player/player_mgr.h"

void LuckWheelMgr::Init() {
  HOTFIX_VOID(LuckWheelMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_LUCKWHEEL_SYNC, this, &LuckWheelMgr::onInfoSync);
  net.RegMsgAction(MSG_LUCKWHEEL_DRAW_RES, this, &LuckWheelMgr::onDrawResAction);
  net.RegMsgAction(MSG_LUCKWHEEL_GETBOXRWD_RES, this, &LuckWheelMgr::onGetBoxRwdResAction);
  net.RegMsgAction(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_RES, this, &LuckWheelMgr::OnGetPlayerDrawListRes);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &LuckWheelMgr::OnDisConnecAction);
}

// Each removal names the same message, object and method as its registration in Init, so a handler
// added there needs its line here too.
void LuckWheelMgr::Release() {
  HOTFIX_VOID(LuckWheelMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_LUCKWHEEL_SYNC, this, &LuckWheelMgr::onInfoSync);
  net.UnRegMsgAction(MSG_LUCKWHEEL_DRAW_RES, this, &LuckWheelMgr::onDrawResAction);
  net.UnRegMsgAction(MSG_LUCKWHEEL_GETBOXRWD_RES, this, &LuckWheelMgr::onGetBoxRwdResAction);
  net.UnRegMsgAction(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_RES, this, &LuckWheelMgr::OnGetPlayerDrawListRes);
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &LuckWheelMgr::OnDisConnecAction);
}

bool LuckWheelMgr::IsGetBoxRwdId(std::uint32_t boxRwdId) const {
  HOTFIX_RET(LuckWheelMgr, IsGetBoxRwdId, boxRwdId);
  // Without a push nothing is known about claims, and answering true keeps a box from being
  // offered as claimable.
  if (!wheelMsg) return true;
  const auto& got = wheelMsg->getboxrwdid();
  return std::find(got.begin(), got.end(), boxRwdId) != got.end();
}

bool LuckWheelMgr::IsCanGetBoxRwd() const {
  HOTFIX_RET(LuckWheelMgr, IsCanGetBoxRwd);
  if (!wheelMsg) return false;
  // Both sides are compared as double, which holds every 32-bit count exactly. With 12 draws, a
  // claimed box at 10 and an unclaimed one at 20, the result is false; at 20 draws it turns true.
  const auto draws = static_cast<double>(GetDrawTimes());
  for (const pb::MsgActivityRewardItem* box : ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(kActivityType, kBoxRewardType)) {
    if (!IsGetBoxRwdId(box->atyrwdid()) && static_cast<double>(box->condition1()) <= draws) return true;
  }
  return false;
}

void LuckWheelMgr::DrawReq(bool ten) {
  HOTFIX_VOID(LuckWheelMgr, DrawReq, ten);
  pb::MsgLuckWheelDrawReq req;
  req.set_istendraw(ten);
  NetMgr::Instance().SendMsg(MSG_LUCKWHEEL_DRAW_REQ, req);
}

void LuckWheelMgr::GetBoxRwdReq(std::uint32_t boxRwdId) {
  HOTFIX_VOID(LuckWheelMgr, GetBoxRwdReq, boxRwdId);
  pb::MsgLuckWheelGetBoxRwdReq req;
  req.set_boxrwdid(boxRwdId);
  NetMgr::Instance().SendMsg(MSG_LUCKWHEEL_GETBOXRWD_REQ, req);
}

void LuckWheelMgr::GetPlayerDrawListReq() {
  HOTFIX_VOID(LuckWheelMgr, GetPlayerDrawListReq);
  NetMgr::Instance().SendMsg(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_REQ, pb::MsgLuckyWheelServerPlayerGetRwdReq());
}

void LuckWheelMgr::HandMadeNotice(const std::vector<std::uint32_t>& rwdIds) {
  HOTFIX_VOID(LuckWheelMgr, HandMadeNotice, rwdIds);
  if (rwdIds.empty()) return;
  const std::string& name = PlayerMgr::Instance().GetRoleName();
  std::vector<pb::MsgLuckyWheelServerPlayerRwdInfo> front;
  front.reserve(rwdIds.size() + playerRwdInfoList.size());
  // Walking backwards puts the last draw on top: ids 5, 7 over a list A, B give 7, 5, A, B.
  for (auto it = rwdIds.rbegin(); it != rwdIds.rend(); ++it) {
    pb::MsgLuckyWheelServerPlayerRwdInfo info;
    info.set_playername(name);
    info.set_atyrwdid(*it);
    front.push_back(std::move(info));
  }
  // The old entries may be moved from only because the whole list is replaced on the next line.
  for (auto& old : playerRwdInfoList) front.push_back(std::move(old));
  playerRwdInfoList = std::move(front);
  OnPlayerRwdInfoAction.Invoke();
}

void LuckWheelMgr::onInfoSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgLuckWheelSync>(data, "luck wheel", "state push");
  // An unreadable push leaves the earlier state in place and raises no event.
  if (!sync) return;
  wheelMsg = std::move(*sync);
  OnInfoUpdateAction.Invoke();
}

void LuckWheelMgr::onDrawResAction(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgLuckWheelDrawRes>(data, "luck wheel", "draw answer");
  if (!res) return;
  const std::vector<std::uint32_t> ids(res->rwdid().begin(), res->rwdid().end());
  OnDrawResAction.Invoke(ids);
}

void LuckWheelMgr::onGetBoxRwdResAction(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgLuckWheelGetBoxRwdIdRes>(data, "luck wheel", "box answer");
  if (!res) return;
  OnGetBoxRwdAction.Invoke(res->boxrwdid());
}

void LuckWheelMgr::OnGetPlayerDrawListRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgLuckyWheelServerPlayerGetRwdRes>(data, "luck wheel", "winners answer");
  if (!res) return;
  // The answer's last entry becomes the top one, and entries added by HandMadeNotice are dropped
  // with the rest.
  playerRwdInfoList.assign(res->serverplayerrwdinfo().rbegin(), res->serverplayerrwdinfo().rend());
  OnPlayerRwdInfoAction.Invoke();
}

void LuckWheelMgr::OnDisConnecAction() {
  wheelMsg.reset();
  playerRwdInfoList.clear();
}
