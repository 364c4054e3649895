// A game server that misbehaves: the client refuses what it cannot trust, keeps running, and keeps
// every frame it already had.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/log/log.h"
#include "engine/net/tcp_loopback_server.h"
#include "engine/time/frame_driver.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

Bytes Header(std::uint32_t length, std::uint32_t type) {
  Bytes b(12, 0);
  for (int i = 0; i < 4; ++i) {
    b[i] = static_cast<std::uint8_t>(length >> (8 * i));
    b[4 + i] = static_cast<std::uint8_t>(type >> (8 * i));
  }
  return b;
}

// A body holding the sequence number n as field 1.
Bytes Numbered(std::uint32_t n) {
  Bytes body{0x08};
  do {
    std::uint8_t byte = n & 0x7F;
    n >>= 7;
    body.push_back(n ? byte | 0x80 : byte);
  } while (n);
  return ProtocolTools::MakeFrame(MSG_PLAYER_ENTERWORLD, body);
}

std::uint32_t NumberOf(NetMsgData frame) {
  std::uint32_t n = 0;
  for (std::size_t i = 13, shift = 0; i < frame.size() && shift < 32; ++i, shift += 7) {
    n |= std::uint32_t(frame[i] & 0x7F) << shift;
    if (!(frame[i] & 0x80)) break;
  }
  return n;
}

class ServerFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    net.Init();
    driver.update.Add([this] { net.Run(); });
    net.OnDisconnectAction.Add([this] { ++disconnected; });
    net.OnBrokenStreamEvent.Add([this] { ++broken; });
    net.RegMsgAction(MSG_PLAYER_ENTERWORLD, [this](NetMsgData frame) { seen.push_back(NumberOf(frame)); });
    net.Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(StepUntil([this] { return net.IsConnected(); }));
    ASSERT_TRUE(server.WaitAccepted());
  }

  template <class Pred>
  bool StepUntil(Pred pred, int frames = 200) {
    for (int i = 0; i < frames; ++i) {
      driver.Step(0.0f);
      if (pred()) return true;
      net.GetSocket().WaitForIo(20ms);
    }
    return false;
  }

  engine::testing::TcpLoopbackServer server;
  NetMgr& net = NetMgr::Instance();
  engine::FrameDriver& driver = engine::FrameDriver::Instance();
  std::vector<std::uint32_t> seen;
  int disconnected = 0;
  int broken = 0;
};

// The part of a frame that can never complete is dropped with the connection.
TEST_F(ServerFaultsTest, CloseInTheMiddleOfAFrameKeepsTheFramesBeforeIt) {
  Bytes bytes = Numbered(1);
  const Bytes second = Numbered(2);
  bytes.insert(bytes.end(), second.begin(), second.begin() + 7);
  server.Send(bytes);
  server.CloseClient();
  ASSERT_TRUE(StepUntil([this] { return disconnected == 1; }));
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(net.BufferedBytes(), 0u);
  EXPECT_EQ(broken, 0);
  EXPECT_FALSE(net.IsConnected());
}

// Headers no frame can have: the stream is reported broken once and dropped with its connection,
// which raises one disconnect for the reconnection to take; nothing behind them is cut, while the
// frame that came first was already handled.
TEST_F(ServerFaultsTest, ImpossibleHeadersDropTheConnectionOnce) {
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const Bytes garbage{0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
  bool first = true;
  for (const Case& c : {Case{"length 11", Header(11, MSG_PLAYER_ENTERWORLD)},
                        Case{"length 819200", Header(819200, MSG_PLAYER_ENTERWORLD)},
                        Case{"garbage", garbage}}) {
    SCOPED_TRACE(c.name);
    engine::testing::TcpLoopbackServer fresh;
    engine::testing::TcpLoopbackServer& peer = first ? server : fresh;
    if (!first) {
      net.Connect("127.0.0.1", fresh.Port());
      ASSERT_TRUE(StepUntil([this] { return net.IsConnected(); }));
      ASSERT_TRUE(fresh.WaitAccepted());
    }
    first = false;
    engine::log::Capture log;
    seen.clear();
    broken = 0;
    const int lossesBefore = disconnected;
    Bytes bytes = Numbered(5);
    bytes.insert(bytes.end(), c.bytes.begin(), c.bytes.end());
    const Bytes after = Numbered(6);
    bytes.insert(bytes.end(), after.begin(), after.end());
    peer.Send(bytes);
    ASSERT_TRUE(StepUntil([&] { return disconnected > lossesBefore; }));
    for (int i = 0; i < 10; ++i) driver.Step(0.0f);
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(disconnected, lossesBefore + 1);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{5}));
    EXPECT_TRUE(log.Contains("broken stream"));
    EXPECT_FALSE(net.IsConnected());
    EXPECT_TRUE(peer.WaitPeerClosed());
  }
}

TEST_F(ServerFaultsTest, LargestFrameAndAFrameInSingleBytesArriveWhole) {
  // The largest legal frame: length 819199.
  Bytes body(ProtocolTools::MAX_PACKET_SIZE - 1 - ProtocolTools::HEAD_SIZE, 0);
  body[0] = 0x08;
  body[1] = 0x2A;  // field 1 = 42
  const Bytes big = ProtocolTools::MakeFrame(MSG_PLAYER_ENTERWORLD, body);
  ASSERT_EQ(big.size(), 819199u);
  server.Send(big);
  // The socket reads again only once the tick has taken what it read, so a big frame takes ticks.
  ASSERT_TRUE(StepUntil([this] { return !seen.empty(); }, 2000));
  EXPECT_EQ(seen.front(), 42u);

  seen.clear();
  for (std::uint8_t byte : Numbered(300)) {
    server.Send(Bytes{byte});
    driver.Step(0.0f);
  }
  ASSERT_TRUE(StepUntil([this] { return !seen.empty(); }));
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{300}));
  EXPECT_EQ(broken, 0);
  EXPECT_EQ(net.BufferedBytes(), 0u);
}

TEST_F(ServerFaultsTest, AFloodOfFramesIsHandledInOrder) {
  constexpr std::uint32_t kFrames = 100000;
  Bytes flood;
  flood.reserve(kFrames * 16);
  for (std::uint32_t i = 0; i < kFrames; ++i) {
    const Bytes f = Numbered(i);
    flood.insert(flood.end(), f.begin(), f.end());
  }
  server.Send(flood);
  ASSERT_TRUE(StepUntil([this] { return seen.size() == kFrames; }, 2000));
  for (std::uint32_t i = 0; i < kFrames; ++i) ASSERT_EQ(seen[i], i);
  EXPECT_EQ(net.BufferedBytes(), 0u);
  EXPECT_TRUE(net.IsConnected());
}

}  // namespace
