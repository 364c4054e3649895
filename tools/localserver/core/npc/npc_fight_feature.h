#pragma once
// The NPC battles on the game server. Per role and NPC table id it keeps, for each difficulty, the
// best stars won, today's fights and today's bought attempts (feature "npc_fights"); the counts
// start again at the server clock's day change. An NPC is in fight state (112004, on entering a
// scene and on 112003) while it has battle rows, its normal row's quest gate holds and no quest of
// the role waits at it (a quest it offers or takes back complete: the player must talk to it, and
// a tap on an NPC in fight state fights instead of talking). A battle is
// asked for by the fight command (112006 command 1, the NPC in the role's scene) or by 112016 (a
// known NPC on an open map); it needs the row's quest gate, an attempt left today and the stamina
// its row costs, and runs in the referee as an NPC room. A win keeps the best stars (three within
// a third of the row's rounds, two within two thirds, else one), counts the fight, pays the row's
// experience and gold in one transaction, answers the record (112013), advances the quests and
// marks a zone NPC beaten. A sweep (112014) needs three stars and the attempts; it counts them and
// grants the row's sweep reward in one transaction, each drop's count times the double-drop
// activity's factor while that activity runs. 112020 buys one attempt at the row's price by
// purchases. A refusal changes nothing and logs one line. I/O thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "proto/npc.pb.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/server/server_context.h"

class NpcFightConfig;
class ServerCurrency;
class ServerItems;
class ServerMaps;
class ServerNpcs;
class ServerPets;
class ServerZones;
class QuestEngine;
struct WalkHooks;

// One difficulty's record of a role at an NPC.
struct NpcFightRecord {
  std::uint32_t difficulty = 0;
  std::uint32_t stars = 0;
  std::uint32_t today = 0;
  std::uint32_t bought = 0;
};

class NpcFightStore {
 public:
  static void AddMigrations(ServerDb& db);
  explicit NpcFightStore(ServerDb& db_) : db(db_) {}

  // In difficulty order; the counts of an earlier day read as 0.
  std::vector<NpcFightRecord> List(std::uint64_t role, std::uint32_t npcCfgId, std::int64_t today);
  NpcFightRecord Get(std::uint64_t role, std::uint32_t npcCfgId, std::uint32_t difficulty, std::int64_t today);
  void Put(std::uint64_t role, std::uint32_t npcCfgId, const NpcFightRecord& r, std::int64_t today);
  // Every role's counts start again.
  void NewDay(std::int64_t today);
  // The role's counts start again.
  void ForgetToday(std::uint64_t role, std::int64_t today);
  // The role's NPC battle under way, kept with the referee's stored battle so that its end is
  // settled after a restart too.
  void Open(std::uint64_t role, std::uint32_t npcCfgId, std::uint32_t difficulty);
  // The difficulty of the role's battle with that NPC, taken off; none when no such battle is open.
  std::optional<std::uint32_t> Close(std::uint64_t role, std::uint32_t npcCfgId);

 private:
  ServerDb& db;
};

class ServerNpcFights {
 public:
  // The room type of an NPC battle (the client's eFRT_Npc).
  static constexpr std::uint32_t kRoomType = 2;
  // The NPC command that asks for the battle (eNCT_Fight).
  static constexpr std::uint32_t kFightCommand = 1;
  // Daily attempts in an elite scene and elsewhere.
  static constexpr std::uint32_t kEliteDailyFights = 3;
  static constexpr std::uint32_t kNormalDailyFights = 10;

  ServerNpcFights(ServerContext& ctx_, ServerNpcs& npcs_, ServerPets& pets_, ServerItems& items_, ServerCurrency& currency_,
                  BattleRoad& road_)
      : ctx(ctx_), npcs(npcs_), pets(pets_), items(items_), currency(currency_), road(road_), store(ctx_.db) {}

