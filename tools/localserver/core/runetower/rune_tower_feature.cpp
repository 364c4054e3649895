/*
 * Takes a role through a tower layer one guard at a time, with its progress kept in database rows
 * and read afresh by each handler. Fight checks the request and writes the run, Continue opens the
 * battle with the next guard, OnEnd takes the result, and NextLayer must be called after a win
 * before Continue accepts the run again. The run's guard index, open guard and won flag decide
 * which of these calls is allowed. AutoFight skips the run and goes straight to Grant, which OnEnd
 * also uses for the last guard. RegisterRuneTowerFeature connects all of this to the messages, the
 * battle hooks and the day change.
 */
#include "tools/localserver/core/runetower/rune_tower_feature.h"

#include <algorithm>
#include <set>

#include "config/framework/reward_item.h"
#include "config/tables/rune_config.h"
#include "config/tables/rune_tower_config.h"
#include "config/tables/text_config.h"
#include "engine/log/log.h"
#include "proto/fight.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/npc/npc_pet_maker.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/rune/rune_feature.h"
#include "tools/localserver/core/walk/walk_feature.h"

namespace {

// Logs the refusal and hands the same text back, so a caller can refuse in a single return
// statement. A filled result means refused throughout this feature; std::nullopt means the call
// went through.
std::optional<std::string> Refuse(const char* what, std::uint64_t role, std::uint32_t id, const std::string& why) {
  LogRefusal(fmt::format("rune tower {} ({})", what, id), role, why);
  return why;
}

// Writes the team as text for one database column, keeping its order: the pairs (1, 0) and (1, 3)
// become "1:0,1:3", and an empty team becomes an empty string. SplitTeam reads this format back,
// so the two must change together.
std::string JoinTeam(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& team) {
  std::string out;
  for (const auto& [container, pos] : team) {
    if (!out.empty()) out += ',';
    out += std::to_string(container) + ":" + std::to_string(pos);
  }
  return out;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> SplitTeam(const std::string& text) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
  std::size_t from = 0;
  while (from < text.size()) {
    // Without another comma, find returns npos and min turns it into the text's length, so the
    // last pair is cut like the others. For "1:0,1:3" the cuts are 3 and 7; from then becomes 8,
    // past the length of 7, and the loop ends.
    const std::size_t cut = std::min(text.find(',', from), text.size());
    const std::string one = text.substr(from, cut - from);
    const std::size_t colon = one.find(':');
    if (colon != std::string::npos) {
      // std::stoul throws on text that is not a number, so the column must hold only what JoinTeam
      // writes. A piece without a colon is skipped.
      out.emplace_back(static_cast<std::uint32_t>(std::stoul(one.substr(0, colon))),
                       static_cast<std::uint32_t>(std::stoul(one.substr(colon + 1))));
    }
    from = cut + 1;
  }
  return out;
}

}  // namespace

void RuneTowerStore::AddMigrations(ServerDb& db) {
  // The primary keys carry rules the code relies on: one cleared layer per role and tower type,
  // one daily count per role and at most one run per role. The INSERT OR REPLACE statements below
  // overwrite the old row through these same keys.
  db.AddMigration("rune_tower", 1,
                  "CREATE TABLE IF NOT EXISTS rune_tower_layers ("
                  " role INTEGER NOT NULL, tower_type INTEGER NOT NULL, layer INTEGER NOT NULL, PRIMARY KEY (role, tower_type));"
                  "CREATE TABLE IF NOT EXISTS rune_tower_auto ("
                  " role INTEGER PRIMARY KEY, count INTEGER NOT NULL, day INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS rune_tower_runs ("
                  " role INTEGER PRIMARY KEY, tower INTEGER NOT NULL, good INTEGER NOT NULL, npc_index INTEGER NOT NULL,"
                  " fighting INTEGER NOT NULL, won INTEGER NOT NULL, team TEXT NOT NULL, from_scene INTEGER NOT NULL,"
                  " x REAL NOT NULL, y REAL NOT NULL, z REAL NOT NULL);");
}

std::uint32_t RuneTowerStore::Cleared(std::uint64_t role, std::uint32_t towerType) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT layer FROM rune_tower_layers WHERE role = ? AND tower_type = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(towerType));
  // Reading 0 for a missing row lets a new role start at layer 1, since Fight admits layers up to
  // the cleared one plus one.
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

// Overwrites whatever is stored without comparing, so a lower layer would take progress away.
// OnEnd calls it only when the layer is above the cleared one.
void RuneTowerStore::PutCleared(std::uint64_t role, std::uint32_t towerType, std::uint32_t layer) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "INSERT OR REPLACE INTO rune_tower_layers (role, tower_type, layer) VALUES (?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(towerType)).Bind(3, static_cast<std::int64_t>(layer));
  s.Run();
}

