/*
 * Drives the player's steps around the tower NPC: walk up and talk, ask for the fight, talk about
 * the result, walk away and ask for the next NPC. The steps are chained by callbacks from the
 * delay, the walk and the talk. An action marks itself as busy when it starts and clears the mark
 * on its early exits as well as at its end. Callbacks look the action up again by type and hold no
 * pointer to it.
 */
#include "rune/tower/rune_tower_scene_actions.h"

#include <string>
#include <vector>

#include "config/tables/rune_tower_config.h"
#include "core/services/co_delegator.h"
#include "proto/msg_types.h"
#include "proto/rune_tower.pb.h"
#include "rune/tower/rune_tower_fight_mgr.h"
#include "rune/tower/rune_tower_npc_object.h"
#include "rune/tower/rune_tower_npc_talk_ui.h"
#include "rune/tower/rune_tower_scene_mgr.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_hosts.h"

namespace {

SceneObject* Player() { return WalkHosts::HasInstance() ? WalkHosts::Instance().GetPlayerObject() : nullptr; }

RuneTowerNpcObject* TowerNpc() {
  return RuneTowerSceneMgr::HasInstance() ? RuneTowerSceneMgr::Instance().GetRuneTowerNpcObject() : nullptr;
}

// The talk lines of the scene's NPC, chosen by the member.
void TalkWithNpc(RuneTowerNpcObject* _npc, std::vector<std::string> RuneTowerNpcConfig::*_lines, std::function<void()> _done) {
  const RuneTowerNpcConfig* row = _npc->GetTowerNpcConfig();
  // The member pointer picks the list, for example FightTalk before a fight. Without a row the
  // list is empty, but the talk is still queued so that its completion can run.
  const std::vector<std::string> lines = row != nullptr ? row->*_lines : std::vector<std::string>{};
  RuneTowerNpcTalkUI::Instance()->Talk(_npc, lines, std::move(_done));
}

// The live instance of an action, looked up again when a delay or a walk ends: the manager may
// have gone in between (a test's reset, the client's shutdown).
template <class T>
T* Action() {
  return RuneTowerSceneMgr::HasInstance() ? RuneTowerSceneMgr::Instance().GetSceneAction<T>() : nullptr;
}

}  // namespace

// Waits, walks to the talk position and goes on in onWalkEnd. Without a player or an NPC it stops
// at once and no fight is requested.
void RuneTowerWalkToTalkNpcAction::WalkToNpcAndTalk() {
  isActioning = true;
  if (Player() == nullptr || TowerNpc() == nullptr) {
    isActioning = false;
    return;
  }
  CoDelegator::DelaySecondsAction(RuneTowerSceneMgr::kWalkDelaySeconds, [] {
    // Both results of the walk are ignored, so the talk follows however the walk ended.
    AutoWalkMgr::Instance().WalkToCurScenePosition(RuneTowerSceneMgr::kTalkPosition, [](bool, bool) {
      if (auto* self = Action<RuneTowerWalkToTalkNpcAction>()) self->onWalkEnd();
    });
  });
}

void RuneTowerWalkToTalkNpcAction::onWalkEnd() {
  // Fetched anew, since the delay and the walk leave time for the scene's NPC to change or go.
  RuneTowerNpcObject* npc = TowerNpc();
  if (npc == nullptr) {
    // The run ended while walking: nothing is left to talk to.
    isActioning = false;
    return;
  }
  TalkWithNpc(npc, &RuneTowerNpcConfig::FightTalk, [] {
    if (auto* self = Action<RuneTowerWalkToTalkNpcAction>()) self->onTalkEnd();
  });
}

void RuneTowerWalkToTalkNpcAction::onTalkEnd() {
  // This is the point where the fight is requested: ContinueFight(false) means go on, true would
  // cancel.
  RuneTowerFightMgr::Instance().ContinueFight(false);
  isActioning = false;
}

void RuneTowerWalkLeaveNpcAction::LeaveNpc() {
  isActioning = true;
  // Only the player is needed here; the walk away does not involve the NPC.
  if (Player() == nullptr) {
    isActioning = false;
    return;
  }
  AutoWalkMgr::Instance().WalkToCurScenePosition(RuneTowerSceneMgr::kLeavePosition, [](bool, bool) {
    // Sent on arrival and before the lookup, so the request does not depend on the action still
    // being there.
    RuneTowerFightMgr::Instance().Send(MSG_RUNETOWER_FIGHT_NEXT_LAYER_REQ, pb::MsgRuneTowerFightNextLayerReq());
    if (auto* self = Action<RuneTowerWalkLeaveNpcAction>()) self->SetActioning(false);
  });
}

namespace {

// Shared by the win and the lose talk; T is the action type, which lets the callback find the
// right instance later. The completion runs on both paths: at once when the player or the NPC is
// missing, otherwise after the talk.
template <class T>
void ResultTalk(T& _self, std::vector<std::string> RuneTowerNpcConfig::*_lines, std::function<void()> _onFinishAction) {
  _self.SetActioning(true);
  RuneTowerNpcObject* npc = TowerNpc();
  if (Player() == nullptr || npc == nullptr) {
    _self.SetActioning(false);
    if (_onFinishAction) _onFinishAction();
    return;
  }
  TalkWithNpc(npc, _lines, [done = std::move(_onFinishAction)] {
    // The busy mark is cleared before the completion, so whatever that starts finds this action
    // idle.
    if (auto* self = Action<T>()) self->SetActioning(false);
    if (done) done();
  });
}

}  // namespace

void RuneTowerWinNpcTalkAction::WinTalk(std::function<void()> _onFinishAction) {
  // The completion is moved on, not run here; ResultTalk decides when it is called.
  ResultTalk(*this, &RuneTowerNpcConfig::VictoryTalk, std::move(_onFinishAction));
}

void RuneTowerLoseNpcTalkAction::LostTalk(std::function<void()> _onFinishAction) {
  ResultTalk(*this, &RuneTowerNpcConfig::DefeatedTalk, std::move(_onFinishAction));
}
