/*
 * Turns three kinds of server push into NPC objects in the scene and takes them out again. An
 * announcement stores a record in npcObjectDict, and a status push attaches itself to that record
 * and queues it. Run then takes at most one queue entry per interval and works through the delete
 * list. The queue shares its entries with the dictionary through shared pointers, so both see the
 * latest status. Creation may wait several frames in a routine, so CreateNpcObject checks the
 * shared state again before it makes anything.
 */
#include "npc/manager/npc_object_mgr.h"

#include <algorithm>
#include <exception>

#include "battle/manager/fight_mgr.h"
#include "config/tables/npc_config.h"
#include "core/services/co_delegator.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "npc/object/npc_scene_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"

namespace {

constexpr std::uint32_t kLeaveKindNpc = 1;  // eGOT_Npc

}  // namespace

// The flag makes a second Init a no-op, so no handler is registered twice. Release takes off the
// same four handlers and clears the flag, after which Init works again.
void NpcObjectMgr::Init() {
  if (initialised) return;
  initialised = true;
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_NPC_OBJECT_SYNC, this, &NpcObjectMgr::OnNpcObjectSync);
  net.RegMsgAction(MSG_LEAVE_SYNC, this, &NpcObjectMgr::OnLeaveSync);
  net.RegMsgAction(MSG_NPC_STATUS_SYNC, this, &NpcObjectMgr::OnNpcStatusSync);
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &NpcObjectMgr::OnStartSwitchGameStage);
}

// Ends the pushes but empties no container: records, queue and pending removals stay until Clear
// or DeleteNpc drops them.
void NpcObjectMgr::Release() {
  if (!initialised) return;
  initialised = false;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_NPC_OBJECT_SYNC, this, &NpcObjectMgr::OnNpcObjectSync);
  net.UnRegMsgAction(MSG_LEAVE_SYNC, this, &NpcObjectMgr::OnLeaveSync);
  net.UnRegMsgAction(MSG_NPC_STATUS_SYNC, this, &NpcObjectMgr::OnNpcStatusSync);
  StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &NpcObjectMgr::OnStartSwitchGameStage);
}

// The registered delete checks survive this. A creation routine still waiting finds no record
// afterwards and makes nothing, unless the id is announced and given a visible status again.
void NpcObjectMgr::Clear() {
  npcObjMsgList.clear();
  npcObjectDict.Clear();
  deleteNpcIdList.clear();
  createTimes.clear();
  lastCreateNpcObjTime = 0.0f;
}

void NpcObjectMgr::RegCheckCanWalk(ICheckDeleteNpc* _check) {
  if (_check == nullptr) return;
  if (std::find(checkCanDeleteList.begin(), checkCanDeleteList.end(), _check) == checkCanDeleteList.end()) {
    // The pointer is kept without ownership, so a check must unregister before it is destroyed.
    checkCanDeleteList.push_back(_check);
  }
}

void NpcObjectMgr::UnRegCheckCanWalk(ICheckDeleteNpc* _check) {
  std::erase(checkCanDeleteList, _check);
}

bool NpcObjectMgr::IsCanDeleteNpc(std::uint32_t _npcId) {
  if (FightMgr::Instance().IsInFight()) return false;
  // A check may unregister itself while asked.
  const std::vector<ICheckDeleteNpc*> checks = checkCanDeleteList;
  // The first refusal decides and later checks are not asked. With no check registered, being out
  // of battle is enough.
  for (ICheckDeleteNpc* check : checks) {
    if (!check->IsCanDelete(_npcId)) return false;
  }
  return true;
}

void NpcObjectMgr::RemoveQueued(std::uint32_t _npcId) {
  std::erase_if(npcObjMsgList, [_npcId](const auto& info) { return info->msgNpcObject.id() == _npcId; });
}

void NpcObjectMgr::RemoveFromDeleteList(std::uint32_t _npcId) { std::erase(deleteNpcIdList, _npcId); }

void NpcObjectMgr::AddToDeleteList(std::uint32_t _npcId) {
  if (std::find(deleteNpcIdList.begin(), deleteNpcIdList.end(), _npcId) == deleteNpcIdList.end()) {
    deleteNpcIdList.push_back(_npcId);
  }
}

void NpcObjectMgr::OnNpcObjectSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::NpcObjectSync>(_data, "NpcObjectMgr", "NPC announcement");
  if (!msg) return;
  const pb::NpcObject& record = msg->npcobject();
  // A new announcement cancels a pending removal, even for an id that is already known and returns
  // just below.
  RemoveFromDeleteList(record.id());
  // The first record of an id stays until the NPC is removed.
  if (npcObjectDict.ContainsKey(record.id())) return;
  auto info = std::make_shared<NpcObjectMsgInfo>();
  info->msgNpcObject = record;
  npcObjectDict.Add(record.id(), std::move(info));
}

