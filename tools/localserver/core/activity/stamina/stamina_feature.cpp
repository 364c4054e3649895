/*
 * Keeps each role's power and fatigue as one database row per kind and works out regained points
 * when a row is read, not with a running counter. Load adds what has accrued since the row's
 * anchor, clears the daily counts on a new day and writes back any difference; Save stores the row
 * and, for a role in the world, has Schedule queue its next due time in dueOrder. Second takes the
 * roles that have fallen due, loads them again and pushes what changed. Purchases and pick-ups
 * load, check, pay and save inside one transaction and send their answer after the commit.
 * scheduleMutex guards inWorld and dueOrder and is released before any Load or Save.
 */
#include "tools/localserver/core/activity/stamina/stamina_feature.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/tables/activity_reward_config.h"
#include "config/tables/character_config.h"
#include "config/tables/charge_config.h"
#include "config/tables/power_config.h"
#include "config/tables/text_config.h"
#include "engine/log/log.h"
#include "proto/fatigue.pb.h"
#include "proto/msg_types.h"
#include "proto/power.pb.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/store/vip_feature.h"

using Stmt = ServerDb::Stmt;

namespace {

constexpr std::uint32_t kDiamond = 2;

// Null when the role has no level or the level has no row. Ceiling and Interval turn that into 0,
// which stops accrual.
const CharacterConfig* LevelRow(ServerContext& ctx, std::uint64_t role) {
  const auto level = ctx.roles.Level(role);
  return level ? ctx.tables.Find<uint32_t, CharacterConfig>("Character", level->first, "stamina") : nullptr;
}

// A missing row reads as 0, so without the daily maximum BuyFatigue refuses every purchase.
std::uint32_t Constant(ServerContext& ctx, const char* key) {
  const ConstValueConfig* row = ctx.tables.Find<std::string, ConstValueConfig>("ConstValue", std::string(key), "stamina");
  return row != nullptr ? row->GetUIntValue() : 0u;
}

// The price of the n-th purchase: the first row of that count, else the last row of the highest
// count, as the client prices it.
const PowerBuyConfig* PriceRow(ServerContext& ctx, std::uint32_t buys) {
  // BuyPower passes the purchases already made, so the day's first one looks for Time 0. With rows
  // for Time 0, 1 and 2, a count of 5 matches none and gets the Time 2 row.
  const auto* rows = ctx.tables.TryGet<uint32_t, PowerBuyConfig>("powerbuy", "stamina");
  if (rows == nullptr) return nullptr;
  const PowerBuyConfig* last = nullptr;
  for (const auto& [id, row] : *rows) {
    if (row->Time == buys) return row.get();
    if (last == nullptr || row->Time >= last->Time) last = row.get();
  }
  return last;
}

void Refuse(const char* what, std::uint64_t role, const std::string& why) {
  LogRefusal(what, role, why);
}

}  // namespace

// The day number every daily feature counts by.
std::uint32_t ServerStamina::Day() const { return static_cast<std::uint32_t>(std::max<std::int64_t>(0, ctx.Today())); }

// Whole hours only: second 45000 (12:30) gives 12, so a window with EndTime 14 closes at 14:00
// exactly.
std::uint32_t ServerStamina::Hour() const {
  return ctx.SecondOfDay() / 3600;
}

const VipConfig* ServerStamina::VipRow(std::uint64_t role) {
  // The level is read from the same table: without it there is no row.
  if (ctx.tables.TryGet<uint32_t, VipConfig>("Vip", "stamina") == nullptr) return nullptr;
  return ctx.tables.Find<uint32_t, VipConfig>("Vip", vip.Level(role), "stamina");
}

// The level at which accrual stops, not a cap on what can be held: gifts, purchases and pick-ups
// may go past it. For power, MaxPower 100 and PowerUpLimit 20 give 120. A missing row gives 0,
// which Load treats as already full.
std::uint32_t ServerStamina::Ceiling(std::uint64_t role, StaminaKind kind) {
  const CharacterConfig* level = LevelRow(ctx, role);
  if (level == nullptr) return 0;
  if (kind == StaminaKind::Fatigue) return level->MaxFatigue;
  const VipConfig* row = VipRow(role);
  return row != nullptr ? level->MaxPower + row->PowerUpLimit : 0u;
}

