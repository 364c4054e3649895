/*
 * Works out a role's VIP level from its pay total and hands out one box per level. Neither level
 * nor total is cached: each call adds the ledger's cents to the role's vip_dev_paid row and
 * compares the sum with the VIP table, so a new payment counts at the next read. The box request
 * runs ClaimBox, which records the claim and grants the rewards in one transaction, then pushes
 * the new state. The developer command stores an amount and calls Changed, which pushes and then
 * runs the hooks. Changed needs a session, as the push goes to it.
 */
#include "tools/localserver/core/store/vip_feature.h"

#include <optional>
#include <string>

#include "config/framework/reward_item.h"
#include "config/tables/charge_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "proto/charge.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/charge/money.h"
#include "tools/localserver/core/mainui/reward_grant.h"

namespace {
using Stmt = ServerDb::Stmt;
constexpr const char* kVipTable = "Vip";
// The level a refused box's answer names: no row has it.
constexpr std::uint32_t kNoVipBox = 0xFFFFFFFFu;
}  // namespace

// The ledger callback runs before this method takes the database lock. A role without a row in
// vip_dev_paid adds 0.
std::int64_t ServerVip::PaidCents(std::uint64_t role) {
  const std::int64_t ledger = ledgerCents ? ledgerCents(role) : 0;
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT cents FROM vip_dev_paid WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  return ledger + (s.Step() ? s.Int(0) : 0);
}

// Stores the difference to the ledger, not the total. With 600 cents in the ledger, asking for
// 1000 stores 400; a later payment of 500 then makes the total 1500. Asking for less than the
// ledger holds stores a negative amount.
void ServerVip::SetPaidCents(std::uint64_t role, std::int64_t cents) {
  const std::int64_t ledger = ledgerCents ? ledgerCents(role) : 0;
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "INSERT INTO vip_dev_paid (role, cents) VALUES (?, ?) ON CONFLICT(role) DO UPDATE SET cents = excluded.cents");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, cents - ledger);
  s.Run();
}

// Looks at every row and keeps the highest level reached, so the order of the table doesn't
// matter. With rows at 600 and 3000 cents, a total of 2999 gives the level of the first. 0 is the
// result when no row is reached.
std::uint32_t ServerVip::Level(std::uint64_t role) {
  const std::int64_t paid = PaidCents(role);
  std::uint32_t level = 0;
  for (const auto& [type, row] : ctx.tables.Get<std::uint32_t, VipConfig>(kVipTable)) {
    if (money::Cents(row->CostRMB) <= paid && row->VIPType > level) level = row->VIPType;
  }
  return level;
}

std::vector<std::uint32_t> ServerVip::ClaimedBoxes(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT level FROM vip_boxes WHERE role = ? ORDER BY level");
  s.Bind(1, static_cast<std::int64_t>(role));
  std::vector<std::uint32_t> out;
  while (s.Step()) out.push_back(static_cast<std::uint32_t>(s.Int(0)));
  return out;
}

// The push goes first, so whatever a hook sends to the client arrives after the new VIP state.
void ServerVip::Changed(Session& session) {
  Push(session);
  for (const auto& hook : onChanged) hook(session.roleDbid);
}

void ServerVip::Push(Session& session) {
  pb::MsgVipInfoSync sync;
  sync.set_viptype(Level(session.roleDbid));
  for (const std::uint32_t level : ClaimedBoxes(session.roleDbid)) sync.add_getvipboxrwd(level);
  sync.set_totalpaynumber(money::Units(PaidCents(session.roleDbid)));
  session.Send(MSG_VIP_INFO_SYNC, sync);
}

// The claim row is written before the rewards are granted. The primary key of role and level makes
// a second insert fail, so a repeated request stops before the grant. If the grant refuses, the
// block ends without Commit, so the claim isn't kept and the box can be asked for again.
void ServerVip::ClaimBox(Session& session, std::uint32_t level) {
  const std::uint64_t role = session.roleDbid;
  const auto* row = ctx.tables.Get<std::uint32_t, VipConfig>(kVipTable).Find(level);
  const char* refusal = row == nullptr ? "no such level" : level > Level(role) ? "above the role's level" : nullptr;
  if (refusal == nullptr) {
    ServerDb::Transaction tx(ctx.db);
    Stmt s(ctx.db, "INSERT INTO vip_boxes (role, level) VALUES (?, ?)");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(level));
    std::optional<std::string> why;
    if (!s.Run()) {
      refusal = "claimed already";
    } else if ((why = grants.GrantRewards(role, (*row)->rwdCfgMgr.GetRewardItemList(), "VIP box", &session))) {
      ELOG_WARN("localserver: VIP box {} for role {}: {}", level, role, *why);
      refusal = "the holdings cannot take it";
    } else {
      tx.Commit();
    }
  }
  if (refusal != nullptr) {
    LogRefusal(fmt::format("VIP box {}", level), role, refusal);
    // The answer names a level no row has (level 0 is a row): the button lets go, no box shows.
    pb::MsgVipGetBoxRwdRes res;
    res.set_viptype(kNoVipBox);
    return session.Send(MSG_VIP_GETBOXRWD_RES, res);
  }
  pb::MsgVipGetBoxRwdRes res;
  res.set_viptype(level);
  session.Send(MSG_VIP_GETBOXRWD_RES, res);
  // Reads the claimed boxes afresh, after the commit, so the list already holds this level. A
  // refusal returns earlier and pushes nothing.
  Push(session);
}

ServerVip& RegisterVipFeature(ServerContext& ctx, RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, VipConfig>(kVipTable);
  using L = Session::Listener;
  ctx.db.AddMigration("vip", 1,
                      "CREATE TABLE IF NOT EXISTS vip (role INTEGER PRIMARY KEY, paid REAL NOT NULL);"
                      "CREATE TABLE IF NOT EXISTS vip_boxes (role INTEGER NOT NULL, level INTEGER NOT NULL,"
                      " PRIMARY KEY (role, level));");
  // The total is the ledger's; the float total of version 1 is no longer read.
  ctx.db.AddMigration("vip", 2, "CREATE TABLE IF NOT EXISTS vip_dev_paid (role INTEGER PRIMARY KEY, cents INTEGER NOT NULL);");
  // The context keeps the object, and the handlers below hold a reference to it, so it has to live
  // as long as they do.
  ServerVip& vip = ctx.Keep<ServerVip>(ctx, grants);
  ctx.onEnterWorld.push_back([&vip](Session& session) { vip.Push(session); });
  ctx.handlers.Handle<pb::MsgVipGetBoxRwdReq>(L::Gate, MSG_VIP_GETBOXRWD_REQ, Needs::InWorld,
                                              [&vip](Session& s, const pb::MsgVipGetBoxRwdReq& r) { vip.ClaimBox(s, r.viptype()); });
  ctx.devCommands.Add("vip", "vip paid <total>", Needs::InWorld, [&vip](Session& session, const DevCommands::Args& args) {
    const std::string usage = "vip paid <total>";
    if (args.empty() || args[0] != "paid") throw DevCommandError(usage);
    const auto total = DevCommands::Number(args, 1, usage);
    if (total < 0 || total > INT32_MAX) throw DevCommandError(usage);
    // Whole units become cents. The multiplication is done in 64 bits, as INT32_MAX * 100 would
    // overflow 32.
    vip.SetPaidCents(session.roleDbid, static_cast<std::int64_t>(total) * 100);
    vip.Changed(session);
  });
  return vip;
}
