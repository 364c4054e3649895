#include "tools/localserver/core/charge/charge_feature.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <charconv>
#include <cmath>
#include <future>
#include <stdexcept>
#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/charge_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "proto/charge.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/charge/money.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/store/month_card_feature.h"
#include "tools/localserver/core/store/vip_feature.h"

namespace {

using Stmt = ServerDb::Stmt;
constexpr const char* kChargeTable = "charge";
constexpr const char* kFirstChargeTable = "reward/firstchargereward";

std::string Param(const nlohmann::json& params, const char* name) {
  const auto it = params.find(name);
  return it != params.end() && it->is_string() ? it->get<std::string>() : std::string();
}

template <class N>
bool Number(const std::string& text, N& out) {
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
  return err == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::string RandomHex(const char* prefix, std::size_t bytes) {
  std::vector<unsigned char> raw(bytes);
  if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) throw std::runtime_error("no random bytes");
  std::string out = prefix;
  for (unsigned char b : raw) out += fmt::format("{:02x}", b);
  return out;
}

std::string OrderNumber() { return RandomHex("LS", 8); }

// The card a card row sells, or none for a row that sells no card.
std::optional<std::uint32_t> CardOfRow(std::uint32_t row) {
  switch (row) {
    case ServerCharge::kMonthCardRow: return 1u;
    case ServerCharge::kGoodMonthCardRow: return 2u;
    case ServerCharge::kForeverCardRow: return ServerMonthCards::kForever;
    default: return std::nullopt;
  }
}

// What a tier gives, in the order its reward screen lists it: the pet its pet item names, then the items.
std::vector<RewardItem> TierRewards(const FirstChargeRewardConfig& tier) {
  std::vector<RewardItem> rewards;
  if (tier.PetItem != 0) rewards.emplace_back(eRewardItemType::eRTT_PetItem, tier.PetItem, 1u, 0u);
  for (std::size_t i = 0; i < tier.ItemId.size() && i < tier.ItemNumber.size(); ++i) {
    rewards.emplace_back(eRewardItemType::eRTT_Item, tier.ItemId[i], tier.ItemNumber[i], 0u);
  }
  return rewards;
}

}  // namespace

ServerCharge::ServerCharge(ServerContext& ctx_, ServerVip& vip_, ServerMonthCards& cards_)
    : ctx(ctx_), vip(vip_), cards(cards_), platform(ctx_.db) {
  Credits(eChargeItemType::eCIT_Diamond);
  Credits(eChargeItemType::eCIT_Card);
}

