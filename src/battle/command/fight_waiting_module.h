#pragma once
// Turns the server's three waiting pushes (other players still choosing commands, still playing
// the round, still choosing a replacement) into events for the waiting screen. The pushes carry
// no fields; their bodies are not read.
#include "battle/manager/i_fight_module.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"

class FightWaitingModule : public IFightModule {
 public:
  void Init() override;
  void Release() override;

  Event<> OnWatingCommandAction;
  Event<> OnWatingPerformanceFinishedAction;
  Event<> OnWatingDeathChooseAction;

  void OnWaitingCommandSync(NetMsgData _bytes);
  void OnWaitingPerformanceFinishedSync(NetMsgData _bytes);
  void OnWaitingDeathChooseSync(NetMsgData _bytes);

 private:
  bool registered = false;
};
