#include "tools/localserver/core/store/vip_feature.h"

#include <string>

#include "config/framework/reward_item.h"
#include "config/tables/charge_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "proto/charge.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/store/currency_feature.h"

namespace {
using Stmt = ServerDb::Stmt;
constexpr const char* kVipTable = "Vip";
}  // namespace

float ServerVip::Paid(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT paid FROM vip WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  return s.Step() ? static_cast<float>(s.Real(0)) : 0.0f;
}

void ServerVip::SetPaid(std::uint64_t role, float paid) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "INSERT INTO vip (role, paid) VALUES (?, ?) ON CONFLICT(role) DO UPDATE SET paid = excluded.paid");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<double>(paid));
  s.Run();
}

std::uint32_t ServerVip::Level(std::uint64_t role) {
  const float paid = Paid(role);
  std::uint32_t level = 0;
  for (const auto& [type, row] : ctx.tables.Get<std::uint32_t, VipConfig>(kVipTable)) {
    if (row->CostRMB <= paid && row->VIPType > level) level = row->VIPType;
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

void ServerVip::Push(Session& session) {
  pb::MsgVipInfoSync sync;
  sync.set_viptype(Level(session.roleDbid));
  for (const std::uint32_t level : ClaimedBoxes(session.roleDbid)) sync.add_getvipboxrwd(level);
  sync.set_totalpaynumber(Paid(session.roleDbid));
  session.Send(MSG_VIP_INFO_SYNC, sync);
}

void ServerVip::ClaimBox(Session& session, std::uint32_t level) {
  const std::uint64_t role = session.roleDbid;
  const auto* row = ctx.tables.Get<std::uint32_t, VipConfig>(kVipTable).Find(level);
  const char* refusal = row == nullptr ? "no such level" : level > Level(role) ? "above the role's level" : nullptr;
  if (refusal == nullptr) {
    ServerDb::Transaction tx(ctx.db);
    Stmt s(ctx.db, "INSERT INTO vip_boxes (role, level) VALUES (?, ?)");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(level));
    std::vector<ItemChange> bag;
    ServerCurrency::Changes money;
    for (const RewardItem& r : (*row)->rwdCfgMgr.GetRewardItemList()) {
      if (r.rwdType == eRewardItemType::eRTT_Item && r.number > 0) bag.push_back({r.id, static_cast<std::int64_t>(r.number)});
      if (r.rwdType == eRewardItemType::eRTT_Diamond) {
        money.emplace_back(static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond), static_cast<std::int64_t>(r.number));
      }
      if (r.rwdType == eRewardItemType::eRTT_Gold) {
        money.emplace_back(static_cast<std::uint32_t>(eCurrencyType::eCT_Gold), static_cast<std::int64_t>(r.number));
      }
    }
    if (!s.Run()) {
      refusal = "claimed already";
    } else if ((!money.empty() && !currency.Change(role, money, "VIP box", &session)) ||
               (!bag.empty() && !items.Change(role, bag, &session))) {
      refusal = "the holdings cannot take it";
    } else {
      tx.Commit();
    }
  }
  if (refusal != nullptr) {
    ELOG_WARN("localserver: VIP box {} of role {} refused: {}", level, role, refusal);
    return;
  }
  pb::MsgVipGetBoxRwdRes res;
  res.set_viptype(level);
  session.Send(MSG_VIP_GETBOXRWD_RES, res);
  Push(session);
}

ServerVip& RegisterVipFeature(ServerContext& ctx, ServerCurrency& currency, ServerItems& items) {
  using L = Session::Listener;
  ctx.db.AddMigration("vip", 1,
                      "CREATE TABLE IF NOT EXISTS vip (role INTEGER PRIMARY KEY, paid REAL NOT NULL);"
                      "CREATE TABLE IF NOT EXISTS vip_boxes (role INTEGER NOT NULL, level INTEGER NOT NULL,"
                      " PRIMARY KEY (role, level));");
  ServerVip& vip = ctx.Keep<ServerVip>(ctx, currency, items);
  ctx.onEnterWorld.push_back([&vip](Session& session) { vip.Push(session); });
  ctx.handlers.Handle<pb::MsgVipGetBoxRwdReq>(L::Gate, MSG_VIP_GETBOXRWD_REQ, Needs::InWorld,
                                              [&vip](Session& s, const pb::MsgVipGetBoxRwdReq& r) { vip.ClaimBox(s, r.viptype()); });
  ctx.devCommands.Add("vip", "vip paid <total>", Needs::InWorld, [&vip](Session& session, const DevCommands::Args& args) {
    const std::string usage = "vip paid <total>";
    if (args.empty() || args[0] != "paid") throw DevCommandError(usage);
    const auto total = DevCommands::Number(args, 1, usage);
    if (total < 0) throw DevCommandError(usage);
    vip.SetPaid(session.roleDbid, static_cast<float>(total));
    vip.Push(session);
  });
  return vip;
}
