#include "net/nomra_socket.h"
#include "core/util/hotfix_hook.h"

#include "engine/log/log.h"

namespace {

eSocketState ToSocketState(engine::TcpConnectOutcome outcome) {
  switch (outcome) {
    case engine::TcpConnectOutcome::Success: return eSS_Success;
    case engine::TcpConnectOutcome::Refused: return eSS_Refused;
    case engine::TcpConnectOutcome::NetworkUnreachable: return eSS_NetworkUnreachable;
    case engine::TcpConnectOutcome::Failed: break;
  }
  return eSS_Fail;
}

}  // namespace

NomraSocket::NomraSocket() : ioThread(std::make_unique<engine::TcpIoThread>()) {
  HOTFIX_CTOR(NomraSocket, ctor_0);
}

NomraSocket::~NomraSocket() { socket.reset(); }

void NomraSocket::Report(eSocketState state) {
  // Marked before isConnecting clears, so the tick never sees a failed socket as a fresh loss.
  if (state != eSS_Success) lossReported = true;
  OnSocketConnectAction.Invoke(state);
}

void NomraSocket::Connect(const std::string& IP, std::int32_t Port) {
  HOTFIX_VOID(NomraSocket, Connect, IP, Port);
  if (isConnecting) return;
  socket.reset();
  sendBuffer.clear();
  auto next = std::make_unique<engine::TcpSocket>(*ioThread, engine::TcpSocketOptions{
                                                                  .sendBufferSize = cacheSize,
                                                                  .receiveBufferSize = cacheSize,
                                                                  .receiveChunkSize = cacheSize,
                                                                  .noDelay = true,
                                                              });
  lossReported = false;
  isConnecting = true;
  const bool portOk = Port >= 0 && Port <= 65535;
  const bool started = portOk && next->Connect(
                                     IP, static_cast<std::uint16_t>(portOk ? Port : 0),
                                     [this](engine::TcpConnectOutcome outcome) {
                                       Report(ToSocketState(outcome));
                                       isConnecting = false;
                                     },
                                     [this] { Report(eSS_Refused); });
  if (!started) {
    isConnecting = false;
    if (!portOk) {
      // The address parsed but the connect cannot start.
      ELOG_ERROR("NomraSocket.Connect: port {} out of range", Port);
      connectIp = IP;
      connectPort = Port;
      socket = std::move(next);
      Report(eSS_Fail);
    }
    return;
  }
  connectIp = IP;
  connectPort = Port;
  socket = std::move(next);
}

void NomraSocket::Close() {
  HOTFIX_VOID(NomraSocket, Close);
  if (socket) socket->Close();
  socket.reset();
}

void NomraSocket::CloseTest() {
  HOTFIX_VOID(NomraSocket, CloseTest);
  if (socket) socket->Close();
}

void NomraSocket::Send(std::vector<std::uint8_t> data) {
  HOTFIX_VOID(NomraSocket, Send, data);
  if (!socket || !socket->IsConnected()) return;
  sendBuffer.push_back(std::move(data));
}

std::optional<std::vector<std::uint8_t>> NomraSocket::GetReceiveData() {
  if (!socket) return std::nullopt;
  return socket->TakeReceived();
}

void NomraSocket::Run() {
  HOTFIX_VOID(NomraSocket, Run);
  if (isConnecting || !socket) return;
  if (!socket->IsConnected() || lossReported) {
    socket->Close();
    socket.reset();
    sendBuffer.clear();
    if (!lossReported.exchange(true)) OnDisconnectAction.Invoke();
    return;
  }
  while (!sendBuffer.empty()) {
    std::vector<std::uint8_t> frame = std::move(sendBuffer.front());
    sendBuffer.pop_front();
    if (frame.empty()) break;
    socket->Write(std::move(frame));
  }
}

bool NomraSocket::IsConnected() const {
  HOTFIX_RET(NomraSocket, IsConnected);
  // A reported loss is down at once: the I/O thread shuts the engine socket after reporting.
  return socket && socket->IsConnected() && !lossReported;
}

std::string NomraSocket::GetIpAndPort() const {
  HOTFIX_RET(NomraSocket, GetIpAndPort);
  return connectIp + ":" + std::to_string(connectPort);
}

bool NomraSocket::WaitForIo(std::chrono::milliseconds limit) {
  HOTFIX_RET(NomraSocket, WaitForIo, limit);
  return ioThread->WaitForCompletion(limit);
}
