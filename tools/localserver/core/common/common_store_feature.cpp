/*
 * Sells configured goods by store kind and lets a role redraw which of them a store lists. Goods
 * builds the list from the config rows, the role's last stored draw and the day's purchase counts.
 * Buy and Refresh check the request, then take the price and write their counters inside one
 * transaction, and only after the commit push values and run the onChanged hooks. Purchase and
 * refresh counts are keyed by day, so a new day starts at 0 with no reset step, while the draw has
 * no day and stays until the next refresh.
 */
#include "tools/localserver/core/common/common_store_feature.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/charge_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "proto/value.pb.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/store/vip_feature.h"

using Stmt = ServerDb::Stmt;

namespace {
constexpr const char* kGoodsTable = "commonstoreitem";
constexpr const char* kStoreTable = "commonstore";
constexpr const char* kCommonStoreVipTable = "Vip";
// A store's refresh count is pushed as this value counter plus its kind.
constexpr std::uint32_t kCommonStoreCounterBase = 10;
constexpr std::uint32_t kDiamond = static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond);
}  // namespace

std::int64_t ServerCommonStore::Today() const { return ctx.Today(); }

// Rows of earlier days stay in the table and simply stop matching. No row for today means nothing
// bought yet, which reads as 0.
std::uint32_t ServerCommonStore::TodayCount(std::uint64_t role, std::uint32_t goodsId) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT count FROM common_store_buys WHERE role = ? AND day = ? AND goods = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, Today()).Bind(3, static_cast<std::int64_t>(goodsId));
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

std::uint32_t ServerCommonStore::RefreshCount(std::uint64_t role, std::uint32_t storeType) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT count FROM common_store_refresh_days WHERE role = ? AND store = ? AND day = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(storeType)).Bind(3, Today());
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

// An optional and not a plain number, because 0 is a possible value of the draw's type and could
// not also mean that no refresh was made.
std::optional<std::uint64_t> ServerCommonStore::LastDraw(std::uint64_t role, std::uint32_t storeType) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT draw FROM common_store_draws WHERE role = ? AND store = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(storeType));
  if (!s.Step()) return std::nullopt;
  // Undoes the signed cast made when Refresh stores the draw: 18446744073709551615 is held as -1
  // and comes back unchanged.
  return static_cast<std::uint64_t>(s.Int(0));
}

void ServerCommonStore::PushRefreshCounts(Session& session) {
  pb::MsgValueInfoSync values;
  for (const auto& [id, store] : ctx.tables.Get<std::uint32_t, CommonStoreConfig>(kStoreTable)) {
    if (!store->IsCanRefresh) continue;
    auto* v = values.add_valueinfo();
    // A store of kind 3 is pushed under key 13. Refresh builds its key the same way, so both
    // update the same counter on the client.
    v->set_valuekey(store->StoreType + kCommonStoreCounterBase);
    v->set_valuenumber(RefreshCount(session.roleDbid, store->StoreType));
  }
  // With no refreshable store in the table no message goes out, not even an empty one.
  if (values.valueinfo_size() > 0) session.Send(MSG_VALUE_INFO_SYNC, values);
}

