#pragma once
// What the server said of the NPCs of the current scene, and the NPC objects made from it: an NPC
// is announced (105001), shown or hidden by its status (112005) and withdrawn (105004 kind 1).
// Statuses queue an NPC; one queued NPC, the nearest to the player, is made or updated every
// 0.35 s of game time, and only on the main stage with no switch and no scene change pending.
// Removals wait until no battle runs and every registered check agrees; a stage switch (not from
// a battle) removes the pending ones at once. Owned by NpcMgr; main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/loop/stage_mgr.h"
#include "engine/core/slot_dictionary.h"
#include "engine/routine/routine.h"
#include "hotfix/adaptor/feature_interfaces/i_check_delete_npc.h"
#include "net/net_msg_action.h"
#include "proto/npc.pb.h"
#include "proto/walk.pb.h"

struct NpcObjectMsgInfo {
  pb::NpcObject msgNpcObject;
  // None until the first status push.
  std::optional<pb::MsgNpcStatusSync> npcStatusSync;
};

class NpcObjectMgr {
 public:
  static constexpr float CREATE_NPC_OBJECT_INTERVAL = 0.35f;
  enum class eNpcState { Announced, Queued, InScene, PendingRemoval };

  void Init();
  void Release();
  void Run();
  // Forgets every announced NPC (the scene objects stay).
  void Clear();
  void RegCheckCanWalk(ICheckDeleteNpc* _check);
  void UnRegCheckCanWalk(ICheckDeleteNpc* _check);
  bool IsCanDeleteNpc(std::uint32_t _npcId);

  // Every announced NPC by object id, in announcement order.
  const engine::SlotDictionary<std::uint32_t, std::shared_ptr<NpcObjectMsgInfo>>& GetNpcObjectDict() const {
    return npcObjectDict;
  }
  eNpcState GetState(std::uint32_t _npcId) const;
  // The game time the NPC was last made in the scene; none when it was not made since announced.
  std::optional<float> GetCreateTime(std::uint32_t _npcId) const;
  std::size_t GetQueueCount() const { return npcObjMsgList.size(); }
  const std::vector<std::uint32_t>& GetDeleteNpcIdList() const { return deleteNpcIdList; }

  // The creation step alone (the first part of Run).
  void RunCreateStep();
  // The queue entry the creation step takes: the nearest to (x, z) on the ground, the later of
  // equals; 0 for an empty queue.
  static std::size_t PickNearest(const std::vector<std::shared_ptr<NpcObjectMsgInfo>>& _queue, float _x, float _z);

 private:
  void OnNpcObjectSync(NetMsgData _data);
  void OnLeaveSync(NetMsgData _data);
  void OnNpcStatusSync(NetMsgData _data);
  void OnStartSwitchGameStage(eGameStage _target, eGameStage _current);
  void RunDeleteStep();
  engine::Routine CreateNpcObjectCO(pb::NpcObject _record, pb::MsgNpcStatusSync _status);
  void CreateNpcObject(const pb::NpcObject& _record, const pb::MsgNpcStatusSync& _status);
  void RemoveQueued(std::uint32_t _npcId);
  void RemoveFromDeleteList(std::uint32_t _npcId);
  void AddToDeleteList(std::uint32_t _npcId);
  // Out of the queue, the map and the scene.
  void DeleteNpc(std::uint32_t _npcId);

  engine::SlotDictionary<std::uint32_t, std::shared_ptr<NpcObjectMsgInfo>> npcObjectDict;
  std::vector<std::shared_ptr<NpcObjectMsgInfo>> npcObjMsgList;
  std::vector<std::uint32_t> deleteNpcIdList;
  std::vector<ICheckDeleteNpc*> checkCanDeleteList;
  std::unordered_map<std::uint32_t, float> createTimes;
  float lastCreateNpcObjTime = 0.0f;
  bool initialised = false;
};
