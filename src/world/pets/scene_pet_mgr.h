#pragma once
// The game module of the wild scene pets: it keeps the server's records by object id, makes the
// scene objects when the server shows a pet (once the main scene is loaded and no switch is
// pending) and removes them when it hides or withdraws one, sends the command request for the
// fight manager and raises its answers, and turns a tap on a scene pet into a walk up to it and a
// talk; a few times a second it hands the main screen's nearby-pets panel the species of the
// scene pets around the player. A record stays from its push to its withdrawal or a disconnect.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "net/net_msg_action.h"
#include "proto/msg_types.h"
#include "proto/scene_pet.pb.h"
#include "world/pets/scene_pet_hosts.h"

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
  // The nearby-pets panel counts the scene pets within this ground distance of the player; each
  // third of it nearer adds a footprint. It is fed this often (game time).
  static constexpr float kNearbyRange = 24.0f;
  static constexpr float kNearbyRefresh = 0.25f;
  static constexpr std::size_t kNearbySlots = 3;

  Event<const pb::MsgScenePetSelectCommandRes&> OnScenePetCommandResAction;

  void Init() override;
  void Release() override;
  // Feeds the nearby-pets panel every kNearbyRefresh.
  void Run() override;

  // The panel's slots from the scene pets (species, position) around the player: the nearest pet
  // of each species within kNearbyRange, nearest first, at most kNearbySlots.
  static std::vector<NearbyScenePet> ChooseNearbyPets(engine::Vector3 _player,
                                                      const std::vector<std::pair<std::uint32_t, engine::Vector3>>& _pets);
  // The slots for the scene pets standing in the scene now; none without a player object.
  std::vector<NearbyScenePet> CollectNearbyPets() const;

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
  float nearbyTimer = 0.0f;
};
