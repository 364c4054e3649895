/*
 * Runs a ranked league between roles inside one server process: it stores points, daily counts and
 * teams, pairs searching roles through a match queue, and settles the points when their battle
 * ends. CrossStore reads and writes the rows, and ServerCrossLeague holds the rules on top of it.
 * A search goes from OnStartSearch into the queue, and Match then calls the start callback, which
 * records both teams in fightingTeams and opens the battle. At the end Ended writes the new points
 * and fills lastResults, Fill copies those into the end messages, and Announce clears them and
 * pushes the new standing. The three must run in that order, because Fill needs what Ended leaves
 * and Announce throws it away. RegisterCrossLeagueFeature hooks these steps to the battle code and
 * the client messages.
 */
#include "tools/localserver/core/pvp/cross/cross_feature.h"

#include <algorithm>
#include <string>

#include "config/tables/activity_reward_config.h"
#include "config/tables/pvp_grade_config.h"
#include "config/tables/store_config.h"
#include "config/framework/reward_item.h"
#include "battle/define/fight_define.h"
#include "engine/log/log.h"
#include "proto/fight.pb.h"
#include "tools/localserver/core/pvp/league/league_feature.h"
#include "tools/localserver/core/role/role_feature.h"
#include "tools/localserver/core/role/role_store.h"

namespace {

using CrossStmt = ServerDb::Stmt;

// Ids are unsigned in the code but bound as signed 64-bit integers. The rank lists cast them back,
// so an id above the signed range survives the round trip, although it is negative in the table.
std::int64_t CrossKey(std::uint64_t v) { return static_cast<std::int64_t>(v); }

// 24 * 3600 - 1, the last second of a day counted from 0. It closes the whole-day window used when
// the options name none.
constexpr std::uint32_t kCrossLastSecond = 86399;
// The season every cross role plays in: 2026 to the end of 2099.
constexpr std::uint32_t kCrossSeasonBegin = 1767225600;
// Above the signed 32-bit maximum of 2147483647, so this and the fields that carry it must stay
// unsigned.
constexpr std::uint32_t kCrossSeasonEnd = 4102444799;
constexpr std::uint32_t kCrossRuleNumber = 3;
const char* const kCrossRuleText =
    "Pick up to six pets of different species for a cross-server team;"
    "Two searching players meet and fight one pet at a time;"
    "A win adds cross points and pays cross store points, a loss takes cross points away";

}  // namespace

// The primary key on role is what the upsert in Put conflicts on, so a role has at most one row.
// Team rows are keyed by role, team and position, so one position of a team cannot hold two pets.
void CrossStore::AddMigrations(ServerDb& db) {
  db.AddMigration("cross", 1,
                  "CREATE TABLE IF NOT EXISTS cross_roles (role INTEGER PRIMARY KEY, point INTEGER NOT NULL,"
                  " wins INTEGER NOT NULL, losses INTEGER NOT NULL, day INTEGER NOT NULL, fights_today INTEGER NOT NULL,"
                  " store_points_today INTEGER NOT NULL, boxes_today INTEGER NOT NULL, point_time INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS cross_teams (role INTEGER NOT NULL, team INTEGER NOT NULL,"
                  " pos INTEGER NOT NULL, pet INTEGER NOT NULL, PRIMARY KEY (role, team, pos));");
}

// Reads the row as it was last written, with daily counts that may belong to an earlier day. Code
// that needs today's counts goes through ServerCrossLeague::State instead.
CrossStore::Role CrossStore::Get(std::uint64_t role) {
  auto lock = db.Lock();
  CrossStmt s(db,
              "SELECT point, wins, losses, day, fights_today, store_points_today, boxes_today, point_time FROM cross_roles"
              " WHERE role = ?");
  s.Bind(1, CrossKey(role));
  Role r;
  // With no row the result keeps its defaults and stored stays false, which is how State tells a
  // new role from one that has 0 points.
  if (!s.Step()) return r;
  r.stored = true;
  r.point = static_cast<std::uint32_t>(s.Int(0));
  r.wins = static_cast<std::uint32_t>(s.Int(1));
  r.losses = static_cast<std::uint32_t>(s.Int(2));
  r.day = s.Int(3);
  r.fightsToday = static_cast<std::uint32_t>(s.Int(4));
  r.storePointsToday = static_cast<std::uint32_t>(s.Int(5));
  r.boxesToday = static_cast<std::uint32_t>(s.Int(6));
  r.pointTime = static_cast<std::uint32_t>(s.Int(7));
  return r;
}

