#include "tools/localserver/core/guild/guild_feature.h"

#include <algorithm>

#include "config/tables/text_config.h"
#include "core/util/utf8.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/pets/pets_feature.h"

namespace {

using Stmt = ServerDb::Stmt;

std::int64_t I(std::uint64_t v) { return static_cast<std::int64_t>(v); }
std::uint32_t U(std::int64_t v) { return static_cast<std::uint32_t>(v); }

GuildRow ReadGuild(const Stmt& s) {
  GuildRow g;
  g.id = static_cast<std::uint64_t>(s.Int(0));
  g.name = s.Text(1);
  g.describe = s.Text(2);
  g.icon = U(s.Int(3));
  g.enterType = U(s.Int(4));
  g.enterLevel = U(s.Int(5));
  g.level = U(s.Int(6));
  g.exp = U(s.Int(7));
  g.style = U(s.Int(8));
  g.created = U(s.Int(9));
  return g;
}

GuildMemberRow ReadMember(const Stmt& s) {
  return GuildMemberRow{static_cast<std::uint64_t>(s.Int(0)), static_cast<std::uint64_t>(s.Int(1)), U(s.Int(2)),
                        U(s.Int(3)), U(s.Int(4))};
}

GuildApplicationRow ReadApplication(const Stmt& s) {
  return GuildApplicationRow{static_cast<std::uint64_t>(s.Int(0)), static_cast<std::uint64_t>(s.Int(1)),
                             static_cast<std::uint64_t>(s.Int(2)), s.Text(3), U(s.Int(4))};
}

constexpr const char* kGuildColumns =
    "SELECT id, name, describe, icon, enter_type, enter_level, level, exp, style, created FROM guilds";
constexpr const char* kMemberColumns = "SELECT role, guild, duty, joined, donations FROM guild_members";
constexpr const char* kApplicationColumns = "SELECT id, guild, role, join_string, time FROM guild_applications";

std::string Sql(const char* head, const char* tail) { return std::string(head) + " " + tail; }

}  // namespace

// The applicant and the time of the application: what the applications push shows of it, so a
// handler names the application it saw and a newer one is not answered by mistake.
std::string GuildApplicationRow::Key() const { return std::to_string(role) + ":" + std::to_string(time); }

namespace {

}  // namespace

void GuildStore::AddMigrations(ServerDb& db) {
  db.AddMigration("guild", 1,
                  "CREATE TABLE IF NOT EXISTS guilds ("
                  " id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE COLLATE NOCASE,"
                  " describe TEXT NOT NULL, icon INTEGER NOT NULL, enter_type INTEGER NOT NULL,"
                  " enter_level INTEGER NOT NULL, level INTEGER NOT NULL, exp INTEGER NOT NULL,"
                  " style INTEGER NOT NULL, created INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS guild_members ("
                  " role INTEGER PRIMARY KEY, guild INTEGER NOT NULL, duty INTEGER NOT NULL,"
                  " joined INTEGER NOT NULL, donations INTEGER NOT NULL);"
                  "CREATE INDEX IF NOT EXISTS guild_members_by_guild ON guild_members (guild);"
                  "CREATE TABLE IF NOT EXISTS guild_applications ("
                  " id INTEGER PRIMARY KEY AUTOINCREMENT, guild INTEGER NOT NULL, role INTEGER NOT NULL,"
                  " join_string TEXT NOT NULL, time INTEGER NOT NULL, UNIQUE (guild, role));"
                  "CREATE TABLE IF NOT EXISTS guild_roles ("
                  " role INTEGER PRIMARY KEY, last_dissolve INTEGER NOT NULL);");
  db.AddMigration("guild", 2,
                  "CREATE TABLE IF NOT EXISTS guild_chat ("
                  " id INTEGER PRIMARY KEY AUTOINCREMENT, guild INTEGER NOT NULL, type INTEGER NOT NULL,"
                  " player INTEGER NOT NULL, param1 TEXT NOT NULL, param2 TEXT NOT NULL, param3 TEXT NOT NULL,"
                  " time INTEGER NOT NULL);"
                  "CREATE INDEX IF NOT EXISTS guild_chat_by_guild ON guild_chat (guild, id);"
                  "CREATE TABLE IF NOT EXISTS guild_demo (id INTEGER PRIMARY KEY CHECK (id = 1));");
  // Invitations of their own: an application's text never stands for one.
  db.AddMigration("guild", 3,
                  "CREATE TABLE IF NOT EXISTS guild_invitations ("
                  " guild INTEGER NOT NULL, role INTEGER NOT NULL, inviter INTEGER NOT NULL, time INTEGER NOT NULL,"
                  " PRIMARY KEY (guild, role));");
}

std::optional<GuildRow> GuildStore::Guild(std::uint64_t id) {
  auto lock = db.Lock();
  Stmt s(db, Sql(kGuildColumns, "WHERE id = ?").c_str());
  s.Bind(1, I(id));
  if (!s.Step()) return std::nullopt;
  return ReadGuild(s);
}

std::optional<std::uint64_t> GuildStore::AddGuild(const GuildRow& g) {
  auto lock = db.Lock();
  Stmt s(db,
         "INSERT INTO guilds (name, describe, icon, enter_type, enter_level, level, exp, style, created)"
         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  s.Bind(1, g.name).Bind(2, g.describe).Bind(3, I(g.icon)).Bind(4, I(g.enterType)).Bind(5, I(g.enterLevel));
  s.Bind(6, I(g.level)).Bind(7, I(g.exp)).Bind(8, I(g.style)).Bind(9, I(g.created));
  if (!s.Run()) return std::nullopt;
  return static_cast<std::uint64_t>(db.LastInsertId());
}

void GuildStore::RemoveGuild(std::uint64_t id) {
  auto lock = db.Lock();
  for (const char* sql : {"DELETE FROM guild_members WHERE guild = ?", "DELETE FROM guild_applications WHERE guild = ?",
                          "DELETE FROM guild_invitations WHERE guild = ?", "DELETE FROM guild_chat WHERE guild = ?",
                          "DELETE FROM guilds WHERE id = ?"}) {
    Stmt s(db, sql);
    s.Bind(1, I(id));
    s.Run();
  }
}

std::optional<GuildMemberRow> GuildStore::Member(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, Sql(kMemberColumns, "WHERE role = ?").c_str());
  s.Bind(1, I(role));
  if (!s.Step()) return std::nullopt;
  return ReadMember(s);
}

