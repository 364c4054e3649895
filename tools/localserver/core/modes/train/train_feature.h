#pragma once
// The train challenge on the game server. Per role it keeps the run under way (difficulty, the
// period it began in, layers beaten), the passed difficulty, the best layer per difficulty, the
// resets of the day (counted again from the server clock's day change), the run's team and reserve
// with each pet's current and maximum hit points, and each reward box's free and bought counts.
// The period is the row whose window holds the server's time of day, else the one that began
// last; the developer command "train period <n>" fixes it. A start takes held pets at full hit
// points from the pet maths; each layer's NPC is fought through the referee (room type 7) with the
// hit points carried from layer to layer, and its end goes back into the run, never the pet store.
// A won layer counts only with its experience, gold, diamonds and items paid in the same
// transaction (and the battle's end record names them); a refused grant leaves the run's layers
// as they were. Sweeps and boxes pay through the currency ledger and the bag in one transaction. The
// client names ids; every number comes from the tables and the stored run. A refusal is logged
// and answered with its own reply naming nothing done (difficulty, NPC, pet or box 0, nothing
// gained); a refused start or continue is followed by the run as it stands. I/O thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "proto/expedition.pb.h"
#include "tools/localserver/core/server/server_context.h"

struct BattleRoad;
struct NpcBattleEnd;
class ServerCurrency;
class ServerItems;
class ServerPets;
class ServerVip;
class RewardGrants;
class ExpeditionNpcConfig;

class ServerTrain {
 public:
  static constexpr std::uint32_t kRoomType = 7;
  static constexpr std::uint32_t kTeamMax = 6;
  static constexpr std::uint32_t kLayers = 15;
  static constexpr std::uint32_t kDifficulties = 3;

  // The run, box and pet tables (feature "train").
  static void AddMigrations(ServerDb& db);
  ServerTrain(ServerContext& ctx_, ServerPets& pets_, ServerCurrency& currency_, ServerItems& items_, ServerVip& vip_,
              BattleRoad& road_, RewardGrants& grants_)
      : ctx(ctx_), pets(pets_), currency(currency_), items(items_), vip(vip_), road(road_), grants(grants_) {}

  struct RunPet {
    std::uint64_t pet = 0;
    bool team = false;
    std::uint32_t hp = 0;
    std::uint32_t maxHp = 0;
  };
  struct Run {
    std::uint32_t difficulty = 0;
    std::uint32_t period = 0;
    std::uint32_t layers = 0;
    std::uint32_t passed = 0;
    std::uint32_t resets = 0;
    std::int64_t resetDay = 0;
    std::uint32_t best[kDifficulties] = {0, 0, 0};
    // The NPC of the layer being fought, 0 between fights.
    std::uint32_t fightNpc = 0;
    // Team pets in fighting order, then the reserve.
    std::vector<RunPet> pets;
  };
  Run Load(std::uint64_t role);

  // The period of the server's time of day (or the one fixed by the developer).
  std::uint32_t CurrentPeriod();
  void FixPeriod(std::uint32_t period) { fixedPeriod = period; }

  void PushInfo(Session& session);
  void PushPets(Session& session);
  void PushBoxes(Session& session);

  // Each returns the reason of a refusal; none when it was carried out and answered.
  std::optional<std::string> Start(Session& session, const pb::MsgExpeditionBattleReq& req);
  std::optional<std::string> Continue(Session& session);
  std::optional<std::string> Quit(Session& session);
  std::optional<std::string> FightNpc(Session& session, std::uint32_t npcCfgId);
  std::optional<std::string> Reset(Session& session);
  std::optional<std::string> Sweep(Session& session, std::uint32_t difficulty);
  std::optional<std::string> EnterTeam(Session& session, std::uint64_t pet);
  std::optional<std::string> QuitTeam(Session& session, std::uint64_t pet);
  std::optional<std::string> GetBox(Session& session, std::uint32_t box, std::uint32_t getType);
  void NpcPetInfo(Session& session);
  // The stored run's end of a layer, in the referee's transaction; returns its pushes.
  std::function<void()> OnFightEnd(Session& session, const NpcBattleEnd& end);
  // Run after a won layer was counted and its result pushed, with the layers of the run.
  std::vector<std::function<void(Session&, std::uint32_t layers)>> onLayerWon;
  // The developer's set-up: the best layer of a difficulty.
  void SetBest(std::uint64_t role, std::uint32_t difficulty, std::uint32_t layer);
  // Ends the run under way as if it never began: no reset is counted, the best layers stay.
  void EndRun(std::uint64_t role);

 private:
  void Save(std::uint64_t role, const Run& run);
  std::uint32_t ConstNumber(const char* key, std::uint32_t fallback);
  // The NPC of that place of the ladder, or null.
  const ExpeditionNpcConfig* LadderNpc(std::uint32_t period, std::uint32_t difficulty, std::uint32_t index);
  // The NPC's battle pets as full pet records.
  std::vector<pb::MsgPetInfo> NpcPets(std::uint64_t role, std::uint32_t npcCfgId);
  // Pays an NPC row's gold, diamonds and items, whole or not at all, adding them to `gains` and its
  // experience (which the caller adds) to `exp`; the refusal, none when paid.
  std::optional<std::string> PayNpc(Session& session, const ExpeditionNpcConfig& npc, pb::MsgExpeditionSweepRes& gains,
                                    std::uint64_t& exp);
  static std::uint32_t BestOf(const Run& run);

  ServerContext& ctx;
  ServerPets& pets;
  ServerCurrency& currency;
  ServerItems& items;
  ServerVip& vip;
  BattleRoad& road;
  RewardGrants& grants;
  std::uint32_t fixedPeriod = 0;
};

ServerTrain& RegisterTrainFeature(ServerContext& ctx, ServerPets& pets, ServerCurrency& currency, ServerItems& items,
                                  ServerVip& vip, BattleRoad& road, RewardGrants& grants);
