/*
 * Takes each role's berry plots through a cycle: bare at stage 0, planted and dry at 1, one stage
 * further for each watering, ripe at kRipe and bare again once picked. Plant, Water and Pick share
 * one path: PlotInScene resolves the object id, the stored state is checked, the new state is
 * written, and only then are the response and a state sync sent. Second advances watered plants
 * from the database, so they also grow while their role is offline. The scene hooks announce and
 * withdraw the plots; no planting state is held in memory between calls.
 */
#include "tools/localserver/core/berry/berry_feature.h"

#include <cmath>

#include <string>

#include "config/framework/reward_item.h"
#include "config/tables/fish_area_config.h"
#include "config/tables/item_config.h"
#include "engine/log/log.h"
#include "proto/berry.pb.h"
#include "proto/msg_types.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/walk/walk_feature.h"

namespace {

constexpr std::uint32_t kPlotKind = 4;  // eGOT_BerrySoftSoil

// The callers treat a null table like an empty one: no plots are announced, no berry can be
// planted and no sprinkler is found.
template <class K, class V>
const ConfigTable<K, V>* Table(ServerContext& ctx, const std::string& path) {
  return ctx.tables.TryGet<K, V>(path, "berries");
}

// The key is the plot number that BerryStore keeps, without kFirstObjectId.
const ConfigTable<uint32_t, BerrySoftSoilConfig>* Plots(ServerContext& ctx) {
  return Table<uint32_t, BerrySoftSoilConfig>(ctx, "scene/berrysoftsoil");
}

// Plot 0 is no scene object (and berry 0 no item): the screen shows nothing planted, watered or
// picked.
template <class Reply>
void AnswerRefused(Session& session, MsgTypes type) {
  // The fields not set here keep their protobuf default of 0, so a refused plant also answers item
  // 0 and a refused pick berry 0.
  Reply res;
  res.set_berrysoftsoilid(0);
  session.Send(type, res);
}

// Gives false in every case, so that a caller can log and refuse in one return statement.
bool Refuse(const char* what, std::uint64_t role, std::uint32_t objId, const char* why) {
  LogRefusal(fmt::format("berry {} on plot {}", what, objId), role, why);
  return false;
}

}  // namespace

void BerryStore::AddMigrations(ServerDb& db) {
  // The primary key is what the upsert in Put relies on; it allows one row for each role and plot.
  db.AddMigration("berry", 1,
                  "CREATE TABLE IF NOT EXISTS berry_plots ("
                  " role INTEGER NOT NULL, plot INTEGER NOT NULL, berry INTEGER NOT NULL, stage INTEGER NOT NULL,"
                  " watered INTEGER NOT NULL, since INTEGER NOT NULL, PRIMARY KEY (role, plot));");
}

BerryPlot BerryStore::Get(std::uint64_t role, std::uint32_t plot) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT berry, stage, watered, since FROM berry_plots WHERE role = ? AND plot = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(plot));
  BerryPlot state;
  // Set before the row is looked up, so a plot without a row comes back bare but numbered, and the
  // caller can change it and hand it to Put.
  state.plot = plot;
  if (s.Step()) {
    state.berry = static_cast<std::uint32_t>(s.Int(0));
    state.stage = static_cast<std::uint32_t>(s.Int(1));
    state.watered = s.Int(2) != 0;
    state.since = static_cast<std::uint32_t>(s.Int(3));
  }
  return state;
}

// Writes the whole state, replacing the stored row. A picked plot keeps its row with stage 0,
// which Get reads as bare and Growing leaves out.
void BerryStore::Put(std::uint64_t role, const BerryPlot& state) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db,
                   "INSERT INTO berry_plots (role, plot, berry, stage, watered, since) VALUES (?, ?, ?, ?, ?, ?)"
                   " ON CONFLICT(role, plot) DO UPDATE SET berry = excluded.berry, stage = excluded.stage,"
                   " watered = excluded.watered, since = excluded.since");
  s.Bind(1, static_cast<std::int64_t>(role))
      .Bind(2, static_cast<std::int64_t>(state.plot))
      .Bind(3, static_cast<std::int64_t>(state.berry))
      .Bind(4, static_cast<std::int64_t>(state.stage))
      .Bind(5, static_cast<std::int64_t>(state.watered ? 1 : 0))
      .Bind(6, static_cast<std::int64_t>(state.since));
  s.Run();
}

