/*
 * Announces a scene's drop points to an entering role, decides picks, and brings picked drops back
 * after a delay. Drop points come from a config table. The database keeps a row only while a point
 * is hidden for a role, so a missing row means visible. Entering sends each point with its
 * visibility, a granted pick writes the hidden-until time, and the once-a-second pass or the next
 * visibility check deletes it once it is over. Clients see a point as kFirstObjectId plus its row
 * ID, while the store uses the bare row ID.
 */
#include "tools/localserver/core/items/drop/drop_feature.h"

#include <cmath>
#include <string>

#include "config/framework/reward_item.h"
#include "config/tables/drop_pick_range.h"
#include "config/tables/item_config.h"
#include "engine/log/log.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/walk/walk_feature.h"

namespace {

constexpr std::uint32_t kDropKind = 3;  // eGOT_DropItem

// Gives null when the table can't be had, so each caller checks the pointer before use.
template <class V>
const ConfigTable<uint32_t, V>* DropTable(ServerContext& ctx, const std::string& path) {
  return ctx.tables.TryGet<uint32_t, V>(path, "drops");
}

const ConfigTable<uint32_t, DropPointConfig>* Points(ServerContext& ctx) {
  return DropTable<DropPointConfig>(ctx, "scene/droppoint");
}

// Drop 0 of row 0: the screen shows no pick-up.
void RefusePick(Session& session, std::uint32_t dropId, const char* why) {
  LogRefusal(fmt::format("pick of drop {}", dropId), session.roleDbid, why);
  pb::MsgDropItemPickItemRes res;
  res.set_dropitemid(0);
  res.set_dropitemcfgid(0);
  session.Send(MSG_DROPITEM_PICKITEM_RES, res);
}

}  // namespace

void DropPointConfig::LoadByLine(const ConfigLine& _value) {
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  SceneId = GetUInt("SceneId");
  // Names a row of "scene/dropitem", not an item; Pick follows it to the item, its number and the
  // pick range.
  DropId = GetUInt("DropId");
  Position = GetVector3("Position");
}

void DropPickStore::AddMigrations(ServerDb& db) {
  db.AddMigration("drops", 1,
                  "CREATE TABLE IF NOT EXISTS drop_picks ("
                  " role INTEGER NOT NULL, point INTEGER NOT NULL, hidden_until INTEGER NOT NULL, PRIMARY KEY (role, point));");
}

std::optional<std::uint32_t> DropPickStore::HiddenUntil(std::uint64_t role, std::uint32_t point) {
  auto lock = db.Lock();
  // Role ids are unsigned 64-bit but SQLite integers are signed, so they are cast on binding and
  // cast back in Due.
  ServerDb::Stmt s(db, "SELECT hidden_until FROM drop_picks WHERE role = ? AND point = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(point));
  if (!s.Step()) return std::nullopt;
  return static_cast<std::uint32_t>(s.Int(0));
}

void DropPickStore::Hide(std::uint64_t role, std::uint32_t point, std::uint32_t until) {
  auto lock = db.Lock();
  // The key is (role, point), so hiding a point that still has a row replaces its time instead of
  // failing.
  ServerDb::Stmt s(db,
                   "INSERT INTO drop_picks (role, point, hidden_until) VALUES (?, ?, ?)"
                   " ON CONFLICT(role, point) DO UPDATE SET hidden_until = excluded.hidden_until");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(point)).Bind(3, static_cast<std::int64_t>(until));
  s.Run();
}

void DropPickStore::Show(std::uint64_t role, std::uint32_t point) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "DELETE FROM drop_picks WHERE role = ? AND point = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(point));
  s.Run();
}

std::vector<std::pair<std::uint64_t, std::uint32_t>> DropPickStore::Due(std::uint32_t now) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT role, point FROM drop_picks WHERE hidden_until <= ? ORDER BY role, point");
  s.Bind(1, static_cast<std::int64_t>(now));
  std::vector<std::pair<std::uint64_t, std::uint32_t>> out;
  while (s.Step()) out.emplace_back(static_cast<std::uint64_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1)));
  return out;
}

// Not a pure query: an expired row is deleted here. The end time itself counts as visible,
// matching the <= in Due: hidden until 1060, the point is hidden at 1059 and shown at 1060.
bool ServerDrops::IsVisible(std::uint64_t role, std::uint32_t point) {
  const auto until = store.HiddenUntil(role, point);
  if (!until) return true;
  if (ctx.clock.Now() < *until) return false;
  store.Show(role, point);
  return true;
}

void ServerDrops::SendStatus(Session& session, std::uint32_t point, bool visible) {
  pb::MsgDropItemStatusSync status;
  status.set_dropitemid(kFirstObjectId + point);
  status.set_isvisible(visible);
  session.Send(MSG_DROPITEM_STATUS_SYNC, status);
}

void ServerDrops::EnterScene(Session& session, std::uint32_t sceneId) {
  const auto* points = Points(ctx);
  if (points == nullptr) return;
  for (const auto& [id, row] : *points) {
    if (row->SceneId != sceneId) continue;
    pb::MsgDropItemObjectSync sync;
    pb::MsgDropItemObject& drop = *sync.mutable_dopritemobjs();
    drop.set_id(kFirstObjectId + row->ID);
    drop.set_cfgid(row->DropId);
    drop.set_x(row->Position.x);
    drop.set_y(row->Position.y);
    drop.set_z(row->Position.z);
    // The object goes out before its status, so the client already knows the id that the status
    // names. Hidden points are announced too, which lets a later status alone make them appear.
    session.Send(MSG_DROPITEM_OBJECT_SYNC, sync);
    SendStatus(session, row->ID, IsVisible(session.roleDbid, row->ID));
  }
}

