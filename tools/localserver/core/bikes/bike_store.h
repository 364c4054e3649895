#pragma once
// Each role's rides in the server's database: the bikes owned, in the order they were gained, and
// the one ridden (0 on foot). A role has a ride row from its first entry into the world on. Any
// thread.
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/localserver/core/server/server_db.h"

class BikeStore {
 public:
  // The owned and ridden tables (feature "bikes").
  static void AddMigrations(ServerDb& db);
  explicit BikeStore(ServerDb& db_) : db(db_) {}

  // Gives the role its ride row and, when not 0, the starter bike; false when the role has its
  // row already.
  bool Start(std::uint64_t role, std::uint32_t starterBike);
  std::vector<std::uint32_t> Owned(std::uint64_t role);
  bool Owns(std::uint64_t role, std::uint32_t bike);
  std::uint32_t Ridden(std::uint64_t role);
  // False when the bike is owned already.
  bool Add(std::uint64_t role, std::uint32_t bike);
  // Takes an owned bike away, getting off it first when ridden; false when not owned.
  bool Remove(std::uint64_t role, std::uint32_t bike);
  // Rides an owned bike, or none with 0; false, changing nothing, for a bike not owned.
  bool Ride(std::uint64_t role, std::uint32_t bike);

 private:
  ServerDb& db;
};
