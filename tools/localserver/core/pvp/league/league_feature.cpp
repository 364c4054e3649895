/*
 * Runs the league mode: it stores points, counts and teams, matches searching players and books
 * the result of their battles. A search passes OnStartSearch into the queue, whose start callback
 * opens the battle; the end comes back through Ended, which writes the score, and then Announce,
 * which sends it. A role's own standing is read through State, which applies a new season or day
 * to a copy, so the stored row can lag behind what the player is shown. The free functions take
 * the pets, queues or table name as arguments and hold no league state. RegisterLeagueFeature ties
 * all this to the server's hooks and messages.
 */
#include "tools/localserver/core/pvp/league/league_feature.h"

#include <algorithm>
#include <set>
#include <string>

#include "config/tables/activity_reward_config.h"
#include "engine/log/log.h"
#include "proto/pvp_league.pb.h"
#include "tools/localserver/core/battle/battle_referee.h"
#include "tools/localserver/core/role/role_store.h"

namespace {

using Stmt = ServerDb::Stmt;

// Statements bind signed 64-bit integers, so ids are cast on the way in and cast back when read;
// the bits survive the round trip even for an id above the signed range.
std::int64_t Id(std::uint64_t v) { return static_cast<std::int64_t>(v); }

// The one season: the whole of 2026 to the end of 2099, so every run of the quick start plays in
// it.
constexpr std::uint32_t kSeasonBegin = 1767225600;  // 2026-01-01 00:00 UTC
constexpr std::uint32_t kSeasonEnd = 4102444799;    // 2099-12-31 23:59:59 UTC
// Windows include both ends, so a whole day is 0 to 24 * 3600 - 1.
constexpr std::uint32_t kLastSecondOfDay = 86399;
// Matches the number of rules in kRuleText, which are parted by semicolons; both go out in the
// same reply, so change them together.
constexpr std::uint32_t kRuleNumber = 3;
constexpr std::uint32_t kRoomPvpLeague = battle_referee::kRoomPvpLeague;
const char* const kRuleText =
    "Pick up to six pets of different species for a league team;"
    "Two searching players are matched and fight one pet at a time;"
    "A win adds league points, a loss takes some away";

}  // namespace

void LeagueStore::AddMigrations(ServerDb& db) {
  db.AddMigration("league", 1,
                  "CREATE TABLE IF NOT EXISTS league_roles (role INTEGER PRIMARY KEY, season INTEGER NOT NULL,"
                  " point INTEGER NOT NULL, wins INTEGER NOT NULL, losses INTEGER NOT NULL,"
                  " fight_day INTEGER NOT NULL, fights_today INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS league_teams (role INTEGER NOT NULL, team INTEGER NOT NULL,"
                  " pos INTEGER NOT NULL, pet INTEGER NOT NULL, PRIMARY KEY (role, team, pos));");
  // Rows from before this step get time 0, so among equal points they rank ahead of rows with a
  // real time.
  db.AddMigration("league", 2, "ALTER TABLE league_roles ADD COLUMN point_time INTEGER NOT NULL DEFAULT 0;");
}

LeagueStore::Role LeagueStore::Get(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT season, point, wins, losses, fight_day, fights_today, point_time FROM league_roles WHERE role = ?");
  s.Bind(1, Id(role));
  Role r;
  // A role that has no row yet is not an error: it gets the default values, and State then puts it
  // in the current season.
  if (!s.Step()) return r;
  r.season = static_cast<std::uint32_t>(s.Int(0));
  r.point = static_cast<std::uint32_t>(s.Int(1));
  r.wins = static_cast<std::uint32_t>(s.Int(2));
  r.losses = static_cast<std::uint32_t>(s.Int(3));
  r.fightDay = s.Int(4);
  r.fightsToday = static_cast<std::uint32_t>(s.Int(5));
  r.pointTime = static_cast<std::uint32_t>(s.Int(6));
  return r;
}

