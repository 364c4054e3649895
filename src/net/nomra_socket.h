#pragma once
// The game-server socket layer: one connection at a time, frames queued on the main thread and
// written in order by the tick, received chunks taken by the main thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "engine/net/tcp_socket.h"

enum eSocketState : std::int32_t {
  eSS_Success = 0,
  eSS_Fail = 1,
  eSS_Refused = 2,
  eSS_NetworkUnreachable = 3,
};

class NomraSocket {
 public:
  static constexpr std::int32_t cacheSize = 2048;

  NomraSocket();
  ~NomraSocket();
  NomraSocket(const NomraSocket&) = delete;
  NomraSocket& operator=(const NomraSocket&) = delete;

  // Connect outcomes, and eSS_Refused for a connection lost while receiving. Raised on the I/O
  // thread: subscribe before the first Connect.
  Event<eSocketState> OnSocketConnectAction;
  // The tick found the connection closed (main thread). A loss already reported through
  // OnSocketConnectAction is not raised again.
  Event<> OnDisconnectAction;

  // Does nothing while a connect is under way or when IP is not a numeric IPv4 address (host
  // names are not looked up). Otherwise drops the current socket and its queues and starts over.
  void Connect(const std::string& IP, std::int32_t Port);
  // Closes and forgets the socket; nothing is raised.
  void Close();
  // Closes the socket and keeps it, so the next Run finds it closed and raises the disconnect.
  void CloseTest();
  // Queues a frame when connected; otherwise drops it.
  void Send(std::vector<std::uint8_t> data);
  // The oldest received chunk, or nothing.
  std::optional<std::vector<std::uint8_t>> GetReceiveData();
  // Per-frame step: finds a lost connection, else writes the queued frames in order.
  void Run();

  bool IsConnected() const;
  bool IsConnecting() const {
    HOTFIX_RET(NomraSocket, IsConnecting);
    return isConnecting;
  }
  std::string GetIpAndPort() const;

  // Waits up to `limit` for the I/O thread to hand something over. Tests and tools only.
  bool WaitForIo(std::chrono::milliseconds limit);

 private:
  void Report(eSocketState state);

  // Declared first so it outlives the socket it runs.
  std::unique_ptr<engine::TcpIoThread> ioThread;
  std::unique_ptr<engine::TcpSocket> socket;  // main thread only
  std::string connectIp;
  std::int32_t connectPort = 0;
  std::deque<std::vector<std::uint8_t>> sendBuffer;
  std::atomic<bool> isConnecting{false};
  // The current socket's loss has gone out as an outcome already.
  std::atomic<bool> lossReported{false};
};