// The drawn list is not stored. It is worked out again from the last draw on each call, so it
// holds still between refreshes as long as the item table does.
pb::MsgCommonStoreStoreItemRes ServerCommonStore::Goods(std::uint64_t role, std::uint32_t storeType) {
  pb::MsgCommonStoreStoreItemRes res;
  res.set_storetype(storeType);
  // Stays 0 when no store row has this kind. With several such rows the first in table order gives
  // the id.
  res.set_storecfgid(0);
  for (const auto& [id, store] : ctx.tables.Get<std::uint32_t, CommonStoreConfig>(kStoreTable)) {
    if (store->StoreType == storeType) {
      res.set_storecfgid(id);
      break;
    }
  }
  // The next midnight of the server's time zone.
  res.set_nextautorefreshtime(static_cast<std::uint32_t>(ctx.DayStart() + ServerContext::kDaySeconds));
  // 0 means no store row or no number set, and in both cases the full list is shown.
  std::uint32_t drawn = 0;
  for (const auto& [id, store] : ctx.tables.Get<std::uint32_t, CommonStoreConfig>(kStoreTable)) {
    if (store->StoreType == storeType) {
      drawn = store->RefreshItemNumber;
      break;
    }
  }
  std::vector<std::uint32_t> ids;
  for (const auto& [id, goods] : ctx.tables.Get<std::uint32_t, CommonStoreItemConfig>(kGoodsTable)) {
    if (goods->StoreType == storeType) ids.push_back(id);
  }
  // After a refresh: the refresh's draw picks that many distinct goods, kept in table order.
  const std::optional<std::uint64_t> draw = LastDraw(role, storeType);
  // Unless all three conditions hold, the full list goes out. The size check also keeps the loop
  // below sound: with more goods than picks the pool never runs empty, so the remainder is never
  // taken by 0.
  if (draw && drawn != 0 && ids.size() > drawn) {
    std::vector<std::uint32_t> pool = ids;
    std::vector<std::uint32_t> picked;
    // Each pick leaves the pool, so no goods come twice. With goods 11, 12, 13, 14, two to pick
    // and the values 6 and 5: 6 % 4 = 2 takes 13, leaving 11, 12, 14, then 5 % 3 = 2 takes 14.
    for (std::uint64_t n = 0; picked.size() < drawn; ++n) {
      const std::size_t at = static_cast<std::size_t>(RoleRandom::ValueAt(*draw, n) % pool.size());
      picked.push_back(pool[at]);
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // Filters the full list instead of using the picks directly, so picks made as 14, then 12 are
    // still listed as 12, 14.
    std::erase_if(ids, [&picked](std::uint32_t id) { return std::find(picked.begin(), picked.end(), id) == picked.end(); });
  }
  for (const std::uint32_t id : ids) {
    pb::MsgCommonStoreItem* item = res.add_storeitem();
    item->set_id(id);
    item->set_todaybuycnt(TodayCount(role, id));
  }
  return res;
}

// Answers buyNumber once the purchase is committed and 0 for a refusal. The checks form one chain
// whose first failure gives the logged reason, and their order matters: later ones read the goods
// row and the currency type that earlier ones have shown to exist.
std::uint32_t ServerCommonStore::Buy(Session& session, std::uint32_t goodsId, std::uint32_t buyNumber) {
  const std::uint64_t role = session.roleDbid;
  const auto* row = ctx.tables.Get<std::uint32_t, CommonStoreItemConfig>(kGoodsTable).Find(goodsId);
  const CommonStoreItemConfig* goods = row != nullptr ? row->get() : nullptr;
  // This and the next two values are worked out before the checks, so each needs a fallback for
  // goods that were not found.
  const auto type = goods != nullptr ? CommonStoreCurrencyType(static_cast<eCommonStoreDef>(goods->StoreType)) : std::nullopt;
  // In 64 bits: no count can wrap round and pass.
  const std::uint64_t cost = goods != nullptr ? static_cast<std::uint64_t>(buyNumber) * goods->CostStorePoint : 0u;
  // The total after this purchase, not before it: with a limit of 5 and 3 bought, asking for 3
  // more gives 6 and is refused, while 2 more gives 5 and passes.
  const std::uint64_t bought = goods != nullptr ? static_cast<std::uint64_t>(TodayCount(role, goodsId)) + buyNumber : 0u;
  const char* why = nullptr;
  if (goods == nullptr) {
    why = "no such goods";
  } else if (buyNumber == 0) {
    why = "a count of 0";
  } else if (!type) {
    why = "the store sells for no currency";
  } else if (goods->ItemId == 0 && goods->PetId == 0) {
    why = "the goods name nothing";
  } else if (goods->UnlockConsortiaLevel != 0 && (!guildLevel || guildLevel(role) < goods->UnlockConsortiaLevel)) {
    // Goods that need a guild level are also refused while no guildLevel function is set.
    why = "the role's guild level is below the goods'";
  } else if (goods->DayBuyCnt != 0 && bought > goods->DayBuyCnt) {
    // A DayBuyCnt of 0 means no daily limit.
    why = "over the daily limit";
  } else if (cost > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ||
             currency.Get(role, static_cast<std::uint32_t>(*type)) < cost) {
    // The first half of the condition keeps the cost within the signed 64-bit range, because it is
    // cast and negated when it is charged below.
    why = "too little currency";
  } else if (goods->ItemId == 0 && goods->PetId != 0 && buyNumber > 1) {
    // The grant below hands out exactly one pet whatever the count, so a larger count would charge
    // for pets that are not given.
    why = "one pet at a time";
  }
  if (why == nullptr) {
    // Price, goods and daily count belong together. Neither failing branch reaches Commit, which
    // is what keeps a price from being taken for goods not granted.
    ServerDb::Transaction tx(ctx.db);
    // The currency goes out once everything is stored, so a refusal inside tells the client nothing.
    if (!currency.Change(role, {{static_cast<std::uint32_t>(*type), -static_cast<std::int64_t>(cost)}}, "common store", nullptr)) {
      // The balance was read before this transaction began, so the answer of Change decides and
      // not the earlier check.
      why = "too little currency";
    } else if (grants.GrantRewards(role,
                                   {goods->ItemId != 0 ? RewardItem(eRewardItemType::eRTT_Item, goods->ItemId, buyNumber, 0u)
                                                       : RewardItem(eRewardItemType::eRTT_Pet, goods->PetId, 1u, 0u)},
                                   "common store", &session, kGoodsPetLevel)) {
      // A full bag or pet store: the price is not taken either.
      why = "the goods could not be granted";
    } else {
      // Adds to the day's row: buying 2 creates it with 2, and buying 3 more makes it 5.
      Stmt s(ctx.db,
             "INSERT INTO common_store_buys (role, day, goods, count) VALUES (?, ?, ?, ?)"
             " ON CONFLICT(role, day, goods) DO UPDATE SET count = count + excluded.count");
      s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, Today()).Bind(3, static_cast<std::int64_t>(goodsId));
      s.Bind(4, static_cast<std::int64_t>(buyNumber));
      s.Run();
      tx.Commit();
      currency.PushAll(session);
    }
  }
  if (why != nullptr) {
    ELOG_WARN("localserver: role {} may not buy {} of common store goods {}: {}", role, buyNumber, goodsId, why);
    return 0;
  }
  // Reached only with no refusal, so goods is not null here. The transaction is already over, so
  // the hooks find the purchase stored.
  for (const auto& hook : onChanged) hook(session, goods->StoreType);
  return buyNumber;
}

