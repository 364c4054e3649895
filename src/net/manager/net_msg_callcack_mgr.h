#pragma once
// One-shot hooks around the handlers of a message type: every hook added before a message of its
// type arrives runs once for it, just before (pre) or just after (after) the handlers, and is then
// gone. Screens use them to react to an answer without registering a handler.
#include <unordered_map>

#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"
#include "net/net_msg_action.h"

class NetMsgCallcackMgr : public Singleton<NetMsgCallcackMgr> {
 public:
  template <class C>
  void AddPreMsgAction(MsgTypes _type, C* owner, void (C::*method)(NetMsgData)) {
    OnPreHandleDict[_type].Add(owner, method);
  }
  template <class C>
  void AddAfterMsgAction(MsgTypes _type, C* owner, void (C::*method)(NetMsgData)) {
    OnAfterHandleDict[_type].Add(owner, method);
  }
  NetMsgAction::Token AddPreMsgAction(MsgTypes _type, NetMsgAction::Handler _action) {
    HOTFIX_RET(NetMsgCallcackMgr, AddPreMsgAction_1, _type, _action);
    return OnPreHandleDict[_type].Add(std::move(_action));
  }
  NetMsgAction::Token AddAfterMsgAction(MsgTypes _type, NetMsgAction::Handler _action) {
    HOTFIX_RET(NetMsgCallcackMgr, AddAfterMsgAction_1, _type, _action);
    return OnAfterHandleDict[_type].Add(std::move(_action));
  }

  // Remove the most recent addition of that hook, if the type has an entry.
  template <class C>
  void RemovePreMsgAction(MsgTypes _type, C* owner, void (C::*method)(NetMsgData)) {
    if (auto it = OnPreHandleDict.find(_type); it != OnPreHandleDict.end()) it->second.Remove(owner, method);
  }
  template <class C>
  void RemoveAfterMsgAction(MsgTypes _type, C* owner, void (C::*method)(NetMsgData)) {
    if (auto it = OnAfterHandleDict.find(_type); it != OnAfterHandleDict.end()) it->second.Remove(owner, method);
  }
  void RemovePreMsgAction(MsgTypes _type, NetMsgAction::Token token);
  void RemoveAfterMsgAction(MsgTypes _type, NetMsgAction::Token token);

  // Run the type's hooks in the order they were added, then empty its entry (also when a hook
  // throws). A hook added while they run joins the entry being emptied.
  void PreMsgHandle(MsgTypes _type, NetMsgData _data) {
    HOTFIX_VOID(NetMsgCallcackMgr, PreMsgHandle, _type, _data);
    if (!OnPreHandleDict.empty()) Handle(OnPreHandleDict, _type, _data);
  }
  void AfterMsgHandle(MsgTypes _type, NetMsgData _data) {
    HOTFIX_VOID(NetMsgCallcackMgr, AfterMsgHandle, _type, _data);
    if (!OnAfterHandleDict.empty()) Handle(OnAfterHandleDict, _type, _data);
  }

 private:
  using HookDict = std::unordered_map<MsgTypes, NetMsgAction>;
  static void Handle(HookDict& dict, MsgTypes type, NetMsgData data);

  HookDict OnPreHandleDict;
  HookDict OnAfterHandleDict;
};
