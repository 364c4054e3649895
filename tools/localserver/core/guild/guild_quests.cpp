/*
 * Runs the quests a guild offers its members: a rotating list per guild, the acceptance, progress
 * and claiming of a quest by one role, and the counters behind them. GuildQuestStore holds the SQL
 * for lists, counters and claim rows, while ServerGuildQuests applies the rules on top of it and
 * sends the results to sessions. A quest goes from the guild's list to a held record through Act,
 * gains progress through HandIn or Caught, which both end in Advance, and returns to Act to be
 * claimed. Config tables supply the quests, targets, rewards and limits. Steps that must stand or
 * fall together share one ServerDb::Transaction, and a refusal returns before its Commit.
 */
#include "tools/localserver/core/guild/guild_quests.h"

#include <algorithm>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "config/tables/quest_config.h"
#include "config/tables/store_config.h"
#include "config/tables/text_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/common_reward_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/store/currency_feature.h"

namespace {

// Ids are unsigned 64-bit but are bound as signed integers. The cast keeps the bit pattern, so an
// id above the signed maximum is stored as a negative number and still matches itself in a WHERE
// clause. Writes and lookups must both go through it.
std::int64_t GuildQuestS64(std::uint64_t v) { return static_cast<std::int64_t>(v); }

constexpr std::uint32_t kGuildQuestDiamond = static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond);
constexpr std::uint32_t kGuildQuestAvailable = static_cast<std::uint32_t>(QuestState::Available);
constexpr std::uint32_t kGuildQuestPetLevel = 5;

// Gives a borrowed pointer into the config table, or null when no row has this id. Find yields a
// pointer to the table's own smart pointer, so there are two levels to unwrap. Callers must check
// for null, since a held quest can name a row the config no longer has.
const QuestRowConfig* GuildQuestRow(ServerContext& ctx, std::uint32_t id) {
  const auto* row = ctx.tables.Get<uint32_t, QuestRowConfig>("Quest").Find(id);
  return row == nullptr ? nullptr : row->get();
}
const QuestTargetConfig* GuildQuestTarget(ServerContext& ctx, std::uint32_t id) {
  const auto* row = ctx.tables.Get<uint32_t, QuestTargetConfig>("QuestTarget").Find(id);
  return row == nullptr ? nullptr : row->get();
}
// These two target kinds are what marks a quest as a guild quest; GuildQuestRows uses this test to
// pick quests out of the shared table.
bool IsGuildQuestKind(eQuestTargetType type) {
  return type == eQuestTargetType::eQTT_ConsortiaCatchPet || type == eQuestTargetType::eQTT_ConsortiaSubmitItem;
}
// A TargetCount of 0 is read as 1, so a target is not complete before something has been counted
// towards it.
std::uint32_t GuildQuestNeeded(const QuestTargetConfig& t) { return std::max<std::uint32_t>(t.TargetCount, 1); }
// Param1 names the wanted species, and 0 accepts any. Both Caught and the pet part of HandIn use
// this test, so a catch target can be advanced by catching a pet or by giving one away.
bool GuildQuestPetFits(const QuestTargetConfig& t, std::uint32_t species) {
  return t.TargetType == eQuestTargetType::eQTT_ConsortiaCatchPet && (t.Param1 == 0 || t.Param1 == species);
}

std::optional<std::string> RefuseGuildQuest(std::string_view what, std::uint64_t role, std::string why) {
  return ServerGuilds::Refuse(what, role, std::move(why));
}

}  // namespace

// The primary keys matter beyond lookup: the upserts below name them in ON CONFLICT, and SQLite
// rejects such a statement without a matching unique key. IF NOT EXISTS leaves a table that is
// already there untouched, so editing a column here does not alter an existing database.
void GuildQuestStore::AddMigrations(ServerDb& db) {
  db.AddMigration("guild_quests", 1,
                  "CREATE TABLE IF NOT EXISTS guild_quest_lists (guild INTEGER NOT NULL, slot INTEGER NOT NULL,"
                  " quest_id INTEGER NOT NULL, PRIMARY KEY (guild, slot));"
                  "CREATE TABLE IF NOT EXISTS guild_quest_guilds (guild INTEGER PRIMARY KEY, draws INTEGER NOT NULL,"
                  " completed INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS guild_quest_refreshes (guild INTEGER NOT NULL, day INTEGER NOT NULL,"
                  " count INTEGER NOT NULL, PRIMARY KEY (guild, day));"
                  "CREATE TABLE IF NOT EXISTS guild_quest_players (role INTEGER NOT NULL, quest_id INTEGER NOT NULL,"
                  " finished INTEGER NOT NULL, rewards_used INTEGER NOT NULL, PRIMARY KEY (role, quest_id));"
                  "CREATE TABLE IF NOT EXISTS guild_quest_states (role INTEGER NOT NULL, quest_id INTEGER NOT NULL,"
                  " state INTEGER NOT NULL, update_time INTEGER NOT NULL, PRIMARY KEY (role, quest_id));"
                  "CREATE TABLE IF NOT EXISTS guild_quest_targets (role INTEGER NOT NULL, quest_id INTEGER NOT NULL,"
                  " slot INTEGER NOT NULL, count INTEGER NOT NULL, done INTEGER NOT NULL,"
                  " PRIMARY KEY (role, quest_id, slot));");
}

