/*
 * Works out what a role has paid or spent, decides which activity rewards that opens, and records
 * what was claimed or bought. Totals are not kept as counters: they are summed from pay_ledger and
 * currency_log when needed. Claims are filed under a window start and a day chosen by ClaimKey, so
 * a new window or day begins without claims and needs no reset. A claim passes its checks, then
 * GrantList, which grants and files in one transaction, then the answer and a push of the panel.
 * Purchases arrive from the charge feature: the filing check may turn an order away, and Credited
 * checks again when it is paid.
 */
#include "tools/localserver/core/pay_activity/pay_activity_feature.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "activity/manager/activity_tool.h"
#include "config/framework/reward_item.h"
#include "config/tables/charge_config.h"
#include "config/tables/item_config.h"
#include "engine/log/log.h"
#include "proto/activity.pb.h"
#include "proto/charge.pb.h"
#include "proto/msg_types.h"
#include "proto/pay_activity.pb.h"
#include "proto/welfare.pb.h"
#include "tools/localserver/core/activity/activity_feature.h"
#include "tools/localserver/core/charge/charge_feature.h"
#include "tools/localserver/core/charge/money.h"
#include "tools/localserver/core/mainui/choose_reward_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/store/currency_feature.h"

using Stmt = ServerDb::Stmt;

namespace {

// The currency type whose spending counts, both in the currency_log query and in the onSpent hook.
constexpr std::uint32_t kPayDiamond = 2;
constexpr const char* kPayActivityReason = "activity";
// These two names are stored in pay_activity_flags. Changing one would make earlier purchases
// invisible to the lookups.
constexpr const char* kFundFlag = "fund";
constexpr const char* kPartnerFlag = "partner";
constexpr const char* kDailyDiamondTable = "reward/dailydiamondreward";
constexpr const char* kChooseRewardTable = "reward/choosereward";
// The thing kind of an entry that names choose-one rows (up to four, in its parameters).
constexpr std::uint32_t kChooseRewardThing = 11;
// The claims key of today's diamond spending rows, which belong to no activity.
constexpr std::uint32_t kDailyDiamondKey = 1700;

// Statements bind signed 64-bit integers. Reads and writes both convert the role here, so they
// meet on the same value.
std::int64_t PayKey(std::uint64_t role) { return static_cast<std::int64_t>(role); }

void PayRefuse(const char* what, std::uint64_t role, const std::string& why) {
  LogRefusal(what, role, why);
}

// The stored integer a threshold stands for.
std::int64_t Threshold(float condition) { return static_cast<std::int64_t>(std::llround(static_cast<double>(condition))); }

// A single-charge row's claim limit (its second condition, truncated as the panel counts it).
std::uint32_t ClaimLimit(float condition) { return condition > 0.0f ? static_cast<std::uint32_t>(condition) : 0u; }

// The claims a single-charge row has open: one a payment of its price, up to its limit in all.
std::uint32_t OpenClaims(std::uint32_t paid, std::uint32_t had, std::uint32_t limit) {
  // Payments beyond the limit open nothing: with 5 paid, 1 claimed and a limit of 3, reachable is
  // 3 and 2 claims are open.
  const std::uint32_t reachable = std::min(paid, limit);
  // The comparison guards an unsigned subtraction: 1 reachable with 2 claimed would wrap to
  // 4294967295 instead of giving 0.
  return reachable > had ? reachable - had : 0u;
}

// Names for the refusal log and the grant. The single-charge, fund and diamond claims bring their
// own text and do not pass through here.
const char* ClaimName(std::uint32_t type) {
  switch (type) {
    case ServerPayActivities::kRebateType: return "charge rebate";
    case ServerPayActivities::kSpendingType: return "spending reward";
    case ServerPayActivities::kDayPayType: return "day-pay reward";
    case ServerPayActivities::kLimitedTimeType: return "limited-time charge reward";
    case ServerPayActivities::kDailyPayType: return "daily pay box";
    default: return "pay activity reward";
  }
}

}  // namespace

// Sums the payments in cents over a half-open span: one made exactly at to belongs to the next
// span, so neighbouring days or windows never count it twice. SUM over no rows is NULL, which
// COALESCE turns into 0.
std::int64_t ServerPayActivities::Paid(std::uint64_t role, std::int64_t from, std::int64_t to) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT COALESCE(SUM(cents), 0) FROM pay_ledger WHERE role = ? AND time >= ? AND time < ?");
  s.Bind(1, PayKey(role)).Bind(2, from).Bind(3, to);
  return s.Step() ? s.Int(0) : 0;
}

// The progress of a type's open activity, 0 when none is open. The unit depends on the type:
// diamonds for the spending type, cents for the others. Callers have to compare accordingly.
std::int64_t ServerPayActivities::Total(std::uint64_t role, std::uint32_t type) {
  const auto window = activities.OpenWindow(type);
  if (!window) return 0;
  // Counts the whole server day, not just its part inside the window: if the window opens at noon,
  // a payment made that morning still counts.
  if (type == kDayPayType) return Paid(role, ctx.DayStart(), ctx.DayStart() + ServerContext::kDaySeconds);
  if (type != kSpendingType) return Paid(role, window->first, window->second);
  return Spent(role, window->first, window->second);
}

