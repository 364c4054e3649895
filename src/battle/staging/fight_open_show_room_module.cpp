#include "battle/staging/fight_open_show_room_module.h"

#include "battle/object/pet_object.h"
#include "battle/room/fight_room.h"
#include "core/services/co_delegator.h"

namespace staging {

void FightOpenShowRoomModule::Release() {
  engine::StopRoutine(routine);
  handling = false;
}

void FightOpenShowRoomModule::Start(std::function<void()> _onFinished) {
  for (FightCamp* camp : {fightRoom->GetPlayerCamp(), fightRoom->GetEnemyCamp()}) {
    if (camp == nullptr) continue;
    if (PetObject* pet = camp->GetPetObjectByFightPos(1)) pet->SetVisible(true);
  }
  handling = true;
  routine = CoDelegator::DelaySecondsAction(kShowSeconds, [this, done = std::move(_onFinished)] {
    handling = false;
    if (done) done();
  });
}

}  // namespace staging
