/*
 * Runs a role's detective quests from the day's offer to the reward, with all state in two tables:
 * a per-role row (day, dispatch count, draws) and a row per slot. Requests first bring the role to
 * today through EnsureDay, then load the slots, check them, write the change in one transaction
 * and push the slots again. Whether a quest is finished is never stored: it follows from its
 * finish time and the clock. RegisterDetectiveFeature connects this to world entry, the day
 * change, the second tick and the four client requests.
 */
#include "tools/localserver/core/modes/detective/detective_feature.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "config/tables/charge_config.h"
#include "config/tables/detective_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/server/id_list.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/store/vip_feature.h"

namespace {

using Stmt = ServerDb::Stmt;

// Database integers are signed 64-bit, so ids and small counters alike pass through here before
// binding. A role id above the signed range becomes negative, but does so the same way on writing
// and on lookup.
std::int64_t DetectiveKey(std::uint64_t v) { return static_cast<std::int64_t>(v); }

// Null when the table lacks the id, which includes the 0 of a slot without a quest; callers must
// check before reading the row.
const DetectiveQuestConfig* DetectiveRow(ServerContext& ctx, std::uint32_t id) {
  const auto* row = ctx.tables.Get<uint32_t, DetectiveQuestConfig>("detective").Find(id);
  return row != nullptr ? row->get() : nullptr;
}

// Reads the comma-separated ids that Save writes: "12,7" gives 12 and 7, and an empty text gives
// no ids. Parsing stops at the first thing that is not a number or does not fit 64 bits and keeps
// what came before, so "12,x" gives 12 alone.
std::vector<std::uint64_t> SplitPetIds(const std::string& text) {
  std::vector<std::uint64_t> ids;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    std::uint64_t id = 0;
    const auto [next, ec] = std::from_chars(p, end, id);
    if (ec != std::errc()) break;
    ids.push_back(id);
    p = next < end && *next == ',' ? next + 1 : next;
  }
  return ids;
}

}  // namespace

void ServerDetective::AddMigrations(ServerDb& db) {
  db.AddMigration("detective", 1,
                  "CREATE TABLE IF NOT EXISTS detective_roles (role INTEGER PRIMARY KEY, day INTEGER NOT NULL,"
                  " count INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS detective_slots (role INTEGER NOT NULL, idx INTEGER NOT NULL,"
                  " cfg_id INTEGER NOT NULL, state INTEGER NOT NULL, finish INTEGER NOT NULL, pets TEXT NOT NULL,"
                  " PRIMARY KEY (role, idx));");
  // The day's refreshes, which key the slots' draws.
  db.AddMigration("detective", 2, "ALTER TABLE detective_roles ADD COLUMN draws INTEGER NOT NULL DEFAULT 0;");
}

// Reads the draws count back from the database, so a caller must have written the day's row, or
// the raised count, before calling. The same role, day, count and slot form the same key again.
std::uint32_t ServerDetective::Draw(std::uint64_t role, std::uint32_t index) {
  std::vector<std::uint32_t> ids;
  std::vector<std::uint64_t> weights;
  // The two lists are filled side by side, so the position picked from the weights is also the
  // position of the quest id.
  for (const auto& [id, row] : ctx.tables.Get<uint32_t, DetectiveQuestConfig>("detective")) {
    ids.push_back(id);
    weights.push_back(row->Weight);
  }
  // Keyed by the day, the day's refreshes and the slot: the offer draws nothing from the role's
  // sequence, so entering the world leaves the battles' draws as they were.
  std::uint64_t draws = 0;
  {
    // The inner scope ends the statement and the lock before the pick is made. A role without a
    // row yet counts as 0 draws.
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "SELECT draws FROM detective_roles WHERE role = ?");
    s.Bind(1, DetectiveKey(role));
    if (s.Step()) draws = static_cast<std::uint64_t>(s.Int(0));
  }
  const auto day = static_cast<std::uint64_t>(ctx.Today());
  // The parts of the key sit in separate bits: the slot in the low 4, the draws above it and the
  // day from bit 24. Draws 2 and slot 1 give 2 * 16 + 1 = 33 below the day. The parts stay apart
  // while slots number at most 16 and draws stay under 1,048,576.
  const auto pick = ctx.random.WeightedAt(role, (day << 24) ^ (draws << 4) ^ index, weights);
  return pick ? ids[*pick] : 0;
}

