#pragma once
// A room module: one part of the battle's visible work, made by the room's Init and living exactly
// as long as the room. The room calls every module, in its fixed order, for each of these steps.
#include "battle/define/fight_define.h"

class FightRoom;

class IFightRoomModule {
 public:
  explicit IFightRoomModule(FightRoom* _fightRoom) : fightRoom(_fightRoom) {}
  virtual ~IFightRoomModule() = default;
  IFightRoomModule(const IFightRoomModule&) = delete;
  IFightRoomModule& operator=(const IFightRoomModule&) = delete;

  virtual void Init() {}
  virtual void Release() {}
  virtual void Run() {}
  virtual void SwitchRoomState(eFightRoomState _state) { (void)_state; }

 protected:
  FightRoom* fightRoom;
};
