#include "tools/localserver/core/game_server.h"

#include <pthread.h>
#include <time.h>

#include <array>
#include <deque>
#include <future>
#include <memory>

#include "engine/log/log.h"
#include "tools/localserver/core/login/login_feature.h"
#include "tools/localserver/core/server/frame_reader.h"

// One accepted socket: reads and cuts frames, writes in order, and keeps its Session in the
// registry from accept to close.
class GameServer::Connection : public std::enable_shared_from_this<GameServer::Connection> {
 public:
  Connection(GameServer& server_, asio::ip::tcp::socket socket_) : server(server_), socket(std::move(socket_)) {}

  void Begin(std::uint32_t id, Session::Listener listener) {
    std::weak_ptr<Connection> weak = weak_from_this();
    session = std::make_shared<Session>(
        id, listener,
        [weak](Session::Frame frame) {
          if (auto self = weak.lock()) self->Queue(std::move(frame));
        },
        [weak] {
          if (auto self = weak.lock()) self->CloseAfterWrites();
        });
    server.ctx.sessions.Add(session);
    if (listener == Session::Listener::Login) GreetLogin(*session);
    Read();
  }

  // A feature closing a session has usually just told it why: what is queued goes out first.
  void CloseAfterWrites() {
    if (outbox.empty()) return Close();
    closing = true;
  }

  void Close() {
    asio::error_code ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
  }

 private:
  void Read() {
    socket.async_read_some(asio::buffer(chunk), [self = shared_from_this()](const asio::error_code& ec, std::size_t n) {
      if (ec) {
        self->End();
        return;
      }
      const bool ok = self->reader.Feed(std::span(self->chunk.data(), n), [&](MsgTypes type, std::span<const std::uint8_t> frame) {
        return self->server.ctx.handlers.Dispatch(*self->session, type, frame);
      });
      if (ok) {
        self->Read();
        return;
      }
      if (!self->reader.Error().empty()) ELOG_WARN("localserver: {}; connection closed", self->reader.Error());
      self->Close();
      self->End();
    });
  }

  // The connection is over: the session leaves the registry once.
  void End() {
    if (ended) return;
    ended = true;
    server.ctx.RunGuarded("the leave of role " + std::to_string(session->roleDbid), server.ctx.onLeave, *session);
    server.ctx.sessions.Remove(session->Id());
  }

  void Queue(Session::Frame frame) {
    if (ended) return;
    outbox.push_back(std::move(frame));
    if (outbox.size() == 1) Write();
  }

  void Write() {
    asio::async_write(socket, asio::buffer(*outbox.front()), [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
      if (ec) {
        self->outbox.clear();
        self->Close();
        return;
      }
      self->outbox.pop_front();
      if (!self->outbox.empty()) {
        self->Write();
      } else if (self->closing) {
        self->Close();
      }
    });
  }

  GameServer& server;
  asio::ip::tcp::socket socket;
  std::shared_ptr<Session> session;
  FrameReader reader;
  std::array<std::uint8_t, 4096> chunk{};
  std::deque<Session::Frame> outbox;
  bool ended = false;
  bool closing = false;
};

GameServer::GameServer(ServerContext& ctx_) : ctx(ctx_) {
  ctx.postToIo = [this](std::function<void()> work) {
    asio::post(io, [this, work = std::move(work)] { ctx.Guarded("work handed to the game server", work); });
  };
}

GameServer::~GameServer() { Stop(); }

std::uint16_t GameServer::Bind(asio::ip::tcp::acceptor& acceptor, std::uint16_t port) {
  const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(LocalServerOptions::LOOPBACK), port);
  try {
    acceptor.open(endpoint.protocol());
    acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen();
  } catch (const asio::system_error& e) {
    throw std::runtime_error(std::string("cannot listen on ") + LocalServerOptions::LOOPBACK + ":" +
                             std::to_string(port) + ": " + e.what());
  }
  return acceptor.local_endpoint().port();
}

void GameServer::Start() {
  loginPort = Bind(loginAcceptor, ctx.options.loginPort);
  gatePort = Bind(gateAcceptor, ctx.options.gatePort);
  Accept(loginAcceptor, Session::Listener::Login);
  Accept(gateAcceptor, Session::Listener::Gate);
  if (ctx.options.secondTimer) ScheduleSecond();
  thread = std::thread([this] {
    // Whatever escapes a completion handler is logged and the loop goes on: one failure must not
    // drop every player.
    for (;;) {
      try {
        io.run();
        return;
      } catch (const std::exception& e) {
        ctx.db.ReportFailure("the game server's I/O", e);
      }
    }
  });
  ELOG_INFO("localserver: login server on {}:{}, gateway on {}:{}", LocalServerOptions::LOOPBACK, loginPort,
            LocalServerOptions::LOOPBACK, gatePort);
}

