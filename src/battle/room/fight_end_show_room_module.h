#pragma once
// The battle's end check: a thin room module that hands every call to the hot-loaded class
// "FightEndShowRoomModule" (made with the room) or, when no such class is loaded, to the native
// staging of the same name. Lives as long as its room.
#include <memory>

#include "battle/room/fight_show_script.h"
#include "battle/room/i_fight_room_module.h"
#include "battle/staging/fight_end_show_room_module.h"
#include "proto/fight.pb.h"

class FightEndShowRoomModule : public IFightRoomModule {
 public:
  explicit FightEndShowRoomModule(FightRoom* _fightRoom);
  ~FightEndShowRoomModule() override;

  void Init() override;
  void Release() override;
  void Run() override;
  void SwitchRoomState(eFightRoomState _state) override;
  // The end message is none while results still wait to be played.
  void CheckFinished(const pb::FightFinished* _finished);
  void CheckFinished(const pb::FightCommandResultSync& _result, const pb::FightFinished* _finished);

  staging::FightEndShowRoomModule* GetNative() const { return native.get(); }
  bool IsScripted() const { return proxy != nullptr; }

 private:
  std::unique_ptr<FightShowScript> proxy;
  std::unique_ptr<staging::FightEndShowRoomModule> native;
};
