/*
 * Stores the battle's weather and, when it is set to clear, retires the effect object handed in
 * for it. Only eWT_Clear touches the effect, so a change between two other weathers leaves the
 * reference as it is until SetWeatherFXGO replaces it.
 */
#include "battle/room/fight_weather_room_module.h"

#include "battle/res/fight_reource_mono_room_module.h"
#include "battle/res/fight_resource_pool.h"
#include "battle/room/fight_room.h"
#include "config/framework/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

void FightWeatherRoomModule::SetWeatherType(eWeatherType _type) {
  if (_type != weatherType) ELOG_INFO("battle: the weather is now {}", EnumName(_type).value_or("unnamed"));
  weatherType = _type;
  if (_type != eWeatherType::eWT_Clear) return;
  engine::GameObject* fx = weatherFXGO.Get();
  if (fx == nullptr) return;
  const auto* res = fightRoom != nullptr ? fightRoom->GetRoomModule<FightReourceMonoRoomModule>() : nullptr;
  if (FightResourcePool* pool = res != nullptr ? res->GetResourcePool() : nullptr) pool->DespawnEffect(fx);
  // Checked again because despawning may have done away with the object; hiding it here also
  // covers a room without a pool.
  if (engine::IsPresent(fx)) fx->SetActive(false);
  weatherFXGO.Reset();
}