nlohmann::json ServerCharge::FileOrder(const nlohmann::json& params) {
  std::uint64_t accountId = 0, playerId = 0;
  std::uint32_t serverId = 0, productType = 0, productId = 0;
  if (!Number(Param(params, "accountId"), accountId) || !Number(Param(params, "playerId"), playerId) ||
      !Number(Param(params, "serverId"), serverId) || !Number(Param(params, "productType"), productType) ||
      !Number(Param(params, "productId"), productId)) {
    throw WebRefusal("The order was turned down: it names no role or product.");
  }
  // The order is the account's only when it comes with the access token its login issued.
  if (!ctx.accounts.CheckAccessToken(accountId, Param(params, "accessToken"), ctx.clock.Now())) {
    ELOG_WARN("localserver: order refused: account {} did not show its login's token", accountId);
    throw WebRefusal("The order was turned down: log in again.");
  }
  const std::optional<RoleRecord> role = serverId == ctx.options.serverId ? ctx.roles.FindRole(accountId, serverId) : std::nullopt;
  if (!role || role->dbid != playerId) {
    ELOG_WARN("localserver: order refused: role {} is not account {}'s on server {}", playerId, accountId, serverId);
    throw WebRefusal("The order was turned down: no such role.");
  }
  const auto* row = ctx.tables.Get<std::uint32_t, ChargeConfig>(kChargeTable).Find(productId);
  if (row == nullptr || (*row)->ChargePointID != productType) {
    LogRefusal("order", playerId, fmt::format("no charge row {} of point {}", productId, productType));
    throw WebRefusal("The order was turned down: no such product.");
  }
  const eChargeItemType kind = (*row)->ChargeType;
  if (!IsCredited(kind)) {
    LogRefusal("order", playerId, fmt::format("charge row {} is of kind {}, which no feature credits", productId, static_cast<int>(kind)));
    throw WebRefusal("The order was turned down: the product is not sold here.");
  }
  if (kind == eChargeItemType::eCIT_GrowthFund && cards.Days(role->dbid, ServerMonthCards::kForever) == 0) {
    LogRefusal("order", playerId, "the growth fund needs the permanent card");
    throw WebRefusal("The order was turned down: the growth fund needs the permanent card.");
  }
  for (const auto& check : filingChecks) {
    if (const std::optional<std::string> refusal = check(role->dbid, **row)) {
      LogRefusal("order", playerId, *refusal);
      throw WebRefusal("The order was turned down: the product is not on sale.");
    }
  }
  if (kind == eChargeItemType::eCIT_Card) {
    const std::optional<std::uint32_t> card = CardOfRow(productId);
    if (!card) throw WebRefusal("The order was turned down: the product is not on sale.");
    // A card still held is not sold again (the store's buttons say so too).
    if (cards.Days(role->dbid, *card) > 0) throw WebRefusal("The order was turned down: the card is held already.");
  }
  const std::string orderNo = OrderNumber();
  // Only the filer learns it; the platform's payment sheet shows it back at the confirm.
  const std::string payToken = RandomHex("", 32);
  {
    auto lock = ctx.db.Lock();
    if (IsOnceOnly(kind)) {
      // Two orders of a row sold once would both reach the platform; the second waits for the first.
      Stmt open(ctx.db, "SELECT 1 FROM charge_orders WHERE role = ? AND charge_id = ? AND state = 'created' AND created >= ?");
      open.Bind(1, static_cast<std::int64_t>(role->dbid)).Bind(2, static_cast<std::int64_t>(productId));
      open.Bind(3, static_cast<std::int64_t>(ctx.clock.Now()) - kOpenOrderSeconds);
      if (open.Step()) {
        LogRefusal("order", playerId, fmt::format("an order of charge row {} awaits payment", productId));
        throw WebRefusal("The order was turned down: an order of the product awaits payment.");
      }
    }
    Stmt s(ctx.db,
           "INSERT INTO charge_orders (order_no, account, role, charge_id, cents, diamonds, state, created, pay_token)"
           " VALUES (?, ?, ?, ?, ?, ?, 'created', ?, ?)");
    s.Bind(1, orderNo).Bind(2, static_cast<std::int64_t>(accountId)).Bind(3, static_cast<std::int64_t>(role->dbid));
    s.Bind(4, static_cast<std::int64_t>(productId)).Bind(5, money::Cents((*row)->Price)).Bind(6, static_cast<std::int64_t>((*row)->Diamond));
    s.Bind(7, static_cast<std::int64_t>(ctx.clock.Now())).Bind(8, payToken);
    if (!s.Run()) throw std::runtime_error("the order cannot be filed");
  }
  ELOG_INFO("localserver: order {} filed for role {} (charge row {})", orderNo, role->dbid, productId);
  return {{"orderNo", orderNo}, {"payToken", payToken}};
}

nlohmann::json ServerCharge::OrderNotice(const nlohmann::json& params) {
  const std::string orderNo = Param(params, "gameOrderNo");
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT state FROM charge_orders WHERE order_no = ?");
  s.Bind(1, orderNo);
  if (!s.Step() || s.Text(0) != "credited") throw WebRefusal("The order is not paid.");
  return nlohmann::json::object();
}

