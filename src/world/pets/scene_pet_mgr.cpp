/*
 * Server pushes fill a map of records by object id, and a status push then shows or hides the
 * scene object of a known record. Showing goes through a coroutine that waits for the main scene,
 * so creation checks the record and the object again when it finally runs. A tap stores the pet in
 * targetObject, and both the immediate path and the end of a walk finish in onWalkFinishedAction,
 * which uses that pointer once. Clearing the pointer is how a tap elsewhere or a removed object
 * cancels the talk. Run separately samples the standing pets for the nearby panel.
 */
#include "world/pets/scene_pet_mgr.h"

#include <algorithm>
#include <cmath>

#include "config/tables/pet_config.h"
#include "core/loop/stage_mgr.h"
#include "core/loop/target_scene_object_mgr.h"
#include "core/services/co_delegator.h"
#include "core/services/login_events.h"
#include "engine/time/time.h"
#include "engine/log/log.h"
#include "net/manager/msg_sender.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/walk.pb.h"
#include "world/objects/scene_object_mgr.h"
#include "world/pets/scene_pet_object.h"
#include "world/pets/scene_pet_talk_mgr.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"

namespace {

constexpr std::uint32_t kLeaveKindScenePet = 2;

// The species arrives as a float and is cut to its whole part, so 14.9 gives 14. Negative values,
// NaN and anything from 2^31 up give 0, because converting them to int32 would be undefined.
std::int32_t SpeciesOf(const pb::MsgScenePetObject& _msg) {
  const float id = _msg.petcfgid();
  return id >= 0.0f && id < 2147483648.0f ? static_cast<std::int32_t>(id) : 0;
}

}  // namespace

void ScenePetMgr::Init() {
  // A second Init without a Release must not add the handlers twice, or each push would be handled
  // twice.
  if (initialised) return;
  initialised = true;
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &ScenePetMgr::onDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_SCENEPET_OBJECT_SYNC, this, &ScenePetMgr::onScenePetSync);
  net.RegMsgAction(MSG_SCENEPET_STATUS_SYNC, this, &ScenePetMgr::onStatusSync);
  net.RegMsgAction(MSG_SCENEPET_SELECT_COMMAND_RES, this, &ScenePetMgr::onScecePetCommandRes);
  net.RegMsgAction(MSG_LEAVE_SYNC, this, &ScenePetMgr::OnLeaveSync);
  TargetSceneObjectMgr& target = TargetSceneObjectMgr::Instance();
  target.OnClickedEmptyAction.Add(this, &ScenePetMgr::OnClickedEmptyAction);
  target.OnSelectedTargetAction.Add(this, &ScenePetMgr::OnSelectedTargetAction);
  SceneObjectMgr::Instance().OnRemoveObjectAction.Add(this, &ScenePetMgr::OnRemoveObjectAction);
}

// Must mirror Init entry by entry: a handler added there and not removed here would go on being
// called after release.
void ScenePetMgr::Release() {
  if (!initialised) return;
  initialised = false;
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &ScenePetMgr::onDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_SCENEPET_OBJECT_SYNC, this, &ScenePetMgr::onScenePetSync);
  net.UnRegMsgAction(MSG_SCENEPET_STATUS_SYNC, this, &ScenePetMgr::onStatusSync);
  net.UnRegMsgAction(MSG_SCENEPET_SELECT_COMMAND_RES, this, &ScenePetMgr::onScecePetCommandRes);
  net.UnRegMsgAction(MSG_LEAVE_SYNC, this, &ScenePetMgr::OnLeaveSync);
  TargetSceneObjectMgr& target = TargetSceneObjectMgr::Instance();
  target.OnClickedEmptyAction.Remove(this, &ScenePetMgr::OnClickedEmptyAction);
  target.OnSelectedTargetAction.Remove(this, &ScenePetMgr::OnSelectedTargetAction);
  SceneObjectMgr::Instance().OnRemoveObjectAction.Remove(this, &ScenePetMgr::OnRemoveObjectAction);
  targetObject = nullptr;
}

void ScenePetMgr::Run() {
  const ScenePetHosts& hosts = ScenePetHosts::Instance();
  // Without a panel the timer stands still too, and no pets are collected.
  if (!hosts.showNearbyPets) return;
  nearbyTimer += engine::Time::deltaTime();
  if (nearbyTimer < kNearbyRefresh) return;
  // Restarts from zero instead of carrying the excess over, so a long frame causes one feed and
  // not several in a row.
  nearbyTimer = 0.0f;
  hosts.showNearbyPets(CollectNearbyPets());
}