std::vector<GuildMemberRow> GuildStore::Members(std::uint64_t guild) {
  auto lock = db.Lock();
  Stmt s(db, Sql(kMemberColumns, "WHERE guild = ? ORDER BY duty, joined, role").c_str());
  s.Bind(1, I(guild));
  std::vector<GuildMemberRow> out;
  while (s.Step()) out.push_back(ReadMember(s));
  return out;
}

void GuildStore::PutMember(const GuildMemberRow& m) {
  auto lock = db.Lock();
  Stmt s(db,
         "INSERT INTO guild_members (role, guild, duty, joined, donations) VALUES (?, ?, ?, ?, ?)"
         " ON CONFLICT(role) DO UPDATE SET guild = excluded.guild, duty = excluded.duty,"
         " joined = excluded.joined, donations = excluded.donations");
  s.Bind(1, I(m.role)).Bind(2, I(m.guild)).Bind(3, I(m.duty)).Bind(4, I(m.joined)).Bind(5, I(m.donations));
  s.Run();
}

void GuildStore::RemoveMember(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM guild_members WHERE role = ?");
  s.Bind(1, I(role));
  s.Run();
}

std::vector<GuildApplicationRow> GuildStore::Applications(std::uint64_t guild) {
  auto lock = db.Lock();
  Stmt s(db, Sql(kApplicationColumns, "WHERE guild = ? ORDER BY id").c_str());
  s.Bind(1, I(guild));
  std::vector<GuildApplicationRow> out;
  while (s.Step()) out.push_back(ReadApplication(s));
  return out;
}

std::optional<GuildApplicationRow> GuildStore::Application(std::uint64_t guild, std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, Sql(kApplicationColumns, "WHERE guild = ? AND role = ?").c_str());
  s.Bind(1, I(guild)).Bind(2, I(role));
  if (!s.Step()) return std::nullopt;
  return ReadApplication(s);
}

std::uint64_t GuildStore::AddApplication(const GuildApplicationRow& a) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT INTO guild_applications (guild, role, join_string, time) VALUES (?, ?, ?, ?)");
  s.Bind(1, I(a.guild)).Bind(2, I(a.role)).Bind(3, a.joinString).Bind(4, I(a.time));
  if (!s.Run()) return 0;
  return static_cast<std::uint64_t>(db.LastInsertId());
}

void GuildStore::RemoveApplication(std::uint64_t id) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM guild_applications WHERE id = ?");
  s.Bind(1, I(id));
  s.Run();
}

void GuildStore::RemoveApplicationsOf(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM guild_applications WHERE role = ?");
  s.Bind(1, I(role));
  s.Run();
}

void GuildStore::RemoveApplicationsTo(std::uint64_t guild) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM guild_applications WHERE guild = ?");
  s.Bind(1, I(guild));
  s.Run();
}

namespace {

GuildInvitationRow ReadInvitation(const Stmt& s) {
  return GuildInvitationRow{static_cast<std::uint64_t>(s.Int(0)), static_cast<std::uint64_t>(s.Int(1)),
                            static_cast<std::uint64_t>(s.Int(2)), U(s.Int(3))};
}

constexpr const char* kInvitationColumns = "SELECT guild, role, inviter, time FROM guild_invitations";

}  // namespace

std::optional<GuildInvitationRow> GuildStore::Invitation(std::uint64_t guild, std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, Sql(kInvitationColumns, "WHERE guild = ? AND role = ?").c_str());
  s.Bind(1, I(guild)).Bind(2, I(role));
  if (!s.Step()) return std::nullopt;
  return ReadInvitation(s);
}

std::vector<GuildInvitationRow> GuildStore::InvitationsOf(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, Sql(kInvitationColumns, "WHERE role = ? ORDER BY time, guild").c_str());
  s.Bind(1, I(role));
  std::vector<GuildInvitationRow> out;
  while (s.Step()) out.push_back(ReadInvitation(s));
  return out;
}

void GuildStore::AddInvitation(const GuildInvitationRow& row) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT OR IGNORE INTO guild_invitations (guild, role, inviter, time) VALUES (?, ?, ?, ?)");
  s.Bind(1, I(row.guild)).Bind(2, I(row.role)).Bind(3, I(row.inviter)).Bind(4, I(row.time));
  s.Run();
}

void GuildStore::RemoveInvitationsOf(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM guild_invitations WHERE role = ?");
  s.Bind(1, I(role));
  s.Run();
}

std::uint32_t GuildStore::LastDissolve(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT last_dissolve FROM guild_roles WHERE role = ?");
  s.Bind(1, I(role));
  return s.Step() ? U(s.Int(0)) : 0u;
}

void GuildStore::SetLastDissolve(std::uint64_t role, std::uint32_t time) {
  auto lock = db.Lock();
  Stmt s(db,
         "INSERT INTO guild_roles (role, last_dissolve) VALUES (?, ?)"
         " ON CONFLICT(role) DO UPDATE SET last_dissolve = excluded.last_dissolve");
  s.Bind(1, I(role)).Bind(2, I(time));
  s.Run();
}

std::vector<GuildRow> GuildStore::Guilds() {
  auto lock = db.Lock();
  Stmt s(db, Sql(kGuildColumns, "ORDER BY id").c_str());
  std::vector<GuildRow> out;
  while (s.Step()) out.push_back(ReadGuild(s));
  return out;
}

void GuildStore::PutGuild(const GuildRow& g) {
  auto lock = db.Lock();
  Stmt s(db,
         "UPDATE guilds SET describe = ?, icon = ?, enter_type = ?, enter_level = ?, level = ?, exp = ?, style = ?"
         " WHERE id = ?");
  s.Bind(1, g.describe).Bind(2, I(g.icon)).Bind(3, I(g.enterType)).Bind(4, I(g.enterLevel)).Bind(5, I(g.level));
  s.Bind(6, I(g.exp)).Bind(7, I(g.style)).Bind(8, I(g.id));
  s.Run();
}

