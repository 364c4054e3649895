/*
 * Defines the login request, the two reply records, and the manager with its two reply handlers.
 * Callers use the req methods; the handlers come back through the public ret methods, which run
 * the kept callbacks. The login callback receives flag, record and raw text, while the channel id
 * callback receives the flag and a bare number.
 */
#pragma once
// Message group 11: login through the native SDK and the channel id it assigns.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/util/hotfix_hook.h"
#include "sdk/framework/tirq_sdk_interfaces.h"
#include "sdk/framework/tirq_sdk_json.h"

namespace TirqSDKFrameWork {

// Cast to int32 and sent as loginType, so the values are part of the message and the gap between
// them is harmless.
enum class TirqSDKEnumLoginPlatformType : std::int32_t { NONE = 0, GOOGLE = 1, Vorla = 5000 };

struct TirqSDKReturn_SDKLogin {
  // A plain number, so unlike the optional texts it cannot show that it was absent; 0 is also the
  // value of NONE.
  std::int32_t loginType = 0;
  std::optional<std::string> sdkAppId;
  std::optional<std::string> sdkLoginData;  // a JSON text the channel layer reads and forwards
  std::optional<std::string> sdkExtValue;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_SDKLogin, readJson, r);
    r.read("loginType", loginType);
    r.read("sdkAppId", sdkAppId);
    r.read("sdkLoginData", sdkLoginData);
    r.read("sdkExtValue", sdkExtValue);
  }
};

struct TirqSDKReturn_QuickChannelId {
  std::int32_t QuickChannelId = 0;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_QuickChannelId, readJson, r);
    r.read("QuickChannelId", QuickChannelId);
  }
};

class TirqGC2SDK_011_001_ReqSDKLogin final : public ITirqSDKRequestData {
 public:
  static TirqGC2SDK_011_001_ReqSDKLogin makeData(TirqSDKEnumLoginPlatformType loginType, bool isAutoLogin,
                                                 const std::optional<std::string>& extValue);
  std::int32_t loginType() const {
    HOTFIX_RET(TirqGC2SDK_011_001_ReqSDKLogin, loginType);
    return _m_iLoginType;
  }
  std::int32_t isAutoLogin() const {
    HOTFIX_RET(TirqGC2SDK_011_001_ReqSDKLogin, isAutoLogin);
    return _m_bIsAutoLogin;
  }
  const std::optional<std::string>& extValue() const { return _m_sExtValue; }
  nlohmann::ordered_json toJson() const override;

 private:
  std::int32_t _m_iLoginType = 0;
  // Kept as int32 despite its prefix, because toJson writes the member directly and must produce a
  // number.
  std::int32_t _m_bIsAutoLogin = 0;  // 1 yes, 0 no
  std::optional<std::string> _m_sExtValue;
};

class TirqSDKMainId011ProtocolMgr {
 public:
  static constexpr std::uint8_t MAINID = 11;
  // Success, the record (none on failure) and the reply's "data" text ("logout" on a logout).
  using LoginDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_SDKLogin>&, const std::string&)>;
  using QuickChannelIdDelegate = std::function<void(bool, std::int32_t)>;

  void reqSID001SDKLogin(TirqSDKEnumLoginPlatformType loginType, bool isAutoLogin,
                         const std::optional<std::string>& extValue, LoginDelegate callback);
  void reqSID002QuickChannelId(QuickChannelIdDelegate callback);

  // data may be none even when suc is true, if the reply's text was empty, so a callback checks it
  // before use.
  void retSID001SDKLogin(bool suc, const std::optional<TirqSDKReturn_SDKLogin>& data, const std::string& text);
  // Reaches the callback only with a record: a failed or empty reply is silent.
  void retSID002QuickChannelId(bool suc, const std::optional<TirqSDKReturn_QuickChannelId>& data);

 private:
  // Stays set after a reply, so a later login reply can run it again without a new request.
  LoginDelegate _m_dSubId001Delegate;
  QuickChannelIdDelegate _m_dSubId002Delegate;
};

// Written out instead of using the record handler template, because the delivery method takes the
// raw text as a third argument, which the template does not pass.
class TirqSDK2GC_011_001_RetLogin final : public _ITirqSDKCallbackDealer {
 public:
  void onSuc(const std::string& data) override;
  void onFail(std::int32_t errorCode, const std::string& data) override;
};

class TirqSDK2GC_011_002_RetQuickChannelId final : public _ITirqSDKCallbackDealer {
 public:
  void onSuc(const std::string& data) override;
  void onFail(std::int32_t errorCode, const std::string& data) override;
};

}  // namespace TirqSDKFrameWork
