/*
 * Hands the opening show and the room's lifecycle calls to a script object or, when none could be
 * made, to the native staging; the constructor chooses one of the two for good.
 */
#include "battle/room/fight_open_show_room_module.h"

#include "battle/room/fight_room.h"

FightOpenShowRoomModule::FightOpenShowRoomModule(FightRoom* _fightRoom) : IFightRoomModule(_fightRoom) {
  const FightShowScript::Value args[] = {engine::script::ToValue(_fightRoom)};
  proxy = FightShowScript::Make("FightOpenShowRoomModule", args);
  if (proxy == nullptr) native = std::make_unique<staging::FightOpenShowRoomModule>(_fightRoom);
}

FightOpenShowRoomModule::~FightOpenShowRoomModule() = default;

void FightOpenShowRoomModule::Init() {
  if (proxy) proxy->Call("Init");
  if (native) native->Init();
}

void FightOpenShowRoomModule::Release() {
  if (proxy) {
    // Forget comes last, so the script still hears of the release.
    proxy->Call("Release");
    proxy->Forget();
  }
  if (native) native->Release();
}

void FightOpenShowRoomModule::Run() {
  if (proxy) proxy->Call("Run");
  if (native) native->Run();
}

void FightOpenShowRoomModule::SwitchRoomState(eFightRoomState _state) {
  if (proxy) proxy->Call("SwitchRoomState", FightShowScript::Value(_state));
  if (native) native->SwitchRoomState(_state);
}

void FightOpenShowRoomModule::Start(std::function<void()> _onFinished) {
  if (proxy) {
    // The proxy wraps the completion before the script gets it; the native staging takes it as it
    // is.
    proxy->Call("Start", proxy->Completion(std::move(_onFinished)));
  } else if (native) {
    native->Start(std::move(_onFinished));
  }
}