std::vector<std::pair<std::uint64_t, BerryPlot>> BerryStore::Growing() {
  auto lock = db.Lock();
  // Dry plants are left out because they do not grow, and the upper bound leaves out ripe ones, so
  // with kRipe at 5 only stages 1 to 4 come back. The role is column 0 here, which shifts the
  // column numbers against those in Get.
  ServerDb::Stmt s(db,
                   "SELECT role, plot, berry, stage, since FROM berry_plots WHERE watered = 1 AND stage > 0 AND stage < ?"
                   " ORDER BY role, plot");
  s.Bind(1, static_cast<std::int64_t>(ServerBerries::kRipe));
  // The rows are gathered first, so that Second can write to the table after this statement and
  // its lock are gone.
  std::vector<std::pair<std::uint64_t, BerryPlot>> out;
  while (s.Step()) {
    BerryPlot state;
    state.plot = static_cast<std::uint32_t>(s.Int(1));
    state.berry = static_cast<std::uint32_t>(s.Int(2));
    state.stage = static_cast<std::uint32_t>(s.Int(3));
    state.watered = true;
    state.since = static_cast<std::uint32_t>(s.Int(4));
    out.emplace_back(static_cast<std::uint64_t>(s.Int(0)), state);
  }
  return out;
}

// Object ids on the wire are the plot number plus kFirstObjectId: plot 7 is 130007.
void ServerBerries::SendState(Session& session, const BerryPlot& state) {
  pb::MsgBerrySoftSoilInfoSync sync;
  sync.set_berrysoftsoilid(kFirstObjectId + state.plot);
  sync.set_berrycfgid(state.berry);
  sync.set_berrystage(state.stage);
  // A yield is shown only on a ripe plant: stage 4 sends 0, stage 5 sends 3.
  sync.set_berrynumber(state.stage == kRipe ? kPickYield : 0);
  sync.set_iswatering(state.watered);
  session.Send(MSG_BERRYSOFTSOIL_INFO_SYNC, sync);
}

// Takes the scene as an argument and sends two messages for each plot in it: first the object with
// its place, then the planting state, which names that object by its id. The plots are the same
// for all roles; only the state is the role's own.
void ServerBerries::EnterScene(Session& session, std::uint32_t sceneId) {
  const auto* plots = Plots(ctx);
  if (plots == nullptr) return;
  for (const auto& [id, row] : *plots) {
    if (row->SceneId != sceneId) continue;
    pb::MsgSoftSoilObjectSync sync;
    pb::MsgSoftSoilObject& plot = *sync.mutable_softsoilobject();
    plot.set_id(kFirstObjectId + row->ID);
    plot.set_cfgid(row->ID);
    plot.set_x(row->Position.x);
    plot.set_y(row->Position.y);
    plot.set_z(row->Position.z);
    session.Send(MSG_SOFTSOIL_OBJECT_SYNC, sync);
    SendState(session, store.Get(session.roleDbid, row->ID));
  }
}

// Withdraws the same ids that EnterScene announced for the scene; the stored state is not touched.
void ServerBerries::LeaveScene(Session& session, std::uint32_t sceneId) {
  const auto* plots = Plots(ctx);
  if (plots == nullptr) return;
  for (const auto& [id, row] : *plots) {
    if (row->SceneId != sceneId) continue;
    pb::LeaveSync leave;
    leave.set_objecttype(kPlotKind);
    leave.set_objid(kFirstObjectId + row->ID);
    session.Send(MSG_LEAVE_SYNC, leave);
  }
}

std::optional<std::uint32_t> ServerBerries::PlotInScene(const Session& session, std::uint32_t objId, const char* what) {
  const auto* plots = Plots(ctx);
  // The comparison comes first because the subtraction is unsigned: 130007 gives row 7, while an
  // id below 130000 would wrap to a huge number.
  const auto* row = plots != nullptr && objId > kFirstObjectId ? plots->Find(objId - kFirstObjectId) : nullptr;
  if (row == nullptr || (*row)->SceneId != session.sceneId) {
    Refuse(what, session.roleDbid, objId, "no such plot in the role's scene");
    return std::nullopt;
  }
  // The client's reach, on the position the server holds, which may trail the role by a report.
  const auto place = RolePlace(ctx, session);
  const engine::Vector3 plot = (*row)->Position;
  const float reach = (*row)->TriggerRange + kWalkReportSpacing;
  // The distance is measured on the ground plane, x and z; a difference in height does not count.
  // A role whose place is unknown is refused as well.
  if (!place || std::hypot(place->pos.x - plot.x, place->pos.z - plot.z) > reach) {
    Refuse(what, session.roleDbid, objId, "the role stands out of the plot's reach");
    return std::nullopt;
  }
  return (*row)->ID;
}

