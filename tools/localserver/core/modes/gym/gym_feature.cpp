/*
 * Runs the gyms: a role pays to enter, beats groups of NPCs in order and then a boss, and gets
 * stars and rewards. GymStore keeps a record per role and gym and one run per role, and ServerGyms
 * reads them again on each call, so the database carries the state between requests. FightNpc
 * marks the run with the NPC being fought, and the battle comes back through the road's hooks to
 * OnEnd or OnDropped, which clear the mark. Registration wraps the NPC handlers already in place,
 * so battles that are not a gym's pass through to them.
 */
#include "tools/localserver/core/modes/gym/gym_feature.h"

#include <algorithm>

#include "config/framework/reward_item.h"
#include "config/tables/character_config.h"
#include "config/tables/gym_config.h"
#include "config/tables/scene_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/npc/npc_feature.h"
#include "tools/localserver/core/npc/npc_fight_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/role/role_feature.h"
#include "tools/localserver/core/walk/walk_feature.h"
#include "tools/localserver/core/server/id_list.h"

namespace {

using GymTable = ConfigTable<uint32_t, GymConfig>;

const GymTable* Gyms(ServerContext& ctx) { return ctx.tables.TryGet<uint32_t, GymConfig>("gym", "gyms"); }

// Gives back false so that a check can log and leave in one statement. It sends nothing: the
// client's answer comes from Refuse, which the request handlers call on false.
bool RefuseGym(const char* what, std::uint64_t role, std::uint32_t gym, const std::string& why) {
  LogRefusal(fmt::format("gym {} at gym {}", what, gym), role, why);
  return false;
}

// Three stars within the row's pass minutes, two within twice that, else one.
std::uint32_t Stars(const GymConfig& row, std::uint32_t seconds) {
  // Widened to 64 bits before the multiplication so that large minutes cannot overflow. With
  // PassMinutes 5 the limit is 300: 300 seconds give three stars, 301 to 600 give two, 601 gives
  // one.
  const std::uint64_t limit = std::uint64_t{row.PassMinutes} * 60;
  if (seconds <= limit) return 3;
  if (seconds <= limit * 2) return 2;
  return 1;
}

}  // namespace

void GymStore::AddMigrations(ServerDb& db) {
  db.AddMigration("gyms", 1,
                  "CREATE TABLE IF NOT EXISTS gym_records ("
                  " role INTEGER NOT NULL, gym INTEGER NOT NULL, today INTEGER NOT NULL, day INTEGER NOT NULL,"
                  " finished INTEGER NOT NULL, three_star INTEGER NOT NULL, PRIMARY KEY (role, gym));"
                  "CREATE TABLE IF NOT EXISTS gym_runs ("
                  " role INTEGER PRIMARY KEY, gym INTEGER NOT NULL, progress INTEGER NOT NULL, beaten TEXT NOT NULL,"
                  " start INTEGER NOT NULL, from_scene INTEGER NOT NULL, x REAL NOT NULL, y REAL NOT NULL, z REAL NOT NULL);");
  // A second step, so tables already made by the first one gain the column too. Their stored runs
  // get 0, which means no battle under way.
  db.AddMigration("gyms", 2, "ALTER TABLE gym_runs ADD COLUMN fighting INTEGER NOT NULL DEFAULT 0;");
}

std::vector<GymRecord> GymStore::List(std::uint64_t role, std::int64_t today) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT gym, today, day, finished, three_star FROM gym_records WHERE role = ? ORDER BY gym");
  s.Bind(1, static_cast<std::int64_t>(role));
  std::vector<GymRecord> out;
  while (s.Step()) {
    GymRecord r;
    r.gym = static_cast<std::uint32_t>(s.Int(0));
    // The count holds only for the day stored beside it. A row with today 2 and day 100 reads as 0
    // on day 101, while finished and three_star carry over.
    r.today = s.Int(2) == today ? static_cast<std::uint32_t>(s.Int(1)) : 0u;
    r.finished = static_cast<std::uint32_t>(s.Int(3));
    r.threeStar = s.Int(4) != 0;
    out.push_back(r);
  }
  return out;
}