// Returns the quests in slot order, the order in which Draw chose them. An empty result means that
// nothing is stored for the guild, which ListOf takes as the signal to draw.
std::vector<std::uint32_t> GuildQuestStore::List(std::uint64_t guild) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT quest_id FROM guild_quest_lists WHERE guild = ? ORDER BY slot");
  s.Bind(1, GuildQuestS64(guild));
  std::vector<std::uint32_t> out;
  while (s.Step()) out.push_back(static_cast<std::uint32_t>(s.Int(0)));
  return out;
}

// Replaces the whole list. The old rows go first because the inserts would otherwise collide on
// (guild, slot), and because a shorter new list would leave old slots behind. The transaction
// keeps a failure between the two from leaving the guild with half a list.
void GuildQuestStore::PutList(std::uint64_t guild, const std::vector<std::uint32_t>& quests) {
  ServerDb::Transaction tx(db);
  {
    ServerDb::Stmt s(db, "DELETE FROM guild_quest_lists WHERE guild = ?");
    s.Bind(1, GuildQuestS64(guild));
    s.Run();
  }
  for (std::size_t slot = 0; slot < quests.size(); ++slot) {
    ServerDb::Stmt s(db, "INSERT INTO guild_quest_lists (guild, slot, quest_id) VALUES (?, ?, ?)");
    s.Bind(1, GuildQuestS64(guild)).Bind(2, static_cast<std::int64_t>(slot)).Bind(3, std::int64_t{quests[slot]});
    s.Run();
  }
  tx.Commit();
}

// A guild without a row has never drawn, so it reads as 0 and its first draw starts at the first
// quest.
std::uint32_t GuildQuestStore::Draws(std::uint64_t guild) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT draws FROM guild_quest_guilds WHERE guild = ?");
  s.Bind(1, GuildQuestS64(guild));
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

std::uint32_t GuildQuestStore::Completed(std::uint64_t guild) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT completed FROM guild_quest_guilds WHERE guild = ?");
  s.Bind(1, GuildQuestS64(guild));
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

// Adds to the stored totals instead of setting them. Draws and completions share one row, so a
// caller passes 0 for the one it leaves alone: Draw passes (1, 0) and a claim passes (0, 1). The
// first call for a guild inserts the amounts as they are.
void GuildQuestStore::Count(std::uint64_t guild, std::uint32_t draws, std::uint32_t completed) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db,
         "INSERT INTO guild_quest_guilds (guild, draws, completed) VALUES (?, ?, ?)"
         " ON CONFLICT(guild) DO UPDATE SET draws = draws + excluded.draws, completed = completed + excluded.completed");
  s.Bind(1, GuildQuestS64(guild)).Bind(2, std::int64_t{draws}).Bind(3, std::int64_t{completed});
  s.Run();
}

// The count is kept per day, so a new day finds no row and reads 0. Nothing has to reset the
// counter at midnight.
std::uint32_t GuildQuestStore::Refreshes(std::uint64_t guild, std::int64_t day) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT count FROM guild_quest_refreshes WHERE guild = ? AND day = ?");
  s.Bind(1, GuildQuestS64(guild)).Bind(2, day);
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

// The first refresh of a day inserts a count of 1, and later ones on that day add 1 to it.
void GuildQuestStore::CountRefresh(std::uint64_t guild, std::int64_t day) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db,
         "INSERT INTO guild_quest_refreshes (guild, day, count) VALUES (?, ?, 1)"
         " ON CONFLICT(guild, day) DO UPDATE SET count = count + 1");
  s.Bind(1, GuildQuestS64(guild)).Bind(2, day);
  s.Run();
}

std::vector<GuildQuestPlayerRow> GuildQuestStore::PlayerData(std::uint64_t role) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT quest_id, finished, rewards_used FROM guild_quest_players WHERE role = ? ORDER BY quest_id");
  s.Bind(1, GuildQuestS64(role));
  std::vector<GuildQuestPlayerRow> out;
  while (s.Step()) out.push_back({static_cast<std::uint32_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1)), s.Int(2) != 0});
  return out;
}

