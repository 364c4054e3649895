/*
 * Keeps the luck wheel's state in SQLite and answers the client's draw, box and winner requests.
 * Registration at the bottom creates the tables, keeps one server object in the context and hooks
 * its methods to world entry, day change, credited charges and messages. A draw or box claim loads
 * the role's row in a transaction, checks it, grants the rewards, writes the new state and
 * commits; the reply and a full sync follow. A refusal returns its reason before the commit, and
 * the handler then sends a neutral answer. The methods hold no counts in memory, so each call
 * reads what the last one stored.
 */
#include "tools/localserver/core/activity/luckpool/luckpool_feature.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "activity/manager/activity_tool.h"
#include "config/tables/charge_config.h"
#include "engine/log/log.h"
#include "proto/luck_wheel.pb.h"
#include "proto/msg_types.h"
#include "proto/value.pb.h"
#include "tools/localserver/core/activity/activity_feature.h"
#include "tools/localserver/core/charge/charge_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"

namespace {

constexpr std::uint32_t kWheelType = 23;
// The reward type that tells the two kinds of item in the activity's one reward list apart: cells
// are drawn by weight, boxes are claimed at a number of draws.
constexpr std::uint32_t kWheelCells = 0;
constexpr std::uint32_t kWheelBoxes = 1;
// Used for both the read limit and the trim, so the table keeps no more than the list can show.
constexpr std::size_t kWheelWinnersKept = 50;
constexpr const char* kWheelReason = "luck wheel";

using Stmt = ServerDb::Stmt;

// One role's counts in one run. The zeros are also the answer for a role that has no stored row
// yet.
struct WheelRow {
  std::uint32_t left = 0;
  std::uint32_t points = 0;
  std::uint32_t draws = 0;
  std::uint32_t paid = 0;
  // Counts topped-up and charged draws together, while boughtToday counts the charged ones alone.
  // The day's cap is measured against boughtToday, so a top-up does not use it up.
  std::uint32_t gotToday = 0;
  std::uint32_t boughtToday = 0;
};

class LuckPoolServer {
 public:
  LuckPoolServer(ServerContext& ctx_, ServerActivities& activities_, RewardGrants& grants_, std::uint32_t demoDraws_)
      : ctx(ctx_), activities(activities_), grants(grants_), demoDraws(demoDraws_) {}

  // The activity's number keys every row: a new run of the wheel starts from nothing.
  std::uint32_t Number() {
    // Without a scheduled wheel the number is 0, and reads and writes then go to rows keyed by 0.
    const ScheduledActivity* a = activities.Schedule().Find(kWheelType);
    return a != nullptr ? a->number : 0u;
  }

  // Reads the role's row for the current run. Callers that change it pass the whole struct back to
  // Save, and do both inside one transaction so that no other write falls between.
  WheelRow Load(std::uint64_t role) {
    auto lock = ctx.db.Lock();
    WheelRow row;
    Stmt s(ctx.db, "SELECT left_draws, points, draws, paid, day, got_today, bought_today FROM luckpool_roles WHERE role = ? AND aty = ?");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(Number()));
    if (!s.Step()) return row;
    row.left = static_cast<std::uint32_t>(s.Int(0));
    row.points = static_cast<std::uint32_t>(s.Int(1));
    row.draws = static_cast<std::uint32_t>(s.Int(2));
    row.paid = static_cast<std::uint32_t>(s.Int(3));
    // The day counts hold only for the day they were saved on. A row saved on day 100 with 3
    // bought reads as 0 bought on day 101, so no job has to reset it at midnight.
    if (s.Int(4) == ctx.Today()) {
      row.gotToday = static_cast<std::uint32_t>(s.Int(5));
      row.boughtToday = static_cast<std::uint32_t>(s.Int(6));
    }
    return row;
  }

