#pragma once
// The whole local server in one object: the account store, the game server and the backend.
// Tests start it in-process on free ports; the localserver executable runs it until stopped.
#include <memory>
#include <string>

#include "tools/localserver/core/account_store.h"
#include "tools/localserver/core/backend_service.h"
#include "tools/localserver/core/game_server.h"
#include "tools/localserver/core/local_server_options.h"

class LocalServer {
 public:
  // Opens the store; throws AccountStoreError when the data folder cannot hold it.
  explicit LocalServer(LocalServerOptions options);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Starts the game server, then the backend; throws when a port cannot be bound (nothing stays
  // running then).
  void Start();
  void Stop();

  std::string BackendUrl() const { return backend.BaseUrl(); }
  std::uint16_t HttpPort() const { return backend.Port(); }
  std::uint16_t LoginPort() const { return game.LoginPort(); }
  std::uint16_t GatePort() const { return game.GatePort(); }
  const LocalServerOptions& Options() const { return options; }
  AccountStore& Store() { return store; }
  GameServer& Game() { return game; }

 private:
  LocalServerOptions options;
  AccountStore store;
  GameServer game;
  BackendService backend;
};
