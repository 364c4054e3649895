/*
 * Answers the requests to buy, ride and sell bikes and tells the client which rides the role has.
 * A role's entry into the world runs Start, which gives a starter bike the first time, and then
 * pushes the rides. A purchase is first checked against the bike table, the schedule and the
 * rides, then paid and stored in one transaction whose answer waits for the commit. The currency
 * and activities pointers are set from outside after registration, so both are tested for null
 * before use.
 */
#include "tools/localserver/core/bikes/bikes_feature.h"

#include "config/tables/world_map_config.h"
#include "engine/log/log.h"
#include "config/tables/store_config.h"
#include "proto/bike.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/activity/activity_feature.h"
#include "tools/localserver/core/store/currency_feature.h"

namespace {
constexpr const char* kBikeTable = "Bike";
}  // namespace

bool ServerBikes::IsBike(std::uint32_t bike) {
  return ctx.tables.Get<std::uint32_t, BikeConfig>(kBikeTable).Find(bike) != nullptr;
}

std::uint32_t ServerBikes::StarterBike() {
  // A setting of 0 is still a setting and means no starter bike; only an unset option falls
  // through to the table, and an empty table gives 0 as well.
  if (ctx.options.starterBike) return *ctx.options.starterBike;
  const auto& table = ctx.tables.Get<std::uint32_t, BikeConfig>(kBikeTable);
  return table.begin() == table.end() ? 0u : table.begin()->first;
}

void ServerBikes::Push(Session& session) {
  const std::uint64_t role = session.roleDbid;
  pb::MsgBikeInfoSync sync;
  for (std::uint32_t bike : store.Owned(role)) sync.add_havebikeid(bike);
  sync.set_ridebikeid(store.Ridden(role));
  session.Send(MSG_BIKE_INFO_SYNC, sync);
}

void ServerBikes::EnterWorld(Session& session) {
  const std::uint32_t starter = StarterBike();
  if (starter != 0 && !IsBike(starter)) {
    ELOG_WARN("localserver: starter bike {} is not in the bike table; none given", starter);
    // The ride row is written even without a bike, so this counts as the role's first entry:
    // correcting the setting later gives this role no starter.
    store.Start(session.roleDbid, 0);
  } else {
    // The result is not needed: false only means that the role already has its row, and the push
    // below is due either way.
    store.Start(session.roleDbid, starter);
  }
  Push(session);
}

std::optional<std::string> ServerBikes::BuyRefusal(std::uint64_t role, std::uint32_t bike) {
  const auto* found = ctx.tables.Get<std::uint32_t, BikeConfig>(kBikeTable).Find(bike);
  if (found == nullptr) return "not in the bike table";
  const BikeConfig& row = **found;
  if (!row.IsSell) return "not on sale";
  if (row.AtyTypeOpen != 0) {
    // The type finds the open entry and the number must match too: a bike tied to type 6, number 2
    // stays refused while type 6 is open with number 3. Without a schedule, open is null and the
    // bike is refused.
    const ScheduledActivity* open = activities != nullptr ? activities->OpenEntry(row.AtyTypeOpen) : nullptr;
    if (open == nullptr || open->info.atyparam() != row.AtyNumberOpen) return "its activity is not open";
  }
  if (store.Owns(role, bike)) return "owned already";
  // Tested even for a bike that costs nothing; Buy relies on it when it uses currency without a
  // check of its own.
  if (currency == nullptr) return "no currency ledger";
  return std::nullopt;
}

