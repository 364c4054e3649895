/*
 * Sells the newcomer activity's offers for diamonds, matching each offer's day with the role's day
 * number and counting purchases per role, day and offer in the database. Buy returns a text when
 * it refuses, which the registered handler answers with offer 0; on success it commits, replies
 * and pushes the new state. The push also runs on entering the world and at the turn of the day.
 * The tables come from a migration that is registered before the handlers that use them.
 */
#include "tools/localserver/core/activity/outreach/newer_recruit_feature.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "activity/manager/activity_tool.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "proto/open_serv.pb.h"
#include "tools/localserver/core/activity/activity_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/store/currency_feature.h"

namespace {

constexpr std::uint32_t kRecruitType = 27;
constexpr std::uint32_t kRecruitOffers = 0;
constexpr std::uint32_t kRecruitDiamond = 2;
constexpr const char* kRecruitReason = "newer recruit";

using Stmt = ServerDb::Stmt;

// Holds references and no state of its own: first days and counts are read from the database on
// each call, so a restart loses none of them.
class NewerRecruitServer {
 public:
  NewerRecruitServer(ServerContext& ctx_, ServerActivities& activities_, ServerCurrency& currency_, RewardGrants& grants_)
      : ctx(ctx_), activities(activities_), currency(currency_), grants(grants_) {}

  // Day 1 is the day the role was made. A role made before that day was kept counts from the day
  // the shop first saw it.
  std::uint32_t DayNumber(std::uint64_t role) {
    // Stays empty when the role is not found or its record has no creation day; the table below is
    // the fallback for those.
    std::optional<std::int64_t> first;
    if (const std::optional<RoleRecord> record = ctx.roles.FindByDbid(role)) first = record->createdDay;
    if (!first) {
      auto lock = ctx.db.Lock();
      {
        // OR IGNORE keeps the row of the first call, and the SELECT then reads that day back. A
        // role first seen on day 100 and asked about on day 102 gets 102 - 100 + 1 = 3.
        Stmt s(ctx.db, "INSERT OR IGNORE INTO newer_recruit_roles (role, first_day) VALUES (?, ?)");
        s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, ctx.Today());
        s.Run();
      }
      Stmt s(ctx.db, "SELECT first_day FROM newer_recruit_roles WHERE role = ?");
      s.Bind(1, static_cast<std::int64_t>(role));
      first = s.Step() ? s.Int(0) : ctx.Today();
    }
    const std::int64_t days = ctx.Today() - *first + 1;
    // A clock set back can put today before the first day. Without the clamp, 98 - 100 + 1 = -1
    // would wrap to a huge unsigned number.
    return days > 0 ? static_cast<std::uint32_t>(days) : 1u;
  }

