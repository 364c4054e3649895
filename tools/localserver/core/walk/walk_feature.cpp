#include "tools/localserver/core/walk/walk_feature.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "engine/log/log.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/battle/battle_store.h"
#include "tools/localserver/core/walk/scene_ground.h"

namespace {

constexpr float kConveyCentreReach = 0.5f;
constexpr std::uint32_t kEggSceneId = 302;

using ConveyTable = ConfigTable<int32_t, ConveyConfig>;
using SceneTable = ConfigTable<int32_t, SceneConfig>;

// Walk steps per role: the count of the last report and the running total.
class WalkStepStore {
 public:
  explicit WalkStepStore(ServerDb& db_) : db(db_) {}
  static void AddMigrations(ServerDb& db) {
    db.AddMigration("walk", 1,
                    "CREATE TABLE IF NOT EXISTS walk_steps (dbid INTEGER PRIMARY KEY, cached INTEGER NOT NULL,"
                    " total INTEGER NOT NULL);");
  }
  // Adds the report's steps and gives the new total.
  std::uint32_t AddSteps(std::uint64_t dbid, std::uint32_t steps) {
    ServerDb::Transaction t(db);
    std::int64_t total = 0;
    {
      ServerDb::Stmt s(db, "SELECT total FROM walk_steps WHERE dbid = ?");
      s.Bind(1, static_cast<std::int64_t>(dbid));
      if (s.Step()) total = s.Int(0);
    }
    total = std::min<std::int64_t>(total + steps, UINT32_MAX);
    ServerDb::Stmt w(db, "INSERT OR REPLACE INTO walk_steps (dbid, cached, total) VALUES (?, ?, ?)");
    w.Bind(1, static_cast<std::int64_t>(dbid)).Bind(2, static_cast<std::int64_t>(steps)).Bind(3, total);
    w.Run();
    t.Commit();
    return static_cast<std::uint32_t>(total);
  }

 private:
  ServerDb& db;
};

// Each in-world session's walking allowance: where its last accepted report (or the server's
// move) put the role, when, and the seconds of walking it had saved up then.
class WalkPaces {
 public:
  struct Pace {
    engine::Vector3 at;
    std::uint32_t since = 0;
    float credit = 0.0f;
    // The scene the server moved the role out of, until a report of the new scene shows that the
    // client has followed; 0 for none.
    std::uint32_t leftScene = 0;
  };
  // Starts over where the server put the role.
  void Reset(const Session& session, engine::Vector3 at, std::uint32_t now, std::uint32_t leftScene = 0) {
    paces[session.Id()] = Pace{at, now, kWalkCreditStartSeconds, leftScene};
  }
  Pace* Find(const Session& session) {
    auto it = paces.find(session.Id());
    return it == paces.end() ? nullptr : &it->second;
  }
  void Forget(const Session& session) { paces.erase(session.Id()); }

