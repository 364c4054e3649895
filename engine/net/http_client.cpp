/*
 * Runs HTTP requests in the background and delivers their results on the thread that polls. Send
 * records a callback and starts a detached thread in Impl::Run, which performs the transfer and
 * queues a Finished entry; Poll, hooked to the frame driver's early update, takes the queue and
 * calls the callbacks. A watchdog thread stops transfers that are cancelled or past their
 * deadline. The queue and the active transfers sit behind the mutex in Shared, while the callbacks
 * are touched without a lock and so belong to the polling thread. WebRequest wraps one request as
 * an object that can be asked for its state.
 */
#include "engine/net/http_client.h"

#include <httplib.h>
// The resolver header httplib brings in defines `_res` as a macro, which unity batches would apply
// to the many parameters of that name.
#ifdef _res
#undef _res
#endif

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/core/instance_registry.h"
#include "engine/log/log.h"
#include "engine/time/frame_driver.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The casts matter: std::tolower is undefined for negative values, which a plain char above 127
// can be.
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Asked before each default header is added, so a header set by the caller wins whatever its case.
bool HasHeader(const HttpHeaders& headers, const std::string& name) {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return EqualsIgnoreCase(h.first, name); });
}

// "scheme://authority" and the path with its query; false for any scheme but http and https.
bool SplitUrl(const std::string& url, std::string& origin, std::string& path) {
  const auto sep = url.find("://");
  if (sep == std::string::npos) return false;
  std::string scheme = url.substr(0, sep);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme != "http" && scheme != "https") return false;
  // The fragment is dropped, as it is not sent to a server. Without a '#', find gives npos and
  // substr simply runs to the end.
  const std::string rest = url.substr(sep + 3, url.find('#', sep + 3) - (sep + 3));
  const auto cut = rest.find_first_of("/?");
  const std::string authority = rest.substr(0, cut);
  // An authority with user details before an '@' is refused rather than passed on.
  if (authority.empty() || authority.find('@') != std::string::npos) return false;
  origin = scheme + "://" + authority;
  path = cut == std::string::npos ? "/" : rest.substr(cut);
  // A query straight after the host still needs a path: host?x=1 gives the path /?x=1.
  if (path.front() == '?') path.insert(0, "/");
  return true;
}

// The texts name the origin at most, so the path and query stay out of them.
std::string ErrorText(httplib::Error error, const std::string& origin) {
  switch (error) {
    case httplib::Error::Connection: return "cannot connect to " + origin;
    case httplib::Error::ConnectionTimeout: return "connecting to " + origin + " timed out";
    case httplib::Error::Read: return "the connection broke while reading the reply";
    case httplib::Error::Write: return "the connection broke while sending the request";
    case httplib::Error::ExceedRedirectCount: return "too many redirects";
    case httplib::Error::SSLConnection: return "TLS handshake with " + origin + " failed";
    case httplib::Error::SSLLoadingCerts: return "cannot load the trusted certificates";
    case httplib::Error::SSLServerVerification: return "the certificate of " + origin + " is not trusted";
    case httplib::Error::Compression: return "cannot decode the reply";
    default: return "transfer failed (" + httplib::to_string(error) + ")";
  }
}

// One transfer, run on a thread of its own. Cancelling and timing out stop its client from the
// watchdog thread; the body and header handlers also see the flags, so a stop that lands before the
// socket opens still ends the transfer at its first bytes.
struct Transfer {
  HttpClient::RequestId id = 0;
  HttpRequest request;
  // The maximum stands for no deadline; the watchdog then sleeps until it is notified.
  SteadyClock::time_point deadline = SteadyClock::time_point::max();
  std::atomic<bool> cancelled{false};
  std::atomic<bool> timedOut{false};
  std::mutex clientMutex;
  // Points at a local of Run and is set only while that client lives. Reads and writes go through
  // clientMutex, so Stop cannot reach a destroyed client.
  httplib::Client* client = nullptr;

