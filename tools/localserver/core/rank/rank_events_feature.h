#pragma once
// The rank events' standing of a role: the pets it has caught (counted as each catch lands) and
// its arena points, pushed on entering the world with the reward tiers it claimed in the open
// events. The two lists rank every named role with a value (most first, ties by id; the arena
// list at most 100 lines) with the asking role's place (0 outside it). A tier claim names a number
// tier (group 0) of the open event reached by the role's number and unclaimed in this window; its
// things are granted (reason "rank") and the claim recorded in one transaction, then the answer
// and the standing go out. A refused claim gets the standing and one log line. Rank tiers (group 1)
// are never claimed: once a window has closed (looked at once a minute) its final board is settled
// once, each ranked role owed the first tier holding its place, and each owed tier is paid once, at
// once while the role is in the world, else on its next entry (a refused grant stays owed). Runs
// on the game server's I/O thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/localserver/core/server/server_context.h"

class RewardGrants;
class ServerActivities;

class ServerRankEvents {
 public:
  static constexpr std::uint32_t kCatchPetType = 1;
  static constexpr std::uint32_t kArenaType = 2;
  static constexpr std::uint32_t kArenaListSize = 100;

  ServerRankEvents(ServerContext& ctx_, ServerActivities& activities_, RewardGrants& grants_)
      : ctx(ctx_), activities(activities_), grants(grants_) {}

  // The role's arena points (set once the arena is registered); unset, 0.
  std::function<std::uint32_t(std::uint64_t role)> arenaPoints;

  // One more catch for the role, whose standing is pushed at once: the count tiers it reaches
  // become claimable without a new entry.
  void CountCatch(Session& session);
  std::uint32_t Caught(std::uint64_t role);
  void PushBaseInfo(Session& session);

  struct Standing {
    std::uint64_t role = 0;
    std::string name;
    std::uint32_t head = 0;
    std::uint32_t lv = 0;
    std::uint32_t value = 0;
  };
  // Every named role with a value in the event (1 or 2), best first.
  std::vector<Standing> Board(std::uint32_t type);
  void SendCatchList(Session& session);
  void SendArenaList(Session& session);
  // The refusal, or none when the tier was granted and answered.
  std::optional<std::string> Claim(Session& session, std::uint32_t type, std::uint32_t rwdId);
  // Settles every closed window not settled yet and pays the in-world roles what it owes them.
  void SettleClosed();
  // Pays the role's owed rank tiers; each one refused stays owed (one log line).
  void PayOwed(Session& session);

 private:
  // Records the final board's rank tiers as owed, once per window; the roles owed.
  std::vector<std::uint64_t> Settle(std::uint32_t type, std::int64_t since);
  std::vector<std::uint32_t> Claimed(std::uint64_t role, std::uint32_t type);

  ServerContext& ctx;
  ServerActivities& activities;
  RewardGrants& grants;
  std::int64_t lastMinute = -1;
};

ServerRankEvents& RegisterRankEventsFeature(ServerContext& ctx, ServerActivities& activities, RewardGrants& grants);