// 0 means no accrual; Load and LeftTime test for it before using the interval.
std::uint32_t ServerStamina::Interval(std::uint64_t role, StaminaKind kind) {
  const CharacterConfig* level = LevelRow(ctx, role);
  if (level == nullptr) return 0;
  return kind == StaminaKind::Power ? level->PowerRestoreInterval : level->FatigueRestoreInterval;
}

// Brings the row up to the present: corrects the anchor after a ceiling change, creates a missing
// row, resets the daily counts, then adds accrued points. The result is written back, so even a
// plain read can change the database.
StaminaRow ServerStamina::Load(std::uint64_t role, StaminaKind kind, bool* changed) {
  const std::uint32_t now = ctx.clock.Now();
  const std::uint32_t ceiling = Ceiling(role, kind);
  StaminaRow row;
  bool found = false;
  {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "SELECT value, anchor, day, buys, taken FROM stamina WHERE role = ? AND kind = ?");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(kind));
    if (s.Step()) {
      found = true;
      row.value = static_cast<std::uint32_t>(s.Int(0));
      row.anchor = static_cast<std::uint32_t>(s.Int(1));
      row.day = static_cast<std::uint32_t>(s.Int(2));
      row.buys = static_cast<std::uint32_t>(s.Int(3));
      row.taken = static_cast<std::uint64_t>(s.Int(4));
    }
  }
  const StaminaRow before = row;
  // Kinds are numbered from 1 and the InWorld arrays from 0.
  const std::size_t k = static_cast<std::size_t>(kind) - 1;
  bool tracked = false;
  {
    const std::lock_guard guard(scheduleMutex);
    const auto kept = inWorld.find(role);
    tracked = kept != inWorld.end();
    // A row held at its old ceiling had its anchor kept at the present (the rows of an in-world
    // role are brought up to date as they fall due): a raised ceiling accrues from now.
    if (found && tracked && kept->second.scheduled[k] && ceiling != kept->second.ceiling[k] &&
        before.value >= kept->second.ceiling[k]) {
      // Example: 100 held of 100, last written 3600 seconds ago, interval 300, ceiling raised to
      // 120. The old anchor would grant 12 points at once; from now, the first comes in 300
      // seconds. Schedule then remembers the new ceiling, so this happens once per change.
      row.anchor = now;
    }
  }
  if (!found) {
    // A new row starts full and dated today, so the day reset below leaves it alone.
    row = StaminaRow{ceiling, now, Day(), 0, 0};
  }
  // Any other day counts as new, earlier ones included. The value itself carries over.
  if (row.day != Day()) {
    row.day = Day();
    row.buys = 0;
    row.taken = 0;
  }
  const std::uint32_t interval = Interval(role, kind);
  // A full row keeps its anchor at the present, so the wait for the next point starts when
  // something is spent. The interval test also protects the division below.
  if (row.value >= ceiling || interval == 0) {
    row.anchor = now;
  } else if (now > row.anchor) {
    // Example: interval 300, anchor 1000, now 1950. Three points are due and the anchor moves to
    // 1900, so the 50 seconds left over count towards the next point. At 99 of 100 only one point
    // is added and the anchor becomes now. A clock behind the anchor never gets here, where the
    // subtraction would wrap.
    const std::uint32_t due = (now - row.anchor) / interval;
    const std::uint32_t gained = std::min(due, ceiling - row.value);
    row.value += gained;
    row.anchor = row.value >= ceiling ? now : row.anchor + due * interval;
  }
  const bool differs = !found || row.value != before.value || row.anchor != before.anchor || row.day != before.day ||
                       row.buys != before.buys || row.taken != before.taken;
  if (differs) {
    Save(role, kind, row);
  } else if (tracked) {
    // Save schedules too, so an unchanged row has to do it here. Otherwise a role that has just
    // entered, or was just taken off the queue by Second, would have no next due time.
    Schedule(role, kind, row, ceiling, interval);
  }
  // A newly created row does not count as changed, nor does one whose anchor alone moved.
  if (changed != nullptr) *changed = found && (row.value != before.value || row.day != before.day);
  return row;
}

