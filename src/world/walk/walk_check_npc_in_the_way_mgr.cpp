/*
 * Watches the positions the player walks to and, when a guarding NPC's condition is not met, runs
 * a chain of callbacks: mark, talk, walk back. An empty NPC skips the mark. inTheWayNpcObj marks a
 * stop in progress, isCanWalk is the answer given to WalkMgr, and generation ties each callback to
 * the stop that started it. Walking is allowed again before the walk back, while the NPC stays
 * recorded until that walk ends.
 */
#include "world/walk/walk_check_npc_in_the_way_mgr.h"

#include "engine/log/log.h"
#include "world/objects/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/player/player_mgr.h"
#include "world/ui/scene_helper_mgr.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/npc_in_the_way_hosts.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"

void WalkCheckNpcInTheWayMgr::Init() {
  if (initialised) return;
  initialised = true;
  WalkMgr::Instance().RegCheckCanWalk(this);
  WalkMgr::Instance().OnWalkPostionAction.Add(this, &WalkCheckNpcInTheWayMgr::OnWalkPostionAction);
  SceneObjectMgr::Instance().OnRemoveObjectAction.Add(this, &WalkCheckNpcInTheWayMgr::OnRemoveObjectAction);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &WalkCheckNpcInTheWayMgr::OnSwitchGameStageSuccessAction);
}

void WalkCheckNpcInTheWayMgr::Release() {
  if (!initialised) return;
  initialised = false;
  WalkMgr::Instance().UnRegCheckCanWalk(this);
  WalkMgr::Instance().OnWalkPostionAction.Remove(this, &WalkCheckNpcInTheWayMgr::OnWalkPostionAction);
  SceneObjectMgr::Instance().OnRemoveObjectAction.Remove(this, &WalkCheckNpcInTheWayMgr::OnRemoveObjectAction);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &WalkCheckNpcInTheWayMgr::OnSwitchGameStageSuccessAction);
  Reset();
}

// A value of 0 switches a condition off, and one unmet condition is enough to block. With lv 30,
// level 29 is stopped and level 30 passes. The two quest fields work in opposite ways: one blocks
// while its quest is accepted, the other until its quest is finished. The NPC must have way data,
// which GetInNpcWay checks first.
bool WalkCheckNpcInTheWayMgr::Blocks(NpcObject& _npc) const {
  const INpcInTheWay* way = _npc.GetNpcInTheWay();
  const NpcInTheWayHosts& hosts = NpcInTheWayHosts::Instance();
  if (way->lv != 0 && PlayerMgr::Instance().GetLevel() < static_cast<std::int64_t>(way->lv)) return true;
  if (way->accptedQuestId != 0 && hosts.IsQuestAcceped(way->accptedQuestId)) return true;
  if (way->unfinishedQuestId != 0 && !hosts.IsMainQuestFinished(way->unfinishedQuestId)) return true;
  if (way->ownItemId != 0 && !hosts.IsContain(way->ownItemId)) return true;
  return false;
}

void WalkCheckNpcInTheWayMgr::GetInNpcWay(engine::Vector3 _pos) {
  for (SceneObject* object : SceneObjectMgr::Instance().GetObjectList(eGOT_Npc)) {
    auto* npc = dynamic_cast<NpcObject*>(object);
    if (npc == nullptr) continue;
    const INpcInTheWay* way = npc->GetNpcInTheWay();
    if (way == nullptr || !way->IsInCheckRect(_pos)) continue;
    if (!Blocks(*npc)) continue;
    inTheWayNpcObj = npc;
    isCanWalk = false;
    return;
  }
}

void WalkCheckNpcInTheWayMgr::OnWalkPostionAction(engine::Vector3 _pos) {
  // The walk back crosses the area without being stopped again.
  if (inTheWayNpcObj != nullptr) return;
  GetInNpcWay(_pos);
  if (inTheWayNpcObj == nullptr) return;
  NpcObject& npc = *inTheWayNpcObj;
  ELOG_INFO("WalkCheckNpcInTheWayMgr: NPC {} turns the player back", npc.GetID());
  OnNpcInTheWayAction.Invoke();
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (player != nullptr) player->StopWalk();
  // Captured by value in the callbacks below. If this stop is 4 and a reset makes the counter 5, a
  // talk of stop 4 that ends late finds the mismatch and does nothing.
  const std::uint64_t stop = ++generation;
  // Copied, because the mark may end long after this function has returned.
  const std::vector<std::string> lines = npc.GetNpcInTheWay()->actualTalkContent;
  NpcInTheWayHosts& hosts = NpcInTheWayHosts::Instance();
  if (npc.IsEmptyNpc()) {
    hosts.Talk(npc, lines, [this, stop] {
      if (stop != generation) return;
      // Must come before WalkBack: the auto-walk moves through WalkMgr, which would otherwise be
      // refused by this very check.
      isCanWalk = true;
      if (inTheWayNpcObj != nullptr) WalkBack(false);
    });
    return;
  }
  if (player != nullptr) {
    player->FaceTo(npc.GetPosition());
    npc.FaceTo(player->GetPosition());
  }
  hosts.ShowMark(npc.GetHeadGameObject(), [this, stop, lines] {
    if (stop != generation || inTheWayNpcObj == nullptr) return;
    NpcInTheWayHosts::Instance().Talk(*inTheWayNpcObj, lines, [this, stop] {
      if (stop != generation) return;
      SceneHelperMgr::Instance().SetChangeCameraViewControl(true);
      isCanWalk = true;
      if (inTheWayNpcObj != nullptr) WalkBack(true);
    });
  });
}

// Callers make sure that an NPC is recorded. The callback ignores its flags, so an arrival and an
// early end both release the NPC, after which it can stop the player again.
void WalkCheckNpcInTheWayMgr::WalkBack(bool _lowerHold) {
  const std::uint64_t stop = generation;
  AutoWalkMgr::Instance().WalkToCurScenePosition(
      inTheWayNpcObj->GetNpcInTheWay()->returnPos, [this, stop, _lowerHold](bool, bool) {
        if (stop != generation) return;
        if (_lowerHold && inTheWayNpcObj != nullptr) {
          if (INpcWalkAround* wander = inTheWayNpcObj->GetNpcWalkAround()) wander->SubTalkIntegeterValue(kWalkAroundKey);
        }
        inTheWayNpcObj = nullptr;
      });
}

void WalkCheckNpcInTheWayMgr::OnRemoveObjectAction(SceneObject* _object) {
  // The recorded pointer must not outlive the object it points to.
  if (_object != nullptr && _object == inTheWayNpcObj) Reset();
}

void WalkCheckNpcInTheWayMgr::OnSwitchGameStageSuccessAction(eGameStage, eGameStage) { Reset(); }

void WalkCheckNpcInTheWayMgr::Reset() {
  // Makes the callbacks still pending from the current stop return without effect.
  ++generation;
  inTheWayNpcObj = nullptr;
  isCanWalk = true;
}
