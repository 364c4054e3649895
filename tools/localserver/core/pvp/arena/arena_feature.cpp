/*
 * Runs the arena: a ladder of unique places shared by roles and demo wanderers, with challenges,
 * invitations that refill over time, pet teams, reports and weekly rewards by place. ArenaStore
 * reads and writes the rows, ServerArena applies the rules and pushes the results to sessions, and
 * RegisterArenaFeature connects them to messages, hooks and battles. Most handlers start from
 * State, which creates a role's row on first use and brings its timers up to date. A fight goes
 * through Challenge, which notes the rival, and comes back through Ended, which reads that note. A
 * weekly reward is recorded as owed, then granted and marked paid in one transaction, and
 * announced afterwards.
 */
#include "tools/localserver/core/pvp/arena/arena_feature.h"

#include <algorithm>
#include <set>
#include <string>

#include "config/tables/charge_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pvp_grade_config.h"
#include "config/tables/text_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/battle/battle_store.h"
#include "tools/localserver/core/mainui/common_reward_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/proxy_player/proxy_player_feature.h"
#include "tools/localserver/core/proxy_player/wanderer_store.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/core/role/role_store.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/store/vip_feature.h"

namespace {

using Stmt = ServerDb::Stmt;

// SQLite integers are signed 64-bit, so ids are stored through this cast and turned back on
// reading with their bits unchanged.
std::int64_t ArenaId(std::uint64_t v) { return static_cast<std::int64_t>(v); }
std::uint32_t ArenaU32(std::int64_t v) { return static_cast<std::uint32_t>(v); }

// The currency key handed to ServerCurrency::Change when a refresh or an invitation is charged.
constexpr std::uint32_t kArenaDiamond = 2;
constexpr std::uint32_t kArenaSeason = 1;
// The kArenaDefault values are fallbacks for Constant, used when the table has no row for the key
// or the row holds 0.
constexpr std::uint32_t kArenaDefaultMaxInvites = 5;
constexpr std::uint32_t kArenaDefaultInviteSeconds = 3600;
constexpr std::uint32_t kArenaDefaultRefreshDiamonds = 10;
constexpr std::uint32_t kArenaDefaultInviteDiamonds = 20;
constexpr std::uint32_t kArenaDefaultInvitesBought = 1;
constexpr std::uint32_t kArenaDefaultWinPoint = 30;
constexpr std::uint32_t kArenaDefaultDefendPoint = 10;
constexpr std::uint32_t kArenaDefaultWeeklyRune = 40002;
// 1970-01-01, day 0 of the server's days, was a Thursday.
constexpr std::int64_t kArenaWeekdayOfDayZero = 4;

// Team numbers come from the client, so the handlers check them here before a team is read or
// written under that number.
bool IsArenaTeam(std::uint32_t team) { return team == pb::ePAPTT_Attack || team == pb::ePAPTT_Defend; }

// A row of the weekday rule: the pet attributes admitted to arena fights on one day of the week
// (0 Sunday to 6 Saturday).
class ArenaWeekdayRow : public ConfigBase {
 public:
  // Rows are keyed by this column, so the table holds one row for each weekday it rules on.
  std::string_view GetFirstKeyName() const override { return "WeekDay"; }
  void LoadByLine(const ConfigLine& _value) override {
    ConfigBase::LoadByLine(_value);
    WeekDay = GetUInt("WeekDay");
    PetAttr = GetList<ePetAttributeType>("PetAttr");
  }
  std::uint32_t WeekDay = 0;
  std::vector<ePetAttributeType> PetAttr;
};

}  // namespace

void ArenaStore::AddMigrations(ServerDb& db) {
  // The UNIQUE place is the central rule of the ladder: two rows can't share a place even for a
  // moment, so each move or swap has to pass through a free one. The composite keys likewise allow
  // one rival per slot, one pet per team position and one defeat per winner.
  db.AddMigration("arena", 1,
                  "CREATE TABLE IF NOT EXISTS arena_roles (role INTEGER PRIMARY KEY, place INTEGER NOT NULL UNIQUE,"
                  " point INTEGER NOT NULL, invites INTEGER NOT NULL, next_invite INTEGER NOT NULL,"
                  " buy_day INTEGER NOT NULL, buys_today INTEGER NOT NULL, free_refresh INTEGER NOT NULL,"
                  " attacks INTEGER NOT NULL, defences INTEGER NOT NULL, wins INTEGER NOT NULL, streak INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS arena_rivals (role INTEGER NOT NULL, slot INTEGER NOT NULL,"
                  " rival INTEGER NOT NULL, defeated INTEGER NOT NULL, PRIMARY KEY (role, slot));"
                  "CREATE TABLE IF NOT EXISTS arena_teams (role INTEGER NOT NULL, team INTEGER NOT NULL,"
                  " pos INTEGER NOT NULL, pet INTEGER NOT NULL, PRIMARY KEY (role, team, pos));"
                  "CREATE TABLE IF NOT EXISTS arena_defeats (role INTEGER NOT NULL, winner INTEGER NOT NULL,"
                  " time INTEGER NOT NULL, PRIMARY KEY (role, winner));"
                  "CREATE TABLE IF NOT EXISTS arena_reports (id INTEGER PRIMARY KEY AUTOINCREMENT, role INTEGER NOT NULL,"
                  " winner INTEGER NOT NULL, loser INTEGER NOT NULL, time INTEGER NOT NULL, other INTEGER NOT NULL);"
                  "CREATE INDEX IF NOT EXISTS arena_reports_role ON arena_reports (role, id);");
  // With role as the primary key, a role has at most one challenge waiting for its result.
  db.AddMigration("arena", 2, "CREATE TABLE IF NOT EXISTS arena_fights (role INTEGER PRIMARY KEY, rival INTEGER NOT NULL);");
  // One row per role and week lets the owed record be inserted again without doubling it. The
  // CHECK keeps arena_weeks to a single row, which holds the last settled week.
  db.AddMigration("arena", 3,
                  "CREATE TABLE IF NOT EXISTS arena_weekly (role INTEGER NOT NULL, week INTEGER NOT NULL, grade_id INTEGER NOT NULL,"
                  " announced INTEGER NOT NULL, PRIMARY KEY (role, week));"
                  "CREATE TABLE IF NOT EXISTS arena_weeks (id INTEGER PRIMARY KEY CHECK (id = 1), settled INTEGER NOT NULL);");
  // A week recorded before it is paid, so a refused grant stays owed (the weeks before were paid).
  db.AddMigration("arena", 4, "ALTER TABLE arena_weekly ADD COLUMN paid INTEGER NOT NULL DEFAULT 1;");
}

namespace {

// ReadArenaRole reads these by offset and Put binds them by position, so a new column also needs
// its offset, its bind, a further placeholder and an entry in Put's update list.
constexpr const char* kArenaRoleColumns =
    "place, point, invites, next_invite, buy_day, buys_today, free_refresh, attacks, defences, wins, streak";

// The first argument is the index of the place column: 0 when the query selects just these
// columns, 1 when the role id comes before them, as in Top.
ArenaStore::Role ReadArenaRole(Stmt& s, int first) {
  ArenaStore::Role r;
  r.place = ArenaU32(s.Int(first));
  r.point = ArenaU32(s.Int(first + 1));
  r.invites = ArenaU32(s.Int(first + 2));
  r.nextInvite = ArenaU32(s.Int(first + 3));
  r.buyDay = s.Int(first + 4);
  r.buysToday = ArenaU32(s.Int(first + 5));
  r.freeRefresh = ArenaU32(s.Int(first + 6));
  r.attacks = ArenaU32(s.Int(first + 7));
  r.defences = ArenaU32(s.Int(first + 8));
  r.wins = ArenaU32(s.Int(first + 9));
  r.streak = ArenaU32(s.Int(first + 10));
  return r;
}

}  // namespace

// Returns the row as stored, without refilling invitations or starting a new day;
// ServerArena::State does that on top of it.
std::optional<ArenaStore::Role> ArenaStore::Get(std::uint64_t role) {
  auto lock = db.Lock();
  const std::string sql = std::string("SELECT ") + kArenaRoleColumns + " FROM arena_roles WHERE role = ?";
  Stmt s(db, sql.c_str());
  s.Bind(1, ArenaId(role));
  if (!s.Step()) return std::nullopt;
  return ReadArenaRole(s, 0);
}

void ArenaStore::Put(std::uint64_t role, const Role& r) {
  auto lock = db.Lock();
  // A place another role holds fails here rather than replacing that role's row.
  const std::string sql = std::string("INSERT INTO arena_roles (role, ") + kArenaRoleColumns +
                          ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(role) DO UPDATE SET place = excluded.place,"
                          " point = excluded.point, invites = excluded.invites, next_invite = excluded.next_invite,"
                          " buy_day = excluded.buy_day, buys_today = excluded.buys_today, free_refresh = excluded.free_refresh,"
                          " attacks = excluded.attacks, defences = excluded.defences, wins = excluded.wins, streak = excluded.streak";
  Stmt s(db, sql.c_str());
  // Parameter 1 is the role, and 2 to 12 follow kArenaRoleColumns from place to streak.
  s.Bind(1, ArenaId(role)).Bind(2, std::int64_t{r.place}).Bind(3, std::int64_t{r.point}).Bind(4, std::int64_t{r.invites});
  s.Bind(5, std::int64_t{r.nextInvite}).Bind(6, r.buyDay).Bind(7, std::int64_t{r.buysToday}).Bind(8, std::int64_t{r.freeRefresh});
  s.Bind(9, std::int64_t{r.attacks}).Bind(10, std::int64_t{r.defences}).Bind(11, std::int64_t{r.wins});
  s.Bind(12, std::int64_t{r.streak});
  s.Run();
}

