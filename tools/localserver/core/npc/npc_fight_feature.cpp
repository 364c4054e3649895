/*
 * Runs battles against NPCs for a role: who may fight, what a battle or a sweep pays, and how many
 * attempts a day are left. Battle rows come from the config tables, while progress (best stars,
 * today's attempts, purchases) sits in the database through NpcFightStore. ServerNpcFights checks
 * the rules and hands the battle itself to the BattleRoad, which calls back with the result. Start
 * notes the battle as open and OnEnd closes it, so a result counts only when it matches a noted
 * start. RegisterNpcFightFeature declares the tables and ties it all to messages, scene hooks and
 * the day change.
 */
#include "tools/localserver/core/npc/npc_fight_feature.h"

#include <algorithm>
#include <cmath>

#include "config/tables/character_config.h"
#include "config/tables/charge_config.h"
#include "config/tables/npc_fight_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/skill_config.h"
#include "config/tables/world_map_config.h"
#include "engine/log/log.h"
#include "proto/fight.pb.h"
#include "proto/msg_types.h"
#include "config/framework/reward_item.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/npc/npc_feature.h"
#include "tools/localserver/core/npc/npc_pet_maker.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/role/role_feature.h"
#include "tools/localserver/core/server/dev_commands.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/walk/walk_feature.h"

namespace {

// The difficulty whose row decides whether an NPC counts as a fighter at all: InFightState, Buy
// and MapNpcs look for this row and ignore NPCs without it.
constexpr std::uint32_t kNpcFightNormal = 1;        // eNFDT_Normal
constexpr std::uint32_t kNpcFightThreeStars = 3;
constexpr std::uint32_t kNpcFightDiamond = 2;  // eCT_Diamond
// Upper bound of the draw that Sweep compares with an item's odds, so odds are counted in
// hundredths.
constexpr std::uint32_t kNpcFightPercent = 100;

// The key and row types must match the Declare call for the same table name in
// RegisterNpcFightFeature; scene/scene, for one, is keyed by int32_t and not uint32_t.
const ConfigTable<uint32_t, NpcFightConfig>& NpcFightRows(ServerContext& ctx) {
  return ctx.tables.Get<uint32_t, NpcFightConfig>("scene/npcfight");
}

const ConfigTable<uint32_t, NpcPlaceConfig>& NpcFightNpcRows(ServerContext& ctx) {
  return ctx.tables.Get<uint32_t, NpcPlaceConfig>("scene/npc");
}

// Logs only and sends nothing to the client, so a handler that owes a reply must send it itself.
// The number is an object id when it comes from FightState and a table id from the other callers.
void RefuseNpcFight(const char* what, std::uint64_t role, std::uint32_t npc, const std::string& why) {
  LogRefusal(fmt::format("NPC {} for NPC {}", what, npc), role, why);
}

}  // namespace

// Stars last, while today and bought count only for the day stored beside them. The second table
// has the role as its whole key, so a role has at most one open battle.
void NpcFightStore::AddMigrations(ServerDb& db) {
  db.AddMigration("npc_fights", 1,
                  "CREATE TABLE IF NOT EXISTS npc_fights (role INTEGER NOT NULL, npc INTEGER NOT NULL, difficulty INTEGER NOT NULL,"
                  " stars INTEGER NOT NULL, today INTEGER NOT NULL, bought INTEGER NOT NULL, day INTEGER NOT NULL,"
                  " PRIMARY KEY (role, npc, difficulty));");
  db.AddMigration("npc_fights", 2,
                  "CREATE TABLE IF NOT EXISTS npc_fights_open (role INTEGER PRIMARY KEY, npc INTEGER NOT NULL,"
                  " difficulty INTEGER NOT NULL);");
}

// Replaces any battle the role still had open. A late end of that earlier battle then finds no row
// for its NPC in Close, unless both battles are against the same NPC.
void NpcFightStore::Open(std::uint64_t role, std::uint32_t npcCfgId, std::uint32_t difficulty) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "INSERT OR REPLACE INTO npc_fights_open (role, npc, difficulty) VALUES (?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(npcCfgId)).Bind(3, static_cast<std::int64_t>(difficulty));
  s.Run();
}

// Works once per opened battle: the row is read and removed under one lock, so a second call gives
// nullopt. An NPC that does not match the open row also gives nullopt and leaves the row in place.
std::optional<std::uint32_t> NpcFightStore::Close(std::uint64_t role, std::uint32_t npcCfgId) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT difficulty FROM npc_fights_open WHERE role = ? AND npc = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(npcCfgId));
  if (!s.Step()) return std::nullopt;
  const auto difficulty = static_cast<std::uint32_t>(s.Int(0));
  // The role alone is enough here because it is the primary key; the NPC was already matched by
  // the select.
  ServerDb::Stmt del(db, "DELETE FROM npc_fights_open WHERE role = ?");
  del.Bind(1, static_cast<std::int64_t>(role));
  del.Run();
  return difficulty;
}