// The key is the role alone, so a role has one row and the first write in a new season replaces
// the old season's score.
void LeagueStore::Put(std::uint64_t role, const Role& r) {
  auto lock = db.Lock();
  Stmt s(db,
         "INSERT INTO league_roles (role, season, point, wins, losses, fight_day, fights_today, point_time)"
         " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"
         " ON CONFLICT(role) DO UPDATE SET season = excluded.season, point = excluded.point, wins = excluded.wins,"
         " losses = excluded.losses, fight_day = excluded.fight_day, fights_today = excluded.fights_today,"
         " point_time = excluded.point_time");
  s.Bind(1, Id(role)).Bind(2, std::int64_t{r.season}).Bind(3, std::int64_t{r.point}).Bind(4, std::int64_t{r.wins});
  s.Bind(5, std::int64_t{r.losses}).Bind(6, r.fightDay).Bind(7, std::int64_t{r.fightsToday});
  s.Bind(8, std::int64_t{r.pointTime});
  s.Run();
}

std::vector<LeagueStore::Ranked> LeagueStore::RankList(std::uint32_t season) {
  auto lock = db.Lock();
  // On equal points the role that reached them first stands higher: with 200 points each, a time
  // of 1000 ranks before 2000. The role id settles what is left, so the order is the same on each
  // call. Roles without a stored row for the season do not appear.
  Stmt s(db, "SELECT role, point FROM league_roles WHERE season = ? ORDER BY point DESC, point_time ASC, role ASC");
  s.Bind(1, std::int64_t{season});
  std::vector<Ranked> rows;
  while (s.Step()) rows.push_back({static_cast<std::uint64_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1))});
  return rows;
}

std::vector<std::uint64_t> LeagueTeamRows(ServerDb& db, const char* table, std::uint64_t role, std::uint32_t index) {
  auto lock = db.Lock();
  // A table name cannot be a bound parameter, so it is joined into the text; callers must pass a
  // fixed name, as Team does.
  Stmt s(db, (std::string("SELECT pet FROM ") + table + " WHERE role = ? AND team = ? ORDER BY pos").c_str());
  s.Bind(1, Id(role)).Bind(2, std::int64_t{index});
  std::vector<std::uint64_t> pets;
  while (s.Step()) pets.push_back(static_cast<std::uint64_t>(s.Int(0)));
  return pets;
}

// Replaces the whole team in one transaction, so positions run from 0 without gaps: a team of 7,
// 8, 9 that loses 8 is stored as 7 at 0 and 9 at 1. An empty list clears the team.
void SetLeagueTeamRows(ServerDb& db, const char* table, std::uint64_t role, std::uint32_t index,
                       const std::vector<std::uint64_t>& pets) {
  ServerDb::Transaction tx(db);
  {
    // The old rows must go first, or the new ones would clash with them on the key of role, team
    // and position.
    Stmt s(db, (std::string("DELETE FROM ") + table + " WHERE role = ? AND team = ?").c_str());
    s.Bind(1, Id(role)).Bind(2, std::int64_t{index});
    s.Run();
  }
  for (std::size_t i = 0; i < pets.size(); ++i) {
    Stmt s(db, (std::string("INSERT INTO ") + table + " (role, team, pos, pet) VALUES (?, ?, ?, ?)").c_str());
    s.Bind(1, Id(role)).Bind(2, std::int64_t{index}).Bind(3, static_cast<std::int64_t>(i)).Bind(4, Id(pets[i]));
    s.Run();
  }
  tx.Commit();
}

std::vector<std::uint64_t> LeagueStore::Team(std::uint64_t role, std::uint32_t index) {
  return LeagueTeamRows(db, "league_teams", role, index);
}

void LeagueStore::SetTeam(std::uint64_t role, std::uint32_t index, const std::vector<std::uint64_t>& pets) {
  SetLeagueTeamRows(db, "league_teams", role, index, pets);
}