// Writes the whole row, inserting it or replacing each column. A caller must therefore start from
// a full state, change it and hand it back; a Role built from scratch would wipe the wins, losses
// and counts. The stored flag itself is not saved.
void CrossStore::Put(std::uint64_t role, const Role& r) {
  auto lock = db.Lock();
  CrossStmt s(db,
              "INSERT INTO cross_roles (role, point, wins, losses, day, fights_today, store_points_today, boxes_today, point_time)"
              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(role) DO UPDATE SET point = excluded.point, wins = excluded.wins,"
              " losses = excluded.losses, day = excluded.day, fights_today = excluded.fights_today,"
              " store_points_today = excluded.store_points_today, boxes_today = excluded.boxes_today,"
              " point_time = excluded.point_time");
  s.Bind(1, CrossKey(role)).Bind(2, std::int64_t{r.point}).Bind(3, std::int64_t{r.wins}).Bind(4, std::int64_t{r.losses});
  s.Bind(5, r.day).Bind(6, std::int64_t{r.fightsToday}).Bind(7, std::int64_t{r.storePointsToday});
  s.Bind(8, std::int64_t{r.boxesToday}).Bind(9, std::int64_t{r.pointTime});
  s.Run();
}

std::vector<std::uint64_t> CrossStore::Team(std::uint64_t role, std::uint32_t index) {
  return LeagueTeamRows(db, "cross_teams", role, index);
}

void CrossStore::SetTeam(std::uint64_t role, std::uint32_t index, const std::vector<std::uint64_t>& pets) {
  SetLeagueTeamRows(db, "cross_teams", role, index, pets);
}

// Role id as the last sort key makes the order total, so two roles never share a place and equal
// points give the same order on each call. PlaceOf turns a position in this list into a place.
std::vector<std::pair<std::uint64_t, std::uint32_t>> CrossStore::RankList() {
  auto lock = db.Lock();
  CrossStmt s(db, "SELECT role, point FROM cross_roles ORDER BY point DESC, point_time ASC, role ASC");
  std::vector<std::pair<std::uint64_t, std::uint32_t>> rows;
  while (s.Step()) rows.emplace_back(static_cast<std::uint64_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1)));
  return rows;
}

// The server is looked up from the given role. If that role has no row in roles, the subquery
// yields NULL, the comparison matches nothing and the list is empty. The join also leaves out
// cross rows whose role is not in roles.
std::vector<std::pair<std::uint64_t, std::uint32_t>> CrossStore::ServerRankList(std::uint64_t role) {
  auto lock = db.Lock();
  CrossStmt s(db,
              "SELECT c.role, c.point FROM cross_roles c JOIN roles r ON r.dbid = c.role"
              " WHERE r.server_id = (SELECT server_id FROM roles WHERE dbid = ?)"
              " ORDER BY c.point DESC, c.point_time ASC, c.role ASC");
  s.Bind(1, CrossKey(role));
  std::vector<std::pair<std::uint64_t, std::uint32_t>> rows;
  while (s.Step()) rows.emplace_back(static_cast<std::uint64_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1)));
  return rows;
}

