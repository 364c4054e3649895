/*
 * Passes server answers from the network layer to whoever has subscribed, and looks up the
 * currency handler of a store kind. Init fills the handler table and registers one member function
 * per message. That function parses the bytes and, for goods lists and purchases, hands the
 * message on through an event. The subscribed flag pairs Init with Release, so that either may be
 * repeated.
 */
#include "ui/common/common_store_mgr.h"

#include "core/services/login_events.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "net/protocol_tools.h"
#include "proto/common_store.pb.h"
#include "proto/msg_types.h"
#include "ui/common/common_store_handler.h"

void CommonStoreMgr::Init() {
  HOTFIX_VOID(CommonStoreMgr, Init);
  using D = eCommonStoreDef;
  // These assignments run on a repeated Init too and replace the earlier handlers, so a raw
  // pointer from GetStoreHandler must not be kept across it.
  storeHandlerDict[D::eCSD_Arena] = std::make_shared<ArenaCommonStoreHandler>();
  storeHandlerDict[D::eCSD_PvpLeague] = std::make_shared<PvpLeagueCommonStoreHandler>();
  storeHandlerDict[D::eCSD_CrossLeague] = std::make_shared<CrossLeagueCommonStoreHandler>();
  storeHandlerDict[D::eCSD_Consortia] = std::make_shared<ConsortiaCommonStoreHandler>();
  storeHandlerDict[D::eCSD_LotteryStore] = std::make_shared<LotteryStorePointCommonStoreHandler>();
  storeHandlerDict[D::eCSD_WarToken] = std::make_shared<CommonStoreHandler>(eCurrencyType::eCT_WarToken);
  // Without this a repeated Init would register the same functions again.
  if (subscribed) return;
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_COMMONSTORE_STOREITEM_RES, this, &CommonStoreMgr::onStoreItemRes);
  net.RegMsgAction(MSG_COMMONSTORE_BUYSTOREITEM_RES, this, &CommonStoreMgr::onBuyStoreItemRes);
  net.RegMsgAction(MSG_COMMONSTORE_REFRESH_RES, this, &CommonStoreMgr::onRefreshRes);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &CommonStoreMgr::onDisconnectAction);
  subscribed = true;
}

void CommonStoreMgr::Release() {
  HOTFIX_VOID(CommonStoreMgr, Release);
  // Nothing to undo before Init or after an earlier Release; the handlers stay either way.
  if (!subscribed) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_COMMONSTORE_STOREITEM_RES, this, &CommonStoreMgr::onStoreItemRes);
  net.UnRegMsgAction(MSG_COMMONSTORE_BUYSTOREITEM_RES, this, &CommonStoreMgr::onBuyStoreItemRes);
  net.UnRegMsgAction(MSG_COMMONSTORE_REFRESH_RES, this, &CommonStoreMgr::onRefreshRes);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &CommonStoreMgr::onDisconnectAction);
  subscribed = false;
}

ICommonStoreHandler* CommonStoreMgr::GetStoreHandler(eCommonStoreDef _storeType) {
  HOTFIX_RET(CommonStoreMgr, GetStoreHandler, _storeType);
  // Uses find because operator[] would add a null entry for a kind without a handler.
  const auto it = storeHandlerDict.find(_storeType);
  return it == storeHandlerDict.end() ? nullptr : it->second.get();
}

void CommonStoreMgr::onStoreItemRes(NetMsgData _data) {
  HOTFIX_VOID(CommonStoreMgr, onStoreItemRes, _data);
  const auto res = ParseOrLog<pb::MsgCommonStoreStoreItemRes>(_data, "common store", "goods list");
  if (!res) return;
  // Listeners get a reference to this local message and must copy what they want to keep.
  OnStoreItemResAction.Invoke(*res);
}

void CommonStoreMgr::onBuyStoreItemRes(NetMsgData _data) {
  HOTFIX_VOID(CommonStoreMgr, onBuyStoreItemRes, _data);
  const auto res = ParseOrLog<pb::MsgCommonStoreBuyStoreItemRes>(_data, "common store", "purchase answer");
  if (!res) return;
  OnBuyItemResAction.Invoke(*res);
}

void CommonStoreMgr::onRefreshRes(NetMsgData _data) {
  HOTFIX_VOID(CommonStoreMgr, onRefreshRes, _data);
  // Decoded and dropped: no panel listens for a refresh answer.
  (void)ParseOrLog<pb::MsgCommonStoreRefreshRes>(_data, "common store", "refresh answer");
}
