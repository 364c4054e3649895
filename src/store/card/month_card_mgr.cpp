/*
 * Keeps the last card push whole and answers the queries by searching it, with no state of its own
 * beside it. The claim methods only send; their answers raise events without touching the stored
 * push, so days and flags change when the server pushes again. Release has to mirror Init handler
 * by handler.
 */
#include "store/card/month_card_mgr.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void MonthCardMgr::Init() {
  HOTFIX_VOID(MonthCardMgr, Init);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &MonthCardMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_MONTHCARD_INFO_SYNC, this, &MonthCardMgr::onMonthCardInfoSync);
  net.RegMsgAction(MSG_MONTHCARD_GET_MONTH_DIAMOND_RES, this, &MonthCardMgr::onGetMonthDiamond);
  net.RegMsgAction(MSG_MONTHCARD_GET_FOREVER_DIAMOND_RES, this, &MonthCardMgr::onGetForeverDiamond);
}

void MonthCardMgr::Release() {
  HOTFIX_VOID(MonthCardMgr, Release);
  // The login manager may already be gone at this point, so its event is touched only while the
  // instance exists.
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &MonthCardMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_MONTHCARD_INFO_SYNC, this, &MonthCardMgr::onMonthCardInfoSync);
  net.UnRegMsgAction(MSG_MONTHCARD_GET_MONTH_DIAMOND_RES, this, &MonthCardMgr::onGetMonthDiamond);
  net.UnRegMsgAction(MSG_MONTHCARD_GET_FOREVER_DIAMOND_RES, this, &MonthCardMgr::onGetForeverDiamond);
}

// Returns a copy. If a push lists a type twice, the first entry wins; a returned type of 0 tells
// the caller that nothing matched.
pb::MsgMonthDiamondInfo MonthCardMgr::GetMonthCardInfo(std::uint32_t _type) const {
  if (msgInfo) {
    for (const pb::MsgMonthDiamondInfo& card : msgInfo->monthdiamond()) {
      if (card.type() == _type) return card;
    }
  }
  pb::MsgMonthDiamondInfo none;
  none.set_type(0);
  none.set_leftday(0);
  none.set_istodaygetmonthdiamond(false);
  return none;
}

// A card listed with 0 days left counts the same as a card that is not listed.
bool MonthCardMgr::IsHaveMonthCard(std::uint32_t _type) const { return msgInfo && GetMonthCardInfo(_type).leftday() != 0; }

bool MonthCardMgr::IsHaveForeverCard() const { return msgInfo && msgInfo->havebuyforevercard(); }

void MonthCardMgr::GetMonthDiamondReq(std::uint32_t _type) {
  HOTFIX_VOID(MonthCardMgr, GetMonthDiamondReq, _type);
  pb::MsgMonthCardGetMonthDiamondReq req;
  req.set_type(_type);
  NetMgr::Instance().SendMsg(MSG_MONTHCARD_GET_MONTH_DIAMOND_REQ, req);
}

void MonthCardMgr::GetForeverDiamondReq() {
  HOTFIX_VOID(MonthCardMgr, GetForeverDiamondReq);
  NetMgr::Instance().SendMsg(MSG_MONTHCARD_GET_FOREVER_DIAMOND_REQ, pb::MsgMonthCardGetForeverDiamondReq());
}

void MonthCardMgr::onMonthCardInfoSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgMonthCardInfoSync>(data, "month card", "card push");
  if (!sync) return;
  // Replaces the old push instead of merging, so a card missing from the new one is gone. It is
  // stored before the event so that subscribers query the new state.
  msgInfo = std::move(*sync);
  OnMonthCardInfoAction.Invoke();
}

void MonthCardMgr::onGetMonthDiamond(NetMsgData) {
  if (OnGetMonthDiamondAction.Count() > 0) OnGetMonthDiamondAction.Invoke();
}

void MonthCardMgr::onGetForeverDiamond(NetMsgData) {
  if (OnGetForeverDiamondAction.Count() > 0) OnGetForeverDiamondAction.Invoke();
}

// Raises no event; subscribers hear nothing until the next push.
void MonthCardMgr::OnDisConnecAction() { msgInfo.reset(); }
