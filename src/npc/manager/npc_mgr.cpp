/*
 * Sends the NPC features' requests, turns the server's replies into typed events, and runs
 * tap-to-talk. Init registers the handlers and Release removes the same set, so the two must be
 * changed together. A reply goes through its handler to Raise, which parses it and invokes the
 * matching event. A tap stores the NPC's id in targetNpcId, then either hands over at once or
 * starts a walk whose end comes back to OnWalkFinished. GetTargetObject looks the id up anew on
 * each call, so an NPC removed meanwhile reads as null.
 */
#include "npc/manager/npc_mgr.h"

#include "config/tables/npc_config.h"
#include "config/tables/npc_fight_config.h"
#include "core/loop/stage_mgr.h"
#include "core/loop/target_scene_object_mgr.h"
#include "core/services/login_events.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "world/objects/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_hosts.h"

namespace {

// T comes from the event's type, which ties each handler to the right message class. A reply that
// does not parse raises nothing, so listeners see parsed messages only.
template <class T>
void Raise(const Event<const T&>& _event, NetMsgData _data, const char* _what) {
  const auto msg = ParseOrLog<T>(_data, "NpcMgr", _what);
  if (msg) _event.Invoke(*msg);
}

// The row's range counts only strictly above 0.1: 0.1 gives the caller's default, 0.2 gives 0.2.
// One TalkRange column thus serves both the talk and the quest range, which differ in their
// defaults.
float RowRange(const NpcObject& _npc, float _default) {
  const NpcConfig* row = _npc.GetNpcConfig();
  return row != nullptr && row->TalkRange > NpcMgr::kMinRowRange ? row->TalkRange : _default;
}

// Until the talk manager takes the hand-over, the NPC is named in the log.
class LoggingTalkStarter final : public INpcTalkStarter {
 public:
  void TalkToNpc(NpcObject& _npc, bool _fromClick) override {
    const NpcConfig* row = _npc.GetNpcConfig();
    ELOG_INFO("NpcMgr: talk to NPC {} ({} {}), from a tap {}", _npc.GetID(), row != nullptr ? row->ID : 0u,
              row != nullptr ? row->Name.value_or("") : std::string(), _fromClick);
  }
};

}  // namespace

// A second call without a Release between does nothing, so no handler is registered twice.
void NpcMgr::Init() {
  if (initialised) return;
  initialised = true;
  npcObjMgr.Init();
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &NpcMgr::OnDisConnec);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_NPC_SELECT_COMMAND_RES, this, &NpcMgr::OnNpcCommandRes);
  net.RegMsgAction(MSG_NPC_STORE_BUY_RES, this, &NpcMgr::OnNpcStoreBuyRes);
  net.RegMsgAction(MSG_NPC_STYLISH_STORE_BUY_RES, this, &NpcMgr::OnNpcStylishBuyRes);
  net.RegMsgAction(MSG_NPC_FIGHTINFO_RES, this, &NpcMgr::OnNpcFightRes);
  net.RegMsgAction(MSG_NPC_AUTOFIGHT_RES, this, &NpcMgr::OnNpcAutoFightRes);
  net.RegMsgAction(MSG_NPC_MAP_NPC_RES, this, &NpcMgr::OnNpcMapNpcRes);
  net.RegMsgAction(MSG_NPC_BUYFIGHTCNT_RES, this, &NpcMgr::OnNpcBuyFightCntRes);
  TargetSceneObjectMgr& target = TargetSceneObjectMgr::Instance();
  target.OnClickedEmptyAction.Add(this, &NpcMgr::OnClickedEmptyAction);
  target.OnSelectedTargetAction.Add(this, &NpcMgr::OnSelectedTargetAction);
  SceneObjectMgr::Instance().OnRemoveObjectAction.Add(this, &NpcMgr::OnRemoveObjectAction);
}

void NpcMgr::Run() { npcObjMgr.Run(); }