bool ServerCharge::IsOnceOnly(eChargeItemType kind) {
  switch (kind) {
    case eChargeItemType::eCIT_Card:
    case eChargeItemType::eCIT_DailyGift:
    case eChargeItemType::eCIT_MirasoReward:
    case eChargeItemType::eCIT_GrowthFund:
    case eChargeItemType::eCIT_SevenDay: return true;
    default: return false;
  }
}

std::string ServerCharge::ConfirmBody(const std::string& orderNo, const std::string& payToken) {
  return nlohmann::json{{"orderNo", orderNo}, {"payToken", payToken}}.dump();
}

WebRoutes::PlainAnswer ServerCharge::Confirm(const std::string& body) {
  const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
  const auto text = [&parsed](const char* name) {
    const auto it = parsed.is_object() ? parsed.find(name) : parsed.end();
    return it != parsed.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  const std::string orderNo = text("orderNo");
  const std::string payToken = text("payToken");
  if (orderNo.empty()) return {400, "a confirm names an order and its pay token"};
  PayPlatform::Notification n;
  {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "SELECT charge_id, cents, state, pay_token FROM charge_orders WHERE order_no = ?");
    s.Bind(1, orderNo);
    if (!s.Step() || s.Text(2) != "created") {
      ELOG_INFO("localserver: payment platform: order {} is not awaiting payment", orderNo);
      return {409, "order " + orderNo + " is not awaiting payment"};
    }
    const std::string issued = s.Text(3);
    // Constant time: how much of a guess matches must not show in the answer's time.
    if (issued.empty() || payToken.size() != issued.size() || CRYPTO_memcmp(payToken.data(), issued.data(), issued.size()) != 0) {
      ELOG_WARN("localserver: payment platform: a confirm of order {} without its pay token refused", orderNo);
      return {403, "order " + orderNo + " was not confirmed: the pay token does not match"};
    }
    n.orderNo = orderNo;
    n.chargeId = static_cast<std::uint32_t>(s.Int(0));
    n.cents = s.Int(1);
  }
  n.transactionId = PayPlatform::NewTransactionId();
  n.time = static_cast<std::int64_t>(ctx.clock.Now());
  // The platform's notification reaches the backend's notify route as the platform sends it.
  const WebRoutes::PlainAnswer told = Notify(platform.Signed(n));
  if (told.status != 200) return {502, "order " + orderNo + " was not accepted: " + told.body};
  return {200, "order " + orderNo + " confirmed"};
}

WebRoutes::PlainAnswer ServerCharge::Notify(const std::string& wire) {
  PayPlatform::Notification n;
  std::string reason;
  if (!platform.Verify(wire, n, reason)) {
    ELOG_WARN("localserver: payment notification refused: {}", reason);
    return {400, reason};
  }
  Outcome outcome = Outcome::Refused;
  if (ctx.postToIo) {
    // The credit and its pushes run where the sessions live.
    std::promise<void> done;
    auto future = done.get_future();
    ctx.postToIo([&] {
      try {
        outcome = Credit(n, reason);
      } catch (const std::exception& e) {
        reason = e.what();
      }
      done.set_value();
    });
    future.get();
  } else {
    outcome = Credit(n, reason);
  }
  if (outcome == Outcome::Refused) {
    ELOG_WARN("localserver: payment notification of order {} refused: {}", n.orderNo, reason);
    return {400, reason};
  }
  if (outcome == Outcome::Repeat) ELOG_INFO("localserver: order {} was credited already; the repeat credits nothing", n.orderNo);
  return {200, "success"};
}