// Diamonds leave the log as negative deltas. Only those are summed and the sign is turned, so
// income does not offset spending: +500, -30 and -20 give 50.
std::int64_t ServerPayActivities::Spent(std::uint64_t role, std::int64_t from, std::int64_t to) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT COALESCE(-SUM(delta), 0) FROM currency_log WHERE role = ? AND type = ? AND delta < 0 AND time >= ? AND time < ?");
  s.Bind(1, PayKey(role)).Bind(2, static_cast<std::int64_t>(kPayDiamond)).Bind(3, from).Bind(4, to);
  return s.Step() ? s.Int(0) : 0;
}

// The pair (since, day) that claims are filed and looked up under. It decides when a reward can be
// claimed again: a changed since starts a new window, a changed day starts a new day. GrantList
// and Claims must both take it from here, or a filed claim would not be found.
std::pair<std::int64_t, std::int64_t> ServerPayActivities::ClaimKey(std::uint32_t type) {
  // The fund is bought once: its claims outlast any window.
  if (type == kGrowthFundType) return {0, 0};
  // Daily gift packs and the diamond rows count per server day, whatever the window.
  if (type == kDailyGiftType || type == kDailyDiamondKey) return {0, ctx.Today()};
  // For a window that began at 1000, a rebate claim gets {1000, 0} and holds for the whole window,
  // while a day-pay claim gets {1000, today} and opens again tomorrow.
  const auto window = activities.OpenWindow(type);
  // With no open window since is -1, so claims filed under a real window start do not match and
  // the list comes back empty.
  return {window ? window->first : -1, type == kDayPayType ? ctx.Today() : 0};
}

// The (row id, count) pairs filed under the current key, in id order. Rows of past windows and
// days stay in the table and simply do not match.
std::vector<std::pair<std::uint32_t, std::uint32_t>> ServerPayActivities::Claims(std::uint64_t role, std::uint32_t type) {
  const auto [since, day] = ClaimKey(type);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> claims;
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT id, count FROM pay_activity_claims WHERE role = ? AND type = ? AND since = ? AND day = ? ORDER BY id");
  s.Bind(1, PayKey(role)).Bind(2, static_cast<std::int64_t>(type)).Bind(3, since).Bind(4, day);
  while (s.Step()) claims.emplace_back(static_cast<std::uint32_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1)));
  return claims;
}

// How often the row was claimed under the current key, 0 when it was not. It goes through Claims,
// so the pushes and the claim checks agree.
std::uint32_t ServerPayActivities::ClaimCount(std::uint64_t role, std::uint32_t type, std::uint32_t id) {
  for (const auto& [claimed, count] : Claims(role, type)) {
    if (claimed == id) return count;
  }
  return 0;
}

// Counts payments of exactly this amount. A payment of 600 cents does not count as two of 300, nor
// towards any cheaper row.
std::uint32_t ServerPayActivities::PaymentsOf(std::uint64_t role, std::int64_t cents, std::int64_t from, std::int64_t to) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT COUNT(*) FROM pay_ledger WHERE role = ? AND cents = ? AND time >= ? AND time < ?");
  s.Bind(1, PayKey(role)).Bind(2, cents).Bind(3, from).Bind(4, to);
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

// The row's existence is the answer. Its day is not read, so the purchase does not expire.
bool ServerPayActivities::IsFundBought(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT 1 FROM pay_activity_flags WHERE role = ? AND flag = ?");
  s.Bind(1, PayKey(role)).Bind(2, std::string(kFundFlag));
  return s.Step();
}

// The flag row survives the day, so its day has to be compared: a purchase from yesterday reads as
// not bought. With no row at all, Step fails and the column is not read.
bool ServerPayActivities::IsPartnerBoughtToday(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT day FROM pay_activity_flags WHERE role = ? AND flag = ?");
  s.Bind(1, PayKey(role)).Bind(2, std::string(kPartnerFlag));
  return s.Step() && s.Int(0) == ctx.Today();
}

// Why the pack may not be ordered now, or nothing when it may. The charge row's id serves as the
// activity's reward id too, and the same id marks the claim.
std::optional<std::string> ServerPayActivities::DailyGiftRefusal(std::uint64_t role, std::uint32_t chargeId) {
  if (activities.RewardEntry(kDailyGiftType, 0, chargeId) == nullptr) {
    return "the daily gift pack " + std::to_string(chargeId) + " is not offered now";
  }
  if (ClaimCount(role, kDailyGiftType, chargeId) > 0) return "the daily gift pack " + std::to_string(chargeId) + " is bought today";
  return std::nullopt;
}

