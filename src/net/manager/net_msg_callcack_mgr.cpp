#include "net/manager/net_msg_callcack_mgr.h"
#include "core/util/hotfix_hook.h"

void NetMsgCallcackMgr::RemovePreMsgAction(MsgTypes _type, NetMsgAction::Token token) {
  HOTFIX_VOID(NetMsgCallcackMgr, RemovePreMsgAction_1, _type, token);
  if (auto it = OnPreHandleDict.find(_type); it != OnPreHandleDict.end()) it->second.Remove(token);
}

void NetMsgCallcackMgr::RemoveAfterMsgAction(MsgTypes _type, NetMsgAction::Token token) {
  HOTFIX_VOID(NetMsgCallcackMgr, RemoveAfterMsgAction_1, _type, token);
  if (auto it = OnAfterHandleDict.find(_type); it != OnAfterHandleDict.end()) it->second.Remove(token);
}

void NetMsgCallcackMgr::Handle(HookDict& dict, MsgTypes type, NetMsgData data) {
  if (dict.empty()) return;
  const auto it = dict.find(type);
  if (it == dict.end() || !it->second.HasSubscribers()) return;
  NetMsgAction& hooks = it->second;  // nodes of the map stay put while hooks add other types
  struct ClearAfter {
    NetMsgAction& hooks;
    ~ClearAfter() { hooks.Clear(); }
  } clear{hooks};
  hooks.Invoke(data);
}