GuildChatRow GuildStore::AddChat(GuildChatRow row, std::size_t keep) {
  auto lock = db.Lock();
  {
    Stmt s(db,
           "INSERT INTO guild_chat (guild, type, player, param1, param2, param3, time) VALUES (?, ?, ?, ?, ?, ?, ?)");
    s.Bind(1, I(row.guild)).Bind(2, I(row.type)).Bind(3, I(row.player)).Bind(4, row.param1).Bind(5, row.param2);
    s.Bind(6, row.param3).Bind(7, I(row.time));
    s.Run();
  }
  // The row id is unique for the data folder's life, so a key never names two entries.
  row.key = std::to_string(row.guild) + "-" + std::to_string(db.LastInsertId());
  Stmt trim(db,
            "DELETE FROM guild_chat WHERE guild = ? AND id NOT IN"
            " (SELECT id FROM guild_chat WHERE guild = ? ORDER BY id DESC LIMIT ?)");
  trim.Bind(1, I(row.guild)).Bind(2, I(row.guild)).Bind(3, static_cast<std::int64_t>(keep));
  trim.Run();
  return row;
}

std::vector<GuildChatRow> GuildStore::Chat(std::uint64_t guild) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT id, guild, type, player, param1, param2, param3, time FROM guild_chat WHERE guild = ? ORDER BY id");
  s.Bind(1, I(guild));
  std::vector<GuildChatRow> out;
  while (s.Step()) {
    GuildChatRow r;
    r.guild = static_cast<std::uint64_t>(s.Int(1));
    r.key = std::to_string(r.guild) + "-" + std::to_string(s.Int(0));
    r.type = U(s.Int(2));
    r.player = static_cast<std::uint64_t>(s.Int(3));
    r.param1 = s.Text(4);
    r.param2 = s.Text(5);
    r.param3 = s.Text(6);
    r.time = U(s.Int(7));
    out.push_back(std::move(r));
  }
  return out;
}

bool GuildStore::DemoGuildsMade() {
  auto lock = db.Lock();
  Stmt s(db, "SELECT id FROM guild_demo");
  return s.Step();
}

void GuildStore::SetDemoGuildsMade() {
  auto lock = db.Lock();
  Stmt s(db, "INSERT OR IGNORE INTO guild_demo (id) VALUES (1)");
  s.Run();
}

// ---- the rules

std::optional<std::uint64_t> ServerGuilds::GuildOf(std::uint64_t role) {
  const auto member = store.Member(role);
  if (!member) return std::nullopt;
  return member->guild;
}

std::shared_ptr<const ConsortiaDutyConfig> ServerGuilds::Duty(std::uint32_t id) {
  const auto* duties = ctx.tables.TryGet<uint32_t, ConsortiaDutyConfig>(ConsortiaDutyTool::FILE_NAME, "guilds");
  const auto* row = duties != nullptr ? duties->Find(id) : nullptr;
  return row != nullptr ? *row : nullptr;
}

std::optional<ServerGuilds::Actor> ServerGuilds::ActorOf(std::uint64_t role) {
  auto member = store.Member(role);
  if (!member) return std::nullopt;
  auto duty = Duty(member->duty);
  if (duty == nullptr) return std::nullopt;
  return Actor{*member, std::move(duty)};
}

std::uint32_t ServerGuilds::ConstValue(const char* key, std::uint32_t fallback) {
  const ConstValueConfig* row = ctx.tables.Find<std::string, ConstValueConfig>("ConstValue", key, "guilds");
  return row != nullptr ? row->GetUIntValue() : fallback;
}

std::uint32_t ServerGuilds::Capacity(std::uint32_t level) {
  return ConstValue("ConsortiaMemberBase", 20) + ConstValue("ConsortiaMemberPerLevel", 5) * (std::max(level, 1u) - 1u);
}

std::optional<std::string> ServerGuilds::NameRefusal(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameBytes || !Utf8::IsValid(name)) return "the name is empty, too long or not UTF-8";
  const auto* forbidden = ctx.tables.TryGet<std::string, ForbiddenTextConfig>("ForbiddenText", "guilds");
  if (forbidden == nullptr) return std::nullopt;
  for (const auto& [key, row] : *forbidden) {
    const std::string& text = row->ID ? *row->ID : key;
    if (!text.empty() && name.find(text) != std::string::npos) return "the name holds a forbidden text";
  }
  return std::nullopt;
}

std::uint32_t ServerGuilds::GuildLevel(std::uint64_t role) {
  const auto member = store.Member(role);
  const auto guild = member ? store.Guild(member->guild) : std::nullopt;
  return guild ? guild->level : 0u;
}

GuildCode ServerGuilds::Create(Session& session, const std::string& name, std::uint32_t icon, const std::string& describe,
                               std::uint32_t enterType, std::uint32_t enterLevel, std::uint64_t* created) {
  const std::uint64_t role = session.roleDbid;
  if (store.Member(role)) return Refuse("create", role, GuildCode::InGuild, "the role is in a guild");
  if (const auto why = NameRefusal(name)) {
    const bool forbidden = why->find("forbidden") != std::string::npos;
    return Refuse("create", role, forbidden ? GuildCode::ForbiddenName : GuildCode::BadName, why->c_str());
  }
  if (describe.size() > ConstValue("ConsortiaDescribeMaxBytes", 120) || !Utf8::IsValid(describe)) {
    return Refuse("create", role, GuildCode::BadDescribe, "the description is too long or not UTF-8");
  }
  if (enterType != kEnterOpen && enterType != kEnterByApplication) {
    return Refuse("create", role, GuildCode::BadEnterType, "no such entry type");
  }
  std::optional<std::uint64_t> id;
  {
    ServerDb::Transaction tx(ctx.db);
    GuildRow row{0, name, describe, icon, enterType, enterLevel, 1, 0, 0, ctx.clock.Now()};
    id = store.AddGuild(row);
    if (!id) return Refuse("create", role, GuildCode::NameTaken, "the name is taken");
    store.PutMember(GuildMemberRow{role, *id, ConsortiaDutyTool::kChairman, ctx.clock.Now(), 0});
    store.RemoveApplicationsOf(role);
    store.RemoveInvitationsOf(role);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} founded guild {} \"{}\"", role, *id, name);
  *created = *id;
  PushStanding(role);
  PushBaseInfo(*id);
  PushMembers(role, *id);
  // The founder enters the guild as a joining member does.
  for (const auto& hook : onMemberEntered) hook(session, *id);
  return GuildCode::Ok;
}

