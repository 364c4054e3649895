#include "tools/localserver/core/bikes/bikes_feature.h"

#include "config/tables/world_map_config.h"
#include "engine/log/log.h"
#include "proto/bike.pb.h"
#include "proto/msg_types.h"

namespace {
constexpr const char* kBikeTable = "Bike";
}  // namespace

bool ServerBikes::IsBike(std::uint32_t bike) {
  return ctx.tables.Get<std::uint32_t, BikeConfig>(kBikeTable).Find(bike) != nullptr;
}

std::uint32_t ServerBikes::StarterBike() {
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
    store.Start(session.roleDbid, 0);
  } else {
    store.Start(session.roleDbid, starter);
  }
  Push(session);
}

void ServerBikes::Buy(Session& session, std::uint32_t bike) {
  const std::uint64_t role = session.roleDbid;
  if (!IsBike(bike) || !store.Add(role, bike)) {
    ELOG_WARN("localserver: role {} may not buy bike {}: not in the table or owned already", role, bike);
    return;
  }
  pb::MsgBuyBikeRes res;
  res.set_buycfgid(bike);
  session.Send(MSG_BUY_BIKE_RES, res);
  Push(session);
}

void ServerBikes::Ride(Session& session, std::uint32_t bike) {
  const std::uint64_t role = session.roleDbid;
  pb::MsgRideBikeRes res;
  if (!store.Ride(role, bike)) {
    ELOG_WARN("localserver: role {} may not ride bike {}: not owned", role, bike);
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
    return;
  }
  pb::MsgSaleBikeRes res;
  res.set_bikecfgid(bike);
  session.Send(MSG_SALE_BIKE_RES, res);
  Push(session);
}

ServerBikes& RegisterBikesFeature(ServerContext& ctx) {
  using L = Session::Listener;
  BikeStore::AddMigrations(ctx.db);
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