// Applies a paid order, returning the reason when it cannot be applied. The order of steps
// matters: the once-only checks, then the grants, then the bought flag, with the pushes left until
// after the commit. Other charge kinds skip the grants and the flag, yet their payment moves the
// paid totals, so the four common panels are still pushed.
std::optional<std::string> ServerPayActivities::Credited(std::uint64_t role, const ChargeConfig& row) {
  const eChargeItemType kind = row.ChargeType;
  const std::uint32_t chargeId = row.ID;
  // Null when the role has no session. The grants go by role id for that reason and take the
  // session merely as an extra.
  Session* session = ctx.sessions.FindByRole(role);
  // A row sold once is refused before anything is written when the role has it already (a second
  // order filed before the first was paid), so the platform never finds it paid.
  if (kind == eChargeItemType::eCIT_GrowthFund && IsFundBought(role)) return std::string("the growth fund is bought already");
  if (kind == eChargeItemType::eCIT_MirasoReward && IsPartnerBoughtToday(role)) return std::string("the partner offer is bought today");
  if (kind == eChargeItemType::eCIT_DailyGift) {
    // Refused before anything is written: the pack is paid only when its things are granted with it.
    const pb::MsgActivityRewardItem* entry = activities.RewardEntry(kDailyGiftType, 0, chargeId);
    // Looked up again although the order passed the filing check, because the activity may have
    // ended between order and payment.
    if (entry == nullptr) return "the daily gift pack " + std::to_string(chargeId) + " closed since the order";
    if (ClaimCount(role, kDailyGiftType, chargeId) > 0) return "the daily gift pack " + std::to_string(chargeId) + " is bought today";
    // Grants the pack and files today's claim together; that claim is what blocks a second
    // purchase the same day.
    if (!GrantList(role, session, kDailyGiftType, chargeId, ActivityTool::GetAtyRwdThingList(entry), "daily gift pack")) {
      return "the daily gift pack " + std::to_string(chargeId) + " cannot be granted";
    }
  }
  // Carries into the commit hook whether choose-one rows were filed, so the offer message goes out
  // only when there is something to pick.
  bool offered = false;
  if (kind == eChargeItemType::eCIT_MirasoReward) {
    // The offer's first entry of group 0: its things are granted with the payment, its choose-one
    // rows filed as one set for the role to pick from.
    const ScheduledActivity* open = activities.OpenEntry(kPartnerType);
    const pb::MsgActivityRewardItem* entry = nullptr;
    // With no open offer, entry stays null, so a closed offer and one without a group 0 entry end
    // in the same refusal.
    if (open != nullptr) {
      for (const pb::MsgActivityRewardItem& item : open->info.msgatyrwditem()) {
        if (item.atyrwdtype() == 0) {
          entry = &item;
          break;
        }
      }
    }
    if (entry == nullptr) return std::string("the partner offer closed since the order");
    std::vector<std::uint32_t> choices;
    const auto& chooseTable = ctx.tables.Get<std::uint32_t, ChooseRewardConfig>(kChooseRewardTable);
    for (const pb::MsgActivityThingRewardItem& thing : entry->atythingrwditem()) {
      if (thing.atythingrwdtype() != kChooseRewardThing) continue;
      for (const std::uint32_t id : {thing.thingparam1(), thing.thingparam2(), thing.thingparam3(), thing.thingparam4()}) {
        // A 0 stands for an unused parameter, so an entry may name fewer than four rows.
        if (id == 0) continue;
        // The ids are checked before the grant, so one unknown row refuses the offer while nothing
        // has been granted or filed.
        if (chooseTable.Find(id) == nullptr) return "the partner offer names no choose-one row " + std::to_string(id);
        choices.push_back(id);
      }
    }
    if (const auto refusal = grants.GrantRewards(role, ActivityTool::GetAtyRwdThingList(entry), "partner offer", session)) {
      return "the partner offer cannot be granted: " + *refusal;
    }
    // Filed after the grant has succeeded, so a refused grant leaves no open choice behind.
    if (!choices.empty()) {
      ChooseRewardStore(ctx.db).FileSet(role, choices);
      offered = true;
    }
  }
  // Only the fund and the partner offer need a flag. A daily gift pack is remembered by the claim
  // that GrantList filed.
  const char* flag = kind == eChargeItemType::eCIT_GrowthFund ? kFundFlag : kind == eChargeItemType::eCIT_MirasoReward ? kPartnerFlag : nullptr;
  if (flag != nullptr) {
    auto lock = ctx.db.Lock();
    // The table has one row per role and flag. A partner purchase on a later day overwrites the
    // day of the earlier one and does not add a row.
    Stmt s(ctx.db, "INSERT INTO pay_activity_flags (role, flag, day) VALUES (?, ?, ?) ON CONFLICT (role, flag) DO UPDATE SET day = excluded.day");
    s.Bind(1, PayKey(role)).Bind(2, std::string(flag)).Bind(3, ctx.Today());
    s.Run();
  }
  // Waits for the commit so the panels read stored data. The kind and id are captured by value,
  // since the hook must not depend on the charge row still being there.
  ctx.db.AfterCommit([this, role, kind, chargeId, offered] {
    // Found anew, not captured: the role may have left by the time the commit runs. A role that is
    // not in the world gets everything from PushAll on entry.
    Session* session = ctx.sessions.FindByRole(role);
    if (session == nullptr || session->state != Session::State::InWorld) return;
    PushDayPay(*session);
    PushLimitedTime(*session);
    PushSingleCharge(*session);
    PushDailyPay(*session);
    if (kind == eChargeItemType::eCIT_GrowthFund) PushGrowthFund(*session);
    if (kind == eChargeItemType::eCIT_MirasoReward) {
      session->Send(MSG_CHARGE_MIRASOREWARD_INFO_SYNC, pb::MsgChargeMirasoRewardInfoSync());
      PushPartner(*session);
      if (offered) session->Send(MSG_CHOOSE_REWARD_INFO_SYNC, ChooseRewardStore(ctx.db).OpenOffers(role));
    }
    if (kind == eChargeItemType::eCIT_DailyGift) {
      pb::MsgChargeDailyGiftInfoSync gift;
      gift.set_dailygiftid(chargeId);
      session->Send(MSG_CHARGE_DAILYGIFT_INFO_SYNC, gift);
      PushDailyGift(*session);
    }
  });
  return std::nullopt;
}

