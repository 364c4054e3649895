#pragma once
// The game server on two loopback listeners: the login server and the gateway of the one game
// server. It owns the connections and cuts their frames; what a message does is the business of
// the features (core/<feature>), reached through the handler registry, and the sessions are kept
// in the session registry. All of it runs on one I/O thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

// After a standard header: asio reads the library's configuration macros when first included, and
// every translation unit must see the same choice of aligned allocation.
#include <asio.hpp>

#include "tools/localserver/core/server/server_context.h"

class GameServer {
 public:
  // How long a listener waits after a failed accept (out of descriptors, say) before it tries
  // again, and how often such a failure is logged.
  static constexpr std::chrono::milliseconds ACCEPT_BACKOFF{100};
  static constexpr std::chrono::seconds ACCEPT_LOG_EVERY{1};
  // How long a session replaced by a second login of its account keeps its socket after it was
  // told, so that the client reads why before the link goes.
  static constexpr std::chrono::milliseconds TOLD_CLOSE_AFTER{1000};

  explicit GameServer(ServerContext& ctx);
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
  // Runs the features' once-a-second work now, on the I/O thread, and waits for it (tests move
  // the server clock and call this instead of waiting for the timer).
  void RunSecond();
  // Returns once the I/O thread has run the work queued before the call and the reads that work
  // brought in, or when the timeout passes (any thread other than the I/O thread). Tests that step
  // a manual clock call it every frame, so that a request sent in one frame is answered by the
  // next however loaded the machine is.
  void Settle(std::chrono::milliseconds timeout);
  // Connections accepted so far, and accepts that failed (any thread).
  std::uint32_t LoginConnections() const { return loginConnections; }
  std::uint32_t GateConnections() const { return gateConnections; }
  std::uint32_t AcceptFailures() const { return acceptFailures; }
  // The most bytes of answers one connection has had queued at once since the start (any thread).
  std::size_t PeakQueuedBytes() const { return peakQueued.load(); }
  // The processor time the I/O thread has used so far, in seconds (any thread; 0 when not running).
  double IoCpuSeconds();
  // The sessions connected now, read on the I/O thread (any other thread; empty when not running).
  std::vector<SessionEntry> SessionEntries();

  class Connection;

 private:
  void Accept(asio::ip::tcp::acceptor& acceptor, Session::Listener listener);
  void ScheduleSecond();
  void AcceptFailed(asio::ip::tcp::acceptor& acceptor, Session::Listener listener, const asio::error_code& ec);
  static std::uint16_t Bind(asio::ip::tcp::acceptor& acceptor, std::uint16_t port);
  // Closes the connections past their bounds (once a second, on the I/O thread).
  void CloseOverdue();
  void NoteQueued(std::size_t bytes);

  ServerContext& ctx;
  asio::io_context io;
  asio::ip::tcp::acceptor loginAcceptor{io};
  asio::ip::tcp::acceptor gateAcceptor{io};
  asio::steady_timer loginRetry{io};
  asio::steady_timer gateRetry{io};
  asio::steady_timer secondTimer{io};
  std::uint16_t loginPort = 0;
  std::uint16_t gatePort = 0;
  std::uint32_t nextSessionId = 1;
  // Accept failures are logged at most once per ACCEPT_LOG_EVERY (I/O thread).
  std::chrono::steady_clock::time_point lastAcceptLog{};
  std::uint32_t unloggedAcceptFailures = 0;
  std::atomic<std::uint32_t> loginConnections{0};
  std::atomic<std::uint32_t> gateConnections{0};
  std::atomic<std::uint32_t> acceptFailures{0};
  std::atomic<std::size_t> peakQueued{0};
  // Every connection accepted, for the once-a-second bounds (I/O thread); ended ones are pruned.
  std::vector<std::weak_ptr<Connection>> connections;
  std::size_t pruneAt = 64;
  std::thread thread;
};
