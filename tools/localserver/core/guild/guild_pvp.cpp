/*
 * Keeps the battle teams guild members form and the points they win against the guild gym's NPCs,
 * in SQLite. The store's reads and writes take the database lock and hold no rules; those are in
 * ServerGuildPvp, where a request is checked first, then written, then pushed to the members
 * concerned. Teams last for one run of the server and lose a role when its session leaves, while
 * gym points stay. A gym battle goes out through the referee's startNpc and comes back through the
 * end hook of its room type, where a win adds the points. Registration must set that hook and the
 * road before gym battles can begin.
 */
#include "tools/localserver/core/guild/guild_pvp.h"

#include <algorithm>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/core/npc/npc_pet_maker.h"
#include "tools/localserver/core/pets/pets_feature.h"

namespace {

using Stmt = ServerDb::Stmt;

// SQLite integers are signed 64-bit: ids are cast on the way in and back on the way out, which
// keeps every bit.
std::int64_t PvpS64(std::uint64_t v) { return static_cast<std::int64_t>(v); }
std::uint64_t PvpU64(std::int64_t v) { return static_cast<std::uint64_t>(v); }
// Drops the upper 32 bits, so a column read through it must hold no more than 4294967295;
// AddGymPoints caps its sum for this.
std::uint32_t PvpU32(std::int64_t v) { return static_cast<std::uint32_t>(v); }

}  // namespace

// Fills one gym row from a table line. The base load comes first because the reads by column name
// pass no line of their own. The last two members load themselves from this same row.
void ConsortiaGymConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ConsortiaGymConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  GymIndex = GetUInt("GymIndex");
  WinPoint = GetUInt("WinPoint");
  NpcPetFightInfoCfg.Load(*this);
  rewardConfigMgr.Load(*this);
}

// Guild 7's team 12 has the key "7-12". TeamByKey takes the id from behind the dash and compares
// the whole key again.
std::string GuildPvpTeamRow::Key() const { return std::to_string(guild) + "-" + std::to_string(id); }

// The role is the primary key of the members table, so a role can be in one team at a time.
// AUTOINCREMENT never gives a deleted team's id out again, so an old key cannot name a newer team.
// Points are kept per role, gym and NPC.
void GuildPvpStore::AddMigrations(ServerDb& db) {
  db.AddMigration("guild_pvp", 1,
                  "CREATE TABLE IF NOT EXISTS guild_pvp_teams ("
                  " id INTEGER PRIMARY KEY AUTOINCREMENT, guild INTEGER NOT NULL, leader INTEGER NOT NULL,"
                  " state INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS guild_pvp_team_members ("
                  " role INTEGER PRIMARY KEY, team INTEGER NOT NULL, seq INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS guild_pvp_invites ("
                  " team INTEGER NOT NULL, role INTEGER NOT NULL, PRIMARY KEY (team, role));"
                  "CREATE TABLE IF NOT EXISTS guild_gym_points ("
                  " role INTEGER NOT NULL, gym INTEGER NOT NULL, npc INTEGER NOT NULL, points INTEGER NOT NULL,"
                  " PRIMARY KEY (role, gym, npc));");
}

// The team with its members in joining order, which Leave relies on to choose the next captain;
// none for an unknown id.
std::optional<GuildPvpTeamRow> GuildPvpStore::Team(std::uint64_t id) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT id, guild, leader, state FROM guild_pvp_teams WHERE id = ?");
  s.Bind(1, PvpS64(id));
  if (!s.Step()) return std::nullopt;
  GuildPvpTeamRow row{PvpU64(s.Int(0)), PvpU64(s.Int(1)), PvpU64(s.Int(2)), PvpU32(s.Int(3)), {}};
  Stmt m(db, "SELECT role FROM guild_pvp_team_members WHERE team = ? ORDER BY seq");
  m.Bind(1, PvpS64(id));
  while (m.Step()) row.members.push_back(PvpU64(m.Int(0)));
  return row;
}

// Goes from the role's member row to the team. The inner block ends the statement and the lock
// before Team takes its own.
std::optional<GuildPvpTeamRow> GuildPvpStore::TeamOf(std::uint64_t role) {
  std::optional<std::uint64_t> team;
  {
    auto lock = db.Lock();
    Stmt s(db, "SELECT team FROM guild_pvp_team_members WHERE role = ?");
    s.Bind(1, PvpS64(role));
    if (s.Step()) team = PvpU64(s.Int(0));
  }
  return team ? Team(*team) : std::nullopt;
}

