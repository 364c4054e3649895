/*
 * Stores the last message of three kinds and raises an event after each is stored, so a listener
 * can read the new record at once. Requests go out through the network manager, the ranking one
 * limited by engine time. Init and Release are guarded by one flag and may be repeated without
 * harm to the registrations.
 */
#include "activity/manager/rank_pay_mgr.h"

#include "core/services/login_events.h"
#include "engine/time/time.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void RankPayMgr::Init() {
  // A second Init without a Release between would otherwise register the handlers twice.
  if (initialised) return;
  initialised = true;
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_RANK_PAY_BASEINFO_SYNC, this, &RankPayMgr::onBaseInfoSync);
  net.RegMsgAction(MSG_RANK_PAY_INFO_RES, this, &RankPayMgr::onRankPayInfoRes);
  net.RegMsgAction(MSG_RANK_PAY_EXCHANGE_RES, this, &RankPayMgr::onRankPayExchangeRes);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &RankPayMgr::OnDisConnecAction);
}

void RankPayMgr::Release() {
  if (!initialised) return;
  initialised = false;
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &RankPayMgr::OnDisConnecAction);
  // The disconnect handler is already removed by now; only the message handlers depend on a
  // network manager still existing.
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_RANK_PAY_BASEINFO_SYNC, this, &RankPayMgr::onBaseInfoSync);
  net.UnRegMsgAction(MSG_RANK_PAY_INFO_RES, this, &RankPayMgr::onRankPayInfoRes);
  net.UnRegMsgAction(MSG_RANK_PAY_EXCHANGE_RES, this, &RankPayMgr::onRankPayExchangeRes);
}

// The time is stored only when a request goes out, so refused asks do not extend the wait: after
// one at 0, asks at 30 and 60 are refused and one at 61 passes.
bool RankPayMgr::ReqRankPayInfo() {
  const float now = engine::Time::time();
  if (now - rankPayInfoReqTime <= REQ_RANK_INFO_INVERVAL_SECONDS) return false;
  rankPayInfoReqTime = now;
  NetMgr::Instance().SendMsg(MSG_RANK_PAY_INFO_REQ, pb::MsgRankPayInfoReq());
  return true;
}

void RankPayMgr::ReqRankPayExchange(const std::vector<pb::MsgPetPosInfo>& _petPosInfo) {
  if (_petPosInfo.empty()) return;
  pb::MsgRankPayExchangeReq req;
  for (const pb::MsgPetPosInfo& pos : _petPosInfo) *req.add_petposinfo() = pos;
  NetMgr::Instance().SendMsg(MSG_RANK_PAY_EXCHANGE_REQ, req);
}

void RankPayMgr::onBaseInfoSync(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgRankPayBaseInfoSync>(_data, "pay rank", "state push");
  if (!msg) return;
  baseInfoSync = std::move(msg);
  OnInfoUpdateAction.Invoke();
}

void RankPayMgr::onRankPayInfoRes(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgRankPayInfoRes>(_data, "pay rank", "ranking");
  if (!msg) return;
  rankPayInfoRes = std::move(msg);
  OnRankPayInfoResAction.Invoke();
}

void RankPayMgr::onRankPayExchangeRes(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgRankPayExchangeRes>(_data, "pay rank", "exchange reply");
  if (!msg) return;
  rankPayExchangeRes = std::move(msg);
  OnRankPayExchangeResAction.Invoke();
}

void RankPayMgr::OnDisConnecAction() {
  // Pointers handed out by the getters point into these records and are invalid after the reset.
  baseInfoSync.reset();
  rankPayInfoRes.reset();
  rankPayExchangeRes.reset();
  rankPayInfoReqTime = kNeverAsked;
}
