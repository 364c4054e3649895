/*
 * Sends each call to a script object or to the native staging, whichever the constructor chose.
 * The lifecycle calls test both pointers, while the message handlers all go through forward, which
 * hands over the message together with its completion. The choice is not made again later, so a
 * module that began with the script stays with it even after Release.
 */
#include "battle/room/fight_command_show_room_module.h"

#include "battle/room/fight_room.h"

FightCommandShowRoomModule::FightCommandShowRoomModule(FightRoom* _fightRoom) : IFightRoomModule(_fightRoom) {
  // The room's all-commands-finished step does nothing.
  const FightShowScript::Value args[] = {engine::script::ToValue(_fightRoom), FightShowScript::Step([] {})};
  proxy = FightShowScript::Make("FightCommandShowRoomModule", args);
  // The native staging is made only when Make returns null, so exactly one of the two pointers is
  // set and the paired checks below never run both.
  if (proxy == nullptr) native = std::make_unique<staging::FightCommandShowRoomModule>(_fightRoom);
}

FightCommandShowRoomModule::~FightCommandShowRoomModule() = default;

void FightCommandShowRoomModule::Init() {
  if (proxy) proxy->Call("Init");
  if (native) native->Init();
}

void FightCommandShowRoomModule::Release() {
  if (proxy) {
    // The script gets its own Release call before it is forgotten. The pointer stays set, so
    // IsScripted still answers true afterwards.
    proxy->Call("Release");
    proxy->Forget();
  }
  if (native) native->Release();
}

void FightCommandShowRoomModule::Run() {
  if (proxy) proxy->Call("Run");
  if (native) native->Run();
}

void FightCommandShowRoomModule::SwitchRoomState(eFightRoomState _state) {
  if (proxy) proxy->Call("SwitchRoomState", FightShowScript::Value(_state));
  if (native) native->SwitchRoomState(_state);
}

bool FightCommandShowRoomModule::IsHandling() const {
  if (proxy) return proxy->CallBool("IsHandling");
  return native != nullptr && native->IsHandling();
}

// The name selects the script method and the member pointer the native one, so both must stand for
// the same handler at each call site. The completion is moved only in the branch that runs; for
// the script the proxy wraps it first.
template <class Msg>
void FightCommandShowRoomModule::forward(const char* _method, const Msg& _msg, Completion _onFinished,
                                         void (staging::FightCommandShowRoomModule::*_play)(const Msg&,
                                                                                             staging::FightCommandShowRoomModule::Completion)) {
  if (proxy) {
    proxy->Call(_method, engine::script::ToValue(_msg), proxy->Completion(std::move(_onFinished)));
  } else if (native) {
    (native.get()->*_play)(_msg, std::move(_onFinished));
  }
}

void FightCommandShowRoomModule::HandlePetChangeInfo(const pb::FightPetChangeInfo& _info, Completion _onFinished) {
  forward("HandlePetChangeInfo", _info, std::move(_onFinished), &staging::FightCommandShowRoomModule::HandlePetChangeInfo);
}

void FightCommandShowRoomModule::HandleDeathChoose(const pb::FightPetDeathChooseRes& _res, Completion _onFinished) {
  forward("HandleDeathChoose", _res, std::move(_onFinished), &staging::FightCommandShowRoomModule::HandleDeathChoose);
}

void FightCommandShowRoomModule::HandleSurge(const pb::MsgFightSurgeRes& _res, Completion _onFinished) {
  forward("HandleSurge", _res, std::move(_onFinished), &staging::FightCommandShowRoomModule::HandleSurge);
}

void FightCommandShowRoomModule::HandleCommandResultSync(const pb::FightCommandResultSync& _sync, Completion _onFinished) {
  forward("HandleCommandResultSync", _sync, std::move(_onFinished), &staging::FightCommandShowRoomModule::HandleCommandResultSync);
}