// Overwrites both values, unlike Count, which adds. The caller has to read the row with PlayerRow,
// change it and write it back whole.
void GuildQuestStore::PutPlayerData(std::uint64_t role, const GuildQuestPlayerRow& row) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db,
         "INSERT INTO guild_quest_players (role, quest_id, finished, rewards_used) VALUES (?, ?, ?, ?)"
         " ON CONFLICT(role, quest_id) DO UPDATE SET finished = excluded.finished, rewards_used = excluded.rewards_used");
  s.Bind(1, GuildQuestS64(role)).Bind(2, std::int64_t{row.questId}).Bind(3, std::int64_t{row.finishCount});
  s.Bind(4, std::int64_t{row.rewardsUsed ? 1 : 0});
  s.Run();
}

// Reads a number from the ConstValue table and uses the fallback when the key has no row. A row
// holding 0 is used as 0, not replaced by the fallback.
std::uint32_t ServerGuildQuests::Constant(const char* key, std::uint32_t fallback) {
  const ConstValueConfig* row = ctx.tables.Find<std::string, ConstValueConfig>("ConstValue", key, "guild quests");
  return row != nullptr ? row->GetUIntValue() : fallback;
}

// Collects the quests whose targets are all guild kinds. One target that is missing from the
// config or of another kind rules the quest out.
std::vector<std::uint32_t> ServerGuildQuests::GuildQuestRows() {
  std::vector<std::uint32_t> out;
  for (const auto& [id, row] : ctx.tables.Get<uint32_t, QuestRowConfig>("Quest")) {
    // The test for emptiness is needed because all_of is true for an empty range, which would let
    // a quest without targets in.
    const bool guildOnly = !row->QuestTarget.empty() && std::all_of(row->QuestTarget.begin(), row->QuestTarget.end(), [this](std::uint32_t t) {
      const QuestTargetConfig* target = GuildQuestTarget(ctx, t);
      return target != nullptr && IsGuildQuestKind(target->TargetType);
    });
    if (guildOnly) out.push_back(id);
  }
  // Draw picks by position, so the order must be the same on each call. Sorting by id makes it
  // independent of how the table iterates.
  std::sort(out.begin(), out.end());
  return out;
}

// Takes the next window of the sorted quests, wrapping at the end. With 7 quests and a size of 3,
// the first draw gives positions 0, 1, 2, the second 3, 4, 5 and the third 6, 0, 1. Both callers
// open a transaction around it, so the draw counter and the new list change together.
std::vector<std::uint32_t> ServerGuildQuests::Draw(std::uint64_t guild) {
  const std::vector<std::uint32_t> rows = GuildQuestRows();
  // Capping the size at the number of rows keeps a quest from appearing twice in one list. With no
  // rows the size is 0, so the loop below does not run and its modulo never divides by zero.
  const std::size_t size = std::min<std::size_t>(Constant("ConsortiaQuestListSize", 3), rows.size());
  const std::size_t first = std::size_t{store.Draws(guild)} * size;
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < size; ++i) out.push_back(rows[(first + i) % rows.size()]);
  // The counter goes up after it has been read for this window, so the next draw starts where this
  // one ended.
  store.Count(guild, 1, 0);
  store.PutList(guild, out);
  return out;
}

// Draws a list the first time one is needed, so even a call that looks like a plain read, such as
// PushList, can write to the database.
std::vector<std::uint32_t> ServerGuildQuests::ListOf(std::uint64_t guild) {
  std::vector<std::uint32_t> list = store.List(guild);
  if (!list.empty()) return list;
  ServerDb::Transaction tx(ctx.db);
  list = Draw(guild);
  tx.Commit();
  return list;
}

// How often one role may claim this quest: the largest ConsortiaGetRwdCnt among its targets, and
// at least 1. Targets with 0, 2 and 5 give 5; a quest with no config row gives 1.
std::uint32_t ServerGuildQuests::RewardLimit(std::uint32_t questId) {
  std::uint32_t limit = 1;
  if (const QuestRowConfig* row = GuildQuestRow(ctx, questId)) {
    for (std::uint32_t t : row->QuestTarget) {
      if (const QuestTargetConfig* target = GuildQuestTarget(ctx, t)) limit = std::max(limit, target->ConsortiaGetRwdCnt);
    }
  }
  return limit;
}

// A role that has not claimed this quest has no stored row, so a fresh one with zero claims stands
// in. Nothing is written until a claim calls PutPlayerData.
GuildQuestPlayerRow ServerGuildQuests::PlayerRow(std::uint64_t role, std::uint32_t questId) {
  for (const GuildQuestPlayerRow& row : store.PlayerData(role)) {
    if (row.questId == questId) return row;
  }
  return {questId, 0, false};
}

