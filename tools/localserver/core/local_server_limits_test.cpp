// What the server refuses to take from outside: an unusable cipher pair at start, oversize
// request bodies, names longer than the client allows, a flood of connections beyond the
// descriptors it may open, connections that never verify or never read, and one account on two
// connections.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/log/log.h"
#include "proto/gm_command.pb.h"
#include "proto/login.pb.h"
#include "proto/server_time.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

using namespace std::chrono_literals;

std::size_t Count(const engine::log::Capture& log, const std::string& text) {
  const auto& lines = log.Lines();
  return static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

std::vector<std::uint8_t> FrameOf(std::uint32_t type, const google::protobuf::Message& record) {
  return ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record));
}

// A client socket that reads nothing: a small receive buffer, so the kernel holds little of what
// the server sends, and sends that never block.
class DeafSocket {
 public:
  explicit DeafSocket(std::uint16_t port) : fd(::socket(AF_INET, SOCK_STREAM, 0)) {
    const int small = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    ::inet_pton(AF_INET, LocalServerOptions::LOOPBACK, &addr.sin_addr);
    connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
  ~DeafSocket() { ::close(fd); }
  DeafSocket(const DeafSocket&) = delete;
  DeafSocket& operator=(const DeafSocket&) = delete;

  // What the kernel took of the bytes.
  std::size_t Send(const std::vector<std::uint8_t>& bytes) {
    const auto n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
  }

  const int fd;
  bool connected = false;
};

// Two requests a test server answers on the gateway: kEcho answers with a record of the asked
// number of bytes; kPush sends "<bytes> <count>" records to every other verified session.
constexpr std::uint32_t kEcho = 4201;
constexpr std::uint32_t kPush = 4202;

void FloodHandlers(ServerContext& ctx) {
  ctx.handlers.Handle<pb::GMCommandMsg>(Session::Listener::Gate, static_cast<MsgTypes>(kEcho), Needs::Verified,
                                        [](Session& session, const pb::GMCommandMsg& req) {
                                          pb::GMCommandMsg res;
                                          res.set_gmcommand(std::string(std::stoul(req.gmcommand()), 'e'));
                                          session.Send(static_cast<MsgTypes>(kEcho), res);
                                        });
  ctx.handlers.Handle<pb::GMCommandMsg>(
      Session::Listener::Gate, static_cast<MsgTypes>(kPush), Needs::Verified,
      [&ctx](Session& session, const pb::GMCommandMsg& req) {
        const auto space = req.gmcommand().find(' ');
        pb::GMCommandMsg push;
        push.set_gmcommand(std::string(std::stoul(req.gmcommand().substr(0, space)), 'p'));
        const auto frame = Session::FrameOf(static_cast<MsgTypes>(kPush), push);
        const auto count = std::stoul(req.gmcommand().substr(space + 1));
        for (const SessionEntry& e : ctx.sessions.Entries()) {
          Session* other = ctx.sessions.Find(e.id);
          if (e.id == session.Id() || other == nullptr || e.state == Session::State::Connected) continue;
          for (std::size_t i = 0; i < count; ++i) other->SendFrame(frame);
        }
        session.Send(static_cast<MsgTypes>(kPush), pb::GMCommandMsg());
      });
}

bool Listed(GameServer& game, std::uint32_t sessionId) {
  const auto entries = game.SessionEntries();
  return std::any_of(entries.begin(), entries.end(), [&](const SessionEntry& e) { return e.id == sessionId; });
}

// The session that came last on the listener.
std::uint32_t Newest(GameServer& game, Session::Listener listener) {
  std::uint32_t id = 0;
  for (const SessionEntry& e : game.SessionEntries()) {
    if (e.listener == listener) id = std::max(id, e.id);
  }
  return id;
}

TEST(LocalServerLimitsTest, AnUnusableCipherPairStopsTheStartAndTouchesNothing) {
  struct Case {
    const char* what;
    std::string key, iv;
  };
  const LocalServerOptions defaults;
  for (const Case& c : {Case{"short key", "0123456789abcde", defaults.aesIv},
                        Case{"long key", std::string(33, 'k'), defaults.aesIv}, Case{"empty key", "", defaults.aesIv},
                        Case{"short iv", defaults.aesKey, "0123"}}) {
    SCOPED_TRACE(c.what);
    LocalServerOptions options;
    options.dataFolder = std::filesystem::temp_directory_path() / ("limits-cipher-" + std::to_string(::getpid()));
    options.aesKey = c.key;
    options.aesIv = c.iv;
    try {
      LocalServer server(options);
      ADD_FAILURE() << "the server was made";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("WEB_REQ_AES_KEY"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder));
  }
}

TEST(LocalServerLimitsTest, ARequestBodyOverTheCapIsRefusedUnread) {
  LocalServerHarness harness;
  httplib::Client http(LocalServerOptions::LOOPBACK, harness.Server().HttpPort());
  const auto over = http.Post("/api/v1/version", std::string(BackendService::MAX_REQUEST_BYTES + 1, 'A'), "text/plain");
  ASSERT_TRUE(over);
  EXPECT_EQ(over->status, 413);
  // At the cap the body is read (and refused for what it says).
  const auto at = http.Post("/api/v1/version", std::string(BackendService::MAX_REQUEST_BYTES, 'A'), "text/plain");
  ASSERT_TRUE(at);
  EXPECT_EQ(at->status, 400);
  auto client = harness.NewClient();
  EXPECT_TRUE(client->PostBackend("/api/v1/version", nlohmann::json::object()));
}

TEST(LocalServerLimitsTest, NamesLongerThanTheClientAllowsAreRefused) {
  LocalServerHarness harness;
  auto client = harness.NewClient();
  const auto device = [&](std::size_t bytes, const std::string& loginType = "1") {
    const auto envelope = client->PostBackend(
        "/api/v1/account-quick", {{"loginType", loginType}, {"token", "t"}, {"channelAccountId", std::string(bytes, 'd')}});
    return envelope ? envelope->value("code", -1) : -1;
  };
  EXPECT_EQ(device(BackendService::MAX_CHANNEL_ACCOUNT_BYTES), 0);
  EXPECT_EQ(device(BackendService::MAX_CHANNEL_ACCOUNT_BYTES + 1), 1);
  EXPECT_EQ(device(8, std::string(1000, '1')), 1);
  EXPECT_EQ(device(2 * 1024 * 1024), -1);  // over the body cap, refused before it is read

  ASSERT_TRUE(client->Connect(Session::Listener::Login));
  struct Case {
    std::string account, password;
    std::uint32_t code;
  };
  // Lengths count UTF-16 units, as the client's forms do: "\xC3\xA9" is one.
  std::string accented;
  for (int i = 0; i < 32; ++i) accented += "\xC3\xA9";
  for (const Case& c : {Case{std::string(32, 'a'), "secret1", 0}, Case{std::string(33, 'b'), "secret1", 1},
                        Case{accented, "secret1", 0}, Case{accented + "\xC3\xA9", "secret1", 1},
                        Case{"account-c", std::string(16, 'p'), 0}, Case{"account-d", std::string(17, 'p'), 1},
                        Case{"account-e", std::string(512 * 1024, 'p'), 1}}) {
    pb::MsgClientVorlaRegisterReq req;
    req.set_account(c.account);
    req.set_password(c.password);
    client->Send(MSG_CLIENT_VORLA_REGISTER_REQ, req);
    const auto res = client->WaitFor<pb::MsgClientVorlaRegisterRes>(MSG_CLIENT_VORLA_REGISTER_RES);
    ASSERT_TRUE(res) << c.account.size();
    EXPECT_EQ(res->code(), c.code) << c.account.size() << " " << c.password.size();
  }
}

// Descriptors run out: the pending connection cannot be accepted. The listener waits between
// tries and says so once a second, and takes the connection once descriptors are free again.
TEST(LocalServerLimitsTest, AcceptWithoutDescriptorsBacksOffAndRecovers) {
  engine::log::Capture log;
  LocalServerHarness harness;
  GameServer& game = harness.Server().Game();
  {
    // The I/O thread has served a connection before its descriptors run out.
    auto warm = harness.NewClient();
    ASSERT_TRUE(warm->Connect(Session::Listener::Login));
    ASSERT_TRUE(warm->WaitFor<pb::MsgLoginServerInfoSync>(MSG_LOGINSERVER_INFO_SYNC));
  }
  // The server closes the warm connection's descriptor on its own thread: once that session has
  // left, the descriptor is free, so the table filled below has no slot the server frees later.
  const auto warmClosed = std::chrono::steady_clock::now();
  while (!game.SessionEntries().empty() && std::chrono::steady_clock::now() - warmClosed < std::chrono::seconds(10)) {
    std::this_thread::yield();
  }
  ASSERT_TRUE(game.SessionEntries().empty());
  const int client = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(client, 0);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  // No descriptor above the ones open now may be made.
  int highest = client;
  for (int fd = client + 1; fd < client + 4096; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1) highest = fd;
  }
  rlimit low = saved;
  low.rlim_cur = static_cast<rlim_t>(highest + 1);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  // And none in the gaps below.
  std::vector<int> fillers;
  for (int fd; (fd = ::dup(client)) >= 0;) fillers.push_back(fd);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(game.GatePort());
  ::inet_pton(AF_INET, LocalServerOptions::LOOPBACK, &addr.sin_addr);
  // Taken before the connection, so no failed accept can come before it.
  const auto start = std::chrono::steady_clock::now();
  const int connected = ::connect(client, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
  // A spinning loop would fail thousands of times in this wait.
  while (game.AcceptFailures() < 4 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    std::this_thread::yield();
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const std::uint32_t failures = game.AcceptFailures();
  const std::uint32_t acceptedWithoutDescriptors = game.GateConnections();
  for (const int fd : fillers) ::close(fd);
  ::setrlimit(RLIMIT_NOFILE, &saved);
  ASSERT_EQ(connected, 0);
  EXPECT_GE(failures, 4u);
  EXPECT_GE(elapsed, 3 * GameServer::ACCEPT_BACKOFF);
  EXPECT_EQ(acceptedWithoutDescriptors, 0u);
  while (game.GateConnections() == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    std::this_thread::yield();
  }
  EXPECT_EQ(game.GateConnections(), 1u);
  ::close(client);
  harness.Server().Stop();
  const auto& lines = log.Lines();
  const auto said = std::count_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.find("cannot accept") != std::string::npos; });
  EXPECT_GE(said, 1);
  EXPECT_LE(static_cast<std::uint32_t>(said), failures / 4 + 1);
}

