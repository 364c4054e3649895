/*
 * Makes missing pet objects, shows the pets of both camps and calls back after a delay. handling
 * is true from then until the action runs or Release stops it.
 */
#include "battle/staging/fight_open_show_room_module.h"

#include "battle/object/fight_object_room_module.h"
#include "battle/object/pet_object.h"
#include "battle/room/fight_room.h"
#include "core/services/co_delegator.h"

namespace staging {

void FightOpenShowRoomModule::Release() {
  // The delayed action captures this, so it has to be stopped before the module goes.
  engine::StopRoutine(routine);
  handling = false;
}

void FightOpenShowRoomModule::Start(std::function<void()> _onFinished) {
  auto* objects = fightRoom->GetRoomModule<FightObjectRoomModule>();
  // Pet number type 2 and player number type 1 give positions 1 and 2.
  const auto positions =
      static_cast<std::uint32_t>(fightRoom->GetPetNumberType()) * static_cast<std::uint32_t>(fightRoom->GetPlayerNumberType());
  for (FightCamp* camp : {fightRoom->GetPlayerCamp(), fightRoom->GetEnemyCamp()}) {
    if (camp == nullptr) continue;
    for (std::uint32_t pos = 1; pos <= positions; ++pos) {
      PetObject* pet = camp->GetPetObjectByFightPos(pos);
      // The camp's Init made position 1 only; the others come out with the opening show.
      if (pet == nullptr && pos > 1 && objects != nullptr) {
        if (PetInfo* info = camp->GetPetInfoByFightPos(pos)) pet = objects->CreatePetObject(info);
      }
      if (pet != nullptr) pet->SetVisible(true);
    }
  }
  handling = true;
  routine = CoDelegator::DelaySecondsAction(kShowSeconds, [this, done = std::move(_onFinished)] {
    // Cleared first, so the callback already sees IsHandling() return false.
    handling = false;
    if (done) done();
  });
}

}  // namespace staging