// Builds the client's view of a quest from its config row and the role's record. Without a record
// the quest shows as Available with all targets at zero. Without a config row only the base part
// is filled.
pb::MsgQuestInfo ServerGuildQuests::Info(std::uint32_t questId, const std::optional<QuestRecord>& held) {
  pb::MsgQuestInfo info;
  pb::MsgQuestBaseInfo& base = *info.mutable_baseinfo();
  base.set_questid(questId);
  base.set_queststatus(held ? static_cast<std::uint32_t>(held->state) : kGuildQuestAvailable);
  base.set_updatetime(held ? held->updateTime : 0u);
  base.set_npcgiverid(0);
  base.set_npcresponserid(0);
  const QuestRowConfig* row = GuildQuestRow(ctx, questId);
  for (std::size_t slot = 0; row != nullptr && slot < row->QuestTarget.size(); ++slot) {
    pb::MsgQuestTargetStatus& status = *info.add_questtarget();
    status.set_questtargetid(row->QuestTarget[slot]);
    // A record keeps as many targets as the quest had when it was accepted. If the config has
    // since gained one, the extra slot shows zero progress instead of reading past the end.
    const bool kept = held && slot < held->targets.size();
    status.set_currentcount(kept ? held->targets[slot].first : 0u);
    status.set_iscompleted(kept && held->targets[slot].second);
  }
  return info;
}

// Sends the guild's current list with the member's own progress merged in, followed by held quests
// that are not on that list. A quest in both places is sent once.
void ServerGuildQuests::PushList(Session& session, std::uint64_t guild) {
  pb::MsgConsortiaQuestAcceptedQuestSync sync;
  const std::vector<QuestRecord> held = store.Held().List(session.roleDbid);
  const auto heldOf = [&held](std::uint32_t id) -> std::optional<QuestRecord> {
    for (const QuestRecord& r : held) {
      if (r.questId == id) return r;
    }
    return std::nullopt;
  };
  const std::vector<std::uint32_t> list = ListOf(guild);
  for (std::uint32_t id : list) *sync.add_questinfolist() = Info(id, heldOf(id));
  // A quest taken before a refresh stays the member's.
  for (const QuestRecord& r : held) {
    if (std::find(list.begin(), list.end(), r.questId) == list.end()) *sync.add_questinfolist() = Info(r.questId, r);
  }
  session.Send(MSG_CONSORTIA_QUEST_ACCEPTED_QUEST_SYNC, sync);
}

void ServerGuildQuests::PushPlayerData(Session& session) {
  pb::MsgConsortiaQuestPlayerDataSync sync;
  for (const GuildQuestPlayerRow& row : store.PlayerData(session.roleDbid)) {
    pb::MsgConsortiaQuestPlayerDataInfo& info = *sync.add_questplayerdata();
    info.set_questid(row.questId);
    info.set_playerfinishcnt(row.finishCount);
    info.set_isgetrwd(row.rewardsUsed);
  }
  session.Send(MSG_CONSORTIA_PLAYERQUESTDATA_SYNC, sync);
}

// The total belongs to the whole guild, so one member's claim is sent to all members. Those
// without a session are skipped.
void ServerGuildQuests::PushCompleted(std::uint64_t guild) {
  pb::MsgConsortiaQuestInfoSync sync;
  sync.set_completequest(store.Completed(guild));
  for (const GuildMemberRow& m : guilds.Store().Members(guild)) {
    if (Session* s = ctx.sessions.FindByRole(m.role)) s->Send(MSG_CONSORTIA_QUEST_INFO_SYNC, sync);
  }
}

void ServerGuildQuests::PushAll(Session& session, std::uint64_t guild) {
  PushList(session, guild);
  PushPlayerData(session);
  pb::MsgConsortiaQuestInfoSync sync;
  sync.set_completequest(store.Completed(guild));
  session.Send(MSG_CONSORTIA_QUEST_INFO_SYNC, sync);
}

