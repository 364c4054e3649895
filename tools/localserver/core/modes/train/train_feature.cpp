/*
 * Runs a ladder of NPC fights for each role: the player commits a set of pets at one difficulty
 * and beats one table NPC per layer, with hit points carried from fight to fight. The request
 * methods that change a run load it from the database, check and change that copy, and save it
 * before they push the new state, so the stored rows are the only state of a run. They return a
 * refusal text, or nullopt once they have sent their own reply. A fight spans two calls: FightNpc
 * starts the battle and stores its NPC in fightNpc, and OnFightEnd settles it and clears the
 * field. RegisterTrainFeature ties all of this to messages, battle ends, world entry and day
 * changes.
 */
#include "tools/localserver/core/modes/train/train_feature.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

#include "config/framework/reward_item.h"
#include "config/tables/character_config.h"
#include "config/tables/charge_config.h"
#include "config/tables/expedition_config.h"
#include "config/tables/skill_config.h"
#include "config/tables/store_config.h"
#include "config/tables/text_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "proto/fight.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/role/role_feature.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/store/vip_feature.h"

namespace {

// These keys must be the same where a table is declared and where it is read, so
// RegisterTrainFeature and the methods share the constants.
constexpr const char* kPeriods = "expedition/expedition";
constexpr const char* kNpcs = "expedition/expeditionnpc";
constexpr const char* kNpcPets = "expedition/expeditionnpcpet";
constexpr const char* kBoxes = "expedition/ExpeditionRwdBox";
constexpr auto kGold = static_cast<std::uint32_t>(eCurrencyType::eCT_Gold);
constexpr auto kDiamond = static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond);
// The values of a box request's gettype; GetBox refuses any other.
constexpr std::uint32_t kBoxFree = 1;
constexpr std::uint32_t kBoxBuy = 2;

// "HH:MM" as seconds of the day; none when it is not a time.
std::optional<std::uint32_t> DayTime(const std::optional<std::string>& text) {
  unsigned h = 0, m = 0;
  // "08:30" gives 8 * 3600 + 30 * 60 = 30600. Hour 24 is let through so that "24:00" gives 86400,
  // an end that no second of the day reaches.
  if (!text || std::sscanf(text->c_str(), "%u:%u", &h, &m) != 2 || h > 24 || m > 59) return std::nullopt;
  return h * 3600 + m * 60;
}

// Statements bind signed 64-bit integers. An id is cast back to unsigned when it is read, so it
// comes back unchanged.
std::int64_t I(std::uint64_t v) { return static_cast<std::int64_t>(v); }

}  // namespace

// The run's row, its pets and the boxes live apart. Ending a run empties train_pets for the role
// but leaves train_boxes alone, so boxes taken once stay taken across runs.
void ServerTrain::AddMigrations(ServerDb& db) {
  db.AddMigration("train", 1,
                  "CREATE TABLE IF NOT EXISTS train_runs (role INTEGER PRIMARY KEY, difficulty INTEGER NOT NULL, "
                  "period INTEGER NOT NULL, layers INTEGER NOT NULL, passed INTEGER NOT NULL, resets INTEGER NOT NULL, "
                  "reset_day INTEGER NOT NULL, best1 INTEGER NOT NULL, best2 INTEGER NOT NULL, best3 INTEGER NOT NULL, "
                  "fight_npc INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS train_pets (role INTEGER NOT NULL, ord INTEGER NOT NULL, pet INTEGER NOT NULL, "
                  "team INTEGER NOT NULL, hp INTEGER NOT NULL, max_hp INTEGER NOT NULL, PRIMARY KEY (role, ord));"
                  "CREATE TABLE IF NOT EXISTS train_boxes (role INTEGER NOT NULL, box INTEGER NOT NULL, "
                  "free_taken INTEGER NOT NULL, bought INTEGER NOT NULL, PRIMARY KEY (role, box));");
}

// Builds the run from its row and its pets. A role without a row gets a default Run. Changes to
// the result are lost unless the caller hands it to Save.
ServerTrain::Run ServerTrain::Load(std::uint64_t role) {
  Run run;
  auto lock = ctx.db.Lock();
  {
    ServerDb::Stmt s(ctx.db,
                     "SELECT difficulty, period, layers, passed, resets, reset_day, best1, best2, best3, fight_npc "
                     "FROM train_runs WHERE role = ?");
    s.Bind(1, I(role));
    if (s.Step()) {
      run.difficulty = static_cast<std::uint32_t>(s.Int(0));
      run.period = static_cast<std::uint32_t>(s.Int(1));
      run.layers = static_cast<std::uint32_t>(s.Int(2));
      run.passed = static_cast<std::uint32_t>(s.Int(3));
      run.resets = static_cast<std::uint32_t>(s.Int(4));
      run.resetDay = s.Int(5);
      // The best layers sit in columns 6, 7 and 8 and fight_npc in 9. Another difficulty would
      // need its own column here and in Save, since 6 + 3 would read fight_npc as a best layer.
      for (std::uint32_t d = 0; d < kDifficulties; ++d) run.best[d] = static_cast<std::uint32_t>(s.Int(6 + static_cast<int>(d)));
      run.fightNpc = static_cast<std::uint32_t>(s.Int(9));
    }
  }
  // The resets count from the day they were made; a day change while the server was down counts too.
  if (run.resetDay != ctx.Today()) run.resets = 0;
  // ord restores the order Save wrote, team pets before the reserve. EnterTeam and the team list
  // in PushPets rely on it.
  ServerDb::Stmt s(ctx.db, "SELECT pet, team, hp, max_hp FROM train_pets WHERE role = ? ORDER BY ord");
  s.Bind(1, I(role));
  while (s.Step()) {
    run.pets.push_back({static_cast<std::uint64_t>(s.Int(0)), s.Int(1) != 0, static_cast<std::uint32_t>(s.Int(2)),
                        static_cast<std::uint32_t>(s.Int(3))});
  }
  return run;
}