GuildCode ServerGuilds::Dissolve(Session& session) {
  const std::uint64_t role = session.roleDbid;
  const auto actor = ActorOf(role);
  if (!actor) return Refuse("dissolve", role, GuildCode::NotInGuild, "the role is in no guild");
  if (!actor->duty->Dissolve) return Refuse("dissolve", role, GuildCode::NoRight, "the office may not dissolve");
  const std::uint64_t guild = actor->member.guild;
  const auto members = store.Members(guild);
  {
    ServerDb::Transaction tx(ctx.db);
    store.RemoveGuild(guild);
    store.SetLastDissolve(role, ctx.clock.Now());
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} dissolved guild {}", role, guild);
  for (const auto& m : members) {
    Session* s = ctx.sessions.FindByRole(m.role);
    if (s == nullptr) continue;
    pb::MsgConsortiaDeleteMemberSync left;
    left.set_playerid(m.role);
    left.set_type(kLeftByDissolution);
    s->Send(MSG_CONSORTIA_DELETE_MEMBER_SYNC, left);
    PushStanding(m.role);
  }
  for (const auto& m : members) {
    for (const auto& hook : onMemberLeft) hook(m.role, guild);
  }
  return GuildCode::Ok;
}

GuildCode ServerGuilds::Join(Session& session, std::uint64_t guildId, const std::string& joinString) {
  const std::uint64_t role = session.roleDbid;
  if (store.Member(role)) return Refuse("join", role, GuildCode::InGuild, "the role is in a guild");
  const auto guild = store.Guild(guildId);
  if (!guild) return Refuse("join", role, GuildCode::NoGuild, "no such guild");
  const auto level = ctx.roles.Level(role);
  if (!level || level->first < guild->enterLevel) return Refuse("join", role, GuildCode::LevelTooLow, "below the entry level");
  if (store.Members(guildId).size() >= Capacity(guild->level)) return Refuse("join", role, GuildCode::Full, "the guild is full");
  // An invitation lets the invitee in whatever the guild's entry type; the join's text is only
  // an applicant's message.
  if (guild->enterType == kEnterOpen || store.Invitation(guildId, role)) {
    AddMember(guildId, role, ConsortiaDutyTool::kMember);
    return GuildCode::Ok;
  }
  if (joinString.size() > ConstValue("ConsortiaDescribeMaxBytes", 120) || !Utf8::IsValid(joinString)) {
    return Refuse("join", role, GuildCode::BadDescribe, "the message is too long or not UTF-8");
  }
  if (store.Application(guildId, role)) return Refuse("join", role, GuildCode::AlreadyApplied, "an application is open already");
  store.AddApplication(GuildApplicationRow{0, guildId, role, joinString, ctx.clock.Now()});
  ELOG_INFO("localserver: role {} applied to guild {}", role, guildId);
  PushApplications(guildId);
  return GuildCode::Applied;
}

GuildCode ServerGuilds::Quit(Session& session) {
  const std::uint64_t role = session.roleDbid;
  const auto actor = ActorOf(role);
  if (!actor) return Refuse("quit", role, GuildCode::NotInGuild, "the role is in no guild");
  const std::uint64_t guild = actor->member.guild;
  const bool alone = store.Members(guild).size() == 1;
  if (actor->member.duty == ConsortiaDutyTool::kChairman && !alone) {
    return Refuse("quit", role, GuildCode::ChairmanStays, "the chairman leaves no chairman behind");
  }
  {
    ServerDb::Transaction tx(ctx.db);
    if (alone) {
      store.RemoveGuild(guild);
    } else {
      store.RemoveMember(role);
    }
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} left guild {}", role, guild);
  TellLeft(guild, role, kLeftByQuit);
  PushStanding(role);
  PushBaseInfo(guild);
  return GuildCode::Ok;
}

GuildCode ServerGuilds::Invite(Session& session, std::uint64_t target) {
  const std::uint64_t role = session.roleDbid;
  const auto actor = ActorOf(role);
  if (!actor) return Refuse("invite", role, GuildCode::NotInGuild, "the role is in no guild");
  if (!actor->duty->Invite) return Refuse("invite", role, GuildCode::NoRight, "the office may not invite");
  if (!ctx.roles.FindByDbid(target)) return Refuse("invite", role, GuildCode::NoTarget, "no such role");
  if (store.Member(target)) return Refuse("invite", role, GuildCode::TargetInGuild, "the role is in a guild");
  const auto guild = store.Guild(actor->member.guild);
  if (store.Members(guild->id).size() >= Capacity(guild->level)) return Refuse("invite", role, GuildCode::Full, "the guild is full");
  // The invitee is asked, not added: the invitation waits, apart from the applications no officer
  // may accept, until the invitee sends its own join request to the guild. Invited again, it is
  // told again.
  if (!store.Invitation(guild->id, target)) {
    store.AddInvitation(GuildInvitationRow{guild->id, target, role, ctx.clock.Now()});
    ELOG_INFO("localserver: role {} invited role {} to guild {}", role, target, guild->id);
  }
  const auto invitation = store.Invitation(guild->id, target);
  if (Session* invitee = ctx.sessions.FindByRole(target); invitee != nullptr && invitation) TellInvited(*invitee, *invitation);
  return GuildCode::Ok;
}