// Takes the role out of its place, moves those below it up by one and puts it last. With five
// roles and this one at place 2, it goes to 6, then 3, 4 and 5 become 2, 3 and 4, and it ends at
// 5. A role without a row, or already last, is left alone. The steps are separate updates, so
// MakeReady calls this inside a transaction.
void ArenaStore::MoveToBottom(std::uint64_t role) {
  // Get and LastPlace take the lock again while it is held here, so the lock must allow the same
  // thread to enter repeatedly.
  auto lock = db.Lock();
  const std::optional<Role> r = Get(role);
  if (!r) return;
  const std::uint32_t last = LastPlace();
  if (r->place == last) return;
  // Through a free place, so the unique places never clash on the way.
  const auto placeRole = [this, role](std::uint32_t place) {
    Stmt s(db, "UPDATE arena_roles SET place = ? WHERE role = ?");
    s.Bind(1, std::int64_t{place}).Bind(2, ArenaId(role)).Run();
  };
  placeRole(last + 1);
  // One place at a time and in ascending order, because each step moves a role into the place just
  // vacated. SQLite checks UNIQUE row by row, so one update over the whole range could clash
  // partway through.
  for (std::uint32_t p = r->place + 1; p <= last; ++p) {
    Stmt s(db, "UPDATE arena_roles SET place = place - 1 WHERE place = ?");
    s.Bind(1, std::int64_t{p}).Run();
  }
  placeRole(last);
}

// An empty ladder gives 0, so the first role to join gets place 1.
std::uint32_t ArenaStore::LastPlace() {
  auto lock = db.Lock();
  Stmt s(db, "SELECT COALESCE(MAX(place), 0) FROM arena_roles");
  return s.Step() ? ArenaU32(s.Int(0)) : 0u;
}

// Returns 0 when nobody holds the place; callers treat 0 as no role.
std::uint64_t ArenaStore::AtPlace(std::uint32_t place) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT role FROM arena_roles WHERE place = ?");
  s.Bind(1, std::int64_t{place});
  return s.Step() ? static_cast<std::uint64_t>(s.Int(0)) : 0u;
}

std::vector<std::pair<std::uint64_t, ArenaStore::Role>> ArenaStore::Top(std::uint32_t n) {
  auto lock = db.Lock();
  const std::string sql = std::string("SELECT role, ") + kArenaRoleColumns + " FROM arena_roles ORDER BY place LIMIT ?";
  Stmt s(db, sql.c_str());
  s.Bind(1, std::int64_t{n});
  std::vector<std::pair<std::uint64_t, Role>> rows;
  while (s.Step()) rows.emplace_back(static_cast<std::uint64_t>(s.Int(0)), ReadArenaRole(s, 1));
  return rows;
}

std::vector<ArenaStore::Entry> ArenaStore::Ladder(std::uint32_t n) {
  auto lock = db.Lock();
  // Place and points share a column (every column read takes the connection's mutex).
  Stmt s(db, "SELECT role, place | (point << 32) FROM arena_roles ORDER BY place LIMIT ?");
  s.Bind(1, std::int64_t{n});
  std::vector<Entry> rows;
  rows.reserve(n);
  while (s.Step()) {
    Entry& e = rows.emplace_back();
    e.role = static_cast<std::uint64_t>(s.Int(0));
    // Undoes the packing in the query: place 3 with 60 points arrives as 257698037763, whose low
    // half is 3 and whose high half is 60. The cast to unsigned comes before the shift, so a value
    // with the top bit set does not spread its sign.
    const auto placePoint = static_cast<std::uint64_t>(s.Int(1));
    e.place = static_cast<std::uint32_t>(placePoint & 0xffffffffu);
    e.point = static_cast<std::uint32_t>(placePoint >> 32);
  }
  return rows;
}

// Fills in the name and role type from the wanderers table. An id without a row there leaves the
// entry as it came.
void ArenaStore::WandererFace(Entry& e) {
  auto lock = db.Lock();
  Stmt w(db, "SELECT name, role_type FROM wanderers WHERE dbid = ?");
  w.Bind(1, ArenaId(e.role));
  if (w.Step()) {
    e.name = w.Text(0);
    e.roleType = ArenaU32(w.Int(1));
  }
}

// Slot order matters: the position in this list is the index the client sends back to choose a
// rival in OnFight.
std::vector<ArenaStore::Rival> ArenaStore::Rivals(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT rival, defeated FROM arena_rivals WHERE role = ? ORDER BY slot");
  s.Bind(1, ArenaId(role));
  std::vector<Rival> rows;
  while (s.Step()) rows.push_back({static_cast<std::uint64_t>(s.Int(0)), s.Int(1) != 0});
  return rows;
}

// Replaces the whole list and numbers the slots from 0 again. The delete and the inserts share a
// transaction, so a failure partway keeps the old list instead of leaving an empty or partial one.
void ArenaStore::SetRivals(std::uint64_t role, const std::vector<Rival>& rivals) {
  ServerDb::Transaction tx(db);
  {
    Stmt s(db, "DELETE FROM arena_rivals WHERE role = ?");
    s.Bind(1, ArenaId(role));
    s.Run();
  }
  for (std::size_t i = 0; i < rivals.size(); ++i) {
    Stmt s(db, "INSERT INTO arena_rivals (role, slot, rival, defeated) VALUES (?, ?, ?, ?)");
    s.Bind(1, ArenaId(role)).Bind(2, static_cast<std::int64_t>(i)).Bind(3, ArenaId(rivals[i].role)).Bind(4, std::int64_t{rivals[i].defeated ? 1 : 0});
    s.Run();
  }
  tx.Commit();
}

// The ids are returned as stored, in team order, and may name pets the role no longer has; callers
// look each one up before using it.
std::vector<std::uint64_t> ArenaStore::Team(std::uint64_t role, std::uint32_t team) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT pet FROM arena_teams WHERE role = ? AND team = ? ORDER BY pos");
  s.Bind(1, ArenaId(role)).Bind(2, std::int64_t{team});
  std::vector<std::uint64_t> ids;
  while (s.Step()) ids.push_back(static_cast<std::uint64_t>(s.Int(0)));
  return ids;
}

// Rewrites the team with positions from 0, so a removed pet leaves no gap. The old rows have to go
// first, since the new ones reuse their (role, team, pos) keys.
void ArenaStore::SetTeam(std::uint64_t role, std::uint32_t team, const std::vector<std::uint64_t>& ids) {
  ServerDb::Transaction tx(db);
  {
    Stmt s(db, "DELETE FROM arena_teams WHERE role = ? AND team = ?");
    s.Bind(1, ArenaId(role)).Bind(2, std::int64_t{team});
    s.Run();
  }
  for (std::size_t i = 0; i < ids.size(); ++i) {
    Stmt s(db, "INSERT INTO arena_teams (role, team, pos, pet) VALUES (?, ?, ?, ?)");
    s.Bind(1, ArenaId(role)).Bind(2, std::int64_t{team}).Bind(3, static_cast<std::int64_t>(i)).Bind(4, ArenaId(ids[i]));
    s.Run();
  }
  tx.Commit();
}

std::vector<ArenaStore::Defeat> ArenaStore::Defeats(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT winner, time FROM arena_defeats WHERE role = ? ORDER BY time, winner");
  s.Bind(1, ArenaId(role));
  std::vector<Defeat> rows;
  while (s.Step()) rows.push_back({static_cast<std::uint64_t>(s.Int(0)), ArenaU32(s.Int(1))});
  return rows;
}

// A second loss to the same winner replaces the earlier row, so the list holds that winner once,
// with the latest time.
void ArenaStore::AddDefeat(std::uint64_t role, const Defeat& d) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT OR REPLACE INTO arena_defeats (role, winner, time) VALUES (?, ?, ?)");
  s.Bind(1, ArenaId(role)).Bind(2, ArenaId(d.winner)).Bind(3, std::int64_t{d.time});
  s.Run();
}

// The inner query takes the newest rows and the outer one turns them back to oldest first: with
// ids 1 to 5 and a limit of 3, the result is 3, 4, 5.
std::vector<ArenaStore::Report> ArenaStore::Reports(std::uint64_t role, std::size_t limit) {
  auto lock = db.Lock();
  Stmt s(db,
         "SELECT winner, loser, time, other FROM (SELECT id, winner, loser, time, other FROM arena_reports WHERE role = ?"
         " ORDER BY id DESC LIMIT ?) ORDER BY id");
  s.Bind(1, ArenaId(role)).Bind(2, static_cast<std::int64_t>(limit));
  std::vector<Report> rows;
  while (s.Step()) {
    rows.push_back({static_cast<std::uint64_t>(s.Int(0)), static_cast<std::uint64_t>(s.Int(1)), ArenaU32(s.Int(2)),
                    static_cast<std::uint64_t>(s.Int(3))});
  }
  return rows;
}

