/*
 * Runs a real local server on loopback and talks to it with the client's own network and web
 * singletons, from the start-up requests through login and role naming to world entry and
 * reconnection. Received frames are stored by type in `seen`, and `Next` hands them out one at a
 * time through the cursor in `read`. A typical test calls PlatformLogin, GateVerify, NameRole and
 * EnteredWorld in that order, since GateVerify needs the credentials and the later two work on the
 * gateway connection it leaves open. Waiting for the network goes through StepUntil or
 * webtest::Settle, which are given the manual clock, or the frames that a test expects would not
 * be worked through.
 */
#include "tools/localserver/core/local_server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "core/services/local_save.h"
#include "engine/time/frame_driver.h"
#include "net/manager/net_mgr.h"
#include "net/web/php_url_mgr.h"
#include "net/web/test_web_backend.h"
#include "net/web/web_req.h"
#include "proto/login.pb.h"
#include "proto/player.pb.h"
#include "proto/server_time.pb.h"
#include "tests/support/source_tree.h"

namespace {

using namespace std::chrono_literals;
using Frame = std::vector<std::uint8_t>;

// An accountId of 0 stands for a login that failed: PlatformLogin returns the default value then,
// and tests compare against it.
struct Credentials {
  std::uint64_t accountId = 0;
  std::string accessToken;
};

// A local server on free ports over a fresh data folder, and the client's own network and web
// classes to talk to it, stepped frame by frame.
class LocalServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and the process id keep test processes that run side by side out of each
    // other's folders; the removal below clears what an earlier run may have left under the same
    // name.
    root = std::filesystem::temp_directory_path() /
           ("localserver-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    // Two numbered versions and one that is no number, so that the version answer can only be 3 if
    // the server compares numbers and passes over "notes".
    for (const char* version : {"2", "3", "notes"}) {
      const auto folder = root / "res" / "assetbundle" / "Android_GooglePlay_98" / version;
      std::filesystem::create_directories(folder);
      std::ofstream(folder / "list.txt") << "list " << version;
    }
    StartServer();
    PhpUrlMgr::Instance().Init();
    WebReqServices::Instance().SetHost(&host);
    WebReqServices::Instance().SetContext(&ctx);
    net.Init();
    driver.update.Add([this] { net.Run(); });
    // Only the types in this list are recorded. A test that waits with Next for another type gets
    // nullopt after the full wait, so add the type here first.
    for (MsgTypes type :
         {MSG_LOGINSERVER_INFO_SYNC, MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_RES, MSG_CLIENT_LOGIN_SUCCESS_SYNC,
          MSG_SDK_PHP_LOGIN_RES, MSG_CLIENT_TO_GATESERVER_VERIFY_RES, MSG_CLIENT_TO_GATESERVER_RECONNECT_RES,
          MSG_PLAYER_SETROLENAME_SYNC, MSG_PLAYER_SETROLENAME_RES, MSG_PLAYER_SELFINFO_SYNC, MSG_PLAYER_BASE_INFO_SYNC,
          MSG_PLAYER_ENTERWORLD, MSG_SERVER_TIME_STAMP_SYNC}) {
      // The bytes are copied, so a frame can still be decoded long after this callback has
      // returned.
      net.RegMsgAction(type, [this, type](NetMsgData frame) { seen[type].emplace_back(frame.begin(), frame.end()); });
    }
    net.OnDisconnectAction.Add([this] { ++disconnects; });
  }

  // The client lets go first, then the server is destroyed, and only then is the folder removed,
  // because the server keeps its database in it.
  void TearDown() override {
    net.Close();
    server.reset();
    std::filesystem::remove_all(root);
  }

  // Also serves as a restart: `root` is kept, so accounts, tokens and roles from the server before
  // are found again. The ports may differ afterwards, so read them from `server` again and never
  // keep them across this call.
  void StartServer() {
    LocalServerOptions options;
    // Port 0 lets the system pick a free port; the real numbers come from HttpPort, LoginPort and
    // GatePort.
    options.httpPort = options.loginPort = options.gatePort = 0;
    options.dataFolder = root / "data";
    options.resFolder = root / "res";
    options.contentFolder = testsupport::SourcePath("content");
    // The assignment below would build the new server before it destroyed the old one, and two
    // would then want the same data folder at once. This reset makes sure the old one is gone
    // first.
    server.reset();
    server = std::make_unique<LocalServer>(options);
    server->Start();
    // The web classes take the backend's address from here, so it has to follow the new port after
    // a restart.
    ctx.url = server->BackendUrl();
  }

