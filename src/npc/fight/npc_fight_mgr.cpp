/*
 * Runs an NPC battle from its trigger to its end. A walk report finds an NPC by its radar, or a
 * caller names one, and FightWithNpc sends the command; the answer then picks the encounter show,
 * the fight talk or neither, and the end of the battle frees the radar again. fightNpcId marks the
 * NPC in progress and keeps the radar quiet, while isShowNpcFightTalk is what IsCanFight reports
 * on. Every path that sets that flag therefore needs a way to clear it: an answer, a finish
 * callback, the timeout or a disconnect.
 */
#include "npc/fight/npc_fight_mgr.h"

#include <algorithm>
#include <utility>

#include "battle/room/fight_room.h"
#include "config/tables/npc_config.h"
#include "config/tables/scene_config.h"
#include "core/loop/stage_mgr.h"
#include "core/services/login_events.h"
#include "engine/core/object.h"
#include "engine/time/time.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "npc/fight/npc_fight_ports.h"
#include "npc/fight/npc_fight_start_process.h"
#include "npc/manager/npc_mgr.h"
#include "npc/object/npc_config_info.h"
#include "npc/object/npc_scene_object.h"
#include "npc/object/npc_walk_around.h"
#include "npc/talk/npc_talk_content_tool.h"
#include "npc/talk/npc_talk_ui.h"
#include "world/objects/scene_object_mgr.h"
#include "world/walk/walk_mgr.h"

namespace {

// Gives null for an NPC that left the scene, so callers look it up anew by id each time and keep
// no pointer.
NpcSceneObject* FindNpc(std::uint32_t _npcId) {
  if (!SceneObjectMgr::HasInstance()) return nullptr;
  return dynamic_cast<NpcSceneObject*>(SceneObjectMgr::Instance().GetObject(eGOT_Npc, _npcId));
}

}  // namespace

NpcFightMgr::NpcFightMgr() = default;
// Defined here, where NpcFightStartProcess is a complete type: the header only declares it, and
// the unique_ptr member needs its destructor.
NpcFightMgr::~NpcFightMgr() = default;

// Each registration here has its counterpart in Release; add or remove them in pairs.
void NpcFightMgr::Init() {
  if (initialised) return;
  initialised = true;
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_NPC_FIGHT_STATE_SYNC, this, &NpcFightMgr::OnNpcFightStateSync);
  net.RegMsgAction(MSG_NPC_FIGHTINFO_RES, this, &NpcFightMgr::OnNpcFightInfoRes);
  FightMgr::Instance().RegCheckCanFight(this);
  FightMgr::Instance().OnFinishedAction.Add(this, &NpcFightMgr::OnFightFinished);
  WalkMgr::Instance().RegCheckCanWalk(this);
  WalkMgr::Instance().OnWalkPostionAction.Add(this, &NpcFightMgr::OnWalkPostionAction);
  NpcMgr::Instance().OnNpcCommandResAction.Add(this, &NpcFightMgr::OnNpcCommandResAction);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &NpcFightMgr::OnDisConnec);
}

void NpcFightMgr::Release() {
  if (!initialised) return;
  initialised = false;
  if (NetMgr::HasInstance()) {
    NetMgr::Instance().UnRegMsgAction(MSG_NPC_FIGHT_STATE_SYNC, this, &NpcFightMgr::OnNpcFightStateSync);
    NetMgr::Instance().UnRegMsgAction(MSG_NPC_FIGHTINFO_RES, this, &NpcFightMgr::OnNpcFightInfoRes);
  }
  if (FightMgr::HasInstance()) {
    FightMgr::Instance().UnRegCheckCanFight(this);
    FightMgr::Instance().OnFinishedAction.Remove(this, &NpcFightMgr::OnFightFinished);
  }
  if (WalkMgr::HasInstance()) {
    WalkMgr::Instance().UnRegCheckCanWalk(this);
    WalkMgr::Instance().OnWalkPostionAction.Remove(this, &NpcFightMgr::OnWalkPostionAction);
  }
  if (NpcMgr::HasInstance()) NpcMgr::Instance().OnNpcCommandResAction.Remove(this, &NpcFightMgr::OnNpcCommandResAction);
  if (LoginEventsHost::HasInstance()) LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &NpcFightMgr::OnDisConnec);
  // Destroying the process stops its flash and gives back its hold on the NPC's walk, which
  // ClearFight does not do.
  startProcess.reset();
  ClearFight();
}

void NpcFightMgr::Run() {
  // An unanswered command holds battles back only so long.
  if (commandSentAt && engine::Time::time() - *commandSentAt >= kCommandTimeout) ClearFight();
}

