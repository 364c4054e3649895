/*
 * Turns three server waiting notices into events for the rest of the battle code. The messages
 * serve as bare signals: their contents are not read.
 */
#include "battle/command/fight_waiting_module.h"

#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"

void FightWaitingModule::Init() {
  // A second Init without a Release between them does nothing, so no handler is registered twice.
  if (registered) return;
  registered = true;
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_FIGHT_WAITING_COMMAND_SYNC, this, &FightWaitingModule::OnWaitingCommandSync);
  net.RegMsgAction(MSG_FIGHT_WAITING_PERFORMANCE_FINISHED_SYNC, this, &FightWaitingModule::OnWaitingPerformanceFinishedSync);
  net.RegMsgAction(MSG_FIGHT_WAITING_DEATH_CHOOSE_SYNC, this, &FightWaitingModule::OnWaitingDeathChooseSync);
}

void FightWaitingModule::Release() {
  if (!registered) return;
  // Cleared before the NetMgr check, so a later Init registers again even if the manager was
  // already gone.
  registered = false;
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  // These calls mirror those in Init; a message added there needs its counterpart here, or its
  // handler stays registered after Release.
  net.UnRegMsgAction(MSG_FIGHT_WAITING_COMMAND_SYNC, this, &FightWaitingModule::OnWaitingCommandSync);
  net.UnRegMsgAction(MSG_FIGHT_WAITING_PERFORMANCE_FINISHED_SYNC, this, &FightWaitingModule::OnWaitingPerformanceFinishedSync);
  net.UnRegMsgAction(MSG_FIGHT_WAITING_DEATH_CHOOSE_SYNC, this, &FightWaitingModule::OnWaitingDeathChooseSync);
}

void FightWaitingModule::OnWaitingCommandSync(NetMsgData) { OnWatingCommandAction.Invoke(); }
void FightWaitingModule::OnWaitingPerformanceFinishedSync(NetMsgData) { OnWatingPerformanceFinishedAction.Invoke(); }
void FightWaitingModule::OnWaitingDeathChooseSync(NetMsgData) { OnWatingDeathChooseAction.Invoke(); }