// Replaces everything stored for the role's run. It opens no transaction, although it runs several
// statements; a caller that needs them to land together, or together with a payment, wraps the
// call in one, as Start and Sweep do.
void ServerTrain::Save(std::uint64_t role, const Run& run) {
  auto lock = ctx.db.Lock();
  {
    ServerDb::Stmt s(ctx.db,
                     "INSERT OR REPLACE INTO train_runs (role, difficulty, period, layers, passed, resets, reset_day, best1, "
                     "best2, best3, fight_npc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    s.Bind(1, I(role)).Bind(2, I(run.difficulty)).Bind(3, I(run.period)).Bind(4, I(run.layers)).Bind(5, I(run.passed));
    // The row is stamped with today whatever day the resets came from. That is right only for a
    // run that came through Load: a count of 1 from yesterday is read as 0 there and saved as 0
    // for today.
    s.Bind(6, I(run.resets)).Bind(7, static_cast<std::int64_t>(ctx.Today())).Bind(8, I(run.best[0])).Bind(9, I(run.best[1]));
    s.Bind(10, I(run.best[2])).Bind(11, I(run.fightNpc));
    s.Run();
  }
  {
    // The old rows go first, because a shorter list would otherwise leave pets behind at higher
    // ord values. An empty list leaves the role without run pets.
    ServerDb::Stmt s(ctx.db, "DELETE FROM train_pets WHERE role = ?");
    s.Bind(1, I(role));
    s.Run();
  }
  // Team first, then the reserve, each in its order.
  std::int64_t ord = 0;
  for (const bool team : {true, false}) {
    for (const RunPet& p : run.pets) {
      // Two passes sort by the team flag without touching the order inside each group: team A,
      // reserve B, team C is stored as A, C, B.
      if (p.team != team) continue;
      ServerDb::Stmt s(ctx.db, "INSERT INTO train_pets (role, ord, pet, team, hp, max_hp) VALUES (?, ?, ?, ?, ?, ?)");
      s.Bind(1, I(role)).Bind(2, ord++).Bind(3, I(p.pet)).Bind(4, std::int64_t{team ? 1 : 0}).Bind(5, I(p.hp)).Bind(6, I(p.maxHp));
      s.Run();
    }
  }
}

// A missing constant does not stop the feature; the caller's fallback applies. The fallbacks used
// here are no reserve, one reset a day, sweeps ending three layers below the best, and a free
// sweep.
std::uint32_t ServerTrain::ConstNumber(const char* key, std::uint32_t fallback) {
  const auto* row = ctx.tables.Get<std::string, ConstValueConfig>("ConstValue").Find(key);
  if (row == nullptr) {
    ELOG_WARN("localserver: constant {} is missing; the train challenge takes {}", key, fallback);
    return fallback;
  }
  return (*row)->GetUIntValue();
}

// A fixed period other than 0 overrides the clock. Otherwise one pass over the table gathers three
// candidates, used in this order: the window open now, the window that began last today, and the
// window with the latest start of all, which is yesterday's last.
std::uint32_t ServerTrain::CurrentPeriod() {
  if (fixedPeriod != 0) return fixedPeriod;
  const std::uint32_t dayTime = ctx.SecondOfDay();
  std::uint32_t inWindow = 0, begunToday = 0, begunLast = 0;
  std::uint32_t begunTodayAt = 0, begunLastAt = 0;
  bool anyToday = false, anyRow = false;
  for (const auto& [id, row] : ctx.tables.Get<uint32_t, ExpeditionConfig>(kPeriods)) {
    const auto start = DayTime(row->StartTime);
    const auto end = DayTime(row->EndTime);
    // A row whose start or end cannot be read takes no part in any of the three candidates.
    if (!start || !end) continue;
    // The start belongs to the window and the end does not, so where one window ends as the next
    // begins only the later one matches. If windows overlap, the first row met wins.
    if (*start <= dayTime && dayTime < *end && inWindow == 0) inWindow = row->TimePeriod;
    // Outside every window: the period that began last, today or else yesterday.
    if (*start <= dayTime && (!anyToday || *start >= begunTodayAt)) {
      anyToday = true;
      begunTodayAt = *start;
      begunToday = row->TimePeriod;
    }
    if (!anyRow || *start >= begunLastAt) {
      anyRow = true;
      begunLastAt = *start;
      begunLast = row->TimePeriod;
    }
  }
  if (inWindow != 0) return inWindow;
  // With period 1 from 08:00 to 12:00 and period 2 from 14:00 to 18:00, 13:00 falls back to period
  // 1, begun last today. At 07:00 nothing has begun yet, so the latest start in the table gives
  // period 2.
  return anyToday ? begunToday : begunLast;
}

// The highest layer over all difficulties. Boxes open by this number, so it does not matter at
// which difficulty the layer was beaten.
std::uint32_t ServerTrain::BestOf(const Run& run) { return *std::max_element(std::begin(run.best), std::end(run.best)); }

// Reads the run from the database again, so call it after the change is saved. Difficulty 0 tells
// the client that no run is under way.
void ServerTrain::PushInfo(Session& session) {
  const Run run = Load(session.roleDbid);
  pb::MsgExpeditionInfoSync info;
  // A run keeps the period it began in, so its ladder stays the same.
  info.set_timeperiod(run.difficulty != 0 ? run.period : CurrentPeriod());
  info.set_diffculty(run.difficulty);
  info.set_curlevel(run.layers);
  info.set_passdiffculty(run.passed);
  info.set_todayresetnumber(run.resets);
  for (const std::uint32_t best : run.best) info.add_passmaxlayer(best);
  session.Send(MSG_EXPEDITION_INFO_SYNC, info);
}

// Sends all pets of the run with their hit points, and names those in the team separately in
// fighting order. Without a run both lists are empty, which clears the client's view after a
// reset.
void ServerTrain::PushPets(Session& session) {
  const Run run = Load(session.roleDbid);
  pb::MsgExpeditionPetDataSync sync;
  for (const RunPet& p : run.pets) {
    if (p.team) sync.add_petteamid(p.pet);
    auto* data = sync.add_petdata();
    data->set_petid(p.pet);
    data->set_curhp(p.hp);
  }
  session.Send(MSG_EXPEDITION_PETDATA_SYNC, sync);
}

void ServerTrain::PushBoxes(Session& session) {
  pb::MsgExpeditionBoxRwdInfoSync sync;
  auto lock = ctx.db.Lock();
  ServerDb::Stmt s(ctx.db, "SELECT box, free_taken, bought FROM train_boxes WHERE role = ? ORDER BY box");
  s.Bind(1, I(session.roleDbid));
  // Remembers which boxes had a row, so the table pass below adds only the others and no box is
  // sent twice.
  std::set<std::uint32_t> stored;
  while (s.Step()) {
    auto* box = sync.add_getboxrwdinfo();
    box->set_cfgid(static_cast<std::uint32_t>(s.Int(0)));
    box->set_isgetfreeboxrwd(s.Int(1) != 0);
    box->set_buyboxrwdcnt(static_cast<std::uint32_t>(s.Int(2)));
    stored.insert(box->cfgid());
  }
  // Every box of the table, untouched ones with nothing taken.
  for (const auto& [id, row] : ctx.tables.Get<uint32_t, ExpeditionRwdBoxConfig>(kBoxes)) {
    if (stored.count(row->ID) != 0) continue;
    auto* box = sync.add_getboxrwdinfo();
    box->set_cfgid(row->ID);
    box->set_isgetfreeboxrwd(false);
    box->set_buyboxrwdcnt(0);
  }
  session.Send(MSG_EXPEDITION_BOXRWD_SYNC, sync);
}

// Finds the NPC of one layer; NpcIndex counts from 1, as callers ask for layers + 1. Returns null
// when the ladder has no such layer. The pointer refers to the table's own row, so the caller does
// not own it.
const ExpeditionNpcConfig* ServerTrain::LadderNpc(std::uint32_t period, std::uint32_t difficulty, std::uint32_t index) {
  const ExpeditionNpcConfig* found = nullptr;
  for (const auto& [id, row] : ctx.tables.Get<uint32_t, ExpeditionNpcConfig>(kNpcs)) {
    if (row->PeriodNumber != period || static_cast<std::uint32_t>(row->Diffculty) != difficulty || row->NpcIndex != index) continue;
    // The first in table order (the lowest id when the table's order is lost).
    if (found == nullptr || row->ID < found->ID) found = row.get();
  }
  return found;
}

// Builds the NPC's pets fresh on each call, so nothing of a lost fight stays with them. The result
// depends on the role as well as the NPC, because species ids can be relative. An empty result
// means no usable pet row, which FightNpc refuses.
std::vector<pb::MsgPetInfo> ServerTrain::NpcPets(std::uint64_t role, std::uint32_t npcCfgId) {
  std::vector<const ExpeditionNpcPetConfig*> rows;
  for (const auto& [id, row] : ctx.tables.Get<uint32_t, ExpeditionNpcPetConfig>(kNpcPets)) {
    if (row->NpcId == npcCfgId) rows.push_back(row.get());
  }
  // Sorted by row id so that the order of the pets does not depend on how the table is walked.
  std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->ID < b->ID; });
  const auto& skills = ctx.tables.Get<int32_t, SkillConfig>("Skill");
  std::vector<pb::MsgPetInfo> out;
  for (const ExpeditionNpcPetConfig* row : rows) {
    const NpcPetFightInfoConfig& f = row->NpcPetFightInfoCfg;
    // From 10000 up an id is relative to the role's first pet, the way the client reads it.
    const std::uint32_t species = RelativeNpcPetId(pets.Store().Starter(role).value_or(1), f.petId);
    // MakePet supplies a complete pet, and the lines below replace only what the row sets. The
    // level is held to 1 to 100, so a row with level 0 yields a level 1 pet.
    auto pet = pets.MakePet(role, species, std::clamp<std::uint32_t>(f.Level, 1, 100));
    if (!pet) {
      ELOG_WARN("localserver: NPC pet row {} names species {} without a row", row->ID, species);
      continue;
    }
    pet->set_star(f.Star);
    // Zero or less leaves the sex that MakePet chose.
    if (f.SexType > 0) pet->set_sex(static_cast<std::uint32_t>(f.SexType));
    pet->set_degree(f.Degree);
    pet->set_carryitemid(static_cast<std::uint32_t>(std::max(0, f.CarryItemId)));
    if (f.Ability && !f.Ability->empty()) pet->set_abilitytype(static_cast<std::uint32_t>(std::max(0, f.Ability->front())));
    if (f.SkillId && !f.SkillId->empty()) {
      // A skill list in the row replaces the generated skills altogether instead of adding to
      // them.
      pet->clear_skillinfo();
      std::uint32_t slot = 1;
      for (const std::int32_t skillId : *f.SkillId) {
        const auto* skill = skills.Find(skillId);
        if (skill == nullptr) continue;
        auto* s = pet->add_skillinfo();
        // The slot advances only for a skill that exists, so slots stay without gaps: for skills
        // 11, 99 and 12 with 99 unknown, 11 gets slot 1 and 12 gets slot 2.
        s->set_skillindex(slot++);
        s->set_skillid(static_cast<std::uint32_t>(skillId));
        s->set_maxpp(static_cast<std::uint32_t>(std::max(0, (*skill)->PP)));
        s->set_curentpp(s->maxpp());
      }
    }
    out.push_back(std::move(*pet));
  }
  return out;
}