// A gym without a row comes back as a new record with just its number set, so callers need no case
// for a missing one.
GymRecord GymStore::Get(std::uint64_t role, std::uint32_t gym, std::int64_t today) {
  for (const GymRecord& r : List(role, today)) {
    if (r.gym == gym) return r;
  }
  GymRecord none;
  none.gym = gym;
  return none;
}

// Replaces the whole row and stamps the count with the given day, so r has to come from a read for
// that same day.
void GymStore::Put(std::uint64_t role, const GymRecord& r, std::int64_t today) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db,
                   "INSERT OR REPLACE INTO gym_records (role, gym, today, day, finished, three_star) VALUES (?, ?, ?, ?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role))
      .Bind(2, static_cast<std::int64_t>(r.gym))
      .Bind(3, static_cast<std::int64_t>(r.today))
      .Bind(4, today)
      .Bind(5, static_cast<std::int64_t>(r.finished))
      .Bind(6, static_cast<std::int64_t>(r.threeStar ? 1 : 0));
  s.Run();
}

// The role is the table's key, so there is one run at most. An empty result means the role is in
// no gym run.
std::optional<GymRun> GymStore::Run(std::uint64_t role) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT gym, progress, beaten, start, from_scene, x, y, z, fighting FROM gym_runs WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  if (!s.Step()) return std::nullopt;
  GymRun run;
  run.gym = static_cast<std::uint32_t>(s.Int(0));
  run.progress = static_cast<std::uint32_t>(s.Int(1));
  run.beaten = id_list::Split(s.Text(2));
  run.start = static_cast<std::uint32_t>(s.Int(3));
  run.fromScene = static_cast<std::uint32_t>(s.Int(4));
  run.fromPos = {static_cast<float>(s.Real(5)), static_cast<float>(s.Real(6)), static_cast<float>(s.Real(7))};
  run.fighting = static_cast<std::uint32_t>(s.Int(8));
  return run;
}

// Replaces whatever run the role had, in any gym, with all its columns. Callers therefore change a
// run they have just read, and Enter refuses while one exists.
void GymStore::PutRun(std::uint64_t role, const GymRun& run) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db,
                   "INSERT OR REPLACE INTO gym_runs (role, gym, progress, beaten, start, from_scene, x, y, z, fighting)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role))
      .Bind(2, static_cast<std::int64_t>(run.gym))
      .Bind(3, static_cast<std::int64_t>(run.progress))
      .Bind(4, id_list::Join(run.beaten))
      .Bind(5, static_cast<std::int64_t>(run.start))
      .Bind(6, static_cast<std::int64_t>(run.fromScene))
      .Bind(7, static_cast<double>(run.fromPos.x))
      .Bind(8, static_cast<double>(run.fromPos.y))
      .Bind(9, static_cast<double>(run.fromPos.z))
      .Bind(10, static_cast<std::int64_t>(run.fighting));
  s.Run();
}

// Removes the run only; the gym's record stays. The stored origin goes with the row, so a caller
// that still has to move the role back must hold its own copy.
void GymStore::ClearRun(std::uint64_t role) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "DELETE FROM gym_runs WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  s.Run();
}

const GymConfig* ServerGyms::Row(std::uint32_t gymId) { return ctx.tables.Find<uint32_t, GymConfig>("gym", gymId, "gyms"); }

// The count of finishes does not depend on the day, so a gym once passed stays passed.
bool ServerGyms::IsPassed(std::uint64_t role, std::uint32_t gymId) { return store.Get(role, gymId, ctx.Today()).finished > 0; }

