#pragma once
// The guild cities on the game server, in SQLite: the damage each member dealt each city's boss
// for its guild, each member's city battles of the day, the open battle's city and the city
// rewards taken. A battle against a city's boss runs in the referee as an NPC battle of its own
// room type (52) for the rounds of the constant "ConsortiaPve_BattleRoundNumber", with the
// member's guild city team (its own team while that is empty) against the boss at its full hit
// points; its end records the damage for the member and its guild in the referee's transaction.
// Guilds rank per city by their members' damage; the first names the city. A member who dealt
// damage in a city takes its reward once, granted with the claim in one transaction. The city
// rows are those the client's script service ConsortiaPveConfigMgr.GetConfig gives, read from the
// same script at start. A refused request is answered with city 0, logs one line with its code
// and changes nothing. I/O thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "proto/guild_pve.pb.h"
#include "proto/value.pb.h"
#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/core/server/server_context.h"

class RewardGrants;
class ServerCommonPetTeams;
class ServerGuildBoss;
class ServerPets;
struct BattleRoad;
struct NpcBattleEnd;

// The codes a refusal logs (the answers carry the city alone, 0 when refused).
enum class GuildPveCode : std::uint32_t {
  Ok = 0,
  NotInGuild = 1,
  NoCity = 2,
  NoTries = 3,
  BattleOpen = 4,
  BattleRefused = 5,
  NoDamage = 6,
  Taken = 7,
  GrantRefused = 8,
};

// One city row as the script service gives it.
struct GuildPveCityRow {
  std::uint32_t id = 0;
  std::string name;
  // The guild boss row whose pet, level and hit points hold the city.
  std::uint32_t bossId = 0;
  std::uint32_t rewardGold = 0;
  std::uint32_t rewardItemId = 0;
  std::uint32_t rewardItemNumber = 0;
};

struct GuildPveRows {
  std::vector<GuildPveCityRow> cities;
  std::uint32_t battlesPerDay = 0;
};

// The city rows through ConsortiaPveConfigMgr.GetConfig of the script file, ids from 1 until the
// first without a row; none without the file. Throws std::runtime_error naming the file when it
// does not load.
GuildPveRows LoadGuildPveRows(const std::filesystem::path& scriptFile);

class GuildPveStore {
 public:
  // Damage, tries, open battles and rewards (feature "guild_pve").
  static void AddMigrations(ServerDb& db);
  explicit GuildPveStore(ServerDb& db_) : db(db_) {}

  std::uint32_t Tries(std::uint64_t role, std::int64_t day);
  void CountTry(std::uint64_t role, std::int64_t day);
  void SetOpenCity(std::uint64_t role, std::uint32_t city);
  // The city of the role's open battle, forgotten as it is read.
  std::optional<std::uint32_t> TakeOpenCity(std::uint64_t role);
  void AddDamage(std::uint64_t guild, std::uint32_t city, std::uint64_t role, std::uint32_t damage);
  // The guilds' damage in the city, most first (then the guild that dealt it first).
  std::vector<std::pair<std::uint64_t, std::uint64_t>> GuildRanking(std::uint32_t city);
  // The guild's members' damage in the city, most first.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> MemberDamage(std::uint64_t guild, std::uint32_t city);
  bool Taken(std::uint64_t role, std::uint32_t city);
  void Take(std::uint64_t role, std::uint32_t city, std::int64_t at);
  // The cities whose rewards the role took, in the order taken.
  std::vector<std::uint32_t> TakenCities(std::uint64_t role);

 private:
  ServerDb& db;
};

class ServerGuildPve {
 public:
  static constexpr std::uint32_t kRoomType = 52;
  static constexpr const char* kScript = "scripts/guild/consortia_pve_config.lua";
  static constexpr const char* kRoundsKey = "ConsortiaPve_BattleRoundNumber";
  // The reward city slots of the role's values.
  static constexpr std::uint32_t kRewardSlots = 5;

  ServerGuildPve(ServerContext& ctx_, ServerGuilds& guilds_, ServerPets& pets_, ServerCommonPetTeams& teams_,
                 ServerGuildBoss& bosses_, RewardGrants& grants_, GuildPveRows rows_)
      : ctx(ctx_), guilds(guilds_), pets(pets_), teams(teams_), bosses(bosses_), grants(grants_), rows(std::move(rows_)),
        store(ctx_.db) {}

  GuildPveCode StartBattle(Session& session, std::uint32_t city);
  std::function<void()> OnEnd(Session& session, const NpcBattleEnd& end);
  // Every city with the role's guild's place there and the first guild's name.
  pb::MsgConsortiaPveCityInfoSync Cities(std::uint64_t role);
  pb::MsgConsortiaPveCityInfoRes Ranking(std::uint64_t role, std::uint32_t city);
  pb::MsgConsortiaPveCityMemberInfoRes Members(std::uint64_t role, std::uint32_t city);
  GuildPveCode TakeReward(Session& session, std::uint32_t city);
  // The role's battles of today, rewards taken and the cities they were taken in.
  pb::MsgValueInfoSync Values(std::uint64_t role);
  void PushValues(Session& session);
  // Cities and values to every in-world member of a guild.
  void PushInWorld();
  GuildPveStore& Store() { return store; }
  const GuildPveCityRow* Row(std::uint32_t id) const;
  std::uint32_t Rounds() const;

  BattleRoad* road = nullptr;

 private:
  GuildPveCode Begin(Session& session, std::uint32_t city);
  std::vector<pb::MsgPetInfo> Team(std::uint64_t role);
  static GuildPveCode Refuse(const std::string& what, std::uint64_t role, GuildPveCode code, std::string_view why) {
    return ServerGuilds::Refuse("city " + what, role, code, why);
  }

  ServerContext& ctx;
  ServerGuilds& guilds;
  ServerPets& pets;
  ServerCommonPetTeams& teams;
  ServerGuildBoss& bosses;
  RewardGrants& grants;
  GuildPveRows rows;
  GuildPveStore store;
};

// The city battles, rankings, member damage and rewards.
ServerGuildPve& RegisterGuildPveFeature(ServerContext& ctx, ServerGuilds& guilds, ServerPets& pets, ServerCommonPetTeams& teams,
                                        ServerGuildBoss& bosses, BattleRoad& road, RewardGrants& grants);
