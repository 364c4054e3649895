#pragma once
// Night PvP on the game server, held in this one process as the cross league is. Per role it keeps
// the season's enrolment; 215000 carries it with the role's bets and its latest pair, on world
// entry and after every change. Entering the event scene (enrolled, no search, match or battle
// open elsewhere) queues the role in a match queue of its own; two roles of different accounts
// are paired into the next index of division 1, which is stored, and both hear 215005 with the two
// cards (each with the team pets it may fight with). Each picks its pets (215006, the league's team rules); once both have, they fight in the
// referee's two-role room of type 203, and the end stores the pair's winner. A fighter who leaves
// before the battle voids the pair. A division answers its stored pairs, a pair its outcome and
// cards. A bet, by a role outside the pair on one of its two players before they fight, once per
// pair, takes the stake in gold; when the chosen player wins, the battle's end pays twice the stake
// through the reward grants in the end's transaction; a payout the grant refuses stays owed and is
// paid once, on the bettor's next world entry. Watching a pair is not run. I/O thread only.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "proto/night_pvp.pb.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/pvp/league/pvp_match_queue.h"
#include "tools/localserver/core/server/server_context.h"

class RewardGrants;
class ServerCrossLeague;
class ServerCurrency;
class ServerLeague;
class ServerPets;

class ServerNightPvp {
 public:
  // The one season the server runs, and its one division.
  static constexpr std::uint32_t kSeason = 1;
  static constexpr std::uint32_t kDivision = 1;
  static constexpr std::uint32_t kRoom = 203;
  static constexpr std::size_t kTeamLimit = 6;
  static constexpr std::uint32_t kDefaultStake = 1000;
  // Codes of the enrolment and bet answers.
  static constexpr std::uint32_t kOk = 0;
  static constexpr std::uint32_t kEnrolledAlready = 1;
  static constexpr std::uint32_t kNoSuchPair = 2;
  static constexpr std::uint32_t kNotInPair = 3;
  static constexpr std::uint32_t kBetAlready = 4;
  static constexpr std::uint32_t kPairClosed = 5;
  static constexpr std::uint32_t kOwnPair = 6;
  static constexpr std::uint32_t kNoStake = 7;
  // A stored pair's state: waiting for its battle, fought, void (a fighter left first).
  static constexpr std::uint32_t kMatched = 1;
  static constexpr std::uint32_t kFought = 2;
  static constexpr std::uint32_t kVoid = 3;

  struct Pair {
    std::uint32_t index = 0;
    std::uint64_t role1 = 0;
    std::uint64_t role2 = 0;
    std::uint32_t state = 0;
    // 0 before the battle, else the winning slot (1 or 2).
    std::uint32_t result = 0;
    std::uint32_t battleTime = 0;
  };

  static void AddMigrations(ServerDb& db);
  ServerNightPvp(ServerContext& ctx_, ServerPets& pets_, BattleRoad& road_, ServerCrossLeague& cross_, ServerCurrency& currency_,
                 RewardGrants& grants_);

  bool Enrolled(std::uint64_t role);
  // The answer's code.
  std::uint32_t Enrol(std::uint64_t role);
  void Push(Session& session);
  // Whether the role is now in the scene's queue.
  bool EnterScene(Session& session, bool enter);
  // The pets the answer echoes; empty when refused.
  std::vector<std::uint64_t> SelectPets(Session& session, const std::vector<std::uint64_t>& pets);
  pb::MsgNightPvpDivisionInfoRes Division(std::uint32_t division);
  pb::MsgNightPvpDivisionPairInfoRes PairInfo(std::uint32_t division, std::uint32_t index);
  std::uint32_t Bet(Session& session, std::uint32_t division, std::uint32_t index, std::uint64_t player);
  void Leave(Session& session);
  std::optional<Pair> FindPair(std::uint32_t division, std::uint32_t index);
  PvpMatchQueue& Queue() { return queue; }
  // The leagues' queues: a role searching there may not enter (set where the features meet).
  std::vector<const PvpMatchQueue*> otherQueues;

  void FillBegin(std::uint64_t a, std::uint64_t b, pb::FightBegin& begin);
  void Ended(const PlayerBattleEnd& end);
  void Announce(const PlayerBattleEnd& end);
  // The won bets the grant refused at the battle's end, each paid once; one still refused stays owed.
  void PayOwed(Session& session);

 private:
  struct Pending {
    std::uint32_t index = 0;
    std::uint64_t roles[2] = {0, 0};
    std::uint32_t sessions[2] = {0, 0};
    std::vector<std::uint64_t> pets[2];
    bool fighting = false;
  };
  Pending* PendingOf(std::uint64_t role);
  // The stored pair as it stands now.
  Pair Live(Pair pair);
  std::uint32_t Stake();
  // Stores the pair; its index.
  std::uint32_t AddPair(std::uint64_t a, std::uint64_t b);
  void SetPair(const Pair& pair);
  std::vector<std::uint64_t> Bettors(std::uint32_t index);
  void PushRole(std::uint64_t role);
  pb::MsgNightPvpPairInfo PairRecord(const Pair& pair);

  ServerContext& ctx;
  ServerPets& pets;
  BattleRoad& road;
  ServerCrossLeague& cross;
  ServerCurrency& currency;
  RewardGrants& grants;
  PvpMatchQueue queue{"night PvP"};
  std::vector<Pending> pending;
};

ServerNightPvp& RegisterNightPvpFeature(ServerContext& ctx, ServerPets& pets, BattleRoad& battles, ServerCrossLeague& cross,
                                        ServerCurrency& currency, RewardGrants& grants);
