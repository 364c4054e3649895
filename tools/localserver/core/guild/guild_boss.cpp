/*
 * Runs the guild bosses from summons to ranking. A summons writes an open boss at full hit points;
 * Begin checks the member, the boss and the tries, then hands the referee a battle that starts
 * from the boss's present hit points. When that battle ends, OnEnd takes the damage off the stored
 * boss, credits the member and hands back a push for the guild. The store is the shared state
 * between these steps, and it is read again at the end of a battle because other members may fight
 * the same boss meanwhile. Registration ties this to the referee through the room type.
 */
#include "tools/localserver/core/guild/guild_boss.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/log/log.h"
#include "engine/script/script_domain.h"
#include "proto/fight.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/core/guild/script_table.h"
#include "tools/localserver/core/pets/pets_feature.h"

using Stmt = ServerDb::Stmt;
using engine::script::Value;

std::vector<GuildBossRow> LoadGuildBossRows(const std::filesystem::path& scriptFile) {
  std::vector<GuildBossRow> rows;
  LoadScriptTable(scriptFile, "guild/consortia_boss_config", "ConsortiaBossConfigMgr", "guild boss", {},
                  [&rows](const ScriptTableRow& row) {
                    // Negative script numbers are raised before the cast to unsigned: a MaxHp of
                    // -5 becomes 0, where a plain cast would give 4294967291. PetLevel is raised
                    // to at least 1. CombatRound stays signed and is raised to 1 only when a
                    // battle begins.
                    GuildBossRow r;
                    r.id = row.id;
                    r.name = row.Text("Name");
                    r.combatRound = static_cast<std::int32_t>(row.Int("CombatRound"));
                    r.maxHp = static_cast<std::uint32_t>(std::max<std::int64_t>(0, row.Int("MaxHp")));
                    r.petId = static_cast<std::uint32_t>(std::max<std::int64_t>(0, row.Int("PetId")));
                    r.petLevel = static_cast<std::uint32_t>(std::max<std::int64_t>(1, row.Int("PetLevel")));
                    r.fightCount = static_cast<std::uint32_t>(std::max<std::int64_t>(0, row.Int("FightCount")));
                    rows.push_back(std::move(r));
                  });
  return rows;
}

// ---- store

void GuildBossStore::AddMigrations(ServerDb& db) {
  // The tries table has one row per role, not one per day or boss, so the day stored beside the
  // count tells whether the count still holds. Damage is kept per guild, so a role's damage for
  // one guild does not mix with its damage for another.
  db.AddMigration("guild_boss", 1,
                  "CREATE TABLE IF NOT EXISTS guild_bosses ("
                  " guild INTEGER NOT NULL, boss INTEGER NOT NULL, state INTEGER NOT NULL, hp INTEGER NOT NULL,"
                  " summoned INTEGER NOT NULL, PRIMARY KEY (guild, boss));"
                  "CREATE TABLE IF NOT EXISTS guild_boss_tries ("
                  " role INTEGER PRIMARY KEY, day INTEGER NOT NULL, count INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS guild_boss_damage ("
                  " guild INTEGER NOT NULL, boss INTEGER NOT NULL, role INTEGER NOT NULL, damage INTEGER NOT NULL,"
                  " PRIMARY KEY (guild, boss, role));");
}

// Gives nullopt for a boss this guild has never summoned, as rows come into being with the first
// summons; callers treat that as closed.
std::optional<GuildBossState> GuildBossStore::Boss(std::uint64_t guild, std::uint32_t boss) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT state, hp, summoned FROM guild_bosses WHERE guild = ? AND boss = ?");
  s.Bind(1, static_cast<std::int64_t>(guild)).Bind(2, static_cast<std::int64_t>(boss));
  if (!s.Step()) return std::nullopt;
  return GuildBossState{static_cast<std::uint32_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1)),
                        static_cast<std::uint32_t>(s.Int(2))};
}

// Replaces the whole row, so a caller that changes one field must pass the others as it read them;
// OnEnd does so and thereby keeps the summons time.
void GuildBossStore::PutBoss(std::uint64_t guild, std::uint32_t boss, const GuildBossState& state) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT OR REPLACE INTO guild_bosses (guild, boss, state, hp, summoned) VALUES (?, ?, ?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(guild))
      .Bind(2, static_cast<std::int64_t>(boss))
      .Bind(3, static_cast<std::int64_t>(state.state))
      .Bind(4, static_cast<std::int64_t>(state.hp))
      .Bind(5, static_cast<std::int64_t>(state.summoned));
  s.Run();
}