std::uint32_t RuneTowerStore::AutoToday(std::uint64_t role, std::int64_t today) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT count, day FROM rune_tower_auto WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  // The stored day must equal the asked one exactly, otherwise the count is ignored and the row
  // left as it is. Step has to come first, because it fetches the row that Int reads.
  if (!s.Step() || s.Int(1) != today) return 0;
  return static_cast<std::uint32_t>(s.Int(0));
}

void RuneTowerStore::PutAutoToday(std::uint64_t role, std::uint32_t count, std::int64_t today) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "INSERT OR REPLACE INTO rune_tower_auto (role, count, day) VALUES (?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(count)).Bind(3, today);
  s.Run();
}

void RuneTowerStore::NewDay(std::int64_t today) {
  auto lock = db.Lock();
  // There is no WHERE clause, so each existing row is reset and stamped with the new day. Roles
  // without a row need none, as AutoToday reads them as 0 too.
  ServerDb::Stmt s(db, "UPDATE rune_tower_auto SET count = 0, day = ?");
  s.Bind(1, today);
  s.Run();
}

// Loads the whole run, or nothing when the role has none. The column numbers count from 0 in the
// order of the SELECT list, so a column added in the middle shifts all the reads after it.
std::optional<RuneTowerRun> RuneTowerStore::Run(std::uint64_t role) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db,
                   "SELECT tower, good, npc_index, fighting, won, team, from_scene, x, y, z FROM rune_tower_runs WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  if (!s.Step()) return std::nullopt;
  RuneTowerRun run;
  run.towerId = static_cast<std::uint32_t>(s.Int(0));
  run.isGoodNpc = s.Int(1) != 0;
  run.npcIndex = static_cast<std::uint32_t>(s.Int(2));
  run.fighting = static_cast<std::uint32_t>(s.Int(3));
  run.won = s.Int(4) != 0;
  run.team = SplitTeam(s.Text(5));
  run.fromScene = static_cast<std::uint32_t>(s.Int(6));
  run.fromPos = {static_cast<float>(s.Real(7)), static_cast<float>(s.Real(8)), static_cast<float>(s.Real(9))};
  return run;
}

// Replaces the role's whole row, so callers read the run, change the copy and write it back
// complete. A change to the copy is lost unless PutRun follows.
void RuneTowerStore::PutRun(std::uint64_t role, const RuneTowerRun& run) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db,
                   "INSERT OR REPLACE INTO rune_tower_runs (role, tower, good, npc_index, fighting, won, team, from_scene, x, y, z)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  // Bind positions count from 1 and follow the column list of the INSERT, one ahead of the read
  // positions in Run because the role comes first. Flags are stored as 1 or 0 and read back as
  // "not 0".
  s.Bind(1, static_cast<std::int64_t>(role))
      .Bind(2, static_cast<std::int64_t>(run.towerId))
      .Bind(3, static_cast<std::int64_t>(run.isGoodNpc ? 1 : 0))
      .Bind(4, static_cast<std::int64_t>(run.npcIndex))
      .Bind(5, static_cast<std::int64_t>(run.fighting))
      .Bind(6, static_cast<std::int64_t>(run.won ? 1 : 0))
      .Bind(7, JoinTeam(run.team))
      .Bind(8, static_cast<std::int64_t>(run.fromScene))
      .Bind(9, static_cast<double>(run.fromPos.x))
      .Bind(10, static_cast<double>(run.fromPos.y))
      .Bind(11, static_cast<double>(run.fromPos.z));
  s.Run();
}

void RuneTowerStore::ClearRun(std::uint64_t role) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "DELETE FROM rune_tower_runs WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  s.Run();
}

// Gives a pointer into the loaded table, which keeps ownership, or nullptr for an unknown layer
// ID. Callers must test it, also for a run already stored, since its row may no longer be in the
// table.
const RuneTowerConfig* ServerRuneTower::Row(std::uint32_t towerId) {
  const auto* row = ctx.tables.Get<uint32_t, RuneTowerConfig>("runetower/runetower").Find(towerId);
  return row != nullptr ? row->get() : nullptr;
}

std::uint32_t ServerRuneTower::DayAutoFights() {
  const auto* row = ctx.tables.Get<std::string, ConstValueConfig>("ConstValue").Find(std::string("RuneTowerDayAutoFightCnt"));
  const std::uint32_t value = row != nullptr ? (*row)->GetUIntValue() : 0u;
  // A missing row and a row holding 0 are treated alike: both give the default of 3. The table
  // therefore cannot switch the daily fights off with a 0.
  return value > 0 ? value : kDefaultDayAutoFights;
}

// Guards belong to a layer by tower type and layer number, not by the layer row's ID. One guard
// that is not an alternative is enough to make the line-up regular.
bool ServerRuneTower::HasRegularLineUp(const RuneTowerConfig& row) {
  for (const auto& [id, npc] : ctx.tables.Get<uint32_t, RuneTowerNpcConfig>("runetower/runetowernpc")) {
    if (npc->TowerType == row.Type && npc->TowerLayer == row.Layer && !npc->IsAlternative) return true;
  }
  return false;
}