// Fills in the default window and gives the queue its three callbacks. They capture this, so the
// league must stay at one address for as long as the queue may call them.
ServerCrossLeague::ServerCrossLeague(ServerContext& ctx_, ServerPets& pets_, BattleRoad& road_)
    : ctx(ctx_), pets(pets_), road(road_), store(ctx_.db), windows(ctx_.options.leagueWindows) {
  if (windows.empty()) windows.emplace_back(0, kCrossLastSecond);
  // The team is read from the store at the time of the check, not when the search began, so pets
  // moved in or out during the wait count.
  queue.unfit = [this](const PvpMatchQueue::Searcher& s) {
    return LeagueSearcherUnfit(ctx, road, s, LeagueTeamUsable(pets, s.role, store.Team(s.role, s.team), kTeamLimit));
  };
  // Opens the battle for a matched pair. An empty refusal means it started; otherwise the reason
  // is returned to the queue.
  queue.start = [this](const PvpMatchQueue::Searcher& a, const PvpMatchQueue::Searcher& b) -> PvpMatchQueue::Refusal {
    Session* sa = ctx.sessions.Find(a.session);
    Session* sb = ctx.sessions.Find(b.session);
    if (sa == nullptr || sb == nullptr || !road.startPlayerBattle) return "a searcher is gone";
    // Kept before the start, so the begin message's cards find the teams.
    fightingTeams[a.role] = store.Team(a.role, a.team);
    fightingTeams[b.role] = store.Team(b.role, b.team);
    auto refusal = road.startPlayerBattle(*sa, *sb, kRoom, fightingTeams[a.role], fightingTeams[b.role]);
    // No battle means no end hook to clear the teams, so they are dropped here. Otherwise TeamOf
    // would go on reporting both roles as matched.
    if (refusal) {
      fightingTeams.erase(a.role);
      fightingTeams.erase(b.role);
    }
    return refusal;
  };
  // Answers the session that made the search, with the same message type as the first reply, so a
  // client can receive a success and later a failure for one search.
  queue.failed = [this](const PvpMatchQueue::Searcher& s) {
    pb::MsgCrossPvpLeagueStartSearchRes res;
    res.set_errorcode(kLeagueStartFailed);
    res.set_crossfighttype(kNormalPvp);
    ctx.sessions.SendTo(s.session, MSG_CROSSPVPLEAGUE_START_SEARCH_RES, res);
  };
}

// A value that is not above 0 counts as not configured, so a setting of 0 gives the fallback and
// does not switch the rule off. Fractions are cut: 20.9 becomes 20.
std::uint32_t ServerCrossLeague::Setting(const char* key, std::uint32_t fallback) {
  const float configured = pets.MathTables().ConstFloat(key);
  return configured > 0.0f ? static_cast<std::uint32_t>(configured) : fallback;
}

// A new role is stored at once, since the rank lists see only rows in the table. The reset for a
// new day, by contrast, is made only in the returned copy and reaches the database with the next
// Put. For example, a row with 10 fights from yesterday reads as 0 fights here while the table
// still says 10.
CrossStore::Role ServerCrossLeague::State(std::uint64_t role) {
  CrossStore::Role r = store.Get(role);
  if (!r.stored) {
    r.point = ctx.options.crossStartPoint;
    r.day = ctx.Today();
    r.pointTime = ctx.clock.Now();
    store.Put(role, r);
    r.stored = true;
  }
  if (r.day != ctx.Today()) {
    r.day = ctx.Today();
    r.fightsToday = r.storePointsToday = r.boxesToday = 0;
  }
  return r;
}

// Picks the cross row with the highest GradePoint not above the given points, whatever order the
// table is walked in; among rows with equal GradePoint the last one walked wins. With grades 1, 2
// and 3 at 0, 100 and 300 points, 250 points give grade 2. The result is 0 when no row is reached.
std::uint32_t ServerCrossLeague::GradeOf(std::uint32_t point) const {
  std::uint32_t grade = 0;
  std::uint32_t reached = 0;
  for (const auto& [id, row] : ctx.tables.Get<uint32_t, PvpGradeConfig>("Grade")) {
    if (row->LeagueType != eGradeLeagueType::eGLT_CrossPvp || row->GradePoint > point) continue;
    if (grade == 0 || row->GradePoint >= reached) {
      grade = row->Grade;
      reached = row->GradePoint;
    }
  }
  return grade;
}

// Places count from 1, and 0 means the role has no row. Each call reads the full ranking from the
// database and walks it.
std::uint32_t ServerCrossLeague::PlaceOf(std::uint64_t role) {
  const auto list = store.RankList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].first == role) return static_cast<std::uint32_t>(i + 1);
  }
  return 0;
}

