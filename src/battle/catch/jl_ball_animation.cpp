/*
 * Plays a ball's capture as a chain of animator triggers, sounds and pooled effects. The capture
 * schedules the fall, the fall schedules the caller's completion, and the pet's exit is a separate
 * sequence started later. Delays go through one helper that keeps their handles, because the steps
 * capture this object or a caller's callback; Release stops them all before the object goes. The
 * camera and the effect pool are fetched from the current room at each use, so a missing room or
 * module skips that part of the show.
 */
#include "battle/catch/jl_ball_animation.h"

#include <fmt/format.h>

#include "assets/manager/local_asset_mgr.h"
#include "battle/manager/fight_mgr.h"
#include "battle/res/fight_camera_ctrl.h"
#include "battle/res/fight_reource_mono_room_module.h"
#include "battle/res/fight_resource_pool.h"
#include "battle/room/fight_room.h"
#include "core/services/co_delegator.h"
#include "core/util/presentation_tools.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_template.h"
#include "ui/ui_framework_hooks.h"

namespace {

void PlaySFX(const char* _name) {
  if (const auto& play = UIFrameworkHooks::Instance().playSFX) play(_name);
}

FightReourceMonoRoomModule* ResourceModule() {
  FightRoom* room = FightMgr::Instance().GetFightRoom();
  return room != nullptr ? room->GetRoomModule<FightReourceMonoRoomModule>() : nullptr;
}

}  // namespace

// The names stand in the order of the enum, which is used as the index; a new type needs its name
// at the same place. The cast to an unsigned type sends negative values to the fallback as well.
const char* JLBallAnimation::AnimaName(eJLBallAnimaType _type) {
  static constexpr const char* kNames[] = {"CaptureRight", "CaptureLeft", "CaptureThrow", "RotateSmall", "RotateMiddle",
                                           "RotateBig",    "Reset",       "Fall",         "Enter"};
  const auto i = static_cast<std::size_t>(_type);
  return i < std::size(kNames) ? kNames[i] : "";
}

JLBallAnimation::JLBallAnimation(engine::GameObject* _ballGO) : ballGO(_ballGO) {
  if (_ballGO == nullptr) return;
  const std::string& name = _ballGO->name();
  if (engine::Transform* child = _ballGO->transform()->Find(name)) animator = child->gameObject()->GetComponent<engine::Animator>();
  static constexpr const char* kPoints[] = {"CapturePosLeft", "CapturePosRight", "CenterPos", "FallPos"};
  // The slots follow the order of eJLBallEffectPosType, since PlayEffect indexes them with it. A
  // point the model lacks leaves an empty slot, which PlayEffect checks for.
  for (std::size_t i = 0; i < jlBallEffectPosDict.size(); ++i) {
    jlBallEffectPosDict[i] = _ballGO->transform()->Find(fmt::format("{}/{}", name, kPoints[i]));
  }
}

JLBallAnimation::~JLBallAnimation() { Release(); }

void JLBallAnimation::after(float _seconds, std::function<void()> _action) {
  // Finished handles are dropped on each call, so the list holds little more than the steps still
  // waiting.
  std::erase_if(pending, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
  pending.push_back(CoDelegator::DelaySecondsAction(_seconds, std::move(_action)));
}

void JLBallAnimation::TriggerAnimator(eJLBallAnimaType _type) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(AnimaName(_type));
}

void JLBallAnimation::PlayCapureAnima(std::function<void()> _onFinish) {
  PlaySFX("SFX_TARGET");
  if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
  TriggerAnimator(eJLBallAnimaType::ePBAT_CaptureLeft);
  after(kTakeInSeconds, [this] {
    PlaySFX("SFX_TAKE_IN");
    PlayEffect(kTakeInEffect, eJLBallEffectPosType::ePBEPT_CapturePosLeft, nullptr);
  });
  // The fall is timed from the start of the capture, not from the take-in step, so it comes 1.1 s
  // after that sound.
  after(kFallSeconds, [this, done = std::move(_onFinish)]() mutable { PlayFallAnima(std::move(done)); });
}