// Validates the whole request before it changes anything, so a refusal leaves the stored run as it
// was. Best layers, passed difficulty and resets carry over from the loaded run; only the fields
// of the run itself are replaced.
std::optional<std::string> ServerTrain::Start(Session& session, const pb::MsgExpeditionBattleReq& req) {
  const std::uint64_t role = session.roleDbid;
  Run run = Load(role);
  if (run.difficulty != 0) return "a run is under way";
  // Beating a difficulty opens the next: with passed 0 only difficulty 1 is open, with passed 1
  // also difficulty 2. This bound also keeps run.best[difficulty - 1] inside its array in
  // OnFightEnd and Sweep.
  if (req.diffculty() < 1 || req.diffculty() > std::min(kDifficulties, run.passed + 1)) {
    return "difficulty " + std::to_string(req.diffculty()) + " is not open";
  }
  if (req.petteamid_size() < 1 || req.petteamid_size() > static_cast<int>(kTeamMax)) return "the team must hold 1 to 6 pets";
  const std::uint32_t total = ConstNumber("ExpeditionPetTeam_TotalPetNumber", kTeamMax);
  // The constant counts team and reserve together: 10 allows a reserve of 4. A total of 6 or less
  // allows none; the comparison keeps the unsigned subtraction from wrapping.
  if (static_cast<std::uint32_t>(req.backuppetid_size()) > (total > kTeamMax ? total - kTeamMax : 0)) {
    return "the reserve holds more than " + std::to_string(total > kTeamMax ? total - kTeamMax : 0) + " pets";
  }
  std::set<std::uint64_t> seenPets;
  std::set<std::uint32_t> seenSpecies;
  std::vector<RunPet> chosen;
  // Kept alive across the loop because GetAttrValue is called for each pet.
  const PetMathTables::Scope scope(pets.MathTables());
  for (const bool team : {true, false}) {
    for (const std::uint64_t id : team ? req.petteamid() : req.backuppetid()) {
      const auto held = pets.FindPet(role, id);
      if (!held || held->info.isegg()) return "pet " + std::to_string(id) + " is not a pet the role holds";
      // The two sets span both lists, so a pet or species in the team cannot appear in the reserve
      // either.
      if (!seenPets.insert(id).second) return "pet " + std::to_string(id) + " is chosen twice";
      if (!seenSpecies.insert(held->info.petcfgid()).second) return "species " + std::to_string(held->info.petcfgid()) + " is chosen twice";
      // Pets start at full health whatever their current hit points are. The maximum is fixed here
      // for the whole run, and OnFightEnd later caps against this stored value.
      const std::uint32_t maxHp = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, held->info);
      chosen.push_back({id, team, maxHp, maxHp});
    }
  }
  run.difficulty = req.diffculty();
  run.period = CurrentPeriod();
  run.layers = 0;
  run.fightNpc = 0;
  run.pets = std::move(chosen);
  {
    ServerDb::Transaction tx(ctx.db);
    Save(role, run);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} starts a train run of difficulty {} in period {} with {} pets", role, run.difficulty, run.period,
            run.pets.size());
  pb::MsgExpeditionBattleRes res;
  res.set_diffculty(run.difficulty);
  session.Send(MSG_EXPEDITION_BATTLE_RES, res);
  // The info follows the reply because the client empties its ladder on the reply and needs the
  // run to draw it again.
  PushInfo(session);
  PushPets(session);
  pb::MsgExpeditionEnterFightSceneSync scene;
  scene.set_timeperiod(run.period);
  scene.set_diffculty(run.difficulty);
  session.Send(MSG_EXPEDITION_ENTERFIGHTSCENE_SYNC, scene);
  return std::nullopt;
}

