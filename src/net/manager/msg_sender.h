#pragma once
// What a manager sends its requests through: a test may set one to read them back; empty, the
// network manager sends them.
#include <functional>

#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

using MsgSender = std::function<void(MsgTypes, const google::protobuf::Message&)>;

inline void SendMsgThrough(const MsgSender& _sender, MsgTypes _type, const google::protobuf::Message& _msg) {
  if (_sender) {
    _sender(_type, _msg);
  } else {
    NetMgr::Instance().SendMsg(_type, _msg);
  }
}