bool ServerGyms::IsPassedScene(std::uint64_t role, std::uint32_t sceneId) {
  const GymTable* gyms = Gyms(ctx);
  if (gyms == nullptr) return false;
  for (const auto& [id, row] : *gyms) {
    // Several gyms may share a scene and one passed is enough. The scene is compared first, so the
    // database is read only for gyms that match.
    if (row->SceneId == sceneId && IsPassed(role, row->ID)) return true;
  }
  return false;
}

// Lists the gyms that have a stored record; one never entered or swept is left out rather than
// sent with zeros.
void ServerGyms::PushRecords(Session& session) {
  pb::MsgGymInfoSync sync;
  for (const GymRecord& r : store.List(session.roleDbid, ctx.Today())) {
    pb::MsgGymInfo& info = *sync.add_gyminfo();
    info.set_gymid(r.gym);
    info.set_todaycnt(r.today);
    info.set_finishcnt(r.finished);
    info.set_isthreestar(r.threeStar);
  }
  session.Send(MSG_GYM_INFO_SYNC, sync);
}

// Takes the run from the caller instead of the store, because OnEnd reports the final progress
// after the row has been deleted.
void ServerGyms::PushProgress(Session& session, const GymRun& run) {
  pb::MsgGymProcressSync sync;
  sync.set_gymcfgid(run.gym);
  sync.set_progress(run.progress);
  for (const std::uint32_t npc : run.beaten) sync.add_defeatednpc(npc);
  session.Send(MSG_GYM_PROCRESS_SYNC, sync);
}

void ServerGyms::MoveBack(Session& session, const GymRun& run) {
  // The hook may be unset, and then the role stays where it is.
  if (!walk.moveRole) return;
  // A run stored without its origin returns the role where new roles start.
  if (run.fromScene != 0) return walk.moveRole(session, run.fromScene, run.fromPos);
  walk.moveRole(session, ctx.options.startSceneId, {ctx.options.startX, ctx.options.startY, ctx.options.startZ});
}

// Only works out the amounts and grants nothing. With GetGold 100 and FirstGold 50 the first
// finish gives 150 and later ones 100; diamonds come with the first finish alone.
pb::MsgGymFinishReward ServerGyms::Rewards(const GymConfig& row, bool first) const {
  pb::MsgGymFinishReward rwd;
  rwd.set_gold(row.GetGold + (first ? row.FirstGold : 0u));
  rwd.set_getexp(row.GetExp + (first ? row.FirstExp : 0u));
  rwd.set_diamond(first ? row.FirstDiamond : 0u);
  const auto add = [&rwd](const std::vector<std::uint32_t>& ids, const std::vector<std::uint32_t>& counts) {
    // Ids and counts are parallel lists, so the shorter one sets the end, and a pair with a zero
    // on either side is skipped. Ids 11, 12, 13 with counts 2, 0 give one entry: item 11, twice.
    for (std::size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) {
      if (ids[i] == 0 || counts[i] == 0) continue;
      pb::MsgGymFinishRewardItem& item = *rwd.add_rwditems();
      item.set_itemid(ids[i]);
      item.set_itemnumber(counts[i]);
    }
  };
  add(row.ItemId, row.ItemNumber);
  if (first) add(row.FirstItems, row.FirstItemNumber);
  return rwd;
}

// Turns the message into what the ledger takes. Experience is left out because the callers add it
// through AddExp.
std::vector<RewardItem> ServerGyms::RewardList(const pb::MsgGymFinishReward& rwd) {
  std::vector<RewardItem> list;
  if (rwd.gold() != 0) list.emplace_back(eRewardItemType::eRTT_Gold, 0, rwd.gold(), 0);
  if (rwd.diamond() != 0) list.emplace_back(eRewardItemType::eRTT_Diamond, 0, rwd.diamond(), 0);
  for (const auto& item : rwd.rwditems()) list.emplace_back(eRewardItemType::eRTT_Item, item.itemid(), item.itemnumber(), 0);
  return list;
}

