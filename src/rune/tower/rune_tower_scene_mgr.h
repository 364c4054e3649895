#pragma once
// The scene side of a rune tower run in the tower scene (scene 3000): puts the line-up's current
// NPC into the scene, starts the walking and talking actions, hides the NPC while a battle runs
// and brings up the fight screen's top-left panel between fights. Refuses a scene change while an
// action is busy. A game module on the main thread; the run's state is RuneTowerFightMgr's.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/loop_ports.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "net/net_msg_action.h"
#include "rune/tower/rune_tower_npc_object.h"
#include "ui/widgets/i_rune_tower_scene_action.h"

class RuneTowerSceneMgr : public Singleton<RuneTowerSceneMgr>, public IGameModule, public ICheckChangeScene {
 public:
  static constexpr std::int32_t kTowerSceneId = 3000;
  static constexpr engine::Vector3 kNpcPosition{0.0f, 0.0f, -1.2f};
  static constexpr engine::Vector3 kTalkPosition{0.0f, 0.0f, 1.2f};
  static constexpr engine::Vector3 kLeavePosition{-10.0f, 0.0f, -22.0f};
  static constexpr float kWalkDelaySeconds = 0.5f;

  ~RuneTowerSceneMgr() override;

  void Init() override;
  void Release() override;
  void Run() override {}

  // The one instance of that action; none before Init.
  template <class T>
  T* GetSceneAction() const {
    for (const auto& action : sceneActionDict) {
      if (auto* found = dynamic_cast<T*>(action.get())) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<IRuneTowerSceneAction>>& GetSceneActions() const { return sceneActionDict; }
  RuneTowerNpcObject* GetRuneTowerNpcObject() const { return runeTowerNpcObject.get(); }
  bool IsCanChangeScene() override;
  // The run ended: the NPC goes.
  void Clear();

 private:
  void createNextRuneNpc();
  void startWalkToTalk();
  void OnSwitchGameStagePreSuccess(eGameStage _new, eGameStage _previous);
  void OnSwitchGameStageSuccess(eGameStage _current, eGameStage _last);
  void OnPreStartFight();
  void OnNextLayerRes(NetMsgData data);
  void startShowFightUI();
  static engine::Routine showFightUI();

  std::unique_ptr<RuneTowerNpcObject> runeTowerNpcObject;
  std::vector<std::unique_ptr<IRuneTowerSceneAction>> sceneActionDict;
  bool inited = false;
};
