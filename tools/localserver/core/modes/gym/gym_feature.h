#pragma once
// The gyms on the game server. Per role and gym row it keeps today's runs (counted again from the
// server clock's day), the runs finished and the three-star flag; and the run under way: the gym,
// its progress, the NPCs beaten, the start and where the role stood before (feature "gyms").
// Entering needs the row, a run left today and the stamina the row costs; it moves the role into
// the gym's scene. The gym's NPCs are fought through the referee as NPC battles, group by group
// (an NPC only once every NPC of the groups before it is beaten); beating the boss ends the run
// with stars by the time taken against the row's pass minutes, the row's rewards (the first-pass
// ones on the first finish only) paid through the ledger and the bag in one transaction, and the
// move back. Quitting moves the role back; a sweep needs three stars and a run left. A role
// entering the world during a run gets the run again. A refusal changes nothing, logs one line
// and is answered with its own reply naming gym 0 and nothing won (the replies carry no refusal
// code), then the role's records and the run under way, if any, which the client's reply drops.
// I/O thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "proto/gym.pb.h"
#include "tools/localserver/core/server/server_context.h"

struct BattleRoad;
struct NpcBattleEnd;
struct WalkHooks;
class GymConfig;
class RewardGrants;
class RewardItem;
class ServerNpcFights;
class ServerNpcs;
class ServerPets;

struct GymRecord {
  std::uint32_t gym = 0;
  std::uint32_t today = 0;
  std::uint32_t finished = 0;
  bool threeStar = false;
};

struct GymRun {
  std::uint32_t gym = 0;
  std::uint32_t progress = 0;
  std::vector<std::uint32_t> beaten;
  std::uint32_t start = 0;
  std::uint32_t fromScene = 0;
  engine::Vector3 fromPos{};
  // The NPC of the run's open battle; 0 for none. Kept with the run so a restart still routes its end.
  std::uint32_t fighting = 0;
};

class GymStore {
 public:
  static void AddMigrations(ServerDb& db);
  explicit GymStore(ServerDb& db_) : db(db_) {}

  // In gym order; today's count of an earlier day reads as 0.
  std::vector<GymRecord> List(std::uint64_t role, std::int64_t today);
  GymRecord Get(std::uint64_t role, std::uint32_t gym, std::int64_t today);
  void Put(std::uint64_t role, const GymRecord& r, std::int64_t today);
  std::optional<GymRun> Run(std::uint64_t role);
  void PutRun(std::uint64_t role, const GymRun& run);
  void ClearRun(std::uint64_t role);

 private:
  ServerDb& db;
};

class ServerGyms {
 public:
  ServerGyms(ServerContext& ctx_, WalkHooks& walk_, ServerPets& pets_, ServerNpcFights& npcFights_, RewardGrants& grants_,
             BattleRoad& road_)
      : ctx(ctx_), walk(walk_), pets(pets_), npcFights(npcFights_), grants(grants_), road(road_), store(ctx_.db) {}

  // Each false when refused, with nothing changed or sent.
  bool Enter(Session& session, std::uint32_t gymId);
  bool Quit(Session& session);
  bool AutoFight(Session& session, std::uint32_t gymId);
  void EnterWorld(Session& session);
  // Whether the NPC is one of the gym run's: then the reason its battle did not start, or none.
  std::optional<std::optional<std::string>> FightNpc(Session& session, std::uint32_t npcCfgId);
  bool HasOpenBattle(std::uint64_t role);
  // Whether the ended NPC battle is the one the role's run opened.
  bool OwnsBattle(std::uint64_t role, const NpcBattleEnd& end);
  std::function<void()> OnEnd(Session& session, const NpcBattleEnd& end);
  // Run after a run finished with its boss beaten and its rewards pushed.
  std::vector<std::function<void(Session&, std::uint32_t gymId)>> onFinished;
  // The referee dropped the role's open NPC battle of that NPC without an end.
  void OnDropped(std::uint64_t role, std::uint32_t npcCfgId);

  // Finished at least once.
  bool IsPassed(std::uint64_t role, std::uint32_t gymId);
  // The runs of the gym finished by the role.
  std::uint32_t FinishedCount(std::uint64_t role, std::uint32_t gymId) { return store.Get(role, gymId, ctx.Today()).finished; }
  // A gym row of the scene finished at least once.
  bool IsPassedScene(std::uint64_t role, std::uint32_t sceneId);

  // Set with the stamina; unset, nothing is charged.
  std::function<bool(std::uint64_t role, std::uint32_t power)> hasPower;
  std::function<void(Session&, std::uint32_t power)> spendPower;

  GymStore& Store() { return store; }
  // The role's record of every gym it entered: the answer to a refused request too.
  void PushRecords(Session& session);
  // Answers a refused entry, quit or sweep (its request's type) as above.
  void Refuse(Session& session, MsgTypes request);

 private:
  const GymConfig* Row(std::uint32_t gymId);
  void PushProgress(Session& session, const GymRun& run);
  void MoveBack(Session& session, const GymRun& run);
  pb::MsgGymFinishReward Rewards(const GymConfig& row, bool first) const;
  static std::vector<RewardItem> RewardList(const pb::MsgGymFinishReward& rwd);

  ServerContext& ctx;
  WalkHooks& walk;
  ServerPets& pets;
  ServerNpcFights& npcFights;
  RewardGrants& grants;
  BattleRoad& road;
  GymStore store;
};

// After the walk, the battles, the NPC battles and the reward grants: claims the NPC battles of a
// gym run (their command and their end) and passes every other one on.
ServerGyms& RegisterGymFeature(ServerContext& ctx, WalkHooks& walk, ServerPets& pets, ServerNpcs& npcs, ServerNpcFights& npcFights,
                               RewardGrants& grants, BattleRoad& road);
