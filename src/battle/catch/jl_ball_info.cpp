/*
 * Builds a catch ball with its physics parts and turns its throw, contacts and miss timer into a
 * single item command. The JLBall component raises the callbacks, the handlers here set the hit
 * flags, and they meet in SendMsg, where the first result is kept in ballHitType and later ones
 * are only broadcast. A target hit also hands the ball over from physics to the capture animation.
 * Timers and callbacks capture this object, so Release stops the timers before it lets go of the
 * scene objects, and the destructor calls it too.
 */
#include "battle/catch/jl_ball_info.h"

#include <unordered_map>

#include "assets/manager/local_asset_mgr.h"
#include "battle/catch/fight_catch_ports.h"
#include "battle/catch/jl_ball.h"
#include "battle/catch/jl_ball_animation.h"
#include "battle/catch/throw_ball.h"
#include "battle/catch/throw_jl_ball_mgr.h"
#include "battle/command/fight_send_command_tool.h"
#include "battle/object/pet_object.h"
#include "battle/res/fight_reource_mono_room_module.h"
#include "battle/res/fight_resource_pool.h"
#include "battle/room/fight_room.h"
#include "config/tables/item_config.h"
#include "core/services/co_delegator.h"
#include "core/services/messenger.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_template.h"
#include "pet/tools/pet_tool.h"
#include "ui/ui_framework_hooks.h"

namespace {

// The guide of the first catch, finished at the first throw.
constexpr std::int32_t kCatchGuideType = 10;

const std::unordered_map<std::uint32_t, const char*>& BallResources() {
  static const std::unordered_map<std::uint32_t, const char*> kModels = {
      {100000, "JLB9"}, {100099, "JLB9"}, {100001, "JLB2"}, {100002, "JLB11"}, {100003, "JLB8"}, {100004, "JLB1"},
      {100005, "JLB7"}, {100006, "JLB3"}, {100007, "JLB10"}, {100008, "JLB4"}, {100009, "JLB5"}, {100010, "JLB6"}};
  return kModels;
}

// Gives null both for a template that did not load and for one that does not instantiate, so
// callers test only the result.
engine::GameObject* Build(const LocalAssetMgr::Template& asset, engine::GameObject* parent, const std::string& source) {
  return asset ? engine::UITemplate::Instantiate(asset->bytes(), parent, source) : nullptr;
}

FightResourcePool* Pool(FightRoom* room) {
  FightReourceMonoRoomModule* res = room != nullptr ? room->GetRoomModule<FightReourceMonoRoomModule>() : nullptr;
  return res != nullptr ? res->GetResourcePool() : nullptr;
}

// The gesture is looked up by name at each use instead of being held, so a scene without one gives
// null and the callers skip it.
ThrowBall* Gesture() {
  engine::GameObject* go = engine::GameObject::FindRoot(ThrowBall::kObjectName);
  return go != nullptr ? go->GetComponent<ThrowBall>() : nullptr;
}

}  // namespace

std::string JLBallInfo::BallResourceName(std::uint32_t _itemId) {
  const auto it = BallResources().find(_itemId);
  if (it != BallResources().end()) return it->second;
  ELOG_WARN("battle: item {} names no ball model; {} is used", _itemId, kDefaultModel);
  return kDefaultModel;
}