// Counters from another day read as 0, while stars are kept. A row with 3 stars, 2 attempts and 1
// purchase stored for day 100 comes back on day 101 as 3 stars, 0 and 0. Nothing is written; the
// old numbers stay in the table until the next update.
std::vector<NpcFightRecord> NpcFightStore::List(std::uint64_t role, std::uint32_t npcCfgId, std::int64_t today) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT difficulty, stars, today, bought, day FROM npc_fights WHERE role = ? AND npc = ? ORDER BY difficulty");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(npcCfgId));
  std::vector<NpcFightRecord> out;
  while (s.Step()) {
    const bool current = s.Int(4) == today;
    out.push_back({static_cast<std::uint32_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1)),
                   current ? static_cast<std::uint32_t>(s.Int(2)) : 0u, current ? static_cast<std::uint32_t>(s.Int(3)) : 0u});
  }
  return out;
}

// A difficulty never fought gives a record of zeros, so callers need no separate case for a
// missing row.
NpcFightRecord NpcFightStore::Get(std::uint64_t role, std::uint32_t npcCfgId, std::uint32_t difficulty, std::int64_t today) {
  for (const NpcFightRecord& r : List(role, npcCfgId, today)) {
    if (r.difficulty == difficulty) return r;
  }
  return {difficulty, 0, 0, 0};
}

// Overwrites the whole row and stamps it with the given day. The record must therefore come from
// Get or List for that same day, or old counters would be carried over as today's.
void NpcFightStore::Put(std::uint64_t role, std::uint32_t npcCfgId, const NpcFightRecord& r, std::int64_t today) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db,
                   "INSERT OR REPLACE INTO npc_fights (role, npc, difficulty, stars, today, bought, day) VALUES (?, ?, ?, ?, ?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role))
      .Bind(2, static_cast<std::int64_t>(npcCfgId))
      .Bind(3, static_cast<std::int64_t>(r.difficulty))
      .Bind(4, static_cast<std::int64_t>(r.stars))
      .Bind(5, static_cast<std::int64_t>(r.today))
      .Bind(6, static_cast<std::int64_t>(r.bought))
      .Bind(7, today);
  s.Run();
}

// Covers all NPCs and difficulties of the role. The day is written too, so that the zeros belong
// to the current day.
void NpcFightStore::ForgetToday(std::uint64_t role, std::int64_t today) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "UPDATE npc_fights SET today = 0, bought = 0, day = ? WHERE role = ?");
  s.Bind(1, today).Bind(2, static_cast<std::int64_t>(role));
  s.Run();
}

// Has no WHERE clause on purpose: it clears the counters of all roles and leaves the stars.
void NpcFightStore::NewDay(std::int64_t today) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "UPDATE npc_fights SET today = 0, bought = 0, day = ?");
  s.Bind(1, today);
  s.Run();
}

// Scans the table because its key is neither the NPC nor the difficulty. Client requests reach
// this with unchecked numbers, so callers must handle nullptr.
const NpcFightConfig* ServerNpcFights::Row(std::uint32_t npcCfgId, std::uint32_t difficulty) {
  for (const auto& [id, row] : NpcFightRows(ctx)) {
    if (row->NpcId == npcCfgId && row->Difficulty == difficulty) return row.get();
  }
  return nullptr;
}

// A condition of 0 is no condition. Where a row names a quest or target and the matching hook is
// not set, the gate stays shut; both conditions must hold when both are given.
bool ServerNpcFights::GateOpen(std::uint64_t role, const NpcFightConfig& row) {
  if (row.FinishQuestCanFight != 0 && !(isQuestOver && isQuestOver(role, row.FinishQuestCanFight))) return false;
  return row.FinishQuestTargetCanFight == 0 || (isQuestTargetMet && isQuestTargetMet(role, row.FinishQuestTargetCanFight));
}

// Looks at the normal row only, so a harder row's quests do not affect the state. An NPC for which
// isQuestWaiting answers true is not in fight state even when its gate is open.
bool ServerNpcFights::InFightState(std::uint64_t role, std::uint32_t npcCfgId) {
  const NpcFightConfig* normal = Row(npcCfgId, kNpcFightNormal);
  return normal != nullptr && GateOpen(role, *normal) && !(isQuestWaiting && isQuestWaiting(role, npcCfgId));
}

// The scene the NPC stands in sets the limit, not the battle row. An NPC without a place row gets
// 0 attempts, while one whose scene row is missing gets the normal limit.
std::uint32_t ServerNpcFights::DailyLimit(const NpcFightConfig& row) {
  const auto* npc = NpcFightNpcRows(ctx).Find(row.NpcId);
  if (npc == nullptr) return 0;
  const auto* scene = ctx.tables.Get<int32_t, SceneConfig>("scene/scene").Find((*npc)->SceneId);
  return scene != nullptr && (*scene)->IsElite ? kEliteDailyFights : kNormalDailyFights;
}

