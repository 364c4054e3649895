#pragma once
// The cross-server league, held in this one process: each role's cross points (from a start value
// of the options), wins, losses and today's counts, and its three teams in the database, with a
// search queue apart from the same-server league's. Entering the world pushes the record, the
// role's place in each fight type it ranks in and the teams. Team changes follow the league's team
// rules. A search is refused with a code: 1 the function closed for the role or outside the daily
// windows, 2 a team that cannot fight, 3 already searching or matched (also in the same-server
// league's queue, or with a battle open), 4 today's fights used, 5 a fight type other than the
// normal cross league. Two searching roles of different accounts meet through the leagues' shared
// match queue in the referee's two-role room of type 201 (a matched searcher that cannot fight gets
// a start reply of code 6 and its rival searches on); at its end, in the referee's transaction, the winner
// gains the per-win points and the loser loses as many (never below 0), the winner earns as many
// cross store points as today's cap leaves, and both end messages carry both fighters' results.
// Runs on the game server's I/O thread.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "proto/cross_pvp_league.pb.h"
#include "proto/cross_server.pb.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/pvp/league/pvp_match_queue.h"
#include "tools/localserver/core/server/server_context.h"

class CrossStore {
 public:
  static void AddMigrations(ServerDb& db);
  explicit CrossStore(ServerDb& db_) : db(db_) {}

  struct Role {
    bool stored = false;
    std::uint32_t point = 0;
    std::uint32_t wins = 0;
    std::uint32_t losses = 0;
    std::int64_t day = 0;
    std::uint32_t fightsToday = 0;
    std::uint32_t storePointsToday = 0;
    std::uint32_t boxesToday = 0;
    // When the points last changed, for the order among equal points.
    std::uint32_t pointTime = 0;
  };
  Role Get(std::uint64_t role);
  void Put(std::uint64_t role, const Role& state);
  std::vector<std::uint64_t> Team(std::uint64_t role, std::uint32_t index);
  void SetTeam(std::uint64_t role, std::uint32_t index, const std::vector<std::uint64_t>& pets);
  // Every stored role, most points first, then the earlier time they were reached, then role id.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> RankList();
  // The same order, only the roles of the game server the given role plays on.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> ServerRankList(std::uint64_t role);

 private:
  ServerDb& db;
};

class ServerCrossLeague {
 public:
  static constexpr std::uint32_t kRoom = 201;
  static constexpr std::uint32_t kNormalPvp = 1;
  static constexpr std::uint32_t kTeamCount = 3;
  static constexpr std::size_t kTeamLimit = 6;
  static constexpr std::uint32_t kRankRows = 50;
  static constexpr std::uint32_t kDefaultFights = 10;
  static constexpr std::uint32_t kDefaultWinPoint = 20;
  static constexpr std::uint32_t kDefaultDayStorePoints = 200;

  // One fighter's side of an ended battle, as both end messages tell it.
  struct Result {
    std::uint64_t role = 0;
    bool won = false;
    std::uint32_t fromPoint = 0;
    std::uint32_t toPoint = 0;
    std::uint32_t fromGrade = 0;
    std::uint32_t toGrade = 0;
    std::uint32_t storePoints = 0;
  };

  ServerCrossLeague(ServerContext& ctx_, ServerPets& pets_, BattleRoad& road_);

  CrossStore& Store() { return store; }
  // The role's state, made with the start points on first sight and counted from zero on a new day.
  CrossStore::Role State(std::uint64_t role);
  // The cross grade the points reach (the grade table's rows of the cross league).
  std::uint32_t GradeOf(std::uint32_t point) const;
  std::uint32_t PlaceOf(std::uint64_t role);
  void EnterWorld(Session& session);
  void Leave(Session& session);
  void PushInfo(Session& session);
  void PushPlace(Session& session);
  void OnAdd(Session& session, std::uint32_t team, std::uint64_t pet);
  void OnRemove(Session& session, std::uint32_t team, std::uint64_t pet);
  std::uint32_t OnStartSearch(Session& session, std::uint32_t team, std::uint32_t fightType);
  std::uint32_t OnCancelSearch(Session& session);
  // The first rows of the asking role's game server, at most kRankRows of them.
  pb::MsgCrossPvpLeagueRankRes RankRes(std::uint64_t askingRole, std::uint32_t fightType, std::uint32_t ranking);
  bool IsSearching(std::uint64_t role) const { return queue.Queued(role); }
  std::uint64_t RivalOf(std::uint64_t role) const { return queue.RivalOf(role); }
  void Match() { queue.Match(); }
  PvpMatchQueue& Queue() { return queue; }
  // The same-server league's queue: a role in it may not search here (set where the features meet).
  const PvpMatchQueue* otherQueue = nullptr;
  pb::MsgCrossServerPlayerInfo Card(std::uint64_t role, const std::vector<std::uint64_t>& team);
  // Both fighters' cards in the begin message of their battle.
  void FillBegin(std::uint64_t a, std::uint64_t b, pb::FightBegin& begin);
  std::uint32_t StorePoints(const PlayerBattleEnd& end, std::uint64_t role);
  void Ended(const PlayerBattleEnd& end);
  void Fill(const PlayerBattleEnd& end, std::uint64_t role, pb::FightFinished& finished);
  void Announce(const PlayerBattleEnd& end);
  // Run from Announce for the battle's winner.
  std::vector<std::function<void(std::uint64_t winner)>> onWon;

 private:
  std::uint32_t Setting(const char* key, std::uint32_t fallback);

  ServerContext& ctx;
  ServerPets& pets;
  BattleRoad& road;
  CrossStore store;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> windows;
  PvpMatchQueue queue{"cross"};
  // The team each matched role fights with, kept from the match to its battle's end.
  std::map<std::uint64_t, std::vector<std::uint64_t>> fightingTeams;
  // The team a matched role fights with; empty when it is not matched.
  std::vector<std::uint64_t> TeamOf(std::uint64_t role) const;
  // The last ended battle's two results, for the end messages written in the same transaction.
  std::vector<Result> lastResults;
};

ServerCrossLeague& RegisterCrossLeagueFeature(ServerContext& ctx, ServerPets& pets, BattleRoad& battles);