// Every check comes before the first write, so a refusal leaves the count, the run and the power
// alone. The day's run is counted here, not at the finish.
bool ServerGyms::Enter(Session& session, std::uint32_t gymId) {
  const std::uint64_t role = session.roleDbid;
  const GymConfig* row = Row(gymId);
  if (row == nullptr) return RefuseGym("enter", role, gymId, "no such gym");
  if (store.Run(role)) return RefuseGym("enter", role, gymId, "a run is under way");
  GymRecord r = store.Get(role, gymId, ctx.Today());
  // With DayMaxCnt 3, counts 0 to 2 may enter and 3 is refused.
  if (r.today >= row->DayMaxCnt) return RefuseGym("enter", role, gymId, "no run left today");
  const auto& scenes = ctx.tables.Get<int32_t, SceneConfig>("scene/scene");
  if (scenes.Find(static_cast<int32_t>(row->SceneId)) == nullptr || !walk.moveRole) {
    return RefuseGym("enter", role, gymId, "the gym's scene has no row");
  }
  // Without the hook there is no power check, and without spendPower nothing is taken.
  if (hasPower && !hasPower(role, row->CostPower)) return RefuseGym("enter", role, gymId, "too little power");
  const auto at = ctx.roles.FindByDbid(role);
  if (!at) return RefuseGym("enter", role, gymId, "the role has no position");
  GymRun run;
  run.gym = gymId;
  run.start = static_cast<std::uint32_t>(ctx.clock.Now());
  // Scene and position are taken before moveRole below, as MoveBack later returns the role to
  // them.
  run.fromScene = session.sceneId;
  run.fromPos = {at->x, at->y, at->z};
  ++r.today;
  {
    // Count, run and cost are committed together, so a role cannot hold a run that was not
    // counted.
    ServerDb::Transaction tx(ctx.db);
    store.Put(role, r, ctx.Today());
    store.PutRun(role, run);
    if (spendPower) spendPower(session, row->CostPower);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} enters gym {}", role, gymId);
  pb::MsgGymEnterRes res;
  res.set_gymid(gymId);
  session.Send(MSG_GYM_ENTER_RES, res);
  walk.moveRole(session, row->SceneId, row->Position);
  pb::MsgGymInGymBattleSync battle;
  battle.set_gymcfgid(gymId);
  // The client gets the same start second that OnEnd later measures the time and the stars from.
  battle.set_starttime(run.start);
  session.Send(MSG_GYM_IN_GYM_BATTLE_SYNC, battle);
  PushProgress(session, run);
  PushRecords(session);
  return true;
}

// Gives up the run without rewards. The entry stays counted and its power is not given back.
bool ServerGyms::Quit(Session& session) {
  const std::uint64_t role = session.roleDbid;
  const auto run = store.Run(role);
  if (!run) return RefuseGym("quit", role, 0, "no run under way");
  // Without this check the battle would end with no run to belong to, and OwnsBattle would leave
  // it to the ordinary NPC handler.
  if (HasOpenBattle(role)) return RefuseGym("quit", role, run->gym, "a battle is under way");
  store.ClearRun(role);
  ELOG_INFO("localserver: role {} quits gym {}", role, run->gym);
  MoveBack(session, *run);
  session.Send(MSG_GYM_QUIT_RES, pb::MsgGymQuitRes());
  return true;
}

