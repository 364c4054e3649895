#pragma once
// Decides when the battle's end is shown and shows it, staged natively: once an end message is
// held and no result is left to play, the outcome (result, stars, experience, gold, caught pet)
// is logged once and 1 s of game time later the result screen opens (the battle manager's
// FightFinshed when none is installed), or, after a catch, the caught-pet screen opens then and
// leads out. Lives as long as its room.
#include "battle/room/i_fight_room_module.h"
#include "engine/routine/routine.h"
#include "proto/fight.pb.h"

namespace staging {

class FightEndShowRoomModule : public IFightRoomModule {
 public:
  static constexpr float kResultSeconds = 1.0f;
  using IFightRoomModule::IFightRoomModule;
  void Release() override;

  // The end message is none while results still wait to be played.
  void CheckFinished(const pb::FightFinished* _finished);
  void CheckFinished(const pb::FightCommandResultSync& _result, const pb::FightFinished* _finished);
  bool IsShown() const { return shown; }

 private:
  engine::RoutineHandle routine;
  bool shown = false;
};

}  // namespace staging