// A verified client that sends requests and reads none of the answers: once its outbox passes the
// bound the server reads no more of its requests; pushes past twice the bound close it, and the
// session leaves. Others are served throughout.
TEST(LocalServerLimitsTest, AConnectionThatReadsNoneOfItsAnswersIsHeldThenClosed) {
  constexpr std::size_t kCap = 256 * 1024;
  engine::log::Capture log;
  LocalServerHarness harness([](LocalServerOptions& o) { o.outboxBytes = kCap; }, FloodHandlers);
  GameServer& game = harness.Server().Game();
  auto login = harness.NewClient();
  const auto who = login->LogIn("device-deaf");
  ASSERT_TRUE(who);
  login->Close();

  DeafSocket deaf(game.GatePort());
  ASSERT_TRUE(deaf.connected);
  pb::ClienttoGateServerVerifyReq verify;
  verify.set_accountid(who->accountId);
  verify.set_accesstoken(who->accessToken);
  verify.set_serverid(1);
  const auto verifyFrame = FrameOf(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, verify);
  ASSERT_EQ(deaf.Send(verifyFrame), verifyFrame.size());
  std::uint32_t deafId = 0;
  for (int i = 0; i < 200 && deafId == 0; ++i) {
    game.Settle(50ms);
    for (const SessionEntry& e : game.SessionEntries()) {
      if (e.accountId == who->accountId) deafId = e.id;
    }
  }
  ASSERT_NE(deafId, 0u);

  // Requests of small answers, a batch at a time, until the server holds the connection back (or,
  // unmended, its outbox runs past every bound).
  pb::GMCommandMsg echo;
  echo.set_gmcommand("256");
  std::vector<std::uint8_t> batch;
  for (int i = 0; i < 64; ++i) {
    const auto one = FrameOf(kEcho, echo);
    batch.insert(batch.end(), one.begin(), one.end());
  }
  for (int i = 0; i < 4000 && Count(log, "its requests wait") == 0 && game.PeakQueuedBytes() <= 2 * kCap; ++i) {
    deaf.Send(batch);
    game.Settle(1s);
  }
  EXPECT_EQ(Count(log, "its requests wait"), 1u);
  EXPECT_GE(game.PeakQueuedBytes(), kCap);
  EXPECT_LE(game.PeakQueuedBytes(), 2 * kCap);
  // Held, not closed: more requests are not read.
  for (int i = 0; i < 20; ++i) deaf.Send(batch);
  game.Settle(1s);
  EXPECT_TRUE(Listed(game, deafId));
  EXPECT_LE(game.PeakQueuedBytes(), 2 * kCap);

  // Another player logs in and is served meanwhile; his pushes to the held one close it.
  auto bob = harness.NewClient();
  ASSERT_TRUE(bob->Play("device-bob", "Bob"));
  pb::GMCommandMsg push;
  push.set_gmcommand("16384 64");
  bob->Send(static_cast<MsgTypes>(kPush), push);
  ASSERT_TRUE(bob->WaitFor<pb::GMCommandMsg>(static_cast<MsgTypes>(kPush)));
  for (int i = 0; i < 200 && Listed(game, deafId); ++i) game.Settle(50ms);
  EXPECT_FALSE(Listed(game, deafId));
  EXPECT_EQ(Count(log, "bytes queued); closed"), 1u);
  EXPECT_LE(game.PeakQueuedBytes(), 2 * kCap);
  EXPECT_TRUE(bob->RoundTrip());
}