// Collects the ids first and then loads each team, oldest first. A team gone between the two reads
// is skipped.
std::vector<GuildPvpTeamRow> GuildPvpStore::Teams(std::uint64_t guild) {
  std::vector<std::uint64_t> ids;
  {
    auto lock = db.Lock();
    Stmt s(db, "SELECT id FROM guild_pvp_teams WHERE guild = ? ORDER BY id");
    s.Bind(1, PvpS64(guild));
    while (s.Step()) ids.push_back(PvpU64(s.Int(0)));
  }
  std::vector<GuildPvpTeamRow> out;
  for (std::uint64_t id : ids) {
    if (auto t = Team(id)) out.push_back(std::move(*t));
  }
  return out;
}

// Writes the team row alone: the leader is no member until AddMember adds it, which Create does in
// the same transaction. The new id is read under the same lock, so no other insert made under it
// can come between.
std::uint64_t GuildPvpStore::AddTeam(std::uint64_t guild, std::uint64_t leader) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT INTO guild_pvp_teams (guild, leader, state) VALUES (?, ?, 0)");
  s.Bind(1, PvpS64(guild)).Bind(2, PvpS64(leader));
  s.Run();
  return PvpU64(db.LastInsertId());
}

// The sequence number is one above the highest in the whole table, not in the team: after 1 to 4
// the next is 5, and an empty table gives 0 + 1 = 1. The newest member is thus always behind those
// already there. A role that still has a member row makes the insert break the primary key, so
// callers check TeamOf first.
void GuildPvpStore::AddMember(std::uint64_t team, std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db,
         "INSERT INTO guild_pvp_team_members (role, team, seq)"
         " VALUES (?, ?, (SELECT COALESCE(MAX(seq), 0) + 1 FROM guild_pvp_team_members))");
  s.Bind(1, PvpS64(role)).Bind(2, PvpS64(team));
  s.Run();
}

// Matching team and role together keeps a stale team id from taking the role out of another team.
// The leader column is left alone; Leave sets it.
void GuildPvpStore::RemoveMember(std::uint64_t team, std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM guild_pvp_team_members WHERE team = ? AND role = ?");
  s.Bind(1, PvpS64(team)).Bind(2, PvpS64(role));
  s.Run();
}

// Does not check that the new leader is a member; Leave picks it from the member list.
void GuildPvpStore::SetLeader(std::uint64_t team, std::uint64_t leader) {
  auto lock = db.Lock();
  Stmt s(db, "UPDATE guild_pvp_teams SET leader = ? WHERE id = ?");
  s.Bind(1, PvpS64(leader)).Bind(2, PvpS64(team));
  s.Run();
}

// The tables have no foreign keys, so members and invitations must be deleted by hand or they
// would outlast the team. Three separate statements: the caller's transaction makes them one step.
void GuildPvpStore::RemoveTeam(std::uint64_t team) {
  auto lock = db.Lock();
  for (const char* sql : {"DELETE FROM guild_pvp_team_members WHERE team = ?", "DELETE FROM guild_pvp_invites WHERE team = ?",
                          "DELETE FROM guild_pvp_teams WHERE id = ?"}) {
    Stmt s(db, sql);
    s.Bind(1, PvpS64(team));
    s.Run();
  }
}

// A repeated invitation to the same team keeps the one row and is no error.
void GuildPvpStore::Invite(std::uint64_t team, std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT OR IGNORE INTO guild_pvp_invites (team, role) VALUES (?, ?)");
  s.Bind(1, PvpS64(team)).Bind(2, PvpS64(role));
  s.Run();
}

bool GuildPvpStore::Invited(std::uint64_t team, std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT 1 FROM guild_pvp_invites WHERE team = ? AND role = ?");
  s.Bind(1, PvpS64(team)).Bind(2, PvpS64(role));
  return s.Step();
}

// Drops the role's invitations to every team, as it has just joined one. Declining a single
// invitation is done in Answer.
void GuildPvpStore::DropInvites(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM guild_pvp_invites WHERE role = ?");
  s.Bind(1, PvpS64(role));
  s.Run();
}

// Empties the three team tables and leaves guild_gym_points, which must outlive a restart.
void GuildPvpStore::ClearTeams() {
  auto lock = db.Lock();
  for (const char* sql : {"DELETE FROM guild_pvp_team_members", "DELETE FROM guild_pvp_invites", "DELETE FROM guild_pvp_teams"}) {
    Stmt s(db, sql);
    s.Run();
  }
}

// Holds only the NPCs the role has a points row for; GymInfo fills in 0 for the others.
std::vector<std::pair<std::uint32_t, std::uint32_t>> GuildPvpStore::GymPoints(std::uint64_t role, std::uint32_t gym) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT npc, points FROM guild_gym_points WHERE role = ? AND gym = ? ORDER BY npc");
  s.Bind(1, PvpS64(role)).Bind(2, static_cast<std::int64_t>(gym));
  std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
  while (s.Step()) out.emplace_back(PvpU32(s.Int(0)), PvpU32(s.Int(1)));
  return out;
}

