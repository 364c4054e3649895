/*
 * Serves two flows around other players, besides running the announcement queue. An information
 * request is answered from proxyPlayerInfoDict or sent to the server; the reply is stored and
 * raised, and the second tick throws old entries out. A tap stores targetObject, then either goes
 * straight to onWalkFinishedAction or gets there through an auto-walk, and that method measures
 * the distance and raises the selection. Init and Release register and remove the same handlers,
 * guarded by one flag.
 */
#include "world/objects/proxy_player_mgr.h"

#include "core/loop/target_scene_object_mgr.h"
#include "core/services/login_events.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "net/manager/msg_sender.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "world/objects/proxy_player_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_hosts.h"

void ProxyPlayerMgr::Init() {
  if (initialised) return;
  initialised = true;
  ppObjMgr.Init();
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &ProxyPlayerMgr::OnDisConnecAction);
  TimeMgr::Instance().RegisterTimeModule(this);
  NetMgr::Instance().RegMsgAction(MSG_PROXYPLAYER_INFO_RES, this, &ProxyPlayerMgr::onProxyPlayerInfoRes);
  TargetSceneObjectMgr& target = TargetSceneObjectMgr::Instance();
  target.OnClickedEmptyAction.Add(this, &ProxyPlayerMgr::OnClickedEmptyAction);
  target.OnSelectedTargetAction.Add(this, &ProxyPlayerMgr::OnSelectedTargetAction);
  SceneObjectMgr::Instance().OnRemoveObjectAction.Add(this, &ProxyPlayerMgr::OnRemoveObjectAction);
}

void ProxyPlayerMgr::Release() {
  if (!initialised) return;
  initialised = false;
  ppObjMgr.Release();
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &ProxyPlayerMgr::OnDisConnecAction);
  TimeMgr::Instance().UnRegisterTimeModule(this);
  NetMgr::Instance().UnRegMsgAction(MSG_PROXYPLAYER_INFO_RES, this, &ProxyPlayerMgr::onProxyPlayerInfoRes);
  TargetSceneObjectMgr& target = TargetSceneObjectMgr::Instance();
  target.OnClickedEmptyAction.Remove(this, &ProxyPlayerMgr::OnClickedEmptyAction);
  target.OnSelectedTargetAction.Remove(this, &ProxyPlayerMgr::OnSelectedTargetAction);
  SceneObjectMgr::Instance().OnRemoveObjectAction.Remove(this, &ProxyPlayerMgr::OnRemoveObjectAction);
  targetObject = nullptr;
}

void ProxyPlayerMgr::Run() { ppObjMgr.Run(); }

void ProxyPlayerMgr::OnTimeEvent(eTimeEventType _eTET) {
  // Age is checked on second ticks alone, so a record stored at 10.2 goes at the first tick from
  // 40.2 on and may be served slightly past its 30 seconds.
  if (_eTET != eTimeEventType::eTET_Second || proxyPlayerInfoDict.empty()) return;
  const float now = engine::Time::time();
  std::erase_if(proxyPlayerInfoDict, [now](const auto& entry) {
    return now - entry.second.startTime >= static_cast<float>(PROXYPLAYER_INFO_CACHED_SECONDS);
  });
}

const ProxyPlayerMgr::ProxyPlayerCachedInfo* ProxyPlayerMgr::GetCachedInfo(std::uint64_t _playerId) const {
  const auto it = proxyPlayerInfoDict.find(_playerId);
  return it != proxyPlayerInfoDict.end() ? &it->second : nullptr;
}

void ProxyPlayerMgr::ProxyPlayerInfoReq(std::uint64_t _playerId, pb::eProxyPlayerType _type) {
  if (auto it = proxyPlayerInfoDict.find(_playerId); it != proxyPlayerInfoDict.end()) {
    if (OnProxyPlayerInfoResAction.HasSubscribers()) {
      // The listeners read the type to know whom the record is for.
      it->second.msgProxyPlayerInfo.set_reqtype(static_cast<std::uint32_t>(_type));
      // Listeners get a copy, so one that requests the same player with another type does not
      // change what the listeners after it read.
      const pb::MsgProxyPlayerInfoRes record = it->second.msgProxyPlayerInfo;
      OnProxyPlayerInfoResAction.Invoke(record);
    }
    // A cached player is never asked for again, listeners or not, and reading him leaves startTime
    // alone, so use does not prolong the entry.
    return;
  }
  pb::MsgProxyPlayerInfoReq req;
  req.set_playerid(_playerId);
  req.set_reqtype(static_cast<std::uint32_t>(_type));
  SendMsgThrough(sender, MSG_PROXYPLAYER_INFO_REQ, req);
}

