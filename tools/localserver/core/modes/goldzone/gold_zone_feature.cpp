/*
 * Lets a role pay its way into a gold zone, beat the zone's NPCs there, and later sweep a zone
 * whose NPCs were all beaten in one visit. One database row per role holds the visit, the day's
 * count, the zones cleared and the place to return to. Each operation reads that row into a
 * GoldZoneVisit, changes the copy, writes it back whole and then sends the client a report. Enter
 * and sweep charge the cost in the same transaction as the write, and move the role or send
 * replies only after the commit. A request that returns false is answered by Refuse, while wins
 * arrive through the NPC fights' hook.
 */
#include "tools/localserver/core/modes/goldzone/gold_zone_feature.h"

#include <algorithm>

#include "config/framework/reward_item.h"
#include "config/tables/character_config.h"
#include "config/tables/gym_config.h"
#include "config/tables/npc_fight_config.h"
#include "config/tables/scene_config.h"
#include "engine/log/log.h"
#include "proto/gold_zone.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/npc/npc_fight_feature.h"
#include "tools/localserver/core/role/role_feature.h"
#include "tools/localserver/core/walk/walk_feature.h"
#include "tools/localserver/core/server/id_list.h"

namespace {

using ZoneTable = ConfigTable<uint32_t, GoldZoneConfig>;

// Always returns false, so a check can log its reason and refuse the request in a single return
// statement.
bool RefuseGoldZone(const char* what, std::uint64_t role, std::uint32_t zone, const std::string& why) {
  LogRefusal(fmt::format("gold zone {} at zone {}", what, zone), role, why);
  return false;
}

}  // namespace

void GoldZoneStore::AddMigrations(ServerDb& db) {
  // The role is the primary key, so there is one visit per role. The beaten and cleared lists are
  // stored as text written by id_list::Join and read by id_list::Split.
  db.AddMigration("gold_zones", 1,
                  "CREATE TABLE IF NOT EXISTS gold_zone_roles ("
                  " role INTEGER PRIMARY KEY, zone INTEGER NOT NULL, entered INTEGER NOT NULL, today INTEGER NOT NULL,"
                  " day INTEGER NOT NULL, beaten TEXT NOT NULL, cleared TEXT NOT NULL, from_scene INTEGER NOT NULL,"
                  " x REAL NOT NULL, y REAL NOT NULL, z REAL NOT NULL);");
}

// A role without a row gets a default visit, and reading writes nothing.
GoldZoneVisit GoldZoneStore::Get(std::uint64_t role, std::int64_t today) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db,
                   "SELECT zone, entered, today, day, beaten, cleared, from_scene, x, y, z FROM gold_zone_roles WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  GoldZoneVisit v;
  if (!s.Step()) return v;
  // Result columns count from 0 in the order of the SELECT, while bound parameters count from 1. A
  // column added in the middle shifts the indexes here and in Put.
  v.zone = static_cast<std::uint32_t>(s.Int(0));
  v.entered = s.Int(1) != 0;
  // The count holds only for the day it was stored with: 3 entries saved on day 100 read as 0 on
  // day 101. The rest of the visit carries over, so a role still in a zone at the day change stays
  // there.
  v.today = s.Int(3) == today ? static_cast<std::uint32_t>(s.Int(2)) : 0u;
  v.beaten = id_list::Split(s.Text(4));
  v.cleared = id_list::Split(s.Text(5));
  v.fromScene = static_cast<std::uint32_t>(s.Int(6));
  v.fromPos = {static_cast<float>(s.Real(7)), static_cast<float>(s.Real(8)), static_cast<float>(s.Real(9))};
  return v;
}

// Replaces the whole row, so pass a visit that came from Get; a freshly built one would wipe the
// cleared zones. The day is stamped on each write, which makes v.today count for that day.
void GoldZoneStore::Put(std::uint64_t role, const GoldZoneVisit& v, std::int64_t today) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db,
                   "INSERT OR REPLACE INTO gold_zone_roles (role, zone, entered, today, day, beaten, cleared, from_scene, x, y, z)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role))
      .Bind(2, static_cast<std::int64_t>(v.zone))
      .Bind(3, static_cast<std::int64_t>(v.entered ? 1 : 0))
      .Bind(4, static_cast<std::int64_t>(v.today))
      .Bind(5, today)
      .Bind(6, id_list::Join(v.beaten))
      .Bind(7, id_list::Join(v.cleared))
      .Bind(8, static_cast<std::int64_t>(v.fromScene))
      .Bind(9, static_cast<double>(v.fromPos.x))
      .Bind(10, static_cast<double>(v.fromPos.y))
      .Bind(11, static_cast<double>(v.fromPos.z));
  s.Run();
}