// State comes first because it creates a missing row, without which PlaceOf would return 0. The
// maxrank field carries the role's present place.
void ServerCrossLeague::PushInfo(Session& session) {
  const CrossStore::Role r = State(session.roleDbid);
  pb::MsgCrossPvpLeagueInfoSync info;
  info.set_winnumber(r.wins);
  info.set_losenumber(r.losses);
  info.set_maxrank(PlaceOf(session.roleDbid));
  info.set_todaywincrosspoint(r.storePointsToday);
  info.set_todaygetboxcnt(r.boxesToday);
  info.set_todayfightcnt(r.fightsToday);
  // Window bounds are seconds within a day, as the default of 0 to 86399 shows, while the season
  // bounds below are absolute Unix times.
  for (const auto& [start, end] : windows) {
    auto* w = info.add_leaguetimeinterval();
    w->set_starttimestamp(start);
    w->set_endtimestamp(end);
  }
  info.mutable_leagueseasontime()->set_starttimestamp(kCrossSeasonBegin);
  info.mutable_leagueseasontime()->set_endtimestamp(kCrossSeasonEnd);
  session.Send(MSG_CROSSPVPLEAGUE_INFO_SYNC, info);
}

// Sends two places taken from two lists: one among the roles of the same game server and one among
// all stored roles.
void ServerCrossLeague::PushPlace(Session& session) {
  // Every role ranks in the normal cross league from its first entry; it runs no other kind.
  const CrossStore::Role r = State(session.roleDbid);
  const std::uint32_t place = PlaceOf(session.roleDbid);
  pb::MsgCrossPvpLeaguePlayerRankInfoSync sync;
  sync.set_leaguepoint(r.point);
  const auto onServer = store.ServerRankList(session.roleDbid);
  const auto own = std::find_if(onServer.begin(), onServer.end(), [&](const auto& row) { return row.first == session.roleDbid; });
  // Turns the zero-based position into a place, so the fifth row gives 5. A role missing from the
  // list, for instance one without a row in roles, gets 0.
  sync.set_serverrankindex(own == onServer.end() ? 0 : static_cast<std::uint32_t>(own - onServer.begin() + 1));
  sync.set_crossrankindex(place);
  sync.set_crossfighttype(kNormalPvp);
  sync.set_ranktype(0);
  session.Send(MSG_CROSSPVPLEAGUE_PLAYERRANKINFO_SYNC, sync);
}

// PushInfo runs State first, so a role entering for the first time has its row before its place is
// worked out.
void ServerCrossLeague::EnterWorld(Session& session) {
  PushInfo(session);
  PushPlace(session);
  session.Send(MSG_CROSSPVPLEAGUE_PET_TEAM_SYNC, LeagueTeamSync<pb::MsgCrossPvpLeaguePetTeamSync>(store, pets, session.roleDbid, kTeamCount));
}

void ServerCrossLeague::Leave(Session& session) { queue.Leave(session.Id()); }

// A reply is sent in both cases. Pet id 0 in it means refused, and the id is filled in only when
// AddToLeagueTeam returns no reason.
void ServerCrossLeague::OnAdd(Session& session, std::uint32_t team, std::uint64_t pet) {
  pb::MsgCrossPvpLeagueAddpetToTeamRes res;
  res.set_teamindex(team);
  res.set_petid(0);
  if (const char* why = AddToLeagueTeam(store, pets, session.roleDbid, team, kTeamCount, pet, kTeamLimit)) {
    LogRefusal(fmt::format("cross add of pet {} to team {}", pet, team), session.roleDbid, why);
  } else {
    res.set_petid(pet);
  }
  session.Send(MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_RES, res);
}

// Answers like OnAdd, with pet id 0 for a refusal, but the helper gives only yes or no, so the log
// line carries no reason.
void ServerCrossLeague::OnRemove(Session& session, std::uint32_t team, std::uint64_t pet) {
  pb::MsgCrossPvpLeagueRemovePetFromTeamRes res;
  res.set_teamindex(team);
  res.set_petid(0);
  if (RemoveFromLeagueTeam(store, session.roleDbid, team, kTeamCount, pet)) res.set_petid(pet);
  if (res.petid() == 0) ELOG_WARN("localserver: cross remove of pet {} from team {} by role {} refused", pet, team, session.roleDbid);
  session.Send(MSG_CROSSPVPLEAGUE_REMOVEPET_FROM_TEAM_RES, res);
}

