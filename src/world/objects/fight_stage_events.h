#pragma once
// The battle layer's notice that a battle is being entered, for the world below it: the battle
// start flow raises OnEnterFightStageAction here.
#include "core/loop/singleton.h"
#include "core/util/event.h"

class FightStageEvents : public Singleton<FightStageEvents> {
 public:
  Event<> OnEnterFightStageAction;
};
