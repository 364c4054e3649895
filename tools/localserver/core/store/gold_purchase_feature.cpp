/*
 * Sells gold for diamonds, with a daily limit set by the role's VIP level and a price chosen by
 * how many purchases it made today. Buy takes the diamonds, grants the gold and raises the count
 * in one transaction, so a refusal at any step leaves all three as they were. It sends nothing
 * itself: the request handler answers first, then pushes the new count and the amounts.
 */
#include "tools/localserver/core/store/gold_purchase_feature.h"

#include "config/tables/activity_reward_config.h"
#include "config/tables/charge_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "config/framework/reward_item.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/store/vip_feature.h"

namespace {
using Stmt = ServerDb::Stmt;
// Registration declares the tables under these names and Buy looks them up by the same ones, so
// both must agree.
constexpr const char* kGoldVipTable = "Vip";
constexpr const char* kGoldPriceTable = "goldbuy";
constexpr std::uint32_t kDiamondOfPurchase = static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond);
}  // namespace

// Rows are kept per day, so a new day finds none and reads 0 without any reset.
std::uint32_t ServerGoldPurchase::TodayCount(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT count FROM gold_purchases WHERE role = ? AND day = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, ctx.Today());
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

void ServerGoldPurchase::PushCount(Session& session) {
  pb::MsgCurrencyInfoBaseInfoSync base;
  base.set_buygoldcnt(TodayCount(session.roleDbid));
  session.Send(MSG_CURRENCYINFO_BASEINFO_SYNC, base);
}

std::optional<pb::MsgCurrencyBuyGoldRes> ServerGoldPurchase::Buy(Session& session) {
  const std::uint64_t role = session.roleDbid;
  const auto* vipRow = ctx.tables.Get<std::uint32_t, VipConfig>(kGoldVipTable).Find(vip.Level(role));
  // A VIP level without a row in the table allows no purchases.
  const std::uint32_t allowed = vipRow != nullptr ? (*vipRow)->BuyGoldCnt : 0u;
  const std::uint32_t used = TodayCount(role);
  // The row of today's count, else the one with the greatest count.
  const GoldBuyConfig* price = nullptr;
  const GoldBuyConfig* greatest = nullptr;
  for (const auto& [id, row] : ctx.tables.Get<std::uint32_t, GoldBuyConfig>(kGoldPriceTable)) {
    // Time is matched against the purchases already made, so the first of the day looks for 0.
    // With rows 0, 1 and 2, a count of 5 finds no match and pays the price of row 2.
    if (row->Time == used && price == nullptr) price = row.get();
    if (greatest == nullptr || row->Time > greatest->Time) greatest = row.get();
  }
  if (price == nullptr) price = greatest;
  const char* why = nullptr;
  pb::MsgCurrencyBuyGoldRes res;
  // Opened before the diamonds are taken, so each refusal below undoes them by returning without
  // Commit.
  ServerDb::Transaction tx(ctx.db);
  if (used >= allowed) {
    why = "today's purchases are used up";
  } else if (price == nullptr) {
    why = "the gold purchase table is empty";
  } else {
    const LocalServerOptions& o = ctx.options;
    // The chance is drawn only when a critical purchase is possible: a factor of 1 or a chance of
    // 0 skips the draw.
    const bool crit = o.goldCritFactor > 1 && o.goldCritChance > 0 && ctx.random.Chance(role, o.goldCritChance, 100);
    const std::uint32_t factor = crit ? o.goldCritFactor : 1u;
    // Widened before multiplying, so 3000000000 times 2 gives 6000000000 and does not wrap; the
    // next step caps it at 4294967295.
    const std::uint64_t gold = static_cast<std::uint64_t>(price->GetGold) * factor;
    // Without a critical hit the reply says 0, not 1, though the gold is multiplied by 1.
    res.set_crittimes(crit ? factor : 0u);
    // The grant below uses this capped value, so the role receives exactly what the reply states.
    res.set_getgold(static_cast<std::uint32_t>(std::min<std::uint64_t>(gold, 0xFFFFFFFFu)));
    // The diamonds are a spend; the gold is handed out through the one grant path, in the same transaction.
    if (!currency.Change(role, {{kDiamondOfPurchase, -static_cast<std::int64_t>(price->CostDiamond)}}, "gold purchase", nullptr)) {
      why = "too few diamonds";
    } else if (grants.GrantRewards(role, {RewardItem(eRewardItemType::eRTT_Gold, 0u, res.getgold(), 0u)}, "gold purchase", nullptr)) {
      // GrantRewards tests true on failure, the opposite of Change. The diamonds are already taken
      // by then, and come back when the transaction ends uncommitted.
      why = "the gold could not be granted";
    }
  }
  if (why != nullptr) {
    ELOG_WARN("localserver: role {} may not buy gold ({} of {} purchases made today): {}", role, used, allowed, why);
    return std::nullopt;
  }
  // The day's first purchase inserts a count of 1 and later ones raise it, which relies on the
  // primary key of role and day.
  Stmt s(ctx.db,
         "INSERT INTO gold_purchases (role, day, count) VALUES (?, ?, 1)"
         " ON CONFLICT(role, day) DO UPDATE SET count = count + 1");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, ctx.Today());
  s.Run();
  // The hook may be unset. It runs before the commit, so what it writes to this database belongs
  // to the purchase.
  if (ctx.reportDaily) ctx.reportDaily(role, static_cast<std::uint32_t>(DailyTaskType::eDTT_BuyGold), 1);
  tx.Commit();
  return res;
}

ServerGoldPurchase& RegisterGoldPurchaseFeature(ServerContext& ctx, ServerCurrency& currency, ServerVip& vip, RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, GoldBuyConfig>(kGoldPriceTable);
  ctx.tables.Declare<uint32_t, VipConfig>(kGoldVipTable);
  using L = Session::Listener;
  ctx.db.AddMigration("gold_purchase", 1,
                      "CREATE TABLE IF NOT EXISTS gold_purchases ("
                      " role INTEGER NOT NULL, day INTEGER NOT NULL, count INTEGER NOT NULL,"
                      " PRIMARY KEY (role, day));");
  // The handlers below keep references to this object, so it has to live as long as they do.
  ServerGoldPurchase& gold = ctx.Keep<ServerGoldPurchase>(ctx, currency, vip, grants);
  ctx.onEnterWorld.push_back([&gold](Session& session) { gold.PushCount(session); });
  ctx.handlers.Handle<pb::MsgCurrencyBuyGoldReq>(L::Gate, MSG_CURRENCY_BUY_GOLD_REQ, Needs::InWorld,
                                                 [&gold, &currency](Session& s, const pb::MsgCurrencyBuyGoldReq&) {
                                                   const auto res = gold.Buy(s);
                                                   // A refusal's answer buys no gold, so the button lets go.
                                                   if (!res) return s.Send(MSG_CURRENCY_BUY_GOLD_RES, pb::MsgCurrencyBuyGoldRes());
                                                   s.Send(MSG_CURRENCY_BUY_GOLD_RES, *res);
                                                   // Buy passes no session to the ledger or the grant,
                                                   // so these two pushes bring the client up to date.
                                                   gold.PushCount(s);
                                                   currency.PushAll(s);
                                                 });
  return gold;
}
