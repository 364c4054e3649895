#pragma once
// Currencies: each role's amounts of gold, diamonds and the other currencies (the currency store's
// table, registered here), pushed whole when the role enters the world. Every feature spends and
// grants through ServerCurrency::Change, the one ledger: each change is logged with its reason in
// the caller's transaction, and the amounts go out once the outermost transaction committed. The
// developer command "currency" sets an amount. Any thread.
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/localserver/core/server/server_context.h"
#include "tools/localserver/core/store/currency_store.h"

class ServerCurrency {
 public:
  using Changes = std::vector<std::pair<std::uint32_t, std::int64_t>>;

  explicit ServerCurrency(ServerContext& ctx_) : ctx(ctx_), store(ctx_.db) {}

  // 0 for a currency the role never held.
  std::uint64_t Get(std::uint64_t role, std::uint32_t type);
  // Adds the signed changes (type, delta) all together with one log row each, or none (false,
  // one log line naming the shortfall) when one would go below 0 or past 63 bits. A session
  // given gets the push of the changed amounts after the outermost commit.
  bool Change(std::uint64_t role, const Changes& changes, std::string_view reason, Session* session);
  // Sets an amount, logged as the difference.
  void Set(std::uint64_t role, std::uint32_t type, std::uint64_t number, std::string_view reason);
  // Every amount the role holds (nothing when it holds none).
  void PushAll(Session& session);
  CurrencyStore& Store() { return store; }

  // Run once the outermost transaction of a change that took from a currency committed, with the
  // role and the currency taken from.
  std::vector<std::function<void(std::uint64_t role, std::uint32_t type)>> onSpent;

 private:
  void Push(Session& session, const std::vector<std::uint32_t>& types);

  ServerContext& ctx;
  CurrencyStore store;
};

// Registers the table, the world-entry pushes and the developer command.
ServerCurrency& RegisterCurrencyFeature(ServerContext& ctx);