  // The row of the NPC at the difficulty; null when none.
  const NpcFightConfig* Row(std::uint32_t npcCfgId, std::uint32_t difficulty);
  // Whether the quest gate of the row is open for the role.
  bool GateOpen(std::uint64_t role, const NpcFightConfig& row);
  bool InFightState(std::uint64_t role, std::uint32_t npcCfgId);
  // The daily limit of the row's scene (the limit plus the bought attempts is what may be fought).
  std::uint32_t DailyLimit(const NpcFightConfig& row);
  pb::MsgNpcFightInfoRes Record(std::uint64_t role, std::uint32_t npcCfgId);
  // The stars the role holds on the NPC battles of the scenes.
  std::uint32_t StarsOn(std::uint64_t role, const std::vector<std::uint32_t>& scenes);
  // The NPCs of the zone's list the role has beaten.
  std::vector<std::uint32_t> Beaten(std::uint64_t role, const std::vector<std::uint32_t>& npcCfgIds);

  void PushFightStates(Session& session, std::uint32_t sceneId);
  // Each battle NPC of the role's scene with its state, out of fight state too (a quest changed).
  void RefreshFightStates(Session& session);
  void FightState(Session& session, std::uint32_t npcObjId);
  // The refusal, none when the battle started.
  std::optional<std::string> Start(Session& session, std::uint32_t npcCfgId, std::uint32_t difficulty);
  std::optional<std::string> Sweep(Session& session, const pb::MSgNpcAutoFightReq& req);
  std::optional<std::string> Buy(Session& session, std::uint32_t npcCfgId);
  void MapNpcs(Session& session, std::uint32_t mapId);
  std::function<void()> OnEnd(Session& session, const NpcBattleEnd& end);

  // Set when the quests, the stamina and the zones are assembled; unset, the gate is shut for a
  // row that names a quest, nothing is charged and no zone is told.
  std::function<bool(std::uint64_t role, std::uint32_t questId)> isQuestOver;
  std::function<bool(std::uint64_t role, std::uint32_t questTargetId)> isQuestTargetMet;
  // Whether a quest of the role waits at the NPC of that table id; unset, none does.
  std::function<bool(std::uint64_t role, std::uint32_t npcCfgId)> isQuestWaiting;
  // Every feature that counts a won NPC battle subscribes here (quests, zones, daily, festival, achievements).
  std::vector<std::function<void(Session&, std::uint32_t npcCfgId)>> onWon;
  std::function<bool(std::uint64_t role, std::uint32_t power)> hasPower;
  std::function<void(Session&, std::uint32_t power)> spendPower;
  // Whether the scene lies on a map open to the role; unset, every scene does.
  std::function<bool(std::uint64_t role, std::uint32_t sceneId)> isSceneOpen;
  // The elite purchases the role's VIP level allows.
  std::function<std::uint32_t(std::uint64_t role)> eliteBuyAllowance;
  // What the drops count now: the double-drop activity's factor while it runs; unset, 1.
  std::function<float()> dropFactor;

  NpcFightStore& Store() { return store; }
  // The NPC's battle pets at the difficulty, in pet row order.
  std::vector<pb::MsgPetInfo> NpcPets(std::uint64_t role, std::uint32_t npcCfgId, std::uint32_t difficulty);

 private:
  // The refusal of a battle or sweep of `times` attempts at the row; none when it may.
  std::optional<std::string> Refusal(std::uint64_t role, const NpcFightConfig& row, std::uint32_t times);

  ServerContext& ctx;
  ServerNpcs& npcs;
  ServerPets& pets;
  ServerItems& items;
  ServerCurrency& currency;
  BattleRoad& road;
  NpcFightStore store;
};

// How the client opens a battle begun by the fight command (the answer's first parameter): the
// encounter show, for an NPC whose radar sees the player or that has encounter music; its fight
// lines, for one that has them; else a direct start. Decided from the NPC's row whatever the
// client sent.
inline constexpr std::uint32_t kNpcFightOpenShow = 0;
inline constexpr std::uint32_t kNpcFightOpenDirect = 1;
inline constexpr std::uint32_t kNpcFightOpenTalk = 2;
class NpcPlaceConfig;
std::uint32_t NpcFightOpenMode(const NpcPlaceConfig& npc);

// The elite purchases a VIP level allows (its row's ResetEliteNpcCnt; 0 without a row).
std::uint32_t EliteNpcBuyAllowance(ServerContext& ctx, std::uint32_t vipLevel);

ServerNpcFights& RegisterNpcFightFeature(ServerContext& ctx, WalkHooks& walk, ServerNpcs& npcs, ServerPets& pets,
                                         ServerItems& items, ServerCurrency& currency, BattleRoad& road);
