#pragma once
// HTTP client on cpp-httplib (TLS through OpenSSL). Each transfer runs on a thread of its own; their
// completions are queued and handed to the main thread by Poll, which the frame driver calls once
// per frame, so every callback runs on the main thread. TLS peers and host names are always verified.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";  // GET, POST, PUT, DELETE, HEAD
  std::string url;
  HttpHeaders headers;
  std::string body;
  std::int64_t connectTimeoutMs = 0;  // 0: library default
  std::int64_t timeoutMs = 0;         // 0: no limit on the whole transfer
  bool noCache = false;               // ask intermediaries not to serve a cached reply
  // The largest reply body taken, checked against the announced length and while reading; a
  // larger reply fails the request. The default fits JSON answers and tables; bundle and script
  // downloads ask for kLargeReplyLimit.
  std::int64_t maxBodyBytes = kSmallReplyLimit;

  static constexpr std::int64_t kSmallReplyLimit = 8LL << 20;
  static constexpr std::int64_t kLargeReplyLimit = 512LL << 20;
};

struct HttpResponse {
  bool transportOk = false;  // a response was received (any status)
  long status = 0;
  std::string body;
  HttpHeaders headers;
  std::string error;  // transport error text when transportOk is false
  bool timedOut = false;

  bool Succeeded() const { return transportOk && status >= 200 && status < 300; }
  // The value of the first header of this name (case-insensitive), or empty.
  std::string Header(const std::string& name) const;
};

class HttpClient {
 public:
  using RequestId = std::uint64_t;
  using Callback = std::function<void(const HttpResponse&)>;

  // The process-wide client (recorded in the instance registry). It polls itself in the frame
  // driver's earlyUpdate phase, once per frame.
  static HttpClient& Instance();

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a transfer; onDone runs on the main thread from a later Poll, exactly once, unless
  // the request is cancelled first.
  RequestId Send(HttpRequest request, Callback onDone);
  // Drops the request; its callback never runs.
  void Cancel(RequestId id);

  // Runs the callbacks of finished transfers. Main thread only.
  void Poll();
  // Waits up to `limit` for at least one finished transfer, then polls. For tests and tools that
  // have no frame loop; returns whether a callback ran.
  bool WaitAndPoll(std::chrono::milliseconds limit);
  // Waits up to `limit` until a finished transfer is queued, without running callbacks, so a
  // test can then step a frame and see the completion arrive there. Returns whether one is queued.
  bool WaitForFinished(std::chrono::milliseconds limit) const;
  // Transfers started and not yet handed to their callback.
  std::size_t Pending() const;

  // A URL without its query and fragment, for log lines (queries may carry credentials).
  static std::string RedactUrl(const std::string& url);
  // Percent-encodes a text for a query string or form body (RFC 3986 unreserved kept).
  static std::string Escape(const std::string& text);
  // "k1=v1&k2=v2" with keys and values escaped.
  static std::string FormEncode(const HttpHeaders& fields);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A request that a routine can wait on: co_await engine::WaitUntil([&]{ return req->IsDone(); }).
class WebRequest {
 public:
  explicit WebRequest(HttpRequest request);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  bool IsDone() const { return *done_; }
  const HttpResponse& Response() const { return *response_; }
  void Abort();

 private:
  std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
  std::shared_ptr<HttpResponse> response_ = std::make_shared<HttpResponse>();
  HttpClient::RequestId id_ = 0;
};

}  // namespace engine
