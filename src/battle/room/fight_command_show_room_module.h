#pragma once
// The playback of the server's results: a thin room module that hands every call to the
// hot-loaded class "FightCommandShowRoomModule" (made with the room and the room's
// all-commands-finished step) or, when no such class is loaded, to the native staging of the
// same name. Completions never run after Release. Lives as long as its room.
#include <functional>
#include <memory>

#include "battle/room/fight_show_script.h"
#include "battle/room/i_fight_room_module.h"
#include "battle/staging/fight_command_show_room_module.h"
#include "proto/fight.pb.h"

class FightCommandShowRoomModule : public IFightRoomModule {
 public:
  using Completion = std::function<void()>;

  explicit FightCommandShowRoomModule(FightRoom* _fightRoom);
  ~FightCommandShowRoomModule() override;

  void Init() override;
  void Release() override;
  void Run() override;
  void SwitchRoomState(eFightRoomState _state) override;

  // True while a playback runs; false for a script without the method.
  bool IsHandling() const;
  void HandlePetChangeInfo(const pb::FightPetChangeInfo& _info, Completion _onFinished);
  void HandleDeathChoose(const pb::FightPetDeathChooseRes& _res, Completion _onFinished);
  void HandleSurge(const pb::MsgFightSurgeRes& _res, Completion _onFinished);
  void HandleCommandResultSync(const pb::FightCommandResultSync& _sync, Completion _onFinished);

  staging::FightCommandShowRoomModule* GetNative() const { return native.get(); }
  bool IsScripted() const { return proxy != nullptr; }

 private:
  template <class Msg>
  void forward(const char* _method, const Msg& _msg, Completion _onFinished,
               void (staging::FightCommandShowRoomModule::*_play)(const Msg&, staging::FightCommandShowRoomModule::Completion));

  std::unique_ptr<FightShowScript> proxy;
  std::unique_ptr<staging::FightCommandShowRoomModule> native;
};
