#pragma once
// The quest engine: each role's quests and target counts, over the client's quest, target, reward
// and NPC tables. Main-line quests come one at a time in id order, each once every lower main-line
// quest is over; a branch quest once every lower main-line quest is taken and every main-line quest
// its giver takes back is over (the main line has reached it and its giver waits for nothing). An
// NPC row offers the quests its GiveQuestId lists and takes back those its ResponseQuestId lists. Progress comes from
// what the server sees (talks at the NPC, the pet store, the bag, the level, catches, won NPC
// battles), never from the client's numbers; the reward is granted once, in one transaction.
// I/O thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/reward_item.h"
#include "config/tables/quest_config.h"
#include "proto/quest.pb.h"
#include "tools/localserver/core/mainui/function_token_feature.h"
#include "tools/localserver/core/server/server_context.h"

class ServerItems;
class ServerNpcs;
class ServerPets;
class ServerRunes;
class RewardGrants;
class ServerFunctionTokens;
class QuestTargetConfig;
struct WalkHooks;

// The columns of the quest table the server reads.
class QuestRowConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::uint32_t ID = 0;
  bool isMainLine = false;
  std::vector<std::uint32_t> QuestTarget;
  std::uint32_t QuestReward = 0;
};

// The quest columns of the NPC table.
class NpcQuestConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::uint32_t ID = 0;
  std::int32_t SceneId = 0;
  std::vector<std::uint32_t> GiveQuestId;
  std::vector<std::uint32_t> ResponseQuestId;
};

enum class QuestState : std::uint32_t { Available = 1, Complete = 3, InProgress = 4, Over = 6 };

struct QuestRecord {
  std::uint32_t questId = 0;
  QuestState state = QuestState::InProgress;
  std::uint32_t updateTime = 0;
  std::vector<std::pair<std::uint32_t, bool>> targets;  // count, done; by slot
};

class QuestStore {
 public:
  // The quest tables (feature "quests").
  static void AddMigrations(ServerDb& db);
  // Over the tables "<prefix>states" and "<prefix>targets" (the guild quests keep their own).
  explicit QuestStore(ServerDb& db_, std::string prefix_ = "quest_") : db(db_), prefix(std::move(prefix_)) {}
  // In quest id order.
  std::vector<QuestRecord> List(std::uint64_t role);
  std::optional<QuestRecord> Find(std::uint64_t role, std::uint32_t questId);
  void Put(std::uint64_t role, const QuestRecord& record);
  void Remove(std::uint64_t role, std::uint32_t questId);

 private:
  ServerDb& db;
  std::string prefix;
};

// What a quest reward row shows on the reward screens (gold, diamonds, items, pets, pet items, the
// partner item and pet of the role's first pet) and what it grants: the same and its egg and rune.
void QuestRewardItems(const QuestRewardConfig& reward, std::uint32_t firstPetCfgId, std::vector<RewardItem>& shown,
                      std::vector<RewardItem>& granted);

class QuestEngine {
 public:
  QuestEngine(ServerContext& ctx, ServerNpcs& npcs, ServerPets& pets, ServerItems& items, ServerRunes& runes, RewardGrants& grants);

  // The quest's state for the role, Available included; none when it is neither taken nor offered.
  std::optional<QuestState> StateOf(std::uint64_t role, std::uint32_t questId);
  bool IsOver(std::uint64_t role, std::uint32_t questId) { return StateOf(role, questId) == QuestState::Over; }
  // Whether the quest target is met: true once its quest is over, else the role's record of that
  // quest; false without a record or when no quest lists the target.
  bool IsTargetMet(std::uint64_t role, std::uint32_t targetId);
  // The accepted quests, then each NPC of the scene with the quests it offers and takes back.
  void EnterScene(Session& session, std::uint32_t sceneId);
  // 111006; the refusal, none when accepted.
  std::optional<std::string> Accept(Session& session, const pb::MsgQuestAcceptQuestReq& req);
  // 111012; the refusal, none when a target moved.
  std::optional<std::string> NpcCommand(Session& session, const pb::MsgQuestNpcCommandReq& req);
  // 111010; the refusal, none when granted.
  std::optional<std::string> Claim(Session& session, const pb::MsgQuestGetRewardReq& req);
  void LevelChanged(Session& session);
  void Caught(Session& session, std::uint32_t species);
  // The NPC battles call it when the role won the battle of the NPC of that table id.
  void NpcBattleWon(Session& session, std::uint32_t npcCfgId);
  // Whether a quest of the role waits at the NPC of that table id: one it offers now or one it
  // takes back complete (a fight target at it is met by any battle with it won).
  bool WaitsAt(std::uint64_t role, std::uint32_t npcCfgId);

  ServerFunctionTokens* tokens = nullptr;
  // Told once a quest of the role was taken, completed or handed in.
  std::vector<std::function<void(Session&)>> onStatesChanged;

 private:
  // Adds `by` to every open target of the role's quests in progress that `fits`, pushing each
  // change and the completion; true when one moved.
  bool Advance(Session& session, const std::function<bool(const QuestTargetConfig&)>& fits, std::uint32_t by,
               std::optional<std::uint32_t> onlyQuest = std::nullopt);
  // A pet, egg or rune hand-in: the pick leaves its store (a looked-at rune stays) and counts for
  // the first open target it fits, in one transaction.
  std::optional<std::string> HandInPet(Session& session, const pb::MsgQuestNpcCommandReq& req, eQuestTargetType type);
  std::optional<std::string> HandInRune(Session& session, const pb::MsgQuestNpcCommandReq& req, eQuestTargetType type);
  bool HasOpen(std::uint64_t role, std::uint32_t questId, const std::function<bool(const QuestTargetConfig&)>& fits);
  // Targets met by what the role holds now (its level, a pet).
  bool HeldTargetsMet(Session& session, const QuestTargetConfig& row);
  void Push(Session& session, const QuestRecord& record, bool completedNow);
  pb::MsgQuestBaseInfo Base(const QuestRecord& record);
  std::uint32_t GiverObject(std::uint32_t questId);
  std::uint32_t ResponderObject(std::uint32_t questId);
  std::vector<std::uint32_t> Available(std::uint64_t role);
  void SendOffers(Session& session, std::uint32_t sceneId);

  ServerContext& ctx;
  ServerNpcs& npcs;
  ServerPets& pets;
  ServerItems& items;
  ServerRunes& runes;
  RewardGrants& grants;
  QuestStore store;
};

// The function tokens' view of the quests.
class QuestTokenFacts : public IFunctionTokenQuests {
 public:
  explicit QuestTokenFacts(QuestEngine& engine_) : engine(engine_) {}
  bool IsQuestOver(std::uint64_t role, std::uint32_t questId) override { return engine.IsOver(role, questId); }

 private:
  QuestEngine& engine;
};

QuestEngine& RegisterQuestFeature(ServerContext& ctx, WalkHooks& walk, ServerNpcs& npcs, ServerPets& pets, ServerItems& items,
                                  ServerRunes& runes, RewardGrants& grants);
