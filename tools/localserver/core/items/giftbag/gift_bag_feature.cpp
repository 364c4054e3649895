/*
 * Sells gift bags to roles and keeps a purchase count for each role and bag. Diamond purchases
 * arrive as a request at Buy, while real-money ones arrive through two charge hooks, FilingCheck
 * when the order is filed and Credited when it is paid. All three ask Refusal first, and both ways
 * of buying end in Grant, which draws, charges, grants and counts inside one transaction. Clients
 * hear of a purchase after that transaction, through Pushed. The counts live in the database and
 * are judged against the server clock at each read, so no job has to reset them at midnight.
 */
#include "tools/localserver/core/items/giftbag/gift_bag_feature.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/charge_config.h"
#include "config/tables/item_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "proto/charge.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/charge/charge_feature.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/choose_reward_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/store/currency_feature.h"

using Stmt = ServerDb::Stmt;

namespace {

constexpr std::uint32_t kSecondsPerDay = 86400;

// Integer division drops the time of day: second 86399 is day 0 and 86400 is day 1. WeekOf builds
// on it: days 0 to 3 (Thursday to Sunday) give week 0, and day 4, a Monday, gives (4 + 3) / 7 = 1.
std::int64_t DayOf(std::uint32_t now) { return now / kSecondsPerDay; }
// 1970-01-01 was a Thursday: weeks counted from Monday.
std::int64_t WeekOf(std::uint32_t now) { return (DayOf(now) + 3) / 7; }

// Reads columns by position, so both SELECTs below must keep the order bag, day, day_cnt, week,
// week_cnt, total_cnt.
pb::MsgGiftBagInfo Read(Stmt& s, std::uint32_t now) {
  pb::MsgGiftBagInfo info;
  info.set_cfgid(static_cast<std::uint32_t>(s.Int(0)));
  // A stored count holds only for the day it was stored with. A row saved on day 100 with count 2
  // reads as 0 on day 101, though the row itself is untouched until the next purchase.
  info.set_daybuycnt(s.Int(1) == DayOf(now) ? static_cast<std::uint32_t>(s.Int(2)) : 0);
  info.set_weekbuycnt(s.Int(3) == WeekOf(now) ? static_cast<std::uint32_t>(s.Int(4)) : 0);
  info.set_totalbuycnt(static_cast<std::uint32_t>(s.Int(5)));
  return info;
}

}  // namespace

void GiftBagBuys::AddMigrations(ServerDb& db) {
  // The primary key gives a role one row per bag, and Add depends on it: its INSERT OR REPLACE
  // overwrites that row instead of adding a second one.
  db.AddMigration("gift_bags", 1,
                  "CREATE TABLE IF NOT EXISTS gift_bag_buys ("
                  " role INTEGER NOT NULL, bag INTEGER NOT NULL, day INTEGER NOT NULL, day_cnt INTEGER NOT NULL,"
                  " week INTEGER NOT NULL, week_cnt INTEGER NOT NULL, total_cnt INTEGER NOT NULL,"
                  " PRIMARY KEY (role, bag));");
}

// Lists just the bags that have a row, so a bag the role never bought is absent here rather than
// sent with zeros.
pb::MsgGiftBagInfoSync GiftBagBuys::Counts(std::uint64_t role, std::uint32_t now) {
  auto lock = db.Lock();
  pb::MsgGiftBagInfoSync sync;
  sync.set_selectrunetype(0);
  Stmt s(db, "SELECT bag, day, day_cnt, week, week_cnt, total_cnt FROM gift_bag_buys WHERE role = ? ORDER BY bag");
  s.Bind(1, static_cast<std::int64_t>(role));
  while (s.Step()) *sync.add_giftbaginfos() = Read(s, now);
  return sync;
}

pb::MsgGiftBagInfo GiftBagBuys::Count(std::uint64_t role, std::uint32_t bag, std::uint32_t now) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT bag, day, day_cnt, week, week_cnt, total_cnt FROM gift_bag_buys WHERE role = ? AND bag = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(bag));
  // Without a row the answer is built by hand with zeros, so Refusal and Add treat a first
  // purchase like any other.
  if (s.Step()) return Read(s, now);
  pb::MsgGiftBagInfo info;
  info.set_cfgid(bag);
  info.set_daybuycnt(0);
  info.set_weekbuycnt(0);
  info.set_totalbuycnt(0);
  return info;
}