// Reopens the fight scene of a stored run and changes nothing. The run's own period is sent, not
// the current one, so the client shows the ladder on which the run began.
std::optional<std::string> ServerTrain::Continue(Session& session) {
  const Run run = Load(session.roleDbid);
  if (run.difficulty == 0) return "no run is under way";
  if (run.layers >= kLayers) return "every layer is beaten";
  if (std::none_of(run.pets.begin(), run.pets.end(), [](const RunPet& p) { return p.team && p.hp > 0; })) {
    return "no living team pet";
  }
  session.Send(MSG_EXPEDITION_CONTINUE_BATTLE_RES, pb::MsgExpeditionContinueBattleRes());
  pb::MsgExpeditionEnterFightSceneSync scene;
  scene.set_timeperiod(run.period);
  scene.set_diffculty(run.difficulty);
  session.Send(MSG_EXPEDITION_ENTERFIGHTSCENE_SYNC, scene);
  return std::nullopt;
}

// Leaving the scene does not end the run: it stays stored and can be continued, and it blocks a
// new Start until Reset clears it. This method never refuses.
std::optional<std::string> ServerTrain::Quit(Session& session) {
  session.Send(MSG_EXPEDITION_QUIT_BATTLE_RES, pb::MsgExpeditionQuitBattleRes());
  return std::nullopt;
}

// Starts the battle for the next layer. The client names the NPC, but the ladder decides: a
// request for any other NPC is refused, so layers cannot be skipped or fought twice for their
// reward.
std::optional<std::string> ServerTrain::FightNpc(Session& session, std::uint32_t npcCfgId) {
  const std::uint64_t role = session.roleDbid;
  Run run = Load(role);
  if (run.difficulty == 0) return "no run is under way";
  const ExpeditionNpcConfig* next = LadderNpc(run.period, run.difficulty, run.layers + 1);
  if (next == nullptr) return "the ladder has no layer " + std::to_string(run.layers + 1);
  if (next->ID != npcCfgId) return "NPC " + std::to_string(npcCfgId) + " is not the next one (" + std::to_string(next->ID) + ")";
  NpcBattle battle;
  battle.roomType = kRoomType;
  for (const RunPet& p : run.pets) {
    // Pets that are down, or that the role no longer holds, are left out; the rest fight in team
    // order. If nobody is left the fight is refused below.
    if (!p.team || p.hp == 0) continue;
    const auto held = pets.FindPet(role, p.pet);
    if (!held) continue;
    pb::MsgPetInfo info = held->info;
    // Only the hit points come from the run. Everything else is the pet as the role holds it now,
    // so training between layers shows in the next fight.
    info.set_hp(p.hp);
    battle.team.push_back(std::move(info));
  }
  if (battle.team.empty()) return "no living team pet";
  battle.npcPets = NpcPets(role, npcCfgId);
  if (battle.npcPets.empty()) return "NPC " + std::to_string(npcCfgId) + " has no pet";
  if (!road.startNpc) return "no referee";
  // The battle has to be accepted before anything is sent or stored, so a refusal here leaves no
  // fight pending on the run.
  if (auto refusal = road.startNpc(session, battle)) return refusal;
  pb::MsgExpeditionFightNpcRes res;
  res.set_npccfgid(npcCfgId);
  session.Send(MSG_EXPEDITION_FIGHTNPC_RES, res);
  // Tells OnFightEnd which NPC was fought. While it is set, Reset, Sweep, EnterTeam and QuitTeam
  // refuse, since they would change the run under the battle.
  run.fightNpc = npcCfgId;
  ServerDb::Transaction tx(ctx.db);
  Save(role, run);
  tx.Commit();
  return std::nullopt;
}

// Settles the battle in two parts: the storage work happens now, and the returned function does
// the sending. It holds the session by reference, so it must run while the session exists. It is
// empty when no run waits for the battle, and calling an empty std::function throws, so the caller
// has to test it.
std::function<void()> ServerTrain::OnFightEnd(Session& session, const NpcBattleEnd& end) {
  const std::uint64_t role = session.roleDbid;
  Run run = Load(role);
  const std::uint32_t npcCfgId = run.fightNpc;
  // This is also the path for a run ended by EndRun during its battle: the result is dropped and
  // nothing is paid.
  if (run.difficulty == 0 || npcCfgId == 0) {
    ELOG_WARN("localserver: train fight of role {} ended without a run waiting for it", role);
    return {};
  }
  for (const auto& [pet, hp] : end.hp) {
    for (RunPet& p : run.pets) {
      // Applied to wins and losses alike, so damage lasts for the run and a pet at 0 stays down. A
      // pet not named in the result keeps its hit points; one reported above its run maximum is
      // capped to it.
      if (p.pet == pet) p.hp = std::min(hp, p.maxHp);
    }
  }
  run.fightNpc = 0;
  std::optional<RoleLevel> before, now;
  bool boxReached = false;
  std::optional<std::string> refused;
  if (end.won) {
    // Taken before the best layer is raised, to find the boxes that this win opens.
    const std::uint32_t bestBefore = BestOf(run);
    const auto* npc = ctx.tables.Get<uint32_t, ExpeditionNpcConfig>(kNpcs).Find(npcCfgId);
    pb::MsgExpeditionSweepRes gains;
    std::uint64_t exp = 0;
    // The layer counts with its rewards paid, or neither; the battle's hit points stay either way.
    refused = npc == nullptr ? std::optional<std::string>("NPC " + std::to_string(npcCfgId) + " has no row") : PayNpc(session, **npc, gains, exp);
    if (refused) {
      // layers stays as it was, so the same NPC is next again and the layer can be won once more.
      ELOG_WARN("localserver: train layer {} of role {} not counted: {}", run.layers + 1, role, *refused);
    } else {
      run.layers += 1;
      std::uint32_t& best = run.best[run.difficulty - 1];
      best = std::max(best, run.layers);
      // Beating the last layer opens the next difficulty for Start. The max keeps a replay of an
      // easier difficulty from lowering what is already open.
      if (run.layers >= kLayers) run.passed = std::max(run.passed, run.difficulty);
      if (exp > 0) {
        before = ctx.roles.Level(role);
        now = ctx.roles.AddExp(role, exp, ctx.tables.Get<uint32_t, CharacterConfig>("Character"));
      }
      for (const auto& [id, row] : ctx.tables.Get<uint32_t, ExpeditionRwdBoxConfig>(kBoxes)) {
        // Only a new overall best opens boxes. With best layers 6, 4 and 0, winning layer 5 at the
        // second difficulty leaves the best at 6 and opens nothing, while winning layer 7 opens
        // the boxes with PassLevel 7.
        if (row->PassLevel > bestBefore && row->PassLevel <= BestOf(run)) boxReached = true;
      }
      // The result screen reads the layer's rewards from the battle's end record.
      if (end.finished != nullptr) {
        end.finished->set_addexp(static_cast<std::uint32_t>(exp));
        pb::MsgFightFinishReward& rwd = *end.finished->mutable_finishedrwd();
        rwd.set_getexp(static_cast<std::uint32_t>(exp));
        rwd.set_gold(gains.getgold());
        rwd.set_getdiamond(gains.getdiamond());
        for (const auto& item : gains.iteminfo()) {
          pb::MsgFightFinishRewardItem* shown = rwd.add_rwditems();
          shown->set_itemid(item.itemid());
          shown->set_itemnumber(item.itemnumber());
        }
      }
    }
  }
  Save(role, run);
  // After a counted win layers already includes the layer fought; otherwise it is the next one.
  // From 4 beaten layers, win and loss both log layer 5.
  ELOG_INFO("localserver: role {} {} train layer {} (NPC {})", role, end.won ? "won" : "lost",
            run.layers + (end.won && !refused ? 0 : 1), npcCfgId);
  // The layer for the onLayerWon hooks; 0 means nothing was counted, so they stay silent after a
  // loss or a refused reward.
  const std::uint32_t counted = end.won && !refused ? run.layers : 0u;
  return [this, &session, npcCfgId, won = end.won, before, now, boxReached, counted] {
    pb::MsgExpeditionFightResultSync result;
    result.set_iswin(won);
    result.set_npccfgid(npcCfgId);
    session.Send(MSG_EXPEDITION_FIGHTRESULT_SYNC, result);
    // PushInfo and PushPets load the run again, so they show what Save stored above and not a copy
    // from the battle's start.
    PushInfo(session);
    PushPets(session);
    if (boxReached) PushBoxes(session);
    if (now) SendRoleExpResult(ctx, session, before, *now);
    if (counted != 0) {
      for (const auto& hook : onLayerWon) hook(session, counted);
    }
  };
}

