#pragma once
// Gold bought for diamonds (101001): today's purchases (by server day) below the role's VIP row's
// BuyGoldCnt, priced by the gold purchase row of today's count (or the row with the greatest
// count). The diamonds are taken and the gold granted through the one grant path in one
// transaction; a critical purchase (the
// options' goldCrit chance, drawn from the role's sequence) multiplies the gold. Only a purchase
// made is answered (101002, then today's count 101100 and the amounts); a refusal is logged and
// answered with no gold (101002 with both fields 0). The
// count goes out on entering the world too. Any thread.
#include <cstdint>
#include <optional>

#include "proto/currency.pb.h"
#include "tools/localserver/core/server/server_context.h"

class RewardGrants;
class ServerCurrency;
class ServerVip;

class ServerGoldPurchase {
 public:
  ServerGoldPurchase(ServerContext& ctx_, ServerCurrency& currency_, ServerVip& vip_, RewardGrants& grants_)
      : ctx(ctx_), currency(currency_), grants(grants_), vip(vip_) {}

  std::uint32_t TodayCount(std::uint64_t role);
  // The answer of a purchase made; none when refused.
  std::optional<pb::MsgCurrencyBuyGoldRes> Buy(Session& session);
  void PushCount(Session& session);

 private:
  ServerContext& ctx;
  ServerCurrency& currency;
  RewardGrants& grants;
  ServerVip& vip;
};

ServerGoldPurchase& RegisterGoldPurchaseFeature(ServerContext& ctx, ServerCurrency& currency, ServerVip& vip, RewardGrants& grants);
