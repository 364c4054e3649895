#pragma once
// The open flag of every game function as the server last pushed it (message 122000). Every
// feature asks IsOpenSysFunc before it shows or enters a function; the client never opens one by
// itself, except under the second edition, where everything is open from the start. A game module
// on the main thread.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "config/tables/achievement_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/msg_types.h"

class FunctionTokenMgr : public Singleton<FunctionTokenMgr>, public IGameModule {
 public:
  // Raised once after every push, also for an empty one.
  Event<> OnSystemFunctionUpdateAction;
  // Raised for each record of a changing push that reports its function open, before the next
  // record is stored.
  Event<eFunctionTokenType> OnSystemFuncOpenAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  bool IsOpenSysFunc(eFunctionTokenType _eFTT) const;
  void OnFunctionTokenSync(NetMsgData data);
  void OnDisConnecAction();
  // Every record sent: a request of a closed function (function_requests.h) is one the server
  // refuses, which no screen should have let go; warned once a type until the next disconnect.
  void OnSendMsgAction(MsgTypes type);

 private:
  // Every real id closed.
  void ResetAllClosed();

  std::unordered_map<std::int32_t, bool> sysFuncDict;
  std::unordered_set<std::uint32_t> warnedClosedSends;
  bool subscribed = false;
};

class FunctionTokenTool {
 public:
  // Whether the function may be entered now; a closed one with an unlock row shows the row's
  // reminder as a hint. A function without a row is never enterable and shows nothing.
  static bool CheckFuncIsOpen(eFunctionTokenType _eFTT);
};
