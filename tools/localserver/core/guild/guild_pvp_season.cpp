/*
 * Runs the guild team season: captains put their teams in a match queue, matched teams fight
 * pairwise, and results become season points, ranks, reports and boxes. Search records the captain
 * in the queue and in `searching`; the queue calls back Unfit, then Start, which lists a meeting
 * and starts its battles. Ended pays each pair as its battle finishes, and Announce, which must
 * run after it, closes the meeting through Finish once no pair is left open. A team's queue entry,
 * its `searching` entry and its stored state have to change together. Points and season boxes are
 * stored under the season number, so a new season starts empty without deleting rows. Registration
 * at the end hooks all this to battles, logins, day changes and requests.
 */
#include "tools/localserver/core/guild/guild_pvp_season.h"

#include <algorithm>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "proto/fight.pb.h"
#include "proto/msg_types.h"
#include "config/tables/consortia_duty_config.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/pvp/cross/cross_feature.h"
#include "tools/localserver/core/pvp/league/league_feature.h"
#include "tools/localserver/core/role/role_store.h"
#include "tools/localserver/core/server/stored_record.h"

namespace {

using Stmt = ServerDb::Stmt;

// SQLite integers are signed 64-bit, so ids are stored by their bits: an id above 2^63-1 is held
// as a negative number, and the cast back on reading restores it. Equality holds, but ordering by
// such a column is signed.
std::int64_t SeasonKey(std::uint64_t v) { return static_cast<std::int64_t>(v); }

}  // namespace

void ConsortiaPvpBoxConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ConsortiaPvpBoxConfig, LoadByLine, _value);
  // The getters and the reward manager are handed no line, just this object, so the base has to
  // take the line in first.
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  NeedPoint = GetUInt("NeedPoint");
  rewardConfigMgr.Load(*this);
}

void GuildPvpSeason::AddMigrations(ServerDb& db) {
  // The primary keys carry rules, not just speed: the upserts in AddPoints rely on the role and
  // guild keys, and the box claims take a failed insert as "already taken". Report ids grow with
  // each insert, so ordering by id is ordering by age. Gym boxes have no season column: one box
  // per role and NPC for good.
  db.AddMigration("guild_pvp_season", 1,
                  "CREATE TABLE IF NOT EXISTS guild_pvp_season_roles (season INTEGER NOT NULL, role INTEGER NOT NULL,"
                  " point INTEGER NOT NULL, wins INTEGER NOT NULL, battles INTEGER NOT NULL, point_time INTEGER NOT NULL,"
                  " PRIMARY KEY (season, role));"
                  "CREATE TABLE IF NOT EXISTS guild_pvp_season_guilds (season INTEGER NOT NULL, guild INTEGER NOT NULL,"
                  " point INTEGER NOT NULL, point_time INTEGER NOT NULL, PRIMARY KEY (season, guild));"
                  "CREATE TABLE IF NOT EXISTS guild_pvp_season_boxes (season INTEGER NOT NULL, role INTEGER NOT NULL,"
                  " box INTEGER NOT NULL, PRIMARY KEY (season, role, box));"
                  "CREATE TABLE IF NOT EXISTS guild_pvp_reports (id INTEGER PRIMARY KEY AUTOINCREMENT, role INTEGER NOT NULL,"
                  " body TEXT NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS guild_gym_boxes (role INTEGER NOT NULL, npc INTEGER NOT NULL,"
                  " PRIMARY KEY (role, npc));");
}

GuildPvpSeason::GuildPvpSeason(ServerContext& ctx_, ServerGuilds& guilds_, ServerGuildPvp& pvp_, ServerPets& pets_,
                               BattleRoad& road_, RewardGrants& grants_, ServerCrossLeague& cross_)
    : ctx(ctx_), guilds(guilds_), pvp(pvp_), pets(pets_), road(road_), grants(grants_), cross(cross_) {
  // The callbacks hold `this`, so the object must stay at its address for as long as the queue can
  // call them.
  queue.unfit = [this](const PvpMatchQueue::Searcher& s) { return Unfit(s); };
  queue.start = [this](const PvpMatchQueue::Searcher& a, const PvpMatchQueue::Searcher& b) { return Start(a, b); };
  // The queue gave up on a searcher. The team opens again, and the captain gets a second search
  // reply with an empty key, the same form a refused search takes. A captain with no entry was
  // already dealt with, so nothing is sent.
  queue.failed = [this](const PvpMatchQueue::Searcher& s) {
    const auto it = searching.find(s.role);
    if (it == searching.end()) return;
    // Copied out first, because the erase below invalidates the iterator.
    const std::uint64_t team = it->second;
    searching.erase(it);
    SetState(team, ServerGuildPvp::kTeamOpen);
    pb::MsgConsortiaPvpStartSearchRes res;
    res.set_consortiaid(s.account);
    res.set_guidkey("");
    ctx.sessions.SendTo(s.session, MSG_CONSORTIAPVP_STARTSEARCH_RES, res);
  };
}

// ---- the season

std::uint32_t GuildPvpSeason::Season() const {
  // Whole seasons passed, counted from 1. If a season had 7 days, day 6 would give 6 / 7 + 1 = 1
  // and day 7 would give 2. Days before the first season count as season 1 too, which keeps the
  // number from reaching 0 or wrapping.
  const std::int64_t days = ctx.Today() - kFirstSeasonDay;
  return days < 0 ? 1u : static_cast<std::uint32_t>(days / kSeasonDays + 1);
}