// Adds the report and then trims the role's reports to the newest ones by id, the new one
// included. With a keep of 3 and reports 1, 2 and 3 stored, adding 4 deletes 1. Both steps commit
// together, and other roles' reports are not touched.
void ArenaStore::AddReport(std::uint64_t role, const Report& r, std::size_t keep) {
  ServerDb::Transaction tx(db);
  {
    Stmt s(db, "INSERT INTO arena_reports (role, winner, loser, time, other) VALUES (?, ?, ?, ?, ?)");
    s.Bind(1, ArenaId(role)).Bind(2, ArenaId(r.winner)).Bind(3, ArenaId(r.loser)).Bind(4, std::int64_t{r.time}).Bind(5, ArenaId(r.other));
    s.Run();
  }
  {
    Stmt s(db,
           "DELETE FROM arena_reports WHERE role = ? AND id NOT IN"
           " (SELECT id FROM arena_reports WHERE role = ? ORDER BY id DESC LIMIT ?)");
    s.Bind(1, ArenaId(role)).Bind(2, ArenaId(role)).Bind(3, static_cast<std::int64_t>(keep));
    s.Run();
  }
  tx.Commit();
}

void ArenaStore::RemoveDefeat(std::uint64_t role, std::uint64_t winner) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM arena_defeats WHERE role = ? AND winner = ?");
  s.Bind(1, ArenaId(role)).Bind(2, ArenaId(winner));
  s.Run();
}

// The rival of the challenge still waiting for its result, or 0 when there is none.
std::uint64_t ArenaStore::Fight(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT rival FROM arena_fights WHERE role = ?");
  s.Bind(1, ArenaId(role));
  return s.Step() ? static_cast<std::uint64_t>(s.Int(0)) : 0u;
}

void ArenaStore::SetFight(std::uint64_t role, std::uint64_t rival) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT OR REPLACE INTO arena_fights (role, rival) VALUES (?, ?)");
  s.Bind(1, ArenaId(role)).Bind(2, ArenaId(rival));
  s.Run();
}

void ArenaStore::ClearFight(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM arena_fights WHERE role = ?");
  s.Bind(1, ArenaId(role));
  s.Run();
}

std::vector<std::uint64_t> ArenaStore::Fighters() {
  auto lock = db.Lock();
  Stmt s(db, "SELECT role FROM arena_fights ORDER BY role");
  std::vector<std::uint64_t> roles;
  while (s.Step()) roles.push_back(static_cast<std::uint64_t>(s.Int(0)));
  return roles;
}

ServerArena::ServerArena(ServerContext& ctx_, ServerPets& pets_, ServerCurrency& currency_, ServerVip& vip_, BattleRoad& road_,
                         RewardGrants& grants_)
    : ctx(ctx_), pets(pets_), currency(currency_), vip(vip_), road(road_), grants(grants_), store(ctx_.db) {}

// Adding the weekday of day 0 makes the week turn on Sunday: days 0 to 2, Thursday to Saturday,
// give 4/7 to 6/7, which is week 0, and day 3, a Sunday, gives 7/7, which is week 1.
std::int64_t ServerArena::Week() const { return (ctx.Today() + kArenaWeekdayOfDayZero) / 7; }

// Builds the reward list of one grade row; a column holding 0 adds nothing. Both the payment and
// the announcement build their list here, so the player is shown what the same row grants.
std::vector<RewardItem> ServerArena::WeeklyRewards(const ArenaGradeConfig& row, std::uint32_t runeRow) {
  std::vector<RewardItem> rewards;
  if (row.Pet != 0) rewards.emplace_back(eRewardItemType::eRTT_Pet, row.Pet, 1u, 0u);
  if (row.Diamond != 0) rewards.emplace_back(eRewardItemType::eRTT_Diamond, 0u, row.Diamond, 0u);
  // Runes are added one by one rather than as a count, so a RuneNumber of 3 gives three items,
  // each carrying the rune row in param1.
  for (std::uint32_t i = 0; i < row.RuneNumber; ++i) {
    RewardItem& rune = rewards.emplace_back(eRewardItemType::eRTT_Rune, 0u, 1u, 0u);
    rune.param1 = runeRow;
  }
  if (row.Gold != 0) rewards.emplace_back(eRewardItemType::eRTT_Gold, 0u, row.Gold, 0u);
  if (row.StoreCredit != 0) rewards.emplace_back(eRewardItemType::eRTT_ArenaPoint, 0u, row.StoreCredit, 0u);
  return rewards;
}

void ServerArena::SettleWeek() {
  auto lock = ctx.db.Lock();
  // The running week is not over yet, so settling stops at the one before it.
  const std::int64_t ended = Week() - 1;
  std::optional<std::int64_t> settled;
  {
    Stmt s(ctx.db, "SELECT settled FROM arena_weeks WHERE id = 1");
    if (s.Step()) settled = s.Int(0);
  }
  if (!settled) {
    // A new ladder owes nothing for the weeks before it.
    Stmt s(ctx.db, "INSERT INTO arena_weeks (id, settled) VALUES (1, ?)");
    s.Bind(1, ended).Run();
    return;
  }
  // Each week ended since the last settled is settled on its own, oldest first: a server stopped
  // over several turns owes every one of them. Nothing moves the ladder while the server is
  // stopped, so its places are each missed week's standings.
  for (std::int64_t week = *settled + 1; week <= ended; ++week) {
    // With week 10 settled last and week 13 ended last, this runs for 11, 12 and 13.
    SettleEndedWeek(week);
    // The mark moves after each week, so an interrupted run resumes at the first week not marked.
    // Roles already paid for that week are passed by when it is settled again.
    Stmt done(ctx.db, "UPDATE arena_weeks SET settled = ? WHERE id = 1");
    done.Bind(1, week).Run();
  }
}

// Walks the ladder and pays each role by the place it holds now. A refused or skipped role does
// not stop the others, because each payment has a transaction of its own.
void ServerArena::SettleEndedWeek(std::int64_t week) {
  auto lock = ctx.db.Lock();
  const auto* rows = ctx.tables.TryGet<uint32_t, ArenaGradeConfig>("ArenaGrade", "arena");
  if (rows == nullptr) return;
  // The loop leaves the id of the table's last row here, so it is found once and handed to
  // ArenaGradeIdOfPlace for each role.
  std::uint32_t lastId = 0;
  for (const auto& [id, row] : *rows) lastId = id;
  WandererStore wanderers(ctx.db);
  // Places start at 1 and are unique, so a limit of LastPlace covers the whole ladder.
  for (const auto& [role, state] : store.Top(store.LastPlace())) {
    // Wanderers hold places and so affect the grades of the roles below them, but they are paid
    // nothing.
    if (wanderers.Find(role)) continue;
    const std::uint32_t gradeId = ArenaGradeIdOfPlace(*rows, state.place, lastId);
    const auto* row = rows->Find(gradeId);
    if (row == nullptr || !*row) continue;
    // A week the developer command paid early is passed by.
    if (WeekPaid(role, week)) continue;
    {
      // Owed first, on its own: a grant refused below leaves the week owed, never lost.
      Stmt s(ctx.db, "INSERT OR IGNORE INTO arena_weekly (role, week, grade_id, announced, paid) VALUES (?, ?, ?, 0, 0)");
      s.Bind(1, ArenaId(role)).Bind(2, week).Bind(3, std::int64_t{gradeId}).Run();
    }
    Session* online = ctx.sessions.FindByRole(role);
    // Covers the grant and the paid mark in PayWeek. A refusal leaves the loop pass without a
    // commit, while the owed row written above stays for PayOwedWeeks.
    ServerDb::Transaction tx(ctx.db);
    if (const auto refusal = PayWeek(role, week, gradeId, online)) {
      ELOG_WARN("localserver: arena weekly reward of role {} for week {} refused, owed to its next entry: {}", role, week, *refusal);
      continue;
    }
    tx.Commit();
    // The client is told after the commit, so it does not see a reward that was not kept. A role
    // that is offline gets its announcement from EnterWorld.
    if (online != nullptr) {
      AnnounceWeekly(*online);
      PushInfo(*online);
    }
  }
}

// False both for a week with no row and for one that is owed but not paid yet.
bool ServerArena::WeekPaid(std::uint64_t role, std::int64_t week) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT paid FROM arena_weekly WHERE role = ? AND week = ?");
  s.Bind(1, ArenaId(role)).Bind(2, week);
  return s.Step() && s.Int(0) != 0;
}

// Pays under the running week's number. When that week ends, SettleEndedWeek finds it paid and
// skips the role, so the reward is not given twice.
void ServerArena::PayRunningWeek(Session& session) {
  const std::uint64_t role = session.roleDbid;
  const std::int64_t week = Week();
  {
    auto lock = ctx.db.Lock();
    const ArenaStore::Role r = State(role);
    const auto* rows = ctx.tables.TryGet<uint32_t, ArenaGradeConfig>("ArenaGrade", "arena");
    if (rows == nullptr) throw DevCommandError("no grade table");
    const std::uint32_t gradeId = ArenaGradeIdOfPlace(*rows, r.place);
    // A row this week already has is kept with its grade. This insert comes before the payment's
    // transaction, so a refused grant still leaves the week owed.
    Stmt s(ctx.db, "INSERT OR IGNORE INTO arena_weekly (role, week, grade_id, announced, paid) VALUES (?, ?, ?, 0, 0)");
    s.Bind(1, ArenaId(role)).Bind(2, week).Bind(3, std::int64_t{gradeId}).Run();
  }
  if (WeekPaid(role, week)) return;
  {
    ServerDb::Transaction tx(ctx.db);
    // Reads the grade back from the row rather than using the one computed above, since the insert
    // may have kept an earlier row with a different grade.
    const std::int64_t gradeId = [&] {
      auto lock = ctx.db.Lock();
      Stmt s(ctx.db, "SELECT grade_id FROM arena_weekly WHERE role = ? AND week = ?");
      s.Bind(1, ArenaId(role)).Bind(2, week);
      return s.Step() ? s.Int(0) : 0;
    }();
    // The exception leaves the scope before the commit, so nothing of a refused grant is kept, and
    // the developer sees the reason.
    if (const auto refusal = PayWeek(role, week, ArenaU32(gradeId), &session)) throw DevCommandError(*refusal);
    tx.Commit();
  }
  AnnounceWeekly(session);
  PushInfo(session);
}

