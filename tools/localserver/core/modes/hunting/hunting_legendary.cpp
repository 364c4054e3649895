// The hunting zone's legendary pet: its stays by the schedule or the developer command, the
// push to the roles in the zone, the team's battle against it and the day's damage ranking.
#include <algorithm>
#include <map>

#include "config/tables/gym_config.h"
#include "config/tables/pet_config.h"
#include "engine/log/log.h"
#include "proto/hunting.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/modes/hunting/hunting_feature.h"
#include "tools/localserver/core/walk/walk_feature.h"

namespace {

void RefuseLegendary(const char* what, std::uint64_t role, const std::string& why) {
  LogRefusal(fmt::format("legendary pet {}", what), role, why);
}

// Reads columns by position, so the indexes 0 to 8 must follow the order in kLegendaryColumns; a
// column added or moved there has to be changed here too. The statement must already stand on a
// row.
HuntingLegendary ReadLegendary(ServerDb::Stmt& s) {
  HuntingLegendary l;
  l.id = s.Int(0);
  l.day = s.Int(1);
  l.slot = s.Int(2);
  l.pet = static_cast<std::uint32_t>(s.Int(3));
  l.area = static_cast<std::uint32_t>(s.Int(4));
  l.appearedAt = static_cast<std::uint32_t>(s.Int(5));
  l.fleesAt = static_cast<std::uint32_t>(s.Int(6));
  l.beatenBy = static_cast<std::uint64_t>(s.Int(7));
  l.ended = s.Int(8) != 0;
  return l;
}

// How far from its area's position the role may ask to fight the legendary pet: the stored
// position trails the walk by up to a report's spacing.
constexpr float kLegendaryReach = kWalkReportSpacing + 3.0f;

// Shared by the lookups by day and by id, which append their own WHERE clause.
constexpr const char* kLegendaryColumns = "SELECT id, day, slot, pet, area, appeared_at, flees_at, beaten_by, ended FROM hunting_legendary";

}  // namespace

// The highest id of the day wins, and the row may already be ended or past its time.
// CurrentLegendary filters those out, while LegendarySecond needs the expired ones to close them.
std::optional<HuntingLegendary> HuntingStore::LatestLegendary(std::int64_t day) {
  auto lock = db.Lock();
  const std::string sql = std::string(kLegendaryColumns) + " WHERE day = ? ORDER BY id DESC LIMIT 1";
  ServerDb::Stmt s(db, sql.c_str());
  s.Bind(1, day);
  if (!s.Step()) return std::nullopt;
  return ReadLegendary(s);
}

std::optional<HuntingLegendary> HuntingStore::Legendary(std::int64_t id) {
  auto lock = db.Lock();
  const std::string sql = std::string(kLegendaryColumns) + " WHERE id = ?";
  ServerDb::Stmt s(db, sql.c_str());
  s.Bind(1, id);
  if (!s.Step()) return std::nullopt;
  return ReadLegendary(s);
}

// Counts every stay of the day, ended or not and whether scheduled or brought by hand, because
// BringLegendary uses the number as its turn.
std::uint32_t HuntingStore::LegendaryCount(std::int64_t day) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT COUNT(*) FROM hunting_legendary WHERE day = ?");
  s.Bind(1, day);
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

// An ended stay still occupies its slot, so a pet beaten early does not come back within the same
// slot.
bool HuntingStore::HasLegendarySlot(std::int64_t day, std::int64_t slot) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT 1 FROM hunting_legendary WHERE day = ? AND slot = ?");
  s.Bind(1, day).Bind(2, slot);
  return s.Step();
}

// A new stay is stored as not ended and beaten by nobody, whatever the struct holds in those
// fields. The lock is held over both statements so that the row id read back belongs to this
// insert.
std::int64_t HuntingStore::AddLegendary(const HuntingLegendary& l) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db,
                   "INSERT INTO hunting_legendary (day, slot, pet, area, appeared_at, flees_at, beaten_by, ended)"
                   " VALUES (?, ?, ?, ?, ?, ?, 0, 0)");
  s.Bind(1, l.day)
      .Bind(2, l.slot)
      .Bind(3, static_cast<std::int64_t>(l.pet))
      .Bind(4, static_cast<std::int64_t>(l.area))
      .Bind(5, static_cast<std::int64_t>(l.appearedAt))
      .Bind(6, static_cast<std::int64_t>(l.fleesAt));
  s.Run();
  ServerDb::Stmt id(db, "SELECT last_insert_rowid()");
  return id.Step() ? id.Int(0) : 0;
}

// A beatenBy of 0 means the pet fled. The update overwrites unconditionally, so the caller must
// check that the stay is still open, or a later winner would replace the first.
void HuntingStore::EndLegendary(std::int64_t id, std::uint64_t beatenBy) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "UPDATE hunting_legendary SET ended = 1, beaten_by = ? WHERE id = ?");
  s.Bind(1, static_cast<std::int64_t>(beatenBy)).Bind(2, id);
  s.Run();
}

