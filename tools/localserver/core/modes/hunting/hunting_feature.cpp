/*
 * Runs the hunting zone: a role pays a ticket, stays on a daily budget of seconds, meets sets of
 * pets, and fights them or catches them all at once. Each request method returns a reason when it
 * refuses and nullopt when it is done; the handlers pass a reason to Refuse, which logs and
 * answers it. The visit and the met set live in the database: a method reads them, changes its
 * copy and writes it back, and pushes to the client after that. Battles come back through
 * BattleEnded by the met pet's index, and a check each second ends stays whose time or opening
 * window is over.
 */
#include "tools/localserver/core/modes/hunting/hunting_feature.h"

#include <algorithm>

#include "config/tables/charge_config.h"
#include "config/tables/gym_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "proto/hunting.pb.h"
#include "proto/msg_types.h"
#include "proto/value.pb.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/battle/battle_math.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/server/id_list.h"
#include "tools/localserver/core/store/vip_feature.h"
#include "tools/localserver/core/walk/walk_feature.h"

namespace {

// Only logs; Refuse sends the answer that goes with it.
void RefuseHunting(const char* what, std::uint64_t role, const std::string& why) {
  LogRefusal(fmt::format("hunting zone {}", what), role, why);
}

// Hour and minute as minutes of the day: 12:30 gives 12 * 60 + 30 = 750.
std::uint32_t Minutes(const std::pair<std::uint32_t, std::uint32_t>& at) { return at.first * 60 + at.second; }

// Used by the meet reply, the catch push and the battle push alike, so a met pet's marks read the
// same in all three.
void FillMetInfo(const HuntingMet& m, pb::MsgHuntingOneKeyMeetPetInfo& info) {
  info.set_index(m.index);
  info.set_petcfgid(m.pet);
  info.set_lv(m.lv);
  info.set_isbattled(m.battled);
  info.set_iscatched(m.caught);
  info.set_huntingpetareaid(m.area);
}

}  // namespace

// The steps build on each other: step 3 alters the table that step 1 creates. A change to the
// schema therefore goes in as a further step with the next number.
void HuntingStore::AddMigrations(ServerDb& db) {
  db.AddMigration("hunting", 1,
                  "CREATE TABLE IF NOT EXISTS hunting_roles ("
                  " role INTEGER PRIMARY KEY, day INTEGER NOT NULL, seconds_used INTEGER NOT NULL, meets INTEGER NOT NULL,"
                  " lucky INTEGER NOT NULL, in_zone INTEGER NOT NULL, entered_at INTEGER NOT NULL, one_key TEXT NOT NULL,"
                  " from_scene INTEGER NOT NULL, x REAL NOT NULL, y REAL NOT NULL, z REAL NOT NULL);");
  // One row per role and index, so an index names one pet within the role's current set.
  db.AddMigration("hunting", 2,
                  "CREATE TABLE IF NOT EXISTS hunting_met (role INTEGER NOT NULL, idx INTEGER NOT NULL, pet INTEGER NOT NULL,"
                  " lv INTEGER NOT NULL, battled INTEGER NOT NULL, caught INTEGER NOT NULL, area INTEGER NOT NULL,"
                  " PRIMARY KEY (role, idx));");
  // The default is needed because SQLite adds a NOT NULL column only with a non-null default; rows
  // already stored then read as 0 quick catches.
  db.AddMigration("hunting", 3, "ALTER TABLE hunting_roles ADD COLUMN quick_catches INTEGER NOT NULL DEFAULT 0;");
  // Appearances get an id of their own, while the fights are summed per day, role and pet, so a
  // role's fights with the same pet on one day share a row.
  db.AddMigration("hunting", 4,
                  "CREATE TABLE IF NOT EXISTS hunting_legendary (id INTEGER PRIMARY KEY AUTOINCREMENT, day INTEGER NOT NULL,"
                  " slot INTEGER NOT NULL, pet INTEGER NOT NULL, area INTEGER NOT NULL, appeared_at INTEGER NOT NULL,"
                  " flees_at INTEGER NOT NULL, beaten_by INTEGER NOT NULL, ended INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS hunting_legendary_fights (day INTEGER NOT NULL, role INTEGER NOT NULL,"
                  " pet INTEGER NOT NULL, fights INTEGER NOT NULL, damage INTEGER NOT NULL, caught INTEGER NOT NULL,"
                  " PRIMARY KEY (day, role, pet));");
}

// A role without a row gets a default visit, so callers need no separate case for a first visit.
HuntingVisit HuntingStore::Get(std::uint64_t role, std::int64_t today) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db,
                   "SELECT day, seconds_used, meets, lucky, in_zone, entered_at, one_key, from_scene, x, y, z, quick_catches"
                   " FROM hunting_roles WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  HuntingVisit v;
  if (!s.Step()) return v;
  // The seconds, meets and quick catches count only for the stored day. With 600 seconds stored
  // under day 10, a read on day 11 gives 0, and so does a read on day 9. The row itself stays as
  // it is until the next Put.
  const bool sameDay = s.Int(0) == today;
  v.secondsUsed = sameDay ? static_cast<std::uint32_t>(s.Int(1)) : 0u;
  v.meets = sameDay ? static_cast<std::uint32_t>(s.Int(2)) : 0u;
  v.lucky = static_cast<std::uint32_t>(s.Int(3));
  // Not tied to the day: a stay that runs past midnight is still a stay, with its entry time and
  // its way back.
  v.inZone = s.Int(4) != 0;
  v.enteredAt = static_cast<std::uint32_t>(s.Int(5));
  v.oneKey = id_list::Split(s.Text(6));
  v.fromScene = static_cast<std::uint32_t>(s.Int(7));
  v.fromPos = {static_cast<float>(s.Real(8)), static_cast<float>(s.Real(9)), static_cast<float>(s.Real(10))};
  v.quickCatches = sameDay ? static_cast<std::uint32_t>(s.Int(11)) : 0u;
  return v;
}

