#pragma once
// The whole local server in one object: the database and what the features build on, the game
// server and the backend. Tests start it in-process on free ports; the localserver executable
// runs it until stopped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/localserver/core/backend_service.h"
#include "tools/localserver/core/game_server.h"
#include "tools/localserver/core/local_server_options.h"
#include "tools/localserver/core/server/data_folder_lock.h"
#include "tools/localserver/core/server/server_context.h"

class LocalServer {
 public:
  // Checks the options, opens and migrates the database and registers every feature; throws
  // (naming the option or the file) when the server cannot run with them.
  // `extra` registers more after the features (a test's probe handlers and commands).
  using Extra = std::function<void(ServerContext&)>;
  explicit LocalServer(LocalServerOptions options, const Extra& extra = {});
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
  ServerDb& Db() { return db; }
  AccountStore& Accounts() { return accounts; }
  RoleStore& Roles() { return roles; }
  RoleRandom& Random() { return random; }
  ServerClock& Clock() { return clock; }
  GameServer& Game() { return game; }
  ServerContext& Context() { return ctx; }

 private:
  static const LocalServerOptions& Checked(const LocalServerOptions& options);

  LocalServerOptions options;
  // Taken before the database opens: a second server on the folder stops here.
  DataFolderLock folderLock;
  ServerDb db;
  ServerClock clock;
  RoleRandom random;
  ServerTables tables;
  SessionRegistry sessions;
  HandlerRegistry handlers;
  DevCommands devCommands;
  AccountStore accounts;
  RoleStore roles;
  ServerContext ctx;
  GameServer game;
  BackendService backend;
};
