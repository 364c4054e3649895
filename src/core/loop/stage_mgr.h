#pragma once
// The game stage the client is in, and the switch from one stage to the next: make the scene's
// bundles present, wait for the start-up loading the stage needs, load the scene (alone or on top
// of the current one) and tell the client at the start, near the end and at the end.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/loop/loop_ports.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "engine/routine/routine.h"

namespace engine {
class SceneOperation;
}

enum eGameStage : std::int32_t {
  eGS_Launch = 0,
  eGS_Login = 1,
  eGS_Main = 2,
  eGS_Fight = 3,
  eGS_Lottery = 4,
  eGS_SelectRole = 5,
  eGS_SelectPet = 6,
  eGS_Cnt = 7,
};

class StageMgr : public Singleton<StageMgr>, public ICheckCanWalk, public ICheckChangeScene {
 public:
  // Enter-game screens a switch into the world waits for.
  static constexpr std::uint32_t kEnterGameUIGate = 13;
  // A switch still waiting on the bundle policy after this long is reported.
  static constexpr float kBundleWaitReportSeconds = 30.0f;

  Event<eGameStage, eGameStage> OnStartSwitchGameStageAction;       // (target, current)
  Event<eGameStage, eGameStage> OnSwitchGameStagePreSuccessAction;  // (new, previous)
  Event<eGameStage, eGameStage> OnSwitchGameStageSuccessAction;     // (current, last)
  Event<float> OnSwitchGameStageProcessAction;                      // load progress 0 to 1

  eGameStage GetCurrentGameStage() const {
    HOTFIX_RET(StageMgr, GetCurrentGameStage);
    return currentGameStage;
  }
  bool IsInGameStage(eGameStage _eGS) const {
    HOTFIX_RET(StageMgr, IsInGameStage, _eGS);
    return currentGameStage == _eGS;
  }
  bool IsInSwitchStage() const {
    HOTFIX_RET(StageMgr, IsInSwitchStage);
    return isInSwitchStage;
  }
  bool IsMainSceneAndNoInSwitching() const {
    HOTFIX_RET(StageMgr, IsMainSceneAndNoInSwitching);
    return currentGameStage == eGS_Main && !isInSwitchStage;
  }
  bool IsCanWalk() override {
    HOTFIX_RET(StageMgr, IsCanWalk);
    return !isInSwitchStage;
  }
  bool IsCanChangeScene() override {
    HOTFIX_RET(StageMgr, IsCanChangeScene);
    return !isInSwitchStage;
  }

  void SwitchStage(eGameStage _state, const std::string& _fightStageName);
  void SwitchScene(const std::shared_ptr<const SceneConfig>& _sceneCfg);
  // Sets the stage and starts loading the scene alone, outside the switching routine.
  std::shared_ptr<engine::SceneOperation> ForceSwitchStage(eGameStage _stage, const std::string& _fightStageName);

  // The scene loaded on top of the current one; empty when none.
  const std::string& GetAdditiveSceneName() const { return additiveSceneName; }
  eGameStage GetLastGameStage() const {
    HOTFIX_RET(StageMgr, GetLastGameStage);
    return lastGameStage;
  }

 private:
  static const std::array<const char*, eGS_Cnt> sceneName;

  engine::Routine switchStageCOMiddleHandle(eGameStage _state, std::string _stageName);
  engine::Routine switchMainStageCOMiddleHandle(std::shared_ptr<const SceneConfig> _sceneCfg);
  engine::Routine SwitchStageCO(eGameStage _state, std::string _stageName);
  engine::Routine WaitBundlePolicy(const char* what);
  std::shared_ptr<engine::SceneOperation> LoadScene(const std::string& name, bool additive);
  bool additivedSceneHandle(eGameStage _state) const;
  void loadNavMesh(eGameStage _state, const std::string& _stageName);
  void StartSwitchStageCO(eGameStage _state, std::string _stageName);

  eGameStage currentGameStage = eGS_Launch;
  eGameStage lastGameStage = eGS_Launch;
  std::string additiveSceneName;
  bool isInSwitchStage = false;
  std::optional<std::int32_t> navDataInstance;
};