// Keeps one row per day, role and pet, which the conflict clause merges into. Fights of 300 and
// then 500 damage leave fights = 2 and damage = 800; caught stays 1 once any fight has set it.
void HuntingStore::AddLegendaryFight(std::int64_t day, std::uint64_t role, std::uint32_t pet, std::uint64_t damage, bool caught) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db,
                   "INSERT INTO hunting_legendary_fights (day, role, pet, fights, damage, caught) VALUES (?, ?, ?, 1, ?, ?)"
                   " ON CONFLICT(day, role, pet) DO UPDATE SET fights = fights + 1, damage = damage + excluded.damage,"
                   " caught = MAX(caught, excluded.caught)");
  s.Bind(1, day)
      .Bind(2, static_cast<std::int64_t>(role))
      .Bind(3, static_cast<std::int64_t>(pet))
      .Bind(4, static_cast<std::int64_t>(damage))
      .Bind(5, static_cast<std::int64_t>(caught ? 1 : 0));
  s.Run();
}

std::vector<HuntingLegendaryFights> HuntingStore::LegendaryFights(std::int64_t day, std::uint64_t role) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT pet, fights, damage, caught FROM hunting_legendary_fights WHERE day = ? AND role = ? ORDER BY pet");
  s.Bind(1, day).Bind(2, static_cast<std::int64_t>(role));
  std::vector<HuntingLegendaryFights> out;
  while (s.Step()) {
    out.push_back({static_cast<std::uint32_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1)), static_cast<std::uint64_t>(s.Int(2)),
                   s.Int(3) != 0});
  }
  return out;
}

// The order of the result is the ranking itself: LegendaryRank turns an index into a place. Roles
// that did no damage are left out, and equal damage goes to the lower role id first so that the
// order is stable.
std::vector<std::pair<std::uint64_t, std::uint64_t>> HuntingStore::LegendaryRanking(std::int64_t day, std::uint32_t pet) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db,
                   "SELECT role, damage FROM hunting_legendary_fights WHERE day = ? AND pet = ? AND damage > 0"
                   " ORDER BY damage DESC, role ASC");
  s.Bind(1, day).Bind(2, static_cast<std::int64_t>(pet));
  std::vector<std::pair<std::uint64_t, std::uint64_t>> out;
  while (s.Step()) out.emplace_back(static_cast<std::uint64_t>(s.Int(0)), static_cast<std::uint64_t>(s.Int(1)));
  return out;
}

std::optional<HuntingLegendary> ServerHunting::CurrentLegendary() {
  auto latest = store.LatestLegendary(ctx.Today());
  // The time is checked as well as the ended flag, so a stay stops being current at the very
  // second fleesAt, even before LegendarySecond has marked its row.
  if (!latest || latest->ended || ctx.clock.Now() >= latest->fleesAt) return std::nullopt;
  return latest;
}

// Returns nothing on success and the reason on refusal. Only one pet may be in the zone at a time,
// so a running stay refuses a new one.
std::optional<std::string> ServerHunting::BringLegendary(std::int64_t slot, std::uint32_t fleesAt) {
  if (const auto there = CurrentLegendary()) {
    return "legendary pet " + std::to_string(there->pet) + " is in the zone for " + std::to_string(there->fleesAt - ctx.clock.Now()) +
           " more seconds";
  }
  std::vector<std::uint32_t> species;
  for (const auto& [id, row] : ctx.tables.Get<int32_t, PetConfig>("pet")) {
    if (row->Rank == ePetRank::ePR_Orange) species.push_back(static_cast<std::uint32_t>(id));
  }
  std::vector<std::uint32_t> areas;
  for (const auto& [id, area] : ctx.tables.Get<uint32_t, HuntingAreaConfig>("hunting/huntingarea")) areas.push_back(id);
  if (species.empty()) return "no pet row of the legendary rank";
  // Sorting ties a turn to the same species and area whatever order the tables are iterated in.
  std::ranges::sort(species);
  std::ranges::sort(areas);
  // Each stay of the day takes the next species and area in turn.
  const std::int64_t today = ctx.Today();
  const std::uint32_t turn = store.LegendaryCount(today);
  HuntingLegendary l;
  l.day = today;
  l.slot = slot;
  // With three species and two areas, turn 4 takes species index 4 % 3 = 1 and area index 4 % 2 =
  // 0.
  l.pet = species[turn % species.size()];
  // Area 0 stands for no configured area; GotoLegendary checks the distance only when it finds a
  // row for the area.
  l.area = areas.empty() ? 0u : areas[turn % areas.size()];
  l.appearedAt = ctx.clock.Now();
  l.fleesAt = fleesAt;
  l.id = store.AddLegendary(l);
  ELOG_INFO("localserver: legendary pet {} comes into hunting area {} for {} seconds", l.pet, l.area, l.fleesAt - l.appearedAt);
  SendInfoToZone();
  return std::nullopt;
}