// A row from another day does not match, so the count falls back to 0 on a new day without
// anything being reset.
std::uint32_t GuildBossStore::Tries(std::uint64_t role, std::int64_t day) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT count FROM guild_boss_tries WHERE role = ? AND day = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, day);
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0;
}

void GuildBossStore::CountTry(std::uint64_t role, std::int64_t day) {
  auto lock = db.Lock();
  // On the right-hand side, day is the stored day and excluded.day the one passed in. With a
  // stored day 10 and count 2, a call for day 10 gives 3, while a call for day 11 gives 1 and
  // stores 11.
  Stmt s(db,
         "INSERT INTO guild_boss_tries (role, day, count) VALUES (?, ?, 1) ON CONFLICT(role) DO UPDATE SET"
         " count = CASE WHEN day = excluded.day THEN count + 1 ELSE 1 END, day = excluded.day");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, day);
  s.Run();
}

// Adds to the member's total for this boss. A new summons writes just the boss's row, so the total
// runs on from one summons to the next.
void GuildBossStore::AddDamage(std::uint64_t guild, std::uint32_t boss, std::uint64_t role, std::uint32_t damage) {
  auto lock = db.Lock();
  Stmt s(db,
         "INSERT INTO guild_boss_damage (guild, boss, role, damage) VALUES (?, ?, ?, ?)"
         " ON CONFLICT(guild, boss, role) DO UPDATE SET damage = damage + excluded.damage");
  s.Bind(1, static_cast<std::int64_t>(guild))
      .Bind(2, static_cast<std::int64_t>(boss))
      .Bind(3, static_cast<std::int64_t>(role))
      .Bind(4, static_cast<std::int64_t>(damage));
  s.Run();
}

std::uint64_t GuildBossStore::Damage(std::uint64_t guild, std::uint32_t boss, std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT damage FROM guild_boss_damage WHERE guild = ? AND boss = ? AND role = ?");
  s.Bind(1, static_cast<std::int64_t>(guild)).Bind(2, static_cast<std::int64_t>(boss)).Bind(3, static_cast<std::int64_t>(role));
  return s.Step() ? static_cast<std::uint64_t>(s.Int(0)) : 0;
}

std::vector<std::pair<std::uint64_t, std::uint64_t>> GuildBossStore::Ranking(std::uint64_t guild, std::uint32_t boss) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT role, damage FROM guild_boss_damage WHERE guild = ? AND boss = ? ORDER BY damage DESC, rowid");
  s.Bind(1, static_cast<std::int64_t>(guild)).Bind(2, static_cast<std::int64_t>(boss));
  std::vector<std::pair<std::uint64_t, std::uint64_t>> out;
  while (s.Step()) out.emplace_back(static_cast<std::uint64_t>(s.Int(0)), static_cast<std::uint64_t>(s.Int(1)));
  return out;
}

// ---- the feature

