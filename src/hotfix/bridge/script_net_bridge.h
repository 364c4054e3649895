#pragma once
// What scripts get of the game connection: client.net.SendMsg(msgId, record) sends a record,
// client.net.RegMsgAction(msgId, "pb.MsgX", handler) hands each received message of that id to
// the handler as a parsed record and returns a token for client.net.UnRegMsgAction(msgId, token).
#include "engine/script/script_domain.h"

class ScriptNetBridge {
 public:
  static void Register(engine::script::ScriptDomain& domain);
};
