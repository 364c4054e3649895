/*
 * Serves a festival activity whose reward rows are either exchanges, which turn payments of a set
 * price into points, or sales, which take points and give rewards. Group 0 is the exchange and
 * every other group is a sale, a split that FestivalLimit, CanGet and Claim all make. Claims are
 * counted in festival_claims per role, window start, group and row, and both the pushed lists and
 * the claim checks read that count. A claim checks, pays, counts and commits, then answers and
 * pushes its group again. Registration hooks the pushes to entering the world and to credited
 * charges.
 */
#include "tools/localserver/core/festival/festival_feature.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "activity/manager/activity_tool.h"
#include "config/framework/reward_item.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "proto/activity.pb.h"
#include "proto/msg_types.h"
#include "proto/pay_activity.pb.h"
#include "tools/localserver/core/activity/activity_feature.h"
#include "tools/localserver/core/charge/charge_feature.h"
#include "tools/localserver/core/charge/money.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pay_activity/pay_activity_feature.h"
#include "tools/localserver/core/store/currency_feature.h"

using Stmt = ServerDb::Stmt;

namespace {

constexpr const char* kFestivalReason = "festival";
// Exchanges credit this currency and sales spend it. Welfare pays out the other one, which no sale
// here accepts.
constexpr auto kPointRMB = static_cast<std::uint32_t>(eCurrencyType::eCT_FestivalPointRMB);
constexpr auto kPointFree = static_cast<std::uint32_t>(eCurrencyType::eCT_FestivalPointFree);

// A refused claim is answered with its group and row 0, which no entry has: the button lets go.
void FestivalRefuse(Session& session, std::uint32_t group, std::uint32_t id, const std::string& why) {
  LogRefusal(fmt::format("festival reward {} of group {}", id, group), session.roleDbid, why);
  pb::MsgFestivalPayGetRwdRes res;
  res.set_rwdtype(group);
  res.set_rwdid(0);
  session.Send(MSG_FESTIVALPAY_GETRWD_RES, res);
}

// A condition as the whole number it stands for.
std::int64_t FestivalNumber(float condition) {
  // Rounding instead of truncating keeps a float such as 2.9999 at 3. Negative conditions become
  // 0, so prices, points and limits are never below zero.
  const long long v = std::llround(static_cast<double>(condition));
  return v > 0 ? static_cast<std::int64_t>(v) : 0;
}

// The exchange's limit is its third condition (the second is its points); a sale's is its second.
std::int64_t FestivalLimit(const pb::MsgActivityRewardItem& row) {
  return FestivalNumber(row.atyrwdtype() == 0 ? row.condition3() : row.condition2());
}

}  // namespace

// The window's start is part of the key, so a festival opened with a new start counts from 0 again
// while the old rows stay. No row means nothing claimed yet.
std::uint32_t ServerFestival::Claimed(std::uint64_t role, std::int64_t since, std::uint32_t group, std::uint32_t id) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT count FROM festival_claims WHERE role = ? AND since = ? AND grp = ? AND id = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, since).Bind(3, static_cast<std::int64_t>(group)).Bind(4, static_cast<std::int64_t>(id));
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

// Gives how many more times the row can be claimed now. With a limit of 5, 3 matching payments and
// 1 claim, an exchange gives 3 - 1 = 2. A sale at 30 points with 100 points held, a limit of 5 and
// 4 claims could afford 3, but only 1 is left.
std::uint32_t ServerFestival::CanGet(std::uint64_t role, const pb::MsgActivityRewardItem& row, std::int64_t from, std::int64_t to,
                                     std::uint32_t had) {
  const std::int64_t limit = FestivalLimit(row);
  // A limit of 0 means the row can't be claimed at all, not that it is unlimited. Past this check,
  // limit minus had is above zero.
  if (static_cast<std::int64_t>(had) >= limit) return 0;
  std::int64_t open = 0;
  if (row.atyrwdtype() == 0) {
    const std::uint32_t paid = pay.PaymentsOf(role, money::Cents(row.condition1()), from, to);
    // Payments are not used up by a claim; the claims already made are subtracted instead. The
    // comparison keeps the unsigned difference from wrapping.
    open = paid > had ? paid - had : 0;
  } else {
    const std::int64_t price = FestivalNumber(row.condition1());
    const auto points = static_cast<std::int64_t>(currency.Get(role, kPointRMB));
    // A free sale is bounded by its limit alone, and testing for 0 first avoids dividing by it.
    open = price == 0 ? limit : points / price;
  }
  open = std::min(open, limit - static_cast<std::int64_t>(had));
  return static_cast<std::uint32_t>(std::max<std::int64_t>(open, 0));
}

