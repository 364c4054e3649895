/*
 * Moves the local player step by step, reports his position to the server and applies what the
 * server pushes back. A local step enters through SetPosition: registered checks may refuse it,
 * otherwise the player walks, the distance counts towards the next report, the nearest object is
 * updated and conveys are looked up. A received scene change waits in msgSceneChange, and Run
 * retries it until the checks and the stage allow it. A convey within the scene holds back further
 * steps until its answer, a scene change or a disconnect. Init registers the handlers, and Release
 * removes the same set.
 */
#include "world/walk/walk_mgr.h"

#include <algorithm>
#include <cmath>

#include "config/tables/scene_config.h"
#include "core/services/co_delegator.h"
#include "core/services/login_events.h"
#include "core/services/messenger.h"
#include "engine/log/log.h"
#include "engine/routine/routine.h"
#include "engine/time/time.h"
#include "net/manager/msg_sender.h"
#include "net/parse_or_log.h"
#include "proto/proxy_player.pb.h"
#include "world/objects/scene_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_tool.h"

namespace {

float HorizontalDistance(engine::Vector3 a, engine::Vector3 b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

// Another player is walked to a broadcast position up to this distance and placed there beyond it:
// 5 away he walks, 15 away he jumps.
constexpr float kOtherPlayerPlaceDistance = 12.0f;
// The server's echo of the local player's own position moves him only beyond this distance, so an
// echo 10 behind him does not pull him back.
constexpr float kOwnEchoPlaceDistance = 18.0f;
constexpr float kNoFatigueHintSeconds = 4.0f;
constexpr float kConveyCentreReach = 0.5f;

}  // namespace

void WalkMgr::Init() {
  // A second Init does nothing, so no handler is registered twice.
  if (initialised) return;
  initialised = true;
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &WalkMgr::OnDisConnec);
  SceneObjectMgr::Instance().OnRemoveObjectAction.Add(this, &WalkMgr::OnRemoveObject);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_WALK_BROCAST, this, &WalkMgr::OnWalkBrocast);
  net.RegMsgAction(MSG_UPDATE_SPEED_SYNC, this, &WalkMgr::OnUpdateSpeedSync);
  net.RegMsgAction(MSG_SCENE_CHANGE, this, &WalkMgr::OnSceneChange);
  net.RegMsgAction(MSG_PROXYPLAYER_RIDEBIKE_SYNC, this, &WalkMgr::OnRideBikeSync);
  net.RegMsgAction(MSG_PROXYPLAYER_AVATARCHANGE_SYNC, this, &WalkMgr::OnAvatarChangeSync);
  net.RegMsgAction(MSG_WALK_INFO_SYNC, this, &WalkMgr::OnWalkInfoSync);
  net.RegMsgAction(MSG_WALK_FORCE_CONVEY_RES, this, &WalkMgr::OnWalkForceConveyRes);
  Messenger::AddListener(MsgEventType::PLAYER_WALK_ADDSTEP, Callback<std::uint32_t>(this, &WalkMgr::OnAddStep));
}

void WalkMgr::Release() {
  if (!initialised) return;
  initialised = false;
  // Each of these singletons is used only if it still exists, so Release can also run after they
  // are gone.
  if (LoginEventsHost::HasInstance()) LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &WalkMgr::OnDisConnec);
  if (SceneObjectMgr::HasInstance()) SceneObjectMgr::Instance().OnRemoveObjectAction.Remove(this, &WalkMgr::OnRemoveObject);
  if (NetMgr::HasInstance()) {
    NetMgr& net = NetMgr::Instance();
    net.UnRegMsgAction(MSG_WALK_BROCAST, this, &WalkMgr::OnWalkBrocast);
    net.UnRegMsgAction(MSG_UPDATE_SPEED_SYNC, this, &WalkMgr::OnUpdateSpeedSync);
    net.UnRegMsgAction(MSG_SCENE_CHANGE, this, &WalkMgr::OnSceneChange);
    net.UnRegMsgAction(MSG_PROXYPLAYER_RIDEBIKE_SYNC, this, &WalkMgr::OnRideBikeSync);
    net.UnRegMsgAction(MSG_PROXYPLAYER_AVATARCHANGE_SYNC, this, &WalkMgr::OnAvatarChangeSync);
    net.UnRegMsgAction(MSG_WALK_INFO_SYNC, this, &WalkMgr::OnWalkInfoSync);
    net.UnRegMsgAction(MSG_WALK_FORCE_CONVEY_RES, this, &WalkMgr::OnWalkForceConveyRes);
  }
  Messenger::RemoveListener(MsgEventType::PLAYER_WALK_ADDSTEP, Callback<std::uint32_t>(this, &WalkMgr::OnAddStep));
}