// The first win inserts the row, later ones add to it. The sum is formed in 64 bits and capped at
// the highest 32-bit value: 4294967290 + 10 is stored as 4294967295, where the uncapped 4294967300
// would read back as 4.
void GuildPvpStore::AddGymPoints(std::uint64_t role, std::uint32_t gym, std::uint32_t npc, std::uint32_t points) {
  auto lock = db.Lock();
  Stmt s(db,
         "INSERT INTO guild_gym_points (role, gym, npc, points) VALUES (?, ?, ?, ?)"
         " ON CONFLICT(role, gym, npc) DO UPDATE SET points = MIN(points + excluded.points, 4294967295)");
  s.Bind(1, PvpS64(role)).Bind(2, static_cast<std::int64_t>(gym)).Bind(3, static_cast<std::int64_t>(npc));
  s.Bind(4, static_cast<std::int64_t>(points));
  s.Run();
}

// ---- teams

void ServerGuildPvp::ClearLastRun() {
  // Called for each verified session, but only the first may clear: a later call would wipe the
  // teams formed since.
  if (cleared) return;
  cleared = true;
  store.ClearTeams();
}

// Finds a team by the key a client sent, which may be any text; none when it is malformed or does
// not match the stored team.
std::optional<GuildPvpTeamRow> ServerGuildPvp::TeamByKey(const std::string& key) {
  const auto dash = key.find('-');
  // An empty id must stop here: the digit check below accepts an empty string, and stoull throws
  // on one.
  if (dash == std::string::npos || dash + 1 >= key.size()) return std::nullopt;
  const std::string id = key.substr(dash + 1);
  // Eighteen digits always fit 64 bits, so stoull cannot overflow; the digit check keeps out signs
  // and spaces, which it would accept.
  if (id.size() > 18 || !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  auto team = store.Team(std::stoull(id));
  // The id alone is not enough. For team "7-12", both "8-12" and "7-012" lead to id 12 but differ
  // from its key, and are turned away.
  if (!team || team->Key() != key) return std::nullopt;
  return team;
}

// A role without a record still gets an entry, with an empty name and icon 0, so the team's member
// count stays right.
pb::MsgConsortiaPvpPlayerInfo ServerGuildPvp::PlayerInfo(std::uint64_t role) {
  pb::MsgConsortiaPvpPlayerInfo info;
  const auto record = ctx.roles.FindByDbid(role);
  info.set_playerid(role);
  info.set_playername(record ? record->name : "");
  info.set_headicon(record ? record->headImage : 0u);
  info.set_state(0);
  info.set_fightpower(pets.TeamFightPower(role));
  return info;
}

namespace {
// The team push of a role in no team.
pb::MsgConsortiaPvpTeamInfoSync NoTeamSync() {
  pb::MsgConsortiaPvpTeamInfoSync none;
  none.set_teamguidkey("");
  none.set_teamstate(ServerGuildPvp::kTeamOpen);
  none.set_teamleaderplayerid(0);
  return none;
}
}  // namespace

void ServerGuildPvp::PushOwnTeam(Session& session) {
  // In a team, the push goes to all its members in world, not to this session alone.
  if (const auto team = store.TeamOf(session.roleDbid)) return PushTeam(team->id);
  session.Send(MSG_CONSORTIAPVP_TEAM_INFO_SYNC, NoTeamSync());
}

// Sends the stored state, so it belongs after the commit. A role that has just left is passed as
// leftRole, since the member list no longer reaches it.
void ServerGuildPvp::PushTeam(std::uint64_t teamId, std::uint64_t leftRole) {
  // Comes before the team is looked up: when the last member leaves, the team is gone and the
  // function returns below, yet that role must still hear that it has none.
  if (leftRole != 0) {
    if (Session* s = ctx.sessions.FindByRole(leftRole)) s->Send(MSG_CONSORTIAPVP_TEAM_INFO_SYNC, NoTeamSync());
  }
  const auto team = store.Team(teamId);
  if (!team) return;
  pb::MsgConsortiaPvpTeamInfoSync sync;
  sync.set_teamguidkey(team->Key());
  sync.set_teamstate(team->state);
  sync.set_teamleaderplayerid(team->leader);
  for (std::uint64_t m : team->members) *sync.add_pvpplayerinfo() = PlayerInfo(m);
  // The same message goes to each member with a session; the others are passed over.
  for (std::uint64_t m : team->members) {
    if (Session* s = ctx.sessions.FindByRole(m)) s->Send(MSG_CONSORTIAPVP_TEAM_INFO_SYNC, sync);
  }
}

// The open teams of the role's own guild; empty for a role in no guild.
pb::MsgConsortiaPvpTeamListInfoRes ServerGuildPvp::List(std::uint64_t role) {
  pb::MsgConsortiaPvpTeamListInfoRes res;
  const auto guild = guilds.GuildOf(role);
  if (!guild) return res;
  for (const auto& team : store.Teams(*guild)) {
    if (team.state != kTeamOpen) continue;
    auto* item = res.add_pvpteaminfo();
    item->set_teamguidkey(team.Key());
    item->set_teamleaderplayerid(team.leader);
    for (std::uint64_t m : team.members) *item->add_pvpplayerinfo() = PlayerInfo(m);
  }
  return res;
}

// Forms a team with the caller as captain and only member. The key is cleared first because the
// answer carries the key alone: an empty one is how the client learns of a refusal.
GuildPvpCode ServerGuildPvp::Create(Session& session, std::string* key) {
  const std::uint64_t role = session.roleDbid;
  key->clear();
  const auto guild = guilds.GuildOf(role);
  if (!guild) return Refuse("team create", role, GuildPvpCode::NotInGuild, "not in a guild");
  if (store.TeamOf(role)) return Refuse("team create", role, GuildPvpCode::InTeam, "already in a team");
  std::uint64_t id = 0;
  {
    // Team row, member row and dropped invitations go together. A team without its member row
    // would be listed, but TeamOf would not find it for its captain, so nobody could leave it.
    ServerDb::Transaction tx(ctx.db);
    id = store.AddTeam(*guild, role);
    store.AddMember(id, role);
    store.DropInvites(role);
    tx.Commit();
  }
  *key = GuildPvpTeamRow{id, *guild, role, kTeamOpen, {}}.Key();
  ELOG_INFO("localserver: role {} leads guild pvp team {}", role, *key);
  // After the commit, as PushTeam reads the team back from the store.
  PushTeam(id);
  return GuildPvpCode::Ok;
}

// Adds the caller to a team of its own guild. No invitation is asked for here, so a key from the
// team list is enough; Answer uses the same path for an accepted one.
GuildPvpCode ServerGuildPvp::Enter(Session& session, const std::string& key) {
  const std::uint64_t role = session.roleDbid;
  const auto guild = guilds.GuildOf(role);
  if (!guild) return Refuse("team enter", role, GuildPvpCode::NotInGuild, "not in a guild");
  const auto team = TeamByKey(key);
  if (!team) return Refuse("team enter", role, GuildPvpCode::NoTeam, "no team " + key);
  if (team->guild != *guild) return Refuse("team enter", role, GuildPvpCode::OtherGuild, "team " + key + " is another guild's");
  // Must come before the insert, where a second member row for the role would break the primary
  // key.
  if (store.TeamOf(role)) return Refuse("team enter", role, GuildPvpCode::InTeam, "already in a team");
  if (team->members.size() >= kTeamSize) return Refuse("team enter", role, GuildPvpCode::TeamFull, "team " + key + " is full");
  if (team->state != kTeamOpen) return Refuse("team enter", role, GuildPvpCode::NotOpen, "team " + key + " searches or fights");
  {
    ServerDb::Transaction tx(ctx.db);
    store.AddMember(team->id, role);
    store.DropInvites(role);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} enters guild pvp team {}", role, key);
  PushTeam(team->id);
  return GuildPvpCode::Ok;
}

// Takes a role out of its team, whether it leaves, is dismissed or its session ends. Does nothing
// for a role in no team, so callers need not check.
void ServerGuildPvp::Leave(std::uint64_t role) {
  const auto team = store.TeamOf(role);
  if (!team) return;
  // The hooks run before anything is written and see the team with the leaving role still in it.
  for (const auto& hook : onLeaving) hook(*team);
  {
    ServerDb::Transaction tx(ctx.db);
    store.RemoveMember(team->id, role);
    // The list was read before the removal and still counts the leaving role, so one entry means
    // the team is now empty and goes as well.
    if (team->members.size() <= 1) {
      store.RemoveTeam(team->id);
    } else if (team->leader == role) {
      // The longest-standing member left leads.
      for (std::uint64_t m : team->members) {
        // The list is in joining order and still names the leaving captain. With members 5, 8, 9
        // and captain 5 leaving, 5 is skipped and 8 leads; if 9 leaves, the captain stays.
        if (m == role) continue;
        store.SetLeader(team->id, m);
        break;
      }
    }
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} leaves guild pvp team {}", role, team->Key());
  // The role is named apart so that it gets the empty team while those left get the new list.
  PushTeam(team->id, role);
}

// Leaving is open to every member and ignores memberId; dismissing is for the captain.
GuildPvpCode ServerGuildPvp::Act(Session& session, std::uint32_t actionType, std::uint64_t memberId) {
  const std::uint64_t role = session.roleDbid;
  const auto team = store.TeamOf(role);
  if (!team) return Refuse("team action", role, GuildPvpCode::NoTeam, "in no team");
  if (actionType == kActionLeave) {
    Leave(role);
    return GuildPvpCode::Ok;
  }
  if (actionType != kActionDismiss) return Refuse("team action", role, GuildPvpCode::NoTarget, "unknown action");
  if (team->leader != role) return Refuse("team dismissal", role, GuildPvpCode::NotCaptain, "not the captain");
  // The captain cannot dismiss itself, it has to leave. The target must be in the captain's own
  // team, since Leave takes a role out of whatever team it is in.
  if (memberId == role || std::find(team->members.begin(), team->members.end(), memberId) == team->members.end()) {
    return Refuse("team dismissal", role, GuildPvpCode::NoTarget, "no such member");
  }
  Leave(memberId);
  return GuildPvpCode::Ok;
}

// The guild's members who are in no team. Those offline are listed too and marked so, though
// Invite refuses them.
pb::MsgConsortiaPvpTeamInviteMemberInfoRes ServerGuildPvp::Invitable(std::uint64_t role) {
  pb::MsgConsortiaPvpTeamInviteMemberInfoRes res;
  const auto guild = guilds.GuildOf(role);
  if (!guild) return res;
  for (const auto& m : guilds.Store().Members(*guild)) {
    if (m.role == role || store.TeamOf(m.role)) continue;
    auto* info = res.add_memberinfo();
    info->set_playerid(m.role);
    info->set_isonline(ctx.sessions.FindByRole(m.role) != nullptr);
    info->set_offlinetime(0);
  }
  return res;
}

// Any member of a team may invite, not the captain alone. The target must be of the same guild,
// online and in no team, and the team must have a place left.
GuildPvpCode ServerGuildPvp::Invite(Session& session, std::uint64_t target) {
  const std::uint64_t role = session.roleDbid;
  const auto guild = guilds.GuildOf(role);
  if (!guild) return Refuse("invitation", role, GuildPvpCode::NotInGuild, "not in a guild");
  const auto team = store.TeamOf(role);
  if (!team) return Refuse("invitation", role, GuildPvpCode::NoTeam, "in no team");
  if (target == role) return Refuse("invitation", role, GuildPvpCode::NoTarget, "invites itself");
  const auto targetGuild = guilds.GuildOf(target);
  if (!targetGuild || *targetGuild != *guild) {
    return Refuse("invitation", role, GuildPvpCode::OtherGuild, "role " + std::to_string(target) + " is not of the guild");
  }
  // The invitation reaches the member only as a push to its session, so without one it is refused.
  Session* to = ctx.sessions.FindByRole(target);
  if (to == nullptr) return Refuse("invitation", role, GuildPvpCode::NotOnline, "the member is not online");
  if (store.TeamOf(target)) return Refuse("invitation", role, GuildPvpCode::InTeam, "the member is in a team");
  if (team->members.size() >= kTeamSize) return Refuse("invitation", role, GuildPvpCode::TeamFull, "the team is full");
  // Stored before the notice goes out, as Answer accepts only a role with an invitation row.
  store.Invite(team->id, target);
  pb::MsgConsortiaPvpTeamInviteNotify notify;
  notify.set_teamguidkey(team->Key());
  const auto record = ctx.roles.FindByDbid(role);
  notify.set_playername(record ? record->name : "");
  to->Send(MSG_CONSORTIAPVP_TEAM_INVITE_NOTIFY, notify);
  ELOG_INFO("localserver: role {} invites role {} to guild pvp team {}", role, target, team->Key());
  return GuildPvpCode::Ok;
}

// A bad key, a team since dissolved and a missing invitation all get the same refusal.
GuildPvpCode ServerGuildPvp::Answer(Session& session, const std::string& key, std::uint32_t action) {
  const std::uint64_t role = session.roleDbid;
  const auto team = TeamByKey(key);
  if (!team || !store.Invited(team->id, role)) return Refuse("invitation answer", role, GuildPvpCode::NotInvited, "not invited to " + key);
  // Any action but accepting declines. Only this team's invitation is deleted, where joining a
  // team drops them all. An accepted one whose entry is refused, for instance because the team has
  // filled up, stays and can be answered again.
  if (action != kAnswerAccept) {
    auto lock = ctx.db.Lock();
    ServerDb::Stmt s(ctx.db, "DELETE FROM guild_pvp_invites WHERE team = ? AND role = ?");
    s.Bind(1, PvpS64(team->id)).Bind(2, PvpS64(role));
    s.Run();
    return GuildPvpCode::Ok;
  }
  // Membership may have changed since the invitation: checked again as an entry.
  return Enter(session, key);
}

// ---- the gym

const ConsortiaGymConfig* ServerGuildPvp::GymRow(std::uint32_t npcId) {
  // The row stays owned by the table; callers get a plain pointer, null for an unknown NPC.
  const auto* found = ctx.tables.Get<std::uint32_t, ConsortiaGymConfig>(kGymFile).Find(npcId);
  return found == nullptr ? nullptr : found->get();
}

// The lowest gym index in the table: rows of gyms 3, 1 and 2 give 3, then 1, and stay at 1. 0
// stands for none found yet and is the result for an empty table.
std::uint32_t ServerGuildPvp::CurrentGym() {
  std::uint32_t gym = 0;
  for (const auto& [id, row] : ctx.tables.Get<std::uint32_t, ConsortiaGymConfig>(kGymFile)) {
    if (gym == 0 || row->GymIndex < gym) gym = row->GymIndex;
  }
  return gym;
}

// Every NPC of the current gym with the role's points on it, including those it never beat.
pb::MsgConsortiaGymInfoSync ServerGuildPvp::GymInfo(std::uint64_t role) {
  pb::MsgConsortiaGymInfoSync sync;
  const std::uint32_t gym = CurrentGym();
  sync.set_curgymindex(gym);
  const auto points = store.GymPoints(role, gym);
  std::vector<std::uint32_t> npcs;
  for (const auto& [id, row] : ctx.tables.Get<std::uint32_t, ConsortiaGymConfig>(kGymFile)) {
    if (row->GymIndex == gym) npcs.push_back(row->ID);
  }
  // Sorted by id, so the list does not depend on the order in which the table is walked.
  std::sort(npcs.begin(), npcs.end());
  for (std::uint32_t npc : npcs) {
    auto* info = sync.add_npcinfo();
    info->set_npcid(npc);
    std::uint32_t held = 0;
    // At most one entry matches, as points are unique per role, gym and NPC. With 30 points on NPC
    // 11 alone, NPCs 11 and 12 are sent as 30 and 0.
    for (const auto& [n, p] : points) held = n == npc ? p : held;
    info->set_point(held);
  }
  return sync;
}

// Each guild member's points in the gym asked for, which need not be the current one, highest
// first. Outside a guild the answer holds only the gym index.
pb::MsgConsortiaGymMemberPointRes ServerGuildPvp::MemberPoints(std::uint64_t role, std::uint32_t gym) {
  pb::MsgConsortiaGymMemberPointRes res;
  res.set_gymindex(gym);
  const auto guild = guilds.GuildOf(role);
  if (!guild) return res;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> rows;  // member, points
  for (const auto& m : guilds.Store().Members(*guild)) {
    // Summed in 64 bits because each NPC's points may reach the 32-bit limit; two such rows give
    // 8589934590, which is cut to 4294967295 when sent.
    std::uint64_t total = 0;
    for (const auto& [npc, p] : store.GymPoints(m.role, gym)) total += p;
    rows.emplace_back(m.role, total);
  }
  // Members in joining order first, so equal points keep it.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  for (const auto& [member, total] : rows) {
    auto* item = res.add_memberpoint();
    item->set_memberid(member);
    item->set_addpoint(static_cast<std::uint32_t>(std::min<std::uint64_t>(total, 0xFFFFFFFFull)));
  }
  return res;
}

