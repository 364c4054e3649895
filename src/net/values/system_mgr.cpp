/*
 * Keeps the latest record for each system value type and raises one event per push. Init ties it
 * to the value push and to the disconnect event, which empties the table; Release undoes both.
 */
#include "net/values/system_mgr.h"
#include "core/util/hotfix_hook.h"

#include "core/services/login_events.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void SystemMgr::Init() {
  HOTFIX_VOID(SystemMgr, Init);
  NetMgr::Instance().RegMsgAction(MSG_SYSTEM_VALUE_SYNC, this, &SystemMgr::OnSystemValueSync);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &SystemMgr::OnDisConnec);
}

void SystemMgr::Release() {
  HOTFIX_VOID(SystemMgr, Release);
  NetMgr::Instance().UnRegMsgAction(MSG_SYSTEM_VALUE_SYNC, this, &SystemMgr::OnSystemValueSync);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &SystemMgr::OnDisConnec);
}

std::uint32_t SystemMgr::GetValueNumber(std::uint32_t _valueType) const {
  HOTFIX_RET(SystemMgr, GetValueNumber, _valueType);
  auto it = valueInfoDict.find(_valueType);
  // Uses find because operator[] would insert an entry, which a const method cannot do.
  return it == valueInfoDict.end() ? 0u : it->second.systemvalue();
}

void SystemMgr::OnSystemValueSync(NetMsgData data) {
  auto msg = ParseOrLog<pb::MsgSystemValueSync>(data, "system values", "value push");
  if (!msg) return;
  // A push is merged in: types it does not name keep their record, and a later duplicate replaces
  // an earlier one.
  for (const auto& info : msg->valueinfo()) valueInfoDict[info.sysmtevaluetype()] = info;
  OnSystemValueAction.Invoke();
}
