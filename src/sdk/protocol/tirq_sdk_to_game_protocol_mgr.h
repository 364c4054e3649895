#pragma once
// Message group 6: the messages the native SDK starts itself. Each handler reads the body into
// its record and passes it to the subscribers of that message, in the order they were added; an
// error from a subscriber ends the handling of that message (the receive path logs it).
#include <cstdint>
#include <optional>
#include <string>

#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "sdk/framework/tirq_sdk_interfaces.h"
#include "sdk/framework/tirq_sdk_json.h"

namespace TirqSDKFrameWork {

struct TirqSDKReturn_ADGamePHP {
  std::int32_t eventId = 0;
  std::optional<std::string> Info;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_ADGamePHP, readJson, r);
    r.read("eventId", eventId);
    r.read("Info", Info);
  }
};

struct TirqSDKReturn_Logout {
  std::int32_t loginType = 0;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_Logout, readJson, r);
    r.read("loginType", loginType);
  }
};

struct TirqSDKReturn_ResetLogin {
  std::int32_t loginType = 0;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_ResetLogin, readJson, r);
    r.read("loginType", loginType);
  }
};

struct TirqSDKReturn_ShowOneBtn {
  std::optional<std::string> title, content, btnText;
  std::int32_t btnEventId = 0;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_ShowOneBtn, readJson, r);
    r.read("title", title);
    r.read("content", content);
    r.read("btnText", btnText);
    r.read("btnEventId", btnEventId);
  }
};

struct TirqSDKReturn_ShowTwoBtn {
  std::optional<std::string> title, content, btnOneText;
  std::int32_t btnOneEventId = 0;
  std::optional<std::string> btnTwoText;
  std::int32_t btnTwoEventId = 0;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_ShowTwoBtn, readJson, r);
    r.read("title", title);
    r.read("content", content);
    r.read("btnOneText", btnOneText);
    r.read("btnOneEventId", btnOneEventId);
    r.read("btnTwoText", btnTwoText);
    r.read("btnTwoEventId", btnTwoEventId);
  }
};

struct TirqSDKReturn_CompletedPurchased {
  std::optional<std::string> sdkProductId, rmbMoney, usMoney, sdkExtInfo;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_CompletedPurchased, readJson, r);
    r.read("sdkProductId", sdkProductId);
    r.read("rmbMoney", rmbMoney);
    r.read("usMoney", usMoney);
    r.read("sdkExtInfo", sdkExtInfo);
  }
};

class TirqSDKToGameProtocolMgr {
 public:
  static constexpr std::int32_t MAINID = 6;

  // Registers the six handlers under 6 * 100000 + 1 .. 6.
  void regSDKProtocol();

  // A message with an empty "data" (or null) reaches no subscriber.
  Event<const TirqSDKReturn_ADGamePHP&> sdk2GCSID001ADGamePHPDelegate;
  Event<const TirqSDKReturn_Logout&> sdk2GCSID002LogoutDelegate;
  Event<const TirqSDKReturn_ResetLogin&> sdk2GCSID003ResetLoginDelegate;
  Event<const TirqSDKReturn_ShowOneBtn&> sdk2GCSID004ShowOneBtnDelegate;
  Event<const TirqSDKReturn_ShowTwoBtn&> sdk2GCSID005ShowTwoBtnDelegate;
  Event<const TirqSDKReturn_CompletedPurchased&> sdk2GCSID006CompletedPurchasedDelegate;
};

// Reads the body into Rec and raises the manager's subscriber list for it.
template <class Rec, Event<const Rec&> TirqSDKToGameProtocolMgr::*List>
class TirqToGameDealer final : public _ITirqSDKToGameDealer {
 public:
  void sdkToGame(const std::string& data) override;
};

using TirqSDK2GC_006_001_RetADGamePHP =
    TirqToGameDealer<TirqSDKReturn_ADGamePHP, &TirqSDKToGameProtocolMgr::sdk2GCSID001ADGamePHPDelegate>;
using TirqSDK2GC_006_002_RetLogout =
    TirqToGameDealer<TirqSDKReturn_Logout, &TirqSDKToGameProtocolMgr::sdk2GCSID002LogoutDelegate>;
using TirqSDK2GC_006_003_RetResetLogin =
    TirqToGameDealer<TirqSDKReturn_ResetLogin, &TirqSDKToGameProtocolMgr::sdk2GCSID003ResetLoginDelegate>;
using TirqSDK2GC_006_004_RetShowOneBtn =
    TirqToGameDealer<TirqSDKReturn_ShowOneBtn, &TirqSDKToGameProtocolMgr::sdk2GCSID004ShowOneBtnDelegate>;
using TirqSDK2GC_006_005_RetShowTwoBtn =
    TirqToGameDealer<TirqSDKReturn_ShowTwoBtn, &TirqSDKToGameProtocolMgr::sdk2GCSID005ShowTwoBtnDelegate>;
using TirqSDK2GC_006_006_RetCompletedPurchased =
    TirqToGameDealer<TirqSDKReturn_CompletedPurchased, &TirqSDKToGameProtocolMgr::sdk2GCSID006CompletedPurchasedDelegate>;

}  // namespace TirqSDKFrameWork
