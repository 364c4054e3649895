/*
 * Runs IPv4 TCP client sockets on a single Asio I/O thread, while callers on other threads post
 * work to it and collect results. Connect and Write post to that thread, which alone touches the
 * Asio socket and the write queue; received chunks come back through a locked queue that
 * TakeReceived empties. Reading is driven by demand: after a chunk is queued, the next read starts
 * only once the caller has taken it. Connect and loss callbacks run on the I/O thread, and Close
 * fences them off. A TcpIoThread must outlive its sockets, because their state refers to its Impl
 * and Close posts to it.
 */
#include "engine/net/tcp_socket.h"

#include <asio.hpp>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/log/log.h"

namespace engine {

struct TcpIoThread::Impl {
  asio::io_context io;
  // Keeps run() from returning while no socket has work pending.
  asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
  std::thread thread;

  std::mutex mutex;
  std::condition_variable signal;
  // Counts events handed over, while seen holds the count at the last wait. With three events
  // before one wait, 3 differs from 0, so the wait returns at once and sets seen to 3; the next
  // wait then needs a fourth event.
  std::uint64_t handedOver = 0;
  std::uint64_t seen = 0;

  void Notify() {
    {
      std::lock_guard lock(mutex);
      ++handedOver;
    }
    signal.notify_all();
  }
};

TcpIoThread::TcpIoThread() : impl_(std::make_unique<Impl>()) {
  impl_->thread = std::thread([impl = impl_.get()] {
    for (;;) {
      try {
        // After an exception run() may simply be called again; a normal return means the context
        // was stopped, which ends the thread.
        impl->io.run();
        return;
      } catch (const std::exception& e) {
        // A completion must never take the I/O thread down with it.
        ELOG_ERROR("tcp I/O thread: completion failed: {}", e.what());
      }
    }
  });
}

TcpIoThread::~TcpIoThread() {
  impl_->work.reset();
  // Dropping the work guard alone would leave run() waiting on open reads, so stop() abandons
  // whatever is outstanding. The join must come before Impl is destroyed, since the thread uses
  // it.
  impl_->io.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

bool TcpIoThread::WaitForCompletion(std::chrono::milliseconds limit) {
  std::unique_lock lock(impl_->mutex);
  const bool got = impl_->signal.wait_for(lock, limit, [this] { return impl_->handedOver != impl_->seen; });
  impl_->seen = impl_->handedOver;
  return got;
}

// Shared between the TcpSocket and its pending handlers, which hold a shared_ptr to it, so a
// handler that finishes after the TcpSocket is gone still finds valid memory and sees closed set.
// A chunk size of 0 is raised to 1, because a read into an empty buffer completes at once with 0
// bytes and OnReceived would restart it endlessly.
struct TcpSocket::State : std::enable_shared_from_this<TcpSocket::State> {
  State(TcpIoThread::Impl& ioImpl, TcpSocketOptions opts)
      : io(ioImpl), socket(ioImpl.io), options(opts), readBuffer(opts.receiveChunkSize == 0 ? 1 : opts.receiveChunkSize) {}

  TcpIoThread::Impl& io;
  asio::ip::tcp::socket socket;  // I/O thread only
  TcpSocketOptions options;
  std::atomic<bool> used{false};
  std::atomic<bool> connected{false};
  std::atomic<bool> closed{false};

  std::mutex callbackMutex;
  ConnectCallback onConnect;
  LostCallback onLost;

  std::mutex receiveMutex;
  std::deque<std::vector<std::uint8_t>> received;
  std::vector<std::uint8_t> readBuffer;  // I/O thread only

  std::deque<std::vector<std::uint8_t>> writeQueue;  // I/O thread only
  bool writing = false;
  bool down = false;  // I/O thread only: the link broke and was reported or shut down once

  // The callback runs with callbackMutex held, which is how Close waits for it; a callback must
  // therefore not close or destroy its own socket. Notify comes after the call, so a woken waiter
  // sees the callback's effects.
  void ReportConnect(TcpConnectOutcome outcome) {
    {
      std::lock_guard lock(callbackMutex);
      if (closed || !onConnect) return;
      onConnect(outcome);
    }
    io.Notify();
  }

  void ReportLost() {
    {
      std::lock_guard lock(callbackMutex);
      if (closed || !onLost) return;
      onLost();
    }
    io.Notify();
  }

  void ShutDown() {
    connected = false;
    std::error_code ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
  }

  // Options are set between open and connect because the receive buffer size has to be known when
  // TCP negotiates its window. A failure here reaches the caller through the callback, as Connect
  // has already returned true.
  void StartConnect(asio::ip::tcp::endpoint endpoint) {
    std::error_code ec;
    socket.open(asio::ip::tcp::v4(), ec);
    if (!ec) socket.set_option(asio::ip::tcp::no_delay(options.noDelay), ec);
    if (!ec) socket.set_option(asio::socket_base::send_buffer_size(options.sendBufferSize), ec);
    if (!ec) socket.set_option(asio::socket_base::receive_buffer_size(options.receiveBufferSize), ec);
    if (ec) {
      ELOG_ERROR("tcp socket: cannot open a socket: {}", ec.message());
      ReportConnect(TcpConnectOutcome::Failed);
      return;
    }
    socket.async_connect(endpoint, [self = shared_from_this()](const std::error_code& error) {
      if (self->closed) return;
      if (error) {
        std::error_code ignored;
        self->socket.close(ignored);
        self->ReportConnect(ClassifyConnectError(error));
        return;
      }
      // Set before the report so that the callback can already Write. Reading starts after it, so
      // no data is queued before the connect callback has returned.
      self->connected = true;
      self->ReportConnect(TcpConnectOutcome::Success);
      self->StartReceive();
    });
  }

  void StartReceive() {
    if (closed || !connected) return;
    socket.async_read_some(asio::buffer(readBuffer), [self = shared_from_this()](const std::error_code& error, std::size_t n) {
      self->OnReceived(error, n);
    });
  }

  void OnReceived(const std::error_code& error, std::size_t n) {
    if (closed) return;
    if (n > 0) {
      {
        std::lock_guard lock(receiveMutex);
        // Tested again under the lock: Close sets closed before it clears the queue under the same
        // mutex, so no chunk can slip in after the clear.
        if (closed) return;
        received.emplace_back(readBuffer.begin(), readBuffer.begin() + static_cast<std::ptrdiff_t>(n));
      }
      io.Notify();
    }
    if (error) {
      // The peer closed the stream or the link broke: an end of stream is a loss too, so nothing
      // spins on it. Reported before IsConnected turns false, so a reader that sees the socket
      // down also sees the report.
      if (!down) {
        down = true;
        ReportLost();
        ShutDown();
      }
      return;
    }
    // A chunk with data does not start another read; TakeReceived does so when it empties the
    // queue. At most one chunk thus waits unread, and a slow reader holds the peer back through
    // TCP flow control.
    if (n == 0) StartReceive();
  }

  // One async_write runs at a time, since overlapping ones could interleave their bytes. The front
  // buffer must stay in place until its handler pops it; appending to a deque does not move
  // existing elements, so Write may queue more meanwhile.
  void StartWrite() {
    if (writing || writeQueue.empty()) return;
    writing = true;
    asio::async_write(socket, asio::buffer(writeQueue.front()),
                      [self = shared_from_this()](const std::error_code& error, std::size_t) {
                        self->writing = false;
                        // Close may already have emptied the queue, so this must come before the
                        // pop.
                        if (self->closed) return;
                        self->writeQueue.pop_front();
                        if (error) {
                          ELOG_WARN("tcp socket: write failed: {}", error.message());
                          self->writeQueue.clear();
                          if (!self->down) {
                            self->down = true;
                            self->ShutDown();
                          }
                          return;
                        }
                        self->StartWrite();
                      });
  }
};

TcpSocket::TcpSocket(TcpIoThread& io, TcpSocketOptions options)
    : state_(std::make_shared<State>(*io.impl_, options)) {}

TcpSocket::~TcpSocket() { Close(); }

// Takes a numeric IPv4 address only. A malformed one returns false without using up the socket;
// otherwise a socket gets a single attempt, and a second call returns false. True means only that
// the attempt was posted.
bool TcpSocket::Connect(const std::string& ip, std::uint16_t port, ConnectCallback onConnect, LostCallback onLost) {
  std::error_code ec;
  const asio::ip::address_v4 address = asio::ip::make_address_v4(ip, ec);
  if (ec) return false;
  if (state_->used.exchange(true) || state_->closed) return false;
  {
    std::lock_guard lock(state_->callbackMutex);
    state_->onConnect = std::move(onConnect);
    state_->onLost = std::move(onLost);
  }
  asio::post(state_->io.io, [self = state_, endpoint = asio::ip::tcp::endpoint(address, port)] {
    if (!self->closed) self->StartConnect(endpoint);
  });
  return true;
}

void TcpSocket::Write(std::vector<std::uint8_t> data) {
  if (!IsConnected() || data.empty()) return;
  asio::post(state_->io.io, [self = state_, data = std::move(data)]() mutable {
    // The link may have dropped since the caller's check, in which case the data is discarded
    // silently.
    if (self->closed || !self->connected) return;
    self->writeQueue.push_back(std::move(data));
    self->StartWrite();
  });
}

std::optional<std::vector<std::uint8_t>> TcpSocket::TakeReceived() {
  std::optional<std::vector<std::uint8_t>> chunk;
  bool drained = false;
  {
    std::lock_guard lock(state_->receiveMutex);
    if (state_->received.empty()) return std::nullopt;
    chunk = std::move(state_->received.front());
    state_->received.pop_front();
    drained = state_->received.empty();
  }
  // Posted because only the I/O thread may touch the socket; StartReceive checks the connection
  // again there.
  if (drained && IsConnected()) {
    asio::post(state_->io.io, [self = state_] { self->StartReceive(); });
  }
  return chunk;
}

bool TcpSocket::IsConnected() const { return state_->connected && !state_->closed; }

void TcpSocket::Close() {
  // The first caller does the work and later calls, including the destructor's, return here.
  // Setting the flag first makes handlers already under way turn back before the callbacks and
  // queue are cleared.
  if (state_->closed.exchange(true)) return;
  state_->connected = false;
  {
    // Waits for a callback in progress; none starts afterwards.
    std::lock_guard lock(state_->callbackMutex);
    state_->onConnect = nullptr;
    state_->onLost = nullptr;
  }
  {
    std::lock_guard lock(state_->receiveMutex);
    state_->received.clear();
  }
  asio::post(state_->io.io, [self = state_] {
    std::error_code ignored;
    self->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    self->socket.close(ignored);
    self->writeQueue.clear();
  });
}

// Only these two errors are told apart; others, a timed-out attempt among them, become Failed.
TcpConnectOutcome TcpSocket::ClassifyConnectError(const std::error_code& error) {
  if (error == asio::error::connection_refused) return TcpConnectOutcome::Refused;
  if (error == asio::error::network_unreachable) return TcpConnectOutcome::NetworkUnreachable;
  return TcpConnectOutcome::Failed;
}

}  // namespace engine