  bool Ended() const { return cancelled || timedOut; }
  void Stop() {
    std::lock_guard lock(clientMutex);
    if (client != nullptr) client->stop();
  }
};

// A negative limit counts as 0, which lets only an empty body through. Exactly the limit is still
// allowed.
bool TooLarge(const Transfer& t, std::uint64_t bytes) {
  return bytes > static_cast<std::uint64_t>(std::max<std::int64_t>(t.request.maxBodyBytes, 0));
}

}  // namespace

// Gives the first match when a header is repeated, and an empty string when there is none, so an
// absent header and an empty one look the same.
std::string HttpResponse::Header(const std::string& name) const {
  for (const auto& h : headers) {
    if (EqualsIgnoreCase(h.first, name)) return h.second;
  }
  return {};
}

// In a unity batch this file counts as a header of the batch's unit, and GCC then takes a field
// of a file-local type for a leak of internal linkage; compiled alone it does not.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#endif
// The state behind the client, split by thread: Shared outlives the client through shared
// pointers, and the rest is used by the client's own thread.
struct HttpClient::Impl {
  struct Finished {
    RequestId id;
    HttpResponse response;
    std::string what;  // method and redacted URL, for the log
  };

  // What the transfer threads share with the client; they hold it, so a thread still running when
  // the client goes away writes into it harmlessly.
  struct Shared {
    std::mutex mutex;
    std::condition_variable finishedCv;
    std::condition_variable changed;  // for the watchdog and the shutdown
    bool stop = false;
    std::deque<Finished> finished;
    // An entry lasts from Send until Run has finished; an empty map is what Shutdown waits for.
    std::unordered_map<RequestId, std::shared_ptr<Transfer>> active;
  };
  std::shared_ptr<Shared> shared = std::make_shared<Shared>();
  std::thread watchdog;

  // Main thread only.
  std::unordered_map<RequestId, Callback> callbacks;
  // Incremented before use, so the first request gets 1 and a fresh client hands out no 0.
  RequestId lastId = 0;

  void Start() {
    watchdog = std::thread([s = shared] { Watch(*s); });
  }

  // Sets the flags under the lock, so the watchdog cannot miss them between its check and its
  // wait. The watchdog is joined before the transfers are stopped here; the lock must be free by
  // then, because the watchdog needs it to leave its loop.
  void Shutdown() {
    std::vector<std::shared_ptr<Transfer>> left;
    {
      std::lock_guard lock(shared->mutex);
      shared->stop = true;
      for (auto& [id, t] : shared->active) {
        t->cancelled = true;
        left.push_back(t);
      }
    }
    shared->changed.notify_all();
    if (watchdog.joinable()) watchdog.join();
    for (auto& t : left) t->Stop();
    // A transfer still connecting ends at its connect timeout; it is not waited for beyond this.
    std::unique_lock lock(shared->mutex);
    shared->changed.wait_for(lock, std::chrono::seconds(2), [this] { return shared->active.empty(); });
  }

  // Stops transfers past their deadline and cancelled ones; again every 100 ms while they run, as a
  // stop that lands before the socket opens has nothing to close.
  static void Watch(Shared& s) {
    std::unique_lock lock(s.mutex);
    while (!s.stop) {
      const auto now = SteadyClock::now();
      std::vector<std::shared_ptr<Transfer>> toStop;
      auto wake = SteadyClock::time_point::max();
      for (auto& [id, t] : s.active) {
        // A transfer already cancelled is not marked as timed out as well.
        if (!t->Ended() && t->deadline <= now) t->timedOut = true;
        if (t->Ended()) {
          toStop.push_back(t);
          wake = std::min(wake, now + std::chrono::milliseconds(100));
        } else {
          wake = std::min(wake, t->deadline);
        }
      }
      if (!toStop.empty()) {
        // Closing sockets happens without the shared mutex, so Send, Poll and finishing threads
        // are not held up. The shared pointers in toStop keep a transfer alive even if it leaves
        // the active map meanwhile.
        lock.unlock();
        for (auto& t : toStop) t->Stop();
        lock.lock();
      }
      if (wake == SteadyClock::time_point::max()) {
        // Nothing running has a deadline, so only a notification can bring work: a new request, a
        // cancel, a finished transfer or the shutdown.
        s.changed.wait(lock);
      } else {
        s.changed.wait_until(lock, wake);
      }
    }
  }