// A VIP level without a table row allows 0 dispatches, so Dispatch then refuses every request.
std::uint32_t ServerDetective::Limit(std::uint64_t role) {
  const auto* row = ctx.tables.Get<uint32_t, VipConfig>("Vip").Find(vip.Level(role));
  return row != nullptr ? (*row)->DetectiveCnt : 0;
}

// The result holds kSlots entries whatever the table holds, so callers may index it once they have
// checked the index. A slot without a row keeps its defaults: offered, with quest 0. States come
// back as stored, so a quest past its finish time still reads as under way here.
std::vector<ServerDetective::Slot> ServerDetective::Load(std::uint64_t role) {
  std::vector<Slot> slots(kSlots);
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT idx, cfg_id, state, finish, pets FROM detective_slots WHERE role = ?");
  s.Bind(1, DetectiveKey(role));
  while (s.Step()) {
    // The unsigned cast turns a negative idx into a huge one, so the single comparison below drops
    // rows on both sides of the range before they index the vector.
    const auto index = static_cast<std::uint64_t>(s.Int(0));
    if (index >= kSlots) continue;
    Slot& slot = slots[index];
    slot.cfgId = static_cast<std::uint32_t>(s.Int(1));
    slot.state = static_cast<std::uint32_t>(s.Int(2));
    slot.finish = static_cast<std::uint32_t>(s.Int(3));
    slot.pets = SplitPetIds(s.Text(4));
  }
  return slots;
}

// Writes the whole slot, replacing the row for the same role and index, so the caller must pass
// every field it wants kept. It opens no transaction of its own; callers that change more than the
// slot wrap it in theirs.
void ServerDetective::Save(std::uint64_t role, std::uint32_t index, const Slot& slot) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db,
         "INSERT INTO detective_slots (role, idx, cfg_id, state, finish, pets) VALUES (?, ?, ?, ?, ?, ?)"
         " ON CONFLICT (role, idx) DO UPDATE SET cfg_id = excluded.cfg_id, state = excluded.state,"
         " finish = excluded.finish, pets = excluded.pets");
  s.Bind(1, DetectiveKey(role)).Bind(2, DetectiveKey(index)).Bind(3, DetectiveKey(slot.cfgId)).Bind(4, DetectiveKey(slot.state)).Bind(5, DetectiveKey(slot.finish));
  s.Bind(6, id_list::Join(slot.pets));
  s.Run();
}

// Does nothing when the role's row already carries today. Otherwise it resets the counters and
// redraws the slots in one transaction, so the new day is never recorded without its offers. A
// role seen for the first time has no row and takes the same path, which gives it its first
// offers.
void ServerDetective::EnsureDay(std::uint64_t role) {
  const std::int64_t today = ctx.Today();
  ServerDb::Transaction tx(ctx.db);
  {
    Stmt s(ctx.db, "SELECT day FROM detective_roles WHERE role = ?");
    s.Bind(1, DetectiveKey(role));
    if (s.Step() && s.Int(0) == today) return;
  }
  {
    // This must come before the loop below: Draw reads draws back, and would otherwise key the new
    // day's offers with yesterday's count.
    Stmt s(ctx.db,
           "INSERT INTO detective_roles (role, day, count, draws) VALUES (?, ?, 0, 0)"
           " ON CONFLICT (role) DO UPDATE SET day = excluded.day, count = 0, draws = 0");
    s.Bind(1, DetectiveKey(role)).Bind(2, today);
    s.Run();
  }
  std::vector<Slot> slots = Load(role);
  for (std::uint32_t i = 0; i < kSlots; ++i) {
    // Offered and rewarded slots are replaced. A quest under way is kept even when its finish time
    // has passed, so a reward not yet taken survives the change of day.
    if (slots[i].state == kUnderWay) continue;
    slots[i] = Slot{Draw(role, i), kOffered, 0, {}};
    Save(role, i, slots[i]);
  }
  tx.Commit();
}

std::uint32_t ServerDetective::TodayCount(std::uint64_t role) {
  // Without this the count could still be yesterday's, and a role that used up its dispatches
  // would stay refused on the new day.
  EnsureDay(role);
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT count FROM detective_roles WHERE role = ?");
  s.Bind(1, DetectiveKey(role));
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0;
}

