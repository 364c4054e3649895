#pragma once
// The room module that makes the battle scene's resource object ("FightingResrouceMono") at Init
// and releases it with the room; the effect pool, camera control, room status and performance
// player are reached through it.
#include "battle/res/fighting_resrouce_mono.h"
#include "battle/room/i_fight_room_module.h"
#include "engine/core/object.h"

class FightReourceMonoRoomModule : public IFightRoomModule {
 public:
  using IFightRoomModule::IFightRoomModule;

  void Init() override;
  void Release() override;

  FightingResrouceMono* GetFightingResMono() const { return fightingResMono.Get(); }
  FightResourcePool* GetResourcePool() const;
  FightCameraCtrl* GetCameraCtrl() const;
  FightRoomStatus* GetRoomStatus() const;
  FightPerformance* GetFightPerformance() const;

 private:
  engine::ObjectRef<FightingResrouceMono> fightingResMono;
};
