/*
 * Sends talk requests, routes the answers and runs at most one forced talk at a time. An answer
 * goes to the special talks first and reaches the event's listeners only if they decline it. A
 * forced talk moves from a walk step to a command request, then to a process that plays it, and
 * ends back at idle. The NPC id, trigger id, process and serial describe that talk together and
 * are reset in one place. Run must be called every frame for the time-out and for destroying ended
 * processes.
 */
#include "npc/talk/npc_talk_mgr.h"

#include <algorithm>

#include "config/tables/npc_config.h"
#include "core/services/login_events.h"
#include "engine/time/time.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "npc/fight/npc_fight_mgr.h"
#include "npc/manager/npc_mgr.h"
#include "npc/object/npc_config_info.h"
#include "npc/object/npc_scene_object.h"
#include "npc/talk/npc_force_talk_process.h"
#include "npc/talk/npc_talk_content_tool.h"
#include "world/objects/scene_object_mgr.h"
#include "world/walk/walk_mgr.h"

NpcTalkMgr::NpcTalkMgr() = default;
NpcTalkMgr::~NpcTalkMgr() = default;

void NpcTalkMgr::Init() {
  // Without this flag a second Init would subscribe the handlers twice.
  if (initialised) return;
  initialised = true;
  specificNpcMgr.Init();
  WalkMgr::Instance().RegCheckCanWalk(this);
  NetMgr::Instance().RegMsgAction(MSG_NPC_TALK_RES, this, &NpcTalkMgr::OnNpcTalkRes);
  WalkMgr::Instance().OnWalkPostionAction.Add(this, &NpcTalkMgr::OnWalkPostionAction);
  NpcMgr::Instance().OnNpcCommandResAction.Add(this, &NpcTalkMgr::onNpcCommandResAction);
  SceneObjectMgr::Instance().OnRemoveObjectAction.Add(this, &NpcTalkMgr::OnRemoveObjectAction);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &NpcTalkMgr::OnDisConnec);
}

void NpcTalkMgr::Release() {
  if (!initialised) return;
  initialised = false;
  specificNpcMgr.Release();
  // At shutdown another manager may already be gone, so each one is touched only while it still
  // has an instance.
  if (WalkMgr::HasInstance()) {
    WalkMgr::Instance().UnRegCheckCanWalk(this);
    WalkMgr::Instance().OnWalkPostionAction.Remove(this, &NpcTalkMgr::OnWalkPostionAction);
  }
  if (NetMgr::HasInstance()) NetMgr::Instance().UnRegMsgAction(MSG_NPC_TALK_RES, this, &NpcTalkMgr::OnNpcTalkRes);
  if (NpcMgr::HasInstance()) {
    NpcMgr::Instance().OnNpcCommandResAction.Remove(this, &NpcTalkMgr::onNpcCommandResAction);
  }
  if (SceneObjectMgr::HasInstance()) SceneObjectMgr::Instance().OnRemoveObjectAction.Remove(this, &NpcTalkMgr::OnRemoveObjectAction);
  if (LoginEventsHost::HasInstance()) LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &NpcTalkMgr::OnDisConnec);
  // Clearing only parks a playing process for the next Run, so the line after it destroys the
  // process here.
  ClearForceTalk();
  endedProcess.reset();
}

void NpcTalkMgr::Run() {
  // A process parked on an earlier frame has returned from its callback by now, so it can be
  // destroyed.
  endedProcess.reset();
  // Only an unanswered request times out; a playing talk may take as long as the player likes. A
  // request made at 20.0 is dropped on the first frame at or after 30.0.
  if (GetForceTalkState() == eForceTalkState::Requested && engine::Time::time() - forceTalkRequestTime >= kForceTalkTimeout) {
    ClearForceTalk();
  }
}

// The state is derived from the id and the process, so it cannot disagree with them. An id without
// a process means the server has not answered yet.
NpcTalkMgr::eForceTalkState NpcTalkMgr::GetForceTalkState() const {
  if (forceTalkNpcId == 0) return eForceTalkState::Idle;
  return forceTalkProcess ? eForceTalkState::Playing : eForceTalkState::Requested;
}

void NpcTalkMgr::TalkToNpc(NpcObject& _npcObject, bool /*_fromClick*/) {
  _npcObject.StopWalk();
  // An NPC in fight state is fought, not talked to.
  NpcFightMgr& fights = NpcFightMgr::Instance();
  if (fights.IsNpcInFightState(_npcObject.GetID())) {
    // Talking again to the NPC the fight manager already holds starts no second fight, and no talk
    // request goes out either way.
    if (fights.GetNpcObject() != &_npcObject) fights.FightWithNpc(&_npcObject, 0, 0);
    return;
  }
  // Listeners run before the request is sent, so they are done before its answer can arrive.
  OnPreMsgAction.Invoke();
  pb::MsgNpcTalkReq req;
  req.set_npcid(_npcObject.GetID());
  SendMsgThrough(sender, MSG_NPC_TALK_REQ, req);
}

void NpcTalkMgr::RegInjector(INpcTalkInjector* _injector) {
  if (_injector == nullptr || std::find(talkInjectorList.begin(), talkInjectorList.end(), _injector) != talkInjectorList.end()) return;
  talkInjectorList.push_back(_injector);
}

void NpcTalkMgr::UnRegInjector(INpcTalkInjector* _injector) { std::erase(talkInjectorList, _injector); }