std::vector<ServerDetective::Slot> ServerDetective::Slots(std::uint64_t role) {
  EnsureDay(role);
  std::vector<Slot> slots = Load(role);
  // A quest under way shows finished once its time has come.
  const std::uint32_t now = ctx.clock.Now();
  for (Slot& slot : slots) {
    // kFinished exists only in this copy, for the client. The stored state stays kUnderWay, which
    // is what TakeReward and Second test for.
    if (slot.state == kUnderWay && slot.finish <= now) slot.state = kFinished;
  }
  return slots;
}

void ServerDetective::Push(Session& session) {
  pb::MsgDetectiveQuestSync sync;
  const std::vector<Slot> slots = Slots(session.roleDbid);
  for (std::uint32_t i = 0; i < slots.size(); ++i) {
    pb::MsgDetectiveQuestInfo* info = sync.add_questinfo();
    info->set_index(i);
    // Zero values are left unset here and below: a quest id of 0, the offered state and a finish
    // time of 0. The index is set in each entry, as it names the slot.
    if (slots[i].cfgId != 0) info->set_cfgid(slots[i].cfgId);
    if (slots[i].state != kOffered) info->set_curstate(slots[i].state);
    if (slots[i].finish != 0) info->set_finishtimesamp(slots[i].finish);
    // One attribute a pet sent must carry for each pet the quest takes; the rows ask for none (0).
    if (const DetectiveQuestConfig* row = DetectiveRow(ctx, slots[i].cfgId)) {
      for (std::uint32_t p = 0; p < row->PetCount; ++p) info->add_petattr(0);
    }
  }
  session.Send(MSG_DETECTIVE_QUEST_SYNC, sync);
}

// Looks for quests whose finish time lies after the previous call and up to now. With calls at 100
// and 103, finishes at 101 to 103 are told, while one at 100 belonged to the call before. The
// first call has no earlier time, so it only records the clock, as does a call after which the
// clock has not moved forward. Roles outside the world are passed over and see the finished state
// in the push on entry.
void ServerDetective::Second() {
  const std::uint32_t now = ctx.clock.Now();
  const std::uint32_t since = lastSecond == 0 ? now : lastSecond;
  lastSecond = now;
  if (now <= since) return;
  for (Session* session : ctx.sessions.InWorld()) {
    // Load and not Slots: Slots would already have turned these quests into kFinished, and the
    // test for kUnderWay below would match none.
    const std::vector<Slot> slots = Load(session->roleDbid);
    const bool cameHome = std::any_of(slots.begin(), slots.end(),
                                      [&](const Slot& slot) { return slot.state == kUnderWay && slot.finish > since && slot.finish <= now; });
    if (cameHome) Push(*session);
  }
}

// Redraws only the slots still on offer; quests under way and rewarded slots stay as they are. The
// reply goes out even when no slot was left to redraw.
std::optional<std::string> ServerDetective::Refresh(Session& session) {
  const std::uint64_t role = session.roleDbid;
  EnsureDay(role);
  std::vector<Slot> slots = Load(role);
  ServerDb::Transaction tx(ctx.db);
  {
    // Raised before the loop, because Draw reads it back as part of its key. With the old count
    // each slot would draw the same quest again.
    Stmt s(ctx.db, "UPDATE detective_roles SET draws = draws + 1 WHERE role = ?");
    s.Bind(1, DetectiveKey(role));
    s.Run();
  }
  for (std::uint32_t i = 0; i < kSlots; ++i) {
    if (slots[i].state != kOffered) continue;
    slots[i].cfgId = Draw(role, i);
    Save(role, i, slots[i]);
  }
  tx.Commit();
  session.Send(MSG_DETECTIVE_REFRESH_RES, pb::MsgDetectiveRefreshRes());
  Push(session);
  return std::nullopt;
}