// Can be followed by another Init. The talk starter is kept, so whoever set it must reset it
// before destroying it.
void NpcMgr::Release() {
  if (!initialised) return;
  initialised = false;
  npcObjMgr.Release();
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &NpcMgr::OnDisConnec);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_NPC_SELECT_COMMAND_RES, this, &NpcMgr::OnNpcCommandRes);
  net.UnRegMsgAction(MSG_NPC_STORE_BUY_RES, this, &NpcMgr::OnNpcStoreBuyRes);
  net.UnRegMsgAction(MSG_NPC_STYLISH_STORE_BUY_RES, this, &NpcMgr::OnNpcStylishBuyRes);
  net.UnRegMsgAction(MSG_NPC_FIGHTINFO_RES, this, &NpcMgr::OnNpcFightRes);
  net.UnRegMsgAction(MSG_NPC_AUTOFIGHT_RES, this, &NpcMgr::OnNpcAutoFightRes);
  net.UnRegMsgAction(MSG_NPC_MAP_NPC_RES, this, &NpcMgr::OnNpcMapNpcRes);
  net.UnRegMsgAction(MSG_NPC_BUYFIGHTCNT_RES, this, &NpcMgr::OnNpcBuyFightCntRes);
  TargetSceneObjectMgr& target = TargetSceneObjectMgr::Instance();
  target.OnClickedEmptyAction.Remove(this, &NpcMgr::OnClickedEmptyAction);
  target.OnSelectedTargetAction.Remove(this, &NpcMgr::OnSelectedTargetAction);
  SceneObjectMgr::Instance().OnRemoveObjectAction.Remove(this, &NpcMgr::OnRemoveObjectAction);
  targetNpcId.reset();
}

// The stage test sits here so that the overload taking a subject is covered too, as it sends
// through this one.
void NpcMgr::UseNpcCommand(std::uint32_t _npcId, pb::eNpcCommandType _commandType, std::uint32_t _unParam1,
                           std::uint32_t _unParam2) {
  if (StageMgr::Instance().GetCurrentGameStage() == eGS_Fight) return;
  pb::MsgNpcSelectCommandReq req;
  req.set_npcid(_npcId);
  req.set_commandtype(static_cast<std::uint32_t>(_commandType));
  req.set_param1(_unParam1);
  req.set_param2(_unParam2);
  SendMsgThrough(sender, MSG_NPC_SELECT_COMMAND_REQ, req);
}

void NpcMgr::UseNpcCommand(std::uint32_t _npcId, pb::eNpcCommandType _commandType, const NpcCommandSubject& _subject) {
  const std::optional<NpcCommandParams> params = NpcCommandParamsOf(static_cast<std::uint32_t>(_commandType), _subject);
  if (!params) return;
  UseNpcCommand(_npcId, _commandType, params->param1, params->param2);
}

// The answer arrives through OnNpcFightResAction, not as a return value.
void NpcMgr::RequireNpcFightInfo(std::uint32_t _npcCfgId) {
  pb::MsgNpcFightInfoReq req;
  req.set_npccfgid(_npcCfgId);
  SendMsgThrough(sender, MSG_NPC_FIGHTINFO_REQ, req);
}

// Sends without running NpcFightTool::CheckCanFightNpc. A caller that wants those gates and their
// hints has to run it first.
void NpcMgr::SweepReq(const NpcFightConfig& _npcFightCfg, bool _isTen) {
  pb::MSgNpcAutoFightReq req;
  req.set_npccfgid(_npcFightCfg.NpcId);
  req.set_diffcultytype(_npcFightCfg.Difficulty);
  req.set_isten(_isTen);
  SendMsgThrough(sender, MSG_NPC_AUTOFIGHT_REQ, req);
}

void NpcMgr::RequireNpcMapNpc(std::uint32_t _mapId) {
  pb::MsgNpcMapNpcReq req;
  req.set_mapid(_mapId);
  SendMsgThrough(sender, MSG_NPC_MAP_NPC_REQ, req);
}

void NpcMgr::BuyFightCnt(std::uint32_t _npcCfgId) {
  pb::MsgNpcBuyFightCntReq req;
  req.set_npccfgid(_npcCfgId);
  SendMsgThrough(sender, MSG_NPC_BUYFIGHTCNT_REQ, req);
}

void NpcMgr::OnNpcCommandRes(NetMsgData _data) { Raise(OnNpcCommandResAction, _data, "command reply"); }
void NpcMgr::OnNpcStoreBuyRes(NetMsgData _data) { Raise(OnNpcStoreBuyResAction, _data, "store purchase reply"); }
void NpcMgr::OnNpcStylishBuyRes(NetMsgData _data) { Raise(OnNpcStylishBuyResAction, _data, "fashion purchase reply"); }
void NpcMgr::OnNpcFightRes(NetMsgData _data) { Raise(OnNpcFightResAction, _data, "fight reply"); }
void NpcMgr::OnNpcAutoFightRes(NetMsgData _data) { Raise(OnNpcAutoFightResAction, _data, "auto fight reply"); }
void NpcMgr::OnNpcMapNpcRes(NetMsgData _data) { Raise(OnNpcMapNpcResAction, _data, "map NPC list"); }
void NpcMgr::OnNpcBuyFightCntRes(NetMsgData _data) { Raise(OnNpcBuyFightCntResAction, _data, "fight count purchase reply"); }

