/*
 * Carries a role's quests from offer to reward. Whether a quest can be taken is worked out from
 * the tables and the role's stored records; accepting it writes a record in progress, game events
 * and NPC hand-ins raise its target counts, and the last target met turns it complete, after which
 * a claim grants the reward and marks it over. The event entry points and the hand-ins all go
 * through Advance, which saves the counts, tells the client and runs the state hooks. Hand-ins and
 * claims put the goods and the quest record in one transaction, so they change together. The
 * registration function at the end declares the tables, adds the migration and ties the engine to
 * world hooks and message handlers.
 */
#include "tools/localserver/core/quest/quest_engine.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "config/framework/reward_item.h"
#include "config/tables/character_config.h"
#include "config/tables/quest_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/common_reward_feature.h"
#include "tools/localserver/core/mainui/function_token_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/npc/npc_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/role/role_feature.h"
#include "tools/localserver/core/rune/rune_feature.h"
#include "tools/localserver/core/walk/walk_feature.h"

namespace {

// Stands for "no NPC" where a quest has no giver or no responder. It goes out in messages as it
// is, and Claim compares it with the id the client sends back.
constexpr std::uint32_t kNoNpc = 0xFFFFFFFFu;
constexpr std::uint32_t kRewardPetLevel = 5;
// A step that meets a whole target (a level reached, a pet held).
constexpr std::uint32_t kWholeTarget = 1u << 30;
// The error push's codes.
constexpr std::uint32_t kAcceptRefused = 4;
constexpr std::uint32_t kClaimRefused = 82;

// These four helpers fetch a table by name and row type; both must match what RegisterQuestFeature
// declares.
const ConfigTable<uint32_t, QuestRowConfig>& Quests(ServerContext& ctx) { return ctx.tables.Get<uint32_t, QuestRowConfig>("Quest"); }
const ConfigTable<uint32_t, QuestTargetConfig>& Targets(ServerContext& ctx) {
  return ctx.tables.Get<uint32_t, QuestTargetConfig>("QuestTarget");
}
const ConfigTable<uint32_t, QuestRewardConfig>& Rewards(ServerContext& ctx) {
  return ctx.tables.Get<uint32_t, QuestRewardConfig>("QuestReward");
}
const ConfigTable<uint32_t, NpcQuestConfig>& NpcQuests(ServerContext& ctx) {
  return ctx.tables.Get<uint32_t, NpcQuestConfig>("scene/npc");
}

// Gives a plain row pointer, or null when the id is unknown. The table still owns the row, so
// callers keep the pointer only for the length of a call.
template <class Row>
const Row* FindRow(const ConfigTable<uint32_t, Row>& table, std::uint32_t id) {
  const auto* row = table.Find(id);
  return row == nullptr ? nullptr : row->get();
}

// One thing handed in counts once: for the first open target the fit test takes.
std::function<bool(const QuestTargetConfig&)> CountsOnce(std::function<bool(const QuestTargetConfig&)> fits) {
  return [fits = std::move(fits), counted = false](const QuestTargetConfig& t) mutable {
    if (counted || !fits(t)) return false;
    counted = true;
    return true;
  };
}

bool Lists(const std::vector<std::uint32_t>& list, std::uint32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Caught feeds these types alike; they differ only in name here, so a catch counts for any of them
// whose species fits.
bool IsCatch(eQuestTargetType type) {
  return type == eQuestTargetType::eQTT_CatchPet || type == eQuestTargetType::eQTT_CatchPetLv ||
         type == eQuestTargetType::eQTT_CatchNewPet || type == eQuestTargetType::eQTT_KillOrCatch;
}

// Types the server sees happen; the others stay open.
bool IsObservable(eQuestTargetType type) {
  switch (type) {
    case eQuestTargetType::eQTT_PlayerLv:
    case eQuestTargetType::eQTT_TalkWithNpc:
    case eQuestTargetType::eQTT_FightWithNpc:
    case eQuestTargetType::eQTT_NoForceNpc:
    case eQuestTargetType::eQTT_NpcLookPet:
    case eQuestTargetType::eQTT_GiveNpcItem:
    case eQuestTargetType::eQTT_SelectInitPet:
    case eQuestTargetType::eQTT_GiveNpcPet:
    case eQuestTargetType::eQTT_GiveNpcPetLv:
    case eQuestTargetType::eQTT_GiveNpcPetSex:
    case eQuestTargetType::eQTT_SwitchPetWithNpc:
    case eQuestTargetType::eQTT_GiveNpcEgg:
    case eQuestTargetType::eQTT_NpcLookRune:
    case eQuestTargetType::eQTT_GiveNpcRune:
      return true;
    default:
      return IsCatch(type);
  }
}

// A TargetCount of 0 reads as 1, so such a target is finished by one event and is then reported
// with a count of 1.
std::uint32_t Needed(const QuestTargetConfig& row) { return std::max<std::uint32_t>(row.TargetCount, 1); }

}  // namespace

void QuestRowConfig::LoadByLine(const ConfigLine& _value) {
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  // Any other QuestType makes a branch quest, which Available opens by a different rule.
  isMainLine = GetString("QuestType") == "eQT_MainLine";
  QuestTarget = GetList<std::uint32_t>("QuestTarget");
  QuestReward = GetUInt("QuestReward");
}

void NpcQuestConfig::LoadByLine(const ConfigLine& _value) {
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  SceneId = GetInt("SceneId");
  GiveQuestId = GetList<std::uint32_t>("GiveQuestId");
  ResponseQuestId = GetList<std::uint32_t>("ResponseQuestId");
  // Dropping the zeros lets a column that holds just 0 become an empty list, which WaitsAt uses to
  // skip working out the available quests.
  std::erase(GiveQuestId, 0u);
  std::erase(ResponseQuestId, 0u);
}

// The names are spelled out here, while the queries below put prefix in front of "states" and
// "targets". The prefix has to lead to tables with these columns and primary keys, because the
// upserts in Put name those keys as their conflict target.
void QuestStore::AddMigrations(ServerDb& db) {
  db.AddMigration("quests", 1,
                  "CREATE TABLE IF NOT EXISTS quest_states (role INTEGER NOT NULL, quest_id INTEGER NOT NULL,"
                  " state INTEGER NOT NULL, update_time INTEGER NOT NULL, PRIMARY KEY (role, quest_id));"
                  "CREATE TABLE IF NOT EXISTS quest_targets (role INTEGER NOT NULL, quest_id INTEGER NOT NULL,"
                  " slot INTEGER NOT NULL, count INTEGER NOT NULL, done INTEGER NOT NULL,"
                  " PRIMARY KEY (role, quest_id, slot));");
}

// Returns the records by rising quest id. The states are read in full first and that statement is
// closed by its block; only then are the targets fetched, with one query per quest.
std::vector<QuestRecord> QuestStore::List(std::uint64_t role) {
  auto lock = db.Lock();
  std::vector<QuestRecord> out;
  {
    ServerDb::Stmt s(db, fmt::format("SELECT quest_id, state, update_time FROM {}states WHERE role = ? ORDER BY quest_id", prefix).c_str());
    s.Bind(1, static_cast<std::int64_t>(role));
    while (s.Step()) {
      out.push_back({static_cast<std::uint32_t>(s.Int(0)), static_cast<QuestState>(s.Int(1)), static_cast<std::uint32_t>(s.Int(2)), {}});
    }
  }
  for (QuestRecord& record : out) {
    // The order matters: a target's place in the vector is its slot, and the slot is the index
    // into the quest row's QuestTarget. Put writes slots from 0 without gaps, which keeps the two
    // in step.
    ServerDb::Stmt s(db, fmt::format("SELECT count, done FROM {}targets WHERE role = ? AND quest_id = ? ORDER BY slot", prefix).c_str());
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(record.questId));
    while (s.Step()) record.targets.emplace_back(static_cast<std::uint32_t>(s.Int(0)), s.Int(1) != 0);
  }
  return out;
}