JLBallInfo::JLBallInfo(FightRoom* _room, std::uint32_t _itemId, PetObject* _target, bool _isSpriteTips)
    : room(_room), itemId(_itemId), targetObject(_target) {
  const ItemConfig* itemCfg = ItemConfigMgr::Instance().GetConfig(_itemId);
  if (itemCfg == nullptr) ELOG_WARN("battle: ball item {} has no row", _itemId);
  const std::string model = BallResourceName(_itemId);
  engine::GameObject* ball = Build(LocalAssetMgr::Instance().LoadBundleObject(kBallBundle, model), nullptr, model);
  if (ball == nullptr) {
    ELOG_ERROR("battle: no ball model {} in {}", model, kBallBundle);
    // A bare object stands in for the model, so the components below can still be added and the
    // ball can be thrown; it has no child, and so no animator.
    ball = engine::GameObject::Create(model);
  }
  // The name must be set before the components: JLBall and JLBallAnimation both look for a child
  // called like the ball itself.
  ball->SetName(model);
  // The ball is placed before JLBall is added, because that component records the position of its
  // first Start as the place to return to.
  ball->transform()->SetPosition(kInitThrowBallPos);
  ball->transform()->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
  ballGO = ball;
  jlBall = ball->AddComponent<JLBall>();
  jlBallanimation = std::make_unique<JLBallAnimation>(ball);
  auto* body = ball->AddComponent<engine::Rigidbody>();
  body->useGravity = false;
  auto* sphere = ball->AddComponent<engine::SphereCollider>();
  sphere->center = engine::Vector3();
  sphere->radius = 0.11f;
  ball->SetActive(true);
  // A ball made without sprite tips stops here: it gets no target collider and no callbacks, so
  // its throws and contacts never reach the handlers below.
  if (!_isSpriteTips) return;

  engine::GameObject* collider = Build(LocalAssetMgr::Instance().LoadResource("Prefab", "PetBallCollider"), nullptr, "PetBallCollider");
  if (collider == nullptr) {
    ELOG_ERROR("battle: no PetBallCollider template; a throw can only miss");
  } else {
    collider->SetTag(JLBall::kTargetTag);
    // The template is a plain object: its box is the unit cube its scale stretches.
    if (collider->GetComponent<engine::BoxCollider>() == nullptr) collider->AddComponent<engine::BoxCollider>();
    engine::GameObject* hit = _target != nullptr ? _target->GetEffectPosGO(eSkillEffectPos::eSEP_Hit) : nullptr;
    if (hit != nullptr) collider->transform()->SetPosition(hit->transform()->position());
    // A thin plate of 1.8 by 1.8 by 0.18, standing at the pet's hit point.
    collider->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 0.1f) * 1.8f);
    petBallColliderGO = collider;
    if (FightResourcePool* pool = Pool(_room)) {
      if (engine::GameObject* tip = pool->PlayEffect(kTipEffect, collider->transform()->position(), engine::Quaternion::identity())) {
        const engine::Vector3 s = collider->transform()->localScale();
        // The tip takes x for its depth as well, so it is 1.8 on each axis and does not inherit
        // the plate's flatness.
        tip->transform()->SetLocalScale({s.x, s.y, s.x});
        spriteTipEffectGO = tip;
      }
    }
  }
  jlBall->OnStartThrowAction = [this] { OnStartThrow(); };
  jlBall->OnCollideFloorAction = [this] { OnCollideFloor(); };
  jlBall->OnCollideTargetAction = [this] { OnCollideTarget(); };
}

JLBallInfo::~JLBallInfo() {
  // The dragged card must never outlive its ball.
  if (ThrowJLBallMgr::HasInstance() && ThrowJLBallMgr::Instance().GetDragCard() == this) ThrowJLBallMgr::Instance().ClearDragCard();
  Release();
}

void JLBallInfo::SetPosition(engine::Vector3 _position) {
  if (engine::GameObject* b = ballGO.Get()) b->transform()->SetPosition(_position);
}

void JLBallInfo::SetVisible(bool _visible) {
  if (engine::GameObject* b = ballGO.Get()) b->SetActive(_visible);
}

void JLBallInfo::OnStartThrow() {
  if (const auto& play = UIFrameworkHooks::Instance().playSFX) play("SFX_THROW");
  FightCatchPorts& ports = FightCatchPorts::Instance();
  if (ports.isGuiding && ports.isGuiding(kCatchGuideType) && ports.forceGuideFinish) ports.forceGuideFinish();
  // A new throw restarts the wait, so the timer of an earlier throw cannot declare this one
  // missed.
  engine::StopRoutine(missTimer);
  missTimer = CoDelegator::DelaySecondsAction(kMissSeconds, [this] {
    // A floor contact does not stop this timer. After one, the miss is broadcast again at 1.5 s,
    // but SendMsg sends no second command.
    if (!isHitTarget) SendMsg(eJLBallHitType::ePBHT_Missed);
  });
}