// Grants one owed week and marks it paid; returns the reason on refusal and nothing on success.
// The caller must hold a transaction around it and commit on success, or the grant and the mark
// could part. The row in arena_weekly has to exist beforehand.
std::optional<std::string> ServerArena::PayWeek(std::uint64_t role, std::int64_t week, std::uint32_t gradeId, Session* session) {
  auto lock = ctx.db.Lock();
  {
    Stmt s(ctx.db, "SELECT paid FROM arena_weekly WHERE role = ? AND week = ?");
    s.Bind(1, ArenaId(role)).Bind(2, week);
    if (!s.Step()) return "the week is not owed";
    if (s.Int(0) != 0) return "the week is paid already";
  }
  const ArenaGradeConfig* row = ctx.tables.Find<uint32_t, ArenaGradeConfig>("ArenaGrade", gradeId, "arena");
  if (row == nullptr) return "grade row " + std::to_string(gradeId) + " is gone (or no grade table)";
  const std::vector<RewardItem> rewards = WeeklyRewards(*row, Constant("Arena_WeeklyRuneId", kArenaDefaultWeeklyRune));
  // The mark below is reached just when the grant went through, so a refused week keeps paid at 0
  // and is tried again at the role's next entry.
  if (auto refusal = grants.GrantRewards(role, rewards, "arena weekly reward", session)) return refusal;
  Stmt mark(ctx.db, "UPDATE arena_weekly SET paid = 1 WHERE role = ? AND week = ?");
  mark.Bind(1, ArenaId(role)).Bind(2, week).Run();
  return std::nullopt;
}

// Collects the owed weeks first, so the query is finished before the payments update the same
// table. Each week then has its own transaction, and one refused week does not hold back the later
// ones.
void ServerArena::PayOwedWeeks(std::uint64_t role, Session* session) {
  std::vector<std::pair<std::int64_t, std::uint32_t>> owed;
  {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "SELECT week, grade_id FROM arena_weekly WHERE role = ? AND paid = 0 ORDER BY week");
    s.Bind(1, ArenaId(role));
    while (s.Step()) owed.emplace_back(s.Int(0), ArenaU32(s.Int(1)));
  }
  for (const auto& [week, gradeId] : owed) {
    ServerDb::Transaction tx(ctx.db);
    if (const auto refusal = PayWeek(role, week, gradeId, session)) {
      ELOG_WARN("localserver: arena weekly reward of role {} for week {} still owed: {}", role, week, *refusal);
      continue;
    }
    tx.Commit();
  }
}

// The title follows the latest week that was paid, not the current place, so climbing the ladder
// does not change it before the next payment. Without a paid week or a matching grade row it is 0.
std::uint32_t ServerArena::TitleOf(std::uint64_t role) {
  std::uint32_t gradeId = 0;
  {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "SELECT grade_id FROM arena_weekly WHERE role = ? AND paid = 1 ORDER BY week DESC LIMIT 1");
    s.Bind(1, ArenaId(role));
    if (!s.Step()) return 0;
    gradeId = ArenaU32(s.Int(0));
  }
  const ArenaGradeConfig* row = ctx.tables.Find<uint32_t, ArenaGradeConfig>("ArenaGrade", gradeId, "arena");
  return row != nullptr ? row->TitleType : 0u;
}

// Prepares a role for trying out the arena: it gets the last place so that rivals stand above it,
// at least a full set of invitations, a list of rivals that can be fought, and a pet in each team.
// The database work commits as a whole before the client is told.
void ServerArena::MakeReady(Session& session) {
  const std::uint64_t role = session.roleDbid;
  {
    ServerDb::Transaction tx(ctx.db);
    State(role);
    store.MoveToBottom(role);
    // Read again after the move, because the Put below writes the whole row and an older copy
    // would bring back the former place.
    ArenaStore::Role r = State(role);
    // Takes the larger value, so bought invitations above the maximum are kept. With the stock
    // full, no refill is due and the timer goes to 0.
    r.invites = std::max(r.invites, Constant("Arena_AutoAddMaxArenaInvite", kArenaDefaultMaxInvites));
    r.nextInvite = 0;
    store.Put(role, r);
    // The best places above with a defence team to fight, so that any of them can be challenged.
    std::vector<ArenaStore::Rival> rivals;
    // Goes from place 1 downwards, so the list is already best first. It stops when it is full or
    // reaches the role's own place, which leaves fewer rivals on a short ladder.
    for (std::uint32_t p = 1; p < r.place && rivals.size() < kRivalCount; ++p) {
      const std::uint64_t rival = store.AtPlace(p);
      if (rival != 0 && rival != role && !DefencePets(rival).empty()) rivals.push_back({rival, false});
    }
    store.SetRivals(role, rivals);
    // Each team that holds no pet able to fight gets the first team pet that is not an egg.
    std::optional<std::uint64_t> first;
    for (const StoredPet& pet : PetStore(ctx.db).List(role, PetStore::kTeam)) {
      if (!pet.info.isegg()) {
        first = pet.info.petobjid();
        break;
      }
    }
    for (const std::uint32_t team : {std::uint32_t{pb::ePAPTT_Attack}, std::uint32_t{pb::ePAPTT_Defend}}) {
      const std::vector<std::uint64_t> ids = store.Team(role, team);
      // Ids of pets given up since, and eggs, do not count as able to fight, so a team made up of
      // those is replaced as well.
      const bool fights = std::any_of(ids.begin(), ids.end(), [this, role](std::uint64_t id) {
        const auto held = pets.FindPet(role, id);
        return held && !held->info.isegg();
      });
      // Replaces the whole team with that one pet. A role whose team pets are all eggs has no
      // candidate, and its arena teams stay as they are.
      if (!fights && first) store.SetTeam(role, team, {*first});
    }
    tx.Commit();
  }
  PushInfo(session);
  PushTeams(session);
  PushRivals(session);
}

// Sends one reward message for each week that is paid but not announced, oldest first. Weeks still
// owed wait, since their reward has not been granted.
void ServerArena::AnnounceWeekly(Session& session) {
  auto lock = ctx.db.Lock();
  std::vector<std::pair<std::int64_t, std::uint32_t>> due;
  {
    Stmt s(ctx.db, "SELECT week, grade_id FROM arena_weekly WHERE role = ? AND announced = 0 AND paid = 1 ORDER BY week");
    s.Bind(1, ArenaId(session.roleDbid));
    while (s.Step()) due.emplace_back(s.Int(0), ArenaU32(s.Int(1)));
  }
  for (const auto& [week, gradeId] : due) {
    // Marked before it is sent and also when the grade row is gone, so a week is not announced a
    // second time.
    Stmt mark(ctx.db, "UPDATE arena_weekly SET announced = 1 WHERE role = ? AND week = ?");
    mark.Bind(1, ArenaId(session.roleDbid)).Bind(2, week).Run();
    if (const ArenaGradeConfig* row = ctx.tables.Find<uint32_t, ArenaGradeConfig>("ArenaGrade", gradeId, "arena")) {
      SendCommonReward(ctx, session, 0, WeeklyRewards(*row, Constant("Arena_WeeklyRuneId", kArenaDefaultWeeklyRune)));
    }
  }
}

// A 0 in the table counts as missing and gives the fallback, so a setting can't be turned off by
// writing 0 there.
std::uint32_t ServerArena::Constant(const char* key, std::uint32_t fallback) {
  const ConstValueConfig* row = ctx.tables.Find<std::string, ConstValueConfig>("ConstValue", key, "arena");
  const std::uint32_t value = row != nullptr ? row->GetUIntValue() : 0u;
  return value > 0 ? value : fallback;
}

std::int32_t ServerArena::Weekday() const {
  // Day 0 gives 4, Thursday, and day 3 gives 0, Sunday. Adding 7 before the second remainder keeps
  // days before day 0 in range: day -5 gives -1, then 6, Saturday.
  return static_cast<std::int32_t>(((ctx.Today() + kArenaWeekdayOfDayZero) % 7 + 7) % 7);
}

// Turns the weekday table into the message that answers the client's request. PetQualifiesToday
// reads the same message, so the rule shown and the rule applied come from one place.
pb::MsgArenaPetAttrRes ServerArena::WeekdayRule() const {
  pb::MsgArenaPetAttrRes res;
  // Without the table no day admits a pet: the arena cannot be fought rather than fought unruled.
  const auto* days = ctx.tables.TryGet<std::uint32_t, ArenaWeekdayRow>("ArenaWeekday", "arena");
  if (days == nullptr) return res;
  for (const auto& [day, row] : *days) {
    auto* d = res.add_daypetattr();
    d->set_weekday(row->WeekDay);
    for (const ePetAttributeType a : row->PetAttr) d->add_petattr(static_cast<std::uint32_t>(a));
  }
  return res;
}

// One admitted attribute is enough: a pet with two types may fight when either is listed for
// today. A pet without a config row, or a day without a table row, is not admitted.
bool ServerArena::PetQualifiesToday(const pb::MsgPetInfo& pet) {
  const auto* row = ctx.tables.Get<int32_t, PetConfig>("pet").Find(static_cast<std::int32_t>(pet.petcfgid()));
  if (row == nullptr) return false;
  const pb::MsgArenaPetAttrRes rule = WeekdayRule();
  const auto today = static_cast<std::uint32_t>(Weekday());
  for (const auto& day : rule.daypetattr()) {
    if (day.weekday() != today) continue;
    for (const ePetAttributeType t : (*row)->Type) {
      if (std::find(day.petattr().begin(), day.petattr().end(), static_cast<std::uint32_t>(t)) != day.petattr().end()) return true;
    }
  }
  return false;
}