std::vector<NearbyScenePet> ScenePetMgr::ChooseNearbyPets(engine::Vector3 _player,
                                                          const std::vector<std::pair<std::uint32_t, engine::Vector3>>& _pets) {
  struct Near {
    std::uint32_t petId;
    float distance;
  };
  std::vector<Near> near;
  for (const auto& [petId, at] : _pets) {
    // Ground distance only: a pet on a ledge straight above the player is at distance 0.
    const float distance = std::hypot(at.x - _player.x, at.z - _player.z);
    // Species 0 stands for an unusable record and takes no slot. A pet at exactly kNearbyRange
    // still counts.
    if (petId == 0 || distance > kNearbyRange) continue;
    // One slot a species, for its nearest pet.
    const auto same = std::find_if(near.begin(), near.end(), [id = petId](const Near& n) { return n.petId == id; });
    if (same == near.end()) {
      near.push_back({petId, distance});
    } else if (distance < same->distance) {
      same->distance = distance;
    }
  }
  // Must come before the cut to kNearbySlots, or nearer species could be lost. Species at equal
  // distance keep the order in which they were first met.
  std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
  if (near.size() > kNearbySlots) near.resize(kNearbySlots);
  std::vector<NearbyScenePet> slots;
  const float step = kNearbyRange / 3.0f;
  for (const Near& n : near) {
    // With a range of 24 the step is 8: a pet at 8 gets three footprints, one at 16 two and one at
    // 24 one.
    const std::uint32_t footprints = n.distance <= step ? 3u : n.distance <= 2.0f * step ? 2u : 1u;
    slots.push_back({n.petId, footprints});
  }
  return slots;
}

std::vector<NearbyScenePet> ScenePetMgr::CollectNearbyPets() const {
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (player == nullptr) return {};
  std::vector<std::pair<std::uint32_t, engine::Vector3>> pets;
  for (SceneObject* object : SceneObjectMgr::Instance().GetObjectList(eGOT_ScenePet)) {
    auto* pet = dynamic_cast<ScenePetObject*>(object);
    if (pet == nullptr) continue;
    pets.emplace_back(static_cast<std::uint32_t>(SpeciesOf(pet->GetMsg())), pet->GetPosition());
  }
  return ChooseNearbyPets(player->GetPosition(), pets);
}

void ScenePetMgr::UseScenePetCommand(std::uint32_t _scenePetId, eScenePetCommandType _commandType,
                                     std::uint32_t _unParam1, std::uint32_t _unParam2) {
  pb::MsgScenePetSelectCommandReq req;
  req.set_scenepetid(_scenePetId);
  req.set_commandtype(_commandType);
  req.set_param1(_unParam1);
  req.set_param2(_unParam2);
  SendMsgThrough(sender, MSG_SCENEPET_SELECT_COMMAND_REQ, req);
}

void ScenePetMgr::onScenePetSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgScenePetObjectSync>(_data, "ScenePetMgr", "scene pet announcement");
  if (!msg) return;
  const pb::MsgScenePetObject& record = msg->scenepetobject();
  // The first record of an id stays.
  if (msgScenePetDict.contains(record.id())) return;
  // The record is copied because the parsed message ends with this call. Sharing it lets a waiting
  // creation keep its data after the map entry is gone.
  msgScenePetDict.emplace(record.id(), std::make_shared<const pb::MsgScenePetObject>(record));
}

void ScenePetMgr::onStatusSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgScenePetStatusSync>(_data, "ScenePetMgr", "status push");
  if (!msg) return;
  const auto it = msgScenePetDict.find(msg->objid());
  if (it == msgScenePetDict.end()) return;
  SceneObjectMgr& objects = SceneObjectMgr::Instance();
  // Hiding takes away only the scene object. The record stays, so a later visible status can make
  // the pet again.
  if (!msg->isvisible()) {
    objects.RemoveObject(eGOT_ScenePet, msg->objid());
    return;
  }
  if (objects.GetObject(eGOT_ScenePet, msg->objid()) != nullptr) return;
  // A pet whose species has no row in the pet table is never made.
  if (PetConfigMgr::Instance().GetConfig(SpeciesOf(*it->second), true) == nullptr) return;
  CoDelegator::Coroutine(createScenePetObjectCO(it->second));
}

// The record is taken by value so that the coroutine's frame owns a share of it across the waits.
// A reference could dangle once the record is withdrawn.
engine::Routine ScenePetMgr::createScenePetObjectCO(std::shared_ptr<const pb::MsgScenePetObject> _msg) {
  while (!StageMgr::Instance().IsMainSceneAndNoInSwitching() || WalkMgr::Instance().IsReadySwitchScene()) {
    co_await engine::EndOfFrame();
  }
  createScenePetObject(*_msg);
}