bool ServerCommonStore::Refresh(Session& session, std::uint32_t storeType) {
  const std::uint64_t role = session.roleDbid;
  const CommonStoreConfig* store = nullptr;
  for (const auto& [id, row] : ctx.tables.Get<std::uint32_t, CommonStoreConfig>(kStoreTable)) {
    if (row->StoreType == storeType) {
      store = row.get();
      break;
    }
  }
  const auto* vipRow = ctx.tables.Get<std::uint32_t, VipConfig>(kCommonStoreVipTable).Find(vip.Level(role));
  // A VIP level without a row in the table allows 0 refreshes, so each one is refused as used up.
  const std::uint32_t allowed = vipRow != nullptr ? (*vipRow)->FreeRefreshStore : 0u;
  const std::uint32_t used = RefreshCount(role, storeType);
  const char* why = nullptr;
  // Opened before the checks because the last of them already takes the diamonds, which must be
  // committed together with the count and the draw.
  ServerDb::Transaction tx(ctx.db);
  if (store == nullptr || !store->IsCanRefresh) {
    why = "the store may not be refreshed";
  } else if (used >= allowed) {
    // With 2 allowed, the refreshes made at 0 and 1 used pass and the one at 2 is refused.
    why = "today's refreshes are used up";
  } else if (store->RefreshCostDiamond > 0 &&
             !currency.Change(role, {{kDiamond, -static_cast<std::int64_t>(store->RefreshCostDiamond)}}, "store refresh", nullptr)) {
    // The charge comes last in the chain, so a refusal for another reason never touches the
    // diamonds. A cost of 0 skips it and the refresh is free.
    why = "too few diamonds";
  }
  if (why != nullptr) {
    ELOG_WARN("localserver: role {} may not refresh common store {} ({} of {} refreshes used today): {}", role, storeType, used, allowed,
              why);
    return false;
  }
  Stmt count(ctx.db,
             "INSERT INTO common_store_refresh_days (role, store, day, count) VALUES (?, ?, ?, 1)"
             " ON CONFLICT(role, store, day) DO UPDATE SET count = count + 1");
  count.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(storeType)).Bind(3, Today());
  count.Run();
  // Stored as the bits of a signed column: read back by the same cast.
  const std::uint64_t draw = ctx.random.Draw(role);
  // One row per role and store, overwritten by each refresh. It has no day, so the drawn goods
  // outlast midnight although the refresh count starts again.
  Stmt drawn(ctx.db,
             "INSERT INTO common_store_draws (role, store, draw) VALUES (?, ?, ?)"
             " ON CONFLICT(role, store) DO UPDATE SET draw = excluded.draw");
  drawn.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(storeType)).Bind(3, static_cast<std::int64_t>(draw));
  drawn.Run();
  tx.Commit();
  ELOG_INFO("localserver: role {} refreshed common store {} ({} of {} today), draw {}", role, storeType, used + 1, allowed, draw);
  // A free refresh changes no balance, so there is nothing to push.
  if (store->RefreshCostDiamond > 0) currency.PushAll(session);
  pb::MsgValueInfoSync values;
  auto* v = values.add_valueinfo();
  v->set_valuekey(storeType + kCommonStoreCounterBase);
  // The count read before the upsert plus this refresh, which saves reading the row again.
  v->set_valuenumber(used + 1);
  session.Send(MSG_VALUE_INFO_SYNC, values);
  for (const auto& hook : onChanged) hook(session, storeType);
  return true;
}