void WalkMgr::Run() {
  if (msgSceneChange) tryApplySceneChange();
}

bool WalkMgr::IsInSceneId(std::uint32_t _sceneId) const {
  return sceneConfig != nullptr && static_cast<std::uint32_t>(sceneConfig->ID) == _sceneId;
}

bool WalkMgr::IsInSceneType(eRegionLogicType _type) const {
  return sceneConfig != nullptr && sceneConfig->RegionType == _type;
}

// Walking is allowed when no check refuses, and so also with an empty list. The loop runs over a
// copy, because a check may register or unregister while it is asked, which would invalidate
// iterators into the list itself.
bool WalkMgr::IsCanWalk() {
  for (ICheckCanWalk* check : std::vector<ICheckCanWalk*>(checkCanWalkList)) {
    if (!check->IsCanWalk()) return false;
  }
  return true;
}

// Gives the first refusing check in order of registration, or null when walking is allowed.
const ICheckCanWalk* WalkMgr::GetRefusingWalkCheck() {
  for (ICheckCanWalk* check : std::vector<ICheckCanWalk*>(checkCanWalkList)) {
    if (!check->IsCanWalk()) return check;
  }
  return nullptr;
}

bool WalkMgr::IsCanChangeScene() {
  for (ICheckChangeScene* check : std::vector<ICheckChangeScene*>(checkChangeScene)) {
    if (!check->IsCanChangeScene()) return false;
  }
  return true;
}

// The list does not own its checks, so each must unregister before it is destroyed. Null and
// repeated entries are ignored, and one UnReg call is therefore enough.
void WalkMgr::RegCheckCanWalk(ICheckCanWalk* _check) {
  if (_check != nullptr && std::find(checkCanWalkList.begin(), checkCanWalkList.end(), _check) == checkCanWalkList.end()) {
    checkCanWalkList.push_back(_check);
  }
}
void WalkMgr::UnRegCheckCanWalk(ICheckCanWalk* _check) { std::erase(checkCanWalkList, _check); }
void WalkMgr::RegCheckChangeScene(ICheckChangeScene* _check) {
  if (_check != nullptr && std::find(checkChangeScene.begin(), checkChangeScene.end(), _check) == checkChangeScene.end()) {
    checkChangeScene.push_back(_check);
  }
}
void WalkMgr::UnRegCheckChangeScene(ICheckChangeScene* _check) { std::erase(checkChangeScene, _check); }