std::vector<std::uint32_t> ServerRuneTower::LineUp(const RuneTowerConfig& row, bool isGoodNpc) {
  std::vector<std::uint32_t> ids;
  for (const auto& [id, npc] : ctx.tables.Get<uint32_t, RuneTowerNpcConfig>("runetower/runetowernpc")) {
    if (npc->TowerType == row.Type && npc->TowerLayer == row.Layer && npc->IsAlternative == isGoodNpc) ids.push_back(npc->ID);
  }
  // The run stores only an index into this list, so each call must return the same order. Sorting
  // by ID ensures that whatever order the table is walked in: guards 12, 10 and 11 become 10, 11,
  // 12, and index 1 means guard 11 each time.
  std::sort(ids.begin(), ids.end());
  return ids;
}

void ServerRuneTower::PushBase(Session& session) {
  const std::uint64_t role = session.roleDbid;
  pb::MsgRuneTowerBaseInfoSync sync;
  sync.set_todayautofightcnt(store.AutoToday(role, ctx.Today()));
  // Every tower the table has, cleared or not, so the client never guesses a layer open.
  std::set<std::uint32_t> types;
  // Several rows share a type, one for each layer; the set keeps each type once and in ascending
  // order.
  for (const auto& [id, row] : ctx.tables.Get<uint32_t, RuneTowerConfig>("runetower/runetower")) types.insert(row->Type);
  for (const std::uint32_t type : types) {
    pb::MsgRuneTowerTypeInfo* info = sync.add_towertypeinfo();
    info->set_towertype(type);
    info->set_maxlayer(store.Cleared(role, type));
  }
  session.Send(MSG_RUNETOWER_BASE_INFO_SYNC, sync);
}

// Lists the layers of one tower type by ascending ID. A type with no rows is still answered, with
// an empty list.
void ServerRuneTower::TowerInfo(Session& session, std::uint32_t towerType) {
  std::vector<const RuneTowerConfig*> rows;
  for (const auto& [id, row] : ctx.tables.Get<uint32_t, RuneTowerConfig>("runetower/runetower")) {
    if (row->Type == towerType) rows.push_back(row.get());
  }
  std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->ID < b->ID; });
  pb::MsgRuneTowerTowerInfoRes res;
  res.set_towertype(towerType);
  for (const RuneTowerConfig* row : rows) {
    pb::MsgRuneTowerLayerInfo* layer = res.add_towerlayerinfo();
    layer->set_towerid(row->ID);
    // The same test sets isGoodNpc in Fight, so the layer list announces exactly the layers whose
    // run uses the alternative guards. Change both together.
    layer->set_isruneupodds(!HasRegularLineUp(*row) && !LineUp(*row, true).empty());
    layer->set_isitemupodds(false);
  }
  session.Send(MSG_RUNETOWER_TOWER_INFO_RES, res);
}

// The rule is found by the row's RuneType, not by its tower Type. A tower counts as open when it
// has no rule, when Param1 is 0 or less, or when OpenLimit is neither 1 nor 2. The early return
// also means the casts of Param1 below see only positive values.
std::optional<std::string> ServerRuneTower::OpenRefusal(std::uint64_t role, const RuneTowerConfig& row) {
  const auto* found = ctx.tables.Get<uint32_t, RuneTowerOpenConfig>("runetower/runetoweropen").Find(row.RuneType);
  const RuneTowerOpenConfig* open = found != nullptr ? found->get() : nullptr;
  if (open == nullptr || open->Param1 <= 0) return std::nullopt;
  if (open->OpenLimit == 1) {
    // While no quest hook is set, a tower with a quest rule stays closed.
    if (!isQuestOver || !isQuestOver(role, static_cast<std::uint32_t>(open->Param1))) return "the tower's quest is not finished";
  } else if (open->OpenLimit == 2) {
    const auto level = ctx.roles.Level(role);
    // A role whose level cannot be found is refused as well. With Param1 at 30, level 29 is
    // refused and level 30 passes.
    if (!level || level->first < static_cast<std::uint32_t>(open->Param1)) return "the role's level is below the tower's";
  }
  return std::nullopt;
}

// Checks the positions in the order sent and stops at the first bad one. The pairs accepted before
// it are already in out, so a caller must pass an empty list and drop it on a refusal.
std::optional<std::string> ServerRuneTower::TeamRefusal(std::uint64_t role, const google::protobuf::RepeatedPtrField<pb::MsgPetPosInfo>& pos,
                                                        std::vector<std::pair<std::uint32_t, std::uint32_t>>& out) {
  if (pos.empty()) return "no pet in the team";
  if (pos.size() > static_cast<int>(PetStore::kTeamSize)) return "more than six pets";
  std::set<std::pair<std::uint32_t, std::uint32_t>> seen;
  for (const pb::MsgPetPosInfo& p : pos) {
    const std::pair<std::uint32_t, std::uint32_t> at{p.container(), p.posindex()};
    // insert reports false for a pair already in the set. Without this check, naming 1:2 twice
    // would bring the same pet into battle twice.
    if (!seen.insert(at).second) return "a position named twice";
    const auto pet = pets.Store().At(role, at.first, at.second);
    if (!pet) return "no pet of the role at " + std::to_string(at.first) + ":" + std::to_string(at.second);
    if (pet->info.isegg()) return "an egg cannot fight";
    out.push_back(at);
  }
  return std::nullopt;
}

