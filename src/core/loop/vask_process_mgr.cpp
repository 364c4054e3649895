/*
 * Moves the game from the login stage to the main stage when the server answers. Init registers
 * one handler for two messages, so either one leads to OnEnterWorld; Start switches to the login
 * scene and needs no network. Release unregisters by the tokens Init stored, where 0 means not
 * registered.
 */
#include "core/loop/vask_process_mgr.h"
#include "core/util/hotfix_hook.h"

#include "core/loop/game_process_mgr.h"
#include "core/loop/loop_ports.h"
#include "core/loop/stage_mgr.h"
#include "core/services/co_delegator.h"
#include "engine/log/log.h"

void VaskProcessMgr::Init() {
  HOTFIX_VOID(VaskProcessMgr, Init);
  const auto& net = LoopPorts::Get().net;
  if (net == nullptr) {
    ELOG_ERROR("VaskProcessMgr: no network manager installed, the world entry is never seen");
    return;
  }
  roleToken = net->RegMsgAction(kMsgSelectRoleAnswer, [this](std::span<const std::uint8_t>) { OnEnterWorld(); });
  enterWorldToken = net->RegMsgAction(kMsgPlayerEnterWorld, [this](std::span<const std::uint8_t>) { OnEnterWorld(); });
}

void VaskProcessMgr::Release() {
  HOTFIX_VOID(VaskProcessMgr, Release);
  if (const auto& net = LoopPorts::Get().net) {
    if (roleToken != 0) net->UnRegMsgAction(kMsgSelectRoleAnswer, roleToken);
    if (enterWorldToken != 0) net->UnRegMsgAction(kMsgPlayerEnterWorld, enterWorldToken);
  }
  roleToken = 0;
  enterWorldToken = 0;
}

void VaskProcessMgr::Start() {
  HOTFIX_VOID(VaskProcessMgr, Start);
  StageMgr::Instance().SwitchStage(eGS_Login, "VaskLogin");
  CoDelegator::Coroutine(GameProcessMgr::WaitingSwitchLoginStage());
}

void VaskProcessMgr::OnEnterWorld() {
  // Listeners hear of the entry before the stage switch is requested, so they run ahead of
  // whatever SwitchStage does.
  OnEnterMainGameAction.Invoke();
  StageMgr::Instance().SwitchStage(eGS_Main, "VaskMain");
}