// Reads the role's whole list and returns a copy of the match. Changes to that copy reach the
// database only through Put.
std::optional<QuestRecord> QuestStore::Find(std::uint64_t role, std::uint32_t questId) {
  for (QuestRecord& record : List(role)) {
    if (record.questId == questId) return record;
  }
  return std::nullopt;
}

// Inserts or overwrites the state row and one row per target slot in one transaction, so a state
// is not saved without its counts. Slot rows past the end of record.targets are left as they are;
// deleting is the task of Remove. Claim and the hand-ins call this inside a transaction of their
// own.
void QuestStore::Put(std::uint64_t role, const QuestRecord& record) {
  ServerDb::Transaction tx(db);
  {
    ServerDb::Stmt s(db, fmt::format("INSERT INTO {}states (role, quest_id, state, update_time) VALUES (?, ?, ?, ?)"
                                     " ON CONFLICT(role, quest_id) DO UPDATE SET state = excluded.state, update_time = excluded.update_time",
                                     prefix)
                             .c_str());
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(record.questId));
    s.Bind(3, static_cast<std::int64_t>(record.state)).Bind(4, static_cast<std::int64_t>(record.updateTime));
    s.Run();
  }
  for (std::size_t slot = 0; slot < record.targets.size(); ++slot) {
    ServerDb::Stmt s(db, fmt::format("INSERT INTO {}targets (role, quest_id, slot, count, done) VALUES (?, ?, ?, ?, ?)"
                                     " ON CONFLICT(role, quest_id, slot) DO UPDATE SET count = excluded.count, done = excluded.done",
                                     prefix)
                             .c_str());
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(record.questId));
    s.Bind(3, static_cast<std::int64_t>(slot)).Bind(4, static_cast<std::int64_t>(record.targets[slot].first));
    // The done flag is stored as 1 or 0, and List reads any nonzero value as done.
    s.Bind(5, std::int64_t{record.targets[slot].second ? 1 : 0});
    s.Run();
  }
  tx.Commit();
}

void QuestStore::Remove(std::uint64_t role, std::uint32_t questId) {
  ServerDb::Transaction tx(db);
  // Both tables are cleared in one transaction, so no target rows stay behind for a later record
  // of the same quest to pick up.
  for (const char* table : {"states", "targets"}) {
    ServerDb::Stmt s(db, fmt::format("DELETE FROM {}{} WHERE role = ? AND quest_id = ?", prefix, table).c_str());
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(questId));
    s.Run();
  }
  tx.Commit();
}

// Appends to shown but overwrites granted, which becomes a copy of shown plus the egg and the
// rune. Experience is in neither list; Claim adds it by itself.
void QuestRewardItems(const QuestRewardConfig& reward, std::uint32_t firstPetCfgId, std::vector<RewardItem>& shown,
                      std::vector<RewardItem>& granted) {
  if (reward.Gold > 0) shown.emplace_back(eRewardItemType::eRTT_Gold, 0u, reward.Gold, 0u);
  if (reward.Diamond > 0) shown.emplace_back(eRewardItemType::eRTT_Diamond, 0u, reward.Diamond, 0u);
  for (std::size_t i = 0; i < reward.ItemId.size(); ++i) {
    // A missing number means one, while a written 0 drops the item. With ItemId {10, 20} and
    // ItemNumber {3}, the role gets three of item 10 and one of item 20.
    const std::uint32_t number = i < reward.ItemNumber.size() ? reward.ItemNumber[i] : 1;
    if (reward.ItemId[i] != 0 && number != 0) shown.emplace_back(eRewardItemType::eRTT_Item, reward.ItemId[i], number, 0u);
  }
  for (const std::uint32_t species : reward.PetId) {
    if (species != 0) shown.emplace_back(eRewardItemType::eRTT_Pet, species, 1u, 0u);
  }
  for (const std::uint32_t petItem : reward.PetItemId) {
    if (petItem != 0) shown.emplace_back(eRewardItemType::eRTT_PetItem, petItem, 1u, 0u);
  }
  // The partner item and pet of the role's first pet, shown with the rest.
  std::vector<RewardItem> partner;
  // The lookup goes by the species of the first pet, and Claim passes 0 when the role has none. An
  // item needs both an id and a number to count, a pet only an id.
  if (auto item = reward.mirasoItemCfg.GetRewardItem(firstPetCfgId); item && item->id != 0 && item->number != 0) partner.push_back(*item);
  if (auto pet = reward.mirasoPetCfg.GetRewardItem(firstPetCfgId); pet && pet->id != 0) partner.push_back(*pet);
  shown.insert(shown.end(), partner.begin(), partner.end());
  // The copy has to be taken here, after everything displayable is in and before the egg and the
  // rune, which go into granted alone.
  granted = shown;
  if (reward.PetEgg != 0) granted.emplace_back(eRewardItemType::eRTT_Egg, reward.PetEgg, 1u, 0u);
  if (reward.RuneId != 0) granted.emplace_back(eRewardItemType::eRTT_RuneId, reward.RuneId, 1u, 0u);
}

