#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/instance_registry.h"
#include "engine/log/log.h"
#include "engine/time/frame_driver.h"

namespace engine {
namespace {

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool HasHeader(const HttpHeaders& headers, const std::string& name) {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return EqualsIgnoreCase(h.first, name); });
}

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  HttpClient::RequestId id = 0;
  HttpRequest request;
  HttpResponse response;
  curl_slist* headerList = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  bool oversize = false;
};

bool TooLarge(Transfer& t, std::uint64_t bytes) {
  if (bytes <= static_cast<std::uint64_t>(std::max<std::int64_t>(t.request.maxBodyBytes, 0))) return false;
  t.oversize = true;
  return true;
}

// Returning less than was handed in makes libcurl end the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  if (TooLarge(*t, t->response.body.size() + size * count)) return 0;
  t->response.body.append(data, size * count);
  return size * count;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::string line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    t->response.headers.clear();  // a redirect or 100-continue starts a new header block
    return size * count;
  }
  const auto colon = line.find(':');
  if (colon != std::string::npos) {
    auto trim = [](std::string s) {
      const auto b = s.find_first_not_of(" \t\r\n");
      const auto e = s.find_last_not_of(" \t\r\n");
      return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
    };
    std::string name = trim(line.substr(0, colon));
    std::string value = trim(line.substr(colon + 1));
    if (t->request.method != "HEAD" && EqualsIgnoreCase(name, "Content-Length")) {
      std::uint64_t announced = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), announced);
      if (error == std::errc::result_out_of_range || (error == std::errc() && TooLarge(*t, announced))) {
        t->oversize = true;
        return 0;
      }
    }
    t->response.headers.emplace_back(std::move(name), std::move(value));
  }
  return size * count;
}

}  // namespace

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
struct HttpClient::Impl {
  struct Finished {
    RequestId id;
    HttpResponse response;
    std::string what;  // method and redacted URL, for the log
  };

  CURLM* multi = nullptr;
  std::thread worker;

  mutable std::mutex mutex;
  std::condition_variable finishedCv;
  bool stop = false;
  std::deque<std::unique_ptr<Transfer>> incoming;
  std::vector<RequestId> cancelledForWorker;
  std::deque<Finished> finished;

  // Main thread only.
  std::unordered_map<RequestId, Callback> callbacks;
  RequestId lastId = 0;

  // Worker thread only.
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;

  void Start() {
    GlobalInit();
    multi = curl_multi_init();
    worker = std::thread([this] { Loop(); });
  }

  void Shutdown() {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    curl_multi_wakeup(multi);
    if (worker.joinable()) worker.join();
    for (auto& [easy, t] : active) {
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
      curl_slist_free_all(t->headerList);
    }
    active.clear();
    curl_multi_cleanup(multi);
  }

  void AddTransfer(std::unique_ptr<Transfer> t) {
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
      Finish(t->id, HttpResponse{false, 0, {}, {}, "cannot create transfer", false},
             t->request.method + " " + HttpClient::RedactUrl(t->request.url));
      return;
    }
    const HttpRequest& r = t->request;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
    if (r.connectTimeoutMs > 0) curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeoutMs));
    if (r.timeoutMs > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutMs));

    if (r.method == "GET") {
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (r.method == "HEAD") {
      curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
      if (r.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    }

    for (const auto& [name, value] : r.headers) {
      const std::string line = name + ": " + value;
      t->headerList = curl_slist_append(t->headerList, line.c_str());
    }
    if (r.noCache) {
      if (!HasHeader(r.headers, "Cache-Control")) t->headerList = curl_slist_append(t->headerList, "Cache-Control: no-cache");
      if (!HasHeader(r.headers, "Pragma")) t->headerList = curl_slist_append(t->headerList, "Pragma: no-cache");
    }
    // No 100-continue round trip before a body.
    t->headerList = curl_slist_append(t->headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headerList);

    curl_multi_add_handle(multi, easy);
    active.emplace(easy, std::move(t));
  }

  void Finish(RequestId id, HttpResponse response, std::string what) {
    {
      std::lock_guard lock(mutex);
      finished.push_back(Finished{id, std::move(response), std::move(what)});
    }
    finishedCv.notify_all();
  }

  void Complete(CURL* easy, CURLcode code) {
    auto it = active.find(easy);
    if (it == active.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    active.erase(it);
    curl_multi_remove_handle(multi, easy);
    if (code == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      t->response.transportOk = true;
      t->response.status = status;
    } else if (t->oversize) {
      t->response.transportOk = false;
      t->response.body.clear();
      t->response.error = "reply larger than the limit of " + std::to_string(t->request.maxBodyBytes) + " bytes";
    } else {
      t->response.transportOk = false;
      t->response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
      t->response.error = t->errorBuffer[0] != '\0' ? std::string(t->errorBuffer) : curl_easy_strerror(code);
    }
    curl_easy_cleanup(easy);
    curl_slist_free_all(t->headerList);
    Finish(t->id, std::move(t->response), t->request.method + " " + HttpClient::RedactUrl(t->request.url));
  }

  void Loop() {
    for (;;) {
      std::deque<std::unique_ptr<Transfer>> toAdd;
      std::vector<RequestId> toCancel;
      {
        std::lock_guard lock(mutex);
        if (stop) return;
        toAdd.swap(incoming);
        toCancel.swap(cancelledForWorker);
      }
      for (auto& t : toAdd) AddTransfer(std::move(t));
      for (RequestId id : toCancel) {
        for (auto it = active.begin(); it != active.end(); ++it) {
          if (it->second->id == id) {
            curl_multi_remove_handle(multi, it->first);
            curl_easy_cleanup(it->first);
            curl_slist_free_all(it->second->headerList);
            active.erase(it);
            break;
          }
        }
      }
      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg == CURLMSG_DONE) Complete(msg->easy_handle, msg->data.result);
      }
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
  }
};
#pragma GCC diagnostic pop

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