// Pays the ordinary rewards of a gym without a battle. It uses up one of the day's runs and the
// power like an entry, but does not raise the count of finishes.
bool ServerGyms::AutoFight(Session& session, std::uint32_t gymId) {
  const std::uint64_t role = session.roleDbid;
  const GymConfig* row = Row(gymId);
  if (row == nullptr) return RefuseGym("sweep", role, gymId, "no such gym");
  GymRecord r = store.Get(role, gymId, ctx.Today());
  if (!r.threeStar) return RefuseGym("sweep", role, gymId, "not finished with three stars");
  if (r.today >= row->DayMaxCnt) return RefuseGym("sweep", role, gymId, "no run left today");
  if (hasPower && !hasPower(role, row->CostPower)) return RefuseGym("sweep", role, gymId, "too little power");
  const pb::MsgGymFinishReward rwd = Rewards(*row, false);
  const std::vector<RewardItem> list = RewardList(rwd);
  ++r.today;
  std::optional<RoleLevel> before, now;
  {
    ServerDb::Transaction tx(ctx.db);
    // The grant goes first because it can refuse: the return then skips the count, the power, the
    // experience and the commit.
    if (auto refusal = grants.GrantRewards(role, list, "gym sweep", &session)) return RefuseGym("sweep", role, gymId, *refusal);
    store.Put(role, r, ctx.Today());
    if (spendPower) spendPower(session, row->CostPower);
    // Read before the experience is added, since the result sent later needs the level from before
    // as well as the new one.
    before = ctx.roles.Level(role);
    now = ctx.roles.AddExp(role, rwd.getexp(), ctx.tables.Get<uint32_t, CharacterConfig>("Character"));
    tx.Commit();
  }
  if (now) SendRoleExpResult(ctx, session, before, *now);
  pb::MsgGymAutoFightRes res;
  res.set_gymcfgid(gymId);
  *res.mutable_fightfinishrwd() = rwd;
  session.Send(MSG_GYM_AUTOFIGHT_RES, res);
  PushRecords(session);
  return true;
}

// Answers with gym 0 in the reply type that fits the request, then sends the records for any
// request type.
void ServerGyms::Refuse(Session& session, MsgTypes request) {
  switch (request) {
    case MSG_GYM_ENTER_REQ: {
      pb::MsgGymEnterRes res;
      res.set_gymid(0);
      session.Send(MSG_GYM_ENTER_RES, res);
      break;
    }
    case MSG_GYM_QUIT_REQ: session.Send(MSG_GYM_QUIT_RES, pb::MsgGymQuitRes()); break;
    case MSG_GYM_AUTOFIGHT_REQ: {
      pb::MsgGymAutoFightRes res;
      res.set_gymcfgid(0);
      // Touching the field marks it as present, so the client finds an empty reward rather than
      // none.
      res.mutable_fightfinishrwd();
      session.Send(MSG_GYM_AUTOFIGHT_RES, res);
      break;
    }
    default: break;
  }
  PushRecords(session);
  // The client drops its run on either reply: a run under way is told again.
  if (const auto run = store.Run(session.roleDbid)) {
    pb::MsgGymInGymBattleSync battle;
    battle.set_gymcfgid(run->gym);
    battle.set_starttime(run->start);
    session.Send(MSG_GYM_IN_GYM_BATTLE_SYNC, battle);
    PushProgress(session, *run);
  }
}

void ServerGyms::EnterWorld(Session& session) {
  PushRecords(session);
  const auto run = store.Run(session.roleDbid);
  if (!run) return;
  const GymConfig* row = Row(run->gym);
  // A run is announced only when the role appears in that gym's scene. Otherwise it stays stored
  // and nothing is said about it.
  if (row == nullptr || row->SceneId != session.sceneId) return;
  pb::MsgGymInGymBattleSync battle;
  battle.set_gymcfgid(run->gym);
  battle.set_starttime(run->start);
  session.Send(MSG_GYM_IN_GYM_BATTLE_SYNC, battle);
  PushProgress(session, *run);
}

// The mark is non-zero from the start of a battle in FightNpc until OnEnd or OnDropped clears it.
bool ServerGyms::HasOpenBattle(std::uint64_t role) {
  const auto run = store.Run(role);
  return run && run->fighting != 0;
}

bool ServerGyms::OwnsBattle(std::uint64_t role, const NpcBattleEnd& end) {
  const auto run = store.Run(role);
  // The zero test keeps an end that names NPC 0 from matching a run that has no battle.
  return run && run->fighting != 0 && run->fighting == end.npcCfgId;
}

