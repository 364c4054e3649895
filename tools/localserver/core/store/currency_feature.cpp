#include "tools/localserver/core/store/currency_feature.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/log/log.h"
#include "proto/currency.pb.h"
#include "proto/msg_types.h"

using Stmt = ServerDb::Stmt;

void ServerCurrency::AddMigrations(ServerDb& db) {
  db.AddMigration("currency", 1,
                  "CREATE TABLE IF NOT EXISTS currencies ("
                  " role INTEGER NOT NULL, type INTEGER NOT NULL, number INTEGER NOT NULL,"
                  " PRIMARY KEY (role, type));");
}

std::uint64_t ServerCurrency::Get(std::uint64_t role, std::uint32_t type) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT number FROM currencies WHERE role = ? AND type = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(type));
  return s.Step() ? static_cast<std::uint64_t>(s.Int(0)) : 0u;
}

void ServerCurrency::Set(std::uint64_t role, std::uint32_t type, std::uint64_t number) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "INSERT OR REPLACE INTO currencies (role, type, number) VALUES (?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(type)).Bind(3, static_cast<std::int64_t>(number));
  s.Run();
}

bool ServerCurrency::Change(std::uint64_t role, const std::vector<std::pair<std::uint32_t, std::int64_t>>& changes,
                            Session* session) {
  // Amounts stay within what SQLite's signed integers hold.
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  ServerDb::Transaction tx(ctx.db);
  std::vector<std::uint32_t> types;
  for (const auto& [type, delta] : changes) {
    const std::uint64_t held = Get(role, type);
    const std::uint64_t size = delta < 0 ? 0u - static_cast<std::uint64_t>(delta) : static_cast<std::uint64_t>(delta);
    if (delta < 0 && size > held) {
      ELOG_WARN("localserver: currency {} of role {} refused: {} held, {} asked", type, role, held, size);
      return false;
    }
    Set(role, type, delta < 0 ? held - size : std::min(kMax, held + std::min(size, kMax)));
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
  {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "SELECT type FROM currencies WHERE role = ? ORDER BY type");
    s.Bind(1, static_cast<std::int64_t>(session.roleDbid));
    while (s.Step()) types.push_back(static_cast<std::uint32_t>(s.Int(0)));
  }
  Push(session, types);
}

ServerCurrency& RegisterCurrencyFeature(ServerContext& ctx) {
  ServerCurrency::AddMigrations(ctx.db);
  ServerCurrency& currency = ctx.Keep<ServerCurrency>(ctx);
  ctx.onEnterWorld.push_back([&currency](Session& session) { currency.PushAll(session); });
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
