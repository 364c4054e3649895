#pragma once
// What the NPCs offer on the game server. A talk request (112000) for an NPC of the role's scene is
// answered (112001) with the NPC's functions in ascending flag order: the item, hair and fashion
// store rows and the convey row that name the NPC, plus the functions listed here by table id (the
// healer heals, the quarry guide keeps evolve stones); a request for any other NPC is dropped with
// a log line. The commands: 2 restores the team through the heal feature, 6 conveys the role to the
// NPC's convey row, 3 and 4 use the NPC's gift or forced-talk trigger row once (a gift grants its
// items through the one grant path in the same transaction) and push the NPC's status again. An ended talk (112002) is
// stored per role, NPC and kind; the function tokens read it (and the forced talks held).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "config/tables/npc_config.h"
#include "tools/localserver/core/mainui/function_token_feature.h"
#include "tools/localserver/core/npc/npc_feature.h"
#include "tools/localserver/core/quest/quest_engine.h"
#include "tools/localserver/core/server/server_context.h"

struct WalkHooks;
class RewardGrants;
class ServerHeal;

// The NPC flags the server sends (the client's eNpcSysFlag values).
enum class ServerNpcFlag : std::uint32_t {
  kHeal = 1,
  kBikeStore = 2,
  kHairStore = 3,
  kStylishStore = 4,
  kItemStore = 5,
  kEvolveStone = 8,
  kHatch = 11,
  kEgg = 12,
  kConvey = 13,
  kFossil = 14,
};

// The ended talks of each role (feature "npcs").
class NpcTalkStore {
 public:
  static constexpr std::uint32_t kNormalTalk = 1;
  static constexpr std::uint32_t kDefeatedTalk = 2;
  static void AddMigrations(ServerDb& db);
  explicit NpcTalkStore(ServerDb& db_) : db(db_) {}

  void Record(std::uint64_t role, std::uint32_t npcCfgId, std::uint32_t kind);
  bool Has(std::uint64_t role, std::uint32_t npcCfgId);
  // The NPCs the role has ended a talk with, ascending.
  std::vector<std::uint32_t> Npcs(std::uint64_t role);

 private:
  ServerDb& db;
};

class ServerNpcFunctions : public IFunctionTokenFacts {
 public:
  ServerNpcFunctions(ServerContext& ctx_, ServerNpcs& npcs_, WalkHooks& walk_, RewardGrants& grants_, const ServerHeal& heal_,
                     ServerFunctionTokens& tokens_);

  // Set by the assembly: the facts a trigger row's condition reads.
  struct TriggerFacts {
    std::function<std::optional<QuestState>(std::uint64_t role, std::uint32_t quest)> questState;
    std::function<std::uint32_t(std::uint64_t role)> dexCaught;
    std::function<bool(std::uint64_t role, std::uint32_t petCfgId)> hasTeamPet;
    std::function<std::uint32_t(std::uint64_t role, std::uint32_t gym)> gymFinished;
    // The role's verified payments in cents, from the pay ledger.
    std::function<std::int64_t(std::uint64_t role)> paidCents;
  } triggerFacts;
  // Whether the row's condition holds for the role, by the client's own table of kinds; none for a
  // kind this server does not decide (fashion worn, bike ridden and the talk kinds).
  std::optional<bool> IsTriggered(std::uint64_t role, const NpcEventTriggerConfig& row);

  // The NPC's flags, ascending.
  std::vector<std::uint32_t> Flags(std::uint32_t npcCfgId);
  bool Offers(std::uint32_t npcCfgId, ServerNpcFlag flag);

  bool HasTalkedWithNpc(std::uint64_t role, std::uint32_t npcCfgId) override { return talks.Has(role, npcCfgId); }
  bool HasForceTalked(std::uint64_t role, std::uint32_t npcCfgId) override;

  // Functions by NPC table id that no table names. The main screen's bike icon never shows, so the
  // clerk's bike-store button is the player's way into the bike shop.
  std::map<std::uint32_t, std::vector<ServerNpcFlag>> featureFlags{
      {100001, {ServerNpcFlag::kHeal}},
      {1002, {ServerNpcFlag::kBikeStore}},
      {1005, {ServerNpcFlag::kEvolveStone}},
      {1004, {ServerNpcFlag::kHatch}},
      {1006, {ServerNpcFlag::kEgg}},
      {1007, {ServerNpcFlag::kFossil}},
  };
  // Run after an ended talk is stored.
  std::vector<std::function<void(Session&)>> onTalkFinished;
  NpcTalkStore& Talks() { return talks; }

  void Talk(Session& session, const pb::MsgNpcTalkReq& req);
  void TalkFinished(Session& session, const pb::MsgNpcTalkFinishedReq& req);
  NpcRefusal Heal(Session& session, const NpcPlaceConfig& npc);
  NpcRefusal Convey(Session& session, const NpcPlaceConfig& npc);
  NpcRefusal UseTrigger(Session& session, const NpcPlaceConfig& npc, const pb::MsgNpcSelectCommandReq& req);

 private:

  ServerContext& ctx;
  ServerNpcs& npcs;
  WalkHooks& walk;
  RewardGrants& grants;
  const ServerHeal& heal;
  ServerFunctionTokens& tokens;
  NpcTalkStore talks;
};

ServerNpcFunctions& RegisterNpcFunctions(ServerContext& ctx, ServerNpcs& npcs, WalkHooks& walk, RewardGrants& grants,
                                         const ServerHeal& heal, ServerFunctionTokens& tokens);
