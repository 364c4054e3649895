#pragma once
// The queue of pop-up screens over the main scene (message boxes, NPC talk, rewards, level-up):
// they open one at a time, highest open priority first (equal priorities in the order queued),
// once the main stage is idle; a shown screen stays queued until it closes. While the queue holds
// any screen it vetoes the main-scene screens. During the tutorial reward screens wait in a
// second buffer. A game module on the main thread.
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "hotfix/adaptor/feature_interfaces/i_main_scene_ui_check.h"

class BaseUI;

class MainSceneOpenUIMgr : public Singleton<MainSceneOpenUIMgr>, public IGameModule, public IMainSceneUICheck {
 public:
  static constexpr float kOpenDelay = 0.1f;

  void Init() override;
  void Release() override;
  void Run() override;

  void OpenUI(BaseUI* _ui);
  bool IsCanOpenMainSceneUI() override;

  const std::vector<BaseUI*>& GetReadyOpenUIList() const { return readyOpenUIList; }
  const std::vector<BaseUI*>& GetSecondBufferList() const { return secondBufferList; }

 private:
  void openUI(eGameStage _stage);
  void sortReadyList();
  void OnCloseUIAction(BaseUI* _ui);
  void OnSwitchGameStageSuccessAction(eGameStage _target, eGameStage _current);

  std::vector<BaseUI*> readyOpenUIList;
  std::vector<BaseUI*> secondBufferList;
  float addTimeValue = 0.0f;
  bool subscribed = false;
};

// The screen of that name if the screen manager already holds it; never creates one.
BaseUI* FindExistingUI(const char* _name);
