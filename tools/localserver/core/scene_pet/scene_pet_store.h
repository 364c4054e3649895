#pragma once
// The scene pets in the server's database: the object id each scene pet row of a scene stands
// under (given once, kept across runs) and how often each role has talked to each scene pet.
// Any thread.
#include <cstdint>
#include <optional>
#include <utility>

#include "tools/localserver/core/server/server_db.h"

class ScenePetStore {
 public:
  // Object ids start above the other kinds' ranges so that logs tell them apart.
  static constexpr std::uint32_t kFirstObjectId = 120001;

  // The scene pet tables (feature "scene_pets").
  static void AddMigrations(ServerDb& db);
  explicit ScenePetStore(ServerDb& db_) : db(db_) {}

  // The row's object id in its scene, given on first use: the first id plus the row's id less one
  // while that is free.
  std::uint32_t ObjectId(std::uint32_t sceneId, std::uint32_t rowId);
  // The row and scene of an object id; none for an id never given.
  std::optional<std::pair<std::uint32_t, std::uint32_t>> Find(std::uint32_t objectId);
  // Counts one more talk of the role to the object; the count after it.
  std::uint32_t CountTalk(std::uint64_t role, std::uint32_t objectId);
  std::uint32_t Talks(std::uint64_t role, std::uint32_t objectId);

 private:
  ServerDb& db;
};