// A dropped battle counts neither as a win nor as a loss: only the mark goes, so the role can quit
// or fight the NPC again. A drop of another NPC's battle changes nothing.
void ServerGyms::OnDropped(std::uint64_t role, std::uint32_t npcCfgId) {
  auto run = store.Run(role);
  if (!run || run->fighting == 0 || run->fighting != npcCfgId) return;
  run->fighting = 0;
  store.PutRun(role, *run);
}

// The nested result has three meanings. An empty outer value says the NPC is not this run's and
// the earlier handler should decide; an empty inner value says the battle has started; a text is
// the reason for a refusal.
std::optional<std::optional<std::string>> ServerGyms::FightNpc(Session& session, std::uint32_t npcCfgId) {
  const std::uint64_t role = session.roleDbid;
  const auto run = store.Run(role);
  if (!run) return std::nullopt;
  const GymConfig* row = Row(run->gym);
  if (row == nullptr) return std::nullopt;
  // The NPC's group; the boss stands after every group when no group lists it.
  std::size_t group = row->Npc.size();
  for (std::size_t i = 0; i < row->Npc.size(); ++i) {
    if (id_list::Has(row->Npc[i], npcCfgId)) {
      group = i;
      break;
    }
  }
  // In neither a group nor the boss list: not a gym battle, even though a run is under way.
  if (group == row->Npc.size() && !id_list::Has(row->BossNpc, npcCfgId)) return std::nullopt;
  using Answer = std::optional<std::string>;
  if (session.sceneId != row->SceneId) return Answer("the role is not in the gym's scene");
  // This also keeps the beaten list free of duplicates, which matters because OnEnd takes its
  // length as the progress.
  if (id_list::Has(run->beaten, npcCfgId)) return Answer("beaten already in this run");
  // Only earlier groups must be complete; within a group the order is free. With groups {1, 2} and
  // {3} and boss 9, NPC 3 needs 1 and 2, and the boss needs all three.
  for (std::size_t i = 0; i < group; ++i) {
    for (const std::uint32_t before : row->Npc[i]) {
      if (!id_list::Has(run->beaten, before)) return Answer("an NPC of an earlier group is not beaten");
    }
  }
  if (!road.startNpc) return Answer("no referee");
  NpcBattle battle;
  battle.roomType = ServerNpcFights::kRoomType;
  battle.npcCfgId = npcCfgId;
  for (const StoredPet& p : pets.Store().List(role, PetStore::kTeam)) {
    // Eggs are part of the stored team but do not fight.
    if (!p.info.isegg()) battle.team.push_back(p.info);
  }
  battle.npcPets = npcFights.NpcPets(role, npcCfgId, row->Difficulty);
  if (battle.npcPets.empty()) return Answer("the NPC has no battle pets at the gym's difficulty");
  // The mark is stored only after the battle has started, so a refused start leaves the run as it
  // was.
  if (auto refusal = road.startNpc(session, battle)) return Answer(*refusal);
  GymRun fighting = *run;
  fighting.fighting = npcCfgId;
  store.PutRun(role, fighting);
  ELOG_INFO("localserver: role {} fights NPC {} in gym {}", role, npcCfgId, run->gym);
  return Answer();
}

