#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/log.h"
#include "engine/net/tcp_loopback_server.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "net/manager/net_mgr.h"
#include "net/manager/test_net_mgr.h"
#include "proto/test_net.pb.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
const Bytes kHeartBeat{0x0C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

class NetLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    net.Init();
    driver.update.Add([this] { net.Run(); });
    net.OnConnectSuccEvent.Add([this] { ++connected; });
    net.OnDisconnectAction.Add([this] { ++disconnected; });
  }

  // Steps frames of `dt`, waiting on the socket's I/O between them, until the condition holds.
  template <class Pred>
  bool StepUntil(Pred pred, float dt = 0.0f) {
    for (int i = 0; i < 100; ++i) {
      driver.Step(dt);
      if (pred()) return true;
      net.GetSocket().WaitForIo(50ms);
    }
    return false;
  }

  void Steps(int count, float dt) {
    for (int i = 0; i < count; ++i) driver.Step(dt);
  }

  void ConnectTo(engine::testing::TcpLoopbackServer& server) {
    const int before = connected;
    net.Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(StepUntil([&] { return connected == before + 1; }));
    ASSERT_TRUE(server.WaitAccepted());
    EXPECT_TRUE(net.IsSocketConnect("127.0.0.1", server.Port()));
  }

  NetMgr& net = NetMgr::Instance();
  engine::FrameDriver& driver = engine::FrameDriver::Instance();
  int connected = 0;
  int disconnected = 0;
};

TEST_F(NetLoopbackTest, ConnectHeartBeatTwoFramesInOneWriteAndDisconnect) {
  engine::testing::TcpLoopbackServer server;
  ConnectTo(server);

  // The heartbeat is queued on the 32nd frame of 0.25 s and written by the next tick.
  Steps(32, 0.25f);
  EXPECT_FALSE(server.WaitReceived(1, 50ms));
  Steps(1, 0.0f);
  ASSERT_TRUE(server.WaitReceived(12));
  EXPECT_EQ(server.Received(), kHeartBeat);

  std::vector<std::pair<std::uint32_t, std::int32_t>> seen;  // (type, frame)
  for (MsgTypes type : {MSG_PLAYER_ENTERWORLD, MSG_PLAYER_SELFINFO_SYNC}) {
    net.RegMsgAction(type, [&seen, type](NetMsgData) { seen.emplace_back(type, engine::Time::frameCount()); });
  }
  Bytes both = ProtocolTools::MakeFrame(MSG_PLAYER_ENTERWORLD, Bytes{8, 1});
  const Bytes second = ProtocolTools::MakeFrame(MSG_PLAYER_SELFINFO_SYNC, Bytes{});
  both.insert(both.end(), second.begin(), second.end());
  server.Send(both);
  ASSERT_TRUE(StepUntil([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen[0].first, MSG_PLAYER_ENTERWORLD);
  EXPECT_EQ(seen[1].first, MSG_PLAYER_SELFINFO_SYNC);
  EXPECT_EQ(seen[0].second, seen[1].second);

  server.CloseClient();
  ASSERT_TRUE(StepUntil([&] { return disconnected == 1; }));
  Steps(5, 0.0f);
  EXPECT_EQ(disconnected, 1);  // one loss, one event
  EXPECT_FALSE(net.IsConnected());
}

TEST_F(NetLoopbackTest, HeartBeatIntervalInAndOutOfBattle) {
  struct Case {
    bool inFight;
    float scale;
    int frame;  // the frame of 0.25 s real time that queues the heartbeat
  };
  bool inFight = false;
  net.SetInFightQuery([&] { return inFight; });
  for (const Case c : {Case{false, 1.0f, 32}, Case{true, 2.0f, 32}, Case{true, 3.0f, 24}, Case{false, 3.0f, 11}}) {
    engine::testing::TcpLoopbackServer server;
    engine::Time::SetTimeScale(1.0f);
    inFight = false;
    ConnectTo(server);
    inFight = c.inFight;
    engine::Time::SetTimeScale(c.scale);
    Steps(c.frame, 0.25f);
    EXPECT_FALSE(server.WaitReceived(1, 50ms)) << c.scale;
    Steps(1, 0.0f);  // writes it without counting towards the next one
    EXPECT_TRUE(server.WaitReceived(12)) << c.scale;
  }
}

TEST_F(NetLoopbackTest, BadChecksumDropsTheConnection) {
  engine::testing::TcpLoopbackServer server;
  ConnectTo(server);
  int handled = 0;
  net.RegMsgAction(MSG_PLAYER_ENTERWORLD, [&](NetMsgData) { ++handled; });
  Bytes bad = ProtocolTools::MakeFrame(MSG_PLAYER_ENTERWORLD, Bytes{8, 1});
  bad[9] ^= 0x40;
  const Bytes good = ProtocolTools::MakeFrame(MSG_PLAYER_ENTERWORLD, Bytes{8, 2});
  bad.insert(bad.end(), good.begin(), good.end());
  server.Send(bad);
  ASSERT_TRUE(StepUntil([&] { return disconnected == 1; }));
  EXPECT_EQ(handled, 0);
  EXPECT_FALSE(net.IsConnected());
  EXPECT_TRUE(server.WaitPeerClosed());
}

TEST_F(NetLoopbackTest, BrokenStreamIsLoggedOnceAndDropsTheConnectionOnce) {
  engine::testing::TcpLoopbackServer server;
  ConnectTo(server);
  engine::log::Capture log;
  int handled = 0;
  net.RegMsgAction(MSG_PLAYER_ENTERWORLD, [&](NetMsgData) { ++handled; });
  // A frame length far out of range, then more garbage arriving while the client still reads.
  Bytes garbage(64, 0xA5);
  server.Send(garbage);
  ASSERT_TRUE(StepUntil([&] { return disconnected == 1; }));
  server.Send(garbage);
  Steps(30, 0.0f);
  EXPECT_EQ(disconnected, 1);
  EXPECT_EQ(handled, 0);
  EXPECT_FALSE(net.IsConnected());
  EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                          [](const std::string& line) { return line.find("broken stream") != std::string::npos; }),
            1);
  EXPECT_TRUE(log.Contains("127.0.0.1:"));
  EXPECT_TRUE(server.WaitPeerClosed());
}