void WalkMgr::SetPosition(engine::Vector3 _target, bool _isSend) {
  // Each count towards a report starts at 2, not at 0. With steps of 0.5 after a report it goes
  // 2.5, 3.0, 3.5, so the next report comes after WALK_SEND_SERVER_DISTANCE less 2 units of
  // walking.
  if (lastSendDistance <= 2.0f) lastSendDistance = 2.0f;
  if (isConveyInSameScene) return;
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (player == nullptr) return;
  if (!IsCanWalk()) {
    // The event and the stop happen on the first refused step only; canWalkFlag keeps later
    // refusals silent until a step is accepted again.
    if (canWalkFlag) {
      OnChangeWalkStateAction.Invoke(false);
      player->StopWalk();
    }
    canWalkFlag = false;
    return;
  }
  player->Walk(_target);
  // Measured between accepted targets, not from where the player object stands. A refused step
  // returned above and left lastMoveWalkPosition as it was.
  lastSendDistance += HorizontalDistance(lastMoveWalkPosition, _target);
  // With _isSend false the distance keeps adding up, so the next step that may send reports at
  // once if the limit has been passed.
  if (lastSendDistance > WALK_SEND_SERVER_DISTANCE && _isSend) {
    sendWalkPositionMsg();
    lastSendDistance = 0.0f;
  }
  lastMoveWalkPosition = _target;
  onHandleNearestPos();
  OnWalkPostionAction.Invoke(_target);
  if (!canWalkFlag) OnChangeWalkStateAction.Invoke(true);
  canWalkFlag = true;
  if (sceneConfig == nullptr) return;
  // The handlers above may have removed the player.
  player = WalkHosts::Instance().GetPlayerObject();
  const engine::Vector3 playerPos = player != nullptr ? player->GetPosition() : _target;
  const ConveyConfig* found = findConvey(_target, playerPos);
  // The event is raised only when no convey is held. conveyCfg stays set when the player steps
  // off, until the walk back ends, the scene changes or the connection is lost, so steps on the
  // same convey do not raise it again.
  if (conveyCfg == nullptr) {
    conveyCfg = found;
    if (found != nullptr) {
      // Sent whatever the distance and _isSend, so the server has the position before the
      // listeners act on the convey.
      sendWalkPositionMsg();
      OnWalkConveyAction.Invoke(found);
    }
  }
  // A refusal lasts while the player stays on that convey. If convey 5 was refused, further steps
  // on 5 ask nothing; a step off it clears the refusal, and coming back asks again.
  if (found == nullptr || found->ID != conveyRefused) conveyRefused.reset();
  if (found != nullptr && found->ToScene == sceneConfig->ID && !conveyRefused) {
    pb::MsgWalkForceConveyReq req;
    req.set_conveyid(static_cast<std::uint32_t>(found->ID));
    send(MSG_WALK_FORCE_CONVEY_REQ, req);
    // From here on SetPosition returns at its start, so the player stands still while the answer
    // is awaited.
    isConveyInSameScene = true;
    conveyAsked = found->ID;
    if (player != nullptr) player->StopWalk();
  }
}

// Needs a scene, which the caller checks. The rectangle is tested with the step's target, but the
// centre with the place where the player really is. The first match in table order wins, and the
// row returned belongs to the scene config, so it must not be kept beyond it.
const ConveyConfig* WalkMgr::findConvey(engine::Vector3 _target, engine::Vector3 _playerPos) const {
  for (const auto& [id, row] : sceneConfig->ConveyCfgMgr.config) {
    if (row->ConveyRect.Contains({_target.x, _target.z})) return row.get();
    if (HorizontalDistance(_playerPos, row->CenterPosition) <= kConveyCentreReach) return row.get();
  }
  return nullptr;
}

void WalkMgr::send(MsgTypes _type, const google::protobuf::Message& _msg) {
  SendMsgThrough(sender, _type, _msg);
}

