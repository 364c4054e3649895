#pragma once
// Plain GET and POST helpers: no cipher, no envelope. respAction runs once on the main thread
// with (true, reply text) or (false, error text).
#include <functional>
#include <string>

#include "engine/net/http_client.h"

class HTTPFacade {
 public:
  using RespAction = std::function<void(bool, const std::string&)>;

  static constexpr std::int64_t GET_TIMEOUT_MS = 10000;

  static void RequestByGet(const std::string& url, RespAction respAction);
  // The entries as the fields of a URL-encoded form, without a time-out.
  static void RequestByPost(const std::string& url, const engine::HttpHeaders& dict, RespAction respAction);
};
