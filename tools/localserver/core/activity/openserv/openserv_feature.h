#pragma once
// The seven-day (server-opening) activity: it runs seven days from the server's opening day (the
// option, else the day the data folder was made, in the server's zone). Per role in SQLite: each
// row's progress and taken flag, the points and the point rewards taken. Progress comes only from
// the server's own events (the same reports as the daily tasks) and, for the level and pet-count
// rows, from the role and pet stores; a client never names a number. A row of a day the role's
// login count has not reached, and every claim once the seven days are over, is refused; a quest
// row pays its reward and points once, a diamond row sells once for its price, a charge row only
// through a verified payment. A refusal changes nothing, is logged and is answered with the state
// it leaves and its reply naming row (or reward) 0. Runs on the game server's I/O thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/localserver/core/server/server_context.h"

class ChargeConfig;
class OpenServAtyRewardConfig;
class RewardGrants;
class ServerCharge;
class ServerCurrency;
class ServerPets;

class ServerOpenServ {
 public:
  static constexpr std::uint32_t kDays = 7;

  ServerOpenServ(ServerContext& ctx_, RewardGrants& grants_, ServerCurrency& currency_, ServerPets& pets_)
      : ctx(ctx_), grants(grants_), currency(currency_), pets(pets_) {}

  // The role's counted login days (the welfare feature's count).
  std::function<std::uint32_t(std::uint64_t role)> loginDays;

  // Days since 1970 in the server's zone.
  std::int64_t OpeningDay();
  std::uint32_t LeftTime();

  // Counts amount towards the role's rows of the kind (an eOpenServAtyType number) while the
  // activity runs, up to each row's target; the in-world session gets the changed days.
  void Report(std::uint64_t role, std::uint32_t kind, std::uint32_t amount);

  struct Row {
    std::uint32_t progress = 0;
    bool taken = false;
  };
  // The stored row with the level and pet-count kinds counted now.
  Row Load(std::uint64_t role, const OpenServAtyRewardConfig& cfg);
  std::uint32_t Points(std::uint64_t role);

  void PushBase(Session& session);
  void PushDays(Session& session, const std::vector<std::uint32_t>& days);
  void PushPoints(Session& session);

  void ClaimRow(Session& session, std::uint32_t id);
  void ClaimPoint(Session& session, std::uint32_t id);
  // Log a refused claim, push the state it leaves (the row's day, or the points) and answer it.
  void RefuseRow(Session& session, std::uint32_t id, const std::string& why);
  void RefusePoint(Session& session, const std::string& why);
  // In the credit's transaction: the charge row's offers of reached days are bought.
  std::optional<std::string> Credited(std::uint64_t role, const ChargeConfig& charge);
  // Before an order of a seven-day charge row: refused unless one of its offers can be bought.
  std::optional<std::string> FilingCheck(std::uint64_t role, const ChargeConfig& charge);

  static std::uint32_t Target(const OpenServAtyRewardConfig& cfg);

 private:
  void Save(std::uint64_t role, std::uint32_t id, const Row& row);
  // The charge offers of the row the role can buy now.
  std::vector<const OpenServAtyRewardConfig*> OpenOffers(std::uint64_t role, const ChargeConfig& charge);
  std::optional<std::string> Pay(std::uint64_t role, const OpenServAtyRewardConfig& cfg, Session* session);

  ServerContext& ctx;
  RewardGrants& grants;
  ServerCurrency& currency;
  ServerPets& pets;
  std::optional<std::int64_t> openingDay;
};

// Registers the tables ("openserv"), the report chained after the daily tasks', the world-entry
// pushes (174006, 174001, 174000), the claims (174002, 174004) and the charge filing check and credit.
ServerOpenServ& RegisterOpenServFeature(ServerContext& ctx, RewardGrants& grants, ServerCurrency& currency, ServerPets& pets,
                                        ServerCharge& charge);