QuestEngine::QuestEngine(ServerContext& ctx_, ServerNpcs& npcs_, ServerPets& pets_, ServerItems& items_,
                         ServerRunes& runes_, RewardGrants& grants_)
    : ctx(ctx_), npcs(npcs_), pets(pets_), items(items_), runes(runes_), grants(grants_), store(ctx_.db) {}

// Works out which quests could be taken now; a quest with a record, in whatever state, is not
// among them. A main-line quest opens when all main-line quests with lower ids are over, so at
// most one is offered at a time. A branch quest needs those lower ones only to be taken, and a
// giver that is not waiting. With main 1, branch 2 and main 3: while 1 is in progress, 2 can open
// but 3 can't; once 1 is over, 3 opens.
std::vector<std::uint32_t> QuestEngine::Available(std::uint64_t role) {
  const std::vector<QuestRecord> held = store.List(role);
  const auto stateOf = [&held](std::uint32_t id) -> std::optional<QuestState> {
    for (const QuestRecord& r : held) {
      if (r.questId == id) return r.state;
    }
    return std::nullopt;
  };
  const auto& quests = Quests(ctx);
  // An NPC still waiting for a main-line quest it takes back offers none of its branch quests yet.
  const auto giverWaits = [&](std::uint32_t id) {
    for (const auto& [npcId, npc] : NpcQuests(ctx)) {
      if (!Lists(npc->GiveQuestId, id)) continue;
      for (std::uint32_t back : npc->ResponseQuestId) {
        const QuestRowConfig* row = FindRow(quests, back);
        // A quest without a record gives an empty optional, which also differs from Over. A
        // main-line quest not yet taken therefore keeps the NPC waiting just as one in progress
        // does.
        if (row != nullptr && row->isMainLine && stateOf(back) != QuestState::Over) return true;
      }
    }
    return false;
  };
  std::vector<std::uint32_t> out;
  // The table walks in id order.
  bool lowerMainOver = true;
  bool lowerMainTaken = true;
  std::vector<std::pair<std::uint32_t, const QuestRowConfig*>> rows;
  for (const auto& [id, row] : quests) rows.emplace_back(id, row.get());
  // The two flags sum up the main-line quests with lower ids, so the rows must be visited in
  // rising id order; the sort guarantees that whatever order the table iterates in.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [id, row] : rows) {
    const std::optional<QuestState> state = stateOf(id);
    if (!state && (row->isMainLine ? lowerMainOver : lowerMainTaken && !giverWaits(id))) out.push_back(id);
    // The flags change after the decision above, so a quest is judged by those before it and
    // doesn't block itself.
    if (row->isMainLine && state != QuestState::Over) lowerMainOver = false;
    if (row->isMainLine && !state) lowerMainTaken = false;
  }
  return out;
}

// A stored record wins; without one the quest is either available or gets an empty result, which
// covers locked quests and unknown ids alike. The second step runs the full Available computation.
std::optional<QuestState> QuestEngine::StateOf(std::uint64_t role, std::uint32_t questId) {
  if (const auto record = store.Find(role, questId)) return record->state;
  const std::vector<std::uint32_t> available = Available(role);
  if (Lists(available, questId)) return QuestState::Available;
  return std::nullopt;
}

// Looks up the first quest found that lists the target and answers from that quest alone, without
// trying others with the same target id. No record means not met.
bool QuestEngine::IsTargetMet(std::uint64_t role, std::uint32_t targetId) {
  for (const auto& [id, row] : Quests(ctx)) {
    const auto slot = std::find(row->QuestTarget.begin(), row->QuestTarget.end(), targetId);
    if (slot == row->QuestTarget.end()) continue;
    const std::optional<QuestRecord> record = store.Find(role, row->ID);
    if (!record) return false;
    // A quest that is over counts as met without a look at its slots.
    if (record->state == QuestState::Over) return true;
    const auto index = static_cast<std::size_t>(slot - row->QuestTarget.begin());
    // The row may list more targets than the stored record holds; a slot beyond the record is not
    // met.
    return index < record->targets.size() && record->targets[index].second;
  }
  return false;
}

// Turns a quest into the object id of an NPC that gives it. Tables speak of NPC config ids while
// the messages carry object ids, so the two must not be compared directly. If several NPCs list
// the quest, the first one met in the table is used.
std::uint32_t QuestEngine::GiverObject(std::uint32_t questId) {
  for (const auto& [id, row] : NpcQuests(ctx)) {
    if (Lists(row->GiveQuestId, questId)) return ServerNpcs::ObjectId(row->ID);
  }
  return kNoNpc;
}

