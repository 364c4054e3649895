#pragma once
// Test fixture for screens that send requests: the dialog fixture (templates, UI root, clock,
// message table, hints) plus a game-server connection to a loopback server, so what the screens
// send can be read back frame by frame.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/net/tcp_loopback_server.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "proto/login.pb.h"
#include "ui/dialog/dialog_test_support.h"

struct SentFrame {
  std::uint32_t type = 0;
  std::vector<std::uint8_t> frame;
};

class NetScreenFixture : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    NetMgr& net = NetMgr::Instance();
    net.Init();
    engine::FrameDriver::Instance().update.Add([] { NetMgr::Instance().Run(); });
    net.Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(server.WaitAccepted());
    for (int i = 0; i < 200 && !net.IsConnected(); ++i) {
      clock.Step(0.001f);
      net.GetSocket().WaitForIo(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(net.IsConnected());
  }
  void TearDown() override {
    NetMgr::Instance().Release();
    DialogTest::TearDown();
  }

  // Every frame the client sent since the last call, heartbeats left out. A marker frame sent
  // last and waited for makes "nothing was sent" a firm answer.
  std::vector<SentFrame> TakeSent() {
    NetMgr::Instance().SendMsg(kMarker, pb::HeartBeat());
    NetMgr::Instance().Run();
    std::vector<SentFrame> frames;
    for (int i = 0; i < 250; ++i) {
      frames = Cut(server.Received());
      if (markers(frames) > markersSeen) break;
      // A loaded machine may take the socket more than one pass to write what is queued.
      NetMgr::Instance().Run();
      server.WaitReceived(server.Received().size() + 1, std::chrono::milliseconds(20));
    }
    markersSeen = markers(frames);
    std::vector<SentFrame> fresh;
    for (std::size_t i = taken; i < frames.size(); ++i) {
      if (frames[i].type != MSG_HEARTBEAT && frames[i].type != kMarker) fresh.push_back(frames[i]);
    }
    taken = frames.size();
    return fresh;
  }

  // A body that does not decode (a length-delimited field cut short), received for each type: its
  // handler drops it with the warning given.
  static void ExpectUnreadableLogged(std::initializer_list<std::pair<MsgTypes, const char*>> cases) {
    const std::vector<std::uint8_t> unreadable{0x0a, 0x05, 0x01};
    engine::log::Capture log;
    for (const auto& [type, line] : cases) {
      log.Clear();
      NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, unreadable));
      EXPECT_TRUE(log.Contains(line)) << type << ": " << line;
    }
  }

  template <class T>
  static T Parse(const SentFrame& f) {
    auto record = ProtocolTools::ParseFrom<T>(f.frame);
    EXPECT_TRUE(record.has_value());
    return record.value_or(T());
  }

  engine::testing::TcpLoopbackServer server;

 private:
  // A type no client record uses.
  static constexpr MsgTypes kMarker = static_cast<MsgTypes>(999999);

  static std::uint32_t UInt(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
  }
  static std::vector<SentFrame> Cut(const std::vector<std::uint8_t>& wire) {
    std::vector<SentFrame> frames;
    for (std::size_t at = 0; at + ProtocolTools::HEAD_SIZE <= wire.size();) {
      const std::size_t length = UInt(wire, at);
      if (length < static_cast<std::size_t>(ProtocolTools::HEAD_SIZE) || at + length > wire.size()) break;
      frames.push_back({UInt(wire, at + 4), std::vector<std::uint8_t>(wire.begin() + at, wire.begin() + at + length)});
      at += length;
    }
    return frames;
  }
  static std::size_t markers(const std::vector<SentFrame>& frames) {
    std::size_t n = 0;
    for (const SentFrame& f : frames) n += f.type == kMarker ? 1 : 0;
    return n;
  }

  std::size_t taken = 0;
  std::size_t markersSeen = 0;
};
