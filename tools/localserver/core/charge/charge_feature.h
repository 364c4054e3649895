#pragma once
// Real-money charging on the local server. The backend's order route files an order priced from
// the server's own charge table, for a known row and a role of the asking account on this server;
// the payment platform stand-in (pay_platform.h) confirms it and sends a signed notification to the
// channel pay notify route, which verifies it (signature, time, order, row, amount, transaction)
// and credits once: the order's state, the pay ledger, the diamonds (reason "charge"; the first
// purchase of a diamond row doubles them), a card's days (the options' monthCardDays) or the
// permanent card, the pay total and VIP level and every first-charge tier now reached (its pet
// item's pet and its items through the reward grants), all in one transaction. An order is filed
// only for a row of a kind some feature credits. Then the role's session gets the pushes (125005, 125000,
// the currencies, 126000, 139000 for a card, 125001 per tier); a role not in the world reads its state at the next
// entry (125000 with the others). Nothing the client sends is a price or a credit.
// The order and notify routes run on the backend's threads; the credit runs on the I/O thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/localserver/core/charge/pay_platform.h"
#include "tools/localserver/core/server/server_context.h"

class ChargeConfig;
enum class eChargeItemType : int32_t;
class RewardGrants;
class ServerMonthCards;
class ServerVip;

class ServerCharge {
 public:
  // How far a notification's time may lie from the server clock.
  static constexpr std::int64_t kNotifyWindowSeconds = 600;
  // How long an unpaid order of a row sold once holds the row against a second order.
  static constexpr std::int64_t kOpenOrderSeconds = 600;
  static constexpr const char* kConfirmPath = "/pay-platform/confirm";
  static constexpr const char* kNotifyPath = "/api/sdk/xss/notify";

  // The card rows: month card 1, the permanent card, month card 2.
  static constexpr std::uint32_t kMonthCardRow = 100;
  static constexpr std::uint32_t kForeverCardRow = 101;
  static constexpr std::uint32_t kGoodMonthCardRow = 102;

  // Credits the diamond and card rows itself.
  ServerCharge(ServerContext& ctx_, ServerVip& vip_, ServerMonthCards& cards_);

  // The first-charge tiers are granted through it; without it a credit reaching a new tier is refused.
  void SetGrants(RewardGrants& grants_) { grants = &grants_; }
  // A feature that credits the rows of a kind says so: an order of a row of a kind no feature
  // credits is refused at filing, as its payment would buy nothing.
  void Credits(eChargeItemType kind) { creditedKinds.insert(static_cast<std::int32_t>(kind)); }
  bool IsCredited(eChargeItemType kind) const { return creditedKinds.contains(static_cast<std::int32_t>(kind)); }

  // The order route: {"orderNo", "payToken"} or a WebRefusal. The pay token is random, made for
  // the order alone and told only to the filer.
  nlohmann::json FileOrder(const nlohmann::json& params);
  // The channel's own notice of a payment, sent by the client after the platform's sheet
  // ({"gameOrderNo"}): it credits nothing and is accepted only for an order already credited.
  nlohmann::json OrderNotice(const nlohmann::json& params);
  // The platform's confirm address: the body is ConfirmBody's; an order is confirmed only with
  // the pay token issued at its filing.
  WebRoutes::PlainAnswer Confirm(const std::string& body);
  static std::string ConfirmBody(const std::string& orderNo, const std::string& payToken);
  // The channel pay notify route: the platform's signed body.
  WebRoutes::PlainAnswer Notify(const std::string& wire);
  // 125000: the counts, the pay total and today's counters (whole price units of the ledger's
  // cents), the tiers granted.
  void Push(Session& session);
  // The role's verified payments, in cents.
  std::int64_t LedgerCents(std::uint64_t role);
  PayPlatform& Platform() { return platform; }
  // Rows a role buys once (for good, a day, or while what they sell is held): one open order each,
  // and a credit that would buy nothing is refused.
  static bool IsOnceOnly(eChargeItemType kind);

  // Run inside the credit's transaction, after the charge's own changes: a feature that sells
  // through a charge row records what the row bought (its pushes go out through AfterCommit).
  // A refusal rolls the whole credit back, so the platform's retry finds the order unpaid.
  std::vector<std::function<std::optional<std::string>(std::uint64_t role, const ChargeConfig& row)>> onCredited;
  // Asked before an order is filed: the refusal of a feature that decides who may buy the row.
  std::vector<std::function<std::optional<std::string>(std::uint64_t role, const ChargeConfig& row)>> filingChecks;

 private:
  enum class Outcome { Credited, Repeat, Refused };
  Outcome Credit(const PayPlatform::Notification& n, std::string& reason);

  ServerContext& ctx;
  ServerVip& vip;
  ServerMonthCards& cards;
  RewardGrants* grants = nullptr;
  std::set<std::int32_t> creditedKinds;
  PayPlatform platform;
};

ServerCharge& RegisterChargeFeature(ServerContext& ctx, ServerVip& vip, ServerMonthCards& cards);
