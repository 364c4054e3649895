/*
 * Works out pay-rank standings on demand from the pay ledger and the currency log, so no running
 * total has to be kept in step. Everyone builds the sorted board for the open window, and Of, List
 * and PushBaseInfo all draw on it. Exchange turns bag pets into silver and gold, whose log rows
 * the next Everyone call sums, so its answer is read back after the commit.
 */
#include "tools/localserver/core/rank/rank_pay_feature.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "config/tables/charge_config.h"
#include "engine/log/log.h"
#include "proto/activity.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/activity/activity_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"

using Stmt = ServerDb::Stmt;

namespace {

constexpr const char* kExchangeTable = "reward/payreward/paypetexchangecurrency";
constexpr const char* kExchangeReason = "rank pay exchange";

// Database sums are signed 64-bit while the messages carry 32-bit counts, so a value out of range
// sticks at the nearer end instead of wrapping: -5 gives 0 and 5,000,000,000 gives 4,294,967,295.
std::uint32_t PayU32(std::int64_t v) { return static_cast<std::uint32_t>(std::clamp<std::int64_t>(v, 0, UINT32_MAX)); }

}  // namespace

// Merges three queries by role id. A role enters the map only through a ledger or log row, so one
// without any in the window never appears.
std::vector<ServerRankPay::Standing> ServerRankPay::Everyone() {
  std::vector<Standing> all;
  const auto window = activities.OpenWindow(kPayRankType);
  if (!window) return all;
  const auto [from, to] = *window;
  std::map<std::uint64_t, Standing> byRole;
  {
    auto lock = ctx.db.Lock();
    // The window is half-open: a payment stamped exactly at its end isn't counted, and the
    // currency query below follows the same rule.
    Stmt paid(ctx.db, "SELECT role, SUM(cents) FROM pay_ledger WHERE time >= ? AND time < ? GROUP BY role");
    paid.Bind(1, from).Bind(2, to);
    while (paid.Step()) byRole[static_cast<std::uint64_t>(paid.Int(0))].pay = PayU32(paid.Int(1));
    // Only gains are summed, so spending the currency later doesn't lower a standing; this is not
    // the balance held.
    Stmt gained(ctx.db,
                "SELECT role, type, SUM(delta) FROM currency_log WHERE type IN (?, ?) AND delta > 0 AND time >= ? AND time < ?"
                " GROUP BY role, type");
    gained.Bind(1, static_cast<std::int64_t>(kAncientSilver)).Bind(2, static_cast<std::int64_t>(kAncientGold)).Bind(3, from).Bind(4, to);
    while (gained.Step()) {
      Standing& s = byRole[static_cast<std::uint64_t>(gained.Int(0))];
      (gained.Int(1) == kAncientSilver ? s.silver : s.gold) = PayU32(gained.Int(2));
    }
    Stmt roles(ctx.db, "SELECT dbid, name, level, head_image FROM roles WHERE name != ''");
    while (roles.Step()) {
      const auto it = byRole.find(static_cast<std::uint64_t>(roles.Int(0)));
      if (it == byRole.end()) continue;
      // The role id is filled in only here, so an entry without a named role keeps 0, which the
      // filter below tests.
      it->second.role = it->first;
      it->second.name = roles.Text(1);
      it->second.lv = PayU32(roles.Int(2));
      it->second.head = PayU32(roles.Int(3));
    }
  }
  for (auto& [role, s] : byRole) {
    // A ledger row of a role without a name (deleted, or never entered) ranks nobody.
    if (s.role != 0 && (s.pay != 0 || s.silver != 0 || s.gold != 0)) all.push_back(std::move(s));
  }
  // Swapping a and b sorts the three amounts descending, while the unswapped id sorts ascending.
  // Gold 10 comes before gold 5; with all amounts equal, role 3 comes before role 8.
  std::sort(all.begin(), all.end(), [](const Standing& a, const Standing& b) {
    return std::tie(b.gold, b.silver, b.pay, a.role) < std::tie(a.gold, a.silver, a.pay, b.role);
  });
  return all;
}

// Builds the whole board to pick out one role. A role that isn't on it gets zero amounts under its
// own id.
ServerRankPay::Standing ServerRankPay::Of(std::uint64_t role) {
  for (Standing& s : Everyone()) {
    if (s.role == role) return std::move(s);
  }
  Standing none;
  none.role = role;
  return none;
}

pb::MsgRankPayInfoRes ServerRankPay::List(std::uint64_t role) {
  pb::MsgRankPayInfoRes res;
  // Stays 0 unless the loop meets the role, so someone at place 101 is sent no place although Of
  // still reports their amounts.
  res.set_currankindex(0);
  const std::vector<Standing> all = Everyone();
  for (std::size_t i = 0; i < all.size() && i < kListSize; ++i) {
    const Standing& s = all[i];
    const auto place = static_cast<std::uint32_t>(i + 1);
    if (s.role == role) res.set_currankindex(place);
    pb::MsgRankPayItem* item = res.add_rankitemlist();
    item->set_rankindex(place);
    item->set_playerid(s.role);
    item->set_playername(s.name);
    item->set_playerhead(s.head);
    item->set_playerlv(s.lv);
    item->set_ancientsivler(s.silver);
    item->set_ancientgold(s.gold);
  }
  return res;
}

