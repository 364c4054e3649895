/*
 * Announces a scene's pets to a session, withdraws them again, and answers talk and fight requests
 * about them. Registration ties this to the server's hooks: entering the world or a scene
 * announces, leaving withdraws, and a level change sends the fight states again. Both requests
 * first resolve the object id through RowInScene, so a pet outside the session's scene is turned
 * down before anything is counted or started. Battles themselves are left to the hooks of the
 * battle road.
 */
#include "tools/localserver/core/scene_pet/scene_pet_feature.h"

#include "config/tables/scene_config.h"
#include "engine/log/log.h"
#include "proto/scene_pet.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/walk/walk_feature.h"

namespace {

constexpr std::uint32_t kScenePetKind = 2;  // eGOT_ScenePet
constexpr std::uint32_t kFightCommand = 1;  // eSPCT_Fight

const ConfigTable<uint32_t, ScenePetConfig>& Rows(ServerContext& ctx) {
  // The key type, row type and name must match the Declare call in RegisterScenePetFeature.
  return ctx.tables.Get<uint32_t, ScenePetConfig>("scene/scenepet");
}

}  // namespace

// The limit is inclusive: with a limit of 5, level 4 does not fight and level 5 does. A row with
// IsFight off never fights, whatever the level.
bool ServerScenePets::Fights(const ScenePetConfig& row, std::uint32_t level) {
  return row.IsFight && level >= row.FightPlayerLevelLimit;
}

std::uint32_t ServerScenePets::Level(const Session& session) {
  const auto role = ctx.roles.FindByDbid(session.roleDbid);
  // A role that is not found counts as level 1, so callers need no failure path.
  return role ? role->level : 1u;
}

void ServerScenePets::EnterScene(Session& session, std::uint32_t sceneId) {
  const std::uint32_t level = Level(session);
  for (const auto& [id, row] : Rows(ctx)) {
    if (static_cast<std::uint32_t>(row->SceneId) != sceneId) continue;
    // The store hands out the same id for a scene and row each time, which is why LeaveScene can
    // name the object again without any list kept per session.
    const std::uint32_t objId = store.ObjectId(sceneId, row->ID);
    pb::MsgScenePetObjectSync sync;
    pb::MsgScenePetObject& pet = *sync.mutable_scenepetobject();
    pet.set_id(objId);
    pet.set_scenepetid(row->ID);
    // The message field is a float, hence the cast of the species id.
    pet.set_petcfgid(static_cast<float>(row->PetId));
    pet.set_x(row->Position.x);
    pet.set_y(row->Position.y);
    pet.set_z(row->Position.z);
    pet.set_rotationy(row->Rotation.y);
    pet.set_scale(row->Scale.x);
    // Only the first line is sent. The check is needed because front() on an empty container is
    // undefined.
    if (!row->Talk.empty()) pet.set_talkcontent(row->Talk.front());
    session.Send(MSG_SCENEPET_OBJECT_SYNC, sync);
    // Status and fight state carry just the object id, so they follow the record that introduces
    // it.
    pb::MsgScenePetStatusSync status;
    status.set_objid(objId);
    status.set_isvisible(true);
    session.Send(MSG_SCENEPET_STATUS_SYNC, status);
    pb::MsgScenePetFightStateRes state;
    state.set_objid(objId);
    state.set_isfightstate(Fights(*row, level));
    session.Send(MSG_SCENEPET_FIGHTSTATE_RES, state);
  }
}

void ServerScenePets::LeaveScene(Session& session, std::uint32_t sceneId) {
  for (const auto& [id, row] : Rows(ctx)) {
    // Compares with the scene passed in, not session.sceneId, so the result does not depend on
    // whether the session has already moved on.
    if (static_cast<std::uint32_t>(row->SceneId) != sceneId) continue;
    pb::LeaveSync leave;
    leave.set_objecttype(kScenePetKind);
    leave.set_objid(store.ObjectId(sceneId, row->ID));
    session.Send(MSG_LEAVE_SYNC, leave);
  }
}

void ServerScenePets::PushFightStates(Session& session) {
  const std::uint32_t level = Level(session);
  // Sends the state of every pet in the scene, including those whose answer is the same as before
  // the level change.
  for (const auto& [id, row] : Rows(ctx)) {
    if (static_cast<std::uint32_t>(row->SceneId) != session.sceneId) continue;
    pb::MsgScenePetFightStateRes state;
    state.set_objid(store.ObjectId(session.sceneId, row->ID));
    state.set_isfightstate(Fights(*row, level));
    session.Send(MSG_SCENEPET_FIGHTSTATE_RES, state);
  }
}

const ScenePetConfig* ServerScenePets::RowInScene(const Session& session, std::uint32_t objId) {
  const auto found = store.Find(objId);
  if (!found || found->second != session.sceneId) return nullptr;
  const auto* row = Rows(ctx).Find(found->first);
  // The id's stored scene and the row's present scene are both checked, because ids outlive a
  // restart while the table may change. If row 2 had an id in scene 102 and now sits in 101, the
  // old id finds no pet.
  if (row == nullptr || static_cast<std::uint32_t>((*row)->SceneId) != session.sceneId) return nullptr;
  // The table keeps ownership; callers only borrow the row.
  return row->get();
}

