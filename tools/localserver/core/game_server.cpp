#include "tools/localserver/core/game_server.h"

#include <malloc.h>
#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <deque>
#include <future>
#include <memory>
#include <optional>

#include "engine/log/log.h"
#include "tools/localserver/core/login/login_feature.h"
#include "tools/localserver/core/server/frame_reader.h"

// One accepted socket: reads and cuts frames, writes in order, and keeps its Session in the
// registry from accept to close. Its queued answers are bounded (ctx.options.outboxBytes), and a
// connection that does not verify or leaves a frame unfinished is closed by CloseIfOverdue.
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
        },
        [weak] {
          if (auto self = weak.lock()) self->EndAndCloseSoon();
        });
    acceptedAt = lastFrameAt = server.ctx.clock.Now();
    server.ctx.sessions.Add(session);
    if (listener == Session::Listener::Login) GreetLogin(*session);
    Read();
  }

  // A feature closing a session has usually just told it why: what is queued goes out first.
  void CloseAfterWrites() {
    if (outbox.empty()) return Close();
    closing = true;
  }

  // A replaced session leaves at once. Its socket stays open a moment, so that the client takes
  // in why before the link goes (it closes the link itself on reading it); then it is closed.
  void EndAndCloseSoon() {
    told = true;
    End();
    grace.expires_after(GameServer::TOLD_CLOSE_AFTER);
    grace.async_wait([self = shared_from_this()](const asio::error_code& ec) {
      if (!ec) self->Close();
    });
  }

  void Close() {
    asio::error_code ignored;
    grace.cancel();
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
    // A pending read ends the session when it fails, and the read under way once its frames are
    // handled; without either (reading held back) it ends here.
    if (!reading && !dispatching) End();
  }

  // Once a second: a gateway connection still unverified, a frame left unfinished, or a login
  // connection gone quiet past its bound is closed with a line.
  void CloseIfOverdue(std::uint32_t now) {
    if (ended || !socket.is_open()) return;
    const LocalServerOptions& o = server.ctx.options;
    const bool gate = session->GetListener() == Session::Listener::Gate;
    // A clock set back counts nothing as passed.
    const auto age = [now](std::uint32_t since) { return now > since ? now - since : 0u; };
    const char* why = nullptr;
    std::uint32_t waited = 0;
    if (gate && session->state == Session::State::Connected && age(acceptedAt) >= o.verifySeconds) {
      why = "did not verify";
      waited = age(acceptedAt);
    } else if (!held && partialSince && age(*partialSince) >= o.verifySeconds) {
      why = "left a frame unfinished";
      waited = age(*partialSince);
    } else if (!gate && o.loginIdleSeconds > 0 && age(lastFrameAt) >= o.loginIdleSeconds) {
      why = "sent nothing";
      waited = age(lastFrameAt);
    }
    if (why == nullptr) return;
    ELOG_WARN("localserver: {} connection {} {} in {} s; closed", Session::ListenerName(session->GetListener()),
              session->Id(), why, waited);
    Close();
  }

 private:
  void Read() {
    reading = true;
    socket.async_read_some(asio::buffer(chunk), [self = shared_from_this()](const asio::error_code& ec, std::size_t n) {
      self->reading = false;
      if (ec) {
        self->End();
        return;
      }
      bool whole = false;
      self->dispatching = true;
      const bool ok = self->reader.Feed(std::span(self->chunk.data(), n), [&](MsgTypes type, std::span<const std::uint8_t> frame) {
        whole = true;
        // A session being closed or replaced takes no more requests.
        return !self->closing && !self->ended && self->socket.is_open() &&
               self->server.ctx.handlers.Dispatch(*self->session, type, frame);
      });
      self->dispatching = false;
      self->NoteFeed(whole);
      if (!self->socket.is_open()) {
        self->End();
        return;
      }
      if (self->told) {
        // Read on, taking nothing, to see the client close.
        self->Read();
        return;
      }
      if (self->closing || self->ended) {
        // What is queued goes out, and then the write closes the connection.
        if (self->outbox.empty()) self->Close();
        return;
      }
      if (!ok) {
        if (!self->reader.Error().empty()) ELOG_WARN("localserver: {}; connection closed", self->reader.Error());
        self->Close();
        return;
      }
      self->ReadUnlessHeld();
    });
  }

  // Reading waits while the answers to what was read fill the outbox; Write goes on once it drains.
  void ReadUnlessHeld() {
    if (queued <= server.ctx.options.outboxBytes) {
      Read();
      return;
    }
    held = true;
    // Said once: a slow reader may be held and let go many times.
    if (!saidHeld) {
      saidHeld = true;
      ELOG_WARN("localserver: {} connection {} reads none of its answers ({} bytes queued); its requests wait",
                Session::ListenerName(session->GetListener()), session->Id(), queued);
    }
  }

  void NoteFeed(bool whole) {
    const std::uint32_t now = server.ctx.clock.Now();
    if (whole) lastFrameAt = now;
    if (reader.Buffered() == 0) {
      partialSince.reset();
    } else if (whole || !partialSince) {
      partialSince = now;
    }
  }

  // The connection is over: the session leaves the registry once.
  void End() {
    if (ended) return;
    ended = true;
    server.ctx.RunGuarded("the leave of role " + std::to_string(session->roleDbid), server.ctx.onLeave, *session);
    server.ctx.sessions.Remove(session->Id());
  }

  void Queue(Session::Frame frame) {
    if (ended || !socket.is_open()) return;
    // Pushes keep coming to a connection that reads nothing: past twice the bound it is given up.
    // The write under way fails on the closed socket and ends the session from its own callback,
    // so no caller walking the registry sees it go.
    if (queued + frame->size() > 2 * server.ctx.options.outboxBytes) {
      ELOG_WARN("localserver: {} connection {} reads none of its answers ({} bytes queued); closed",
                Session::ListenerName(session->GetListener()), session->Id(), queued);
      asio::error_code ignored;
      socket.close(ignored);
      return;
    }
    queued += frame->size();
    server.NoteQueued(queued);
    outbox.push_back(std::move(frame));
    if (outbox.size() == 1) Write();
  }

  void Write() {
    asio::async_write(socket, asio::buffer(*outbox.front()), [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
      if (ec) {
        self->Drop();
        self->Close();
        return;
      }
      self->queued -= self->outbox.front()->size();
      self->outbox.pop_front();
      if (!self->outbox.empty()) {
        self->Write();
      } else if (self->closing) {
        self->Close();
        return;
      }
      if (self->held && self->queued <= self->server.ctx.options.outboxBytes / 2) {
        self->held = false;
        self->Read();
      }
    });
  }

  // Frees what was queued (a large outbox is given back to the system).
  void Drop() {
    const bool large = queued > server.ctx.options.outboxBytes / 2;
    std::deque<Session::Frame>().swap(outbox);
    queued = 0;
#ifdef __GLIBC__
    if (large) ::malloc_trim(0);
#endif
  }

  GameServer& server;
  asio::ip::tcp::socket socket;
  std::shared_ptr<Session> session;
  FrameReader reader;
  std::array<std::uint8_t, 4096> chunk{};
  std::deque<Session::Frame> outbox;
  // The bytes in the outbox.
  std::size_t queued = 0;
  // On the server clock: when the connection came, when its last whole frame came, and since when
  // a frame has been begun and not finished.
  std::uint32_t acceptedAt = 0;
  std::uint32_t lastFrameAt = 0;
  std::optional<std::uint32_t> partialSince;
  bool reading = false;
  bool dispatching = false;
  bool held = false;
  bool saidHeld = false;
  bool ended = false;
  bool closing = false;
  // Replaced by another session of the account and told so (EndAndCloseSoon).
  bool told = false;
  asio::steady_timer grace{socket.get_executor()};
};

