#pragma once
// The four steps of the rune tower scene, one instance each, owned by RuneTowerSceneMgr. Each is
// busy from its start until its walk or talk has ended, and ends at once when it cannot start (no
// player, no NPC), still running a given finish step so a run's end is never lost.
#include <functional>

#include "ui/widgets/i_rune_tower_scene_action.h"

// The busy flag, set by the action's own steps (also from its delayed and finished callbacks).
class RuneTowerSceneActionBase : public IRuneTowerSceneAction {
 public:
  void SetActioning(bool _value) { isActioning = _value; }
};

// Walks the player up to the current NPC, holds the pre-fight talk, then asks for the fight.
class RuneTowerWalkToTalkNpcAction : public RuneTowerSceneActionBase {
 public:
  void WalkToNpcAndTalk();

  void onWalkEnd();
  void onTalkEnd();
};

// Walks the player away from a beaten NPC, then asks for the next one (176008).
class RuneTowerWalkLeaveNpcAction : public RuneTowerSceneActionBase {
 public:
  void LeaveNpc();
};

// The talk after a won fight.
class RuneTowerWinNpcTalkAction : public RuneTowerSceneActionBase {
 public:
  void WinTalk(std::function<void()> _onFinishAction);
};

// The talk after a lost fight.
class RuneTowerLoseNpcTalkAction : public RuneTowerSceneActionBase {
 public:
  void LostTalk(std::function<void()> _onFinishAction);
};
