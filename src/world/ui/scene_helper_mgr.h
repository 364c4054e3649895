#pragma once
// Holds the main scene's camera parts that other features switch: the main camera node, the
// "SceneModels" and "Water" nodes, the camera-view changer, the camera-follow component and the
// blur and motion-blur effects. It takes them at each main-stage load and forgets them when the
// main stage is left for a stage other than battle, lottery or pet selection (those come back to
// the same scene). It plays the scene's music, or the bicycle music while the player rides, and
// keeps the camera on the local player. A game module and time module; main thread only.
#include <cstdint>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/services/time_mgr.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/blur_optimized.h"
#include "engine/render/smooth_follow.h"

class SceneHelperMgr : public Singleton<SceneHelperMgr>, public IGameModule, public ITimeModule {
 public:
  static constexpr const char* kBicycleMusic = "BG_MUSIC_SCENE_BICYCLE";

  void Init() override;
  void Release() override;
  void Run() override {}
  void OnTimeEvent(eTimeEventType _eTET) override;

  // Shows or hides the camera node with the models and water; nothing while no camera is held.
  void SetActive(bool _active);
  void SetBlur(bool _enable);
  void SetMotionBlur(bool _enable);
  void SetChangeCameraViewControl(bool _enable);
  engine::GameObject* GetMainCamera() const { return mainSceneCamara.Get(); }
  engine::SmoothFollow* GetSmoothFollow() const { return smoothFollow.Get(); }
  engine::GameObject* GetSceneModels() const { return mainSceneModels.Get(); }
  engine::GameObject* GetWater() const { return mainSceneWater.Get(); }
  engine::BlurOptimized* GetBlur() const { return blurOptimized.Get(); }
  engine::Behaviour* GetMotionBlur() const { return motionBlur.Get(); }
  engine::Behaviour* GetChangeCameraViewControl() const { return changeCameraViewCtrl.Get(); }
  void PlaySceneSound();

 private:
  void onBikeInfoUpdate() { PlaySceneSound(); }
  void OnWalkPostionAction(engine::Vector3 /*_pos*/) { resetCameraFollowPlayer(); }
  void OnSwitchGameStageSuccessAction(eGameStage _current, eGameStage _last);
  void OnStarSwitchGameStageAction(eGameStage _target, eGameStage _current);
  void resetCameraFollowPlayer();
  void setNull();

  engine::ObjectRef<engine::GameObject> mainSceneCamara;
  engine::ObjectRef<engine::GameObject> mainSceneModels;
  engine::ObjectRef<engine::GameObject> mainSceneWater;
  engine::ObjectRef<engine::Behaviour> changeCameraViewCtrl;
  engine::ObjectRef<engine::SmoothFollow> smoothFollow;
  engine::ObjectRef<engine::BlurOptimized> blurOptimized;
  engine::ObjectRef<engine::Behaviour> motionBlur;
  bool subscribed = false;
};

// The scene component types of the main scenes' cameras: "Camera" and "SmoothFollow" (fields
// "distance" and "height").
void RegisterSceneCameraComponents();
