/*
 * Moves a role into a zone's scene for the price of an item and later back to where it stood.
 * Entering stores the scene and position it left in zone_visits, in the same transaction as the
 * payment, and leaving reads that row, clears it and moves the role. Whether a role is in a zone
 * is judged by its session's scene and not by the stored row. The moves themselves go through a
 * hook of the walk feature, and each successful entry is followed by a report of the beaten NPCs.
 */
#include "tools/localserver/core/growth/zone/zone_feature.h"

#include <string>

#include "config/tables/gym_config.h"
#include "config/tables/scene_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "proto/zone.pb.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/walk/walk_feature.h"

namespace {

using ZoneTable = ConfigTable<uint32_t, EvolveStoneZoneConfig>;

// Null when the table is not there, which the callers treat as having no zones.
const ZoneTable* Zones(ServerContext& ctx) { return ctx.tables.TryGet<uint32_t, EvolveStoneZoneConfig>("evolvestonezone", "zones"); }

// Returns false in every case, so Enter and Exit can log and refuse in a single return statement.
bool RefuseZone(const char* what, std::uint64_t role, const char* why) {
  LogRefusal(fmt::format("zone {}", what), role, why);
  return false;
}

}  // namespace

void ZoneVisitStore::AddMigrations(ServerDb& db) {
  db.AddMigration("zones", 1,
                  "CREATE TABLE IF NOT EXISTS zone_visits ("
                  " role INTEGER PRIMARY KEY, zone INTEGER NOT NULL, from_scene INTEGER NOT NULL,"
                  " x REAL NOT NULL, y REAL NOT NULL, z REAL NOT NULL);");
}

std::optional<ZoneVisit> ZoneVisitStore::Get(std::uint64_t role) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT zone, from_scene, x, y, z FROM zone_visits WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  if (!s.Step()) return std::nullopt;
  ZoneVisit v;
  v.zone = static_cast<std::uint32_t>(s.Int(0));
  v.fromScene = static_cast<std::uint32_t>(s.Int(1));
  // The floats were stored as doubles, which hold every float exactly, so the role returns to
  // precisely the same position.
  v.fromPos = {static_cast<float>(s.Real(2)), static_cast<float>(s.Real(3)), static_cast<float>(s.Real(4))};
  return v;
}

