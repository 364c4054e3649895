#pragma once
// A step a feature leaves behind when it sends the player out of the world (into a battle or a
// match queue); it runs on the next arrival in a normal world scene, unless the guide runs.
#include <functional>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/hotfix_hook.h"

class ReturnMainSceneMgr : public Singleton<ReturnMainSceneMgr>, public IGameModule {
 public:
  // RegionType of a normal world scene; repeatable, gym and room regions keep the step waiting.
  static constexpr std::int32_t eRLT_Normal = 0;

  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(ReturnMainSceneMgr, Run);
  }

  // Replaces any pending step; an empty callback clears it.
  void SetReturnMainSceneAction(std::function<void()> _returnMainSceneAction);
  // Takes and clears the pending step, and runs it unless the guide is running.
  void HanleReturnMainSceneAction();

 private:
  void OnSwitchGameStageSuccess(eGameStage current, eGameStage last);

  std::function<void()> returnMainSceneAction;
};
