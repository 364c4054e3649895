#pragma once
// The battle's opening show: a thin room module that hands every call to the hot-loaded class
// "FightOpenShowRoomModule" (made with the room) or, when no such class is loaded, to the native
// staging of the same name. Lives as long as its room.
#include <functional>
#include <memory>

#include "battle/room/fight_show_script.h"
#include "battle/room/i_fight_room_module.h"
#include "battle/staging/fight_open_show_room_module.h"

class FightOpenShowRoomModule : public IFightRoomModule {
 public:
  explicit FightOpenShowRoomModule(FightRoom* _fightRoom);
  ~FightOpenShowRoomModule() override;

  void Init() override;
  void Release() override;
  void Run() override;
  void SwitchRoomState(eFightRoomState _state) override;
  // The completion follows the end of the opening show.
  void Start(std::function<void()> _onFinished);

  // The native staging; none while a hot-loaded class stages the show.
  staging::FightOpenShowRoomModule* GetNative() const { return native.get(); }
  bool IsScripted() const { return proxy != nullptr; }

 private:
  std::unique_ptr<FightShowScript> proxy;
  std::unique_ptr<staging::FightOpenShowRoomModule> native;
};
