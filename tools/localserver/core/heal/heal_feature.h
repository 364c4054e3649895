#pragma once
// Healing on the game server: each role's next free heal time (stored), sent on entering the
// world and after every heal; the team healed to full hit points and skill points for free once
// per interval (--heal-interval) or for "HealCostDiamond" diamonds before; and the heal centre of
// the role's scene (table "healcentre": row ID the scene stood in, then the centre's scene and
// point; the first row, the town's, for a scene without a row). Refused heals get no answer, only
// a log line. Any thread.
#include <cstdint>
#include <functional>

#include "tools/localserver/core/server/server_context.h"

class ServerPets;
class ServerCurrency;

class HealStore {
 public:
  // The table of free heal times (feature "heal").
  static void AddMigrations(ServerDb& db);
  explicit HealStore(ServerDb& db_) : db(db_) {}

  // 0 for a role never healed: its free heal is due.
  std::uint32_t NextFree(std::uint64_t role);
  void SetNextFree(std::uint64_t role, std::uint32_t at);

 private:
  ServerDb& db;
};

// The team restore other features offer (the healer NPC): every team pet to full, free, the free
// heal time left as it is, and the changed pets pushed.
class ServerHeal {
 public:
  explicit ServerHeal(std::function<void(Session&)> restore_) : restore(std::move(restore_)) {}
  void Restore(Session& session) const { restore(session); }

 private:
  std::function<void(Session&)> restore;
};

ServerHeal& RegisterHealFeature(ServerContext& ctx, ServerPets& pets, ServerCurrency& currency);