// Checks run in a fixed order and the first that fails decides the code, so a role outside the
// window with an unusable team gets 1, not 2. On success the role is only queued; the message
// handler calls Match after it has sent the reply.
std::uint32_t ServerCrossLeague::OnStartSearch(Session& session, std::uint32_t team, std::uint32_t fightType) {
  const std::uint64_t role = session.roleDbid;
  if (fightType != kNormalPvp) return 5;
  if (!InLeagueWindow(ctx, windows)) return 1;
  // The index is checked before the store is read, so only teams 0 to 2 are looked up.
  if (team >= kTeamCount || !LeagueTeamUsable(pets, role, store.Team(role, team), kTeamLimit)) return 2;
  if (LeagueSearchBusy(road, queue, otherQueue, role)) return kLeagueSearchBusy;
  // fightsToday grows when a battle ends, not when a search begins. The busy check above is what
  // stops a role with 9 of 10 fights from searching again while its tenth is still open.
  if (State(role).fightsToday >= Setting("CrossPvpLeague_DayMatchMaxCnt", kDefaultFights)) return 4;
  queue.Push({session.Id(), role, session.accountId, team});
  return 0;
}

// Code 1 tells the client that the queue had nothing it could cancel for this role.
std::uint32_t ServerCrossLeague::OnCancelSearch(Session& session) { return queue.Cancel(session.roleDbid) ? 0 : 1; }

// Builds the public view of a role. A role without a record still gets a card, with an empty name,
// level 1 and head image 1. Asking for the grade goes through State, so this call can create the
// role's cross row.
pb::MsgCrossServerPlayerInfo ServerCrossLeague::Card(std::uint64_t role, const std::vector<std::uint64_t>& team) {
  pb::MsgCrossServerPlayerInfo card;
  const std::optional<RoleRecord> r = RoleStore(ctx.db).FindByDbid(role);
  card.set_playerid(role);
  card.set_name(r ? r->name : std::string());
  card.set_lv(r ? r->level : 1);
  card.set_roletype(r ? r->roleType : 0);
  card.set_headimage(r ? r->headImage : 1);
  *card.mutable_avatarinfo() = ctx.wornAvatar ? ctx.wornAvatar(role) : EmptyAvatar();
  for (const std::uint64_t id : team) {
    // A pet the role no longer has is left out, so the card may show fewer pets than the team
    // lists.
    if (const auto pet = pets.FindPet(role, id)) *card.add_petinfo() = pet->info;
  }
  card.set_servernumber(ctx.options.serverId);
  card.set_crosspvpgrade(GradeOf(State(role).point));
  return card;
}

// Uses find because operator[] would insert an empty team for a role that is not fighting, and is
// not allowed in a const method.
std::vector<std::uint64_t> ServerCrossLeague::TeamOf(std::uint64_t role) const {
  const auto it = fightingTeams.find(role);
  return it == fightingTeams.end() ? std::vector<std::uint64_t>{} : it->second;
}

// Role a goes to camp A and role b to camp B. The teams come from fightingTeams, so they are the
// ones the battle was started with even if a player edits a team afterwards.
void ServerCrossLeague::FillBegin(std::uint64_t a, std::uint64_t b, pb::FightBegin& begin) {
  pb::FightCrossServerBeginMsg* msg = begin.mutable_crossserverbegin();
  msg->set_isshowcrossserverpet(true);
  *msg->add_campacrossserverplayerinfo() = Card(a, TeamOf(a));
  *msg->add_campbcrossserverplayerinfo() = Card(b, TeamOf(b));
}