  // Replaces the whole row, so the caller must start from Load: a field left at its default would
  // wipe the stored value. The row is stamped with today, which fits because Load has already
  // dropped counts of an older day.
  void Save(std::uint64_t role, const WheelRow& row) {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db,
           "INSERT OR REPLACE INTO luckpool_roles (role, aty, left_draws, points, draws, paid, day, got_today, bought_today)"
           " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(Number()));
    s.Bind(3, static_cast<std::int64_t>(row.left)).Bind(4, static_cast<std::int64_t>(row.points));
    s.Bind(5, static_cast<std::int64_t>(row.draws)).Bind(6, static_cast<std::int64_t>(row.paid));
    s.Bind(7, ctx.Today()).Bind(8, static_cast<std::int64_t>(row.gotToday)).Bind(9, static_cast<std::int64_t>(row.boughtToday));
    s.Run();
  }

  std::vector<std::uint32_t> Boxes(std::uint64_t role) {
    auto lock = ctx.db.Lock();
    std::vector<std::uint32_t> boxes;
    Stmt s(ctx.db, "SELECT box FROM luckpool_boxes WHERE role = ? AND aty = ? ORDER BY box");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(Number()));
    while (s.Step()) boxes.push_back(static_cast<std::uint32_t>(s.Int(0)));
    return boxes;
  }

  // Sends the complete state as stored, not a change, so it can be repeated at no harm. Callers
  // that write do so first and push after their commit.
  void Push(Session& session) {
    const WheelRow row = Load(session.roleDbid);
    pb::MsgLuckWheelSync sync;
    sync.set_leftdraw(row.left);
    sync.set_luckpoint(row.points);
    for (const std::uint32_t box : Boxes(session.roleDbid)) sync.add_getboxrwdid(box);
    sync.set_paydiamondnumber(row.paid);
    sync.set_todaygetdrawcnt(row.gotToday);
    sync.set_atydrawnumber(row.draws);
    session.Send(MSG_LUCKWHEEL_SYNC, sync);
    // The draws charged today, against the day's cap the client shows beside them.
    pb::MsgValueInfoSync values;
    auto* v = values.add_valueinfo();
    v->set_valuekey(pb::eVT_LuckWheelDrawNumber);
    v->set_valuenumber(row.boughtToday);
    session.Send(MSG_VALUE_INFO_SYNC, values);
  }

  // Raises the draws left to demoDraws, it does not add to them: with 5 configured and 2 left,
  // gotToday grows by 3 and left becomes 5. A role that already has 5 or more is not written. The
  // sync goes out even when the wheel is closed.
  void OnEnterWorld(Session& session) {
    if (demoDraws > 0 && activities.OpenEntry(kWheelType) != nullptr) {
      ServerDb::Transaction tx(ctx.db);
      WheelRow row = Load(session.roleDbid);
      if (row.left < demoDraws) {
        row.gotToday += demoDraws - row.left;
        row.left = demoDraws;
        Save(session.roleDbid, row);
      }
      tx.Commit();
    }
    Push(session);
  }

  // Returns nothing on success and the reason on refusal. Each check comes before the first write,
  // apart from the grant, whose refusal leaves before the commit.
  std::optional<std::string> Draw(Session& session, const pb::MsgLuckWheelDrawReq& req) {
    const std::uint64_t role = session.roleDbid;
    const ScheduledActivity* wheel = activities.OpenEntry(kWheelType);
    if (wheel == nullptr) return "the luck wheel is closed";
    const std::uint32_t count = req.istendraw() ? 10 : 1;
    std::vector<const pb::MsgActivityRewardItem*> cells;
    std::vector<std::uint64_t> weights;
    for (int i = 0; i < wheel->info.msgatyrwditem_size(); ++i) {
      const pb::MsgActivityRewardItem& item = wheel->info.msgatyrwditem(i);
      if (item.atyrwdtype() != kWheelCells) continue;
      cells.push_back(&item);
      // Weights are matched by position in the full reward list, boxes included, so i is the index
      // here and not the cell's own position. For items cell, box, cell with weights 5, 0, 7 the
      // lists end as two cells and {5, 7}. An item past the end of the weights gets 0.
      weights.push_back(i < static_cast<int>(wheel->weights.size()) ? wheel->weights[static_cast<std::size_t>(i)] : 0);
    }
    if (cells.empty()) return "the luck wheel has no cells";
    ServerDb::Transaction tx(ctx.db);
    WheelRow row = Load(role);
    // Also guards the unsigned subtraction below: with fewer draws left than count it would wrap
    // to a huge number. A ten-draw is refused whole, not cut down to what is left.
    if (row.left < count) return "draws left " + std::to_string(row.left) + " for " + std::to_string(count);
    pb::MsgLuckWheelDrawRes res;
    std::vector<RewardItem> rewards;
    for (std::uint32_t n = 0; n < count; ++n) {
      // The pick is an index into weights, and it fits cells because both lists were filled in
      // step. An empty pick ends the draw before anything is granted.
      const auto pick = ctx.random.Weighted(role, weights);
      if (!pick) return "the luck wheel's cells have no weight";
      res.add_rwdid(cells[*pick]->atyrwdid());
      // The rewards of all picks are gathered first and granted in one call, so a ten-draw is paid
      // in full or refused in full.
      for (const RewardItem& r : ActivityTool::GetAtyRwdThingList(cells[*pick])) rewards.push_back(r);
    }
    if (auto refusal = grants.GrantRewards(role, rewards, kWheelReason, &session)) return refusal;
    row.left -= count;
    row.points += count;
    row.draws += count;
    // Count, points and draws move with the grant in the same transaction: a role cannot get the
    // rewards and keep the draws.
    Save(role, row);
    AddWinners(session.roleName, res);
    tx.Commit();
    ELOG_INFO("localserver: role {} drew {} at the luck wheel", role, count);
    session.Send(MSG_LUCKWHEEL_DRAW_RES, res);
    Push(session);
    return std::nullopt;
  }

  // Pays a box once per role and run. The draws made are a threshold and are not spent, so a role
  // with 30 draws can claim both a box at 10 and a box at 30.
  std::optional<std::string> Box(Session& session, const pb::MsgLuckWheelGetBoxRwdReq& req) {
    const std::uint64_t role = session.roleDbid;
    const pb::MsgActivityRewardItem* box = activities.RewardEntry(kWheelType, kWheelBoxes, req.boxrwdid());
    if (box == nullptr) return "no open luck wheel box " + std::to_string(req.boxrwdid());
    ServerDb::Transaction tx(ctx.db);
    const WheelRow row = Load(role);
    const std::vector<std::uint32_t> claimed = Boxes(role);
    if (std::find(claimed.begin(), claimed.end(), req.boxrwdid()) != claimed.end()) return "the box was claimed already";
    // Compared as doubles, which hold each 32-bit count exactly.
    if (static_cast<double>(box->condition1()) > static_cast<double>(row.draws)) {
      return "the box needs " + std::to_string(box->condition1()) + " draws, " + std::to_string(row.draws) + " made";
    }
    if (auto refusal = grants.GrantRewards(role, ActivityTool::GetAtyRwdThingList(box), kWheelReason, &session)) return refusal;
    {
      // The primary key over role, run and box backs up the check above: a second row for the same
      // claim cannot be stored.
      Stmt s(ctx.db, "INSERT INTO luckpool_boxes (role, aty, box) VALUES (?, ?, ?)");
      s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(Number())).Bind(3, static_cast<std::int64_t>(req.boxrwdid()));
      s.Run();
    }
    tx.Commit();
    pb::MsgLuckWheelGetBoxRwdIdRes res;
    res.set_boxrwdid(req.boxrwdid());
    session.Send(MSG_LUCKWHEEL_GETBOXRWD_RES, res);
    Push(session);
    return std::nullopt;
  }

  // The request carries nothing that is read here. The inner query takes the newest rows of this
  // run by descending id and the outer one turns them round. The lock ends before the send.
  void Winners(Session& session, HandlerRegistry::Frame) {
    pb::MsgLuckyWheelServerPlayerGetRwdRes res;
    {
      auto lock = ctx.db.Lock();
      // Oldest first, as the client reverses the list.
      Stmt s(ctx.db, "SELECT name, reward FROM (SELECT id, name, reward FROM luckpool_winners WHERE aty = ? ORDER BY id DESC LIMIT ?)"
                     " ORDER BY id");
      s.Bind(1, static_cast<std::int64_t>(Number())).Bind(2, static_cast<std::int64_t>(kWheelWinnersKept));
      while (s.Step()) {
        auto* w = res.add_serverplayerrwdinfo();
        w->set_playername(s.Text(0));
        w->set_atyrwdid(static_cast<std::uint32_t>(s.Int(1)));
      }
    }
    session.Send(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_RES, res);
  }

  // Inside the verified credit's transaction: the charge's diamonds buy draws at the activity's
  // price, within the day's cap; the rest of a charge buys nothing.
  std::optional<std::string> Credited(std::uint64_t role, const ChargeConfig& charge) {
    const ScheduledActivity* wheel = activities.OpenEntry(kWheelType);
    // Returning nothing lets the credit stand: a charge made while the wheel is closed simply buys
    // no draws.
    if (wheel == nullptr || charge.Diamond == 0) return std::nullopt;
    const float price = wheel->info.param1();
    // A negative parameter becomes a cap of 0, since converting a negative float to unsigned is
    // undefined.
    const auto cap = static_cast<std::uint32_t>(std::max(0.0f, wheel->info.param2()));
    WheelRow row = Load(role);
    // The full charge is counted, even when the cap or the price leaves no draw to buy.
    row.paid += charge.Diamond;
    std::uint32_t draws = price > 0 ? static_cast<std::uint32_t>(std::floor(static_cast<float>(charge.Diamond) / price)) : 0u;
    // The comparison keeps the subtraction from wrapping when more was bought than the cap allows.
    // With 250 diamonds, a price of 60, a cap of 5 and 3 bought today, the price gives 4 draws,
    // the cap leaves 2, and 2 are added.
    draws = std::min(draws, cap > row.boughtToday ? cap - row.boughtToday : 0u);
    row.left += draws;
    row.gotToday += draws;
    row.boughtToday += draws;
    Save(role, row);
    // The transaction belongs to the caller, so the push waits for its commit. The role is
    // captured and not a session, because the player may have left or reconnected by then.
    ctx.db.AfterCommit([this, role] {
      if (Session* session = ctx.sessions.FindByRole(role)) Push(*session);
    });
    return std::nullopt;
  }

  // The developer's "wheel draws <n>": the role's draws left.
  void SetDraws(std::uint64_t role, std::uint32_t draws) {
    ServerDb::Transaction tx(ctx.db);
    WheelRow row = Load(role);
    row.left = draws;
    Save(role, row);
    tx.Commit();
  }

 private:
  // Stores one row per drawn cell, ten for a ten-draw. It opens no transaction of its own and
  // relies on Draw's, so the list shows no win that was not granted.
  void AddWinners(const std::string& name, const pb::MsgLuckWheelDrawRes& res) {
    for (const std::uint32_t id : res.rwdid()) {
      Stmt s(ctx.db, "INSERT INTO luckpool_winners (aty, name, reward) VALUES (?, ?, ?)");
      s.Bind(1, static_cast<std::int64_t>(Number())).Bind(2, name).Bind(3, static_cast<std::int64_t>(id));
      s.Run();
    }
    // The trim counts the rows of all runs together, so wins of an earlier run give way to new
    // ones. The growing id stands for age.
    Stmt trim(ctx.db, "DELETE FROM luckpool_winners WHERE id NOT IN (SELECT id FROM luckpool_winners ORDER BY id DESC LIMIT ?)");
    trim.Bind(1, static_cast<std::int64_t>(kWheelWinnersKept));
    trim.Run();
  }

  ServerContext& ctx;
  ServerActivities& activities;
  RewardGrants& grants;
  const std::uint32_t demoDraws;
};

}  // namespace