  // The body of a transfer thread. Each way through it, bad address included, reaches the block at
  // the end that removes the transfer from the active map; a return before that would leave the
  // entry behind for good.
  static void Run(const std::shared_ptr<Shared>& s, const std::shared_ptr<Transfer>& t) {
    const HttpRequest& r = t->request;
    HttpResponse response;
    std::string origin;
    std::string path;
    bool oversize = false;
    if (!SplitUrl(r.url, origin, path)) {
      response.error = "unsupported address";
    } else {
      httplib::Client client(origin);
      {
        std::lock_guard lock(t->clientMutex);
        t->client = &client;
      }
      client.set_follow_location(true);
      client.enable_server_certificate_verification(true);
      // The whole transfer's limit bounds every phase; without one a slow peer is waited for.
      const std::int64_t total = r.timeoutMs > 0 ? r.timeoutMs : std::int64_t{24} * 3600 * 1000;
      // The connect limit never exceeds the total: 10000 ms asked with a total of 5000 gives 5000.
      // Unset, it is five minutes or the total, whichever is shorter.
      const std::int64_t connect = r.connectTimeoutMs > 0 ? std::min(r.connectTimeoutMs, total) : std::min<std::int64_t>(300000, total);
      client.set_connection_timeout(std::chrono::milliseconds(connect));
      client.set_read_timeout(std::chrono::milliseconds(total));
      client.set_write_timeout(std::chrono::milliseconds(total));

      httplib::Request req;
      req.method = r.method;
      req.path = path;
      for (const auto& [name, value] : r.headers) req.headers.emplace(name, value);
      // The library would name itself; requests carry no agent unless they set one.
      if (!HasHeader(r.headers, "User-Agent")) req.headers.emplace("User-Agent", "");
      if (r.noCache) {
        if (!HasHeader(r.headers, "Cache-Control")) req.headers.emplace("Cache-Control", "no-cache");
        if (!HasHeader(r.headers, "Pragma")) req.headers.emplace("Pragma", "no-cache");
      }
      // A body given with GET or HEAD is ignored.
      if (r.method != "GET" && r.method != "HEAD") {
        req.body = r.body;
        if (!HasHeader(r.headers, "Content-Type")) req.headers.emplace("Content-Type", "application/x-www-form-urlencoded");
      }
      // Runs once the headers are in, so a reply that announces too much is refused before its
      // body is read. A HEAD reply may announce a length but brings no body, so it is let through.
      // A length too big for 64 bits counts as oversize; one that is not a number is left to the
      // receiver's own count.
      req.response_handler = [&](const httplib::Response& head) {
        if (t->Ended()) return false;
        if (r.method == "HEAD" || !head.has_header("Content-Length")) return true;
        const std::string value = head.get_header_value("Content-Length");
        std::uint64_t announced = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), announced);
        if (error == std::errc::result_out_of_range || (error == std::errc() && TooLarge(*t, announced))) {
          oversize = true;
          return false;
        }
        return true;
      };
      // Counts what really arrives, which also covers replies without a Content-Length. With a
      // limit of 10 and 8 bytes held, a piece of 3 makes 11 and ends the transfer before it is
      // appended.
      req.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
        if (t->Ended()) return false;
        if (TooLarge(*t, response.body.size() + size)) {
          oversize = true;
          return false;
        }
        response.body.append(data, size);
        return true;
      };

      httplib::Response res;
      httplib::Error error = httplib::Error::Success;
      const bool ok = !t->Ended() && client.send(req, res, error);
      {
        std::lock_guard lock(t->clientMutex);
        // Must happen before the client goes out of scope, or Stop could call into a dead object.
        t->client = nullptr;
      }
      // A stop that lands just as the transfer completes still counts as a failure.
      if (ok && !t->Ended()) {
        // Means that a reply came through, whatever its status: a 404 is a success here, and the
        // caller must look at status.
        response.transportOk = true;
        response.status = res.status;
        for (const auto& [name, value] : res.headers) response.headers.emplace_back(name, value);
      } else if (oversize) {
        // Tested ahead of the library's error, which would only report that a handler ended the
        // transfer.
        response.error = "reply larger than the limit of " + std::to_string(r.maxBodyBytes) + " bytes";
      } else if (t->timedOut || error == httplib::Error::ConnectionTimeout) {
        response.timedOut = true;
        // A connect timeout of its own keeps the connect message; once the watchdog has struck,
        // the whole limit is reported instead.
        response.error = error == httplib::Error::ConnectionTimeout && !t->timedOut
                             ? ErrorText(error, origin)
                             : "timed out after " + std::to_string(r.timeoutMs) + " ms";
      } else {
        response.error = ErrorText(error, origin);
      }
      // A failed transfer hands out no partial body.
      if (!response.transportOk) response.body.clear();
    }
    {
      std::lock_guard lock(s->mutex);
      s->active.erase(t->id);
      // Read under the mutex that Cancel holds when it sets the flag. Either the flag is seen here
      // and nothing is queued, or the result is queued and Poll drops it for want of a callback.
      if (!t->cancelled) {
        s->finished.push_back(Finished{t->id, std::move(response), r.method + " " + HttpClient::RedactUrl(r.url)});
      }
    }
    s->finishedCv.notify_all();
    s->changed.notify_all();
  }
};
#pragma GCC diagnostic pop