// Loads a role's row and applies what time has changed since it was last written: refilled
// invitations and the daily purchase count. An unknown role joins the ladder below everyone with
// full invitations, so calling this for an id puts that id on the ladder. Use ArenaStore::Get to
// look without creating.
ArenaStore::Role ServerArena::State(std::uint64_t role) {
  const std::uint32_t now = ctx.clock.Now();
  const std::uint32_t maxInvites = Constant("Arena_AutoAddMaxArenaInvite", kArenaDefaultMaxInvites);
  const std::uint32_t interval = Constant("Arena_AutoAddArenaInviteSeconds", kArenaDefaultInviteSeconds);
  std::optional<ArenaStore::Role> stored = store.Get(role);
  bool changed = false;
  if (!stored) {
    stored = ArenaStore::Role{};
    stored->place = store.LastPlace() + 1;
    stored->invites = maxInvites;
    stored->buyDay = ctx.Today();
    changed = true;
  }
  ArenaStore::Role r = *stored;
  if (r.invites < maxInvites) {
    // A timer of 0 means none is running, so a stock below the maximum starts one now.
    if (r.nextInvite == 0) r.nextInvite = now + interval;
    // Catches up on the time passed and keeps the remainder. With a maximum of 5, an interval of
    // 3600, 2 invitations, the next due at 1000 and now 5000, it adds one for 1000 and one for
    // 4600, and stops at 4 with the next due at 8200.
    while (r.invites < maxInvites && r.nextInvite <= now) {
      ++r.invites;
      r.nextInvite += interval;
    }
  }
  // Bought invitations can lift the stock above the maximum. They are kept, and no refill runs
  // until the stock drops below it.
  if (r.invites >= maxInvites) r.nextInvite = 0;
  if (r.buyDay != ctx.Today()) {
    r.buyDay = ctx.Today();
    r.buysToday = 0;
  }
  // Compares the fields that time can change, so a call that finds nothing due writes nothing.
  changed = changed || r.invites != stored->invites || r.nextInvite != stored->nextInvite || r.buyDay != stored->buyDay ||
            r.buysToday != stored->buysToday;
  if (changed) store.Put(role, r);
  return r;
}

std::uint32_t ServerArena::GradeOf(std::uint32_t place) {
  const auto* rows = ctx.tables.TryGet<uint32_t, ArenaGradeConfig>("ArenaGrade", "arena");
  if (rows == nullptr) return 0;
  const auto* row = rows->Find(ArenaGradeIdOfPlace(*rows, place));
  return row != nullptr ? (*row)->Grade : 0u;
}

// Goes through State, so the pushed numbers include refills due by now. The timers are stored as
// points in time and sent as seconds left.
void ServerArena::PushInfo(Session& session) {
  const ArenaStore::Role r = State(session.roleDbid);
  const std::uint32_t now = ctx.clock.Now();
  pb::MsgArenaInfoSync info;
  info.set_arenainvite(r.invites);
  // Compared before subtracting, because the values are unsigned and a time already past would
  // wrap to a huge number.
  info.set_leftaddinvitetime(r.nextInvite > now ? r.nextInvite - now : 0u);
  info.set_todaybuyinvitecnt(r.buysToday);
  info.set_seasonindex(kArenaSeason);
  info.set_leftaddrefreshtime(r.freeRefresh > now ? r.freeRefresh - now : 0u);
  info.set_arenapoint(r.point);
  info.set_rankindex(r.place);
  info.set_attackcnt(r.attacks);
  info.set_defensecnt(r.defences);
  info.set_wincnt(r.wins);
  info.set_continuewincnt(r.streak);
  info.set_arenatitletype(TitleOf(session.roleDbid));
  session.Send(MSG_ARENA_INFO_SYNC, info);
}

void ServerArena::PushTeams(Session& session) {
  pb::MsgArenaPetTeamSync sync;
  // A pet given up since it was put in no longer stands in the team.
  for (const std::uint64_t pet : store.Team(session.roleDbid, pb::ePAPTT_Attack)) {
    if (pets.FindPet(session.roleDbid, pet)) sync.add_attackpetids(pet);
  }
  for (const std::uint64_t pet : store.Team(session.roleDbid, pb::ePAPTT_Defend)) {
    if (pets.FindPet(session.roleDbid, pet)) sync.add_defendpetids(pet);
  }
  session.Send(MSG_ARENA_PETTEAM_SYNC, sync);
}

// Looks for a role first and then for a wanderer; the id ranges are kept apart, so the order does
// not hide anyone. A wanderer shows level 1 and head image 1, and an unknown id gives an empty
// face.
ServerArena::Face ServerArena::FaceOf(std::uint64_t id) {
  if (const std::optional<RoleRecord> r = ctx.roles.FindByDbid(id)) return {r->name, r->level, r->headImage};
  if (const std::optional<WandererRecord> w = WandererStore(ctx.db).Find(id)) return {w->name, 1, 1};
  return {};
}

// Puts the wanderers on the ladder once per server run. Those with a row from an earlier run keep
// it, and new ones join at the bottom in the order Wanderers returns them.
void ServerArena::PlaceDemoRivals() {
  if (demo == nullptr || demoPlaced) return;
  demoPlaced = true;
  for (const WandererRecord& w : demo->Wanderers()) {
    if (!store.Get(w.dbid)) State(w.dbid);
  }
}

// The pets a challenger will meet. While demo players are on, a wanderer's team comes from the
// demo feature; otherwise the stored defence team is used, without pets given up since. An empty
// result makes Challenge refuse.
std::vector<pb::MsgPetInfo> ServerArena::DefencePets(std::uint64_t role) {
  std::vector<pb::MsgPetInfo> team;
  if (demo != nullptr) {
    if (const std::optional<WandererRecord> w = WandererStore(ctx.db).Find(role)) return demo->WandererTeam(*w);
  }
  for (const std::uint64_t id : store.Team(role, pb::ePAPTT_Defend)) {
    if (const auto held = pets.FindPet(role, id)) team.push_back(held->info);
  }
  return team;
}

pb::MsgArenaFightPlayerItem ServerArena::RivalItem(std::uint64_t rival, bool defeated, std::uint32_t index) {
  pb::MsgArenaFightPlayerItem item;
  const Face face = FaceOf(rival);
  // Read with Get so that showing a rival does not add it to the ladder. A rival without a row is
  // shown with place 0 and no points.
  const std::optional<ArenaStore::Role> a = store.Get(rival);
  item.set_userid(rival);
  item.set_name(face.name);
  item.set_lv(face.lv);
  item.set_arenapoint(a ? a->point : 0u);
  item.set_headimage(face.head);
  item.set_isdeafeated(defeated);
  item.set_rankindex(a ? a->place : 0u);
  for (const pb::MsgPetInfo& pet : DefencePets(rival)) *item.add_arenapetinfos() = pet;
  item.set_index(index);
  item.set_grade(GradeOf(a ? a->place : 0u));
  return item;
}

void ServerArena::PushRivals(Session& session) {
  pb::MsgArenaRefreshPlayerListRes res;
  const std::vector<ArenaStore::Rival> rivals = store.Rivals(session.roleDbid);
  for (std::size_t i = 0; i < rivals.size(); ++i) {
    *res.add_fightitems() = RivalItem(rivals[i].role, rivals[i].defeated, static_cast<std::uint32_t>(i));
  }
  session.Send(MSG_ARENA_REFRESH_PLAYER_LIST_RES, res);
}

// Draws up to kRivalCount rivals from the places above. Place 1 has nobody above it and gets an
// empty list, and a role near the top gets a short one.
std::vector<ArenaStore::Rival> ServerArena::Draw(std::uint64_t role, std::uint32_t place, bool keyed) {
  // Distinct places above the role's, drawn from the role's own sequence; the first rivals, made
  // on entering the world, are keyed picks that leave the sequence (the battles' draws) as it was.
  std::vector<std::uint32_t> above;
  for (std::uint32_t p = 1; p < place; ++p) above.push_back(p);
  std::vector<ArenaStore::Rival> rivals;
  // n counts the draws, not the rivals found, so a pick that yields nobody still changes the key
  // of the next one. Each pass removes one place, so the loop ends.
  for (std::uint64_t n = 0; rivals.size() < kRivalCount && !above.empty(); ++n) {
    // The key packs the role's place above the draw number: place 3 and draw 2 give 196610. The
    // same role at the same place therefore gets the same keyed picks.
    const std::size_t pick = static_cast<std::size_t>(keyed ? ctx.random.BelowAt(role, (std::uint64_t{place} << 16) | n, above.size())
                                                            : ctx.random.Below(role, above.size()));
    const std::uint64_t rival = store.AtPlace(above[pick]);
    // Removing the drawn place is what makes the rivals distinct.
    above.erase(above.begin() + static_cast<std::ptrdiff_t>(pick));
    if (rival != 0 && rival != role) rivals.push_back({rival, false});
  }
  // Best place first.
  std::sort(rivals.begin(), rivals.end(), [this](const ArenaStore::Rival& a, const ArenaStore::Rival& b) {
    return store.Get(a.role).value_or(ArenaStore::Role{}).place < store.Get(b.role).value_or(ArenaStore::Role{}).place;
  });
  return rivals;
}