// Replaces the whole row and stamps it with the given day. Pass a visit that came from Get for
// that day, changed as needed; a visit built from scratch would wipe the lucky number, the one-key
// list and the way back.
void HuntingStore::Put(std::uint64_t role, const HuntingVisit& v, std::int64_t today) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db,
                   "INSERT OR REPLACE INTO hunting_roles (role, day, seconds_used, meets, lucky, in_zone, entered_at, one_key,"
                   " from_scene, x, y, z, quick_catches) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role))
      .Bind(2, today)
      .Bind(3, static_cast<std::int64_t>(v.secondsUsed))
      .Bind(4, static_cast<std::int64_t>(v.meets))
      .Bind(5, static_cast<std::int64_t>(v.lucky))
      .Bind(6, static_cast<std::int64_t>(v.inZone ? 1 : 0))
      .Bind(7, static_cast<std::int64_t>(v.enteredAt))
      .Bind(8, id_list::Join(v.oneKey))
      .Bind(9, static_cast<std::int64_t>(v.fromScene))
      .Bind(10, static_cast<double>(v.fromPos.x))
      .Bind(11, static_cast<double>(v.fromPos.y))
      .Bind(12, static_cast<double>(v.fromPos.z))
      .Bind(13, static_cast<std::int64_t>(v.quickCatches));
  s.Run();
}

// Includes roles that are offline, which Second skips. The list is complete before it is returned,
// so the caller can write to the table while walking it.
std::vector<std::uint64_t> HuntingStore::InZone() {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT role FROM hunting_roles WHERE in_zone = 1");
  std::vector<std::uint64_t> roles;
  while (s.Step()) roles.push_back(static_cast<std::uint64_t>(s.Int(0)));
  return roles;
}

// Ordered by index, the order in which the pets were met, so a repeated set looks to the client as
// it did the first time.
std::vector<HuntingMet> HuntingStore::Met(std::uint64_t role) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT idx, pet, lv, battled, caught, area FROM hunting_met WHERE role = ? ORDER BY idx");
  s.Bind(1, static_cast<std::int64_t>(role));
  std::vector<HuntingMet> met;
  while (s.Step()) {
    met.push_back({static_cast<std::uint32_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1)), static_cast<std::uint32_t>(s.Int(2)),
                   s.Int(3) != 0, s.Int(4) != 0, static_cast<std::uint32_t>(s.Int(5))});
  }
  return met;
}

// Stores the set as a whole: the old rows go first, or the inserts would collide with them on role
// and index. An empty list just clears the set, as EndStay does.
void HuntingStore::PutMet(std::uint64_t role, const std::vector<HuntingMet>& met) {
  auto lock = db.Lock();
  ServerDb::Stmt clear(db, "DELETE FROM hunting_met WHERE role = ?");
  clear.Bind(1, static_cast<std::int64_t>(role));
  clear.Run();
  for (const HuntingMet& m : met) {
    ServerDb::Stmt s(db, "INSERT INTO hunting_met (role, idx, pet, lv, battled, caught, area) VALUES (?, ?, ?, ?, ?, ?, ?)");
    s.Bind(1, static_cast<std::int64_t>(role))
        .Bind(2, static_cast<std::int64_t>(m.index))
        .Bind(3, static_cast<std::int64_t>(m.pet))
        .Bind(4, static_cast<std::int64_t>(m.lv))
        .Bind(5, static_cast<std::int64_t>(m.battled ? 1 : 0))
        .Bind(6, static_cast<std::int64_t>(m.caught ? 1 : 0))
        .Bind(7, static_cast<std::int64_t>(m.area));
    s.Run();
  }
}

std::uint32_t ServerHunting::SecondOfDay() const {
  return ctx.SecondOfDay();
}

// The opening minute is inside the window and the closing one outside: for 12:00 to 14:00 the zone
// is open from second 43200 up to and including 50399. The begin has to lie before the end on the
// same day.
bool ServerHunting::IsOpen() const {
  const std::uint32_t now = SecondOfDay();
  return now >= Minutes(ctx.options.huntingBegin) * 60 && now < Minutes(ctx.options.huntingEnd) * 60;
}

// Adds the running stay to the stored seconds, which are written only when a stay ends. With 1800
// allowed, 600 stored and an entry 300 seconds ago, 900 are left.
std::uint32_t ServerHunting::SecondsLeft(const HuntingVisit& v) const {
  std::uint32_t used = v.secondsUsed;
  // The comparison keeps the unsigned subtraction from wrapping when the clock stands before the
  // entry time. After midnight the stored part reads as 0 but the stay still counts from its
  // entry: entered 100 seconds before midnight, it has used 150 of the new day's seconds 50
  // seconds after it.
  if (v.inZone) used += ctx.clock.Now() > v.enteredAt ? ctx.clock.Now() - v.enteredAt : 0u;
  return used >= ctx.options.huntingSeconds ? 0u : ctx.options.huntingSeconds - used;
}

