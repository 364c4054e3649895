/*
 * Keeps month and permanent cards as rows of month_cards and answers the requests that claim their
 * daily diamonds. Days left are stored with the day they were last counted, and CountDays brings
 * the rows up to today before Push, Days and Claim read them. Claim marks the day and pays in one
 * transaction, then sends its answer and the fresh state through Push; a refusal goes out through
 * RefuseClaim. Registration ties world entry, the day change, both requests and the developer
 * command to one shared object.
 */
#include "tools/localserver/core/store/month_card_feature.h"

#include <optional>
#include <string>

#include "config/tables/charge_config.h"
#include "config/tables/store_config.h"
#include "config/tables/text_config.h"
#include "engine/log/log.h"
#include "proto/charge.pb.h"
#include "proto/msg_types.h"
#include "config/framework/reward_item.h"
#include "tools/localserver/core/mainui/reward_grant.h"

namespace {
using Stmt = ServerDb::Stmt;
// The types a month card request may name; the permanent card is kForever and has its own request.
constexpr std::uint32_t kMonthCard = 1;
constexpr std::uint32_t kGoodMonthCard = 2;
}  // namespace

void ServerMonthCards::CountDays() {
  auto lock = ctx.db.Lock();
  // Subtracts the whole gap since the last count, so days without a call are made up for: 30 days
  // counted on day 100 become 27 on day 103. Moving counted_day along makes a second call on the
  // same day change nothing, and a clock set back matches no row. Type 0 is left out, so the
  // permanent card does not run down.
  Stmt s(ctx.db,
         "UPDATE month_cards SET days = MAX(0, days - (? - counted_day)), counted_day = ?"
         " WHERE type != 0 AND counted_day < ?");
  const std::int64_t today = ctx.Today();
  s.Bind(1, today).Bind(2, today).Bind(3, today);
  s.Run();
}

void ServerMonthCards::Push(Session& session) {
  CountDays();
  const std::int64_t today = ctx.Today();
  pb::MsgMonthCardInfoSync sync;
  sync.set_havebuyforevercard(false);
  sync.set_istodaygetforeverdiamond(false);
  auto lock = ctx.db.Lock();
  // A card that has run out keeps its row and is only left out of the message.
  Stmt s(ctx.db, "SELECT type, days, claimed_day FROM month_cards WHERE role = ? AND days > 0 ORDER BY type");
  s.Bind(1, static_cast<std::int64_t>(session.roleDbid));
  while (s.Step()) {
    const auto type = static_cast<std::uint32_t>(s.Int(0));
    const bool claimed = s.Int(2) == today;
    if (type == kForever) {
      sync.set_havebuyforevercard(true);
      sync.set_istodaygetforeverdiamond(claimed);
      continue;
    }
    pb::MsgMonthDiamondInfo* card = sync.add_monthdiamond();
    card->set_type(type);
    card->set_leftday(static_cast<std::uint32_t>(s.Int(1)));
    card->set_istodaygetmonthdiamond(claimed);
  }
  session.Send(MSG_MONTHCARD_INFO_SYNC, sync);
}

std::uint32_t ServerMonthCards::Days(std::uint64_t role, std::uint32_t type) {
  CountDays();
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT days FROM month_cards WHERE role = ? AND type = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(type));
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

// A missing table row gives 0, which Claim takes as nothing to pay, not as a refusal: the day is
// still marked and the claim answered as made.
std::uint32_t ServerMonthCards::DailyDiamonds(std::uint32_t type) {
  if (type == kForever) {
    const auto* row = ctx.tables.Get<std::string, ConstValueConfig>("ConstValue").Find("ForeverCard_GetDiamond");
    return row == nullptr ? 0u : (*row)->GetUIntValue();
  }
  const auto* row = ctx.tables.Get<std::uint32_t, MonthCardConfig>("MonthCard").Find(type);
  return row == nullptr ? 0u : (*row)->rwdCfgMgr.GetDiamond;
}

void ServerMonthCards::Claim(Session& session, std::uint32_t type) {
  CountDays();
  const std::uint64_t role = session.roleDbid;
  const std::int64_t today = ctx.Today();
  const char* refusal = nullptr;
  {
    // Marking the day and granting stand or fall together: a refusal leaves this scope without
    // Commit, so a claim whose diamonds could not be held may be tried again the same day.
    ServerDb::Transaction tx(ctx.db);
    Stmt held(ctx.db, "SELECT 1 FROM month_cards WHERE role = ? AND type = ? AND days > 0 AND claimed_day != ?");
    held.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(type)).Bind(3, today);
    const bool claimable = held.Step();
    Stmt s(ctx.db, "UPDATE month_cards SET claimed_day = ? WHERE role = ? AND type = ?");
    s.Bind(1, today).Bind(2, static_cast<std::int64_t>(role)).Bind(3, static_cast<std::int64_t>(type));
    const std::uint32_t diamonds = DailyDiamonds(type);
    std::optional<std::string> why;
    // The update runs only for a claimable card, since the || stops at the first true operand. In
    // the next branch GrantRewards returns a reason when it refuses and nothing when it grants, so
    // a filled why means failure.
    if (!claimable || !s.Run()) {
      refusal = "not held or claimed today";
    } else if (diamonds != 0 &&
               (why = grants.GrantRewards(role, {RewardItem(eRewardItemType::eRTT_Diamond, 0, diamonds, 0)},
                                          type == kForever ? "permanent card" : "month card", &session))) {
      refusal = "the diamonds cannot be held";
    } else {
      tx.Commit();
    }
  }
  if (refusal != nullptr) {
    LogRefusal(fmt::format("card {} claim", type), role, refusal);
    RefuseClaim(session, type == kForever);
    return;
  }
  if (type == kForever) {
    session.Send(MSG_MONTHCARD_GET_FOREVER_DIAMOND_RES, pb::MsgMonthCardGetForeverDiamondRes());
  } else {
    pb::MsgMonthCardGetMonthDiamondRes res;
    res.set_type(type);
    session.Send(MSG_MONTHCARD_GET_MONTH_DIAMOND_RES, res);
  }
  // Sent after the commit, so the state already shows today's claim.
  Push(session);
}

