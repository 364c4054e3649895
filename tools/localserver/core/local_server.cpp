#include "tools/localserver/core/local_server.h"

LocalServer::LocalServer(LocalServerOptions options_)
    : options(std::move(options_)),
      store(options.dataFolder / "localserver.db"),
      game(options, store),
      backend(options, store, {[this] { return game.LoginPort(); }, [this] { return game.GatePort(); }}) {}

LocalServer::~LocalServer() { Stop(); }

void LocalServer::Start() {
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