ServerLeague::ServerLeague(ServerContext& ctx_, ServerPets& pets_, BattleRoad& road_)
    : ctx(ctx_), pets(pets_), road(road_), store(ctx_.db) {
  // The team is judged afresh on each call, since a pet may have been given up after the search
  // began.
  queue.unfit = [this](const PvpMatchQueue::Searcher& s) { return LeagueSearcherUnfit(ctx, road, s, TeamUsable(s.role, s.team)); };
  queue.start = [this](const PvpMatchQueue::Searcher& a, const PvpMatchQueue::Searcher& b) -> PvpMatchQueue::Refusal {
    Session* sa = ctx.sessions.Find(a.session);
    Session* sb = ctx.sessions.Find(b.session);
    if (sa == nullptr || sb == nullptr || !road.startPlayerBattle) return "a searcher is gone";
    // A searcher carries only a team index; the pets are read from the store here, so the battle
    // gets the team as it stands at the start and not as it was when the search was made.
    return road.startPlayerBattle(*sa, *sb, kRoomPvpLeague, store.Team(a.role, a.team), store.Team(b.role, b.team));
  };
  // Uses the same message as the search reply, so a client may get a second one, with this code,
  // after its search was accepted with 0.
  queue.failed = [this](const PvpMatchQueue::Searcher& s) {
    pb::MsgPvpLeagueStartSearchRes res;
    res.set_errorcode(kLeagueStartFailed);
    ctx.sessions.SendTo(s.session, MSG_PVPLEAGUE_START_SEARCH_RES, res);
  };
  season.beginTime = kSeasonBegin;
  season.endTime = kSeasonEnd;
  season.windows = ctx.options.leagueWindows;
  // No configured windows means open all day, not closed: without this entry InLeagueWindow would
  // find nothing to match.
  if (season.windows.empty()) season.windows.emplace_back(0, kLastSecondOfDay);
  season.ruleNumber = kRuleNumber;
  season.ruleText = kRuleText;
}

// Returns a copy brought up to the current season and day and writes nothing. A caller that
// changes it must Put it back, as Ended does.
LeagueStore::Role ServerLeague::State(std::uint64_t role) {
  LeagueStore::Role r = store.Get(role);
  if (r.season != season.configId) {
    // A role's first season, or a new one: the counts start again.
    r = LeagueStore::Role{};
    r.season = season.configId;
  }
  // Comes after the season step, which would otherwise wipe the day set here. A row with 3 fights
  // from yesterday reads as 0 today, while its points and wins stay.
  if (r.fightDay != ctx.Today()) {
    r.fightDay = ctx.Today();
    r.fightsToday = 0;
  }
  return r;
}

void ServerLeague::PushBaseInfo(Session& session) {
  const LeagueStore::Role r = State(session.roleDbid);
  pb::MsgPvpLeagueBaseInfoSync info;
  info.set_point(r.point);
  info.set_seasoncfgid(season.configId);
  // The fights used today: the client shows the allowance less these.
  info.set_enterticket(r.fightsToday);
  info.set_tickettime(0);
  info.set_todaybuyticketcnt(0);
  info.set_winnumber(r.wins);
  info.set_losenumber(r.losses);
  session.Send(MSG_PVPLEAGUE_BASEINFO_SYNC, info);
}

void ServerLeague::EnterWorld(Session& session) {
  pb::MsgPvpLeagueSeasonInfoSync s;
  s.set_seasonindex(season.configId);
  s.set_seasonbegintime(season.beginTime);
  s.set_seasonendtime(season.endTime);
  s.set_pvpleaguedesc("");
  s.set_maxpetnumber(season.maxPetNumber);
  s.set_petlvlimit(0);
  for (const auto& [start, end] : season.windows) {
    auto* w = s.add_daydayopentime();
    w->set_starttime(start);
    w->set_endtime(end);
  }
  s.set_ruledescnumber(season.ruleNumber);
  session.Send(MSG_PVPLEAGUE_SEASONINFO_SYNC, s);
  PushBaseInfo(session);
  // A pet given up since it was put in no longer stands in the team.
  session.Send(MSG_PVPLEAGUE_PET_TEAM_SYNC, LeagueTeamSync<pb::MsgPvpLeaguePetTeamSync>(store, pets, session.roleDbid, kTeamCount));
}