// Looked up at each request, so a new VIP level counts at once. A level without a row allows no
// meets.
std::uint32_t ServerHunting::MeetAllowance(std::uint64_t role) {
  const auto* row = ctx.tables.Get<uint32_t, VipConfig>("Vip").Find(vip.Level(role));
  return row != nullptr ? (*row)->HuntingCnt : 0u;
}

std::uint32_t ServerHunting::QuickCatchAllowance(std::uint64_t role) {
  const auto* row = ctx.tables.Get<uint32_t, VipConfig>("Vip").Find(vip.Level(role));
  return row != nullptr ? (*row)->HuntingQuickCnt : 0u;
}

// Sends the catches used today, not the ones left.
void ServerHunting::PushQuickCatches(Session& session, const HuntingVisit& v) {
  pb::MsgValueInfoSync values;
  auto* value = values.add_valueinfo();
  value->set_valuekey(pb::eVT_HuntingQuick);
  value->set_valuenumber(v.quickCatches);
  session.Send(MSG_VALUE_INFO_SYNC, values);
}

// The highest level in the team, or 1 for an empty team, so the result is at least 1.
std::uint32_t ServerHunting::TeamLevel(std::uint64_t role) {
  std::uint32_t level = 1;
  for (const StoredPet& p : pets.Store().List(role, PetStore::kTeam)) level = std::max(level, p.info.level());
  return level;
}

void ServerHunting::SendInfo(Session& session, const HuntingVisit& v) {
  pb::MsgHuntingFieldInfoSync info;
  // Day -1 tells the client that the role is not in the zone; EndStay relies on this when it sends
  // the info after a forced end.
  info.set_day(v.inZone ? static_cast<std::int32_t>(ctx.WeekDay()) : -1);
  info.set_meetpetcnt(v.meets);
  if (const auto legendary = v.inZone ? CurrentLegendary() : std::nullopt) {
    pb::MsgHuntingFiledLendaryPetInfo& l = *info.mutable_lendarypetinfo();
    l.set_petcfgid(legendary->pet);
    // Both times are unsigned, so this needs a pet whose time to flee has not passed yet.
    l.set_lefttime(legendary->fleesAt - ctx.clock.Now());
    l.set_huntingarea(legendary->area);
  }
  session.Send(MSG_HUNTINGFIELD_INFO_SYNC, info);
}

// Changes nothing and does not require a stay, so the zone can be looked at before a ticket is
// spent. Rows of other weekdays are left out.
void ServerHunting::DayInfo(Session& session) {
  const HuntingVisit v = store.Get(session.roleDbid, ctx.Today());
  pb::MsgHuntingFieldDayInfoRes res;
  res.set_huntingseconds(SecondsLeft(v));
  res.mutable_begintime()->set_hour(ctx.options.huntingBegin.first);
  res.mutable_begintime()->set_minutes(ctx.options.huntingBegin.second);
  res.mutable_endtime()->set_hour(ctx.options.huntingEnd.first);
  res.mutable_endtime()->set_minutes(ctx.options.huntingEnd.second);
  res.set_huntingnumber(v.lucky);
  const std::uint32_t weekDay = ctx.WeekDay();
  res.set_weekday(weekDay);
  if (const auto legendary = CurrentLegendary()) {
    pb::MsgHuntingFiledLendaryPetInfo& l = *res.mutable_lendarypetinfo();
    l.set_petcfgid(legendary->pet);
    l.set_lefttime(legendary->fleesAt - ctx.clock.Now());
    l.set_huntingarea(legendary->area);
    for (const HuntingLegendaryFights& f : store.LegendaryFights(ctx.Today(), session.roleDbid)) {
      // Only today's catch of the pet that is there now counts; a catch of another legendary pet
      // leaves the flag unset.
      if (f.pet == legendary->pet && f.caught) res.set_iscatched(true);
    }
  }
  const auto& areas = ctx.tables.Get<uint32_t, HuntingAreaConfig>("hunting/huntingarea");
  const auto& areaPets = ctx.tables.Get<uint32_t, PetAreaPetConfig>("scene/petareapet");
  // The hunting area that takes in the day row's pet or fish area; 0 for none.
  const auto areaOf = [&areas](const HuntingDayAreaPetConfig& day) -> std::uint32_t {
    // The pet area goes first and the fish area is used only where the row has none.
    const std::uint32_t petArea = day.PetArea != 0 ? day.PetArea : day.FishArea;
    if (petArea == 0) return 0;
    for (const auto& [id, area] : areas) {
      if (id_list::Has(area->PetAreaCfgId, petArea)) return area->ID;
    }
    return 0;
  };
  for (const auto& [id, day] : ctx.tables.Get<uint32_t, HuntingDayAreaPetConfig>("hunting/huntingdayareapet")) {
    if (day->Day != weekDay) continue;
    const std::uint32_t area = areaOf(*day);
    for (const std::uint32_t petRow : day->PetAreaPetId) {
      const auto* row = areaPets.Find(petRow);
      if (row == nullptr) continue;
      // The weight is the pet's share in the draw of OneKeyMeet, so a low weight means a rare pet.
      // Weights up to and including the limit go to the good list, higher ones to the normal list.
      pb::MsgHuntingFiledPetInfo* pet = (*row)->Weight <= kGoodPetWeight ? res.add_showgoodpet() : res.add_shownormalpet();
      pet->set_petcfgid((*row)->PetId);
      pet->set_huntingareaid(area);
    }
  }
  session.Send(MSG_HUNTINGFIELD_DAYINFO_RES, res);
}