void ServerFestival::PushAll(Session& session) {
  const ScheduledActivity* entry = activities.OpenEntry(kFestivalPayType);
  if (entry == nullptr) return;
  // Many rows share a group, so the set leaves one message per group.
  std::set<std::uint32_t> groups;
  for (const pb::MsgActivityRewardItem& row : entry->info.msgatyrwditem()) groups.insert(row.atyrwdtype());
  for (const std::uint32_t group : groups) Push(session, group);
}

void ServerFestival::Push(Session& session, std::uint32_t group) {
  pb::MsgFestivalPayRewardTypeInfoRes sync;
  sync.set_rewardtype(group);
  const ScheduledActivity* entry = activities.OpenEntry(kFestivalPayType);
  const auto window = activities.OpenWindow(kFestivalPayType);
  // With no open festival the message still goes out, naming the group with no items.
  if (entry != nullptr && window) {
    for (const pb::MsgActivityRewardItem& row : entry->info.msgatyrwditem()) {
      if (row.atyrwdtype() != group) continue;
      const std::uint32_t had = Claimed(session.roleDbid, window->first, group, row.atyrwdid());
      pb::MsgFestivalPayInfoItem* item = sync.add_festivalpayitems();
      item->set_rwdid(row.atyrwdid());
      item->set_cangetnumber(CanGet(session.roleDbid, row, window->first, window->second, had));
      item->set_hadgetnumber(had);
    }
  }
  session.Send(MSG_FESTIVALPAY_REWARDTYPE_INFO_SYNC, sync);
}

// Claim checks everything again for itself, whatever CanGet last told the client. Its tests must
// stay in step with CanGet, or the client is offered claims that are refused.
void ServerFestival::Claim(Session& session, std::uint32_t group, std::uint32_t id) {
  const std::uint64_t role = session.roleDbid;
  const pb::MsgActivityRewardItem* row = activities.RewardEntry(kFestivalPayType, group, id);
  const auto window = activities.OpenWindow(kFestivalPayType);
  if (row == nullptr || !window) return FestivalRefuse(session, group, id, "no entry of the open festival");
  {
    ServerDb::Transaction tx(ctx.db);
    // Read inside the transaction, so the check, the payment and the new count belong together.
    // Every refusal below returns before Commit.
    const std::uint32_t had = Claimed(role, window->first, group, id);
    if (static_cast<std::int64_t>(had) >= FestivalLimit(*row)) return FestivalRefuse(session, group, id, "sold out");
    if (group == 0) {
      const std::uint32_t paid = pay.PaymentsOf(role, money::Cents(row->condition1()), window->first, window->second);
      if (paid <= had) return FestivalRefuse(session, group, id, "no payment of the price left to exchange");
      const std::int64_t points = FestivalNumber(row->condition2());
      if (points > 0) {
        // Points travel in the extras, so the list of things is empty.
        if (const auto refusal = grants.GrantRewards(role, {}, GrantExtras{{{kPointRMB, points}}, {}}, kFestivalReason, &session)) {
          return FestivalRefuse(session, group, id, *refusal);
        }
      }
    } else {
      const std::int64_t price = FestivalNumber(row->condition1());
      if (static_cast<std::int64_t>(currency.Get(role, kPointRMB)) < price) return FestivalRefuse(session, group, id, "too few festival points");
      // The price is taken before the rewards are given, and a price of 0 skips the change.
      if (price > 0 && !currency.Change(role, {{kPointRMB, -price}}, kFestivalReason, &session)) {
        return FestivalRefuse(session, group, id, "the points cannot be spent");
      }
      if (const auto refusal = grants.GrantRewards(role, ActivityTool::GetAtyRwdThingList(row), kFestivalReason, &session)) {
        return FestivalRefuse(session, group, id, *refusal);
      }
    }
    // The first claim inserts a count of 1 and later ones add to it, so a third claim leaves 3.
    // The conflict target must match the table's primary key.
    Stmt s(ctx.db,
           "INSERT INTO festival_claims (role, since, grp, id, count, time) VALUES (?, ?, ?, ?, 1, ?)"
           " ON CONFLICT (role, since, grp, id) DO UPDATE SET count = count + 1, time = excluded.time");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, window->first).Bind(3, static_cast<std::int64_t>(group));
    s.Bind(4, static_cast<std::int64_t>(id)).Bind(5, static_cast<std::int64_t>(ctx.clock.Now()));
    s.Run();
    tx.Commit();
  }
  pb::MsgFestivalPayGetRwdRes res;
  res.set_rwdtype(group);
  res.set_rwdid(id);
  session.Send(MSG_FESTIVALPAY_GETRWD_RES, res);
  // Comes after the commit, so the list already has the new count.
  Push(session, group);
}