void NpcFightMgr::FightWithNpc(NpcObject* _fightNpcObj, std::uint32_t _unParam1, std::uint32_t _unParam2) {
  if (_fightNpcObj == nullptr || FightMgr::Instance().IsInFight()) return;
  // A repeated tap on the same NPC sends no second command while the first is in progress.
  if (fightNpcId && *fightNpcId == _fightNpcObj->GetID()) return;
  // Nothing is sent on the battle stage, so nothing waits for an answer.
  if (StageMgr::Instance().GetCurrentGameStage() == eGS_Fight) return;
  fightNpcId = _fightNpcObj->GetID();
  // Set before the command goes out, so IsCanFight refuses other battles from here until the
  // answer or the end of the show.
  isShowNpcFightTalk = true;
  commandSentAt = engine::Time::time();
  _fightNpcObj->StopWalk();
  NpcMgr::Instance().UseNpcCommand(_fightNpcObj->GetID(), pb::eNCT_Fight, _unParam1, _unParam2);
}

void NpcFightMgr::NpcFightStateReq(std::uint32_t _npcId) {
  pb::MsgNpcFightStateReq req;
  req.set_npcid(_npcId);
  SendMsgThrough(sender, MSG_NPC_FIGHT_STATE_REQ, req);
}

// The pointer reaches into the dictionary: the next record of that NPC overwrites what it points
// to, and a disconnect leaves it dangling.
const pb::MsgNpcFightInfoRes* NpcFightMgr::GetFightInfoRes(std::uint32_t _npcCfgId) const {
  const auto it = msgNpcFightInfoDict.find(_npcCfgId);
  return it == msgNpcFightInfoDict.end() ? nullptr : &it->second;
}

bool NpcFightMgr::IsNpcInFightState(std::uint32_t _npcId) const {
  return std::find(fightNpcList.begin(), fightNpcList.end(), _npcId) != fightNpcList.end();
}

NpcObject* NpcFightMgr::GetNpcObject() const { return fightNpcId ? FindNpc(*fightNpcId) : nullptr; }

// prevNpcId keeps an NPC from triggering again while the player still stands in its radar. After a
// battle with NPC 7 the search skips 7; the first report outside its radar, with no other NPC
// found, resets the id, and stepping back in can trigger it again.
void NpcFightMgr::OnWalkPostionAction(engine::Vector3 _pos) {
  if (fightNpcId) return;
  const SceneConfig* scene = WalkMgr::Instance().GetSceneConfig();
  if (scene == nullptr) return;
  if (scene->RegionType == eRegionLogicType::eRLT_Gym && !NpcFightPorts::Instance().IsInGym()) return;
  if (NpcObject* npc = FindRadarNpc(_pos)) {
    prevNpcId = npc->GetID();
    FightWithNpc(npc, 0, 0);
    return;
  }
  if (!prevNpcId) return;
  NpcSceneObject* prev = FindNpc(*prevNpcId);
  const NpcConfigInfo* info = prev != nullptr ? prev->GetNpcConfigInfo() : nullptr;
  // An NPC that left the scene is forgotten too, since it has no radar to step out of.
  if (info == nullptr || !info->IsInFightRadar(_pos)) prevNpcId.reset();
}

NpcObject* NpcFightMgr::FindRadarNpc(engine::Vector3 _pos) const {
  // Kept apart from the id so that the 0 of value_or is not taken for an NPC to skip.
  const bool skipPrev = prevNpcId.has_value();
  const std::uint32_t prev = prevNpcId.value_or(0);
  for (const RadarEntry& entry : RadarList()) {
    if (skipPrev && entry.id == prev) continue;
    // The radar first: the fight-state list is searched only for the few NPCs whose radar holds the point.
    if (entry.info->IsInFightRadar(_pos) && IsNpcInFightState(entry.id)) return entry.npc;
  }
  return nullptr;
}

// The entries hold raw pointers that are good only while both counters stand still, so fetch the
// list for each search and do not keep it across calls that may destroy objects.
const std::vector<NpcFightMgr::RadarEntry>& NpcFightMgr::RadarList() const {
  const SceneObjectMgr& objects = SceneObjectMgr::Instance();
  if (radarMapVersion == objects.GetVersion() && radarDestructions == engine::Object::Destructions()) return radarList;
  radarList.clear();
  if (const SceneObjectMgr::ObjectMap* map = objects.GetAllObjects(eGOT_Npc)) {
    for (const auto& [id, object] : *map) {
      auto* npc = dynamic_cast<NpcSceneObject*>(object.get());
      const NpcConfigInfo* info = npc != nullptr ? npc->GetNpcConfigInfo() : nullptr;
      if (info != nullptr) radarList.push_back({npc->GetID(), npc, info});
    }
  }
  radarMapVersion = objects.GetVersion();
  radarDestructions = engine::Object::Destructions();
  return radarList;
}

void NpcFightMgr::OnNpcFightStateSync(NetMsgData _data) {
  const auto sync = ParseOrLog<pb::MsgNpcFightStateSync>(_data, "npc fight", "fight state push");
  if (!sync) return;
  // The list holds an id at most once: a repeated push adds nothing, so one erase is enough to
  // take the NPC out.
  const auto it = std::find(fightNpcList.begin(), fightNpcList.end(), sync->npcid());
  if (!sync->isfightstate()) {
    if (it != fightNpcList.end()) fightNpcList.erase(it);
  } else if (it == fightNpcList.end()) {
    fightNpcList.push_back(sync->npcid());
  }
}