// Every check that needs no write comes first, and the ticket is taken last, so a refusal costs
// the role nothing. The move and the messages wait until the stay is stored.
std::optional<std::string> ServerHunting::Enter(Session& session) {
  const std::uint64_t role = session.roleDbid;
  HuntingVisit v = store.Get(role, ctx.Today());
  if (v.inZone) return "the role is in the zone already";
  if (!IsOpen()) return "outside the opening window";
  if (SecondsLeft(v) == 0) return "no seconds left today";
  const auto* scene = ctx.tables.Get<int32_t, SceneConfig>("scene/scene").Find(static_cast<int32_t>(kSceneId));
  // The move hook is checked here as well, because without it the role would pay and stay where it
  // is.
  if (scene == nullptr || !walk.moveRole) return "the zone's scene has no row";
  const auto at = ctx.roles.FindByDbid(role);
  if (!at) return "the role has no position";
  {
    ServerDb::Transaction tx(ctx.db);
    // Returning here leaves the block before the commit, so no stay is stored without a ticket
    // paid.
    if (!items.Change(role, {{kTicketItem, -1}}, &session)) return "no ticket";
    v.inZone = true;
    v.enteredAt = ctx.clock.Now();
    // Taken before the move below, which changes the role's scene and position. EndStay sends the
    // role back to this place.
    v.fromScene = session.sceneId;
    v.fromPos = {at->x, at->y, at->z};
    store.Put(role, v, ctx.Today());
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} enters the hunting zone with {} seconds left today", role, SecondsLeft(v));
  walk.moveRole(session, kSceneId, (*scene)->FlyPosition);
  session.Send(MSG_HUNTINGFIELD_ENTER_RES, pb::MsgHuntingFieldEnterRes());
  // Uses the local visit with inZone already set, so the client gets the weekday and not -1.
  SendInfo(session, v);
  for (const auto& hook : onEntered) hook(session);
  return std::nullopt;
}

// The shared end of a stay, whether the role leaves by itself or its time is up. The caller must
// pass a visit with inZone set; it is updated in place.
void ServerHunting::EndStay(Session& session, HuntingVisit& v, bool forced) {
  const std::uint64_t role = session.roleDbid;
  const std::uint32_t now = ctx.clock.Now();
  // Capped at the daily budget: with 1800 allowed, 1700 used and a stay of 250 seconds, 1800 is
  // stored and not 1950.
  v.secondsUsed = std::min(ctx.options.huntingSeconds, v.secondsUsed + (now > v.enteredAt ? now - v.enteredAt : 0u));
  v.inZone = false;
  {
    // The one-key set belongs to the stay.
    ServerDb::Transaction tx(ctx.db);
    // Both writes share one transaction, so a role outside the zone is not left holding a met set.
    store.Put(role, v, ctx.Today());
    store.PutMet(role, {});
    tx.Commit();
  }
  // Scene 0 means that no place was recorded; the role then goes to the server's start position.
  const std::uint32_t back = v.fromScene != 0 ? v.fromScene : ctx.options.startSceneId;
  const engine::Vector3 pos = v.fromScene != 0 ? v.fromPos : engine::Vector3{ctx.options.startX, ctx.options.startY, ctx.options.startZ};
  ELOG_INFO("localserver: role {} leaves the hunting zone for scene {}{} ({} seconds spent today)", role, back,
            forced ? ", its time up" : "", v.secondsUsed);
  // The visit is already marked as outside, so this sends day -1 before the exit message.
  if (forced) SendInfo(session, v);
  pb::MsgHuntingFieldExitRes res;
  res.set_isforceexit(forced);
  session.Send(MSG_HUNTINGFIELD_EXIT_RES, res);
  if (walk.moveRole) walk.moveRole(session, back, pos);
}

std::optional<std::string> ServerHunting::Exit(Session& session) {
  HuntingVisit v = store.Get(session.roleDbid, ctx.Today());
  if (!v.inZone) return "the role is not in the zone";
  EndStay(session, v, false);
  return std::nullopt;
}