// Adds progress to a held quest, where add[i] belongs to target i. It works on its own copy of the
// record, stores that, then tells the client which targets moved. It does not look at the record's
// state; HandIn and Caught pass in only quests that are InProgress.
void ServerGuildQuests::Advance(Session& session, QuestRecord record, const std::vector<std::uint32_t>& add) {
  const QuestRowConfig* row = GuildQuestRow(ctx, record.questId);
  if (row == nullptr) return;
  std::vector<std::uint32_t> changed;
  // The three lengths can differ when the config changes after a quest was accepted, so the loop
  // stops at the shortest.
  for (std::size_t slot = 0; slot < add.size() && slot < record.targets.size() && slot < row->QuestTarget.size(); ++slot) {
    const QuestTargetConfig* target = GuildQuestTarget(ctx, row->QuestTarget[slot]);
    auto& [count, done] = record.targets[slot];
    if (add[slot] == 0 || target == nullptr || done) continue;
    // Progress stops at the needed count: with 5 needed, 4 counted and 3 added, the result is 5
    // and the target is done.
    count = std::min(count + add[slot], GuildQuestNeeded(*target));
    done = count >= GuildQuestNeeded(*target);
    changed.push_back(static_cast<std::uint32_t>(slot));
  }
  // With no target moved there is nothing to store or send. This also keeps a catch that fits no
  // open target from writing to the database.
  if (changed.empty()) return;
  const bool allDone = std::all_of(record.targets.begin(), record.targets.end(), [](const auto& t) { return t.second; });
  // Completing the last target only makes the quest claimable. The record stays held as Complete
  // until Act handles kClaim or kCancel.
  if (allDone) {
    record.state = QuestState::Complete;
    record.updateTime = ctx.clock.Now();
  }
  // Stored before anything is sent, with the new state already set, so the record and the messages
  // below agree.
  store.Held().Put(session.roleDbid, record);
  for (std::uint32_t slot : changed) {
    pb::MsgConsortiaQuestTargetStateSync sync;
    sync.set_questid(record.questId);
    sync.set_index(slot);
    sync.mutable_targetstatus()->set_questtargetid(row->QuestTarget[slot]);
    sync.mutable_targetstatus()->set_currentcount(record.targets[slot].first);
    sync.mutable_targetstatus()->set_iscompleted(record.targets[slot].second);
    session.Send(MSG_CONSORTIA_QUEST_TARGET_STATE_SYNC, sync);
  }
  if (allDone) {
    pb::MsgConsortiaQuestStateSync state;
    *state.mutable_questnpcinfo() = Info(record.questId, record).baseinfo();
    session.Send(MSG_CONSORTIA_QUEST_QUEST_STATE_SYNC, state);
    ELOG_INFO("localserver: role {} completed guild quest {}", session.roleDbid, record.questId);
  }
}

// Buys the guild a new list. Any member can do it: the payer is the role, but the daily allowance
// belongs to the guild and is shared. Returns nullopt on success and the refusal otherwise.
std::optional<std::string> ServerGuildQuests::Refresh(Session& session, std::uint32_t questType) {
  const std::uint64_t role = session.roleDbid;
  if (questType != kListType) return RefuseGuildQuest("quest refresh", role, "no such list");
  const auto guild = guilds.GuildOf(role);
  if (!guild) return RefuseGuildQuest("quest refresh", role, "the role is in no guild");
  const std::int64_t today = ctx.Today();
  const std::uint32_t cost = Constant("ConsortiaQuestRefreshDiamond", 20);
  {
    // Payment, refresh count and new list are committed together, so diamonds are not spent
    // without a new list. Refusals in this block return before Commit.
    ServerDb::Transaction tx(ctx.db);
    if (store.Refreshes(*guild, today) >= Constant("ConsortiaQuestRefreshDayNumber", 3)) {
      return RefuseGuildQuest("quest refresh", role, "today's refreshes are used up");
    }
    // Tested before charging, because a draw without rows would yield an empty list for the price.
    if (GuildQuestRows().empty()) return RefuseGuildQuest("quest refresh", role, "no guild quest rows");
    // The cost is widened to a signed type before it is negated; negating the unsigned value would
    // wrap to a huge positive number. A configured cost of 0 skips the currency change.
    if (cost > 0 && !currency.Change(role, {{kGuildQuestDiamond, -static_cast<std::int64_t>(cost)}}, "guild quest refresh", &session)) {
      return RefuseGuildQuest("quest refresh", role, "too few diamonds");
    }
    store.CountRefresh(*guild, today);
    Draw(*guild);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} refreshed the quests of guild {}", role, *guild);
  // Sent after the commit, so PushList reads the new list. Quests that members already hold are
  // kept and sent along with it.
  for (const GuildMemberRow& m : guilds.Store().Members(*guild)) {
    if (Session* s = ctx.sessions.FindByRole(m.role)) PushList(*s, *guild);
  }
  return std::nullopt;
}