std::uint32_t GuildPvpSeason::SeasonEnd() const {
  // The day after the season's last one. Its local midnight is turned to UTC by taking off the
  // zone offset, and one second less is the season's last second. For nextDay 10 and an offset of
  // 28800: 864000 - 28800 - 1 = 835199.
  const std::int64_t nextDay = kFirstSeasonDay + std::int64_t{Season()} * kSeasonDays;
  return static_cast<std::uint32_t>(nextDay * 86400 - ctx.options.timeZoneSeconds - 1);
}

std::uint32_t GuildPvpSeason::PointOf(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  // A role without a row this season has 0 points. Rows of earlier seasons stay in the table and
  // are simply not matched.
  Stmt s(ctx.db, "SELECT point FROM guild_pvp_season_roles WHERE season = ? AND role = ?");
  s.Bind(1, std::int64_t{Season()}).Bind(2, SeasonKey(role));
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

std::vector<std::pair<std::uint64_t, std::uint32_t>> GuildPvpSeason::RankList(const char* table, const char* key) {
  // Table and column names cannot be bound as parameters, so they are formatted into the text and
  // must be fixed names from the code. Equal points are split by the earlier last battle, then by
  // the lower id, so the order is the same on each call.
  const std::string sql = fmt::format("SELECT {1}, point FROM {0} WHERE season = ? ORDER BY point DESC, point_time ASC, {1} ASC", table, key);
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, sql.c_str());
  s.Bind(1, std::int64_t{Season()});
  std::vector<std::pair<std::uint64_t, std::uint32_t>> rows;
  while (s.Step()) rows.emplace_back(static_cast<std::uint64_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1)));
  return rows;
}

namespace {
// The place counted from 1, or 0 when the id is not listed. In the list (7, 50), (9, 40), id 9
// gives 2 and id 5 gives 0.
std::uint32_t PlaceIn(const std::vector<std::pair<std::uint64_t, std::uint32_t>>& list, std::uint64_t id) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].first == id) return static_cast<std::uint32_t>(i + 1);
  }
  return 0;
}
}  // namespace

pb::MsgConsortiaPvpInfoSync GuildPvpSeason::Standing(std::uint64_t role) {
  pb::MsgConsortiaPvpInfoSync sync;
  // The guild is the one the role is in now, not the one it earned its points in. Without a guild
  // the guild rank is 0, while the role's own rank and points still show.
  const auto guild = guilds.GuildOf(role);
  sync.set_consortiarankindex(guild ? PlaceIn(RankList("guild_pvp_season_guilds", "guild"), *guild) : 0u);
  // Both ranks come from reading the season's full lists, so each call costs two table scans;
  // nothing is cached that could go stale after AddPoints.
  sync.set_playerrankindex(PlaceIn(RankList("guild_pvp_season_roles", "role"), role));
  sync.set_point(PointOf(role));
  return sync;
}

void GuildPvpSeason::PushStanding(std::uint64_t role) {
  // An offline role is skipped; a guild member gets its standing again on entering the world.
  if (Session* s = ctx.sessions.FindByRole(role)) s->Send(MSG_CONSORTIAPVP_INFO_SYNC, Standing(role));
}

void GuildPvpSeason::AddPoints(std::uint64_t role, std::uint32_t point, bool won) {
  const std::int64_t season = Season();
  const std::int64_t now = ctx.clock.Now();
  {
    // One statement covers the first battle and the later ones: `excluded` is the row that would
    // have been inserted. A role at 20 points, 2 wins and 3 battles that wins 10 more goes to 30,
    // 3 and 4. The time is renewed by lost battles as well, and RankList breaks ties with it.
    Stmt s(ctx.db,
           "INSERT INTO guild_pvp_season_roles (season, role, point, wins, battles, point_time) VALUES (?, ?, ?, ?, 1, ?)"
           " ON CONFLICT(season, role) DO UPDATE SET point = point + excluded.point, wins = wins + excluded.wins,"
           " battles = battles + 1, point_time = excluded.point_time");
    s.Bind(1, season).Bind(2, SeasonKey(role)).Bind(3, std::int64_t{point}).Bind(4, std::int64_t{won ? 1 : 0}).Bind(5, now);
    s.Run();
  }
  // Looked up when the battle ends: a role that left its guild during the fight keeps its own
  // points, and no guild is credited.
  const auto guild = guilds.GuildOf(role);
  if (!guild) return;
  Stmt s(ctx.db,
         "INSERT INTO guild_pvp_season_guilds (season, guild, point, point_time) VALUES (?, ?, ?, ?)"
         " ON CONFLICT(season, guild) DO UPDATE SET point = point + excluded.point, point_time = excluded.point_time");
  s.Bind(1, season).Bind(2, SeasonKey(*guild)).Bind(3, std::int64_t{point}).Bind(4, now);
  s.Run();
}

// ---- the search

void GuildPvpSeason::SetState(std::uint64_t team, std::uint32_t state) {
  {
    // The block ends the statement and the lock before the push below, which reads and sends the
    // team anew and so must come after the write.
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "UPDATE guild_pvp_teams SET state = ? WHERE id = ?");
    s.Bind(1, std::int64_t{state}).Bind(2, SeasonKey(team));
    s.Run();
  }
  pvp.PushTeam(team);
}