// Draws a new set of pets, which replaces the old one even if some of its pets were never fought.
// The meets are charged by the number of pets actually drawn.
std::optional<std::string> ServerHunting::OneKeyMeet(Session& session) {
  const std::uint64_t role = session.roleDbid;
  HuntingVisit v = store.Get(role, ctx.Today());
  if (!v.inZone) return "the role is not in the zone";
  const std::uint32_t allowance = MeetAllowance(role);
  // Compared with >= because the allowance follows the VIP level and can fall below what was
  // already used.
  if (v.meets >= allowance) return "no meets left today";
  // A battle's end names its pet by index in the set it was met in.
  if (road.inBattle && road.inBattle(role)) return "a battle is open";
  const auto place = RolePlace(ctx, session);
  const std::uint32_t standsIn = place && place->sceneId == kSceneId ? PetAreaAt(ctx, kSceneId, place->pos) : 0u;
  // Today's rows of the area the role stands in (area 0: outside every area); where that area has
  // none today, today's rows of the whole zone.
  const auto& areaPets = ctx.tables.Get<uint32_t, PetAreaPetConfig>("scene/petareapet");
  std::vector<const PetAreaPetConfig*> rows;
  // The first pass takes only rows of the role's own area; the second runs when that found nothing
  // and takes all of today's rows. For a role in area 5 with no row today, the set comes from the
  // whole zone.
  for (const bool anyArea : {false, true}) {
    for (const auto& [id, day] : ctx.tables.Get<uint32_t, HuntingDayAreaPetConfig>("hunting/huntingdayareapet")) {
      if (day->Day != ctx.WeekDay() || (!anyArea && day->PetArea != standsIn)) continue;
      for (const std::uint32_t petRow : day->PetAreaPetId) {
        const auto* row = areaPets.Find(petRow);
        // A pet with weight 0 can never be drawn, so it does not count as a row found and does not
        // stop the second pass.
        if (row != nullptr && (*row)->Weight > 0) rows.push_back(row->get());
      }
    }
    if (!rows.empty()) break;
  }
  if (rows.empty()) return "no pet of today's rows in the zone";
  // One level below the team's best pet but never below 1: a best of 40 meets level 39, and a best
  // of 1 meets level 1. TeamLevel is at least 1, so the subtraction cannot wrap.
  const std::uint32_t level = std::max<std::uint32_t>(1, TeamLevel(role) - 1);
  std::vector<std::uint64_t> weights;
  for (const PetAreaPetConfig* row : rows) weights.push_back(static_cast<std::uint64_t>(row->Weight));
  std::vector<HuntingMet> met;
  {
    ServerDb::Transaction tx(ctx.db);
    // The set is cut to the meets left: with 18 of 20 used, at most 2 pets are met. The check
    // above ensures that the allowance is larger than the count, so the subtraction stays
    // positive.
    const std::uint32_t count = std::min(kMeetSetSize, allowance - v.meets);
    for (std::uint32_t i = 1; i <= count; ++i) {
      // Each draw uses the full list of weights, so the same species can appear more than once in
      // a set.
      const auto pick = ctx.random.Weighted(role, weights);
      if (!pick) break;
      // Indices start at 1, because 0 stands for no met pet both in a refused fight's reply and in
      // BattleEnded.
      met.push_back({i, rows[*pick]->PetId, level, false, false, rows[*pick]->Area});
    }
    v.meets += static_cast<std::uint32_t>(met.size());
    store.PutMet(role, met);
    store.Put(role, v, ctx.Today());
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} meets {} pets in the hunting zone ({} of {} meets today)", role, met.size(), v.meets, allowance);
  pb::MsgHuntingFieldOneKeyMeetRes res;
  for (const HuntingMet& m : met) FillMetInfo(m, *res.add_petinfo());
  session.Send(MSG_HUNTINGFIELD_ONEKEYMEET_RES, res);
  SendInfo(session, v);
  return std::nullopt;
}

// Opens a battle with one pet of the current set. Nothing is stored here: the pet is marked only
// by BattleEnded, so a battle that never reports an end leaves it open to fight.
std::optional<std::string> ServerHunting::FightPet(Session& session, std::uint32_t index) {
  const std::uint64_t role = session.roleDbid;
  const HuntingVisit v = store.Get(role, ctx.Today());
  if (!v.inZone) return "the role is not in the zone";
  const std::vector<HuntingMet> met = store.Met(role);
  const auto m = std::ranges::find(met, index, &HuntingMet::index);
  if (m == met.end()) return "no met pet " + std::to_string(index);
  if (m->battled || m->caught) return "met pet " + std::to_string(index) + " was fought or caught";
  if (!road.startHunting) return "no referee";
  // The index goes along as the battle's key and comes back in the end report, where it finds the
  // pet again.
  if (const auto refusal = road.startHunting(session, {m->pet, m->lv, m->index})) return *refusal;
  pb::MsgHuntingFieldFightPetRes res;
  res.set_index(index);
  session.Send(MSG_HUNTINGFIELD_FIGHTPET_RES, res);
  return std::nullopt;
}

// Sorts the ended battle by its key: from kLegendaryKey up it belongs to the legendary pet, 0 to
// no met pet, and anything between is an index into the met set.
void ServerHunting::BattleEnded(Session& session, const HuntingBattleEnd& end) {
  if (end.key >= kLegendaryKey) return LegendaryEnded(session, end);
  // Key 0 is the developer command's battle, of no met pet.
  if (end.key == 0) return;
  const std::uint64_t role = session.roleDbid;
  std::vector<HuntingMet> met = store.Met(role);
  const auto m = std::ranges::find(met, end.key, &HuntingMet::index);
  // The stay may have ended while the battle went on, taking its set.
  if (m == met.end() || m->pet != end.species || m->battled || m->caught) return;
  // Set for a caught pet too, unlike in OneKeyCatch, where a caught pet is not marked as fought.
  // Code that looks for open pets therefore has to test both marks.
  m->battled = true;
  m->caught = end.caught;
  store.PutMet(role, met);
  ELOG_INFO("localserver: role {} fought met pet {} (species {}) in the hunting zone: {}", role, m->index, m->pet,
            end.caught ? "caught" : "not caught");
  pb::MsgHuntingOneKeySync sync;
  // Only the pet that changed is sent, not the whole set.
  FillMetInfo(*m, *sync.add_petinfo());
  session.Send(MSG_HUNTINGFIELD_ONEKEY_SYNC, sync);
}

