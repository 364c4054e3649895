/*
 * Draws each role's goods for the day, counts its purchases and sells goods for gold or diamonds.
 * EnsureToday is the one place where a role's draw and counts are renewed; Drawn, TodayCount and
 * the pushes read the rows as they stand, so it has to run before them. Buy does so itself, checks
 * the request against the table, then takes the price, grants the items and raises the count in
 * one transaction. The answer goes out after that transaction has ended, and the pushes follow
 * only a success.
 */
#include "tools/localserver/core/store/store_feature.h"

#include <limits>

#include "config/framework/reward_item.h"
#include "config/tables/achievement_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "proto/store.pb.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/store/store_unlock.h"

namespace {
using Stmt = ServerDb::Stmt;
constexpr const char* kStoreTable = "Store";

// SQLite integers are signed. A role id above the signed range becomes negative, but the same cast
// on writing and reading still finds the same row.
std::int64_t I(std::uint64_t v) { return static_cast<std::int64_t>(v); }

// Any other store type gives none, which Buy refuses as an unknown good.
std::optional<eCurrencyType> CurrencyOf(eStoreType type) {
  switch (type) {
    case eStoreType::eST_Gold: return eCurrencyType::eCT_Gold;
    case eStoreType::eST_Diamond: return eCurrencyType::eCT_Diamond;
    default: return std::nullopt;
  }
}
}  // namespace

void ServerStore::EnsureToday(std::uint64_t role) {
  const std::int64_t today = ctx.Today();
  // Clearing, drawing and noting the day are committed together, so a failure part way leaves the
  // old day in place and the next call starts over.
  ServerDb::Transaction tx(ctx.db);
  {
    Stmt last(ctx.db, "SELECT day FROM store_resets WHERE role = ?");
    last.Bind(1, I(role));
    // Compared for equality, so a clock set back to an earlier day resets the role too. Returning
    // without Commit loses nothing, as nothing has been written yet.
    if (last.Step() && last.Int(0) == today) return;
  }
  for (const char* sql : {"DELETE FROM store_draws WHERE role = ?", "DELETE FROM store_buys WHERE role = ?"}) {
    Stmt s(ctx.db, sql);
    s.Bind(1, I(role));
    s.Run();
  }
  std::vector<std::uint32_t> pool;
  for (const auto& [id, row] : ctx.tables.Get<std::uint32_t, StoreConfig>(kStoreTable)) {
    if (row->DailyRandom != 0) pool.push_back(id);
  }
  // A choice the rows force takes no draw, so the role's other chances keep their numbers.
  const bool forced = pool.size() <= kDailyDraws;
  for (std::uint32_t n = 0; n < kDailyDraws && !pool.empty(); ++n) {
    // Each draw is made from what is left, so no good comes twice: with 5 rows the first index is
    // below 5 and the second below 4. When forced, index 0 is taken each time and the goods keep
    // the table's order.
    const auto at = forced ? std::size_t{0} : static_cast<std::size_t>(ctx.random.Below(role, pool.size()));
    Stmt s(ctx.db, "INSERT INTO store_draws (role, ord, goods) VALUES (?, ?, ?)");
    s.Bind(1, I(role)).Bind(2, static_cast<std::int64_t>(n)).Bind(3, static_cast<std::int64_t>(pool[at]));
    s.Run();
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  Stmt s(ctx.db, "INSERT INTO store_resets (role, day) VALUES (?, ?) ON CONFLICT(role) DO UPDATE SET day = excluded.day");
  s.Bind(1, I(role)).Bind(2, today);
  s.Run();
  tx.Commit();
}

// Does not check the day: without EnsureToday first, these may be an earlier day's goods.
std::vector<std::uint32_t> ServerStore::Drawn(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT goods FROM store_draws WHERE role = ? ORDER BY ord");
  s.Bind(1, I(role));
  std::vector<std::uint32_t> ids;
  while (s.Step()) ids.push_back(static_cast<std::uint32_t>(s.Int(0)));
  return ids;
}

std::uint32_t ServerStore::TodayCount(std::uint64_t role, std::uint32_t storeId) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT count FROM store_buys WHERE role = ? AND goods = ?");
  s.Bind(1, I(role)).Bind(2, static_cast<std::int64_t>(storeId));
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

void ServerStore::PushGoods(Session& session) {
  const auto& table = ctx.tables.Get<std::uint32_t, StoreConfig>(kStoreTable);
  pb::MsgStoreDailyItemInfoSync sync;
  // Only ids are stored; item, currency and price come from the current table, as they do in Buy.
  // A good whose row has since gone is skipped, not sent half filled.
  for (const std::uint32_t id : Drawn(session.roleDbid)) {
    const auto* row = table.Find(id);
    if (row == nullptr) {
      ELOG_WARN("localserver: drawn store good {} of role {} has no row; not offered", id, session.roleDbid);
      continue;
    }
    pb::MsgStoreDailyItemInfo* good = sync.add_storeiteminfo();
    good->set_id(id);
    good->set_itemid((*row)->ItemId);
    good->set_storetype(static_cast<std::uint32_t>((*row)->StoreType));
    good->set_price((*row)->Price);
  }
  session.Send(MSG_STORE_DAILY_ITEM_INFO_SYNC, sync);
}

void ServerStore::PushCounts(Session& session) {
  pb::MsgStoreBuyItemInfoSync sync;
  {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "SELECT goods, count FROM store_buys WHERE role = ? ORDER BY goods");
    s.Bind(1, I(session.roleDbid));
    while (s.Step()) {
      pb::MsgStoreBuyItemInfo* info = sync.add_buyitems();
      info->set_storeid(static_cast<std::uint32_t>(s.Int(0)));
      info->set_buycnt(static_cast<std::uint32_t>(s.Int(1)));
    }
  }
  session.Send(MSG_STORE_BUY_ITEM_INFO_SYNC, sync);
}