ServerCommonStore& RegisterCommonStoreFeature(ServerContext& ctx, ServerCurrency& currency, RewardGrants& grants,
                                              ServerVip& vip) {
  ctx.tables.Declare<uint32_t, CommonStoreConfig>(kStoreTable);
  ctx.tables.Declare<uint32_t, CommonStoreItemConfig>(kGoodsTable);
  ctx.tables.Declare<uint32_t, VipConfig>(kCommonStoreVipTable);
  using L = Session::Listener;
  // Version 1 counts refreshes without a day. Version 2 drops that table with its counts, puts one
  // keyed by day in its place and adds the draws, while the purchase table stays as it is.
  ctx.db.AddMigration("common_store", 1,
                      "CREATE TABLE IF NOT EXISTS common_store_buys ("
                      " role INTEGER NOT NULL, day INTEGER NOT NULL, goods INTEGER NOT NULL, count INTEGER NOT NULL,"
                      " PRIMARY KEY (role, day, goods));"
                      "CREATE TABLE IF NOT EXISTS common_store_refreshes ("
                      " role INTEGER NOT NULL, store INTEGER NOT NULL, count INTEGER NOT NULL,"
                      " PRIMARY KEY (role, store));");
  // Refreshes counted per server day, and the draw of each store's last refresh.
  ctx.db.AddMigration("common_store", 2,
                      "DROP TABLE IF EXISTS common_store_refreshes;"
                      "CREATE TABLE IF NOT EXISTS common_store_refresh_days ("
                      " role INTEGER NOT NULL, store INTEGER NOT NULL, day INTEGER NOT NULL, count INTEGER NOT NULL,"
                      " PRIMARY KEY (role, store, day));"
                      "CREATE TABLE IF NOT EXISTS common_store_draws ("
                      " role INTEGER NOT NULL, store INTEGER NOT NULL, draw INTEGER NOT NULL,"
                      " PRIMARY KEY (role, store));");
  ServerCommonStore& store = ctx.Keep<ServerCommonStore>(ctx, currency, grants, vip);
  // Sends the refresh counters on entering the world, since otherwise they go out only after a
  // refresh.
  ctx.onEnterWorld.push_back([&store](Session& session) { store.PushRefreshCounts(session); });
  ctx.handlers.Handle<pb::MsgCommonStoreStoreItemReq>(
      L::Gate, MSG_COMMONSTORE_STOREITEM_REQ, Needs::InWorld, [&store](Session& s, const pb::MsgCommonStoreStoreItemReq& r) {
        s.Send(MSG_COMMONSTORE_STOREITEM_RES, store.Goods(s.roleDbid, r.storetype()));
      });
  ctx.handlers.Handle<pb::MsgCommonStoreBuyStoreItemReq>(
      L::Gate, MSG_COMMONSTORE_BUYSTOREITEM_REQ, Needs::InWorld, [&store](Session& s, const pb::MsgCommonStoreBuyStoreItemReq& r) {
        pb::MsgCommonStoreBuyStoreItemRes res;
        res.set_id(r.id());
        // The client learns of a refusal from the 0 that Buy returns; the reason is only logged.
        res.set_buynumber(store.Buy(s, r.id(), r.buynumber()));
        s.Send(MSG_COMMONSTORE_BUYSTOREITEM_RES, res);
      });
  ctx.handlers.Handle<pb::MsgCommonStoreRefreshReq>(
      L::Gate, MSG_COMMONSTORE_REFRESH_REQ, Needs::InWorld, [&store](Session& s, const pb::MsgCommonStoreRefreshReq& r) {
        pb::MsgCommonStoreRefreshRes res;
        if (!store.Refresh(s, r.storetype())) {
          // Store 0 is no store: the refresh button lets go, the goods stay as they are.
          res.set_storetype(0);
          s.Send(MSG_COMMONSTORE_REFRESH_RES, res);
          return;
        }
        res.set_storetype(r.storetype());
        s.Send(MSG_COMMONSTORE_REFRESH_RES, res);
        // Sent after the result and built after the commit, so this list already follows the new
        // draw.
        s.Send(MSG_COMMONSTORE_STOREITEM_RES, store.Goods(s.roleDbid, r.storetype()));
      });
  return store;
}