// The order matters. Wanderers are placed first so that a new role joins below them and has rivals
// to draw. Weeks are settled before owed ones are paid, and paid before they are announced, so a
// reward just settled can reach the client on this entry. The pushes come last and show the
// result.
void ServerArena::EnterWorld(Session& session) {
  const std::uint64_t role = session.roleDbid;
  PlaceDemoRivals();
  const ArenaStore::Role r = State(role);
  SettleWeek();
  PayOwedWeeks(role, &session);
  AnnounceWeekly(session);
  // A stored list is kept across logins, beaten rivals included; the draw fills in just for a role
  // without one.
  if (store.Rivals(role).empty()) store.SetRivals(role, Draw(role, r.place, true));
  PushInfo(session);
  PushTeams(session);
  PushRivals(session);
  pb::MsgArenaDefeatedInfoSync defeats;
  // Names, levels and head images are looked up when sent, so the list shows the winners as they
  // are now rather than at the time of the fight.
  for (const ArenaStore::Defeat& d : store.Defeats(role)) {
    const Face w = FaceOf(d.winner);
    auto* item = defeats.add_defeateditems();
    item->set_winuserid(d.winner);
    item->set_name(w.name);
    item->set_lv(w.lv);
    item->set_headimage(w.head);
    item->set_timestamp(d.time);
  }
  session.Send(MSG_ARENA_DEFEATED_INFO_SYNC, defeats);
  pb::MsgArenaReportSync reports;
  for (const ArenaStore::Report& rep : store.Reports(role, kReportLimit)) {
    const Face other = FaceOf(rep.other);
    auto* item = reports.add_arenareportinfo();
    item->set_winuserid(rep.winner);
    item->set_loseuserid(rep.loser);
    item->set_timestamp(rep.time);
    item->set_otherplayername(other.name);
    item->set_otherplayerlv(other.lv);
    item->set_otherplayerheadimage(other.head);
  }
  session.Send(MSG_ARENA_REPORT_SYNC, reports);
}

// Fills the answer with the top kRankListSize places. A role outside them is appended at the end
// with its real place, so the list can be one longer than the limit and jump in rank at its last
// item.
void ServerArena::RankList(std::uint64_t role, pb::MsgArenaRankListRes& res) {
  // The handler passes the same message object for each request, so the last answer has to be
  // emptied first.
  res.Clear();
  // One read of the places under the lock; the roles' names, levels and looks come from the role
  // store's kept records, a wanderer's from its own table.
  auto lock = ctx.db.Lock();
  std::vector<ArenaStore::Entry> rows = store.Ladder(kRankListSize);
  for (ArenaStore::Entry& e : rows) {
    // The role store is asked first, and an id it does not know is taken for a wanderer.
    if (const std::optional<RoleRecord> r = ctx.roles.FindByDbid(e.role)) {
      e.name = r->name;
      e.lv = r->level;
      e.head = r->headImage;
      e.roleType = r->roleType;
    } else {
      store.WandererFace(e);
    }
  }
  if (std::none_of(rows.begin(), rows.end(), [role](const ArenaStore::Entry& e) { return e.role == role; })) {
    // A role not on the ladder yet is left out rather than added, since this reads with Get and
    // not State.
    if (const auto own = store.Get(role)) {
      const Face face = FaceOf(role);
      const std::optional<RoleRecord> r = ctx.roles.FindByDbid(role);
      rows.push_back({role, own->place, own->point, face.name, face.lv, face.head, r ? r->roleType : 0u});
    }
  }
  // The grade table is looked up once for the whole answer.
  const auto* grades = ctx.tables.TryGet<uint32_t, ArenaGradeConfig>("ArenaGrade", "arena");
  std::uint32_t lastGrade = 0;
  if (grades != nullptr) {
    for (const auto& [id, row] : *grades) lastGrade = id;
  }
  for (ArenaStore::Entry& e : rows) {
    std::uint32_t grade = 0;
    if (grades != nullptr) {
      const auto* row = grades->Find(ArenaGradeIdOfPlace(*grades, e.place, lastGrade));
      grade = row != nullptr ? (*row)->Grade : 0u;
    }
    auto* item = res.add_msgranitems();
    item->set_userid(e.role);
    item->set_name(std::move(e.name));
    item->set_lv(e.lv);
    item->set_arenapoint(e.point);
    item->set_rankindex(e.place);
    item->set_headimage(e.head);
    item->set_roletype(e.roleType);
    item->set_grade(grade);
  }
}

// Replaces the rival list, free once the timer has run out and for diamonds before that. A refused
// refresh sends the current list again, so the client still gets its answer.
void ServerArena::OnRefresh(Session& session, bool costDiamond) {
  const std::uint64_t role = session.roleDbid;
  const std::uint32_t now = ctx.clock.Now();
  ArenaStore::Role r = State(role);
  // The free refresh comes first: a request that offers diamonds is not charged when the timer has
  // already run out.
  const bool free = r.freeRefresh <= now;
  if (!free && !costDiamond) {
    LogRefusal("arena refresh", role, fmt::format("not free before {}", r.freeRefresh));
    return PushRivals(session);
  }
  // The charge, the new rivals and the timer commit together. Returning early when the charge
  // fails leaves nothing behind.
  ServerDb::Transaction tx(ctx.db);
  if (!free) {
    const std::uint32_t price = Constant("Arena_Refresh_CostDiamond", kArenaDefaultRefreshDiamonds);
    if (!currency.Change(role, {{kArenaDiamond, -static_cast<std::int64_t>(price)}}, "arena refresh", &session)) {
      LogRefusal("arena refresh", role, "too few diamonds");
      return PushRivals(session);
    }
  }
  store.SetRivals(role, Draw(role, r.place, false));
  // A paid refresh leaves the timer alone, so the free one still comes at its former time.
  if (free) r.freeRefresh = now + kFreeRefreshSeconds;
  store.Put(role, r);
  tx.Commit();
  PushRivals(session);
  PushInfo(session);
}

void ServerArena::OnBuyInvite(Session& session) {
  const std::uint64_t role = session.roleDbid;
  ArenaStore::Role r = State(role);
  // The answer has no fields: a refusal sends it too, so the button lets go, and the unchanged state.
  const auto refuse = [&](const char* why) {
    LogRefusal("arena invitation purchase", role, why);
    session.Send(MSG_ARENA_BUY_ARENAINVITE_RES, pb::MsgArenaBuyArenaInviteRes());
    PushInfo(session);
  };
  // The level is read from the same table: without it no purchase is left.
  const VipConfig* row =
      ctx.tables.TryGet<uint32_t, VipConfig>("Vip", "arena") != nullptr ? ctx.tables.Find<uint32_t, VipConfig>("Vip", vip.Level(role), "arena") : nullptr;
  // The daily limit depends on the VIP level; without a row it is 0 and each purchase is refused.
  const std::uint32_t limit = row != nullptr ? row->BuyArenaCnt : 0u;
  if (r.buysToday >= limit) return refuse("no purchase left today");
  ServerDb::Transaction tx(ctx.db);
  const std::uint32_t price = Constant("Arena_BuyArenaInviteCostDiamond", kArenaDefaultInviteDiamonds);
  if (!currency.Change(role, {{kArenaDiamond, -static_cast<std::int64_t>(price)}}, "arena invitation purchase", &session)) {
    return refuse("too few diamonds");
  }
  // The result may exceed the automatic maximum, as that limits the refill and not purchases.
  r.invites += Constant("Arena_BuyArenaInviteGetNumber", kArenaDefaultInvitesBought);
  ++r.buysToday;
  // A purchase that fills the stock stops the refill: with a maximum of 5, going from 4 to 5
  // clears the timer. Below the maximum the running timer goes on unchanged.
  if (r.invites >= Constant("Arena_AutoAddMaxArenaInvite", kArenaDefaultMaxInvites)) r.nextInvite = 0;
  store.Put(role, r);
  tx.Commit();
  session.Send(MSG_ARENA_BUY_ARENAINVITE_RES, pb::MsgArenaBuyArenaInviteRes());
  PushInfo(session);
}

// Adds a pet at the end of a team. The answer carries pet id 0 until the checks have passed, so a
// refusal sends 0 and a success the pet's id.
void ServerArena::OnAdd(Session& session, std::uint32_t team, std::uint64_t pet) {
  const std::uint64_t role = session.roleDbid;
  pb::MsgArenaAddpetToTeamRes res;
  res.set_petteamtype(team);
  res.set_petid(0);
  const auto refuse = [&](const char* why) {
    LogRefusal(fmt::format("arena add of pet {} to team {}", pet, team), role, why);
    session.Send(MSG_ARENA_ADDPET_TO_TEAM_RES, res);
  };
  if (!IsArenaTeam(team)) return refuse("no such team");
  const auto held = pets.FindPet(role, pet);
  if (!held) return refuse("not a pet of the role");
  if (held->info.isegg()) return refuse("an egg");
  std::vector<std::uint64_t> ids = store.Team(role, team);
  // Pets given up since are dropped before the checks, so they take no room in the team. The
  // cleaned list is also what gets saved on success.
  std::erase_if(ids, [&](std::uint64_t id) { return !pets.FindPet(role, id); });
  if (std::find(ids.begin(), ids.end(), pet) != ids.end()) return refuse("already in the team");
  // A team holds one pet per species, compared by config id, so two different pets with the same
  // petcfgid can't stand together.
  for (const std::uint64_t id : ids) {
    const auto other = pets.FindPet(role, id);
    if (other && other->info.petcfgid() == held->info.petcfgid()) return refuse("its species already stands in the team");
  }
  if (ids.size() >= kTeamLimit) return refuse("the team is full");
  // The weekday rule binds the attack team alone; a defence team may hold pets not admitted today.
  if (team == pb::ePAPTT_Attack && !PetQualifiesToday(held->info)) return refuse("its attributes are not admitted today");
  ids.push_back(pet);
  store.SetTeam(role, team, ids);
  res.set_petid(pet);
  session.Send(MSG_ARENA_ADDPET_TO_TEAM_RES, res);
  PushTeams(session);
}

