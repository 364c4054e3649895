#pragma once
// The guild bosses on the game server, in SQLite: each guild's bosses with their hit points and
// state, each member's tries of the day and the damage each member dealt each boss of its guild.
// A member summons a boss that is not open; a battle against an open boss runs in the referee as
// an NPC battle of its own room type (50) for the boss row's rounds, its one pet standing with the
// boss's hit points; its end takes the damage off the boss, up to the hit points the boss has left
// then (another member may have hit or killed it meanwhile), records that much for the member and
// names it in the end message (`bossInfo`), in the referee's transaction. The boss rows are those the
// client's script service ConsortiaBossConfigMgr.GetConfig gives, read from the same script at
// start. A refusal answers its code, logs one line and changes nothing. I/O thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "proto/guild_economy.pb.h"
#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/core/server/server_context.h"

class ServerPets;
struct BattleRoad;
struct NpcBattleEnd;

// The codes of the boss battle answer, shown by the guild script from "ConsortiaBoss_Error_{code}".
enum class GuildBossCode : std::uint32_t {
  Ok = 0,
  NotInGuild = 1,
  NoBoss = 2,
  NotOpen = 3,
  NoTries = 4,
  BattleOpen = 5,
  BattleRefused = 6,
};

// One boss row as the script service gives it.
struct GuildBossRow {
  std::uint32_t id = 0;
  std::string name;
  std::int32_t combatRound = 0;
  std::uint32_t maxHp = 0;
  std::uint32_t petId = 0;
  std::uint32_t petLevel = 0;
  // Battles a member may fight it a day.
  std::uint32_t fightCount = 0;
};

// The boss rows through ConsortiaBossConfigMgr.GetConfig of the script file, ids from 1 until the
// first without a row; none without the file (a content folder of tables alone). Throws
// std::runtime_error naming the file when it does not load.
std::vector<GuildBossRow> LoadGuildBossRows(const std::filesystem::path& scriptFile);

struct GuildBossState {
  std::uint32_t state = 0;
  std::uint32_t hp = 0;
  std::uint32_t summoned = 0;
};

class GuildBossStore {
 public:
  // Bosses, tries and damage (feature "guild_boss").
  static void AddMigrations(ServerDb& db);
  explicit GuildBossStore(ServerDb& db_) : db(db_) {}

  std::optional<GuildBossState> Boss(std::uint64_t guild, std::uint32_t boss);
  void PutBoss(std::uint64_t guild, std::uint32_t boss, const GuildBossState& state);
  std::uint32_t Tries(std::uint64_t role, std::int64_t day);
  void CountTry(std::uint64_t role, std::int64_t day);
  void AddDamage(std::uint64_t guild, std::uint32_t boss, std::uint64_t role, std::uint32_t damage);
  std::uint64_t Damage(std::uint64_t guild, std::uint32_t boss, std::uint64_t role);
  // The guild's members' damage on the boss, most first (then the earlier row).
  std::vector<std::pair<std::uint64_t, std::uint64_t>> Ranking(std::uint64_t guild, std::uint32_t boss);

 private:
  ServerDb& db;
};

class ServerGuildBoss {
 public:
  static constexpr std::uint32_t kRoomType = 50;
  // Boss states: never summoned (or gone), open to battles, killed.
  static constexpr std::uint32_t kClosed = 0;
  static constexpr std::uint32_t kOpen = 1;
  static constexpr std::uint32_t kKilled = 2;
  static constexpr const char* kScript = "scripts/guild/consortia_boss_config.lua";

  ServerGuildBoss(ServerContext& ctx_, ServerGuilds& guilds_, ServerPets& pets_, std::vector<GuildBossRow> rows_)
      : ctx(ctx_), guilds(guilds_), pets(pets_), rows(std::move(rows_)), store(ctx_.db) {}

  // Opens the boss at its full hit points; false when refused (the state is pushed either way).
  bool Summon(Session& session, std::uint32_t bossId);
  // Begins the battle or refuses it; the member's bosses and tries are pushed either way.
  GuildBossCode StartBattle(Session& session, std::uint32_t bossId);
  std::function<void()> OnEnd(Session& session, const NpcBattleEnd& end);
  pb::MsgConsortiaBossRankDamageListRes Ranking(std::uint64_t role, std::uint32_t bossId);
  // The role's guild's bosses with its tries of today (one count a day for every boss, each row's
  // FightCount its limit); empty in none.
  pb::MsgConsortiaBossInfoSync Info(std::uint64_t role);
  // Info to every in-world member of a guild (a new day).
  void PushInWorld();
  GuildBossStore& Store() { return store; }
  const GuildBossRow* Row(std::uint32_t id) const;

  BattleRoad* road = nullptr;

 private:
  void PushGuild(std::uint64_t guild);
  GuildBossCode Begin(Session& session, std::uint32_t bossId);
  static GuildBossCode Refuse(const std::string& what, std::uint64_t role, GuildBossCode code, std::string_view why) {
    return ServerGuilds::Refuse("boss " + what, role, code, why);
  }

  ServerContext& ctx;
  ServerGuilds& guilds;
  ServerPets& pets;
  std::vector<GuildBossRow> rows;
  GuildBossStore store;
};

// The boss summons, battles and damage ranking.
ServerGuildBoss& RegisterGuildBossFeature(ServerContext& ctx, ServerGuilds& guilds, ServerPets& pets, BattleRoad& road);
