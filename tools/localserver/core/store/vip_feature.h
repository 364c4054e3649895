#pragma once
// VIP: each role's pay total and the VIP boxes it claimed. The level is the highest row of the VIP
// table whose CostRMB the total reaches; the state goes out on every world entry (126000). A box
// (126001) of a level at or below the role's, not yet claimed, gives its items and diamonds in
// one transaction. The developer command "vip paid <total>" sets the total. Any thread.
#include <cstdint>
#include <vector>

#include "tools/localserver/core/server/server_context.h"

class ServerCurrency;
class ServerItems;

class ServerVip {
 public:
  ServerVip(ServerContext& ctx_, ServerCurrency& currency_, ServerItems& items_) : ctx(ctx_), currency(currency_), items(items_) {}

  float Paid(std::uint64_t role);
  void SetPaid(std::uint64_t role, float paid);
  std::uint32_t Level(std::uint64_t role);
  std::vector<std::uint32_t> ClaimedBoxes(std::uint64_t role);
  void Push(Session& session);
  void ClaimBox(Session& session, std::uint32_t level);

 private:
  ServerContext& ctx;
  ServerCurrency& currency;
  ServerItems& items;
};

ServerVip& RegisterVipFeature(ServerContext& ctx, ServerCurrency& currency, ServerItems& items);