// Connections that never verify, or leave a frame unfinished, are closed once the bound has
// passed on the server clock; a quiet login server connection after its own, longer bound. A
// verified player stays, and logins are answered throughout.
TEST(LocalServerLimitsTest, ConnectionsThatDoNotVerifyOrFinishAFrameAreClosedWithinTheBound) {
  auto now = std::make_shared<std::atomic<std::uint32_t>>(1'800'000'000u);
  engine::log::Capture log;
  LocalServerHarness harness([now](LocalServerOptions& o) {
    o.clockSource = [now] { return now->load(); };
    o.secondTimer = false;
    o.verifySeconds = 5;
    o.loginIdleSeconds = 30;
  });
  GameServer& game = harness.Server().Game();
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  const std::uint32_t annaId = Newest(game, Session::Listener::Gate);

  const auto heartbeat = FrameOf(MSG_HEARTBEAT, pb::HeartBeat());
  pb::ClienttoGateServerVerifyReq verify;
  verify.set_accountid(anna->LastCredentials()->accountId);
  verify.set_accesstoken(anna->LastCredentials()->accessToken);
  verify.set_serverid(1);
  auto half = FrameOf(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, verify);
  half.resize(half.size() / 2);
  pb::MsgClientLoginCheckAccessTokenReq check;
  check.set_accountid(1);
  check.set_accesstoken("not-a-token");
  check.set_serverid(1);
  struct Case {
    const char* what;
    Session::Listener listener;
    // Verified first (a new account), on the gateway.
    bool verified;
    bool halfFrame;
    // Closed at the verification bound; the other only at the quiet one.
    bool closedAtBound;
  };
  const Case cases[] = {
      {"gateway, nothing sent", Session::Listener::Gate, false, false, true},
      {"gateway, a heartbeat and half a verification", Session::Listener::Gate, false, true, true},
      {"login server, a request and half a frame", Session::Listener::Login, false, true, true},
      {"login server, a request", Session::Listener::Login, false, false, false},
      {"gateway, verified and half a frame", Session::Listener::Gate, true, true, true},
  };
  std::vector<std::unique_ptr<ScriptClient>> clients;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto client = harness.NewClient();
    std::vector<std::uint8_t> bytes;
    MsgTypes answer = MSG_SERVER_TIME_STAMP_SYNC;
    if (c.verified) {
      const auto dora = client->LogIn("device-dora");
      ASSERT_TRUE(dora);
      pb::ClienttoGateServerVerifyReq own;
      own.set_accountid(dora->accountId);
      own.set_accesstoken(dora->accessToken);
      own.set_serverid(1);
      bytes = FrameOf(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, own);
      answer = MSG_CLIENT_TO_GATESERVER_VERIFY_RES;
    } else if (c.listener == Session::Listener::Login) {
      bytes = FrameOf(MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_REQ, check);
      answer = MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_RES;
    } else if (c.halfFrame) {
      bytes = heartbeat;
    }
    ASSERT_TRUE(client->Connect(c.listener));
    if (!bytes.empty()) {
      // A whole request first: its answer shows the server has read the bytes behind it.
      if (c.halfFrame) bytes.insert(bytes.end(), half.begin(), half.end());
      client->SendBytes(bytes);
      ASSERT_TRUE(client->WaitForFrame(answer));
    }
    clients.push_back(std::move(client));
  }
  const auto open = [&] {
    game.Settle(5s);
    return game.SessionEntries().size();
  };
  ASSERT_EQ(open(), 1 + std::size(cases));

  // One second short of the bound nothing is closed, and a login is answered.
  *now += 4;
  game.RunSecond();
  EXPECT_EQ(open(), 1 + std::size(cases));
  auto bob = harness.NewClient();
  EXPECT_TRUE(bob->Play("device-bob", "Bob"));

  *now += 1;
  game.RunSecond();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    if (cases[i].closedAtBound) {
      EXPECT_TRUE(clients[i]->WaitClosed());
    } else {
      EXPECT_TRUE(clients[i]->IsConnected());
    }
  }
  EXPECT_EQ(open(), 3u);  // Anna, Bob and the quiet login connection
  EXPECT_EQ(Count(log, "did not verify in 5 s; closed"), 2u);
  EXPECT_EQ(Count(log, "left a frame unfinished in 5 s; closed"), 2u);
  auto cara = harness.NewClient();
  EXPECT_TRUE(cara->Play("device-cara", "Cara"));

  // The quiet login connection goes at its own bound; the players in the world stay.
  *now += 25;
  game.RunSecond();
  EXPECT_TRUE(clients[3]->WaitClosed());
  EXPECT_EQ(Count(log, "sent nothing in 30 s; closed"), 1u);
  EXPECT_TRUE(Listed(game, annaId));
  EXPECT_TRUE(anna->RoundTrip());
}

