/*
 * Looks up the battle camera rig once, at construction, and keeps references that the other calls
 * test before they act, so a scene with part of the rig missing still runs. Movement goes to the
 * rig root, triggers and speed to the camera's animator, and effects to the point under the
 * camera. Effects come from the pool of the resource object and are then attached to that point.
 * The component registration at the end has to run before a battle scene that names it is loaded,
 * since it supplies the animator the constructor looks for.
 */
#include "battle/res/fight_camera_ctrl.h"

#include "battle/res/fighting_resrouce_mono.h"
#include "core/util/presentation_tools.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/scene/scene_data.h"
#include "world/actor/follow_game_object_position.h"

FightCameraCtrl::FightCameraCtrl(FightingResrouceMono* _fightResMono) : fightResMono(_fightResMono) {
  engine::GameObject* root = engine::GameObject::FindRoot("BattleCameraRoot");
  // Leaving early keeps the remaining references empty, which the other methods treat as nothing
  // to do.
  if (root == nullptr) return;
  battleCameraRoot = root;
  engine::Transform* cameraT = root->transform()->Find("BattleCamera");
  if (cameraT == nullptr) return;
  engine::GameObject* cameraGO = cameraT->gameObject();
  battleCamera = cameraGO->GetComponent<engine::Camera>();
  cameraAnimator = cameraGO->GetComponent<engine::Animator>();
  if (engine::Transform* pos = cameraT->Find("EffectPos")) effectPosGO = pos->gameObject();
  const std::int32_t h = engine::Screen::height();
  // A height of 0 gives ratio 0 instead of a division by zero, and so counts as narrow. 1024x768
  // gives 1.33 and 1350x1000 gives 1.35, both narrowed; 1360x1000 gives 1.36 and keeps the field
  // of view set in the scene. The size is read only here, so a later resolution change does not
  // alter the view.
  const float ratio = h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 0.0f;
  if (engine::Camera* camera = battleCamera.Get(); camera != nullptr && ratio <= kNarrowScreenRatio) {
    camera->fieldOfView = kNarrowFieldOfView;
  }
}

void FightCameraCtrl::SetTrigger(const std::string& _name) {
  if (engine::Animator* a = cameraAnimator.Get()) a->SetTrigger(_name);
}

void FightCameraCtrl::ResetTrigger(const std::string& _name) {
  if (engine::Animator* a = cameraAnimator.Get()) a->ResetTrigger(_name);
}

float FightCameraCtrl::GetAnimationTime(const std::string& _name) const {
  // A battle scene without its camera animator plays its camera steps at once, as the other
  // camera calls do, instead of reading a clip that is not there.
  const engine::Animator* a = cameraAnimator.Get();
  return a != nullptr ? AnimatorTool::GetAnimationTime(a, _name) : 0.0f;
}

void FightCameraCtrl::SetSpeed(float _speed) {
  if (engine::Animator* a = cameraAnimator.Get()) a->speed = _speed;
}

void FightCameraCtrl::SetCameraPosition(engine::Vector3 _pos) {
  if (engine::GameObject* root = battleCameraRoot.Get()) root->transform()->SetPosition(_pos);
}

void FightCameraCtrl::SetCameraEulerAngles(engine::Vector3 _euler) {
  if (engine::GameObject* root = battleCameraRoot.Get()) root->transform()->SetEulerAngles(_euler);
}

// Only the rig root moves back. A camera that SetCameraParent put under another object stays
// there.
void FightCameraCtrl::ResetCameraPosition() {
  if (engine::GameObject* root = battleCameraRoot.Get()) {
    root->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    root->transform()->SetRotation(engine::Quaternion::identity());
  }
}

void FightCameraCtrl::SetCameraParent(engine::GameObject* _parent) {
  engine::Camera* camera = battleCamera.Get();
  if (camera == nullptr || _parent == nullptr) return;
  engine::Transform* t = camera->gameObject()->transform();
  // The world pose is not kept, and the two lines below clear the local offset too, so the camera
  // lands exactly on the parent's position and rotation. From then on it moves with that parent,
  // no longer with the rig root unless the parent is itself under it.
  t->SetParent(_parent->transform(), false);
  t->SetLocalPosition({0.0f, 0.0f, 0.0f});
  t->SetLocalRotation(engine::Quaternion::identity());
}

