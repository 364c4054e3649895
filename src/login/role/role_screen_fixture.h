#pragma once
// Test fixture for the role screens: the dialog fixture (templates, UI root, clock, message table,
// hints), the button tools, and a game-server connection to a loopback server whose received
// frames the test reads back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "core/services/time_mgr.h"
#include "engine/net/tcp_loopback_server.h"
#include "login/role/role_screens.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/login.pb.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

struct RoleFrame {
  std::uint32_t type = 0;
  std::vector<std::uint8_t> bytes;
};

class RoleScreenFixture : public DialogTest {
 protected:
  void SetUp() override {
    // Before the screen manager's Init, whose start-up lists look the screens up by name.
    RegisterRoleScreens(UIMgr::Instance());
    DialogTest::SetUp();
    UILogicToolMgr::Instance().Init();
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

  // Frames the client sent since the last call, heartbeats left out. A marker frame sent last and
  // waited for makes "nothing was sent" a firm answer.
  std::vector<RoleFrame> TakeSent() {
    NetMgr::Instance().SendMsg(kMarker, pb::HeartBeat());
    NetMgr::Instance().Run();
    std::vector<RoleFrame> frames;
    for (int i = 0; i < 250; ++i) {
      frames = Cut(server.Received());
      if (Markers(frames) > markersSeen) break;
      server.WaitReceived(server.Received().size() + 1, std::chrono::milliseconds(20));
    }
    markersSeen = Markers(frames);
    std::vector<RoleFrame> fresh;
    for (std::size_t i = taken; i < frames.size(); ++i) {
      if (frames[i].type != MSG_HEARTBEAT && frames[i].type != kMarker) fresh.push_back(frames[i]);
    }
    taken = frames.size();
    return fresh;
  }

  // Steps short frames, letting the socket deliver, until pred holds.
  template <class Pred>
  bool StepUntil(Pred pred) {
    for (int i = 0; i < 200; ++i) {
      clock.Step(0.001f);
      if (pred()) return true;
      NetMgr::Instance().GetSocket().WaitForIo(std::chrono::milliseconds(5));
    }
    return false;
  }

  // A tap the client refused itself leaves a network-bound button waiting for the time-out.
  void ReleaseButtons() {
    clock.StepSeconds(UILogicToolMgr::MAX_BUTTON_DISABLED_TIME + 1.0f);
    UILogicToolMgr::Instance().OnTimeEvent(eTimeEventType::eTET_Second);
  }

  engine::testing::TcpLoopbackServer server;

 private:
  // A type no client record uses.
  static constexpr MsgTypes kMarker = static_cast<MsgTypes>(999998);

  static std::uint32_t UInt(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
  }
  static std::vector<RoleFrame> Cut(const std::vector<std::uint8_t>& wire) {
    std::vector<RoleFrame> frames;
    for (std::size_t at = 0; at + ProtocolTools::HEAD_SIZE <= wire.size();) {
      const std::size_t length = UInt(wire, at);
      if (length < static_cast<std::size_t>(ProtocolTools::HEAD_SIZE) || at + length > wire.size()) break;
      frames.push_back({UInt(wire, at + 4), std::vector<std::uint8_t>(wire.begin() + at, wire.begin() + at + length)});
      at += length;
    }
    return frames;
  }
  static std::size_t Markers(const std::vector<RoleFrame>& frames) {
    std::size_t n = 0;
    for (const RoleFrame& f : frames) n += f.type == kMarker ? 1 : 0;
    return n;
  }

  std::size_t taken = 0;
  std::size_t markersSeen = 0;
};
