#include "tools/localserver/core/store/currency_feature.h"

#include <string>

#include "engine/log/log.h"
#include "proto/currency.pb.h"
#include "proto/msg_types.h"

std::uint64_t ServerCurrency::Get(std::uint64_t role, std::uint32_t type) { return store.Amount(role, type); }

void ServerCurrency::Set(std::uint64_t role, std::uint32_t type, std::uint64_t number) {
  const std::uint64_t held = store.Amount(role, type);
  if (number >= held) {
    store.Add(role, type, number - held);
  } else {
    store.Take(role, type, held - number);
  }
}

bool ServerCurrency::Change(std::uint64_t role, const std::vector<std::pair<std::uint32_t, std::int64_t>>& changes,
                            Session* session) {
  ServerDb::Transaction tx(ctx.db);
  std::vector<std::uint32_t> types;
  for (const auto& [type, delta] : changes) {
    const std::uint64_t size = delta < 0 ? 0u - static_cast<std::uint64_t>(delta) : static_cast<std::uint64_t>(delta);
    if (!(delta < 0 ? store.Take(role, type, size) : store.Add(role, type, size))) {
      ELOG_WARN("localserver: currency {} of role {} refused: {} held, change {}", type, role, store.Amount(role, type), delta);
      return false;
    }
    types.push_back(type);
  }
  tx.Commit();
  if (session != nullptr) Push(*session, types);
  return true;
}

void ServerCurrency::Push(Session& session, const std::vector<std::uint32_t>& types) {
  pb::MsgCurrencyNumberSync sync;
  for (const std::uint32_t type : types) {
    auto* c = sync.add_currencynumber();
    c->set_type(type);
    c->set_number(Get(session.roleDbid, type));
  }
  session.Send(MSG_CURRENCY_NUMBER_SYNC, sync);
}

void ServerCurrency::PushAll(Session& session) {
  std::vector<std::uint32_t> types;
  for (const auto& [type, amount] : store.List(session.roleDbid)) types.push_back(type);
  // A role that holds none has nothing to be told.
  if (!types.empty()) Push(session, types);
}

ServerCurrency& RegisterCurrencyFeature(ServerContext& ctx) {
  CurrencyStore::AddMigrations(ctx.db);
  ServerCurrency& currency = ctx.Keep<ServerCurrency>(ctx);
  ctx.onEnterWorld.push_back([&currency, &ctx](Session& session) {
    for (const auto& [type, amount] : ctx.options.demoCurrency) {
      if (currency.Get(session.roleDbid, type) < amount) currency.Set(session.roleDbid, type, amount);
    }
    currency.PushAll(session);
  });
  ctx.devCommands.Add("currency", "currency <type> <number>", Needs::InWorld,
                      [&currency](Session& session, const DevCommands::Args& args) {
                        const std::string usage = "currency <type> <number>";
                        const auto type = DevCommands::Number(args, 0, usage);
                        const auto number = DevCommands::Number(args, 1, usage);
                        if (type <= 0 || number < 0) throw DevCommandError(usage);
                        currency.Set(session.roleDbid, static_cast<std::uint32_t>(type), static_cast<std::uint64_t>(number));
                        currency.PushAll(session);
                      });
  return currency;
}
