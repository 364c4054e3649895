/*
 * Keeps the last pushed reward items in a dictionary and sends claims for single rewards. A state
 * push rebuilds the dictionary and then raises the update event, while a claim's answer only
 * passes its values on to listeners and leaves the dictionary untouched.
 */
#include "activity/manager/one_pay_mgr.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void OnePayMgr::Init() {
  HOTFIX_VOID(OnePayMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_ONEPAY_INFO_SYNC, this, &OnePayMgr::onInfoSync);
  net.RegMsgAction(MSG_ONEPAY_GETRWD_RES, this, &OnePayMgr::onGetRwdRes);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &OnePayMgr::OnDisConnecAction);
}

void OnePayMgr::Release() {
  HOTFIX_VOID(OnePayMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_ONEPAY_INFO_SYNC, this, &OnePayMgr::onInfoSync);
  net.UnRegMsgAction(MSG_ONEPAY_GETRWD_RES, this, &OnePayMgr::onGetRwdRes);
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &OnePayMgr::OnDisConnecAction);
}

// The pointer reaches into the dictionary. The next state push or a disconnect clears the entries
// and leaves it dangling, so it must not be kept across messages.
const pb::MsgOnePayInfoItem* OnePayMgr::GetRwdFestivalPayInfoItem(std::uint32_t _rwdId) const {
  auto it = onePayItemDict.find(_rwdId);
  return it == onePayItemDict.end() ? nullptr : &it->second;
}

void OnePayMgr::GetRwdReq(std::uint32_t _rwdId) {
  HOTFIX_VOID(OnePayMgr, GetRwdReq, _rwdId);
  pb::MsgOnePayGetRwdReq req;
  req.set_rwdid(_rwdId);
  NetMgr::Instance().SendMsg(MSG_ONEPAY_GETRWD_REQ, req);
}

void OnePayMgr::onInfoSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgOnePayInfoSync>(data, "single charge", "state push");
  if (!sync) return;
  // Cleared only after a successful parse: a broken push keeps the previous items, and ids absent
  // from the new list do not linger.
  onePayItemDict.clear();
  for (const pb::MsgOnePayInfoItem& item : sync->onepayitems()) onePayItemDict[item.rwdid()] = item;
  OnInfoUpdateAction.Invoke();
}

void OnePayMgr::onGetRwdRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgOnePayGetRwdRes>(data, "single charge", "claim answer");
  if (!res) return;
  OnGetRwdResAction.Invoke(res->rwdid(), res->getnumber());
}

void OnePayMgr::OnDisConnecAction() { onePayItemDict.clear(); }
