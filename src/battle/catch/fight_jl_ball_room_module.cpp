/*
 * Manages the balls of a battle room, from offering one to playing the result of the throw. Input
 * drags are forwarded to a shared ThrowBall gesture object while a ball is on offer, and the catch
 * result then starts a timed chain of shakes. The list owns the balls, and throwBallInfo is a
 * plain pointer to the one on offer. Delayed steps look a ball up in the list before using it,
 * because it may be removed while they wait.
 */
#include "battle/catch/fight_jl_ball_room_module.h"

#include <algorithm>

#include "battle/catch/fight_catch_ports.h"
#include "battle/catch/jl_ball_animation.h"
#include "battle/catch/jl_ball_info.h"
#include "battle/catch/throw_ball.h"
#include "battle/command/fight_send_command_tool.h"
#include "battle/object/fight_object_room_module.h"
#include "battle/object/i_fight_object.h"
#include "battle/object/pet_object.h"
#include "battle/res/fight_camera_ctrl.h"
#include "battle/res/fight_reource_mono_room_module.h"
#include "battle/room/fight_camp.h"
#include "battle/room/fight_room.h"
#include "config/tables/item_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "proto/item.pb.h"
#include "world/preview/input_drag_events.h"

namespace {

// Seconds between the shakes of a thrown ball.
constexpr float kShakeSeconds = 0.8f;

// The target is the enemy pet at fight position 1; a missing room or camp gives null just as an
// empty position does.
PetObject* EnemyPet(FightRoom* room) {
  FightCamp* enemy = room != nullptr ? room->GetEnemyCamp() : nullptr;
  return enemy != nullptr ? enemy->GetPetObjectByFightPos(1) : nullptr;
}

}  // namespace

FightJLBallRoomModule::FightJLBallRoomModule(FightRoom* _fightRoom) : IFightRoomModule(_fightRoom) {}

FightJLBallRoomModule::~FightJLBallRoomModule() { Release(); }

// Repeated calls are ignored, since a second subscription would deliver the drags twice. Release
// clears the flag, so the module can be initialised again.
void FightJLBallRoomModule::Init() {
  if (subscribed) return;
  subscribed = true;
  InputDragEvents& drags = InputDragEvents::Instance();
  drags.OnDragStartAction.Add(this, &FightJLBallRoomModule::OnDragStart);
  drags.OnDraggingAction.Add(this, &FightJLBallRoomModule::OnDragging);
  drags.OnDragEndAction.Add(this, &FightJLBallRoomModule::OnDragEnd);
}

// Also run by the destructor, so it has to tolerate a second call: the flag, the emptied list and
// the nulled pointers make that one do nothing.
void FightJLBallRoomModule::Release() {
  if (subscribed) {
    subscribed = false;
    // Checked first so that teardown does not call Instance() on a singleton that is already gone.
    if (InputDragEvents::HasInstance()) {
      InputDragEvents& drags = InputDragEvents::Instance();
      drags.OnDragStartAction.Remove(this, &FightJLBallRoomModule::OnDragStart);
      drags.OnDraggingAction.Remove(this, &FightJLBallRoomModule::OnDragging);
      drags.OnDragEndAction.Remove(this, &FightJLBallRoomModule::OnDragEnd);
    }
  }
  // The pending shake captures this module, so it is stopped before the balls are destroyed.
  engine::StopRoutine(shakeTimer);
  throwBallInfo = nullptr;
  jlBallInfoList.clear();
  if (engine::GameObject* go = gestureGO.Get()) engine::Destroy(go);
  gestureGO = nullptr;
}

// The list keeps ownership. The returned pointer stays valid while the list grows, because the
// balls are held through unique_ptr, and ends when the ball is removed.
JLBallInfo* FightJLBallRoomModule::CreateJLBallInfo(std::uint32_t _itemId, bool _isSpriteTips) {
  jlBallInfoList.push_back(std::make_unique<JLBallInfo>(fightRoom, _itemId, EnemyPet(fightRoom), _isSpriteTips));
  return jlBallInfoList.back().get();
}

JLBallInfo* FightJLBallRoomModule::OfferThrowBall(std::uint32_t _itemId) {
  if (EnemyPet(fightRoom) == nullptr) {
    ELOG_WARN("battle: no enemy pet to throw ball {} at", _itemId);
    return nullptr;
  }
  // An earlier offer is withdrawn first, so at most one ball is on offer at a time.
  if (throwBallInfo != nullptr) RemoveJLBallInfo(throwBallInfo);
  throwBallInfo = CreateJLBallInfo(_itemId, true);
  return throwBallInfo;
}

// The pointer is compared and not dereferenced until it is found, so null or an already removed
// ball is ignored.
void FightJLBallRoomModule::RemoveJLBallInfo(JLBallInfo* _info) {
  const auto it = std::find_if(jlBallInfoList.begin(), jlBallInfoList.end(), [&](const auto& b) { return b.get() == _info; });
  if (it == jlBallInfoList.end()) return;
  if (throwBallInfo == _info) throwBallInfo = nullptr;
  // Ownership moves out before the erase, so the ball is off the list but still alive during its
  // Release, and a nested removal of the same ball finds nothing.
  std::unique_ptr<JLBallInfo> held = std::move(*it);
  jlBallInfoList.erase(it);
  held->Release();
}