// Works out the payment without recording it. With a cap of 200, 20 per win and 190 already earned
// today, the winner gets 10; at 200 or more it gets 0. The answer holds only until Ended stores
// the new count, so a call after that can give less.
std::uint32_t ServerCrossLeague::StorePoints(const PlayerBattleEnd& end, std::uint64_t role) {
  if (end.kind != kRoom || role != end.winner) return 0;
  const CrossStore::Role r = State(role);
  const std::uint32_t cap = Setting("CrossPvpLeague_DayGetMaxLeaguePoint", kDefaultDayStorePoints);
  // The comparison comes first because the values are unsigned: if the cap were lowered below what
  // was already earned, a plain subtraction would wrap to a huge number.
  const std::uint32_t left = r.storePointsToday >= cap ? 0 : cap - r.storePointsToday;
  return std::min(Setting("CrossPvpLeague_WinGetCrossPoint", kDefaultWinPoint), left);
}

// Settles both fighters, the winner first. State zeroes the counts on a new day, so a fight that
// ends after the day has changed counts toward the new day.
void ServerCrossLeague::Ended(const PlayerBattleEnd& end) {
  if (end.kind != kRoom) return;
  const std::uint32_t step = Setting("CrossPvpLeague_WinGetCrossPoint", kDefaultWinPoint);
  lastResults.clear();
  for (const std::uint64_t role : {end.winner, end.loser}) {
    CrossStore::Role r = State(role);
    // Taking part is what counts for the daily task, so the loser is reported as well as the
    // winner.
    if (ctx.reportDaily) ctx.reportDaily(role, static_cast<std::uint32_t>(DailyTaskType::eDTT_CorssPvpLeague), 1);
    Result result;
    result.role = role;
    result.won = role == end.winner;
    result.fromPoint = r.point;
    result.fromGrade = GradeOf(r.point);
    // Paid by the referee in this transaction; counted against today's cap here.
    result.storePoints = StorePoints(end, role);
    // Added only after StorePoints has read the stored row, so the result matches what the referee
    // gets from the same unchanged row.
    r.storePointsToday += result.storePoints;
    ++r.fightsToday;
    if (result.won) {
      ++r.wins;
      r.point += step;
    } else {
      ++r.losses;
      // Stops at 0 in place of wrapping below it: with a step of 20, a loser at 15 drops to 0 and
      // one at 50 drops to 30.
      r.point = r.point > step ? r.point - step : 0;
    }
    // A loser already at 0 keeps its old time, and with it its order among the other roles at 0.
    if (r.point != result.fromPoint) r.pointTime = ctx.clock.Now();
    result.toPoint = r.point;
    result.toGrade = GradeOf(r.point);
    store.Put(role, r);
    lastResults.push_back(result);
  }
}

// Runs once for each receiving role, and each message lists both fighters. The size check skips
// the block unless Ended has left two results. The cards are built after the points are stored, so
// the grade on them is already the new one.
void ServerCrossLeague::Fill(const PlayerBattleEnd& end, std::uint64_t role, pb::FightFinished& finished) {
  if (end.kind != kRoom || lastResults.size() != 2) return;
  pb::MsgFightCrossServPvpLeagueInfo* info = finished.mutable_crosspvpleagueinfo();
  for (const Result& r : lastResults) {
    auto* e = info->add_crossendfightplayerinfo();
    e->set_playerdbid(r.role);
    e->set_fightresult(static_cast<std::uint32_t>(r.won ? ePlayerFightResult::ePFR_Win : ePlayerFightResult::ePFR_Lose));
    // end.offline and end.surrender describe the battle as a whole; they are shown on the loser's
    // entry only.
    e->set_isoffline(!r.won && end.offline);
    e->set_issurrender(!r.won && end.surrender);
    *e->mutable_serverplayerinfo() = Card(r.role, TeamOf(r.role));
    e->set_getstorepoint(r.storePoints);
    e->set_frompoint(r.fromPoint);
    e->set_topoint(r.toPoint);
    e->set_fromgrade(r.fromGrade);
    e->set_tograde(r.toGrade);
    // The entries hold both fighters' gains, while this field holds just the receiver's own.
    if (r.role == role) info->set_getcrossservpoint(r.storePoints);
  }
}