void ServerMonthCards::RefuseClaim(Session& session, bool forever) {
  // The permanent card's reply has no fields, so any would fly its diamonds in: the cards as they
  // stand answer it. A month card's names card 0, which the client shows nothing for.
  if (forever) return Push(session);
  pb::MsgMonthCardGetMonthDiamondRes res;
  res.set_type(0);
  session.Send(MSG_MONTHCARD_GET_MONTH_DIAMOND_RES, res);
}

void ServerMonthCards::Set(std::uint64_t role, std::uint32_t type, std::uint32_t days) {
  auto lock = ctx.db.Lock();
  // Counting starts from today, so no earlier days are taken off the new value. A new row's
  // claimed_day of -1 means not claimed yet; an existing row keeps its own, so a card claimed
  // today and then set again pays nothing more until another day.
  Stmt s(ctx.db,
         "INSERT INTO month_cards (role, type, days, counted_day, claimed_day) VALUES (?, ?, ?, ?, -1)"
         " ON CONFLICT(role, type) DO UPDATE SET days = excluded.days, counted_day = excluded.counted_day");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(type));
  s.Bind(3, static_cast<std::int64_t>(days)).Bind(4, ctx.Today());
  s.Run();
}

ServerMonthCards& RegisterMonthCardFeature(ServerContext& ctx, RewardGrants& grants) {
  ctx.tables.Declare<std::string, ConstValueConfig>("ConstValue");
  ctx.tables.Declare<uint32_t, MonthCardConfig>("MonthCard");
  using L = Session::Listener;
  // The key on role and type keeps one row per card, and Set's ON CONFLICT depends on it.
  ctx.db.AddMigration("month_cards", 1,
                      "CREATE TABLE IF NOT EXISTS month_cards (role INTEGER NOT NULL, type INTEGER NOT NULL,"
                      " days INTEGER NOT NULL, counted_day INTEGER NOT NULL, claimed_day INTEGER NOT NULL,"
                      " PRIMARY KEY (role, type));");
  // The callbacks below capture this reference, so the object must live as long as they can be
  // called.
  ServerMonthCards& cards = ctx.Keep<ServerMonthCards>(ctx, grants);
  ctx.onEnterWorld.push_back([&cards](Session& session) { cards.Push(session); });
  ctx.onDayChange.push_back([&cards, &ctx](std::int64_t) {
    cards.CountDays();
    for (Session* session : ctx.sessions.InWorld()) cards.Push(*session);
  });
  ctx.handlers.Handle<pb::MsgMonthCardGetMonthDiamondReq>(
      L::Gate, MSG_MONTHCARD_GET_MONTH_DIAMOND_REQ, Needs::InWorld, [&cards](Session& s, const pb::MsgMonthCardGetMonthDiamondReq& r) {
        // Without this check type 0 would reach Claim as the permanent card and be answered with
        // the other message.
        if (r.type() != kMonthCard && r.type() != kGoodMonthCard) {
          LogRefusal("card claim", s.roleDbid, fmt::format("no card type {}", r.type()));
          return cards.RefuseClaim(s, false);
        }
        cards.Claim(s, r.type());
      });
  ctx.handlers.Handle<pb::MsgMonthCardGetForeverDiamondReq>(
      L::Gate, MSG_MONTHCARD_GET_FOREVER_DIAMOND_REQ, Needs::InWorld,
      [&cards](Session& s, const pb::MsgMonthCardGetForeverDiamondReq&) { cards.Claim(s, ServerMonthCards::kForever); });
  ctx.devCommands.Add("card", "card <type> <days>", Needs::InWorld, [&cards](Session& session, const DevCommands::Args& args) {
    const std::string usage = "card <type> <days>";
    const auto type = DevCommands::Number(args, 0, usage);
    const auto days = DevCommands::Number(args, 1, usage);
    // Checked before the casts to unsigned, which would turn a negative number into a huge one.
    if (type < 0 || type > 2 || days < 0 || days > 100000) throw DevCommandError(usage);
    cards.Set(session.roleDbid, static_cast<std::uint32_t>(type), static_cast<std::uint32_t>(days));
    cards.Push(session);
  });
  return cards;
}
