#pragma once
// A pushed record decoded for a manager's handler: none, with one warning naming the feature and
// the record, when the body does not decode, so the handler changes nothing.
#include <optional>

#include "engine/log/log.h"
#include "net/net_msg_action.h"
#include "net/protocol_tools.h"

template <class T>
std::optional<T> ParseOrLog(NetMsgData data, const char* feature, const char* what) {
  auto record = ProtocolTools::ParseFrom<T>(data);
  if (!record) ELOG_WARN("{}: unreadable {} ignored", feature, what);
  return record;
}
