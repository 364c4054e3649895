/*
 * Turns parameter maps into form bodies or query strings and sends them through the engine's HTTP
 * client in two ways. Asynchronous posts meet in postFields, which reduces every outcome to a body
 * or null; the retrying variant wraps it and starts a delayed routine between attempts. Blocking
 * calls build their own request, wait in tirqHttpBlockingSend and turn failures into exceptions.
 * The message source is static, so one setting serves all instances.
 */
#include "sdk/http/tirq_http_post_mgr.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/log/log.h"
#include "engine/routine/routine.h"

namespace TirqSDKFrameWork {

namespace {

engine::HttpHeaders toFields(const TirqHttpParameters& parameters) {
  engine::HttpHeaders fields;
  for (const auto& [key, value] : parameters) fields.emplace_back(key, value);
  return fields;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Both parameters are taken by value so that the coroutine frame owns the action while it is
// suspended; a reference could dangle by the time the wait ends.
engine::Routine delayed(float seconds, std::function<void()> action) {
  co_await engine::WaitRealSeconds(seconds);
  action();
}

// Transport is judged before the status, because without an answer there is no status worth
// reporting. A time-out gets its own wording.
void throwUnlessSucceeded(const engine::HttpResponse& response) {
  if (!response.transportOk) {
    throw TirqHttpError(response.timedOut ? "request timed out: " + response.error : "request failed: " + response.error);
  }
  if (!response.Succeeded()) throw TirqHttpError("HTTP status " + std::to_string(response.status));
}

}  // namespace

// State of one retrying post, shared by its attempts. The pending completion and the delayed
// routine each hold a shared_ptr to it, so it lives from one attempt to the next without the
// caller or the manager keeping it, and goes away when the last of them is released.
struct _TirqHttpPostMgr::Retry {
  std::string url;
  engine::HttpHeaders fields;
  DoneDelegate done;
  std::function<void()> fail;
  std::int32_t retriesLeft = 0;
  float nextDelay = FirstRetryDelaySeconds;
};

_TirqHttpPostMgr::_TirqHttpPostMgr()
    : DefaultUserAgent("Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.2; SV1; .NET CLR 1.1.4322)") {
  HOTFIX_CTOR(_TirqHttpPostMgr, ctor);
}

void _TirqHttpPostMgr::SetMessageSource(MessageSource source) {
  HOTFIX_STATIC_VOID(_TirqHttpPostMgr, SetMessageSource, source);
  _messageSource = std::move(source);
}

void _TirqHttpPostMgr::HttpPost(const std::string& _reqUrl, const TirqHttpParameters& _parameters,
                                DoneDelegate _downloadDoneDelegate) {
  HOTFIX_VOID(_TirqHttpPostMgr, HttpPost_0, _reqUrl, _parameters, _downloadDoneDelegate);
  postFields(_reqUrl, toFields(_parameters), std::move(_downloadDoneDelegate));
}

void _TirqHttpPostMgr::postFields(const std::string& _reqUrl, const engine::HttpHeaders& fields,
                                  DoneDelegate _downloadDoneDelegate) {
  engine::HttpRequest request;
  request.method = "POST";
  request.url = _reqUrl;
  request.timeoutMs = PostTimeoutMs;
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Connection", "close"}};
  request.body = engine::HttpClient::FormEncode(fields);
  // The completion can run after this function has returned, so it owns copies of the URL and the
  // delegate. It captures no manager object; the message source it reads is static.
  engine::HttpClient::Instance().Send(
      std::move(request), [url = _reqUrl, done = std::move(_downloadDoneDelegate)](const engine::HttpResponse& response) {
        // 304 lies outside the 200-299 range and is accepted by name. The blocking calls make no
        // such exception and throw on it.
        if (response.transportOk && (response.Succeeded() || response.status == 304)) {
          if (done) done(response.body);
          return;
        }
        const std::string message = _messageSource ? _messageSource("_TirqHttpPostMgr_1") : "_TirqHttpPostMgr_1";
        const std::string status = response.transportOk ? "HTTP " + std::to_string(response.status) : response.error;
        ELOG_ERROR("{}{} url:{}", message, status, engine::HttpClient::RedactUrl(url));
        if (done) done(std::nullopt);
      });
}

void _TirqHttpPostMgr::HttpPost(const std::string& _reqUrl, const TirqHttpParameters& _parameters,
                                DoneDelegate _downloadDoneDelegate, std::function<void()> _failCallback,
                                std::int32_t retryTimes) {
  HOTFIX_VOID(_TirqHttpPostMgr, HttpPost_1, _reqUrl, _parameters, _downloadDoneDelegate, _failCallback, retryTimes);
  // The arguments are copied into the shared state before the first attempt, since later ones
  // start long after the caller's references may have ended.
  auto retry = std::make_shared<Retry>();
  retry->url = _reqUrl;
  retry->fields = toFields(_parameters);
  retry->done = std::move(_downloadDoneDelegate);
  retry->fail = std::move(_failCallback);
  retry->retriesLeft = retryTimes;
  attempt(retry);
}

void _TirqHttpPostMgr::attempt(const std::shared_ptr<Retry>& retry) {
  // Each failed attempt schedules the next through a routine instead of calling itself directly,
  // so the wait blocks nothing and the stack does not grow with the number of retries.
  postFields(retry->url, retry->fields, [retry](const std::optional<std::string>& text) {
    if (text && !text->empty()) {
      if (retry->done) retry->done(text);
      return;
    }
    // With retryTimes 2 the attempts see 2, 1 and 0 here, so the third failure ends the job. Zero
    // or a negative number gives a single attempt.
    if (retry->retriesLeft < 1) {
      if (retry->fail) retry->fail();
      return;
    }
    --retry->retriesLeft;
    // The current wait is read before it is doubled, so the first retry waits the full first
    // delay. The sequence is 1, 2, 4, 8, 16 and then 30, as 32 is cut to the maximum, and it stays
    // there.
    const float delay = retry->nextDelay;
    retry->nextDelay = std::min(retry->nextDelay * 2.0f, MaxRetryDelaySeconds);
    engine::StartRoutine(delayed(delay, [retry] { attempt(retry); }));
  });
}

engine::HttpResponse _TirqHttpPostMgr::CreatePostHttpResponse(const std::string& url, const TirqHttpParameters* parameters,
                                                              std::optional<std::int32_t> timeout,
                                                              const std::string& userAgent,
                                                              const std::optional<std::string>& requestEncoding,
                                                              const engine::HttpHeaders* cookies) {
  HOTFIX_RET(_TirqHttpPostMgr, CreatePostHttpResponse, url, parameters, timeout, userAgent, requestEncoding, cookies);
  ELOG_INFO("CreatePostHttpResponse url:{}", engine::HttpClient::RedactUrl(url));
  // The arguments are checked before a request is built, so a bad call throws without sending
  // anything. The URL comes first: if both it and the encoding are wrong, the exception names
  // "url".
  if (url.empty()) throw std::invalid_argument("url");
  if (!requestEncoding) throw std::invalid_argument("requestEncoding");
  const std::string encoding = lowered(*requestEncoding);
  if (encoding != "utf-8" && encoding != "utf8") throw std::invalid_argument("requestEncoding: only UTF-8 is supported");

  engine::HttpRequest request;
  request.method = "POST";
  request.url = url;
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                     {"User-Agent", userAgent.empty() ? DefaultUserAgent : userAgent}};
  // Without a value the request keeps the time-out it was constructed with.
  if (timeout) request.timeoutMs = *timeout;
  if (cookies != nullptr && !cookies->empty()) {
    std::string cookie;
    for (const auto& [name, value] : *cookies) {
      // The separator goes in front of every pair but the first, so a=1 and b=2 become "a=1; b=2".
      // Names and values are joined as given, with no escaping.
      if (!cookie.empty()) cookie += "; ";
      cookie += name + "=" + value;
    }
    request.headers.emplace_back("Cookie", std::move(cookie));
  }
  if (parameters != nullptr && !parameters->Empty()) request.body = engine::HttpClient::FormEncode(toFields(*parameters));
  engine::HttpResponse response = tirqHttpBlockingSend(std::move(request));
  throwUnlessSucceeded(response);
  return response;
}

std::optional<engine::HttpResponse> _TirqHttpGetMgr::CreateGetHttpResponse(const std::string& _url,
                                                                           const TirqHttpParameters* _parameters,
                                                                           bool _isApplicationJsonMode) {
  // An empty URL is reported as no value here, while the blocking post throws for it; callers must
  // test the optional before using it.
  if (_url.empty()) return std::nullopt;
  std::string url = _url;
  if (_parameters != nullptr && !_parameters->Empty()) {
    url += '?';
    url += engine::HttpClient::FormEncode(toFields(*_parameters));
  }
  ELOG_INFO("CreateGetHttpResponse url:{}", engine::HttpClient::RedactUrl(url));

  engine::HttpRequest request;
  request.method = "GET";
  request.url = std::move(url);
  request.timeoutMs = GetTimeoutMs;
  request.headers = {{"Content-Type", _isApplicationJsonMode ? "application/json" : "text/html;charset=UTF-8"}};
  engine::HttpResponse response = tirqHttpBlockingSend(std::move(request));
  throwUnlessSucceeded(response);
  return response;
}

engine::HttpResponse tirqHttpBlockingSend(engine::HttpRequest request) {
  auto& client = engine::HttpClient::Instance();
  // The holder starts empty and is filled by the completion, which shares its ownership. Polling
  // in the loop is what lets that completion run on this thread, so a plain sleep in its place
  // could wait forever. A failed transport also arrives as a response and ends the loop.
  auto result = std::make_shared<std::optional<engine::HttpResponse>>();
  client.Send(std::move(request), [result](const engine::HttpResponse& response) { *result = response; });
  while (!*result) client.WaitAndPoll(std::chrono::milliseconds(50));
  return std::move(**result);
}

}  // namespace TirqSDKFrameWork
