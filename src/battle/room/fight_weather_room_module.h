#pragma once
// The battle's current weather, stored by the room at every switch to command selection. The
// staging shows a weather's effect and hands it here; when the weather clears, the effect goes back
// to the room's effect pool.
#include "battle/define/fight_define.h"
#include "battle/room/i_fight_room_module.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

class FightWeatherRoomModule : public IFightRoomModule {
 public:
  using IFightRoomModule::IFightRoomModule;

  void SetWeatherType(eWeatherType _type);
  eWeatherType GetWeatherType() const { return weatherType; }
  // The effect the staging shows for the weather now set; none clears the reference only.
  void SetWeatherFXGO(engine::GameObject* _go) { weatherFXGO = _go; }
  engine::GameObject* GetWeatherFXGO() const { return weatherFXGO.Get(); }

 private:
  eWeatherType weatherType = eWeatherType::eWT_Clear;
  engine::ObjectRef<engine::GameObject> weatherFXGO;
};