  template <class Pred>
  bool StepUntil(Pred pred) {
    // Gives up after 200 rounds of at most 20 ms of waiting each, about 4 seconds with no traffic.
    // The clock is stepped before the first check, so even a condition that already holds costs
    // one frame.
    for (int i = 0; i < 200; ++i) {
      clock.Step();
      if (pred()) return true;
      net.GetSocket().WaitForIo(20ms);
    }
    return false;
  }

  // The next unread frame of a type, decoded; none when it does not come.
  template <class T>
  std::optional<T> Next(MsgTypes type) {
    // The cursor starts at 0 for a type not read before. The reference stays valid while frames of
    // other types arrive, since inserting into a std::map moves no entries. With two frames seen
    // and the cursor at 1, the second is returned and the cursor becomes 2; on a timeout it stays
    // where it was.
    auto& index = read[type];
    if (!StepUntil([&] { return seen[type].size() > index; })) return std::nullopt;
    return ProtocolTools::ParseFrom<T>(seen[type][index++]);
  }
  // Counts what has arrived so far and steps nothing. To show that a frame was not sent, first
  // wait for a later answer, then call this.
  std::size_t Unread(MsgTypes type) { return seen[type].size() - read[type]; }

  void ConnectTo(const std::string& ip, std::int32_t port) {
    net.Close();
    // Waits for the old connection to end, so that the check below cannot be met by it when the
    // address and port are the same.
    StepUntil([&] { return !net.IsConnected(); });
    net.Connect(ip, port);
    // A failed ASSERT leaves only this function, not the test; the caller goes on, and its next
    // wait for a frame comes back empty.
    ASSERT_TRUE(StepUntil([&] { return net.IsSocketConnect(ip, port); }));
  }

  // Platform login through the backend and the login server; the credentials of 11003.
  Credentials PlatformLogin(const std::string& channelAccount) {
    // Stays empty unless the backend's answer arrives, and the login then ends with the default
    // credentials.
    std::optional<std::string> phpToken;
    WebReqLoginVerify::Req(1, "sdk-token", channelAccount, std::nullopt,
                           [&](TirqSDKEnumLoginVerifyCallBackType, const TirqPHPReturn_SDKLoginVerify& r) {
                             phpToken = r.token;
                           });
    std::optional<TirqPHPReturn_GameLoginServerInfo> login;
    WebReqLoginServerInfo::Req([&](const auto& info) { login = info; });
    EXPECT_TRUE(webtest::Settle(clock));
    if (!phpToken || !login) return {};
    ConnectTo(login->ip, login->port);
    EXPECT_TRUE(Next<pb::MsgLoginServerInfoSync>(MSG_LOGINSERVER_INFO_SYNC));
    pb::MsgSdkPHPLoginReq req;
    req.set_phptoken(*phpToken);
    req.set_extvalue("0");
    req.set_channel(0);
    net.SendMsg(MSG_SDK_PHP_LOGIN_REQ, req);
    // The two answers are kept in separate queues, so it does not matter which of them arrives
    // first.
    const auto res = Next<pb::MsgSdkPHPLoginRes>(MSG_SDK_PHP_LOGIN_RES);
    const auto sync = Next<pb::MsgClientLoginSuccessSync>(MSG_CLIENT_LOGIN_SUCCESS_SYNC);
    if (!res || !sync) return {};
    EXPECT_EQ(res->accountid(), sync->accountid());
    EXPECT_EQ(sync->webaccountid(), std::to_string(sync->accountid()));
    LocalSave::SetString("WEB_ACCOUNTID", sync->webaccountid());
    // Already used up at this point, which is what the replay in the refusal test needs. The
    // connection to the login server is left open for that test too.
    lastPhpToken = *phpToken;
    return {sync->accountid(), sync->accesstoken()};
  }