void JLBallInfo::OnCollideFloor() {
  if (isHitFloor) return;
  if (const auto& play = UIFrameworkHooks::Instance().playSFX) play("SFX_MISTAKE_GROUND");
  isHitFloor = true;
  if (!isHitTarget) SendMsg(eJLBallHitType::ePBHT_Missed);
}

// Takes effect even after a miss was sent, so a late hit still plays the capture while the hit
// type stays missed.
void JLBallInfo::OnCollideTarget() {
  if (isHitTarget) return;
  isHitTarget = true;
  engine::GameObject* ball = ballGO.Get();
  if (ball != nullptr) {
    if (JLBall* jl = jlBall.Get()) {
      // Disabling the component ends the curve drift, which would otherwise keep moving the ball
      // during the capture.
      jl->SetEnabled(false);
      if (engine::Transform* child = jl->GetChildBall()) child->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    }
    // The body goes at once, not at a later point in the frame, so that gravity and velocity no
    // longer act on the ball while the animation drives it. Throw finds no body after this and
    // applies no force.
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) engine::DestroyImmediate(body);
    ball->transform()->SetRotation(engine::Quaternion::identity());
  }
  if (jlBallanimation) jlBallanimation->PlayCapureAnima([this] { isCaptureAnimaFinished = true; });
  // The pet's own animation starts 0.5 s in, the same delay as the take-in sound and effect of the
  // ball.
  captureTrigger = CoDelegator::DelaySecondsAction(kCaptureTriggerSeconds, [this] {
    if (targetObject == nullptr) return;
    if (engine::Animator* body = targetObject->GetBodyAnimator()) body->SetTrigger("Capture");
  });
  SendMsg(eJLBallHitType::ePBHT_Greate);
}

// The broadcast comes before the check, so listeners hear each result while the command goes out
// once. If the timer reports a miss and the target is touched later, listeners get 1 and then 3,
// but only the miss is sent.
void JLBallInfo::SendMsg(eJLBallHitType _hitType) {
  Messenger::Broadcast<std::uint32_t>(MsgEventType::THROW_BALL_HIT_TYPE, static_cast<std::uint32_t>(_hitType));
  if (ballHitType != eJLBallHitType::ePBHT_Unknown) return;
  // The result is fixed from here on: the gesture lets go and the target plate and its tip are
  // hidden, not destroyed, since Release still has to dispose of them.
  if (ThrowBall* gesture = Gesture()) gesture->Clear();
  if (engine::GameObject* c = petBallColliderGO.Get()) c->SetActive(false);
  if (engine::GameObject* tip = spriteTipEffectGO.Get()) tip->SetActive(false);
  ballHitType = _hitType;
  pb::FightBallCommandParam param;
  param.set_ballhittype(static_cast<std::uint32_t>(_hitType));
  param.set_curvevalue(0.0f);
  FightSendCommandTool::UseItemCommand(room != nullptr ? room->GetPlayerFightIndex() : 1, itemId, 1, 0, param);
}

// May be called by an owner and again by the destructor; the flag makes the second call do
// nothing. The timers go first because their actions use the members given up below.
void JLBallInfo::Release() {
  if (released) return;
  released = true;
  engine::StopRoutine(missTimer);
  engine::StopRoutine(captureTrigger);
  if (ThrowBall* gesture = Gesture()) gesture->Clear();
  if (jlBallanimation) jlBallanimation->Release();
  if (engine::GameObject* b = ballGO.Get()) engine::Destroy(b);
  if (engine::GameObject* c = petBallColliderGO.Get()) engine::Destroy(c);
  if (engine::GameObject* tip = spriteTipEffectGO.Get()) {
    // The tip came from the pool and goes back there, unlike the ball and the plate, which this
    // object created and destroys.
    if (FightResourcePool* pool = Pool(room)) pool->DespawnEffect(tip);
  }
  ballGO = nullptr;
  petBallColliderGO = nullptr;
  spriteTipEffectGO = nullptr;
}
