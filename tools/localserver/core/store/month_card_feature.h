#pragma once
// Month cards (types 1 and 2, held while days are left) and the permanent card: each role's cards,
// days left and today's claims. The state goes out on every world entry and after each change
// (139000); a claim (139001, 139003) of a held card not claimed today pays its daily diamonds
// through the grants. Days left fall by one at each day change of the server clock. The
// developer command "card <type> <days>" sets a card (type 0 the permanent card, held while its
// days are above 0). Any thread.
#include <cstdint>

#include "tools/localserver/core/server/server_context.h"

class RewardGrants;

class ServerMonthCards {
 public:
  static constexpr std::uint32_t kForever = 0;

  ServerMonthCards(ServerContext& ctx_, RewardGrants& grants_) : ctx(ctx_), grants(grants_) {}

  void Push(Session& session);
  // Card types 1 and 2, or kForever.
  void Claim(Session& session, std::uint32_t type);
  // A refused claim's answer, after its logged line.
  void RefuseClaim(Session& session, bool forever);
  void Set(std::uint64_t role, std::uint32_t type, std::uint32_t days);
  // Days left on a card (0 when not held), counted up to today.
  std::uint32_t Days(std::uint64_t role, std::uint32_t type);
  // Counts the days passed since each month card was last counted (all roles).
  void CountDays();

 private:
  std::uint32_t DailyDiamonds(std::uint32_t type);

  ServerContext& ctx;
  RewardGrants& grants;
};

ServerMonthCards& RegisterMonthCardFeature(ServerContext& ctx, RewardGrants& grants);