void NpcFightMgr::OnNpcFightInfoRes(NetMsgData _data) {
  auto res = ParseOrLog<pb::MsgNpcFightInfoRes>(_data, "npc fight", "fight info reply");
  if (!res) return;
  // The key is read before the assignment moves the record, and the record is stored before the
  // event, so listeners already find the new one.
  msgNpcFightInfoDict[res->npccfgid()] = std::move(*res);
  OnNpcFightInfoAction.Invoke();
}

// param1 chooses what follows: 1 plays nothing and lifts the hold at once, 0 runs the encounter
// show, and any other value plays the fight talk. An NPC missing from the scene counts like 1.
void NpcFightMgr::OnNpcCommandResAction(const pb::MsgNpcSelectCommandRes& _res) {
  if (_res.commandtype() != pb::eNCT_Fight || !fightNpcId) return;
  // Stops the timeout: from here a long show or talk is ended by its own finish, not by Run.
  commandSentAt.reset();
  if (_res.errorcode() != 0) {
    // A refused NPC leaves the list, or the radar could pick it again.
    std::erase(fightNpcList, _res.npcid());
    ClearFight();
    return;
  }
  NpcSceneObject* npc = FindNpc(*fightNpcId);
  if (_res.param1() == 1 || npc == nullptr) {
    isShowNpcFightTalk = false;
    return;
  }
  isShowNpcFightTalk = true;
  const std::uint64_t serial = ++talkSerial;
  if (_res.param1() == 0) {
    // The callback only clears the flag and must not reset startProcess, which is still running
    // its own method at that moment. A finished process stays until the next one or Release.
    startProcess = std::make_unique<NpcFightStartProcess>(npc->GetID(), [this, serial] {
      if (serial == talkSerial) isShowNpcFightTalk = false;
    });
    // Must follow the assignment, which destroys the previous process: its destructor switches the
    // flash off and would also stop a new one on the same model.
    startProcess->Handle();
    return;
  }
  StartFightTalk(*npc);
}

void NpcFightMgr::StartFightTalk(NpcObject& _npc) {
  auto* npc = dynamic_cast<NpcSceneObject*>(&_npc);
  const std::uint32_t npcId = _npc.GetID();
  if (npc != nullptr && npc->GetWalkAround() != nullptr) {
    npc->GetWalkAround()->AddTalkIntegeterValue(NpcFightStartProcess::kWalkKey);
    talkPaused = true;
  }
  const std::uint64_t serial = talkSerial;
  // Holds the id because the NPC may leave during the talk. The walk hold is returned before the
  // serial is compared, so a talk cut off by a disconnect still lets its NPC walk when it
  // finishes.
  const auto finish = [this, serial, npcId] {
    if (talkPaused) {
      talkPaused = false;
      if (NpcSceneObject* held = FindNpc(npcId)) {
        if (held->GetWalkAround() != nullptr) held->GetWalkAround()->SubTalkIntegeterValue(NpcFightStartProcess::kWalkKey);
      }
    }
    if (serial == talkSerial) isShowNpcFightTalk = false;
  };
  NpcTalkUI* ui = NpcTalkUI::Instance();
  const auto lines = NpcTalkContentTool::GetNpcTalkContent(&_npc, eNpcEventType::eNET_FightTalk);
  // Without a talk screen, or with no lines and nothing queued, finish is run here; otherwise the
  // flag would stay set and keep refusing battles.
  if (ui == nullptr || (!ui->Talk(&_npc, lines, finish) && lines.empty())) finish();
}

void NpcFightMgr::OnFightFinished(FightRoom* _room, const pb::FightFinished& /*_finished*/) {
  if (_room == nullptr || _room->GetFightRoomType() != eFightRoomType::eFRT_Npc || !fightNpcId) return;
  NpcSceneObject* npc = FindNpc(*fightNpcId);
  if (npc == nullptr) {
    // Its NPC left the scene during the battle: there is nothing to ask of it, but the radar runs again.
    std::erase(fightNpcList, *fightNpcId);
    ClearFight();
    return;
  }
  const NpcConfig* roomNpc = _room->GetNpcConfig();
  const NpcConfig* mine = npc != nullptr ? npc->GetNpcConfig() : nullptr;
  // A battle against an NPC of another config row is not the one in progress here and leaves its
  // state as it is.
  if (roomNpc == nullptr || mine == nullptr || roomNpc->ID != mine->ID) return;
  const std::uint32_t id = *fightNpcId;
  NpcFightStateReq(id);
  // Dropped without waiting for the server; a later fight-state push can add it again.
  std::erase(fightNpcList, id);
  fightNpcId.reset();
  commandSentAt.reset();
}

void NpcFightMgr::OnDisConnec() {
  fightNpcList.clear();
  msgNpcFightInfoDict.clear();
  ClearFight();
}

void NpcFightMgr::ClearFight() {
  fightNpcId.reset();
  isShowNpcFightTalk = false;
  commandSentAt.reset();
  // Makes finishes still under way outdated: a show started with serial 4 compares it with 5 and
  // leaves the flag alone, which may by then belong to a newer command.
  ++talkSerial;
}