// The checks go from guild to team to captain to state, so the first thing missing names the
// refusal. Nothing is changed until all of them pass. The key is cleared up front because the
// request handler takes an empty key as a refusal.
GuildPvpCode GuildPvpSeason::Search(Session& session, std::string* key) {
  const std::uint64_t role = session.roleDbid;
  key->clear();
  const auto guild = guilds.GuildOf(role);
  if (!guild) return ServerGuilds::Refuse("pvp search", role, GuildPvpCode::NotInGuild, "not in a guild");
  const auto team = pvp.Store().TeamOf(role);
  if (!team) return ServerGuilds::Refuse("pvp search", role, GuildPvpCode::NoTeam, "in no team");
  if (team->leader != role) return ServerGuilds::Refuse("pvp search", role, GuildPvpCode::NotCaptain, "not the captain");
  if (team->state != ServerGuildPvp::kTeamOpen) {
    return ServerGuilds::Refuse("pvp search", role, GuildPvpCode::NotOpen, "the team searches or fights already");
  }
  // Callbacks from the queue name just the captain's role; this entry is how they get back to the
  // team.
  searching[role] = team->id;
  // The guild stands in the account's place: teams of one guild never meet.
  queue.Push({session.Id(), role, *guild, 0});
  *key = team->Key();
  ELOG_INFO("localserver: guild pvp team {} searches", *key);
  // Has to be done before matching runs: Unfit turns away a team whose stored state is not
  // searching.
  SetState(team->id, ServerGuildPvp::kTeamSearching);
  return GuildPvpCode::Ok;
}

GuildPvpCode GuildPvpSeason::Cancel(Session& session) {
  const std::uint64_t role = session.roleDbid;
  const auto team = pvp.Store().TeamOf(role);
  if (!team) return ServerGuilds::Refuse("pvp search cancel", role, GuildPvpCode::NoTeam, "in no team");
  if (team->leader != role) return ServerGuilds::Refuse("pvp search cancel", role, GuildPvpCode::NotCaptain, "not the captain");
  // Asked before the queue check, so a captain whose team is already paired hears Matched, not
  // NotSearching. The battles go on and nothing is undone.
  if (queue.RivalOf(role) != 0) return ServerGuilds::Refuse("pvp search cancel", role, GuildPvpCode::Matched, "already matched");
  if (!queue.Queued(role)) return ServerGuilds::Refuse("pvp search cancel", role, GuildPvpCode::NotSearching, "not searching");
  // Queue entry, `searching` entry and stored state are undone together; one left behind would
  // block the next search or leave a team waiting that is not queued.
  queue.Cancel(role);
  searching.erase(role);
  SetState(team->id, ServerGuildPvp::kTeamOpen);
  return GuildPvpCode::Ok;
}

// Gets the team as it was before the member goes, so the queue entry is found under the old
// captain even when the captain is the one leaving. A fighting team is left alone: its meeting
// holds its own pairs and closes without the team.
void GuildPvpSeason::OnLeaving(const GuildPvpTeamRow& team) {
  if (team.state != ServerGuildPvp::kTeamSearching || !queue.Queued(team.leader)) return;
  queue.Cancel(team.leader);
  searching.erase(team.leader);
  ELOG_INFO("localserver: guild pvp team {} stops searching: a member left", team.Key());
  // Written directly and not through SetState, which would push the team to its members with the
  // leaving one still in it.
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "UPDATE guild_pvp_teams SET state = ? WHERE id = ?");
  s.Bind(1, std::int64_t{ServerGuildPvp::kTeamOpen}).Bind(2, SeasonKey(team.id));
  s.Run();
}

std::vector<std::uint64_t> GuildPvpSeason::TeamPets(std::uint64_t role) {
  std::vector<std::uint64_t> ids;
  for (const StoredPet& p : pets.Store().List(role, PetStore::kTeam)) {
    // Eggs can stand in the team but do not count as fighters. A role with nothing but eggs gives
    // an empty list, which Unfit passes on as having no pets.
    if (!p.info.isegg()) ids.push_back(p.info.petobjid());
  }
  return ids;
}

// An empty result means fit; a text is the reason the team cannot be matched. One member offline
// or refused by the league's check holds back the whole team, even if that member would end up
// without an opponent.
PvpMatchQueue::Refusal GuildPvpSeason::Unfit(const PvpMatchQueue::Searcher& s) {
  const auto it = searching.find(s.role);
  // Looked up with find, as indexing the map would add an entry for a captain that is no longer
  // searching.
  const auto team = it == searching.end() ? std::nullopt : pvp.Store().Team(it->second);
  if (!team || team->state != ServerGuildPvp::kTeamSearching) return "its team is gone";
  for (const std::uint64_t member : team->members) {
    Session* session = ctx.sessions.FindByRole(member);
    if (session == nullptr) return fmt::format("member {} is gone", member);
    if (auto why = LeagueSearcherUnfit(ctx, road, {session->Id(), member, 0, 0}, !TeamPets(member).empty())) {
      return fmt::format("member {}: {}", member, *why);
    }
  }
  return std::nullopt;
}

