/*
 * Passes each room call on to one of two back ends, chosen once in the constructor. Exactly one of
 * proxy and native is set, so the paired checks in each method never run both.
 */
#include "battle/room/fight_battl_scene_info_room_module.h"

#include "battle/object/pet_object.h"
#include "battle/room/fight_room.h"
#include "engine/core/game_object.h"

FightBattlSceneInfoRoomModule::FightBattlSceneInfoRoomModule(FightRoom* _fightRoom) : IFightRoomModule(_fightRoom) {
  const FightShowScript::Value args[] = {engine::script::ToValue(_fightRoom)};
  proxy = FightShowScript::Make("FightBattlSceneInfoRoomModule", args);
  // The native staging is made only when no script object came back, so its work is not done
  // twice.
  if (proxy == nullptr) native = std::make_unique<staging::FightBattlSceneInfoRoomModule>(_fightRoom);
}

FightBattlSceneInfoRoomModule::~FightBattlSceneInfoRoomModule() = default;

void FightBattlSceneInfoRoomModule::Init() {
  if (proxy) proxy->Call("Init");
  if (native) native->Init();
}

void FightBattlSceneInfoRoomModule::Release() {
  if (proxy) {
    // The script's own Release has to run while the proxy still holds its object, so Forget comes
    // after it.
    proxy->Call("Release");
    proxy->Forget();
  }
  if (native) native->Release();
}

void FightBattlSceneInfoRoomModule::Run() {
  if (proxy) proxy->Call("Run");
  if (native) native->Run();
}

void FightBattlSceneInfoRoomModule::SwitchRoomState(eFightRoomState _state) {
  if (proxy) proxy->Call("SwitchRoomState", FightShowScript::Value(_state));
  if (native) native->SwitchRoomState(_state);
}

void FightBattlSceneInfoRoomModule::HanlePetPos(PetObject* _petObject, engine::GameObject* _model) {
  if (proxy) {
    proxy->Call("HanlePetPos", engine::script::ToValue(_petObject), engine::script::ToValue(_model));
  } else if (native) {
    native->HanlePetPos(_petObject, _model);
  }
}

engine::GameObject* FightBattlSceneInfoRoomModule::GetSceneEfxGO(const std::string& _path) const {
  // A script object has the final word: if it finds nothing, the native staging is not asked.
  if (proxy) return proxy->CallObject("GetSceneEfxGO", FightShowScript::Value(_path));
  return native ? native->GetSceneEfxGO(_path) : nullptr;
}