// Withdraws the offer and restores the view: the camera is reset and the player's side is shown
// again. The room needs no null check past the first line, because a ball can be offered only when
// the room has an enemy pet.
void FightJLBallRoomModule::RemoveThrowBallInfo() {
  if (throwBallInfo == nullptr) return;
  RemoveJLBallInfo(throwBallInfo);
  throwBallInfo = nullptr;
  if (auto* res = fightRoom->GetRoomModule<FightReourceMonoRoomModule>()) {
    if (FightCameraCtrl* camera = res->GetCameraCtrl()) camera->SetTrigger("Reset");
  }
  // In a hunting room the trainer stands on the player's side, elsewhere the player's own pet
  // does.
  if (fightRoom->GetFightRoomType() == eFightRoomType::eFRT_Hunting) {
    auto* objects = fightRoom->GetRoomModule<FightObjectRoomModule>();
    if (TrainerObject* trainer = objects != nullptr ? objects->GetTrainerObject(1) : nullptr) trainer->SetVisible(true);
  } else if (PetObject* own = fightRoom->GetPlayerCampPetObject(1)) {
    own->SetVisible(true);
  }
}

// Uses a ball without a drag gesture, sending a fixed hit type and no curve. True means the
// command was handed over, not that the pet was caught.
bool FightJLBallRoomModule::StartUseBallCatch(std::uint32_t _itemId) {
  const ItemConfig* itemCfg = ItemConfigMgr::Instance().GetConfig(_itemId);
  if (itemCfg == nullptr) {
    ELOG_WARN("battle: item {} has no row; no ball is used", _itemId);
    return false;
  }
  pb::FightBallCommandParam param;
  param.set_ballhittype(static_cast<std::uint32_t>(eJLBallHitType::ePBHT_Greate));
  param.set_curvevalue(0.0f);
  FightSendCommandTool::UseItemCommand(fightRoom->GetPlayerFightIndex(), itemCfg->ID, 1, 0, param);
  return true;
}

// Looks for the gesture in three places: the object made here, then a root object of the same
// name, then a new one. A found object is not stored in gestureGO, so Release destroys only what
// this module created.
ThrowBall* FightJLBallRoomModule::GetThrowBall() {
  if (engine::GameObject* go = gestureGO.Get()) return go->GetComponent<ThrowBall>();
  if (engine::GameObject* found = engine::GameObject::FindRoot(ThrowBall::kObjectName)) {
    if (auto* held = found->GetComponent<ThrowBall>()) return held;
  }
  engine::GameObject* go = engine::GameObject::Create(ThrowBall::kObjectName);
  gestureGO = go;
  return go->AddComponent<ThrowBall>();
}

void FightJLBallRoomModule::OnDragStart(engine::Vector3 _pos) {
  if (throwBallInfo == nullptr) return;
  ThrowBall* gesture = GetThrowBall();
  // Ball and target are set before the press is reported, so the gesture starts with the current
  // pair. The target is null when the enemy has no model.
  gesture->SetBall(throwBallInfo->GetBallGO());
  PetObject* enemy = EnemyPet(fightRoom);
  engine::GameObject* enemyGO = enemy != nullptr ? enemy->GetGameObject() : nullptr;
  gesture->SetTarget(enemyGO != nullptr ? enemyGO->transform() : nullptr);
  gesture->OnMouseDown({_pos.x, _pos.y});
}

void FightJLBallRoomModule::OnDragging(engine::Vector3 _pos, float /*_dx*/, float /*_dy*/) {
  if (throwBallInfo == nullptr) return;
  GetThrowBall()->OnMouseDrag({_pos.x, _pos.y});
}

void FightJLBallRoomModule::OnDragEnd(engine::Vector3 /*_pos*/) {
  if (throwBallInfo == nullptr) return;
  GetThrowBall()->OnMouseUp();
  if (const auto& hide = FightCatchPorts::Instance().setExcepPetInfoVisible) hide(false);
}

// A result is ignored while no ball is on offer or its hit type is still unknown; in the latter
// case the ball stays on offer. A miss removes the ball at once, a hit goes on to the shakes.
void FightJLBallRoomModule::PlayCatchResult(const pb::MsgItemCatchBallResult& _result) {
  JLBallInfo* ball = throwBallInfo;
  if (ball == nullptr || ball->GetJLBallHitType() == eJLBallHitType::ePBHT_Unknown) return;
  // The offered ball has been used: the next ball is offered anew.
  throwBallInfo = nullptr;
  if (!ball->IsHitTarget()) {
    RemoveJLBallInfo(ball);
    return;
  }
  shake(_result.shakecount(), _result.success(), ball);
}

// Plays one shake, waits 0.8 seconds and calls itself with one less, so a count of 0 goes straight
// to the outcome.
void FightJLBallRoomModule::shake(std::uint32_t _left, bool _success, JLBallInfo* _ball) {
  JLBallAnimation* anim = _ball->GetJLBallAnimation();
  if (anim == nullptr) return;
  if (_left > 0) {
    static constexpr eJLBallAnimaType kShakes[] = {eJLBallAnimaType::ePBAT_RotateSmall, eJLBallAnimaType::ePBAT_RotateMiddle,
                                                   eJLBallAnimaType::ePBAT_RotateBig};
    // The strength follows the shakes still left, capped at 3: a count of 5 plays big, big, big,
    // middle, small and reaches the outcome after 4 seconds.
    anim->TriggerAnimator(kShakes[std::min<std::size_t>(_left, 3) - 1]);
    shakeTimer = CoDelegator::DelaySecondsAction(kShakeSeconds, [this, _left, _success, _ball] {
      // The ball may have been removed during the wait, so its address is searched for in the list
      // before the pointer is used.
      const bool held = std::any_of(jlBallInfoList.begin(), jlBallInfoList.end(), [&](const auto& b) { return b.get() == _ball; });
      if (held) shake(_left - 1, _success, _ball);
    });
    return;
  }
  // After a catch the ball stays in the list until it is removed or the module is released. After
  // an escape it goes once the pet's entrance animation reports back.
  if (_success) return;
  anim->PlayPetEnterAnima([this, _ball] { RemoveJLBallInfo(_ball); });
}
