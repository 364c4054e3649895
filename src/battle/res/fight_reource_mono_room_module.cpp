/*
 * Ties the battle's resource object to the life of the room: Init creates it and sets it up,
 * Release winds it down, and the getters look it up afresh on each call. They return null before
 * Init and after Release, so callers have to check.
 */
#include "battle/res/fight_reource_mono_room_module.h"

#include "engine/core/game_object.h"

void FightReourceMonoRoomModule::Init() {
  engine::GameObject* go = engine::GameObject::Create("FightingResrouceMono");
  FightingResrouceMono* mono = go->AddComponent<FightingResrouceMono>();
  mono->Init();
  fightingResMono = mono;
}

void FightReourceMonoRoomModule::Release() {
  // The object is released while the reference still reaches it. Clearing the reference afterwards
  // makes a second Release do nothing.
  if (FightingResrouceMono* mono = fightingResMono.Get()) mono->Release();
  fightingResMono.Reset();
}

FightResourcePool* FightReourceMonoRoomModule::GetResourcePool() const {
  const FightingResrouceMono* mono = fightingResMono.Get();
  return mono != nullptr ? mono->fightResourcePool() : nullptr;
}

FightCameraCtrl* FightReourceMonoRoomModule::GetCameraCtrl() const {
  const FightingResrouceMono* mono = fightingResMono.Get();
  return mono != nullptr ? mono->fightCameraCtrl() : nullptr;
}

FightRoomStatus* FightReourceMonoRoomModule::GetRoomStatus() const {
  const FightingResrouceMono* mono = fightingResMono.Get();
  return mono != nullptr ? mono->fightRoomStatus() : nullptr;
}

FightPerformance* FightReourceMonoRoomModule::GetFightPerformance() const {
  const FightingResrouceMono* mono = fightingResMono.Get();
  return mono != nullptr ? mono->fightPerformance() : nullptr;
}