ServerCharge::Outcome ServerCharge::Credit(const PayPlatform::Notification& n, std::string& reason) {
  const std::int64_t now = static_cast<std::int64_t>(ctx.clock.Now());
  if (n.time > now + kNotifyWindowSeconds || n.time < now - kNotifyWindowSeconds) {
    reason = "stale time";
    return Outcome::Refused;
  }
  ServerDb::Transaction tx(ctx.db);
  std::uint64_t role = 0;
  std::int64_t diamonds = 0;
  {
    Stmt s(ctx.db, "SELECT role, charge_id, cents, diamonds, state FROM charge_orders WHERE order_no = ?");
    s.Bind(1, n.orderNo);
    if (!s.Step()) {
      reason = "unknown order";
      return Outcome::Refused;
    }
    if (static_cast<std::uint32_t>(s.Int(1)) != n.chargeId) {
      reason = "wrong row";
      return Outcome::Refused;
    }
    if (s.Int(2) != n.cents) {
      reason = "wrong amount";
      return Outcome::Refused;
    }
    role = static_cast<std::uint64_t>(s.Int(0));
    diamonds = s.Int(3);
    if (s.Text(4) != "created") {
      Stmt paid(ctx.db, "SELECT txn FROM pay_ledger WHERE order_no = ?");
      paid.Bind(1, n.orderNo);
      if (paid.Step() && paid.Text(0) == n.transactionId) return Outcome::Repeat;
      reason = "the order is credited already";
      return Outcome::Refused;
    }
  }
  {
    Stmt seen(ctx.db, "SELECT 1 FROM pay_ledger WHERE txn = ?");
    seen.Bind(1, n.transactionId);
    if (seen.Step()) {
      reason = "reused transaction";
      return Outcome::Refused;
    }
  }
  const auto* row = ctx.tables.Get<std::uint32_t, ChargeConfig>(kChargeTable).Find(n.chargeId);
  if (row == nullptr) {
    reason = "the charge row is gone";
    return Outcome::Refused;
  }
  // An order filed before its row changed kind: nothing would credit it.
  if (!IsCredited((*row)->ChargeType)) {
    reason = "no feature credits the row's kind";
    return Outcome::Refused;
  }
  Session* session = ctx.sessions.FindByRole(role);
  Session* inWorld = session != nullptr && session->state == Session::State::InWorld ? session : nullptr;
  std::uint32_t bought = 0;
  {
    Stmt s(ctx.db, "SELECT number FROM charge_counts WHERE role = ? AND charge_id = ?");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(n.chargeId));
    if (s.Step()) bought = static_cast<std::uint32_t>(s.Int(0));
  }
  {
    Stmt s(ctx.db, "UPDATE charge_orders SET state = 'credited' WHERE order_no = ? AND state = 'created'");
    s.Bind(1, n.orderNo);
    s.Run();
    Stmt ledger(ctx.db, "INSERT INTO pay_ledger (txn, order_no, role, charge_id, cents, time) VALUES (?, ?, ?, ?, ?, ?)");
    ledger.Bind(1, n.transactionId).Bind(2, n.orderNo).Bind(3, static_cast<std::int64_t>(role));
    ledger.Bind(4, static_cast<std::int64_t>(n.chargeId)).Bind(5, n.cents).Bind(6, now);
    if (!ledger.Run()) {
      reason = "the ledger cannot take it";
      return Outcome::Refused;
    }
    Stmt count(ctx.db,
               "INSERT INTO charge_counts (role, charge_id, number) VALUES (?, ?, 1)"
               " ON CONFLICT(role, charge_id) DO UPDATE SET number = number + 1");
    count.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(n.chargeId));
    count.Run();
  }
  const bool isCard = (*row)->ChargeType == eChargeItemType::eCIT_Card;
  if (isCard) {
    const std::optional<std::uint32_t> card = CardOfRow(n.chargeId);
    if (!card) {
      reason = "the row sells no card";
      return Outcome::Refused;
    }
    // A second order filed while the first was open finds the card held: it buys nothing.
    if (cards.Days(role, *card) > 0) {
      reason = "the card is held already";
      return Outcome::Refused;
    }
    if (*card == ServerMonthCards::kForever) {
      cards.Set(role, *card, 1);
    } else {
      cards.Set(role, *card, cards.Days(role, *card) + ctx.options.monthCardDays);
    }
  }
  if (diamonds > 0 && ((*row)->ChargeType == eChargeItemType::eCIT_Diamond || isCard)) {
    // The first purchase of a diamond row brings as many again, as the store's label says.
    const bool doubled = (*row)->ChargeType == eChargeItemType::eCIT_Diamond && bought == 0;
    const std::int64_t credited = doubled ? diamonds * 2 : diamonds;
    if (grants == nullptr) {
      reason = "the diamonds have no grant path";
      return Outcome::Refused;
    }
    const GrantExtras paid{{{static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond), credited}}, {}};
    if (auto refusal = grants->GrantRewards(role, {}, paid, "charge", session)) {
      reason = "the diamonds cannot be credited: " + *refusal;
      return Outcome::Refused;
    }
  }
  // The tiers are compared in cents with the total the ledger now holds.
  const std::int64_t paid = vip.PaidCents(role);
  std::vector<std::uint32_t> tiers;
  for (const auto& [id, tier] : ctx.tables.Get<std::uint32_t, FirstChargeRewardConfig>(kFirstChargeTable)) {
    if (money::Cents(tier->TotalChargeNumber) > paid) continue;
    Stmt s(ctx.db, "INSERT INTO charge_first_tiers (role, tier) VALUES (?, ?)");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(tier->ID));
    if (!s.Run()) continue;  // granted before
    if (grants == nullptr) {
      reason = "the first-charge rewards have no grant path";
      return Outcome::Refused;
    }
    if (auto refusal = grants->GrantRewards(role, TierRewards(*tier), "first charge", inWorld)) {
      reason = fmt::format("the first-charge reward of tier {} cannot be granted: {}", tier->ID, *refusal);
      return Outcome::Refused;
    }
    tiers.push_back(tier->ID);
  }
  for (const auto& credited : onCredited) {
    if (auto refusal = credited(role, **row)) {
      reason = std::move(*refusal);
      return Outcome::Refused;
    }
  }
  tx.Commit();
  ELOG_INFO("localserver: order {} credited to role {} (charge row {}, {} cents)", n.orderNo, role, n.chargeId, n.cents);
  if (inWorld != nullptr) {
    pb::MsgChargeSuccessSync success;
    success.set_chargeid(n.chargeId);
    inWorld->Send(MSG_CHARGE_SUCCESS_SYNC, success);
    Push(*inWorld);
    vip.Changed(*inWorld);
    if (isCard) cards.Push(*inWorld);
    for (const std::uint32_t tier : tiers) {
      pb::MsgChargeFirstChargeRewardSync first;
      first.set_firstchargerwdcfgid(tier);
      inWorld->Send(MSG_CHARGE_FIRSTCHARGEREWARD_SYNC, first);
    }
  }
  return Outcome::Credited;
}

