/*
 * Carries other players from server push to scene object through two containers. The handlers
 * registered in Init fill and prune ppObjMsgList, and Run moves one record per interval into
 * proxyPlayerObjDict while asking SceneObjectMgr for the object. An id sits in at most one of the
 * two, so the announcement handler looks in both before queueing and the leave handler clears
 * both.
 */
#include "world/objects/pp_object_mgr.h"

#include <limits>

#include "engine/time/time.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/walk.pb.h"
#include "world/objects/proxy_player_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/walk/walk_hosts.h"

void PPObjectMgr::Init() {
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_PROXYPLAYER_OBJECT_SYNC, this, &PPObjectMgr::OnProxyPlayerObjectSync);
  net.RegMsgAction(MSG_PROXYPLAYER_CHANGE_FOLLOWPET_SYNC, this, &PPObjectMgr::onChangeFollowPet);
  net.RegMsgAction(MSG_LEAVE_SYNC, this, &PPObjectMgr::OnLeaveSync);
}

void PPObjectMgr::Release() {
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_PROXYPLAYER_OBJECT_SYNC, this, &PPObjectMgr::OnProxyPlayerObjectSync);
  net.UnRegMsgAction(MSG_PROXYPLAYER_CHANGE_FOLLOWPET_SYNC, this, &PPObjectMgr::onChangeFollowPet);
  net.UnRegMsgAction(MSG_LEAVE_SYNC, this, &PPObjectMgr::OnLeaveSync);
}

// With the stamp back at 0, the next record waits only if game time itself is still below the
// interval.
void PPObjectMgr::Clear() {
  ppObjMsgList.clear();
  proxyPlayerObjDict.clear();
  lastCreatePPObjTime = 0.0f;
}

bool PPObjectMgr::isPPObjListContain(std::uint32_t _id) const {
  for (const pb::ProxyPlayerObject& record : ppObjMsgList) {
    if (record.id() == _id) return true;
  }
  return false;
}

void PPObjectMgr::removePPObjList(std::uint32_t _id) {
  for (auto it = ppObjMsgList.begin(); it != ppObjMsgList.end(); ++it) {
    if (it->id() == _id) {
      ppObjMsgList.erase(it);
      // Ids in the queue are unique, so one match is enough; going on would also use an iterator
      // that erase has invalidated.
      return;
    }
  }
}

// Compares squared distances, which order the same way without a root. From (0, 0), records at (3,
// 0) and (0, -3) both give 9, and the second one replaces the first.
std::int32_t PPObjectMgr::FindNearest(const std::vector<pb::ProxyPlayerObject>& _list, float _x, float _z) {
  if (_list.empty()) return -1;
  std::size_t found = 0;
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < _list.size(); ++i) {
    const float dx = _list[i].x() - _x;
    const float dz = _list[i].z() - _z;
    const float d = dx * dx + dz * dz;
    // A later record at the same distance wins.
    if (d <= best) {
      best = d;
      found = i;
    }
  }
  return static_cast<std::int32_t>(found);
}

void PPObjectMgr::Run() {
  if (ppObjMsgList.empty()) return;
  const float now = engine::Time::time();
  if (now - lastCreatePPObjTime < CREATE_PP_OBJECT_INTERVAL) return;
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  // Leaves queue and stamp untouched, so the waiting record can be made on the first frame that
  // has a local player.
  if (player == nullptr) return;
  const engine::Vector3 at = player->GetPosition();
  const std::int32_t index = FindNearest(ppObjMsgList, at.x, at.z);
  if (index < 0) return;
  const pb::ProxyPlayerObject record = ppObjMsgList[static_cast<std::size_t>(index)];
  if (proxyPlayerObjDict.count(record.id()) == 0) {
    proxyPlayerObjDict.emplace(record.id(), record);
    if (SceneObject* object = SceneObjectMgr::Instance().CreateProxyPlayerObject(record)) {
      object->SetPosition({record.x(), record.y(), record.z()});
      object->SetSpeed(record.speed());
    }
  }
  ppObjMsgList.erase(ppObjMsgList.begin() + index);
  lastCreatePPObjTime = now;
}

void PPObjectMgr::OnProxyPlayerObjectSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::ProxyPlayerObjectSync>(_data, "proxy players", "player announcement");
  if (!msg) return;
  const std::uint32_t id = msg->ppobject().id();
  // A player already queued or shown changes by walk and avatar pushes, not by a new announcement.
  if (isPPObjListContain(id) || proxyPlayerObjDict.count(id) != 0) return;
  ppObjMsgList.push_back(msg->ppobject());
}

void PPObjectMgr::OnLeaveSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::LeaveSync>(_data, "proxy players", "leave push");
  // Leaves for other kinds of object stop here, so one that carries the same id does not drop a
  // player.
  if (!msg || msg->objecttype() != eGOT_Player) return;
  removePPObjList(msg->objid());
  // The scene manager is asked only when a record was held; a player who leaves while still queued
  // has no object to remove.
  if (proxyPlayerObjDict.erase(msg->objid()) != 0) SceneObjectMgr::Instance().RemoveObject(eGOT_Player, msg->objid());
}

void PPObjectMgr::onChangeFollowPet(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgPPObjectChangeFollowPetSync>(_data, "proxy players", "follow pet push");
  if (!msg) return;
  // The cast gives null both for an unknown id and for a player object of another class, such as
  // the local player's.
  auto* other = dynamic_cast<ProxyPlayerObject*>(SceneObjectMgr::Instance().GetObject(eGOT_Player, msg->playerid()));
  if (other == nullptr) return;
  // A message without pet information passes null, which takes the pet away. The record has to
  // change before it is copied back and before CreateFollowPet runs.
  other->SetFollowPetInfo(msg->has_followpetinfo() ? &msg->followpetinfo() : nullptr);
  // The manager keeps the same record as the object.
  if (auto it = proxyPlayerObjDict.find(msg->playerid()); it != proxyPlayerObjDict.end()) {
    it->second = other->GetProxyPlayerInfo();
  }
  other->CreateFollowPet();
}