void ServerBikes::Buy(Session& session, std::uint32_t bike) {
  const std::uint64_t role = session.roleDbid;
  // Bike 0 has no row: the shop opens no bought window for it. The rides as they stand follow.
  const auto refuse = [this, &session] {
    pb::MsgBuyBikeRes res;
    res.set_buycfgid(0);
    session.Send(MSG_BUY_BIKE_RES, res);
    Push(session);
  };
  if (const auto refusal = BuyRefusal(role, bike)) {
    ELOG_WARN("localserver: role {} may not buy bike {}: {}", role, bike, *refusal);
    refuse();
    return;
  }
  // BuyRefusal has just found this row, so Find is not null here.
  const std::uint32_t cost = (*ctx.tables.Get<std::uint32_t, BikeConfig>(kBikeTable).Find(bike))->CostDiamond;
  ServerDb::Transaction tx(ctx.db);
  // Queued before the ledger's own push, so the answer and the rides go out ahead of the amounts.
  ctx.db.AfterCommit([this, &session, bike] {
    pb::MsgBuyBikeRes res;
    res.set_buycfgid(bike);
    session.Send(MSG_BUY_BIKE_RES, res);
    Push(session);
  });
  const auto diamond = static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond);
  // The ledger decides whether the diamonds suffice. A cost of 0 skips it, and the bike is then
  // simply added.
  if (cost != 0 && !currency->Change(role, {{diamond, -static_cast<std::int64_t>(cost)}}, "bike", &session)) {
    ELOG_WARN("localserver: role {} may not buy bike {}: fewer than {} diamonds", role, bike, cost);
    refuse();
    return;
  }
  // The payment is already made inside the open transaction at this point, so this path must leave
  // without Commit.
  if (!store.Add(role, bike)) {
    ELOG_WARN("localserver: role {} may not buy bike {}: owned already", role, bike);
    refuse();
    return;
  }
  tx.Commit();
}

void ServerBikes::Ride(Session& session, std::uint32_t bike) {
  const std::uint64_t role = session.roleDbid;
  pb::MsgRideBikeRes res;
  if (!store.Ride(role, bike)) {
    ELOG_WARN("localserver: role {} may not ride bike {}: not owned", role, bike);
    // A refused ride is answered with the bike still ridden, or 0, and no push follows because
    // nothing changed.
    res.set_ridebikeid(store.Ridden(role));
    session.Send(MSG_RIDE_BIKE_RES, res);
    return;
  }
  res.set_ridebikeid(bike);
  session.Send(MSG_RIDE_BIKE_RES, res);
  Push(session);
}

void ServerBikes::Sale(Session& session, std::uint32_t bike) {
  const std::uint64_t role = session.roleDbid;
  if (!store.Remove(role, bike)) {
    ELOG_WARN("localserver: role {} may not sell bike {}: not owned", role, bike);
    // Bike 0 has no row: the bag tells of no sale.
    pb::MsgSaleBikeRes res;
    res.set_bikecfgid(0);
    session.Send(MSG_SALE_BIKE_RES, res);
    return;
  }
  pb::MsgSaleBikeRes res;
  res.set_bikecfgid(bike);
  session.Send(MSG_SALE_BIKE_RES, res);
  Push(session);
}

ServerBikes& RegisterBikesFeature(ServerContext& ctx) {
  // Declared under the same name that the Get calls use; the handlers below look the table up on
  // each request.
  ctx.tables.Declare<uint32_t, BikeConfig>(kBikeTable);
  using L = Session::Listener;
  BikeStore::AddMigrations(ctx.db);
  // The callbacks below capture this object by reference, so it has to live as long as they can be
  // called.
  ServerBikes& bikes = ctx.Keep<ServerBikes>(ctx);
  ctx.beforeSelfInfo.push_back([&bikes](Session& session) { bikes.EnterWorld(session); });
  ctx.handlers.Handle<pb::MsgBuyBikeReq>(L::Gate, MSG_BUY_BIKE_REQ, Needs::InWorld,
                                         [&bikes](Session& s, const pb::MsgBuyBikeReq& r) { bikes.Buy(s, r.buycfgid()); });
  ctx.handlers.Handle<pb::MsgRideBikeReq>(L::Gate, MSG_RIDE_BIKE_REQ, Needs::InWorld,
                                          [&bikes](Session& s, const pb::MsgRideBikeReq& r) { bikes.Ride(s, r.ridebikeid()); });
  ctx.handlers.Handle<pb::MsgSaleBikeReq>(L::Gate, MSG_SALE_BIKE_REQ, Needs::InWorld,
                                          [&bikes](Session& s, const pb::MsgSaleBikeReq& r) { bikes.Sale(s, r.bikecfgid()); });
  return bikes;
}
