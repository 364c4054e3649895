/*
 * Steps one forced talk from Handle, through the mark's animation and a delay, to Speak and
 * finally End. Each step finds the NPC again by id, since it can leave between steps. Callbacks
 * that run later hold a weak reference to the alive flag and check it before touching the process,
 * so the owner may destroy it at any stage. The pause on the NPC's wandering is taken in the
 * constructor and given back once, by End or by the destructor.
 */
#include "npc/talk/npc_force_talk_process.h"

#include "config/tables/npc_config.h"
#include "core/services/co_delegator.h"
#include "npc/object/npc_exclamation_mark_widget.h"
#include "npc/object/npc_scene_object.h"
#include "npc/object/npc_walk_around.h"
#include "npc/talk/npc_talk_ui.h"
#include "world/objects/scene_object_mgr.h"
#include "world/ui/scene_helper_mgr.h"
#include "world/walk/walk_hosts.h"

namespace {

NpcSceneObject* FindForceTalkNpc(std::uint32_t _npcId) {
  return dynamic_cast<NpcSceneObject*>(SceneObjectMgr::Instance().GetObject(eGOT_Npc, _npcId));
}

}  // namespace

NpcExclamationMarkWidget* NpcForceTalkProcess::GetMarkWidget() {
  // A function-local static, so all processes share one widget and it is built on first use.
  static NpcExclamationMarkWidget markWidget;
  return &markWidget;
}

NpcForceTalkProcess::NpcForceTalkProcess(std::uint32_t _npcId, std::uint32_t _triggerId, std::function<void()> _onFinishedAction)
    : npcId(_npcId), triggerId(_triggerId), onFinishedAction(std::move(_onFinishedAction)) {
  GetMarkWidget();
  if (NpcSceneObject* npc = FindForceTalkNpc(npcId)) {
    if (NpcWalkAround* walk = npc->GetWalkAround()) {
      walk->AddTalkIntegeterValue(kWalkKey);
      // Set only when the pause was really added, so that the later subtraction matches an
      // addition made under the same key.
      paused = true;
    }
  }
}

NpcForceTalkProcess::~NpcForceTalkProcess() {
  *alive = false;
  // Covers a process destroyed before End ran; End clears the flag, so the pause is not taken off
  // twice. The instance check avoids reaching for the scene manager after it has gone. The finish
  // action is not run from here.
  if (paused && SceneObjectMgr::HasInstance()) {
    if (NpcSceneObject* npc = FindForceTalkNpc(npcId)) {
      if (NpcWalkAround* walk = npc->GetWalkAround()) walk->SubTalkIntegeterValue(kWalkKey);
    }
  }
}

void NpcForceTalkProcess::Handle() {
  NpcSceneObject* npc = FindForceTalkNpc(npcId);
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  // An NPC that is already gone still goes through End, so the finish action runs and whoever
  // waits on it can go on.
  if (npc == nullptr) {
    End();
    return;
  }
  if (player != nullptr) {
    player->StopWalk();
    player->FaceTo(npc->GetPosition());
    npc->FaceTo(player->GetPosition());
  }
  // The raw this pointer may dangle by the time the mark ends; only the flag, reached through the
  // weak pointer, tells whether it can be used.
  GetMarkWidget()->Show(npc->GetHeadGameObject(), [weak = std::weak_ptr<bool>(alive), this] {
    if (weak.expired() || !*weak.lock()) return;
    CoDelegator::DelaySecondsAction(kLinesDelay, [weak, this] {
      // Checked again because the process can be destroyed during the delay: if that happens 0.2
      // seconds in, the callback at 0.5 seconds returns without speaking.
      if (weak.expired() || !*weak.lock()) return;
      Speak();
    });
  });
}

void NpcForceTalkProcess::Speak() {
  NpcSceneObject* npc = FindForceTalkNpc(npcId);
  const NpcConfig* row = npc != nullptr ? npc->GetNpcConfig() : nullptr;
  // A missing NPC, table row or trigger row all leave this null, so one test below covers them.
  const NpcEventTriggerConfig* evt = row != nullptr ? row->GetEvtTriggerCfgByCfgId(triggerId) : nullptr;
  NpcTalkUI* ui = NpcTalkUI::Instance();
  if (evt == nullptr || ui == nullptr) {
    End();
    return;
  }
  const bool queued = ui->Talk(npc, evt->EventTalk, [weak = std::weak_ptr<bool>(alive), this] {
    if (weak.expired() || !*weak.lock()) return;
    End();
  });
  // Lines that could not be said end the talk now (a skipped talk already ran its finish).
  if (!queued && !finished && evt->EventTalk.empty()) End();
}

void NpcForceTalkProcess::End() {
  // Several paths can lead here, so the flag lets only the first one through.
  if (finished) return;
  finished = true;
  if (paused) {
    paused = false;
    if (NpcSceneObject* npc = FindForceTalkNpc(npcId)) {
      if (NpcWalkAround* walk = npc->GetWalkAround()) walk->SubTalkIntegeterValue(kWalkKey);
    }
  }
  if (SceneHelperMgr::HasInstance()) SceneHelperMgr::Instance().SetChangeCameraViewControl(true);
  // Moved to a local and called as the last step, because the action may destroy this process; no
  // member is read after it.
  std::function<void()> action = std::move(onFinishedAction);
  onFinishedAction = nullptr;
  if (action) action();
}