// One account verified on a second connection: the first is told that the account logged in
// elsewhere and closed, and only the second is in the world. The first cannot come back with its
// replaced token; a reconnection with the current one replaces the session of a lost link.
TEST(LocalServerLimitsTest, ASecondLoginEndsTheFirstSessionWhichIsTold) {
  engine::log::Capture log;
  LocalServerHarness harness;
  GameServer& game = harness.Server().Game();
  auto first = harness.NewClient();
  const auto anna = first->Play("device-anna", "Anna");
  ASSERT_TRUE(anna);
  const std::uint32_t firstId = Newest(game, Session::Listener::Gate);
  const auto firstLogin = *first->LastCredentials();

  auto second = harness.NewClient();
  const auto again = second->Play("device-anna", "Anna");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->dbid(), anna->dbid());
  const std::uint32_t secondId = Newest(game, Session::Listener::Gate);
  EXPECT_TRUE(first->WaitFor<pb::MsgAccountOtherPlaceLogin>(MSG_ACCOUNT_OTHERPLACE_LOGIN));
  EXPECT_TRUE(first->WaitClosed());
  const auto inWorld = [&] {
    std::vector<std::uint32_t> ids;
    for (const SessionEntry& e : game.SessionEntries()) {
      if (e.roleDbid == anna->dbid()) ids.push_back(e.id);
    }
    return ids;
  };
  EXPECT_EQ(inWorld(), std::vector<std::uint32_t>{secondId});
  EXPECT_FALSE(Listed(game, firstId));
  EXPECT_TRUE(second->RoundTrip());
  EXPECT_EQ(second->Unread(MSG_ACCOUNT_OTHERPLACE_LOGIN), 0u);

  // The first client's token was replaced by the second login: its reconnection is refused and
  // the second session stays.
  ASSERT_TRUE(first->Connect(Session::Listener::Gate));
  pb::MsgClientToGateServerReconnectReq reconnect;
  reconnect.set_accountid(firstLogin.accountId);
  reconnect.set_accesstoken(firstLogin.accessToken);
  reconnect.set_serverid(1);
  first->Send(MSG_CLIENT_TO_GATESERVER_RECONNECT_REQ, reconnect);
  const auto refused = first->WaitFor<pb::MsgClientToGateServerReconnectRes>(MSG_CLIENT_TO_GATESERVER_RECONNECT_RES);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->errorcode(), 1);
  EXPECT_TRUE(second->RoundTrip());
  EXPECT_EQ(second->Unread(MSG_ACCOUNT_OTHERPLACE_LOGIN), 0u);
  EXPECT_EQ(inWorld(), std::vector<std::uint32_t>{secondId});

  // The second client's link is lost without the server noticing; its reconnection with the
  // current token ends the stale session and enters the world alone.
  auto third = harness.NewClient();
  ASSERT_TRUE(third->Connect(Session::Listener::Gate));
  reconnect.set_accountid(second->LastCredentials()->accountId);
  reconnect.set_accesstoken(second->LastCredentials()->accessToken);
  third->Send(MSG_CLIENT_TO_GATESERVER_RECONNECT_REQ, reconnect);
  const auto taken = third->WaitFor<pb::MsgClientToGateServerReconnectRes>(MSG_CLIENT_TO_GATESERVER_RECONNECT_RES);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->errorcode(), 0);
  EXPECT_TRUE(third->WaitFor<pb::PlayerSelfInfoSync>(MSG_PLAYER_SELFINFO_SYNC));
  EXPECT_TRUE(second->WaitFor<pb::MsgAccountOtherPlaceLogin>(MSG_ACCOUNT_OTHERPLACE_LOGIN));
  EXPECT_TRUE(second->WaitClosed());
  const std::uint32_t thirdId = Newest(game, Session::Listener::Gate);
  EXPECT_EQ(inWorld(), std::vector<std::uint32_t>{thirdId});
  EXPECT_EQ(Count(log, "is told and ended"), 2u);
}

}  // namespace