void ServerLeague::Leave(Session& session) {
  queue.Leave(session.Id());
}

void ServerLeague::OnAdd(Session& session, std::uint32_t team, std::uint64_t pet) {
  pb::MsgPvpLeagueAddpetToTeamRes res;
  res.set_teamindex(team);
  // Pet 0 in the reply means refused; the pet's own id is set only once it is in the team. The
  // reply goes out either way.
  res.set_petid(0);
  if (const char* why = AddToLeagueTeam(store, pets, session.roleDbid, team, kTeamCount, pet, kTeamLimit)) {
    LogRefusal(fmt::format("league add of pet {} to team {}", pet, team), session.roleDbid, why);
  } else {
    res.set_petid(pet);
  }
  session.Send(MSG_PVPLEAGUE_ADDPET_TO_TEAM_RES, res);
}

void ServerLeague::OnRemove(Session& session, std::uint32_t team, std::uint64_t pet) {
  pb::MsgPvpLeagueRemovePetFromTeamRes res;
  res.set_teamindex(team);
  res.set_petid(0);
  if (RemoveFromLeagueTeam(store, session.roleDbid, team, kTeamCount, pet)) res.set_petid(pet);
  if (res.petid() == 0) ELOG_WARN("localserver: league remove of pet {} from team {} by role {} refused", pet, team, session.roleDbid);
  session.Send(MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_RES, res);
}

// Both ends count, and a window cannot run over midnight, as its start must not be later than its
// end. Opening from 22:00 to 01:00 takes two entries, 79200 to 86399 and 0 to 3600.
bool InLeagueWindow(const ServerContext& ctx, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& windows) {
  const std::uint32_t second = ctx.SecondOfDay();
  return std::any_of(windows.begin(), windows.end(), [second](const auto& w) { return w.first <= second && second <= w.second; });
}

// Gives the reason a pet may not join, or null when it may. The pet is looked up first because the
// species check needs its record.
const char* LeagueTeamAddRefusal(ServerPets& pets, std::uint64_t role, const std::vector<std::uint64_t>& ids, std::uint64_t pet,
                                 std::size_t max) {
  const auto held = pets.FindPet(role, pet);
  if (!held) return "not a pet of the role";
  if (held->info.isegg()) return "an egg";
  if (std::find(ids.begin(), ids.end(), pet) != ids.end()) return "already in the team";
  if (ids.size() >= max) return "the team is full";
  for (const std::uint64_t id : ids) {
    const auto member = pets.FindPet(role, id);
    // A member the role no longer holds is passed over here, though its id still counted towards
    // the size above.
    if (member && member->info.petcfgid() == held->info.petcfgid()) return "a pet of that species is in the team";
  }
  return nullptr;
}

// Stricter than the check on adding: one member that is gone, an egg or of a repeated species
// spoils the whole team.
bool LeagueTeamUsable(ServerPets& pets, std::uint64_t role, const std::vector<std::uint64_t>& ids, std::size_t max) {
  if (ids.empty() || ids.size() > max) return false;
  std::set<std::uint32_t> species;
  for (const std::uint64_t id : ids) {
    const auto pet = pets.FindPet(role, id);
    // insert reports false for a species already seen, so with species 4, 9, 4 the third pet fails
    // the team.
    if (!pet || pet->info.isegg() || !species.insert(pet->info.petcfgid()).second) return false;
  }
  return true;
}

bool ServerLeague::InWindow() const {
  const std::uint32_t now = ctx.clock.Now();
  if (now < season.beginTime || now > season.endTime) return false;
  return InLeagueWindow(ctx, season.windows);
}

bool ServerLeague::TeamUsable(std::uint64_t role, std::uint32_t team) {
  return LeagueTeamUsable(pets, role, store.Team(role, team), season.maxPetNumber);
}

