#pragma once
// The activities that reward paying and spending: the charge rebate (146000), diamond spending
// (185000), today's pay (189000), the limited-time charge (171000), single charges (203000), the
// partner offer (184000), the growth fund (188000), the daily pay boxes (181000), the daily gift
// packs (181500) and today's diamond spending reward (170000). Every total is computed here from the pay
// ledger, the currency change log and the stored claims, per role and open activity window (today's
// pay per server day); nothing the client sends is a total. A claim is served only for a row of the
// open activity whose threshold is reached and that is unclaimed, and grants the row's things
// (reason "activity") in the transaction that records the claim; a refused claim is answered with
// row 0 and one log line. The states go out on entry, after each credit or diamond spend that changes them
// and after each claim. Runs on the game server's I/O thread.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/localserver/core/server/server_context.h"

namespace pb {
class MsgActivityRewardItem;
}
class ChargeConfig;
class RewardGrants;
class RewardItem;
class ServerActivities;
class ServerCharge;
class ServerCurrency;

class ServerPayActivities {
 public:
  static constexpr std::uint32_t kPartnerType = 3;
  static constexpr std::uint32_t kDailyPayType = 9;
  static constexpr std::uint32_t kDailyGiftType = 10;
  static constexpr std::uint32_t kRebateType = 8;
  static constexpr std::uint32_t kSpendingType = 15;
  static constexpr std::uint32_t kDayPayType = 24;
  static constexpr std::uint32_t kGrowthFundType = 25;
  static constexpr std::uint32_t kLimitedTimeType = 26;
  static constexpr std::uint32_t kSingleChargeType = 28;

  ServerPayActivities(ServerContext& ctx_, ServerActivities& activities_, RewardGrants& grants_)
      : ctx(ctx_), activities(activities_), grants(grants_) {}

  void PushAll(Session& session);
  void PushRebate(Session& session);
  void PushSpending(Session& session);
  void PushDayPay(Session& session);
  void PushLimitedTime(Session& session);
  void PushSingleCharge(Session& session);
  void PushPartner(Session& session);
  void PushGrowthFund(Session& session);
  // Pay days are server days of the open window with at least one verified payment.
  void PushDailyPay(Session& session);
  // The packs bought this server day.
  void PushDailyGift(Session& session);
  // Diamonds spent this server day and the reward rows claimed today.
  void PushDailyDiamond(Session& session);

  // A threshold row of the rebate, spending, day-pay or limited-time activity.
  void ClaimThreshold(Session& session, std::uint32_t type, std::uint32_t id);
  void ClaimSingleCharge(Session& session, std::uint32_t id);
  void ClaimGrowthFund(Session& session, std::uint32_t id);
  // The box whose day count is reached and that is unclaimed in this window.
  void ClaimDailyPay(Session& session, std::uint32_t id);
  void ClaimDailyDiamond(Session& session, std::uint32_t id);

  // Inside the credit's transaction: the fund, today's partner offer or a daily gift pack bought
  // (the pack's things granted with it). A refusal, when the pack cannot be granted, fails the credit.
  std::optional<std::string> Credited(std::uint64_t role, const ChargeConfig& row);
  bool IsFundBought(std::uint64_t role);
  bool IsPartnerBoughtToday(std::uint64_t role);
  // Why the daily gift pack of this charge row may not be ordered now; none when it may.
  std::optional<std::string> DailyGiftRefusal(std::uint64_t role, std::uint32_t chargeId);

  // Payments of exactly the amount inside the window.
  std::uint32_t PaymentsOf(std::uint64_t role, std::int64_t cents, std::int64_t from, std::int64_t to);

 private:
  // What a threshold row is compared with: cents paid or diamonds spent, by the type.
  std::int64_t Total(std::uint64_t role, std::uint32_t type);
  std::int64_t Paid(std::uint64_t role, std::int64_t from, std::int64_t to);
  // Diamonds spent in [from, to), from the currency log.
  std::int64_t Spent(std::uint64_t role, std::int64_t from, std::int64_t to);
  // The claims key of the type's window: its start, and for today's pay the day.
  std::pair<std::int64_t, std::int64_t> ClaimKey(std::uint32_t type);
  // (id, count) of the role's claims under the key.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Claims(std::uint64_t role, std::uint32_t type);
  std::uint32_t ClaimCount(std::uint64_t role, std::uint32_t type, std::uint32_t id);
  // The row's things granted and one more claim recorded, in one transaction; false changes nothing.
  bool Grant(Session& session, std::uint32_t type, const pb::MsgActivityRewardItem& entry, const char* what);
  bool GrantList(std::uint64_t role, Session* session, std::uint32_t type, std::uint32_t id, const std::vector<RewardItem>& rewards,
                 const char* what);
  std::uint32_t PayDays(std::uint64_t role);
  // The claim's own answer of the type (a claims key), naming the row; 0 answers a refusal.
  void Answer(Session& session, std::uint32_t type, std::uint32_t id);
  void Refuse(Session& session, std::uint32_t type, const char* what, const std::string& why);
  void PushAfterCommit(std::uint64_t role, void (ServerPayActivities::*push)(Session&));

  ServerContext& ctx;
  ServerActivities& activities;
  RewardGrants& grants;
};

ServerPayActivities& RegisterPayActivityFeature(ServerContext& ctx, ServerActivities& activities, ServerCharge& charge,
                                                ServerCurrency& currency, RewardGrants& grants);
