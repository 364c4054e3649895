#pragma once
// A pushed record decoded for a manager's handler: none, with one warning naming the feature and
// the record, when the body does not decode, so the handler changes nothing. The warning is
// written for the first bad body of each feature and record; later ones are only counted, so a
// server that keeps sending a broken record cannot flood the log.
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/log/log.h"
#include "net/net_msg_action.h"
#include "net/protocol_tools.h"

// Counts one unreadable body of `what` for `feature`; true the first time for the pair.
bool NoteUnreadable(std::string_view feature, std::string_view what);
// How many unreadable bodies of `what` for `feature` were ignored so far.
std::size_t UnreadableCount(std::string_view feature, std::string_view what);

template <class T>
std::optional<T> ParseOrLog(NetMsgData data, const char* feature, const char* what) {
  auto record = ProtocolTools::ParseFrom<T>(data);
  if (!record && NoteUnreadable(feature, what)) ELOG_WARN("{}: unreadable {} ignored", feature, what);
  return record;
}
