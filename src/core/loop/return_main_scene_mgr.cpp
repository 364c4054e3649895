/*
 * Holds one pending callback and runs it when a stage switch ends in a suitable main scene. Init
 * and Release subscribe to and leave StageMgr's success event, whose handler filters arrivals
 * before handing over to HanleReturnMainSceneAction.
 */
#include "core/loop/return_main_scene_mgr.h"
#include "core/util/hotfix_hook.h"

#include "core/loop/loop_ports.h"

void ReturnMainSceneMgr::Init() {
  HOTFIX_VOID(ReturnMainSceneMgr, Init);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &ReturnMainSceneMgr::OnSwitchGameStageSuccess);
}

void ReturnMainSceneMgr::Release() {
  HOTFIX_VOID(ReturnMainSceneMgr, Release);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &ReturnMainSceneMgr::OnSwitchGameStageSuccess);
}

void ReturnMainSceneMgr::SetReturnMainSceneAction(std::function<void()> _returnMainSceneAction) {
  HOTFIX_VOID(ReturnMainSceneMgr, SetReturnMainSceneAction, _returnMainSceneAction);
  returnMainSceneAction = std::move(_returnMainSceneAction);
}

void ReturnMainSceneMgr::OnSwitchGameStageSuccess(eGameStage current, eGameStage) {
  if (current != eGS_Main) return;
  // The re-skinned edition skips the region test. Otherwise a missing world port or an unknown
  // region counts as not normal, and the step stays pending.
  if (!LoopPorts::IsVask()) {
    const auto& world = LoopPorts::Get().world;
    const std::optional<std::int32_t> region = world ? world->GetSceneRegionType() : std::nullopt;
    if (!region || *region != eRLT_Normal) return;
  }
  HanleReturnMainSceneAction();
}

void ReturnMainSceneMgr::HanleReturnMainSceneAction() {
  HOTFIX_VOID(ReturnMainSceneMgr, HanleReturnMainSceneAction);
  // Taken and cleared before the call, so the action can set a new step without having it wiped on
  // return. Because this also precedes the guide check, a running guide discards the step instead
  // of postponing it.
  std::function<void()> action = std::move(returnMainSceneAction);
  returnMainSceneAction = nullptr;
  if (!action) return;
  const auto& world = LoopPorts::Get().world;
  if (world != nullptr && world->IsGuiding()) return;
  action();
}
