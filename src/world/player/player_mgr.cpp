/*
 * Turns server pushes into one profile and one scene object. Each network handler parses its
 * message first and leaves the state alone when that fails, then writes its fields before firing
 * an event, so listeners read the new values. Only the self-info handler starts
 * createPlayerObject, whose handle sits in pending while it waits. Later steps reach the object
 * through GetPlayerObject, which checks it against the scene object table.
 */
#include "world/player/player_mgr.h"

#include "world/camera/top_down_camera.h"

#include <algorithm>

#include "core/loop/game_process_mgr.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/smooth_follow.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "world/actor/bike_mgr.h"
#include "world/actor/follow_pet_object.h"
#include "world/actor/i_follow_pet_owner.h"
#include "world/actor/i_followed_player.h"
#include "world/objects/scene_object_mgr.h"

namespace {
constexpr const char* kFeature = "player";
}  // namespace

// Every registration here has its counterpart in Release; a handler added to one must be added to
// the other, or it would stay registered after Release.
void PlayerMgr::Init() {
  LoginMgr::Instance().OnDisConnecAction.Add(this, &PlayerMgr::onDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_PLAYER_SELFINFO_SYNC, this, &PlayerMgr::OnPlayerSelfInfoSync);
  net.RegMsgAction(MSG_PLAYER_BASE_INFO_SYNC, this, &PlayerMgr::OnPlayerInfoMsgSync);
  net.RegMsgAction(MSG_PLAYER_CHANGE_LV_SYNC, this, &PlayerMgr::onPlayerChangeLv);
  net.RegMsgAction(MSG_PLAYER_CHANGE_HEADIMAGE_RES, this, &PlayerMgr::onChangeHeadImageRes);
  net.RegMsgAction(MSG_PLAYER_CHANGE_NAME_RES, this, &PlayerMgr::onChangeNameRes);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &PlayerMgr::onSwitchGameStageSuccessAction);
}

void PlayerMgr::Release() {
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &PlayerMgr::onDisConnecAction);
  if (NetMgr::HasInstance()) {
    NetMgr& net = NetMgr::Instance();
    net.UnRegMsgAction(MSG_PLAYER_SELFINFO_SYNC, this, &PlayerMgr::OnPlayerSelfInfoSync);
    net.UnRegMsgAction(MSG_PLAYER_BASE_INFO_SYNC, this, &PlayerMgr::OnPlayerInfoMsgSync);
    net.UnRegMsgAction(MSG_PLAYER_CHANGE_LV_SYNC, this, &PlayerMgr::onPlayerChangeLv);
    net.UnRegMsgAction(MSG_PLAYER_CHANGE_HEADIMAGE_RES, this, &PlayerMgr::onChangeHeadImageRes);
    net.UnRegMsgAction(MSG_PLAYER_CHANGE_NAME_RES, this, &PlayerMgr::onChangeNameRes);
  }
  if (StageMgr::HasInstance()) {
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &PlayerMgr::onSwitchGameStageSuccessAction);
  }
  // A waiting routine resumes into this object's members, so it must not outlive Release.
  for (engine::RoutineHandle h : pending) engine::StopRoutine(h);
  pending.clear();
}

// The lookup goes by playerObjectId because the pointer itself may be dangling; here it is only
// compared, never read through. The comparison also turns away a different object filed under the
// same id.
SceneObject* PlayerMgr::GetPlayerObject() const {
  if (playerObject == nullptr || !SceneObjectMgr::HasInstance()) return nullptr;
  // The table may have let the object go (all objects go on a lost connection).
  return SceneObjectMgr::Instance().GetObject(eGOT_Player, playerObjectId) == playerObject ? playerObject : nullptr;
}