// All checks come before the first write, so a refusal changes neither slot nor count. TodayCount
// has to run before Load, since it may redraw the slots for a new day.
std::optional<std::string> ServerDetective::Dispatch(Session& session, const pb::MsgDetectiveDispatchPetReq& req) {
  const std::uint64_t role = session.roleDbid;
  const std::uint32_t index = req.index();
  if (index >= kSlots) return "no slot " + std::to_string(index);
  const std::uint32_t count = TodayCount(role);
  const std::uint32_t limit = Limit(role);
  if (count >= limit) return "today's " + std::to_string(limit) + " dispatches are used";
  std::vector<Slot> slots = Load(role);
  Slot& slot = slots[index];
  if (slot.state != kOffered) return "slot " + std::to_string(index) + " is not offered";
  const DetectiveQuestConfig* row = DetectiveRow(ctx, slot.cfgId);
  if (row == nullptr) return "slot " + std::to_string(index) + " holds no quest row";
  if (static_cast<std::uint32_t>(req.petposinfo_size()) != row->PetCount) {
    return "quest " + std::to_string(row->Id) + " takes " + std::to_string(row->PetCount) + " pets, not " +
           std::to_string(req.petposinfo_size());
  }
  // A stored kUnderWay also covers quests whose time has passed, so their pets stay away until the
  // reward is taken.
  std::set<std::uint64_t> away;
  for (const Slot& other : slots) {
    if (other.state == kUnderWay) away.insert(other.pets.begin(), other.pets.end());
  }
  std::vector<std::uint64_t> sent;
  for (const pb::MsgPetPosInfo& pos : req.petposinfo()) {
    // The request names places, not pets. Looking them up under this role resolves them to its own
    // pet ids, which are what the slot stores and what the away check compares.
    const auto pet = pets.Store().At(role, pos.container(), pos.posindex());
    if (!pet) return "no pet at " + std::to_string(pos.container()) + "/" + std::to_string(pos.posindex());
    const std::uint64_t id = pet->info.petobjid();
    if (away.contains(id) || std::find(sent.begin(), sent.end(), id) != sent.end()) {
      return "pet " + std::to_string(id) + " is away or named twice";
    }
    sent.push_back(id);
  }
  slot.state = kUnderWay;
  slot.finish = ctx.clock.Now() + row->Seconds;
  slot.pets = sent;
  // The slot and the day's count change together, so a dispatch is not recorded without being
  // counted. The reply and the push wait until after the commit.
  ServerDb::Transaction tx(ctx.db);
  Save(role, index, slot);
  {
    Stmt s(ctx.db, "UPDATE detective_roles SET count = count + 1 WHERE role = ?");
    s.Bind(1, DetectiveKey(role));
    s.Run();
  }
  tx.Commit();
  pb::MsgDetectiveDispatchPetRes res;
  res.set_index(index);
  session.Send(MSG_DETECTIVE_DISPATCHPET_RES, res);
  Push(session);
  return std::nullopt;
}

std::optional<std::string> ServerDetective::QuickFinish(Session& session, std::uint32_t index) {
  const std::uint64_t role = session.roleDbid;
  if (index >= kSlots) return "no slot " + std::to_string(index);
  EnsureDay(role);
  std::vector<Slot> slots = Load(role);
  Slot& slot = slots[index];
  const std::uint32_t now = ctx.clock.Now();
  // A quest whose time has already come is refused as well, so no diamonds are paid for a finish
  // that needs none.
  if (slot.state != kUnderWay || slot.finish <= now) return "slot " + std::to_string(index) + " is not under way";
  const DetectiveQuestConfig* row = DetectiveRow(ctx, slot.cfgId);
  if (row == nullptr) return "slot " + std::to_string(index) + " holds no quest row";
  // Setting the finish time to now is all that finishing takes: the state stays kUnderWay, and
  // TakeReward accepts a finish time equal to the clock.
  slot.finish = now;
  ServerDb::Transaction tx(ctx.db);
  // A cost of 0 skips the currency change. A refused payment returns before Save and Commit,
  // leaving the stored finish time alone.
  if (row->QuickCost != 0 &&
      !currency.Change(role, {{static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond), -static_cast<std::int64_t>(row->QuickCost)}},
                       "detective quick finish", &session)) {
    return "not enough diamonds";
  }
  Save(role, index, slot);
  tx.Commit();
  pb::MsgDetectiveQuickFinishRes res;
  res.set_index(index);
  session.Send(MSG_DETECTIVE_QUICK_FINISH_RES, res);
  Push(session);
  return std::nullopt;
}