// Mirrors EnterScene: hidden points are withdrawn as well, since they were announced.
void ServerDrops::LeaveScene(Session& session, std::uint32_t sceneId) {
  const auto* points = Points(ctx);
  if (points == nullptr) return;
  for (const auto& [id, row] : *points) {
    if (row->SceneId != sceneId) continue;
    pb::LeaveSync leave;
    leave.set_objecttype(kDropKind);
    leave.set_objid(kFirstObjectId + row->ID);
    session.Send(MSG_LEAVE_SYNC, leave);
  }
}

void ServerDrops::Pick(Session& session, std::uint32_t dropId) {
  const std::uint64_t role = session.roleDbid;
  const auto* points = Points(ctx);
  // The comparison keeps the unsigned subtraction from wrapping: 140001 looks up row 1, while
  // 140000 or less finds nothing.
  const auto* found = points != nullptr && dropId > kFirstObjectId ? points->Find(dropId - kFirstObjectId) : nullptr;
  if (found == nullptr || (*found)->SceneId != session.sceneId) return RefusePick(session, dropId, "no such drop in the role's scene");
  const DropPointConfig& point = **found;
  const auto* rows = DropTable<DropItemConfig>(ctx, "scene/dropitem");
  const auto* drop = rows != nullptr ? rows->Find(point.DropId) : nullptr;
  if (drop == nullptr) return RefusePick(session, dropId, "the point names no drop row");
  if (!IsVisible(role, point.ID)) return RefusePick(session, dropId, "the drop is hidden for the role");
  // The stored position counts only if it belongs to the session's scene; coordinates from another
  // scene would make the distance meaningless.
  const auto at = ctx.roles.FindByDbid(role);
  if (!at || at->sceneId != session.sceneId) return RefusePick(session, dropId, "the role's position is unknown");
  // The client's own range rule, on the last position the role reported, which may trail it.
  if (!IsInDropPickRange((*drop)->PickRange + kWalkReportSpacing, point.Position, {at->x, at->y, at->z})) {
    return RefusePick(session, dropId, "the role stands out of pick range");
  }
  {
    // The grant and the hidden time share one transaction, so that an item is not kept without its
    // drop being hidden, or the reverse.
    ServerDb::Transaction tx(ctx.db);
    // A drop row with item number 0 grants nothing, yet the pick still succeeds and hides the
    // point.
    if ((*drop)->ItemNumber > 0) {
      const std::vector<RewardItem> picked{RewardItem(eRewardItemType::eRTT_Item, (*drop)->ItemId, (*drop)->ItemNumber, 0u)};
      // A value returned here means refusal. Leaving before Hide keeps the drop visible, so the
      // role can try again once the bag has room.
      if (auto why = grants.GrantRewards(role, picked, "drop pick", &session)) return RefusePick(session, dropId, "the bag takes no more of the item");
    }
    // With a respawn of 60 seconds, a pick at 1000 stores 1060.
    store.Hide(role, point.ID, ctx.clock.Now() + ctx.options.dropRespawnSeconds);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} picked drop {} ({} x{})", role, dropId, (*drop)->ItemId, (*drop)->ItemNumber);
  // Sent only after the commit, so the client isn't told of a pick that was not stored. The status
  // hides the drop for this session alone; other roles keep their own state.
  SendStatus(session, point.ID, false);
  pb::MsgDropItemPickItemRes res;
  res.set_dropitemid(dropId);
  res.set_dropitemcfgid(point.DropId);
  session.Send(MSG_DROPITEM_PICKITEM_RES, res);
}

void ServerDrops::Second() {
  const auto* points = Points(ctx);
  if (points == nullptr) return;
  // Due returns a finished list and has released its lock, so rows can be deleted while looping.
  for (const auto& [role, point] : store.Due(ctx.clock.Now())) {
    const auto* row = points->Find(point);
    // The point is no longer in the table, so nobody can be told; without the delete its row would
    // come up as due every second.
    if (row == nullptr) {
      store.Show(role, point);
      continue;
    }
    // Stays false when the role has no session in the point's scene. The row is then kept and
    // comes up again each second until the role is told here or IsVisible clears it.
    bool told = false;
    for (Session* session : ctx.sessions.InScene((*row)->SceneId)) {
      if (session->roleDbid != role) continue;
      SendStatus(*session, point, true);
      told = true;
    }
    // A role elsewhere sees it again on entering the scene.
    if (told) store.Show(role, point);
  }
}

ServerDrops& RegisterDropFeature(ServerContext& ctx, WalkHooks& walk, RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, DropPointConfig>("scene/droppoint", TableRows::MayBeEmpty);
  ctx.tables.Declare<uint32_t, DropItemConfig>("scene/dropitem", TableRows::MayBeEmpty);
  DropPickStore::AddMigrations(ctx.db);
  auto& drops = ctx.Keep<ServerDrops>(ctx, grants);
  // Entering the world and changing scene arrive through separate hooks, and both need the
  // announcements. The hooks capture the kept object by reference, so it must outlive them.
  ctx.onEnterWorld.push_back([&drops](Session& session) { drops.EnterScene(session, session.sceneId); });
  walk.onSceneEntered.push_back([&drops](Session& session, std::uint32_t scene) { drops.EnterScene(session, scene); });
  walk.onLeaveScene.push_back([&drops](Session& session, std::uint32_t scene) { drops.LeaveScene(session, scene); });
  ctx.onSecond.push_back([&drops] { drops.Second(); });
  ctx.handlers.Handle<pb::MsgDropItemPickItemReq>(
      Session::Listener::Gate, MSG_DROPITEM_PICKITEM_REQ, Needs::InWorld,
      [&drops](Session& s, const pb::MsgDropItemPickItemReq& r) { drops.Pick(s, r.dropitemid()); });
  return drops;
}
