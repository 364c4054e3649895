#pragma once
// Test-only: a one-client TCP server on 127.0.0.1 and a free port, for socket and connection
// tests. It records every byte the client sends and writes what the test asks it to.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine::testing {

class TcpLoopbackServer {
 public:
  TcpLoopbackServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) throw std::runtime_error("loopback server: socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 4) != 0) {
      ::close(listenFd_);
      throw std::runtime_error("loopback server: bind or listen failed");
    }
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }

  ~TcpLoopbackServer() {
    ::shutdown(listenFd_, SHUT_RDWR);
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      if (clientFd_ >= 0) ::shutdown(clientFd_, SHUT_RDWR);
    }
    thread_.join();
    if (clientFd_ >= 0) ::close(clientFd_);
    ::close(listenFd_);
  }

  TcpLoopbackServer(const TcpLoopbackServer&) = delete;
  TcpLoopbackServer& operator=(const TcpLoopbackServer&) = delete;

  std::uint16_t Port() const { return port_; }

  bool WaitAccepted(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return accepted_; });
  }

  // Waits until the client has sent at least `count` bytes in all.
  bool WaitReceived(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return received_.size() >= count; });
  }

  bool WaitPeerClosed(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return peerClosed_; });
  }

  std::vector<std::uint8_t> Received() const {
    std::lock_guard lock(mutex_);
    return received_;
  }

  // Writes all bytes to the accepted client in one send call sequence.
  void Send(const std::vector<std::uint8_t>& bytes) {
    const int fd = ClientFd();
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) throw std::runtime_error("loopback server: send failed");
      done += static_cast<std::size_t>(n);
    }
  }

  // Ends the client's connection from the server side.
  void CloseClient() {
    std::lock_guard lock(mutex_);
    if (clientFd_ >= 0) ::shutdown(clientFd_, SHUT_RDWR);
  }

 private:
  int ClientFd() const {
    std::lock_guard lock(mutex_);
    if (clientFd_ < 0) throw std::runtime_error("loopback server: no client");
    return clientFd_;
  }

  void Serve() {
    const int fd = ::accept(listenFd_, nullptr, nullptr);
    {
      std::lock_guard lock(mutex_);
      if (fd < 0 || stopping_) {
        if (fd >= 0) ::close(fd);
        return;
      }
      clientFd_ = fd;
      accepted_ = true;
    }
    changed_.notify_all();
    std::uint8_t buffer[4096];
    for (;;) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      std::lock_guard lock(mutex_);
      if (n <= 0) {
        peerClosed_ = true;
        break;
      }
      received_.insert(received_.end(), buffer, buffer + n);
      changed_.notify_all();
    }
    // The descriptor stays open until the server goes, so a Send after the peer closed fails
    // cleanly instead of reaching a reused descriptor.
    changed_.notify_all();
  }

  int listenFd_ = -1;
  std::uint16_t port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int clientFd_ = -1;
  bool accepted_ = false;
  bool peerClosed_ = false;
  bool stopping_ = false;
  std::vector<std::uint8_t> received_;
};

}  // namespace engine::testing