GuildCode ServerGuilds::Accept(Session& session, std::uint64_t applicant, const std::string& key) {
  const std::uint64_t role = session.roleDbid;
  const auto actor = ActorOf(role);
  if (!actor) return Refuse("accept", role, GuildCode::NotInGuild, "the role is in no guild");
  if (!actor->duty->Accept) return Refuse("accept", role, GuildCode::NoRight, "the office may not accept");
  const std::uint64_t guild = actor->member.guild;
  const auto app = store.Application(guild, applicant);
  if (!app || app->Key() != key) return Refuse("accept", role, GuildCode::NoApplication, "no such open application");
  if (store.Member(applicant)) return Refuse("accept", role, GuildCode::TargetInGuild, "the applicant is in a guild");
  const auto row = store.Guild(guild);
  if (store.Members(guild).size() >= Capacity(row->level)) return Refuse("accept", role, GuildCode::Full, "the guild is full");
  AddMember(guild, applicant, ConsortiaDutyTool::kMember);
  TellApplicationHandled(role, *app, kApplicationAccepted);
  return GuildCode::Ok;
}

GuildCode ServerGuilds::Reject(Session& session, std::uint64_t applicant, const std::string& key) {
  const std::uint64_t role = session.roleDbid;
  const auto actor = ActorOf(role);
  if (!actor) return Refuse("reject", role, GuildCode::NotInGuild, "the role is in no guild");
  if (!actor->duty->Accept) return Refuse("reject", role, GuildCode::NoRight, "the office may not answer applications");
  const std::uint64_t guild = actor->member.guild;
  const auto app = store.Application(guild, applicant);
  if (!app || app->Key() != key) return Refuse("reject", role, GuildCode::NoApplication, "no such open application");
  store.RemoveApplication(app->id);
  TellApplicationHandled(role, *app, kApplicationRejected);
  PushApplications(guild);
  return GuildCode::Ok;
}

GuildCode ServerGuilds::RejectAll(Session& session) {
  const std::uint64_t role = session.roleDbid;
  const auto actor = ActorOf(role);
  if (!actor) return Refuse("reject all", role, GuildCode::NotInGuild, "the role is in no guild");
  if (!actor->duty->Accept) return Refuse("reject all", role, GuildCode::NoRight, "the office may not answer applications");
  const std::uint64_t guild = actor->member.guild;
  const auto apps = store.Applications(guild);
  store.RemoveApplicationsTo(guild);
  for (const auto& app : apps) TellApplicationHandled(role, app, kApplicationRejected);
  PushApplications(guild);
  return GuildCode::Ok;
}

GuildCode ServerGuilds::Dismiss(Session& session, std::uint64_t target) {
  const std::uint64_t role = session.roleDbid;
  const auto actor = ActorOf(role);
  if (!actor) return Refuse("dismissal", role, GuildCode::NotInGuild, "the role is in no guild");
  if (!actor->duty->Dismiss) return Refuse("dismissal", role, GuildCode::NoRight, "the office may not dismiss");
  const auto other = store.Member(target);
  if (!other || other->guild != actor->member.guild) return Refuse("dismissal", role, GuildCode::NoTarget, "not a member of the guild");
  if (other->duty <= actor->member.duty) return Refuse("dismissal", role, GuildCode::TargetNotLower, "the target's office is not lower");
  store.RemoveMember(target);
  ELOG_INFO("localserver: role {} dismissed role {} from guild {}", role, target, actor->member.guild);
  TellLeft(actor->member.guild, target, kLeftByDismissal);
  PushStanding(target);
  PushBaseInfo(actor->member.guild);
  return GuildCode::Ok;
}

GuildCode ServerGuilds::Grant(Session& session, std::uint64_t target, std::uint32_t duty) {
  const std::uint64_t role = session.roleDbid;
  const auto actor = ActorOf(role);
  if (!actor) return Refuse("grant", role, GuildCode::NotInGuild, "the role is in no guild");
  if (!actor->duty->Grant) return Refuse("grant", role, GuildCode::NoRight, "the office may not grant");
  const auto other = store.Member(target);
  if (!other || other->guild != actor->member.guild) return Refuse("grant", role, GuildCode::NoTarget, "not a member of the guild");
  if (other->duty <= actor->member.duty) return Refuse("grant", role, GuildCode::TargetNotLower, "the target's office is not lower");
  if (Duty(duty) == nullptr || duty == other->duty) return Refuse("grant", role, GuildCode::BadDuty, "no such office, or the one held");
  const bool handOver = duty == ConsortiaDutyTool::kChairman && actor->member.duty == ConsortiaDutyTool::kChairman;
  // Only the chair is given away; any other office granted lies below the granter's own.
  if (!handOver && duty <= actor->member.duty) return Refuse("grant", role, GuildCode::BadDuty, "the office is not below the granter's");
  const std::uint32_t now = ctx.clock.Now();
  std::vector<pb::MsgConsortiaChangeAuthorizeSync> changes;
  {
    ServerDb::Transaction tx(ctx.db);
    GuildMemberRow changed = *other;
    changed.duty = duty;
    store.PutMember(changed);
    pb::MsgConsortiaChangeAuthorizeSync c;
    c.set_handleplayerid(role);
    c.set_targetplayerid(target);
    c.set_srcduty(other->duty);
    c.set_targetduty(duty);
    c.set_time(now);
    changes.push_back(c);
    if (handOver) {
      GuildMemberRow self = actor->member;
      self.duty = ConsortiaDutyTool::kViceChairman;
      store.PutMember(self);
      c.set_targetplayerid(role);
      c.set_srcduty(ConsortiaDutyTool::kChairman);
      c.set_targetduty(ConsortiaDutyTool::kViceChairman);
      changes.push_back(c);
    }
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} gave role {} office {} in guild {}", role, target, duty, actor->member.guild);
  for (const auto& c : changes) {
    for (Session* s : Online(actor->member.guild)) s->Send(MSG_CONSORTIA_CHANGE_AUTHORIZE_SYNC, c);
    PushStanding(c.targetplayerid());
  }
  PushApplications(actor->member.guild);
  if (handOver) PushBaseInfo(actor->member.guild);
  return GuildCode::Ok;
}

