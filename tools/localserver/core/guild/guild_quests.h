#pragma once
// Guild quests on the game server: each guild offers a few quests of the quest table whose targets
// are all guild kinds (a pet caught or handed in, items handed in). A member takes one at a time,
// moves its targets by catching and handing in, and claims it once complete: the claim pays the
// quest's reward row, counts for the member and the guild, and a member is paid for a quest at
// most its targets' guild reward count of times. The list is refreshed for diamonds a few times a
// day per guild. Every outcome is decided here, in SQLite; every request is answered. I/O thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proto/guild_economy.pb.h"
#include "tools/localserver/core/quest/quest_engine.h"
#include "tools/localserver/core/server/server_context.h"

class ServerCurrency;
class ServerGuilds;
class ServerItems;
class ServerPets;
class RewardGrants;

struct GuildQuestPlayerRow {
  std::uint32_t questId = 0;
  std::uint32_t finishCount = 0;
  bool rewardsUsed = false;
};

class GuildQuestStore {
 public:
  // The guilds' lists, draws, refreshes and completions, and each member's quests and counts
  // (feature "guild_quests").
  static void AddMigrations(ServerDb& db);
  explicit GuildQuestStore(ServerDb& db_) : db(db_), held(db_, "guild_quest_") {}

  // In slot order.
  std::vector<std::uint32_t> List(std::uint64_t guild);
  void PutList(std::uint64_t guild, const std::vector<std::uint32_t>& quests);
  std::uint32_t Draws(std::uint64_t guild);
  std::uint32_t Completed(std::uint64_t guild);
  // Adds to the guild's draws and completions.
  void Count(std::uint64_t guild, std::uint32_t draws, std::uint32_t completed);
  std::uint32_t Refreshes(std::uint64_t guild, std::int64_t day);
  void CountRefresh(std::uint64_t guild, std::int64_t day);
  // In quest id order.
  std::vector<GuildQuestPlayerRow> PlayerData(std::uint64_t role);
  void PutPlayerData(std::uint64_t role, const GuildQuestPlayerRow& row);
  // The member's taken guild quests.
  QuestStore& Held() { return held; }

 private:
  ServerDb& db;
  QuestStore held;
};

class ServerGuildQuests {
 public:
  // The refresh's list kind and the quest actions.
  static constexpr std::uint32_t kListType = 1;
  static constexpr std::uint32_t kAccept = 1;
  static constexpr std::uint32_t kCancel = 2;
  static constexpr std::uint32_t kClaim = 3;

  ServerGuildQuests(ServerContext& ctx_, ServerGuilds& guilds_, ServerCurrency& currency_, ServerItems& items_, ServerPets& pets_,
                    RewardGrants& grants_)
      : ctx(ctx_), guilds(guilds_), currency(currency_), items(items_), pets(pets_), grants(grants_), store(ctx_.db) {}

  // Each returns the refusal, none when done.
  std::optional<std::string> Refresh(Session& session, std::uint32_t questType);
  std::optional<std::string> Act(Session& session, std::uint32_t questId, std::uint32_t actionType);
  std::optional<std::string> HandIn(Session& session, const pb::MsgConsortiaQuestSubItemReq& req);
  // A pet of the species caught by the role.
  void Caught(Session& session, std::uint32_t species);
  // The guild's list with the member's own quests, the member's counts and the guild's completions.
  void PushAll(Session& session, std::uint64_t guild);
  // The quest rows whose every target is a guild kind, in id order.
  std::vector<std::uint32_t> GuildQuestRows();
  // The guild's list, drawn the first time it is asked for.
  std::vector<std::uint32_t> ListOf(std::uint64_t guild);
  GuildQuestStore& Store() { return store; }

 private:
  // The next `ConsortiaQuestListSize` rows after the guild's last draw.
  std::vector<std::uint32_t> Draw(std::uint64_t guild);
  std::uint32_t RewardLimit(std::uint32_t questId);
  GuildQuestPlayerRow PlayerRow(std::uint64_t role, std::uint32_t questId);
  std::uint32_t Constant(const char* key, std::uint32_t fallback);
  pb::MsgQuestInfo Info(std::uint32_t questId, const std::optional<QuestRecord>& held);
  // Adds `add` (by slot) to the quest's open targets, up to each target's count; pushes each move
  // and the completion.
  void Advance(Session& session, QuestRecord record, const std::vector<std::uint32_t>& add);
  void PushList(Session& session, std::uint64_t guild);
  void PushPlayerData(Session& session);
  void PushCompleted(std::uint64_t guild);

  ServerContext& ctx;
  ServerGuilds& guilds;
  ServerCurrency& currency;
  ServerItems& items;
  ServerPets& pets;
  RewardGrants& grants;
  GuildQuestStore store;
};

// The guild quest list, refresh, actions and hand-ins; members get their pushes on entering.
ServerGuildQuests& RegisterGuildQuestsFeature(ServerContext& ctx, ServerGuilds& guilds, ServerCurrency& currency, ServerItems& items,
                                              ServerPets& pets, RewardGrants& grants);