// The config decides which difficulties are listed and the store only fills them in, so an NPC
// never fought still shows its difficulties with zeros. An NPC without battle rows gives a reply
// with its id and an empty list.
pb::MsgNpcFightInfoRes ServerNpcFights::Record(std::uint64_t role, std::uint32_t npcCfgId) {
  pb::MsgNpcFightInfoRes res;
  res.set_npccfgid(npcCfgId);
  const std::vector<NpcFightRecord> held = store.List(role, npcCfgId, ctx.Today());
  std::vector<std::uint32_t> difficulties;
  for (const auto& [id, row] : NpcFightRows(ctx)) {
    if (row->NpcId == npcCfgId) difficulties.push_back(row->Difficulty);
  }
  // Sorting must come first, since std::unique drops only neighbouring duplicates.
  std::sort(difficulties.begin(), difficulties.end());
  difficulties.erase(std::unique(difficulties.begin(), difficulties.end()), difficulties.end());
  for (const std::uint32_t d : difficulties) {
    NpcFightRecord r{d, 0, 0, 0};
    for (const NpcFightRecord& h : held) {
      if (h.difficulty == d) r = h;
    }
    pb::MsgNpcFightInfo& info = *res.add_npcfightinfo();
    info.set_diffcultytype(d);
    info.set_iswined(r.stars > 0);
    info.set_isthreewinstar(r.stars >= kNpcFightThreeStars);
    // An attempt lost on an earlier day no longer shows here, because List gives today as 0 by
    // then; a win shows for good through its stars.
    info.set_isfighted(r.stars > 0 || r.today > 0);
    info.set_todayfightcnt(r.today);
    info.set_buyfightcnt(r.bought);
    info.set_starnumber(r.stars);
  }
  return res;
}

// Adds up the stars of all difficulties: 3 on the normal row and 2 on the next count as 5 for that
// NPC.
std::uint32_t ServerNpcFights::StarsOn(std::uint64_t role, const std::vector<std::uint32_t>& scenes) {
  std::uint32_t sum = 0;
  for (const auto& [id, npc] : NpcFightNpcRows(ctx)) {
    if (std::find(scenes.begin(), scenes.end(), static_cast<std::uint32_t>(npc->SceneId)) == scenes.end()) continue;
    for (const NpcFightRecord& r : store.List(role, npc->ID, ctx.Today())) sum += r.stars;
  }
  return sum;
}

// One won difficulty is enough. The result keeps the order of the input, and an NPC passed twice
// comes back twice.
std::vector<std::uint32_t> ServerNpcFights::Beaten(std::uint64_t role, const std::vector<std::uint32_t>& npcCfgIds) {
  std::vector<std::uint32_t> out;
  for (const std::uint32_t npc : npcCfgIds) {
    const auto held = store.List(role, npc, ctx.Today());
    if (std::any_of(held.begin(), held.end(), [](const NpcFightRecord& r) { return r.stars > 0; })) out.push_back(npc);
  }
  return out;
}

// Sends only the NPCs that are in fight state, for a client that has just entered the scene. Use
// RefreshFightStates when a state may have to be switched off.
void ServerNpcFights::PushFightStates(Session& session, std::uint32_t sceneId) {
  for (const auto& [id, npc] : NpcFightNpcRows(ctx)) {
    if (static_cast<std::uint32_t>(npc->SceneId) != sceneId || !InFightState(session.roleDbid, npc->ID)) continue;
    pb::MsgNpcFightStateSync sync;
    // This message carries the object id of the scene announcement, not the table id; the row 1001
    // is announced as 101001. The fight info and map replies use the table id instead.
    sync.set_npcid(ServerNpcs::ObjectId(npc->ID));
    sync.set_isfightstate(true);
    session.Send(MSG_NPC_FIGHT_STATE_SYNC, sync);
  }
}

// Unlike PushFightStates this also sends false, so an NPC whose state has ended is cleared on the
// client. NPCs without a normal row are skipped, as their state cannot change.
void ServerNpcFights::RefreshFightStates(Session& session) {
  for (const auto& [id, npc] : NpcFightNpcRows(ctx)) {
    if (static_cast<std::uint32_t>(npc->SceneId) != session.sceneId || Row(npc->ID, kNpcFightNormal) == nullptr) continue;
    pb::MsgNpcFightStateSync sync;
    sync.set_npcid(ServerNpcs::ObjectId(npc->ID));
    sync.set_isfightstate(InFightState(session.roleDbid, npc->ID));
    session.Send(MSG_NPC_FIGHT_STATE_SYNC, sync);
  }
}

