/*
 * Turns the server's drop messages into scene objects. An announcement only stores a record; a
 * visible status starts a routine that waits for the stage and then builds the object from that
 * record. The records and the waiting routines are both keyed by drop id, and whatever withdraws a
 * drop has to stop its routine as well, or the object would still appear later.
 */
#include "item/drop/drop_item_mgr.h"

#include "config/tables/item_config.h"
#include "core/loop/stage_mgr.h"
#include "core/services/co_delegator.h"
#include "core/services/login_events.h"
#include "engine/log/log.h"
#include "item/drop/drop_item_object.h"
#include "net/manager/msg_sender.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/walk.pb.h"
#include "world/objects/scene_object_mgr.h"
#include "world/ui/pick_drop_item_action.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"

namespace {

constexpr std::uint32_t kLeaveKindDropItem = eGOT_DropItem;

bool IsReadyForDrops() {
  return StageMgr::Instance().IsMainSceneAndNoInSwitching() && !WalkMgr::Instance().IsReadySwitchScene();
}

}  // namespace

DropItemMgr::DropItemMgr() = default;
DropItemMgr::~DropItemMgr() = default;

void DropItemMgr::Init() {
  // A second Init would otherwise register every handler again.
  if (initialised) return;
  initialised = true;
  // Made before the handlers are registered, since the pick reply handler passes its answer to it.
  // Release drops it, so a later Init makes a new one.
  if (!pickAction) pickAction = std::make_unique<PickDropItemAction>();
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &DropItemMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_LEAVE_SYNC, this, &DropItemMgr::OnLeaveSync);
  net.RegMsgAction(MSG_DROPITEM_OBJECT_SYNC, this, &DropItemMgr::onDropObjectSync);
  net.RegMsgAction(MSG_DROPITEM_STATUS_SYNC, this, &DropItemMgr::onDropItemStatusSync);
  net.RegMsgAction(MSG_DROPITEM_PICKITEM_RES, this, &DropItemMgr::onPickDropItemRes);
}

void DropItemMgr::Release() {
  if (!initialised) return;
  initialised = false;
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &DropItemMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_LEAVE_SYNC, this, &DropItemMgr::OnLeaveSync);
  net.UnRegMsgAction(MSG_DROPITEM_OBJECT_SYNC, this, &DropItemMgr::onDropObjectSync);
  net.UnRegMsgAction(MSG_DROPITEM_STATUS_SYNC, this, &DropItemMgr::onDropItemStatusSync);
  net.UnRegMsgAction(MSG_DROPITEM_PICKITEM_RES, this, &DropItemMgr::onPickDropItemRes);
  // A waiting routine would otherwise resume after the release and still create its object.
  for (auto& [id, handle] : pendingCreation) engine::StopRoutine(handle);
  pendingCreation.clear();
  pickAction.reset();
}

bool DropItemMgr::IsCreationPending(std::uint32_t _id) const {
  const auto it = pendingCreation.find(_id);
  // An entry alone is not enough: its routine must also still be running.
  return it != pendingCreation.end() && it->second.IsRunning();
}

void DropItemMgr::CancelCreation(std::uint32_t _id) {
  const auto it = pendingCreation.find(_id);
  if (it == pendingCreation.end()) return;
  engine::StopRoutine(it->second);
  pendingCreation.erase(it);
}

void DropItemMgr::onDropObjectSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgDropItemObjectSync>(_data, "DropItemMgr", "drop announcement");
  if (!msg) return;
  const pb::MsgDropItemObject& record = msg->dopritemobjs();
  // try_emplace leaves an existing record untouched. A second announcement of drop 7 is ignored
  // until a leave push or a disconnect has erased 7.
  msgDropItemDict.try_emplace(record.id(), record);
}