// Pays one layer's gold, diamonds and items in a single grant, and adds to gains and exp only once
// that has succeeded. Both only ever grow here, so Sweep can pass the same pair for layer after
// layer. The experience is just summed: the caller gives it to the role in one step.
std::optional<std::string> ServerTrain::PayNpc(Session& session, const ExpeditionNpcConfig& npc, pb::MsgExpeditionSweepRes& gains,
                                               std::uint64_t& exp) {
  std::vector<RewardItem> list;
  if (npc.GetGold > 0) list.emplace_back(eRewardItemType::eRTT_Gold, 0u, npc.GetGold, 0u);
  if (npc.GetDiamond > 0) list.emplace_back(eRewardItemType::eRTT_Diamond, 0u, npc.GetDiamond, 0u);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> bag;
  // Ids and numbers are parallel lists read up to the shorter one, and a pair with a zero on
  // either side is skipped: ids 11, 0, 12 with numbers 1, 5, 2 give one of 11 and two of 12.
  for (std::size_t i = 0; i < npc.ItemId.size() && i < npc.ItemNumber.size(); ++i) {
    if (npc.ItemId[i] == 0 || npc.ItemNumber[i] == 0) continue;
    list.emplace_back(eRewardItemType::eRTT_Item, npc.ItemId[i], npc.ItemNumber[i], 0u);
    bag.emplace_back(npc.ItemId[i], npc.ItemNumber[i]);
  }
  if (auto why = grants.GrantRewards(session.roleDbid, list, "train layer", &session)) return why;
  gains.set_getgold(gains.getgold() + npc.GetGold);
  gains.set_getdiamond(gains.getdiamond() + npc.GetDiamond);
  for (const auto& [id, number] : bag) {
    auto* item = gains.add_iteminfo();
    item->set_itemid(id);
    item->set_itemnumber(number);
  }
  exp += npc.GetExp;
  return std::nullopt;
}

// Ends the run so that Start can be used again, and spends one of the day's resets. Best layers,
// the passed difficulty and boxes are kept. The layers are beaten afresh in the next run and pay
// again.
std::optional<std::string> ServerTrain::Reset(Session& session) {
  const std::uint64_t role = session.roleDbid;
  Run run = Load(role);
  const std::uint32_t allowed = ConstNumber("ExpeditionDayResetTimes", 1);
  if (run.difficulty == 0) return "no run is under way";
  // Load has already set the count to 0 if it was made on another day, so only today's resets are
  // compared here.
  if (run.resets >= allowed) return "the " + std::to_string(allowed) + " resets of the day are spent";
  if (run.fightNpc != 0) return "a layer is being fought";
  run.difficulty = 0;
  run.period = 0;
  run.layers = 0;
  run.pets.clear();
  run.resets += 1;
  {
    ServerDb::Transaction tx(ctx.db);
    Save(role, run);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} reset its train run ({} of {} today)", role, run.resets, allowed);
  session.Send(MSG_EXPEDITION_RESET_RES, pb::MsgExpeditionResetRes());
  PushInfo(session);
  PushPets(session);
  return std::nullopt;
}

// Pays the next layers of the running ladder without fights. The run's pets take no part and keep
// their hit points, which is why only the info is pushed afterwards.
std::optional<std::string> ServerTrain::Sweep(Session& session, std::uint32_t difficulty) {
  const std::uint64_t role = session.roleDbid;
  Run run = Load(role);
  if (run.difficulty == 0 || run.difficulty != difficulty) return "no run of difficulty " + std::to_string(difficulty) + " is under way";
  if (run.fightNpc != 0) return "a layer is being fought";
  const std::uint32_t minus = ConstNumber("Expedition_Sweep_MinusMaxLayer", 3);
  const std::uint32_t best = run.best[difficulty - 1];
  // With a best of 10 and the margin of 3 the target is layer 7; from 4 beaten layers the sweep
  // pays 5, 6 and 7. A best of 3 or less gives 0, so there is nothing to sweep, and the comparison
  // guards the unsigned subtraction.
  const std::uint32_t target = best > minus ? best - minus : 0;
  if (run.layers >= target) return "nothing to sweep: " + std::to_string(run.layers) + " layers beaten, sweeps reach " + std::to_string(target);
  const std::uint32_t cost = ConstNumber("Expedition_Sweep_CostDiamond", 0);
  pb::MsgExpeditionSweepRes gains;
  gains.set_diffculty(difficulty);
  gains.set_getgold(0);
  gains.set_getdiamond(0);
  std::uint64_t exp = 0;
  std::optional<RoleLevel> before, now;
  {
    // Price, rewards, experience and the run's new layer commit together. The refusals inside
    // return before Commit, so a sweep is not left half paid.
    ServerDb::Transaction tx(ctx.db);
    // Checked apart from the change itself, so that a lack of diamonds and a refusal by the ledger
    // give different messages.
    if (cost > 0 && currency.Get(role, kDiamond) < cost) return "too few diamonds for the sweep's " + std::to_string(cost);
    if (cost > 0 && !currency.Change(role, {{kDiamond, -static_cast<std::int64_t>(cost)}}, "train sweep", &session)) {
      return "the ledger refused the sweep's cost";
    }
    for (std::uint32_t layer = run.layers + 1; layer <= target; ++layer) {
      const ExpeditionNpcConfig* npc = LadderNpc(run.period, difficulty, layer);
      if (npc == nullptr) break;
      // One refused layer gives up the whole sweep, including the layers paid before it and the
      // diamonds.
      if (auto why = PayNpc(session, *npc, gains, exp)) return "layer " + std::to_string(layer) + "'s reward: " + *why;
      // best needs no update: the target never lies above it. For the same reason a sweep opens no
      // box, and no boxes are pushed.
      run.layers = layer;
    }
    if (exp > 0) {
      before = ctx.roles.Level(role);
      now = ctx.roles.AddExp(role, exp, ctx.tables.Get<uint32_t, CharacterConfig>("Character"));
    }
    Save(role, run);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} swept its train run to layer {} for {} diamonds", role, run.layers, cost);
  session.Send(MSG_EXPEDITION_SWEEP_RES, gains);
  PushInfo(session);
  if (now) SendRoleExpResult(ctx, session, before, *now);
  return std::nullopt;
}