PvpMatchQueue::Refusal GuildPvpSeason::Start(const PvpMatchQueue::Searcher& a, const PvpMatchQueue::Searcher& b) {
  if (!road.startPlayerBattle) return "no battle road";
  const auto teamA = pvp.Store().Team(searching[a.role]);
  const auto teamB = pvp.Store().Team(searching[b.role]);
  if (!teamA || !teamB) return "a team is gone";
  // Guilds, keys and captain are copied into the meeting, so the results can be sent even if a
  // team changes or is dissolved during the battles.
  Meeting match{teamA->id, teamB->id, a.account, b.account, teamA->Key(), teamB->Key(), a.role, {}};
  // Members meet by their place in joining order, up to the smaller team's size. Teams of 3 and 2
  // fight 2 battles; the third member has no battle but still gets the match and result messages.
  const std::size_t n = std::min(teamA->members.size(), teamB->members.size());
  // Listed before the starts: the begin messages find the pair's match.
  matches.push_back(match);
  for (std::size_t i = 0; i < n; ++i) {
    Session* sa = ctx.sessions.FindByRole(teamA->members[i]);
    Session* sb = ctx.sessions.FindByRole(teamB->members[i]);
    if (sa == nullptr || sb == nullptr) continue;
    // The pair is listed while its battle starts and is taken off again on a refusal. A pair left
    // without a battle would never end, and Announce would wait for it forever.
    matches.back().pairs.push_back({sa->roleDbid, sb->roleDbid, false, 0});
    if (auto refusal = road.startPlayerBattle(*sa, *sb, kRoom, {}, {})) {
      ELOG_WARN("localserver: guild pvp pair {} and {} does not fight: {}", sa->roleDbid, sb->roleDbid, *refusal);
      matches.back().pairs.pop_back();
    }
  }
  // With no battle running, nothing would ever close the meeting, so it is withdrawn and the queue
  // is given a refusal. The team states have not been touched yet.
  if (matches.back().pairs.empty()) {
    matches.pop_back();
    return "no pair's battle started";
  }
  // The count is read from the listed meeting: `match` is the copy made before any pair was added,
  // and its own pair list stays empty.
  ELOG_INFO("localserver: guild pvp teams {} and {} meet in {} battles", match.keyA, match.keyB, matches.back().pairs.size());
  // Each side is told its own guild and key. The `searching` entries stay until Finish removes
  // them.
  for (const auto& [team, guild, key] : {std::tuple{teamA->id, a.account, match.keyA}, std::tuple{teamB->id, b.account, match.keyB}}) {
    SetState(team, ServerGuildPvp::kTeamFighting);
    pb::MsgConsortiaPvpMatchSuccessSync sync;
    sync.set_consortiaid(guild);
    sync.set_guidkey(key);
    for (const std::uint64_t m : (team == teamA->id ? teamA : teamB)->members) {
      if (Session* s = ctx.sessions.FindByRole(m)) s->Send(MSG_CONSORTIAPVP_MATCHSUCCESS_SYNC, sync);
    }
  }
  return std::nullopt;
}

GuildPvpSeason::Meeting* GuildPvpSeason::MeetingOf(std::uint64_t role) {
  for (Meeting& m : matches) {
    for (const Pair& p : m.pairs) {
      // Pairs that have ended do not count, so a role whose battle is over is not tied to the old
      // meeting. The pointer goes into `matches` and is good until a meeting is added or erased.
      if (!p.ended && (p.a == role || p.b == role)) return &m;
    }
  }
  return nullptr;
}

void GuildPvpSeason::FillBegin(Session& a, Session& b, pb::FightBegin& begin) {
  // Each camp is a list in the message but gets one card, since a team meeting is fought as
  // separate battles of one against one.
  pb::FightConsortiaPvpBeginMsg* msg = begin.mutable_consortiapvpbegin();
  *msg->add_campacrossserverplayerinfo() = cross.Card(a.roleDbid, TeamPets(a.roleDbid));
  *msg->add_campbcrossserverplayerinfo() = cross.Card(b.roleDbid, TeamPets(b.roleDbid));
}

void GuildPvpSeason::Ended(const PlayerBattleEnd& end) {
  if (end.kind != kRoom) return;
  // Battles of this room type that belong to no listed meeting are ignored.
  Meeting* match = MeetingOf(end.winner);
  if (match == nullptr) return;
  for (Pair& p : match->pairs) {
    // Both roles must match, on either side, and the pair must still be open. The `ended` mark set
    // below keeps a repeated end message from paying the points twice.
    if (p.ended || !((p.a == end.winner && p.b == end.loser) || (p.b == end.winner && p.a == end.loser))) continue;
    p.ended = true;
    p.winner = end.winner;
    // Points are paid battle by battle, but the new standings go out from Finish, after the last
    // battle of the meeting.
    AddPoints(end.winner, kWinPoint, true);
    AddPoints(end.loser, kLosePoint, false);
    break;
  }
}

// A snapshot that is stored in the reports. The guild comes from the meeting, so a fighter that
// has left it since is still shown under the guild it fought for. A missing role gets an empty
// name, level 1 and head image 1.
pb::MsgConsortiaPvpBattlePlayerInfo GuildPvpSeason::Fighter(std::uint64_t role, std::uint64_t guild) {
  pb::MsgConsortiaPvpBattlePlayerInfo info;
  const std::optional<RoleRecord> r = RoleStore(ctx.db).FindByDbid(role);
  info.set_playerid(role);
  info.set_name(r ? r->name : std::string());
  info.set_lv(r ? r->level : 1);
  info.set_roletype(r ? r->roleType : 0);
  info.set_headimage(r ? r->headImage : 1);
  info.set_servernumber(ctx.options.serverId);
  const auto row = guilds.Store().Guild(guild);
  info.set_consortianame(row ? row->name : std::string());
  for (const std::uint64_t id : TeamPets(role)) {
    if (const auto pet = pets.FindPet(role, id)) *info.add_petinfo() = pet->info;
  }
  return info;
}

