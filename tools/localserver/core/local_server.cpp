#include "tools/localserver/core/local_server.h"

#include <fmt/format.h>

#include "core/services/language_mgr.h"
#include "core/util/aes.h"
#include "tools/localserver/core/features.h"

namespace {

// The server's own developer commands: the clock.
void AddServerCommands(ServerContext& ctx) {
  ctx.devCommands.Add("clock", "clock +seconds | -seconds | 0", Needs::Nothing,
                      [&ctx](Session&, const DevCommands::Args& args) {
                        const std::int64_t seconds = DevCommands::Number(args, 0, "clock +seconds | -seconds | 0");
                        if (seconds == 0) {
                          ctx.clock.ResetOffset();
                        } else {
                          ctx.clock.Shift(seconds);
                        }
                        ELOG_INFO("localserver: the server clock is {} s off the machine's", ctx.clock.Offset());
                      });
}

}  // namespace

const LocalServerOptions& LocalServer::Checked(const LocalServerOptions& options) {
  // Every backend answer is sealed with this pair: refuse to start rather than refuse every request.
  try {
    (void)AES::Encrypt("", options.aesKey, options.aesIv);
  } catch (const CipherError& e) {
    throw std::runtime_error(fmt::format("the backend cipher pair ({}, {}) cannot be used: {}",
                                         LumoHttpMgr::AES_KEY_SETTING, LumoHttpMgr::AES_IV_SETTING, e.what()));
  }
  // The texts the server reads from the tables (a scene pet's line) are in the language the backend
  // hands the clients (no language of its own: the clients' default, English), before any table loads.
  LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_English);
  return options;
}

LocalServer::LocalServer(LocalServerOptions options_, const Extra& extra)
    : options(Checked(options_)),
      folderLock(options.dataFolder),
      db(options.dataFolder / "localserver.db"),
      clock(options.clockSource ? options.clockSource : ServerClock::Source(UnixNow)),
      random(db, options.seed),
      tables(options.contentFolder / "tables"),
      devCommands(options.developer, options.developerToken),
      accounts(db),
      roles(db),
      ctx{options, db, clock, random, tables, sessions, handlers, devCommands, accounts, roles},
      game(ctx),
      backend(options, accounts, roles, clock, {[this] { return game.LoginPort(); }, [this] { return game.GatePort(); }}) {
  tables.CheckFiles();
  RoleRandom::AddMigrations(db);
  devCommands.Install(handlers);
  AddServerCommands(ctx);
  RegisterFeatures(ctx);
  if (extra) extra(ctx);
  // Every table a feature declared loads now, so a missing or damaged one stops the start rather
  // than the first player who needs it; the loaded tables serve the run.
  tables.CheckDeclared();
  db.Migrate();
}

LocalServer::~LocalServer() { Stop(); }

void LocalServer::Start() {
  backend.AddRoutes(ctx.web);
  game.Start();
  try {
    backend.Start();
  } catch (...) {
    game.Stop();
    throw;
  }
}

void LocalServer::Stop() {
  backend.Stop();
  game.Stop();
}