  std::optional<TirqPHPReturn_GameRecentServerInfoList> PlayerServers() {
    std::optional<TirqPHPReturn_GameRecentServerInfoList> list;
    WebReqPlayerServers::Req([&](const auto& l) { list = l; });
    EXPECT_TRUE(webtest::Settle(clock));
    return list;
  }

  // Connects to the gateway and verifies; the verdict's error code.
  std::optional<std::int32_t> GateVerify(const Credentials& who, std::uint32_t serverId = 1) {
    // Each call opens a new gateway connection and drops the one before, so NameRole and
    // EnteredWorld must follow the call whose account they are meant for.
    ConnectTo("127.0.0.1", server->GatePort());
    pb::ClienttoGateServerVerifyReq req;
    req.set_accountid(who.accountId);
    req.set_accesstoken(who.accessToken);
    req.set_serverid(serverId);
    net.SendMsg(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, req);
    const auto res = Next<pb::ClienttoGateServerVerifyRes>(MSG_CLIENT_TO_GATESERVER_VERIFY_RES);
    // No answer is kept apart from a refusal: nullopt equals neither 0 nor 1, so a comparison with
    // an expected code fails on it.
    if (!res) return std::nullopt;
    return res->errorcode();
  }

  // Sends on the current connection, which must have passed GateVerify. The tests expect 0 for a
  // named role, 1 for a name already taken and -1 for input that is not allowed. Any role but male
  // gets the hat 2101, an unknown one such as 7 included.
  std::optional<std::int32_t> NameRole(const std::string& name, std::uint32_t role = pb::ePST_RoleFemale) {
    pb::MsgSetRoleNameReq req;
    req.set_rolename(name);
    req.set_role(role);
    req.add_stylishcfgid(role == pb::ePST_RoleMale ? 1101 : 2101);  // the sex's default hat
    net.SendMsg(MSG_PLAYER_SETROLENAME_REQ, req);
    const auto res = Next<pb::MsgSetRoleNameRes>(MSG_PLAYER_SETROLENAME_RES);
    if (!res) return std::nullopt;
    return res->errorcode();
  }

  // The world entry: self-info, level and the enter-world notice, in that order.
  std::optional<pb::PlayerSelfInfoSync> EnteredWorld() {
    // One frame of each type is taken before the check, so a missing one does not leave the others
    // behind to be mistaken for the next entry.
    auto self = Next<pb::PlayerSelfInfoSync>(MSG_PLAYER_SELFINFO_SYNC);
    const auto base = Next<pb::PlayerBaseInfoSync>(MSG_PLAYER_BASE_INFO_SYNC);
    const auto enter = Next<pb::PlayerEnterWorld>(MSG_PLAYER_ENTERWORLD);
    if (!self || !base || !enter) return std::nullopt;
    EXPECT_EQ(base->level(), 1u);
    return self;
  }

  std::filesystem::path root;
  std::unique_ptr<LocalServer> server;
  webtest::FakeContext ctx;
  webtest::FakeHost host;
  engine::ManualClock clock;
  // These singletons outlive the fixture and are shared by the tests of one process; the fixture
  // only refers to them.
  NetMgr& net = NetMgr::Instance();
  engine::FrameDriver& driver = engine::FrameDriver::Instance();
  // Frames are added here and never removed; `read` holds how many of each type were taken, so
  // read[type] is never above seen[type].size(). Both start empty in each test.
  std::map<MsgTypes, std::vector<Frame>> seen;
  std::map<MsgTypes, std::size_t> read;
  std::string lastPhpToken;
  // Runs over the whole test, so compare it with a value taken just before the expected drop, not
  // with a fixed number.
  int disconnects = 0;
};