// Sends the state of all ten panels on world entry, including those whose activity is closed,
// which then go out with zero totals or empty lists where they depend on a window.
void ServerPayActivities::PushAll(Session& session) {
  PushRebate(session);
  PushSpending(session);
  PushDayPay(session);
  PushLimitedTime(session);
  PushSingleCharge(session);
  PushPartner(session);
  PushGrowthFund(session);
  PushDailyPay(session);
  PushDailyGift(session);
  PushDailyDiamond(session);
}

// Holds claimed ids and no total, so a payment alone does not change it and Credited need not send
// it.
void ServerPayActivities::PushRebate(Session& session) {
  pb::MsgChargeRewardInfoSync sync;
  for (const auto& claim : Claims(session.roleDbid, kRebateType)) sync.add_getrwdid(claim.first);
  session.Send(MSG_CHARGE_REWARD_INFO_SYNC, sync);
}

void ServerPayActivities::PushSpending(Session& session) {
  pb::MsgDiamondRewardInfoSync sync;
  // Both the total and the claims depend on the open window, so a closed activity is sent as 0
  // spent with nothing claimed.
  sync.set_costdiamond(static_cast<std::uint32_t>(Total(session.roleDbid, kSpendingType)));
  for (const auto& claim : Claims(session.roleDbid, kSpendingType)) sync.add_getrwdcfgid(claim.first);
  session.Send(MSG_DIAMOND_REWARD_INFO_SYNC, sync);
}

void ServerPayActivities::PushDayPay(Session& session) {
  pb::MsgDayPayAccmulateSync sync;
  // The panel gets whole price units, while ClaimThreshold decides on the cents.
  sync.set_todaypaynumber(money::WholeUnits(Total(session.roleDbid, kDayPayType)));
  for (const auto& claim : Claims(session.roleDbid, kDayPayType)) sync.add_getrwdid(claim.first);
  session.Send(MSG_DAYPAYACCMULATE_SYNC, sync);
}

void ServerPayActivities::PushLimitedTime(Session& session) {
  pb::MsgLimitedTimeChargeInfoSync sync;
  sync.set_chargenumber(money::WholeUnits(Total(session.roleDbid, kLimitedTimeType)));
  for (const auto& claim : Claims(session.roleDbid, kLimitedTimeType)) sync.add_getrwdcfgid(claim.first);
  session.Send(MSG_LIMITEDTIME_CHARGE_INFO_SYNC, sync);
}

// Sends, for each group 0 row, the claims still open and those made. Two payments of a row's price
// with one claim made and a limit of 3 show 1 open and 1 had.
void ServerPayActivities::PushSingleCharge(Session& session) {
  pb::MsgOnePayInfoSync sync;
  const auto window = activities.OpenWindow(kSingleChargeType);
  const ScheduledActivity* entry = activities.OpenEntry(kSingleChargeType);
  // When the activity is closed the message still goes out, with no rows.
  if (window && entry != nullptr) {
    for (const pb::MsgActivityRewardItem& row : entry->info.msgatyrwditem()) {
      if (row.atyrwdtype() != 0) continue;
      // Paid and claimed are read for the same window: payments by its bounds, claims by its start
      // through ClaimKey. Otherwise old payments could open new claims.
      const std::uint32_t paid = PaymentsOf(session.roleDbid, money::Cents(row.condition1()), window->first, window->second);
      const std::uint32_t had = ClaimCount(session.roleDbid, kSingleChargeType, row.atyrwdid());
      pb::MsgOnePayInfoItem* item = sync.add_onepayitems();
      item->set_rwdid(row.atyrwdid());
      item->set_cangetnumber(OpenClaims(paid, had, ClaimLimit(row.condition2())));
      item->set_hadgetnumber(had);
    }
  }
  session.Send(MSG_ONEPAY_INFO_SYNC, sync);
}

void ServerPayActivities::PushPartner(Session& session) {
  pb::MsgMirasoRewardInfoSync sync;
  sync.set_istodaybuyed(IsPartnerBoughtToday(session.roleDbid));
  session.Send(MSG_MIRASO_REWARD_INFO_SYNC, sync);
}