// Throws one ball action at every met pet still open. First the cost and the room are worked out
// for all of them; then the rolls, the grant, the payment and the marks go into one transaction.
// Either the whole attempt counts or nothing does.
std::optional<std::string> ServerHunting::OneKeyCatch(Session& session) {
  const std::uint64_t role = session.roleDbid;
  HuntingVisit v = store.Get(role, ctx.Today());
  if (!v.inZone) return "the role is not in the zone";
  // A met pet under a battle is not there to be caught.
  if (road.inBattle && road.inBattle(role)) return "a battle is open";
  std::vector<HuntingMet> met = store.Met(role);
  if (met.empty()) return "no pet is met";
  // Holds positions in the met list, not the indices stored with the pets; ballOf below runs
  // parallel to it.
  std::vector<std::size_t> tried;
  for (std::size_t i = 0; i < met.size(); ++i) {
    if (!met[i].battled && !met[i].caught) tried.push_back(i);
  }
  if (tried.empty()) return "every met pet was fought or caught";
  const std::uint32_t allowance = QuickCatchAllowance(role);
  if (v.quickCatches >= allowance) return "no one-key catches left today";
  const auto& quick = ctx.tables.Get<ePetRank, HuntingQuickCatchConfig>("HuntingQuickCatch");
  const auto& species = ctx.tables.Get<int32_t, PetConfig>("pet");
  const auto& itemRows = ctx.tables.Get<uint32_t, ItemConfig>("Item");
  // The balls per item in the order they are first asked for, and each tried pet's ball.
  std::vector<ItemChange> cost;
  std::vector<const ItemConfig*> ballOf;
  for (const std::size_t i : tried) {
    const auto* pet = species.Find(static_cast<std::int32_t>(met[i].pet));
    if (pet == nullptr) return "species " + std::to_string(met[i].pet) + " has no row";
    const auto* row = quick.Find((*pet)->Rank);
    if (row == nullptr) return "species " + std::to_string(met[i].pet) + "'s rank has no quick-catch row";
    const auto* ball = itemRows.Find((*row)->CostItemId);
    if (ball == nullptr || (*ball)->ItemType != eItemType::eIT_Ball) {
      return "item " + std::to_string((*row)->CostItemId) + " is no ball";
    }
    ballOf.push_back(ball->get());
    // Pets that need the same ball share one entry: costs of 1 and 2 of a ball become a single
    // change of -3. Separate entries would each pass the check below with only 2 balls held.
    const auto at = std::ranges::find(cost, (*row)->CostItemId, &ItemChange::itemId);
    if (at != cost.end()) {
      at->delta -= static_cast<std::int64_t>((*row)->CostItemNumber);
    } else {
      cost.push_back({(*row)->CostItemId, -static_cast<std::int64_t>((*row)->CostItemNumber)});
    }
  }
  for (const ItemChange& c : cost) {
    // The changes are negative, so -delta is the number of balls needed. They are needed for every
    // tried pet, whether the catch succeeds or not.
    if (static_cast<std::int64_t>(items.Store().Count(role, c.itemId)) < -c.delta) {
      return "fewer than " + std::to_string(-c.delta) + " of ball " + std::to_string(c.itemId) + " held";
    }
  }
  // Every pet may be caught: room for all of them, or none is tried.
  if (pets.Store().FreeCount(role) < tried.size()) return "no room for every met pet";
  std::vector<pb::MsgPetInfo> caught;
  {
    const PetMathTables::Scope scope(pets.MathTables());
    ServerDb::Transaction tx(ctx.db);
    // Everything that may fail comes before the first push (the balls' take).
    std::vector<std::pair<HuntingMet*, pb::MsgPetInfo>> made;
    for (std::size_t k = 0; k < tried.size(); ++k) {
      HuntingMet& m = met[tried[k]];
      // A return from here on drops the marks already set, because met is a local copy that is
      // stored only at the end.
      auto pet = pets.MakePet(role, m.pet, m.lv);
      if (!pet) return "species " + std::to_string(m.pet) + " has no row";
      // The throw meets the pet worn down by a share drawn from the role's sequence.
      const std::uint32_t maxHp = std::max<std::uint32_t>(1, PetMath::GetAttrValue(ePetValueType::ePVT_Hp, *pet));
      const auto hp = static_cast<std::uint32_t>(ctx.random.Range(role, 1, maxHp));
      m.caught = BattleMath::CatchSucceeds(hp, maxHp, ballOf[k]->Param1, false);
      // Each tried pet ends with exactly one of the two marks. A missed pet counts as fought, so
      // it cannot be thrown at again.
      m.battled = !m.caught;
      if (!m.caught) continue;
      // The pet keeps the HP it was caught with and is not healed by the catch.
      pet->set_hp(hp);
      pet->set_catchballid(ballOf[k]->ID);
      made.emplace_back(&m, *pet);
    }
    // The caught pets, as rolled, go through the one grant (its pushes wait for the commit): all
    // of them or the catch is refused.
    GrantExtras extras;
    for (const auto& entry : made) extras.pets.push_back(entry.second);
    // Runs even when nothing was caught: the list is then empty, while the balls and the attempt
    // are still charged.
    if (auto why = grants.GrantRewards(role, {}, extras, "hunting catch", &session)) return *why;
    if (!items.Change(role, cost, &session)) return "the balls are not held";
    caught = std::move(extras.pets);
    // One use per request, however many pets were tried: five pets thrown at together cost one
    // catch of the daily allowance.
    ++v.quickCatches;
    store.PutMet(role, met);
    store.Put(role, v, ctx.Today());
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} one-key catches {} of {} met pets ({} of {} catches today)", role, caught.size(), tried.size(),
            v.quickCatches, allowance);
  for (const pb::MsgPetInfo& pet : caught) {
    // Runs once per caught pet and only after the commit, so the hooks never hear of a catch that
    // was rolled back.
    for (const auto& hook : road.onCaught) hook(session, pet.petcfgid());
  }
  pb::MsgHuntingOneKeySync sync;
  // The missed pets are included, since their fought mark has changed as well.
  for (const std::size_t i : tried) FillMetInfo(met[i], *sync.add_petinfo());
  session.Send(MSG_HUNTINGFIELD_ONEKEYCATCH_RES, pb::MsgHuntingFieldOneKeyCatchRes());
  session.Send(MSG_HUNTINGFIELD_ONEKEY_SYNC, sync);
  PushQuickCatches(session, v);
  return std::nullopt;
}