// Moves a reserve pet into the team between fights. It brings the hit points it has in the run, so
// a pet that is down cannot be used to fill a place.
std::optional<std::string> ServerTrain::EnterTeam(Session& session, std::uint64_t pet) {
  const std::uint64_t role = session.roleDbid;
  Run run = Load(role);
  if (run.difficulty == 0) return "no run is under way";
  if (run.fightNpc != 0) return "a layer is being fought";
  const auto team = std::count_if(run.pets.begin(), run.pets.end(), [](const RunPet& p) { return p.team; });
  const auto it = std::find_if(run.pets.begin(), run.pets.end(), [&](const RunPet& p) { return p.pet == pet && !p.team; });
  if (it == run.pets.end()) return "pet " + std::to_string(pet) + " is not in the reserve";
  if (it->hp == 0) return "pet " + std::to_string(pet) + " is down";
  if (team >= static_cast<long>(kTeamMax)) return "the team is full";
  // The new team pet fights after those already in the team.
  RunPet moved = *it;
  moved.team = true;
  // The pet was copied first because erase invalidates the iterator.
  run.pets.erase(it);
  // Load puts the team first, so the number of team pets is also the index just behind them, and
  // erasing a reserve pet does not shift it. Moving D in A, B | C, D inserts at 2 and gives A, B,
  // D | C.
  run.pets.insert(run.pets.begin() + team, moved);
  {
    ServerDb::Transaction tx(ctx.db);
    Save(role, run);
    tx.Commit();
  }
  pb::MsgExpeditionEnterTeamRes res;
  res.set_petid(pet);
  session.Send(MSG_EXPEDITION_ENTER_TEAM_RES, res);
  PushPets(session);
  return std::nullopt;
}

// Moves a team pet to the reserve with its hit points. The last team pet may leave too; Continue
// and FightNpc then refuse until another living one has joined.
std::optional<std::string> ServerTrain::QuitTeam(Session& session, std::uint64_t pet) {
  const std::uint64_t role = session.roleDbid;
  Run run = Load(role);
  if (run.difficulty == 0) return "no run is under way";
  if (run.fightNpc != 0) return "a layer is being fought";
  const auto it = std::find_if(run.pets.begin(), run.pets.end(), [&](const RunPet& p) { return p.pet == pet && p.team; });
  if (it == run.pets.end()) return "pet " + std::to_string(pet) + " is not in the team";
  // The flag is enough, as Save writes the team before the reserve. With team A, B, C and reserve
  // D, B leaving is stored as A, C, B, D, and PushPets reads that order back.
  it->team = false;
  {
    ServerDb::Transaction tx(ctx.db);
    Save(role, run);
    tx.Commit();
  }
  pb::MsgExpeditionQuitTeamRes res;
  res.set_petid(pet);
  session.Send(MSG_EXPEDITION_QUIT_TEAM_RES, res);
  PushPets(session);
  return std::nullopt;
}

// Gives a reward box by one of two ways that are counted apart: free once, or bought for diamonds
// up to the VIP limit. Both give the same contents. No run is needed, only a best layer high
// enough.
std::optional<std::string> ServerTrain::GetBox(Session& session, std::uint32_t boxId, std::uint32_t getType) {
  const std::uint64_t role = session.roleDbid;
  const auto* found = ctx.tables.Get<uint32_t, ExpeditionRwdBoxConfig>(kBoxes).Find(boxId);
  if (found == nullptr) return "no box " + std::to_string(boxId);
  const ExpeditionRwdBoxConfig& box = **found;
  const Run run = Load(role);
  if (BestOf(run) < box.PassLevel) return "box " + std::to_string(boxId) + " opens at layer " + std::to_string(box.PassLevel);
  bool freeTaken = false;
  std::uint32_t bought = 0;
  {
    auto lock = ctx.db.Lock();
    ServerDb::Stmt s(ctx.db, "SELECT free_taken, bought FROM train_boxes WHERE role = ? AND box = ?");
    s.Bind(1, I(role)).Bind(2, I(boxId));
    if (s.Step()) {
      freeTaken = s.Int(0) != 0;
      bought = static_cast<std::uint32_t>(s.Int(1));
    }
  }
  std::uint32_t price = 0;
  if (getType == kBoxFree) {
    if (freeTaken) return "box " + std::to_string(boxId) + "'s free reward is taken";
  } else if (getType == kBoxBuy) {
    // The limit starts at 0, so a VIP level without a row cannot buy at all.
    std::uint32_t limit = 0;
    const auto* vipRow = ctx.tables.Get<uint32_t, VipConfig>("Vip").Find(vip.Level(role));
    if (vipRow != nullptr) limit = (*vipRow)->ExpeditionBuyBoxCnt;
    if (bought >= limit) return "box " + std::to_string(boxId) + " is bought " + std::to_string(bought) + " of " + std::to_string(limit) + " times";
    if (box.VIPBuyCostDiamond.empty()) return "box " + std::to_string(boxId) + " has no price";
    // The price rises with each purchase and then stays at the last entry: for prices 20 and 50
    // the first purchase costs 20, the second 50 and the third 50 again. The empty list is refused
    // above, since size() - 1 would wrap.
    price = box.VIPBuyCostDiamond[std::min<std::size_t>(bought, box.VIPBuyCostDiamond.size() - 1)];
  } else {
    return "no way to get a box " + std::to_string(getType);
  }
  const RewardConfigMgr& rwd = box.rwdCfgMgr;
  using T = eRewardItemType;
  std::vector<RewardItem> rewards;
  if (rwd.GetGold > 0) rewards.emplace_back(T::eRTT_Gold, 0u, rwd.GetGold, 0u);
  if (rwd.GetDiamond > 0) rewards.emplace_back(T::eRTT_Diamond, 0u, rwd.GetDiamond, 0u);
  if (rwd.ItemId && rwd.ItemNumber) {
    for (std::size_t i = 0; i < rwd.ItemId->size() && i < rwd.ItemNumber->size(); ++i) {
      if ((*rwd.ItemId)[i] != 0 && (*rwd.ItemNumber)[i] != 0) rewards.emplace_back(T::eRTT_Item, (*rwd.ItemId)[i], (*rwd.ItemNumber)[i], 0u);
    }
  }
  {
    // Price, contents and the box's row commit together, so a box is neither paid for without
    // being given nor given without being counted.
    ServerDb::Transaction tx(ctx.db);
    // The price is taken before the box's own diamonds count; a refused grant takes no price.
    if (price > 0 && !currency.Change(role, {{kDiamond, -static_cast<std::int64_t>(price)}}, "train box bought", &session)) {
      return "too few diamonds for box " + std::to_string(boxId);
    }
    if (auto why = grants.GrantRewards(role, rewards, getType == kBoxFree ? "train box" : "train box bought", &session)) {
      return "the holdings refused box " + std::to_string(boxId) + ": " + *why;
    }
    {
      auto lock = ctx.db.Lock();
      ServerDb::Stmt s(ctx.db, "INSERT OR REPLACE INTO train_boxes (role, box, free_taken, bought) VALUES (?, ?, ?, ?)");
      // The row is replaced whole, so each way has to carry the other's count along: buying keeps
      // an earlier free_taken, and the free reward keeps bought.
      s.Bind(1, I(role)).Bind(2, I(boxId)).Bind(3, std::int64_t{freeTaken || getType == kBoxFree ? 1 : 0});
      s.Bind(4, I(bought + (getType == kBoxBuy ? 1 : 0)));
      s.Run();
    }
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} {} train box {} for {} diamonds", role, getType == kBoxFree ? "took" : "bought", boxId, price);
  pb::MsgExpetionBoxGetRes res;
  res.set_cfgid(boxId);
  session.Send(MSG_EXPEDITION_BOXRWD_GET_RES, res);
  PushBoxes(session);
  return std::nullopt;
}

