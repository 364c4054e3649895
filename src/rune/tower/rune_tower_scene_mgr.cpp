/*
 * Ties a tower run to the scene through events: stage switches, the start of a battle and the
 * next-layer answer. An arrival in the tower scene during a run, or that answer, places the
 * line-up's current guard and starts the walk towards it. The guard is hidden when a battle is
 * about to start and shown on the way back. The actions built in Init carry busy flags, which
 * IsCanChangeScene reads for the walk module. Release takes off the handlers Init added, so the
 * two must stay in step.
 */
#include "rune/tower/rune_tower_scene_mgr.h"

#include "battle/manager/fight_mgr.h"
#include "battle/ui/fight_ui.h"
#include "config/tables/scene_config.h"
#include "core/services/co_delegator.h"
#include "core/util/hotfix_hook.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "rune/tower/rune_tower_fight_mgr.h"
#include "rune/tower/rune_tower_scene_actions.h"
#include "world/walk/walk_mgr.h"

RuneTowerSceneMgr::~RuneTowerSceneMgr() = default;

void RuneTowerSceneMgr::Init() {
  HOTFIX_VOID(RuneTowerSceneMgr, Init);
  // A repeated Init must not rebuild the list, because pointers handed out by GetSceneAction would
  // then dangle.
  if (inited) return;
  inited = true;
  WalkMgr::Instance().RegCheckChangeScene(this);
  sceneActionDict.clear();
  sceneActionDict.push_back(std::make_unique<RuneTowerWalkToTalkNpcAction>());
  sceneActionDict.push_back(std::make_unique<RuneTowerWalkLeaveNpcAction>());
  sceneActionDict.push_back(std::make_unique<RuneTowerWinNpcTalkAction>());
  sceneActionDict.push_back(std::make_unique<RuneTowerLoseNpcTalkAction>());
  StageMgr& stage = StageMgr::Instance();
  stage.OnSwitchGameStagePreSuccessAction.Add(this, &RuneTowerSceneMgr::OnSwitchGameStagePreSuccess);
  stage.OnSwitchGameStageSuccessAction.Add(this, &RuneTowerSceneMgr::OnSwitchGameStageSuccess);
  FightMgr::Instance().OnPreStartFightAction.Add(this, &RuneTowerSceneMgr::OnPreStartFight);
  NetMgr::Instance().RegMsgAction(MSG_RUNETOWER_FIGHT_NEXT_LAYER_RES, this, &RuneTowerSceneMgr::OnNextLayerRes);
}

void RuneTowerSceneMgr::Release() {
  HOTFIX_VOID(RuneTowerSceneMgr, Release);
  if (!inited) return;
  inited = false;
  // Each manager is touched only while it still exists, so the order of shutdown does not matter
  // here.
  if (WalkMgr::HasInstance()) WalkMgr::Instance().UnRegCheckChangeScene(this);
  if (StageMgr::HasInstance()) {
    StageMgr& stage = StageMgr::Instance();
    stage.OnSwitchGameStagePreSuccessAction.Remove(this, &RuneTowerSceneMgr::OnSwitchGameStagePreSuccess);
    stage.OnSwitchGameStageSuccessAction.Remove(this, &RuneTowerSceneMgr::OnSwitchGameStageSuccess);
  }
  if (FightMgr::HasInstance()) FightMgr::Instance().OnPreStartFightAction.Remove(this, &RuneTowerSceneMgr::OnPreStartFight);
  if (NetMgr::HasInstance()) {
    NetMgr::Instance().UnRegMsgAction(MSG_RUNETOWER_FIGHT_NEXT_LAYER_RES, this, &RuneTowerSceneMgr::OnNextLayerRes);
  }
}

bool RuneTowerSceneMgr::IsCanChangeScene() {
  for (const auto& action : sceneActionDict) {
    if (action->IsActioning()) return false;
  }
  return true;
}

void RuneTowerSceneMgr::Clear() {
  // The object is released while still owned, then destroyed; without an NPC both steps do
  // nothing.
  if (runeTowerNpcObject) runeTowerNpcObject->Release();
  runeTowerNpcObject.reset();
}

void RuneTowerSceneMgr::createNextRuneNpc() {
  // The old guard goes even when no next one exists, so a finished line-up leaves the scene empty.
  Clear();
  const RuneTowerNpcConfig* next = RuneTowerFightMgr::Instance().GetNextNpcCfg();
  if (next != nullptr) runeTowerNpcObject = std::make_unique<RuneTowerNpcObject>(next);
}

void RuneTowerSceneMgr::startWalkToTalk() {
  if (auto* walk = GetSceneAction<RuneTowerWalkToTalkNpcAction>()) walk->WalkToNpcAndTalk();
}

void RuneTowerSceneMgr::OnSwitchGameStagePreSuccess(eGameStage _new, eGameStage /*_previous*/) {
  if (_new != eGS_Main) return;
  const SceneConfig* scene = WalkMgr::Instance().GetSceneConfig();
  if (scene == nullptr || scene->ID != kTowerSceneId || !RuneTowerFightMgr::Instance().IsInFight()) return;
  // A guard already in place means the walk was started before; a repeated event then only brings
  // the panel up again.
  if (!runeTowerNpcObject) {
    createNextRuneNpc();
    startWalkToTalk();
  }
  startShowFightUI();
}

void RuneTowerSceneMgr::OnSwitchGameStageSuccess(eGameStage /*_current*/, eGameStage _last) {
  if (_last != eGS_Fight || !runeTowerNpcObject) return;
  runeTowerNpcObject->SetVisible(true);
  startShowFightUI();
}

void RuneTowerSceneMgr::OnPreStartFight() {
  if (runeTowerNpcObject) runeTowerNpcObject->SetVisible(false);
}

void RuneTowerSceneMgr::OnNextLayerRes(NetMsgData /*data*/) {
  createNextRuneNpc();
  startWalkToTalk();
}

void RuneTowerSceneMgr::startShowFightUI() { CoDelegator::Coroutine(showFightUI()); }

// Waits frame by frame for the switch to settle and asks for the run state afterwards, since the
// run may end during the wait.
engine::Routine RuneTowerSceneMgr::showFightUI() {
  while (!StageMgr::Instance().IsMainSceneAndNoInSwitching()) co_await engine::NextFrame();
  const RuneTowerFightMgr& fight = RuneTowerFightMgr::Instance();
  if (fight.IsInFight() && !fight.IsFinished()) {
    if (FightUI* ui = FightUI::Instance()) ui->ShowUIOnlyTopLeftContainer();
  }
}