void GuildPvpSeason::Announce(const PlayerBattleEnd& end) {
  if (end.kind != kRoom) return;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const Meeting& m = matches[i];
    // Finds the meeting by the winner that Ended has just written into its pair. In a meeting of 3
    // battles the first two ends stop at `done`, and the third one goes on to Finish.
    const bool mine = std::any_of(m.pairs.begin(), m.pairs.end(), [&](const Pair& p) { return p.winner == end.winner; });
    const bool done = std::all_of(m.pairs.begin(), m.pairs.end(), [](const Pair& p) { return p.ended; });
    if (!mine || !done) continue;
    // A copy, because `m` refers into the list and is gone after the erase. The meeting is off the
    // list before Finish sends anything.
    const Meeting finished = m;
    matches.erase(matches.begin() + static_cast<std::ptrdiff_t>(i));
    Finish(finished);
    return;
  }
}

void GuildPvpSeason::Finish(const Meeting& match) {
  // The queue knows the match by its captains, and the role that was captain of team A at the
  // start is enough to name it.
  queue.Ended(match.leaderA);
  // Removed by team and not by captain, as the captaincy may have changed since the search.
  // Erasing hands back the next entry, which keeps the loop going.
  for (auto it = searching.begin(); it != searching.end();) {
    it = it->second == match.teamA || it->second == match.teamB ? searching.erase(it) : std::next(it);
  }
  // Each side's results from its own members' view.
  std::vector<std::uint64_t> sideA, sideB;
  pb::MsgCoonsortiaPvpTeamReport reportA, reportB;
  // Both reports hold the same battles in the same order with the sides swapped. If A wins the
  // first two of three, report A reads win, win, loss and report B loss, loss, win.
  for (const Pair& p : match.pairs) {
    // Sides are taken from the pairs, not from the teams, so a fighter that left its team during
    // the meeting still gets the report.
    sideA.push_back(p.a);
    sideB.push_back(p.b);
    const auto fa = Fighter(p.a, match.guildA);
    const auto fb = Fighter(p.b, match.guildB);
    auto* ra = reportA.add_resultinfo();
    ra->set_iswin(p.winner == p.a);
    *ra->mutable_selfplayerinfo() = fa;
    *ra->mutable_enemyplayerinfo() = fb;
    auto* rb = reportB.add_resultinfo();
    rb->set_iswin(p.winner == p.b);
    *rb->mutable_selfplayerinfo() = fb;
    *rb->mutable_enemyplayerinfo() = fa;
  }
  {
    // One transaction for both sides, so the reports of a meeting are stored for all its fighters
    // or for none.
    ServerDb::Transaction tx(ctx.db);
    for (const auto& [side, report] : {std::pair{&sideA, &reportA}, std::pair{&sideB, &reportB}}) {
      const std::string body = StoredRecord::Write(*report);
      for (const std::uint64_t role : *side) {
        Stmt s(ctx.db, "INSERT INTO guild_pvp_reports (role, body) VALUES (?, ?)");
        s.Bind(1, SeasonKey(role)).Bind(2, body);
        s.Run();
        // Runs after the insert, so the new report is among those counted. With a limit of 10, the
        // eleventh report removes the role's oldest.
        Stmt old(ctx.db,
                 "DELETE FROM guild_pvp_reports WHERE role = ? AND id NOT IN"
                 " (SELECT id FROM guild_pvp_reports WHERE role = ? ORDER BY id DESC LIMIT ?)");
        old.Bind(1, SeasonKey(role)).Bind(2, SeasonKey(role)).Bind(3, std::int64_t{kKeptReports});
        old.Run();
      }
    }
    tx.Commit();
  }
  // All pairs have ended by now, so each one A did not win went to B, and the log's second number
  // is the rest.
  const std::size_t winsA = static_cast<std::size_t>(
      std::count_if(match.pairs.begin(), match.pairs.end(), [](const Pair& p) { return p.winner == p.a; }));
  ELOG_INFO("localserver: guild pvp teams {} and {} end {} to {}", match.keyA, match.keyB, winsA, match.pairs.size() - winsA);
  for (const auto& [team, guild, key, report] : {std::tuple{match.teamA, match.guildA, match.keyA, &reportA},
                                                 std::tuple{match.teamB, match.guildB, match.keyB, &reportB}}) {
    pb::MsgConsortiaPvpBattleResultSync sync;
    sync.set_consortiaid(guild);
    sync.set_guidkey(key);
    *sync.mutable_resultinfo() = report->resultinfo();
    const auto row = pvp.Store().Team(team);
    // Starts with those who fought and adds the team's present members who did not, each role
    // once.
    std::vector<std::uint64_t> told = team == match.teamA ? sideA : sideB;
    // A team dissolved during the battles has no row: its fighters are still told, but there is no
    // state to reset.
    if (row) {
      for (const std::uint64_t m : row->members) {
        if (std::find(told.begin(), told.end(), m) == told.end()) told.push_back(m);
      }
      SetState(team, ServerGuildPvp::kTeamOpen);
    }
    for (const std::uint64_t m : told) {
      // Offline roles get no message here; a fighter among them finds the stored report later.
      if (Session* s = ctx.sessions.FindByRole(m)) s->Send(MSG_CONSORTIAPVP_BATTLERESULT_SYNC, sync);
      PushStanding(m);
    }
  }
}

// ---- ranking and reports