// Writes the whole row, replacing the one with the same role and kind. The other methods store
// through here, which keeps the queue in step with the database.
void ServerStamina::Save(std::uint64_t role, StaminaKind kind, const StaminaRow& row) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db,
         "INSERT INTO stamina (role, kind, value, anchor, day, buys, taken) VALUES (?, ?, ?, ?, ?, ?, ?)"
         " ON CONFLICT (role, kind) DO UPDATE SET value = excluded.value, anchor = excluded.anchor,"
         " day = excluded.day, buys = excluded.buys, taken = excluded.taken");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(kind));
  s.Bind(3, static_cast<std::int64_t>(row.value)).Bind(4, static_cast<std::int64_t>(row.anchor));
  s.Bind(5, static_cast<std::int64_t>(row.day)).Bind(6, static_cast<std::int64_t>(row.buys));
  s.Bind(7, static_cast<std::int64_t>(row.taken));
  s.Run();
  bool tracked = false;
  {
    // Schedule locks this mutex itself, so the block ends before the call.
    const std::lock_guard guard(scheduleMutex);
    tracked = inWorld.count(role) != 0;
  }
  if (tracked) Schedule(role, kind, row, Ceiling(role, kind), Interval(role, kind));
}

// A role has at most one entry in dueOrder, at the earlier of its two kinds' times, and next holds
// that time, or kNever when there is no entry. Whoever changes one must change the other. Roles
// outside the world are ignored.
void ServerStamina::Schedule(std::uint64_t role, StaminaKind kind, const StaminaRow& row, std::uint32_t ceiling,
                             std::uint32_t interval) {
  const std::lock_guard guard(scheduleMutex);
  const auto it = inWorld.find(role);
  if (it == inWorld.end()) return;
  InWorld& w = it->second;
  const std::size_t k = static_cast<std::size_t>(kind) - 1;
  w.scheduled[k] = true;
  w.ceiling[k] = ceiling;
  // With anchor 1900 and interval 300 this is 2200, the first second at which Load finds a point
  // due.
  w.due[k] = row.value >= ceiling || interval == 0 ? kNever : row.anchor + interval;
  const std::uint32_t next = std::min(w.due[0], w.due[1]);
  if (next == w.next) return;
  // The entry is found by its old time, so it has to be erased before next is overwritten.
  if (w.next != kNever) dueOrder.erase({w.next, role});
  w.next = next;
  if (next != kNever) dueOrder.insert({next, role});
}

void ServerStamina::Entered(Session& session) {
  const std::lock_guard guard(scheduleMutex);
  // Replacing the InWorld record forgets its due time, so the queue entry goes first; left behind,
  // it would wake the role at an outdated time.
  if (const auto it = inWorld.find(session.roleDbid); it != inWorld.end() && it->second.next != kNever) {
    dueOrder.erase({it->second.next, it->first});
  }
  inWorld.insert_or_assign(session.roleDbid, InWorld{session.Id()});
}

void ServerStamina::Left(Session& session) {
  const std::lock_guard guard(scheduleMutex);
  const auto it = inWorld.find(session.roleDbid);
  // A role that came in again on another session keeps that one's times.
  if (it == inWorld.end() || it->second.session != session.Id()) return;
  // Second looks queued roles up with at(), which throws for a missing one, so the entry must go
  // along with the role.
  if (it->second.next != kNever) dueOrder.erase({it->second.next, it->first});
  inWorld.erase(it);
}

// Used at the day change. It only queues the roles; the next Second loads them, which resets the
// daily counts and pushes the result. The due times per kind stay as they are, and Schedule works
// from them again.
void ServerStamina::AllDue() {
  const std::uint32_t now = ctx.clock.Now();
  const std::lock_guard guard(scheduleMutex);
  for (auto& [role, w] : inWorld) {
    if (w.next != kNever) dueOrder.erase({w.next, role});
    w.next = now;
    dueOrder.insert({now, role});
  }
}

// Loading both kinds compares the ceiling remembered by Schedule with the present one and queues a
// new due time. A role outside the world has no remembered ceiling, so there is nothing to
// compare.
void ServerStamina::CeilingMayHaveChanged(std::uint64_t role) {
  {
    const std::lock_guard guard(scheduleMutex);
    if (inWorld.count(role) == 0) return;
  }
  (void)Load(role, StaminaKind::Power, nullptr);
  (void)Load(role, StaminaKind::Fatigue, nullptr);
}

StaminaRow ServerStamina::Get(std::uint64_t role, StaminaKind kind) { return Load(role, kind, nullptr); }

// Seconds until the next point, or 0 when the row is full or does not accrue. With interval 300,
// anchor 1900 and now 1950 it is 250; a clock behind the anchor gives the whole interval.
std::uint32_t ServerStamina::LeftTime(std::uint64_t role, StaminaKind kind, const StaminaRow& row) {
  const std::uint32_t interval = Interval(role, kind);
  if (row.value >= Ceiling(role, kind) || interval == 0) return 0;
  const std::uint32_t now = ctx.clock.Now();
  const std::uint32_t passed = now > row.anchor ? now - row.anchor : 0u;
  return passed < interval ? interval - passed : 0u;
}