void ServerHunting::SendInfoToZone() {
  for (const std::uint64_t role : store.InZone()) {
    // The store can list a role whose player has no session or is not yet in the world; such roles
    // are skipped.
    Session* session = ctx.sessions.FindByRole(role);
    if (session == nullptr || session->state != Session::State::InWorld) continue;
    SendInfo(*session, store.Get(role, ctx.Today()));
  }
}

// Closes an expired stay before it opens a scheduled one. The order matters: LatestLegendary
// returns only the newest row, so a new stay added first would hide the old one and leave it
// unended.
void ServerHunting::LegendarySecond() {
  const std::uint32_t now = ctx.clock.Now();
  if (const auto latest = store.LatestLegendary(ctx.Today()); latest && !latest->ended && now >= latest->fleesAt) {
    store.EndLegendary(latest->id, 0);
    ELOG_INFO("localserver: legendary pet {} flees the hunting zone", latest->pet);
    SendInfoToZone();
  }
  const std::uint32_t every = ctx.options.huntingLegendaryEvery;
  // An interval of 0 turns the schedule off and must return before the division below. Expired
  // stays have been closed by then, even when the zone is shut.
  if (every == 0 || !IsOpen()) return;
  const std::uint32_t second = SecondOfDay();
  const std::int64_t slot = second / every;
  // The stay is held between 1 second and the whole slot, and its end is counted from the slot's
  // start. With a slot of 3600 and a stay of 600, second 7500 lies 300 into slot 2, so the pet has
  // 300 seconds left; at second 8000 the window is over and nothing comes.
  const std::uint32_t slotEnd = now - second % every + std::min(every, std::max<std::uint32_t>(1, ctx.options.huntingLegendaryStay));
  // When a pet brought by hand blocks the slot, no row is written for it, so later calls can still
  // fill the slot until slotEnd.
  if (now >= slotEnd || store.HasLegendarySlot(ctx.Today(), slot) || CurrentLegendary()) return;
  (void)BringLegendary(slot, slotEnd);
}

void ServerHunting::GotoLegendary(Session& session, std::uint32_t pet) {
  const std::uint64_t role = session.roleDbid;
  // A refused fight is answered naming pet 0, so the button lets go.
  const auto refuse = [role](Session& to, const std::string& why) {
    RefuseLegendary("fight", role, why);
    pb::MsgLendaryComeGotoRes res;
    res.set_cfgid(0);
    to.Send(MSG_LENDARYCOME_GOTO_RES, res);
  };
  const HuntingVisit v = store.Get(role, ctx.Today());
  if (!v.inZone) return refuse(session, "the role is not in the zone");
  const auto legendary = CurrentLegendary();
  if (!legendary || legendary->pet != pet) return refuse(session, "pet " + std::to_string(pet) + " is not in the zone");
  // The fight is asked for on arrival at the pet's area: the server's position must stand there.
  if (const auto* area = ctx.tables.Get<uint32_t, HuntingAreaConfig>("hunting/huntingarea").Find(legendary->area)) {
    const auto place = RolePlace(ctx, session);
    // Distance is measured on the ground plane, ignoring height. The value -1 marks a role with no
    // known place or in another scene, which a real distance can never be.
    const float off = place && place->sceneId == kSceneId
                          ? engine::Vector2::Distance({place->pos.x, place->pos.z}, {(*area)->Position.x, (*area)->Position.z})
                          : -1.0f;
    if (off < 0.0f || off > kLegendaryReach) {
      return refuse(session, off < 0.0f ? std::string("the role stands outside the zone's scene")
                                         : fmt::format("the role stands {:.1f} away from hunting area {}", off, legendary->area));
    }
  }
  if (!road.startHunting) return refuse(session, "no referee");
  // The battle key carries the stay's id on top of kLegendaryKey; LegendaryEnded subtracts it
  // again to find the stay.
  const HuntingBattle battle{legendary->pet, TeamLevel(role), kLegendaryKey + static_cast<std::uint32_t>(legendary->id), true};
  // The reply naming the pet goes out only once the battle has been accepted.
  if (const auto refusal = road.startHunting(session, battle)) return refuse(session, *refusal);
  pb::MsgLendaryComeGotoRes res;
  res.set_cfgid(pet);
  session.Send(MSG_LENDARYCOME_GOTO_RES, res);
}