// Reads the old counts, then writes the whole row back, under one lock so that no other purchase
// slips in between. Count takes the lock again while it is held here, so this relies on db.Lock()
// being re-entrant.
void GiftBagBuys::Add(std::uint64_t role, std::uint32_t bag, std::uint32_t now) {
  auto lock = db.Lock();
  const pb::MsgGiftBagInfo old = Count(role, bag, now);
  Stmt s(db,
         "INSERT OR REPLACE INTO gift_bag_buys (role, bag, day, day_cnt, week, week_cnt, total_cnt)"
         " VALUES (?, ?, ?, ?, ?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(bag));
  // The old counts already read 0 if their day or week has passed, so adding 1 also restarts them.
  // With 2 bought yesterday in the same week, today's row gets day count 1 and week count 3.
  s.Bind(3, DayOf(now)).Bind(4, static_cast<std::int64_t>(old.daybuycnt()) + 1);
  s.Bind(5, WeekOf(now)).Bind(6, static_cast<std::int64_t>(old.weekbuycnt()) + 1);
  s.Bind(7, static_cast<std::int64_t>(old.totalbuycnt()) + 1);
  s.Run();
}

namespace {

// Holds references alone and no state of its own. The registered hooks point at one kept instance,
// so whatever it refers to must live as long as the hooks do.
struct GiftBagHandlers {
  ServerContext& ctx;
  ServerItems& items;
  ServerCurrency& currency;
  RewardGrants& grants;
  GiftBagBuys& buys;

  // A refused purchase is answered with bag 0 and nothing given, so the button lets go.
  void Refuse(Session& session, std::uint32_t bag, const char* why) {
    LogRefusal(fmt::format("gift bag {}", bag), session.roleDbid, why);
    pb::MsgGiftBagDiamondBuyRes res;
    res.set_giftbagcfgid(0);
    // Touching the mutable field marks the sub-message as present, so the client finds an empty
    // one rather than none.
    res.mutable_giftbaginfo();
    session.Send(MSG_GIFTBAG_DIAMONDBUY_RES, res);
  }

  // Returns null for an unknown id. Callers hand the result to Refusal, which tests it before they
  // use the row.
  const GiftBagConfig* Row(std::uint32_t id) {
    return ctx.tables.Find<uint32_t, GiftBagConfig>("giftbag", id, "gift bags");
  }

  void Sync(Session& session) {
    session.Send(MSG_GIFTBAG_INFO_SYNC, buys.Counts(session.roleDbid, ctx.clock.Now()));
  }

  // The charge row that sells the bag for real money; none for a bag sold for diamonds.
  const ChargeConfig* ChargeRowOf(std::uint32_t bag) {
    // Walks the whole charge table and stops at the first row that names the bag.
    for (const auto& [id, row] : ctx.tables.Get<std::uint32_t, ChargeConfig>("charge")) {
      if (row->ChargeType == eChargeItemType::eCIT_NewGiftBag && row->Param1 == bag) return row.get();
    }
    return nullptr;
  }

  // Why the role may not have the bag now; none when it may.
  std::optional<std::string> Refusal(std::uint64_t role, std::uint32_t id, const GiftBagConfig* row, std::uint32_t now) {
    // Must stay first, since each later test reads the row. It also lets callers use the row once
    // Refusal returns none.
    if (row == nullptr) return std::string("no such bag");
    if (row->GiftBagType == eGiftBagType::eGBTP_Rune || !row->RuneId.empty() || row->RuneNumber > 0 ||
        row->MustRuneNumber > 0) {
      return std::string("bags holding runes wait for the rune server");
    }
    // A bag draws only when it gives fewer entries than it lists: 2 of 4 is a draw, while 0 or 4
    // of 4 gives the whole list. Grant repeats this test, and the two must agree because the odds
    // are checked here only for a drawn bag.
    const bool drawn = row->ItemOddsNumber > 0 && row->ItemOddsNumber < row->ItemId.size();
    // Grant uses one index for ids, counts and odds, so lists of unequal length would be read past
    // their end.
    if (row->ItemId.size() != row->ItemNumber.size()) return std::string("item ids and counts differ");
    if (drawn && row->ItemOdds.size() != row->ItemId.size()) return std::string("item ids and odds differ");
    // Only the first number of each list is an item id. An empty list stands in as 0, which the
    // loop skips.
    for (const std::uint32_t item : {row->ExtraItem.empty() ? 0u : row->ExtraItem[0], row->MustGetItem.empty() ? 0u : row->MustGetItem[0]}) {
      if (item != 0 && ctx.tables.Get<std::uint32_t, ItemConfig>("Item").Find(item) == nullptr) {
        return "item " + std::to_string(item) + " is not in the item table";
      }
    }
    const pb::MsgGiftBagInfo count = buys.Count(role, id, now);
    // A limit of 0 means no limit. The count excludes the purchase being asked for, hence >=: with
    // a limit of 1 and 1 already bought, the next is refused.
    if (row->DayBuyCnt > 0 && count.daybuycnt() >= row->DayBuyCnt) return std::string("daily limit reached");
    if (row->WeekBuyCnt > 0 && count.weekbuycnt() >= row->WeekBuyCnt) return std::string("weekly limit reached");
    if (row->ForeverBuyCnt > 0 && count.totalbuycnt() >= row->ForeverBuyCnt) return std::string("lifetime limit reached");
    return std::nullopt;
  }

  // Takes the price, grants the bag's things through the one grant path, files its choices and
  // counts the purchase, inside the caller's transaction; what it gave goes into `gave`. The
  // refusal, none when granted.
  std::optional<std::string> Grant(std::uint64_t role, std::uint32_t id, const GiftBagConfig& bag, std::int64_t costDiamond,
                                   Session* session, pb::MsgGiftBagBuyInfo& gave) {
    using T = eRewardItemType;
    const GiftBagConfig* row = &bag;
    const bool drawn = row->ItemOddsNumber > 0 && row->ItemOddsNumber < row->ItemId.size();
    // Each refusal below returns before tx.Commit(), so neither the price nor a part of the bag is
    // kept.
    ServerDb::Transaction tx(ctx.db);
    // The draws come first, inside the purchase's transaction, so a refused purchase leaves the
    // role's sequence where it was: a random bag's distinct entries by their odds, then whether
    // the opening is critical.
    std::vector<std::size_t> entries;
    if (drawn) {
      // A widened copy, because the loop zeroes entries and the table row is shared by all
      // purchases.
      std::vector<std::uint64_t> odds(row->ItemOdds.begin(), row->ItemOdds.end());
      while (entries.size() < row->ItemOddsNumber) {
        // Draws without replacement. With odds 40, 30, 20, 10, drawing entry 0 first leaves 0, 30,
        // 20, 10 for the second draw. When no entry can be drawn the loop stops, so the bag may
        // give fewer than ItemOddsNumber.
        const std::optional<std::size_t> at = ctx.random.Weighted(role, odds);
        if (!at) break;
        entries.push_back(*at);
        odds[*at] = 0;
      }
      std::string list;
      for (const std::size_t at : entries) list += (list.empty() ? "" : ", ") + std::to_string(row->ItemId[at]);
      ELOG_INFO("localserver: gift bag {} for role {} drew items {}", id, role, list);
    } else {
      for (std::size_t i = 0; i < row->ItemId.size(); ++i) entries.push_back(i);
    }
    const std::uint32_t critChance = ctx.options.goldCritChance;
    // The order of the tests matters: a bag without critical gold, or a chance of 0, never reaches
    // the role's random sequence.
    const bool crit = row->GoldCritAddNumber > 0 && critChance > 0 && ctx.random.Chance(role, critChance, 100);
    // Added in 64 bits so the next line can see a sum that no longer fits: 4294967000 + 500 is
    // refused instead of wrapping to a small amount when cast below.
    const std::uint64_t gold = static_cast<std::uint64_t>(row->Gold) + (crit ? row->GoldCritAddNumber : 0u);
    if (gold > UINT32_MAX) return std::string("the bag's gold is too large");

    std::vector<RewardItem> rewards;
    if (row->Power > 0) rewards.emplace_back(T::eRTT_Power, 0u, row->Power, 0u);
    if (row->Diamond > 0) rewards.emplace_back(T::eRTT_Diamond, 0u, row->Diamond, 0u);
    if (gold > 0) rewards.emplace_back(T::eRTT_Gold, 0u, static_cast<std::uint32_t>(gold), 0u);
    // Adds an item to the grant and to the answer together, so the client is told exactly what is
    // granted. A count of 0 goes into neither.
    const auto item = [&](std::uint32_t itemId, std::uint32_t number) {
      if (number == 0) return;
      rewards.emplace_back(T::eRTT_Item, itemId, number, 0u);
      auto* info = gave.add_iteminfo();
      info->set_itemid(itemId);
      info->set_itemnumber(number);
    };
    for (const std::size_t i : entries) item(row->ItemId[i], row->ItemNumber[i]);
    if (row->ExtraItem.size() == 2) item(row->ExtraItem[0], row->ExtraItem[1]);
    // Three numbers are required but the third is not read: 1002;3;1 gives 3 of item 1002.
    if (row->MustGetItem.size() == 3) item(row->MustGetItem[0], row->MustGetItem[1]);
    // The answer is filled before the price is taken, so after a refusal it describes things that
    // were not given. Callers must drop it then, as Buy and Credited do.
    gave.set_giftbagid(id);
    gave.set_power(row->Power);
    gave.set_gold(static_cast<std::uint32_t>(gold));
    gave.set_diamond(row->Diamond);

    // The price is taken before the bag's own diamonds are granted, so they cannot help to pay for
    // it: a bag costing 30 and holding 5 is refused to a role with 27. A cost of 0, as Credited
    // passes, skips the charge.
    constexpr auto kDiamond = static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond);
    // The amounts are pushed after the commit, so a refused purchase pushes nothing.
    if (costDiamond > 0 && !currency.Change(role, {{kDiamond, -costDiamond}}, "gift bag", nullptr)) return std::string("not enough diamonds");
    if (auto why = grants.GrantRewards(role, rewards, "gift bag", session)) return "the bag's things could not be granted: " + *why;
    // A bag with a choice files its choose-one offers with the purchase; the pick comes later.
    if (!row->ChooseRwdId.empty()) ChooseRewardStore(ctx.db).FileSet(role, row->ChooseRwdId);
    // Counted in the same transaction as the grant, so a granted bag is always counted against its
    // limits.
    buys.Add(role, id, ctx.clock.Now());
    tx.Commit();
    if (crit) ELOG_INFO("localserver: gift bag {} for role {} opened critical: {} more gold", id, role, row->GoldCritAddNumber);
    return std::nullopt;
  }

  // After a committed purchase: the amounts, the counts and any choice offers.
  void Pushed(Session& session, const GiftBagConfig& row) {
    // Needed because Grant passes no session to currency.Change, so the price has not been pushed
    // yet.
    currency.PushAll(session);
    Sync(session);
    if (!row.ChooseRwdId.empty()) session.Send(MSG_CHOOSE_REWARD_INFO_SYNC, ChooseRewardStore(ctx.db).OpenOffers(session.roleDbid));
  }

  void Buy(Session& session, const pb::MsgGiftBagDiamondBuyReq& req) {
    const std::uint32_t id = req.giftbagcfgid();
    const GiftBagConfig* row = Row(id);
    if (const auto why = Refusal(session.roleDbid, id, row, ctx.clock.Now())) return Refuse(session, id, why->c_str());
    // A bag sold for real money is never had for diamonds, and one the store does not show is not
    // sold at all.
    if (ChargeRowOf(id) != nullptr) return Refuse(session, id, "the bag is sold for real money");
    if (!row->IsShowStore) return Refuse(session, id, "the store does not show the bag");
    pb::MsgGiftBagDiamondBuyRes res;
    res.set_giftbagcfgid(id);
    // Grant writes straight into the answer. On a refusal this half-filled message is dropped, and
    // Refuse sends a fresh empty one.
    if (const auto why = Grant(session.roleDbid, id, *row, row->CostDiamond, &session, *res.mutable_giftbaginfo())) {
      return Refuse(session, id, why->c_str());
    }
    session.Send(MSG_GIFTBAG_DIAMONDBUY_RES, res);
    Pushed(session, *row);
  }

  // A charge row of the gift-bag kind: the bag its Param1 names, within the bag's limits.
  std::optional<std::string> FilingCheck(std::uint64_t role, const ChargeConfig& charge) {
    // None here means no objection: charges of other kinds pass through both hooks untouched.
    if (charge.ChargeType != eChargeItemType::eCIT_NewGiftBag) return std::nullopt;
    const auto why = Refusal(role, charge.Param1, Row(charge.Param1), ctx.clock.Now());
    if (why) return fmt::format("gift bag {}: {}", charge.Param1, *why);
    return std::nullopt;
  }

  // Inside the credit's transaction: the paid bag is granted whole with the payment or the
  // payment is refused; 125002 tells what it gave once committed.
  std::optional<std::string> Credited(std::uint64_t role, const ChargeConfig& charge) {
    if (charge.ChargeType != eChargeItemType::eCIT_NewGiftBag) return std::nullopt;
    const std::uint32_t id = charge.Param1;
    const GiftBagConfig* row = Row(id);
    // Checked again although FilingCheck did so, since the counts may have moved between filing
    // and payment. If two orders are filed for a once-only bag, the first to be paid raises the
    // count to 1 and the second is refused.
    if (auto why = Refusal(role, id, row, ctx.clock.Now())) return fmt::format("gift bag {}: {}", id, *why);
    pb::MsgChargeGiftBagInfoSync sync;
    Session* session = ctx.sessions.FindByRole(role);
    if (auto why = Grant(role, id, *row, 0, session, *sync.mutable_giftbaginfo())) return fmt::format("gift bag {}: {}", id, *why);
    // Runs once the payment is committed, so it holds a copy of the message and looks the session
    // up again rather than keeping a pointer that may be stale by then. A role not in the world
    // gets no push here; its counts come with the sync on entering.
    ctx.db.AfterCommit([this, role, row, sync] {
      Session* s = ctx.sessions.FindByRole(role);
      if (s == nullptr || s->state != Session::State::InWorld) return;
      s->Send(MSG_CHARGE_GIFTBAG_INFO_SYNC, sync);
      Pushed(*s, *row);
    });
    return std::nullopt;
  }
};

}  // namespace