GuildCode ServerGuilds::Withdraw(Session& session, std::uint64_t target) {
  const std::uint64_t role = session.roleDbid;
  const auto actor = ActorOf(role);
  if (!actor) return Refuse("withdrawal", role, GuildCode::NotInGuild, "the role is in no guild");
  if (!actor->duty->Grant) return Refuse("withdrawal", role, GuildCode::NoRight, "the office may not withdraw");
  const auto other = store.Member(target);
  if (!other || other->guild != actor->member.guild) return Refuse("withdrawal", role, GuildCode::NoTarget, "not a member of the guild");
  if (other->duty <= actor->member.duty) return Refuse("withdrawal", role, GuildCode::TargetNotLower, "the target's office is not lower");
  if (other->duty == ConsortiaDutyTool::kMember) return Refuse("withdrawal", role, GuildCode::BadDuty, "the target holds no office");
  GuildMemberRow changed = *other;
  changed.duty = ConsortiaDutyTool::kMember;
  store.PutMember(changed);
  pb::MsgConsortiaChangeAuthorizeSync c;
  c.set_handleplayerid(role);
  c.set_targetplayerid(target);
  c.set_srcduty(other->duty);
  c.set_targetduty(ConsortiaDutyTool::kMember);
  c.set_time(ctx.clock.Now());
  for (Session* s : Online(actor->member.guild)) s->Send(MSG_CONSORTIA_CHANGE_AUTHORIZE_SYNC, c);
  PushStanding(target);
  return GuildCode::Ok;
}

// ---- pushes

pb::MsgConsortiaMemberItemInfo ServerGuilds::MemberInfo(const GuildMemberRow& row) {
  pb::MsgConsortiaMemberItemInfo info;
  const auto record = ctx.roles.FindByDbid(row.role);
  info.set_playerid(row.role);
  info.set_name(record ? record->name : PlayerName(row.role));
  info.set_duty(row.duty);
  info.set_playerlv(record ? record->level : 0u);
  info.set_jointime(row.joined);
  info.set_headimgid(record ? record->headImage : 0u);
  info.set_fightpower(pets.TeamFightPower(row.role));
  info.set_ownpetnumber(static_cast<std::uint32_t>(pets.Store().List(row.role, PetStore::kTeam).size() +
                                                   pets.Store().List(row.role, PetStore::kBag).size()));
  info.set_maxleaguerank(0);
  info.set_isonline(ctx.sessions.FindByRole(row.role) != nullptr);
  info.set_offlinetime(0);
  info.set_totaldonatevalue(row.donations);
  info.set_playersign(ctx.roles.PersonalNote(row.role).value_or(""));
  info.set_todaydonatevalue(todayDonations ? todayDonations(row.role) : 0u);
  return info;
}

pb::MsgConsortiaApplyerInfo ServerGuilds::ApplyerInfo(const GuildApplicationRow& row) {
  pb::MsgConsortiaApplyerInfo info;
  const auto record = ctx.roles.FindByDbid(row.role);
  info.set_playerid(row.role);
  info.set_playername(record ? record->name : "");
  info.set_joinstring(row.joinString);
  info.set_applytime(row.time);
  info.set_isonline(ctx.sessions.FindByRole(row.role) != nullptr);
  info.set_offlinetime(0);
  info.set_headimage(record ? record->headImage : 0u);
  info.set_playerlv(record ? record->level : 0u);
  info.set_fightpower(pets.TeamFightPower(row.role));
  return info;
}

void ServerGuilds::PushStanding(std::uint64_t role) {
  Session* session = ctx.sessions.FindByRole(role);
  if (session == nullptr) return;
  const auto member = store.Member(role);
  pb::MsgConsortiaPlayerBaseSync sync;
  sync.set_consortiaid(member ? static_cast<std::uint32_t>(member->guild) : 0u);
  sync.set_lastdissolveconsortiatimestamp(store.LastDissolve(role));
  sync.set_duty(member ? member->duty : 0u);
  if (member && takenBoxes) {
    for (std::uint32_t box : takenBoxes(role)) sync.add_getdonateboxid(box);
  }
  session->Send(MSG_CONSORTIAPLAYER_BASE_SYNC, sync);
}

void ServerGuilds::PushBaseInfo(std::uint64_t guildId, std::uint64_t onlyRole) {
  std::uint32_t place = 0;
  for (const Ranked& g : Ranking()) {
    ++place;
    if (g.row.id != guildId) continue;
    pb::MsgConsortiaBaseInfoSync sync;
    *sync.mutable_baseinfo() = BaseInfo(g, place);
    for (const auto& m : g.members) {
      if (onlyRole != 0 && m.role != onlyRole) continue;
      if (Session* s = ctx.sessions.FindByRole(m.role)) s->Send(MSG_CONSORTIA_BASEINFO_SYNC, sync);
    }
    return;
  }
}

void ServerGuilds::PushMembers(std::uint64_t role, std::uint64_t guild) {
  Session* session = ctx.sessions.FindByRole(role);
  if (session == nullptr) return;
  pb::MsgConsortiaMemberListSync sync;
  for (const auto& m : store.Members(guild)) *sync.add_memberlist() = MemberInfo(m);
  session->Send(MSG_CONSORTIA_MEMBER_LIST_SYNC, sync);
}

std::vector<Session*> ServerGuilds::Online(std::uint64_t guild, std::uint64_t except) {
  std::vector<Session*> out;
  for (const auto& m : store.Members(guild)) {
    if (m.role == except) continue;
    if (Session* s = ctx.sessions.FindByRole(m.role)) out.push_back(s);
  }
  return out;
}

std::vector<Session*> ServerGuilds::Handlers(std::uint64_t guild) {
  std::vector<Session*> out;
  for (const auto& m : store.Members(guild)) {
    const auto duty = Duty(m.duty);
    if (duty == nullptr || !duty->Accept) continue;
    if (Session* s = ctx.sessions.FindByRole(m.role)) out.push_back(s);
  }
  return out;
}