PvpMatchQueue::Refusal LeagueSearcherUnfit(ServerContext& ctx, BattleRoad& road, const PvpMatchQueue::Searcher& s, bool teamUsable) {
  const Session* session = ctx.sessions.Find(s.session);
  // A live session is not enough: it must still play the role that made the search.
  if (session == nullptr || session->roleDbid != s.role) return "its session is gone";
  // inBattle is an optional hook; while it is unset, no role counts as fighting.
  if (road.inBattle && road.inBattle(s.role)) return "it has a battle open";
  if (!teamUsable) return "its team cannot fight";
  return std::nullopt;
}

// True if the role waits in either queue or is fighting, which keeps it to one search at a time.
// The other queue may be null.
bool LeagueSearchBusy(BattleRoad& road, const PvpMatchQueue& own, const PvpMatchQueue* other, std::uint64_t role) {
  return own.Holds(role) || (other != nullptr && other->Holds(role)) || (road.inBattle && road.inBattle(role));
}

// Returns 0 when the search is queued, else the code of the first check that fails: 1 outside the
// season or window, 2 for the team, kLeagueSearchBusy, or 4 when the day's fights are used up.
std::uint32_t ServerLeague::OnStartSearch(Session& session, std::uint32_t team) {
  const std::uint64_t role = session.roleDbid;
  if (!InWindow()) return 1;
  // The index is checked before the store is asked for that team.
  if (team >= kTeamCount || !TeamUsable(role, team)) return 2;
  if (LeagueSearchBusy(road, queue, otherQueue, role)) return kLeagueSearchBusy;
  // Fights are counted in Ended and not here, so a cancelled search costs nothing. With a limit of
  // 5, a role with 4 used may search and one with 5 may not.
  if (State(role).fightsToday >= Setting("PvpLeagueFightNumber", kDefaultFights)) return 4;
  queue.Push({session.Id(), role, session.accountId, team});
  return 0;
}

std::uint32_t ServerLeague::Setting(const char* key, std::uint32_t fallback) {
  const float configured = pets.MathTables().ConstFloat(key);
  // A value of 0 or less gives the fallback, so the table cannot turn a number off by setting it
  // to 0. Fractions are cut: 2.9 becomes 2.
  return configured > 0.0f ? static_cast<std::uint32_t>(configured) : fallback;
}

// Only works out the amount and stores nothing. Battles of another kind give 0, and any role other
// than the winner gets the loser's amount.
std::uint32_t ServerLeague::StorePoints(const PlayerBattleEnd& end, std::uint64_t role) {
  if (end.kind != kRoomPvpLeague) return 0;
  return role == end.winner ? Setting("PvpLeagueWinStorePoint", kDefaultWinStorePoint)
                            : Setting("PvpLeagueLoseStorePoint", kDefaultLoseStorePoint);
}

void ServerLeague::Ended(const PlayerBattleEnd& end) {
  if (end.kind != kRoomPvpLeague) return;
  const std::uint32_t win = Setting("PvpLeagueWinPoint", kDefaultWinPoint);
  const std::uint32_t loss = Setting("PvpLeagueLosePoint", kDefaultLosePoint);
  for (const std::uint64_t role : {end.winner, end.loser}) {
    // Read through State, so the first fight of a day or season counts from 0 and not from the old
    // row.
    LeagueStore::Role r = State(role);
    const std::uint32_t before = r.point;
    ++r.fightsToday;
    // Taking part is what counts for the daily task, won or lost.
    if (ctx.reportDaily) ctx.reportDaily(role, static_cast<std::uint32_t>(DailyTaskType::eDTT_PvpLeague), 1);
    if (role == end.winner) {
      ++r.wins;
      r.point += win;
    } else {
      ++r.losses;
      // Points are unsigned, so the loss stops at 0 instead of wrapping: 5 points less 10 gives 0.
      r.point = r.point > loss ? r.point - loss : 0;
    }
    // The time moves only with the points, so a loser already at 0 keeps its place among equals in
    // the rank list.
    if (r.point != before) r.pointTime = ctx.clock.Now();
    store.Put(role, r);
  }
  queue.Ended(end.winner);
}