void ServerArena::OnRemove(Session& session, std::uint32_t team, std::uint64_t pet) {
  const std::uint64_t role = session.roleDbid;
  pb::MsgArenaRemovePetFromTeamRes res;
  res.set_petteamtype(team);
  res.set_petid(0);
  // An unknown team number gives an empty list, so it ends in the same refusal as a pet that is
  // not in the team.
  std::vector<std::uint64_t> ids = IsArenaTeam(team) ? store.Team(role, team) : std::vector<std::uint64_t>{};
  const auto it = std::find(ids.begin(), ids.end(), pet);
  if (it == ids.end()) {
    LogRefusal(fmt::format("arena remove of pet {} from team {}", pet, team), role, "not in the team");
    session.Send(MSG_ARENA_REMOVEPET_FROM_TEAM_RES, res);
    return;
  }
  ids.erase(it);
  store.SetTeam(role, team, ids);
  res.set_petid(pet);
  session.Send(MSG_ARENA_REMOVEPET_FROM_TEAM_RES, res);
  PushTeams(session);
}

void ServerArena::OnSwitch(Session& session, std::uint32_t team, std::uint64_t pet1, std::uint64_t pet2) {
  const std::uint64_t role = session.roleDbid;
  pb::MsgArenaSwitchPetTeamPetRes res;
  res.set_petteamtype(team);
  res.set_petid1(0);
  res.set_petid2(0);
  std::vector<std::uint64_t> ids = IsArenaTeam(team) ? store.Team(role, team) : std::vector<std::uint64_t>{};
  const auto a = std::find(ids.begin(), ids.end(), pet1);
  const auto b = std::find(ids.begin(), ids.end(), pet2);
  // Both pets must stand in the team, and a == b catches a request that names the same pet twice.
  if (a == ids.end() || b == ids.end() || a == b) {
    ELOG_WARN("localserver: arena switch of pets {} and {} in team {} by role {} refused", pet1, pet2, team, role);
    session.Send(MSG_ARENA_SWITCHPET_TEAMPET_RES, res);
    return;
  }
  // Just the two positions change places: swapping 7 and 9 in the team 7, 8, 9 gives 9, 8, 7.
  std::iter_swap(a, b);
  store.SetTeam(role, team, ids);
  res.set_petid1(pet1);
  res.set_petid2(pet2);
  session.Send(MSG_ARENA_SWITCHPET_TEAMPET_RES, res);
  PushTeams(session);
}

// Starts a fight against a rival, either from the list or as a revenge. Returns nothing when the
// battle has started and a refusal code otherwise. The checks run before the transaction, so a
// refusal there costs no invitation.
std::optional<std::uint32_t> ServerArena::Challenge(Session& session, std::uint64_t rival, bool fightBack) {
  const std::uint64_t role = session.roleDbid;
  ArenaStore::Role r = State(role);
  // A noted fight with a battle record still present means that battle is running, and a second
  // one is refused. A note without a record is left from a battle that ended without a result, and
  // is cleared.
  if (store.Fight(role) != 0) {
    // A battle the player gave up unfinished ends without a result; its invitation stays spent.
    if (BattleStore(ctx.db).Find(role)) return kBattleRefused;
    store.ClearFight(role);
  }
  if (r.invites == 0) return kNoInvite;
  NpcBattle battle;
  battle.roomType = kRoomArena;
  // Pets given up and eggs are left out silently, so a team of three with one egg fights with two.
  // The fight is refused when nobody remains.
  for (const std::uint64_t id : store.Team(role, pb::ePAPTT_Attack)) {
    if (const auto held = pets.FindPet(role, id); held && !held->info.isegg()) battle.team.push_back(held->info);
  }
  if (battle.team.empty()) return kNoAttackTeam;
  // Checked again here because a pet admitted on the day it joined the team may not be admitted
  // today. One barred pet refuses the whole team.
  for (const pb::MsgPetInfo& pet : battle.team) {
    if (!PetQualifiesToday(pet)) return kAttributeBarred;
  }
  battle.npcPets = DefencePets(rival);
  if (battle.npcPets.empty()) return kRivalWithoutTeam;
  // startNpc is a hook set elsewhere; without it no battle can begin.
  if (!road.startNpc) return kBattleRefused;
  // The battle's record, the invitation taken and the fight noted commit together: the referee's
  // own transaction nests in this one.
  ServerDb::Transaction tx(ctx.db);
  if (const auto refusal = road.startNpc(session, battle)) {
    ELOG_WARN("localserver: arena battle of role {} refused by the referee: {}", role, *refusal);
    return kBattleRefused;
  }
  const std::uint32_t maxInvites = Constant("Arena_AutoAddMaxArenaInvite", kArenaDefaultMaxInvites);
  // The refill starts when an invitation is taken from a full stock: from 5 of 5 it drops to 4,
  // with the next due one interval from now. If the stock is still at or above the maximum
  // afterwards, as with 7 of 5, State clears the timer at its next read.
  if (r.invites >= maxInvites) r.nextInvite = ctx.clock.Now() + Constant("Arena_AutoAddArenaInviteSeconds", kArenaDefaultInviteSeconds);
  --r.invites;
  store.Put(role, r);
  store.SetFight(role, rival);
  // A revenge can be taken once per entry: it is used up when the battle starts, whatever its
  // outcome.
  if (fightBack) store.RemoveDefeat(role, rival);
  tx.Commit();
  // Sent after the commit, so the client drops the entry just when the stored one is gone.
  if (fightBack) {
    pb::MsgArenaDefeatedDeleteSync gone;
    gone.add_winuserid(rival);
    session.Send(MSG_ARENA_DEFEATED_DELETE_SYNC, gone);
  }
  return std::nullopt;
}

// The index is a position in the stored rival list. One past its end, or a rival already beaten,
// gives kNoSuchRival; 0 means that the battle has started.
std::uint32_t ServerArena::OnFight(Session& session, std::uint32_t index) {
  const std::vector<ArenaStore::Rival> rivals = store.Rivals(session.roleDbid);
  if (index >= rivals.size() || rivals[index].defeated) return kNoSuchRival;
  const auto refusal = Challenge(session, rivals[index].role, false);
  if (!refusal) PushInfo(session);
  return refusal.value_or(0u);
}

// Returns 1 when the winner is not among the role's recorded defeats, 2 for any refusal by
// Challenge, and 0 when the battle has started.
std::uint32_t ServerArena::OnFightBack(Session& session, std::uint64_t winner) {
  const std::vector<ArenaStore::Defeat> defeats = store.Defeats(session.roleDbid);
  if (std::none_of(defeats.begin(), defeats.end(), [winner](const ArenaStore::Defeat& d) { return d.winner == winner; })) return 1;
  const auto refusal = Challenge(session, winner, true);
  if (!refusal) PushInfo(session);
  return refusal ? 2u : 0u;
}