// Answers a refused request with its own reply type, so the client is not left waiting. No case
// writes to the store; the replies repeat the stored state or name nothing.
void ServerHunting::Refuse(Session& session, MsgTypes request, const std::string& why) {
  const std::uint64_t role = session.roleDbid;
  switch (request) {
    case MSG_HUNTINGFIELD_ENTER_REQ:
      RefuseHunting("enter", role, why);
      session.Send(MSG_HUNTINGFIELD_ENTER_RES, pb::MsgHuntingFieldEnterRes());
      // The reply has no fields: the stay as it stands tells where the role is.
      SendInfo(session, store.Get(role, ctx.Today()));
      return;
    case MSG_HUNTINGFIELD_EXIT_REQ: {
      // Refused only outside the zone, which the client's leaving matches.
      RefuseHunting("exit", role, why);
      pb::MsgHuntingFieldExitRes res;
      res.set_isforceexit(false);
      session.Send(MSG_HUNTINGFIELD_EXIT_RES, res);
      return;
    }
    case MSG_HUNTINGFIELD_ONEKEYMEET_REQ: {
      // The reply replaces the client's set: the set met before, as it stands.
      RefuseHunting("meet", role, why);
      pb::MsgHuntingFieldOneKeyMeetRes res;
      for (const HuntingMet& m : store.Met(role)) FillMetInfo(m, *res.add_petinfo());
      session.Send(MSG_HUNTINGFIELD_ONEKEYMEET_RES, res);
      return;
    }
    case MSG_HUNTINGFIELD_FIGHTPET_REQ: {
      // Met pets count from 1.
      RefuseHunting("fight", role, why);
      pb::MsgHuntingFieldFightPetRes res;
      // No met pet has index 0, so the client can tell this reply from a fight that starts.
      res.set_index(0);
      session.Send(MSG_HUNTINGFIELD_FIGHTPET_RES, res);
      return;
    }
    case MSG_HUNTINGFIELD_ONEKEYCATCH_REQ:
      // The client only redraws on it; no met pet's mark moves without the set's push.
      RefuseHunting("catch", role, why);
      session.Send(MSG_HUNTINGFIELD_ONEKEYCATCH_RES, pb::MsgHuntingFieldOneKeyCatchRes());
      return;
    // A request without a case of its own is logged but gets no reply, so a new handler that
    // refuses through here needs its own case.
    default:
      RefuseHunting("request", role, why);
      return;
  }
}

// The regular check that enforces the time limit; without it a role that sends no request would
// stay in the zone.
void ServerHunting::Second() {
  LegendarySecond();
  for (const std::uint64_t role : store.InZone()) {
    Session* session = ctx.sessions.FindByRole(role);
    // An absent role's stay ends once it is back in the world.
    if (session == nullptr || session->state != Session::State::InWorld) continue;
    // Read again in full, because the list holds only role ids and the time left depends on the
    // entry time and on today's seconds.
    HuntingVisit v = store.Get(role, ctx.Today());
    // The stay ends as soon as either the seconds are used up or the window closes, so a role with
    // time left is still sent out at closing time.
    if (!v.inZone || (SecondsLeft(v) > 0 && IsOpen())) continue;
    EndStay(*session, v, true);
  }
}

// Brings a client up to date on login. A stay that ran out while the role was away is not ended
// here but by the next Second, which now finds the role in the world.
void ServerHunting::EnterWorld(Session& session) {
  HuntingVisit v = store.Get(session.roleDbid, ctx.Today());
  if (ctx.options.demoHuntingRefill) {
    // A stay under way keeps its entry time: the refill gives back only what earlier stays spent.
    // Written even when nothing was spent today, so that counts stored under a later day (the
    // developer clock moved on in an earlier run) are not met again once the clock gets there.
    v.secondsUsed = 0;
    v.meets = 0;
    v.quickCatches = 0;
    store.Put(session.roleDbid, v, ctx.Today());
  }
  // Comes after the refill, so the client gets the count as reset.
  PushQuickCatches(session, v);
  PushLegendaryCome(session);
  if (v.inZone) SendInfo(session, v);
}

