/*
 * Plays the encounter before an NPC battle: music, both sides turning to each other, the mark over
 * the head, a flash on the model and then the fight talk. Handle starts the chain, the mark's
 * callback leads to Speak after a delay, and End closes it and reports back once. The NPC's walk
 * is held from construction until End or the destructor, whichever comes first.
 */
#include "npc/fight/npc_fight_start_process.h"

#include <string>
#include <utility>

#include "battle/show/npc_battle_show_ctrl.h"
#include "config/tables/npc_config.h"
#include "core/services/co_delegator.h"
#include "npc/object/npc_exclamation_mark_widget.h"
#include "npc/object/npc_scene_object.h"
#include "npc/object/npc_walk_around.h"
#include "npc/talk/npc_talk_content_tool.h"
#include "npc/talk/npc_talk_ui.h"
#include "world/objects/scene_object_mgr.h"
#include "world/sound/sound_mgr.h"
#include "world/walk/walk_hosts.h"

namespace {

NpcSceneObject* FindShowNpc(std::uint32_t _npcId) {
  if (!SceneObjectMgr::HasInstance()) return nullptr;
  return dynamic_cast<NpcSceneObject*>(SceneObjectMgr::Instance().GetObject(eGOT_Npc, _npcId));
}

}  // namespace

// One widget serves every process, so a new encounter takes the mark over from the last one.
NpcExclamationMarkWidget* NpcFightStartProcess::GetMarkWidget() {
  static NpcExclamationMarkWidget markWidget;
  return &markWidget;
}

NpcFightStartProcess::NpcFightStartProcess(std::uint32_t _npcId, std::function<void()> _onFinishedAction)
    : npcId(_npcId), onFinishedAction(std::move(_onFinishedAction)) {
  GetMarkWidget();
  if (NpcSceneObject* npc = FindShowNpc(npcId)) {
    if (NpcWalkAround* walk = npc->GetWalkAround()) {
      walk->AddTalkIntegeterValue(kWalkKey);
      // Remembers that the hold was really added, so that it is taken back exactly once.
      paused = true;
    }
  }
}

// Gives back what End has not, but does not run the finish action. Callbacks still waiting see
// that the process is gone and do nothing.
NpcFightStartProcess::~NpcFightStartProcess() {
  *alive = false;
  StopShow();
  if (paused) {
    if (NpcSceneObject* npc = FindShowNpc(npcId)) {
      if (NpcWalkAround* walk = npc->GetWalkAround()) walk->SubTalkIntegeterValue(kWalkKey);
    }
  }
}

void NpcFightStartProcess::Handle() {
  NpcSceneObject* npc = FindShowNpc(npcId);
  if (npc == nullptr) {
    End();
    return;
  }
  const NpcConfig* row = npc->GetNpcConfig();
  // Only names starting with kMusicPrefix are played.
  if (row != nullptr && row->EyeMeetMusic && row->EyeMeetMusic->starts_with(kMusicPrefix)) {
    SoundMgr::Instance().PlaySound(*row->EyeMeetMusic);
  }
  if (SceneObject* player = WalkHosts::Instance().GetPlayerObject()) {
    player->StopWalk();
    player->FaceTo(npc->GetPosition());
    npc->FaceTo(player->GetPosition());
  }
  GetMarkWidget()->Show(npc->GetHeadGameObject(), [weak = std::weak_ptr<bool>(alive), this] {
    if (weak.expired() || !*weak.lock()) return;
    CoDelegator::DelaySecondsAction(kLinesDelay, [weak, this] {
      // Checked again because the process may be destroyed during the delay.
      if (weak.expired() || !*weak.lock()) return;
      Speak();
    });
  });
  // After the mark: its Show stops the timer routine it holds from the last mark.
  StartShow(*npc);
}

void NpcFightStartProcess::Speak() {
  NpcSceneObject* npc = FindShowNpc(npcId);
  NpcTalkUI* ui = NpcTalkUI::Instance();
  if (npc == nullptr || ui == nullptr) {
    End();
    return;
  }
  const auto lines = NpcTalkContentTool::GetNpcTalkContent(npc, eNpcEventType::eNET_FightTalk);
  const bool queued = ui->Talk(npc, lines, [weak = std::weak_ptr<bool>(alive), this] {
    if (weak.expired() || !*weak.lock()) return;
    End();
  });
  // Covers a talk that had nothing to queue; finished is already true if the callback ran inside
  // Talk.
  if (!queued && !finished && lines.empty()) End();
}

// A model template may carry the show with its own colours, switched off; any other model gets
// one with the default colours. Enabling it starts the flash.
void NpcFightStartProcess::StartShow(NpcSceneObject& _npc) {
  engine::GameObject* model = _npc.GetGameObject();
  if (model == nullptr) return;
  NPCBattleShowCtrl* ctrl = model->GetComponent<NPCBattleShowCtrl>();
  if (ctrl == nullptr) {
    ctrl = model->AddComponent<NPCBattleShowCtrl>();
  } else {
    // Off and on again, so a show still enabled from an earlier encounter restarts.
    ctrl->SetEnabled(false);
    ctrl->SetEnabled(true);
  }
  show = ctrl;
}

void NpcFightStartProcess::StopShow() {
  if (NPCBattleShowCtrl* ctrl = show.Get()) ctrl->SetEnabled(false);
  show.Reset();
}

void NpcFightStartProcess::End() {
  if (finished) return;
  finished = true;
  StopShow();
  if (paused) {
    // Cleared so the destructor does not subtract the hold a second time.
    paused = false;
    if (NpcSceneObject* npc = FindShowNpc(npcId)) {
      if (NpcWalkAround* walk = npc->GetWalkAround()) walk->SubTalkIntegeterValue(kWalkKey);
    }
  }
  // Moved to a local and called last: no member is touched afterwards, so the action may even
  // destroy this process.
  std::function<void()> action = std::move(onFinishedAction);
  onFinishedAction = nullptr;
  if (action) action();
}