void WalkMgr::sendWalkPositionMsg() {
  WalkHosts& hosts = WalkHosts::Instance();
  SceneObject* player = hosts.GetPlayerObject();
  if (player == nullptr || sceneConfig == nullptr) return;
  // Runs before the position and the auto-walk state are read, so the request carries what holds
  // after the update.
  if (hosts.checkAndUpdateRobotNavigate) hosts.checkAndUpdateRobotNavigate();
  const engine::Vector3 pos = player->GetPosition();
  pb::WalkReq req;
  req.set_sceneid(static_cast<std::uint32_t>(sceneConfig->ID));
  req.set_x(pos.x);
  req.set_y(pos.y);
  req.set_z(pos.z);
  req.set_stepnumber(cachedWalkStepNumber);
  // Each step is reported once: the count goes out with this request and starts again at 0.
  cachedWalkStepNumber = 0;
  lastSendPetAreaId = WalkTool::GetPetAreaId(sceneConfig.get(), pos);
  req.set_areaid(lastSendPetAreaId);
  const std::uint32_t fatigue = hosts.getCurFatigueValue ? hosts.getCurFatigueValue() : 1;
  const float now = engine::Time::time();
  // The hint needs a pet area and an empty fatigue count, and is held back for 4 seconds after the
  // last one: shown at 10, it stays away at 13 and may return at 14.5. Without the fatigue host
  // the count is 1, so no hint appears.
  if (fatigue == 0 && lastSendPetAreaId != 0 && now - lastShowNoFaticgueTime > kNoFatigueHintSeconds) {
    if (hosts.showHintByMsgId) {
      hosts.showHintByMsgId("LackFatigue_CantMeetFiledPet");
    } else {
      ELOG_INFO("walk: hint LackFatigue_CantMeetFiledPet");
    }
    lastShowNoFaticgueTime = now;
  }
  const bool autoWalk = (hosts.isAutoWalk && hosts.isAutoWalk()) || (hosts.isRobotNavigateEnable && hosts.isRobotNavigateEnable());
  if (autoWalk) req.set_isautowalk(true);
  send(MSG_WALK_REQ, req);
}

void WalkMgr::onHandleNearestPos() {
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (player == nullptr) return;
  const engine::Vector3 pos = player->GetPosition();
  SceneObject* found = nullptr;
  // The order of the kinds is a priority that comes before distance: a drop item that is found
  // wins over an NPC, even a nearer one.
  for (eGameObjectType kind : {eGOT_DropItem, eGOT_Npc, eGOT_ScenePet, eGOT_BerrySoftSoil}) {
    found = WalkTool::GetPlayerNearstSceneObject(kind, pos);
    if (found != nullptr) break;
  }
  const bool shown = StageMgr::Instance().IsMainSceneAndNoInSwitching();
  if (found != nullptr && shown && found != lastNearstSceneObject) found->OnNearestEnter();
  if (shown && lastNearstSceneObject != nullptr && lastNearstSceneObject != found) {
    SceneObject* left = lastNearstSceneObject;
    left->OnNearestExit();
    OnLeaveSceneObjectAction.Invoke(left);
  }
  lastNearstSceneObject = found;
  // Raised on each handled step while something is near, not only when the object changes, so
  // listeners must cope with repeats.
  if (found != nullptr) OnNearSceneObjectAction.Invoke(found);
}

// The pointer is cleared before the event, so a later step cannot call OnNearestExit on an object
// that was removed.
void WalkMgr::OnRemoveObject(SceneObject* _object) {
  if (_object == nullptr || _object != lastNearstSceneObject) return;
  lastNearstSceneObject = nullptr;
  OnLeaveSceneObjectAction.Invoke(_object);
}

void WalkMgr::WalkReturnConveyBackPosition() {
  if (conveyCfg == nullptr) return;
  WalkHosts& hosts = WalkHosts::Instance();
  if (!hosts.autoWalkInScene) {
    ELOG_WARN("walk: no auto-walk to return from convey {}", conveyCfg->ID);
    return;
  }
  // conveyCfg is cleared only when the walk ends. The way back starts on the convey itself, and
  // clearing it earlier would let the first step raise OnWalkConveyAction again.
  hosts.autoWalkInScene(conveyCfg->BackPosition, [this] { conveyCfg = nullptr; });
}