GiftBagBuys& RegisterGiftBagFeature(ServerContext& ctx, ServerItems& items, ServerCurrency& currency, ServerCharge& charge,
                                    RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, ChargeConfig>("charge");
  ctx.tables.Declare<uint32_t, GiftBagConfig>("giftbag");
  GiftBagBuys::AddMigrations(ctx.db);
  // The lambdas below capture the kept objects by reference, so these must be kept by the context
  // and not be locals of this function.
  GiftBagBuys& buys = ctx.Keep<GiftBagBuys>(ctx.db);
  GiftBagHandlers& h = ctx.Keep<GiftBagHandlers>(GiftBagHandlers{ctx, items, currency, grants, buys});
  ctx.onEnterWorld.push_back([&h](Session& session) { h.Sync(session); });
  charge.Credits(eChargeItemType::eCIT_NewGiftBag);
  charge.filingChecks.push_back([&h](std::uint64_t role, const ChargeConfig& row) { return h.FilingCheck(role, row); });
  charge.onCredited.push_back([&h](std::uint64_t role, const ChargeConfig& row) { return h.Credited(role, row); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgGiftBagDiamondBuyReq>(L::Gate, MSG_GIFTBAG_DIAMONDBUY_REQ, Needs::InWorld,
                                                   [&h](Session& s, const pb::MsgGiftBagDiamondBuyReq& r) { h.Buy(s, r); });
  ctx.handlers.Handle<pb::MsgGiftBagInfoReq>(L::Gate, MSG_GIFTBAG_INFO_REQ, Needs::InWorld,
                                             [&h](Session& s, const pb::MsgGiftBagInfoReq&) { h.Sync(s); });
  return buys;
}