// All or nothing: with fewer than n held, nothing is taken, which also keeps the unsigned
// subtraction from wrapping. If the row was full, Load has just set its anchor to now, so the next
// point comes one full interval after the spend; below the ceiling, time already waited is kept.
bool ServerStamina::Spend(std::uint64_t role, StaminaKind kind, std::uint32_t n, Session* session) {
  ServerDb::Transaction tx(ctx.db);
  StaminaRow row = Load(role, kind, nullptr);
  if (row.value < n) {
    Refuse(kind == StaminaKind::Power ? "power spend" : "fatigue spend", role,
           std::to_string(row.value) + " held, " + std::to_string(n) + " needed");
    return false;
  }
  row.value -= n;
  Save(role, kind, row);
  // Power spent counts for its daily task in the same transaction.
  if (kind == StaminaKind::Power && n != 0 && ctx.reportDaily) ctx.reportDaily(role, static_cast<std::uint32_t>(DailyTaskType::eDTT_CostPower), n);
  tx.Commit();
  if (session != nullptr) PushInfo(*session, kind);
  return true;
}

// Does not stop at the ceiling. A row above it accrues nothing until spending brings it below
// again.
void ServerStamina::Add(std::uint64_t role, StaminaKind kind, std::uint32_t n, Session* session) {
  ServerDb::Transaction tx(ctx.db);
  StaminaRow row = Load(role, kind, nullptr);
  row.value += n;
  Save(role, kind, row);
  tx.Commit();
  if (session != nullptr) PushInfo(*session, kind);
}

void ServerStamina::Set(std::uint64_t role, StaminaKind kind, std::uint32_t value, Session* session) {
  ServerDb::Transaction tx(ctx.db);
  StaminaRow row = Load(role, kind, nullptr);
  // Only the value and anchor are replaced; the day's purchases and taken windows stay as loaded.
  row.value = value;
  // The next point accrues from now.
  row.anchor = ctx.clock.Now();
  Save(role, kind, row);
  tx.Commit();
  if (session != nullptr) PushInfo(*session, kind);
}

// Returns the reason for a refusal, or nothing on success. The limit is tested before adding, so
// with a limit of 500, 499 held and a gift of 10 end at 509. No push is sent; that is left to the
// caller.
std::optional<std::string> ServerStamina::AddPowerBelowTopLimit(std::uint64_t role, std::uint32_t n) {
  ServerDb::Transaction tx(ctx.db);
  StaminaRow row = Load(role, StaminaKind::Power, nullptr);
  const CharacterConfig* level = LevelRow(ctx, role);
  if (level == nullptr) return "the role's level has no row";
  if (row.value >= level->PowerTopLimit) return "power is at the top limit " + std::to_string(level->PowerTopLimit);
  row.value += n;
  Save(role, StaminaKind::Power, row);
  tx.Commit();
  return std::nullopt;
}

// A missing level row counts as being at the limit, matching the refusal in AddPowerBelowTopLimit.
bool ServerStamina::AtPowerTopLimit(std::uint64_t role) {
  const CharacterConfig* level = LevelRow(ctx, role);
  return level == nullptr || Get(role, StaminaKind::Power).value >= level->PowerTopLimit;
}

// Reads the row again instead of taking one from the caller, so points that have just accrued are
// included.
void ServerStamina::PushInfo(Session& session, StaminaKind kind) {
  const StaminaRow row = Get(session.roleDbid, kind);
  const std::uint32_t left = LeftTime(session.roleDbid, kind, row);
  if (kind == StaminaKind::Power) {
    pb::MsgPowerInfoSync sync;
    sync.set_powerval(row.value);
    sync.set_todaybuycnt(row.buys);
    sync.set_addlefttime(left);
    session.Send(MSG_POWER_INFO_SYNC, sync);
  } else {
    pb::MsgFatigueInfoSync sync;
    sync.set_fatigueval(row.value);
    sync.set_todaybuycnt(row.buys);
    sync.set_addlefttime(left);
    session.Send(MSG_FATIGUE_INFO_SYNC, sync);
  }
}

