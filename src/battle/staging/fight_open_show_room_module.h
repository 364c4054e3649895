#pragma once
// The opening show of a battle, staged natively: every mapped position of both camps (1 up to
// pet number type times player number type) gets its pet object, made where the camp made none,
// and shown; the completion follows 0.5 s of game time later. Lives as long as its room.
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