HttpClient::~HttpClient() { impl_->Shutdown(); }

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback onDone) {
  auto t = std::make_unique<Transfer>();
  t->id = ++impl_->lastId;
  t->request = std::move(request);
  const RequestId id = t->id;
  impl_->callbacks.emplace(id, std::move(onDone));
  {
    std::lock_guard lock(impl_->mutex);
    impl_->incoming.push_back(std::move(t));
  }
  curl_multi_wakeup(impl_->multi);
  return id;
}

void HttpClient::Cancel(RequestId id) {
  if (impl_->callbacks.erase(id) == 0) return;
  {
    std::lock_guard lock(impl_->mutex);
    impl_->cancelledForWorker.push_back(id);
  }
  curl_multi_wakeup(impl_->multi);
}

void HttpClient::Poll() {
  std::deque<Impl::Finished> ready;
  {
    std::lock_guard lock(impl_->mutex);
    ready.swap(impl_->finished);
  }
  for (auto& f : ready) {
    auto it = impl_->callbacks.find(f.id);
    if (it == impl_->callbacks.end()) continue;  // cancelled
    Callback cb = std::move(it->second);
    impl_->callbacks.erase(it);
    if (!f.response.transportOk) {
      ELOG_WARN("http: {} failed: {}", f.what, f.response.error);
    }
    if (!cb) continue;
    try {
      cb(f.response);
    } catch (const std::exception& e) {
      ELOG_ERROR("http: completion handler failed: {}", e.what());
    }
  }
}

bool HttpClient::WaitAndPoll(std::chrono::milliseconds limit) {
  {
    std::unique_lock lock(impl_->mutex);
    impl_->finishedCv.wait_for(lock, limit, [this] { return !impl_->finished.empty(); });
  }
  const std::size_t before = impl_->callbacks.size();
  Poll();
  return impl_->callbacks.size() != before;
}

bool HttpClient::WaitForFinished(std::chrono::milliseconds limit) const {
  std::unique_lock lock(impl_->mutex);
  return impl_->finishedCv.wait_for(lock, limit, [this] { return !impl_->finished.empty(); });
}

std::size_t HttpClient::Pending() const { return impl_->callbacks.size(); }

std::string HttpClient::RedactUrl(const std::string& url) {
  const auto cut = url.find_first_of("?#");
  return cut == std::string::npos ? url : url.substr(0, cut);
}

std::string HttpClient::Escape(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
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
  auto done = done_;
  auto response = response_;
  id_ = HttpClient::Instance().Send(std::move(request), [done, response](const HttpResponse& r) {
    *response = r;
    *done = true;
  });
}

WebRequest::~WebRequest() {
  if (!*done_) HttpClient::Instance().Cancel(id_);
}

void WebRequest::Abort() {
  if (*done_) return;
  HttpClient::Instance().Cancel(id_);
  response_->transportOk = false;
  response_->error = "aborted";
  *done_ = true;
}

}  // namespace engine