// Settles a finished battle in the database at once and returns the client pushes and hooks as a
// function for the caller to run. Without a noted challenge nothing is settled and the returned
// function is empty, so the caller has to test it before calling.
std::function<void()> ServerArena::Ended(Session& session, const NpcBattleEnd& end) {
  const std::uint64_t role = session.roleDbid;
  const std::uint64_t rival = store.Fight(role);
  if (rival == 0) {
    ELOG_WARN("localserver: arena battle of role {} ended without a challenge waiting for it", role);
    return {};
  }
  // Settled in the battle's end transaction: the result and the end of the record go together.
  store.ClearFight(role);
  const std::uint64_t winner = end.won ? role : rival;
  const std::uint64_t loser = end.won ? rival : role;
  const std::uint32_t now = ctx.clock.Now();
  // Here a is the challenger and b the rival. Both rows are read through State, so due refills are
  // applied before the rows are changed and written back.
  ArenaStore::Role a = State(role);
  ArenaStore::Role b = State(rival);
  // Places change when the challenger wins against someone above it. Beating a rival who has since
  // dropped below, or losing, leaves both where they are.
  if (end.won && b.place < a.place) {
    // The places swap through a free one: both columns are unique.
    const std::uint32_t up = b.place;
    b.place = a.place;
    a.place = up;
    // With the challenger at 8, the rival at 3 and the last place 10, the rival is parked at 11,
    // which frees 3. The writes below then put the challenger at 3, which frees 8, and the rival
    // at 8.
    ArenaStore::Role parked = b;
    parked.place = store.LastPlace() + 1;
    store.Put(rival, parked);
  }
  ++a.attacks;
  ++b.defences;
  if (end.won) {
    ++a.wins;
    // The streak counts the challenger's wins in a row and goes back to 0 on a loss. A successful
    // defence adds to the rival's wins but not to its streak.
    ++a.streak;
    a.point += Constant("Arena_WinPoint", kArenaDefaultWinPoint);
  } else {
    a.streak = 0;
    ++b.wins;
    b.point += Constant("Arena_DefendPoint", kArenaDefaultDefendPoint);
  }
  // The challenger must be written before the rival after a swap, since the rival takes the place
  // the challenger gives up with this write.
  store.Put(role, a);
  store.Put(rival, b);
  // Both sides get the same winner, loser and time; the last field names the opponent as seen by
  // the side that keeps the report.
  const ArenaStore::Report forRole{winner, loser, now, rival};
  const ArenaStore::Report forRival{winner, loser, now, role};
  store.AddReport(role, forRole, kReportLimit);
  store.AddReport(rival, forRival, kReportLimit);
  store.AddDefeat(loser, {winner, now});
  if (end.won) {
    // The beaten rival is marked rather than removed, so the indexes of the others stay the same
    // and OnFight refuses a second fight against it.
    std::vector<ArenaStore::Rival> rivals = store.Rivals(role);
    for (ArenaStore::Rival& r : rivals) {
      if (r.role == rival) r.defeated = true;
    }
    store.SetRivals(role, rivals);
  }
  ELOG_INFO("localserver: arena role {} {} against role {}", role, end.won ? "won" : "lost", rival);
  // The values are copied in and the session is not captured, since this runs after Ended has
  // returned. Sessions are looked up again by role, and a side that is offline is skipped.
  return [this, role, rival, winner, loser, now, won = end.won] {
    const auto report = [this, winner, loser, now](std::uint64_t other) {
      pb::MsgArenaReportSync sync;
      const Face o = FaceOf(other);
      auto* item = sync.add_arenareportinfo();
      item->set_winuserid(winner);
      item->set_loseuserid(loser);
      item->set_timestamp(now);
      item->set_otherplayername(o.name);
      item->set_otherplayerlv(o.lv);
      item->set_otherplayerheadimage(o.head);
      return sync;
    };
    for (const auto& [self, other] : {std::pair{role, rival}, std::pair{rival, role}}) {
      Session* s = ctx.sessions.FindByRole(self);
      if (s == nullptr) continue;
      s->Send(MSG_ARENA_REPORT_SYNC, report(other));
      PushInfo(*s);
      for (const auto& hook : onPointsSettled) hook(*s);
      // The side that lost gets the winner as a new entry of its defeats, whether it attacked or
      // defended.
      if (self == loser) {
        const Face w = FaceOf(winner);
        pb::MsgArenaDefeatedInfoSync defeats;
        auto* item = defeats.add_defeateditems();
        item->set_winuserid(winner);
        item->set_name(w.name);
        item->set_lv(w.lv);
        item->set_headimage(w.head);
        item->set_timestamp(now);
        s->Send(MSG_ARENA_DEFEATED_INFO_SYNC, defeats);
      }
      // The challenger's rival list is the one that may have changed, so the other side is not
      // sent its own.
      if (self == role) PushRivals(*s);
    }
    // Outside the loop, so these hooks run for a win even if the challenger's session is gone by
    // now.
    if (won) {
      for (const auto& hook : onWon) hook(role);
    }
  };
}

// Declares the tables and adds the migrations, then creates the arena and hooks it into day
// changes, world entry, battle ends, pet deletion, the developer command and the client messages.
// The callbacks hold references to the arena, so the context that keeps it must outlive them.
ServerArena& RegisterArenaFeature(ServerContext& ctx, ServerPets& pets, ServerCurrency& currency, ServerVip& vip, BattleRoad& battles,
                                  ServerProxyPlayers& players, RewardGrants& grants) {
  ctx.tables.Declare<int32_t, PetConfig>("pet");
  ctx.tables.Declare<std::string, ConstValueConfig>("ConstValue");
  ctx.tables.Declare<uint32_t, ArenaWeekdayRow>("ArenaWeekday");
  ctx.tables.Declare<uint32_t, ArenaGradeConfig>("ArenaGrade");
  ctx.tables.Declare<uint32_t, VipConfig>("Vip");
  ArenaStore::AddMigrations(ctx.db);
  auto& arena = ctx.Keep<ServerArena>(ctx, pets, currency, vip, battles, grants);
  // Settles the ended week as soon as the day turns. On the other days SettleWeek finds nothing
  // new and does no payment.
  ctx.onDayChange.push_back([&arena](std::int64_t) { arena.SettleWeek(); });
  // Wanderers join the ladder when the demo arena is on and at least one is configured; otherwise
  // demo stays unset and PlaceDemoRivals does nothing.
  if (ctx.options.demoArena && ctx.options.wanderers > 0) arena.demo = &players;
  ctx.onEnterWorld.push_back([&arena](Session& s) { arena.EnterWorld(s); });
  battles.onNpcEnd[ServerArena::kRoomArena] = [&arena](Session& s, const NpcBattleEnd& end) { return arena.Ended(s, end); };
  // A pet in the defence team can't be deleted, since it may be fought while its owner is away.
  // The attack team does not block deletion; its missing pets are filtered out when the team is
  // used.
  pets.deleteChecks.push_back([&arena](std::uint64_t role, const pb::MsgPetInfo& pet) -> std::optional<std::string> {
    const std::vector<std::uint64_t> defence = arena.Store().Team(role, pb::ePAPTT_Defend);
    if (std::find(defence.begin(), defence.end(), pet.petobjid()) != defence.end()) return "it stands in the arena defence team";
    return std::nullopt;
  });
  // `week` pays the role its running week now, as the turn will: the grade row once, its title.
  ctx.devCommands.Add("arena", "arena ready | week", Needs::InWorld, [&arena](Session& session, const DevCommands::Args& args) {
    if (args.size() != 1 || (args[0] != "ready" && args[0] != "week")) throw DevCommandError("arena ready | week");
    if (args[0] == "ready") {
      arena.MakeReady(session);
    } else {
      arena.PayRunningWeek(session);
    }
  });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgArenaRankListReq>(L::Gate, MSG_ARENA_RANK_LIST_REQ, Needs::InWorld,
                                               [&arena](Session& s, const pb::MsgArenaRankListReq&) {
                                                 // The answer is kept in the arena and reused, so its
                                                 // memory need not be allocated anew for each
                                                 // request; RankList clears it first.
                                                 arena.RankList(s.roleDbid, arena.rankAnswer);
                                                 s.Send(MSG_ARENA_RANK_LIST_RES, arena.rankAnswer);
                                               });
  ctx.handlers.Handle<pb::MsgArenaRefreshPlayerListReq>(
      L::Gate, MSG_ARENA_REFRESH_PLAYER_LIST_REQ, Needs::InWorld,
      [&arena](Session& s, const pb::MsgArenaRefreshPlayerListReq& r) { arena.OnRefresh(s, r.costdiamond()); });
  ctx.handlers.Handle<pb::MsgArenaBuyArenaInviteReq>(L::Gate, MSG_ARENA_BUY_ARENAINVITE_REQ, Needs::InWorld,
                                                     [&arena](Session& s, const pb::MsgArenaBuyArenaInviteReq&) { arena.OnBuyInvite(s); });
  ctx.handlers.Handle<pb::MsgArenaAddpetToTeamReq>(
      L::Gate, MSG_ARENA_ADDPET_TO_TEAM_REQ, Needs::InWorld,
      [&arena](Session& s, const pb::MsgArenaAddpetToTeamReq& r) { arena.OnAdd(s, r.petteamtype(), r.petid()); });
  ctx.handlers.Handle<pb::MsgArenaRemovePetFromTeamReq>(
      L::Gate, MSG_ARENA_REMOVEPET_FROM_TEAM_REQ, Needs::InWorld,
      [&arena](Session& s, const pb::MsgArenaRemovePetFromTeamReq& r) { arena.OnRemove(s, r.petteamtype(), r.petid()); });
  ctx.handlers.Handle<pb::MsgArenaSwitchPetTeamPetReq>(
      L::Gate, MSG_ARENA_SWITCHPET_TEAMPET_REQ, Needs::InWorld,
      [&arena](Session& s, const pb::MsgArenaSwitchPetTeamPetReq& r) { arena.OnSwitch(s, r.petteamtype(), r.petid1(), r.petid2()); });
  ctx.handlers.Handle<pb::MsgArenaFightReq>(L::Gate, MSG_ARENA_FIGHT_REQ, Needs::InWorld, [&arena](Session& s, const pb::MsgArenaFightReq& r) {
    pb::MsgArenaFightRes res;
    // The answer goes out in both cases: code 0 tells the client that the battle has started, and
    // any other code is logged as a refusal.
    res.set_errorcode(arena.OnFight(s, r.index()));
    if (res.errorcode() != 0) LogRefusal("arena challenge", s.roleDbid, fmt::format("code {}", res.errorcode()));
    s.Send(MSG_ARENA_FIGHT_RES, res);
  });
  ctx.handlers.Handle<pb::MsgArenaFightDeafeatedReq>(
      L::Gate, MSG_ARENA_FIGHT_DEFEATED_USER_REQ, Needs::InWorld, [&arena](Session& s, const pb::MsgArenaFightDeafeatedReq& r) {
        pb::MsgArenaFightDeafeatedRes res;
        res.set_errorcode(arena.OnFightBack(s, r.userid()));
        // The id is echoed back, so the client can match the answer to the entry it chose.
        res.set_userid(r.userid());
        s.Send(MSG_ARENA_FIGHT_DEFEATED_USER_RES, res);
      });
  ctx.handlers.Handle<pb::MsgArenaPetAttrReq>(L::Gate, MSG_ARENA_PETATTR_REQ, Needs::InWorld,
                                              [&arena](Session& s, const pb::MsgArenaPetAttrReq&) {
                                                s.Send(MSG_ARENA_PETATTR_RES, arena.WeekdayRule());
                                              });
  return arena;
}
