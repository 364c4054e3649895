/*
 * Mirrors the amounts the server pushes and tells subscribers about them. A push is stored whole
 * before any event is raised, so a handler that reads several currencies never sees half of it. A
 * message that fails to parse leaves the amounts as they were and raises nothing.
 */
#include "store/currency/currency_mgr.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void CurrencyMgr::Init() {
  HOTFIX_VOID(CurrencyMgr, Init);
  ResetAmounts();
  LoginMgr::Instance().OnDisConnecAction.Add(this, &CurrencyMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_CURRENCY_NUMBER_SYNC, this, &CurrencyMgr::OnCurrencyNumberSync);
  net.RegMsgAction(MSG_CURRENCY_BUY_GOLD_RES, this, &CurrencyMgr::onBuyGoldRes);
  net.RegMsgAction(MSG_CURRENCYINFO_BASEINFO_SYNC, this, &CurrencyMgr::onBaseInfoSync);
}

void CurrencyMgr::Release() {
  HOTFIX_VOID(CurrencyMgr, Release);
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &CurrencyMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_CURRENCY_NUMBER_SYNC, this, &CurrencyMgr::OnCurrencyNumberSync);
  net.UnRegMsgAction(MSG_CURRENCY_BUY_GOLD_RES, this, &CurrencyMgr::onBuyGoldRes);
  net.UnRegMsgAction(MSG_CURRENCYINFO_BASEINFO_SYNC, this, &CurrencyMgr::onBaseInfoSync);
}

// Clearing first also drops pushed types outside the range, which the loop alone would leave
// behind.
void CurrencyMgr::ResetAmounts() {
  currencyDict.clear();
  // eCT_Cnt is eCT_Stylish: the loop includes it.
  for (auto t = static_cast<std::uint32_t>(eCurrencyType::eCT_Gold); t <= static_cast<std::uint32_t>(eCurrencyType::eCT_Cnt); ++t) {
    currencyDict[t] = 0;
  }
  buyGoldCnt = 0;
}

// Uses find, so asking for an unknown type adds no entry.
std::uint64_t CurrencyMgr::GetCurrencyNumber(eCurrencyType _type) const {
  const auto it = currencyDict.find(static_cast<std::uint32_t>(_type));
  return it != currencyDict.end() ? it->second : 0u;
}

void CurrencyMgr::OnCurrencyNumberSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgCurrencyNumberSync>(data, "currency", "push");
  if (!sync) return;
  // Pushed numbers are totals, not differences. With gold listed as 10 and then 30, the result is
  // 30.
  for (const pb::MsgCurrencyNumber& c : sync->currencynumber()) currencyDict[c.type()] = c.number();
  OnCurrencyNumbersStored.Invoke();
  // A second pass, once per entry: a type listed twice raises the event twice, both times with the
  // final amount readable.
  for (const pb::MsgCurrencyNumber& c : sync->currencynumber()) OnCurrencyChangeAction.Invoke(static_cast<eCurrencyType>(c.type()));
}

void CurrencyMgr::onBuyGoldRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgCurrencyBuyGoldRes>(data, "currency", "gold purchase answer");
  if (!res) return;
  // The amounts stay untouched here; bought gold arrives in a currency push. The answer is a
  // local, so a subscriber that needs it later must copy it.
  OnCurrencyBuyGoldResAction.Invoke(*res);
}

void CurrencyMgr::onBaseInfoSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgCurrencyInfoBaseInfoSync>(data, "currency", "purchase count");
  if (!sync) return;
  buyGoldCnt = sync->buygoldcnt();
  OnCurrencyInfoUpdateAction.Invoke();
}

void CurrencyMgr::OnDisConnecAction() { ResetAmounts(); }