// Books a fight without a battle by handing a made-up result to LegendaryEnded, so the storing and
// the pushes are the same as for a real one.
std::optional<std::string> ServerHunting::RecordLegendaryFight(Session& session) {
  auto legendary = CurrentLegendary();
  if (!legendary) {
    // Slot -1 can't match a scheduled slot, which is 0 or more, so this stay uses none of them up.
    // It does advance the turn of species and areas.
    if (auto refusal = BringLegendary(-1, ctx.clock.Now() + 1)) return refusal;
    legendary = CurrentLegendary();
    if (!legendary) return "no legendary pet came";
  }
  const std::uint32_t level = TeamLevel(session.roleDbid);
  // The result is neither won nor caught, so it adds damage and a fight but does not end the stay.
  LegendaryEnded(session, {kLegendaryKey + static_cast<std::uint32_t>(legendary->id), legendary->pet, level, false, false,
                           kRecordedDamagePerLevel * level});
  return std::nullopt;
}

void ServerHunting::LegendaryEnded(Session& session, const HuntingBattleEnd& end) {
  const std::uint64_t role = session.roleDbid;
  // The stay is looked up by id rather than through CurrentLegendary, so a battle that finishes
  // after the pet has left still counts.
  const auto legendary = store.Legendary(static_cast<std::int64_t>(end.key - kLegendaryKey));
  if (!legendary || legendary->pet != end.species) return;
  const bool beaten = end.won || end.caught;
  {
    // The fight and the end of the stay are written in one transaction, so that neither is stored
    // without the other.
    ServerDb::Transaction tx(ctx.db);
    // The fight counts on the day the pet came, which its ranking belongs to.
    store.AddLegendaryFight(legendary->day, role, legendary->pet, end.damage, end.caught);
    // Only the first win ends the stay and is credited. The local copy keeps its earlier ended
    // value after this write, which the log line and the zone push below rely on.
    if (beaten && !legendary->ended) store.EndLegendary(legendary->id, role);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} fought legendary pet {}: {} damage{}", role, legendary->pet, end.damage,
            beaten ? (legendary->ended ? ", beaten after it left" : ", beaten") : "");
  PushLegendaryCome(session);
  if (beaten && !legendary->ended) SendInfoToZone();
}

void ServerHunting::PushLegendaryCome(Session& session) {
  pb::MsgLendaryComeInfoSync sync;
  std::map<std::uint32_t, std::uint32_t> fights;
  for (const HuntingLegendaryFights& f : store.LegendaryFights(ctx.Today(), session.roleDbid)) fights[f.pet] = f.fights;
  // Adds the present pet with a count of 0 if the player has not fought it today, and leaves an
  // existing count alone. Two fights with pet 7 while pet 9 is in the zone give 7 with 2 and 9
  // with 0.
  if (const auto legendary = CurrentLegendary()) fights.try_emplace(legendary->pet, 0u);
  for (const auto& [pet, count] : fights) {
    pb::MsgLendaryComeInfo& info = *sync.add_lendarycomeinfo();
    info.set_cfgid(pet);
    info.set_todayfightcnt(count);
  }
  session.Send(MSG_LENDARYCOME_INFO_SYNC, sync);
}

void ServerHunting::LegendaryRank(Session& session, std::uint32_t pet) {
  pb::MsgLendaryComeDamageRankListRes res;
  res.set_cfgid(pet);
  // The whole ranking is loaded although the list sent is cut at kRankLength, so a player below
  // the cut still learns their own place.
  const auto ranking = store.LegendaryRanking(ctx.Today(), pet);
  const auto fill = [this](pb::MsgRankItem& item, std::size_t place, std::uint64_t role, std::uint64_t damage) {
    item.set_rankindex(static_cast<std::uint32_t>(place));
    item.set_playerid(role);
    // The message field has 32 bits, so larger damage is capped instead of wrapping: 5000000000 is
    // sent as 4294967295.
    item.set_valuenumber(static_cast<std::uint32_t>(std::min<std::uint64_t>(damage, UINT32_MAX)));
    // A role without a record keeps its place, id and damage in the list, just without name, level
    // and looks.
    if (const auto record = ctx.roles.FindByDbid(role)) {
      item.set_playername(record->name);
      item.set_playerlv(record->level);
      item.set_playerhead(record->headImage);
      item.set_roletype(record->roleType);
    }
  };
  for (std::size_t i = 0; i < ranking.size() && i < kRankLength; ++i) fill(*res.add_rankitemlist(), i + 1, ranking[i].first, ranking[i].second);
  // The player's own entry; place 0 while it has done no damage.
  const auto mine = std::ranges::find(ranking, session.roleDbid, &std::pair<std::uint64_t, std::uint64_t>::first);
  fill(*res.mutable_playerrankitem(), mine != ranking.end() ? static_cast<std::size_t>(mine - ranking.begin()) + 1 : 0u,
       session.roleDbid, mine != ranking.end() ? mine->second : 0u);
  session.Send(MSG_LENDARYCOME_DAMAGERANLIST_RES, res);
}