SceneObject* NpcMgr::GetTargetObject() const {
  if (!targetNpcId) return nullptr;
  return SceneObjectMgr::Instance().GetObject(eGOT_Npc, *targetNpcId);
}

// Both heights are set to 0, so only ground distance counts. The border is included: at a range of
// 3, exactly 3 is in range.
bool NpcMgr::IsInTalkRange() {
  auto* npc = dynamic_cast<NpcObject*>(GetTargetObject());
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (npc == nullptr || npc->GetObjectType() != eGOT_Npc || player == nullptr) return false;
  engine::Vector3 a = player->GetPosition();
  engine::Vector3 b = npc->GetPosition();
  a.y = 0.0f;
  b.y = 0.0f;
  return engine::Vector3::Distance(a, b) <= RowRange(*npc, kDefaultTalkRange);
}

// Moving the NPC to the player's height has the same effect as dropping the height. Here the
// border is excluded: at a range of 3, 2.9 passes and 3 does not.
bool NpcMgr::IsInQuestRange(NpcObject* _npc, SceneObject* _player) {
  if (_npc == nullptr || _player == nullptr) return false;
  const engine::Vector3 p = _player->GetPosition();
  engine::Vector3 n = _npc->GetPosition();
  n.y = p.y;
  return engine::Vector3::Distance(n, p) < RowRange(*_npc, kDefaultQuestRange);
}

// An NPC that is not in the scene, or a missing player object, gives false through the null test
// of IsInQuestRange.
bool NpcMgr::IsTalkNpcInRankge(std::uint32_t _npcCfgId) {
  return IsInQuestRange(SceneObjectMgr::Instance().GetNpcObjectByCfgId(_npcCfgId), WalkHosts::Instance().GetPlayerObject());
}

void NpcMgr::OnSelectedTargetAction(SceneObject* _object, engine::Vector3 _point) {
  // This must come before the reset: a tap during a walk is ignored and the walk keeps its target.
  if (AutoWalkMgr::Instance().IsAutoWalk()) return;
  targetNpcId.reset();
  if (_object == nullptr || _object->GetObjectType() != eGOT_Npc) return;
  // Set before the range test, because IsInTalkRange finds its NPC through this id.
  targetNpcId = _object->GetID();
  if (IsInTalkRange()) {
    OnWalkFinished(true, true);
    return;
  }
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (player == nullptr) {
    targetNpcId.reset();
    return;
  }
  // The point 0.3 short of the tap on the line from the player, at the NPC's height.
  const engine::Vector3 from = player->GetPosition();
  // With the player at the origin and a tap at (10, 1, 0) the gap is about 10.05 long, so the
  // goal's x is 10 - 0.3 * 10 / 10.05, about 9.70. A gap of 0.3 or less keeps the player's own
  // position, which also avoids normalising a zero vector.
  const engine::Vector3 gap = _point - from;
  engine::Vector3 goal = from;
  if (gap.magnitude() > kWalkShortBy) goal = _point - gap.normalized() * kWalkShortBy;
  goal.y = _object->GetPosition().y;
  AutoWalkMgr::Instance().WalkToCurScenePosition(goal, [this](bool _finished, bool _fromClick) { OnWalkFinished(_finished, _fromClick); });
}

// The range at the end of the walk decides, not the finished flag. A target that was cleared or
// has left the scene gives a null npc, and nothing is talked to.
void NpcMgr::OnWalkFinished(bool /*_finished*/, bool _fromClick) {
  auto* npc = dynamic_cast<NpcObject*>(GetTargetObject());
  const bool talk = npc != nullptr && IsInTalkRange();
  // After the range test, which needs the id, and before the hand-over, so that a target chosen
  // while the talk starts is not wiped.
  targetNpcId.reset();
  if (talk) HandOver(*npc, _fromClick);
}

void NpcMgr::HandOver(NpcObject& _npc, bool _fromClick) {
  static LoggingTalkStarter standIn;
  INpcTalkStarter& starter = talkStarter != nullptr ? *talkStarter : standIn;
  starter.TalkToNpc(_npc, _fromClick);
}

// Drops only the target: a walk under way goes on and ends without a talk.
void NpcMgr::OnClickedEmptyAction() { targetNpcId.reset(); }

void NpcMgr::OnRemoveObjectAction(SceneObject* _object) {
  // The type is compared as well, because scene objects are looked up by type and id together.
  if (_object != nullptr && targetNpcId && _object->GetObjectType() == eGOT_Npc && _object->GetID() == *targetNpcId) {
    targetNpcId.reset();
  }
}

// The handlers stay registered, unlike in Release, so pushes after a new login are still received.
void NpcMgr::OnDisConnec() { npcObjMgr.Clear(); }