const GuildBossRow* ServerGuildBoss::Row(std::uint32_t id) const {
  for (const GuildBossRow& r : rows) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

pb::MsgConsortiaBossInfoSync ServerGuildBoss::Info(std::uint64_t role) {
  pb::MsgConsortiaBossInfoSync sync;
  const auto guild = guilds.GuildOf(role);
  // A role without a guild gets an empty list, which is still worth sending: it replaces the list
  // the client held before.
  if (!guild) return sync;
  const std::uint32_t tries = store.Tries(role, ctx.Today());
  for (const GuildBossRow& r : rows) {
    // A boss without a row is shown closed at full hit points, so the client hears of every row of
    // the script, summoned or not.
    const GuildBossState state = store.Boss(*guild, r.id).value_or(GuildBossState{kClosed, r.maxHp, 0});
    auto* info = sync.add_bossinfolist();
    info->set_bossid(r.id);
    info->set_bossstate(state.state);
    info->set_runtimestamp(state.summoned);
    info->set_cdtimestamp(0);
    info->set_fightedcnt(tries);
    // A closed boss shows its full hit points whatever its row holds; a killed one shows the
    // stored 0.
    info->set_bosshp(state.state == kClosed ? r.maxHp : state.hp);
    info->set_maxbosshp(r.maxHp);
  }
  return sync;
}

void ServerGuildBoss::PushGuild(std::uint64_t guild) {
  for (const GuildMemberRow& m : guilds.Store().Members(guild)) {
    // The message is built anew for each member, because the tries in it are that member's own.
    // Members without a session are passed over.
    if (Session* s = ctx.sessions.FindByRole(m.role)) s->Send(MSG_CONSORTIA_BOSS_INFO_SYNC, Info(m.role));
  }
}

bool ServerGuildBoss::Summon(Session& session, std::uint32_t bossId) {
  const std::uint64_t role = session.roleDbid;
  const auto guild = guilds.GuildOf(role);
  const GuildBossRow* row = Row(bossId);
  bool done = false;
  // The order of these branches matters: the third one reads the guild's boss and so relies on the
  // first having ruled out a missing guild.
  if (!guild) {
    Refuse("summons", role, GuildBossCode::NotInGuild, "not in a guild");
  } else if (row == nullptr) {
    Refuse("summons", role, GuildBossCode::NoBoss, "no boss " + std::to_string(bossId));
  } else if (const auto state = store.Boss(*guild, bossId); state && state->state == kOpen) {
    Refuse("summons", role, GuildBossCode::NotOpen, "boss " + std::to_string(bossId) + " is open already");
  } else {
    // A killed boss gets here too and is summoned afresh: hit points back to the row's maximum,
    // state open and a new summons time.
    store.PutBoss(*guild, bossId, GuildBossState{kOpen, row->maxHp, ctx.clock.Now()});
    ELOG_INFO("localserver: role {} summons guild boss {} for guild {}", role, bossId, *guild);
    done = true;
  }
  // A refused summons is pushed to the whole guild as well, which puts right a client whose view
  // was out of date. Without a guild, just the asker hears the empty list.
  if (guild) {
    PushGuild(*guild);
  } else {
    session.Send(MSG_CONSORTIA_BOSS_INFO_SYNC, Info(role));
  }
  return done;
}

GuildBossCode ServerGuildBoss::StartBattle(Session& session, std::uint32_t bossId) {
  // Has to come before the push, so that the tries sent include the one this battle has just used.
  const GuildBossCode code = Begin(session, bossId);
  // Begun or refused, the member hears its tries as they stand: a panel that offered a battle the
  // server refused stops offering it.
  session.Send(MSG_CONSORTIA_BOSS_INFO_SYNC, Info(session.roleDbid));
  return code;
}

void ServerGuildBoss::PushInWorld() {
  for (Session* s : ctx.sessions.InWorld()) {
    if (guilds.GuildOf(s->roleDbid)) s->Send(MSG_CONSORTIA_BOSS_INFO_SYNC, Info(s->roleDbid));
  }
}

// The first check that fails decides the code the client sees. They all come before the
// transaction, so a refusal up to that point has written nothing.
GuildBossCode ServerGuildBoss::Begin(Session& session, std::uint32_t bossId) {
  const std::uint64_t role = session.roleDbid;
  const auto guild = guilds.GuildOf(role);
  if (!guild) return Refuse("battle", role, GuildBossCode::NotInGuild, "not in a guild");
  const GuildBossRow* row = Row(bossId);
  if (row == nullptr) return Refuse("battle", role, GuildBossCode::NoBoss, "no boss " + std::to_string(bossId));
  const auto state = store.Boss(*guild, bossId);
  // Covers a boss never summoned, one already killed and one with no hit points left; the battle
  // below would otherwise start with a boss at 0.
  if (!state || state->state != kOpen || state->hp == 0) {
    return Refuse("battle", role, GuildBossCode::NotOpen, "boss " + std::to_string(bossId) + " is not open");
  }
  const std::int64_t today = ctx.Today();
  // The count is shared by all bosses, while the limit is this row's. With a fightCount of 2,
  // counts 0 and 1 pass and 2 is refused; a fightCount of 0 refuses every battle.
  if (store.Tries(role, today) >= row->fightCount) return Refuse("battle", role, GuildBossCode::NoTries, "no tries left today");
  if (road == nullptr || !road->startNpc) return Refuse("battle", role, GuildBossCode::BattleRefused, "no referee");
  if (road->inBattle && road->inBattle(role)) return Refuse("battle", role, GuildBossCode::BattleOpen, "a battle is open");
  NpcBattle battle;
  battle.roomType = kRoomType;
  for (const StoredPet& p : pets.Store().List(role, PetStore::kTeam)) {
    // Eggs on the team do not fight, so a team of nothing but eggs is refused below like an empty
    // one.
    if (!p.info.isegg()) battle.team.push_back(p.info);
  }
  if (auto pet = pets.MakePet(role, row->petId, row->petLevel)) battle.npcPets.push_back(std::move(*pet));
  if (battle.team.empty() || battle.npcPets.empty()) return Refuse("battle", role, GuildBossCode::BattleRefused, "no pets to fight with");
  // The boss enters with the hit points it has now beside its maximum, so damage from earlier
  // battles carries over. A row with 0 or negative rounds still gets one.
  battle.boss = NpcBoss{row->id, static_cast<std::uint32_t>(std::max(1, row->combatRound)), state->hp, row->maxHp};
  // The try is spent with the battle's start, or neither is.
  ServerDb::Transaction tx(ctx.db);
  store.CountTry(role, today);
  // A reason given by the referee returns before Commit, so the try counted above is not kept.
  if (auto why = road->startNpc(session, battle)) return Refuse("battle", role, GuildBossCode::BattleRefused, *why);
  tx.Commit();
  ELOG_INFO("localserver: role {} fights guild boss {} at {} of {} hit points", role, bossId, state->hp, row->maxHp);
  return GuildBossCode::Ok;
}

// Settles the battle in the store and returns the push to the guild instead of sending it, which
// leaves its timing to the caller. The result is an empty function when the boss row or the role's
// guild is gone; calling that would throw, so the caller has to test it first.
std::function<void()> ServerGuildBoss::OnEnd(Session& session, const NpcBattleEnd& end) {
  const std::uint64_t role = session.roleDbid;
  const GuildBossRow* row = Row(end.bossId);
  const auto guild = guilds.GuildOf(role);
  if (row == nullptr || !guild) return {};
  // Another member's battle may have taken hit points since this one began: the damage counts up
  // to the boss's hit points as they stand now, and the kill is the hit that takes its last.
  GuildBossState state = store.Boss(*guild, row->id).value_or(GuildBossState{kClosed, 0, 0});
  const bool wasOpen = state.state == kOpen && state.hp > 0;
  // With 300 hit points left and 500 damage dealt, 300 are taken, the boss drops to 0 and this is
  // the last kill. If another member killed it meanwhile, nothing is taken and no row is written.
  // The minimum also keeps the unsigned subtraction below from wrapping.
  const std::uint32_t taken = wasOpen ? std::min(state.hp, end.bossDamage) : 0;
  const bool lastKill = wasOpen && taken == state.hp && taken > 0;
  if (wasOpen) {
    state.hp -= taken;
    if (lastKill) state.state = kKilled;
    store.PutBoss(*guild, row->id, state);
  }
  if (taken > 0) store.AddDamage(*guild, row->id, role, taken);
  if (end.finished != nullptr) {
    pb::MsgFightBossInfo& info = *end.finished->mutable_bossinfo();
    info.set_bossid(row->id);
    // The end message names the damage that counted, not what was dealt in the battle; the log
    // line below gives both.
    info.set_damagevalue(taken);
    info.set_islastkill(lastKill);
    info.set_bosscurhp(state.hp);
    info.set_bossmaxhp(row->maxHp);
  }
  ELOG_INFO("localserver: role {} deals {} damage to guild boss {} of guild {}, {} of it counted ({} left{})", role, end.bossDamage,
            row->id, *guild, taken, state.hp, lastKill ? ", killed" : "");
  // Copies the guild's number into the function, since the local it comes from is gone by the time
  // the function runs.
  return [this, g = *guild] { PushGuild(g); };
}

pb::MsgConsortiaBossRankDamageListRes ServerGuildBoss::Ranking(std::uint64_t role, std::uint32_t bossId) {
  pb::MsgConsortiaBossRankDamageListRes res;
  res.set_bossid(bossId);
  // Place 0 means the asker is not on the list, as places count from 1. It stays so for a role
  // without a guild, an unknown boss or a member who has dealt no damage.
  res.set_playerrankindex(0);
  res.set_playerrankvalue(0);
  const auto guild = guilds.GuildOf(role);
  if (!guild || Row(bossId) == nullptr) return res;
  std::uint32_t place = 0;
  for (const auto& [member, damage] : store.Ranking(*guild, bossId)) {
    // Only those in the guild now.
    const auto m = guilds.Store().Member(member);
    if (!m || m->guild != *guild) continue;
    // Stored totals have 64 bits and the message field 32, so a total of 5000000000 is sent as
    // 4294967295 instead of wrapping to a small number.
    const auto value = static_cast<std::uint32_t>(std::min<std::uint64_t>(damage, 0xFFFFFFFFull));
    auto* item = res.add_rankitemlist();
    // The place goes up only for members who are listed, so those who left make no gap: if the
    // second of three has left, the third is sent as place 2.
    item->set_rankindex(++place);
    item->set_playerid(member);
    item->set_valuenumber(value);
    // A member whose role record is not found keeps its place and damage but goes out without name
    // and level.
    if (const auto r = ctx.roles.FindByDbid(member)) {
      item->set_playername(r->name);
      item->set_playerlv(r->level);
    }
    if (member == role) {
      res.set_playerrankindex(place);
      res.set_playerrankvalue(value);
    }
  }
  return res;
}

// ---- registration

ServerGuildBoss& RegisterGuildBossFeature(ServerContext& ctx, ServerGuilds& guilds, ServerPets& pets, BattleRoad& road) {
  GuildBossStore::AddMigrations(ctx.db);
  // The rows are read once, here, so a changed script takes effect at the next start. A script
  // that does not load throws out of the registration.
  auto& boss = ctx.Keep<ServerGuildBoss>(ctx, guilds, pets, LoadGuildBossRows(ctx.options.contentFolder / ServerGuildBoss::kScript));
  // Until this is set, Begin refuses battles with "no referee".
  boss.road = &road;
  // The key must be the room type that Begin puts into the battle; with another one the end would
  // not find its way to OnEnd.
  road.onNpcEnd[ServerGuildBoss::kRoomType] = [&boss](Session& s, const NpcBattleEnd& end) { return boss.OnEnd(s, end); };
  guilds.onMemberEntered.push_back([&boss](Session& s, std::uint64_t) { s.Send(MSG_CONSORTIA_BOSS_INFO_SYNC, boss.Info(s.roleDbid)); });
  // The tries count by the server's day: a member in the world when it turns (or when the developer
  // clock moves it) hears the new day's count, not the one it entered with.
  ctx.onDayChange.push_back([&boss](std::int64_t) { boss.PushInWorld(); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgConsortiaBossSummonReq>(L::Gate, MSG_CONSORTIABOSS_SUMMON_REQ, Needs::InWorld,
                                                     [&boss](Session& s, const pb::MsgConsortiaBossSummonReq& r) {
                                                       // The result is dropped because the answer carries
                                                       // no code: the client learns whether the boss opened
                                                       // from the state Summon pushes, which is sent before
                                                       // this answer.
                                                       boss.Summon(s, r.bossid());
                                                       pb::MsgConsortiaBossSummonRes res;
                                                       res.set_bossid(r.bossid());
                                                       s.Send(MSG_CONSORTIABOSS_SUMMON_RES, res);
                                                     });
  ctx.handlers.Handle<pb::MsgConsortiaBossBattleReq>(L::Gate, MSG_CONSORTIABOSS_BATTLE_REQ, Needs::InWorld,
                                                     [&boss](Session& s, const pb::MsgConsortiaBossBattleReq& r) {
                                                       pb::MsgConsortiaBossBattleRes res;
                                                       // StartBattle pushes the bosses and tries itself, so
                                                       // they are sent before the answer with the code.
                                                       res.set_errorcode(static_cast<std::uint32_t>(boss.StartBattle(s, r.bossid())));
                                                       res.set_bossid(r.bossid());
                                                       s.Send(MSG_CONSORTIABOSS_BATTLE_RES, res);
                                                     });
  ctx.handlers.Handle<pb::MsgConsortiaBossRankDamageListReq>(
      L::Gate, MSG_CONSORTIABOSS_RANKDAMAGELIST_REQ, Needs::InWorld, [&boss](Session& s, const pb::MsgConsortiaBossRankDamageListReq& r) {
        s.Send(MSG_CONSORTIABOSS_RANKDAMAGELIST_RES, boss.Ranking(s.roleDbid, r.bossid()));
      });
  return boss;
}