void DropItemMgr::onDropItemStatusSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgDropItemStatusSync>(_data, "DropItemMgr", "status push");
  if (!msg) return;
  const std::uint32_t id = msg->dropitemid();
  // Without a record there is no row or position to build from, so a status for an unannounced
  // drop is dropped.
  if (!msgDropItemDict.contains(id)) return;
  SceneObjectMgr& objects = SceneObjectMgr::Instance();
  if (!msg->isvisible()) {
    // The wait is ended along with the object, but the record stays, so a later visible status can
    // show the drop again.
    CancelCreation(id);
    objects.RemoveObject(eGOT_DropItem, id);
    return;
  }
  if (objects.GetObject(eGOT_DropItem, id) != nullptr) return;
  // The waiting creation reads the record when it runs: a second wait would only double it.
  if (IsCreationPending(id)) return;
  const engine::RoutineHandle handle = CoDelegator::Coroutine(createDropItemObjectCO(id));
  // A routine that could run at once has ended already.
  if (handle.IsRunning()) pendingCreation[id] = handle;
}

engine::Routine DropItemMgr::createDropItemObjectCO(std::uint32_t _id) {
  while (!IsReadyForDrops()) co_await engine::EndOfFrame();
  // Erased before the creation, which can return early, so the id never stays marked as waiting.
  // If nothing was created, the next visible status starts afresh.
  pendingCreation.erase(_id);
  createDropItemObject(_id);
}

// Checks everything again, because frames may have passed since the status arrived. A missing
// record, scene configuration or row ends it quietly.
void DropItemMgr::createDropItemObject(std::uint32_t _id) {
  SceneObjectMgr& objects = SceneObjectMgr::Instance();
  if (objects.GetObject(eGOT_DropItem, _id) != nullptr) return;
  const auto it = msgDropItemDict.find(_id);
  if (it == msgDropItemDict.end()) return;
  if (WalkMgr::Instance().GetSceneConfig() == nullptr) return;
  const pb::MsgDropItemObject& record = it->second;
  std::shared_ptr<const DropItemConfig> row = DropItemConfigMgr::Instance().GetSharedConfig(record.cfgid());
  if (!row) return;
  if (objects.CreateDropItemObject(_id, row, {record.x(), record.y(), record.z()}) != nullptr) {
    ELOG_INFO("DropItemMgr: drop {} (row {}) at ({:.1f}, {:.1f}, {:.1f})", _id, record.cfgid(), record.x(), record.y(),
              record.z());
  }
}

// Turns the player towards the drop and sends the request. The drop itself is not touched here:
// its object goes when the server sends an invisible status or a leave push.
void DropItemMgr::PickDropItem(DropItemObject* _dropItem) {
  if (_dropItem == nullptr) return;
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (player == nullptr) return;
  player->FaceTo(_dropItem->GetPosition());
  pb::MsgDropItemPickItemReq req;
  req.set_dropitemid(_dropItem->GetID());
  SendMsgThrough(sender, MSG_DROPITEM_PICKITEM_REQ, req);
}

void DropItemMgr::onPickDropItemRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgDropItemPickItemRes>(_data, "DropItemMgr", "pick reply");
  // pickAction is null before the first Init and after Release.
  if (!msg || !pickAction) return;
  pickAction->HandleGetItem(PickedDropItem{msg->dropitemid(), msg->dropitemcfgid()});
}

void DropItemMgr::OnLeaveSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::LeaveSync>(_data, "DropItemMgr", "leave push");
  // Leave pushes carry an object kind along with the id, and those of another kind must not remove
  // a drop that has the same id.
  if (!msg || msg->objecttype() != kLeaveKindDropItem) return;
  CancelCreation(msg->objid());
  // Unlike an invisible status, this removes the record too, so later statuses are ignored until
  // the drop is announced again.
  msgDropItemDict.erase(msg->objid());
  SceneObjectMgr::Instance().RemoveObject(eGOT_DropItem, msg->objid());
}

void DropItemMgr::OnDisConnecAction() {
  for (auto& [id, handle] : pendingCreation) engine::StopRoutine(handle);
  pendingCreation.clear();
  // Records kept past this point would win over the ones announced after reconnecting, because the
  // first record of an id is kept.
  msgDropItemDict.clear();
}