void GameServer::Accept(asio::ip::tcp::acceptor& acceptor, Session::Listener listener) {
  acceptor.async_accept([this, &acceptor, listener](const asio::error_code& ec, asio::ip::tcp::socket socket) {
    if (!acceptor.is_open()) return;
    if (ec) {
      AcceptFailed(acceptor, listener, ec);
      return;
    }
    ++(listener == Session::Listener::Login ? loginConnections : gateConnections);
    ELOG_INFO("localserver: {} connection accepted", Session::ListenerName(listener));
    std::make_shared<Connection>(*this, std::move(socket))->Begin(nextSessionId++, listener);
    Accept(acceptor, listener);
  });
}

// A failed accept (out of descriptors) fails again at once while the connection waits in the
// backlog: wait a little before the next try, and say it once a second, not once a try.
void GameServer::AcceptFailed(asio::ip::tcp::acceptor& acceptor, Session::Listener listener, const asio::error_code& ec) {
  ++acceptFailures;
  ++unloggedAcceptFailures;
  const auto now = std::chrono::steady_clock::now();
  if (lastAcceptLog == std::chrono::steady_clock::time_point{} || now - lastAcceptLog >= ACCEPT_LOG_EVERY) {
    ELOG_WARN("localserver: {} on port {} cannot accept: {} ({} failed since the last report); retrying",
              Session::ListenerName(listener), acceptor.local_endpoint().port(), ec.message(), unloggedAcceptFailures);
    lastAcceptLog = now;
    unloggedAcceptFailures = 0;
  }
  asio::steady_timer& retry = listener == Session::Listener::Login ? loginRetry : gateRetry;
  retry.expires_after(ACCEPT_BACKOFF);
  retry.async_wait([this, &acceptor, listener](const asio::error_code& waited) {
    if (!waited && acceptor.is_open()) Accept(acceptor, listener);
  });
}

void GameServer::ScheduleSecond() {
  secondTimer.expires_after(std::chrono::seconds(1));
  secondTimer.async_wait([this](const asio::error_code& ec) {
    if (ec || !gateAcceptor.is_open()) return;
    ctx.RunGuarded("the second's work", ctx.onSecond);
    ScheduleSecond();
  });
}

void GameServer::RunSecond() {
  if (!thread.joinable()) return;
  std::promise<void> done;
  auto future = done.get_future();
  asio::post(io, [this, &done] {
    ctx.RunGuarded("the second's work", ctx.onSecond);
    done.set_value();
  });
  future.get();
}

void GameServer::Settle(std::chrono::milliseconds timeout) {
  if (!thread.joinable()) return;
  // Twice: a read that completes while the first marker waits is queued behind it, and runs
  // before the second.
  for (int round = 0; round < 2; ++round) {
    auto done = std::make_shared<std::promise<void>>();
    auto future = done->get_future();
    asio::post(io, [done] { done->set_value(); });
    if (future.wait_for(timeout) != std::future_status::ready) return;
  }
}

void GameServer::DropGateConnections() {
  asio::post(io, [this] {
    ctx.sessions.CloseAll(Session::Listener::Gate);
    ELOG_INFO("localserver: gateway connections dropped");
  });
}

double GameServer::IoCpuSeconds() {
  if (!thread.joinable()) return 0.0;
  clockid_t clock{};
  timespec used{};
  if (pthread_getcpuclockid(thread.native_handle(), &clock) != 0 || clock_gettime(clock, &used) != 0) return 0.0;
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

std::vector<SessionEntry> GameServer::SessionEntries() {
  if (!thread.joinable()) return {};
  std::promise<std::vector<SessionEntry>> entries;
  auto future = entries.get_future();
  asio::post(io, [this, &entries] { entries.set_value(ctx.sessions.Entries()); });
  return future.get();
}

void GameServer::Stop() {
  if (!thread.joinable()) return;
  asio::post(io, [this] {
    asio::error_code ignored;
    loginAcceptor.close(ignored);
    gateAcceptor.close(ignored);
    loginRetry.cancel();
    gateRetry.cancel();
    secondTimer.cancel();
    ctx.sessions.CloseAll();
  });
  // With the listeners and connections closed the I/O thread runs out of work and ends.
  thread.join();
}