// Starts a run. All checks come before PutRun, so a refusal leaves the database and the role's
// place untouched. No battle opens here; the first guard waits for Continue.
std::optional<std::string> ServerRuneTower::Fight(Session& session, const pb::MsgRuneTowerFightReq& req) {
  const std::uint64_t role = session.roleDbid;
  const std::uint32_t id = req.runetowerid();
  const RuneTowerConfig* row = Row(id);
  if (row == nullptr) return Refuse("run", role, id, "no such layer");
  if (store.Run(role)) return Refuse("run", role, id, "a run is under way");
  if (auto why = OpenRefusal(role, *row)) return Refuse("run", role, id, *why);
  const std::uint32_t cleared = store.Cleared(role, row->Type);
  // With layer 4 cleared, layer 5 passes and layer 6 is refused. Layers 1 to 4 pass as repeats and
  // must also have a daily fight left, which the check below tests.
  if (row->Layer > cleared + 1) return Refuse("run", role, id, "the layer below is not cleared");
  // A run ends in a grant of a rune: no room for it, no run.
  if (runes.Store().List(role).size() >= ServerRunes::kMaxBagNumber) return Refuse("run", role, id, "the rune bag is full");
  // The fight is only tested here, not spent. OnEnd tests it again and counts it once the last
  // guard is beaten, so a lost or cancelled repeat costs nothing.
  if (row->Layer <= cleared && store.AutoToday(role, ctx.Today()) >= DayAutoFights()) {
    return Refuse("run", role, id, "the layer is cleared and no fight of it is left today");
  }
  RuneTowerRun run;
  if (auto why = TeamRefusal(role, req.petposinfo(), run.team)) return Refuse("run", role, id, *why);
  if (!walk.moveRole) return Refuse("run", role, id, "no walk feature");
  const auto at = ctx.roles.FindByDbid(role);
  if (!at) return Refuse("run", role, id, "the role has no position");
  run.towerId = id;
  run.isGoodNpc = !HasRegularLineUp(*row) && !LineUp(*row, true).empty();
  // The scene and position are taken before moveRole below, because MoveBack needs the place the
  // role came from.
  run.fromScene = session.sceneId;
  run.fromPos = {at->x, at->y, at->z};
  store.PutRun(role, run);
  ELOG_INFO("localserver: role {} starts rune tower layer {}", role, id);
  pb::MsgRuneTowerFightRes res;
  res.set_runetowerid(id);
  res.set_isgoodnpc(run.isGoodNpc);
  session.Send(MSG_RUNETOWER_FIGHT_RES, res);
  walk.moveRole(session, kTowerScene, kEntryPosition);
  return std::nullopt;
}

void ServerRuneTower::SendContinue(Session& session, std::uint32_t npcIndex, bool isCancel) {
  pb::MsgRuneTowerContinueFightRes res;
  res.set_npcindex(npcIndex);
  res.set_iscancel(isCancel);
  session.Send(MSG_RUNETOWER_CONTINUE_FIGHT_RES, res);
}

void ServerRuneTower::MoveBack(Session& session, const RuneTowerRun& run) {
  if (!walk.moveRole) return;
  // A run started with no scene, or from inside the tower scene, has no outside place to return
  // to. The role then goes to the server's configured start point.
  if (run.fromScene != 0 && run.fromScene != static_cast<std::uint32_t>(kTowerScene)) {
    return walk.moveRole(session, run.fromScene, run.fromPos);
  }
  walk.moveRole(session, ctx.options.startSceneId, {ctx.options.startX, ctx.options.startY, ctx.options.startZ});
}

