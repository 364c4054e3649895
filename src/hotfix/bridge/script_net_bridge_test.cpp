/*
 * Runs a script handler against a real loopback connection, in both directions. The incoming push
 * is handed straight to NetMgr, while the script's reply travels through the socket and is read
 * back at the server. The connection must stand before the push, because the handler sends its
 * answer from within that call.
 */
#include "hotfix/bridge/script_net_bridge.h"

#include <gtest/gtest.h>

#include "engine/net/tcp_loopback_server.h"
#include "engine/time/frame_driver.h"
#include "hotfix/hotfix_test_support.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/setting.pb.h"

using namespace std::chrono_literals;

namespace {

// A script that answers each settings push with a change request one louder.
const char* kSettings = R"lua(
local S = hot.class("Hot.SettingScript", { autostart = true, static = { token = hot.null, last = 0 } })
function S.Init()
  S.token = client.net.RegMsgAction(140000, "pb.MsgSettingSync", function(sync)
    S.last = sync.msgSettingInfo.musicVolume
    local req = hot.record("pb.MsgSettingChangeReq")
    local info = hot.record("pb.MsgSettingInfo")
    info.musicVolume = sync.msgSettingInfo.musicVolume + 1
    info.personalNote = "from script"
    req.msgSettingInfo = info
    client.net.SendMsg(140001, req)
  end)
end
function S.Stop() client.net.UnRegMsgAction(140000, S.token) end
)lua";

}  // namespace

TEST_F(HotfixTest, ScriptHandlesAndSendsRecordsThroughTheConnection) {
  NetMgr& net = NetMgr::Instance();
  net.Init();
  engine::FrameDriver& driver = engine::FrameDriver::Instance();
  driver.update.Add([&net] { net.Run(); });
  engine::testing::TcpLoopbackServer server;
  net.Connect("127.0.0.1", server.Port());
  // Connecting needs frames, since net.Run is driven by the update event; the loop gives up after
  // 100 rounds.
  for (int i = 0; i < 100 && !net.IsConnected(); ++i) {
    driver.Step(0.0f);
    net.GetSocket().WaitForIo(50ms);
  }
  ASSERT_TRUE(net.IsConnected());
  ASSERT_TRUE(server.WaitAccepted());

  LoadSigned({{"hot_app", BuiltInApp("net")}, {"settings", kSettings}});

  pb::MsgSettingSync sync;
  sync.mutable_msgsettinginfo()->set_musicvolume(41);
  int32_t len = 0;
  const auto frame = ProtocolTools::ToByteArray(static_cast<uint32_t>(MsgTypes::MSG_SETTING_SYNC), sync, len);
  ASSERT_TRUE(frame);
  // The handler runs inside this call: the script's last is already 41 below, before another frame
  // is stepped.
  net.OnReceiveBytes(*frame);
  es::ScriptDomain& d = *HotFixedILABMgr::Instance().AppDomain();
  EXPECT_EQ(es::FromValue<int64_t>(d.GetStaticField("Hot.SettingScript", "last")), 41);

  // The reply goes out over the following frames. Waiting for one byte more than the head ensures
  // that part of the body has arrived.
  for (int i = 0; i < 20; ++i) driver.Step(0.0f);
  ASSERT_TRUE(server.WaitReceived(ProtocolTools::HEAD_SIZE + 1));
  const std::vector<uint8_t> got = server.Received();
  pb::MsgSettingChangeReq req;
  ASSERT_TRUE(ProtocolTools::ParseBody(got, req));
  // The message id sits in bytes 4 to 7, lowest byte first: 140001 is E1 22 02 00.
  EXPECT_EQ(got[4] | got[5] << 8 | got[6] << 16 | got[7] << 24, 140001);
  EXPECT_EQ(req.msgsettinginfo().musicvolume(), 42u);
  EXPECT_EQ(req.msgsettinginfo().personalnote(), "from script");

  // Once unregistered the script sees no more pushes.
  d.InvokeStatic("Hot.SettingScript", "Stop", {});
  // A volume other than 41, so a handler that was still registered would show up as a last of 7.
  sync.mutable_msgsettinginfo()->set_musicvolume(7);
  net.OnReceiveBytes(*ProtocolTools::ToByteArray(static_cast<uint32_t>(MsgTypes::MSG_SETTING_SYNC), sync, len));
  EXPECT_EQ(es::FromValue<int64_t>(d.GetStaticField("Hot.SettingScript", "last")), 41);
}
