#pragma once
// The battle layer's notices for the world below it: the battle start flow raises
// OnEnterFightStageAction here, the battle end OnExitFightStageAction.
#include "core/loop/singleton.h"
#include "core/util/event.h"

class FightStageEvents : public Singleton<FightStageEvents> {
 public:
  Event<> OnEnterFightStageAction;
  Event<> OnExitFightStageAction;
};