void ServerStamina::PushWindows(Session& session, StaminaKind kind) {
  const StaminaRow row = Get(session.roleDbid, kind);
  // Window id n is bit n - 1 of taken: id 3 is bit 2. Ids outside 1 to 64 have no bit and show as
  // not taken, and the check keeps the shift within the 64-bit width.
  const auto taken = [&row](std::uint32_t id) { return id >= 1 && id <= 64 && (row.taken >> (id - 1) & 1u) != 0; };
  // Without its table the kind's windows are not pushed.
  const auto push = [&session, &taken](const auto* windows, auto sync, MsgTypes type) {
    if (windows == nullptr) return;
    for (const auto& [id, w] : *windows) {
      auto* info = sync.add_timefreshinfo();
      info->set_id(w->ID);
      info->set_isget(taken(w->ID));
    }
    session.Send(type, sync);
  };
  if (kind == StaminaKind::Power) {
    push(ctx.tables.TryGet<uint32_t, PowerConfig>("power", "stamina"), pb::MsgPowerTimeFreshSync(), MSG_POWER_TIME_FRESH_SYNC);
  } else {
    push(ctx.tables.TryGet<uint32_t, FatigueConfig>("fatigue", "stamina"), pb::MsgFatigueTimeFreshSync(), MSG_FATIGUE_TIME_FRESH_SYNC);
  }
}

// Works in two steps: collect the due roles under scheduleMutex, then load and push with it
// released, since Load and Schedule lock it themselves.
void ServerStamina::Second() {
  const std::uint32_t now = ctx.clock.Now();
  std::vector<std::pair<std::uint64_t, std::uint32_t>> due;
  {
    const std::lock_guard guard(scheduleMutex);
    while (!dueOrder.empty() && dueOrder.begin()->first <= now) {
      const std::uint64_t role = dueOrder.begin()->second;
      dueOrder.erase(dueOrder.begin());
      // The queue entry is already gone, so next has to become kNever; otherwise Schedule could
      // see an unchanged time and return without queueing the role again.
      InWorld& w = inWorld.at(role);
      // Worked out afresh by the reads below.
      w.next = kNever;
      due.emplace_back(role, w.session);
    }
  }
  for (const auto& [role, id] : due) {
    Session* session = ctx.sessions.Find(id);
    // The session may have closed, changed role or left the world since the role was queued.
    if (session == nullptr || session->roleDbid != role || session->state != Session::State::InWorld) continue;
    for (const StaminaKind kind : {StaminaKind::Power, StaminaKind::Fatigue}) {
      // The stored day has to be read before Load overwrites it. A changed day means the taken
      // windows were cleared and must be pushed again. With no row yet, today is used, so creating
      // one is not mistaken for a new day.
      const std::uint32_t dayBefore = [&] {
        auto lock = ctx.db.Lock();
        Stmt s(ctx.db, "SELECT day FROM stamina WHERE role = ? AND kind = ?");
        s.Bind(1, static_cast<std::int64_t>(session->roleDbid)).Bind(2, static_cast<std::int64_t>(kind));
        return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : Day();
      }();
      bool changed = false;
      const StaminaRow row = Load(session->roleDbid, kind, &changed);
      if (changed) PushInfo(*session, kind);
      if (row.day != dayBefore) PushWindows(*session, kind);
    }
  }
}

// False means too few diamonds or a refused change. Callers run it inside their transaction, so
// the payment and the gain are committed together, and call PushAll after their answer. The cost
// is widened to a signed type before it is negated, as negating it unsigned would wrap.
bool ServerStamina::PayDiamonds(std::uint64_t role, std::uint32_t cost, std::string_view reason) {
  if (currency.Get(role, kDiamond) < cost) return false;
  // The amounts go out after the answer, so no session here.
  return currency.Change(role, {{kDiamond, -static_cast<std::int64_t>(cost)}}, reason, nullptr);
}

// The answer holds a pointer to a message owned by the caller, which must stay alive until this
// returns.
void ServerStamina::Refused(Session& session, StaminaKind kind, const Answer& answer, const char* what, const std::string& why) {
  Refuse(what, session.roleDbid, why);
  // The state as it stands, then the request's own reply naming nothing gained, which lets the
  // screen's pressed button go.
  PushInfo(session, kind);
  PushWindows(session, kind);
  session.Send(answer.first, *answer.second);
}