const GoldZoneConfig* ServerGoldZones::Row(std::uint32_t zoneId) {
  return ctx.tables.Find<uint32_t, GoldZoneConfig>("goldzone", zoneId, "gold zones");
}

void ServerGoldZones::SendInfo(Session& session, const GoldZoneVisit& v) {
  pb::MsgGoldZoneInfoSync info;
  // The visit keeps its last zone id after leaving, so the id is reported as 0 unless the role is
  // inside.
  info.set_id(v.entered ? v.zone : 0u);
  for (const std::uint32_t npc : v.beaten) info.add_winnpc(npc);
  info.set_todayentercnt(v.today);
  info.set_isentered(v.entered);
  session.Send(MSG_GOLDZONE_INFO_SYNC, info);
}

// Charges one of the zone's item or its power, and returns the reason when it cannot. Call it
// inside an open transaction that also stores the visit, so the cost and what it buys are
// committed together.
std::optional<std::string> ServerGoldZones::Pay(Session& session, const GoldZoneConfig& zone, bool isUseItem) {
  const std::uint64_t role = session.roleDbid;
  if (isUseItem) {
    // A zone with cost item 0 cannot be paid for by item. The count is checked first, and Apply
    // can still refuse the removal.
    if (zone.CostItem == 0 || items.Store().Count(role, zone.CostItem) == 0) return "the cost item is not held";
    const auto changed = items.Store().Apply(role, {{zone.CostItem, -1}});
    if (!changed) return "the cost item is not held";
    // The push waits for the caller's commit, so the client is not told of a removal before it is
    // stored. The changes are moved into the callback because it runs after this function has
    // returned; the session is held by reference and must live until then.
    ctx.db.AfterCommit([&session, changed = *changed] { ServerItems::Push(session, changed); });
    return std::nullopt;
  }
  // Both power hooks are optional, and one that is not set is skipped.
  if (hasPower && !hasPower(role, zone.CostPower)) return "too little power";
  if (spendPower) spendPower(session, zone.CostPower);
  return std::nullopt;
}

// Everything that can be refused without cost is checked before the transaction opens: the zone's
// row, a visit still open, the scene and the role's position. A refused payment returns before the
// commit and before the visit is written.
bool ServerGoldZones::Enter(Session& session, std::uint32_t zoneId, bool isUseItem) {
  const std::uint64_t role = session.roleDbid;
  const GoldZoneConfig* zone = Row(zoneId);
  if (zone == nullptr) return RefuseGoldZone("enter", role, zoneId, "no such zone");
  GoldZoneVisit v = store.Get(role, ctx.Today());
  if (v.entered) return RefuseGoldZone("enter", role, zoneId, "the role is in a zone already");
  const auto* scene = ctx.tables.Get<int32_t, SceneConfig>("scene/scene").Find(static_cast<int32_t>(zone->SceneId));
  // The move hook is checked here as well, before anything is paid, because the role could not be
  // brought into the zone without it.
  if (scene == nullptr || !walk.moveRole) return RefuseGoldZone("enter", role, zoneId, "the zone's scene has no row");
  const auto at = ctx.roles.FindByDbid(role);
  if (!at) return RefuseGoldZone("enter", role, zoneId, "the role has no position");
  {
    ServerDb::Transaction tx(ctx.db);
    if (auto refusal = Pay(session, *zone, isUseItem)) return RefuseGoldZone("enter", role, zoneId, *refusal);
    v.zone = zoneId;
    v.entered = true;
    ++v.today;
    // Each visit starts with no NPC beaten, while the cleared list is left alone and keeps earlier
    // zones open for sweeping.
    v.beaten.clear();
    // Scene and position are recorded before moveRole runs, so they name the place the role came
    // from. Exit sends it back there.
    v.fromScene = session.sceneId;
    v.fromPos = {at->x, at->y, at->z};
    store.Put(role, v, ctx.Today());
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} enters gold zone {} {}", role, zoneId, isUseItem ? "with its item" : "for power");
  walk.moveRole(session, zone->SceneId, (*scene)->FlyPosition);
  pb::MsgGoldZoneEnterRes res;
  res.set_id(zoneId);
  session.Send(MSG_GOLDZONE_ENTER_RES, res);
  SendInfo(session, v);
  return true;
}

