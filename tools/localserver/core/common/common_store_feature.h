#pragma once
// The common stores: each store kind sells the rows of the common store item table of that kind,
// priced in the kind's currency. Today's purchase counts (by UTC day) and the refreshes asked for
// live in the server's database, counted by server day. A goods request (210000) answers the
// store's goods with today's counts: all of them, or after a refresh the store's RefreshItemNumber
// goods drawn from the role's sequence;
// a buy (210002) is checked here again (known goods, a count, the store's currency, the daily
// limit, and the level of the role's guild, asked through guildLevel), takes the
// currency, grants the goods and answers with the count bought (0 for a refusal, which is
// logged); a refresh (210004) of a store that may be refreshed, while today's refreshes are below
// the role's VIP allowance (FreeRefreshStore), takes its diamonds, counts the refresh (pushed as
// value counter StoreType + 10, also on entering the world), draws the new goods and answers 210005
// and the new list; a refused refresh is logged and unanswered. Any thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "proto/common_store.pb.h"
#include "tools/localserver/core/server/server_context.h"

class RewardGrants;
class ServerCurrency;
class ServerVip;

class ServerCommonStore {
 public:
  static constexpr std::uint32_t kGoodsPetLevel = 5;

  ServerCommonStore(ServerContext& ctx_, ServerCurrency& currency_, RewardGrants& grants_, ServerVip& vip_)
      : ctx(ctx_), currency(currency_), grants(grants_), vip(vip_) {}

  pb::MsgCommonStoreStoreItemRes Goods(std::uint64_t role, std::uint32_t storeType);
  // The count bought (0 when refused).
  std::uint32_t Buy(Session& session, std::uint32_t goodsId, std::uint32_t buyNumber);
  // Whether the refresh was taken.
  bool Refresh(Session& session, std::uint32_t storeType);

  std::uint32_t TodayCount(std::uint64_t role, std::uint32_t goodsId);
  // Today's refreshes of the store.
  std::uint32_t RefreshCount(std::uint64_t role, std::uint32_t storeType);
  // Today's refresh counts of every store that may be refreshed, as value counters.
  void PushRefreshCounts(Session& session);

  // The level of the role's guild, 0 in none (set by the guild feature; unset, no role has one).
  std::function<std::uint32_t(std::uint64_t role)> guildLevel;
  // After a purchase or a refresh was made, with the store kind.
  std::vector<std::function<void(Session&, std::uint32_t storeType)>> onChanged;

 private:
  std::int64_t Today() const;
  // The draw of the store's last refresh, none before the first.
  std::optional<std::uint64_t> LastDraw(std::uint64_t role, std::uint32_t storeType);

  ServerContext& ctx;
  ServerCurrency& currency;
  RewardGrants& grants;
  ServerVip& vip;
};

// Registers the purchase and refresh tables and the three requests.
ServerCommonStore& RegisterCommonStoreFeature(ServerContext& ctx, ServerCurrency& currency, RewardGrants& grants,
                                              ServerVip& vip);
