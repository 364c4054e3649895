// A backend that misbehaves: each failed exchange answers its caller exactly once with a failure
// and a log line, and the next exchange with a healthy backend still works.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/util/aes.h"
#include "engine/log/log.h"
#include "engine/net/tcp_loopback_server.h"
#include "engine/time/clock.h"
#include "net/web/lumo_http_mgr.h"
#include "net/web/php_url_mgr.h"
#include "net/web/test_web_backend.h"
#include "net/web/web_req_mgr.h"
#include "net/web/web_req_services.h"

namespace {

using namespace std::chrono_literals;

std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Waits until the request's head and body have arrived, so the answer never races the request.
bool WaitForRequest(engine::testing::TcpLoopbackServer& server) {
  if (!server.WaitAccepted()) return false;
  // Starts by waiting for a single byte and raises want as more of the request becomes known,
  // since head and body may arrive in separate pieces.
  for (std::size_t want = 1;;) {
    if (!server.WaitReceived(want, 5s)) return false;
    const std::string got = Text(server.Received());
    const std::size_t end = got.find("\r\n\r\n");
    if (end == std::string::npos) {
      // The blank line that ends the head is not there yet, so ask for one byte more than was
      // seen; asking for the same count again could spin without waiting.
      want = got.size() + 1;
      continue;
    }
    std::size_t length = 0;
    // Without this header the length stays 0 and the request counts as complete at the end of its
    // head. The 16 skips the header name, colon and space.
    if (const std::size_t at = got.find("Content-Length: "); at != std::string::npos) {
      length = std::stoul(got.substr(at + 16));
    }
    if (got.size() >= end + 4 + length) return true;
    // The 4 is the blank line's "\r\n\r\n". With end at 100 and a length of 20, the request is
    // complete at 124 bytes.
    want = end + 4 + length;
  }
}

struct Outcome {
  int calls = 0;
  bool ok = false;
  bool hasReply = false;
};

class BackendFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WebReqServices::Instance().SetContext(&ctx);
    PhpUrlMgr::Instance().Init();
  }

  // The callback holds out by reference, so out must outlive the request; the tests settle the
  // exchange before out leaves scope.
  void Request(const std::string& baseUrl, Outcome& out) {
    ctx.url = baseUrl + "/";
    WebReqMgr::Instance().Req(eWPUT_ClientState, {{"k", "v"}}, [&out](bool ok, const std::optional<WebReqRet>& ret) {
      // Counted rather than flagged, so that a second answer to the same request would show up as
      // 2.
      ++out.calls;
      out.ok = ok;
      out.hasReply = ret.has_value();
    });
  }

  webtest::FakeContext ctx;
  engine::ManualClock clock;
};

TEST_F(BackendFaultsTest, BrokenAnswersFailOnceAndTheNextRequestWorks) {
  // A valid encrypted success reply. Sent whole with status 500, it leaves the status as the
  // reason to fail; cut in half under its full Content-Length, it leaves the missing bytes.
  const std::string envelope =
      AES::Encrypt(R"({"code":0,"message":"","data":{"v":1}})", LumoHttpMgr::DEFAULT_AES_KEY, LumoHttpMgr::DEFAULT_AES_IV);
  struct Case {
    const char* name;
    std::optional<std::string> answer;  // none: never answer
  };
  const std::string html = "<html><body>502 Bad Gateway</body></html>";
  const Case cases[] = {
      {"time-out", std::nullopt},
      {"status 500", "HTTP/1.1 500 Internal Server Error\r\nContent-Length: " + std::to_string(envelope.size()) +
                         "\r\nConnection: close\r\n\r\n" + envelope},
      {"truncated body", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                             std::to_string(envelope.size()) + "\r\nConnection: close\r\n\r\n" +
                             envelope.substr(0, envelope.size() / 2)},
      {"wrong content type", "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                                 std::to_string(html.size()) + "\r\nConnection: close\r\n\r\n" + html},
  };
  // Keeps the case that never gets an answer short.
  LumoHttpMgr::Instance().requestTimeoutMs = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::log::Capture log;
    engine::testing::TcpLoopbackServer server;
    Outcome out;
    Request("http://127.0.0.1:" + std::to_string(server.Port()), out);
    ASSERT_TRUE(WaitForRequest(server));
    // In the time-out case nothing is sent and the connection is left open, so the request has to
    // end by its own limit rather than by a disconnect.
    if (c.answer) {
      server.Send(std::vector<std::uint8_t>(c.answer->begin(), c.answer->end()));
      server.CloseClient();
    }
    ASSERT_TRUE(webtest::Settle(clock));
    // One step beyond settling, so a repeated callback that comes late is still counted below.
    clock.Step();
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.ok);
    EXPECT_FALSE(out.hasReply);
    EXPECT_FALSE(log.Lines().empty());
  }

  // Runs after all the broken cases through the same manager singletons, so state left behind by a
  // failed exchange would make this request fail.
  webtest::TestWebBackend healthy;
  healthy.Answer("/api/v1/client-state", webtest::Data({{"v", 1}}));
  Outcome out;
  Request(healthy.BaseUrl(), out);
  ASSERT_TRUE(webtest::Settle(clock));
  EXPECT_EQ(out.calls, 1);
  EXPECT_TRUE(out.ok);
  EXPECT_TRUE(out.hasReply);
}

}  // namespace
