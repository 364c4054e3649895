/*
 * Turns the server's berry messages into plot objects in the scene and into the player's planting,
 * watering and picking shows. An announcement stores a plot's record, and a later state push
 * either updates the plot's object or starts a routine that makes it. Both steps are coroutines,
 * since a push may have to wait for a show and a creation for the stage. Leaves and disconnects
 * undo records, routines and objects together.
 */
#include "modes/berry/berry_mgr.h"

#include <algorithm>

#include "config/tables/fish_area_config.h"
#include "core/loop/stage_mgr.h"
#include "core/services/co_delegator.h"
#include "core/services/login_events.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "modes/berry/berry_soft_soil_object.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "proto/walk.pb.h"
#include "world/objects/scene_object_mgr.h"
#include "world/walk/walk_mgr.h"

void BerryMgr::Init() {
  HOTFIX_VOID(BerryMgr, Init);
  if (initialised) return;
  initialised = true;
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &BerryMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_LEAVE_SYNC, this, &BerryMgr::onLeaveSync);
  net.RegMsgAction(MSG_SOFTSOIL_OBJECT_SYNC, this, &BerryMgr::onSoftSoilObjectSync);
  net.RegMsgAction(MSG_BERRYSOFTSOIL_INFO_SYNC, this, &BerryMgr::onSoftSoilInfoSync);
  net.RegMsgAction(MSG_BERRYSOFTSOIL_PLANT_RES, this, &BerryMgr::onPlantRes);
  net.RegMsgAction(MSG_BERRYSOFTSOIL_WATERING_RES, this, &BerryMgr::onWateringRes);
  net.RegMsgAction(MSG_BERRYSOFTSOIL_PICK_BERRY_RES, this, &BerryMgr::onPickBerryRes);
}

void BerryMgr::Release() {
  HOTFIX_VOID(BerryMgr, Release);
  if (!initialised) return;
  initialised = false;
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &BerryMgr::OnDisConnecAction);
  // The login event is taken off in any case, the message handlers only while the net manager
  // still exists.
  if (NetMgr::HasInstance()) {
    NetMgr& net = NetMgr::Instance();
    net.UnRegMsgAction(MSG_LEAVE_SYNC, this, &BerryMgr::onLeaveSync);
    net.UnRegMsgAction(MSG_SOFTSOIL_OBJECT_SYNC, this, &BerryMgr::onSoftSoilObjectSync);
    net.UnRegMsgAction(MSG_BERRYSOFTSOIL_INFO_SYNC, this, &BerryMgr::onSoftSoilInfoSync);
    net.UnRegMsgAction(MSG_BERRYSOFTSOIL_PLANT_RES, this, &BerryMgr::onPlantRes);
    net.UnRegMsgAction(MSG_BERRYSOFTSOIL_WATERING_RES, this, &BerryMgr::onWateringRes);
    net.UnRegMsgAction(MSG_BERRYSOFTSOIL_PICK_BERRY_RES, this, &BerryMgr::onPickBerryRes);
  }
  // The routines would outlive the handlers that feed them.
  stopAll();
  wateringShow.Release();
  pickShow.Release();
}

// Stops the pushes waiting for a show and the creations waiting for the stage, and drops the
// pushes kept for them. The announced records stay; the disconnect handler clears those itself.
void BerryMgr::stopAll() {
  for (engine::RoutineHandle& h : applying) engine::StopRoutine(h);
  applying.clear();
  for (auto& [id, h] : creationRoutines) engine::StopRoutine(h);
  creationRoutines.clear();
  pendingCreation.clear();
}

void BerryMgr::onLeaveSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::LeaveSync>(_data, "BerryMgr", "leave push");
  // The leave message serves other kinds of object too, and one of those may carry the same id as
  // a plot.
  if (!msg || msg->objecttype() != static_cast<std::uint32_t>(eGOT_BerrySoftSoil)) return;
  const std::uint32_t id = msg->objid();
  // A push of this plot still waiting in applying is not stopped here. It looks for the record
  // after its wait, finds none and ends.
  msgObjctItemDict.erase(id);
  if (auto it = creationRoutines.find(id); it != creationRoutines.end()) {
    engine::StopRoutine(it->second);
    creationRoutines.erase(it);
  }
  pendingCreation.erase(id);
  SceneObjectMgr::Instance().RemoveObject(eGOT_BerrySoftSoil, id);
}

void BerryMgr::onSoftSoilObjectSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgSoftSoilObjectSync>(_data, "BerryMgr", "plot announcement");
  if (!msg) return;
  // The first announcement stays.
  msgObjctItemDict.try_emplace(msg->softsoilobject().id(), msg->softsoilobject());
}

void BerryMgr::onSoftSoilInfoSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgBerrySoftSoilInfoSync>(_data, "BerryMgr", "plot state push");
  if (!msg) return;
  // Finished routines are dropped at each new push, so the list does not grow with every push of a
  // session.
  std::erase_if(applying, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
  const engine::RoutineHandle handle = CoDelegator::Coroutine(setBerrySoftSoilInfo(*msg));
  // With no show running the routine can finish within the call, and then there is nothing to keep
  // for stopAll.
  if (handle.IsRunning()) applying.push_back(handle);
}