// Adds up every welfare row of this kind: two rows of 50 and 30 points grant 80 at once. No claim
// is recorded here, so how often a kind pays out is up to the caller.
void ServerFestival::Welfare(Session& session, std::uint32_t kind) {
  const ScheduledActivity* entry = activities.OpenEntry(kFestivalType);
  if (entry == nullptr) return;
  std::int64_t points = 0;
  for (const pb::MsgActivityRewardItem& row : entry->info.msgatyrwditem()) {
    if (row.atyrwdtype() == kWelfareGroup && FestivalNumber(row.condition1()) == static_cast<std::int64_t>(kind)) {
      points += FestivalNumber(row.condition2());
    }
  }
  if (points <= 0) return;
  if (const auto refusal = grants.GrantRewards(session.roleDbid, {}, GrantExtras{{{kPointFree, points}}, {}}, kFestivalReason, &session)) {
    LogRefusal("festival welfare points", session.roleDbid, *refusal);
  }
}

ServerFestival& RegisterFestivalFeature(ServerContext& ctx, ServerActivities& activities, ServerPayActivities& pay, ServerCharge& charge,
                                        ServerCurrency& currency, RewardGrants& grants) {
  ctx.db.AddMigration("festival", 1,
                      "CREATE TABLE IF NOT EXISTS festival_claims (role INTEGER NOT NULL, since INTEGER NOT NULL, grp INTEGER NOT NULL,"
                      " id INTEGER NOT NULL, count INTEGER NOT NULL, time INTEGER NOT NULL, PRIMARY KEY (role, since, grp, id));");
  // The callbacks below hold this object by reference, so it has to live as long as they can be
  // called.
  ServerFestival& festival = ctx.Keep<ServerFestival>(ctx, activities, pay, currency, grants);
  ctx.onEnterWorld.push_back([&festival](Session& session) { festival.PushAll(session); });
  charge.onCredited.push_back([&festival, &ctx](std::uint64_t role, const ChargeConfig&) -> std::optional<std::string> {
    // Waits for the commit so that the push counts a payment that is really stored. The session is
    // looked up by role only then, since the player may be offline or not yet in the world.
    ctx.db.AfterCommit([&festival, &ctx, role] {
      Session* session = ctx.sessions.FindByRole(role);
      // Only group 0 depends on payments, so the sales need no push here.
      if (session != nullptr && session->state == Session::State::InWorld) festival.Push(*session, 0);
    });
    return std::nullopt;
  });
  ctx.handlers.Handle<pb::MsgFestivalPayGetRwdReq>(Session::Listener::Gate, MSG_FESTIVALPAY_GETRWD_REQ, Needs::InWorld,
                                                   [&festival](Session& s, const pb::MsgFestivalPayGetRwdReq& r) {
                                                     festival.Claim(s, r.rwdtype(), r.rwdid());
                                                   });
  return festival;
}