// The same lookup on the list of quests an NPC takes back. The hand-ins and Claim compare its
// result with the NPC id in the request, so only this one NPC is accepted there.
std::uint32_t QuestEngine::ResponderObject(std::uint32_t questId) {
  for (const auto& [id, row] : NpcQuests(ctx)) {
    if (Lists(row->ResponseQuestId, questId)) return ServerNpcs::ObjectId(row->ID);
  }
  return kNoNpc;
}

pb::MsgQuestBaseInfo QuestEngine::Base(const QuestRecord& record) {
  pb::MsgQuestBaseInfo base;
  base.set_questid(record.questId);
  base.set_queststatus(static_cast<std::uint32_t>(record.state));
  base.set_updatetime(record.updateTime);
  base.set_npcgiverid(GiverObject(record.questId));
  base.set_npcresponserid(ResponderObject(record.questId));
  return base;
}

// Sends, for the NPCs of one scene, which quests they offer and which they take back. An NPC with
// nothing to tell gets no message, so an empty list is not announced. The role's quests are read
// once, before the loop.
void QuestEngine::SendOffers(Session& session, std::uint32_t sceneId) {
  const std::vector<std::uint32_t> available = Available(session.roleDbid);
  const std::vector<QuestRecord> held = store.List(session.roleDbid);
  for (const auto& [id, row] : NpcQuests(ctx)) {
    if (static_cast<std::uint32_t>(row->SceneId) != sceneId) continue;
    const std::uint32_t npcObj = ServerNpcs::ObjectId(row->ID);
    pb::MsgQuestNpcGiverSync giver;
    giver.set_npcid(npcObj);
    for (std::uint32_t quest : row->GiveQuestId) {
      // An offered quest has no record yet, so a temporary one with time 0 and no targets is built
      // for the message.
      if (Lists(available, quest)) *giver.add_questnpcgiverinfo() = Base({quest, QuestState::Available, 0, {}});
    }
    if (giver.questnpcgiverinfo_size() > 0) session.Send(MSG_QUEST_NPC_GIVER_SYNC, giver);
    pb::MsgQuestNpcResponserSync responder;
    responder.set_npcid(npcObj);
    for (const QuestRecord& record : held) {
      // Quests in progress are listed as well as complete ones; the state inside the message tells
      // them apart.
      if (record.state != QuestState::Over && Lists(row->ResponseQuestId, record.questId)) {
        *responder.add_questnpcresponserinfo() = Base(record);
      }
    }
    if (responder.questnpcresponserinfo_size() > 0) session.Send(MSG_QUEST_NPC_RESPONSER_SYNC, responder);
  }
}

// Sends the accepted quests first and the NPC offers after them. The first message goes out even
// when the role has no open quest.
void QuestEngine::EnterScene(Session& session, std::uint32_t sceneId) {
  pb::MsgQuestAcceptedQuestSync sync;
  const auto& targets = Targets(ctx);
  for (const QuestRecord& record : store.List(session.roleDbid)) {
    if (record.state == QuestState::Over) continue;
    pb::MsgQuestInfo& info = *sync.add_questinfolist();
    *info.mutable_baseinfo() = Base(record);
    const QuestRowConfig* row = FindRow(Quests(ctx), record.questId);
    // A quest whose row is gone from the table is still listed, but without targets. The bound on
    // both lengths covers a record and a row that differ in size.
    for (std::size_t slot = 0; row != nullptr && slot < record.targets.size() && slot < row->QuestTarget.size(); ++slot) {
      // A target without a row is left out, so positions in this list can differ from slot
      // numbers; the client gets the target id with each entry.
      if (FindRow(targets, row->QuestTarget[slot]) == nullptr) continue;
      pb::MsgQuestTargetStatus& status = *info.add_questtarget();
      status.set_questtargetid(row->QuestTarget[slot]);
      status.set_currentcount(record.targets[slot].first);
      status.set_iscompleted(record.targets[slot].second);
    }
  }
  session.Send(MSG_QUEST_ACCEPTED_QUEST_SYNC, sync);
  SendOffers(session, sceneId);
}

// Announces a quest's present state, and does nothing when the flag is false. Advance calls it on
// completion and Claim once the quest is over.
void QuestEngine::Push(Session& session, const QuestRecord& record, bool completedNow) {
  if (!completedNow) return;
  pb::MsgQuestStateSync state;
  *state.mutable_questnpcinfo() = Base(record);
  state.set_npcgiverid(GiverObject(record.questId));
  state.set_npcresponserid(ResponderObject(record.questId));
  session.Send(MSG_QUEST_QUEST_STATE_SYNC, state);
}

// Answers for targets that depend on what the role already has rather than on an event. Accept
// asks it for both types, LevelChanged for levels alone; other types get false and must wait for
// their event.
bool QuestEngine::HeldTargetsMet(Session& session, const QuestTargetConfig& row) {
  const std::uint64_t role = session.roleDbid;
  switch (row.TargetType) {
    case eQuestTargetType::eQTT_PlayerLv: {
      const auto level = ctx.roles.Level(role);
      // A required level of 0 is read as 1. With Param1 at 10, level 12 meets the target and level
      // 9 doesn't; a role whose level can't be read doesn't meet it.
      return level && level->first >= std::max<std::uint32_t>(row.Param1, 1);
    }
    case eQuestTargetType::eQTT_SelectInitPet:
      // Any entry in the team container will do; the species is not looked at.
      return !pets.Store().List(role, PetStore::kTeam).empty();
    default:
      return false;
  }
}

