#pragma once
// The guild PvP season, its matching and the guild gym's boxes on the game server, in SQLite.
// A season runs a week (from Monday 00:00 of the server's day); each role's and each guild's
// points are kept per season, so a new season starts everyone from nothing. A team's captain
// searches: the team waits in the leagues' match queue with its guild in the account's place, so
// teams of one guild never meet. Two waiting teams of different guilds are matched at once and
// their members fight in pairs (first against first, in joining order) in the referee's two-role
// room of type 150; a team whose member is gone, fighting elsewhere or without a pet cannot be
// matched and hears its search failed. Each pair's end adds the win or loss points to the role
// and its guild inside the referee's transaction; when the last pair ended, every member gets the
// match's results from its own side, kept as its battle report, and its season standing. A season
// box row is claimed once a season by a role whose points reach it; a gym NPC's free box once by
// a role that beat the NPC; both pay through the reward grants in the claim's transaction.
// I/O thread.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/reward_config_mgr.h"
#include "proto/guild_gym.pb.h"
#include "proto/guild_pvp.pb.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/guild/guild_pvp.h"
#include "tools/localserver/core/pvp/league/pvp_match_queue.h"

class RewardGrants;
class ServerCrossLeague;

// One season box: the season points that open it and what it holds.
class ConsortiaPvpBoxConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  std::uint32_t ID = 0;
  std::uint32_t NeedPoint = 0;
  RewardConfigMgr rewardConfigMgr;
};

class GuildPvpSeason {
 public:
  static constexpr std::uint32_t kRoom = 150;
  static constexpr std::uint32_t kWinPoint = 10;
  static constexpr std::uint32_t kLosePoint = 2;
  static constexpr std::uint32_t kRankRows = 50;
  static constexpr std::uint32_t kKeptReports = 10;
  static constexpr std::uint32_t kSeasonDays = 7;
  // Monday 5 January 2026, the first season's first day.
  static constexpr std::int64_t kFirstSeasonDay = 20458;
  // Ranking kinds: guilds, players (each reply carries both lists).
  static constexpr std::uint32_t kRankGuilds = 1;
  static constexpr std::uint32_t kRankPlayers = 2;
  // Gym box ways: the free box of a beaten NPC (buying is not sold here).
  static constexpr std::uint32_t kGymFreeBox = 1;
  static constexpr const char* kBoxFile = "ConsortiaPvpBox";

  GuildPvpSeason(ServerContext& ctx_, ServerGuilds& guilds_, ServerGuildPvp& pvp_, ServerPets& pets_, BattleRoad& road_,
                 RewardGrants& grants_, ServerCrossLeague& cross_);
  static void AddMigrations(ServerDb& db);

  std::uint32_t Season() const;
  // The season's last second (unix time).
  std::uint32_t SeasonEnd() const;
  std::uint32_t PointOf(std::uint64_t role);
  bool InGuild(std::uint64_t role) { return guilds.GuildOf(role).has_value(); }
  std::uint64_t GuildIdOf(std::uint64_t role) { return guilds.GuildOf(role).value_or(0); }
  pb::MsgConsortiaPvpInfoSync Standing(std::uint64_t role);
  void PushStanding(std::uint64_t role);

  // The team's key through *key once it waits ("" when refused).
  GuildPvpCode Search(Session& session, std::string* key);
  GuildPvpCode Cancel(Session& session);
  // A member leaves a waiting team: the team's search ends.
  void OnLeaving(const GuildPvpTeamRow& team);
  void Match() { queue.Match(); }
  bool Waiting(std::uint64_t leader) const { return queue.Queued(leader); }

  pb::MsgConsortiaPvpRankRes Rank(std::uint64_t role, std::uint32_t rankType);
  pb::MsgConsortiaPvpTeamBattleReportRes Reports(std::uint64_t role);
  // The refusal, none when the box was paid.
  std::optional<std::string> ClaimSeasonBox(Session& session, std::uint32_t cfgId);
  std::optional<std::string> ClaimGymBox(Session& session, std::uint32_t npcId, std::uint32_t getType);
  // The role's standing against each NPC of the current gym: beaten, best points, box taken.
  pb::MsgConsortiaPlayerNpcInfoSync GymNpcs(std::uint64_t role);

  void FillBegin(Session& a, Session& b, pb::FightBegin& begin);
  void Ended(const PlayerBattleEnd& end);
  void Announce(const PlayerBattleEnd& end);

 private:
  struct Pair {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    bool ended = false;
    std::uint64_t winner = 0;
  };
  struct Meeting {
    std::uint64_t teamA = 0;
    std::uint64_t teamB = 0;
    std::uint64_t guildA = 0;
    std::uint64_t guildB = 0;
    std::string keyA;
    std::string keyB;
    std::uint64_t leaderA = 0;
    std::vector<Pair> pairs;
  };

  PvpMatchQueue::Refusal Unfit(const PvpMatchQueue::Searcher& s);
  PvpMatchQueue::Refusal Start(const PvpMatchQueue::Searcher& a, const PvpMatchQueue::Searcher& b);
  void SetState(std::uint64_t team, std::uint32_t state);
  Meeting* MeetingOf(std::uint64_t role);
  void Finish(const Meeting& match);
  pb::MsgConsortiaPvpBattlePlayerInfo Fighter(std::uint64_t role, std::uint64_t guild);
  std::vector<std::uint64_t> TeamPets(std::uint64_t role);
  void AddPoints(std::uint64_t role, std::uint32_t point, bool won);
  std::vector<std::pair<std::uint64_t, std::uint32_t>> RankList(const char* table, const char* key);

  ServerContext& ctx;
  ServerGuilds& guilds;
  ServerGuildPvp& pvp;
  ServerPets& pets;
  BattleRoad& road;
  RewardGrants& grants;
  ServerCrossLeague& cross;
  PvpMatchQueue queue{"guild pvp"};
  // The waiting or matched team of each searching captain.
  std::map<std::uint64_t, std::uint64_t> searching;
  std::vector<Meeting> matches;
};

// The season, match, ranking, report and box requests (after the guild PvP teams and the cross
// league, whose cards the battle's begin message shows).
GuildPvpSeason& RegisterGuildPvpSeasonFeature(ServerContext& ctx, ServerGuilds& guilds, ServerGuildPvp& pvp, ServerPets& pets,
                                              BattleRoad& road, RewardGrants& grants, ServerCrossLeague& cross);