// Handles accepting, giving up and claiming. A refusal returns at once, while the three successful
// paths leave the switch and share the PushList at the end.
std::optional<std::string> ServerGuildQuests::Act(Session& session, std::uint32_t questId, std::uint32_t actionType) {
  const std::uint64_t role = session.roleDbid;
  const auto guild = guilds.GuildOf(role);
  if (!guild) return RefuseGuildQuest("quest action", role, "the role is in no guild");
  // Looked up by role and quest, not through the guild's list, so a quest that a refresh took off
  // the list can still be given up or claimed.
  const std::optional<QuestRecord> held = store.Held().Find(role, questId);
  switch (actionType) {
    case kAccept: {
      const std::vector<std::uint32_t> list = ListOf(*guild);
      if (std::find(list.begin(), list.end(), questId) == list.end()) return RefuseGuildQuest("quest accept", role, "not on the guild's list");
      if (held) return RefuseGuildQuest("quest accept", role, "already taken");
      // Counts all held guild quests whatever their state, so a completed but unclaimed quest
      // still fills a place. With the default of 1, it must be claimed or given up before the next
      // can be taken.
      if (store.Held().List(role).size() >= Constant("ConsortiaQuestHeldNumber", 1)) {
        return RefuseGuildQuest("quest accept", role, "a guild quest is already taken");
      }
      if (PlayerRow(role, questId).rewardsUsed) return RefuseGuildQuest("quest accept", role, "its rewards are used up");
      const QuestRowConfig* row = GuildQuestRow(ctx, questId);
      if (row == nullptr) return RefuseGuildQuest("quest accept", role, "no such quest");
      QuestRecord record{questId, QuestState::InProgress, ctx.clock.Now(), {}};
      // One zeroed entry per configured target. Advance, HandIn and Info match these entries to
      // the quest's targets by position.
      record.targets.assign(row->QuestTarget.size(), {0u, false});
      store.Held().Put(role, record);
      pb::MsgConsortiaQuestAcceptQuestRes res;
      res.set_questid(questId);
      res.set_accepttime(record.updateTime);
      for (std::uint32_t t : row->QuestTarget) res.add_questtarget(t);
      session.Send(MSG_CONSORTIA_QUEST_ACCEPT_QUEST_RES, res);
      ELOG_INFO("localserver: role {} accepted guild quest {}", role, questId);
      break;
    }
    // Allowed in any state, even Complete. The progress is lost, but the claim count is kept apart
    // from the held record and does not change.
    case kCancel: {
      if (!held) return RefuseGuildQuest("quest cancel", role, "not taken");
      store.Held().Remove(role, questId);
      pb::MsgConsortiaQuestCancelQuestRes res;
      res.set_questid(questId);
      session.Send(MSG_CONSORTIA_QUEST_CANCEL_QUEST_RES, res);
      ELOG_INFO("localserver: role {} gave up guild quest {}", role, questId);
      break;
    }
    case kClaim: {
      if (!held || held->state != QuestState::Complete) return RefuseGuildQuest("quest claim", role, "not complete");
      const QuestRowConfig* row = GuildQuestRow(ctx, questId);
      const auto* found = row == nullptr ? nullptr : ctx.tables.Get<uint32_t, QuestRewardConfig>("QuestReward").Find(row->QuestReward);
      std::vector<RewardItem> shown;
      std::vector<RewardItem> granted;
      // Fills two lists: shown goes to the client's reward message, granted to GrantRewards. The
      // role's starter is passed in, or 0 if there is none.
      if (found != nullptr) QuestRewardItems(**found, pets.Store().Starter(role).value_or(0u), shown, granted);
      GuildQuestPlayerRow data = PlayerRow(role, questId);
      {
        // The grant, the removal of the held quest and both counters are one unit. If the grant is
        // refused, the quest stays held and can be claimed again later.
        ServerDb::Transaction tx(ctx.db);
        if (auto why = grants.GrantRewards(role, granted, "guild quest reward", &session, kGuildQuestPetLevel)) {
          return RefuseGuildQuest("quest claim", role, *why);
        }
        store.Held().Remove(role, questId);
        data.finishCount += 1;
        // The claim that reaches the limit closes the quest for this role. With a limit of 3,
        // claims one and two leave the flag false, the third sets it, and kAccept refuses from
        // then on.
        data.rewardsUsed = data.finishCount >= RewardLimit(questId);
        store.PutPlayerData(role, data);
        store.Count(*guild, 0, 1);
        tx.Commit();
      }
      ELOG_INFO("localserver: role {} claimed guild quest {} ({} times)", role, questId, data.finishCount);
      // The stored record is already gone, so the copy found at the start supplies the closing
      // message. The Over state is sent to the client but not stored.
      QuestRecord over = *held;
      over.state = QuestState::Over;
      over.updateTime = ctx.clock.Now();
      pb::MsgConsortiaQuestStateSync state;
      *state.mutable_questnpcinfo() = Info(questId, over).baseinfo();
      session.Send(MSG_CONSORTIA_QUEST_QUEST_STATE_SYNC, state);
      if (!shown.empty()) SendCommonReward(ctx, session, 0, shown);
      PushPlayerData(session);
      PushCompleted(*guild);
      break;
    }
    default:
      return RefuseGuildQuest("quest action", role, "no such action");
  }
  // Comes last so that it shows the outcome: after a claim or cancel, a quest still on the guild's
  // list appears as Available again.
  PushList(session, *guild);
  return std::nullopt;
}