pb::MsgConsortiaPvpRankRes GuildPvpSeason::Rank(std::uint64_t role, std::uint32_t rankType) {
  pb::MsgConsortiaPvpRankRes res;
  // The asked type is echoed back and selects nothing: guild and player lists are both filled.
  res.set_ranktype(rankType);
  const auto guildList = RankList("guild_pvp_season_guilds", "guild");
  const auto own = guilds.GuildOf(role);
  for (std::size_t i = 0; i < guildList.size(); ++i) {
    const bool self = own && guildList[i].first == *own;
    // The scan goes on past the shown rows just to find the asker's own guild. With 100 rows
    // shown, a guild in place 150 is left out of the list but sent as the own entry with rank 150.
    if (i >= kRankRows && !self) continue;
    const auto row = guilds.Store().Guild(guildList[i].first);
    // A guild that no longer exists is left out, but its place is not given to the next one, so
    // the shown ranks can skip a number.
    if (!row) continue;
    pb::MsgConsortiaPvpConsortiaRankItem item;
    item.set_rankindex(static_cast<std::uint32_t>(i + 1));
    item.set_rankpoint(guildList[i].second);
    item.set_consortiaid(row->id);
    item.set_consortianame(row->name);
    item.set_consortiaicon(row->icon);
    std::string chairman;
    // The chairman is searched among the members by duty; the name stays empty when none is found.
    for (const auto& m : guilds.Store().Members(row->id)) {
      if (m.duty != ConsortiaDutyTool::kChairman) continue;
      if (const auto r = ctx.roles.FindByDbid(m.role)) chairman = r->name;
    }
    item.set_chairmanname(chairman);
    item.set_servernumber(ctx.options.serverId);
    if (i < kRankRows) *res.add_consortiarankitem() = item;
    if (self) *res.mutable_selfconsortiarankitem() = item;
  }
  const auto playerList = RankList("guild_pvp_season_roles", "role");
  for (std::size_t i = 0; i < playerList.size(); ++i) {
    const bool self = playerList[i].first == role;
    if (i >= kRankRows && !self) continue;
    pb::MsgConsortiaPvpPlayerRankItem item;
    item.set_rankindex(static_cast<std::uint32_t>(i + 1));
    item.set_rankpoint(playerList[i].second);
    item.set_playerid(playerList[i].first);
    // Unlike a missing guild, a missing role keeps its row, with an empty name and head icon 1.
    const auto r = ctx.roles.FindByDbid(playerList[i].first);
    item.set_playername(r ? r->name : std::string());
    item.set_headicon(r ? r->headImage : 1u);
    for (const std::uint64_t id : TeamPets(playerList[i].first)) {
      if (const auto pet = pets.FindPet(playerList[i].first, id)) *item.add_petinfo() = pet->info;
    }
    item.set_servernumber(ctx.options.serverId);
    if (i < kRankRows) *res.add_playerrankitem() = item;
    if (self) *res.mutable_selfplayerrankitem() = item;
  }
  return res;
}

pb::MsgConsortiaPvpTeamBattleReportRes GuildPvpSeason::Reports(std::uint64_t role) {
  pb::MsgConsortiaPvpTeamBattleReportRes res;
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT body FROM guild_pvp_reports WHERE role = ? ORDER BY id DESC");
  s.Bind(1, SeasonKey(role));
  while (s.Step()) {
    // The entry is added to the reply first and parsed in place. A stored text that cannot be read
    // is taken out again, so the client gets no blank or half-filled report.
    if (!StoredRecord::Read(s.Text(0), *res.add_reportlist())) res.mutable_reportlist()->RemoveLast();
  }
  return res;
}

// ---- boxes

std::optional<std::string> GuildPvpSeason::ClaimSeasonBox(Session& session, std::uint32_t cfgId) {
  const std::uint64_t role = session.roleDbid;
  const auto* found = ctx.tables.Get<std::uint32_t, ConsortiaPvpBoxConfig>(kBoxFile).Find(cfgId);
  // The table gives a pointer to a stored pointer, so an unknown id and an empty row are both
  // refused before the row is used.
  if (found == nullptr || !*found) return "no season box " + std::to_string(cfgId);
  const ConsortiaPvpBoxConfig& box = **found;
  const std::uint32_t point = PointOf(role);
  // Points are compared, not spent: with 100 points, boxes that need 50 and 100 can both be taken,
  // and 99 points are refused the second.
  if (point < box.NeedPoint) return fmt::format("season points {} of the {} the box needs", point, box.NeedPoint);
  // The mark and the reward share one transaction. A refused grant returns before Commit, so the
  // box is not left marked as taken without its reward.
  ServerDb::Transaction tx(ctx.db);
  {
    // The insert is itself the check: the primary key turns down a second row for the same season,
    // role and box. The season in the key makes the box open again next season.
    Stmt s(ctx.db, "INSERT INTO guild_pvp_season_boxes (season, role, box) VALUES (?, ?, ?)");
    s.Bind(1, std::int64_t{Season()}).Bind(2, SeasonKey(role)).Bind(3, std::int64_t{cfgId});
    if (!s.Run()) return "season box " + std::to_string(cfgId) + " was taken this season";
  }
  if (auto refusal = grants.GrantRewards(role, box.rewardConfigMgr.GetRewardItemList(), "guild pvp season box", &session)) return refusal;
  tx.Commit();
  ELOG_INFO("localserver: role {} takes guild pvp season box {} of season {}", role, cfgId, Season());
  return std::nullopt;
}

