#pragma once
// VIP: each role's pay total and the VIP boxes it claimed. The total is the pay ledger's cents
// (the charge feature fills ledgerCents) plus what the developer command "vip paid <total>" set
// beside it; the level is the highest row of the VIP table whose CostRMB the total reaches, compared
// in cents. The state goes out on every world entry (126000), the total in price units. A box
// (126001) of a level at or below the role's, not yet claimed, gives its rewards through the one
// grant path in the transaction that records the claim; a refused box is answered naming a level
// no row has. Any thread.
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/localserver/core/server/server_context.h"

class RewardGrants;

class ServerVip {
 public:
  ServerVip(ServerContext& ctx_, RewardGrants& grants_) : ctx(ctx_), grants(grants_) {}

  // The pay total in cents.
  std::int64_t PaidCents(std::uint64_t role);
  // Sets the total (in cents) by what the developer command adds to the ledger's.
  void SetPaidCents(std::uint64_t role, std::int64_t cents);
  std::uint32_t Level(std::uint64_t role);
  std::vector<std::uint32_t> ClaimedBoxes(std::uint64_t role);
  void Push(Session& session);
  void ClaimBox(Session& session, std::uint32_t level);

  // The role's pay total changed: its state goes out and onChanged hears it.
  void Changed(Session& session);

  // The role's verified payments in cents; none counts 0.
  std::function<std::int64_t(std::uint64_t role)> ledgerCents;
  // Told after the pay total of an in-world role changed (its level may have moved).
  std::vector<std::function<void(std::uint64_t role)>> onChanged;

 private:
  ServerContext& ctx;
  RewardGrants& grants;
};

ServerVip& RegisterVipFeature(ServerContext& ctx, RewardGrants& grants);