 private:
  std::unordered_map<std::uint32_t, Pace> paces;
};

float Horizontal(float x, float z, engine::Vector3 p) { return std::hypot(x - p.x, z - p.z); }

void SendSceneChange(Session& session, std::uint32_t from, std::uint32_t to, engine::Vector3 pos) {
  pb::SceneChange change;
  change.set_id(session.objectId);
  change.set_dbid(session.roleDbid);
  change.set_cursceneid(from);
  change.set_nextsceneid(to);
  change.set_x(pos.x);
  change.set_y(pos.y);
  change.set_z(pos.z);
  session.Send(MSG_SCENE_CHANGE, change);
}

// Puts the role's own object back where the server holds it (the client moves it when it has
// strayed far enough).
void SendPlaceBack(Session& session, engine::Vector3 at) {
  pb::WalkBrocast back;
  back.set_objecttype(0);  // eGOT_Player
  back.set_objid(session.objectId);
  back.set_sceneid(session.sceneId);
  back.set_x(at.x);
  back.set_y(at.y);
  back.set_z(at.z);
  session.Send(MSG_WALK_BROCAST, back);
}

void MoveRole(ServerContext& ctx, WalkPaces& paces, WalkHooks& hooks, Session& session, std::uint32_t to, engine::Vector3 pos) {
  const std::uint32_t from = session.sceneId;
  for (const auto& hook : hooks.onLeaveScene) hook(session, from);
  ctx.roles.SetPosition(session.roleDbid, to, pos.x, pos.y, pos.z);
  paces.Reset(session, pos, ctx.clock.Now(), from);
  session.sceneId = to;
  SendSceneChange(session, from, to, pos);
  ELOG_INFO("localserver: role {} moves from scene {} to scene {}", session.roleDbid, from, to);
  for (const auto& hook : hooks.onSceneEntered) hook(session, to);
}

void OnWalk(ServerContext& ctx, WalkStepStore& steps, WalkPaces& paces, WalkHooks& hooks, SceneGround& ground, Session& session,
            const pb::WalkReq& req) {
  if (req.sceneid() != session.sceneId) {
    // A step the client reported before the server's move reached it (a walk goes on inside a
    // convey until the scene change arrives): dropped as a matter of course.
    if (const WalkPaces::Pace* pace = paces.Find(session); pace != nullptr && pace->leftScene != 0 && req.sceneid() == pace->leftScene) {
      ELOG_INFO("localserver: walk report of role {} for scene {} dropped: sent before the move to scene {} reached the client",
                session.roleDbid, req.sceneid(), session.sceneId);
      return;
    }
    ELOG_WARN("localserver: walk report of role {} for scene {} dropped: the role is in scene {}", session.roleDbid,
              req.sceneid(), session.sceneId);
    return;
  }
  if (!std::isfinite(req.x()) || !std::isfinite(req.y()) || !std::isfinite(req.z())) {
    ELOG_WARN("localserver: walk report of role {} dropped: not a position", session.roleDbid);
    return;
  }
  const std::uint32_t now = ctx.clock.Now();
  WalkPaces::Pace* pace = paces.Find(session);
  if (pace != nullptr) pace->leftScene = 0;
  if (pace == nullptr) {
    const auto place = RolePlace(ctx, session);
    if (!place) return;
    paces.Reset(session, place->pos, now);
    pace = paces.Find(session);
  }
  // Seconds the role has had to walk, less any it was lent; a clock set back gives none.
  const float seconds = std::min(kWalkCreditSeconds, pace->credit + static_cast<float>(now > pace->since ? now - pace->since : 0));
  const float reach = seconds + kWalkClockSeconds;
  const auto* scene = ctx.tables.Get<int32_t, SceneConfig>("scene/scene").Find(static_cast<int32_t>(session.sceneId));
  const bool repetition = scene != nullptr && (*scene)->RegionType == eRegionLogicType::eRLT_Repetiton;
  const float speed = std::max(0.0f, ctx.options.moveSpeed) * (repetition ? kWalkRepetitionSpeedUp : 1.0f);
  // The slack as seconds at the role's speed: what a report uses of it is owed as walking time,
  // so reports back to back share it. A role that cannot walk has no slack to lend.
  const float slackSeconds = speed > 0.0f ? kWalkSlack / speed : 0.0f;
  const engine::Vector3 to(req.x(), req.y(), req.z());
  // Heights follow the ground and every reach is horizontal: so is the bound.
  const float moved = Horizontal(to.x, to.z, pace->at);
  const std::string sceneFile = scene != nullptr && (*scene)->Scene ? *(*scene)->Scene : std::string();
  if (!sceneFile.empty() && !ground.IsWalkable(sceneFile, to)) {
    ELOG_WARN("localserver: walk report of role {} refused: ({:.1f}, {:.1f}) is off the walkable ground of scene {}", session.roleDbid,
              to.x, to.z, session.sceneId);
    SendPlaceBack(session, pace->at);
    return;
  }
  if (moved > speed * (reach + slackSeconds)) {
    pace->credit = seconds;
    pace->since = now;
    ELOG_WARN("localserver: walk report of role {} refused: {:.1f} units from its position in {:.0f} s at speed {:.1f}",
              session.roleDbid, moved, seconds, speed);
    SendPlaceBack(session, pace->at);
    return;
  }
  *pace = WalkPaces::Pace{to, now, speed > 0.0f ? std::max(-(kWalkClockSeconds + slackSeconds), seconds - moved / speed) : seconds};
  ctx.roles.SetPosition(session.roleDbid, session.sceneId, req.x(), req.y(), req.z());
  const auto maxSteps = static_cast<std::uint32_t>(std::ceil(kWalkStepsPerSecond * std::max(0.0f, reach)));
  const std::uint32_t added = std::min(req.stepnumber(), maxSteps);
  if (added < req.stepnumber()) {
    ELOG_WARN("localserver: walk report of role {} claims {} steps; {} counted", session.roleDbid, req.stepnumber(), added);
  }
  const std::uint32_t total = steps.AddSteps(session.roleDbid, added);
  for (const auto& hook : hooks.onWalk) hook(session, req);
  if (added > 0) {
    pb::MsgWalkInfoSync sync;
    sync.set_walkstep(total);
    session.Send(MSG_WALK_INFO_SYNC, sync);
  }
  // The client's area id is only what it believes: the area is the one under the stored position.
  const std::uint32_t area = PetAreaAt(ctx, session.sceneId, to);
  if (added > 0 && area != req.areaid()) {
    ELOG_WARN("localserver: walk report of role {} names pet area {}; the role stands in area {}", session.roleDbid, req.areaid(),
              area);
  }
  if (area != 0) {
    for (const auto& hook : hooks.onAreaReport) hook(session, session.sceneId, area, added);
  }
  const ConveyTable& conveys = ctx.tables.Get<int32_t, ConveyConfig>("scene/convey");
  for (const auto& [id, row] : conveys) {
    if (static_cast<std::uint32_t>(row->SceneId) != session.sceneId || row->ToScene == row->SceneId) continue;
    const bool inside = row->ConveyRect.Contains({req.x(), req.z()}) ||
                        Horizontal(req.x(), req.z(), row->CenterPosition) <= kConveyCentreReach;
    if (!inside) continue;
    MoveRole(ctx, paces, hooks, session, static_cast<std::uint32_t>(row->ToScene), row->ToPosition);
    return;
  }
}

void OnForceConvey(ServerContext& ctx, WalkPaces& paces, Session& session, const pb::MsgWalkForceConveyReq& req) {
  const ConveyTable& conveys = ctx.tables.Get<int32_t, ConveyConfig>("scene/convey");
  const auto* found = conveys.Find(static_cast<int32_t>(req.conveyid()));
  const ConveyConfig* row = found != nullptr ? found->get() : nullptr;
  if (row == nullptr || static_cast<std::uint32_t>(row->SceneId) != session.sceneId || row->ToScene != row->SceneId) {
    ELOG_WARN("localserver: same-scene convey {} of role {} refused", req.conveyid(), session.roleDbid);
    // Convey 0 has no row: the role stays where it stands.
    pb::MsgWalkForceConveyRes res;
    res.set_conveyid(0);
    session.Send(MSG_WALK_FORCE_CONVEY_RES, res);
    return;
  }
  ctx.roles.SetPosition(session.roleDbid, session.sceneId, row->ToPosition.x, row->ToPosition.y, row->ToPosition.z);
  paces.Reset(session, row->ToPosition, ctx.clock.Now());
  pb::MsgWalkForceConveyRes res;
  res.set_conveyid(req.conveyid());
  session.Send(MSG_WALK_FORCE_CONVEY_RES, res);
}

// The quest fly (type 1: quest, scene) and the fly to the egg place (type 2) take the map fly's
// rules; the other types are not a player's to send. The quest is not checked: the server keeps
// no quests.
void OnFly(ServerContext& ctx, WalkPaces& paces, WalkHooks& hooks, Session& session, const pb::MsgWalkFlySceneReq& req) {
  std::uint32_t target = 0;
  if (req.flytype() == 1) target = req.param2();
  if (req.flytype() == 2) target = kEggSceneId;
  const SceneTable& scenes = ctx.tables.Get<int32_t, SceneConfig>("scene/scene");
  const auto* found = target != 0 ? scenes.Find(static_cast<int32_t>(target)) : nullptr;
  std::optional<std::string> refusal;
  if (req.flytype() != 1 && req.flytype() != 2) {
    refusal = "no such fly type";
  } else if (found == nullptr) {
    refusal = "no such scene";
  } else if (target == session.sceneId) {
    refusal = "the role is in that scene";
  }
  if (!refusal) refusal = hooks.flyRefusal ? hooks.flyRefusal(session, target) : std::optional<std::string>("no world maps");
  if (refusal) {
    ELOG_WARN("localserver: fly of role {} (type {}, scene {}) refused: {}", session.roleDbid, req.flytype(), target, *refusal);
    // The reply has no fields and moves nothing.
    session.Send(MSG_WALK_FLYSCENE_RES, pb::MsgWalkFlySceneRes());
    return;
  }
  MoveRole(ctx, paces, hooks, session, target, (*found)->FlyPosition);
}

// One line for each gateway connection that ends, saying what its role was doing then.
void LogLeave(ServerContext& ctx, const Session& session) {
  if (session.GetListener() != Session::Listener::Gate) return;
  if (session.state != Session::State::InWorld || session.roleDbid == 0) {
    ELOG_INFO("localserver: game connection {} of account {} ended before entering the world", session.Id(), session.accountId);
    return;
  }
  const auto place = RolePlace(ctx, session);
  const engine::Vector3 at = place ? place->pos : engine::Vector3();
  if (const auto battle = BattleStore(ctx.db).Find(session.roleDbid)) {
    ELOG_WARN("localserver: game connection of role {} ({}) ended in a battle, round {}, in scene {}", session.roleDbid,
              session.roleName, battle->round, session.sceneId);
    return;
  }
  ELOG_INFO("localserver: game connection of role {} ({}) ended in the world, scene {} at ({:.1f}, {:.1f})", session.roleDbid,
            session.roleName, session.sceneId, at.x, at.z);
}

}  // namespace