void ServerGuilds::PushApplications(std::uint64_t guild) {
  pb::MsgConsortiaApplyerInfoSync sync;
  for (const auto& app : store.Applications(guild)) *sync.add_applyerinfo() = ApplyerInfo(app);
  for (Session* s : Handlers(guild)) s->Send(MSG_CONSORTIA_APPLYER_SYNC, sync);
}

void ServerGuilds::AddMember(std::uint64_t guild, std::uint64_t role, std::uint32_t duty) {
  const GuildMemberRow row{role, guild, duty, ctx.clock.Now(), 0};
  {
    ServerDb::Transaction tx(ctx.db);
    store.PutMember(row);
    store.RemoveApplicationsOf(role);
    store.RemoveInvitationsOf(role);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} joined guild {}", role, guild);
  PushStanding(role);
  PushBaseInfo(guild);
  PushMembers(role, guild);
  pb::MsgConsortiaAddMemberSync added;
  *added.mutable_memberinfo() = MemberInfo(row);
  for (Session* s : Online(guild, role)) s->Send(MSG_CONSORTIA_ADD_MEMBER_SYNC, added);
  PushApplications(guild);
  if (Session* s = ctx.sessions.FindByRole(role)) {
    for (const auto& hook : onMemberEntered) hook(*s, guild);
  }
}

void ServerGuilds::TellLeft(std::uint64_t guild, std::uint64_t role, std::uint32_t type) {
  pb::MsgConsortiaDeleteMemberSync left;
  left.set_playerid(role);
  left.set_type(type);
  for (Session* s : Online(guild)) s->Send(MSG_CONSORTIA_DELETE_MEMBER_SYNC, left);
  if (Session* s = ctx.sessions.FindByRole(role)) s->Send(MSG_CONSORTIA_DELETE_MEMBER_SYNC, left);
  for (const auto& hook : onMemberLeft) hook(role, guild);
}

void ServerGuilds::TellApplicationHandled(std::uint64_t handler, const GuildApplicationRow& app, std::uint32_t code) {
  pb::MsgConsortiaReplyApplyerSync sync;
  sync.set_handleplayerid(handler);
  *sync.mutable_applyerinfo() = ApplyerInfo(app);
  sync.set_handlecode(code);
  sync.set_guidkey(app.Key());
  std::vector<Session*> to = Handlers(app.guild);
  if (Session* s = ctx.sessions.FindByRole(app.role); s != nullptr && std::find(to.begin(), to.end(), s) == to.end()) {
    to.push_back(s);
  }
  for (Session* s : to) s->Send(MSG_CONSORTIA_APPLYER_REPLY_SYNC, sync);
}

void ServerGuilds::TellInvited(Session& invitee, const GuildInvitationRow& invitation) {
  pb::MsgConsortiaReplyApplyerSync sync;
  sync.set_handleplayerid(invitation.inviter);
  *sync.mutable_applyerinfo() = ApplyerInfo(GuildApplicationRow{0, invitation.guild, invitation.role, "", invitation.time});
  sync.set_handlecode(kInvited);
  sync.set_guidkey(std::to_string(invitation.guild));
  invitee.Send(MSG_CONSORTIA_APPLYER_REPLY_SYNC, sync);
}

void ServerGuilds::EnterWorld(Session& session) {
  MakeDemoGuilds();
  PushStanding(session.roleDbid);
  const auto actor = ActorOf(session.roleDbid);
  if (!actor) {
    for (const auto& invitation : store.InvitationsOf(session.roleDbid)) TellInvited(session, invitation);
    return;
  }
  PushBaseInfo(actor->member.guild, session.roleDbid);
  PushMembers(session.roleDbid, actor->member.guild);
  pb::MsgConsortiaChatMsgSync kept;
  for (const auto& row : store.Chat(actor->member.guild)) {
    auto* item = kept.add_chatitems();
    item->set_guidkey(row.key);
    item->set_type(row.type);
    item->set_playerid(row.player);
    item->set_param1(row.param1);
    item->set_param2(row.param2);
    item->set_param3(row.param3);
    item->set_time(row.time);
  }
  if (kept.chatitems_size() > 0) session.Send(MSG_CONSORTIA_CHAT_MSG_SYNC, kept);
  if (actor->duty->Accept) {
    pb::MsgConsortiaApplyerInfoSync sync;
    for (const auto& app : store.Applications(actor->member.guild)) *sync.add_applyerinfo() = ApplyerInfo(app);
    session.Send(MSG_CONSORTIA_APPLYER_SYNC, sync);
  }
  for (const auto& hook : onMemberEntered) hook(session, actor->member.guild);
}

// ---- registration

