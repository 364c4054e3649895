/*
 * Registers the "net" functions that scripts use to send records and to subscribe to messages.
 * Subscribing resolves the record type once, then leaves a callback with NetMgr that parses each
 * frame into a new record and calls the script handler with it. That callback refers to the domain
 * but can outlive it, so it tests the handler's state before it touches the domain.
 */
#include "hotfix/bridge/script_net_bridge.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "engine/log/log.h"
#include "hotfix/bridge/script_record_types.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"

namespace es = engine::script;
namespace gp = google::protobuf;

namespace {

// The range is checked on the 64-bit value before the cast: -1 or 2147483648 raises a cast error,
// 140000 passes.
MsgTypes MsgIdOf(const es::Value& v) {
  const auto id = es::FromValue<int64_t>(v);
  if (id < 0 || id > INT32_MAX) throw es::ScriptCastError("message id " + std::to_string(id) + " is out of range");
  return static_cast<MsgTypes>(id);
}

// Must run before args is indexed, since a span does not check its bounds. Extra arguments are
// ignored.
void NeedArgs(std::span<const es::Value> args, size_t n, const char* what) {
  if (args.size() < n) throw es::ScriptError(std::string(what) + " needs " + std::to_string(n) + " arguments");
}

}  // namespace

void ScriptNetBridge::Register(es::ScriptDomain& domain) {
  ScriptRecordTypes::Files();  // the script-only records join the pool before any script runs
  domain.RegisterNative("net", "SendMsg", [](std::span<const es::Value> args) {
    NeedArgs(args, 2, "SendMsg");
    const MsgTypes id = MsgIdOf(args[0]);
    const es::Record record = es::FromValue<es::Record>(args[1]);
    if (record == nullptr) throw es::ScriptCastError("SendMsg needs a record");
    return es::Value(NetMgr::Instance().SendMsg(id, *record));
  });

  domain.RegisterNative("net", "RegMsgAction", [&domain](std::span<const es::Value> args) {
    NeedArgs(args, 3, "RegMsgAction");
    const MsgTypes id = MsgIdOf(args[0]);
    const std::string typeName = es::FromValue<std::string>(args[1]);
    const gp::Descriptor* d = gp::DescriptorPool::generated_pool()->FindMessageTypeByName(typeName);
    // An unknown name fails here, at registration, and not later when the first message arrives.
    if (d == nullptr) throw es::ScriptNotFound("no record type " + typeName);
    const gp::Message* prototype = gp::MessageFactory::generated_factory()->GetPrototype(d);
    const std::shared_ptr<es::ScriptRef> handler = es::FromValue<std::shared_ptr<es::ScriptRef>>(args[2]);
    if (handler == nullptr || !domain.IsCallable(args[2])) throw es::ScriptCastError("RegMsgAction needs a handler");
    const NetMsgAction::Token token = NetMgr::Instance().RegMsgAction(id, [&domain, handler, prototype, id](NetMsgData frame) {
      if (handler->state() == nullptr) return;  // the domain is gone
      // A new message for each frame, so a record that a script keeps is not overwritten by the
      // next one.
      es::Record record(prototype->New());
      if (!ProtocolTools::ParseBody(frame, *record)) {
        ELOG_ERROR("hotfix: message {} does not decode as {}; the script handler is skipped", static_cast<int32_t>(id),
                   prototype->GetDescriptor()->full_name());
        return;
      }
      const es::Value arg[] = {es::Value(record)};
      domain.Call(*handler, arg);
    });
    return es::Value(static_cast<int64_t>(token));
  });

  domain.RegisterNative("net", "UnRegMsgAction", [](std::span<const es::Value> args) {
    NeedArgs(args, 2, "UnRegMsgAction");
    NetMgr::Instance().UnRegMsgAction(MsgIdOf(args[0]), static_cast<NetMsgAction::Token>(es::FromValue<int64_t>(args[1])));
    return es::Value();
  });
}