// Last step of a battle's end. It frees the queue and drops the teams and results that Fill used,
// so it must not run before the end messages are filled. The pushes read the stored rows and so
// show the settled points; a role with no session is skipped.
void ServerCrossLeague::Announce(const PlayerBattleEnd& end) {
  if (end.kind != kRoom) return;
  queue.Ended(end.winner);
  fightingTeams.erase(end.winner);
  fightingTeams.erase(end.loser);
  lastResults.clear();
  for (const std::uint64_t role : {end.winner, end.loser}) {
    if (Session* s = ctx.sessions.FindByRole(role)) {
      PushInfo(*s);
      PushPlace(*s);
    }
  }
  // Runs after both pushes, and only the winner's id is passed on.
  for (const auto& hook : onWon) hook(end.winner);
}

// Echoes the asked kind and ranking even when there are no rows. Rows come in rank order, numbered
// from 1 and cut at kRankRows, and each card shows the role's team 0, whichever team it last
// fought with.
pb::MsgCrossPvpLeagueRankRes ServerCrossLeague::RankRes(std::uint64_t askingRole, std::uint32_t fightType, std::uint32_t ranking) {
  pb::MsgCrossPvpLeagueRankRes res;
  res.set_crossfighttype(fightType);
  res.set_type(ranking);
  // Only the normal cross league runs here; any other kind or ranking has no rows.
  if (fightType != kNormalPvp || ranking != 0) return res;
  const auto list = store.ServerRankList(askingRole);
  for (std::size_t i = 0; i < list.size() && i < kRankRows; ++i) {
    auto* row = res.add_rankplayerinfo();
    row->set_rankindex(static_cast<std::uint32_t>(i + 1));
    row->set_pvppoint(list[i].second);
    *row->mutable_serverplayerinfo() = Card(list[i].first, store.Team(list[i].first, 0));
  }
  return res;
}