void ServerRankPay::PushBaseInfo(Session& session) {
  if (!activities.OpenWindow(kPayRankType)) return;
  const Standing s = Of(session.roleDbid);
  pb::MsgRankPayBaseInfoSync sync;
  sync.set_paynumber(s.pay);
  sync.set_ancientsivler(s.silver);
  sync.set_ancientgold(s.gold);
  session.Send(MSG_RANK_PAY_BASEINFO_SYNC, sync);
}

// The checks and the pricing change nothing, so any return before the transaction leaves pets and
// currencies as they were.
std::optional<std::string> ServerRankPay::Exchange(Session& session, const pb::MsgRankPayExchangeReq& req) {
  const std::uint64_t role = session.roleDbid;
  if (!activities.OpenWindow(kPayRankType)) return "the pay rank is closed";
  if (req.petposinfo_size() == 0) return "no pet named";
  std::vector<std::pair<std::uint32_t, std::uint32_t>> positions;
  for (const pb::MsgPetPosInfo& p : req.petposinfo()) {
    if (p.container() != PetStore::kBag) return "a position outside the bag";
    positions.emplace_back(p.container(), p.posindex());
  }
  // Vets the whole set before any pet is priced; without it a position named twice would be paid
  // for twice in the loop below.
  if (auto why = pets.DeleteRefusal(role, positions)) return why;
  const auto& rows = ctx.tables.Get<std::uint32_t, PayPetExchangeCurrencyConfig>(kExchangeTable);
  std::int64_t silver = 0;
  std::int64_t gold = 0;
  for (const auto& [container, pos] : positions) {
    const auto pet = pets.Store().At(role, container, pos);
    if (!pet) return "an empty position";
    // The first row in key order for the species, as the client offers it.
    const PayPetExchangeCurrencyConfig* row = nullptr;
    for (const auto& [id, r] : rows) {
      if (r->PetId == pet->info.petcfgid() && (row == nullptr || id < row->ID)) row = r.get();
    }
    if (row == nullptr) return "pet " + std::to_string(pet->info.petobjid()) + " has no exchange row";
    // Two pets whose row gives 100 silver and 5 gold add up to 200 and 10.
    silver += row->AncientSilver;
    gold += row->AncientGold;
  }
  {
    ServerDb::Transaction tx(ctx.db);
    // Server-side currencies: granted without a push, the answer and the base info tell them.
    GrantExtras paid;
    if (silver > 0) paid.currencies.emplace_back(kAncientSilver, silver);
    if (gold > 0) paid.currencies.emplace_back(kAncientGold, gold);
    // The grant goes before the deletions because it can refuse, for instance when the silver
    // balance is at its top. Returning here skips Commit, and no pet has been touched yet.
    if (auto why = grants.GrantRewards(role, {}, paid, kExchangeReason, nullptr)) return why;
    for (const auto& [container, pos] : positions) pets.Delete(session, container, pos);
    tx.Commit();
  }
  const Standing s = Of(role);
  pb::MsgRankPayExchangeRes res;
  res.set_ancientsivler(s.silver);
  res.set_ancientgold(s.gold);
  session.Send(MSG_RANK_PAY_EXCHANGE_RES, res);
  PushBaseInfo(session);
  return std::nullopt;
}

ServerRankPay& RegisterRankPayFeature(ServerContext& ctx, ServerActivities& activities, ServerPets& pets, RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, PayPetExchangeCurrencyConfig>(kExchangeTable);
  ServerRankPay& pay = ctx.Keep<ServerRankPay>(ctx, activities, pets, grants);
  ctx.onEnterWorld.push_back([&pay](Session& s) { pay.PushBaseInfo(s); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgRankPayInfoReq>(L::Gate, MSG_RANK_PAY_INFO_REQ, Needs::InWorld, [&pay, &activities](Session& s, const pb::MsgRankPayInfoReq&) {
    if (!activities.OpenWindow(ServerRankPay::kPayRankType)) return;
    s.Send(MSG_RANK_PAY_INFO_RES, pay.List(s.roleDbid));
  });
  ctx.handlers.Handle<pb::MsgRankPayExchangeReq>(L::Gate, MSG_RANK_PAY_EXCHANGE_REQ, Needs::InWorld,
                                                 [&pay](Session& s, const pb::MsgRankPayExchangeReq& r) {
                                                   // Exchange sends the answer itself on success, so
                                                   // this branch replies only to refusals and a request
                                                   // isn't answered twice.
                                                   if (auto why = pay.Exchange(s, r)) {
                                                     LogRefusal("pay rank exchange", s.roleDbid, *why);
                                                     // The amounts as they stand, unchanged: the button lets go.
                                                     const ServerRankPay::Standing st = pay.Of(s.roleDbid);
                                                     pb::MsgRankPayExchangeRes res;
                                                     res.set_ancientsivler(st.silver);
                                                     res.set_ancientgold(st.gold);
                                                     s.Send(MSG_RANK_PAY_EXCHANGE_RES, res);
                                                   }
                                                 });
  return pay;
}
