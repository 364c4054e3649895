/*
 * Drives the login from a stored token to the game world, and the reconnection after it, against
 * loopback servers, a web backend with canned answers and a fake host. The fixture wires these to
 * the real NetMgr and LoginMgr singletons and runs both on every frame of a manual clock, so
 * time-outs of many seconds are stepped through instead of waited for. Tests push server messages,
 * step frames until a condition holds, then check login states, message boxes and the bytes the
 * servers received. A separate test covers moving a plain token into the credential store.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/loop/game_process_mgr.h"
#include "core/services/local_save.h"
#include "engine/log/log.h"
#include "engine/net/http_client.h"
#include "engine/net/tcp_loopback_server.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "login/login_host.h"
#include "login/login_info_module.h"
#include "login/login_mgr.h"
#include "login/login_process_module.h"
#include "login/login_reconnect_module.h"
#include "net/manager/net_mgr.h"
#include "net/web/php_url_mgr.h"
#include "net/web/test_web_backend.h"
#include "proto/login.pb.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using engine::testing::TcpLoopbackServer;

// Records what the login code asks of its host and shows nothing. Tests set stage themselves to
// play the part of the game entering or leaving a stage.
class FakeLoginHost final : public ILoginHost {
 public:
  eGameStage stage = eGS_Login;
  std::vector<std::string> boxes;  // message and confirm box keys, in order
  std::function<void()> lastOk;
  int loginSwitches = 0;
  int quits = 0;
  bool waiting = false;
  bool boxOpen = false;

  eGameStage CurrentStage() override { return stage; }
  bool IsInSwitchStage() override { return false; }
  void SwitchToLoginStage(const std::string&) override {
    ++loginSwitches;
    // The stage really changes, as LoginReconnectModule::Run compares it with eGS_Login before
    // going back to login a second time.
    stage = eGS_Login;
  }
  void LeaveFight() override {}
  bool IsVask() override { return false; }
  void ShowMessageBoxOk(const std::string& key, std::function<void()> onOk) override {
    boxes.push_back(key);
    // The callback is only stored; it runs when the test calls PressOk, so a test can check the
    // time before the player reacts.
    lastOk = std::move(onOk);
    boxOpen = true;
  }
  // The message box, as on screen, holds the road's per-frame checks until its button is pressed.
  bool IsBlockingScreenVisible() override { return boxOpen; }
  // Needs a box shown earlier, since calling an empty std::function throws. The flag is cleared
  // before the callback runs, so a box opened by the callback stays marked as open.
  void PressOk() {
    boxOpen = false;
    lastOk();
  }
  void ShowWaiting(bool show) override { waiting = show; }
  void ShowConfirmYesNo(const std::string&, const std::string& key, const std::string&, const std::string&,
                        std::function<void()> onYes, std::function<void()>) override {
    // Confirm and version boxes are recorded like message boxes but leave boxOpen alone, so they
    // don't hold the road. The callback for the "no" answer is dropped.
    boxes.push_back(key);
    lastOk = std::move(onYes);
  }
  void ShowVersionBoxOk(const std::string& key, std::function<void()> onOk) override {
    boxes.push_back(key);
    lastOk = std::move(onOk);
  }
  void Quit() override { ++quits; }
  void OpenUrl(const std::string&) override {}
  void DeleteRestartGameCache() override {}
  void SDKLogout() override {}
  std::int32_t ChannelType() override { return 0; }
  std::int32_t RemoteResVersion() override { return 1; }
  // Finishes inside the call, so the login goes on without waiting for a version request.
  void RequestVersionConfig(std::function<void()> onFinished) override { onFinished(); }
  void RegCheckCanWalk(ICheckCanWalk*) override {}
  void UnRegCheckCanWalk(ICheckCanWalk*) override {}
};

nlohmann::json ServerItem(int id, std::uint16_t port) {
  return {{"id", id}, {"number", id}, {"name", "S" + std::to_string(id)}, {"ip", "127.0.0.1"}, {"port", port}, {"state", 0}};
}

// The message types of the frames a server received, in order.
std::vector<std::uint32_t> Types(const Bytes& wire) {
  // Reads the frame header: a little-endian length in bytes 0 and 1 that counts the 12 header
  // bytes too, and the type in bytes 4 to 6. Type 11001 is 0x2AF9, so it arrives as F9 2A 00.
  // After a 20-byte frame at offset 0 the next one is read at offset 20.
  std::vector<std::uint32_t> types;
  for (std::size_t at = 0; at + 12 <= wire.size();) {
    const std::size_t length = wire[at] | wire[at + 1] << 8;
    // A length below the header size can't be a frame; stopping here also keeps a length of 0 from
    // looping forever.
    if (length < 12) break;
    types.push_back(static_cast<std::uint32_t>(wire[at + 4] | wire[at + 5] << 8 | wire[at + 6] << 16));
    at += length;
  }
  return types;
}

// gtest builds a new fixture for each test, so servers, backend and host start fresh, while NetMgr
// and LoginMgr are singletons that SetUp initializes and TearDown releases.
class LoginRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.url = backend.BaseUrl();
    WebReqServices::Instance().SetContext(&ctx);
    WebReqServices::Instance().SetHost(&webHost);
    PhpUrlMgr::Instance().Init();
    // Set before login.Init, because the reconnect module's Init already calls the host.
    LoginHost::Instance().Set(&host);
    backend.Answer("/api/v1/announcements", webtest::Data({{"annnouncements", nlohmann::json::array()}}));
    backend.Answer("/api/v1/login-server", webtest::Data({{"ip", "127.0.0.1"}, {"port", loginServer.Port()}}));
    // The two lists name different servers, and only server 5 has the port of a real listener.
    // RunToVerification can therefore tell which list the choice came from.
    backend.Answer("/api/v1/player-servers",
                   webtest::Data({{"serverCount", 1},
                                  {"recentServers", nlohmann::json::array({ServerItem(5, gameServer.Port())})},
                                  {"recommendServers", nlohmann::json::array({ServerItem(9, 1)})}}));
    net.Init();
    login.Init();
    // The network runs before the login in each frame, so a disconnect found in a frame reaches
    // the login modules before their own per-frame checks.
    driver.update.Add([this] {
      net.Run();
      login.Run();
    });
  }
  void TearDown() override {
    // Undoes SetUp in reverse. The host must still be set while login is released, as the
    // reconnect module's Release unregisters itself there.
    login.Release();
    net.Release();
    LoginHost::Instance().Set(nullptr);
  }

  // Steps short frames, letting socket and HTTP I/O finish between them, until pred holds.
  template <class Pred>
  bool StepUntil(Pred pred) {
    // Short frames: waiting for loopback I/O uses at most 0.2 s of the login time-outs, which the
    // tests check with that much slack, however slow the machine.
    for (int i = 0; i < 200; ++i) {
      // The step comes before the test of pred, so even a condition that already holds costs one
      // frame. After 200 frames without success the result is false, and the calling assertion
      // fails instead of hanging.
      clock.Step(0.001f);
      if (pred()) return true;
      if (engine::HttpClient::Instance().Pending() > 0) engine::HttpClient::Instance().WaitForFinished(50ms);
      net.GetSocket().WaitForIo(20ms);
    }
    return false;
  }

  void Push(TcpLoopbackServer& server, MsgTypes type, const google::protobuf::Message& record) {
    server.Send(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
  }

  // Account 77, token tok-1 and server 5 are the values RunToVerification expects to find again in
  // the client's requests.
  void StoreToken() {
    LocalSave::SetString("LOGIN_ACCOUNTID", "77");
    LocalSave::SetString("LOGIN_ACCESSTOKEN", "tok-1");
    LocalSave::SetString("LOGIN_SERVERID", "5");
  }

  // The road from the stored token to the game server's verification request.
  void RunToVerification() {
    // gtest's ASSERT macros return from the enclosing function without a value, which is why this
    // helper returns void.
    StoreToken();
    login.EnterGameHandler();
    ASSERT_TRUE(StepUntil([&] { return process().GetLoginState() == eLS_LSConnecting; }));
    ASSERT_TRUE(StepUntil([&] { return process().IsConnectLoginServer(); }));
    ASSERT_TRUE(loginServer.WaitAccepted());  // the client may see the connection before the server does
    // The client sends its token check once the server has greeted it, so the greeting is pushed
    // first. Comparing the whole list with a single 11001 also shows that nothing else was sent.
    Push(loginServer, MSG_LOGINSERVER_INFO_SYNC, pb::MsgLoginServerInfoSync());
    ASSERT_TRUE(StepUntil([&] { return Types(loginServer.Received()) == std::vector<std::uint32_t>{11001}; }));
    const auto check = ProtocolTools::ParseFrom<pb::MsgClientLoginCheckAccessTokenReq>(loginServer.Received());
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->accountid(), 77u);
    EXPECT_EQ(check->accesstoken(), "tok-1");
    EXPECT_EQ(check->serverid(), 5u);
    pb::MsgClientLoginCheckAccessTokenRes ok;
    ok.set_errorcode(0);
    Push(loginServer, MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_RES, ok);
    ASSERT_TRUE(StepUntil([&] { return process().GetSelectGateServerInfo().has_value(); }));
    EXPECT_EQ(process().GetSelectGateServerInfo()->id, 5);  // the recent list wins
    // The states are noted at three points on the way: connecting to the login server, connecting
    // to the game server, verifying. The first test adds the fourth and compares the whole
    // sequence.
    states.push_back(process().GetLoginState());
    // With the server selected, the test itself makes the call that starts the game server
    // connection.
    process().ConnectGateServer();
    states.push_back(process().GetLoginState());
    ASSERT_TRUE(StepUntil([&] { return process().GetLoginState() == eLS_GTSVertifying; }));
    ASSERT_TRUE(gameServer.WaitAccepted());
    states.push_back(process().GetLoginState());
    // 12 bytes are one full frame header, the least that can be parsed as a message.
    ASSERT_TRUE(StepUntil([&] { return gameServer.Received().size() >= 12; }));
    const auto verify = ProtocolTools::ParseFrom<pb::ClienttoGateServerVerifyReq>(gameServer.Received());
    ASSERT_TRUE(verify.has_value());
    EXPECT_EQ(verify->accountid(), 77u);
    EXPECT_EQ(verify->serverid(), 5u);
  }

  LoginProcessModule& process() { return login.GetLoginModule<LoginProcessModule>(); }

  webtest::TestWebBackend backend;
  webtest::FakeContext ctx;
  webtest::FakeHost webHost;
  FakeLoginHost host;
  TcpLoopbackServer loginServer;
  TcpLoopbackServer gameServer;
  engine::ManualClock clock;
  engine::FrameDriver& driver = engine::FrameDriver::Instance();
  NetMgr& net = NetMgr::Instance();
  LoginMgr& login = LoginMgr::Instance();
  std::vector<eLoginState> states;
};

TEST_F(LoginRoadTest, StoredTokenLeadsIntoTheWorldAndTheWaitForDataTimesOut) {
  RunToVerification();
  pb::ClienttoGateServerVerifyRes accepted;
  accepted.set_errorcode(0);
  Push(gameServer, MSG_CLIENT_TO_GATESERVER_VERIFY_RES, accepted);
  ASSERT_TRUE(StepUntil([&] { return process().GetLoginState() == eLS_WaitingPlayerInfo; }));
  states.push_back(process().GetLoginState());
  EXPECT_TRUE(host.waiting);
  EXPECT_EQ(states, (std::vector<eLoginState>{eLS_LSConnecting, eLS_GSConnecting, eLS_GTSVertifying,
                                              eLS_WaitingPlayerInfo}));
  EXPECT_TRUE(host.boxes.empty());

  // No player data: the box comes once 13 s have passed, not before.
  clock.StepSeconds(12.7f);
  EXPECT_TRUE(host.boxes.empty());
  // 12.7 s is under the 13 s limit and 12.7 + 0.5 = 13.2 s is over it, so the box has to appear
  // within this step.
  clock.StepSeconds(0.5f);
  EXPECT_EQ(host.boxes, std::vector<std::string>{"LoginProcessModule_2"});
  EXPECT_FALSE(host.waiting);

  // Entering the main game still completes the login, although the time-out box was shown.
  GameProcessMgr::Instance().OnEnterMainGameAction.Invoke();
  EXPECT_EQ(process().GetLoginState(), eLS_EnterGame);
}

TEST_F(LoginRoadTest, UnansweredVerificationShowsItsBoxAfterEightSeconds) {
  RunToVerification();
  // The frames stepped while the request was on its way add at most 0.2 s: 7.7 + 0.2 = 7.9 s is
  // still below 8 s, and the next 0.5 s takes the wait to at least 8.2 s.
  clock.StepSeconds(7.7f);
  EXPECT_TRUE(host.boxes.empty());
  clock.StepSeconds(0.5f);
  EXPECT_EQ(host.boxes, std::vector<std::string>{"LoginProcessModule_1"});
}

// A login server that cannot be reached: the connection-down rule restarts the road silently,
// and 15 s after the first attempt the time-out box shows, however often the road restarted.
TEST_F(LoginRoadTest, AnUnreachableLoginServerShowsTheTimeOutBoxFifteenSecondsAfterTheFirstAttempt) {
  // Opening a listener and destroying it again yields a port on which nothing listens any more.
  std::uint16_t dead = 0;
  {
    TcpLoopbackServer gone;
    dead = gone.Port();
  }
  // Replaces the login server address given in SetUp, and has to do so before EnterGameHandler
  // starts the login.
  backend.Answer("/api/v1/login-server", webtest::Data({{"ip", "127.0.0.1"}, {"port", dead}}));
  engine::log::Capture log;
  login.EnterGameHandler();
  ASSERT_TRUE(StepUntil([&] { return process().GetLoginState() == eLS_LSConnecting; }));
  EXPECT_TRUE(host.waiting);
  clock.StepSeconds(14.6f);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_TRUE(log.Contains("login: not connected; starting the login again"));
  // 14.6 + 0.5 = 15.1 s since the first attempt. If each restart began the count anew, the box
  // would not be due yet.
  clock.StepSeconds(0.5f);
  EXPECT_EQ(host.boxes, std::vector<std::string>{"LoginProcessModule_0"});
  EXPECT_FALSE(host.waiting);
  // Nothing runs behind the box; its retry connects again, and the next box waits its own 15 s.
  clock.StepSeconds(20.0f);
  EXPECT_EQ(host.boxes.size(), 1u);
  EXPECT_FALSE(host.waiting);
  // While the box is open the fake host reports a blocking screen, so the 20 s above added no
  // second box. The list is cleared after the press so that only boxes from the retry are counted;
  // 14 s is still within its own 15 s.
  host.PressOk();
  host.boxes.clear();
  clock.StepSeconds(14.0f);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(process().GetLoginState(), eLS_LSConnecting);
}

// A login server that takes the connection and never greets: the same 15 s time-out shows its
// box with a log line, the silent connection is dropped, and the box's retry connects anew.
TEST_F(LoginRoadTest, ALoginServerThatAcceptsAndNeverGreetsShowsTheTimeOutBox) {
  engine::log::Capture log;
  login.EnterGameHandler();
  ASSERT_TRUE(StepUntil([&] { return process().IsConnectLoginServer(); }));
  ASSERT_TRUE(loginServer.WaitAccepted());
  clock.StepSeconds(14.6f);
  EXPECT_TRUE(host.boxes.empty());
  // The silent connection is kept up to the limit; it is closed together with the box, which
  // WaitPeerClosed confirms from the server's side.
  EXPECT_TRUE(process().IsConnectLoginServer());
  clock.StepSeconds(0.5f);
  EXPECT_EQ(host.boxes, std::vector<std::string>{"LoginProcessModule_0"});
  EXPECT_TRUE(log.Contains("has not greeted in 15 s"));
  EXPECT_FALSE(host.waiting);
  EXPECT_TRUE(loginServer.WaitPeerClosed());

  host.PressOk();
  host.boxes.clear();
  // The retry must reach a connected login server again, not just the connecting state.
  ASSERT_TRUE(StepUntil([&] { return process().IsConnectLoginServer(); }));
  EXPECT_EQ(process().GetLoginState(), eLS_LSConnecting);
  clock.StepSeconds(14.0f);
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(LoginRoadTest, RefusedTokenIsForgottenAndThePlatformLoginRuns) {
  for (const std::uint32_t code : {1u, 2u}) {  // only 0 accepts
    SCOPED_TRACE(code);
    // Stored again for each round, because the refusal in the round before deleted it.
    StoreToken();
    int platform = 0;
    const auto token = process().OnPlatformLoginAction.Add([&] { ++platform; });
    // Only the first round connects. The second reuses the open connection, where a new greeting
    // starts another token check.
    if (code == 1u) {
      login.EnterGameHandler();
      ASSERT_TRUE(StepUntil([&] { return process().IsConnectLoginServer(); }));
    ASSERT_TRUE(loginServer.WaitAccepted());  // the client may see the connection before the server does
    }
    Push(loginServer, MSG_LOGINSERVER_INFO_SYNC, pb::MsgLoginServerInfoSync());
    pb::MsgClientLoginCheckAccessTokenRes refused;
    refused.set_errorcode(code);
    Push(loginServer, MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_RES, refused);
    ASSERT_TRUE(StepUntil([&] { return platform == 1; }));
    EXPECT_EQ(process().GetLoginState(), eLS_PlatformLogin);
    EXPECT_FALSE(LocalSave::HasKey("LOGIN_ACCESSTOKEN"));
    EXPECT_FALSE(process().GetSelectGateServerInfo().has_value());
    // The handler refers to this round's counter, so it has to go before the counter leaves scope.
    process().OnPlatformLoginAction.Remove(token);
  }
}

// The game server ends the session for a login of the account elsewhere: the client closes the
// link itself, does not reconnect (that would end the other session), and tells the player, who
// goes back to login on pressing the button.
TEST_F(LoginRoadTest, ALoginElsewhereIsToldAndTakesThePlayerBackToLoginWithoutReconnecting) {
  RunToVerification();
  pb::ClienttoGateServerVerifyRes accepted;
  accepted.set_errorcode(0);
  Push(gameServer, MSG_CLIENT_TO_GATESERVER_VERIFY_RES, accepted);
  ASSERT_TRUE(StepUntil([&] { return process().GetLoginState() == eLS_WaitingPlayerInfo; }));
  GameProcessMgr::Instance().OnEnterMainGameAction.Invoke();
  // Tells the host's users that the player is in the game; the fake host would otherwise still
  // report the login stage.
  host.stage = eGS_Main;
  auto& reconnect = login.GetLoginModule<LoginReconnectModule>();
  int disconnects = 0;
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add([&] { ++disconnects; });
  // A reconnection would find the same server here.
  TcpLoopbackServer again;
  // Points the selected server at a live listener, so a reconnection would succeed and be noticed
  // by the WaitAccepted check below.
  auto item = *process().GetSelectGateServerInfo();
  item.port = again.Port();
  process().SetSelectGateServer(item);

  Push(gameServer, MSG_ACCOUNT_OTHERPLACE_LOGIN, pb::MsgAccountOtherPlaceLogin());
  ASSERT_TRUE(StepUntil([&] { return !host.boxes.empty(); }));
  EXPECT_EQ(host.boxes, std::vector<std::string>{"LoginReconnectModule_OtherPlaceLogin"});
  EXPECT_TRUE(gameServer.WaitPeerClosed());
  // Leaves several frames for an unwanted reconnection or return to login to show itself while the
  // box is still open.
  clock.StepFrames(5);
  EXPECT_FALSE(reconnect.IsReconnecting());
  EXPECT_FALSE(net.IsConnected());
  EXPECT_FALSE(again.WaitAccepted(100ms));
  EXPECT_EQ(host.loginSwitches, 0);
  EXPECT_EQ(disconnects, 0);

  // The box's button is what triggers the return: one stage switch and one disconnect event
  // follow, and no further box.
  host.PressOk();
  EXPECT_EQ(host.loginSwitches, 1);
  EXPECT_EQ(disconnects, 1);
  EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(LoginRoadTest, LostGameConnectionReconnectsQuietlyThenGivesUpBackToLogin) {
  RunToVerification();
  pb::ClienttoGateServerVerifyRes accepted;
  accepted.set_errorcode(0);
  Push(gameServer, MSG_CLIENT_TO_GATESERVER_VERIFY_RES, accepted);
  ASSERT_TRUE(StepUntil([&] { return process().GetLoginState() == eLS_WaitingPlayerInfo; }));
  GameProcessMgr::Instance().OnEnterMainGameAction.Invoke();
  // Needed for the reconnection: at the login stage LoginReconnectModule ignores a lost
  // connection.
  host.stage = eGS_Main;

  auto& reconnect = login.GetLoginModule<LoginReconnectModule>();
  std::vector<eLoginReconnectState> seen;
  reconnect.OnSwitchReconnStateAction.Add([&](eLoginReconnectState s) { seen.push_back(s); });
  int disconnects = 0;
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add([&] { ++disconnects; });

  // The same server comes back on another listener.
  TcpLoopbackServer again;
  auto item = *process().GetSelectGateServerInfo();
  item.port = again.Port();
  // Must come before CloseClient, since the module reads the selected server's address at the
  // moment the disconnect arrives.
  process().SetSelectGateServer(item);
  gameServer.CloseClient();
  ASSERT_TRUE(StepUntil([&] { return reconnect.IsReconnecting(); }));
  // The player can't walk while the reconnection is under way.
  EXPECT_FALSE(reconnect.IsCanWalk());
  ASSERT_TRUE(StepUntil([&] { return reconnect.GetReconState() == eLRS_WaitingReconMsgRes; }));
  ASSERT_TRUE(again.WaitAccepted());
  ASSERT_TRUE(StepUntil([&] { return again.Received().size() >= 12; }));
  EXPECT_EQ(Types(again.Received()), std::vector<std::uint32_t>{11102});  // no second verification
  EXPECT_EQ(host.loginSwitches, 0);

  // No answer within 10 s: the token is dropped, the connection closed and the player sent back.
  clock.StepSeconds(9.9f);
  EXPECT_TRUE(reconnect.IsReconnecting());
  // At 9.9 s the wait is still within its limit. The short frames stepped here can add 0.2 s,
  // giving 10.1 s, which is enough to pass 10 s.
  ASSERT_TRUE(StepUntil([&] { return disconnects == 1; }));
  EXPECT_FALSE(reconnect.IsReconnecting());
  EXPECT_EQ(host.loginSwitches, 1);
  EXPECT_FALSE(LocalSave::HasKey("LOGIN_ACCESSTOKEN"));
  // eLRS_None appears once, from pauseReconnect; the disconnect that follows goes back to login
  // without switching the state again. eLRS_Success is absent because the main game was not
  // entered again.
  EXPECT_EQ(seen, (std::vector<eLoginReconnectState>{eLRS_GateServConnecting, eLRS_WaitingReconMsgRes, eLRS_None}));
  EXPECT_TRUE(login.IsShowedNoticeUI());
  clock.StepFrames(5);
  // Five frames go past the two-frame deadline of pauseReconnect. The stage is login by then, so
  // Run must not raise the event a second time.
  EXPECT_EQ(disconnects, 1);
}

// Writes the token straight into the settings, not through LocalSave, to create the plain form
// that the move looks for. Afterwards the settings no longer have the key, but LocalSave still
// returns the token.
TEST(LoginInfoModuleTest, PlainTokenMovesIntoTheCredentialStoreOnce) {
  using engine::storage::Storage;
  const std::vector<engine::storage::SettingChange> plain{{"LOGIN_ACCESSTOKEN", std::string("old-token")}};
  Storage::Settings().Apply(plain);
  LoginInfoModule::MovePlainAccessToken();
  EXPECT_FALSE(Storage::Settings().HasKey("LOGIN_ACCESSTOKEN"));
  EXPECT_EQ(LocalSave::GetString("LOGIN_ACCESSTOKEN", ""), "old-token");
  // With no plain token left, a second move must leave the stored one as it is.
  LoginInfoModule::MovePlainAccessToken();
  EXPECT_EQ(LocalSave::GetString("LOGIN_ACCESSTOKEN", ""), "old-token");
}

}  // namespace