// Any held item of the sprinkler type will do, whatever its id. It is only looked for, never
// taken, so one sprinkler serves every watering.
bool ServerBerries::HoldsSprinkler(std::uint64_t role) {
  const auto* table = Table<uint32_t, ItemConfig>(ctx, "Item");
  if (table == nullptr) return false;
  for (const pb::MsgItemInfo& stack : items.Store().List(role)) {
    const auto* row = table->Find(stack.itemid());
    if (row != nullptr && stack.overlap() > 0 && static_cast<std::uint32_t>((*row)->ItemType) == kSprinklerItemType) return true;
  }
  return false;
}

bool ServerBerries::Plant(Session& session, std::uint32_t objId, std::uint32_t itemId) {
  const std::uint64_t role = session.roleDbid;
  const auto plot = PlotInScene(session, objId, "plant");
  if (!plot) return false;
  // The state is read afresh for each request, so a plot planted a moment ago is refused here.
  BerryPlot state = store.Get(role, *plot);
  const auto* kinds = Table<uint32_t, BerryPlantConfig>(ctx, "berryplant");
  // The first reason that applies is the one logged. The null test on kinds has to stand before
  // the Find.
  const char* why = state.stage != 0                                        ? "the plot is planted"
                    : kinds == nullptr || kinds->Find(itemId) == nullptr     ? "the item is no berry that grows"
                    : items.Store().Count(role, itemId) == 0                 ? "the berry is not held"
                                                                             : nullptr;
  if (why != nullptr) return Refuse("plant", role, objId, why);
  std::vector<pb::MsgItemInfo> changed;
  {
    // Taking the berry and planting it are committed together, so a failure between them cannot
    // cost the role a berry or plant one for nothing.
    ServerDb::Transaction tx(ctx.db);
    // Apply has the last word on whether the berry is there, since the count above was read before
    // the transaction began.
    const auto applied = items.Store().Apply(role, {{itemId, -1}});
    if (!applied) return Refuse("plant", role, objId, "the berry is not held");
    changed = *applied;
    state.berry = itemId;
    state.stage = 1;
    state.watered = false;
    // Records the planting time, but no growth is counted from it: Growing skips the plant until
    // Water restarts the time.
    state.since = ctx.clock.Now();
    store.Put(role, state);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} planted berry {} on plot {}", role, itemId, objId);
  // The client hears of the change only after the commit, so it is never shown a bag or plot that
  // was not stored.
  ServerItems::Push(session, changed);
  pb::MsgBerrySoftSoilPlantRes res;
  res.set_berrysoftsoilid(objId);
  res.set_itemcfgid(itemId);
  session.Send(MSG_BERRYSOFTSOIL_PLANT_RES, res);
  SendState(session, state);
  return true;
}

// Each watering is good for one stage, so a plant needs four of them to get from stage 1 to 5;
// with 600 stage seconds that is at least 2400 seconds of watered time.
bool ServerBerries::Water(Session& session, std::uint32_t objId) {
  const std::uint64_t role = session.roleDbid;
  const auto plot = PlotInScene(session, objId, "watering");
  if (!plot) return false;
  BerryPlot state = store.Get(role, *plot);
  // The sprinkler is looked for last, so the role's items are listed only when the plot itself can
  // be watered.
  const char* why = state.stage == 0         ? "nothing is planted"
                    : state.stage >= kRipe   ? "the berries are ripe"
                    : state.watered          ? "the plant is watered already"
                    : !HoldsSprinkler(role)    ? "no sprinkler is held"
                                             : nullptr;
  if (why != nullptr) return Refuse("watering", role, objId, why);
  state.watered = true;
  // The stage time runs from the watering: a plant left dry for an hour still needs the full time.
  state.since = ctx.clock.Now();
  store.Put(role, state);
  pb::MsgBerrySoftSoilWateringRes res;
  res.set_berrysoftsoilid(objId);
  session.Send(MSG_BERRYSOFTSOIL_WATERING_RES, res);
  SendState(session, state);
  return true;
}

bool ServerBerries::Pick(Session& session, std::uint32_t objId) {
  const std::uint64_t role = session.roleDbid;
  const auto plot = PlotInScene(session, objId, "pick");
  if (!plot) return false;
  BerryPlot state = store.Get(role, *plot);
  if (state.stage != kRipe) return Refuse("pick", role, objId, "the berries are not ripe");
  // Kept aside because the state is overwritten below, while the log line and the response still
  // need the kind.
  const std::uint32_t berry = state.berry;
  {
    ServerDb::Transaction tx(ctx.db);
    const std::vector<RewardItem> picked{RewardItem(eRewardItemType::eRTT_Item, berry, kPickYield, 0u)};
    // A result here means the grant was refused. Returning before the commit leaves the plot ripe,
    // so the role can pick it once there is room.
    if (grants.GrantRewards(role, picked, "berry pick", &session)) return Refuse("pick", role, objId, "the bag takes no more berries");
    // In the order of the fields: plot, berry, stage, watered, since. Only the plot number
    // survives.
    state = BerryPlot{state.plot, 0, 0, false, ctx.clock.Now()};
    store.Put(role, state);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} picked {} of berry {} from plot {}", role, kPickYield, berry, objId);
  pb::MsgBerrySoftSoilPickBerryRes res;
  res.set_berrysoftsoilid(objId);
  res.set_berrycfgid(berry);
  res.set_berrynumber(kPickYield);
  session.Send(MSG_BERRYSOFTSOIL_PICK_BERRY_RES, res);
  SendState(session, state);
  return true;
}