// The lookup covers only the role's current scene, so a request for an NPC elsewhere is logged and
// gets no reply.
void ServerNpcFights::FightState(Session& session, std::uint32_t npcObjId) {
  const NpcPlaceConfig* npc = npcs.NpcInScene(session, npcObjId);
  if (npc == nullptr) return RefuseNpcFight("fight state", session.roleDbid, npcObjId, "not an NPC of the role's scene");
  pb::MsgNpcFightStateSync sync;
  sync.set_npcid(npcObjId);
  sync.set_isfightstate(InFightState(session.roleDbid, npc->ID));
  session.Send(MSG_NPC_FIGHT_STATE_SYNC, sync);
}

// Returns the reason as text for the log, or nullopt when the battle may go on. It changes
// nothing, so the caller still has to count the attempts and take the stamina.
std::optional<std::string> ServerNpcFights::Refusal(std::uint64_t role, const NpcFightConfig& row, std::uint32_t times) {
  if (!GateOpen(role, row)) {
    return "quest " + std::to_string(row.FinishQuestCanFight) + " or quest target " + std::to_string(row.FinishQuestTargetCanFight) +
           " is not finished";
  }
  // A harder row opens once the one below it is won.
  if (row.Difficulty > 1 && store.Get(role, row.NpcId, row.Difficulty - 1, ctx.Today()).stars == 0) {
    return "difficulty " + std::to_string(row.Difficulty - 1) + " is not won";
  }
  const NpcFightRecord r = store.Get(role, row.NpcId, row.Difficulty, ctx.Today());
  const std::uint32_t allowed = DailyLimit(row) + r.bought;
  // Purchases raise the allowance. With a limit of 3 and 1 purchase, 4 attempts are allowed: at 3
  // used one more passes (4 > 4 is false), at 4 used it is refused.
  if (r.today + times > allowed) return "no attempt left today (" + std::to_string(r.today) + " of " + std::to_string(allowed) + ")";
  // Checks the cost of all attempts together. Without the hook stamina is not checked, the
  // opposite of the quest hooks, whose absence refuses.
  if (hasPower && !hasPower(role, row.CostPower * times)) return "too little stamina";
  return std::nullopt;
}

// The row ID sets the order of the NPC's pets, so it does not hang on how the table iterates. A
// row for which MakeNpcPet gives no pet is left out.
std::vector<pb::MsgPetInfo> ServerNpcFights::NpcPets(std::uint64_t role, std::uint32_t npcCfgId, std::uint32_t difficulty) {
  std::vector<const NpcPetConfig*> rows;
  for (const auto& [id, row] : ctx.tables.Get<uint32_t, NpcPetConfig>("scene/npcpet")) {
    if (row->NpcId == npcCfgId && row->Difficulty == difficulty) rows.push_back(row.get());
  }
  std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->ID < b->ID; });
  std::vector<pb::MsgPetInfo> out;
  for (const NpcPetConfig* row : rows) {
    if (auto pet = MakeNpcPet(ctx, pets, role, row->NpcPetFightInfoCfg)) out.push_back(std::move(*pet));
  }
  return out;
}

// Shared by the talk command and the battle request. Nothing is stored or spent until the battle
// road has accepted the battle.
std::optional<std::string> ServerNpcFights::Start(Session& session, std::uint32_t npcCfgId, std::uint32_t difficulty) {
  const std::uint64_t role = session.roleDbid;
  const NpcFightConfig* row = Row(npcCfgId, difficulty);
  if (row == nullptr) return "no battle row of difficulty " + std::to_string(difficulty);
  if (auto refusal = Refusal(role, *row, 1)) return refusal;
  if (!road.startNpc) return "no referee";
  NpcBattle battle;
  battle.roomType = kRoomType;
  battle.npcCfgId = npcCfgId;
  for (const StoredPet& p : pets.Store().List(role, PetStore::kTeam)) {
    // Eggs can sit in the team but do not fight.
    if (!p.info.isegg()) battle.team.push_back(p.info);
  }
  battle.npcPets = NpcPets(role, npcCfgId, difficulty);
  battle.petsOnField = row->PetNumberType;
  ServerDb::Transaction tx(ctx.db);
  // A refusal returns before Open and Commit, so no open battle is noted for one that never began.
  if (auto refusal = road.startNpc(session, battle)) return refusal;
  store.Open(role, npcCfgId, difficulty);
  tx.Commit();
  // Stamina goes after the commit, so a failed start costs none. The attempt itself is counted
  // later, in OnEnd.
  if (spendPower) spendPower(session, row->CostPower);
  ELOG_INFO("localserver: role {} fights NPC {} at difficulty {}", role, npcCfgId, difficulty);
  return std::nullopt;
}