// Counts the different server days with a payment inside the window. Several payments on one day
// count once, and the days need not follow each other.
std::uint32_t ServerPayActivities::PayDays(std::uint64_t role) {
  const auto window = activities.OpenWindow(kDailyPayType);
  if (!window) return 0;
  auto lock = ctx.db.Lock();
  // The offset moves the day boundary from UTC to server time before the division. With an offset
  // of 28800, time 57599 falls on day 0 and 57600 on day 1, so the day turns at 16:00 UTC.
  Stmt s(ctx.db, "SELECT COUNT(DISTINCT (time + ?) / 86400) FROM pay_ledger WHERE role = ? AND time >= ? AND time < ?");
  s.Bind(1, static_cast<std::int64_t>(ctx.options.timeZoneSeconds)).Bind(2, PayKey(role)).Bind(3, window->first).Bind(4, window->second);
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

void ServerPayActivities::PushDailyPay(Session& session) {
  pb::MsgDailyPayRewardInfoSync sync;
  const bool open = activities.OpenWindow(kDailyPayType).has_value();
  // The open test is needed because Paid looks at the day alone and would report a payment made
  // while no such activity runs.
  sync.set_istodaypay(open && Paid(session.roleDbid, ctx.DayStart(), ctx.DayStart() + ServerContext::kDaySeconds) > 0 ? 1u : 0u);
  sync.set_totalpaycnt(PayDays(session.roleDbid));
  if (open) {
    for (const auto& claim : Claims(session.roleDbid, kDailyPayType)) sync.add_getrwdid(claim.first);
  }
  session.Send(MSG_DAILYPAYREWARD_INFO_SYNC, sync);
}

// The claims are keyed by today, so the list is empty again once the day changes; the day-change
// hook then sends it.
void ServerPayActivities::PushDailyGift(Session& session) {
  pb::MsgDailyGiftRewardInfoSync sync;
  for (const auto& claim : Claims(session.roleDbid, kDailyGiftType)) sync.add_rwdid(claim.first);
  session.Send(MSG_DAILYGIFTREWARD_INFO_SYNC, sync);
}

// Counts today's spending whether or not any activity is open, unlike PushSpending, which follows
// its window.
void ServerPayActivities::PushDailyDiamond(Session& session) {
  pb::MsgDailyDiamondRewardInfoSync sync;
  sync.set_costdiamond(static_cast<std::uint32_t>(Spent(session.roleDbid, ctx.DayStart(), ctx.DayStart() + ServerContext::kDaySeconds)));
  for (const auto& claim : Claims(session.roleDbid, kDailyDiamondKey)) sync.add_getrwdcfgid(claim.first);
  session.Send(MSG_DAILYDIAMOND_REWARD_INFO_SYNC, sync);
}

// The fund's claims have a fixed key, so purchase and claimed rows are shown even while no fund
// activity is open.
void ServerPayActivities::PushGrowthFund(Session& session) {
  pb::MsgGrowthFundSync sync;
  sync.set_isbuyed(IsFundBought(session.roleDbid));
  for (const auto& claim : Claims(session.roleDbid, kGrowthFundType)) sync.add_getrwdid(claim.first);
  session.Send(MSG_GROWTHFUND_SYNC, sync);
}

// The form used by claims on a schedule entry: it takes the row id and the things from the entry
// and leaves the rest to GrantList.
bool ServerPayActivities::Grant(Session& session, std::uint32_t type, const pb::MsgActivityRewardItem& entry, const char* what) {
  return GrantList(session.roleDbid, &session, type, entry.atyrwdid(), ActivityTool::GetAtyRwdThingList(&entry), what);
}

// Grants the things and files the claim, or does neither and returns false. It does not test
// whether the row may be claimed; callers must do that first, since a further call grants again.
// The role is separate from the session because a paid gift pack may be credited with no session.
bool ServerPayActivities::GrantList(std::uint64_t role, Session* session, std::uint32_t type, std::uint32_t id,
                                    const std::vector<RewardItem>& rewards, const char* what) {
  const auto [since, day] = ClaimKey(type);
  ServerDb::Transaction tx(ctx.db);
  // Leaving here drops the transaction uncommitted. The reason is logged at this point, so callers
  // have no need to log it again.
  if (const auto refusal = grants.GrantRewards(role, rewards, kPayActivityReason, session)) {
    PayRefuse(what, role, *refusal);
    return false;
  }
  {
    // The first claim under a key inserts a count of 1 and a repeat raises it to 2. Single-charge
    // rows need that count; the other claims stop at the first, because their callers refuse a
    // count above 0.
    Stmt s(ctx.db,
           "INSERT INTO pay_activity_claims (role, type, since, day, id, count, time) VALUES (?, ?, ?, ?, ?, 1, ?)"
           " ON CONFLICT (role, type, since, day, id) DO UPDATE SET count = count + 1, time = excluded.time");
    s.Bind(1, PayKey(role)).Bind(2, static_cast<std::int64_t>(type)).Bind(3, since).Bind(4, day);
    s.Bind(5, static_cast<std::int64_t>(id)).Bind(6, static_cast<std::int64_t>(ctx.clock.Now()));
    s.Run();
  }
  tx.Commit();
  return true;
}

// A claim's answer names the row claimed; a refused claim's names row 0, which no table has, so
// the claim button lets go and the panel marks nothing.
void ServerPayActivities::Answer(Session& session, std::uint32_t type, std::uint32_t id) {
  // Each type has its own answer message, so a new claimable type needs a case here or its client
  // gets no answer.
  switch (type) {
    case kRebateType: {
      pb::MsgChargeRewardGetRewardRes res;
      res.set_cfgid(id);
      return session.Send(MSG_CHARGE_REWARD_GETREWARD_RES, res);
    }
    case kSpendingType: {
      pb::MsgDiamondRewardGetRwdRes res;
      res.set_cfgid(id);
      return session.Send(MSG_DIAMOND_REWARD_GETRWD_RES, res);
    }
    case kDayPayType: {
      pb::MsgDayPayAccmulateRes res;
      res.set_rwdid(id);
      return session.Send(MSG_DAYPAYACCMULATE_RES, res);
    }
    case kLimitedTimeType: {
      pb::MsgLimitedTimeChargeGetRwdRes res;
      res.set_rwdcfgid(id);
      return session.Send(MSG_LIMITEDTIME_CHARGE_GET_RWD_RES, res);
    }
    case kSingleChargeType: {
      pb::MsgOnePayGetRwdRes res;
      res.set_rwdid(id);
      // A claim hands out one payment's reward at a time, so the number is 1, or 0 with a refusal.
      res.set_getnumber(id != 0 ? 1u : 0u);
      return session.Send(MSG_ONEPAY_GETRWD_RES, res);
    }
    case kGrowthFundType: {
      pb::MsgGrowthFundGetRwdRes res;
      res.set_rwdid(id);
      return session.Send(MSG_GROWTHFUND_GETRWD_RES, res);
    }
    case kDailyPayType: {
      pb::MsgDailyPayRewardGetRewardRes res;
      res.set_rwdid(id);
      return session.Send(MSG_DAILYPAYREWARD_GETREWARD_RES, res);
    }
    case kDailyDiamondKey: {
      pb::MsgDailyDiamondRewardGetRwdRes res;
      res.set_rwdcfgid(id);
      return session.Send(MSG_DAILYDIAMOND_REWARD_GET_RWD_RES, res);
    }
    // Daily gift packs and the partner offer come with a payment, not a claim request, so they
    // have no answer to send.
    default: return;
  }
}

// Logs the reason and answers with row 0; the client itself is not told why.
void ServerPayActivities::Refuse(Session& session, std::uint32_t type, const char* what, const std::string& why) {
  PayRefuse(what, session.roleDbid, why);
  Answer(session, type, 0);
}

// The claim path shared by rebate, spending, day-pay and limited-time rewards, which differ in how
// Total counts and which panel is refreshed. All checks come before the grant, as GrantList makes
// none of its own.
void ServerPayActivities::ClaimThreshold(Session& session, std::uint32_t type, std::uint32_t id) {
  const std::uint64_t role = session.roleDbid;
  const char* what = ClaimName(type);
  const pb::MsgActivityRewardItem* entry = activities.RewardEntry(type, 0, id);
  if (entry == nullptr) return Refuse(session, type, what, "row " + std::to_string(id) + " is no entry of an open activity " + std::to_string(type));
  // Worked out fresh from the log at each claim, so the total shown on the client's panel is not
  // relied on.
  const std::int64_t total = Total(role, type);
  // Money totals are cents, held against a price-unit threshold as the panel shows them.
  const bool reached = type == kSpendingType ? total >= Threshold(entry->condition1()) : money::Reaches(total, entry->condition1());
  if (!reached) {
    return Refuse(session, type, what, "row " + std::to_string(id) + " needs " + std::to_string(entry->condition1()) + ", the total is " + std::to_string(total));
  }
  // Must stand before the grant: filing the same row twice would not fail but raise its count and
  // pay out again.
  if (ClaimCount(role, type, id) > 0) return Refuse(session, type, what, "row " + std::to_string(id) + " is claimed");
  // The grant has already logged its refusal, so this answers directly; Refuse would log it a
  // second time.
  if (!Grant(session, type, *entry, what)) return Answer(session, type, 0);
  Answer(session, type, id);
  // The default is the limited-time type, the remaining one of the four that the handlers pass in.
  // Another type sent through this method would need its own case.
  switch (type) {
    case kRebateType: return PushRebate(session);
    case kSpendingType: return PushSpending(session);
    case kDayPayType: return PushDayPay(session);
    default: return PushLimitedTime(session);
  }
}

// A row here can be claimed repeatedly, once for each payment of its exact price up to its limit,
// so the count is weighed against payments and not just tested for 0.
void ServerPayActivities::ClaimSingleCharge(Session& session, std::uint32_t id) {
  const std::uint64_t role = session.roleDbid;
  constexpr const char* what = "single-charge reward";
  const pb::MsgActivityRewardItem* entry = activities.RewardEntry(kSingleChargeType, 0, id);
  const auto window = activities.OpenWindow(kSingleChargeType);
  if (entry == nullptr || !window) return Refuse(session, kSingleChargeType, what, "row " + std::to_string(id) + " is no entry of the open activity");
  const std::uint32_t paid = PaymentsOf(role, money::Cents(entry->condition1()), window->first, window->second);
  const std::uint32_t had = ClaimCount(role, kSingleChargeType, id);
  const std::uint32_t limit = ClaimLimit(entry->condition2());
  // Both this and the next test mean no open claim, and they are split for the log: 3 claimed of 3
  // is finished, while 1 payment with 1 claimed of 3 waits for another payment. A limit of 0
  // always ends here.
  if (had >= limit) return Refuse(session, kSingleChargeType, what, "row " + std::to_string(id) + " is finished: " + std::to_string(had) + " of " + std::to_string(limit) + " claimed");
  if (OpenClaims(paid, had, limit) == 0) return Refuse(session, kSingleChargeType, what, "row " + std::to_string(id) + " has no payment left to claim");
  if (!Grant(session, kSingleChargeType, *entry, what)) return Answer(session, kSingleChargeType, 0);
  Answer(session, kSingleChargeType, id);
  PushSingleCharge(session);
}

// Needs three things: an entry of the open fund, the purchase, and the role's level. The claim
// itself is permanent, as ClaimKey gives the fund a fixed key.
void ServerPayActivities::ClaimGrowthFund(Session& session, std::uint32_t id) {
  const std::uint64_t role = session.roleDbid;
  constexpr const char* what = "growth fund reward";
  const pb::MsgActivityRewardItem* entry = activities.RewardEntry(kGrowthFundType, 0, id);
  if (entry == nullptr) return Refuse(session, kGrowthFundType, what, "row " + std::to_string(id) + " is no entry of the open fund");
  if (!IsFundBought(role)) return Refuse(session, kGrowthFundType, what, "the fund is not bought");
  const auto level = ctx.roles.Level(role);
  // A role whose level cannot be read is refused like one whose level is too low; the empty case
  // is tested before the value is used.
  if (!level || static_cast<std::int64_t>(level->first) < Threshold(entry->condition1())) {
    return Refuse(session, kGrowthFundType, what, "row " + std::to_string(id) + " needs level " + std::to_string(Threshold(entry->condition1())));
  }
  if (ClaimCount(role, kGrowthFundType, id) > 0) return Refuse(session, kGrowthFundType, what, "row " + std::to_string(id) + " is claimed");
  if (!Grant(session, kGrowthFundType, *entry, what)) return Answer(session, kGrowthFundType, 0);
  Answer(session, kGrowthFundType, id);
  PushGrowthFund(session);
}

// Opens a box by the number of days with a payment, not by the amount paid. A box that needs 3
// opens with payments on any 3 days of the window.
void ServerPayActivities::ClaimDailyPay(Session& session, std::uint32_t id) {
  const std::uint64_t role = session.roleDbid;
  const char* what = ClaimName(kDailyPayType);
  const pb::MsgActivityRewardItem* entry = activities.RewardEntry(kDailyPayType, 0, id);
  if (entry == nullptr) return Refuse(session, kDailyPayType, what, "box " + std::to_string(id) + " is no entry of the open activity");
  const std::uint32_t days = PayDays(role);
  if (static_cast<std::int64_t>(days) < Threshold(entry->condition1())) {
    return Refuse(session, kDailyPayType, what, "box " + std::to_string(id) + " needs " + std::to_string(Threshold(entry->condition1())) + " pay days, there are " + std::to_string(days));
  }
  // Boxes are keyed by the window and not by the day, so each can be taken once in the window.
  if (ClaimCount(role, kDailyPayType, id) > 0) return Refuse(session, kDailyPayType, what, "box " + std::to_string(id) + " is claimed");
  if (!Grant(session, kDailyPayType, *entry, what)) return Answer(session, kDailyPayType, 0);
  Answer(session, kDailyPayType, id);
  PushDailyPay(session);
}

// Rewards come from a config table and not from the schedule, so there is no activity to be open.
// The steps are otherwise those of the other claims, under a key that changes daily.
void ServerPayActivities::ClaimDailyDiamond(Session& session, std::uint32_t id) {
  const std::uint64_t role = session.roleDbid;
  constexpr const char* what = "daily diamond reward";
  const auto* row = ctx.tables.Get<std::uint32_t, DailyDiamondRewardConfig>(kDailyDiamondTable).Find(id);
  if (row == nullptr) return Refuse(session, kDailyDiamondKey, what, "no reward row " + std::to_string(id));
  // The same span that PushDailyDiamond shows, so the claim is judged by the figure the panel was
  // sent.
  const std::int64_t spent = Spent(role, ctx.DayStart(), ctx.DayStart() + ServerContext::kDaySeconds);
  if (spent < static_cast<std::int64_t>((*row)->DayCostDiamond)) {
    return Refuse(session, kDailyDiamondKey, what, "row " + std::to_string(id) + " needs " + std::to_string((*row)->DayCostDiamond) + " diamonds spent, today " + std::to_string(spent));
  }
  if (ClaimCount(role, kDailyDiamondKey, id) > 0) return Refuse(session, kDailyDiamondKey, what, "row " + std::to_string(id) + " is claimed today");
  // Calls GrantList directly, since there is no schedule entry for Grant to read the id and things
  // from.
  if (!GrantList(role, &session, kDailyDiamondKey, id, (*row)->rwdCfgMgr.GetRewardItemList(), what)) {
    return Answer(session, kDailyDiamondKey, 0);
  }
  Answer(session, kDailyDiamondKey, id);
  PushDailyDiamond(session);
}

// Declares the tables, creates the storage and ties the feature to the charge, currency,
// day-change and message hooks. The hooks hold references to the kept object and the context, so
// both must outlive them.
ServerPayActivities& RegisterPayActivityFeature(ServerContext& ctx, ServerActivities& activities, ServerCharge& charge,
                                                ServerCurrency& currency, RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, ChooseRewardConfig>(kChooseRewardTable);
  ctx.tables.Declare<uint32_t, DailyDiamondRewardConfig>(kDailyDiamondTable);
  // The primary keys are what the ON CONFLICT clauses rely on: they must name the same columns, or
  // the inserts in GrantList and Credited fail.
  ctx.db.AddMigration("pay_activity", 1,
                      "CREATE TABLE IF NOT EXISTS pay_activity_claims (role INTEGER NOT NULL, type INTEGER NOT NULL,"
                      " since INTEGER NOT NULL, day INTEGER NOT NULL, id INTEGER NOT NULL, count INTEGER NOT NULL,"
                      " time INTEGER NOT NULL, PRIMARY KEY (role, type, since, day, id));"
                      "CREATE TABLE IF NOT EXISTS pay_activity_flags (role INTEGER NOT NULL, flag TEXT NOT NULL,"
                      " day INTEGER NOT NULL, PRIMARY KEY (role, flag));");
  ServerPayActivities& pay = ctx.Keep<ServerPayActivities>(ctx, activities, grants);
  ctx.onEnterWorld.push_back([&pay](Session& session) { pay.PushAll(session); });
  // Sends just the panels that depend on the server day. Rebate, spending, limited-time,
  // single-charge and fund data do not change at midnight by themselves.
  ctx.onDayChange.push_back([&pay, &ctx](std::int64_t) {
    for (Session* session : ctx.sessions.InWorld()) {
      pay.PushDayPay(*session);
      pay.PushPartner(*session);
      pay.PushDailyPay(*session);
      pay.PushDailyGift(*session);
      pay.PushDailyDiamond(*session);
    }
  });
  // These are the three kinds that Credited gives a treatment of their own.
  for (const eChargeItemType kind : {eChargeItemType::eCIT_DailyGift, eChargeItemType::eCIT_MirasoReward, eChargeItemType::eCIT_GrowthFund}) {
    charge.Credits(kind);
  }
  // The returned reason goes back to the charge feature, which is how a payment that cannot be
  // applied is refused.
  charge.onCredited.push_back([&pay](std::uint64_t role, const ChargeConfig& row) { return pay.Credited(role, row); });
  // Turns an order away before the player pays. Credited repeats these tests at payment, because
  // two orders may both pass here while neither is paid yet.
  charge.filingChecks.push_back([&pay](std::uint64_t role, const ChargeConfig& row) -> std::optional<std::string> {
    if (row.ChargeType == eChargeItemType::eCIT_GrowthFund && pay.IsFundBought(role)) return std::string("the growth fund is bought already");
    // One partner offer and each daily gift pack at most once a server day, and a pack only while offered.
    if (row.ChargeType == eChargeItemType::eCIT_MirasoReward && pay.IsPartnerBoughtToday(role)) {
      return std::string("the partner offer is bought today");
    }
    if (row.ChargeType == eChargeItemType::eCIT_DailyGift) return pay.DailyGiftRefusal(role, row.ID);
    return std::nullopt;
  });
  currency.onSpent.push_back([&pay, &ctx](std::uint64_t role, std::uint32_t type) {
    // Spending in other currencies moves neither of the two diamond panels, so it ends here before
    // any lookup.
    if (type != kPayDiamond) return;
    Session* session = ctx.sessions.FindByRole(role);
    // A role outside the world needs no push: PushAll sends both panels on entry, reading the same
    // log.
    if (session == nullptr || session->state != Session::State::InWorld) return;
    pay.PushSpending(*session);
    pay.PushDailyDiamond(*session);
  });
  using L = Session::Listener;
  // Four requests share ClaimThreshold. The type is fixed by the handler and not taken from the
  // client, which supplies just the row id.
  ctx.handlers.Handle<pb::MsgChargeRewardGetRewardReq>(L::Gate, MSG_CHARGE_REWARD_GETREWARD_REQ, Needs::InWorld,
                                                       [&pay](Session& s, const pb::MsgChargeRewardGetRewardReq& r) {
                                                         pay.ClaimThreshold(s, ServerPayActivities::kRebateType, r.cfgid());
                                                       });
  ctx.handlers.Handle<pb::MsgDiamondRewardGetRwdReq>(L::Gate, MSG_DIAMOND_REWARD_GETRWD_REQ, Needs::InWorld,
                                                     [&pay](Session& s, const pb::MsgDiamondRewardGetRwdReq& r) {
                                                       pay.ClaimThreshold(s, ServerPayActivities::kSpendingType, r.cfgid());
                                                     });
  ctx.handlers.Handle<pb::MsgDayPayAccmulateReq>(L::Gate, MSG_DAYPAYACCMULATE_REQ, Needs::InWorld,
                                                 [&pay](Session& s, const pb::MsgDayPayAccmulateReq& r) {
                                                   pay.ClaimThreshold(s, ServerPayActivities::kDayPayType, r.rwdid());
                                                 });
  ctx.handlers.Handle<pb::MsgLimitedTimeChargeGetRwdReq>(L::Gate, MSG_LIMITEDTIME_CHARGE_GET_RWD_REQ, Needs::InWorld,
                                                         [&pay](Session& s, const pb::MsgLimitedTimeChargeGetRwdReq& r) {
                                                           pay.ClaimThreshold(s, ServerPayActivities::kLimitedTimeType, r.rwdcfgid());
                                                         });
  // The remaining claims have rules of their own, by payment count, level, pay days or today's
  // spending, and so go to separate methods.
  ctx.handlers.Handle<pb::MsgOnePayGetRwdReq>(L::Gate, MSG_ONEPAY_GETRWD_REQ, Needs::InWorld,
                                              [&pay](Session& s, const pb::MsgOnePayGetRwdReq& r) { pay.ClaimSingleCharge(s, r.rwdid()); });
  ctx.handlers.Handle<pb::MsgGrowthFundGetRwdReq>(L::Gate, MSG_GROWTHFUND_GETRWD_REQ, Needs::InWorld,
                                                  [&pay](Session& s, const pb::MsgGrowthFundGetRwdReq& r) { pay.ClaimGrowthFund(s, r.rwdid()); });
  ctx.handlers.Handle<pb::MsgDailyPayRewardGetRewardReq>(L::Gate, MSG_DAILYPAYREWARD_GETREWARD_REQ, Needs::InWorld,
                                                         [&pay](Session& s, const pb::MsgDailyPayRewardGetRewardReq& r) { pay.ClaimDailyPay(s, r.rwdid()); });
  ctx.handlers.Handle<pb::MsgDailyDiamondRewardGetRwdReq>(L::Gate, MSG_DAILYDIAMOND_REWARD_GET_RWD_REQ, Needs::InWorld,
                                                          [&pay](Session& s, const pb::MsgDailyDiamondRewardGetRwdReq& r) {
                                                            pay.ClaimDailyDiamond(s, r.rwdcfgid());
                                                          });
  return pay;
}