// Opens the battle with the next guard or, with isCancel, ends the run. The order of the tests
// matters: an open battle blocks even a cancel, while a cancel works before the line-up and won
// tests, so a run with no guard left or an unanswered win can still be left.
std::optional<std::string> ServerRuneTower::Continue(Session& session, bool isCancel) {
  const std::uint64_t role = session.roleDbid;
  auto run = store.Run(role);
  // A refusal tells the run as it stands: its guard index, or cancelled when there is none.
  const auto refuse = [&](const char* why) {
    SendContinue(session, run ? run->npcIndex : 0u, !run);
    return Refuse("continue", role, run ? run->towerId : 0u, why);
  };
  if (!run) return refuse("no run under way");
  if (run->fighting != 0) return refuse("a battle is under way");
  if (isCancel) {
    store.ClearRun(role);
    ELOG_INFO("localserver: role {} leaves rune tower layer {}", role, run->towerId);
    SendContinue(session, run->npcIndex, true);
    MoveBack(session, *run);
    return std::nullopt;
  }
  const RuneTowerConfig* row = Row(run->towerId);
  // If the layer's row is gone, the line-up is empty and any index is past its end, so the request
  // is refused instead of reading outside the list.
  const std::vector<std::uint32_t> line = row != nullptr ? LineUp(*row, run->isGoodNpc) : std::vector<std::uint32_t>{};
  if (run->npcIndex >= line.size()) return refuse("no guard left");
  // The won flag is cleared only by NextLayer, so the next battle cannot open until the client has
  // asked for the next guard.
  if (run->won) return refuse("the next guard is not asked for yet");
  const std::uint32_t npc = line[run->npcIndex];
  NpcBattle battle;
  battle.roomType = kRoomType;
  battle.npcCfgId = 0;
  for (const auto& [container, pos] : run->team) {
    // The run keeps positions, not pets, so the team is looked up again for each guard. A slot
    // emptied since the start, or now holding an egg, is left out: a team of 1:0 and 1:1 with 1:1
    // empty goes on with one pet.
    const auto pet = pets.Store().At(role, container, pos);
    if (pet && !pet->info.isegg()) battle.team.push_back(pet->info);
  }
  std::vector<const RuneTowerNpcPetConfig*> rows;
  for (const auto& [id, petRow] : ctx.tables.Get<uint32_t, RuneTowerNpcPetConfig>("runetower/runetowernpcpet")) {
    if (petRow->RuneTowerNpcId == npc) rows.push_back(petRow.get());
  }
  std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->ID < b->ID; });
  for (const RuneTowerNpcPetConfig* petRow : rows) {
    // A pet that cannot be built is left out and the others still fight. The guard is refused
    // below only if none remains.
    if (auto pet = MakeNpcPet(ctx, pets, role, petRow->NpcPetFightInfoCfg)) battle.npcPets.push_back(std::move(*pet));
  }
  std::optional<std::string> why;
  if (battle.team.empty()) why = "the team's pets are gone";
  if (!why && battle.npcPets.empty()) why = "guard " + std::to_string(npc) + " has no battle pets";
  if (!why && !road.startNpc) why = "no referee";
  // The referee is asked last, and only when no earlier reason was found, so it gets a battle with
  // at least one pet on each side.
  if (!why) why = road.startNpc(session, battle);
  if (why) {
    // The client waits on this run: it ends, so neither side is left waiting.
    Refuse("battle", role, npc, *why);
    store.ClearRun(role);
    SendContinue(session, run->npcIndex, true);
    MoveBack(session, *run);
    return why;
  }
  // The guard's ID marks the battle as open, so ID 0 must stay free to mean none. The index moves
  // on at the start of the battle, not at its end: with three guards, the first battle stores
  // index 1, and OnEnd compares that 1 with the line-up's size.
  run->fighting = npc;
  ++run->npcIndex;
  store.PutRun(role, *run);
  ELOG_INFO("localserver: role {} fights rune tower guard {}", role, npc);
  SendContinue(session, run->npcIndex, false);
  return std::nullopt;
}

std::optional<std::string> ServerRuneTower::NextLayer(Session& session) {
  const std::uint64_t role = session.roleDbid;
  auto run = store.Run(role);
  if (!run) return Refuse("next guard", role, 0, "no run under way");
  if (!run->won) return Refuse("next guard", role, run->towerId, "the last guard is not beaten");
  // Only the flag changes, as Continue has already moved the index to the next guard.
  run->won = false;
  store.PutRun(role, *run);
  session.Send(MSG_RUNETOWER_FIGHT_NEXT_LAYER_RES, pb::MsgRuneTowerFightNextLayerRes());
  return std::nullopt;
}

