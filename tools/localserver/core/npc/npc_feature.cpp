/*
 * Turns the NPC and trigger tables into per-session messages and routes NPC commands to the
 * handlers other features register. The registration function hooks scene entry and leaving to the
 * announcing and withdrawing methods, and installs the one command handler. Used trigger rows live
 * in the database per role. They are read afresh for each status, so a row marked used shows up in
 * the next status sent. No list of announced NPCs is kept per session: the table and the scene id
 * decide it each time.
 */
#include "tools/localserver/core/npc/npc_feature.h"

#include <algorithm>

#include "config/tables/npc_config.h"
#include "engine/log/log.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/walk/walk_feature.h"

namespace {

constexpr std::uint32_t kNpcKind = 1;  // eGOT_Npc

const ConfigTable<uint32_t, NpcPlaceConfig>& Npcs(ServerContext& ctx) {
  return ctx.tables.Get<uint32_t, NpcPlaceConfig>("scene/npc");
}

const ConfigTable<uint32_t, NpcEventTriggerConfig>& TriggerRows(ServerContext& ctx) {
  return ctx.tables.Get<uint32_t, NpcEventTriggerConfig>("scene/npceventtrigger");
}

}  // namespace

void NpcPlaceConfig::LoadByLine(const ConfigLine& _value) {
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  SceneId = GetInt("SceneId");
  Position = GetVector3("Position");
  EyeMeetMusic = GetString("EyeMeetMusic").value_or("");
  const std::vector<float> rect = GetList<float>("FightRadarRect");
  // Either shape counts. A rectangle needs at least four numbers with the third and fourth above
  // zero: {0, 0, 3, 2} gives true, while {0, 0, 3} or {0, 0, 3, 0} gives false unless FightRadar
  // itself is positive.
  HasFightRadar = GetValue<float>("FightRadar").value_or(0.0f) > 0.0f || (rect.size() >= 4 && rect[2] > 0.0f && rect[3] > 0.0f);
  HasFightTalk = !GetLangStrList("FightTalk").empty();
}

void NpcTriggerStore::AddMigrations(ServerDb& db) {
  db.AddMigration("npcs", 1,
                  "CREATE TABLE IF NOT EXISTS npc_used_triggers (role INTEGER NOT NULL, trigger_id INTEGER NOT NULL,"
                  " PRIMARY KEY (role, trigger_id));");
}

void NpcTriggerStore::Use(std::uint64_t role, std::uint32_t triggerId) {
  auto lock = db.Lock();
  // The primary key is (role, trigger_id), so marking the same row twice leaves one record and is
  // not an error.
  ServerDb::Stmt s(db, "INSERT OR IGNORE INTO npc_used_triggers (role, trigger_id) VALUES (?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(triggerId));
  s.Run();
}

std::vector<std::uint32_t> NpcTriggerStore::Used(std::uint64_t role) {
  auto lock = db.Lock();
  // The ascending order is part of the contract: Status runs a binary search over this result.
  ServerDb::Stmt s(db, "SELECT trigger_id FROM npc_used_triggers WHERE role = ? ORDER BY trigger_id");
  s.Bind(1, static_cast<std::int64_t>(role));
  std::vector<std::uint32_t> out;
  while (s.Step()) out.push_back(static_cast<std::uint32_t>(s.Int(0)));
  return out;
}

bool NpcTriggerStore::IsUsed(std::uint64_t role, std::uint32_t triggerId) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT 1 FROM npc_used_triggers WHERE role = ? AND trigger_id = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(triggerId));
  return s.Step();
}

pb::MsgNpcStatusSync ServerNpcs::Status(const Session& session, std::uint32_t tableId) {
  pb::MsgNpcStatusSync status;
  status.set_npcid(ObjectId(tableId));
  status.set_isvisible(true);
  const std::vector<std::uint32_t> used = triggers.Used(session.roleDbid);
  if (used.empty()) return status;
  for (const auto& [id, row] : TriggerRows(ctx)) {
    // The row must belong to this NPC and be in the role's used list. Used rows of other event
    // types than the two below are left out of the status.
    if (row->NpcId != tableId || !std::binary_search(used.begin(), used.end(), row->ID)) continue;
    if (row->EventType == eNpcEventType::eNET_GetItem) status.add_giveitemstate(row->ID);
    if (row->EventType == eNpcEventType::eNET_ForceTalk) status.add_focetalkstate(row->ID);
  }
  return status;
}

