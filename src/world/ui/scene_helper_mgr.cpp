/*
 * Follows the main scene through events. A finished switch to the main stage looks up the camera,
 * its effects and the scene nodes, and the start of a switch away may drop them again. Walk steps
 * and the one-second tick restore the camera's follow target, and bike updates choose the music
 * again. The public switches do nothing while their part is not held, so a caller need not know
 * the stage. Host callbacks may be empty and are tested before each use.
 */
#include "world/ui/scene_helper_mgr.h"

#include "config/tables/scene_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_data.h"
#include "login/setting/setting_mgr.h"
#include "world/objects/scene_object.h"
#include "world/ui/scene_helper_hosts.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"

namespace {

// Searches the tree under each root in turn and returns the first match, so a name used twice
// yields the one in the earlier root. Returns null when no root has it.
engine::GameObject* FindInScene(std::string_view _name) {
  for (engine::GameObject* root : engine::World::Instance().Roots()) {
    if (engine::GameObject* found = EngineExtends::FindChildByName(root, _name)) return found;
  }
  return nullptr;
}

}  // namespace

// The flag makes a second call harmless: without it each event would call its handler twice. After
// Release the manager can be initialised again.
void SceneHelperMgr::Init() {
  if (subscribed) return;
  subscribed = true;
  StageMgr& stages = StageMgr::Instance();
  stages.OnStartSwitchGameStageAction.Add(this, &SceneHelperMgr::OnStarSwitchGameStageAction);
  stages.OnSwitchGameStageSuccessAction.Add(this, &SceneHelperMgr::OnSwitchGameStageSuccessAction);
  WalkMgr::Instance().OnWalkPostionAction.Add(this, &SceneHelperMgr::OnWalkPostionAction);
  SceneHelperHosts::Instance().OnBikeInfoUpdateAction.Add(this, &SceneHelperMgr::onBikeInfoUpdate);
  TimeMgr::Instance().RegisterTimeModule(this);
}

// Mirrors Init line by line; a subscription added there needs its removal here.
void SceneHelperMgr::Release() {
  if (!subscribed) return;
  subscribed = false;
  StageMgr& stages = StageMgr::Instance();
  stages.OnStartSwitchGameStageAction.Remove(this, &SceneHelperMgr::OnStarSwitchGameStageAction);
  stages.OnSwitchGameStageSuccessAction.Remove(this, &SceneHelperMgr::OnSwitchGameStageSuccessAction);
  WalkMgr::Instance().OnWalkPostionAction.Remove(this, &SceneHelperMgr::OnWalkPostionAction);
  SceneHelperHosts::Instance().OnBikeInfoUpdateAction.Remove(this, &SceneHelperMgr::onBikeInfoUpdate);
  TimeMgr::Instance().UnRegisterTimeModule(this);
}

// The camera decides for all three: without it the models and the water are left alone, even if
// they are still held.
void SceneHelperMgr::SetActive(bool _active) {
  engine::GameObject* cam = mainSceneCamara.Get();
  if (cam == nullptr) return;
  cam->SetActive(_active);
  if (engine::GameObject* models = mainSceneModels.Get()) models->SetActive(_active);
  if (engine::GameObject* water = mainSceneWater.Get()) water->SetActive(_active);
}

void SceneHelperMgr::SetBlur(bool _enable) {
  if (engine::BlurOptimized* blur = blurOptimized.Get()) blur->SetEnabled(_enable);
}

void SceneHelperMgr::SetMotionBlur(bool _enable) {
  if (engine::Behaviour* blur = motionBlur.Get()) blur->SetEnabled(_enable);
}

void SceneHelperMgr::SetChangeCameraViewControl(bool _enable) {
  if (engine::Behaviour* changer = changeCameraViewCtrl.Get()) changer->SetEnabled(_enable);
}

// The bicycle music needs both the setting and a bike id other than 0. Otherwise the scene's own
// sound is used, and a scene without one starts nothing. With no scene configuration there is
// nothing to choose from.
void SceneHelperMgr::PlaySceneSound() {
  const SceneConfig* scene = WalkMgr::Instance().GetSceneConfig();
  if (scene == nullptr) return;
  const SceneHelperHosts& hosts = SceneHelperHosts::Instance();
  const bool riding = hosts.getCurRideBikeId && hosts.getCurRideBikeId() != 0;
  const std::string sound =
      SettingMgr::Instance().IsPlayBikeSound() && riding ? std::string(kBicycleMusic) : scene->SceneSound.value_or("");
  if (sound.empty()) return;
  if (hosts.playSound) {
    hosts.playSound(sound);
  } else {
    ELOG_INFO("scene helper: music {}", sound);
  }
}