void ProxyPlayerMgr::onProxyPlayerInfoRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgProxyPlayerInfoRes>(_data, "ProxyPlayerMgr", "player info reply");
  if (!msg) return;
  // An answer nobody asked for is kept and raised all the same.
  ProxyPlayerCachedInfo& cached = proxyPlayerInfoDict[msg->playerid()];
  // A repeated reply overwrites the entry and restarts its 30 seconds.
  cached.startTime = engine::Time::time();
  cached.msgProxyPlayerInfo = *msg;
  OnProxyPlayerInfoResAction.Invoke(*msg);
}

void ProxyPlayerMgr::EnableFollowPet(bool _enable) {
  for (SceneObject* object : SceneObjectMgr::Instance().GetObjectList(eGOT_Player)) {
    auto* other = dynamic_cast<ProxyPlayerObject*>(object);
    if (other == nullptr) continue;
    if (_enable) {
      other->CreateFollowPet();
    } else {
      other->CloseFollowPet();
    }
  }
}

std::int32_t ProxyPlayerMgr::GetFollowPetCount() const {
  std::int32_t count = 0;
  for (SceneObject* object : SceneObjectMgr::Instance().GetObjectList(eGOT_Player)) {
    const auto* other = dynamic_cast<ProxyPlayerObject*>(object);
    if (other != nullptr && other->GetFollowPet() != nullptr) ++count;
  }
  return count;
}

void ProxyPlayerMgr::OnSelectedTargetAction(SceneObject* _object, engine::Vector3 _point) {
  // Cleared before the type check, so a tap on something else also gives up the earlier target; a
  // walk still under way then ends without a selection.
  targetObject = nullptr;
  if (_object == nullptr || _object->GetObjectType() != eGOT_Player) return;
  targetObject = _object;
  ELOG_INFO("ProxyPlayerMgr: tapped player {} at ({:.1f}, {:.1f}, {:.1f})", _object->GetID(), _point.x, _point.y, _point.z);
  if (IsProxyPlayerInRange()) {
    // Already near enough: the same finish step runs at once, without a walk.
    onWalkFinishedAction(true, false);
    return;
  }
  // The walk heads for the tapped point, not for the player, who may move meanwhile; the callback
  // therefore measures again.
  AutoWalkMgr::Instance().WalkToCurScenePosition(
      _point, [this](bool _finished, bool _fromClick) { onWalkFinishedAction(_finished, _fromClick); },
      engine::Vector3::zero());
}

// Both flags are ignored and distance alone decides, so a walk that was cut short within reach
// still selects.
void ProxyPlayerMgr::onWalkFinishedAction(bool /*_finished*/, bool /*_fromClick*/) {
  // The local player's own model is a player object too, but never another player.
  auto* other = dynamic_cast<ProxyPlayerObject*>(targetObject);
  const bool selected = other != nullptr && IsProxyPlayerInRange();
  if (targetObject != nullptr) ELOG_INFO("ProxyPlayerMgr: walk up to player {} ended, {}", targetObject->GetID(), selected ? "selected" : "out of reach");
  // Cleared before the event goes out; clearing afterwards would wipe a target that a listener had
  // just set.
  targetObject = nullptr;
  if (selected) OnProxyPlayerSelectedAction.Invoke(other);
}

bool ProxyPlayerMgr::IsProxyPlayerInRange() const {
  if (targetObject == nullptr || targetObject->GetObjectType() != eGOT_Player) return false;
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (player == nullptr) return false;
  engine::Vector3 a = player->GetPosition();
  engine::Vector3 b = targetObject->GetPosition();
  a.y = 0.0f;
  b.y = 0.0f;
  // With heights dropped, an offset of (1.2, 1.2) is about 1.70 and in reach, while (1.3, 1.3) is
  // about 1.84 and is not.
  return engine::Vector3::Distance(a, b) <= kSelectReach;
}

// Forgets queue and records but not the information cache, which goes on ageing by the second
// tick.
void ProxyPlayerMgr::OnDisConnecAction() { ppObjMgr.Clear(); }

void ProxyPlayerMgr::OnClickedEmptyAction() { targetObject = nullptr; }

// Dropped whichever object goes: targetObject is a raw pointer, and the end of the walk would
// otherwise read it after the object is gone.
void ProxyPlayerMgr::OnRemoveObjectAction(SceneObject* /*_object*/) { targetObject = nullptr; }