// Builds two records side by side: list is what gets granted, filled is what the client is shown.
// The caller's rwd is written only at the very end, so a refusal leaves it as it was.
std::optional<std::string> ServerRuneTower::Grant(Session& session, const RuneTowerConfig& row, pb::MsgFightFinishReward& rwd) {
  const std::uint64_t role = session.roleDbid;
  std::vector<RewardItem> list;
  pb::MsgFightFinishReward filled;
  // Item IDs and amounts are paired by position, and the shorter list sets the limit: three IDs
  // with two amounts give two items. A pair with a 0 on either side is an empty slot.
  for (std::size_t i = 0; i < std::min(row.DropItemID.size(), row.ItemNumber.size()); ++i) {
    if (row.DropItemID[i] == 0 || row.ItemNumber[i] == 0) continue;
    list.emplace_back(eRewardItemType::eRTT_Item, row.DropItemID[i], row.ItemNumber[i], 0u);
    pb::MsgFightFinishRewardItem* item = filled.add_rwditems();
    item->set_itemid(row.DropItemID[i]);
    item->set_itemnumber(row.ItemNumber[i]);
  }
  // A rune of the row's set, one of its stars and rarities: drawn from the fitting rune rows.
  std::vector<std::uint32_t> fitting;
  for (const auto& [id, rune] : ctx.tables.Get<uint32_t, RuneConfig>("Rune")) {
    if (static_cast<std::uint32_t>(rune->Type) != row.RuneType) continue;
    // An empty star list allows all stars, and an empty rarity list below allows all rarities. If
    // no rune fits in the end, only the items are granted.
    if (!row.RuneStar.empty() && std::find(row.RuneStar.begin(), row.RuneStar.end(), rune->RuneStar) == row.RuneStar.end()) continue;
    if (!row.RuneRarity.empty() && std::find(row.RuneRarity.begin(), row.RuneRarity.end(), rune->RareLevel) == row.RuneRarity.end()) {
      continue;
    }
    fitting.push_back(id);
  }
  std::set<std::uint32_t> held;
  // Notes the bag before the grant, so that the new rune can be told apart by its index
  // afterwards.
  for (const pb::MsgRuneBagData& entry : runes.Store().List(role)) held.insert(entry.index());
  if (!fitting.empty()) {
    // The draw picks a place in this list, so the list needs a fixed order for the same draw to
    // mean the same rune.
    std::sort(fitting.begin(), fitting.end());
    // Chosen without drawing from the role's sequence, keyed by the layer and the runes held, so a
    // tower reward leaves the lottery's and the other features' draws as they were.
    constexpr std::uint64_t kTowerRuneKey = 0x52544F5700000000ull;
    // The held count fills the low 20 bits and the layer ID starts at bit 20, above it. For ID 7
    // with 15 runes held, the low part is 0x700000 | 0xF = 0x70000F. IDs below 4096 stay clear of
    // the constant's upper 32 bits.
    const std::uint64_t key = kTowerRuneKey | (static_cast<std::uint64_t>(row.ID) << 20) | held.size();
    list.emplace_back(eRewardItemType::eRTT_RuneId, fitting[ctx.random.BelowAt(role, key, fitting.size())], 1u, 0u);
  }
  if (auto why = grants.GrantRewards(role, list, "rune tower", &session)) return why;
  for (const pb::MsgRuneBagData& entry : runes.Store().List(role)) {
    // An index not held before belongs to the rune just granted, and its data goes into the
    // client's record.
    if (!held.contains(entry.index())) *filled.mutable_runedata() = entry.runedata();
  }
  rwd = std::move(filled);
  return std::nullopt;
}

// Settles a finished battle in the database at once and returns the messages and the move as a
// function for the caller to run later. That function holds copies of the result and the run,
// since the locals are gone by then, but only a reference to the session, which must still exist
// when it runs. An empty function means the role had no tower battle open.
std::function<void()> ServerRuneTower::OnEnd(Session& session, const NpcBattleEnd& end) {
  const std::uint64_t role = session.roleDbid;
  auto run = store.Run(role);
  if (!run || run->fighting == 0) return {};
  const std::uint32_t npc = run->fighting;
  // Changes only the copy in memory. Each way out below then either stores the run or deletes it,
  // so no run stays marked as fighting.
  run->fighting = 0;
  StoreNpcBattleHp(pets, role, end);
  pb::MSgRuneTowerFightResultSync result;
  result.set_iswin(end.won);
  result.set_npccfgid(npc);
  const RuneTowerConfig* row = Row(run->towerId);
  const std::size_t lineSize = row != nullptr ? LineUp(*row, run->isGoodNpc).size() : 0u;
  if (!end.won || row == nullptr) {
    store.ClearRun(role);
    ELOG_INFO("localserver: role {} loses to rune tower guard {}", role, npc);
    const RuneTowerRun kept = *run;
    // The client ends the run when the defeat talk is over; its scene change waits for that talk.
    return [this, &session, result, kept] {
      session.Send(MSG_RUNETOWER_FIGHTRESULT_SYNC, result);
      MoveBack(session, kept);
    };
  }
  // The index already counts the guard just fought. With three guards, beating the second gives 2
  // < 3 and the run waits for NextLayer; beating the third gives 3 < 3, which is false, and the
  // layer is finished.
  if (run->npcIndex < lineSize) {
    run->won = true;
    store.PutRun(role, *run);
    return [&session, result] { session.Send(MSG_RUNETOWER_FIGHTRESULT_SYNC, result); };
  }
  // The last guard: the layer is cleared and its rewards granted in the referee's transaction, or
  // neither. A layer cleared before pays as a sweep, one of the day's fights.
  pb::MsgFightFinishReward rwd;
  // Must be read before PutCleared below, which would make a first clear look like a repeat.
  const bool repeat = row->Layer <= store.Cleared(role, row->Type);
  const std::uint32_t used = store.AutoToday(role, ctx.Today());
  std::optional<std::string> refused;
  // Tested again because AutoFight does not look at the run and may have used up the day's fights
  // since this run began.
  if (repeat && used >= DayAutoFights()) refused = "no fight of the cleared layer is left today";
  {
    // The grant and the count or layer are committed together. On a refusal Commit is not reached
    // and neither is kept. The block closes the transaction before the run is cleared, so the run
    // ends either way.
    ServerDb::Transaction tx(ctx.db);
    if (!refused) refused = Grant(session, *row, rwd);
    if (!refused) {
      if (repeat) store.PutAutoToday(role, used + 1, ctx.Today());
      else store.PutCleared(role, row->Type, row->Layer);
      tx.Commit();
    }
  }
  if (refused) {
    // The client's win talk ends the run; the tower state it gets next shows the layer as it was.
    Refuse("rewards", role, run->towerId, *refused);
    rwd.Clear();
  }
  store.ClearRun(role);
  // The battle's closing message may be absent. If present, it carries the rewards, or an empty
  // record after a refusal.
  if (end.finished != nullptr) *end.finished->mutable_finishedrwd() = rwd;
  if (!refused) ELOG_INFO("localserver: role {} clears rune tower layer {}", role, run->towerId);
  const RuneTowerRun kept = *run;
  const std::uint32_t layer = row->Layer;
  return [this, &session, result, kept, layer] {
    session.Send(MSG_RUNETOWER_FIGHTRESULT_SYNC, result);
    PushBase(session);
    MoveBack(session, kept);
    for (const auto& hook : onLayerCleared) hook(session, layer);
  };
}

