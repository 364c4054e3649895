/*
 * Turns store messages into two dictionaries and three events. A goods or counts push is parsed,
 * stored entry by entry and then announced once, so a listener that reads the getters sees the
 * whole push. Purchase answers pass through without touching either dictionary. Release undoes
 * each registration by naming the same message, object and method as Init, so the two must change
 * together.
 */
#include "store/manager/store_mgr.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void StoreMgr::Init() {
  HOTFIX_VOID(StoreMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_STORE_DAILY_ITEM_INFO_SYNC, this, &StoreMgr::onDailyItemSync);
  net.RegMsgAction(MSG_STORE_BUY_ITEM_INFO_SYNC, this, &StoreMgr::onBuyItemInfoSync);
  net.RegMsgAction(MSG_STORE_DAILY_INFO_CLEAR_SYNC, this, &StoreMgr::onDailyInfoClearSync);
  net.RegMsgAction(MSG_STORE_BUY_ITEM_RES, this, &StoreMgr::onBuyItemRes);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &StoreMgr::OnDisConnecAction);
}

void StoreMgr::Release() {
  HOTFIX_VOID(StoreMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_STORE_DAILY_ITEM_INFO_SYNC, this, &StoreMgr::onDailyItemSync);
  net.UnRegMsgAction(MSG_STORE_BUY_ITEM_INFO_SYNC, this, &StoreMgr::onBuyItemInfoSync);
  net.UnRegMsgAction(MSG_STORE_DAILY_INFO_CLEAR_SYNC, this, &StoreMgr::onDailyInfoClearSync);
  net.UnRegMsgAction(MSG_STORE_BUY_ITEM_RES, this, &StoreMgr::onBuyItemRes);
  // The login manager may already be gone by now, and then there is nothing to unsubscribe from.
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &StoreMgr::OnDisConnecAction);
}

std::vector<pb::MsgStoreDailyItemInfo> StoreMgr::GetDailyItemInfoList() const {
  return storeItemDict.Values();
}

// Returns a copy, so the result stays valid after a later push or clear.
std::optional<pb::MsgStoreDailyItemInfo> StoreMgr::GetDailyItemInfo(std::uint32_t _id) const {
  const pb::MsgStoreDailyItemInfo* info = storeItemDict.Find(_id);
  if (info == nullptr) return std::nullopt;
  return *info;
}

// A missing entry and a stored count of 0 read the same.
std::uint32_t StoreMgr::GetDailyItemBuyCnt(std::uint32_t _id) const {
  const pb::MsgStoreBuyItemInfo* info = buyItemDict.Find(_id);
  return info != nullptr ? info->buycnt() : 0u;
}

void StoreMgr::BuyItemReq(std::uint32_t _id, std::uint32_t _buyCnt) {
  HOTFIX_VOID(StoreMgr, BuyItemReq, _id, _buyCnt);
  pb::MsgStoreBuyItemReq req;
  req.set_id(_id);
  req.set_buycnt(_buyCnt);
  NetMgr::Instance().SendMsg(MSG_STORE_BUY_ITEM_REQ, req);
}

void StoreMgr::onDailyItemSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgStoreDailyItemInfoSync>(data, "store", "goods push");
  // A push that does not parse changes nothing and raises no event.
  if (!sync) return;
  for (const pb::MsgStoreDailyItemInfo& info : sync->storeiteminfo()) storeItemDict.Set(info.id(), info);
  OnStoreItemUpdateAction.Invoke();
}

void StoreMgr::onBuyItemInfoSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgStoreBuyItemInfoSync>(data, "store", "purchase counts");
  if (!sync) return;
  // Counts are keyed by store id, not by the id of the item sold.
  for (const pb::MsgStoreBuyItemInfo& info : sync->buyitems()) buyItemDict.Set(info.storeid(), info);
  OnStoreBuyItemUpdateAction.Invoke();
}

void StoreMgr::onDailyInfoClearSync(NetMsgData data) {
  // Parsed only as a check: a malformed clear leaves the counts in place.
  if (!ParseOrLog<pb::MsgStoreDailyInfoClearSync>(data, "store", "daily clear")) return;
  buyItemDict.Clear();
}

void StoreMgr::onBuyItemRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgStoreBuyItemRes>(data, "store", "purchase answer");
  if (!res) return;
  // The answer is a local lent by reference, so a listener that needs it later must copy it.
  OnStoreBuyItemResAction.Invoke(*res);
}

void StoreMgr::OnDisConnecAction() {
  storeItemDict.Clear();
  buyItemDict.Clear();
}
