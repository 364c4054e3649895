#pragma once
// The server's demo players: a few roles per walkable scene that no client plays, kept in the
// server's database with their names, outfits, pet teams and where they stand. Any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proto/pet.pb.h"
#include "proto/player.pb.h"
#include "tools/localserver/core/server/server_db.h"

struct WandererRecord {
  std::uint64_t dbid = 0;
  std::uint32_t objectId = 0;
  std::uint32_t sceneId = 0;
  // Its number within its scene, from 0.
  std::uint32_t slot = 0;
  std::string name;
  std::uint32_t roleType = 0;
  pb::MsgPlayerAvatarInfo avatar;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  // The index of the point it walks to next.
  std::uint32_t nextPoint = 0;
};

class WandererStore {
 public:
  // Wanderer ids stay clear of the roles' and the sessions' ids.
  static constexpr std::uint64_t kDbidBase = 9'000'000'000ull;
  static constexpr std::uint32_t kObjectIdBase = 100'000;
  static constexpr std::uint32_t kMaxPerScene = 99;

  static std::uint64_t DbidOf(std::uint32_t sceneId, std::uint32_t slot) { return kDbidBase + sceneId * 100ull + slot; }
  static std::uint32_t ObjectIdOf(std::uint32_t sceneId, std::uint32_t slot) { return kObjectIdBase + sceneId * 100 + slot; }

  // The table of wanderers (feature "proxy_player").
  static void AddMigrations(ServerDb& db);
  explicit WandererStore(ServerDb& db_) : db(db_) {}

  std::vector<WandererRecord> All();
  std::optional<WandererRecord> Find(std::uint64_t dbid);
  std::optional<WandererRecord> FindByName(const std::string& name);
  void Put(const WandererRecord& record);
  void SetPosition(std::uint64_t dbid, float x, float y, float z, std::uint32_t nextPoint);
  // The wanderer's team in team order; empty until one is given (a wanderer kept before teams were).
  std::vector<pb::MsgPetInfo> Team(std::uint64_t dbid);
  void SetTeam(std::uint64_t dbid, const std::vector<pb::MsgPetInfo>& team);

 private:
  ServerDb& db;
};