// Lists the NPCs of the period with their pets, so the client can show them before a fight. During
// a run that is the run's own period and difficulty; without one it is all difficulties of the
// current period.
void ServerTrain::NpcPetInfo(Session& session) {
  const Run run = Load(session.roleDbid);
  const std::uint32_t period = run.difficulty != 0 ? run.period : CurrentPeriod();
  std::vector<const ExpeditionNpcConfig*> npcs;
  for (const auto& [id, row] : ctx.tables.Get<uint32_t, ExpeditionNpcConfig>(kNpcs)) {
    if (row->PeriodNumber == period && (run.difficulty == 0 || static_cast<std::uint32_t>(row->Diffculty) == run.difficulty)) {
      npcs.push_back(row.get());
    }
  }
  // NpcIndex starts over in each difficulty, so the difficulty is compared first to keep each
  // ladder in one piece.
  std::sort(npcs.begin(), npcs.end(), [](auto* a, auto* b) {
    return std::pair{a->Diffculty, a->NpcIndex} < std::pair{b->Diffculty, b->NpcIndex};
  });
  pb::MsgExpeditionNpcPetInfoRes res;
  const PetMathTables::Scope scope(pets.MathTables());
  for (const ExpeditionNpcConfig* npc : npcs) {
    auto* info = res.add_npcpetinfo();
    info->set_layer(npc->NpcIndex);
    info->set_name(npc->NpcName.value_or(""));
    std::uint32_t level = 0;
    for (auto& pet : NpcPets(session.roleDbid, npc->ID)) {
      // The NPC has no level taken from its row here; it is shown with that of its strongest pet,
      // or 0 when it has none.
      level = std::max(level, pet.level());
      // NpcPets leaves the hit points to its callers, so the full value is worked out here for
      // display.
      pet.set_hp(PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet));
      *info->add_msgpetinfo() = std::move(pet);
    }
    info->set_lv(level);
    info->set_roletype(0);
    // Calling mutable_avatarinfo creates the submessage, so the record carries an empty avatar
    // instead of none.
    info->mutable_avatarinfo();
    info->set_headimage(0);
  }
  session.Send(MSG_EXPEDITION_NPCPETINFO_RES, res);
}

// Ends a run for the developer command. Unlike Reset it spends no reset of the day, and it works
// even while a layer is being fought.
void ServerTrain::EndRun(std::uint64_t role) {
  Run run = Load(role);
  run.difficulty = 0;
  run.period = 0;
  run.layers = 0;
  run.fightNpc = 0;
  run.pets.clear();
  ServerDb::Transaction tx(ctx.db);
  Save(role, run);
  tx.Commit();
}

// The difficulty must be 1 to kDifficulties, as it indexes the array; the developer command checks
// that. A layer above the ladder is cut to kLayers. Only the best layer changes, so this reaches
// boxes and sweeps but opens no further difficulty.
void ServerTrain::SetBest(std::uint64_t role, std::uint32_t difficulty, std::uint32_t layer) {
  Run run = Load(role);
  run.best[difficulty - 1] = std::min(layer, kLayers);
  ServerDb::Transaction tx(ctx.db);
  Save(role, run);
  tx.Commit();
}

