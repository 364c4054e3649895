#include "tools/localserver/core/walk/walk_feature.h"

#include <cmath>

#include "config/tables/scene_config.h"
#include "engine/log/log.h"
#include "proto/walk.pb.h"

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

void MoveRole(ServerContext& ctx, WalkHooks& hooks, Session& session, std::uint32_t to, engine::Vector3 pos) {
  const std::uint32_t from = session.sceneId;
  for (const auto& hook : hooks.onLeaveScene) hook(session, from);
  ctx.roles.SetPosition(session.roleDbid, to, pos.x, pos.y, pos.z);
  session.sceneId = to;
  SendSceneChange(session, from, to, pos);
  ELOG_INFO("localserver: role {} moves from scene {} to scene {}", session.roleDbid, from, to);
  for (const auto& hook : hooks.onSceneEntered) hook(session, to);
}

void OnWalk(ServerContext& ctx, WalkStepStore& steps, WalkHooks& hooks, Session& session, const pb::WalkReq& req) {
  if (req.sceneid() != session.sceneId) {
    ELOG_WARN("localserver: walk report of role {} for scene {} dropped: the role is in scene {}", session.roleDbid,
              req.sceneid(), session.sceneId);
    return;
  }
  if (!std::isfinite(req.x()) || !std::isfinite(req.y()) || !std::isfinite(req.z())) {
    ELOG_WARN("localserver: walk report of role {} dropped: not a position", session.roleDbid);
    return;
  }
  ctx.roles.SetPosition(session.roleDbid, session.sceneId, req.x(), req.y(), req.z());
  const std::uint32_t total = steps.AddSteps(session.roleDbid, req.stepnumber());
  for (const auto& hook : hooks.onWalk) hook(session, req);
  if (req.stepnumber() > 0) {
    pb::MsgWalkInfoSync sync;
    sync.set_walkstep(total);
    session.Send(MSG_WALK_INFO_SYNC, sync);
  }
  if (req.areaid() != 0) {
    for (const auto& hook : hooks.onAreaReport) hook(session, session.sceneId, req.areaid(), req.stepnumber());
  }
  const ConveyTable& conveys = ctx.tables.Get<int32_t, ConveyConfig>("scene/convey");
  for (const auto& [id, row] : conveys) {
    if (static_cast<std::uint32_t>(row->SceneId) != session.sceneId || row->ToScene == row->SceneId) continue;
    const bool inside = row->ConveyRect.Contains({req.x(), req.z()}) ||
                        Horizontal(req.x(), req.z(), row->CenterPosition) <= kConveyCentreReach;
    if (!inside) continue;
    MoveRole(ctx, hooks, session, static_cast<std::uint32_t>(row->ToScene), row->ToPosition);
    return;
  }
}

void OnForceConvey(ServerContext& ctx, Session& session, const pb::MsgWalkForceConveyReq& req) {
  const ConveyTable& conveys = ctx.tables.Get<int32_t, ConveyConfig>("scene/convey");
  const auto* found = conveys.Find(static_cast<int32_t>(req.conveyid()));
  const ConveyConfig* row = found != nullptr ? found->get() : nullptr;
  if (row == nullptr || static_cast<std::uint32_t>(row->SceneId) != session.sceneId || row->ToScene != row->SceneId) {
    ELOG_WARN("localserver: same-scene convey {} of role {} refused", req.conveyid(), session.roleDbid);
    return;
  }
  ctx.roles.SetPosition(session.roleDbid, session.sceneId, row->ToPosition.x, row->ToPosition.y, row->ToPosition.z);
  pb::MsgWalkForceConveyRes res;
  res.set_conveyid(req.conveyid());
  session.Send(MSG_WALK_FORCE_CONVEY_RES, res);
}

void OnFly(ServerContext& ctx, WalkHooks& hooks, Session& session, const pb::MsgWalkFlySceneReq& req) {
  std::uint32_t target = 0;
  if (req.flytype() == 1) target = req.param2();
  if (req.flytype() == 2) target = kEggSceneId;
  const SceneTable& scenes = ctx.tables.Get<int32_t, SceneConfig>("scene/scene");
  const auto* found = target != 0 ? scenes.Find(static_cast<int32_t>(target)) : nullptr;
  if (found == nullptr || target == session.sceneId) {
    ELOG_WARN("localserver: fly of role {} (type {}, scene {}) refused", session.roleDbid, req.flytype(), target);
    return;
  }
  MoveRole(ctx, hooks, session, target, (*found)->FlyPosition);
}

}  // namespace

WalkHooks& RegisterWalkFeature(ServerContext& ctx) {
  WalkStepStore::AddMigrations(ctx.db);
  WalkStepStore& steps = ctx.Keep<WalkStepStore>(ctx.db);
  WalkHooks& hooks = ctx.Keep<WalkHooks>();
  hooks.moveRole = [&ctx, &hooks](Session& session, std::uint32_t to, engine::Vector3 pos) { MoveRole(ctx, hooks, session, to, pos); };
  ctx.onEnterWorld.push_back([&ctx](Session& session) {
    const auto role = ctx.roles.FindRole(session.accountId, ctx.options.serverId);
    if (!role) return;
    SendSceneChange(session, 0, role->sceneId, {role->x, role->y, role->z});
  });
  ctx.handlers.Handle<pb::WalkReq>(Session::Listener::Gate, MSG_WALK_REQ, Needs::InWorld,
                                   [&ctx, &steps, &hooks](Session& session, const pb::WalkReq& req) {
                                     OnWalk(ctx, steps, hooks, session, req);
                                   });
  ctx.handlers.Handle<pb::MsgWalkForceConveyReq>(
      Session::Listener::Gate, MSG_WALK_FORCE_CONVEY_REQ, Needs::InWorld,
      [&ctx](Session& session, const pb::MsgWalkForceConveyReq& req) { OnForceConvey(ctx, session, req); });
  ctx.handlers.Handle<pb::MsgWalkFlySceneReq>(
      Session::Listener::Gate, MSG_WALK_FLYSCENE_REQ, Needs::InWorld,
      [&ctx, &hooks](Session& session, const pb::MsgWalkFlySceneReq& req) { OnFly(ctx, hooks, session, req); });
  return hooks;
}
