#include "store/currency/currency_mgr.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/currency.pb.h"
#include "proto/msg_types.h"

void CurrencyMgr::Init() {
  HOTFIX_VOID(CurrencyMgr, Init);
  NetMgr::Instance().RegMsgAction(MSG_CURRENCY_NUMBER_SYNC, this, &CurrencyMgr::OnCurrencyNumberSync);
}

void CurrencyMgr::Release() {
  HOTFIX_VOID(CurrencyMgr, Release);
  NetMgr::Instance().UnRegMsgAction(MSG_CURRENCY_NUMBER_SYNC, this, &CurrencyMgr::OnCurrencyNumberSync);
}

std::uint64_t CurrencyMgr::GetCurrencyNumber(eCurrencyType _type) const {
  const auto it = currencyDict.find(static_cast<std::uint32_t>(_type));
  return it != currencyDict.end() ? it->second : 0u;
}

void CurrencyMgr::OnCurrencyNumberSync(NetMsgData data) {
  const auto sync = ProtocolTools::ParseFrom<pb::MsgCurrencyNumberSync>(data);
  if (!sync) {
    ELOG_WARN("currency: unreadable push ignored");
    return;
  }
  for (const pb::MsgCurrencyNumber& c : sync->currencynumber()) currencyDict[c.type()] = c.number();
  OnCurrencyNumbersStored.Invoke();
  for (const pb::MsgCurrencyNumber& c : sync->currencynumber()) OnCurrencyChangeAction.Invoke(static_cast<eCurrencyType>(c.type()));
}
