/*
 * Ties the egg draw event and the screen manager's close event to the lottery stage. A draw reply
 * is stored in msgRes, passed through eggEfxShowAction, and shown on LotteryRewardUI by that
 * show's callback. A closed screen goes through the checks in OnCloseUIAction, which may call
 * LeaveLotteryStage. Init and Release add and remove the same two handlers, so they have to stay
 * in step.
 */
#include "activity/lottery/lottery_scene_mgr.h"

#include <memory>
#include <vector>

#include "activity/lottery/lottery_egg_mgr.h"
#include "activity/lottery/lottery_reward_ui.h"
#include "config/tables/scene_config.h"
#include "core/loop/stage_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "engine/scene/scene_data.h"
#include "mainui/reward/reward_ui.h"
#include "ui/ui_mgr.h"
#include "world/walk/walk_mgr.h"

void LotterySceneMgr::Init() {
  HOTFIX_VOID(LotterySceneMgr, Init);
  // The lottery scene's machine and mouth take their triggers on a bare animator.
  if (engine::SceneComponentTypes::Find("Animator") == nullptr) engine::SceneComponentTypes::Register<engine::Animator>("Animator");
  LotteryEggMgr::Instance().OnDrawResAction.Add(this, &LotterySceneMgr::OnDrawResAction);
  UIMgr::Instance().OnCloseUIAction.Add(this, &LotterySceneMgr::OnCloseUIAction);
}

void LotterySceneMgr::Release() {
  HOTFIX_VOID(LotterySceneMgr, Release);
  // HasInstance is asked first so that Release can also run once either manager is gone.
  if (LotteryEggMgr::HasInstance()) LotteryEggMgr::Instance().OnDrawResAction.Remove(this, &LotterySceneMgr::OnDrawResAction);
  if (UIMgr::HasInstance()) UIMgr::Instance().OnCloseUIAction.Remove(this, &LotterySceneMgr::OnCloseUIAction);
}

void LotterySceneMgr::OnDrawResAction(const pb::MsgLotteryEggDrawRes& _reply) {
  // Stored before the show starts: showRewardUI dereferences msgRes without a check, and the
  // callback reads it again when the show ends.
  msgRes = _reply;
  showRewardUI();
}

void LotterySceneMgr::showRewardUI() {
  const std::vector<pb::MsgActivityThingRewardItem> things(msgRes->atythingrwditem().begin(), msgRes->atythingrwditem().end());
  eggEfxShowAction.Show(things, [this] {
    if (LotteryRewardUI* screen = LotteryRewardUI::Instance()) screen->ShowUI(msgRes ? &*msgRes : nullptr);
    BaseUI* pass = UIMgr::Instance().GetUI("LotteryPassUI");
    if (pass != nullptr && pass->IsVisible()) pass->SetVisible(false, false);
  });
}

void LotterySceneMgr::OnCloseUIAction(BaseUI* _ui) {
  // Closes heard outside the stage or during a show are ignored. A line show closes a reward
  // screen between two rewards, and that must not end the stage.
  if (!StageMgr::Instance().IsInGameStage(eGS_Lottery) || !eggEfxShowAction.IsFinished()) return;
  if (_ui == nullptr || (lineShowAction != nullptr && !lineShowAction->IsFinished())) return;
  BaseUI* eggScreen = UIMgr::Instance().GetUI("LotteryEggUI");
  // The egg screen holds the stage: a reward screen closed over it (a token conversion's) stays.
  const bool eggScreenOpen = eggScreen != nullptr && eggScreen->IsVisible();
  // _ui is known not to be null here, so an egg screen that does not exist cannot match it.
  if (_ui == eggScreen || (_ui == RewardUI::Instance() && !eggScreenOpen)) LeaveLotteryStage();
}

void LotterySceneMgr::FinishEffectShow() {
  if (lineShowAction != nullptr && !lineShowAction->IsFinished()) {
    lineShowAction->Finish();
    return;
  }
  eggEfxShowAction.Finish();
}

void LotterySceneMgr::EnterLotteryStage() {
  StageMgr& stages = StageMgr::Instance();
  // From the walking world only: a battle or a loading keeps its stage.
  if (!stages.IsInGameStage(eGS_Main) || stages.IsInSwitchStage()) return;
  stages.SwitchStage(eGS_Lottery, kLotterySceneName);
}

void LotterySceneMgr::LeaveLotteryStage() {
  StageMgr& stages = StageMgr::Instance();
  if (!stages.IsInGameStage(eGS_Lottery)) return;
  const SceneConfig* scene = WalkMgr::Instance().GetSceneConfig();
  auto row = scene != nullptr ? SceneConfigMgr::Instance().GetSharedConfig(scene->ID) : nullptr;
  // Without a walking scene, or a table row for it, the player stays in the lottery stage and a
  // warning is logged.
  if (row == nullptr) {
    ELOG_WARN("lottery: no world scene to return to");
    return;
  }
  stages.SwitchScene(row);
}
