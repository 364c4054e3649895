#pragma once
// Rides: each role's owned bikes and the one ridden, kept by the server. A role entering the world
// for the first time is given the starter bike (--starter-bike; the bike table's first row unless
// set, 0 for none); every entry pushes the rides before the self-info. Riding needs an owned bike
// (or 0, on foot); selling drops a ridden bike first; buying needs a bike of the table not yet
// owned. Each change answers and pushes the new state.
#include "tools/localserver/core/bikes/bike_store.h"
#include "tools/localserver/core/server/server_context.h"

class ServerBikes {
 public:
  explicit ServerBikes(ServerContext& ctx_) : ctx(ctx_), store(ctx_.db) {}

  // Starts a first-time role, then pushes its rides.
  void EnterWorld(Session& session);
  void Buy(Session& session, std::uint32_t bike);
  void Ride(Session& session, std::uint32_t bike);
  void Sale(Session& session, std::uint32_t bike);
  BikeStore& Store() { return store; }

 private:
  void Push(Session& session);
  std::uint32_t StarterBike();
  bool IsBike(std::uint32_t bike);

  ServerContext& ctx;
  BikeStore store;
};

// Registers the ride tables, the push before the self-info and the three requests.
ServerBikes& RegisterBikesFeature(ServerContext& ctx);
