#pragma once
// The daily store: each role's goods drawn for the day (from the store rows marked DailyRandom,
// kDailyDraws of them, with the role's seeded random sequence, so a restart draws nothing new; no
// draw is made when the rows are no more than that),
// today's purchase counts per good and the day of the role's last reset, all in the database. On
// world entry the role gets the day's goods (116000) and counts (116003); at the server's day
// change every online role gets the clear (116004), a new draw and counts from 0.
//
// A purchase (116001) is decided from the server's own table: the good exists (a drawn good only
// when drawn for the role today), the count is 1 to 999, today's count plus the count stays within
// DailyBuyLimit, the unlock rule holds as far as the server knows it (the store function open;
// a gym row needs a gym of its scene passed; NPC-talk rows stay locked), and the total (count x price, 64
// bits) is paid through the ledger with reason "store". The items go through the one grant path
// with today's count in the same transaction (a refused grant takes no price). The answer (116002)
// carries kBought or one refusal code, which changes nothing; a success is followed by the counts,
// the amounts and the bag push. Any thread.
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/localserver/core/server/server_context.h"

class RewardGrants;
class ServerCurrency;

class ServerStore {
 public:
  static constexpr std::uint32_t kDailyDraws = 2;
  static constexpr std::uint32_t kMaxBuyCnt = 999;
  // The answer's codes.
  static constexpr std::uint32_t kBought = 0;
  static constexpr std::uint32_t kUnknownGood = 1;
  static constexpr std::uint32_t kOverLimit = 2;
  static constexpr std::uint32_t kTooLittleCurrency = 3;
  static constexpr std::uint32_t kLocked = 4;
  static constexpr std::uint32_t kBadCount = 5;

  ServerStore(ServerContext& ctx_, ServerCurrency& currency_, RewardGrants& grants_) : ctx(ctx_), currency(currency_), grants(grants_) {}

  // Resets the role's counts and draws anew when its last reset was another day.
  void EnsureToday(std::uint64_t role);
  // Today's drawn goods, in drawing order.
  std::vector<std::uint32_t> Drawn(std::uint64_t role);
  std::uint32_t TodayCount(std::uint64_t role, std::uint32_t storeId);
  void PushGoods(Session& session);
  void PushCounts(Session& session);
  // The answer's code; the pushes after a success are sent here.
  std::uint32_t Buy(Session& session, std::uint32_t storeId, std::uint32_t buyCnt);
  void DayChanged();

  // Whether the role passed a gym of the scene (set with the gyms); unset, gym goods stay locked.
  std::function<bool(std::uint64_t role, std::uint32_t sceneId)> isPassedGym;

 private:
  ServerContext& ctx;
  ServerCurrency& currency;
  RewardGrants& grants;
};

// Registers the store's tables, the world-entry pushes, the day change and the purchase.
ServerStore& RegisterStoreFeature(ServerContext& ctx, ServerCurrency& currency, RewardGrants& grants);