void RegisterLuckPoolFeature(ServerContext& ctx, ServerActivities& activities, ServerCharge& charge, RewardGrants& grants,
                             std::uint32_t demoDraws) {
  // The key over role and run is what lets Save replace a row instead of adding a second one.
  ctx.db.AddMigration("luckpool", 1,
                      "CREATE TABLE IF NOT EXISTS luckpool_roles ("
                      " role INTEGER NOT NULL, aty INTEGER NOT NULL, left_draws INTEGER NOT NULL, points INTEGER NOT NULL,"
                      " draws INTEGER NOT NULL, paid INTEGER NOT NULL, day INTEGER NOT NULL, got_today INTEGER NOT NULL,"
                      " bought_today INTEGER NOT NULL, PRIMARY KEY (role, aty));"
                      "CREATE TABLE IF NOT EXISTS luckpool_boxes ("
                      " role INTEGER NOT NULL, aty INTEGER NOT NULL, box INTEGER NOT NULL, PRIMARY KEY (role, aty, box));"
                      "CREATE TABLE IF NOT EXISTS luckpool_winners ("
                      " id INTEGER PRIMARY KEY AUTOINCREMENT, aty INTEGER NOT NULL, name TEXT NOT NULL, reward INTEGER NOT NULL);");
  // The hooks and handlers below capture this object by reference, so it has to live as long as
  // they can be called; the context keeps it.
  LuckPoolServer& wheel = ctx.Keep<LuckPoolServer>(ctx, activities, grants, demoDraws);
  ctx.onEnterWorld.push_back([&wheel](Session& session) { wheel.OnEnterWorld(session); });
  // Nothing is reset here: Load already reads the day counts as 0 under the new date, and players
  // in the world just need to be shown that.
  ctx.onDayChange.push_back([&wheel, &ctx](std::int64_t) {
    for (Session* session : ctx.sessions.InWorld()) wheel.Push(*session);
  });
  charge.onCredited.push_back([&wheel](std::uint64_t role, const ChargeConfig& row) { return wheel.Credited(role, row); });
  ctx.devCommands.Add("wheel", "wheel draws <n>", Needs::InWorld, [&wheel](Session& session, const DevCommands::Args& args) {
    wheel.SetDraws(session.roleDbid, static_cast<std::uint32_t>(DevCommands::Number(args, 1, "wheel draws <n>")));
  });
  using L = Session::Listener;
  auto& h = ctx.handlers;
  // A refused draw answers no cell drawn, a refused box box 0 (no box has that id): nothing shown.
  h.HandleRefusable(L::Gate, MSG_LUCKWHEEL_DRAW_REQ, Needs::InWorld, "luck wheel draw", wheel, &LuckPoolServer::Draw,
                    MSG_LUCKWHEEL_DRAW_RES, [](const pb::MsgLuckWheelDrawReq&) { return pb::MsgLuckWheelDrawRes(); });
  h.HandleRefusable(L::Gate, MSG_LUCKWHEEL_GETBOXRWD_REQ, Needs::InWorld, "luck wheel box", wheel, &LuckPoolServer::Box,
                    MSG_LUCKWHEEL_GETBOXRWD_RES, [](const pb::MsgLuckWheelGetBoxRwdReq&) {
                      pb::MsgLuckWheelGetBoxRwdIdRes res;
                      res.set_boxrwdid(0);
                      return res;
                    });
  h.On(L::Gate, MSG_LUCKWHEEL_SERVERPLAYEGETRWD_REQ, Needs::InWorld,
       [&wheel](Session& s, HandlerRegistry::Frame f) { wheel.Winners(s, f); });
}
