/*
 * Applies changes to role balances through the currency store and tells clients the result. Change
 * and Set each open a transaction, let the store check the range, write the log row beside the
 * amount and commit. Pushes and spend hooks wait in AfterCommit, so a caller that rolls back sends
 * nothing. Pushes read the amounts afresh from the store, as nothing is cached here.
 */
#include "tools/localserver/core/store/currency_feature.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "proto/currency.pb.h"
#include "proto/msg_types.h"

std::uint64_t ServerCurrency::Get(std::uint64_t role, std::uint32_t type) { return store.Amount(role, type); }

// Pushes nothing and runs no onSpent hook, even when it lowers the amount, so callers push
// themselves.
void ServerCurrency::Set(std::uint64_t role, std::uint32_t type, std::uint64_t number, std::string_view reason) {
  ServerDb::Transaction tx(ctx.db);
  const std::uint64_t held = store.Amount(role, type);
  // Setting the amount held still makes its row, so the next push names the currency.
  const bool done = number >= held ? store.Add(role, type, number - held) : store.Take(role, type, held - number);
  // A number past 63 bits ends here with the amount and the log unchanged.
  if (!done) return;
  // Holding 10, a set to 4 takes 6 and logs -6; a set to 25 adds 15 and logs 15.
  const std::int64_t delta =
      number >= held ? static_cast<std::int64_t>(number - held) : -static_cast<std::int64_t>(held - number);
  if (delta != 0) store.Log(role, type, delta, reason, ctx.clock.Now());
  tx.Commit();
}

// Entries apply in list order: with 10 held, +5 then -12 passes and leaves 3, while -12 first is
// refused.
bool ServerCurrency::Change(std::uint64_t role, const Changes& changes, std::string_view reason, Session* session) {
  ServerDb::Transaction tx(ctx.db);
  std::vector<std::uint32_t> types;
  std::vector<std::uint32_t> spent;
  for (const auto& [type, delta] : changes) {
    // Negating as unsigned also works for the lowest int64, whose positive does not fit the signed
    // type.
    const std::uint64_t size = delta < 0 ? 0u - static_cast<std::uint64_t>(delta) : static_cast<std::uint64_t>(delta);
    if (!(delta < 0 ? store.Take(role, type, size) : store.Add(role, type, size))) {
      ELOG_WARN("localserver: {} refused for role {}: currency {} holds {}, change {}", reason, role, type,
                store.Amount(role, type), delta);
      // Leaving without Commit undoes the entries already applied and their log rows.
      return false;
    }
    if (delta != 0) store.Log(role, type, delta, reason, ctx.clock.Now());
    // A type listed twice is pushed once, with its final amount.
    if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    if (delta < 0 && std::find(spent.begin(), spent.end(), type) == spent.end()) spent.push_back(type);
  }
  tx.Commit();
  if (!spent.empty() && !onSpent.empty()) {
    ctx.db.AfterCommit([this, role, spent] {
      for (const std::uint32_t type : spent) {
        for (const auto& hook : onSpent) hook(role, type);
      }
    });
  }
  if (session != nullptr) ctx.db.AfterCommit([this, session, types] { Push(*session, types); });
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
      // Only tops up: a role holding more keeps it.
      if (currency.Get(session.roleDbid, type) < amount) currency.Set(session.roleDbid, type, amount, "demo kit");
    }
    currency.PushAll(session);
  });
  ctx.devCommands.Add("currency", "currency <type> <number>", Needs::InWorld,
                      [&currency](Session& session, const DevCommands::Args& args) {
                        const std::string usage = "currency <type> <number>";
                        const auto type = DevCommands::Number(args, 0, usage);
                        const auto number = DevCommands::Number(args, 1, usage);
                        if (type <= 0 || number < 0) throw DevCommandError(usage);
                        currency.Set(session.roleDbid, static_cast<std::uint32_t>(type), static_cast<std::uint64_t>(number),
                                     "developer");
                        currency.PushAll(session);
                      });
  return currency;
}