void ServerScenePets::Talk(Session& session, std::uint32_t objId) {
  if (RowInScene(session, objId) == nullptr) {
    ELOG_WARN("localserver: talk of role {} to scene pet {} refused: not in its scene", session.roleDbid, objId);
    // Object 0 is no scene pet: the screen opens no talk.
    pb::MsgScenePetTalkRes res;
    res.set_objid(0);
    session.Send(MSG_SCENEPET_TALK_RES, res);
    return;
  }
  const std::uint32_t talks = store.CountTalk(session.roleDbid, objId);
  ELOG_INFO("localserver: role {} talks to scene pet {} ({} talks)", session.roleDbid, objId, talks);
  pb::MsgScenePetTalkRes res;
  res.set_objid(objId);
  session.Send(MSG_SCENEPET_TALK_RES, res);
}

// The first failing check decides the code: an unknown command for a pet of another scene gives
// kNoSuchPet, not kUnknownCommand.
ScenePetRefusal ServerScenePets::Command(Session& session, std::uint32_t objId, std::uint32_t commandType) {
  const ScenePetConfig* row = RowInScene(session, objId);
  if (row == nullptr) return ScenePetRefusal::kNoSuchPet;
  if (commandType != kFightCommand) return ScenePetRefusal::kUnknownCommand;
  const std::uint32_t level = Level(session);
  if (!Fights(*row, level)) return ScenePetRefusal::kNotFighting;
  // No gym is kept on this server yet, so none counts as finished.
  if (row->GymIdLimit != 0) return ScenePetRefusal::kGymLocked;
  // startWild is required for a battle, while mayMeetWild and metWild are optional and skipped
  // when unset.
  if (!road.startWild) return ScenePetRefusal::kBattleRefused;
  if (road.mayMeetWild && !road.mayMeetWild(session)) {
    ELOG_INFO("localserver: role {} cannot fight scene pet {}: no fatigue left", session.roleDbid, objId);
    return ScenePetRefusal::kBattleRefused;
  }
  // A value coming back is the reason for a refusal; an empty one means the battle began. The
  // level passed is the role's own, not one from the row.
  if (const auto refusal = road.startWild(session, row->PetId, level, row->ID)) {
    ELOG_WARN("localserver: fight of role {} with scene pet {} refused: {}", session.roleDbid, objId, *refusal);
    return ScenePetRefusal::kBattleRefused;
  }
  // Called only once the battle has begun, so a refused start never reaches it.
  if (road.metWild) road.metWild(session);
  ELOG_INFO("localserver: role {} fights scene pet {} (species {})", session.roleDbid, objId, row->PetId);
  return ScenePetRefusal::kNone;
}

ServerScenePets& RegisterScenePetFeature(ServerContext& ctx, WalkHooks& walk, BattleRoad& road) {
  ctx.tables.Declare<uint32_t, ScenePetConfig>("scene/scenepet");
  ScenePetStore::AddMigrations(ctx.db);
  // The hooks below capture this reference, so the object must stay alive in the context as long
  // as they can be called.
  ServerScenePets& pets = ctx.Keep<ServerScenePets>(ctx, road);
  ctx.onEnterWorld.push_back([&pets](Session& session) { pets.EnterScene(session, session.sceneId); });
  walk.onSceneEntered.push_back([&pets](Session& session, std::uint32_t scene) { pets.EnterScene(session, scene); });
  walk.onLeaveScene.push_back([&pets](Session& session, std::uint32_t scene) { pets.LeaveScene(session, scene); });
  ctx.onLevelChange.push_back([&pets](Session& session) { pets.PushFightStates(session); });
  ctx.handlers.Handle<pb::MsgScenePetTalkReq>(
      Session::Listener::Gate, MSG_SCENEPET_TALK_REQ, Needs::InWorld,
      [&pets](Session& session, const pb::MsgScenePetTalkReq& req) { pets.Talk(session, req.objid()); });
  ctx.handlers.Handle<pb::MsgScenePetSelectCommandReq>(
      Session::Listener::Gate, MSG_SCENEPET_SELECT_COMMAND_REQ, Needs::InWorld,
      [&pets](Session& session, const pb::MsgScenePetSelectCommandReq& req) {
        // The request's scenepetid holds the object id from the announcement, not the row's id.
        const ScenePetRefusal code = pets.Command(session, req.scenepetid(), req.commandtype());
        if (code != ScenePetRefusal::kNone) {
          ELOG_WARN("localserver: command {} of role {} for scene pet {} refused ({})", req.commandtype(),
                    session.roleDbid, req.scenepetid(), static_cast<std::uint32_t>(code));
        }
        // Refusals are answered too, with the request's fields echoed back; the enum values go out
        // as numbers, so they must stay stable.
        pb::MsgScenePetSelectCommandRes res;
        res.set_scenepetid(req.scenepetid());
        res.set_commandtype(req.commandtype());
        res.set_param1(req.param1());
        res.set_param2(req.param2());
        res.set_errorcode(static_cast<std::uint32_t>(code));
        session.Send(MSG_SCENEPET_SELECT_COMMAND_RES, res);
      });
  return pets;
}
