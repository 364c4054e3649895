#pragma once
// The same-server league: one season held as server data (open all day unless --league-windows
// names other windows), each role's league state and three teams in the database, and the search
// queue. Entering the world pushes the season, the state and the teams. A team change is checked
// against the role's pet store (a held pet, at most six, no second pet of a species) and answered
// with the pet id, 0 for a refusal. A search is refused with a code: 1 the league function closed
// for the role or outside the season and its windows, 2 a team that cannot fight, 3 already
// searching or matched (also in the cross league's queue, or with a battle open), 4 today's fights
// used. Two searching roles of different accounts are matched at once from the shared match queue
// and fight in the battle referee's two-role room with their teams; a matched searcher that cannot
// fight gets a start reply of code 6 and its rival searches on. A cancel is answered 0 unless the
// role is matched (1). The
// end counts the fight of the day, a win or a loss and the points (never below 0), pays league
// store points and pushes the new state to both. The state push carries today's fights in
// `enterTicket` and goes to every role in the world at the day's turn. The rank list pages the season's roles by points. Runs on the game server's I/O thread.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "proto/pvp_league.pb.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/pvp/league/pvp_match_queue.h"
#include "tools/localserver/core/server/server_context.h"

class LeagueStore {
 public:
  static void AddMigrations(ServerDb& db);
  explicit LeagueStore(ServerDb& db_) : db(db_) {}

  struct Role {
    std::uint32_t season = 0;
    std::uint32_t point = 0;
    std::uint32_t wins = 0;
    std::uint32_t losses = 0;
    std::int64_t fightDay = 0;
    std::uint32_t fightsToday = 0;
    // When the points last changed, for the rank order among equal points.
    std::uint32_t pointTime = 0;
  };
  struct Ranked {
    std::uint64_t role = 0;
    std::uint32_t point = 0;
  };
  // The stored state, or the zero state of a role that never played.
  Role Get(std::uint64_t role);
  void Put(std::uint64_t role, const Role& state);
  std::vector<std::uint64_t> Team(std::uint64_t role, std::uint32_t index);
  void SetTeam(std::uint64_t role, std::uint32_t index, const std::vector<std::uint64_t>& pets);
  // The season's roles, most points first, then the earlier time they were reached, then role id.
  std::vector<Ranked> RankList(std::uint32_t season);

 private:
  ServerDb& db;
};

// The season every role plays in.
struct LeagueSeason {
  std::uint32_t configId = 1;
  std::uint32_t beginTime = 0;
  std::uint32_t endTime = 0;
  // Seconds of the server day, both ends included.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> windows;
  std::uint32_t maxPetNumber = 6;
  std::uint32_t ruleNumber = 0;
  std::string ruleText;
};

class ServerLeague {
 public:
  static constexpr std::uint32_t kTeamCount = 3;
  static constexpr std::size_t kTeamLimit = 6;
  static constexpr std::uint32_t kDefaultFights = 10;
  static constexpr std::uint32_t kRankPageSize = 20;

  static constexpr std::uint32_t kDefaultWinPoint = 15;
  static constexpr std::uint32_t kDefaultLosePoint = 10;
  static constexpr std::uint32_t kDefaultWinStorePoint = 20;
  static constexpr std::uint32_t kDefaultLoseStorePoint = 5;

  ServerLeague(ServerContext& ctx_, ServerPets& pets_, BattleRoad& road_);

  const LeagueSeason& Season() const { return season; }
  LeagueStore& Store() { return store; }
  // The role's state with today's fights counted from zero on a new server day.
  LeagueStore::Role State(std::uint64_t role);
  void EnterWorld(Session& session);
  void Leave(Session& session);
  void PushBaseInfo(Session& session);
  void OnAdd(Session& session, std::uint32_t team, std::uint64_t pet);
  void OnRemove(Session& session, std::uint32_t team, std::uint64_t pet);
  // The refusal code of a search with that team, 0 when it queues (and may match at once).
  std::uint32_t OnStartSearch(Session& session, std::uint32_t team);
  std::uint32_t OnCancelSearch(Session& session);
  // A page (from 1, clamped to the list) of the season's rank list, with the asking role's place
  // (0 when unranked).
  pb::MsgPvpLeagueRankListRes RankPage(std::uint64_t role, std::uint32_t pageIndex);
  bool IsSearching(std::uint64_t role) const { return queue.Queued(role); }
  // The rival a role was matched with; 0 when none.
  std::uint64_t RivalOf(std::uint64_t role) const { return queue.RivalOf(role); }
  // Pairs the waiting searchers, earliest first, into battles.
  void Match() { queue.Match(); }
  PvpMatchQueue& Queue() { return queue; }
  // The cross league's queue: a role in it may not search here (set where the features meet).
  const PvpMatchQueue* otherQueue = nullptr;
  // The end of a league battle, inside its transaction; then the pushes.
  void Ended(const PlayerBattleEnd& end);
  void Announce(const PlayerBattleEnd& end);
  // Run from Announce for the battle's winner.
  std::vector<std::function<void(std::uint64_t winner)>> onWon;
  std::uint32_t StorePoints(const PlayerBattleEnd& end, std::uint64_t role);