// Begins a battle of the member's team against one NPC of the current gym. Nothing is stored here:
// points come in OnGymEnd, after a win.
GuildPvpCode ServerGuildPvp::StartGymBattle(Session& session, std::uint32_t npcId) {
  const std::uint64_t role = session.roleDbid;
  if (!guilds.GuildOf(role)) return Refuse("gym battle", role, GuildPvpCode::NotInGuild, "not in a guild");
  const ConsortiaGymConfig* row = GymRow(npcId);
  if (row == nullptr || row->GymIndex != CurrentGym()) {
    return Refuse("gym battle", role, GuildPvpCode::NoGymNpc, "no guild gym NPC " + std::to_string(npcId));
  }
  if (road == nullptr || !road->startNpc) return Refuse("gym battle", role, GuildPvpCode::BattleRefused, "no referee");
  NpcBattle battle;
  battle.roomType = kGymRoomType;
  battle.npcCfgId = npcId;
  for (const StoredPet& p : pets.Store().List(role, PetStore::kTeam)) {
    // Eggs can stand in the team but cannot fight; a team of eggs alone is refused below.
    if (!p.info.isegg()) battle.team.push_back(p.info);
  }
  // May give no pet, which leaves the NPC's side empty and has the battle refused.
  if (auto pet = MakeNpcPet(ctx, pets, role, row->NpcPetFightInfoCfg)) battle.npcPets.push_back(std::move(*pet));
  if (battle.team.empty() || battle.npcPets.empty()) return Refuse("gym battle", role, GuildPvpCode::BattleRefused, "no pets to fight with");
  // A returned value is the reason the referee refused; an empty one means the battle has begun.
  if (auto why = road->startNpc(session, battle)) return Refuse("gym battle", role, GuildPvpCode::BattleRefused, *why);
  ELOG_INFO("localserver: role {} fights guild gym NPC {}", role, npcId);
  return GuildPvpCode::Ok;
}

