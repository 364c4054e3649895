/*
 * Exercises the HTTP client end to end against a real cpp-httplib server on 127.0.0.1. Typically a
 * test builds a LocalServer, turns one of its paths into a request with Req and runs it through
 * Fetch, which sends on the process-wide client and polls until the callback has stored the
 * response. Because the tests share that client, a callback that captures locals must have run or
 * been cancelled before its test ends. The cancellation and frame tests call Send directly, since
 * Fetch returns only once its callback has run or its wait has given up.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/log/log.h"
#include "engine/time/clock.h"

namespace {

using namespace std::chrono_literals;

// A loopback backend on a free port, started and stopped by the test.
class LocalServer {
 public:
  // Routes are registered before the listening thread starts, and the constructor returns only
  // once the server is running, so a test can send at once. Some handlers capture this, so the
  // object must stay where it was built.
  LocalServer() {
    server.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
      res.set_header("X-Echo-Query", req.get_param_value("q"));
      res.set_content("hi", "text/plain");
    });
    server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    server.Get("/fail", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Hop", "first");
      res.set_redirect("/hello?q=moved");
    });
    // Headers at once, then a body that stalls.
    server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      // The offset counts body bytes already sent: the first call gets 0 and writes "a", the next
      // gets 1 and parks until the destructor sets release. Returning false then abandons the
      // reply.
      res.set_chunked_content_provider("text/plain", [this](std::size_t offset, httplib::DataSink& sink) {
        if (offset == 0) return sink.write("a", 1);
        std::unique_lock lock(mutex);
        released.wait(lock, [this] { return release; });
        return false;
      });
    });
    // Sends nothing, not even a status line, until the server object is destroyed. This covers the
    // wait for a reply, where /stall covers a body that has already begun.
    server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex);
      released.wait(lock, [this] { return release; });
      res.set_content("late", "text/plain");
    });
    // A body that never ends, and one that announces a gigabyte.
    server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
      // Chunked encoding announces no length, so only the count kept while reading can stop this
      // reply.
      res.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
        const std::string block(4096, 'x');
        return sink.write(block.data(), block.size());
      });
    });
    server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
      // 1 << 30 is 1073741824 bytes, twice kLargeReplyLimit (512 << 20 = 536870912), so the
      // announced length alone is over even the larger limit.
      res.set_content_provider(std::size_t{1} << 30, "application/octet-stream",
                               [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                 const std::string block(4096, 'x');
                                 return sink.write(block.data(), block.size());
                               });
    });
    server.Get("/kilo", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(1024, 'k'), "application/octet-stream");
    });
    server.set_keep_alive_max_count(1);  // close after each reply so stop() does not wait on idle sockets
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~LocalServer() {
    {
      // Parked handlers must be let go before the join, because the listening thread waits for its
      // workers to finish. Setting the flag under the mutex keeps a handler from missing the
      // wakeup between its test and its sleep.
      std::lock_guard lock(mutex);
      release = true;
    }
    released.notify_all();
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable released;
  // Guarded by mutex and never reset, so a handler that starts late passes straight through its
  // wait.
  bool release = false;
};

engine::HttpRequest Req(std::string url, std::string method = "GET") {
  engine::HttpRequest r;
  r.url = std::move(url);
  r.method = std::move(method);
  return r;
}

// Waits at most 100 rounds of 100 ms, about 10 seconds. The loop tests got rather than the result
// of WaitAndPoll, which may report another request's callback. An empty result means no completion
// arrived; a transport failure still yields a response, so callers assert on the optional first
// and on its fields afterwards.
std::optional<engine::HttpResponse> Fetch(engine::HttpRequest req) {
  auto& client = engine::HttpClient::Instance();
  std::optional<engine::HttpResponse> got;
  client.Send(std::move(req), [&](const engine::HttpResponse& r) { got = r; });
  for (int i = 0; i < 100 && !got; ++i) client.WaitAndPoll(100ms);
  return got;
}

TEST(HttpClient, GetPostAndStatus) {
  LocalServer server;
  auto get = Fetch(Req(server.Url("/hello?q=a%20b")));
  ASSERT_TRUE(get);
  EXPECT_TRUE(get->Succeeded());
  EXPECT_EQ(get->body, "hi");
  // The query went out escaped once: "a%20b" is decoded by the server to "a b", while a second
  // escaping would have come back as "a%20b". The lookup also differs in case from the header as
  // sent.
  EXPECT_EQ(get->Header("x-echo-query"), "a b");

  auto postReq = Req(server.Url("/echo"), "POST");
  postReq.headers = {{"Content-Type", "application/json; charset=UTF-8"}};
  postReq.body = "{\"k\":\"v\"}";
  auto post = Fetch(postReq);
  ASSERT_TRUE(post);
  EXPECT_EQ(post->body, "application/json; charset=UTF-8|{\"k\":\"v\"}");

  // A POST without a type goes as a form, as the backend's form handlers expect.
  auto formReq = Req(server.Url("/echo"), "POST");
  formReq.body = "a=1";
  auto form = Fetch(formReq);
  ASSERT_TRUE(form);
  EXPECT_EQ(form->body, "application/x-www-form-urlencoded|a=1");

  // A redirect is followed; the headers are the last reply's alone.
  auto moved = Fetch(Req(server.Url("/moved")));
  ASSERT_TRUE(moved);
  EXPECT_TRUE(moved->Succeeded());
  EXPECT_EQ(moved->body, "hi");
  EXPECT_EQ(moved->Header("X-Echo-Query"), "moved");
  EXPECT_EQ(moved->Header("X-Hop"), "");

  auto fail = Fetch(Req(server.Url("/fail")));
  ASSERT_TRUE(fail);
  // An error status is still a received reply, so only Succeeded turns false.
  EXPECT_TRUE(fail->transportOk);
  EXPECT_EQ(fail->status, 500);
  EXPECT_FALSE(fail->Succeeded());
}

TEST(HttpClient, TimeoutAndRefusedAreTransportFailures) {
  LocalServer server;
  auto slowReq = Req(server.Url("/hang"));
  slowReq.timeoutMs = 200;
  auto slow = Fetch(slowReq);
  ASSERT_TRUE(slow);
  EXPECT_FALSE(slow->transportOk);
  EXPECT_TRUE(slow->timedOut);

  // The limit is the whole transfer's: a body that stalls after its first byte times out too.
  auto stallReq = Req(server.Url("/stall"));
  stallReq.timeoutMs = 300;
  const auto started = std::chrono::steady_clock::now();
  auto stall = Fetch(stallReq);
  ASSERT_TRUE(stall);
  EXPECT_FALSE(stall->transportOk);
  EXPECT_TRUE(stall->timedOut);
  // The "a" that did arrive is dropped, so a caller can't mistake a partial body for a reply.
  EXPECT_TRUE(stall->body.empty());
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);

  // Relies on nothing listening on port 1; the connect limit bounds the test should the attempt
  // not be refused outright.
  auto refusedReq = Req("http://127.0.0.1:1/x");
  refusedReq.connectTimeoutMs = 1000;
  auto refused = Fetch(refusedReq);
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->transportOk);
  EXPECT_FALSE(refused->error.empty());
}

TEST(HttpClient, AReplyOverItsLimitFailsWithALineNamingTheUrl) {
  LocalServer server;
  struct Case {
    const char* path;
    std::int64_t limit;
    bool ok;
  };
  // The 64 << 10 limit is 65536 bytes, or 16 blocks of 4096, so /endless passes it with its 17th
  // block. The two /kilo cases pin the boundary: a 1024-byte body is accepted at a limit of 1024
  // and refused at 1023.
  for (const Case c : {Case{"/endless", 64 << 10, false}, Case{"/huge", 64 << 10, false},
                       Case{"/huge", engine::HttpRequest::kLargeReplyLimit, false}, Case{"/kilo", 1024, true},
                       Case{"/kilo", 1023, false}}) {
    engine::log::Capture log;
    // The query is a marker: the failure line must name the method and path, yet must not contain
    // "secret".
    auto req = Req(server.Url(c.path) + "?secret=1");
    req.maxBodyBytes = c.limit;
    auto got = Fetch(req);
    ASSERT_TRUE(got) << c.path;
    EXPECT_EQ(got->Succeeded(), c.ok) << c.path << " " << c.limit;
    if (c.ok) continue;
    EXPECT_TRUE(got->body.empty()) << c.path;
    EXPECT_NE(got->error.find("limit"), std::string::npos) << got->error;
    EXPECT_TRUE(log.Contains("GET " + server.Url(c.path) + " failed")) << c.path;
    EXPECT_FALSE(log.Contains("secret"));
  }
  // Replies of the default kind stay small.
  EXPECT_FALSE(Fetch(Req(server.Url("/endless")))->Succeeded());
}

TEST(HttpClient, CancelledRequestNeverCallsBack) {
  LocalServer server;
  auto& client = engine::HttpClient::Instance();
  bool called = false;
  auto id = client.Send(Req(server.Url("/hello")), [&](const engine::HttpResponse&) { called = true; });
  client.Cancel(id);
  // Cancel takes effect on the count at once, without a Poll in between.
  EXPECT_EQ(client.Pending(), 0u);
  auto after = Fetch(Req(server.Url("/hello")));  // drains whatever the first transfer left
  ASSERT_TRUE(after);
  EXPECT_FALSE(called);
}

TEST(HttpClient, ACancelledTransferStopsWithoutWaitingForItsReply) {
  LocalServer server;
  auto& client = engine::HttpClient::Instance();
  bool called = false;
  const auto started = std::chrono::steady_clock::now();
  auto id = client.Send(Req(server.Url("/hang")), [&](const engine::HttpResponse&) { called = true; });
  client.Cancel(id);
  // A cancelled transfer must not queue a completion either. /hang answers only when the server is
  // destroyed at the end of the test, so the elapsed-time check below shows that nothing waited
  // for that reply.
  EXPECT_FALSE(client.WaitForFinished(300ms));
  auto after = Fetch(Req(server.Url("/hello")));
  ASSERT_TRUE(after);
  EXPECT_TRUE(after->Succeeded());
  EXPECT_FALSE(called);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

TEST(HttpClient, OnlyHttpSchemesAreFetched) {
  // The refusal arrives through the callback like other transport failures, and the empty body
  // shows that no local file was read.
  auto r = Fetch(Req("file:///etc/passwd"));
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->transportOk);
  EXPECT_TRUE(r->body.empty());
}

TEST(HttpClient, EncodingHelpers) {
  EXPECT_EQ(engine::HttpClient::RedactUrl("https://h/p?token=secret#f"), "https://h/p");
  // Escaping works on bytes: "é" is C3 A9 in UTF-8 and becomes two escapes. A space becomes %20
  // rather than a plus sign, in form bodies too, and an empty value keeps its equals sign.
  EXPECT_EQ(engine::HttpClient::Escape("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
  EXPECT_EQ(engine::HttpClient::FormEncode({{"k 1", "v&"}, {"x", ""}}), "k%201=v%26&x=");
}

TEST(HttpClient, CompletionsRunInTheNextFrame) {
  LocalServer server;
  auto& client = engine::HttpClient::Instance();
  bool called = false;
  client.Send(Req(server.Url("/hello")), [&](const engine::HttpResponse& r) { called = r.Succeeded(); });
  ASSERT_TRUE(client.WaitForFinished(10s));
  EXPECT_FALSE(called);  // queued, not yet handed over
  engine::ManualClock clock;
  // Stepping the clock runs a frame, whose earlyUpdate phase polls the client; the test never
  // calls Poll itself, so this also proves that hookup.
  clock.Step();
  EXPECT_TRUE(called);
  EXPECT_EQ(client.Pending(), 0u);
}

}  // namespace
