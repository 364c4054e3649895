#pragma once
// The starter choice of a role that owns no pet: on the server's ask the game goes to the
// select-pet stage, where three balls wait under "BallPos"; a tap on a ball (or an element button)
// opens that species' detail screen, whose confirm sends the choice; the server's answer takes the
// game to the world. A game module; main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "net/net_msg_action.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The seams of the choice: the world's scene helper objects (main camera, scene models, water).
struct SelectPetHooks : Singleton<SelectPetHooks> {
  std::function<void(bool)> setSceneHelperActive;
};

class SelectPetMgr : public Singleton<SelectPetMgr>, public IGameModule {
 public:
  struct Starter {
    std::int32_t petCfgId;
    const char* ballSlot;  // child of "BallPos"
  };
  static constexpr std::array<Starter, 3> kStarters{{{101, "Left"}, {104, "Center"}, {107, "Right"}}};
  static constexpr const char* kBallBundle = "model/jlb";
  static constexpr const char* kBallAsset = "JLB9";
  static constexpr float kBallRadius = 0.12f;
  // How long the ball set-up waits for "BallPos" before saying once that it is missing.
  static constexpr float kMissingBallPosReportSeconds = 10.0f;

  void Init() override;
  void Release() override;
  void Run() override {}

  // The balls in the scene, by starter species, in starter order; empty outside the stage.
  const std::vector<std::pair<std::int32_t, engine::ObjectRef<engine::GameObject>>>& GetBalls() const {
    return jlBallDict;
  }

  // The stage requests; the stage manager unless a test watches them.
  std::function<void(eGameStage, const std::string&)> switchStage;
  std::function<void()> switchToWorld;

  void OnTouchSceneObjectAction(engine::Vector3 _hitPos, engine::GameObject* _go);

 private:
  void OnNeedSelectPetSync(NetMsgData _data);
  void OnPetTeamSelectStartPetRes(NetMsgData _data);
  void OnSwitchGameStageSuccessAction(eGameStage _cur, eGameStage _last);
  engine::Routine initCO();
  static engine::GameObject* createBall(engine::Transform* _parent, std::string_view _template);
  void clearBalls();
  void stopListening();

  std::vector<std::pair<std::int32_t, engine::ObjectRef<engine::GameObject>>> jlBallDict;
  engine::RoutineHandle initHandle;
  engine::Event<engine::Vector3, engine::GameObject*>::Token tapToken = 0;
  // The last finished stage switch went to the select-pet stage.
  bool inSelectStage = false;
  bool inited = false;
};
