/*
 * Passes the end check and the room's lifecycle calls to a script object or, without one, to the
 * native staging; the constructor picks one and the choice holds for the module's life. Both forms
 * of the check meet in a single script method with two arguments, while the native staging keeps
 * two overloads.
 */
#include "battle/room/fight_end_show_room_module.h"

#include "battle/room/fight_room.h"

namespace {

// A null end message becomes an empty value, so the script gets its second argument in either
// case.
FightShowScript::Value MessageOrNone(const pb::FightFinished* _finished) {
  return _finished != nullptr ? engine::script::ToValue(*_finished) : FightShowScript::Value();
}

}  // namespace

FightEndShowRoomModule::FightEndShowRoomModule(FightRoom* _fightRoom) : IFightRoomModule(_fightRoom) {
  const FightShowScript::Value args[] = {engine::script::ToValue(_fightRoom)};
  proxy = FightShowScript::Make("FightEndShowRoomModule", args);
  if (proxy == nullptr) native = std::make_unique<staging::FightEndShowRoomModule>(_fightRoom);
}

FightEndShowRoomModule::~FightEndShowRoomModule() = default;

void FightEndShowRoomModule::Init() {
  if (proxy) proxy->Call("Init");
  if (native) native->Init();
}

void FightEndShowRoomModule::Release() {
  if (proxy) {
    proxy->Call("Release");
    proxy->Forget();
  }
  if (native) native->Release();
}

void FightEndShowRoomModule::Run() {
  if (proxy) proxy->Call("Run");
  if (native) native->Run();
}

void FightEndShowRoomModule::SwitchRoomState(eFightRoomState _state) {
  if (proxy) proxy->Call("SwitchRoomState", FightShowScript::Value(_state));
  if (native) native->SwitchRoomState(_state);
}

void FightEndShowRoomModule::CheckFinished(const pb::FightFinished* _finished) {
  if (proxy) {
    // The empty first argument stands for the missing command result and keeps the end message in
    // second place, as in the other overload.
    proxy->Call("CheckFinished", FightShowScript::Value(), MessageOrNone(_finished));
  } else if (native) {
    native->CheckFinished(_finished);
  }
}

void FightEndShowRoomModule::CheckFinished(const pb::FightCommandResultSync& _result, const pb::FightFinished* _finished) {
  if (proxy) {
    proxy->Call("CheckFinished", engine::script::ToValue(_result), MessageOrNone(_finished));
  } else if (native) {
    native->CheckFinished(_result, _finished);
  }
}