// Reads the stored score, so it must run after Ended has written it; the two hang on separate
// hooks for that reason.
void ServerLeague::Announce(const PlayerBattleEnd& end) {
  if (end.kind != kRoomPvpLeague) return;
  for (const std::uint64_t role : {end.winner, end.loser}) {
    // A role without a session is skipped and gets its new score from EnterWorld at its next
    // login.
    if (Session* s = ctx.sessions.FindByRole(role)) PushBaseInfo(*s);
  }
  for (const auto& hook : onWon) hook(end.winner);
}

std::uint32_t ServerLeague::OnCancelSearch(Session& session) { return queue.Cancel(session.roleDbid) ? 0 : 1; }

// Gives one page of the rank list together with the asking role's own place, which does not depend
// on the page. The grade record uses it for that place alone.
pb::MsgPvpLeagueRankListRes ServerLeague::RankPage(std::uint64_t role, std::uint32_t pageIndex) {
  RoleStore roles(ctx.db);
  // Places count among the asking role's server only; a row without a role record stays.
  const std::optional<RoleRecord> asker = roles.FindByDbid(role);
  std::vector<LeagueStore::Ranked> list = store.RankList(season.configId);
  std::vector<std::optional<RoleRecord>> records;
  records.reserve(list.size());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::optional<RoleRecord> r = roles.FindByDbid(list[i].role);
    if (r && asker && r->serverId != asker->serverId) continue;
    // Packs the kept rows to the front in place; kept never passes i, so no unread row is
    // overwritten. records grows in step, so records[i] belongs to list[i] below.
    list[kept++] = list[i];
    records.push_back(std::move(r));
  }
  list.resize(kept);
  pb::MsgPvpLeagueRankListRes res;
  // Stays 0 when the role is not on the list, as before its first stored result of the season.
  res.set_rankindex(0);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].role == role) res.set_rankindex(static_cast<std::uint32_t>(i + 1));
  }
  // Rounds up, so a part-filled last page counts: with 10 to a page, 21 rows make 3 pages. The
  // minimum of 1 keeps the clamp below valid for an empty list.
  const std::size_t pages = std::max<std::size_t>(1, (list.size() + kRankPageSize - 1) / kRankPageSize);
  // Page 0 is read as the first page and a page past the end as the last.
  const std::size_t page = std::clamp<std::size_t>(pageIndex, 1, pages);
  const std::size_t first = (page - 1) * kRankPageSize;
  const std::size_t last = std::min(list.size(), first + kRankPageSize);
  for (std::size_t i = first; i < last; ++i) {
    auto* item = res.add_msgrankitems();
    item->set_userid(list[i].role);
    item->set_point(list[i].point);
    item->set_rankindex(static_cast<std::uint32_t>(i + 1));
    const std::optional<RoleRecord>& r = records[i];
    item->set_name(r ? r->name : std::string());
    item->set_lv(r ? r->level : 1);
    item->set_headimage(r ? r->headImage : 1);
    item->set_roletype(r ? r->roleType : 0);
    item->set_fightpower(0);
  }
  return res;
}

