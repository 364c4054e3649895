#pragma once
// Achievements: each role's progress per achievement type as this server sees it (pets caught,
// species owned, NPC battles won, train layers won, hunting zone entries, the highest forest and
// rune tower layers, the highest pet intimacy level and team fight power, arena challenges and
// league and cross league battles won, gyms finished), the rows whose rewards were
// taken, the achievement points and the point boxes opened, kept in SQLite. The pet-count types
// (pet level, degree, star, training; the client's own rule, so both sides agree) are
// counted from the role's pets at the moment of the claim. A claim is decided here from the
// tables and these counts, never from the client's numbers, and grants through the one grant
// path (reason "achievement") and the role's experience in the transaction that records it; a refused claim changes nothing, is answered naming achievement (or box) 0 and logs one line. I/O thread only.
#include <cstdint>
#include <map>
#include <vector>

#include "tools/localserver/core/server/server_context.h"

class AchievementConfig;
class RewardGrants;
class ServerPets;

class ServerAchievements {
 public:
  static void AddMigrations(ServerDb& db);
  ServerAchievements(ServerContext& ctx_, ServerPets& pets_, RewardGrants& grants_) : ctx(ctx_), pets(pets_), grants(grants_) {}

  // The types this server counts, in push order.
  static const std::vector<std::uint32_t>& CountedTypes();

  // Adds to the counter of a type and pushes it to the session (to the role's, when online).
  void Count(Session& session, std::uint32_t type, std::uint32_t by);
  void Count(std::uint64_t role, std::uint32_t type, std::uint32_t by);
  // Counts a species the role owns for the first time.
  void Owned(std::uint64_t role, std::uint32_t species, Session* session);
  // Raises the counter of a type to value (a highest reached, such as a tower layer) and pushes it.
  void Reach(Session& session, std::uint32_t type, std::uint32_t value);
  void Reach(std::uint64_t role, std::uint32_t type, std::uint32_t value);
  // The counter a row is decided by: the pet-count types count the held pets meeting its condition.
  std::uint32_t Progress(std::uint64_t role, const AchievementConfig& row);
  // The server's counter of a type for the role.
  std::uint32_t Progress(std::uint64_t role, std::uint32_t type);
  std::uint32_t Points(std::uint64_t role);
  std::vector<std::uint32_t> Taken(std::uint64_t role);
  std::vector<std::uint32_t> Boxes(std::uint64_t role);

  void PushProgress(Session& session, const std::vector<std::uint32_t>& types);
  void PushRewards(Session& session);
  void PushBoxes(Session& session);
  void EnterWorld(Session& session);

  // 123002 and 123005: the refusal, none when granted.
  std::optional<std::string> ClaimReward(Session& session, std::uint32_t id);
  std::optional<std::string> ClaimBox(Session& session, std::uint32_t boxId);

 private:
  void Add(std::uint64_t role, std::uint32_t type, std::uint32_t by);
  // Stores a raised high mark; whether it rose.
  bool Raise(std::uint64_t role, std::uint32_t type, std::uint32_t value);
  void PushIfOnline(std::uint64_t role, std::uint32_t type);

  ServerContext& ctx;
  ServerPets& pets;
  RewardGrants& grants;
};

// Registers the tables ("achievements"), the world-entry pushes (123000, 123001, 123004) and the
// claim handlers (123002, 123005); the counting hooks are joined in features.cpp.
ServerAchievements& RegisterAchievementFeature(ServerContext& ctx, ServerPets& pets, RewardGrants& grants);
