/*
 * Runs a damage contest between guilds over a set of cities, each with its own boss. Begin counts
 * a try and records which city the member is fighting for. OnEnd takes that record back, adds the
 * damage to the member's guild and returns a push of the new standings, so a battle end without a
 * recorded city counts for nothing. Rankings, member lists and the once-per-city reward are all
 * worked out from the stored damage. City rows are loaded once at registration and stay in memory,
 * while tries, open cities, damage and claims live in the database.
 */
#include "tools/localserver/core/guild/guild_pve.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "config/framework/reward_item.h"
#include "config/tables/text_config.h"
#include "engine/log/log.h"
#include "engine/script/script_domain.h"
#include "proto/common_pet_team.pb.h"
#include "proto/fight.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/guild/guild_boss.h"
#include "tools/localserver/core/guild/script_table.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/formation/common_pet_team_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"

using Stmt = ServerDb::Stmt;
using engine::script::Value;

namespace {

// Ids are unsigned but are bound as signed 64-bit integers. The readers cast them back, so an id
// above the signed range still survives the round trip.
std::int64_t S64(std::uint64_t v) { return static_cast<std::int64_t>(v); }

}  // namespace

GuildPveRows LoadGuildPveRows(const std::filesystem::path& scriptFile) {
  GuildPveRows rows;
  LoadScriptTable(
      scriptFile, "guild/consortia_pve_config", "ConsortiaPveConfigMgr", "guild city",
      [&rows](engine::script::ScriptDomain& domain, const Value& mgr) {
        // Clamping comes before the cast because -1 would otherwise become 4294967295 battles a
        // day. A limit of 0 makes Begin refuse every battle, as even a count of 0 reaches it.
        rows.battlesPerDay = static_cast<std::uint32_t>(std::max<std::int64_t>(0, ScriptTableRow{domain, mgr, 0}.Int("BattlesPerDay")));
      },
      [&rows](const ScriptTableRow& row) {
        // Same clamp for the row's numbers. A 0 in gold, item id or item number makes TakeReward
        // leave that part of the reward out.
        const auto count = [&row](const char* name) { return static_cast<std::uint32_t>(std::max<std::int64_t>(0, row.Int(name))); };
        GuildPveCityRow r;
        r.id = row.id;
        r.name = row.Text("Name");
        r.bossId = count("BossId");
        r.rewardGold = count("RewardGold");
        r.rewardItemId = count("RewardItemId");
        r.rewardItemNumber = count("RewardItemNumber");
        rows.cities.push_back(std::move(r));
      });
  return rows;
}

// ---- store

void GuildPveStore::AddMigrations(ServerDb& db) {
  // Damage is keyed by guild as well as role, so a member who changes guild leaves the old damage
  // with the old guild. Rewards are keyed by role and city alone, so a claim follows the member
  // into a new guild. Tries and open cities hold a single row per role, and only tries depend on
  // the day.
  db.AddMigration("guild_pve", 1,
                  "CREATE TABLE IF NOT EXISTS guild_pve_damage ("
                  " guild INTEGER NOT NULL, city INTEGER NOT NULL, role INTEGER NOT NULL, damage INTEGER NOT NULL,"
                  " PRIMARY KEY (guild, city, role));"
                  "CREATE TABLE IF NOT EXISTS guild_pve_tries ("
                  " role INTEGER PRIMARY KEY, day INTEGER NOT NULL, count INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS guild_pve_open ("
                  " role INTEGER PRIMARY KEY, city INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS guild_pve_rewards ("
                  " role INTEGER NOT NULL, city INTEGER NOT NULL, taken INTEGER NOT NULL, PRIMARY KEY (role, city));");
}

std::uint32_t GuildPveStore::Tries(std::uint64_t role, std::int64_t day) {
  auto lock = db.Lock();
  // The day is part of the condition, so a row left from an earlier day is not found and reads as
  // 0 tries. No cleanup is needed when the day changes.
  Stmt s(db, "SELECT count FROM guild_pve_tries WHERE role = ? AND day = ?");
  s.Bind(1, S64(role)).Bind(2, day);
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0;
}