// Creates the client on first use and records its teardown. The hook is removed before the client
// is deleted, and the pointer is reset so that a later call builds a fresh client.
HttpClient& HttpClient::Instance() {
  static HttpClient* instance = nullptr;
  if (instance == nullptr) {
    // The frame driver is recorded first, so it is torn down after the client and its hook.
    FrameDriver& driver = FrameDriver::Instance();
    instance = new HttpClient();
    const auto token = driver.earlyUpdate.Add([] {
      if (instance != nullptr) instance->Poll();
    });
    InstanceRegistry::Record([token] {
      FrameDriver::Instance().earlyUpdate.Remove(token);
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) { impl_->Start(); }

// Callbacks still waiting are dropped without being called.
HttpClient::~HttpClient() { impl_->Shutdown(); }

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback onDone) {
  auto t = std::make_shared<Transfer>();
  t->id = ++impl_->lastId;
  t->request = std::move(request);
  // The time limit runs from this call, so starting the thread counts towards it.
  if (t->request.timeoutMs > 0) t->deadline = SteadyClock::now() + std::chrono::milliseconds(t->request.timeoutMs);
  const RequestId id = t->id;
  impl_->callbacks.emplace(id, std::move(onDone));
  {
    std::lock_guard lock(impl_->shared->mutex);
    // Entered before the thread starts; otherwise a quick failure could erase the id first and
    // leave a stale entry behind.
    impl_->shared->active.emplace(id, t);
  }
  // Wakes the watchdog to take in the new deadline, which may be earlier than the one it sleeps
  // towards.
  impl_->shared->changed.notify_all();
  std::thread([s = impl_->shared, t] { Impl::Run(s, t); }).detach();
  return id;
}

// Erasing the callback is what guarantees it will not run, even if the result is already queued.
// An unknown or completed id does nothing. The thread itself winds down later.
void HttpClient::Cancel(RequestId id) {
  if (impl_->callbacks.erase(id) == 0) return;
  {
    std::lock_guard lock(impl_->shared->mutex);
    const auto it = impl_->shared->active.find(id);
    if (it != impl_->shared->active.end()) it->second->cancelled = true;
  }
  impl_->shared->changed.notify_all();
}

void HttpClient::Poll() {
  std::deque<Impl::Finished> ready;
  {
    std::lock_guard lock(impl_->shared->mutex);
    // Taken in one swap so that the callbacks run without the lock and may call Send or Cancel
    // themselves.
    ready.swap(impl_->shared->finished);
  }
  for (auto& f : ready) {
    auto it = impl_->callbacks.find(f.id);
    if (it == impl_->callbacks.end()) continue;  // cancelled
    // Moved out and erased before the call, as a callback that sends a new request can rehash the
    // map and invalidate the iterator.
    Callback cb = std::move(it->second);
    impl_->callbacks.erase(it);
    if (!f.response.transportOk) {
      ELOG_WARN("http: {} failed: {}", f.what, f.response.error);
    }
    if (!cb) continue;
    // A throwing callback is logged and the remaining results are still delivered.
    try {
      cb(f.response);
    } catch (const std::exception& e) {
      ELOG_ERROR("http: completion handler failed: {}", e.what());
    }
  }
}

bool HttpClient::WaitAndPoll(std::chrono::milliseconds limit) {
  {
    std::unique_lock lock(impl_->shared->mutex);
    impl_->shared->finishedCv.wait_for(lock, limit, [this] { return !impl_->shared->finished.empty(); });
  }
  const std::size_t before = impl_->callbacks.size();
  Poll();
  return impl_->callbacks.size() != before;
}

// Only waits: the result stays queued until a poll, and false means the limit passed with nothing
// finished.
bool HttpClient::WaitForFinished(std::chrono::milliseconds limit) const {
  std::unique_lock lock(impl_->shared->mutex);
  return impl_->shared->finishedCv.wait_for(lock, limit, [this] { return !impl_->shared->finished.empty(); });
}

// Counts requests whose callback has not been taken up yet, including finished ones waiting for a
// poll.
std::size_t HttpClient::Pending() const { return impl_->callbacks.size(); }

// Cuts the query and fragment, which may carry private values, before the address goes into a log
// line.
std::string HttpClient::RedactUrl(const std::string& url) {
  const auto cut = url.find_first_of("?#");
  return cut == std::string::npos ? url : url.substr(0, cut);
}

std::string HttpClient::Escape(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Works on bytes, not characters. The unsigned type keeps the shift in range: '/' is 0x2F, so
  // the digits 2 and F give %2F, and a two-byte UTF-8 letter becomes two such groups.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 0xF]);
    }
  }
  return out;
}