void SceneHelperMgr::OnSwitchGameStageSuccessAction(eGameStage _current, eGameStage /*_last*/) {
  if (_current != eGS_Main) return;
  // Works on the parts kept from the previous main stage, so it must come before the lookups
  // replace them. After a battle that hid the scene this shows the kept camera, models and water
  // again; on a first load no camera is held and it does nothing.
  SetActive(true);
  PlaySceneSound();
  engine::Camera* cam = engine::Camera::main();
  engine::GameObject* camGO = cam != nullptr ? cam->gameObject() : nullptr;
  mainSceneCamara = camGO;
  mainSceneModels = FindInScene("SceneModels");
  mainSceneWater = FindInScene("Water");
  const SceneHelperHosts& hosts = SceneHelperHosts::Instance();
  engine::GameObject* changerGO = FindInScene("ChangeCameraViewControl");
  // Ends up null when either the node or the host callback is missing, which also clears a changer
  // from an earlier load.
  changeCameraViewCtrl =
      changerGO != nullptr && hosts.getChangeCameraViewControl ? hosts.getChangeCameraViewControl(changerGO) : nullptr;
  if (engine::Behaviour* changer = changeCameraViewCtrl.Get(); changer != nullptr && hosts.setCurChangeViewPolygonNull) {
    hosts.setCurChangeViewPolygonNull(changer);
  }
  if (camGO != nullptr) {
    smoothFollow = camGO->GetComponent<engine::SmoothFollow>();
    engine::BlurOptimized* blur = camGO->GetComponent<engine::BlurOptimized>();
    // Added only when missing, so coming back from battle to the same camera does not stack a
    // second effect on it.
    if (blur == nullptr) blur = camGO->AddComponent<engine::BlurOptimized>();
    blur->SetEnabled(false);
    blurOptimized = blur;
    engine::Behaviour* motion = hosts.addMotionBlur ? hosts.addMotionBlur(camGO) : nullptr;
    if (motion != nullptr) motion->SetEnabled(false);
    motionBlur = motion;
  } else {
    // Without a main camera the old effects are dropped, so that SetBlur and SetMotionBlur do not
    // act on those of an earlier camera.
    smoothFollow = nullptr;
    blurOptimized = nullptr;
    motionBlur = nullptr;
  }
  // Each return to the main stage turns the view changer on, even if a feature had switched it off
  // before.
  SetChangeCameraViewControl(true);
}

// The target stage comes first here, whereas the success event passes the new current stage first.
// Main to Fight keeps the parts, main to Login drops them, and a switch that starts outside the
// main stage changes nothing.
void SceneHelperMgr::OnStarSwitchGameStageAction(eGameStage _target, eGameStage _current) {
  if (_current != eGS_Main) return;
  if (_target == eGS_Fight || _target == eGS_Lottery || _target == eGS_SelectPet) return;
  setNull();
}

// Models and water are not reset here; with the camera gone, SetActive no longer touches them.
void SceneHelperMgr::setNull() {
  mainSceneCamara = nullptr;
  changeCameraViewCtrl = nullptr;
  smoothFollow = nullptr;
  blurOptimized = nullptr;
  motionBlur = nullptr;
}

// A fallback for a player who stands still and so raises no walk event. It acts only once the
// follow target is lost, and not during a stage switch.
void SceneHelperMgr::OnTimeEvent(eTimeEventType _eTET) {
  if (_eTET != eTimeEventType::eTET_Second) return;
  if (!StageMgr::Instance().IsMainSceneAndNoInSwitching()) return;
  engine::SmoothFollow* follow = smoothFollow.Get();
  if (follow == nullptr || follow->target() != nullptr) return;
  resetCameraFollowPlayer();
}

void SceneHelperMgr::resetCameraFollowPlayer() {
  engine::SmoothFollow* follow = smoothFollow.Get();
  // Looks the component up again on the held camera, in case it was not there when the stage
  // loaded.
  if (follow == nullptr) {
    engine::GameObject* cam = mainSceneCamara.Get();
    follow = cam != nullptr ? cam->GetComponent<engine::SmoothFollow>() : nullptr;
    smoothFollow = follow;
  }
  if (follow == nullptr) return;
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  engine::GameObject* model = player != nullptr ? player->GetGameObject() : nullptr;
  if (model == nullptr) return;
  // Walk steps arrive often, so the target is set only when it differs from the player's current
  // model.
  if (follow->target() != model->transform()) follow->SetTarget(model->transform());
}

void RegisterSceneCameraComponents() {
  engine::SceneComponentTypes::Register<engine::Camera>("Camera");
  engine::SceneComponentTypes::Register("SmoothFollow", [](engine::GameObject& object, const nlohmann::json& fields) {
    auto* follow = object.AddComponent<engine::SmoothFollow>();
    // A field absent from the scene data keeps the component's own default.
    follow->framing.distance = fields.value("distance", follow->framing.distance);
    follow->framing.height = fields.value("height", follow->framing.height);
  });
}
