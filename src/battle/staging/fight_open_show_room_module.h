#pragma once
// The opening show of a battle, staged natively: both camps' position-1 objects become visible and
// the completion follows 0.5 s of game time later. Lives as long as its room.
#include <functional>

#include "battle/room/i_fight_room_module.h"
#include "engine/routine/routine.h"

namespace staging {

class FightOpenShowRoomModule : public IFightRoomModule {
 public:
  static constexpr float kShowSeconds = 0.5f;
  using IFightRoomModule::IFightRoomModule;
  void Release() override;
  void Start(std::function<void()> _onFinished);
  bool IsHandling() const { return handling; }

 private:
  engine::RoutineHandle routine;
  bool handling = false;
};

}  // namespace staging