  // No row means no purchase. The day is part of the key, so counts start again at zero when it
  // turns, without a reset.
  std::uint32_t BoughtToday(std::uint64_t role, std::uint32_t rwdId) {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "SELECT count FROM newer_recruit_buys WHERE role = ? AND day = ? AND rwd = ?");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, ctx.Today()).Bind(3, static_cast<std::int64_t>(rwdId));
    return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
  }

  void Push(Session& session) {
    pb::MsgNewerRecruitInfoSync sync;
    sync.set_createroledaynumber(DayNumber(session.roleDbid));
    {
      auto lock = ctx.db.Lock();
      // Offers not bought today have no row and are left out, so the client has to read a missing
      // offer as zero.
      Stmt s(ctx.db, "SELECT rwd, count FROM newer_recruit_buys WHERE role = ? AND day = ? ORDER BY rwd");
      s.Bind(1, static_cast<std::int64_t>(session.roleDbid)).Bind(2, ctx.Today());
      while (s.Step()) {
        auto* info = sync.add_buyrwdinfo();
        info->set_rwdid(static_cast<std::uint32_t>(s.Int(0)));
        info->set_todaybuycnt(static_cast<std::uint32_t>(s.Int(1)));
      }
    }
    session.Send(MSG_NEWERRECRUIT_INFO_SYNC, sync);
  }

  std::optional<std::string> Buy(Session& session, const pb::MsgNewerRecruitBuyReq& req) {
    const std::uint64_t role = session.roleDbid;
    const pb::MsgActivityRewardItem* offer = activities.RewardEntry(kRecruitType, kRecruitOffers, req.rwdid());
    if (offer == nullptr) return "no open newcomer offer " + std::to_string(req.rwdid());
    const std::uint32_t day = DayNumber(role);
    // Whole day numbers of this size are exact in a float, so comparing for equality works. An
    // offer with a fractional day would match no role.
    if (offer->condition1() != static_cast<float>(day)) {
      return "offer " + std::to_string(req.rwdid()) + " is of day " + std::to_string(offer->condition1()) + ", the role's day is " +
             std::to_string(day);
    }
    // A fraction of a diamond is charged as a whole one: the price never rounds in the role's favour.
    const float priceValue = offer->condition3();
    // NaN has to be caught by isfinite, as it passes the test for a negative price, and converting
    // NaN or infinity to an integer is undefined.
    if (!std::isfinite(priceValue) || priceValue < 0.0f) return "offer " + std::to_string(req.rwdid()) + " has no price";
    // A price of 9.2 becomes 10, while 45 stays 45.
    const auto price = static_cast<std::int64_t>(std::ceil(static_cast<double>(priceValue)));
    // Opened before the count is read, so that the limit check, charge, grant and new count belong
    // together. The refusals below return without reaching Commit.
    ServerDb::Transaction tx(ctx.db);
    const std::uint32_t bought = BoughtToday(role, req.rwdid());
    // With a limit of 3, a role that bought 2 may buy once more and one that bought 3 is refused.
    // A limit of 0 sells nothing.
    if (offer->condition2() <= static_cast<float>(bought)) {
      return "offer " + std::to_string(req.rwdid()) + " was bought " + std::to_string(bought) + " times today, the limit";
    }
    const std::uint64_t held = currency.Get(role, kRecruitDiamond);
    if (held < static_cast<std::uint64_t>(price)) {
      return "offer " + std::to_string(req.rwdid()) + " costs " + std::to_string(price) + " diamonds, " + std::to_string(held) + " held";
    }
    // A free offer skips the charge.
    if (price > 0 && !currency.Change(role, {{kRecruitDiamond, -price}}, kRecruitReason, &session)) return "the diamonds could not be taken";
    if (auto refusal = grants.GrantRewards(role, ActivityTool::GetAtyRwdThingList(offer), kRecruitReason, &session)) return refusal;
    {
      // The first purchase of the day inserts a count of 1 and later ones add to it. The conflict
      // columns have to match the table's primary key.
      Stmt s(ctx.db,
             "INSERT INTO newer_recruit_buys (role, day, rwd, count) VALUES (?, ?, ?, 1)"
             " ON CONFLICT (role, day, rwd) DO UPDATE SET count = count + 1");
      s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, ctx.Today()).Bind(3, static_cast<std::int64_t>(req.rwdid()));
      s.Run();
    }
    // Comes before the reply and the push, so the client is told of a purchase already stored, and
    // Push reads the new count.
    tx.Commit();
    ELOG_INFO("localserver: role {} bought newcomer offer {}", role, req.rwdid());
    pb::MsgNewerRecruitBuyRes res;
    res.set_rwdid(req.rwdid());
    session.Send(MSG_NEWERRECRUIT_BUY_RES, res);
    Push(session);
    return std::nullopt;
  }

 private:
  ServerContext& ctx;
  ServerActivities& activities;
  ServerCurrency& currency;
  RewardGrants& grants;
};

}  // namespace

void RegisterNewerRecruitFeature(ServerContext& ctx, ServerActivities& activities, ServerCurrency& currency, RewardGrants& grants) {
  ctx.db.AddMigration("newer_recruit", 1,
                      "CREATE TABLE IF NOT EXISTS newer_recruit_roles (role INTEGER PRIMARY KEY, first_day INTEGER NOT NULL);"
                      "CREATE TABLE IF NOT EXISTS newer_recruit_buys ("
                      " role INTEGER NOT NULL, day INTEGER NOT NULL, rwd INTEGER NOT NULL, count INTEGER NOT NULL,"
                      " PRIMARY KEY (role, day, rwd));");
  // The callbacks below capture this reference, so the context has to keep the object for as long
  // as they can run.
  NewerRecruitServer& shop = ctx.Keep<NewerRecruitServer>(ctx, activities, currency, grants);
  ctx.onEnterWorld.push_back([&shop](Session& session) { shop.Push(session); });
  ctx.onDayChange.push_back([&shop, &ctx](std::int64_t) {
    // Roles not in the world need no push here, since they get their day number on entering.
    for (Session* session : ctx.sessions.InWorld()) shop.Push(*session);
  });
  // A refused purchase answers offer 0 (no offer has that id): nothing shown as bought.
  ctx.handlers.HandleRefusable(Session::Listener::Gate, MSG_NEWERRECRUIT_BUY_REQ, Needs::InWorld, "newcomer purchase", shop,
                               &NewerRecruitServer::Buy, MSG_NEWERRECRUIT_BUY_RES, [](const pb::MsgNewerRecruitBuyReq&) {
                                 pb::MsgNewerRecruitBuyRes res;
                                 res.set_rwdid(0);
                                 return res;
                               });
}