// Ends the run of a role whose battle was dropped, with no reward, message or move. A run between
// two battles is left alone.
void ServerRuneTower::OnDropped(std::uint64_t role) {
  auto run = store.Run(role);
  if (!run || run->fighting == 0) return;
  store.ClearRun(role);
}

// Pays for a cleared layer without a battle or a stored run. The team is still checked, so the
// request must name valid pets, but the positions are not used after that.
std::optional<std::string> ServerRuneTower::AutoFight(Session& session, const pb::MsgRuneTowerAutoFightReq& req) {
  const std::uint64_t role = session.roleDbid;
  const std::uint32_t id = req.runetowerid();
  const RuneTowerConfig* row = Row(id);
  if (row == nullptr) return Refuse("automatic fight", role, id, "no such layer");
  if (row->Layer > store.Cleared(role, row->Type)) return Refuse("automatic fight", role, id, "the layer is not cleared");
  const std::uint32_t used = store.AutoToday(role, ctx.Today());
  if (used >= DayAutoFights()) return Refuse("automatic fight", role, id, "no automatic fight left today");
  std::vector<std::pair<std::uint32_t, std::uint32_t>> team;
  if (auto why = TeamRefusal(role, req.petposinfo(), team)) return Refuse("automatic fight", role, id, *why);
  pb::MsgRuneTowerAutoFightRes res;
  res.set_runetowerid(id);
  {
    ServerDb::Transaction tx(ctx.db);
    // Grant writes straight into the reply. On a refusal the function returns before Commit and
    // before Send, so neither the grant nor this reply goes out.
    if (auto why = Grant(session, *row, *res.mutable_fightfinishrwd())) return Refuse("automatic fight", role, id, *why);
    store.PutAutoToday(role, used + 1, ctx.Today());
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} sweeps rune tower layer {}", role, id);
  session.Send(MSG_RUNETOWER_AUTO_FIGHT_RES, res);
  PushBase(session);
  return std::nullopt;
}

void ServerRuneTower::EnterWorld(Session& session) {
  PushBase(session);
  // A run the client lost with its connection cannot go on: the role leaves the tower.
  const auto run = store.Run(session.roleDbid);
  if (!run || run->fighting != 0) return;
  store.ClearRun(session.roleDbid);
  // The row is already deleted, but the copy in run still holds the place to return to. A role
  // standing in another scene stays where it is.
  if (session.sceneId == static_cast<std::uint32_t>(kTowerScene)) MoveBack(session, *run);
}