// The requests are all started first and settled together. The results begin empty, or at -1 for
// the language, so a callback that never ran cannot pass for an answer.
TEST_F(LocalServerTest, BackendAnswersEveryStartUpRequestAndServesResources) {
  std::optional<std::string> backendUrl, resUrl;
  std::int32_t language = -1;
  std::optional<WebReqSdkParamRet> sdk;
  std::optional<std::vector<TirqPHPReturn_GameBeforeNoticeItem>> notices;
  std::optional<TirqPHPReturn_GameLoginServerInfo> login;
  std::optional<TirqPHPReturn_GameServerInfoList> servers;
  std::optional<TirqPHPReturn_GameOrderId> order;
  std::optional<std::string> version;
  WebReqBackEndAddr::Req([&](const auto& v) { backendUrl = v; });
  WebReqLanguage::Req([&](std::int32_t v) { language = v; });
  WebReqSdkParam::Req([&](const auto& v) { sdk = v; });
  WebReqResAddr::Req([&](const std::string& v) { resUrl = v; });
  WebReqBeforceNotice::Req([&](const auto& v) { notices = v; });
  WebReqLoginServerInfo::Req([&](const auto& v) { login = v; });
  WebReqGameServers::Req(1, [&](const auto& v) { servers = v; });
  WebReqGetOrderId::Req(1, 2, std::nullopt, [&](const auto& v) { order = v; });
  LumoHttpMgr::Instance().RequestString(PhpUrlMgr::Instance().GetPhpUrl(eWPUT_GameClientVersionConfig), {},
                                        [&](const auto& text) { version = text; });
  ASSERT_TRUE(webtest::Settle(clock));

  EXPECT_EQ(backendUrl, server->BackendUrl());
  EXPECT_EQ(language, 1);
  EXPECT_TRUE(sdk.has_value());
  EXPECT_EQ(resUrl, server->BackendUrl() + "/res/");
  ASSERT_TRUE(notices.has_value());
  EXPECT_TRUE(notices->empty());
  ASSERT_TRUE(login.has_value());
  EXPECT_EQ(login->ip, "127.0.0.1");
  EXPECT_EQ(login->port, server->LoginPort());
  ASSERT_TRUE(servers.has_value());
  ASSERT_EQ(servers->allServerInfoList.size(), 1u);
  EXPECT_EQ(servers->allServerInfoList[0].port, server->GatePort());
  EXPECT_FALSE(order.has_value()) << "the account has no role here: no order is filed";
  ASSERT_TRUE(version.has_value());
  const auto data = nlohmann::json::parse(*version)["data"];
  EXPECT_EQ(data["resNumber"], 3);  // the highest numeric version folder
  EXPECT_EQ(data["updateTag"], 0);
  // The one message: the order's refusal.
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].content, "The order was turned down: it names no role or product.");

  httplib::Client http("127.0.0.1", server->HttpPort());
  const auto list = http.Get("/res/assetbundle/Android_GooglePlay_98/3/list.txt");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->status, 200);
  EXPECT_EQ(list->body, "list 3");
  // Neither the data folder beside the resources nor a body that does not decipher gets through.
  const auto escape = http.Get("/res/../data/localserver.db");
  ASSERT_TRUE(escape);
  EXPECT_NE(escape->status, 200);
  const auto garbage = http.Post("/api/v1/login-server", "not a cipher text", "text/plain");
  ASSERT_TRUE(garbage);
  EXPECT_EQ(garbage->status, 400);
}