// Wires the feature up: the tables and the schema come first, then the object, then the hooks and
// handlers that call it.
ServerHunting& RegisterHuntingFeature(ServerContext& ctx, WalkHooks& walk, ServerItems& items, ServerVip& vip, ServerPets& pets,
                                      BattleRoad& road, RewardGrants& grants) {
  ctx.tables.Declare<ePetRank, HuntingQuickCatchConfig>("HuntingQuickCatch");
  ctx.tables.Declare<int32_t, PetConfig>("pet");
  ctx.tables.Declare<int32_t, SceneConfig>("scene/scene");
  ctx.tables.Declare<uint32_t, HuntingAreaConfig>("hunting/huntingarea");
  ctx.tables.Declare<uint32_t, HuntingDayAreaPetConfig>("hunting/huntingdayareapet");
  ctx.tables.Declare<uint32_t, ItemConfig>("Item");
  ctx.tables.Declare<uint32_t, PetAreaPetConfig>("scene/petareapet");
  ctx.tables.Declare<uint32_t, VipConfig>("Vip");
  HuntingStore::AddMigrations(ctx.db);
  // The context keeps the object. The lambdas below hold only a reference to it, so it has to live
  // as long as they can be called.
  ServerHunting& hunting = ctx.Keep<ServerHunting>(ctx, walk, items, vip, pets, road, grants);
  // Every ended hunting battle comes through here, including those with the legendary pet;
  // BattleEnded tells them apart by key.
  road.onHuntingEnd.push_back([&hunting](Session& session, const HuntingBattleEnd& end) { hunting.BattleEnded(session, end); });
  ctx.onEnterWorld.push_back([&hunting](Session& session) { hunting.EnterWorld(session); });
  ctx.onSecond.push_back([&hunting] { hunting.Second(); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgHuntingFieldDayInfoReq>(L::Gate, MSG_HUNTINGFIELD_DAYINFO_REQ, Needs::InWorld,
                                                     [&hunting](Session& s, const pb::MsgHuntingFieldDayInfoReq&) { hunting.DayInfo(s); });
  ctx.handlers.Handle<pb::MsgHuntingFieldEnterReq>(L::Gate, MSG_HUNTINGFIELD_ENTER_REQ, Needs::InWorld,
                                                   [&hunting](Session& s, const pb::MsgHuntingFieldEnterReq&) {
                                                     // The pattern shared by the handlers below: a
                                                     // returned reason means that nothing was answered
                                                     // yet, so Refuse must send the reply. On success the
                                                     // method has already sent its own.
                                                     if (const auto why = hunting.Enter(s)) hunting.Refuse(s, MSG_HUNTINGFIELD_ENTER_REQ, *why);
                                                   });
  ctx.handlers.Handle<pb::MsgHuntingFieldExitReq>(L::Gate, MSG_HUNTINGFIELD_EXIT_REQ, Needs::InWorld,
                                                  [&hunting](Session& s, const pb::MsgHuntingFieldExitReq&) {
                                                    if (const auto why = hunting.Exit(s)) hunting.Refuse(s, MSG_HUNTINGFIELD_EXIT_REQ, *why);
                                                  });
  ctx.handlers.Handle<pb::MsgHuntingFieldOneKeyMeetReq>(
      L::Gate, MSG_HUNTINGFIELD_ONEKEYMEET_REQ, Needs::InWorld, [&hunting](Session& s, const pb::MsgHuntingFieldOneKeyMeetReq&) {
        if (const auto why = hunting.OneKeyMeet(s)) hunting.Refuse(s, MSG_HUNTINGFIELD_ONEKEYMEET_REQ, *why);
      });
  ctx.handlers.Handle<pb::MsgHuntingFieldFightPetReq>(
      L::Gate, MSG_HUNTINGFIELD_FIGHTPET_REQ, Needs::InWorld, [&hunting](Session& s, const pb::MsgHuntingFieldFightPetReq& r) {
        if (const auto why = hunting.FightPet(s, r.index())) hunting.Refuse(s, MSG_HUNTINGFIELD_FIGHTPET_REQ, *why);
      });
  ctx.handlers.Handle<pb::MsgHuntingFieldOneKeyCatchReq>(
      L::Gate, MSG_HUNTINGFIELD_ONEKEYCATCH_REQ, Needs::InWorld, [&hunting](Session& s, const pb::MsgHuntingFieldOneKeyCatchReq&) {
        if (const auto why = hunting.OneKeyCatch(s)) hunting.Refuse(s, MSG_HUNTINGFIELD_ONEKEYCATCH_REQ, *why);
      });
  ctx.handlers.Handle<pb::MsgLendaryComeGotoReq>(L::Gate, MSG_LENDARYCOME_GOTO_REQ, Needs::InWorld,
                                                 [&hunting](Session& s, const pb::MsgLendaryComeGotoReq& r) { hunting.GotoLegendary(s, r.cfgid()); });
  ctx.handlers.Handle<pb::MsgLendaryComeDamageRankListReq>(
      L::Gate, MSG_LENDARYCOME_DAMAGERANLIST_REQ, Needs::InWorld,
      [&hunting](Session& s, const pb::MsgLendaryComeDamageRankListReq& r) { hunting.LegendaryRank(s, r.cfgid()); });
  // "fought": one fight of the role's team against the legendary pet, recorded as a battle's end
  // would record it (play files that rank the damage without fighting in the zone).
  ctx.devCommands.Add("hunt", "hunt legendary [fought]", Needs::InWorld, [&hunting, &ctx](Session& session, const DevCommands::Args& args) {
    const bool fought = args.size() == 2 && args[1] == "fought";
    // Accepts exactly "legendary" or "legendary fought"; anything else is answered with the usage
    // line.
    if (args.empty() || args[0] != "legendary" || (args.size() != 1 && !fought)) throw DevCommandError("hunt legendary [fought]");
    if (fought) {
      if (const auto refusal = hunting.RecordLegendaryFight(session)) throw DevCommandError(*refusal);
      return;
    }
    // The pet flees at now plus the configured stay. A configured 0 is raised to 1 second, so the
    // time to flee lies after the present.
    if (const auto refusal = hunting.BringLegendary(-1, ctx.clock.Now() + std::max<std::uint32_t>(1, ctx.options.huntingLegendaryStay))) {
      throw DevCommandError(*refusal);
    }
  });
  return hunting;
}