// Adds to the open targets that the test accepts, in the role's quests in progress or in just the
// one named by onlyQuest. Returns whether some target moved. The list it walks is a copy read at
// the start.
bool QuestEngine::Advance(Session& session, const std::function<bool(const QuestTargetConfig&)>& fits, std::uint32_t by,
                          std::optional<std::uint32_t> onlyQuest) {
  bool moved = false;
  const auto& targets = Targets(ctx);
  for (QuestRecord record : store.List(session.roleDbid)) {
    if (record.state != QuestState::InProgress || (onlyQuest && *onlyQuest != record.questId)) continue;
    const QuestRowConfig* row = FindRow(Quests(ctx), record.questId);
    if (row == nullptr) continue;
    std::vector<std::uint32_t> changed;
    for (std::size_t slot = 0; slot < record.targets.size() && slot < row->QuestTarget.size(); ++slot) {
      const QuestTargetConfig* target = FindRow(targets, row->QuestTarget[slot]);
      auto& [count, done] = record.targets[slot];
      // The test runs last, only for a known target that is still open. A CountsOnce test depends
      // on this order: asked about a finished slot, it would spend its single answer there.
      if (target == nullptr || done || !fits(*target)) continue;
      // The sum is made in 64 bits and cut to the needed count, so it can't wrap. With 2 of 3 and
      // one more event the count is 3 and the target is done; with kWholeTarget and 5 needed it
      // goes straight to 5.
      count = static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{count} + by, Needed(*target)));
      done = count >= Needed(*target);
      changed.push_back(static_cast<std::uint32_t>(slot));
    }
    if (changed.empty()) continue;
    moved = true;
    // Slots passed over above count too: one with no target row, or of a type nobody reports,
    // stays undone and keeps the quest in progress.
    const bool allDone = std::all_of(record.targets.begin(), record.targets.end(), [](const auto& t) { return t.second; });
    if (allDone) {
      record.state = QuestState::Complete;
      record.updateTime = ctx.clock.Now();
    }
    // Saved before anything is sent, and before the hooks, which may read the new state from the
    // store.
    store.Put(session.roleDbid, record);
    for (std::uint32_t slot : changed) {
      pb::MsgQuestTargetStateSync sync;
      sync.set_questid(record.questId);
      // The client gets the slot as well as the target id, so a target listed twice in one quest
      // can still be told apart.
      sync.set_index(slot);
      sync.mutable_targetstatus()->set_questtargetid(row->QuestTarget[slot]);
      sync.mutable_targetstatus()->set_currentcount(record.targets[slot].first);
      sync.mutable_targetstatus()->set_iscompleted(record.targets[slot].second);
      session.Send(MSG_QUEST_QUEST_TARGET_STATE_SYNC, sync);
    }
    if (allDone) {
      ELOG_INFO("localserver: role {} completed quest {}", session.roleDbid, record.questId);
      Push(session, record, true);
      for (const auto& hook : onStatesChanged) hook(session);
    }
  }
  return moved;
}

// Applies the same conditions as Advance without changing anything. The hand-ins ask this before
// they take something from the role, because they ignore the result of the Advance that follows.
bool QuestEngine::HasOpen(std::uint64_t role, std::uint32_t questId, const std::function<bool(const QuestTargetConfig&)>& fits) {
  const std::optional<QuestRecord> record = store.Find(role, questId);
  const QuestRowConfig* row = FindRow(Quests(ctx), questId);
  if (!record || record->state != QuestState::InProgress || row == nullptr) return false;
  for (std::size_t slot = 0; slot < record->targets.size() && slot < row->QuestTarget.size(); ++slot) {
    const QuestTargetConfig* target = FindRow(Targets(ctx), row->QuestTarget[slot]);
    if (target != nullptr && !record->targets[slot].second && fits(*target)) return true;
  }
  return false;
}

std::optional<std::string> QuestEngine::Accept(Session& session, const pb::MsgQuestAcceptQuestReq& req) {
  const std::uint64_t role = session.roleDbid;
  const QuestRowConfig* row = FindRow(Quests(ctx), req.questid());
  if (row == nullptr) return "no such quest";
  // This also turns away a quest that already has a record, so accepting can't reset its counts.
  if (StateOf(role, req.questid()) != QuestState::Available) return "not available";
  const NpcPlaceConfig* npc = npcs.NpcInScene(session, req.npcgiverid());
  // The client names an object in the scene; the place row behind it supplies the config id that
  // finds the NPC's quest lists. An NPC out of the scene and one that doesn't give this quest are
  // refused with the same reason.
  const NpcQuestConfig* giver = npc == nullptr ? nullptr : FindRow(NpcQuests(ctx), npc->ID);
  if (giver == nullptr || !Lists(giver->GiveQuestId, req.questid())) return "not offered by that NPC of the scene";
  QuestRecord record{req.questid(), QuestState::InProgress, ctx.clock.Now(), {}};
  const auto& targets = Targets(ctx);
  for (std::uint32_t id : row->QuestTarget) {
    // One entry is added per listed target, even if its row is missing, to keep slot numbers equal
    // to positions in QuestTarget.
    record.targets.emplace_back(0, false);
    const QuestTargetConfig* target = FindRow(targets, id);
    if (target != nullptr && !IsObservable(target->TargetType)) {
      ELOG_INFO("localserver: quest {} target {} of type {} is not observed by this server; it stays open", req.questid(), id,
                static_cast<int>(target->TargetType));
    }
  }
  store.Put(role, record);
  pb::MsgQuestAcceptQuestRes res;
  res.set_questid(record.questId);
  res.set_accepttime(record.updateTime);
  for (std::uint32_t id : row->QuestTarget) res.add_questtarget(id);
  res.set_npcgiverid(GiverObject(record.questId));
  res.set_npcresponserid(ResponderObject(record.questId));
  session.Send(MSG_QUEST_ACCEPT_QUEST_RES, res);
  ELOG_INFO("localserver: role {} accepted quest {}", role, record.questId);
  // The responder now takes the quest back.
  SendOffers(session, session.sceneId);
  // Some targets may be true already, such as a level reached earlier, and no event would come for
  // them. This runs after the reply, so the client knows the quest before its first target update
  // arrives.
  Advance(session, [this, &session](const QuestTargetConfig& t) { return HeldTargetsMet(session, t); }, kWholeTarget, record.questId);
  // Taking a quest changes what is available, so the hooks run even if no target moved. If the
  // step above completed the quest, they have already run once and run again here.
  for (const auto& hook : onStatesChanged) hook(session);
  return std::nullopt;
}

