#pragma once
// The game module of the other players: it owns the announcement queue (PPObjectMgr), fetches a
// player's detailed information on request and keeps it 30 seconds, turns a tap on another player
// into a walk up to him and a selection event (which opens the player menu), and switches the
// other players' following pets on or off. Main thread only.
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/services/time_mgr.h"
#include "core/util/event.h"
#include "engine/core/math.h"
#include "net/net_msg_action.h"
#include "proto/msg_types.h"
#include "proto/proxy_player.pb.h"
#include "world/objects/pp_object_mgr.h"

namespace google::protobuf {
class Message;
}
class ProxyPlayerObject;
class SceneObject;

class ProxyPlayerMgr : public Singleton<ProxyPlayerMgr>, public IGameModule, public ITimeModule {
 public:
  static constexpr std::int32_t PROXYPLAYER_INFO_CACHED_SECONDS = 30;
  // How near (horizontally) the local player must stand to select another player.
  static constexpr float kSelectReach = 1.8f;

  struct ProxyPlayerCachedInfo {
    float startTime = 0.0f;
    pb::MsgProxyPlayerInfoRes msgProxyPlayerInfo;
  };

  // Every information record delivered, fresh or from the cache.
  Event<const pb::MsgProxyPlayerInfoRes&> OnProxyPlayerInfoResAction;
  // The local player tapped another player and stands within reach of him.
  Event<ProxyPlayerObject*> OnProxyPlayerSelectedAction;

  void Init() override;
  void Release() override;
  void Run() override;
  void OnTimeEvent(eTimeEventType _eTET) override;

  // From the cache when it holds the player (raised only when someone listens), else asked of
  // the server.
  void ProxyPlayerInfoReq(std::uint64_t _playerId, pb::eProxyPlayerType _type);
  void EnableFollowPet(bool _enable);
  // Other players' objects that show a following pet.
  std::int32_t GetFollowPetCount() const;

  void OnSelectedTargetAction(SceneObject* _object, engine::Vector3 _point);
  void onWalkFinishedAction(bool _finished, bool _fromClick);
  bool IsProxyPlayerInRange() const;

  PPObjectMgr& GetPPObjectMgr() { return ppObjMgr; }
  SceneObject* GetTargetObject() const { return targetObject; }
  const ProxyPlayerCachedInfo* GetCachedInfo(std::uint64_t _playerId) const;

  // Where requests go: the network manager unless a test reads them.
  std::function<void(MsgTypes, const google::protobuf::Message&)> sender;

 private:
  void onProxyPlayerInfoRes(NetMsgData _data);
  void OnDisConnecAction();
  void OnClickedEmptyAction();
  void OnRemoveObjectAction(SceneObject* _object);

  std::unordered_map<std::uint64_t, ProxyPlayerCachedInfo> proxyPlayerInfoDict;
  PPObjectMgr ppObjMgr;
  SceneObject* targetObject = nullptr;
  bool initialised = false;
};
