#pragma once
// Welfare: each role's accumulated login days and claimed day rows, the month's sign-in (days
// signed, the last day signed, the boxes opened) and the claimed level rows, kept in SQLite. The
// day is the server clock's day in the server's zone; a login day counts on the first entry of a
// day (or when the day turns while in the world) and a sign-in month starts again at 0. Every
// claim is decided here from the tables, the role's state and the server clock, only while its
// activity is open in the schedule, and grants through the one grant path (reason "welfare") in
// the transaction that records it, its pushes after the commit; a refused claim changes nothing,
// gets no answer and one log line. Runs on the game server's I/O thread.
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/framework/reward_item.h"
#include "tools/localserver/core/server/server_context.h"

class RewardGrants;
class ServerActivities;
class ServerPets;
class ServerVip;

class ServerWelfare {
 public:
  ServerWelfare(ServerContext& ctx_, RewardGrants& grants_, ServerVip& vip_, ServerActivities& activities_, ServerPets& pets_)
      : ctx(ctx_), grants(grants_), vip(vip_), activities(activities_), pets(pets_) {}

  // Counts today for the role when the accumulated-login activity is open and today is not
  // counted yet; true when it counted.
  bool CountLoginDay(std::uint64_t role);
  // The role's counted login days.
  std::uint32_t LoginDays(std::uint64_t role);

  void PushLogin(Session& session);
  void PushSign(Session& session);
  void PushLevel(Session& session);

  // The claims answer and push what they did; false when refused (the refusal logged).
  bool ClaimLoginDay(Session& session, std::uint32_t cfgId);
  // Signs today; a repeat the same day answers the unchanged state alone.
  void Sign(Session& session);
  bool OpenSignBox(Session& session, std::uint32_t cfgId);
  bool ClaimLevel(Session& session, std::uint32_t cfgId);

  // The month number (year * 12 + month from 0) of the server's day.
  std::uint32_t MonthKey() const;

  // The statements of a claims table keyed by role and row: whether a row is claimed, its record.
  struct ClaimTable {
    const char* find;
    const char* insert;
  };

 private:
  struct SignState {
    std::uint32_t total = 0;
    bool today = false;
  };
  SignState LoadSign(std::uint64_t role);
  // Grants the list through the one grant path in the caller's transaction, pushed to the session
  // once committed; false (one log line) when the holdings cannot take it whole.
  bool Grant(std::uint64_t role, const std::vector<RewardItem>& rewards, Session& session);
  // Grants a row's rewards and records its claim in one transaction; false (logged) when the row
  // is claimed already or the holdings cannot take the rewards.
  bool GrantOnce(const char* what, Session& session, const ClaimTable& claims, std::uint32_t cfgId, const std::vector<RewardItem>& rewards);
  bool IsOpen(std::uint32_t type, const char* what, std::uint64_t role);

  ServerContext& ctx;
  RewardGrants& grants;
  ServerVip& vip;
  ServerActivities& activities;
  ServerPets& pets;
};

// Registers the tables ("welfare"), the world-entry pushes (144000, 143000, 1145000), the claim
// handlers (144001, 143001, 143003, 1145001), the level-change push and the day change.
ServerWelfare& RegisterWelfareFeature(ServerContext& ctx, RewardGrants& grants, ServerVip& vip, ServerActivities& activities,
                                      ServerPets& pets);