std::optional<std::string> ServerDetective::TakeReward(Session& session, std::uint32_t index) {
  const std::uint64_t role = session.roleDbid;
  if (index >= kSlots) return "no slot " + std::to_string(index);
  EnsureDay(role);
  std::vector<Slot> slots = Load(role);
  Slot& slot = slots[index];
  if (slot.state == kRewarded) return "slot " + std::to_string(index) + " was rewarded";
  if (slot.state != kUnderWay) return "slot " + std::to_string(index) + " has no quest under way";
  // Compares with the clock itself, since Load never reports kFinished. A finish time equal to now
  // passes.
  if (slot.finish > ctx.clock.Now()) return "slot " + std::to_string(index) + " is not finished";
  const DetectiveQuestConfig* row = DetectiveRow(ctx, slot.cfgId);
  if (row == nullptr) return "slot " + std::to_string(index) + " holds no quest row";
  // Rewarded slots stay closed until EnsureDay draws them anew. Leaving kUnderWay is also what
  // frees the pets for another dispatch.
  slot.state = kRewarded;
  slot.pets.clear();
  ServerDb::Transaction tx(ctx.db);
  Save(role, index, slot);
  // The slot is marked before the grant but in the same transaction. A refused grant returns
  // without the commit, so the role can ask for the reward again.
  if (auto refusal = grants.GrantRewards(role, row->rwdCfgMgr.GetRewardItemList(), "detective reward", &session)) return refusal;
  tx.Commit();
  pb::MsgDetectiveGetRwdRes res;
  res.set_cfgid(row->Id);
  session.Send(MSG_DETECTIVE_GETRWD_RES, res);
  Push(session);
  return std::nullopt;
}

// The tables are declared and the migrations added before the object is made, since its methods
// read both. The context keeps the object, and the callbacks below hold references to it.
ServerDetective& RegisterDetectiveFeature(ServerContext& ctx, ServerPets& pets, ServerCurrency& currency, ServerVip& vip,
                                          RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, DetectiveQuestConfig>("detective");
  ctx.tables.Declare<uint32_t, VipConfig>("Vip");
  ServerDetective::AddMigrations(ctx.db);
  auto& detective = ctx.Keep<ServerDetective>(ctx, pets, currency, vip, grants);
  ctx.onEnterWorld.push_back([&detective](Session& session) { detective.Push(session); });
  // Push goes through EnsureDay, so this draws the new day's offers for roles in the world. The
  // others get theirs with their next push or request.
  ctx.onDayChange.push_back([&detective, &ctx](std::int64_t) {
    for (Session* session : ctx.sessions.InWorld()) detective.Push(*session);
  });
  ctx.onSecond.push_back([&detective] { detective.Second(); });
  using L = Session::Listener;
  // Does nothing on success, as the methods have then sent their reply and the slots themselves.
  // The handlers copy this function, but the copies share the one detective object.
  const auto log = [&detective](const char* what, Session& s, const std::optional<std::string>& refusal) {
    if (!refusal) return;
    LogRefusal(fmt::format("detective {}", what), s.roleDbid, *refusal);
    // The replies carry no refusal: the slots alone answer a refused request.
    detective.Push(s);
  };
  ctx.handlers.Handle<pb::MsgDetectiveRefreshReq>(L::Gate, MSG_DETECTIVE_REFRESH_REQ, Needs::InWorld,
                                                  [&detective, log](Session& s, const pb::MsgDetectiveRefreshReq&) {
                                                    log("refresh", s, detective.Refresh(s));
                                                  });
  ctx.handlers.Handle<pb::MsgDetectiveDispatchPetReq>(L::Gate, MSG_DETECTIVE_DISPATCHPET_REQ, Needs::InWorld,
                                                      [&detective, log](Session& s, const pb::MsgDetectiveDispatchPetReq& r) {
                                                        log("dispatch", s, detective.Dispatch(s, r));
                                                      });
  ctx.handlers.Handle<pb::MsgDetectiveQuickFinishReq>(L::Gate, MSG_DETECTIVE_QUICK_FINISH_REQ, Needs::InWorld,
                                                      [&detective, log](Session& s, const pb::MsgDetectiveQuickFinishReq& r) {
                                                        log("quick finish", s, detective.QuickFinish(s, r.index()));
                                                      });
  ctx.handlers.Handle<pb::MsgDetectiveGetRwdReq>(L::Gate, MSG_DETECTIVE_GETRWD_REQ, Needs::InWorld,
                                                 [&detective, log](Session& s, const pb::MsgDetectiveGetRwdReq& r) {
                                                   log("reward", s, detective.TakeReward(s, r.index()));
                                                 });
  return detective;
}
