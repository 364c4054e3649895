#pragma once
// Roles: one per account and game server, names unique, in the server's database (any thread).
// Every write to the roles table goes through this store, which keeps the records it read by dbid
// in memory (under the database lock): a write drops the role's kept record, and a record is kept
// only when read outside a transaction, so what is kept was committed.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/framework/config_utility.h"
#include "tools/localserver/core/server/server_db.h"

class CharacterConfig;

struct RoleRecord {
  std::uint64_t dbid = 0;
  std::uint64_t accountId = 0;
  std::uint32_t serverId = 0;
  std::string name;
  std::uint32_t roleType = 0;
  std::vector<std::uint32_t> stylishCfgId;
  std::uint32_t headImage = 1;
  std::uint32_t level = 1;
  std::uint64_t exp = 0;
  std::uint32_t sceneId = 0;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  // The server's day (days since 1970 in its time zone) the role was made; none for a role made
  // before the day was kept.
  std::optional<std::int64_t> createdDay;
};

enum class CreateRoleResult { Created, NameTaken, AlreadyHasRole };

class RoleStore {
 public:
  // The table of roles (feature "role").
  static void AddMigrations(ServerDb& db);
  explicit RoleStore(ServerDb& db_) : db(db_) {}
  RoleStore(const RoleStore&) = delete;
  RoleStore& operator=(const RoleStore&) = delete;

  std::optional<RoleRecord> FindRole(std::uint64_t accountId, std::uint32_t serverId);
  std::optional<RoleRecord> FindByDbid(std::uint64_t dbid);
  std::optional<RoleRecord> FindByName(const std::string& name);
  // Fills role.dbid when created.
  CreateRoleResult CreateRole(RoleRecord& role);
  // Where the role stands; false when there is no such role.
  bool SetPosition(std::uint64_t dbid, std::uint32_t sceneId, float x, float y, float z);
  // The role's level and experience within it; none when there is no such role.
  std::optional<std::pair<std::uint32_t, std::uint64_t>> Level(std::uint64_t dbid);
  // Adds experience: each row of the player-level table gives the experience from its level to the
  // next; the highest row's level is the last, where experience stops counting. The new level and
  // experience; none when there is no such role.
  std::optional<std::pair<std::uint32_t, std::uint64_t>> AddExp(std::uint64_t dbid, std::uint64_t amount,
                                                                 const ConfigTable<uint32_t, CharacterConfig>& levels);
  // False, changing nothing, when the name is another role's or there is no such role.
  bool Rename(std::uint64_t dbid, const std::string& name);
  // The fashion rows the role wears; false when there is no such role.
  bool SetStylish(std::uint64_t dbid, const std::vector<std::uint32_t>& stylishCfgId);
  // False when there is no such role.
  bool SetHeadImage(std::uint64_t dbid, std::uint32_t headImage);
  // False when there is no such role; the caller checks the text.
  bool SetPersonalNote(std::uint64_t dbid, const std::string& note);
  // None when there is no such role.
  std::optional<std::string> PersonalNote(std::uint64_t dbid);
  // The role's other settings as an encoded settings record ("" while none were stored).
  bool SetSettings(std::uint64_t dbid, const std::string& encoded);
  std::optional<std::string> Settings(std::uint64_t dbid);

 private:
  void Forget(std::uint64_t dbid) { kept.erase(dbid); }

  ServerDb& db;
  std::unordered_map<std::uint64_t, RoleRecord> kept;
};