// The push is taken by value because the routine may still be waiting when the handler that parsed
// it has returned.
engine::Routine BerryMgr::setBerrySoftSoilInfo(pb::MsgBerrySoftSoilInfoSync _info) {
  while (pickShow.IsPicking()) co_await engine::NextFrame();
  while (wateringShow.IsWatering()) co_await engine::NextFrame();
  const std::uint32_t id = _info.berrysoftsoilid();
  // The lookup comes after the waits, so a plot that left in the meantime is not brought back. An
  // unannounced plot ends here too, without the event.
  const auto it = msgObjctItemDict.find(id);
  if (it == msgObjctItemDict.end()) co_return;
  if (BerrySoftSoilObject* plot = FindBerrySoftSoil(id)) {
    plot->SetBerrySoftSoilObject(_info);
  } else {
    // A creation already waiting takes this newer push when it runs.
    const bool waiting = pendingCreation.contains(id);
    pendingCreation[id] = _info;
    // One routine per plot is enough. If stage 1 and then stage 3 arrive while the stage is
    // switching, the second only replaces the stored push, and the object is made with stage 3.
    if (!waiting) {
      const engine::RoutineHandle handle = CoDelegator::Coroutine(createBerrySoftSoilObjectCO(id));
      // A creation that ran through at once has already erased its entry, so storing its handle
      // now would leave a dead one behind.
      if (handle.IsRunning()) creationRoutines[id] = handle;
    }
  }
  // This is raised even when the object is still waiting to be made, so a listener must not count
  // on finding it.
  OnBerryInfoSyncAction.Invoke();
}

engine::Routine BerryMgr::createBerrySoftSoilObjectCO(std::uint32_t _id) {
  // A scene change that is ready but not yet begun also holds the creation back, as an object made
  // now would land in the scene about to go.
  while (!StageMgr::Instance().IsMainSceneAndNoInSwitching() || WalkMgr::Instance().IsReadySwitchScene()) {
    co_await engine::EndOfFrame();
  }
  creationRoutines.erase(_id);
  const auto push = pendingCreation.find(_id);
  const auto record = msgObjctItemDict.find(_id);
  if (push == pendingCreation.end()) co_return;
  // The push is copied before the erase, which destroys the element it lives in.
  const pb::MsgBerrySoftSoilInfoSync info = push->second;
  pendingCreation.erase(push);
  if (record != msgObjctItemDict.end()) createBerrySoftSoilObject(record->second, info);
}

void BerryMgr::createBerrySoftSoilObject(const pb::MsgSoftSoilObject& _record, const pb::MsgBerrySoftSoilInfoSync& _info) {
  SceneObjectMgr& objects = SceneObjectMgr::Instance();
  // An object already there is left as it is, and this push is not applied to it.
  if (objects.GetObject(eGOT_BerrySoftSoil, _record.id()) != nullptr) return;
  if (WalkMgr::Instance().GetSceneConfig() == nullptr) return;
  std::shared_ptr<const BerrySoftSoilConfig> row = BerrySoftSoilConfigMgr::Instance().GetSharedConfig(_record.cfgid());
  if (!row) return;
  SceneObject* made = objects.CreateBerrySoftSoilObject(_record.id(), row, {_record.x(), _record.y(), _record.z()});
  // The cast gives null when nothing was made or the factory returned another type, and then no
  // state is set.
  if (auto* plot = dynamic_cast<BerrySoftSoilObject*>(made)) {
    plot->SetBerrySoftSoilObject(_info);
    ELOG_INFO("BerryMgr: plot {} (row {}) at ({:.1f}, {:.1f}, {:.1f}) stage {}", _record.id(), _record.cfgid(), _record.x(),
              _record.y(), _record.z(), _info.berrystage());
  }
}

void BerryMgr::onPlantRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgBerrySoftSoilPlantRes>(_data, "BerryMgr", "plant reply");
  if (!msg) return;
  // Unlike the watering and pick shows, this one is not waited for, so a state push is applied
  // while it runs.
  plantShow.Plant(msg->berrysoftsoilid(), msg->itemcfgid());
}

void BerryMgr::onWateringRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgBerrySoftSoilWateringRes>(_data, "BerryMgr", "watering reply");
  if (!msg) return;
  wateringShow.Water(msg->berrysoftsoilid());
}

void BerryMgr::onPickBerryRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgBerrySoftSoilPickBerryRes>(_data, "BerryMgr", "pick reply");
  if (!msg) return;
  pickShow.Pick(*msg);
}

void BerryMgr::OnDisConnecAction() {
  stopAll();
  SceneObjectMgr& objects = SceneObjectMgr::Instance();
  // The records supply the ids of the objects to remove, so they are cleared after the loop. The
  // routines are stopped before it, so none can add a plot afterwards.
  for (const auto& [id, record] : msgObjctItemDict) objects.RemoveObject(eGOT_BerrySoftSoil, id);
  msgObjctItemDict.clear();
}