std::int64_t ServerCharge::LedgerCents(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT COALESCE(SUM(cents), 0) FROM pay_ledger WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  return s.Step() ? s.Int(0) : 0;
}

void ServerCharge::Push(Session& session) {
  const std::uint64_t role = session.roleDbid;
  pb::MsgChargeUserInfoSync sync;
  auto lock = ctx.db.Lock();
  {
    Stmt s(ctx.db, "SELECT charge_id, number FROM charge_counts WHERE role = ? ORDER BY charge_id");
    s.Bind(1, static_cast<std::int64_t>(role));
    while (s.Step()) {
      pb::MsgChargeUserInfo* info = sync.add_chargeinfo();
      info->set_chargeid(static_cast<std::uint32_t>(s.Int(0)));
      info->set_chargenumber(static_cast<std::uint32_t>(s.Int(1)));
    }
  }
  const std::int64_t dayStart = ctx.DayStart();
  {
    Stmt s(ctx.db, "SELECT COALESCE(SUM(cents), 0), COALESCE(SUM(CASE WHEN time >= ? THEN cents ELSE 0 END), 0) FROM pay_ledger WHERE role = ?");
    s.Bind(1, dayStart).Bind(2, static_cast<std::int64_t>(role));
    s.Step();
    sync.set_chargecurrencynumber(money::WholeUnits(s.Int(0)));
    sync.set_todaytotalcostcurrencynumber(money::WholeUnits(s.Int(1)));
  }
  {
    Stmt s(ctx.db,
           "SELECT COALESCE(SUM(cents), 0) FROM pay_ledger WHERE role = ? AND time >= ? AND charge_id IN"
           " (SELECT charge_id FROM charge_orders WHERE role = ? AND diamonds > 0)");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, dayStart).Bind(3, static_cast<std::int64_t>(role));
    s.Step();
    sync.set_todaybuydiamondcostcurrencynumber(money::WholeUnits(s.Int(0)));
  }
  {
    Stmt s(ctx.db, "SELECT tier FROM charge_first_tiers WHERE role = ? ORDER BY tier");
    s.Bind(1, static_cast<std::int64_t>(role));
    while (s.Step()) sync.add_hadgetfirstchargerwdcfgid(static_cast<std::uint32_t>(s.Int(0)));
  }
  session.Send(MSG_CHARGE_USER_CHARGE_INFO_SYNC, sync);
}