// Handles what a player does at an NPC for one quest. The empty result means it counted, a text
// says why not. The NPC must stand in the role's scene for every type; beyond that, talking and
// giving an item match the NPC named in the target, while the pet and rune commands want the
// quest's responder.
std::optional<std::string> QuestEngine::NpcCommand(Session& session, const pb::MsgQuestNpcCommandReq& req) {
  const NpcPlaceConfig* npc = npcs.NpcInScene(session, req.npcid());
  if (npc == nullptr) return "not an NPC of the scene";
  const std::uint32_t npcCfg = npc->ID;
  const auto type = static_cast<eQuestTargetType>(req.questtargettype());
  const std::uint64_t role = session.roleDbid;
  switch (type) {
    case eQuestTargetType::eQTT_TalkWithNpc:
      return Advance(session, [npcCfg](const QuestTargetConfig& t) { return t.TargetType == eQuestTargetType::eQTT_TalkWithNpc && t.Param1 == npcCfg; },
                     1, req.questid())
                 ? std::nullopt
                 : std::optional<std::string>("no open talk target at that NPC");
    case eQuestTargetType::eQTT_NpcLookPet: {
      if (ResponderObject(req.questid()) != req.npcid()) return "not the responder";
      bool held = false;
      for (std::uint32_t container : {PetStore::kTeam, PetStore::kBag}) {
        // Here param1 is a species, not a position. Team and bag are both searched and eggs don't
        // count.
        for (const StoredPet& pet : pets.Store().List(role, container)) held = held || (!pet.info.isegg() && pet.info.petcfgid() == req.param1());
      }
      if (!held) return "no such pet held";
      return Advance(session,
                     [&req](const QuestTargetConfig& t) {
                       return t.TargetType == eQuestTargetType::eQTT_NpcLookPet && (t.Param1 == 0 || t.Param1 == req.param1());
                     },
                     1, req.questid())
                 ? std::nullopt
                 : std::optional<std::string>("no open look-at-pet target");
    }
    case eQuestTargetType::eQTT_GiveNpcItem: {
      const std::uint32_t itemId = req.param1();
      const auto fits = [npcCfg, itemId](const QuestTargetConfig& t) {
        return t.TargetType == eQuestTargetType::eQTT_GiveNpcItem && t.Param1 == npcCfg && t.Param2 == itemId;
      };
      // Checked before the item is taken, so a request without a matching open target costs the
      // role nothing.
      if (!HasOpen(role, req.questid(), fits)) return "no open give-item target at that NPC";
      ServerDb::Transaction tx(ctx.db);
      // The item leaves and the target moves under one transaction. If the role doesn't hold the
      // item, this returns before Commit and before any count is touched.
      if (!items.Change(role, {{itemId, -1}}, &session)) return "item not held";
      Advance(session, fits, 1, req.questid());
      tx.Commit();
      return std::nullopt;
    }
    case eQuestTargetType::eQTT_GiveNpcPet:
    case eQuestTargetType::eQTT_GiveNpcPetLv:
    case eQuestTargetType::eQTT_GiveNpcPetSex:
    case eQuestTargetType::eQTT_SwitchPetWithNpc:
    case eQuestTargetType::eQTT_GiveNpcEgg:
      return HandInPet(session, req, type);
    case eQuestTargetType::eQTT_NpcLookRune:
    case eQuestTargetType::eQTT_GiveNpcRune:
      return HandInRune(session, req, type);
    default:
      return "not a command this server counts";
  }
}

// Gives up the pet or egg at a container position for one target. The checks all come before the
// transaction; inside it the pet is deleted and then counted.
std::optional<std::string> QuestEngine::HandInPet(Session& session, const pb::MsgQuestNpcCommandReq& req, eQuestTargetType type) {
  if (ResponderObject(req.questid()) != req.npcid()) return "not the responder";
  const std::uint64_t role = session.roleDbid;
  const bool wantEgg = type == eQuestTargetType::eQTT_GiveNpcEgg;
  const std::uint32_t container = req.param1();
  const std::uint32_t pos = req.param2();
  const std::optional<StoredPet> pet = pets.Store().At(role, container, pos);
  if (!pet) return "no pet there";
  if (pet->info.isegg() != wantEgg) return wantEgg ? "not an egg" : "an egg";
  if (wantEgg) {
    // The store's own refusal turns every egg away; an egg goes unless locked or held elsewhere.
    if (pet->info.islock()) return "a locked egg";
    // Eggs skip DeleteRefusal, so its registered checks are asked here one by one; the first
    // refusal is passed on as the reason.
    for (const auto& check : pets.deleteChecks) {
      if (auto refusal = check(role, pet->info)) return refusal;
    }
  } else if (auto refusal = pets.DeleteRefusal(role, {{container, pos}})) {
    return refusal;
  }
  // The test below holds this copy by reference and is asked again after the pet is deleted, so
  // the copy must live until Advance has returned.
  const pb::MsgPetInfo info = pet->info;
  const auto fits = [type, &info](const QuestTargetConfig& t) {
    if (t.TargetType != type) return false;
    // A Param1 of 0 takes any species. Param2 is a lowest level for the level type and an exact
    // value for the sex type: with Param1 at 0 and Param2 at 20, a level 25 pet of any species
    // fits and a level 19 one doesn't.
    if (t.Param1 != 0 && info.petcfgid() != t.Param1) return false;
    if (t.TargetType == eQuestTargetType::eQTT_GiveNpcPetLv && info.level() < t.Param2) return false;
    if (t.TargetType == eQuestTargetType::eQTT_GiveNpcPetSex && info.sex() != t.Param2) return false;
    return true;
  };
  if (!HasOpen(role, req.questid(), fits)) return "no open target that pet fits";
  ServerDb::Transaction tx(ctx.db);
  pets.Delete(session, container, pos);
  Advance(session, CountsOnce(fits), 1, req.questid());
  tx.Commit();
  ELOG_INFO("localserver: role {} handed in the {} at {}:{} for quest {}", role, wantEgg ? "egg" : "pet", container, pos, req.questid());
  return std::nullopt;
}