void GuildPveStore::CountTry(std::uint64_t role, std::int64_t day) {
  auto lock = db.Lock();
  // One row per role is reused across days. With day 10 and count 3 stored, another try on day 10
  // gives 4, while one on day 11 gives day 11 and count 1. The CASE sees the day as it was before
  // this update, even though the same statement also sets it.
  Stmt s(db,
         "INSERT INTO guild_pve_tries (role, day, count) VALUES (?, ?, 1) ON CONFLICT(role) DO UPDATE SET"
         " count = CASE WHEN day = excluded.day THEN count + 1 ELSE 1 END, day = excluded.day");
  s.Bind(1, S64(role)).Bind(2, day);
  s.Run();
}

void GuildPveStore::SetOpenCity(std::uint64_t role, std::uint32_t city) {
  auto lock = db.Lock();
  // The role is the primary key, so a member has at most one open city and a leftover one is
  // replaced.
  Stmt s(db, "INSERT OR REPLACE INTO guild_pve_open (role, city) VALUES (?, ?)");
  s.Bind(1, S64(role)).Bind(2, std::int64_t{city});
  s.Run();
}

// Reads and deletes under one lock, so a recorded city is handed out once. A second call returns
// nullopt, which keeps one battle from being credited twice.
std::optional<std::uint32_t> GuildPveStore::TakeOpenCity(std::uint64_t role) {
  auto lock = db.Lock();
  std::optional<std::uint32_t> city;
  {
    Stmt s(db, "SELECT city FROM guild_pve_open WHERE role = ?");
    s.Bind(1, S64(role));
    if (s.Step()) city = static_cast<std::uint32_t>(s.Int(0));
  }
  Stmt d(db, "DELETE FROM guild_pve_open WHERE role = ?");
  d.Bind(1, S64(role));
  d.Run();
  return city;
}

void GuildPveStore::AddDamage(std::uint64_t guild, std::uint32_t city, std::uint64_t role, std::uint32_t damage) {
  auto lock = db.Lock();
  // Damage adds up over battles: 300 stored and 200 dealt leaves 500. The unqualified name is the
  // stored value, and excluded holds the new one.
  Stmt s(db,
         "INSERT INTO guild_pve_damage (guild, city, role, damage) VALUES (?, ?, ?, ?)"
         " ON CONFLICT(guild, city, role) DO UPDATE SET damage = damage + excluded.damage");
  s.Bind(1, S64(guild)).Bind(2, std::int64_t{city}).Bind(3, S64(role)).Bind(4, std::int64_t{damage});
  s.Run();
}

std::vector<std::pair<std::uint64_t, std::uint64_t>> GuildPveStore::GuildRanking(std::uint32_t city) {
  auto lock = db.Lock();
  // Sums every member row, including those of members who have since left. Equal totals are
  // ordered by the guild whose first row for the city is oldest, so ties do not shuffle between
  // calls. Dissolved guilds may still appear, and callers have to skip them.
  Stmt s(db,
         "SELECT guild, SUM(damage) AS total FROM guild_pve_damage WHERE city = ? GROUP BY guild"
         " ORDER BY total DESC, MIN(rowid)");
  s.Bind(1, std::int64_t{city});
  std::vector<std::pair<std::uint64_t, std::uint64_t>> out;
  while (s.Step()) out.emplace_back(static_cast<std::uint64_t>(s.Int(0)), static_cast<std::uint64_t>(s.Int(1)));
  return out;
}

