#pragma once
// The HTTP exchanges with the backend. The enciphered exchange sends the parameters as a JSON
// object enciphered with AES-CBC and carried as Base64 text, and deciphers the reply the same
// way; the plain exchange sends a body as given. Every completion runs on the main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/loop/singleton.h"
#include "engine/net/http_client.h"
#include "engine/render/texture2d.h"

// Request parameters in the order they were added (the order they travel in).
using WebReqParams = std::vector<std::pair<std::string, std::string>>;

class LumoHttpMgr : public Singleton<LumoHttpMgr> {
 public:
  // Stored settings that replace the built-in cipher key and vector (their defaults). Read when
  // the manager is created.
  static constexpr std::string_view AES_KEY_SETTING = "WEB_REQ_AES_KEY";
  static constexpr std::string_view AES_IV_SETTING = "WEB_REQ_AES_IV";
  static constexpr std::string_view DEFAULT_AES_KEY = "7B09C4E1A85F6D3097E2B41C0F8A6D75";
  static constexpr std::string_view DEFAULT_AES_IV = "9C1D70B8E4A2F605";
  static constexpr std::string_view CONTENT_TYPE = "application/json; charset=UTF-8";

  using RequestId = engine::HttpClient::RequestId;
  using OnText = std::function<void(const std::optional<std::string>&)>;
  using OnTexture = std::function<void(std::shared_ptr<engine::Texture2D>)>;
  static constexpr std::int32_t TEXTURE_TIMEOUT_MS = 5000;

  LumoHttpMgr();

  // One enciphered exchange; onFinish gets the deciphered reply ("" for an empty body), or none
  // when the exchange fails, the status is not a success or the reply does not decipher (logged).
  // Throws CipherError when the key settings are unusable.
  RequestId RequestString(const std::string& reqUrl, const WebReqParams& parameters, OnText onFinish,
                          const std::string& method = "POST");
  // The same, always POST; an empty or missing reply runs failCallback instead of onFinish.
  RequestId RequestString(const std::string& reqUrl, const WebReqParams& parameters, OnText onFinish,
                          std::function<void()> failCallback, const std::string& method);
  // A plain exchange without the cipher; time-outs in milliseconds (0: none). onResponse gets the
  // reply body ("" when empty) or none on failure.
  RequestId RequestStringRaw(const std::string& reqUrl, const engine::HttpHeaders& headers,
                             std::span<const std::uint8_t> body, OnText onResponse, const std::string& method,
                             std::int32_t connectTimeout, std::int32_t timeout);
  RequestId RequestStringRaw(const std::string& reqUrl, const engine::HttpHeaders& headers, std::string_view body,
                             OnText onResponse, const std::string& method, std::int32_t connectTimeout,
                             std::int32_t timeout);

  // Fetches an image, the parameters sent as form fields (in the body of a POST, the query of any
  // other method). onFinish gets the decoded PNG or JPEG, or none on failure or when the reply is
  // not an image (logged).
  RequestId RequestTexture2D(const std::string& reqUrl, const WebReqParams& parameters, OnTexture onFinish,
                             const std::string& method = "GET");

  // The body of an enciphered request: the parameters as one JSON object of strings, in order,
  // enciphered and in Base64. Throws CipherError when the key or vector is unusable.
  std::string EncodeBody(const WebReqParams& parameters) const;
  // The plain text of a reply body, or none when it does not decipher.
  std::optional<std::string> DecodeReply(std::string_view body) const;

  // Reversible byte scramblers (add modulo 256, then XOR) and their inverse.
  static void encry(std::span<std::uint8_t> bytes);
  static void decry(std::span<std::uint8_t> bytes);

  // Time-outs of the enciphered exchange, in milliseconds.
  std::int32_t connectTimeoutMs = 8000;
  std::int32_t requestTimeoutMs = 12000;
  std::int32_t textureTimeoutMs = TEXTURE_TIMEOUT_MS;

 private:
  static std::optional<std::string> Decipher(std::string_view body, std::string_view key, std::string_view iv);
  static engine::HttpRequest BaseRequest(const std::string& url, const std::string& method);

  std::string aesKey;
  std::string aesIv;
};