// Payment is the last check because it already changes the balance; no refusal may follow it. With
// BuyPowerCnt 2, purchases pass at buys 0 and 1 and are refused at 2. The top limit is tested
// before adding, so a purchase may end above it.
void ServerStamina::BuyPower(Session& session) {
  const std::uint64_t role = session.roleDbid;
  pb::MsgPowerBuyRes none;
  none.set_getpower(0);
  const Answer reply{MSG_POWER_BUY_RES, &none};
  ServerDb::Transaction tx(ctx.db);
  StaminaRow row = Load(role, StaminaKind::Power, nullptr);
  const VipConfig* vipRow = VipRow(role);
  const CharacterConfig* level = LevelRow(ctx, role);
  // The price depends on the count before this purchase, so it is looked up ahead of the
  // increment.
  const PowerBuyConfig* price = PriceRow(ctx, row.buys);
  if (vipRow == nullptr || row.buys >= vipRow->BuyPowerCnt) return Refused(session, StaminaKind::Power, reply, "power purchase", "no purchase left today");
  if (price == nullptr) return Refused(session, StaminaKind::Power, reply, "power purchase", "no price row");
  if (level == nullptr || row.value >= level->PowerTopLimit) return Refused(session, StaminaKind::Power, reply, "power purchase", "at the top limit");
  if (!PayDiamonds(role, price->CostDiamond, "power purchase")) return Refused(session, StaminaKind::Power, reply, "power purchase", "too few diamonds");
  row.value += price->GetPower;
  ++row.buys;
  Save(role, StaminaKind::Power, row);
  tx.Commit();
  pb::MsgPowerBuyRes res;
  res.set_getpower(price->GetPower);
  session.Send(MSG_POWER_BUY_RES, res);
  PushInfo(session, StaminaKind::Power);
  currency.PushAll(session);
  if (ctx.reportDaily) ctx.reportDaily(role, static_cast<std::uint32_t>(DailyTaskType::eDTT_BuyPower), 1);
}

// Unlike power, the price, gain and daily maximum are constants that do not vary with the count or
// VIP level, and no top limit applies.
void ServerStamina::BuyFatigue(Session& session) {
  const std::uint64_t role = session.roleDbid;
  pb::MsgFatigueBuyRes none;
  none.set_getfatigue(0);
  const Answer reply{MSG_FATIGUE_BUY_RES, &none};
  ServerDb::Transaction tx(ctx.db);
  StaminaRow row = Load(role, StaminaKind::Fatigue, nullptr);
  const std::uint32_t gain = Constant(ctx, "BuyAddFatigue");
  if (row.buys >= Constant(ctx, "DayBuyFatigueMaxNumber")) return Refused(session, StaminaKind::Fatigue, reply, "fatigue purchase", "no purchase left today");
  if (!PayDiamonds(role, Constant(ctx, "BuyFatigueCostDiamond"), "fatigue purchase")) return Refused(session, StaminaKind::Fatigue, reply, "fatigue purchase", "too few diamonds");
  row.value += gain;
  ++row.buys;
  Save(role, StaminaKind::Fatigue, row);
  tx.Commit();
  pb::MsgFatigueBuyRes res;
  res.set_getfatigue(gain);
  session.Send(MSG_FATIGUE_BUY_RES, res);
  PushInfo(session, StaminaKind::Fatigue);
  currency.PushAll(session);
}

// With StartTime 12 and EndTime 14, the free pick-up works from 12:00 until just before 14:00, and
// the paid one from 14:00 to the end of the day. Both set the same bit, so a window pays out once
// a day either way.
void ServerStamina::GetFatigue(Session& session, std::uint32_t id, bool useDiamond) {
  const std::uint64_t role = session.roleDbid;
  pb::MsgFatigueGetFatigueRes none;
  none.set_id(0);
  none.set_isusediamond(useDiamond);
  const Answer reply{MSG_FATIGUE_GET_FATIGUE_RES, &none};
  const FatigueConfig* window = ctx.tables.Find<uint32_t, FatigueConfig>("fatigue", id, "stamina");
  // Has to come before the bit is formed: id 0 or an id above 64 would shift outside the 64 bits
  // of taken.
  if (window == nullptr || id == 0 || id > 64) return Refused(session, StaminaKind::Fatigue, reply, "fatigue pick-up", "window " + std::to_string(id) + " has no row");
  ServerDb::Transaction tx(ctx.db);
  StaminaRow row = Load(role, StaminaKind::Fatigue, nullptr);
  const std::uint64_t bit = std::uint64_t{1} << (id - 1);
  if ((row.taken & bit) != 0) return Refused(session, StaminaKind::Fatigue, reply, "fatigue pick-up", "window " + std::to_string(id) + " taken today");
  const std::uint32_t hour = Hour();
  if (useDiamond) {
    if (hour < window->EndTime) return Refused(session, StaminaKind::Fatigue, reply, "fatigue make-up", "window " + std::to_string(id) + " has not ended");
    if (!PayDiamonds(role, window->CostDiamond, "fatigue make-up")) return Refused(session, StaminaKind::Fatigue, reply, "fatigue make-up", "too few diamonds");
  } else if (hour < window->StartTime || hour >= window->EndTime) {
    return Refused(session, StaminaKind::Fatigue, reply, "fatigue pick-up", "window " + std::to_string(id) + " is not open");
  }
  row.value += window->FatigueNumber;
  row.taken |= bit;
  Save(role, StaminaKind::Fatigue, row);
  tx.Commit();
  pb::MsgFatigueGetFatigueRes res;
  res.set_id(id);
  res.set_isusediamond(useDiamond);
  session.Send(MSG_FATIGUE_GET_FATIGUE_RES, res);
  PushInfo(session, StaminaKind::Fatigue);
  PushWindows(session, StaminaKind::Fatigue);
  if (useDiamond) currency.PushAll(session);
}

