#pragma once
// Shakes cameras for game code: the main camera with explicit values or a camera-shake row, or
// every camera by row. The main camera's animator is held off while it shakes. A row id with no
// row calls the completion at once and shakes nothing, so a waiting performance goes on. Game
// module without state; main thread only.
#include <cstdint>
#include <functional>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "engine/core/motion_math.h"

class CameraCtrlMgr : public Singleton<CameraCtrlMgr>, public IGameModule {
 public:
  // Makes the camera-view areas and the top-down rig known to scene content.
  void Init() override;
  void Run() override {}
  void Release() override {}

  void ShakeMainCamera(engine::Vector3 shakeDistance, engine::Quaternion rotationAmount, float speed, float diminish,
                       std::int32_t numOfShakes, std::int32_t loopTimes, std::function<void()> finishedAction);
  void ShakeMainCameraByCfgId(std::int32_t cfgId, std::function<void()> finishedAction);
  void ShakeCameraByCfgId(std::int32_t cfgId, std::function<void()> finishedAction);
};