// Covers both showing a rune and giving it away; the two share the checks and part ways after
// HasOpen. The request names the rune by its bag index.
std::optional<std::string> QuestEngine::HandInRune(Session& session, const pb::MsgQuestNpcCommandReq& req, eQuestTargetType type) {
  if (ResponderObject(req.questid()) != req.npcid()) return "not the responder";
  const std::uint64_t role = session.roleDbid;
  const std::uint32_t index = req.param1();
  // The bag holds only unworn runes: a worn one lives on its pet.
  const std::optional<pb::MsgRuneDataInfo> rune = runes.Store().At(role, index);
  if (!rune) return "no rune at that bag index";
  // A look leaves the rune where it is; a locked rune is never given away.
  const bool gives = type == eQuestTargetType::eQTT_GiveNpcRune;
  if (gives && rune->islock()) return "a locked rune";
  const std::uint32_t runeType = rune->runetype();
  const std::uint32_t runePos = rune->pos();
  const auto fits = [type, runeType, runePos](const QuestTargetConfig& t) {
    // The rune type must match exactly, with no value for "any"; only the position has one, which
    // is 0.
    return t.TargetType == type && t.Param1 == runeType && (t.Param2 == 0 || t.Param2 == runePos);
  };
  if (!HasOpen(role, req.questid(), fits)) return "no open target that rune fits";
  if (!gives) {
    Advance(session, CountsOnce(fits), 1, req.questid());
    return std::nullopt;
  }
  {
    ServerDb::Transaction tx(ctx.db);
    // This call gets no session, so the client is told of the loss by the delete message below,
    // which is sent only after the commit.
    runes.Store().Remove(role, index);
    Advance(session, CountsOnce(fits), 1, req.questid());
    tx.Commit();
  }
  pb::MsgRuneDeleteSync gone;
  gone.set_index(index);
  session.Send(MSG_RUNE_DELETE_SYNC, gone);
  ELOG_INFO("localserver: role {} handed in the rune at bag index {} for quest {}", role, index, req.questid());
  return std::nullopt;
}

// Pays out a complete quest and closes it. Refusals leave the record complete, so the claim can be
// tried again; after success the record is over and the first check turns a repeat away.
std::optional<std::string> QuestEngine::Claim(Session& session, const pb::MsgQuestGetRewardReq& req) {
  const std::uint64_t role = session.roleDbid;
  std::optional<QuestRecord> record = store.Find(role, req.questid());
  if (!record || record->state != QuestState::Complete) return "not complete";
  const std::uint32_t responder = ResponderObject(req.questid());
  if (req.npcid() != responder) return "not the quest's responder";
  // A quest that no NPC takes back can be claimed from anywhere, provided the request carries
  // kNoNpc as its NPC id.
  if (responder != kNoNpc && npcs.NpcInScene(session, responder) == nullptr) return "the responder is not in the scene";
  const QuestRowConfig* row = FindRow(Quests(ctx), req.questid());
  const QuestRewardConfig* reward = row == nullptr ? nullptr : FindRow(Rewards(ctx), row->QuestReward);
  // What the reward screens show (the common reward record has no field for eggs or runes); the
  // grant takes the whole row.
  std::vector<RewardItem> shown;
  std::vector<RewardItem> granted;
  // Without a reward row both lists stay empty and the quest still closes.
  if (reward != nullptr) QuestRewardItems(*reward, pets.Store().Starter(role).value_or(0u), shown, granted);
  std::optional<RoleLevel> before, now;
  {
    ServerDb::Transaction tx(ctx.db);
    // A refused grant returns before Commit, with the record not yet touched. The reward, the
    // experience and the new state are committed as one.
    if (auto why = grants.GrantRewards(role, granted, "quest reward", &session, kRewardPetLevel)) return why;
    if (reward != nullptr && reward->Exp > 0) {
      // The level must be read before AddExp, since the result message shows the change between
      // the two.
      before = ctx.roles.Level(role);
      // Shown by the experience result below: the common reward record has no field for it.
      now = ctx.roles.AddExp(role, reward->Exp, ctx.tables.Get<uint32_t, CharacterConfig>("Character"));
    }
    record->state = QuestState::Over;
    record->updateTime = ctx.clock.Now();
    store.Put(role, *record);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} claimed quest {}", role, req.questid());
  Push(session, *record, true);
  pb::MsgQuestGetRewardRes res;
  res.set_questid(req.questid());
  res.set_npcid(req.npcid());
  session.Send(MSG_QUEST_GET_REWARD_RES, res);
  // Shown by the quest's own reward screen.
  if (!shown.empty()) SendCommonReward(ctx, session, 0, shown);
  if (now) SendRoleExpResult(ctx, session, before, *now);
  // Closing this quest can open the next main-line one and free the branch quests of an NPC that
  // waited for it, so the offers are worked out anew.
  SendOffers(session, session.sceneId);
  // The pointer may be null, in which case the claim simply skips this notice.
  if (tokens != nullptr) tokens->FactsChanged(session);
  for (const auto& hook : onStatesChanged) hook(session);
  return std::nullopt;
}

