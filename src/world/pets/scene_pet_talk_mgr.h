#pragma once
// The one entry for reaching a scene pet: a pet that is not in fight state is asked for its line
// (the answer raises OnTalkResAction, which the talk screen shows); one in fight state is fought
// when the player's level and gym record allow it, else the talk screen says why. A game module;
// main thread only.
#include <functional>
#include <string>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/msg_types.h"
#include "proto/scene_pet.pb.h"

namespace google::protobuf {
class Message;
}
class ScenePetObject;

class ScenePetTalkMgr : public Singleton<ScenePetTalkMgr>, public IGameModule {
 public:
  // Raised just before a talk request goes out.
  Event<> OnPreMsgAction;
  Event<const pb::MsgScenePetTalkRes&> OnTalkResAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  void TalkToScenePet(ScenePetObject* _scenePet);

  std::function<void(MsgTypes, const google::protobuf::Message&)> sender;

 private:
  void OnScenePetTalkRes(NetMsgData _data);
  bool initialised = false;
};

// The message of the key formatted with the arguments, or the key itself when it has no row.
std::string ScenePetMessage(const std::string& _key, const std::string& _arg0, const std::string& _arg1);