// Ends the visit but keeps the zone id in the row. NPCs beaten so far are dropped: a role that
// leaves with 2 of 3 beaten has to beat all 3 on its next visit. Zones already cleared stay
// cleared.
bool ServerGoldZones::Exit(Session& session) {
  const std::uint64_t role = session.roleDbid;
  GoldZoneVisit v = store.Get(role, ctx.Today());
  if (!v.entered || !walk.moveRole) return RefuseGoldZone("exit", role, v.zone, "the role is in no zone");
  // A stored scene of 0 means no place to return to, so the server's start scene and start
  // position are used. Both choices test the same value; otherwise a position could be paired with
  // the wrong scene.
  const std::uint32_t back = v.fromScene != 0 ? v.fromScene : ctx.options.startSceneId;
  const engine::Vector3 pos = v.fromScene != 0 ? v.fromPos : engine::Vector3{ctx.options.startX, ctx.options.startY, ctx.options.startZ};
  v.entered = false;
  v.beaten.clear();
  store.Put(role, v, ctx.Today());
  ELOG_INFO("localserver: role {} leaves gold zone {} for scene {}", role, v.zone, back);
  walk.moveRole(session, back, pos);
  pb::MsgGoldStoneZoneExitRes res;
  res.set_isforceexit(false);
  session.Send(MSG_GOLDZONE_EXIT_RES, res);
  // The entered flag the client shows changes only by the report.
  SendInfo(session, v);
  return true;
}

// Pays out a cleared zone without a visit or a move, so the role need not be inside. It costs the
// same as entering and adds to the same daily count.
bool ServerGoldZones::AutoFight(Session& session, std::uint32_t zoneId, bool isUseItem) {
  const std::uint64_t role = session.roleDbid;
  const GoldZoneConfig* zone = Row(zoneId);
  if (zone == nullptr) return RefuseGoldZone("sweep", role, zoneId, "no such zone");
  GoldZoneVisit v = store.Get(role, ctx.Today());
  if (!id_list::Has(v.cleared, zoneId)) return RefuseGoldZone("sweep", role, zoneId, "not every NPC of the zone was beaten");
  // The reply also serves as the running total: the gold and experience granted below are read
  // back from it, so the client is shown the sums that were used for the payout.
  pb::MsgGoldZoneAutoFightRes res;
  res.set_cfgid(zoneId);
  pb::MsgFightFinishReward& rwd = *res.mutable_fightfinishrwd();
  for (const std::uint32_t npc : zone->Npc) {
    // An NPC without a fight row adds nothing. Two rows of 100 gold and 20 experience, and 150
    // gold and 30 experience, would give 250 gold and 50 experience.
    if (const NpcFightConfig* row = npcFights.Row(npc, 1)) {
      rwd.set_gold(rwd.gold() + row->GetGold);
      rwd.set_getexp(rwd.getexp() + row->GetExp);
    }
  }
  // Declared outside the transaction's block because the result is sent only after the commit.
  std::optional<RoleLevel> before, now;
  {
    ServerDb::Transaction tx(ctx.db);
    if (auto refusal = Pay(session, *zone, isUseItem)) return RefuseGoldZone("sweep", role, zoneId, *refusal);
    // With no gold to give the grant is skipped, and the sweep still counts and pays its
    // experience. A refused grant returns before the commit, as a refused payment does.
    if (rwd.gold() != 0) {
      if (auto refusal = grants.GrantRewards(role, {RewardItem(eRewardItemType::eRTT_Gold, 0, rwd.gold(), 0)}, "gold zone sweep", &session)) {
        return RefuseGoldZone("sweep", role, zoneId, *refusal);
      }
    }
    ++v.today;
    store.Put(role, v, ctx.Today());
    // The level must be read before AddExp changes it, since the result message takes both the old
    // and the new one.
    before = ctx.roles.Level(role);
    now = ctx.roles.AddExp(role, rwd.getexp(), ctx.tables.Get<uint32_t, CharacterConfig>("Character"));
    tx.Commit();
  }
  if (now) SendRoleExpResult(ctx, session, before, *now);
  session.Send(MSG_GOLDZONE_AUTOFIGHT_RES, res);
  SendInfo(session, v);
  return true;
}

// Sends the refused request its own reply type, with id 0 for an enter or a sweep, and then the
// stored visit. Other request types get the visit alone.
void ServerGoldZones::Refuse(Session& session, MsgTypes request) {
  switch (request) {
    case MSG_GOLDZONE_ENTER_REQ: {
      pb::MsgGoldZoneEnterRes res;
      res.set_id(0);
      session.Send(MSG_GOLDZONE_ENTER_RES, res);
      break;
    }
    case MSG_GOLDZONE_EXIT_REQ: {
      // A successful exit sends this same reply, so it is the report after it that shows whether
      // the role is still inside.
      pb::MsgGoldStoneZoneExitRes res;
      res.set_isforceexit(false);
      session.Send(MSG_GOLDZONE_EXIT_RES, res);
      break;
    }
    case MSG_GOLDZONE_AUTOFIGHT_REQ: {
      pb::MsgGoldZoneAutoFightRes res;
      res.set_cfgid(0);
      // Touching the sub-message makes it present in the reply, though empty.
      res.mutable_fightfinishrwd();
      session.Send(MSG_GOLDZONE_AUTOFIGHT_RES, res);
      break;
    }
    default: break;
  }
  // The client drops its zone on a leaving's reply: the report puts back the visit as it stands.
  SendInfo(session, store.Get(session.roleDbid, ctx.Today()));
}