// Called once at start-up. Tables are declared and the schema added before the feature is built.
// The context keeps the object, which is why the lambdas below may hold a reference to it after
// this function has returned.
ServerTrain& RegisterTrainFeature(ServerContext& ctx, ServerPets& pets, ServerCurrency& currency, ServerItems& items,
                                  ServerVip& vip, BattleRoad& road, RewardGrants& grants) {
  ctx.tables.Declare<int32_t, SkillConfig>("Skill");
  ctx.tables.Declare<std::string, ConstValueConfig>("ConstValue");
  ctx.tables.Declare<uint32_t, CharacterConfig>("Character");
  ctx.tables.Declare<uint32_t, ExpeditionConfig>(kPeriods);
  ctx.tables.Declare<uint32_t, ExpeditionNpcConfig>(kNpcs);
  ctx.tables.Declare<uint32_t, ExpeditionNpcPetConfig>(kNpcPets);
  ctx.tables.Declare<uint32_t, ExpeditionRwdBoxConfig>(kBoxes);
  ctx.tables.Declare<uint32_t, VipConfig>("Vip");
  ServerTrain::AddMigrations(ctx.db);
  auto& train = ctx.Keep<ServerTrain>(ctx, pets, currency, items, vip, road, grants);
  // Battle ends are routed by room type, the same kRoomType that FightNpc sets on the battle.
  road.onNpcEnd[ServerTrain::kRoomType] = [&train](Session& session, const NpcBattleEnd& end) {
    return train.OnFightEnd(session, end);
  };
  // The client receives the whole state on each world entry, so a run stored earlier can be
  // continued after a new login.
  ctx.onEnterWorld.push_back([&train](Session& session) {
    train.PushInfo(session);
    train.PushPets(session);
    train.PushBoxes(session);
  });
  // Covers all roles with a stored run, online or not. Load applies the same rule by comparing
  // days, so the counts are right even if this hook did not run at midnight.
  ctx.onDayChange.push_back([&ctx](std::int64_t day) {
    auto lock = ctx.db.Lock();
    ServerDb::Stmt s(ctx.db, "UPDATE train_runs SET resets = 0, reset_day = ?");
    s.Bind(1, static_cast<std::int64_t>(day));
    s.Run();
  });
  using L = Session::Listener;
  // A refused request hears its own reply naming nothing done (difficulty, NPC, pet or box 0,
  // nothing gained).
  const auto refuse = [](const char* what, Session& s, const std::optional<std::string>& refusal, MsgTypes reply,
                         const google::protobuf::Message& record) {
    // With no refusal nothing is sent, because the method has already sent its own reply. The
    // returned true lets a handler push more after a refusal.
    if (!refusal) return false;
    LogRefusal(fmt::format("train {}", what), s.roleDbid, *refusal);
    s.Send(reply, record);
    return true;
  };
  ctx.handlers.Handle<pb::MsgExpeditionBattleReq>(L::Gate, MSG_EXPEDITION_BATTLE_REQ, Needs::InWorld,
                                                  [&train, refuse](Session& s, const pb::MsgExpeditionBattleReq& r) {
                                                    pb::MsgExpeditionBattleRes res;
                                                    res.set_diffculty(0);
                                                    // The client empties its ladder on the reply: the run draws it again.
                                                    if (refuse("start", s, train.Start(s, r), MSG_EXPEDITION_BATTLE_RES, res)) train.PushInfo(s);
                                                  });
  ctx.handlers.Handle<pb::MsgExpeditionContinueBattleReq>(
      L::Gate, MSG_EXPEDITION_CONTINUE_BATTLE_REQ, Needs::InWorld, [&train, refuse](Session& s, const pb::MsgExpeditionContinueBattleReq&) {
        if (refuse("continue", s, train.Continue(s), MSG_EXPEDITION_CONTINUE_BATTLE_RES, pb::MsgExpeditionContinueBattleRes())) {
          train.PushInfo(s);
        }
      });
  ctx.handlers.Handle<pb::MsgExpeditionQuitBattleReq>(
      L::Gate, MSG_EXPEDITION_QUIT_BATTLE_REQ, Needs::InWorld,
      [&train, refuse](Session& s, const pb::MsgExpeditionQuitBattleReq&) {
        // Quit never refuses, so its own reply is the only one the client gets.
        refuse("quit", s, train.Quit(s), MSG_EXPEDITION_QUIT_BATTLE_RES, pb::MsgExpeditionQuitBattleRes());
      });
  ctx.handlers.Handle<pb::MsgExpeditionFightNpcReq>(
      L::Gate, MSG_EXPEDITION_FIGHTNPC_REQ, Needs::InWorld, [&train, refuse](Session& s, const pb::MsgExpeditionFightNpcReq& r) {
        pb::MsgExpeditionFightNpcRes res;
        res.set_npccfgid(0);
        refuse("NPC fight", s, train.FightNpc(s, r.npccfgid()), MSG_EXPEDITION_FIGHTNPC_RES, res);
      });
  ctx.handlers.Handle<pb::MsgExpeditionResetReq>(L::Gate, MSG_EXPEDITION_RESET_REQ, Needs::InWorld,
                                                 [&train, refuse](Session& s, const pb::MsgExpeditionResetReq&) {
                                                   // The client only redraws on the bare reply.
                                                   refuse("reset", s, train.Reset(s), MSG_EXPEDITION_RESET_RES, pb::MsgExpeditionResetRes());
                                                 });
  ctx.handlers.Handle<pb::MsgExpeditionSweepReq>(
      L::Gate, MSG_EXPEDITION_SWEEP_REQ, Needs::InWorld, [&train, refuse](Session& s, const pb::MsgExpeditionSweepReq& r) {
        pb::MsgExpeditionSweepRes res;
        res.set_diffculty(0);
        res.set_getgold(0);
        res.set_getdiamond(0);
        refuse("sweep", s, train.Sweep(s, r.diffculty()), MSG_EXPEDITION_SWEEP_RES, res);
      });
  ctx.handlers.Handle<pb::MsgExpeditionEnterTeamReq>(
      L::Gate, MSG_EXPEDITION_ENTER_TEAM_REQ, Needs::InWorld, [&train, refuse](Session& s, const pb::MsgExpeditionEnterTeamReq& r) {
        pb::MsgExpeditionEnterTeamRes res;
        res.set_petid(0);
        refuse("team entry", s, train.EnterTeam(s, r.petid()), MSG_EXPEDITION_ENTER_TEAM_RES, res);
      });
  ctx.handlers.Handle<pb::MsgExpeditionQuitTeamReq>(
      L::Gate, MSG_EXPEDITION_QUIT_TEAM_REQ, Needs::InWorld, [&train, refuse](Session& s, const pb::MsgExpeditionQuitTeamReq& r) {
        pb::MsgExpeditionQuitTeamRes res;
        res.set_petid(0);
        refuse("team leave", s, train.QuitTeam(s, r.petid()), MSG_EXPEDITION_QUIT_TEAM_RES, res);
      });
  ctx.handlers.Handle<pb::MsgExpetionBoxGetReq>(
      L::Gate, MSG_EXPEDITION_BOXRWD_GET_REQ, Needs::InWorld, [&train, refuse](Session& s, const pb::MsgExpetionBoxGetReq& r) {
        pb::MsgExpetionBoxGetRes res;
        res.set_cfgid(0);
        refuse("box", s, train.GetBox(s, r.cfgid(), r.gettype()), MSG_EXPEDITION_BOXRWD_GET_RES, res);
      });
  ctx.handlers.Handle<pb::MsgExpeditionNpcPetInfoReq>(
      L::Gate, MSG_EXPEDITION_NPCPETINFO_REQ, Needs::InWorld,
      [&train](Session& s, const pb::MsgExpeditionNpcPetInfoReq&) { train.NpcPetInfo(s); });
  ctx.devCommands.Add("train", "train period <n>|best <difficulty> <layer>|end", Needs::InWorld,
                      [&train](Session& session, const DevCommands::Args& args) {
                        const std::string usage = "train period <n>|best <difficulty> <layer>|end";
                        if (args.empty()) throw DevCommandError(usage);
                        if (args[0] == "period") {
                          const auto period = DevCommands::Number(args, 1, usage);
                          // 0 is accepted: it is the value at which CurrentPeriod goes by the
                          // clock again.
                          if (period < 0) throw DevCommandError(usage);
                          train.FixPeriod(static_cast<std::uint32_t>(period));
                        } else if (args[0] == "best") {
                          const auto difficulty = DevCommands::Number(args, 1, usage);
                          const auto layer = DevCommands::Number(args, 2, usage);
                          if (difficulty < 1 || difficulty > ServerTrain::kDifficulties || layer < 0) throw DevCommandError(usage);
                          train.SetBest(session.roleDbid, static_cast<std::uint32_t>(difficulty), static_cast<std::uint32_t>(layer));
                        } else if (args[0] == "end") {
                          train.EndRun(session.roleDbid);
                          // Sent here because only ending the run changes its pets; the info push
                          // below serves all three forms of the command.
                          train.PushPets(session);
                        } else {
                          throw DevCommandError(usage);
                        }
                        train.PushInfo(session);
                      });
  return train;
}