std::vector<std::pair<std::uint64_t, std::uint64_t>> GuildPveStore::MemberDamage(std::uint64_t guild, std::uint32_t city) {
  auto lock = db.Lock();
  // Equal damage is listed in the order the members first scored. Rows of members who have left
  // the guild are returned too.
  Stmt s(db, "SELECT role, damage FROM guild_pve_damage WHERE guild = ? AND city = ? ORDER BY damage DESC, rowid");
  s.Bind(1, S64(guild)).Bind(2, std::int64_t{city});
  std::vector<std::pair<std::uint64_t, std::uint64_t>> out;
  while (s.Step()) out.emplace_back(static_cast<std::uint64_t>(s.Int(0)), static_cast<std::uint64_t>(s.Int(1)));
  return out;
}

bool GuildPveStore::Taken(std::uint64_t role, std::uint32_t city) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT 1 FROM guild_pve_rewards WHERE role = ? AND city = ?");
  s.Bind(1, S64(role)).Bind(2, std::int64_t{city});
  return s.Step();
}

void GuildPveStore::Take(std::uint64_t role, std::uint32_t city, std::int64_t at) {
  auto lock = db.Lock();
  // A plain INSERT, so a second claim of the same city would break the primary key. TakeReward
  // checks Taken before it gets here.
  Stmt s(db, "INSERT INTO guild_pve_rewards (role, city, taken) VALUES (?, ?, ?)");
  s.Bind(1, S64(role)).Bind(2, std::int64_t{city}).Bind(3, at);
  s.Run();
}

std::vector<std::uint32_t> GuildPveStore::TakenCities(std::uint64_t role) {
  auto lock = db.Lock();
  // Claim order keeps each city in the same slot of the value message when later claims are added.
  Stmt s(db, "SELECT city FROM guild_pve_rewards WHERE role = ? ORDER BY rowid");
  s.Bind(1, S64(role));
  std::vector<std::uint32_t> out;
  while (s.Step()) out.push_back(static_cast<std::uint32_t>(s.Int(0)));
  return out;
}

// ---- the feature

