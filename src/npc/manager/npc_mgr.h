#pragma once
// The game module between the NPC features and the server: it owns the NPC object manager, sends
// the NPC requests (commands, battle information, sweeps, battle-attempt purchases, a map's NPC
// list), raises every NPC answer as an event, and runs tap-to-talk: a tap on an NPC walks the
// player up to it and hands it to the talk starter. The tapped NPC is held by object id, so a
// removal under a walk leaves nothing dangling. Main thread only.
#include <cstdint>
#include <optional>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "engine/core/math.h"
#include "net/manager/msg_sender.h"
#include "net/net_msg_action.h"
#include "npc/manager/i_npc_talk_starter.h"
#include "npc/manager/npc_object_mgr.h"
#include "proto/npc.pb.h"
#include "proto/readers/npc_command_params.h"

class NpcFightConfig;
class NpcObject;
class SceneObject;

class NpcMgr : public Singleton<NpcMgr>, public IGameModule {
 public:
  // Talk range of a tapped NPC whose row gives none above 0.1; the quest range's the same way.
  static constexpr float kDefaultTalkRange = 1.8f;
  static constexpr float kDefaultQuestRange = 4.0f;
  static constexpr float kMinRowRange = 0.1f;
  // The walk up to a tapped NPC stops this short of the tap's point.
  static constexpr float kWalkShortBy = 0.3f;

  Event<const pb::MsgNpcSelectCommandRes&> OnNpcCommandResAction;
  Event<const pb::MsgNpcStoreBuyRes&> OnNpcStoreBuyResAction;
  Event<const pb::MsgNpcStylishStoreBuyRes&> OnNpcStylishBuyResAction;
  Event<const pb::MsgNpcFightInfoRes&> OnNpcFightResAction;
  Event<const pb::MSgNpcAutoFightRes&> OnNpcAutoFightResAction;
  Event<const pb::MsgNpcMapNpcRes&> OnNpcMapNpcResAction;
  Event<const pb::MsgNpcBuyFightCntRes&> OnNpcBuyFightCntResAction;

  void Init() override;
  void Run() override;
  void Release() override;

  // Nothing is sent on the battle stage.
  void UseNpcCommand(std::uint32_t _npcId, pb::eNpcCommandType _commandType, std::uint32_t _unParam1, std::uint32_t _unParam2);
  // The parameters from what the command names; nothing for a command that is never sent.
  void UseNpcCommand(std::uint32_t _npcId, pb::eNpcCommandType _commandType, const NpcCommandSubject& _subject);
  void RequireNpcFightInfo(std::uint32_t _npcCfgId);
  void SweepReq(const NpcFightConfig& _npcFightCfg, bool _isTen);
  void RequireNpcMapNpc(std::uint32_t _mapId);
  void BuyFightCnt(std::uint32_t _npcCfgId);

  NpcObjectMgr& GetNpcObjectMgr() { return npcObjMgr; }
  // Whether the player stands in quest range of the scene's NPC of that table id.
  bool IsTalkNpcInRankge(std::uint32_t _npcCfgId);
  // Talk range of the tapped NPC: ground distance not above the row's range (1.8 by default).
  bool IsInTalkRange();
  // Quest range: distance at the player's height strictly below the row's range (4 by default).
  static bool IsInQuestRange(NpcObject* _npc, SceneObject* _player);
  // The tapped NPC the player walks to; none once it has left the scene.
  SceneObject* GetTargetObject() const;

  // Null returns to the stand-in, which logs the NPC.
  void SetTalkStarter(INpcTalkStarter* _starter) { talkStarter = _starter; }
  bool HasTalkStarter() const { return talkStarter != nullptr; }

  MsgSender sender;

 private:
  void OnSelectedTargetAction(SceneObject* _object, engine::Vector3 _point);
  void OnWalkFinished(bool _finished, bool _fromClick);
  void OnClickedEmptyAction();
  void OnRemoveObjectAction(SceneObject* _object);
  void OnDisConnec();
  void HandOver(NpcObject& _npc, bool _fromClick);

  void OnNpcCommandRes(NetMsgData _data);
  void OnNpcStoreBuyRes(NetMsgData _data);
  void OnNpcStylishBuyRes(NetMsgData _data);
  void OnNpcFightRes(NetMsgData _data);
  void OnNpcAutoFightRes(NetMsgData _data);
  void OnNpcMapNpcRes(NetMsgData _data);
  void OnNpcBuyFightCntRes(NetMsgData _data);

  NpcObjectMgr npcObjMgr;
  std::optional<std::uint32_t> targetNpcId;
  INpcTalkStarter* talkStarter = nullptr;
  bool initialised = false;
};
