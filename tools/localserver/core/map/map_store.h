#pragma once
// Each role's world maps in the server's database: the maps opened by entering one of their
// scenes, the collection rewards taken and the NPC star rewards taken by index. Rows are only
// added. Any thread.
#include <cstdint>
#include <vector>

#include "tools/localserver/core/server/server_db.h"

class MapStore {
 public:
  // The map tables (feature "maps").
  static void AddMigrations(ServerDb& db);
  explicit MapStore(ServerDb& db_) : db(db_) {}

  // False when the role had opened the map already.
  bool Open(std::uint64_t role, std::uint32_t mapId);
  bool IsOpened(std::uint64_t role, std::uint32_t mapId);
  // False when the reward was taken already.
  bool TakeReward(std::uint64_t role, std::uint32_t mapId);
  bool IsRewardTaken(std::uint64_t role, std::uint32_t mapId);
  // False when that star reward was taken already.
  bool TakeStar(std::uint64_t role, std::uint32_t mapId, std::uint32_t index);
  std::vector<std::uint32_t> StarsTaken(std::uint64_t role, std::uint32_t mapId);

 private:
  bool Insert(const char* sql, std::uint64_t role, std::uint32_t mapId);
  bool Exists(const char* sql, std::uint64_t role, std::uint32_t mapId);

  ServerDb& db;
};