// Declares the tables and migrations the feature reads, then connects it. The lambdas hold a
// reference to the tower, so it must live as long as the hooks and handlers do; ctx.Keep holds it
// for that. The caller can set isQuestOver and onLayerCleared through the returned reference.
ServerRuneTower& RegisterRuneTowerFeature(ServerContext& ctx, WalkHooks& walk, ServerPets& pets, ServerRunes& runes,
                                          BattleRoad& road, RewardGrants& grants) {
  ctx.tables.Declare<std::string, ConstValueConfig>("ConstValue");
  ctx.tables.Declare<uint32_t, RuneConfig>("Rune");
  ctx.tables.Declare<uint32_t, RuneTowerConfig>("runetower/runetower");
  ctx.tables.Declare<uint32_t, RuneTowerNpcConfig>("runetower/runetowernpc");
  ctx.tables.Declare<uint32_t, RuneTowerNpcPetConfig>("runetower/runetowernpcpet");
  ctx.tables.Declare<uint32_t, RuneTowerOpenConfig>("runetower/runetoweropen");
  RuneTowerStore::AddMigrations(ctx.db);
  ServerRuneTower& tower = ctx.Keep<ServerRuneTower>(ctx, walk, pets, runes, road, grants);
  ctx.onEnterWorld.push_back([&tower](Session& session) { tower.EnterWorld(session); });
  ctx.onDayChange.push_back([&tower](std::int64_t day) { tower.Store().NewDay(day); });
  // The end hook is stored under the tower's room type, while the drop hooks are a plain list, so
  // the drop hook has to test the room type itself.
  road.onNpcEnd[ServerRuneTower::kRoomType] = [&tower](Session& session, const NpcBattleEnd& end) { return tower.OnEnd(session, end); };
  road.onNpcDropped.push_back([&tower](Session& session, std::uint32_t roomType, std::uint32_t) {
    if (roomType == ServerRuneTower::kRoomType) tower.OnDropped(session.roleDbid);
  });
  // A play file's set-up: today's fights of cleared layers used so far.
  ctx.devCommands.Add("tower", "tower fights <used today>", Needs::InWorld, [&tower, &ctx](Session& session, const DevCommands::Args& args) {
    const std::string usage = "tower fights <used today>";
    if (args.size() != 2 || args[0] != "fights") throw DevCommandError(usage);
    const auto used = DevCommands::Number(args, 1, usage);
    // Tested before the cast below, which would turn -1 into 4294967295 fights used.
    if (used < 0) throw DevCommandError(usage);
    // The count is stored with today's date, so it lapses with the day. With the default
    // allowance, "tower fights 3" leaves no fight.
    tower.Store().PutAutoToday(session.roleDbid, static_cast<std::uint32_t>(used), ctx.Today());
    tower.PushBase(session);
  });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgRuneTowerTowerInfoReq>(L::Gate, MSG_RUNETOWER_TOWER_INFO_REQ, Needs::InWorld,
                                                    [&tower](Session& s, const pb::MsgRuneTowerTowerInfoReq& r) { tower.TowerInfo(s, r.towertype()); });
  ctx.handlers.Handle<pb::MsgRuneTowerFightReq>(L::Gate, MSG_RUNETOWER_FIGHT_REQ, Needs::InWorld,
                                                [&tower](Session& s, const pb::MsgRuneTowerFightReq& r) {
                                                  // An empty result means the run started and Fight
                                                  // has already replied. Only a refusal goes on to the
                                                  // answer below.
                                                  if (!tower.Fight(s, r)) return;
                                                  // The answer to a refused start: layer 0, no run, then the
                                                  // state it was refused in.
                                                  pb::MsgRuneTowerFightRes res;
                                                  res.set_runetowerid(0);
                                                  res.set_isgoodnpc(false);
                                                  s.Send(MSG_RUNETOWER_FIGHT_RES, res);
                                                  tower.PushBase(s);
                                                });
  ctx.handlers.Handle<pb::MsgRuneTowerContinueFightReq>(
      L::Gate, MSG_RUNETOWER_CONTINUE_FIGHT_REQ, Needs::InWorld,
      [&tower](Session& s, const pb::MsgRuneTowerContinueFightReq& r) { (void)tower.Continue(s, r.iscancel()); });
  ctx.handlers.Handle<pb::MsgRuneTowerFightNextLayerReq>(L::Gate, MSG_RUNETOWER_FIGHT_NEXT_LAYER_REQ, Needs::InWorld,
                                                         [&tower](Session& s, const pb::MsgRuneTowerFightNextLayerReq&) {
                                                           // Refused, the client's next guard is the one the run
                                                           // fights next (or none without a run): the bare reply.
                                                           if (tower.NextLayer(s)) {
                                                             s.Send(MSG_RUNETOWER_FIGHT_NEXT_LAYER_RES, pb::MsgRuneTowerFightNextLayerRes());
                                                           }
                                                         });
  ctx.handlers.Handle<pb::MsgRuneTowerAutoFightReq>(L::Gate, MSG_RUNETOWER_AUTO_FIGHT_REQ, Needs::InWorld,
                                                    [&tower](Session& s, const pb::MsgRuneTowerAutoFightReq& r) {
                                                      if (!tower.AutoFight(s, r)) return;
                                                      // Layer 0 and nothing won: no reward screen.
                                                      pb::MsgRuneTowerAutoFightRes res;
                                                      res.set_runetowerid(0);
                                                      // Called for its effect alone: it makes the reward
                                                      // record present in the message, though empty.
                                                      res.mutable_fightfinishrwd();
                                                      s.Send(MSG_RUNETOWER_AUTO_FIGHT_RES, res);
                                                      tower.PushBase(s);
                                                    });
  return tower;
}
