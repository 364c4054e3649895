#pragma once
// The festival's pay rewards (204000-204002) and its free points. Group 0 of the festival pay
// activity (29) exchanges verified payments: a row is claimable once per payment of its price (in
// the charge table's unit) inside the open window (the pay ledger), up to its limit, and a claim
// grants its paid festival points. Every further group sells its things for paid festival points up to each row's limit.
// Claims are kept per role and window in SQLite; a claim's spend, grant and count are one
// transaction, answered with 204002 and the changed group's state; a refusal is answered with
// 204002 naming its group and row 0, and one log line. The state of every group goes out on entry, group 0's after each credit. The
// welfare entries of the festival (37, group 1: a welfare kind and its points) grant free festival
// points for each catch or won NPC battle while the festival is open. I/O thread.
#include <cstdint>
#include <optional>
#include <string>

#include "tools/localserver/core/server/server_context.h"

namespace pb {
class MsgActivityRewardItem;
}
class RewardGrants;
class ServerActivities;
class ServerCharge;
class ServerCurrency;
class ServerPayActivities;

class ServerFestival {
 public:
  static constexpr std::uint32_t kFestivalPayType = 29;
  static constexpr std::uint32_t kFestivalType = 37;
  static constexpr std::uint32_t kWelfareGroup = 1;
  static constexpr std::uint32_t kWelfareWorldNpc = 1;
  static constexpr std::uint32_t kWelfareCatchPet = 2;

  ServerFestival(ServerContext& ctx_, ServerActivities& activities_, ServerPayActivities& pay_, ServerCurrency& currency_,
                 RewardGrants& grants_)
      : ctx(ctx_), activities(activities_), pay(pay_), currency(currency_), grants(grants_) {}

  // One push per group the open activity lists (none while it is closed).
  void PushAll(Session& session);
  void Push(Session& session, std::uint32_t group);
  void Claim(Session& session, std::uint32_t group, std::uint32_t id);
  // The free points of the open festival's welfare entries of that kind, granted once per event.
  void Welfare(Session& session, std::uint32_t kind);

 private:
  std::uint32_t Claimed(std::uint64_t role, std::int64_t since, std::uint32_t group, std::uint32_t id);
  // Claims a row can take now: payments left for the exchange, points for the others; 0 once at the limit.
  std::uint32_t CanGet(std::uint64_t role, const pb::MsgActivityRewardItem& row, std::int64_t from, std::int64_t to, std::uint32_t had);

  ServerContext& ctx;
  ServerActivities& activities;
  ServerPayActivities& pay;
  ServerCurrency& currency;
  RewardGrants& grants;
};

ServerFestival& RegisterFestivalFeature(ServerContext& ctx, ServerActivities& activities, ServerPayActivities& pay, ServerCharge& charge,
                                        ServerCurrency& currency, RewardGrants& grants);