TEST_F(LocalServerTest, FirstRunCreatesTheRoleAndEntersTheWorldSecondRunFindsIt) {
  const Credentials who = PlatformLogin("player-7");
  ASSERT_NE(who.accountId, 0u);
  // Asked before any role exists: the server is then recommended, but not listed as recent.
  auto servers = PlayerServers();
  ASSERT_TRUE(servers && servers->recommendServers && servers->recentServers);
  EXPECT_TRUE(servers->recentServers->empty());
  ASSERT_EQ(servers->recommendServers->size(), 1u);
  EXPECT_EQ(servers->recommendServers->front().port, server->GatePort());

  EXPECT_EQ(GateVerify(who), 0);
  // The gateway asks for a name because the account has no role yet. Taking the frame here lets
  // the check for 0 unread ones at the end prove that the second run was not asked.
  EXPECT_TRUE(Next<pb::MsgPlayerRoleNameSync>(MSG_PLAYER_SETROLENAME_SYNC));
  EXPECT_EQ(NameRole("Mira"), 0);
  const auto first = EnteredWorld();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->name(), "Mira");
  EXPECT_EQ(first->roletype(), static_cast<std::uint32_t>(pb::ePST_RoleFemale));
  EXPECT_EQ(first->sceneid(), 101u);
  EXPECT_FLOAT_EQ(first->x(), 12.0f);
  EXPECT_FLOAT_EQ(first->z(), 10.0f);
  EXPECT_TRUE(Next<pb::MsgServerTimeStampSync>(MSG_SERVER_TIME_STAMP_SYNC));

  // A new process over the same data folder: the saved token still opens the account.
  net.Close();
  StartServer();
  ConnectTo("127.0.0.1", server->LoginPort());
  ASSERT_TRUE(Next<pb::MsgLoginServerInfoSync>(MSG_LOGINSERVER_INFO_SYNC));
  pb::MsgClientLoginCheckAccessTokenReq check;
  check.set_accountid(who.accountId);
  check.set_accesstoken(who.accessToken);
  check.set_serverid(1);
  net.SendMsg(MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_REQ, check);
  const auto checked = Next<pb::MsgClientLoginCheckAccessTokenRes>(MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_RES);
  ASSERT_TRUE(checked);
  EXPECT_EQ(checked->errorcode(), 0u);
  servers = PlayerServers();
  ASSERT_TRUE(servers && servers->recentServers);
  ASSERT_EQ(servers->recentServers->size(), 1u);
  EXPECT_EQ(servers->recentServers->front().player_name, "Mira");

  // The same access token has just passed the login server's check and is accepted again here:
  // checking it does not use it up, unlike the PHP token.
  EXPECT_EQ(GateVerify(who), 0);
  const auto second = EnteredWorld();
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->dbid(), first->dbid());
  EXPECT_EQ(second->name(), "Mira");
  EXPECT_EQ(Unread(MSG_PLAYER_SETROLENAME_SYNC), 0u);
  EXPECT_EQ(Unread(MSG_CLIENT_LOGIN_SUCCESS_SYNC), 0u);  // a token check hands out nothing new
}

// The quick start's name question: the asked name while it is free, else the first free number
// after it; anything but a short run of letters is refused.
TEST_F(LocalServerTest, TheQuickStartsNameIsTheFirstFreeOneOfItsForm) {
  httplib::Client http("127.0.0.1", server->HttpPort());
  const auto ask = [&http](const std::string& name) {
    const auto res = http.Post("/quick-start/name", name, "text/plain");
    return res ? std::to_string(res->status) + " " + res->body : std::string("no answer");
  };
  EXPECT_EQ(ask("Wanderer"), "200 Wanderer");
  const Credentials first = PlatformLogin("player-7");
  ASSERT_EQ(GateVerify(first), 0);
  ASSERT_EQ(NameRole("Wanderer"), 0);
  // Asking reserves nothing; it is the role named above that makes the answer move from "Wanderer"
  // to "Wanderer2".
  EXPECT_EQ(ask("Wanderer"), "200 Wanderer2");
  EXPECT_EQ(ask("Mira"), "200 Mira");
  // An empty text, a space, a digit and 26 letters. "Wanderer2" is refused as a question even
  // though the server gives it as an answer.
  for (const char* bad : {"", "Wan derer", "Wanderer2", "ThisNameIsFarTooLongToType"}) {
    EXPECT_TRUE(ask(bad).starts_with("400 ")) << bad;
  }
}