// Same rules as GetFatigue, but the free and paid requests have different reply types. Both
// refusal messages are therefore built up front, and reply points at the one that fits.
void ServerStamina::GetPower(Session& session, std::uint32_t id, bool useDiamond) {
  const std::uint64_t role = session.roleDbid;
  pb::MsgPowerGetPowerUseDiamondRes noneMadeUp;
  noneMadeUp.set_id(0);
  pb::MsgPowerGetPowerRes none;
  none.set_id(0);
  const Answer reply = useDiamond ? Answer{MSG_POWER_GET_POWER_USE_DIAMOND_RES, &noneMadeUp} : Answer{MSG_POWER_GET_POWER_RES, &none};
  const char* what = useDiamond ? "power make-up" : "power meal";
  const PowerConfig* meal = ctx.tables.Find<uint32_t, PowerConfig>("power", id, "stamina");
  if (meal == nullptr || id == 0 || id > 64) return Refused(session, StaminaKind::Power, reply, what, "meal " + std::to_string(id) + " has no row");
  ServerDb::Transaction tx(ctx.db);
  StaminaRow row = Load(role, StaminaKind::Power, nullptr);
  const std::uint64_t bit = std::uint64_t{1} << (id - 1);
  if ((row.taken & bit) != 0) return Refused(session, StaminaKind::Power, reply, what, "meal " + std::to_string(id) + " taken today");
  const std::uint32_t hour = Hour();
  if (useDiamond) {
    if (hour < meal->EndTime) return Refused(session, StaminaKind::Power, reply, what, "meal " + std::to_string(id) + " has not ended");
    if (!PayDiamonds(role, meal->CostDiamond, what)) return Refused(session, StaminaKind::Power, reply, what, "too few diamonds");
  } else if (hour < meal->StartTime || hour >= meal->EndTime) {
    return Refused(session, StaminaKind::Power, reply, what, "meal " + std::to_string(id) + " is not open");
  }
  row.value += meal->PowerNumber;
  row.taken |= bit;
  Save(role, StaminaKind::Power, row);
  tx.Commit();
  if (useDiamond) {
    pb::MsgPowerGetPowerUseDiamondRes res;
    res.set_id(id);
    session.Send(MSG_POWER_GET_POWER_USE_DIAMOND_RES, res);
  } else {
    pb::MsgPowerGetPowerRes res;
    res.set_id(id);
    session.Send(MSG_POWER_GET_POWER_RES, res);
  }
  PushWindows(session, StaminaKind::Power);
  PushInfo(session, StaminaKind::Power);
  if (useDiamond) currency.PushAll(session);
}

// The push is handed to AfterCommit and looks the session up when it runs, so a role without a
// session still gets the power and is simply not told.
bool StaminaFriendGifts::Add(std::uint64_t role, std::uint32_t amount) {
  if (const auto refused = stamina.AddPowerBelowTopLimit(role, amount)) {
    ELOG_WARN("localserver: role {} collects {} power from a friend: {}", role, amount, *refused);
    return false;
  }
  ctx.db.AfterCommit([this, role] {
    if (Session* session = ctx.sessions.FindByRole(role)) stamina.PushInfo(*session, StaminaKind::Power);
  });
  return true;
}