// The profile changes at once while the object may come many frames later, so in between GetID can
// give an id for which GetPlayerObject has nothing.
void PlayerMgr::OnPlayerSelfInfoSync(NetMsgData _data) {
  const auto info = ParseOrLog<pb::PlayerSelfInfoSync>(_data, kFeature, "self-info");
  if (!info) return;
  id = info->id();
  dbid = info->dbid();
  roleName = info->name();
  headImage = info->headimage();
  roleType = static_cast<std::int32_t>(info->roletype());
  ELOG_INFO("world: self-info of {} (role {}) in scene {}", roleName, dbid, info->sceneid());
  // Clears out finished handles so the list does not grow with each push. Routines still waiting
  // stay, so several can wait at once.
  std::erase_if(pending, [](engine::RoutineHandle h) { return !h.IsRunning(); });
  const engine::RoutineHandle handle = CoDelegator::Coroutine(createPlayerObject(*info));
  if (handle.IsRunning()) pending.push_back(handle);
  OnPlayerInfoChangeAction.Invoke();
}

void PlayerMgr::OnPlayerInfoMsgSync(NetMsgData _data) {
  const auto info = ParseOrLog<pb::PlayerBaseInfoSync>(_data, kFeature, "base info");
  if (!info) return;
  level = static_cast<std::int32_t>(info->level());
  exp = static_cast<std::int64_t>(info->exp());
  // The only place that sets the row. A level the table lacks gives null, and the event below
  // fires all the same.
  characterCfg = CharacterConfigMgr::Instance().GetSharedConfig(info->level());
  OnPlayerInfoChangeAction.Invoke();
}

// With no title held or worn, 102 becomes both the arena and the worn title under a single event.
// If 101 was picked and 103 arrives, the arena title becomes 103 and 101 stays worn. A 5 clears
// the arena title but not the worn one.
void PlayerMgr::SetRoleArenaTitleType(std::uint32_t _title) {
  // Only the arena's titles come this way; any other number counts as none.
  const ePlayerTitleType title = _title >= static_cast<std::uint32_t>(ePlayerTitleType::ePTT_TitleLevel_101) &&
                                         _title <= static_cast<std::uint32_t>(ePlayerTitleType::ePTT_TitleLevel_107)
                                     ? static_cast<ePlayerTitleType>(_title)
                                     : ePlayerTitleType::ePTT_None;
  // A first title is worn at once, so the card shows it; a title picked on the title screen stays.
  const bool wear = wearTitleType == ePlayerTitleType::ePTT_None && title != ePlayerTitleType::ePTT_None;
  // An unchanged title still goes on when none is worn, since it is then put on.
  if (title == arenaTitleType && !wear) return;
  arenaTitleType = title;
  if (wear) wearTitleType = title;
  OnPlayerInfoChangeAction.Invoke();
}

// Moves the level alone: experience and the character row keep their old values until the next
// base info, so the row can lag behind GetLevel.
void PlayerMgr::onPlayerChangeLv(NetMsgData _data) {
  const auto change = ParseOrLog<pb::MsgPlayerChangeLvSync>(_data, kFeature, "level change");
  if (!change) return;
  level = static_cast<std::int32_t>(change->tolv());
  OnPlayerChangeLvAction.Invoke(*change);
}

void PlayerMgr::onChangeHeadImageRes(NetMsgData _data) {
  const auto res = ParseOrLog<pb::MsgPlayerChangeHeadImageRes>(_data, kFeature, "head image result");
  // Picture 0 is the server's refusal: the picture stays as it was.
  if (!res || res->headimage() == 0) return;
  headImage = res->headimage();
  OnChangeHeadImageResAction.Invoke(*res);
}

void PlayerMgr::onChangeNameRes(NetMsgData _data) {
  const auto res = ParseOrLog<pb::MsgPlayerChangeNameRes>(_data, kFeature, "rename result");
  if (!res) return;
  // Only error code 0 changes the name, but the event goes out either way, so listeners must look
  // at the code themselves.
  if (res->errorcode() == 0) roleName = res->rolename();
  OnChangeNameResAction.Invoke(*res);
}

void PlayerMgr::dropPlayerObject() {
  // Removal needs both members for the lookup, so they are reset only afterwards. A pointer the
  // table has already let go is just forgotten.
  if (SceneObject* held = GetPlayerObject()) SceneObjectMgr::Instance().RemoveObject(eGOT_Player, held->GetID());
  playerObject = nullptr;
  playerObjectId = 0;
}

