#include "net/web/lumo_http_mgr.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "core/util/aes.h"
#include "engine/log/log.h"
#include "engine/storage/storage.h"

namespace {

constexpr std::uint8_t SCRAMBLE_ADD = 0x5B;
constexpr std::uint8_t SCRAMBLE_XOR = 0xA7;

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

LumoHttpMgr::LumoHttpMgr() {
  const auto& settings = engine::storage::Storage::Settings();
  aesKey = settings.GetString(AES_KEY_SETTING, DEFAULT_AES_KEY);
  aesIv = settings.GetString(AES_IV_SETTING, DEFAULT_AES_IV);
}

engine::HttpRequest LumoHttpMgr::BaseRequest(const std::string& url, const std::string& method) {
  engine::HttpRequest request;
  request.method = method;
  request.url = url;
  request.headers.emplace_back("Content-Type", std::string(CONTENT_TYPE));
  request.noCache = true;
  return request;
}

std::string LumoHttpMgr::EncodeBody(const WebReqParams& parameters) const {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) object[key] = value;
  const std::string text = object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  return AES::Encrypt(text, aesKey, aesIv);
}

std::optional<std::string> LumoHttpMgr::DecodeReply(std::string_view body) const { return Decipher(body, aesKey, aesIv); }

std::optional<std::string> LumoHttpMgr::Decipher(std::string_view body, std::string_view key, std::string_view iv) {
  try {
    return AES::Decrypt(body, key, iv);
  } catch (const CipherError& e) {
    ELOG_DEBUG("web: decipher failed: {}", e.what());
    return std::nullopt;
  }
}

LumoHttpMgr::RequestId LumoHttpMgr::RequestString(const std::string& reqUrl, const WebReqParams& parameters,
                                                  OnText onFinish, const std::string& method) {
  engine::HttpRequest request = BaseRequest(reqUrl, method);
  request.connectTimeoutMs = connectTimeoutMs;
  request.timeoutMs = requestTimeoutMs;
  request.body = EncodeBody(parameters);
  // The completion may outlive this manager (a test reset), so it keeps its own copy of the pair.
  return engine::HttpClient::Instance().Send(
      std::move(request), [key = aesKey, iv = aesIv, url = engine::HttpClient::RedactUrl(reqUrl),
                           onFinish = std::move(onFinish)](const engine::HttpResponse& response) {
        std::optional<std::string> text;
        if (!response.Succeeded()) {
          if (response.transportOk) ELOG_WARN("web: {} answered status {}", url, response.status);
        } else if (response.body.empty()) {
          text.emplace();
        } else {
          text = Decipher(response.body, key, iv);
          if (!text) ELOG_ERROR("web: the reply of {} does not decipher", url);
        }
        if (onFinish) onFinish(text);
      });
}

LumoHttpMgr::RequestId LumoHttpMgr::RequestString(const std::string& reqUrl, const WebReqParams& parameters,
                                                  OnText onFinish, std::function<void()> failCallback,
                                                  const std::string&) {
  return RequestString(
      reqUrl, parameters,
      [onFinish = std::move(onFinish), failCallback = std::move(failCallback)](const std::optional<std::string>& text) {
        if (!text || text->empty()) {
          if (failCallback) failCallback();
          return;
        }
        if (onFinish) onFinish(text);
      },
      "POST");
}

LumoHttpMgr::RequestId LumoHttpMgr::RequestStringRaw(const std::string& reqUrl, const engine::HttpHeaders& headers,
                                                     std::span<const std::uint8_t> body, OnText onResponse,
                                                     const std::string& method, std::int32_t connectTimeout,
                                                     std::int32_t timeout) {
  return RequestStringRaw(reqUrl, headers,
                          std::string_view(reinterpret_cast<const char*>(body.data()), body.size()),
                          std::move(onResponse), method, connectTimeout, timeout);
}

LumoHttpMgr::RequestId LumoHttpMgr::RequestStringRaw(const std::string& reqUrl, const engine::HttpHeaders& headers,
                                                     std::string_view body, OnText onResponse,
                                                     const std::string& method, std::int32_t connectTimeout,
                                                     std::int32_t timeout) {
  engine::HttpRequest request = BaseRequest(reqUrl, method);
  request.connectTimeoutMs = connectTimeout;
  request.timeoutMs = timeout;
  for (const auto& [name, value] : headers) {
    // Through a plain reference: clang 14 cannot capture a structured binding.
    const std::string& headerName = name;
    const bool present = std::any_of(request.headers.begin(), request.headers.end(),
                                     [&](const auto& h) { return SameName(h.first, headerName); });
    if (present) {
      ELOG_ERROR("({}) duplicate header: {}", engine::HttpClient::RedactUrl(reqUrl), name);
      continue;
    }
    request.headers.emplace_back(name, value);
  }
  request.body.assign(body.data(), body.size());
  return engine::HttpClient::Instance().Send(
      std::move(request), [onResponse = std::move(onResponse)](const engine::HttpResponse& response) {
        std::optional<std::string> text;
        if (response.Succeeded()) text = response.body;
        if (onResponse) onResponse(text);
      });
}

LumoHttpMgr::RequestId LumoHttpMgr::RequestTexture2D(const std::string& reqUrl, const WebReqParams& parameters,
                                                     OnTexture onFinish, const std::string& method) {
  engine::HttpRequest request;
  request.method = method;
  request.url = reqUrl;
  request.noCache = true;
  request.timeoutMs = textureTimeoutMs;
  if (!parameters.empty()) {
    const std::string form = engine::HttpClient::FormEncode(parameters);
    if (method == "POST") {
      request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
      request.body = form;
    } else {
      request.url += (reqUrl.find('?') == std::string::npos ? "?" : "&") + form;
    }
  }
  return engine::HttpClient::Instance().Send(
      std::move(request), [url = engine::HttpClient::RedactUrl(reqUrl),
                           onFinish = std::move(onFinish)](const engine::HttpResponse& response) {
        std::shared_ptr<engine::Texture2D> texture;
        if (!response.Succeeded()) {
          ELOG_WARN("web: image {} failed: {}", url,
                    response.transportOk ? "status " + std::to_string(response.status) : response.error);
        } else {
          std::string error;
          texture = engine::Texture2D::Decode(response.body, &error);
          if (!texture) ELOG_ERROR("web: the reply of {} is not an image: {}", url, error);
        }
        if (onFinish) onFinish(std::move(texture));
      });
}

void LumoHttpMgr::encry(std::span<std::uint8_t> bytes) {
  for (auto& b : bytes) b = static_cast<std::uint8_t>(static_cast<std::uint8_t>(b + SCRAMBLE_ADD) ^ SCRAMBLE_XOR);
}

void LumoHttpMgr::decry(std::span<std::uint8_t> bytes) {
  for (auto& b : bytes) b = static_cast<std::uint8_t>(static_cast<std::uint8_t>(b ^ SCRAMBLE_XOR) - SCRAMBLE_ADD);
}