// Stores the result now and returns the messages as a function for the caller to run later. The
// function is empty when the end matches no open battle or the row is gone; calling an empty
// std::function throws, so it must be tested first.
std::function<void()> ServerNpcFights::OnEnd(Session& session, const NpcBattleEnd& end) {
  const std::uint64_t role = session.roleDbid;
  const std::uint32_t npcCfgId = end.npcCfgId;
  const std::optional<std::uint32_t> difficulty = store.Close(role, npcCfgId);
  if (!difficulty) return {};
  const NpcFightConfig* row = Row(npcCfgId, *difficulty);
  if (row == nullptr) return {};
  StoreNpcBattleHp(pets, role, end);
  NpcFightRecord r = store.Get(role, npcCfgId, *difficulty, ctx.Today());
  // Win or loss, a finished battle uses an attempt. A dropped one does not come through here and
  // uses none.
  ++r.today;
  std::optional<RoleLevel> before, now;
  if (end.won) {
    const std::uint32_t rounds = std::max(1u, row->RoundNumber);
    // Stars go by thirds of RoundNumber, multiplied out to avoid integer division. With 10: 3
    // rounds give 3 stars (9 <= 10), 6 give 2 (18 <= 20), 7 give 1 (21 > 20). A RoundNumber of 0
    // is taken as 1.
    const std::uint32_t stars = end.rounds * 3 <= rounds ? 3u : end.rounds * 3 <= rounds * 2 ? 2u : 1u;
    // A worse win does not lower the stored best, though the end message below shows the stars of
    // this battle.
    r.stars = std::max(r.stars, stars);
    // The gold goes through the one grant path in the battle's end transaction; a refused grant
    // (a purse at its limit) pays nothing and the end message names no gold.
    bool paid = row->GetGold == 0;
    if (!paid && road.grants != nullptr) {
      const std::vector<RewardItem> gold{RewardItem(eRewardItemType::eRTT_Gold, 0u, row->GetGold, 0u)};
      const auto why = road.grants->GrantRewards(role, gold, "npc battle", &session);
      if (why) ELOG_WARN("localserver: role {} wins NPC {} without its gold: {}", role, npcCfgId, *why);
      paid = !why;
    }
    // The level must be read before AddExp, since the later message needs both the old and the new
    // one. After a loss both stay empty and that message is skipped.
    before = ctx.roles.Level(role);
    now = ctx.roles.AddExp(role, row->GetExp, ctx.tables.Get<uint32_t, CharacterConfig>("Character"));
    if (end.finished != nullptr) {
      end.finished->set_starnumber(stars);
      end.finished->set_addexp(row->GetExp);
      end.finished->mutable_finishedrwd()->set_getexp(row->GetExp);
      end.finished->mutable_finishedrwd()->set_gold(paid ? row->GetGold : 0u);
    }
  }
  store.Put(role, npcCfgId, r, ctx.Today());
  const bool won = end.won;
  const std::uint32_t npc = npcCfgId;
  // Copies what it needs from the end record, which may be gone by then, but holds the session by
  // reference, so it must run while the session lives. Record is built when it runs and so
  // includes the row just stored.
  return [this, &session, won, npc, before, now] {
    if (now) SendRoleExpResult(ctx, session, before, *now);
    session.Send(MSG_NPC_FIGHTINFO_RES, Record(session.roleDbid, npc));
    if (won) {
      for (const auto& hook : onWon) hook(session, npc);
    }
  };
}

