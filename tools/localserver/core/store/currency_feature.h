#pragma once
// Currencies: each role's amounts of gold, diamonds and the other currencies (the currency store's
// table, registered here), pushed whole when the role enters the world. Features spend and grant
// through ServerCurrency::Change, which pushes the amounts it changed. The developer command
// "currency" sets an amount. Any thread.
#include <cstdint>
#include <utility>
#include <vector>

#include "tools/localserver/core/server/server_context.h"
#include "tools/localserver/core/store/currency_store.h"

class ServerCurrency {
 public:
  explicit ServerCurrency(ServerContext& ctx_) : ctx(ctx_), store(ctx_.db) {}

  // 0 for a currency the role never held.
  std::uint64_t Get(std::uint64_t role, std::uint32_t type);
  // Adds the signed changes (type, delta) all together, or none (false, one log line) when one
  // would go below 0. A session given gets the push of the changed amounts.
  bool Change(std::uint64_t role, const std::vector<std::pair<std::uint32_t, std::int64_t>>& changes, Session* session);
  void Set(std::uint64_t role, std::uint32_t type, std::uint64_t number);
  // Every amount the role holds (nothing when it holds none).
  void PushAll(Session& session);

 private:
  void Push(Session& session, const std::vector<std::uint32_t>& types);

  ServerContext& ctx;
  CurrencyStore store;
};

// Registers the table, the world-entry push and the developer command.
ServerCurrency& RegisterCurrencyFeature(ServerContext& ctx);