WalkHooks& RegisterWalkFeature(ServerContext& ctx) {
  ctx.tables.Declare<int32_t, ConveyConfig>("scene/convey");
  ctx.tables.Declare<int32_t, SceneConfig>("scene/scene");
  ctx.tables.Declare<uint32_t, PetAreaConfig>("scene/petarea");
  WalkStepStore::AddMigrations(ctx.db);
  WalkStepStore& steps = ctx.Keep<WalkStepStore>(ctx.db);
  WalkPaces& paces = ctx.Keep<WalkPaces>();
  WalkHooks& hooks = ctx.Keep<WalkHooks>();
  SceneGround& ground = ctx.Keep<SceneGround>(ctx.options.contentFolder / "scenes" / "main");
  hooks.moveRole = [&ctx, &paces, &hooks](Session& session, std::uint32_t to, engine::Vector3 pos) {
    MoveRole(ctx, paces, hooks, session, to, pos);
  };
  ctx.onEnterWorld.push_back([&ctx, &paces](Session& session) {
    const auto role = ctx.roles.FindRole(session.accountId, ctx.options.serverId);
    if (!role) return;
    paces.Reset(session, {role->x, role->y, role->z}, ctx.clock.Now());
    SendSceneChange(session, 0, role->sceneId, {role->x, role->y, role->z});
  });
  // An open battle stays stored past its connection, so the line can name it.
  ctx.onLeave.push_back([&ctx, &paces](Session& session) {
    LogLeave(ctx, session);
    paces.Forget(session);
  });
  ctx.handlers.Handle<pb::WalkReq>(Session::Listener::Gate, MSG_WALK_REQ, Needs::InWorld,
                                   [&ctx, &steps, &paces, &hooks, &ground](Session& session, const pb::WalkReq& req) {
                                     OnWalk(ctx, steps, paces, hooks, ground, session, req);
                                   });
  ctx.handlers.Handle<pb::MsgWalkForceConveyReq>(
      Session::Listener::Gate, MSG_WALK_FORCE_CONVEY_REQ, Needs::InWorld,
      [&ctx, &paces](Session& session, const pb::MsgWalkForceConveyReq& req) { OnForceConvey(ctx, paces, session, req); });
  ctx.handlers.Handle<pb::MsgWalkFlySceneReq>(
      Session::Listener::Gate, MSG_WALK_FLYSCENE_REQ, Needs::InWorld,
      [&ctx, &paces, &hooks](Session& session, const pb::MsgWalkFlySceneReq& req) { OnFly(ctx, paces, hooks, session, req); });
  return hooks;
}

std::optional<WalkPlace> RolePlace(ServerContext& ctx, const Session& session) {
  if (session.roleDbid == 0) return std::nullopt;
  const auto role = ctx.roles.FindByDbid(session.roleDbid);
  if (!role) return std::nullopt;
  return WalkPlace{role->sceneId, {role->x, role->y, role->z}};
}

std::uint32_t PetAreaAt(ServerContext& ctx, std::uint32_t sceneId, engine::Vector3 pos) {
  for (const auto& [id, area] : ctx.tables.Get<uint32_t, PetAreaConfig>("scene/petarea")) {
    if (area->SceneId == sceneId && area->Polygon.Contains({pos.x, pos.z})) return area->AreaId;
  }
  return 0;
}