// The message is taken by value so that the coroutine frame owns a copy; the handler's parsed
// message is gone by the time a waiting routine resumes.
engine::Routine PlayerMgr::createPlayerObject(pb::PlayerSelfInfoSync _info) {
  while (!StageMgr::Instance().IsMainSceneAndNoInSwitching()) co_await engine::NextFrame();
  // The old object goes first because a new push may carry the same id, and an id still held would
  // give no new object. If creation then fails, the player has no object at all.
  dropPlayerObject();
  const engine::Vector3 pos{_info.x(), _info.y(), _info.z()};
  SceneObject* made = SceneObjectMgr::Instance().CreatePlayerObject(_info);
  if (made == nullptr) {
    ELOG_ERROR("world: no player object could be made for object {} of role {}", _info.id(), _info.dbid());
    co_return;
  }
  // Both members must be set before cameraHandle below, which finds the object through
  // GetPlayerObject.
  playerObject = made;
  playerObjectId = _info.id();
  made->SetSpeed(_info.speed());
  made->SetPosition(pos);
  // Both casts give null when the object lacks the interface, so an object without a pet or a
  // follow point skips those steps.
  auto* owner = dynamic_cast<IFollowPetOwner*>(made);
  FollowPetObject* pet = owner != nullptr ? owner->GetFollowPet() : nullptr;
  auto* followed = dynamic_cast<IFollowedPlayer*>(made);
  if (pet != nullptr) {
    pet->SetPosition(pos);
    if (pet->GetFollowLogic() != nullptr && followed != nullptr) pet->GetFollowLogic()->SetDestination(followed->GetFollowPoint());
  }
  made->StopWalk();
  made->RideBike(BikeMgr::Instance().GetCurRideBikeId());
  cameraHandle();
  ELOG_INFO("world: player object {} at ({:.1f}, {:.1f}, {:.1f})", _info.id(), pos.x, pos.y, pos.z);
  // Reached only once an object exists; a failed creation returns earlier and does not report the
  // entry.
  GameProcessMgr::Instance().FirstEnterMainScene();
}

void PlayerMgr::cameraHandle() {
  SceneObject* player = GetPlayerObject();
  engine::GameObject* node = player != nullptr ? player->GetGameObject() : nullptr;
  engine::Camera* camera = engine::Camera::main();
  if (node == nullptr || camera == nullptr) return;
  // A scene with a top-down view hangs its camera under the rig's pivot instead.
  if (auto* rig = camera->GetComponent<TopDownCamera>()) {
    // Skips SetTarget when the rig already has this node, so repeated calls do not set it again.
    if (rig->target.Get() != node->transform()) rig->SetTarget(node);
    return;
  }
  engine::SmoothFollow* follow = camera->GetComponent<engine::SmoothFollow>();
  // Added once and then reused, so replacing the player only moves the target.
  if (follow == nullptr) follow = camera->gameObject()->AddComponent<engine::SmoothFollow>();
  follow->SetTarget(node->transform());
}

// Every finished switch stops the walk, but the camera is pointed only on arrival in the main
// stage.
void PlayerMgr::onSwitchGameStageSuccessAction(eGameStage _currentGS, eGameStage) {
  SceneObject* player = GetPlayerObject();
  if (player == nullptr) return;
  if (_currentGS == eGS_Main) cameraHandle();
  player->StopWalk();
}

// The character row is not reset, so GetCharacterConfig still gives the last one while the level
// reads 0.
void PlayerMgr::onDisConnecAction() {
  // A routine of the ended connection must not create an object later.
  for (engine::RoutineHandle h : pending) engine::StopRoutine(h);
  pending.clear();
  dropPlayerObject();
  id = 0;
  dbid = 0;
  roleType = 1;
  headImage = 1;
  level = 0;
  exp = 0;
  roleName.clear();
  arenaTitleType = ePlayerTitleType::ePTT_None;
  wearTitleType = ePlayerTitleType::ePTT_None;
}