std::uint32_t ServerStore::Buy(Session& session, std::uint32_t storeId, std::uint32_t buyCnt) {
  const std::uint64_t role = session.roleDbid;
  // A request may come after the day has turned but before DayChanged has run. It is then judged
  // by the new day's draw and counted from 0.
  EnsureToday(role);
  const auto* found = ctx.tables.Get<std::uint32_t, StoreConfig>(kStoreTable).Find(storeId);
  const StoreConfig* row = found != nullptr ? found->get() : nullptr;
  const auto type = row != nullptr ? CurrencyOf(row->StoreType) : std::nullopt;
  const char* why = nullptr;
  std::uint32_t code = kBought;
  const auto refuse = [&](std::uint32_t c, const char* w) {
    code = c;
    why = w;
  };
  // In 64 bits: neither the total nor today's count can wrap round and pass.
  const std::uint64_t total = row != nullptr ? static_cast<std::uint64_t>(buyCnt) * row->Price : 0u;
  // With 2 bought and 4294967295 asked for, a 32-bit sum would wrap to 1 and pass a limit of 5. A
  // limit of 5 with 3 bought allows 2 more, not 3.
  const std::uint64_t bought = static_cast<std::uint64_t>(TodayCount(role, storeId)) + buyCnt;
  // The order matters: the first test guards every later use of row, and the currency test must
  // come before type is read. The first refusal that applies gives the code.
  if (row == nullptr) {
    refuse(kUnknownGood, "no such good");
  } else if (row->DailyRandom != 0 && [&] {
               for (std::uint32_t id : Drawn(role)) {
                 if (id == storeId) return false;
               }
               return true;
             }()) {
    refuse(kUnknownGood, "a drawn good not drawn for the role today");
  } else if (!type || row->ItemId == 0) {
    refuse(kUnknownGood, "the good sells nothing for gold or diamonds");
  } else if (buyCnt == 0 || buyCnt > kMaxBuyCnt) {
    refuse(kBadCount, "a count outside 1 to 999");
  } else if (row->DailyBuyLimit != 0 && bought > row->DailyBuyLimit) {
    refuse(kOverLimit, "over the daily limit");
  } else if (!IsStoreRowOpen(isPassedGym, role, row->UnlockType, row->Param1)) {
    refuse(kLocked, "the good's unlock rule does not hold (its gym not passed, or an unknown rule)");
  } else if (row->IsUnlockTalkNpcId != 0) {
    refuse(kLocked, "an NPC talk rule (the server keeps no NPC store talks)");
  } else if (total > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ||
             currency.Get(role, static_cast<std::uint32_t>(*type)) < total) {
    refuse(kTooLittleCurrency, "too little currency");
  }
  if (code == kBought) {
    // The balance was read outside this transaction, so Change can still refuse here. Either
    // refusal skips Commit, so a price already taken is given back when the scope ends.
    ServerDb::Transaction tx(ctx.db);
    // The amounts and the bag go out once everything is stored, after the answer.
    if (!currency.Change(role, {{static_cast<std::uint32_t>(*type), -static_cast<std::int64_t>(total)}}, "store", nullptr)) {
      refuse(kTooLittleCurrency, "too little currency");
    } else if (grants.GrantRewards(role, {RewardItem(eRewardItemType::eRTT_Item, row->ItemId, buyCnt, 0u)}, "store", nullptr)) {
      refuse(kUnknownGood, "the items could not be granted");
    } else {
      // The first purchase of the day inserts the row and later ones add to it: 2 and then 3 give
      // 5.
      Stmt s(ctx.db,
             "INSERT INTO store_buys (role, goods, count) VALUES (?, ?, ?)"
             " ON CONFLICT(role, goods) DO UPDATE SET count = count + excluded.count");
      s.Bind(1, I(role)).Bind(2, static_cast<std::int64_t>(storeId)).Bind(3, static_cast<std::int64_t>(buyCnt));
      s.Run();
      tx.Commit();
    }
  }
  pb::MsgStoreBuyItemRes res;
  res.set_id(storeId);
  res.set_buycnt(buyCnt);
  res.set_errorcode(code);
  session.Send(MSG_STORE_BUY_ITEM_RES, res);
  if (code != kBought) {
    ELOG_WARN("localserver: role {} may not buy {} of store good {}: {}", role, buyCnt, storeId, why);
    return code;
  }
  PushCounts(session);
  currency.PushAll(session);
  // The good's record as the bag holds it now.
  std::vector<pb::MsgItemInfo> changed;
  // Matches by item id, not by what was just granted, so every record the bag holds of that item
  // is sent with its present state.
  for (pb::MsgItemInfo& held : ItemStore(ctx.db).List(role)) {
    if (held.itemid() == row->ItemId) changed.push_back(std::move(held));
  }
  ServerItems::Push(session, changed);
  return code;
}

