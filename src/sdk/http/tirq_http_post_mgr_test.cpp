/*
 * Runs the HTTP managers against a real server on the loopback address, which answers on its own
 * thread while the test thread polls the client for completions. Asynchronous cases wait with
 * PollUntil, blocking ones return directly. Retry waits are driven by a manual clock, so the test
 * steps frames instead of sleeping. Values written by server handlers are read through an atomic
 * or under the server's mutex.
 */
#include "sdk/http/tirq_http_post_mgr.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "sdk/framework/tirq_singleton.h"

namespace TirqSDKFrameWork {
namespace {

using namespace std::chrono_literals;

// Serves fixed answers on any free port. The constructor returns only once the server is running,
// so a test can send at once. The destructor stops the server before joining, because the thread
// stays in listen_after_bind until then.
class LocalServer {
 public:
  LocalServer() {
    server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("User-Agent") + "|" + req.body, "text/plain");
    });
    server.Post("/empty", [this](const httplib::Request&, httplib::Response& res) {
      ++emptyHits;
      res.set_content("", "text/plain");
    });
    server.Post("/fail", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server.Get("/query", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      lastTarget = req.target;
      lastContentType = req.get_header_value("Content-Type");
      res.set_content("got", "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server.set_keep_alive_max_count(1);
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~LocalServer() {
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::atomic<int> emptyHits{0};
  std::mutex mutex;
  std::string lastTarget;
  std::string lastContentType;
};

// Gives up after 100 polls of up to 50 ms, about five seconds, and does not report that itself;
// the caller has to check its condition afterwards.
void PollUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 100 && !done(); ++i) engine::HttpClient::Instance().WaitAndPoll(50ms);
}

TirqHttpParameters Params(std::initializer_list<std::pair<std::string, std::string>> items) {
  TirqHttpParameters p;
  for (const auto& [k, v] : items) p.Add(k, v);
  return p;
}

TEST(TirqHttpPostMgr, AsyncPostEscapesTheFormAndFailsWithNull) {
  LocalServer server;
  auto& post = _TirqSingleton<_TirqHttpPostMgr>::instance();
  // The outer optional tells whether the completion ran, the inner one whether it brought a body.
  // A failed post therefore ends as a set outer value holding an empty inner one.
  std::optional<std::optional<std::string>> ok;
  post.HttpPost(server.Url("/form"), Params({{"b", "x y"}, {"a&", "1=2"}}), [&](const auto& text) { ok = text; });
  PollUntil([&] { return ok.has_value(); });
  ASSERT_TRUE(ok && *ok);
  // Nothing stands before the bar because this path sets no User-Agent. The pairs keep the order
  // of adding, "b" before "a&", and a space is escaped as %20.
  EXPECT_EQ(**ok, "|b=x%20y&a%26=1%3D2");

  engine::log::Capture log;
  _TirqHttpPostMgr::SetMessageSource([](const std::string& key) { return "msg(" + key + ") "; });
  std::optional<std::optional<std::string>> failed;
  post.HttpPost(server.Url("/fail?token=secret"), {}, [&](const auto& text) { failed = text; });
  PollUntil([&] { return failed.has_value(); });
  ASSERT_TRUE(failed);
  EXPECT_FALSE(*failed);
  EXPECT_TRUE(log.Contains("msg(_TirqHttpPostMgr_1) HTTP 500 url:" + server.Url("/fail")));
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("secret"), std::string::npos);
}

TEST(TirqHttpPostMgr, RetriesWaitOneSecondThenTwoAndFailOnce) {
  LocalServer server;
  engine::ManualClock clock(0.1f);
  int fails = 0;
  bool done = false;
  _TirqSingleton<_TirqHttpPostMgr>::instance().HttpPost(
      server.Url("/empty"), {}, [&](const auto&) { done = true; }, [&] { ++fails; }, 2);
  // The server counts a hit before the client has handled the answer. Waiting for Pending() to
  // reach 0 as well makes sure the completion ran and the next wait has begun before the clock
  // moves.
  auto finishAttempt = [&](int hits) {
    PollUntil([&] { return server.emptyHits == hits && engine::HttpClient::Instance().Pending() == 0; });
  };
  finishAttempt(1);
  clock.StepFrames(9);  // 0.9 s: still waiting
  EXPECT_EQ(server.emptyHits, 1);
  // Eleven frames of 0.1 s make 1.1 s, past the first wait of one second. The second wait is
  // crossed the same way, with 15 + 6 frames, or 2.1 s.
  clock.StepFrames(2);
  finishAttempt(2);
  clock.StepFrames(15);  // 1.5 s of the 2 s wait
  EXPECT_EQ(server.emptyHits, 2);
  clock.StepFrames(6);
  finishAttempt(3);
  // Ten more seconds would cover a third wait of 4 s, so an unwanted fourth attempt would show in
  // the hit count.
  clock.StepFrames(100);
  EXPECT_EQ(server.emptyHits, 3);
  EXPECT_EQ(fails, 1);
  EXPECT_FALSE(done);
}

TEST(TirqHttpPostMgr, BlockingPostAndGet) {
  LocalServer server;
  auto& post = _TirqSingleton<_TirqHttpPostMgr>::instance();
  const auto params = Params({{"k", "v"}});
  const engine::HttpResponse r = post.CreatePostHttpResponse(server.Url("/form"), &params, 3000, "", "UTF-8");
  // An empty agent argument falls back to the default one, and "UTF-8" in capitals passes because
  // the encoding is compared in lower case.
  EXPECT_EQ(r.body, post.DefaultUserAgent + "|k=v");
  EXPECT_THROW(post.CreatePostHttpResponse("", &params, std::nullopt, "", "utf-8"), std::invalid_argument);
  EXPECT_THROW(post.CreatePostHttpResponse(server.Url("/form"), &params, std::nullopt, "", std::nullopt),
               std::invalid_argument);
  EXPECT_THROW(post.CreatePostHttpResponse(server.Url("/fail"), nullptr, std::nullopt, "agent", "utf-8"), TirqHttpError);

  _TirqHttpGetMgr get;
  EXPECT_FALSE(get.CreateGetHttpResponse("", nullptr, false));
  const auto ab = Params({{"a", "1"}, {"b", "2"}});
  ASSERT_TRUE(get.CreateGetHttpResponse(server.Url("/query"), &ab, true));
  {
    std::lock_guard lock(server.mutex);
    EXPECT_EQ(server.lastTarget, "/query?a=1&b=2");
    EXPECT_EQ(server.lastContentType, "application/json");
  }
  // An empty map must behave like a null pointer: no question mark is added to the target.
  const TirqHttpParameters none;
  const auto bare = get.CreateGetHttpResponse(server.Url("/query"), &none, false);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->body, "got");
  {
    std::lock_guard lock(server.mutex);
    EXPECT_EQ(server.lastTarget, "/query");
    EXPECT_EQ(server.lastContentType, "text/html;charset=UTF-8");
  }
  EXPECT_THROW(get.CreateGetHttpResponse(server.Url("/missing"), nullptr, false), TirqHttpError);
}

}  // namespace
}  // namespace TirqSDKFrameWork
