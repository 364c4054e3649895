#pragma once
// The full client's start-up from ready bundles to the login: table loading, the pre-login
// screens one per frame, the switch to the login stage and the hand-over to login, while the
// enter-game screens load one per frame behind it. Later it notes the entry into the world.
#include <cstdint>
#include <span>
#include <string>

#include "core/loop/i_game_module.h"
#include "core/loop/loop_ports.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "engine/routine/routine.h"

class GameProcessMgr : public Singleton<GameProcessMgr>, public IGameModule, public ICheckChangeScene {
 public:
  static constexpr std::int32_t kMsgPlayerEnterWorld = 100000;
  // The animation-event package's set-up helper, made once per run.
  static constexpr const char* kRoleAnimationBundle = "model/role/roleanimation";
  static constexpr const char* kAnimationEventSetupAsset = "AnimationEventSetup";

  Event<> OnResourceLoadFinishedAction;
  Event<> OnEnterMainGameAction;
  Event<> OnFirstEnterSceneFinshedAction;

  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(GameProcessMgr, Run);
  }

  // The bundles are ready: start loading the tables.
  void Start();
  bool IsEnterWorld() const {
    HOTFIX_RET(GameProcessMgr, IsEnterWorld);
    return isEnterWorld;
  }
  bool IsCanChangeScene() override {
    HOTFIX_RET(GameProcessMgr, IsCanChangeScene);
    return isEnterWorld;
  }
  bool IsFirstEnterMainScene() const {
    HOTFIX_RET(GameProcessMgr, IsFirstEnterMainScene);
    return isFirstEnterMainScene;
  }
  // The player manager has created the local player's object in a scene.
  void FirstEnterMainScene();

  // Waits for the login stage, then hands over to login once (shared with the re-skinned flow).
  static engine::Routine WaitingSwitchLoginStage();

 private:
  void OnLoadAllConfigFinished();
  void OnSwitchGameStageSuccess(eGameStage current, eGameStage last);
  void OnPlayerEnterWorld(std::span<const std::uint8_t> frame);
  engine::Routine InitAllUI();
  engine::Routine loadEnterGameInitUI();
  void SetUpAnimationEventHelper();

  bool isFirstEnterMainScene = false;
  bool isEnterWorld = false;
  std::uint64_t enterWorldToken = 0;
  bool tablesSubscribed = false;
};