// Tells whether an NPC, named by config id, has something for the role: a quest it can give now or
// a complete one it takes back. Quests still in progress don't count here, unlike in SendOffers.
bool QuestEngine::WaitsAt(std::uint64_t role, std::uint32_t npcCfgId) {
  const NpcQuestConfig* npc = FindRow(NpcQuests(ctx), npcCfgId);
  if (npc == nullptr) return false;
  if (!npc->GiveQuestId.empty()) {
    const std::vector<std::uint32_t> available = Available(role);
    for (const std::uint32_t quest : npc->GiveQuestId) {
      if (Lists(available, quest)) return true;
    }
  }
  for (const QuestRecord& record : store.List(role)) {
    if (record.state == QuestState::Complete && Lists(npc->ResponseQuestId, record.questId)) return true;
  }
  return false;
}

void QuestEngine::LevelChanged(Session& session) {
  // A level target is met at once by the level reached.
  Advance(session, [this, &session](const QuestTargetConfig& t) { return t.TargetType == eQuestTargetType::eQTT_PlayerLv && HeldTargetsMet(session, t); },
          kWholeTarget);
}

// One catch raises every open catch target that fits, across quests, since this test has no
// single-use limit like that of the hand-ins. A Param1 of 0 takes any species.
void QuestEngine::Caught(Session& session, std::uint32_t species) {
  Advance(session, [species](const QuestTargetConfig& t) { return IsCatch(t.TargetType) && (t.Param1 == 0 || t.Param1 == species); }, 1);
}

// Takes the NPC's config id, not its object id, because Param1 is compared with it directly. Both
// fight types are counted by the same win.
void QuestEngine::NpcBattleWon(Session& session, std::uint32_t npcCfgId) {
  Advance(session,
          [npcCfgId](const QuestTargetConfig& t) {
            return (t.TargetType == eQuestTargetType::eQTT_FightWithNpc || t.TargetType == eQuestTargetType::eQTT_NoForceNpc) &&
                   t.Param1 == npcCfgId;
          },
          1);
}

QuestEngine& RegisterQuestFeature(ServerContext& ctx, WalkHooks& walk, ServerNpcs& npcs, ServerPets& pets, ServerItems& items,
                                  ServerRunes& runes, RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, CharacterConfig>("Character");
  ctx.tables.Declare<uint32_t, NpcQuestConfig>("scene/npc");
  ctx.tables.Declare<uint32_t, QuestRewardConfig>("QuestReward");
  ctx.tables.Declare<uint32_t, QuestRowConfig>("Quest");
  ctx.tables.Declare<uint32_t, QuestTargetConfig>("QuestTarget");
  QuestStore::AddMigrations(ctx.db);
  // The hooks and handlers below capture this reference, so the engine must live as long as they
  // can be called; the context keeps it.
  QuestEngine& engine = ctx.Keep<QuestEngine>(ctx, npcs, pets, items, runes, grants);
  ctx.onEnterWorld.push_back([&engine](Session& session) { engine.EnterScene(session, session.sceneId); });
  // Uses the scene id handed to the hook instead of the one in the session.
  walk.onSceneEntered.push_back([&engine](Session& session, std::uint32_t scene) { engine.EnterScene(session, scene); });
  ctx.onLevelChange.push_back([&engine](Session& session) { engine.LevelChanged(session); });
  // Accept and claim refusals are logged with their reason, but the client gets only the quest id
  // and a code.
  const auto refuse = [](Session& session, std::uint32_t questId, std::uint32_t code, const std::string& why, const char* what) {
    LogRefusal(fmt::format("{} of quest {}", what, questId), session.roleDbid, why);
    pb::MsgQuestErrReturn err;
    err.set_questid(questId);
    err.set_errorcode(code);
    session.Send(MSG_QUEST_ERR_RETURN, err);
  };
  ctx.handlers.Handle<pb::MsgQuestAcceptQuestReq>(Session::Listener::Gate, MSG_QUEST_ACCEPT_QUEST_REQ, Needs::InWorld,
                                                  [&engine, refuse](Session& session, const pb::MsgQuestAcceptQuestReq& req) {
                                                    if (const auto why = engine.Accept(session, req)) {
                                                      refuse(session, req.questid(), kAcceptRefused, *why, "accept");
                                                    }
                                                  });
  ctx.handlers.Handle<pb::MsgQuestGetRewardReq>(Session::Listener::Gate, MSG_QUEST_GET_REWARD_REQ, Needs::InWorld,
                                                [&engine, refuse](Session& session, const pb::MsgQuestGetRewardReq& req) {
                                                  if (const auto why = engine.Claim(session, req)) {
                                                    refuse(session, req.questid(), kClaimRefused, *why, "claim");
                                                  }
                                                });
  ctx.handlers.Handle<pb::MsgQuestNpcCommandReq>(Session::Listener::Gate, MSG_QUEST_NPC_COMMAND_REQ, Needs::InWorld,
                                                 [&engine](Session& session, const pb::MsgQuestNpcCommandReq& req) {
                                                   // A refused command is only logged; the same reply
                                                   // goes out either way. The client learns of progress
                                                   // from the target messages that Advance sends.
                                                   const auto why = engine.NpcCommand(session, req);
                                                   if (why) {
                                                     LogRefusal(fmt::format("quest command {} of quest {}", req.questtargettype(), req.questid()), session.roleDbid, *why);
                                                   }
                                                   pb::MsgQuestNpcCommandRes res;
                                                   res.set_questtargettype(req.questtargettype());
                                                   res.set_questid(req.questid());
                                                   res.set_npcid(req.npcid());
                                                   session.Send(MSG_QUEST_NPC_COMMAND_RES, res);
                                                 });
  // Counted by the quests with open-screen targets, which this server does not observe: answered
  // with its empty reply, nothing counted.
  ctx.handlers.Handle<pb::MsgQuestCheckOpenUIReq>(Session::Listener::Gate, MSG_QUEST_CHECKOPENUI_REQ, Needs::InWorld,
                                                  [](Session& session, const pb::MsgQuestCheckOpenUIReq&) {
                                                    session.Send(MSG_QUEST_CHECKOPENUI_RES, pb::MsgQuestCheckOpenUIRes());
                                                  });
  return engine;
}
