#pragma once
// The rune tower on the game server (feature "rune_tower"). Per role it keeps the highest cleared
// layer of each tower type and today's automatic fights (counted again from the server clock's
// day), and the run under way: the layer row, its line-up (the regular one; the alternative one
// only for a layer that has no regular guards), the index of the next guard, the team positions
// and where the role stood before. A run needs the tower's open rule, a layer at most one above
// the cleared one and a team of the role's own pets; the role is moved into the tower scene. Each
// guard is fought through the referee as an NPC battle of the tower's room type. Beating the last
// guard stores the layer cleared and grants its drops and a rune of its set in the referee's
// transaction, or, when the grant is refused, leaves the layer as it was and pays nothing; a loss
// or a cancel ends the run; every end moves the role back. An automatic fight needs a cleared
// layer and a fight left today, and grants the same rewards; a run of a layer cleared already
// pays as a sweep and counts against the same day's fights. No run starts while the rune bag is
// full. A refusal changes nothing, logs one line and is answered with its own reply: a start or an
// automatic fight naming layer 0 (nothing won), then the tower state; a continue with the run's
// guard index as it stands, cancelled when no run is under way; a next-guard bare. I/O thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "proto/rune_tower.pb.h"
#include "tools/localserver/core/server/server_context.h"

struct BattleRoad;
struct NpcBattleEnd;
struct WalkHooks;
class RuneTowerConfig;
class ServerPets;
class ServerRunes;
class RewardGrants;

struct RuneTowerRun {
  std::uint32_t towerId = 0;
  bool isGoodNpc = false;
  std::uint32_t npcIndex = 0;
  // The guard of the open battle; 0 for none.
  std::uint32_t fighting = 0;
  // The last battle was won and the next guard not yet asked for.
  bool won = false;
  // (container, slot) pairs of the team, in the request's order.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> team;
  std::uint32_t fromScene = 0;
  engine::Vector3 fromPos{};
};

class RuneTowerStore {
 public:
  static void AddMigrations(ServerDb& db);
  explicit RuneTowerStore(ServerDb& db_) : db(db_) {}

  // 0 for a tower never cleared.
  std::uint32_t Cleared(std::uint64_t role, std::uint32_t towerType);
  void PutCleared(std::uint64_t role, std::uint32_t towerType, std::uint32_t layer);
  // An earlier day's count reads as 0.
  std::uint32_t AutoToday(std::uint64_t role, std::int64_t today);
  void PutAutoToday(std::uint64_t role, std::uint32_t count, std::int64_t today);
  // Every role's sweeps start again.
  void NewDay(std::int64_t today);
  std::optional<RuneTowerRun> Run(std::uint64_t role);
  void PutRun(std::uint64_t role, const RuneTowerRun& run);
  void ClearRun(std::uint64_t role);

 private:
  ServerDb& db;
};

class ServerRuneTower {
 public:
  // The client's eFRT_RuneTower.
  static constexpr std::uint32_t kRoomType = 5;
  static constexpr std::int32_t kTowerScene = 3000;
  // Where the role stands on entering the tower scene: behind the talk place, facing the guard.
  static constexpr engine::Vector3 kEntryPosition{0.0f, 0.0f, 8.0f};
  // The daily allowance when the constant table has no row.
  static constexpr std::uint32_t kDefaultDayAutoFights = 3;

  ServerRuneTower(ServerContext& ctx_, WalkHooks& walk_, ServerPets& pets_, ServerRunes& runes_, BattleRoad& road_, RewardGrants& grants_)
      : ctx(ctx_), walk(walk_), pets(pets_), runes(runes_), road(road_), grants(grants_), store(ctx_.db) {}

  // Set by the assembly: whether the role finished the main quest (the open rule's kind 1).
  std::function<bool(std::uint64_t role, std::uint32_t quest)> isQuestOver;
  // Set by the assembly: a layer was cleared (told after the fight result).
  std::vector<std::function<void(Session&, std::uint32_t layer)>> onLayerCleared;

  void PushBase(Session& session);
  void TowerInfo(Session& session, std::uint32_t towerType);
  // The refusal, none when the run started.
  std::optional<std::string> Fight(Session& session, const pb::MsgRuneTowerFightReq& req);
  std::optional<std::string> Continue(Session& session, bool isCancel);
  std::optional<std::string> NextLayer(Session& session);
  std::optional<std::string> AutoFight(Session& session, const pb::MsgRuneTowerAutoFightReq& req);
  void EnterWorld(Session& session);
  std::function<void()> OnEnd(Session& session, const NpcBattleEnd& end);
  void OnDropped(std::uint64_t role);
  std::uint32_t DayAutoFights();

  RuneTowerStore& Store() { return store; }
  // The line-up of a layer row, in table order.
  std::vector<std::uint32_t> LineUp(const RuneTowerConfig& row, bool isGoodNpc);
  bool HasRegularLineUp(const RuneTowerConfig& row);

 private:
  const RuneTowerConfig* Row(std::uint32_t towerId);
  std::optional<std::string> OpenRefusal(std::uint64_t role, const RuneTowerConfig& row);
  // The team's (container, slot) pairs; the refusal when one holds none of the role's pets.
  std::optional<std::string> TeamRefusal(std::uint64_t role, const google::protobuf::RepeatedPtrField<pb::MsgPetPosInfo>& pos,
                                         std::vector<std::pair<std::uint32_t, std::uint32_t>>& out);
  // Grants the layer's drops and rune, whole or not at all (inside the caller's transaction); the
  // refusal, or none with the reward record filled.
  std::optional<std::string> Grant(Session& session, const RuneTowerConfig& row, pb::MsgFightFinishReward& rwd);
  void MoveBack(Session& session, const RuneTowerRun& run);
  void SendContinue(Session& session, std::uint32_t npcIndex, bool isCancel);

  ServerContext& ctx;
  WalkHooks& walk;
  ServerPets& pets;
  ServerRunes& runes;
  BattleRoad& road;
  RewardGrants& grants;
  RuneTowerStore store;
};

ServerRuneTower& RegisterRuneTowerFeature(ServerContext& ctx, WalkHooks& walk, ServerPets& pets, ServerRunes& runes,
                                          BattleRoad& road, RewardGrants& grants);