// Takes items and pets towards one held quest. The request is first matched against the targets
// without changing anything, and only when all of it fits are the things removed and the progress
// stored. One misfit refuses the whole request.
std::optional<std::string> ServerGuildQuests::HandIn(Session& session, const pb::MsgConsortiaQuestSubItemReq& req) {
  const std::uint64_t role = session.roleDbid;
  if (!guilds.GuildOf(role)) return RefuseGuildQuest("quest hand-in", role, "the role is in no guild");
  const std::optional<QuestRecord> record = store.Held().Find(role, req.questid());
  if (!record || record->state != QuestState::InProgress) return RefuseGuildQuest("quest hand-in", role, "not in progress");
  const QuestRowConfig* row = GuildQuestRow(ctx, req.questid());
  if (row == nullptr) return RefuseGuildQuest("quest hand-in", role, "no such quest");
  // Collects what this request adds to each target. The record itself stays as it was until
  // Advance applies the sums.
  std::vector<std::uint32_t> add(record->targets.size(), 0u);
  // Each thing handed in goes to the first open target it fits that still wants more.
  const auto place = [&](const auto& fits, std::uint32_t number) {
    for (std::size_t slot = 0; slot < add.size() && slot < row->QuestTarget.size(); ++slot) {
      const QuestTargetConfig* t = GuildQuestTarget(ctx, row->QuestTarget[slot]);
      if (t == nullptr || record->targets[slot].second || !fits(*t)) continue;
      // A number has to fit one target whole and is not split. With 10 needed and 7 counted, 3
      // more are taken, but 4 make the search move on to the next target. Including add[slot]
      // makes earlier entries of the same request count too.
      if (record->targets[slot].first + add[slot] + number > GuildQuestNeeded(*t)) continue;
      add[slot] += number;
      return true;
    }
    return false;
  };
  std::vector<ItemChange> taken;
  for (const auto& item : req.submititeminfo()) {
    if (item.itemnumber() == 0) return RefuseGuildQuest("quest hand-in", role, "an empty item count");
    const std::uint32_t id = item.itemid();
    const auto fits = [id](const QuestTargetConfig& t) { return t.TargetType == eQuestTargetType::eQTT_ConsortiaSubmitItem && t.Param1 == id; };
    if (!place(fits, item.itemnumber())) return RefuseGuildQuest("quest hand-in", role, fmt::format("no open target takes {} of item {}", item.itemnumber(), id));
    // Negative because items.Change takes differences, and these items leave the role.
    taken.push_back({id, -static_cast<std::int64_t>(item.itemnumber())});
  }
  std::vector<std::pair<std::uint32_t, std::uint32_t>> positions;
  for (const auto& pos : req.submitpetinfo()) {
    const std::optional<StoredPet> pet = pets.Store().At(role, pos.container(), pos.posindex());
    if (!pet) return RefuseGuildQuest("quest hand-in", role, "no pet there");
    const std::uint32_t species = pet->info.petcfgid();
    // Each pet counts as 1, towards the first target it fits. Caught differs here: one catch
    // advances all the fitting targets.
    if (!place([species](const QuestTargetConfig& t) { return GuildQuestPetFits(t, species); }, 1)) {
      return RefuseGuildQuest("quest hand-in", role, fmt::format("no open target takes a pet of species {}", species));
    }
    positions.emplace_back(pos.container(), pos.posindex());
  }
  if (taken.empty() && positions.empty()) return RefuseGuildQuest("quest hand-in", role, "nothing handed in");
  if (!positions.empty()) {
    // Asked before the transaction, because the deletions below do not look at a result.
    if (auto why = pets.DeleteRefusal(role, positions)) return RefuseGuildQuest("quest hand-in", role, *why);
  }
  {
    ServerDb::Transaction tx(ctx.db);
    if (!taken.empty() && !items.Change(role, taken, &session)) return RefuseGuildQuest("quest hand-in", role, "the items are not held");
    // From the back, so no removal moves a place still to come.
    std::sort(positions.begin(), positions.end(), [](const auto& a, const auto& b) { return a > b; });
    // For places 2 and 5 of one container, 5 is deleted first, so place 2 still holds the same pet
    // when its turn comes.
    for (const auto& [container, pos] : positions) pets.Delete(session, container, pos);
    // Runs inside the transaction, so the progress is committed together with the loss of the
    // items and pets that paid for it.
    Advance(session, *record, add);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} handed in {} item kinds and {} pets for guild quest {}", role, taken.size(), positions.size(),
            req.questid());
  return std::nullopt;
}