// Declares the grade table and the migrations, then creates the league and connects it. The
// context keeps the object, and the lambdas below hold a reference to it, so it has to outlive the
// hooks.
ServerCrossLeague& RegisterCrossLeagueFeature(ServerContext& ctx, ServerPets& pets, BattleRoad& battles) {
  ctx.tables.Declare<uint32_t, PvpGradeConfig>("Grade");
  CrossStore::AddMigrations(ctx.db);
  auto& cross = ctx.Keep<ServerCrossLeague>(ctx, pets, battles);
  // This hook has a single slot, so the previous function is copied and called for other battle
  // kinds. Overwriting it without the copy would stop store points for whatever was registered
  // before; with nothing registered the answer is 0.
  auto earlier = battles.playerBattleStorePoints;
  battles.playerBattleStorePoints = [&cross, earlier](const PlayerBattleEnd& end, std::uint64_t role) -> std::uint32_t {
    if (end.kind == ServerCrossLeague::kRoom) return cross.StorePoints(end, role);
    return earlier ? earlier(end, role) : 0;
  };
  // Keyed by the room type, so other kinds of battle keep their own currency.
  battles.playerBattleStoreCurrency[ServerCrossLeague::kRoom] = {static_cast<std::uint32_t>(eCurrencyType::eCT_CrossPvpPoint),
                                                                 static_cast<std::uint32_t>(eRewardItemType::eRTT_CrossPvpPoint)};
  battles.fillPlayerBattleBegin[ServerCrossLeague::kRoom] = [&cross](Session& a, Session& b, pb::FightBegin& begin) {
    cross.FillBegin(a.roleDbid, b.roleDbid, begin);
  };
  // Three separate stages: Ended stores the result, Fill writes it into each end message, and
  // Announce cleans up and pushes. Moving a step to another stage breaks the use of lastResults
  // between them.
  battles.onPlayerBattleEnd.push_back([&cross](const PlayerBattleEnd& end) { cross.Ended(end); });
  battles.fillPlayerBattleEnd.push_back(
      [&cross](const PlayerBattleEnd& end, std::uint64_t role, pb::FightFinished& finished) { cross.Fill(end, role, finished); });
  battles.afterPlayerBattleEnd.push_back([&cross](const PlayerBattleEnd& end) { cross.Announce(end); });
  ctx.onEnterWorld.push_back([&cross](Session& s) { cross.EnterWorld(s); });
  ctx.onLeave.push_back([&cross](Session& s) { cross.Leave(s); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgCrossPvpLeagueAddpetToTeamReq>(
      L::Gate, MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_REQ, Needs::InWorld,
      [&cross](Session& s, const pb::MsgCrossPvpLeagueAddpetToTeamReq& r) { cross.OnAdd(s, r.teamindex(), r.petid()); });
  ctx.handlers.Handle<pb::MsgCrossPvpLeagueRemovePetFromTeamReq>(
      L::Gate, MSG_CROSSPVPLEAGUE_REMOVEPET_FROM_TEAM_REQ, Needs::InWorld,
      [&cross](Session& s, const pb::MsgCrossPvpLeagueRemovePetFromTeamReq& r) { cross.OnRemove(s, r.teamindex(), r.petid()); });
  // Replies when the request is refused before its handler runs. It uses the same code 1 that
  // OnStartSearch gives outside the windows, and echoes the fight type.
  ctx.handlers.AnswerRefused<pb::MsgCrossPvpLeagueStartSearchReq>(
      MSG_CROSSPVPLEAGUE_START_SEARCH_REQ, [](Session& s, const pb::MsgCrossPvpLeagueStartSearchReq& r) {
        pb::MsgCrossPvpLeagueStartSearchRes res;
        res.set_errorcode(1);
        res.set_crossfighttype(r.crossfighttype());
        s.Send(MSG_CROSSPVPLEAGUE_START_SEARCH_RES, res);
      });
  ctx.handlers.Handle<pb::MsgCrossPvpLeagueStartSearchReq>(
      L::Gate, MSG_CROSSPVPLEAGUE_START_SEARCH_REQ, Needs::InWorld, [&cross](Session& s, const pb::MsgCrossPvpLeagueStartSearchReq& r) {
        pb::MsgCrossPvpLeagueStartSearchRes res;
        res.set_errorcode(cross.OnStartSearch(s, r.teamindex(), r.crossfighttype()));
        res.set_crossfighttype(r.crossfighttype());
        if (res.errorcode() != 0) LogRefusal("cross search", s.roleDbid, fmt::format("code {}", res.errorcode()));
        s.Send(MSG_CROSSPVPLEAGUE_START_SEARCH_RES, res);
        // Matching waits until the reply is out, because it may start the battle or send a failure
        // at once; the client thus sees its search accepted before either.
        if (res.errorcode() == 0) cross.Match();
      });
  ctx.handlers.Handle<pb::MsgCrossPvpLeagueCancelSearchReq>(
      L::Gate, MSG_CROSSPVPLEAGUE_CANCEL_SEARCH_REQ, Needs::InWorld, [&cross](Session& s, const pb::MsgCrossPvpLeagueCancelSearchReq& r) {
        pb::MsgCrossPvpLeagueCancelSearchRes res;
        res.set_errorcode(cross.OnCancelSearch(s));
        res.set_crossfighttype(r.crossfighttype());
        s.Send(MSG_CROSSPVPLEAGUE_CANCEL_SEARCH_RES, res);
      });
  ctx.handlers.Handle<pb::MsgCrossPvpLeagueRuleDescReq>(L::Gate, MSG_CROSSPVPLEAGUE_RULEDESC_REQ, Needs::InWorld,
                                                        [](Session& s, const pb::MsgCrossPvpLeagueRuleDescReq&) {
                                                          pb::MsgCrossPvpLeagueRuleDescRes res;
                                                          res.set_ruledesc(kCrossRuleText);
                                                          res.set_ruledescnumber(kCrossRuleNumber);
                                                          s.Send(MSG_CROSSPVPLEAGUE_RULEDESC_RES, res);
                                                        });
  ctx.handlers.Handle<pb::MsgCrossPvpLeagueRankReq>(L::Gate, MSG_CROSSPVPLEAGUE_RANK_REQ, Needs::InWorld,
                                                    [&cross](Session& s, const pb::MsgCrossPvpLeagueRankReq& r) {
                                                      s.Send(MSG_CROSSPVPLEAGUE_RANK_RES, cross.RankRes(s.roleDbid, r.crossfighttype(), r.type()));
                                                    });
  return cross;
}