// Runs for wins reported by the NPC fights in general, so it ignores a role outside a zone, an NPC
// that is not on the zone's list and one already beaten in this visit.
void ServerGoldZones::NpcWon(Session& session, std::uint32_t npcCfgId) {
  const std::uint64_t role = session.roleDbid;
  GoldZoneVisit v = store.Get(role, ctx.Today());
  const GoldZoneConfig* zone = v.entered ? Row(v.zone) : nullptr;
  if (zone == nullptr || !id_list::Has(zone->Npc, npcCfgId) || id_list::Has(v.beaten, npcCfgId)) return;
  v.beaten.push_back(npcCfgId);
  // In a zone listing NPCs 11, 12 and 13, with 11 and 13 beaten, a win over 12 completes the list
  // and clears the zone. The order of the wins does not matter, and a zone is added to the cleared
  // list once, however often it is completed.
  const bool all = std::all_of(zone->Npc.begin(), zone->Npc.end(), [&v](std::uint32_t npc) { return id_list::Has(v.beaten, npc); });
  if (all && !id_list::Has(v.cleared, zone->ID)) v.cleared.push_back(zone->ID);
  store.Put(role, v, ctx.Today());
  SendInfo(session, v);
}

// An open visit outlives the connection, so a role that comes back inside a zone is told of it; a
// role outside gets no report.
void ServerGoldZones::EnterWorld(Session& session) {
  const GoldZoneVisit v = store.Get(session.roleDbid, ctx.Today());
  if (v.entered) SendInfo(session, v);
}

// Declares the tables and the migration before building the feature, then hooks it into world
// entry, NPC wins and the three requests. The hooks capture the kept object by reference, so it
// has to outlive them; ctx.Keep holds it beyond this call.
ServerGoldZones& RegisterGoldZoneFeature(ServerContext& ctx, WalkHooks& walk, ServerItems& items, ServerNpcFights& npcFights,
                                         RewardGrants& grants) {
  ctx.tables.Declare<int32_t, SceneConfig>("scene/scene");
  ctx.tables.Declare<uint32_t, CharacterConfig>("Character");
  ctx.tables.Declare<uint32_t, GoldZoneConfig>("goldzone");
  GoldZoneStore::AddMigrations(ctx.db);
  ServerGoldZones& zones = ctx.Keep<ServerGoldZones>(ctx, walk, items, npcFights, grants);
  ctx.onEnterWorld.push_back([&zones](Session& session) { zones.EnterWorld(session); });
  npcFights.onWon.push_back([&zones](Session& session, std::uint32_t npc) { zones.NpcWon(session, npc); });
  using L = Session::Listener;
  // Each handler passes its own request type to Refuse, which picks the reply by it; a mismatch
  // would leave the client without the answer to what it asked.
  ctx.handlers.Handle<pb::MsgGoldZoneEnterReq>(L::Gate, MSG_GOLDZONE_ENTER_REQ, Needs::InWorld,
                                               [&zones](Session& s, const pb::MsgGoldZoneEnterReq& r) {
                                                 if (!zones.Enter(s, r.id(), r.isuseitem())) zones.Refuse(s, MSG_GOLDZONE_ENTER_REQ);
                                               });
  ctx.handlers.Handle<pb::MsgGoldStoneZoneExitReq>(L::Gate, MSG_GOLDZONE_EXIT_REQ, Needs::InWorld,
                                                   [&zones](Session& s, const pb::MsgGoldStoneZoneExitReq&) {
                                                     if (!zones.Exit(s)) zones.Refuse(s, MSG_GOLDZONE_EXIT_REQ);
                                                   });
  ctx.handlers.Handle<pb::MsgGoldZoneAutoFightReq>(
      L::Gate, MSG_GOLDZONE_AUTOFIGHT_REQ, Needs::InWorld,
      [&zones](Session& s, const pb::MsgGoldZoneAutoFightReq& r) {
        if (!zones.AutoFight(s, r.cfgid(), r.isuseitem())) zones.Refuse(s, MSG_GOLDZONE_AUTOFIGHT_REQ);
      });
  return zones;
}
