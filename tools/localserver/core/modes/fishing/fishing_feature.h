#pragma once
// Fishing on the game server. A role's selected rod is the Param1 of the rod item (type 11008) it
// used last, stored per role and pushed on entering the world and on every choice; the rod is not
// spent. A cast needs fatigue left (the stamina store's word) and names a fish area row: it must lie in the role's scene, hold the server's position
// of the role, and a rod must be selected with no cast out. A bite comes after a delay drawn from
// the role's seeded sequence (1 to --fish-bite-seconds) and waits --fish-hook-seconds for the pull;
// then the cast ends. A pull on a bite lands a catch drawn by weight from the area's pet rows of
// the selected rod: a row with a drop item puts that item into the bag, any other row starts a
// wild battle of its species. A pull before the bite lands nothing. Leaving the area or the scene,
// or the connection, ends a cast. I/O thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "tools/localserver/core/server/server_context.h"

struct BattleRoad;
struct WalkHooks;
class ServerItems;
class ServerPets;

class ServerFishing {
 public:
  static constexpr std::int32_t kRodItemType = 11008;

  // The selected-rod table (feature "fishing").
  static void AddMigrations(ServerDb& db);
  ServerFishing(ServerContext& ctx_, ServerItems& items_, ServerPets& pets_, BattleRoad& road_)
      : ctx(ctx_), items(items_), pets(pets_), road(road_) {}

  // Set by the assembly: whether the role has the fatigue a cast needs.
  std::function<bool(Session&)> mayCast;

  std::uint32_t Rod(std::uint64_t role);
  // The rod item's use: stores its parameter and pushes it.
  void SelectRod(Session& session, std::uint32_t rodParam);
  void PushRod(Session& session);
  // The reason a cast is refused; none when it went out (answered 167001).
  std::optional<std::string> Cast(Session& session, std::uint32_t fishCfgId);
  std::optional<std::string> Pull(Session& session);
  // Ends the role's cast without a word to the client (it put the rod away itself, or is gone).
  void EndCast(std::uint64_t role, const char* why);
  // The developer's bite: the cast out bites now.
  std::optional<std::string> BiteNow(Session& session);
  // A walk report: a cast whose area no longer holds the role ends.
  void Walked(Session& session);
  void Second();

 private:
  struct Line {
    std::uint32_t session = 0;
    std::uint32_t areaRow = 0;
    std::uint32_t biteAt = 0;
    bool hooked = false;
    // When a bite waits no longer.
    std::uint32_t hookEnd = 0;
  };
  void Bite(std::uint64_t role, Line& cast);
  bool Holds(const Session& session, std::uint32_t areaRow);

  ServerContext& ctx;
  ServerItems& items;
  ServerPets& pets;
  BattleRoad& road;
  std::map<std::uint64_t, Line> casts;
};

ServerFishing& RegisterFishingFeature(ServerContext& ctx, WalkHooks& walk, ServerItems& items, ServerPets& pets, BattleRoad& road);