// Writes to the database at once and hands back the messages, the move and the hooks as a function
// for the caller to run later. An empty function means there is nothing to send. The function
// refers to the session, which must still exist when it runs.
std::function<void()> ServerGyms::OnEnd(Session& session, const NpcBattleEnd& end) {
  const std::uint64_t role = session.roleDbid;
  auto run = store.Run(role);
  if (!run || run->fighting == 0 || run->fighting != end.npcCfgId) return {};
  const std::uint32_t npc = run->fighting;
  run->fighting = 0;
  // Done before the result is looked at, so the pets' health is stored after a loss as well as a
  // win.
  StoreNpcBattleHp(pets, role, end);
  const GymConfig* row = Row(run->gym);
  // The run as it stands without this battle: what a loss or a refused grant keeps.
  const GymRun kept = *run;
  // A loss, or a gym whose row is gone, only clears the mark. The NPC is not added as beaten and
  // can be fought again.
  if (!end.won || row == nullptr) {
    store.PutRun(role, kept);
    return {};
  }
  GymRun done = kept;
  done.beaten.push_back(npc);
  // Progress counts NPCs, not groups: with two beaten before, this win makes it 3.
  done.progress = static_cast<std::uint32_t>(done.beaten.size());
  // An ordinary NPC only moves the run forward; rewards, stars and the gym's record wait for the
  // boss.
  if (!id_list::Has(row->BossNpc, npc)) {
    store.PutRun(role, done);
    return [this, &session, done] { PushProgress(session, done); };
  }
  // The boss: the run ends with its stars and rewards.
  const std::uint32_t nowSeconds = static_cast<std::uint32_t>(ctx.clock.Now());
  pb::MsgGymFinishedSync finished;
  // The subtraction is unsigned, so a clock set back would wrap to a huge time. With start 1000
  // and now 990 the time is 0 instead.
  finished.set_costtime(nowSeconds > done.start ? nowSeconds - done.start : 0u);
  finished.set_starnumber(Stars(*row, finished.costtime()));
  GymRecord r = store.Get(role, done.gym, ctx.Today());
  // Has to be read before the count goes up on the next line, or no finish would count as the
  // first.
  const bool first = r.finished == 0;
  ++r.finished;
  // Once earned, the three stars stay: a slower finish later does not take the sweep away.
  r.threeStar = r.threeStar || finished.starnumber() == 3;
  *finished.mutable_finishedrwd() = Rewards(*row, first);
  const pb::MsgGymFinishReward& rwd = finished.finishedrwd();
  std::vector<RewardItem> list = RewardList(rwd);
  // The rune is added to the ledger's list alone, as the reward message built by Rewards does not
  // carry it.
  if (first && row->FirstRune != 0) {
    RewardItem rune(eRewardItemType::eRTT_Rune, 0, 1, 0);
    rune.param1 = row->FirstRune;
    list.push_back(rune);
  }
  // The referee's transaction holds this one: a refused grant leaves the run and records as they were.
  if (auto refusal = grants.GrantRewards(role, list, "gym", &session)) {
    RefuseGym("finish", role, done.gym, *refusal);
    // The kept run lacks the boss among its beaten NPCs, so the role can fight it again and have
    // the grant tried anew.
    store.PutRun(role, kept);
    return [this, &session, kept] { PushProgress(session, kept); };
  }
  const std::optional<RoleLevel> before = ctx.roles.Level(role);
  const std::optional<RoleLevel> level = ctx.roles.AddExp(role, rwd.getexp(), ctx.tables.Get<uint32_t, CharacterConfig>("Character"));
  store.Put(role, r, ctx.Today());
  // The run's row goes here, but done still holds the origin that MoveBack needs.
  store.ClearRun(role);
  ELOG_INFO("localserver: role {} finishes gym {} with {} stars", role, done.gym, finished.starnumber());
  // The results are captured by value because the locals and the stored run are gone by then. The
  // hooks come last, after the records are sent and the role has been moved back.
  return [this, &session, done, finished, before, level] {
    if (level) SendRoleExpResult(ctx, session, before, *level);
    PushProgress(session, done);
    session.Send(MSG_GYM_FINISHED_SYNC, finished);
    PushRecords(session);
    MoveBack(session, done);
    for (const auto& hook : onFinished) hook(session, done.gym);
  };
}