void JLBallAnimation::PlayFallAnima(std::function<void()> _onFinish) {
  if (FightMgr::Instance().GetFightRoom() == nullptr) return;
  if (FightReourceMonoRoomModule* res = ResourceModule()) {
    if (FightCameraCtrl* camera = res->GetCameraCtrl()) {
      camera->ResetTrigger("Reset");
      camera->SetTrigger("SpriteCapture");
    }
  }
  TriggerAnimator(eJLBallAnimaType::ePBAT_Reset);
  // The ball leaves the spot where it hit and is set at a fixed scene position, from which the
  // fall clip plays.
  if (engine::GameObject* ball = ballGO.Get()) ball->transform()->SetPosition({2.0f, 0.1f, 3.46f});
  TriggerAnimator(eJLBallAnimaType::ePBAT_Fall);
  const float t = AnimatorTool::GetAnimationTime(animator.Get(), "Fall");
  PlayEffect(kFallEffect, eJLBallEffectPosType::ePBEPT_FallPos, nullptr);
  if (engine::GameObject* anchor = engine::GameObject::FindRoot("BattleSceneEffectPos")) {
    engine::Transform* bottom = anchor->transform()->Find("Enemy/Bottom");
    const LocalAssetMgr::Template shadow = LocalAssetMgr::Instance().LoadSkillEffect("SpriteCaptureShadow", "SpriteCaptureShadow");
    if (bottom != nullptr && shadow) {
      // A repeated fall replaces the earlier shadow; otherwise that one would lose its only
      // reference here and stay in the scene.
      if (engine::GameObject* old = shadowGO.Get()) engine::Destroy(old);
      shadowGO = engine::UITemplate::Instantiate(shadow->bytes(), bottom->gameObject(), "SpriteCaptureShadow");
    }
  }
  // The two ground sounds are counted back from the clip's end: for a 2.0 s clip they play at 1.4
  // s and 1.7 s, and the completion runs at 2.0 s.
  after(t - 0.6f, [] { PlaySFX("SFX_GROUND"); });
  after(t - 0.3f, [] { PlaySFX("SFX_GROUND"); });
  after(t, [done = std::move(_onFinish)] {
    if (done) done();
  });
}

void JLBallAnimation::PlayPetEnterAnima(std::function<void()> _onFinish) {
  if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
  TriggerAnimator(eJLBallAnimaType::ePBAT_Enter);
  after(AnimatorTool::GetAnimationTime(animator.Get(), "Enter"), [this, done = std::move(_onFinish)] {
    if (engine::GameObject* ball = ballGO.Get()) ball->SetActive(false);
    if (done) done();
  });
}

void JLBallAnimation::PlayEffect(std::int32_t _effectId, eJLBallEffectPosType _pos, std::function<void()> _onFinish) {
  FightReourceMonoRoomModule* res = ResourceModule();
  FightResourcePool* pool = res != nullptr ? res->GetResourcePool() : nullptr;
  engine::Transform* at = jlBallEffectPosDict[static_cast<std::size_t>(_pos)].Get();
  if (pool == nullptr || at == nullptr) {
    // With no pool or no effect point the completion runs at once, so a caller waiting on it still
    // goes on.
    if (_onFinish) _onFinish();
    return;
  }
  pool->PlayOnceEffect(_effectId, at->position(), engine::Quaternion::identity(), std::move(_onFinish));
}

// Stopping the steps also drops their completions without running them. A second call finds an
// empty list and no shadow, so the owner may call this before the destructor does.
void JLBallAnimation::Release() {
  for (const engine::RoutineHandle& h : pending) engine::StopRoutine(h);
  pending.clear();
  if (engine::GameObject* shadow = shadowGO.Get()) engine::Destroy(shadow);
  shadowGO = nullptr;
}