// Pays for battles without fighting them, and only for a difficulty already won with three stars.
// All checks come before the draws, and a refusal leaves the stored record as it was.
std::optional<std::string> ServerNpcFights::Sweep(Session& session, const pb::MSgNpcAutoFightReq& req) {
  const std::uint64_t role = session.roleDbid;
  const NpcFightConfig* row = Row(req.npccfgid(), req.diffcultytype());
  if (row == nullptr) return "no battle row of difficulty " + std::to_string(req.diffcultytype());
  NpcFightRecord r = store.Get(role, row->NpcId, row->Difficulty, ctx.Today());
  if (r.stars < kNpcFightThreeStars) return "not won with three stars";
  const std::uint32_t limit = DailyLimit(*row) + r.bought;
  std::uint32_t times = req.isten() ? 10u : 1u;
  // An elite NPC's ten-times sweep takes the attempts left.
  if (req.isten() && DailyLimit(*row) == kEliteDailyFights) times = limit > r.today ? limit - r.today : 0u;
  if (times == 0) return "no attempt left today";
  if (auto refusal = Refusal(role, *row, times)) return refusal;
  pb::MSgNpcAutoFightRes res;
  res.set_starnumber(r.stars);
  res.set_isten(req.isten());
  std::vector<RewardItem> grant;
  // A factor below 1 is raised to 1, so it can add to the reward but not cut it.
  const double factor = dropFactor ? std::max(1.0, static_cast<double>(dropFactor())) : 1.0;
  for (std::uint32_t i = 0; i < times; ++i) {
    // Added before the items are drawn, so the reply has one entry per sweep even when a sweep
    // drops nothing.
    pb::MsgFightFinishReward& rwd = *res.add_fightfinishrwd();
    for (const NpcFightSweepRwdCfg& item : row->SweepReward.sweepRwdInfoPtrList) {
      std::uint32_t n = item.mustNumber;
      if (ctx.random.Below(role, kNpcFightPercent) < item.odds) ++n;
      // The factor applies after the extra item and rounds down: 2 sure plus 1 drawn at 1.5 gives
      // floor(4.5) = 4. The cap comes before the cast because a double beyond the range of
      // uint32_t has no defined conversion.
      n = static_cast<std::uint32_t>(std::min<double>(std::floor(n * factor), UINT32_MAX));
      if (n == 0) continue;
      auto* out = rwd.add_rwditems();
      out->set_itemid(item.itemId);
      out->set_itemnumber(n);
      grant.emplace_back(eRewardItemType::eRTT_Item, item.itemId, n, 0u);
    }
  }
  r.today += times;
  {
    // Items and used attempts are committed together. A failed grant returns before Put and
    // Commit, so the attempts are not used up.
    ServerDb::Transaction tx(ctx.db);
    if (!grant.empty()) {
      if (road.grants == nullptr) return "the sweep reward has no grant path";
      if (auto why = road.grants->GrantRewards(role, grant, "npc battle sweep", &session)) return "the sweep reward could not be granted: " + *why;
    }
    store.Put(role, row->NpcId, r, ctx.Today());
    tx.Commit();
  }
  if (spendPower) spendPower(session, row->CostPower * times);
  session.Send(MSG_NPC_AUTOFIGHT_RES, res);
  session.Send(MSG_NPC_FIGHTINFO_RES, Record(role, row->NpcId));
  return std::nullopt;
}

// Sells one more attempt for today, on the normal difficulty only, and only once the allowed ones
// are used up.
std::optional<std::string> ServerNpcFights::Buy(Session& session, std::uint32_t npcCfgId) {
  const std::uint64_t role = session.roleDbid;
  const NpcFightConfig* row = Row(npcCfgId, kNpcFightNormal);
  if (row == nullptr) return "no normal battle row";
  NpcFightRecord r = store.Get(role, npcCfgId, kNpcFightNormal, ctx.Today());
  const std::uint32_t limit = DailyLimit(*row);
  if (r.today < limit + r.bought) return "attempts are left today";
  // The VIP cap applies to elite scenes, recognised by their daily limit, and only when the hook
  // is set. The length of the price list below limits all NPCs.
  if (limit == kEliteDailyFights && eliteBuyAllowance && r.bought >= eliteBuyAllowance(role)) return "the VIP allowance is used";
  if (r.bought >= row->BuyFightCntCostDiamond.size()) return "no purchase is left today";
  // The price depends on how many were bought today. With prices 10, 20 and 50, the second
  // purchase (bought = 1) costs 20, and a fourth is refused by the size check above.
  const std::uint32_t price = row->BuyFightCntCostDiamond[r.bought];
  ++r.bought;
  {
    ServerDb::Transaction tx(ctx.db);
    // The charge and the new count share one transaction; too few diamonds returns before Put, and
    // the raised count in the local record is dropped.
    if (!currency.Change(role, {{kNpcFightDiamond, -static_cast<std::int64_t>(price)}}, "npc battle attempt", &session)) {
      return "too few diamonds (" + std::to_string(price) + ")";
    }
    store.Put(role, npcCfgId, r, ctx.Today());
    tx.Commit();
  }
  pb::MsgNpcBuyFightCntRes res;
  res.set_npccfgid(npcCfgId);
  session.Send(MSG_NPC_BUYFIGHTCNT_RES, res);
  session.Send(MSG_NPC_FIGHTINFO_RES, Record(role, npcCfgId));
  return std::nullopt;
}

// An unknown map is still answered, with its id and an empty list.
void ServerNpcFights::MapNpcs(Session& session, std::uint32_t mapId) {
  const auto* map = ctx.tables.Get<uint32_t, WorldMapConfig>("worldmap").Find(mapId);
  pb::MsgNpcMapNpcRes res;
  res.set_mapid(mapId);
  if (map != nullptr) {
    for (const auto& [id, npc] : NpcFightNpcRows(ctx)) {
      const auto& scenes = (*map)->SceneId;
      if (std::find(scenes.begin(), scenes.end(), static_cast<std::uint32_t>(npc->SceneId)) == scenes.end()) continue;
      // Keeps NPCs that cannot be fought off the map list; the sums below then cover all
      // difficulties of the ones that can.
      if (Row(npc->ID, kNpcFightNormal) == nullptr) continue;
      std::uint32_t today = 0, stars = 0;
      for (const NpcFightRecord& r : store.List(session.roleDbid, npc->ID, ctx.Today())) {
        today += r.today;
        stars += r.stars;
      }
      pb::MsgNpcMapNpcInfo& info = *res.add_mapnpcinfo();
      info.set_npcid(npc->ID);
      info.set_todayfightcnt(today);
      info.set_starnumber(stars);
    }
  }
  session.Send(MSG_NPC_MAP_NPC_RES, res);
}

