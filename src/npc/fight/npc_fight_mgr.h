#pragma once
// The world's NPC battles: the NPCs the server put in fight state, the last battle record of each
// NPC, and the battle of one NPC from its start (a radar or a tap sends the fight command) through
// its encounter show or fight talk to its end. While a command waits for its answer, or a show or
// talk plays, no battle may start (the battle core's start check). The NPCs are held by object id
// and looked up, so one that left the scene leaves nothing dangling. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "battle/manager/fight_mgr.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "engine/core/math.h"
#include "hotfix/adaptor/feature_interfaces/i_check_can_fight.h"
#include "net/manager/msg_sender.h"
#include "net/net_msg_action.h"
#include "proto/fight.pb.h"
#include "proto/npc.pb.h"
#include "core/loop/loop_ports.h"

class FightRoom;
class NpcConfigInfo;
class NpcFightStartProcess;
class NpcObject;
class NpcSceneObject;

class NpcFightMgr : public Singleton<NpcFightMgr>, public IGameModule, public ICheckCanWalk, public ICheckCanFight {
 public:
  // A fight command left without answer this long (game seconds) no longer holds battles back.
  static constexpr float kCommandTimeout = 10.0f;

  NpcFightMgr();
  ~NpcFightMgr() override;

  Event<> OnNpcFightInfoAction;

  void Init() override;
  void Run() override;
  void Release() override;

  bool IsCanFight() override { return !isShowNpcFightTalk; }
  bool IsCanWalk() override { return true; }

  void FightWithNpc(NpcObject* _fightNpcObj, std::uint32_t _unParam1, std::uint32_t _unParam2);
  void NpcFightStateReq(std::uint32_t _npcId);
  const pb::MsgNpcFightInfoRes* GetFightInfoRes(std::uint32_t _npcCfgId) const;
  bool IsNpcInFightState(std::uint32_t _npcId) const;
  // The NPC of the battle being started or fought; null when none (or it left the scene).
  NpcObject* GetNpcObject() const;
  std::optional<std::uint32_t> GetFightNpcId() const { return fightNpcId; }
  std::optional<std::uint32_t> GetPrevNpcId() const { return prevNpcId; }
  bool IsShowNpcFightTalk() const { return isShowNpcFightTalk; }
  const std::vector<std::uint32_t>& GetFightNpcList() const { return fightNpcList; }

  // The radar check of one walk report.
  void OnWalkPostionAction(engine::Vector3 _pos);
  // The first NPC of the scene in fight state whose radar holds the point, other than the one that
  // triggered last; null when none.
  NpcObject* FindRadarNpc(engine::Vector3 _pos) const;

  MsgSender sender;

 private:
  void OnNpcFightStateSync(NetMsgData _data);
  void OnNpcFightInfoRes(NetMsgData _data);
  void OnNpcCommandResAction(const pb::MsgNpcSelectCommandRes& _res);
  void OnFightFinished(FightRoom* _room, const pb::FightFinished& _finished);
  void OnDisConnec();
  void ClearFight();
  void StartFightTalk(NpcObject& _npc);
  // The scene's NPCs with their radars in map order, made again once the map changed or any engine
  // object was destroyed (a radar may be gone); a radar-less NPC is left out.
  struct RadarEntry {
    std::uint32_t id = 0;
    NpcSceneObject* npc = nullptr;
    const NpcConfigInfo* info = nullptr;
  };
  const std::vector<RadarEntry>& RadarList() const;

  std::vector<std::uint32_t> fightNpcList;
  std::unordered_map<std::uint32_t, pb::MsgNpcFightInfoRes> msgNpcFightInfoDict;
  std::optional<std::uint32_t> fightNpcId;
  std::optional<std::uint32_t> prevNpcId;
  bool isShowNpcFightTalk = false;
  // The game time the fight command went out; none once it was answered.
  std::optional<float> commandSentAt;
  std::unique_ptr<NpcFightStartProcess> startProcess;
  // Bumped by every new show or talk, so a finish from an older one does nothing.
  std::uint64_t talkSerial = 0;
  bool talkPaused = false;
  bool initialised = false;
  mutable std::vector<RadarEntry> radarList;
  mutable std::uint64_t radarMapVersion = ~std::uint64_t{0};
  mutable std::uint64_t radarDestructions = ~std::uint64_t{0};
};
