/*
 * Drives a client socket over the local loopback against an in-process server and checks connect
 * outcomes, write order, chunked receiving and the report of a lost peer. The fixture owns the I/O
 * thread, and its callbacks record results under a mutex because they run on that thread. Test
 * bodies poll a condition between hand-overs of the I/O thread, so a result is checked once it has
 * come in or the bounded wait has run out.
 */
#include "engine/net/tcp_socket.h"

#include <asio/error.hpp>
#include <gtest/gtest.h>

#include <mutex>

#include "engine/net/tcp_loopback_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

struct Outcomes {
  std::mutex mutex;
  std::vector<TcpConnectOutcome> connects;
  int lost = 0;

  std::size_t Count() {
    std::lock_guard lock(mutex);
    return connects.size();
  }
};

class TcpSocketTest : public ::testing::Test {
 protected:
  bool Connect(TcpSocket& socket, std::uint16_t port) {
    return socket.Connect(
        "127.0.0.1", port,
        [this](TcpConnectOutcome o) {
          std::lock_guard lock(outcomes.mutex);
          outcomes.connects.push_back(o);
        },
        [this] {
          std::lock_guard lock(outcomes.mutex);
          ++outcomes.lost;
        });
  }

  // Waits on the I/O thread's hand-overs until the condition holds.
  template <class Pred>
  bool WaitFor(Pred pred) {
    // A hand-over may have nothing to do with the condition, so each one leads to a new check. The
    // bound is 100 waits of at most 50 ms, about 5 seconds, and the last wait gets its own check
    // after the loop.
    for (int i = 0; i < 100; ++i) {
      if (pred()) return true;
      io.WaitForCompletion(50ms);
    }
    return pred();
  }

  Bytes TakeAll(TcpSocket& socket, std::size_t count) {
    Bytes all;
    // On a timeout the bytes gathered so far are returned, so the caller's comparison fails
    // instead of hanging.
    WaitFor([&] {
      while (auto chunk = socket.TakeReceived()) all.insert(all.end(), chunk->begin(), chunk->end());
      return all.size() >= count;
    });
    return all;
  }

  // Declared before the I/O thread and so destroyed after it: the callbacks write here through the
  // captured fixture.
  Outcomes outcomes;
  TcpIoThread io;
};

TEST_F(TcpSocketTest, ConnectsWritesInOrderAndReceives) {
  testing::TcpLoopbackServer server;
  TcpSocket socket(io);
  ASSERT_TRUE(Connect(socket, server.Port()));
  ASSERT_TRUE(WaitFor([&] { return outcomes.Count() == 1; }));
  EXPECT_EQ(outcomes.connects[0], TcpConnectOutcome::Success);
  EXPECT_TRUE(socket.IsConnected());

  Bytes expected;
  for (std::uint8_t i = 0; i < 50; ++i) {
    // Sizes run from 100 to 149 bytes, 6225 in total, which is more than the 2048-byte send
    // buffer. Each frame repeats its own index, so a swapped or torn frame shows in the
    // comparison.
    Bytes frame(100 + i, i);
    expected.insert(expected.end(), frame.begin(), frame.end());
    socket.Write(std::move(frame));
  }
  ASSERT_TRUE(server.WaitReceived(expected.size()));
  EXPECT_EQ(server.Received(), expected);

  ASSERT_TRUE(server.WaitAccepted());
  Bytes reply(5000);
  for (std::size_t i = 0; i < reply.size(); ++i) reply[i] = static_cast<std::uint8_t>(i * 7);
  server.Send(reply);
  EXPECT_EQ(TakeAll(socket, reply.size()), reply);
}

TEST_F(TcpSocketTest, OneChunkAtATimeUntilTheMainThreadTakesIt) {
  testing::TcpLoopbackServer server;
  TcpSocket socket(io, TcpSocketOptions{.receiveChunkSize = 16});
  ASSERT_TRUE(Connect(socket, server.Port()));
  ASSERT_TRUE(WaitFor([&] { return outcomes.Count() == 1; }));
  ASSERT_TRUE(server.WaitAccepted());
  server.Send(Bytes(40, 0xAB));

  std::optional<Bytes> first;
  ASSERT_TRUE(WaitFor([&] { return (first = socket.TakeReceived()).has_value(); }));
  EXPECT_EQ(first->size(), 16u);
  // Nothing else is read until the first chunk was taken; then reading goes on.
  EXPECT_EQ(TakeAll(socket, 24), Bytes(24, 0xAB));
}

TEST_F(TcpSocketTest, PeerCloseIsReportedAsLost) {
  testing::TcpLoopbackServer server;
  TcpSocket socket(io);
  ASSERT_TRUE(Connect(socket, server.Port()));
  ASSERT_TRUE(server.WaitAccepted());
  ASSERT_TRUE(WaitFor([&] { return socket.IsConnected(); }));
  server.CloseClient();
  ASSERT_TRUE(WaitFor([&] {
    std::lock_guard lock(outcomes.mutex);
    return outcomes.lost == 1;
  }));
  // The loss is reported just before the socket marks itself down.
  EXPECT_TRUE(WaitFor([&] { return !socket.IsConnected(); }));
  socket.Write(Bytes{1, 2, 3});  // dropped, no crash
}

TEST_F(TcpSocketTest, RefusedConnectAndBadAddresses) {
  std::uint16_t freePort = 0;
  {
    testing::TcpLoopbackServer gone;
    freePort = gone.Port();
  }
  TcpSocket socket(io);
  ASSERT_TRUE(Connect(socket, freePort));
  ASSERT_TRUE(WaitFor([&] { return outcomes.Count() == 1; }));
  EXPECT_EQ(outcomes.connects[0], TcpConnectOutcome::Refused);
  EXPECT_FALSE(socket.IsConnected());

  for (const char* ip : {"localhost", "", "::1", "300.1.1.1"}) {
    // A fresh socket for each address, since a used one returns false whatever the address is.
    TcpSocket other(io);
    EXPECT_FALSE(other.Connect(ip, 80, [](TcpConnectOutcome) {}, [] {})) << ip;
  }
}

TEST(TcpSocketClassify, ConnectErrors) {
  EXPECT_EQ(TcpSocket::ClassifyConnectError(asio::error::connection_refused), TcpConnectOutcome::Refused);
  EXPECT_EQ(TcpSocket::ClassifyConnectError(asio::error::network_unreachable), TcpConnectOutcome::NetworkUnreachable);
  EXPECT_EQ(TcpSocket::ClassifyConnectError(asio::error::host_unreachable), TcpConnectOutcome::Failed);
  EXPECT_EQ(TcpSocket::ClassifyConnectError(asio::error::timed_out), TcpConnectOutcome::Failed);
}

}  // namespace
}  // namespace engine
