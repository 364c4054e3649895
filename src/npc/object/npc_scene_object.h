#pragma once
// The NPC in the scene: the row's model from the NPC pool (kept across scene loads, on the NPC
// layer), its table data, locomotion and, for an NPC that blocks a way, its in-the-way area, a
// capsule for taps, a name plate over its head and a minimap marker (an empty NPC, a talk point,
// has neither plate nor marker nor locomotion), and the last status the server gave it. Made by
// SceneObjectMgr through the NPC maker and owned by it; the model goes back to the pool on
// Release. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "proto/npc.pb.h"
#include "world/objects/npc_object.h"

class NpcConfigInfo;
class NpcInTheWay;
class NpcWalkAround;

class NpcSceneObject : public NpcObject {
 public:
  static constexpr float kColliderRadius = 0.8f;
  static constexpr float kColliderHeight = 2.5f;
  static constexpr std::int32_t kMinimapMarkerKind = 3;

  NpcSceneObject(std::uint32_t _objId, std::shared_ptr<const NpcConfig> _npcCfg, engine::Vector3 _pos);
  ~NpcSceneObject() override;

  void StopWalk() override;
  void Release() override;

  NpcConfigInfo* GetNpcConfigInfo() const { return npcConfigInfo.Get(); }
  NpcWalkAround* GetWalkAround() const { return npcWalkAround.Get(); }
  NpcInTheWay* GetInTheWay() const { return npcInTheWay.Get(); }
  INpcWalkAround* GetNpcWalkAround() override;
  INpcInTheWay* GetNpcInTheWay() override;

  void SetMsgStatusInfo(const pb::MsgNpcStatusSync& _status) { msgNpcStatus = _status; }
  const std::optional<pb::MsgNpcStatusSync>& GetMsgStatusInfo() const { return msgNpcStatus; }
  bool IsModelFromPool() const { return modelFromPool; }

 private:
  std::optional<pb::MsgNpcStatusSync> msgNpcStatus;
  engine::ObjectRef<NpcConfigInfo> npcConfigInfo;
  engine::ObjectRef<NpcWalkAround> npcWalkAround;
  engine::ObjectRef<NpcInTheWay> npcInTheWay;
  bool modelFromPool = false;
};
