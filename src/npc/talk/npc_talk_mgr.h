#pragma once
// Where every NPC talk starts: TalkToNpc asks the server what the NPC offers (112000); the answer
// (112001) goes to an injector's item or a talk of its own first, else to the talk screen's
// button container (OnNpcTalkedAction). It also watches the player's walk: entering the radar
// of an NPC with an open forced-talk row asks the server for that talk (command 4) and holds
// the player until the talk has been played. A forced-talk request is forgotten on a refusal, a
// disconnect, the NPC leaving the scene, or kForceTalkTimeout seconds without an answer. A game
// module, a walk check and the NPC manager's talk starter; main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/loop_ports.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "engine/core/math.h"
#include "hotfix/adaptor/feature_interfaces/i_npc_talk_injector.h"
#include "net/manager/msg_sender.h"
#include "net/net_msg_action.h"
#include "npc/manager/i_npc_talk_starter.h"
#include "npc/talk/specific_npc_talk_mgr.h"
#include "proto/npc.pb.h"

class NpcForceTalkProcess;
class SceneObject;

class NpcTalkMgr : public Singleton<NpcTalkMgr>, public IGameModule, public ICheckCanWalk, public INpcTalkStarter {
 public:
  // The finished request's kinds (112002 param1).
  static constexpr std::uint32_t kNormalTalkFinished = 1;
  static constexpr std::uint32_t kDefeatedTalkFinished = 2;
  static constexpr float kForceTalkTimeout = 10.0f;

  enum class eForceTalkState { Idle, Requested, Playing };

  NpcTalkMgr();
  ~NpcTalkMgr() override;

  Event<> OnPreMsgAction;
  Event<std::uint32_t, const pb::MsgNpcTalkRes&> OnNpcTalkedAction;

  void Init() override;
  void Release() override;
  // Forgets a forced-talk request the server has not answered in time.
  void Run() override;
  bool IsCanWalk() override { return forceTalkNpcId == 0; }

  void TalkToNpc(NpcObject& _npcObject, bool _fromClick) override;
  void RegInjector(INpcTalkInjector* _injector);
  void UnRegInjector(INpcTalkInjector* _injector);
  std::vector<NpcTalkItem> GetTalkItems(std::uint32_t _npcId);
  SpecificNpcTalkMgr& GetSpecificNpcMgr() { return specificNpcMgr; }

  // Tells the server that the NPC's ordinary or defeat talk ended, when the NPC's table asks for it.
  void SendTalkFinished(std::uint32_t _npcId, std::uint32_t _npcCfgId, std::uint32_t _kind);

  eForceTalkState GetForceTalkState() const;
  std::uint32_t GetForceTalkNpcId() const { return forceTalkNpcId; }
  std::uint32_t GetForceTalkTriggerId() const { return forceTalkTriggerId; }

  MsgSender sender;

 private:
  void OnNpcTalkRes(NetMsgData _data);
  void OnWalkPostionAction(engine::Vector3 _pos);
  void onNpcCommandResAction(const pb::MsgNpcSelectCommandRes& _res);
  void OnRemoveObjectAction(SceneObject* _object);
  void OnDisConnec();
  void ClearForceTalk();

  std::vector<INpcTalkInjector*> talkInjectorList;
  std::uint32_t forceTalkNpcId = 0;
  std::uint32_t forceTalkTriggerId = 0;
  float forceTalkRequestTime = 0.0f;
  // Counts forced talks, so a finished process forgets only its own.
  std::uint64_t forceTalkSerial = 0;
  std::unique_ptr<NpcForceTalkProcess> forceTalkProcess;
  std::unique_ptr<NpcForceTalkProcess> endedProcess;
  SpecificNpcTalkMgr specificNpcMgr;
  bool initialised = false;
};