// Accepts a null effect, so the play methods can hand over the pool's result unchecked.
void FightCameraCtrl::Attach(engine::GameObject* _effect) {
  engine::GameObject* point = effectPosGO.Get();
  if (_effect == nullptr || point == nullptr) return;
  // A pooled effect that is handed out again may still carry the component from an earlier play,
  // so it is added only when absent.
  FollowGameObjectPosition* follow = _effect->GetComponent<FollowGameObjectPosition>();
  if (follow == nullptr) follow = _effect->AddComponent<FollowGameObjectPosition>();
  follow->followGO = point;
  // The world pose is kept while the parent changes, so the effect does not jump from where it was
  // spawned.
  _effect->transform()->SetParent(point->transform(), true);
}

engine::GameObject* FightCameraCtrl::PlayCameraEffect(std::int32_t _cfgID) {
  engine::GameObject* point = effectPosGO.Get();
  FightResourcePool* pool = fightResMono != nullptr ? fightResMono->fightResourcePool() : nullptr;
  if (point == nullptr || pool == nullptr) return nullptr;
  engine::GameObject* fx = pool->PlayEffect(_cfgID, point->transform()->position(), engine::Quaternion::identity());
  Attach(fx);
  // This has to follow Attach: local rotation is relative to the parent, so only now does zero
  // turn the effect the way the effect point faces. The once-effects skip this step and keep the
  // unrotated world pose they were spawned with.
  if (fx != nullptr) fx->transform()->SetLocalRotation(engine::Quaternion::identity());
  return fx;
}

engine::GameObject* FightCameraCtrl::PlayCameraOnceEffect(const std::string& _effectFolder, const std::string& _effectName,
                                                          std::function<void()> _finishAction) {
  engine::GameObject* point = effectPosGO.Get();
  FightResourcePool* pool = fightResMono != nullptr ? fightResMono->fightResourcePool() : nullptr;
  if (point == nullptr || pool == nullptr) {
    if (_finishAction) _finishAction();  // whoever waits for it goes on
    return nullptr;
  }
  // From here the pool owns the callback, and it also calls it when the effect cannot be played,
  // so a null result needs no second call here.
  engine::GameObject* fx =
      pool->PlayOnceEffect(_effectFolder, _effectName, point->transform()->position(), engine::Quaternion::identity(), std::move(_finishAction));
  Attach(fx);
  return fx;
}

engine::GameObject* FightCameraCtrl::PlayCameraOnceEffect(std::int32_t _cfgID, std::function<void()> _finishAction) {
  engine::GameObject* point = effectPosGO.Get();
  FightResourcePool* pool = fightResMono != nullptr ? fightResMono->fightResourcePool() : nullptr;
  if (point == nullptr || pool == nullptr) {
    // Without a rig or pool the callback runs before this method returns, so callers must be ready
    // for it during the call.
    if (_finishAction) _finishAction();
    return nullptr;
  }
  engine::GameObject* fx = pool->PlayOnceEffect(_cfgID, point->transform()->position(), engine::Quaternion::identity(), std::move(_finishAction));
  Attach(fx);
  return fx;
}

void RegisterBattleSceneComponents() {
  if (engine::SceneComponentTypes::Find("BattleCameraAnimator") != nullptr) return;
  // Builds the controller from the scene's fields. For example, one trigger "SkillZoom" and a clip
  // "SkillZoom" of length 0.6 give one trigger parameter and one clip. A missing list counts as
  // empty.
  engine::SceneComponentTypes::Register("BattleCameraAnimator", [](engine::GameObject& go, const nlohmann::json& fields) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "BattleCamera";
    for (const auto& t : fields.value("triggers", nlohmann::json::array())) {
      controller->parameters.push_back({t.get<std::string>(), engine::AnimatorParameterType::Trigger});
    }
    for (const auto& c : fields.value("clips", nlohmann::json::array())) {
      engine::AnimationClip clip;
      // A clip without a name throws here, while one without a length keeps the clip type's
      // default.
      clip.name = c.at("name").get<std::string>();
      clip.length = c.value("length", clip.length);
      controller->animationClips.push_back(clip);
    }
    go.AddComponent<engine::Animator>()->SetController(std::move(controller));
  });
}
