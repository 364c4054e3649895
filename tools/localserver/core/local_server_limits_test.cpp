// What the server refuses to take from outside: an unusable cipher pair at start, oversize
// request bodies, names longer than the client allows, and a flood of connections beyond the
// descriptors it may open.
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
#include "proto/login.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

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

}  // namespace