void WalkMgr::OnWalkBrocast(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::WalkBrocast>(_data, "walk", "walk broadcast");
  if (!msg) return;
  const engine::Vector3 pos(msg->x(), msg->y(), msg->z());
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (player != nullptr && player->GetID() == msg->objid()) {
    // The player's own position may belong to a scene that is not entered yet, so it is handled in
    // a coroutine that can wait for it.
    CoDelegator::Coroutine(localPlayerBrocast(msg->sceneid(), pos));
    return;
  }
  SceneObject* other = SceneObjectMgr::Instance().GetObject(eGOT_Player, msg->objid());
  if (other == nullptr) return;
  const bool placeAtOnce = !StageMgr::Instance().IsMainSceneAndNoInSwitching() ||
                           engine::Vector3::Distance(pos, other->GetPosition()) > kOtherPlayerPlaceDistance;
  if (placeAtOnce) {
    other->SetPosition(pos);
  } else {
    other->Walk(pos);
  }
}

// The arguments are taken by value because the coroutine outlives the message. It first lets a
// pending scene change finish. In the named scene it only corrects a large gap; otherwise it waits
// until that scene is current and then places the player. He is looked up anew after each wait,
// since he may have been replaced or removed.
engine::Routine WalkMgr::localPlayerBrocast(std::uint32_t _sceneId, engine::Vector3 _pos) {
  while (msgSceneChange) co_await engine::NextFrame();
  if (IsInSceneId(_sceneId)) {
    if (SceneObject* player = WalkHosts::Instance().GetPlayerObject()) {
      if (engine::Vector3::Distance(_pos, player->GetPosition()) > kOwnEchoPlaceDistance) player->SetPosition(_pos);
    }
    // Listeners get the server's position even when the gap was too small to move the player.
    OnWalkPostionAction.Invoke(_pos);
    co_return;
  }
  while (!IsInSceneId(_sceneId)) co_await engine::NextFrame();
  if (SceneObject* player = WalkHosts::Instance().GetPlayerObject()) player->SetPosition(_pos);
}

void WalkMgr::OnUpdateSpeedSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::UpdateSpeedSync>(_data, "walk", "speed push");
  if (!msg) return;
  if (SceneObject* object = SceneObjectMgr::Instance().GetObject(eGOT_Player, msg->objid())) object->SetSpeed(msg->speed());
}

void WalkMgr::OnRideBikeSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgProxyPlayerRideBikeSync>(_data, "walk", "bike ride push");
  if (!msg) return;
  if (SceneObject* object = SceneObjectMgr::Instance().GetObject(eGOT_Player, msg->id())) object->RideBike(msg->ridebikeid());
}

void WalkMgr::OnAvatarChangeSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgProxyPlayerAvatarChangeSync>(_data, "walk", "look change push");
  if (!msg) return;
  SceneObject* object = SceneObjectMgr::Instance().GetObject(eGOT_Player, msg->id());
  if (object == nullptr) return;
  if (WalkHosts::Instance().refreshAvatar) WalkHosts::Instance().refreshAvatar(*object, msg->avatarinfo());
}

void WalkMgr::OnWalkInfoSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgWalkInfoSync>(_data, "walk", "step count push");
  if (!msg) return;
  // The server's total replaces the local one, while the steps not yet reported stay in
  // cachedWalkStepNumber.
  walkStepNumber = msg->walkstep();
  OnChangeWalkStepAction.Invoke(walkStepNumber);
}

void WalkMgr::OnWalkForceConveyRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgWalkForceConveyRes>(_data, "walk", "convey reply");
  if (!msg || sceneConfig == nullptr) return;
  const auto convey = static_cast<std::int32_t>(msg->conveyid());
  // If convey 5 was asked and 0 comes back, 5 becomes the refused convey; without that, the next
  // step on it would ask again.
  if (convey == 0) {
    // Convey 0 is the server's refusal: the player walks on from where he stands.
    if (isConveyInSameScene) conveyRefused = conveyAsked;
    isConveyInSameScene = false;
    conveyAsked.reset();
    return;
  }
  // An answer for another convey than the one asked ends no hold.
  if (isConveyInSameScene && conveyAsked && convey != *conveyAsked) return;
  // The row is looked up in the current scene, as such a convey leads to another place in the same
  // scene. A reply that comes when none was asked also places the player.
  const ConveyConfig* row = sceneConfig->ConveyCfgMgr.GetConfig(convey);
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (row == nullptr || player == nullptr) return;
  player->SetPosition(row->ToPosition);
  isConveyInSameScene = false;
  conveyAsked.reset();
}

