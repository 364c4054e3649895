#pragma once
// Rides: each role's owned bikes and the one ridden, kept by the server. A role entering the world
// for the first time is given the starter bike (--starter-bike; the bike table's first row unless
// set, 0 for none); every entry pushes the rides before the self-info. Riding needs an owned bike
// (or 0, on foot); selling drops a ridden bike first. Buying needs a bike row on sale, its activity
// open in the schedule when it names one, not owned yet, and its diamonds, spent through the ledger
// in the transaction that adds the bike. Each change answers and pushes the new state; a refused
// purchase gets no answer and one log line.
#include <optional>
#include <string>

#include "tools/localserver/core/bikes/bike_store.h"
#include "tools/localserver/core/server/server_context.h"

class ServerActivities;
class ServerCurrency;

class ServerBikes {
 public:
  explicit ServerBikes(ServerContext& ctx_) : ctx(ctx_), store(ctx_.db) {}

  // Starts a first-time role, then pushes its rides.
  void EnterWorld(Session& session);
  void Buy(Session& session, std::uint32_t bike);
  void Ride(Session& session, std::uint32_t bike);
  void Sale(Session& session, std::uint32_t bike);
  BikeStore& Store() { return store; }
  // Why the role may not buy the bike now; none when it may (the diamonds are the ledger's test).
  std::optional<std::string> BuyRefusal(std::uint64_t role, std::uint32_t bike);

  // The ledger and the schedule register after the rides and are set once they exist; without
  // the ledger every purchase is refused, without the schedule every activity bike.
  ServerCurrency* currency = nullptr;
  ServerActivities* activities = nullptr;

 private:
  void Push(Session& session);
  std::uint32_t StarterBike();
  bool IsBike(std::uint32_t bike);

  ServerContext& ctx;
  BikeStore store;
};

// Registers the ride tables, the push before the self-info and the three requests.
ServerBikes& RegisterBikesFeature(ServerContext& ctx);
