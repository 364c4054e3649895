#pragma once
// The typed backend requests: each gathers its parameters, sends them through WebReqMgr under
// its kind, reads the members it needs from the reply's data object and hands over one result
// (its failure value when the request fails or a member is missing or of another kind).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/web/lumo_http_mgr.h"
#include "net/web/tirq_php_return.h"
#include "net/web/web_req_ret.h"

struct WebReqSdkParamRet {
  std::string gameId;
  std::string sdkSecret;
};

// The parameter sources shared by the requests.
class WebReqParamTool {
 public:
  // "platformId", "channelId".
  static WebReqParams Channel();
  // "platformId", "channelId", "version", "ip", "languageCode".
  static WebReqParams Device();
  // The local-save "WEB_ACCOUNTID", empty when absent.
  static std::string AccountId();
};

class WebReqBackEndAddr {
 public:
  static void Req(std::function<void(const std::optional<std::string>&)> onFinished);
};

class WebReqLanguage {
 public:
  // The language code, or -1.
  static void Req(std::function<void(std::int32_t)> onFinished);
};

class WebReqSdkParam {
 public:
  static void Req(std::function<void(const std::optional<WebReqSdkParamRet>&)> onFinished);
};

class WebReqResAddr {
 public:
  // The resource base address, or the empty string.
  static void Req(std::function<void(const std::string&)> onFinished);
};

class WebReqBeforceNotice {
 public:
  // Always a list; empty when there are none or the request fails.
  static void Req(std::function<void(const std::vector<TirqPHPReturn_GameBeforeNoticeItem>&)> onFinished);
};

class WebReqLoginServerInfo {
 public:
  static void Req(std::function<void(const std::optional<TirqPHPReturn_GameLoginServerInfo>&)> onFinished);
};

class WebReqPlayerServers {
 public:
  static void Req(std::function<void(const std::optional<TirqPHPReturn_GameRecentServerInfoList>&)> onFinished);
};

class WebReqGameServers {
 public:
  static void Req(std::int32_t areaId,
                  std::function<void(const std::optional<TirqPHPReturn_GameServerInfoList>&)> onFinished);
};

class WebReqGetOrderId {
 public:
  static void Req(std::uint32_t productType, std::uint32_t productId, const std::optional<std::string>& extValue,
                  std::function<void(const std::optional<TirqPHPReturn_GameOrderId>&)> onFinished);
};

class WebReqLoginVerify {
 public:
  // Reports only LOGIN_SUC. On any failure onFinished is not called: the message box shows the
  // reply's message and its button logs the player out.
  static void Req(std::int32_t loginType, const std::string& token, const std::string& channelAccountId,
                  const std::optional<std::string>& extValue,
                  std::function<void(TirqSDKEnumLoginVerifyCallBackType, const TirqPHPReturn_SDKLoginVerify&)>
                      onFinished);
};

class WebReqGiftCode {
 public:
  // Whether the backend took the code; its verdict comes over the game connection.
  static void Req(const std::string& presentCode, std::function<void(bool)> onFinished);
};

class WebReqNuskOrderNotify {
 public:
  // Whether the backend accepted the notice.
  static void Req(const std::string& gameOrderNo, const std::string& channelOrderNo,
                  std::function<void(bool)> onFinished);
};