TEST_F(LocalServerTest, RefusalsCarryTheirCodesAndKeepWhatIsStored) {
  const Credentials mira = PlatformLogin("player-7");
  ASSERT_EQ(GateVerify(mira), 0);
  ASSERT_EQ(NameRole("Mira"), 0);
  ASSERT_TRUE(EnteredWorld());

  const Credentials other = PlatformLogin("player-8");
  ASSERT_NE(other.accountId, mira.accountId);
  // The backend's one-use token cannot log in a second time.
  pb::MsgSdkPHPLoginReq replay;
  replay.set_phptoken(lastPhpToken);
  replay.set_extvalue("0");
  replay.set_channel(0);
  // No answer is expected to this. The token check sent next on the same connection marks the
  // place: once its answer is in, an unread login answer would show that the replay had been
  // accepted.
  net.SendMsg(MSG_SDK_PHP_LOGIN_REQ, replay);
  pb::MsgClientLoginCheckAccessTokenReq check;
  check.set_accountid(other.accountId);
  // A live token, but of the other account: it must open only the account it was issued to.
  check.set_accesstoken(mira.accessToken);
  check.set_serverid(1);
  net.SendMsg(MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_REQ, check);
  const auto checked = Next<pb::MsgClientLoginCheckAccessTokenRes>(MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_RES);
  ASSERT_TRUE(checked);
  EXPECT_EQ(checked->errorcode(), 1u);
  EXPECT_EQ(Unread(MSG_SDK_PHP_LOGIN_RES), 0u);

  EXPECT_EQ(GateVerify(other, 2), 1);  // another server's id
  EXPECT_EQ(GateVerify({other.accountId, "forged"}), 1);
  ASSERT_EQ(GateVerify(other), 0);
  ASSERT_TRUE(Next<pb::MsgPlayerRoleNameSync>(MSG_PLAYER_SETROLENAME_SYNC));
  struct Case {
    std::string name;
    std::uint32_t role;
    std::int32_t code;
  };
  // In turn: a name already taken, no name, 25 characters, broken UTF-8 (0xC3 opens a two-byte
  // character, and 0x28 cannot continue it) and an unknown role. They share one connection, so a
  // refusal must leave it open and the account still free to name its role.
  for (const Case& c : {Case{"Mira", pb::ePST_RoleMale, 1}, Case{"", pb::ePST_RoleMale, -1},
                        Case{std::string(25, 'a'), pb::ePST_RoleMale, -1}, Case{"\xC3\x28", pb::ePST_RoleMale, -1},
                        Case{"Tomas", 7, -1}}) {
    EXPECT_EQ(NameRole(c.name, c.role), c.code) << c.name;
  }
  EXPECT_EQ(Unread(MSG_PLAYER_SELFINFO_SYNC), 0u);
  EXPECT_EQ(NameRole("Tomas", pb::ePST_RoleMale), 0);
  const auto tomas = EnteredWorld();
  ASSERT_TRUE(tomas);
  EXPECT_EQ(tomas->name(), "Tomas");
  EXPECT_EQ(NameRole("Tomas2", pb::ePST_RoleMale), -1);  // one role per account and server
  EXPECT_EQ(server->Roles().FindRole(mira.accountId, 1)->name, "Mira");
}

TEST_F(LocalServerTest, DroppedGatewayConnectionTakesTheReconnection) {
  const Credentials who = PlatformLogin("player-7");
  ASSERT_EQ(GateVerify(who), 0);
  ASSERT_EQ(NameRole("Mira"), 0);
  const auto first = EnteredWorld();
  ASSERT_TRUE(first);

  // Taken after the logins, since moving between servers may already have counted disconnects.
  const int before = disconnects;
  server->Game().DropGateConnections();
  ASSERT_TRUE(StepUntil([&] { return disconnects > before; }));

  ConnectTo("127.0.0.1", server->GatePort());
  // No platform login is repeated: the account id and the access token from before the drop are
  // enough, and the same role, by its dbid, enters the world again.
  pb::MsgClientToGateServerReconnectReq req;
  req.set_accountid(who.accountId);
  req.set_accesstoken(who.accessToken);
  req.set_serverid(1);
  net.SendMsg(MSG_CLIENT_TO_GATESERVER_RECONNECT_REQ, req);
  const auto res = Next<pb::MsgClientToGateServerReconnectRes>(MSG_CLIENT_TO_GATESERVER_RECONNECT_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->errorcode(), 0);
  const auto again = EnteredWorld();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->dbid(), first->dbid());
}

TEST_F(LocalServerTest, BrokenFrameClosesOnlyThatConnection) {
  ConnectTo("127.0.0.1", server->GatePort());
  // The payload is well-formed protobuf, field 1 with the value 1, so the byte changed below is
  // the only thing wrong with the frame.
  Frame bad = ProtocolTools::MakeFrame(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, Frame{8, 1});
  // XOR with one bit always changes the byte, whatever its value was.
  bad[9] ^= 0x40;  // checksum
  const int before = disconnects;
  // Sent through the socket itself, so that the altered bytes go out as they are, and no new frame
  // is built around them.
  net.GetSocket().Send(bad);
  ASSERT_TRUE(StepUntil([&] { return disconnects > before; }));
  const Credentials who = PlatformLogin("player-7");
  EXPECT_EQ(GateVerify(who), 0);
}

}  // namespace