void NpcObjectMgr::OnNpcStatusSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgNpcStatusSync>(_data, "NpcObjectMgr", "status push");
  if (!msg) return;
  // Any status, a hiding one included, cancels a pending removal. If the object exists and the
  // status hides it, RunCreateStep puts the id back on the list.
  RemoveFromDeleteList(msg->npcid());
  std::shared_ptr<NpcObjectMsgInfo>* info = npcObjectDict.Find(msg->npcid());
  if (info == nullptr) return;
  (*info)->npcStatusSync = *msg;
  // Keeps at most one queue entry per id. The entry moves to the end, which matters because
  // PickNearest prefers the later of equals.
  RemoveQueued(msg->npcid());
  npcObjMsgList.push_back(*info);
}

void NpcObjectMgr::OnLeaveSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::LeaveSync>(_data, "NpcObjectMgr", "leave push");
  if (!msg || msg->objecttype() != kLeaveKindNpc) return;
  // Only marks the id. A queue entry may still be taken before the removal runs, and
  // CreateNpcObject then refuses it because of this list.
  AddToDeleteList(msg->objid());
}

void NpcObjectMgr::Run() {
  // Creation goes first, so an NPC whose hiding status is taken here can be deleted in the same
  // Run.
  RunCreateStep();
  RunDeleteStep();
}

void NpcObjectMgr::RunCreateStep() {
  if (npcObjMsgList.empty()) return;
  const float now = engine::Time::time();
  if (now - lastCreateNpcObjTime < CREATE_NPC_OBJECT_INTERVAL) return;
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  // Returns before the queue or the timer is touched, so nothing is lost while there is no player.
  if (player == nullptr) return;
  const engine::Vector3 at = player->GetPosition();
  const std::size_t pick = PickNearest(npcObjMsgList, at.x, at.z);
  // A copy of the shared pointer, because the erase below destroys the queue's own.
  const std::shared_ptr<NpcObjectMsgInfo> info = npcObjMsgList[pick];
  npcObjMsgList.erase(npcObjMsgList.begin() + static_cast<std::ptrdiff_t>(pick));
  // The interval is spent on any entry taken, also one that merely updates or hides: after one at
  // 10.0 s the next waits until about 10.35 s.
  lastCreateNpcObjTime = now;
  const std::uint32_t id = info->msgNpcObject.id();
  // The value is present because OnNpcStatusSync, which alone fills the queue, sets it first.
  const pb::MsgNpcStatusSync& status = *info->npcStatusSync;
  auto* object = dynamic_cast<NpcSceneObject*>(SceneObjectMgr::Instance().GetObject(eGOT_Npc, id));
  if (status.isvisible()) {
    if (object != nullptr) {
      object->SetMsgStatusInfo(status);
    } else {
      CoDelegator::Coroutine(CreateNpcObjectCO(info->msgNpcObject, status));
    }
  } else if (object != nullptr) {
    // A hidden NPC without an object is just dropped from the queue and keeps its record, so a
    // later visible status can still make it. One with an object loses its record too in DeleteNpc
    // and must be announced again.
    AddToDeleteList(id);
  }
}

std::size_t NpcObjectMgr::PickNearest(const std::vector<std::shared_ptr<NpcObjectMsgInfo>>& _queue, float _x, float _z) {
  std::size_t pick = 0;
  float best = 0.0f;
  for (std::size_t i = 0; i < _queue.size(); ++i) {
    const pb::NpcObject& r = _queue[i]->msgNpcObject;
    const float dx = r.x() - _x;
    const float dz = r.z() - _z;
    // Squared distance orders the entries as well as the real one and needs no root. Distances 9,
    // 4, 4 give index 2.
    const float d = dx * dx + dz * dz;
    // Among equals the later one wins.
    if (i == 0 || d <= best) {
      best = d;
      pick = i;
    }
  }
  return pick;
}

// The parameters are taken by value so that they live in the routine's frame; references could
// dangle once the caller has returned.
engine::Routine NpcObjectMgr::CreateNpcObjectCO(pb::NpcObject _record, pb::MsgNpcStatusSync _status) {
  while (!StageMgr::Instance().IsMainSceneAndNoInSwitching() || WalkMgr::Instance().IsReadySwitchScene()) {
    co_await engine::EndOfFrame();
  }
  CreateNpcObject(_record, _status);
}

