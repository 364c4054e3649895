#pragma once
// TCP client sockets on one I/O thread. Connect, write and receive complete on that thread; the
// received bytes are copied into chunks that the main thread takes under a lock. At most one
// receive is outstanding: the next one starts when the main thread has taken the last queued
// chunk, so a busy peer cannot flood the client faster than it reads.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace engine {

enum class TcpConnectOutcome : std::uint8_t {
  Success,
  Failed,
  Refused,
  NetworkUnreachable,
};

struct TcpSocketOptions {
  int sendBufferSize = 2048;
  int receiveBufferSize = 2048;
  std::size_t receiveChunkSize = 2048;  // bytes asked for by each receive
  bool noDelay = true;                  // Nagle's algorithm off
};

// The thread that runs every completion of the sockets created on it. It must outlive them.
class TcpIoThread {
 public:
  TcpIoThread();
  ~TcpIoThread();
  TcpIoThread(const TcpIoThread&) = delete;
  TcpIoThread& operator=(const TcpIoThread&) = delete;

  // Waits up to `limit` until a socket of this thread has handed over something (a connect
  // outcome, a received chunk, a lost connection) that no earlier wait returned for. For tests
  // and tools without a frame loop; the main loop never waits.
  bool WaitForCompletion(std::chrono::milliseconds limit);

 private:
  friend class TcpSocket;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class TcpSocket {
 public:
  // Both run on the I/O thread, never after Close has returned.
  using ConnectCallback = std::function<void(TcpConnectOutcome)>;
  using LostCallback = std::function<void()>;

  explicit TcpSocket(TcpIoThread& io, TcpSocketOptions options = {});
  ~TcpSocket();  // closes
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  // Starts connecting to a numeric IPv4 address (host names are not looked up). False, with
  // nothing started and no callback, when `ip` is not an IPv4 address or the socket was used
  // before. `onLost` reports a receive that failed or found the stream closed by the peer.
  bool Connect(const std::string& ip, std::uint16_t port, ConnectCallback onConnect, LostCallback onLost);

  // Queues bytes for writing; writes reach the wire whole and in the order of the calls. Dropped
  // when the socket is not connected. A failed write shuts the socket down (IsConnected turns
  // false).
  void Write(std::vector<std::uint8_t> data);

  // The oldest received chunk, or nothing. Taking the last queued chunk starts the next receive.
  std::optional<std::vector<std::uint8_t>> TakeReceived();

  bool IsConnected() const;
  // Stops every operation and drops queued chunks; no callback runs once this returns.
  void Close();

  // How a failed connect is reported.
  static TcpConnectOutcome ClassifyConnectError(const std::error_code& error);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace engine