ServerStamina& RegisterStaminaFeature(ServerContext& ctx, ServerCurrency& currency, ServerVip& vip) {
  ctx.tables.Declare<std::string, ConstValueConfig>("ConstValue");
  ctx.tables.Declare<uint32_t, CharacterConfig>("Character");
  ctx.tables.Declare<uint32_t, FatigueConfig>("fatigue");
  ctx.tables.Declare<uint32_t, PowerBuyConfig>("powerbuy");
  ctx.tables.Declare<uint32_t, PowerConfig>("power");
  ctx.tables.Declare<uint32_t, VipConfig>("Vip");
  // Save's ON CONFLICT clause depends on this primary key over role and kind.
  ctx.db.AddMigration("stamina", 1,
                      "CREATE TABLE IF NOT EXISTS stamina ("
                      " role INTEGER NOT NULL, kind INTEGER NOT NULL, value INTEGER NOT NULL, anchor INTEGER NOT NULL,"
                      " day INTEGER NOT NULL, buys INTEGER NOT NULL, taken INTEGER NOT NULL, PRIMARY KEY (role, kind));");
  ServerStamina& stamina = ctx.Keep<ServerStamina>(ctx, currency, vip);
  // Entered must come first: Schedule ignores roles that are not in inWorld, and the loads behind
  // these pushes are what fill in the due times.
  ctx.onEnterWorld.push_back([&stamina](Session& session) {
    stamina.Entered(session);
    stamina.PushInfo(session, StaminaKind::Power);
    stamina.PushWindows(session, StaminaKind::Power);
    stamina.PushInfo(session, StaminaKind::Fatigue);
    stamina.PushWindows(session, StaminaKind::Fatigue);
  });
  // The ceiling rises with the level.
  ctx.onLevelChange.push_back([&stamina](Session& session) {
    stamina.PushInfo(session, StaminaKind::Power);
    stamina.PushInfo(session, StaminaKind::Fatigue);
  });
  ctx.onLeave.push_back([&stamina](Session& session) { stamina.Left(session); });
  ctx.onDayChange.push_back([&stamina](std::int64_t) { stamina.AllDue(); });
  ctx.onSecond.push_back([&stamina] { stamina.Second(); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgPowerBuyReq>(L::Gate, MSG_POWER_BUY_REQ, Needs::InWorld,
                                          [&stamina](Session& s, const pb::MsgPowerBuyReq&) { stamina.BuyPower(s); });
  ctx.handlers.Handle<pb::MsgFatigueBuyReq>(L::Gate, MSG_FATIGUE_BUY_REQ, Needs::InWorld,
                                            [&stamina](Session& s, const pb::MsgFatigueBuyReq&) { stamina.BuyFatigue(s); });
  ctx.handlers.Handle<pb::MsgPowerGetPowerReq>(L::Gate, MSG_POWER_GET_POWER_REQ, Needs::InWorld,
                                               [&stamina](Session& s, const pb::MsgPowerGetPowerReq& r) { stamina.GetPower(s, r.id(), false); });
  ctx.handlers.Handle<pb::MsgPowerGetPowerUseDiamondReq>(
      L::Gate, MSG_POWER_GET_POWER_USE_DIAMOND_REQ, Needs::InWorld,
      [&stamina](Session& s, const pb::MsgPowerGetPowerUseDiamondReq& r) { stamina.GetPower(s, r.id(), true); });
  ctx.handlers.Handle<pb::MsgFatigueGetFatigueReq>(
      L::Gate, MSG_FATIGUE_GET_FATIGUE_REQ, Needs::InWorld,
      [&stamina](Session& s, const pb::MsgFatigueGetFatigueReq& r) { stamina.GetFatigue(s, r.id(), r.isusediamond()); });
  for (const auto& [name, boundKind] : {std::pair{"power", StaminaKind::Power}, std::pair{"fatigue", StaminaKind::Fatigue}}) {
    // Kind and usage are copied into the command because they end with each pass of the loop,
    // while the command lives on.
    const StaminaKind kind = boundKind;  // clang 14 cannot capture a structured binding
    const std::string usage = std::string(name) + " <n>";
    ctx.devCommands.Add(name, usage, Needs::InWorld, [&stamina, kind, usage](Session& session, const DevCommands::Args& args) {
      const auto n = DevCommands::Number(args, 0, usage);
      // Checked before narrowing to 32 bits, where 4294967296 would turn into 0.
      if (n < 0 || n > 0xFFFFFFFFll) throw DevCommandError(usage);
      stamina.Set(session.roleDbid, kind, static_cast<std::uint32_t>(n), &session);
    });
  }
  return stamina;
}