// Counts a caught pet towards the role's quests in progress. A role outside a guild gains nothing,
// even if it still holds a quest.
void ServerGuildQuests::Caught(Session& session, std::uint32_t species) {
  if (!guilds.GuildOf(session.roleDbid)) return;
  for (const QuestRecord& record : store.Held().List(session.roleDbid)) {
    if (record.state != QuestState::InProgress) continue;
    const QuestRowConfig* row = GuildQuestRow(ctx, record.questId);
    if (row == nullptr) continue;
    std::vector<std::uint32_t> add(record.targets.size(), 0u);
    for (std::size_t slot = 0; slot < add.size() && slot < row->QuestTarget.size(); ++slot) {
      const QuestTargetConfig* t = GuildQuestTarget(ctx, row->QuestTarget[slot]);
      // Marks each fitting target, finished ones included, since Advance skips those that are
      // done. A quest wanting one pet of any species and one of this species gains on both from a
      // single catch.
      if (t != nullptr && GuildQuestPetFits(*t, species)) add[slot] = 1;
    }
    Advance(session, record, add);
  }
}

// Declares the config tables and the database schema this feature uses, creates the quest object
// and connects it to guild entry and to three client requests. The callbacks hold a reference to
// that object, so it must live as long as they can be called.
ServerGuildQuests& RegisterGuildQuestsFeature(ServerContext& ctx, ServerGuilds& guilds, ServerCurrency& currency, ServerItems& items,
                                              ServerPets& pets, RewardGrants& grants) {
  ctx.tables.Declare<std::string, ConstValueConfig>("ConstValue");
  ctx.tables.Declare<uint32_t, QuestRewardConfig>("QuestReward");
  ctx.tables.Declare<uint32_t, QuestRowConfig>("Quest");
  ctx.tables.Declare<uint32_t, QuestTargetConfig>("QuestTarget");
  GuildQuestStore::AddMigrations(ctx.db);
  ServerGuildQuests& quests = ctx.Keep<ServerGuildQuests>(ctx, guilds, currency, items, pets, grants);
  // Gives a member the list, the role's own claim data and the guild total on entering, so the
  // client has a full picture before later pushes change parts of it.
  guilds.onMemberEntered.push_back([&quests](Session& s, std::uint64_t guild) { quests.PushAll(s, guild); });
  using L = Session::Listener;
  // Each request is answered by its echo; what changed comes in the pushes before it.
  ctx.handlers.Handle<pb::MsgConsortiaRefreshQuestReq>(L::Gate, MSG_CONSORTIA_REFRESH_QUEST_REQ, Needs::InWorld,
                                                       [&quests](Session& s, const pb::MsgConsortiaRefreshQuestReq& r) {
                                                         // The returned refusal is not used here, so the
                                                         // client receives the same echo whether or not the
                                                         // refresh took place. The pushes are what show a
                                                         // change.
                                                         quests.Refresh(s, r.questtype());
                                                         pb::MsgConsortiaRefreshQuestRes res;
                                                         res.set_questtype(r.questtype());
                                                         s.Send(MSG_CONSORTIA_REFRESH_QUEST_RES, res);
                                                       });
  ctx.handlers.Handle<pb::MsgConsortiaQuestActionReq>(L::Gate, MSG_CONSORTIA_QUEST_ACTION_REQ, Needs::InWorld,
                                                      [&quests](Session& s, const pb::MsgConsortiaQuestActionReq& r) {
                                                        quests.Act(s, r.questid(), r.actiontype());
                                                        pb::MsgConsortiaQuestActionRes res;
                                                        res.set_questid(r.questid());
                                                        res.set_actiontype(r.actiontype());
                                                        s.Send(MSG_CONSORTIA_QUEST_ACTION_RES, res);
                                                      });
  ctx.handlers.Handle<pb::MsgConsortiaQuestSubItemReq>(L::Gate, MSG_CONSORTIA_QUEST_SUBMITITEM_REQ, Needs::InWorld,
                                                       [&quests](Session& s, const pb::MsgConsortiaQuestSubItemReq& r) {
                                                         quests.HandIn(s, r);
                                                         pb::MsgConsortiaQuestSubItemRes res;
                                                         res.set_questid(r.questid());
                                                         s.Send(MSG_CONSORTIA_QUEST_SUBMITITEM_RES, res);
                                                       });
  return quests;
}