void WalkMgr::OnSceneChange(NetMsgData _data) {
  auto msg = ParseOrLog<pb::SceneChange>(_data, "walk", "scene change");
  if (!msg) return;
  // A newer scene change replaces one that is still waiting, and its missing row, if any, may be
  // logged again.
  msgSceneChange = std::move(*msg);
  reportedMissingScene = false;
  tryApplySceneChange();
}

void WalkMgr::tryApplySceneChange() {
  if (!msgSceneChange || !IsCanChangeScene()) return;
  // A stage switch under way (into the role stage, or the last scene change) ends first: two
  // switches at once would load two scenes over each other.
  if (StageMgr::Instance().IsInSwitchStage()) return;
  // Copied because msgSceneChange is reset below, before the position is used.
  const pb::SceneChange change = *msgSceneChange;
  // A change to the scene already current is dropped whole, with its position.
  if (IsInSceneId(change.nextsceneid())) {
    msgSceneChange.reset();
    return;
  }
  auto row = SceneConfigMgr::Instance().GetSharedConfig(static_cast<std::int32_t>(change.nextsceneid()));
  if (row == nullptr) {
    // The message is kept and tried again on each Run, so the flag limits the log to one line per
    // message.
    if (!reportedMissingScene) ELOG_ERROR("walk: scene change to scene {} waits: the scene table has no such row", change.nextsceneid());
    reportedMissingScene = true;
    return;
  }
  sceneConfig = row;
  // conveyCfg points into the table of the scene just left, whose row may be freed now that
  // sceneConfig no longer holds it.
  conveyCfg = nullptr;
  // A same-scene convey whose answer never came ends with the scene change.
  isConveyInSameScene = false;
  conveyAsked.reset();
  conveyRefused.reset();
  // Cleared before the switch, so code that runs during it sees no pending change and cannot apply
  // this one twice.
  msgSceneChange.reset();
  ELOG_INFO("world: scene {} loads, left scene {}, at ({:.1f}, {:.1f}, {:.1f})", row->ID, change.cursceneid(), change.x(),
            change.y(), change.z());
  StageMgr::Instance().SwitchScene(row);
  if (SceneObject* player = WalkHosts::Instance().GetPlayerObject()) {
    player->SetPosition({change.x(), change.y(), change.z()});
    if (WalkHosts::Instance().checkAndUpdateRobotNavigate) WalkHosts::Instance().checkAndUpdateRobotNavigate();
  }
}

void WalkMgr::OnDisConnec() {
  // Without a scene, IsInSceneId is false for each id. The first scene change after a new login is
  // therefore applied even if it names the scene the player was in before.
  sceneConfig = nullptr;
  conveyCfg = nullptr;
  // The scene objects go with the connection, without a removal event each.
  lastNearstSceneObject = nullptr;
  walkStepNumber = 0;
  cachedWalkStepNumber = 0;
  // The answer to a same-scene convey cannot come over a lost connection.
  isConveyInSameScene = false;
  conveyAsked.reset();
  conveyRefused.reset();
}

// Keeps two counts: the total for display and the steps since the last report. From a total of 100
// with nothing unsent, adding 3 gives 103 and 3; the next walk request carries the 3 and resets
// only that count.
void WalkMgr::OnAddStep(std::uint32_t _count) {
  walkStepNumber += _count;
  cachedWalkStepNumber += _count;
  OnChangeWalkStepAction.Invoke(walkStepNumber);
}