// Reaches only roles in the world; the others are renewed by EnsureToday when they next enter. The
// clear goes out before the new goods, so it cannot wipe them on the client.
void ServerStore::DayChanged() {
  for (Session* session : ctx.sessions.InWorld()) {
    session->Send(MSG_STORE_DAILY_INFO_CLEAR_SYNC, pb::MsgStoreDailyInfoClearSync());
    EnsureToday(session->roleDbid);
    PushGoods(*session);
  }
}

ServerStore& RegisterStoreFeature(ServerContext& ctx, ServerCurrency& currency, RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, StoreConfig>(kStoreTable);
  using L = Session::Listener;
  // Buy's ON CONFLICT depends on the key over role and goods, and EnsureToday's on the single row
  // per role in store_resets.
  ctx.db.AddMigration("store", 1,
                      "CREATE TABLE IF NOT EXISTS store_resets (role INTEGER PRIMARY KEY, day INTEGER NOT NULL);"
                      "CREATE TABLE IF NOT EXISTS store_draws (role INTEGER NOT NULL, ord INTEGER NOT NULL,"
                      " goods INTEGER NOT NULL, PRIMARY KEY (role, ord));"
                      "CREATE TABLE IF NOT EXISTS store_buys (role INTEGER NOT NULL, goods INTEGER NOT NULL,"
                      " count INTEGER NOT NULL, PRIMARY KEY (role, goods));");
  ServerStore& store = ctx.Keep<ServerStore>(ctx, currency, grants);
  ctx.onEnterWorld.push_back([&store](Session& session) {
    // Must come before both pushes, or a role returning on a later day would be sent its old goods
    // and counts.
    store.EnsureToday(session.roleDbid);
    store.PushGoods(session);
    store.PushCounts(session);
  });
  ctx.onDayChange.push_back([&store](std::int64_t) { store.DayChanged(); });
  // Answers a purchase turned away before the handler below runs, so the client still gets its id
  // and count back with a refusal code.
  ctx.handlers.AnswerRefused<pb::MsgStoreBuyItemReq>(MSG_STORE_BUY_ITEM_REQ, [](Session& s, const pb::MsgStoreBuyItemReq& r) {
    pb::MsgStoreBuyItemRes res;
    res.set_id(r.id());
    res.set_buycnt(r.buycnt());
    res.set_errorcode(ServerStore::kLocked);
    s.Send(MSG_STORE_BUY_ITEM_RES, res);
  });
  ctx.handlers.Handle<pb::MsgStoreBuyItemReq>(L::Gate, MSG_STORE_BUY_ITEM_REQ, Needs::InWorld,
                                              [&store](Session& s, const pb::MsgStoreBuyItemReq& r) { store.Buy(s, r.id(), r.buycnt()); });
  return store;
}
