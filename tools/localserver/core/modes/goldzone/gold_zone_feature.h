#pragma once
// The gold zones on the game server. Per role it keeps today's entries (counted again from the
// server clock's day), the zone entered, the zone's NPCs beaten since entering, whether every NPC
// of a zone was ever beaten, and where the role stood before (feature "gold_zones"). Entering
// needs the row and either one of its cost item (taken) or the stamina it costs; it moves the role
// into the zone's scene and reports the zone. A zone NPC won through the NPC battles is added and
// reported. Leaving moves the role back and reports it outside. A sweep needs every NPC of the zone beaten once and costs
// as an entry; it pays the NPCs' battle gold and experience through the ledger in one
// transaction. A refusal changes nothing, logs one line and is answered with its own reply naming
// zone 0 and nothing won (the records carry no code), then the zone's report as it stands. I/O
// thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "tools/localserver/core/server/server_context.h"

struct WalkHooks;
class GoldZoneConfig;
class RewardGrants;
class ServerItems;
class ServerNpcFights;

struct GoldZoneVisit {
  std::uint32_t zone = 0;
  bool entered = false;
  std::uint32_t today = 0;
  std::vector<std::uint32_t> beaten;
  // Zones whose every NPC the role has beaten once.
  std::vector<std::uint32_t> cleared;
  std::uint32_t fromScene = 0;
  engine::Vector3 fromPos{};
};

class GoldZoneStore {
 public:
  static void AddMigrations(ServerDb& db);
  explicit GoldZoneStore(ServerDb& db_) : db(db_) {}
  // Today's count of an earlier day reads as 0.
  GoldZoneVisit Get(std::uint64_t role, std::int64_t today);
  void Put(std::uint64_t role, const GoldZoneVisit& v, std::int64_t today);

 private:
  ServerDb& db;
};

class ServerGoldZones {
 public:
  ServerGoldZones(ServerContext& ctx_, WalkHooks& walk_, ServerItems& items_, ServerNpcFights& npcFights_, RewardGrants& grants_)
      : ctx(ctx_), walk(walk_), items(items_), npcFights(npcFights_), grants(grants_), store(ctx_.db) {}

  // Each whether it was done; false when refused.
  bool Enter(Session& session, std::uint32_t zoneId, bool isUseItem);
  bool Exit(Session& session);
  bool AutoFight(Session& session, std::uint32_t zoneId, bool isUseItem);
  // Answers a refused entry, leaving or sweep (its request's type) as above.
  void Refuse(Session& session, MsgTypes request);
  void EnterWorld(Session& session);
  // An NPC battle was won: a zone NPC of the zone entered counts.
  void NpcWon(Session& session, std::uint32_t npcCfgId);

  // Set with the stamina; unset, an entry without the item is free.
  std::function<bool(std::uint64_t role, std::uint32_t power)> hasPower;
  std::function<void(Session&, std::uint32_t power)> spendPower;

 private:
  const GoldZoneConfig* Row(std::uint32_t zoneId);
  // Takes the entry's cost inside the caller's transaction; the reason when it cannot.
  std::optional<std::string> Pay(Session& session, const GoldZoneConfig& zone, bool isUseItem);
  void SendInfo(Session& session, const GoldZoneVisit& v);

  ServerContext& ctx;
  WalkHooks& walk;
  ServerItems& items;
  ServerNpcFights& npcFights;
  RewardGrants& grants;
  GoldZoneStore store;
};

ServerGoldZones& RegisterGoldZoneFeature(ServerContext& ctx, WalkHooks& walk, ServerItems& items, ServerNpcFights& npcFights,
                                         RewardGrants& grants);