void ServerNpcs::EnterScene(Session& session, std::uint32_t sceneId) {
  std::vector<std::uint32_t> shown;
  for (const auto& [id, row] : Npcs(ctx)) {
    if (static_cast<std::uint32_t>(row->SceneId) != sceneId) continue;
    pb::NpcObjectSync sync;
    pb::NpcObject& npc = *sync.mutable_npcobject();
    npc.set_id(ObjectId(row->ID));
    npc.set_cfgid(row->ID);
    npc.set_x(row->Position.x);
    npc.set_y(row->Position.y);
    npc.set_z(row->Position.z);
    session.Send(MSG_NPC_OBJECT_SYNC, sync);
    shown.push_back(row->ID);
  }
  // Statuses go out in a second pass, so every NPC object of the scene is sent before the first
  // status refers to one.
  for (std::uint32_t tableId : shown) session.Send(MSG_NPC_STATUS_SYNC, Status(session, tableId));
}

void ServerNpcs::LeaveScene(Session& session, std::uint32_t sceneId) {
  for (const auto& [id, row] : Npcs(ctx)) {
    if (static_cast<std::uint32_t>(row->SceneId) != sceneId) continue;
    pb::LeaveSync leave;
    leave.set_objecttype(kNpcKind);
    leave.set_objid(ObjectId(row->ID));
    session.Send(MSG_LEAVE_SYNC, leave);
  }
}

const NpcPlaceConfig* ServerNpcs::NpcInScene(const Session& session, std::uint32_t objId) {
  // Stops the unsigned subtraction below from wrapping. Object id 100007 looks up row 7; 100000
  // and anything lower is refused.
  if (objId <= kObjectIdBase) return nullptr;
  const auto* row = Npcs(ctx).Find(objId - kObjectIdBase);
  if (row == nullptr || static_cast<std::uint32_t>((*row)->SceneId) != session.sceneId) return nullptr;
  return row->get();
}

NpcRefusal ServerNpcs::UseCommand(Session& session, const pb::MsgNpcSelectCommandReq& req) {
  const NpcPlaceConfig* npc = NpcInScene(session, req.npcid());
  if (npc == nullptr) {
    ELOG_WARN("localserver: command {} of role {} for NPC {} refused: not an NPC of scene {}", req.commandtype(),
              session.roleDbid, req.npcid(), session.sceneId);
    return NpcRefusal::kNoSuchNpc;
  }
  // Uses find because operator[] would insert an empty function for an unknown type, and calling
  // that throws.
  const auto it = commands.find(req.commandtype());
  if (it == commands.end()) {
    ELOG_WARN("localserver: command {} of role {} for NPC {} refused: no feature carries it out", req.commandtype(),
              session.roleDbid, req.npcid());
    return NpcRefusal::kUnknownCommand;
  }
  return it->second(session, *npc, req);
}

ServerNpcs& RegisterNpcFeature(ServerContext& ctx, WalkHooks& walk) {
  ctx.tables.Declare<uint32_t, NpcEventTriggerConfig>("scene/npceventtrigger");
  ctx.tables.Declare<uint32_t, NpcPlaceConfig>("scene/npc");
  NpcTriggerStore::AddMigrations(ctx.db);
  // The callbacks below capture this object by reference, so it must outlive every one of them.
  ServerNpcs& npcs = ctx.Keep<ServerNpcs>(ctx);
  ctx.onEnterWorld.push_back([&npcs](Session& session) { npcs.EnterScene(session, session.sceneId); });
  walk.onSceneEntered.push_back([&npcs](Session& session, std::uint32_t scene) { npcs.EnterScene(session, scene); });
  walk.onLeaveScene.push_back([&npcs](Session& session, std::uint32_t scene) { npcs.LeaveScene(session, scene); });
  ctx.handlers.Handle<pb::MsgNpcSelectCommandReq>(
      Session::Listener::Gate, MSG_NPC_SELECT_COMMAND_REQ, Needs::InWorld,
      [&npcs](Session& session, const pb::MsgNpcSelectCommandReq& req) {
        pb::MsgNpcSelectCommandRes res;
        res.set_npcid(req.npcid());
        res.set_commandtype(req.commandtype());
        res.set_param1(req.param1());
        res.set_param2(req.param2());
        // Runs before the answer is sent, so whatever the command itself sends to the session
        // precedes the answer.
        const NpcRefusal code = npcs.UseCommand(session, req);
        // Code 1 stands for both kUnknownCommand and kNotOffered, so the client can't tell them
        // apart.
        res.set_errorcode(static_cast<std::uint32_t>(code));
        const auto decides = npcs.answerParam1.find(req.commandtype());
        // A refused command keeps the client's own param1. The row is looked up again after the
        // command ran; if it is no longer found in the session's scene, the echoed value stays
        // too.
        if (code == NpcRefusal::kNone && decides != npcs.answerParam1.end()) {
          if (const NpcPlaceConfig* npc = npcs.NpcInScene(session, req.npcid())) res.set_param1(decides->second(*npc));
        }
        session.Send(MSG_NPC_SELECT_COMMAND_RES, res);
      });
  return npcs;
}