// The order matters: a radar or meeting music wins over a fight talk, so an NPC with both opens
// with the show.
std::uint32_t NpcFightOpenMode(const NpcPlaceConfig& npc) {
  if (npc.HasFightRadar || !npc.EyeMeetMusic.empty()) return kNpcFightOpenShow;
  return npc.HasFightTalk ? kNpcFightOpenTalk : kNpcFightOpenDirect;
}

// A level without a row allows no purchases.
std::uint32_t EliteNpcBuyAllowance(ServerContext& ctx, std::uint32_t vipLevel) {
  const auto* row = ctx.tables.Get<std::uint32_t, VipConfig>("Vip").Find(vipLevel);
  return row == nullptr ? 0u : (*row)->ResetEliteNpcCnt;
}

// Call once while the server is being set up. The context keeps the ServerNpcFights object, and
// the hooks and handlers below hold references to it. The returned reference lets the caller set
// hooks such as isSceneOpen.
ServerNpcFights& RegisterNpcFightFeature(ServerContext& ctx, WalkHooks& walk, ServerNpcs& npcs, ServerPets& pets,
                                         ServerItems& items, ServerCurrency& currency, BattleRoad& road) {
  ctx.tables.Declare<int32_t, SceneConfig>("scene/scene");
  ctx.tables.Declare<uint32_t, VipConfig>("Vip");
  ctx.tables.Declare<uint32_t, CharacterConfig>("Character");
  ctx.tables.Declare<uint32_t, NpcFightConfig>("scene/npcfight");
  ctx.tables.Declare<uint32_t, NpcPetConfig>("scene/npcpet");
  ctx.tables.Declare<uint32_t, NpcPlaceConfig>("scene/npc");
  ctx.tables.Declare<uint32_t, WorldMapConfig>("worldmap");
  ctx.tables.Declare<int32_t, SkillConfig>("Skill");
  NpcFightStore::AddMigrations(ctx.db);
  ServerNpcFights& fights = ctx.Keep<ServerNpcFights>(ctx, npcs, pets, items, currency, road);
  road.onNpcEnd[ServerNpcFights::kRoomType] = [&fights](Session& session, const NpcBattleEnd& end) {
    return fights.OnEnd(session, end);
  };
  // This hook is told of dropped battles of all room types, hence the check. Closing the open row
  // means a later end for it pays nothing.
  road.onNpcDropped.push_back([&fights](Session& session, std::uint32_t roomType, std::uint32_t npcCfgId) {
    if (roomType == ServerNpcFights::kRoomType) fights.Store().Close(session.roleDbid, npcCfgId);
  });
  ctx.onDayChange.push_back([&fights](std::int64_t day) { fights.Store().NewDay(day); });
  // Today's attempts and purchases forgotten, as a new day would (the stars stay): play files
  // that fight on every run of one server day start from it.
  // "stars": the normal row's stars set as a win would leave them, for play files that sweep.
  ctx.devCommands.Add("npcfight", "npcfight reset | npcfight stars <npc id> <0-3>", Needs::InWorld,
                      [&fights, &ctx](Session& session, const DevCommands::Args& args) {
    if (args.size() == 1 && args[0] == "reset") {
      fights.Store().ForgetToday(session.roleDbid, ctx.Today());
      return;
    }
    static const std::string kUsage = "npcfight reset | npcfight stars <npc id> <0-3>";
    if (args.size() != 3 || args[0] != "stars") throw DevCommandError(kUsage);
    const std::int64_t npc = DevCommands::Number(args, 1, kUsage);
    const std::int64_t stars = DevCommands::Number(args, 2, kUsage);
    // Checked while still signed, since a negative number would turn into a large one in the casts
    // below.
    if (npc < 0 || stars < 0 || stars > kNpcFightThreeStars) throw DevCommandError(kUsage);
    const NpcFightConfig* row = fights.Row(static_cast<std::uint32_t>(npc), kNpcFightNormal);
    if (row == nullptr) throw DevCommandError("NPC " + args[1] + " has no normal battle row");
    // Read first so that today's attempts and purchases survive when only the stars are changed.
    NpcFightRecord r = fights.Store().Get(session.roleDbid, row->NpcId, row->Difficulty, ctx.Today());
    r.stars = static_cast<std::uint32_t>(stars);
    fights.Store().Put(session.roleDbid, row->NpcId, r, ctx.Today());
    session.Send(MSG_NPC_FIGHTINFO_RES, fights.Record(session.roleDbid, row->NpcId));
  });
  // Two entry points need the push: logging in, where the scene comes from the session, and
  // walking into another scene, where the hook passes it.
  ctx.onEnterWorld.push_back([&fights](Session& session) { fights.PushFightStates(session, session.sceneId); });
  walk.onSceneEntered.push_back([&fights](Session& session, std::uint32_t scene) { fights.PushFightStates(session, scene); });
  // The talk command starts the normal difficulty. The client learns only that the command is not
  // offered; the reason goes to the log.
  npcs.commands[ServerNpcFights::kFightCommand] = [&fights](Session& session, const NpcPlaceConfig& npc, const pb::MsgNpcSelectCommandReq&) {
    if (auto refusal = fights.Start(session, npc.ID, kNpcFightNormal)) {
      RefuseNpcFight("battle", session.roleDbid, npc.ID, *refusal);
      return NpcRefusal::kNotOffered;
    }
    return NpcRefusal::kNone;
  };
  npcs.answerParam1[ServerNpcFights::kFightCommand] = [](const NpcPlaceConfig& npc) { return NpcFightOpenMode(npc); };
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgNpcFightStateReq>(L::Gate, MSG_NPC_FIGHT_STATE_REQ, Needs::InWorld,
                                               [&fights](Session& s, const pb::MsgNpcFightStateReq& r) { fights.FightState(s, r.npcid()); });
  ctx.handlers.Handle<pb::MsgNpcFightInfoReq>(L::Gate, MSG_NPC_FIGHTINFO_REQ, Needs::InWorld,
                                              [&fights](Session& s, const pb::MsgNpcFightInfoReq& r) {
                                                s.Send(MSG_NPC_FIGHTINFO_RES, fights.Record(s.roleDbid, r.npccfgid()));
                                              });
  // Names the NPC by table id with any difficulty, so it can be used away from the NPC's scene.
  // That is why the scene must be open to the role, a check skipped when the hook is not set.
  ctx.handlers.Handle<pb::MsgNpcFightReq>(L::Gate, MSG_NPC_FIGHT_REQ, Needs::InWorld, [&fights, &ctx](Session& s, const pb::MsgNpcFightReq& r) {
    std::optional<std::string> refusal;
    const auto* npc = ctx.tables.Get<uint32_t, NpcPlaceConfig>("scene/npc").Find(r.npccfgid());
    if (npc == nullptr) {
      refusal = "no such NPC";
    } else if (fights.isSceneOpen && !fights.isSceneOpen(s.roleDbid, static_cast<std::uint32_t>((*npc)->SceneId))) {
      refusal = "the NPC's map is not open";
    } else {
      refusal = fights.Start(s, r.npccfgid(), r.diffcultytype());
    }
    // On success nothing is sent from here.
    if (!refusal) return;
    RefuseNpcFight("battle", s.roleDbid, r.npccfgid(), *refusal);
    // The reply has no fields; no battle begins.
    s.Send(MSG_NPC_FIGHT_RES, pb::MsgNpcFightRes());
  });
  // A refused sweep is answered with no sweep in it and 0 stars, which opens no result window,
  // then the NPC's record as it stands (attempts, stars).
  ctx.handlers.Handle<pb::MSgNpcAutoFightReq>(L::Gate, MSG_NPC_AUTOFIGHT_REQ, Needs::InWorld, [&fights](Session& s, const pb::MSgNpcAutoFightReq& r) {
    if (auto refusal = fights.Sweep(s, r)) {
      RefuseNpcFight("sweep", s.roleDbid, r.npccfgid(), *refusal);
      pb::MSgNpcAutoFightRes res;
      res.set_starnumber(0);
      res.set_isten(r.isten());
      s.Send(MSG_NPC_AUTOFIGHT_RES, res);
      s.Send(MSG_NPC_FIGHTINFO_RES, fights.Record(s.roleDbid, r.npccfgid()));
    }
  });
  // The reply names the NPC asked: the screen asks its record again, which shows no attempt bought.
  ctx.handlers.Handle<pb::MsgNpcBuyFightCntReq>(L::Gate, MSG_NPC_BUYFIGHTCNT_REQ, Needs::InWorld,
                                                [&fights](Session& s, const pb::MsgNpcBuyFightCntReq& r) {
                                                  if (auto refusal = fights.Buy(s, r.npccfgid())) {
                                                    RefuseNpcFight("purchase", s.roleDbid, r.npccfgid(), *refusal);
                                                    pb::MsgNpcBuyFightCntRes res;
                                                    res.set_npccfgid(r.npccfgid());
                                                    s.Send(MSG_NPC_BUYFIGHTCNT_RES, res);
                                                  }
                                                });
  ctx.handlers.Handle<pb::MsgNpcMapNpcReq>(L::Gate, MSG_NPC_MAP_NPC_REQ, Needs::InWorld,
                                           [&fights](Session& s, const pb::MsgNpcMapNpcReq& r) { fights.MapNpcs(s, r.mapid()); });
  return fights;
}