pb::MsgConsortiaPlayerNpcInfoSync GuildPvpSeason::GymNpcs(std::uint64_t role) {
  pb::MsgConsortiaPlayerNpcInfoSync sync;
  // A point row for the NPC is what counts as beaten below, whatever its number of points.
  const auto points = pvp.Store().GymPoints(role, pvp.CurrentGym());
  std::vector<std::uint32_t> taken;
  {
    auto lock = ctx.db.Lock();
    // Holds the taken boxes of all gyms; the loop below picks out the NPCs of the gym now shown.
    Stmt s(ctx.db, "SELECT npc FROM guild_gym_boxes WHERE role = ?");
    s.Bind(1, SeasonKey(role));
    while (s.Step()) taken.push_back(static_cast<std::uint32_t>(s.Int(0)));
  }
  const pb::MsgConsortiaGymInfoSync gym = pvp.GymInfo(role);
  for (const auto& npc : gym.npcinfo()) {
    auto* info = sync.add_playernpcinfo();
    info->set_cfgid(npc.npcid());
    info->set_isgetfreeboxrwd(std::find(taken.begin(), taken.end(), npc.npcid()) != taken.end());
    // Fixed at 0, in line with ClaimGymBox refusing every type but the free box.
    info->set_buyboxrwdcnt(0);
    const bool won = std::any_of(points.begin(), points.end(), [&](const auto& p) { return p.first == npc.npcid(); });
    info->set_iswined(won);
    info->set_npcmaxpoint(npc.point());
  }
  return sync;
}

std::optional<std::string> GuildPvpSeason::ClaimGymBox(Session& session, std::uint32_t npcId, std::uint32_t getType) {
  const std::uint64_t role = session.roleDbid;
  if (!guilds.GuildOf(role)) return "not in a guild";
  if (getType != kGymFreeBox) return "gym boxes are not sold here";
  const ConsortiaGymConfig* row = pvp.GymRow(npcId);
  if (row == nullptr) return "no guild gym NPC " + std::to_string(npcId);
  // Looks in the NPC's own gym, not the current one, so the box of a beaten NPC can still be
  // claimed after the members' gym has changed.
  const auto points = pvp.Store().GymPoints(role, row->GymIndex);
  if (std::none_of(points.begin(), points.end(), [&](const auto& p) { return p.first == npcId; })) {
    return "NPC " + std::to_string(npcId) + " is not beaten";
  }
  ServerDb::Transaction tx(ctx.db);
  {
    // As with the season box, the key turns down a second claim, but there is no season in it, so
    // this one does not open again.
    Stmt s(ctx.db, "INSERT INTO guild_gym_boxes (role, npc) VALUES (?, ?)");
    s.Bind(1, SeasonKey(role)).Bind(2, std::int64_t{npcId});
    if (!s.Run()) return "the box of NPC " + std::to_string(npcId) + " was taken";
  }
  if (auto refusal = grants.GrantRewards(role, row->rewardConfigMgr.GetRewardItemList(), "guild gym box", &session)) return refusal;
  tx.Commit();
  ELOG_INFO("localserver: role {} takes the guild gym box of NPC {}", role, npcId);
  return std::nullopt;
}

// ---- registration

