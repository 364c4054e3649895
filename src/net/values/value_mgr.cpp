/*
 * Keeps two tables of pushed numbers, integers and floats, which getters read by key. Each push is
 * merged into its table, so keys it does not mention keep their value until a disconnect clears
 * both. Integer pushes notify once per batch, float pushes once per value.
 */
#include "net/values/value_mgr.h"
#include "core/util/hotfix_hook.h"

#include "core/services/login_events.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void ValueMgr::Init() {
  HOTFIX_VOID(ValueMgr, Init);
  NetMgr::Instance().RegMsgAction(MSG_VALUE_INFO_SYNC, this, &ValueMgr::OnValueInfoSync);
  NetMgr::Instance().RegMsgAction(MSG_FLOATVALUE_INFO_SYNC, this, &ValueMgr::OnFloatValueInfoSync);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &ValueMgr::OnDisConnec);
}

void ValueMgr::Release() {
  HOTFIX_VOID(ValueMgr, Release);
  NetMgr::Instance().UnRegMsgAction(MSG_VALUE_INFO_SYNC, this, &ValueMgr::OnValueInfoSync);
  NetMgr::Instance().UnRegMsgAction(MSG_FLOATVALUE_INFO_SYNC, this, &ValueMgr::OnFloatValueInfoSync);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &ValueMgr::OnDisConnec);
}

std::uint32_t ValueMgr::GetValueNumber(std::uint32_t _eFTT) const {
  // The hook name ends in _1 to tell this overload from the enumeration one, which uses _0 and
  // forwards here.
  HOTFIX_RET(ValueMgr, GetValueNumber_1, _eFTT);
  auto it = valueNumberDict.find(_eFTT);
  return it == valueNumberDict.end() ? 0u : it->second;
}

float ValueMgr::GetFloatValueNumber(std::uint32_t _eFTT) const {
  HOTFIX_RET(ValueMgr, GetFloatValueNumber_1, _eFTT);
  auto it = floatValueNumberDict.find(_eFTT);
  return it == floatValueNumberDict.end() ? 0.0f : it->second;
}

void ValueMgr::OnValueInfoSync(NetMsgData data) {
  auto msg = ParseOrLog<pb::MsgValueInfoSync>(data, "values", "value push");
  if (!msg) return;
  // The whole batch is stored before the event, so a listener may read any key of it.
  for (const auto& info : msg->valueinfo()) valueNumberDict[info.valuekey()] = info.valuenumber();
  OnValueChangeAction.Invoke();
}

void ValueMgr::OnFloatValueInfoSync(NetMsgData data) {
  auto msg = ParseOrLog<pb::MsgFloatValueInfoSync>(data, "values", "float value push");
  if (!msg) return;
  for (const auto& info : msg->valueinfo()) {
    floatValueNumberDict[info.valuekey()] = info.valuenumber();
    // Values later in the batch are not stored yet at this point, so a listener can rely only on
    // this key and those before it.
    OnFloatValueChangeAction.Invoke(static_cast<pb::eFloatValueType>(info.valuekey()));
  }
}

// Raises no event: listeners of the two change events are not told that the values went back to 0.
void ValueMgr::OnDisConnec() {
  valueNumberDict.clear();
  floatValueNumberDict.clear();
}