void NpcObjectMgr::CreateNpcObject(const pb::NpcObject& _record, const pb::MsgNpcStatusSync& _status) {
  // An NPC withdrawn, hidden or forgotten while the routine waited is not made.
  const std::shared_ptr<NpcObjectMsgInfo>* info = npcObjectDict.Find(_record.id());
  if (info == nullptr || !(*info)->npcStatusSync || !(*info)->npcStatusSync->isvisible()) return;
  if (std::find(deleteNpcIdList.begin(), deleteNpcIdList.end(), _record.id()) != deleteNpcIdList.end()) return;
  SceneObjectMgr& objects = SceneObjectMgr::Instance();
  // Two visible statuses during a stage switch start two routines. The first makes the NPC and the
  // second stops here.
  if (objects.GetObject(eGOT_Npc, _record.id()) != nullptr) return;
  if (WalkMgr::Instance().GetSceneConfig() == nullptr) return;
  std::shared_ptr<const NpcConfig> row = NpcConfigMgr::Instance().GetSharedConfig(_record.cfgid());
  if (row == nullptr) return;
  NpcObject* made = objects.CreateNpcObject(_record.id(), row, {_record.x(), _record.y(), _record.z()});
  if (made == nullptr) return;
  // Takes the record's current status, not the one captured at the start, so a push that came
  // during the wait counts.
  if (auto* npc = dynamic_cast<NpcSceneObject*>(made)) npc->SetMsgStatusInfo((*info)->npcStatusSync.value_or(_status));
  made->SetRotation(engine::Quaternion::Euler(row->Rotation));
  createTimes[_record.id()] = engine::Time::time();
  ELOG_INFO("NpcObjectMgr: NPC {} ({} {}) at ({:.1f}, {:.1f}, {:.1f})", _record.id(), _record.cfgid(),
            row->Name.value_or(""), _record.x(), _record.y(), _record.z());
}

// Leaves deleteNpcIdList alone; both callers take the id off it themselves.
void NpcObjectMgr::DeleteNpc(std::uint32_t _npcId) {
  RemoveQueued(_npcId);
  npcObjectDict.Remove(_npcId);
  createTimes.erase(_npcId);
  // An exception here is logged and not passed on, so the remaining ids are still handled. The
  // records are already gone by then and the removal is not tried again.
  try {
    SceneObjectMgr::Instance().RemoveObject(eGOT_Npc, _npcId);
  } catch (const std::exception& e) {
    ELOG_WARN("NpcObjectMgr: NPC {} was not removed from the scene: {}", _npcId, e.what());
  }
}

void NpcObjectMgr::RunDeleteStep() {
  for (std::size_t i = 0; i < deleteNpcIdList.size();) {
    const std::uint32_t id = deleteNpcIdList[i];
    if (!IsCanDeleteNpc(id)) {
      // A refused id stays for the next Run and does not hold up those behind it. After a deletion
      // the index stays, as the next id moves into its place.
      ++i;
      continue;
    }
    DeleteNpc(id);
    // The removal's handlers may have changed the list: the id goes wherever it is now.
    const auto at = std::find(deleteNpcIdList.begin(), deleteNpcIdList.end(), id);
    if (at != deleteNpcIdList.end()) deleteNpcIdList.erase(at);
  }
}

void NpcObjectMgr::OnStartSwitchGameStage(eGameStage /*_target*/, eGameStage _current) {
  if (_current == eGS_Fight) return;
  // The list is emptied before the loop, so handlers that change it during a removal cannot
  // disturb the iteration. Neither the battle test nor the registered checks are asked here.
  const std::vector<std::uint32_t> ids = std::move(deleteNpcIdList);
  deleteNpcIdList.clear();
  for (std::uint32_t id : ids) DeleteNpc(id);
}

// The order of the tests decides when several states apply: an NPC in the scene with a new status
// waiting is Queued, and with a removal pending it is PendingRemoval.
NpcObjectMgr::eNpcState NpcObjectMgr::GetState(std::uint32_t _npcId) const {
  if (std::find(deleteNpcIdList.begin(), deleteNpcIdList.end(), _npcId) != deleteNpcIdList.end()) {
    return eNpcState::PendingRemoval;
  }
  const bool queued = std::any_of(npcObjMsgList.begin(), npcObjMsgList.end(),
                                  [_npcId](const auto& info) { return info->msgNpcObject.id() == _npcId; });
  if (queued) return eNpcState::Queued;
  if (SceneObjectMgr::Instance().GetObject(eGOT_Npc, _npcId) != nullptr) return eNpcState::InScene;
  // Also the answer for an id that was never announced, since the dictionary is not consulted.
  return eNpcState::Announced;
}

std::optional<float> NpcObjectMgr::GetCreateTime(std::uint32_t _npcId) const {
  const auto it = createTimes.find(_npcId);
  if (it == createTimes.end()) return std::nullopt;
  return it->second;
}