 private:
  bool InWindow() const;
  // A team of one to the season's number of held pets, no egg and no species twice.
  bool TeamUsable(std::uint64_t role, std::uint32_t team);
  std::uint32_t Setting(const char* key, std::uint32_t fallback);

  ServerContext& ctx;
  ServerPets& pets;
  BattleRoad& road;
  LeagueStore store;
  LeagueSeason season;
  PvpMatchQueue queue{"league"};
};

// The search codes both leagues share.
enum LeagueSearchError : std::uint32_t {
  kLeagueSearchBusy = 3,
  // A matched searcher that could not fight: the start reply pushed when its battle did not start.
  kLeagueStartFailed = 6,
};
// Why a matched searcher cannot fight now (its session gone, a battle open, a team it cannot
// field); none when it can.
PvpMatchQueue::Refusal LeagueSearcherUnfit(ServerContext& ctx, BattleRoad& road, const PvpMatchQueue::Searcher& s, bool teamUsable);
// Whether the role already searches, is matched in either queue, or has a battle open.
bool LeagueSearchBusy(BattleRoad& road, const PvpMatchQueue& own, const PvpMatchQueue* other, std::uint64_t role);

// A league team's pets in their order, kept in a table of (role, team, pos, pet) rows: the
// same-server league's and the cross league's. `table` is one of the features' own names.
std::vector<std::uint64_t> LeagueTeamRows(ServerDb& db, const char* table, std::uint64_t role, std::uint32_t index);
void SetLeagueTeamRows(ServerDb& db, const char* table, std::uint64_t role, std::uint32_t index,
                       const std::vector<std::uint64_t>& pets);

// The team rules both leagues hold: why the pet may not join the team of those ids (null when it
// may), and whether a team may fight (one to `max` held pets, no egg, no species twice).
const char* LeagueTeamAddRefusal(ServerPets& pets, std::uint64_t role, const std::vector<std::uint64_t>& ids, std::uint64_t pet,
                                 std::size_t max);
bool LeagueTeamUsable(ServerPets& pets, std::uint64_t role, const std::vector<std::uint64_t>& ids, std::size_t max);

// A team change of either league's store (its Team and SetTeam): the add answers null when the pet
// joined, else why not; the remove answers whether the pet was in the team and left it.
template <class TeamStore>
const char* AddToLeagueTeam(TeamStore& store, ServerPets& pets, std::uint64_t role, std::uint32_t team, std::uint32_t teamCount,
                            std::uint64_t pet, std::size_t max) {
  if (team >= teamCount) return "no such team";
  std::vector<std::uint64_t> ids = store.Team(role, team);
  if (const char* why = LeagueTeamAddRefusal(pets, role, ids, pet, max)) return why;
  ids.push_back(pet);
  store.SetTeam(role, team, ids);
  return nullptr;
}
template <class TeamStore>
bool RemoveFromLeagueTeam(TeamStore& store, std::uint64_t role, std::uint32_t team, std::uint32_t teamCount, std::uint64_t pet) {
  if (team >= teamCount || pet == 0) return false;
  std::vector<std::uint64_t> ids = store.Team(role, team);
  const auto it = std::find(ids.begin(), ids.end(), pet);
  if (it == ids.end()) return false;
  ids.erase(it);
  store.SetTeam(role, team, ids);
  return true;
}
// Either league's team push: every team of the role in its order, without the pets it no longer
// holds.
template <class TeamSync, class TeamStore>
TeamSync LeagueTeamSync(TeamStore& store, ServerPets& pets, std::uint64_t role, std::uint32_t teamCount) {
  TeamSync sync;
  for (std::uint32_t i = 0; i < teamCount; ++i) {
    auto* t = sync.add_petteams();
    t->set_teamindex(i);
    for (const std::uint64_t pet : store.Team(role, i)) {
      if (pets.FindPet(role, pet)) t->add_petids(pet);
    }
  }
  return sync;
}
// Whether the server's second of the day (its zone) lies in one of the windows, ends included.
bool InLeagueWindow(const ServerContext& ctx, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& windows);

ServerLeague& RegisterLeagueFeature(ServerContext& ctx, ServerPets& pets, BattleRoad& battles);
