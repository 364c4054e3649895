#pragma once
// The game server on two loopback listeners: the login server (greeting, token check, platform
// and password logins) and the gateway of the one game server (verification, reconnection, role
// naming, entering the world, heartbeat with server time). All of it runs on one I/O thread.
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

// After a standard header: asio reads the library's configuration macros when first included, and
// every translation unit must see the same choice of aligned allocation.
#include <asio.hpp>

#include "tools/localserver/core/account_store.h"
#include "tools/localserver/core/local_server_options.h"

class GameServer {
 public:
  static constexpr std::size_t ROLE_NAME_MAX_BYTES = 24;

  GameServer(const LocalServerOptions& options, AccountStore& store);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Binds both listeners on 127.0.0.1 and starts the I/O thread; throws std::system_error when a
  // port cannot be bound.
  void Start();
  void Stop();
  std::uint16_t LoginPort() const { return loginPort; }
  std::uint16_t GatePort() const { return gatePort; }

  // Closes every gateway connection, as a lost link would (asynchronous).
  void DropGateConnections();
  // Connections accepted so far (any thread).
  std::uint32_t LoginConnections() const { return loginConnections; }
  std::uint32_t GateConnections() const { return gateConnections; }

  class Session;
  enum class Kind { Login, Gate };

 private:
  void Accept(asio::ip::tcp::acceptor& acceptor, Kind kind);
  static std::uint16_t Bind(asio::ip::tcp::acceptor& acceptor, std::uint16_t port);

  const LocalServerOptions& options;
  AccountStore& store;
  asio::io_context io;
  asio::ip::tcp::acceptor loginAcceptor{io};
  asio::ip::tcp::acceptor gateAcceptor{io};
  std::uint16_t loginPort = 0;
  std::uint16_t gatePort = 0;
  // Touched on the I/O thread only.
  std::vector<std::weak_ptr<Session>> sessions;
  std::uint32_t nextObjectId = 1000;
  std::atomic<std::uint32_t> loginConnections{0};
  std::atomic<std::uint32_t> gateConnections{0};
  std::thread thread;
};