GuildPvpSeason& RegisterGuildPvpSeasonFeature(ServerContext& ctx, ServerGuilds& guilds, ServerGuildPvp& pvp, ServerPets& pets,
                                              BattleRoad& road, RewardGrants& grants, ServerCrossLeague& cross) {
  ctx.tables.Declare<uint32_t, ConsortiaPvpBoxConfig>(GuildPvpSeason::kBoxFile);
  GuildPvpSeason::AddMigrations(ctx.db);
  // The hooks and handlers below hold references to this object and to the context, so both must
  // outlive them.
  auto& season = ctx.Keep<GuildPvpSeason>(ctx, guilds, pvp, pets, road, grants, cross);
  pvp.onLeaving.push_back([&season](const GuildPvpTeamRow& team) { season.OnLeaving(team); });
  road.fillPlayerBattleBegin[GuildPvpSeason::kRoom] = [&season](Session& a, Session& b, pb::FightBegin& begin) {
    season.FillBegin(a, b, begin);
  };
  // A won gym battle changes the role's standing against the NPC too.
  auto gymEnd = road.onNpcEnd[ServerGuildPvp::kGymRoomType];
  // Takes the place of the gym's handler and calls the saved one inside, so the gym feature must
  // be registered before this. Registered later, its plain assignment would drop this step.
  road.onNpcEnd[ServerGuildPvp::kGymRoomType] = [&ctx, &season, gymEnd](Session& s, const NpcBattleEnd& end) {
    auto after = gymEnd ? gymEnd(s, end) : std::function<void()>{};
    // Runs later than the battle's end, when the session may be gone, so it keeps the role and
    // looks the session up again. The earlier handler's step goes first, and the NPC list is built
    // after it.
    return [&ctx, &season, after, role = s.roleDbid] {
      if (after) after();
      if (Session* own = ctx.sessions.FindByRole(role)) own->Send(MSG_CONSORTIAGYM_PLAYERNPCINFO_SYNC, season.GymNpcs(role));
    };
  };
  // Ended has to be on the earlier of the two events: Announce looks for the winner and the ended
  // marks that it writes.
  road.onPlayerBattleEnd.push_back([&season](const PlayerBattleEnd& end) { season.Ended(end); });
  road.afterPlayerBattleEnd.push_back([&season](const PlayerBattleEnd& end) { season.Announce(end); });
  auto standing = [&season](Session& s) {
    // Shared by entering the world and by joining a guild while online. A session without a role
    // or a role without a guild is sent nothing.
    if (s.roleDbid != 0 && season.InGuild(s.roleDbid)) {
      s.Send(MSG_CONSORTIAPVP_INFO_SYNC, season.Standing(s.roleDbid));
      s.Send(MSG_CONSORTIAGYM_PLAYERNPCINFO_SYNC, season.GymNpcs(s.roleDbid));
    }
  };
  ctx.onEnterWorld.push_back(standing);
  guilds.onMemberEntered.push_back([standing](Session& s, std::uint64_t) { standing(s); });
  // A new season starts everyone's standing from nothing.
  ctx.onDayChange.push_back([&ctx, &season](std::int64_t) {
    // Runs on every day change, not just at a season's turn; on other days it repeats the standing
    // the client already has.
    for (Session* s : ctx.sessions.InWorld()) {
      if (s->roleDbid != 0) season.PushStanding(s->roleDbid);
    }
  });
  auto code = [](GuildPvpCode c) { return static_cast<std::uint32_t>(c); };
  using L = Session::Listener;
  // The search reply carries the team's key once it waits, "" when refused (its record has no code).
  ctx.handlers.Handle<pb::MsgConsortiaPvpStartSearchReq>(L::Gate, MSG_CONSORTIAPVP_STARTSEARCH_REQ, Needs::InWorld,
                                                         [&season](Session& s, const pb::MsgConsortiaPvpStartSearchReq&) {
                                                           std::string key;
                                                           season.Search(s, &key);
                                                           pb::MsgConsortiaPvpStartSearchRes res;
                                                           // Filled in on a refusal too; the empty key alone
                                                           // tells the client that the search did not start.
                                                           res.set_consortiaid(season.GuildIdOf(s.roleDbid));
                                                           res.set_guidkey(key);
                                                           s.Send(MSG_CONSORTIAPVP_STARTSEARCH_RES, res);
                                                           // Matching waits until the reply is out, so the
                                                           // captain has the team's key before a match message
                                                           // or a failed search can follow.
                                                           if (!key.empty()) season.Match();
                                                         });
  ctx.handlers.Handle<pb::MsgConsortiaPvpCancelSearchReq>(L::Gate, MSG_CONSORTIAPVP_CANCELSEARCH_REQ, Needs::InWorld,
                                                          [&season, code](Session& s, const pb::MsgConsortiaPvpCancelSearchReq& r) {
                                                            pb::MsgConsortiaPvpCancelSearchRes res;
                                                            res.set_errorcode(code(season.Cancel(s)));
                                                            // Guild and key are echoed from the request and play
                                                            // no part in the cancelling, which finds the team by
                                                            // the session's role.
                                                            res.set_consortiaid(r.consortiaid());
                                                            res.set_guidkey(r.guidkey());
                                                            s.Send(MSG_CONSORTIAPVP_CANCELSEARCH_RES, res);
                                                          });
  ctx.handlers.Handle<pb::MsgConsortiaPvpRankReq>(L::Gate, MSG_CONSORTIAPVP_RANK_REQ, Needs::InWorld,
                                                  [&season](Session& s, const pb::MsgConsortiaPvpRankReq& r) {
                                                    s.Send(MSG_CONSORTIAPVP_RANK_RES, season.Rank(s.roleDbid, r.ranktype()));
                                                  });
  ctx.handlers.Handle<pb::MsgConsortiaPvpTeamBattleReportReq>(
      L::Gate, MSG_CONSORTIAPVP_TEAM_BATTLEREPORT_REQ, Needs::InWorld,
      [&season](Session& s, const pb::MsgConsortiaPvpTeamBattleReportReq&) {
        s.Send(MSG_CONSORTIAPVP_TEAM_BATTLEREPORT_RES, season.Reports(s.roleDbid));
      });
  // Both box replies carry the box's id once paid, 0 when refused.
  ctx.handlers.Handle<pb::MsgConsortiaPvpGetBoxRwdReq>(L::Gate, MSG_CONSORTIAPVP_GETBOXRWD_REQ, Needs::InWorld,
                                                       [&season](Session& s, const pb::MsgConsortiaPvpGetBoxRwdReq& r) {
                                                         pb::MsgConsortiaPvpGetBoxRwdRes res;
                                                         res.set_cfgid(r.cfgid());
                                                         // A result here is the reason for refusal. It goes
                                                         // to the log, and the client just sees the id turned
                                                         // to 0.
                                                         if (auto why = season.ClaimSeasonBox(s, r.cfgid())) {
                                                           LogRefusal("guild pvp season box", s.roleDbid, *why);
                                                           res.set_cfgid(0);
                                                         }
                                                         s.Send(MSG_CONSORTIAPVP_GETBOXRWD_RES, res);
                                                       });
  ctx.handlers.Handle<pb::MsgConsortiaGymBoxGetReq>(L::Gate, MSG_CONSORTIAGYM_BOXRWD_GET_REQ, Needs::InWorld,
                                                    [&season](Session& s, const pb::MsgConsortiaGymBoxGetReq& r) {
                                                      pb::MsgConsortiaGymBoxGetRes res;
                                                      res.set_cfgid(r.cfgid());
                                                      res.set_gettype(r.gettype());
                                                      if (auto why = season.ClaimGymBox(s, r.cfgid(), r.gettype())) {
                                                        LogRefusal("guild gym box", s.roleDbid, *why);
                                                        res.set_cfgid(0);
                                                      }
                                                      s.Send(MSG_CONSORTIAGYM_BOXRWD_GET_RES, res);
                                                      // Sent after a refusal as well, so a client with an
                                                      // outdated view of its boxes is brought up to date
                                                      // either way.
                                                      s.Send(MSG_CONSORTIAGYM_PLAYERNPCINFO_SYNC, season.GymNpcs(s.roleDbid));
                                                    });
  return season;
}