const GuildPveCityRow* ServerGuildPve::Row(std::uint32_t id) const {
  // The pointer returned goes into rows.cities and holds only while that vector is left unchanged.
  // City ids come from client requests, so callers must handle null.
  for (const GuildPveCityRow& r : rows.cities) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

std::uint32_t ServerGuildPve::Rounds() const {
  const ConstValueConfig* row = ctx.tables.Find<std::string, ConstValueConfig>("ConstValue", kRoundsKey, "guild city");
  // A missing or zero constant still gives a battle of 1 round.
  return std::max(1u, row != nullptr ? row->GetUIntValue() : 0u);
}

std::vector<pb::MsgPetInfo> ServerGuildPve::Team(std::uint64_t role) {
  // A member who never formed the city team fights with its own.
  return teams.Fighters(role, pb::eCPTC_ConsortiaPve);
}

GuildPveCode ServerGuildPve::StartBattle(Session& session, std::uint32_t city) {
  // Begin's transaction has closed by the time it returns, so the values sent afterwards show the
  // try either kept or undone.
  const GuildPveCode code = Begin(session, city);
  // Begun or refused, the member hears its battles of today as they stand.
  PushValues(session);
  return code;
}

// All checks come before the first write, so a member refused by one of them loses no try. Their
// order decides which code is returned when several reasons apply.
GuildPveCode ServerGuildPve::Begin(Session& session, std::uint32_t city) {
  const std::uint64_t role = session.roleDbid;
  const auto guild = guilds.GuildOf(role);
  if (!guild) return Refuse("battle", role, GuildPveCode::NotInGuild, "not in a guild");
  const GuildPveCityRow* row = Row(city);
  // A city whose boss has no row is refused in the same way as an unknown city.
  const GuildBossRow* boss = row != nullptr ? bosses.Row(row->bossId) : nullptr;
  if (boss == nullptr) return Refuse("battle", role, GuildPveCode::NoCity, "no city " + std::to_string(city));
  const std::int64_t today = ctx.Today();
  // With a limit of 3, stored counts of 0, 1 and 2 pass and 3 is refused.
  if (store.Tries(role, today) >= rows.battlesPerDay) return Refuse("battle", role, GuildPveCode::NoTries, "no battles left today");
  // The road is attached after construction by RegisterGuildPveFeature, and its hooks may be
  // unset.
  if (road == nullptr || !road->startNpc) return Refuse("battle", role, GuildPveCode::BattleRefused, "no referee");
  // Without this check a second start would overwrite the open city, and the running battle's
  // damage would go to the wrong one.
  if (road->inBattle && road->inBattle(role)) return Refuse("battle", role, GuildPveCode::BattleOpen, "a battle is open");
  NpcBattle battle;
  battle.roomType = kRoomType;
  battle.team = Team(role);
  // If no pet can be made for the boss, npcPets stays empty and the next check refuses the battle.
  if (auto pet = pets.MakePet(role, boss->petId, boss->petLevel)) battle.npcPets.push_back(std::move(*pet));
  if (battle.team.empty() || battle.npcPets.empty()) return Refuse("battle", role, GuildPveCode::BattleRefused, "no pets to fight with");
  // Both hit point values are the maximum, so damage from earlier battles does not weaken the
  // boss.
  battle.boss = NpcBoss{boss->id, Rounds(), boss->maxHp, boss->maxHp};
  // The try and the battle's city are kept with the battle's start, or neither is.
  ServerDb::Transaction tx(ctx.db);
  store.CountTry(role, today);
  store.SetOpenCity(role, city);
  // A returned text is the reason for refusal. Leaving before Commit drops the try and the open
  // city written just above.
  if (auto why = road->startNpc(session, battle)) return Refuse("battle", role, GuildPveCode::BattleRefused, *why);
  tx.Commit();
  ELOG_INFO("localserver: role {} fights for guild city {} against boss {}", role, city, boss->id);
  return GuildPveCode::Ok;
}

// Books the result of a finished battle and hands back the push to everyone as a function, leaving
// the moment of sending to the caller. The function is empty when the battle does not count.
std::function<void()> ServerGuildPve::OnEnd(Session& session, const NpcBattleEnd& end) {
  const std::uint64_t role = session.roleDbid;
  // Taken before any early return, so the record is gone even if the battle turns out not to
  // count.
  const auto city = store.TakeOpenCity(role);
  const GuildPveCityRow* row = city ? Row(*city) : nullptr;
  const GuildBossRow* boss = row != nullptr ? bosses.Row(row->bossId) : nullptr;
  // The guild is looked up at the end of the battle, not remembered from its start. Damage goes to
  // the guild the member is in now, and a member without one scores nothing.
  const auto guild = guilds.GuildOf(role);
  if (boss == nullptr || !guild) return {};
  // The boss stands at its full hit points in every battle: the contest counts the damage.
  const std::uint32_t damage = std::min(end.bossDamage, boss->maxHp);
  // Battles without damage write no row, so a guild enters the ranking only after it has dealt
  // some.
  if (damage > 0) store.AddDamage(*guild, row->id, role, damage);
  if (end.finished != nullptr) {
    pb::MsgFightBossInfo& info = *end.finished->mutable_bossinfo();
    info.set_bossid(boss->id);
    info.set_damagevalue(damage);
    info.set_islastkill(damage == boss->maxHp);
    info.set_bosscurhp(boss->maxHp - damage);
    info.set_bossmaxhp(boss->maxHp);
  }
  ELOG_INFO("localserver: role {} deals {} damage in guild city {} for guild {}", role, damage, row->id, *guild);
  return [this] { PushInWorld(); };
}

// Built per role because the rank in each city is that of the role's own guild. Rank 0 means no
// guild or no damage there, and the first name stays empty while no existing guild has scored.
pb::MsgConsortiaPveCityInfoSync ServerGuildPve::Cities(std::uint64_t role) {
  pb::MsgConsortiaPveCityInfoSync sync;
  const auto guild = guilds.GuildOf(role);
  for (const GuildPveCityRow& r : rows.cities) {
    auto* info = sync.add_cityinfo();
    info->set_cfgid(r.id);
    info->set_bossid(r.bossId);
    info->set_rankindex(0);
    info->set_firstconsortianame("");
    std::uint32_t place = 0;
    for (const auto& [id, damage] : store.GuildRanking(r.id)) {
      const auto g = guilds.Store().Guild(id);
      if (!g) continue;  // dissolved
      // The place advances only for guilds that still exist, so ranks close up: if the top guild
      // is dissolved, the second one is shown as 1.
      if (++place == 1) info->set_firstconsortianame(g->name);
      if (guild && id == *guild) info->set_rankindex(place);
    }
  }
  return sync;
}

pb::MsgConsortiaPveCityInfoRes ServerGuildPve::Ranking(std::uint64_t role, std::uint32_t city) {
  pb::MsgConsortiaPveCityInfoRes res;
  res.set_cfgid(city);
  const auto guild = guilds.GuildOf(role);
  // Filled in first with rank 0 and no damage, so a guild that has not scored in this city still
  // shows its name and icon. If the guild turns up in the list below, its full entry replaces this
  // one.
  pb::MsgConsortiaPvpCityRankItem& self = *res.mutable_selfconsortiarankitem();
  self.set_rankindex(0);
  self.set_consortiaid(0);
  self.set_icon(0);
  self.set_servernumber(ctx.options.serverId);
  self.set_consortianame("");
  self.set_damagevalue(0);
  if (guild) {
    if (const auto g = guilds.Store().Guild(*guild)) {
      self.set_consortiaid(static_cast<std::uint32_t>(g->id));
      self.set_icon(g->icon);
      self.set_consortianame(g->name);
    }
  }
  // An unknown city gets an answer with the member's own guild and an empty ranking.
  if (Row(city) == nullptr) return res;
  std::uint32_t place = 0;
  for (const auto& [id, damage] : store.GuildRanking(city)) {
    const auto g = guilds.Store().Guild(id);
    if (!g) continue;
    auto* item = res.add_totalrankitem();
    item->set_rankindex(++place);
    // The record's guild id is 32 bits wide.
    item->set_consortiaid(static_cast<std::uint32_t>(g->id));
    item->set_icon(g->icon);
    item->set_servernumber(ctx.options.serverId);
    item->set_consortianame(g->name);
    // The total is a 64-bit sum, wider than the message field.
    item->set_damagevalue(ClampToU32(damage));
    if (guild && id == *guild) self = *item;
  }
  return res;
}

pb::MsgConsortiaPveCityMemberInfoRes ServerGuildPve::Members(std::uint64_t role, std::uint32_t city) {
  pb::MsgConsortiaPveCityMemberInfoRes res;
  res.set_cfgid(city);
  const auto guild = guilds.GuildOf(role);
  // Without a guild or a known city the answer carries only the requested id.
  if (!guild || Row(city) == nullptr) return res;
  for (const auto& [member, damage] : store.MemberDamage(*guild, city)) {
    // Only those in the guild now.
    const auto m = guilds.Store().Member(member);
    // The guild total still includes those who left, so this list can add up to less than the
    // ranking shows. If one member dealt 500 and a departed one 300, the ranking says 800 and the
    // list only 500.
    if (!m || m->guild != *guild) continue;
    auto* item = res.add_totalmemberinfo();
    item->set_memberid(member);
    item->set_damagevalue(ClampToU32(damage));
  }
  return res;
}

GuildPveCode ServerGuildPve::TakeReward(Session& session, std::uint32_t city) {
  const std::uint64_t role = session.roleDbid;
  const auto guild = guilds.GuildOf(role);
  if (!guild) return Refuse("reward", role, GuildPveCode::NotInGuild, "not in a guild");
  const GuildPveCityRow* row = Row(city);
  if (row == nullptr) return Refuse("reward", role, GuildPveCode::NoCity, "no city " + std::to_string(city));
  if (store.Taken(role, city)) return Refuse("reward", role, GuildPveCode::Taken, "taken already");
  std::uint64_t dealt = 0;
  // Only damage dealt for the current guild counts. A member who fought here for a former guild
  // finds no entry and is refused.
  for (const auto& [member, damage] : store.MemberDamage(*guild, city)) {
    if (member == role) dealt = damage;
  }
  if (dealt == 0) return Refuse("reward", role, GuildPveCode::NoDamage, "no damage dealt there for the guild");
  // Values reports one claimed city per slot, so a claim beyond the slots could not be shown to
  // the client. It is refused with the same code as a repeated claim.
  if (store.TakenCities(role).size() >= kRewardSlots) return Refuse("reward", role, GuildPveCode::Taken, "every reward slot is taken");
  std::vector<RewardItem> list;
  if (row->rewardGold > 0) list.emplace_back(eRewardItemType::eRTT_Gold, 0u, row->rewardGold, 0u);
  if (row->rewardItemId > 0 && row->rewardItemNumber > 0) {
    list.emplace_back(eRewardItemType::eRTT_Item, row->rewardItemId, row->rewardItemNumber, 0u);
  }
  // The claim and its grant are one: a refused grant leaves the reward to take.
  ServerDb::Transaction tx(ctx.db);
  store.Take(role, city, ctx.clock.Now());
  // Returning here skips Commit, so the claim just written is dropped and the member can try
  // again.
  if (auto why = grants.GrantRewards(role, list, "guild city reward", &session)) {
    return Refuse("reward", role, GuildPveCode::GrantRefused, *why);
  }
  tx.Commit();
  ELOG_INFO("localserver: role {} takes the reward of guild city {}", role, city);
  return GuildPveCode::Ok;
}

// Collects today's battle count, the number of claims and the claimed city of each slot. Empty
// slots are sent as 0, so the message has the same keys every time.
pb::MsgValueInfoSync ServerGuildPve::Values(std::uint64_t role) {
  pb::MsgValueInfoSync values;
  const auto add = [&values](std::uint32_t key, std::uint32_t number) {
    auto* v = values.add_valueinfo();
    v->set_valuekey(key);
    v->set_valuenumber(number);
  };
  add(pb::eVT_ConsortiaPveBattleCnt, store.Tries(role, ctx.Today()));
  const std::vector<std::uint32_t> taken = store.TakenCities(role);
  add(pb::eVT_ConsortiaPveGetRwdCnt, static_cast<std::uint32_t>(taken.size()));
  for (std::uint32_t slot = 0; slot < kRewardSlots; ++slot) {
    // Adding the slot to the first key relies on the slot keys being consecutive enum values.
    // After claims of city 4 and then city 2, the first two slots hold 4 and 2 and the rest 0.
    add(pb::eVT_ConsortiaPveRwdCfgId_1 + slot, slot < taken.size() ? taken[slot] : 0u);
  }
  return values;
}

void ServerGuildPve::PushValues(Session& session) { session.Send(MSG_VALUE_INFO_SYNC, Values(session.roleDbid)); }

void ServerGuildPve::PushInWorld() {
  // Each member gets its own message because the rank differs by guild. Cities runs one ranking
  // query per city, so the cost grows with the number of guild members in the world times the
  // number of cities.
  for (Session* s : ctx.sessions.InWorld()) {
    if (!guilds.GuildOf(s->roleDbid)) continue;
    s->Send(MSG_CONSORTIAPVE_CITYINFO_SYNC, Cities(s->roleDbid));
    PushValues(*s);
  }
}

// ---- registration

ServerGuildPve& RegisterGuildPveFeature(ServerContext& ctx, ServerGuilds& guilds, ServerPets& pets, ServerCommonPetTeams& teams,
                                        ServerGuildBoss& bosses, BattleRoad& road, RewardGrants& grants) {
  // Rounds looks its constant up in this table.
  ctx.tables.Declare<std::string, ConstValueConfig>("ConstValue");
  GuildPveStore::AddMigrations(ctx.db);
  // The handlers and hooks below capture this object by reference, so it has to live as long as
  // they can be called. The context keeps it.
  auto& pve = ctx.Keep<ServerGuildPve>(ctx, guilds, pets, teams, bosses, grants,
                                       LoadGuildPveRows(ctx.options.contentFolder / ServerGuildPve::kScript));
  pve.road = &road;
  // One end handler is held per room type, so battles of other types do not reach OnEnd through
  // this entry.
  road.onNpcEnd[ServerGuildPve::kRoomType] = [&pve](Session& s, const NpcBattleEnd& end) { return pve.OnEnd(s, end); };
  // A battle the member declined to go on with leaves no open city behind.
  road.onNpcDropped.push_back([&pve](Session& s, std::uint32_t roomType, std::uint32_t) {
    // The listener is told the room type and must ignore other kinds of battle. The try spent on
    // the dropped battle stays counted.
    if (roomType == ServerGuildPve::kRoomType) pve.Store().TakeOpenCity(s.roleDbid);
  });
  // A new guild changes which rank is the member's own, so the city list is sent again.
  guilds.onMemberEntered.push_back([&pve](Session& s, std::uint64_t) {
    s.Send(MSG_CONSORTIAPVE_CITYINFO_SYNC, pve.Cities(s.roleDbid));
    pve.PushValues(s);
  });
  // No rows change at this point. Tries read as 0 under the new day, and the push lets clients see
  // it.
  ctx.onDayChange.push_back([&pve](std::int64_t) { pve.PushInWorld(); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgConsortiaPveBattleReq>(L::Gate, MSG_CONSORTIAPVE_BATTLE_REQ, Needs::InWorld,
                                                    [&pve](Session& s, const pb::MsgConsortiaPveBattleReq& r) {
                                                      pb::MsgConsortiaPveBattleRes res;
                                                      const bool begun = pve.StartBattle(s, r.cfgid()) == GuildPveCode::Ok;
                                                      // City id 0 tells the client that the battle was
                                                      // refused. The exact code is not part of the answer.
                                                      res.set_cfgid(begun ? r.cfgid() : 0u);
                                                      s.Send(MSG_CONSORTIAPVE_BATTLE_RES, res);
                                                    });
  ctx.handlers.Handle<pb::MsgConsortiaPveCityInfoReq>(L::Gate, MSG_CONSORTIAPVE_CITYINFO_REQ, Needs::InWorld,
                                                      [&pve](Session& s, const pb::MsgConsortiaPveCityInfoReq& r) {
                                                        s.Send(MSG_CONSORTIAPVE_CITYINFO_RES, pve.Ranking(s.roleDbid, r.cfgid()));
                                                      });
  ctx.handlers.Handle<pb::MsgConsortiaPveCityMemberInfoReq>(
      L::Gate, MSG_CONSORTIAPVE_CITYMEMBERINFO_REQ, Needs::InWorld, [&pve](Session& s, const pb::MsgConsortiaPveCityMemberInfoReq& r) {
        s.Send(MSG_CONSORTIAPVE_CITYMEMBERINFO_RES, pve.Members(s.roleDbid, r.cfgid()));
      });
  ctx.handlers.Handle<pb::MsgConsortiaPveCityGetRwdReq>(L::Gate, MSG_CONSORTIAPVE_CITYGETRWD_REQ, Needs::InWorld,
                                                        [&pve](Session& s, const pb::MsgConsortiaPveCityGetRwdReq& r) {
                                                          pb::MsgConsortiaPveCityGetRwdRes res;
                                                          const bool taken = pve.TakeReward(s, r.cfgid()) == GuildPveCode::Ok;
                                                          res.set_cfgid(taken ? r.cfgid() : 0u);
                                                          s.Send(MSG_CONSORTIAPVE_CITYGETRWD_RES, res);
                                                          // Sent after a refusal as well, so the client's
                                                          // slots match the stored claims either way.
                                                          pve.PushValues(s);
                                                        });
  return pve;
}