ServerCharge& RegisterChargeFeature(ServerContext& ctx, ServerVip& vip, ServerMonthCards& cards) {
  ctx.tables.Declare<uint32_t, ChargeConfig>(kChargeTable);
  ctx.tables.Declare<uint32_t, FirstChargeRewardConfig>(kFirstChargeTable);
  PayPlatform::AddMigrations(ctx.db);
  ctx.db.AddMigration("charge", 1,
                      "CREATE TABLE IF NOT EXISTS charge_orders (order_no TEXT PRIMARY KEY, account INTEGER NOT NULL,"
                      " role INTEGER NOT NULL, charge_id INTEGER NOT NULL, cents INTEGER NOT NULL, diamonds INTEGER NOT NULL,"
                      " state TEXT NOT NULL, created INTEGER NOT NULL);"
                      "CREATE TABLE IF NOT EXISTS pay_ledger (txn TEXT PRIMARY KEY, order_no TEXT NOT NULL UNIQUE,"
                      " role INTEGER NOT NULL, charge_id INTEGER NOT NULL, cents INTEGER NOT NULL, time INTEGER NOT NULL);"
                      "CREATE TABLE IF NOT EXISTS charge_counts (role INTEGER NOT NULL, charge_id INTEGER NOT NULL,"
                      " number INTEGER NOT NULL, PRIMARY KEY (role, charge_id));"
                      "CREATE TABLE IF NOT EXISTS charge_first_tiers (role INTEGER NOT NULL, tier INTEGER NOT NULL,"
                      " PRIMARY KEY (role, tier));");
  // The token the platform's confirm must show, issued with the order.
  ctx.db.AddMigration("charge", 2, "ALTER TABLE charge_orders ADD COLUMN pay_token TEXT NOT NULL DEFAULT '';");
  ServerCharge& charge = ctx.Keep<ServerCharge>(ctx, vip, cards);
  vip.ledgerCents = [&charge](std::uint64_t role) { return charge.LedgerCents(role); };
  ctx.onEnterWorld.push_back([&charge](Session& session) { charge.Push(session); });
  ctx.web.enveloped.emplace_back("/api/v1/order", [&charge](const nlohmann::json& p) { return charge.FileOrder(p); });
  for (const char* notice : {"/api/v1/order-notify-nusk", "/api/v1/order-notify-nusk-gp98", "/api/v1/order-notify-nusk-ios31"}) {
    ctx.web.enveloped.emplace_back(notice, [&charge](const nlohmann::json& p) { return charge.OrderNotice(p); });
  }
  ctx.web.plain.emplace_back(ServerCharge::kConfirmPath, [&charge](const std::string& body) { return charge.Confirm(body); });
  ctx.web.plain.emplace_back(ServerCharge::kNotifyPath, [&charge](const std::string& body) { return charge.Notify(body); });
  return charge;
}
