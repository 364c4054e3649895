/*
 * Turns records into framed byte buffers and passes them to the callbacks the session was built
 * with, so this class touches no socket itself. Send encodes for one receiver, while FrameOf lets
 * a caller encode once and queue the result on many sessions.
 */
#include "tools/localserver/core/server/session.h"

#include "engine/log/log.h"
#include "net/protocol_tools.h"

Session::Session(std::uint32_t id_, Listener listener_, Writer writer_, Closer closer_, Closer ender_)
    : id(id_), listener(listener_), writer(std::move(writer_)), closer(std::move(closer_)), ender(std::move(ender_)) {}

Session::Frame Session::FrameOf(MsgTypes type, const google::protobuf::Message& record) {
  std::int32_t len = 0;
  auto frame = ProtocolTools::ToByteArray(type, record, len);
  if (!frame) {
    ELOG_ERROR("localserver: message {} of {} bytes is too long to send", static_cast<std::uint32_t>(type), len);
    return nullptr;
  }
  // The buffer is const because several sessions may queue it at once.
  return std::make_shared<const std::vector<std::uint8_t>>(std::move(*frame));
}

void Session::Send(MsgTypes type, const google::protobuf::Message& record) {
  if (auto frame = FrameOf(type, record)) writer(std::move(frame));
}

void Session::Close() { closer(); }

void Session::EndNow() { ender ? ender() : closer(); }