ServerGuilds& RegisterGuildFeature(ServerContext& ctx, ServerPets& pets) {
  ctx.tables.Declare<std::string, ConstValueConfig>("ConstValue");
  ctx.tables.Declare<std::string, ForbiddenTextConfig>("ForbiddenText", TableRows::MayBeEmpty);
  ctx.tables.Declare<uint32_t, ConsortiaDutyConfig>(ConsortiaDutyTool::FILE_NAME);
  GuildStore::AddMigrations(ctx.db);
  auto& guilds = ctx.Keep<ServerGuilds>(ctx, pets);
  ctx.onEnterWorld.push_back([&guilds](Session& session) { guilds.EnterWorld(session); });
  using L = Session::Listener;
  auto code = [](GuildCode c) { return static_cast<std::uint32_t>(c); };
  ctx.handlers.Handle<pb::MsgConsortiaCreateConsortiaReq>(
      L::Gate, MSG_CONSORTIA_CREATE_CONSORTIA_REQ, Needs::InWorld, [&guilds](Session& s, const pb::MsgConsortiaCreateConsortiaReq& r) {
        const auto& info = r.createinfo();
        std::uint64_t id = 0;
        const GuildCode c = guilds.Create(s, info.name(), info.icon(), info.describe(), info.entertype(), info.enterlevel(), &id);
        pb::MsgConsortiaCreateConsortiaRes res;
        res.set_errorcode(static_cast<std::int32_t>(c));
        if (c == GuildCode::Ok) {
          res.set_consortiaid(id);
          *res.mutable_createinfo() = info;
        }
        s.Send(MSG_CONSORTIA_CREATE_CONSORTIA_RES, res);
      });
  ctx.handlers.Handle<pb::MsgConsortiaDissolveConsortiaReq>(
      L::Gate, MSG_CONSORTIA_DISSOLVE_CONSORTIA_REQ, Needs::InWorld, [&guilds](Session& s, const pb::MsgConsortiaDissolveConsortiaReq&) {
        // The answer has no code: a refusal is told by the standing that stays.
        guilds.Dissolve(s);
        s.Send(MSG_CONSORTIA_DISSOLVE_CONSORTIA_RES, pb::MsgConsortiaDissolveConsortiaRes());
      });
  ctx.handlers.Handle<pb::MsgConsortiaJoinConsortiaReq>(
      L::Gate, MSG_CONSORTIA_JOIN_CONSORTIA_REQ, Needs::InWorld, [&guilds](Session& s, const pb::MsgConsortiaJoinConsortiaReq& r) {
        pb::MsgConsortiaJoinConsortiaRes res;
        res.set_errorcode(static_cast<std::int32_t>(guilds.Join(s, r.consortiaid(), r.joinstring())));
        res.set_consortiaid(r.consortiaid());
        s.Send(MSG_CONSORTIA_JOIN_CONSORTIA_RES, res);
      });
  ctx.handlers.Handle<pb::MsgConsortiaQuitConsortiaReq>(
      L::Gate, MSG_CONSORTIA_QUIT_CONSORTIA_REQ, Needs::InWorld, [&guilds](Session& s, const pb::MsgConsortiaQuitConsortiaReq&) {
        pb::MsgConsortiaQuitConsortiaRes res;
        res.set_errorcode(static_cast<std::int32_t>(guilds.Quit(s)));
        s.Send(MSG_CONSORTIA_QUIT_CONSORTIA_RES, res);
      });
  ctx.handlers.Handle<pb::MsgConsortiaInviteMemberReq>(
      L::Gate, MSG_CONSORTIA_INVITE_MEMBER_REQ, Needs::InWorld, [&guilds](Session& s, const pb::MsgConsortiaInviteMemberReq& r) {
        pb::MsgConsortiaInviteMemberRes res;
        res.set_errorcode(static_cast<std::int32_t>(guilds.Invite(s, r.playerid())));
        s.Send(MSG_CONSORTIA_INVITE_MEMBER_RES, res);
      });
  ctx.handlers.Handle<pb::MsgConsortiaAcceptApplyerReq>(
      L::Gate, MSG_CONSORTIA_ACCEPT_APPLYER_REQ, Needs::InWorld, [&guilds, code](Session& s, const pb::MsgConsortiaAcceptApplyerReq& r) {
        pb::MsgConsortiaAcceptApplyerRes res;
        res.set_errorcode(code(guilds.Accept(s, r.playerid(), r.guidkey())));
        res.set_playerid(r.playerid());
        res.set_guidkey(r.guidkey());
        s.Send(MSG_CONSORTIA_ACCEPT_APPLYER_RES, res);
      });
  ctx.handlers.Handle<pb::MsgConsortiaRejectApplyerReq>(
      L::Gate, MSG_CONSORTIA_REJECT_APPLYER_REQ, Needs::InWorld, [&guilds, code](Session& s, const pb::MsgConsortiaRejectApplyerReq& r) {
        pb::MsgConsortiaRejectApplyerRes res;
        res.set_errorcode(code(guilds.Reject(s, r.playerid(), r.guidkey())));
        res.set_playerid(r.playerid());
        res.set_guidkey(r.guidkey());
        s.Send(MSG_CONSORTIA_REJECT_APPLYER_RES, res);
      });
  ctx.handlers.Handle<pb::MsgConsortiaRejectAllReq>(
      L::Gate, MSG_CONSORTIA_REJECTALL_REQ, Needs::InWorld, [&guilds](Session& s, const pb::MsgConsortiaRejectAllReq&) {
        guilds.RejectAll(s);
        s.Send(MSG_CONSORTIA_REJECTALL_RES, pb::MsgConsortiaRejectAllRes());
      });
  ctx.handlers.Handle<pb::MsgConsortiaFireMemberReq>(
      L::Gate, MSG_CONSORTIA_FIRE_MEMBER_REQ, Needs::InWorld, [&guilds, code](Session& s, const pb::MsgConsortiaFireMemberReq& r) {
        pb::MsgConsortiaFireMemberRes res;
        res.set_errorcode(code(guilds.Dismiss(s, r.fireplayerid())));
        res.set_fireplayerid(r.fireplayerid());
        s.Send(MSG_CONSORTIA_FIRE_MEMBER_RES, res);
      });
  ctx.handlers.Handle<pb::MsgConsortiaAuthorizeReq>(
      L::Gate, MSG_CONSORTIA_AUTHORIZE_REQ, Needs::InWorld, [&guilds, code](Session& s, const pb::MsgConsortiaAuthorizeReq& r) {
        pb::MsgConsortiaAuthorizeRes res;
        res.set_errorcode(code(guilds.Grant(s, r.playerid(), r.duty())));
        res.set_playerid(r.playerid());
        res.set_duty(r.duty());
        s.Send(MSG_CONSORTIA_AUTHORIZE_RES, res);
      });
  ctx.handlers.Handle<pb::MsgConsortiaDeauthorizeReq>(
      L::Gate, MSG_CONSORTIA_DEAUTHORIZE_REQ, Needs::InWorld, [&guilds, code](Session& s, const pb::MsgConsortiaDeauthorizeReq& r) {
        pb::MsgConsortiaDeauthorizeRes res;
        res.set_errorcode(code(guilds.Withdraw(s, r.playerid())));
        res.set_playerid(r.playerid());
        s.Send(MSG_CONSORTIA_DEAUTHORIZE_RES, res);
      });
  RegisterGuildListHandlers(ctx, guilds);
  return guilds;
}