// Records the points of a won battle at once and returns the push for the caller to run later; an
// empty function when there is nothing to send.
std::function<void()> ServerGuildPvp::OnGymEnd(Session& session, const NpcBattleEnd& end) {
  const std::uint64_t role = session.roleDbid;
  const ConsortiaGymConfig* row = GymRow(end.npcCfgId);
  // Asked again at the end, since the member may have left its guild while it fought.
  if (!end.won || row == nullptr || !guilds.GuildOf(role)) return {};
  store.AddGymPoints(role, row->GymIndex, row->ID, row->WinPoint);
  ELOG_INFO("localserver: role {} earns {} guild gym points on NPC {}", role, row->WinPoint, row->ID);
  return [this, role] {
    // The session is looked up by role when this runs instead of being captured, as the player may
    // have gone by then.
    if (Session* s = ctx.sessions.FindByRole(role)) s->Send(MSG_CONSORTIAGYM_INFO_SYNC, GymInfo(role));
  };
}

// ---- registration

ServerGuildPvp& RegisterGuildPvpFeature(ServerContext& ctx, ServerGuilds& guilds, ServerPets& pets, BattleRoad& road) {
  ctx.tables.Declare<uint32_t, ConsortiaGymConfig>(ServerGuildPvp::kGymFile);
  GuildPvpStore::AddMigrations(ctx.db);
  // The hooks and handlers below hold this reference, so the object must live as long as they can
  // be called.
  auto& pvp = ctx.Keep<ServerGuildPvp>(ctx, guilds, pets);
  // Until this is set, StartGymBattle refuses each battle.
  pvp.road = &road;
  // The store is migrated after registration: the last run's teams go with the first session.
  ctx.onVerified.push_back([&pvp](Session&) { pvp.ClearLastRun(); });
  // Filed under the room type StartGymBattle gives its battles; if the two differed, a win would
  // earn no points.
  road.onNpcEnd[ServerGuildPvp::kGymRoomType] = [&pvp](Session& s, const NpcBattleEnd& end) { return pvp.OnGymEnd(s, end); };
  ctx.onLeave.push_back([&pvp](Session& s) {
    // A session can end before it has a role; then there is no team to leave.
    if (s.roleDbid != 0) pvp.Leave(s.roleDbid);
  });
  guilds.onMemberEntered.push_back([&pvp](Session& s, std::uint64_t) { s.Send(MSG_CONSORTIAGYM_INFO_SYNC, pvp.GymInfo(s.roleDbid)); });
  auto code = [](GuildPvpCode c) { return static_cast<std::uint32_t>(c); };
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgConsortiaPvpTeamListInfoReq>(
      L::Gate, MSG_CONSORTIAPVP_TEAM_LISTINFO_REQ, Needs::InWorld,
      [&pvp](Session& s, const pb::MsgConsortiaPvpTeamListInfoReq&) { s.Send(MSG_CONSORTIAPVP_TEAM_LISTINFO_RES, pvp.List(s.roleDbid)); });
  ctx.handlers.Handle<pb::MsgConsortiaPvpTeamCreateReq>(L::Gate, MSG_CONSORTIAPVP_TEAM_CREATE_REQ, Needs::InWorld,
                                                        [&pvp](Session& s, const pb::MsgConsortiaPvpTeamCreateReq&) {
                                                          std::string key;
                                                          // The returned code is not sent: a refusal shows as
                                                          // the empty key Create leaves behind.
                                                          pvp.Create(s, &key);
                                                          pb::MsgConsortiaPvpTeamCreateRes res;
                                                          res.set_teamguidkey(key);
                                                          s.Send(MSG_CONSORTIAPVP_TEAM_CREATE_RES, res);
                                                        });
  ctx.handlers.Handle<pb::MsgConsortiaPvpTeamEnterReq>(L::Gate, MSG_CONSORTIAPVP_TEAM_ENTER_REQ, Needs::InWorld,
                                                       [&pvp, code](Session& s, const pb::MsgConsortiaPvpTeamEnterReq& r) {
                                                         pb::MsgConsortiaPvpTeamEnterRes res;
                                                         // The key is sent back as asked, even when refused;
                                                         // the error code alone tells the result.
                                                         res.set_teamguidkey(r.teamguidkey());
                                                         res.set_errorcode(code(pvp.Enter(s, r.teamguidkey())));
                                                         s.Send(MSG_CONSORTIAPVP_TEAM_ENTER_RES, res);
                                                       });
  ctx.handlers.Handle<pb::MsgConsortiaPvpTeamActionReq>(L::Gate, MSG_CONSORTIAPVP_TEAM_ACTION_REQ, Needs::InWorld,
                                                        [&pvp, code](Session& s, const pb::MsgConsortiaPvpTeamActionReq& r) {
                                                          pb::MsgConsortiaPvpTeamActionRes res;
                                                          res.set_actiontype(r.actiontype());
                                                          res.set_errorcode(code(pvp.Act(s, r.actiontype(), r.memberid())));
                                                          s.Send(MSG_CONSORTIAPVP_TEAM_ACTION_RES, res);
                                                        });
  ctx.handlers.Handle<pb::MsgConsortiaPvpTeamInviteMemberInfoReq>(
      L::Gate, MSG_CONSORTIAPVP_TEAM_INVITE_MEMBERINFO_REQ, Needs::InWorld,
      [&pvp](Session& s, const pb::MsgConsortiaPvpTeamInviteMemberInfoReq&) {
        s.Send(MSG_CONSORTIAPVP_TEAM_INVITE_MEMBERINFO_RES, pvp.Invitable(s.roleDbid));
      });
  ctx.handlers.Handle<pb::MsgConsortiaPvpTeamInviteReq>(L::Gate, MSG_CONSORTIAPVP_TEAM_INVITE_REQ, Needs::InWorld,
                                                        [&pvp, code](Session& s, const pb::MsgConsortiaPvpTeamInviteReq& r) {
                                                          pb::MsgConsortiaPvpTeamInviteRes res;
                                                          res.set_memberid(r.memberid());
                                                          res.set_errorcode(code(pvp.Invite(s, r.memberid())));
                                                          s.Send(MSG_CONSORTIAPVP_TEAM_INVITE_RES, res);
                                                        });
  ctx.handlers.Handle<pb::MsgConsortiaPvpTeamInviteResponseReq>(
      L::Gate, MSG_CONSORTIAPVP_TEAM_INVITE_RESPONSE_REQ, Needs::InWorld,
      [&pvp, code](Session& s, const pb::MsgConsortiaPvpTeamInviteResponseReq& r) {
        pb::MsgConsortiaPvpTeamInviteResponseRes res;
        res.set_teamguidkey(r.teamguidkey());
        res.set_action(r.action());
        res.set_errorcode(code(pvp.Answer(s, r.teamguidkey(), r.action())));
        s.Send(MSG_CONSORTIAPVP_TEAM_INVITE_RESPONSE_RES, res);
      });
  // The gym.
  ctx.handlers.Handle<pb::MsgConsortiaGymMemberPointReq>(
      L::Gate, MSG_CONSORTIAGYM_MEMBERPOINT_REQ, Needs::InWorld, [&pvp](Session& s, const pb::MsgConsortiaGymMemberPointReq& r) {
        s.Send(MSG_CONSORTIAGYM_MEMBERPOINT_RES, pvp.MemberPoints(s.roleDbid, r.gymindex()));
      });
  ctx.handlers.Handle<pb::MsgConsortiaGymBattleReq>(L::Gate, MSG_CONSORTIAGYM_BATTLE_REQ, Needs::InWorld,
                                                    [&pvp, code](Session& s, const pb::MsgConsortiaGymBattleReq& r) {
                                                      pb::MsgConsortiaGymBattleRes res;
                                                      res.set_errorcode(code(pvp.StartGymBattle(s, r.npcid())));
                                                      res.set_npcid(r.npcid());
                                                      // Only sent back: the battle type the client names
                                                      // has no effect on the battle begun.
                                                      res.set_battletype(r.battletype());
                                                      s.Send(MSG_CONSORTIAGYM_BATTLE_RES, res);
                                                    });
  return pvp;
}