void ZoneVisitStore::Put(std::uint64_t role, const ZoneVisit& v) {
  auto lock = db.Lock();
  // One row per role: a new entry overwrites whatever an earlier visit left behind.
  ServerDb::Stmt s(db, "INSERT OR REPLACE INTO zone_visits (role, zone, from_scene, x, y, z) VALUES (?, ?, ?, ?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role))
      .Bind(2, static_cast<std::int64_t>(v.zone))
      .Bind(3, static_cast<std::int64_t>(v.fromScene))
      .Bind(4, static_cast<double>(v.fromPos.x))
      .Bind(5, static_cast<double>(v.fromPos.y))
      .Bind(6, static_cast<double>(v.fromPos.z));
  s.Run();
}

void ZoneVisitStore::Clear(std::uint64_t role) {
  auto lock = db.Lock();
  // Deleting a missing row does nothing, so Exit can call this without a stored visit.
  ServerDb::Stmt s(db, "DELETE FROM zone_visits WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  s.Run();
}

const EvolveStoneZoneConfig* ServerZones::ZoneOfScene(std::uint32_t sceneId) {
  const ZoneTable* zones = Zones(ctx);
  if (zones == nullptr) return nullptr;
  // The table is keyed by zone id, so finding a zone by its scene means going through the rows.
  // The pointer returned belongs to the table and must not be freed.
  for (const auto& [id, row] : *zones) {
    if (row->SceneId == sceneId) return row.get();
  }
  return nullptr;
}

void ServerZones::SendInfo(Session& session, std::uint32_t zoneId) {
  pb::MsgEvolveStoneZoneInfoSync info;
  info.set_id(zoneId);
  const ZoneTable* zones = Zones(ctx);
  const auto* zone = zones != nullptr ? zones->Find(zoneId) : nullptr;
  // With no zone row or no beatenNpcs hook the report is still sent, with the zone id and an empty
  // list.
  if (zone != nullptr && beatenNpcs) {
    for (const std::uint32_t npc : beatenNpcs(session.roleDbid, (*zone)->Npc)) info.add_winnpc(npc);
  }
  session.Send(MSG_EVOLVESTONEZONE_INFO_SYNC, info);
}

// All checks come first, then payment and visit in one transaction, then the messages. The role is
// moved only after the commit, so it cannot stand in the zone without a stored way back.
bool ServerZones::Enter(Session& session, std::uint32_t zoneId) {
  const std::uint64_t role = session.roleDbid;
  const ZoneTable* zones = Zones(ctx);
  const auto* found = zones != nullptr ? zones->Find(zoneId) : nullptr;
  if (found == nullptr) return RefuseZone("enter", role, "no such zone");
  const EvolveStoneZoneConfig& zone = **found;
  // Entering one zone from another would overwrite the stored visit with a zone scene, and the
  // place outside would be lost.
  if (ZoneOfScene(session.sceneId) != nullptr) return RefuseZone("enter", role, "the role is in a zone already");
  const auto& scenes = ctx.tables.Get<int32_t, SceneConfig>("scene/scene");
  const auto* scene = scenes.Find(static_cast<int32_t>(zone.SceneId));
  // The hook is tested together with the scene row, so that no item is taken when the role cannot
  // be moved.
  if (scene == nullptr || !walk.moveRole) return RefuseZone("enter", role, "the zone's scene has no row");
  const auto at = ctx.roles.FindByDbid(role);
  if (!at) return RefuseZone("enter", role, "the role has no position");
  // A cost item of 0 means that the zone is free; both the check and the payment are then skipped.
  if (zone.CostItem != 0 && items.Store().Count(role, zone.CostItem) == 0) return RefuseZone("enter", role, "the cost item is not held");
  std::vector<pb::MsgItemInfo> changed;
  {
    ServerDb::Transaction tx(ctx.db);
    if (zone.CostItem != 0) {
      const auto applied = items.Store().Apply(role, {{zone.CostItem, -1}});
      // The count above was read outside the transaction, so the item may be gone by now.
      // Returning here skips both the visit and the commit.
      if (!applied) return RefuseZone("enter", role, "the cost item is not held");
      changed = *applied;
    }
    // The session's scene and the role's position must be read before moveRole, since they are the
    // place to return to.
    store.Put(role, ZoneVisit{zone.ID, session.sceneId, {at->x, at->y, at->z}});
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} enters zone {} for item {}", role, zone.ID, zone.CostItem);
  ServerItems::Push(session, changed);
  walk.moveRole(session, zone.SceneId, (*scene)->FlyPosition);
  // The client gets the move first, then the answer, then the zone's report.
  pb::MsgEvolveStoneZoneEnterRes res;
  res.set_id(zone.ID);
  session.Send(MSG_EVOLVESTONEZONE_ENTER_RES, res);
  SendInfo(session, zone.ID);
  return true;
}

bool ServerZones::Exit(Session& session) {
  const std::uint64_t role = session.roleDbid;
  if (ZoneOfScene(session.sceneId) == nullptr || !walk.moveRole) return RefuseZone("exit", role, "the role is in no zone");
  // A visit lost with its data folder returns the role where new roles start.
  const auto visit = store.Get(role);
  // A stored scene of 0 counts as no visit. The scene and the position are chosen by the same
  // test, so a stored scene is never paired with the start position or the other way round.
  const std::uint32_t back = visit && visit->fromScene != 0 ? visit->fromScene : ctx.options.startSceneId;
  const engine::Vector3 pos = visit && visit->fromScene != 0 ? visit->fromPos
                                                            : engine::Vector3{ctx.options.startX, ctx.options.startY, ctx.options.startZ};
  // Cleared after the return place has been copied out, so the next entry starts without an old
  // visit.
  store.Clear(role);
  ELOG_INFO("localserver: role {} leaves its zone for scene {}", role, back);
  walk.moveRole(session, back, pos);
  session.Send(MSG_EVOLVESTONEZONE_EXIT_RES, pb::MsgEvolveStoneZoneExitRes());
  return true;
}

void ServerZones::EnterWorld(Session& session) {
  // The zone comes from the session's scene, so a role whose visit row is lost still gets its
  // report.
  if (const EvolveStoneZoneConfig* zone = ZoneOfScene(session.sceneId)) SendInfo(session, zone->ID);
}

void ServerZones::Report(Session& session) { EnterWorld(session); }

// The migrations are added before ServerZones is built on the same database. The context keeps the
// object, as the lambdas below refer to it, and the returned reference lets the caller set
// beatenNpcs afterwards.
ServerZones& RegisterZoneFeature(ServerContext& ctx, WalkHooks& walk, ServerItems& items) {
  ctx.tables.Declare<int32_t, SceneConfig>("scene/scene");
  ctx.tables.Declare<uint32_t, EvolveStoneZoneConfig>("evolvestonezone");
  ZoneVisitStore::AddMigrations(ctx.db);
  auto& zones = ctx.Keep<ServerZones>(ctx, walk, items);
  ctx.onEnterWorld.push_back([&zones](Session& session) { zones.EnterWorld(session); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgEvolveStoneZoneEnterReq>(L::Gate, MSG_EVOLVESTONEZONE_ENTER_REQ, Needs::InWorld,
                                                      [&zones](Session& s, const pb::MsgEvolveStoneZoneEnterReq& r) {
                                                        // Zone 0 names no zone entered.
                                                        if (zones.Enter(s, r.id())) return;
                                                        // Enter sends its own answer when it succeeds, so
                                                        // this one goes out on a refusal alone and the
                                                        // client gets exactly one.
                                                        pb::MsgEvolveStoneZoneEnterRes refused;
                                                        refused.set_id(0);
                                                        s.Send(MSG_EVOLVESTONEZONE_ENTER_RES, refused);
                                                      });
  ctx.handlers.Handle<pb::MsgEvolveStoneZoneExitReq>(L::Gate, MSG_EVOLVESTONEZONE_EXIT_REQ, Needs::InWorld,
                                                     [&zones](Session& s, const pb::MsgEvolveStoneZoneExitReq&) {
                                                       // Refused only outside every zone, which the client's leaving matches.
                                                       if (!zones.Exit(s)) s.Send(MSG_EVOLVESTONEZONE_EXIT_RES, pb::MsgEvolveStoneZoneExitRes());
                                                     });
  return zones;
}