// Runs from the onSecond hook and moves each due plant on by one stage.
void ServerBerries::Second() {
  const std::uint32_t now = ctx.clock.Now();
  const std::uint32_t stageSeconds = ctx.options.berryStageSeconds;
  const auto* plots = Plots(ctx);
  for (auto [role, state] : store.Growing()) {
    // The first test guards the unsigned subtraction if the clock reads earlier than the stored
    // time. With 60 stage seconds and a start at 1000, the plant waits at 1059 and grows at 1060.
    if (now < state.since || now - state.since < stageSeconds) continue;
    ++state.stage;
    // Dry again, so a long pause of the server yields one stage at most and the next needs a new
    // watering.
    state.watered = false;
    state.since = now;
    store.Put(role, state);
    const auto* row = plots != nullptr ? plots->Find(state.plot) : nullptr;
    // A plot no longer in the table, or a missing table, only silences the sync; the growth is
    // already stored.
    if (row == nullptr) continue;
    // Every session of the role in the plot's scene: a closing one may still be listed.
    for (Session* session : ctx.sessions.InScene((*row)->SceneId)) {
      if (session->roleDbid == role) SendState(*session, state);
    }
  }
}

ServerBerries& RegisterBerryFeature(ServerContext& ctx, WalkHooks& walk, ServerItems& items, RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, BerrySoftSoilConfig>("scene/berrysoftsoil");
  ctx.tables.Declare<uint32_t, BerryPlantConfig>("berryplant");
  ctx.tables.Declare<uint32_t, ItemConfig>("Item");
  BerryStore::AddMigrations(ctx.db);
  // The context keeps the object, which lets the hooks and handlers below hold a plain reference
  // to it.
  auto& berries = ctx.Keep<ServerBerries>(ctx, items, grants);
  // Two hooks announce plots: this one for the scene a role enters the world in, the next for each
  // later change of scene.
  ctx.onEnterWorld.push_back([&berries](Session& session) { berries.EnterScene(session, session.sceneId); });
  walk.onSceneEntered.push_back([&berries](Session& session, std::uint32_t scene) { berries.EnterScene(session, scene); });
  walk.onLeaveScene.push_back([&berries](Session& session, std::uint32_t scene) { berries.LeaveScene(session, scene); });
  ctx.onSecond.push_back([&berries] { berries.Second(); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgBerrySoftSoilPlantReq>(
      L::Gate, MSG_BERRYSOFTSOIL_PLANT_REQ, Needs::InWorld,
      [&berries](Session& s, const pb::MsgBerrySoftSoilPlantReq& r) {
        // Plant sends its own response on success, so only the refusal is answered here and the
        // client gets one response either way; the two handlers below work alike.
        if (!berries.Plant(s, r.berrysoftsoilid(), r.itemcfgid())) AnswerRefused<pb::MsgBerrySoftSoilPlantRes>(s, MSG_BERRYSOFTSOIL_PLANT_RES);
      });
  ctx.handlers.Handle<pb::MsgBerrySoftSoilWateringReq>(
      L::Gate, MSG_BERRYSOFTSOIL_WATERING_REQ, Needs::InWorld,
      [&berries](Session& s, const pb::MsgBerrySoftSoilWateringReq& r) {
        if (!berries.Water(s, r.berrysoftsoilid())) AnswerRefused<pb::MsgBerrySoftSoilWateringRes>(s, MSG_BERRYSOFTSOIL_WATERING_RES);
      });
  ctx.handlers.Handle<pb::MsgBerrySoftSoilPickBerryReq>(
      L::Gate, MSG_BERRYSOFTSOIL_PICK_BERRY_REQ, Needs::InWorld,
      [&berries](Session& s, const pb::MsgBerrySoftSoilPickBerryReq& r) {
        if (!berries.Pick(s, r.berrysoftsoilid())) AnswerRefused<pb::MsgBerrySoftSoilPickBerryRes>(s, MSG_BERRYSOFTSOIL_PICK_BERRY_RES);
      });
  return berries;
}