GameServer::GameServer(ServerContext& ctx_) : ctx(ctx_) {
  ctx.postToIo = [this](std::function<void()> work) {
    asio::post(io, [this, work = std::move(work)] { ctx.Guarded("work handed to the game server", work); });
  };
  ctx.onSecond.push_back([this] { CloseOverdue(); });
}

void GameServer::CloseOverdue() {
  const std::uint32_t now = ctx.clock.Now();
  // Closing ends no session at once while its read is pending, but a held one ends in the call:
  // walk a copy of the live ones.
  std::vector<std::shared_ptr<Connection>> live;
  live.reserve(connections.size());
  std::erase_if(connections, [&](const std::weak_ptr<Connection>& weak) {
    auto c = weak.lock();
    if (!c) return true;
    live.push_back(std::move(c));
    return false;
  });
  for (const auto& c : live) c->CloseIfOverdue(now);
}

void GameServer::NoteQueued(std::size_t bytes) {
  std::size_t peak = peakQueued.load(std::memory_order_relaxed);
  while (bytes > peak && !peakQueued.compare_exchange_weak(peak, bytes, std::memory_order_relaxed)) {
  }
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
    auto connection = std::make_shared<Connection>(*this, std::move(socket));
    // Without the once-a-second work (tests) the list is pruned as it grows.
    if (connections.size() >= pruneAt) {
      std::erase_if(connections, [](const std::weak_ptr<Connection>& weak) { return weak.expired(); });
      pruneAt = std::max<std::size_t>(64, 2 * connections.size());
    }
    connections.push_back(connection);
    connection->Begin(nextSessionId++, listener);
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