// Each loss is one line naming the address; a close the client asked for is no loss.
TEST_F(NetLoopbackTest, EachLossLogsOneLineWithTheAddress) {
  const auto count = [](const engine::log::Capture& log, const std::string& text) {
    return std::count_if(log.Lines().begin(), log.Lines().end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
  };
  {
    engine::testing::TcpLoopbackServer server;
    const std::string address = "127.0.0.1:" + std::to_string(server.Port());
    engine::log::Capture log;
    ConnectTo(server);
    server.CloseClient();
    ASSERT_TRUE(StepUntil([&] { return disconnected == 1; }));
    Steps(5, 0.0f);
    EXPECT_EQ(count(log, "the connection to " + address + " was lost"), 1);
  }
  {
    engine::testing::TcpLoopbackServer server;
    const std::string address = "127.0.0.1:" + std::to_string(server.Port());
    engine::log::Capture log;
    ConnectTo(server);
    net.Close();
    ASSERT_TRUE(StepUntil([&] { return disconnected == 2; }));
    EXPECT_EQ(count(log, "was lost"), 0);
    EXPECT_EQ(count(log, "the connection to " + address + " is closed"), 1);
  }
  std::uint16_t freePort = 0;
  {
    engine::testing::TcpLoopbackServer gone;
    freePort = gone.Port();
  }
  engine::log::Capture log;
  net.Connect("127.0.0.1", freePort);
  ASSERT_TRUE(StepUntil([&] { return disconnected == 3; }));
  EXPECT_EQ(count(log, "cannot connect to 127.0.0.1:" + std::to_string(freePort)), 1);
}

TEST_F(NetLoopbackTest, RefusedConnectRaisesOneDisconnectAndHostNamesDoNothing) {
  std::uint16_t freePort = 0;
  {
    engine::testing::TcpLoopbackServer gone;
    freePort = gone.Port();
  }
  net.Connect("127.0.0.1", freePort);
  ASSERT_TRUE(StepUntil([&] { return disconnected == 1; }));
  Steps(5, 0.0f);
  EXPECT_EQ(disconnected, 1);

  net.Connect("localhost", freePort);
  Steps(5, 0.0f);
  EXPECT_FALSE(net.GetSocket().IsConnecting());
  EXPECT_EQ(connected + disconnected, 1);
}

TEST_F(NetLoopbackTest, LoadTestSendsFiveHundredNumberedRequestsPerSecond) {
  engine::testing::TcpLoopbackServer server;
  ConnectTo(server);
  TestNetMgr& test = TestNetMgr::Instance();
  test.Init();
  bool player = false;
  test.SetPlayerObjectQuery([&] { return player; });

  test.OnTimeEvent(eTimeEventType::eTET_Second);  // not started
  test.Start();
  test.OnTimeEvent(eTimeEventType::eTET_Second);  // no player object
  player = true;
  test.OnTimeEvent(eTimeEventType::eTET_Minute);  // not a second event
  EXPECT_EQ(test.NextNumber(), 1u);

  test.OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_EQ(test.NextNumber(), 501u);
  Steps(1, 0.0f);
  // Each request: 12-byte header, then 08 and the number as a varint (1 or 2 bytes).
  const std::size_t total = 500 * 12 + 127 * 2 + 373 * 3;
  ASSERT_TRUE(server.WaitReceived(total));
  const Bytes wire = server.Received();
  ASSERT_EQ(wire.size(), total);
  std::size_t at = 0;
  for (std::uint32_t n = 1; n <= 500; ++n) {
    const std::uint32_t length = wire[at] | wire[at + 1] << 8;
    const Bytes frame(wire.begin() + static_cast<std::ptrdiff_t>(at), wire.begin() + static_cast<std::ptrdiff_t>(at + length));
    auto req = ProtocolTools::ParseFrom<pb::MsgTestNetReq>(frame);
    ASSERT_TRUE(req.has_value());
    EXPECT_EQ(req->number(), n);
    EXPECT_EQ(frame[4] | frame[5] << 8 | frame[6] << 16, static_cast<int>(MSG_TEST_NET_REQ));
    at += length;
  }
}

}  // namespace