// The NPC fight handlers must be registered before this runs: it keeps the ones it finds and puts
// its own in front. A handler assigned to the same slots later would replace the gym's.
ServerGyms& RegisterGymFeature(ServerContext& ctx, WalkHooks& walk, ServerPets& pets, ServerNpcs& npcs, ServerNpcFights& npcFights,
                               RewardGrants& grants, BattleRoad& road) {
  ctx.tables.Declare<int32_t, SceneConfig>("scene/scene");
  ctx.tables.Declare<uint32_t, CharacterConfig>("Character");
  ctx.tables.Declare<uint32_t, GymConfig>("gym");
  GymStore::AddMigrations(ctx.db);
  ServerGyms& gyms = ctx.Keep<ServerGyms>(ctx, walk, pets, npcFights, grants, road);
  ctx.onEnterWorld.push_back([&gyms](Session& session) { gyms.EnterWorld(session); });
  // A gym NPC's battle is the gym's; every other NPC battle goes on as before.
  auto npcEnd = road.onNpcEnd[ServerNpcFights::kRoomType];
  road.onNpcEnd[ServerNpcFights::kRoomType] = [&gyms, npcEnd](Session& session, const NpcBattleEnd& end) -> std::function<void()> {
    if (gyms.OwnsBattle(session.roleDbid, end)) return gyms.OnEnd(session, end);
    return npcEnd ? npcEnd(session, end) : std::function<void()>();
  };
  road.onNpcDropped.push_back([&gyms](Session& session, std::uint32_t roomType, std::uint32_t npcCfgId) {
    // Other NPC battles share this room type, so OnDropped still compares the NPC with the run's
    // mark.
    if (roomType == ServerNpcFights::kRoomType) gyms.OnDropped(session.roleDbid, npcCfgId);
  });
  auto fight = npcs.commands[ServerNpcFights::kFightCommand];
  npcs.commands[ServerNpcFights::kFightCommand] = [&gyms, fight](Session& session, const NpcPlaceConfig& npc, const pb::MsgNpcSelectCommandReq& req) {
    // The outer value tells whether the gym claims the NPC, the inner one why it refuses. The
    // reason goes to the log only, and the client gets the general refusal.
    if (const auto claimed = gyms.FightNpc(session, npc.ID)) {
      if (!*claimed) return NpcRefusal::kNone;
      ELOG_WARN("localserver: gym battle of role {} with NPC {} refused: {}", session.roleDbid, npc.ID, **claimed);
      return NpcRefusal::kNotOffered;
    }
    // Reached when the role has no run or the NPC is not part of its gym, so ordinary NPC fights
    // work as they did.
    return fight ? fight(session, npc, req) : NpcRefusal::kNotOffered;
  };
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgGymEnterReq>(L::Gate, MSG_GYM_ENTER_REQ, Needs::InWorld,
                                          [&gyms](Session& s, const pb::MsgGymEnterReq& r) {
                                            // Enter, Quit and AutoFight send their reply only on
                                            // success, so each handler calls Refuse on false to
                                            // keep the client from waiting for an answer.
                                            if (!gyms.Enter(s, r.gymid())) gyms.Refuse(s, MSG_GYM_ENTER_REQ);
                                          });
  ctx.handlers.Handle<pb::MsgGymQuitReq>(L::Gate, MSG_GYM_QUIT_REQ, Needs::InWorld,
                                         [&gyms](Session& s, const pb::MsgGymQuitReq&) {
                                           if (!gyms.Quit(s)) gyms.Refuse(s, MSG_GYM_QUIT_REQ);
                                         });
  ctx.handlers.Handle<pb::MsgGymAutoFightReq>(L::Gate, MSG_GYM_AUTOFIGHT_REQ, Needs::InWorld,
                                              [&gyms](Session& s, const pb::MsgGymAutoFightReq& r) {
                                                if (!gyms.AutoFight(s, r.gymcfgid())) gyms.Refuse(s, MSG_GYM_AUTOFIGHT_REQ);
                                              });
  return gyms;
}
