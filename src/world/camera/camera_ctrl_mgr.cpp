/*
 * Starts shakes on a camera's Vibration component, adding that component on first use. Rows are
 * looked up by id and unpacked into one StartShaking call; the main-camera path also wraps the
 * completion so that the animator comes back when the shake ends. Nothing is returned, so the
 * completion is the caller's one signal and also runs at once when there is no main camera or no
 * row.
 */
#include "world/camera/camera_ctrl_mgr.h"

#include <utility>

#include "config/tables/skill_config.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "world/camera/change_camera_view.h"
#include "world/camera/top_down_camera.h"
#include "world/camera/vibration.h"

namespace {

// Reuses the camera's component, so a new shake reaches the one that may still be running there.
// The camera must not be null.
Vibration* VibrationOf(engine::Camera* camera) {
  engine::GameObject* go = camera->gameObject();
  Vibration* v = go->GetComponent<Vibration>();
  return v != nullptr ? v : go->AddComponent<Vibration>();
}

}  // namespace

void CameraCtrlMgr::Init() {
  ChangeCameraViewControl::RegisterSceneTypes();
  TopDownCamera::RegisterSceneTypes();
}

void CameraCtrlMgr::ShakeMainCamera(engine::Vector3 shakeDistance, engine::Quaternion rotationAmount, float speed,
                                    float diminish, std::int32_t numOfShakes, std::int32_t loopTimes,
                                    std::function<void()> finishedAction) {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) {
    if (finishedAction) finishedAction();
    return;
  }
  // Held as a reference because the animator may be destroyed before the shake ends; the
  // completion asks for it again.
  engine::ObjectRef<engine::Animator> animator = camera->GetComponent<engine::Animator>();
  Vibration* vibration = VibrationOf(camera);
  // The animator goes off after the start, since a replaced shake's completion turns it back on.
  vibration->StartShaking(shakeDistance, rotationAmount, speed, diminish, numOfShakes, false, false, loopTimes,
                          [finishedAction = std::move(finishedAction), animator] {
                            if (finishedAction) finishedAction();
                            if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
                          });
  // IsShaking is asked because a shake may end inside StartShaking; its completion has then
  // already run, and nothing would turn the animator back on.
  if (engine::Animator* a = animator.Get(); a != nullptr && vibration->IsShaking()) a->SetEnabled(false);
}

void CameraCtrlMgr::ShakeMainCameraByCfgId(std::int32_t cfgId, std::function<void()> finishedAction) {
  const CameraShakeConfig* row = CameraShakeConfigMgr::Instance().GetConfig(cfgId);
  if (row == nullptr) {
    if (finishedAction) finishedAction();
    return;
  }
  ShakeMainCamera({row->DistanceX, row->DistanceY, row->DistanceZ},
                  {row->RotationX, row->RotationY, row->RotationZ, row->RotationW}, row->ShakeSpeed,
                  row->DecreaseMultiplier, row->ShakeNumber, row->LoopTimes, std::move(finishedAction));
}

void CameraCtrlMgr::ShakeCameraByCfgId(std::int32_t cfgId, std::function<void()> finishedAction) {
  const CameraShakeConfig* row = CameraShakeConfigMgr::Instance().GetConfig(cfgId);
  if (row == nullptr) {
    if (finishedAction) finishedAction();
    return;
  }
  // Each camera gets its own copy of the completion, so it is not moved here. Animators stay as
  // they are, unlike in ShakeMainCamera.
  for (engine::Camera* camera : engine::Camera::allCameras()) {
    VibrationOf(camera)->StartShaking({row->DistanceX, row->DistanceY, row->DistanceZ},
                                      {row->RotationX, row->RotationY, row->RotationZ, row->RotationW},
                                      row->ShakeSpeed, row->DecreaseMultiplier, row->ShakeNumber, false, false,
                                      row->LoopTimes, finishedAction);
  }
}