std::vector<NpcTalkItem> NpcTalkMgr::GetTalkItems(std::uint32_t _npcId) {
  std::vector<NpcTalkItem> items;
  // The loop runs over a copy, so an injector that registers or unregisters during its call does
  // not invalidate the iteration.
  const std::vector<INpcTalkInjector*> injectors = talkInjectorList;
  for (INpcTalkInjector* injector : injectors) {
    std::optional<std::vector<NpcTalkItem>> list = injector->GetNpcTalkItems(_npcId);
    if (list) items.insert(items.end(), list->begin(), list->end());
  }
  return items;
}

void NpcTalkMgr::SendTalkFinished(std::uint32_t _npcId, std::uint32_t _npcCfgId, std::uint32_t _kind) {
  const NpcConfig* row = NpcConfigMgr::Instance().GetConfig(_npcCfgId);
  if (row == nullptr) return;
  // Any kind but kDefeatedTalkFinished is looked up as an ordinary talk, while the request carries
  // _kind unchanged.
  const eNpcEventTriggerType type = _kind == kDefeatedTalkFinished ? eNpcEventTriggerType::eNETT_NpcDefeatedTalkFinished
                                                                   : eNpcEventTriggerType::eNETT_NpcNormalTalkFinished;
  if (row->GetEvtTriggerCfgByTriggerType({type}).empty()) return;
  pb::MsgNpcTalkFinishedReq req;
  req.set_npcid(_npcId);
  req.set_param1(_kind);
  SendMsgThrough(sender, MSG_NPC_TALK_FINISHED_REQ, req);
}

void NpcTalkMgr::OnNpcTalkRes(NetMsgData _data) {
  const auto res = ParseOrLog<pb::MsgNpcTalkRes>(_data, "npc talk", "talk reply");
  if (!res) return;
  auto* npc = dynamic_cast<NpcObject*>(SceneObjectMgr::Instance().GetObject(eGOT_Npc, res->npcid()));
  if (npc == nullptr) return;
  npc->StopWalk();
  // A true result means the talk was taken, and the event stays silent so that the button
  // container does not open as well.
  if (!specificNpcMgr.CheckAndHandleSpecficNpc(npc, *res)) OnNpcTalkedAction.Invoke(res->npcid(), *res);
}

void NpcTalkMgr::OnWalkPostionAction(engine::Vector3 _pos) {
  // A pending or playing talk keeps its id and start time, so further steps neither restart the
  // time-out nor send again.
  if (forceTalkNpcId != 0) return;
  forceTalkTriggerId = 0;
  for (SceneObject* object : SceneObjectMgr::Instance().GetObjectList(eGOT_Npc)) {
    auto* npc = dynamic_cast<NpcSceneObject*>(object);
    if (npc == nullptr) continue;
    const NpcEventTriggerConfig* row = NpcTalkContentTool::GetNpcForceTalkEventTriggerConfig(npc);
    const NpcConfigInfo* info = npc->GetNpcConfigInfo();
    // NPCs are tried in list order and the first match ends the search, so two overlapping radars
    // give one request.
    if (row == nullptr || info == nullptr || !info->IsInFightRadar(_pos)) continue;
    forceTalkNpcId = npc->GetID();
    forceTalkTriggerId = row->ID;
    forceTalkRequestTime = engine::Time::time();
    ++forceTalkSerial;
    NpcMgr::Instance().UseNpcCommand(forceTalkNpcId, pb::eNCT_ForceTalk, row->ID, 0);
    return;
  }
}

void NpcTalkMgr::onNpcCommandResAction(const pb::MsgNpcSelectCommandRes& _res) {
  if (_res.commandtype() != pb::eNCT_ForceTalk || GetForceTalkState() != eForceTalkState::Requested) return;
  if (_res.npcid() != forceTalkNpcId) return;
  if (_res.errorcode() != 0) {
    ClearForceTalk();
    return;
  }
  // The callback can come late. A talk requested under serial 1 and then cleared leaves the
  // counter at 2, so its callback no longer matches and cannot clear a newer talk.
  const std::uint64_t serial = forceTalkSerial;
  forceTalkProcess = std::make_unique<NpcForceTalkProcess>(forceTalkNpcId, forceTalkTriggerId, [this, serial] {
    if (serial == forceTalkSerial) ClearForceTalk();
  });
  // The process is stored before it runs, so a talk that finishes inside this call can still be
  // parked by ClearForceTalk instead of being destroyed under its own feet.
  forceTalkProcess->Handle();
}

void NpcTalkMgr::OnRemoveObjectAction(SceneObject* _object) {
  if (_object == nullptr || forceTalkNpcId == 0 || _object->GetID() != forceTalkNpcId || _object->GetObjectType() != eGOT_Npc) return;
  // A talk already playing is left to end through its own callback or a disconnect.
  if (GetForceTalkState() == eForceTalkState::Requested) ClearForceTalk();
}

void NpcTalkMgr::OnDisConnec() { ClearForceTalk(); }

// The process may be the caller: it is destroyed on the next frame.
void NpcTalkMgr::ClearForceTalk() {
  forceTalkNpcId = 0;
  forceTalkTriggerId = 0;
  ++forceTalkSerial;
  if (forceTalkProcess) endedProcess = std::move(forceTalkProcess);
}