void ScenePetMgr::createScenePetObject(const pb::MsgScenePetObject& _msg) {
  SceneObjectMgr& objects = SceneObjectMgr::Instance();
  // Two visible statuses during one scene switch start two coroutines. Whichever runs second finds
  // the object here and stops.
  if (objects.GetObject(eGOT_ScenePet, _msg.id()) != nullptr) return;
  // The record may have been withdrawn, or cleared by a disconnect, during the wait.
  if (!msgScenePetDict.contains(_msg.id())) return;
  if (WalkMgr::Instance().GetSceneConfig() == nullptr) return;
  if (objects.CreateScenePetObject(_msg.id(), _msg) != nullptr) {
    ELOG_INFO("ScenePetMgr: scene pet {} at ({:.1f}, {:.1f}, {:.1f})", _msg.id(), _msg.x(), _msg.y(), _msg.z());
  }
}

void ScenePetMgr::OnLeaveSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::LeaveSync>(_data, "ScenePetMgr", "leave push");
  if (!msg || msg->objecttype() != kLeaveKindScenePet) return;
  // Erasing the record also stops a creation that is still waiting, since it looks the id up
  // again.
  msgScenePetDict.erase(msg->objid());
  SceneObjectMgr::Instance().RemoveObject(eGOT_ScenePet, msg->objid());
}

void ScenePetMgr::onDisConnecAction() { msgScenePetDict.clear(); }

void ScenePetMgr::onScecePetCommandRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgScenePetSelectCommandRes>(_data, "ScenePetMgr", "command reply");
  if (!msg) return;
  // The reply lives only for this call, so a subscriber has to copy what it wants to keep.
  OnScenePetCommandResAction.Invoke(*msg);
}

void ScenePetMgr::OnSelectedTargetAction(SceneObject* _object, engine::Vector3 _point) {
  // Any new selection, of whatever kind, first cancels the talk that was pending.
  targetObject = nullptr;
  if (_object == nullptr || _object->GetObjectType() != eGOT_ScenePet) return;
  targetObject = _object;
  if (isScenePetInRange(_object)) {
    onWalkFinishedAction(true, false);
    return;
  }
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (player == nullptr) {
    targetObject = nullptr;
    return;
  }
  // The point 0.1 short of the touch on the line from the player, at the pet's height.
  const engine::Vector3 from = player->GetPosition();
  engine::Vector3 gap = _point - from;
  engine::Vector3 target = from;
  // From the origin with a touch at (0, 0.5, 10), the target comes to about z 9.9. A touch within
  // 0.1 of the player leaves the target at the player's own position.
  if (gap.magnitude() > kWalkShortBy) target = _point - gap.normalized() * kWalkShortBy;
  target.y = _object->GetPosition().y;
  // The callback captures no pet. It reads targetObject on arrival, so a pet removed during the
  // walk is never touched.
  AutoWalkMgr::Instance().WalkToCurScenePosition(
      target, [this](bool _finished, bool _fromClick) { onWalkFinishedAction(_finished, _fromClick); });
}

// Both flags are ignored and the distance decides: a walk that stopped early still leads to a talk
// if the pet is within reach. With no target left the cast gives null and nothing happens.
void ScenePetMgr::onWalkFinishedAction(bool /*_finished*/, bool /*_fromClick*/) {
  SceneObject* target = targetObject;
  targetObject = nullptr;
  auto* pet = dynamic_cast<ScenePetObject*>(target);
  if (pet != nullptr && isScenePetInRange(pet)) ScenePetTalkMgr::Instance().TalkToScenePet(pet);
}

bool ScenePetMgr::isScenePetInRange(SceneObject* _object) const {
  auto* pet = dynamic_cast<ScenePetObject*>(_object);
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (pet == nullptr || player == nullptr) return false;
  engine::Vector3 a = player->GetPosition();
  engine::Vector3 b = pet->GetPosition();
  a.y = 0.0f;
  b.y = 0.0f;
  // For a talk range of 2 the reach is 3, with height left out.
  return engine::Vector3::Distance(a, b) <= kTalkReachFactor * pet->GetTalkRange();
}

// Only the talk is dropped here; the walk itself is not stopped.
void ScenePetMgr::OnClickedEmptyAction() { targetObject = nullptr; }

void ScenePetMgr::OnRemoveObjectAction(SceneObject* _object) {
  // The object is about to go, and a kept pointer would be used at the end of the walk.
  if (_object == targetObject) targetObject = nullptr;
}