ServerLeague& RegisterLeagueFeature(ServerContext& ctx, ServerPets& pets, BattleRoad& battles) {
  LeagueStore::AddMigrations(ctx.db);
  auto& league = ctx.Keep<ServerLeague>(ctx, pets, battles);
  // This hook holds a single function and is assigned, while the ones below are lists that other
  // features can join.
  battles.playerBattleStorePoints = [&league](const PlayerBattleEnd& end, std::uint64_t role) { return league.StorePoints(end, role); };
  battles.onPlayerBattleEnd.push_back([&league](const PlayerBattleEnd& end) { league.Ended(end); });
  battles.afterPlayerBattleEnd.push_back([&league](const PlayerBattleEnd& end) { league.Announce(end); });
  ctx.onEnterWorld.push_back([&league](Session& s) { league.EnterWorld(s); });
  // A new day gives the fights back; the home screen hears of it at once.
  ctx.onDayChange.push_back([&league, &ctx](std::int64_t) {
    // Nothing is written at the day change: PushBaseInfo reads through State, which already shows
    // 0 fights used, and the row catches up at the role's next battle.
    for (Session* s : ctx.sessions.InWorld()) league.PushBaseInfo(*s);
  });
  ctx.onLeave.push_back([&league](Session& s) { league.Leave(s); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgPvpLeagueAddpetToTeamReq>(
      L::Gate, MSG_PVPLEAGUE_ADDPET_TO_TEAM_REQ, Needs::InWorld,
      [&league](Session& s, const pb::MsgPvpLeagueAddpetToTeamReq& r) { league.OnAdd(s, r.teamindex(), r.petid()); });
  ctx.handlers.Handle<pb::MsgPvpLeagueRemovePetFromTeamReq>(
      L::Gate, MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_REQ, Needs::InWorld,
      [&league](Session& s, const pb::MsgPvpLeagueRemovePetFromTeamReq& r) { league.OnRemove(s, r.teamindex(), r.petid()); });
  ctx.handlers.Handle<pb::MsgPvpLeagueRuleDescReq>(L::Gate, MSG_PVPLEAGUE_RULEDESC_REQ, Needs::InWorld,
                                                   [&league](Session& s, const pb::MsgPvpLeagueRuleDescReq&) {
                                                     pb::MsgPvpLeagueRuleDescRes res;
                                                     res.set_ruledesc(league.Season().ruleText);
                                                     res.set_ruledescnumber(league.Season().ruleNumber);
                                                     s.Send(MSG_PVPLEAGUE_RULEDESC_RES, res);
                                                   });
  // A role whose league is closed hears what one outside the window hears.
  ctx.handlers.AnswerRefused<pb::MsgPvpLeagueStartSearchReq>(MSG_PVPLEAGUE_START_SEARCH_REQ, [](Session& s, const pb::MsgPvpLeagueStartSearchReq&) {
    pb::MsgPvpLeagueStartSearchRes res;
    res.set_errorcode(1);
    s.Send(MSG_PVPLEAGUE_START_SEARCH_RES, res);
  });
  ctx.handlers.Handle<pb::MsgPvpLeagueStartSearchReq>(
      L::Gate, MSG_PVPLEAGUE_START_SEARCH_REQ, Needs::InWorld, [&league](Session& s, const pb::MsgPvpLeagueStartSearchReq& r) {
        pb::MsgPvpLeagueStartSearchRes res;
        res.set_errorcode(league.OnStartSearch(s, r.teamindex()));
        if (res.errorcode() != 0) LogRefusal("league search", s.roleDbid, fmt::format("code {}", res.errorcode()));
        s.Send(MSG_PVPLEAGUE_START_SEARCH_RES, res);
        // Matching waits until the reply is sent, so the client learns that its search was
        // accepted before a match or a failed start can reach it.
        if (res.errorcode() == 0) league.Match();
      });
  ctx.handlers.Handle<pb::MsgPvpLeagueRankListReq>(L::Gate, MSG_PVPLEAGUE_RANKLIST_REQ, Needs::InWorld,
                                                   [&league](Session& s, const pb::MsgPvpLeagueRankListReq& r) {
                                                     s.Send(MSG_PVPLEAGUE_RANKLIST_RES, league.RankPage(s.roleDbid, r.pageindex()));
                                                   });
  ctx.handlers.Handle<pb::MsgPvpLeagueCancelSearchReq>(L::Gate, MSG_PVPLEAGUE_CANCEL_SEARCH_REQ, Needs::InWorld,
                                                       [&league](Session& s, const pb::MsgPvpLeagueCancelSearchReq&) {
                                                         pb::MsgPvpLeagueCancelSearchRes res;
                                                         res.set_errorcode(league.OnCancelSearch(s));
                                                         s.Send(MSG_PVPLEAGUE_CANCEL_SEARCH_RES, res);
                                                       });
  return league;
}
