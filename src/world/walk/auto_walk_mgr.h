#pragma once
// Walks the local player by himself to a point of the current scene or of another scene. In the
// current scene it follows a navigation-mesh path; towards another scene it walks to the convey
// that starts the route there and plans again after each scene change, and towards another large
// area it walks to the first crossing point. Every step goes through WalkMgr::SetPosition, so the
// walk checks, position reports and convey detection apply as for the joystick. A game module;
// main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/event.h"
#include "engine/core/math.h"

class AutoWalkMgr : public Singleton<AutoWalkMgr>, public IGameModule {
 public:
  // (isFinished, fromClick); fromClick is always false.
  using Callback = std::function<void(bool, bool)>;
  static constexpr float kNextWaypointDistance = 0.2f;
  // How far off the mesh a target may lie and still be walked to (its nearest mesh point).
  static constexpr float kNearestMeshReach = 20.0f;

  // Raised on every arrival, also at a convey on the way.
  Event<> OnAutoWalkEndAction;

  void Init() override;
  void Run() override;
  void Release() override;

  // Replaces any running request without calling its callback. A zero second target means none.
  void WalkToScenePos(std::int32_t _sceneId, engine::Vector3 _targetPos, Callback _callback,
                      engine::Vector3 _tempTargetPos = engine::Vector3::zero());
  void WalkToScenePosCfg(std::uint32_t _scenePosId, Callback _callback);
  void WalkToCurScenePosition(engine::Vector3 _targetPos, Callback _callback,
                              engine::Vector3 _tempTargetPos = engine::Vector3::zero());
  bool IsAutoWalk() const { return !path.empty(); }
  // Ends any request; with the flag, a stored callback is called with (false, false).
  void Clear(bool _runCallback);
  // Why the last request ended early (empty when it arrived or was replaced): the callback only
  // carries (false, false), so a caller that reports the end reads the reason here.
  const std::string& GetEndReason() const { return endReason; }

  std::int32_t GetTargetSceneId() const { return targetSceneId; }
  engine::Vector3 GetTargetPos() const { return targetPos; }
  const std::vector<engine::Vector3>& GetPath() const { return path; }
  std::int32_t GetCurrentWaypoint() const { return currentWaypoint; }

 private:
  void walkToScenePos();
  bool walkToCurPosition(engine::Vector3 _pos);
  void onWalkFinished(bool _isFinished);
  void OnChangeWalkState(bool _canWalk);
  void OnSwitchGameStageSuccess(eGameStage _current, eGameStage _last);
  std::int32_t CurrentSceneId() const;
  // Ends the request early for that reason, calling its callback.
  void EndEarly(std::string _reason);

  Callback onWalkFinishedAction;
  std::vector<engine::Vector3> path;
  std::int32_t currentWaypoint = 0;
  std::int32_t targetSceneId = 0;
  engine::Vector3 targetPos;
  engine::Vector3 tempTargetPos;
  bool isCurScene = false;
  bool subscribed = false;
  std::string endReason;
};
