#pragma once
// The framework's general-purpose HTTP access: form posts, asynchronous (completion on the main
// thread through the engine's HTTP client) or blocking, and blocking GETs. TLS peers are always
// verified by the client, so a server whose certificate does not check out is refused. Log lines
// show URLs without their query.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/util/event.h"
#include "engine/net/http_client.h"

namespace TirqSDKFrameWork {

// Parameters in the order their keys were added (enumeration order of the managed map).
using TirqHttpParameters = SlotDictionary<std::string, std::string>;

// A blocking request that did not succeed: transport failure, time-out or error status.
class TirqHttpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class _TirqHttpPostMgr {
 public:
  using DoneDelegate = std::function<void(const std::optional<std::string>&)>;
  using MessageSource = std::function<std::string(const std::string&)>;

  static constexpr std::int64_t PostTimeoutMs = 5000;
  // Waits between the attempts of a retrying post, in real seconds: 1, 2, 4 ... at most 30.
  static constexpr float FirstRetryDelaySeconds = 1.0f;
  static constexpr float MaxRetryDelaySeconds = 30.0f;

  _TirqHttpPostMgr();

  std::string DefaultUserAgent;

  // The body (status 200-299 or 304) or null; a failure writes one error line.
  void HttpPost(const std::string& _reqUrl, const TirqHttpParameters& _parameters, DoneDelegate _downloadDoneDelegate);
  // Up to retryTimes + 1 attempts; an empty body counts as a failure. The completion gets the
  // first non-empty body, or the failure action runs once after the last attempt.
  void HttpPost(const std::string& _reqUrl, const TirqHttpParameters& _parameters, DoneDelegate _downloadDoneDelegate,
                std::function<void()> _failCallback, std::int32_t retryTimes);

  // Blocks until the answer arrives (no time-out unless given, in milliseconds). An empty URL
  // throws std::invalid_argument naming "url"; a missing encoding, or one other than UTF-8 (the
  // only one texts have here), names "requestEncoding". Anything but a 2xx answer throws
  // TirqHttpError. Completions of other requests that finish meanwhile run inside this call.
  engine::HttpResponse CreatePostHttpResponse(const std::string& url, const TirqHttpParameters* parameters,
                                              std::optional<std::int32_t> timeout, const std::string& userAgent,
                                              const std::optional<std::string>& requestEncoding,
                                              const engine::HttpHeaders* cookies = nullptr);

  // The message table lookup for the failure line (the text of "_TirqHttpPostMgr_1"); until one
  // is set, the key itself is written.
  static void SetMessageSource(MessageSource source);

 private:
  struct Retry;
  static void attempt(const std::shared_ptr<Retry>& retry);
  static void postFields(const std::string& _reqUrl, const engine::HttpHeaders& fields, DoneDelegate _downloadDoneDelegate);
  static inline MessageSource _messageSource;
};

class _TirqHttpGetMgr {
 public:
  static constexpr std::int64_t GetTimeoutMs = 20000;
  // Blocks until the answer arrives. Nothing for an empty URL; the parameters are appended as an
  // escaped query in their order. Anything but a 2xx answer throws TirqHttpError.
  std::optional<engine::HttpResponse> CreateGetHttpResponse(const std::string& _url, const TirqHttpParameters* _parameters,
                                                            bool _isApplicationJsonMode);
};

// Sends a request on the engine's client and waits for its completion.
engine::HttpResponse tirqHttpBlockingSend(engine::HttpRequest request);

}  // namespace TirqSDKFrameWork
