#pragma once
// The game module of the wild scene pets: it keeps the server's records by object id, makes the
// scene objects when the server shows a pet (once the main scene is loaded and no switch is
// pending) and removes them when it hides or withdraws one, sends the command request for the
// fight manager and raises its answers, and turns a tap on a scene pet into a walk up to it and a
// talk. A record stays from its push to its withdrawal or a disconnect. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "net/net_msg_action.h"
#include "proto/msg_types.h"
#include "proto/scene_pet.pb.h"

namespace google::protobuf {
class Message;
}
class SceneObject;

enum eScenePetCommandType : std::uint32_t { eSPCT_None = 0, eSPCT_Fight = 1 };

class ScenePetMgr : public Singleton<ScenePetMgr>, public IGameModule {
 public:
  // How far beyond its talk range a scene pet can still be talked to without walking.
  static constexpr float kTalkReachFactor = 1.5f;
  // The walk up to a pet stops this short of the touch point.
  static constexpr float kWalkShortBy = 0.1f;

  Event<const pb::MsgScenePetSelectCommandRes&> OnScenePetCommandResAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  void UseScenePetCommand(std::uint32_t _scenePetId, eScenePetCommandType _commandType, std::uint32_t _unParam1,
                          std::uint32_t _unParam2);
  // Waits, a frame at a time, until the main scene is loaded and no switch is pending, then creates.
  engine::Routine createScenePetObjectCO(std::shared_ptr<const pb::MsgScenePetObject> _msg);
  void createScenePetObject(const pb::MsgScenePetObject& _msg);

  void OnSelectedTargetAction(SceneObject* _object, engine::Vector3 _point);
  void onWalkFinishedAction(bool _finished, bool _fromClick);
  bool isScenePetInRange(SceneObject* _object) const;

  const std::map<std::uint32_t, std::shared_ptr<const pb::MsgScenePetObject>>& GetRecords() const { return msgScenePetDict; }
  SceneObject* GetTargetObject() const { return targetObject; }

  // Where requests go: the network manager unless a test reads them.
  std::function<void(MsgTypes, const google::protobuf::Message&)> sender;

 private:
  void onScenePetSync(NetMsgData _data);
  void onStatusSync(NetMsgData _data);
  void onScecePetCommandRes(NetMsgData _data);
  void OnLeaveSync(NetMsgData _data);
  void onDisConnecAction();
  void OnClickedEmptyAction();
  void OnRemoveObjectAction(SceneObject* _object);

  std::map<std::uint32_t, std::shared_ptr<const pb::MsgScenePetObject>> msgScenePetDict;
  SceneObject* targetObject = nullptr;
  bool initialised = false;
};
