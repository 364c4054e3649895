#pragma once
// The local player's link between walking and the game server. Every walking step goes through
// SetPosition: the walk checks, the move, the position report every few units, the convey areas
// and the nearest object. It applies the server's walking pushes and holds a scene change back
// until every scene-change check allows it; the current scene's row is the one every world
// feature asks for. A game module; main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/loop_ports.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/event.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "net/manager/net_mgr.h"
#include "proto/walk.pb.h"

class ConveyConfig;
class SceneConfig;
class SceneObject;
enum class eRegionLogicType : int32_t;

class WalkMgr : public Singleton<WalkMgr>, public IGameModule {
 public:
  static constexpr float WALK_SEND_SERVER_DISTANCE = 5.0f;

  Event<const ConveyConfig*> OnWalkConveyAction;
  Event<engine::Vector3> OnWalkPostionAction;
  Event<bool> OnChangeWalkStateAction;
  Event<SceneObject*> OnNearSceneObjectAction;
  Event<SceneObject*> OnLeaveSceneObjectAction;
  Event<std::uint32_t> OnChangeWalkStepAction;

  void Init() override;
  void Run() override;
  void Release() override;

  void SetPosition(engine::Vector3 _target, bool _isSend);
  const SceneConfig* GetSceneConfig() const { return sceneConfig.get(); }
  bool IsInSceneId(std::uint32_t _sceneId) const;
  bool IsInSceneType(eRegionLogicType _type) const;
  bool IsReadySwitchScene() const { return msgSceneChange.has_value(); }
  bool IsCanWalk();
  // The first registered check that refuses walking now, or null.
  const ICheckCanWalk* GetRefusingWalkCheck();
  bool IsCanChangeScene();
  void RegCheckCanWalk(ICheckCanWalk* _check);
  void UnRegCheckCanWalk(ICheckCanWalk* _check);
  void RegCheckChangeScene(ICheckChangeScene* _check);
  void UnRegCheckChangeScene(ICheckChangeScene* _check);
  std::uint32_t GetLastSendPetAreaId() const { return lastSendPetAreaId; }
  std::uint32_t GetWalkStepNumber() const { return walkStepNumber; }
  bool IsConveyInSameScene() const { return isConveyInSameScene; }
  const ConveyConfig* GetConveyConfig() const { return conveyCfg; }
  void WalkReturnConveyBackPosition();
  // Where requests go: the network manager unless a test reads them.
  std::function<void(MsgTypes, const google::protobuf::Message&)> sender;

  // The nearest-object pass, also run when an auto-walk ends.
  void onHandleNearestPos();

 private:
  void sendWalkPositionMsg();
  void send(MsgTypes _type, const google::protobuf::Message& _msg);
  void tryApplySceneChange();
  engine::Routine localPlayerBrocast(std::uint32_t _sceneId, engine::Vector3 _pos);
  const ConveyConfig* findConvey(engine::Vector3 _target, engine::Vector3 _playerPos) const;

  void OnWalkBrocast(NetMsgData _data);
  void OnUpdateSpeedSync(NetMsgData _data);
  void OnSceneChange(NetMsgData _data);
  void OnRideBikeSync(NetMsgData _data);
  void OnAvatarChangeSync(NetMsgData _data);
  void OnWalkInfoSync(NetMsgData _data);
  void OnWalkForceConveyRes(NetMsgData _data);
  void OnDisConnec();
  void OnRemoveObject(SceneObject* _object);
  void OnAddStep(std::uint32_t _count);

  std::vector<ICheckCanWalk*> checkCanWalkList;
  std::vector<ICheckChangeScene*> checkChangeScene;
  engine::Vector3 lastMoveWalkPosition;
  float lastSendDistance = 0.0f;
  std::uint32_t lastSendPetAreaId = 0;
  std::shared_ptr<const SceneConfig> sceneConfig;
  SceneObject* lastNearstSceneObject = nullptr;
  bool canWalkFlag = false;
  const ConveyConfig* conveyCfg = nullptr;
  std::optional<pb::SceneChange> msgSceneChange;
  bool reportedMissingScene = false;
  std::uint32_t walkStepNumber = 0;
  std::uint32_t cachedWalkStepNumber = 0;
  float lastShowNoFaticgueTime = 0.0f;
  bool isConveyInSameScene = false;
  // The same-scene convey asked (its answer ends the hold), and the last one the server refused,
  // not asked again while the player stands in it.
  std::optional<std::int32_t> conveyAsked;
  std::optional<std::int32_t> conveyRefused;
  bool initialised = false;
};