// Keeps the order of the fields and repeated names. The pairs a = "1 2" and b = "" give
// a=1%202&b=, with a space as %20 rather than a plus.
std::string HttpClient::FormEncode(const HttpHeaders& fields) {
  std::string out;
  for (const auto& [k, v] : fields) {
    if (!out.empty()) out.push_back('&');
    out += Escape(k);
    out.push_back('=');
    out += Escape(v);
  }
  return out;
}

WebRequest::WebRequest(HttpRequest request) {
  // The callback captures these copies and not the object, so it does not depend on where the
  // WebRequest lives. The response is stored before the flag is raised.
  auto done = done_;
  auto response = response_;
  id_ = HttpClient::Instance().Send(std::move(request), [done, response](const HttpResponse& r) {
    *response = r;
    *done = true;
  });
}

WebRequest::~WebRequest() {
  // A request still running is cancelled, since nobody is left to read its result.
  if (!*done_) HttpClient::Instance().Cancel(id_);
}

// After the cancel no callback will come, so the outcome is filled in here and the request counts
// as done. A request already done keeps its response.
void WebRequest::Abort() {
  if (*done_) return;
  HttpClient::Instance().Cancel(id_);
  response_->transportOk = false;
  response_->error = "aborted";
  *done_ = true;
}

}  // namespace engine
