#pragma once
// Builds and sends request envelopes and routes the native side's envelopes: "callback" 1..99999
// or negative is a reply (looked up by serial), 0 or above 99999 an SDK-initiated message (looked
// up by mainId * 100000 + subId).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/hotfix_hook.h"
#include "sdk/framework/tirq_sdk_interfaces.h"
#include "sdk/framework/tirq_sdk_json.h"

namespace TirqSDKFrameWork {

// The incoming envelope.
struct TirqSDKCallBackData {
  std::int32_t errorcode = 0;
  std::int32_t callback = 0;
  std::optional<std::string> data;

  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKCallBackData, readJson, r);
    r.read("errorcode", errorcode);
    r.read("callback", callback);
    r.read("data", data);
  }
};

class _TirqSDKAccessMgr {
 public:
  // Always the Android access: the client is built for Android.
  _TirqSDKAccessMgr();

  // Registers the handler (when given), then sends one envelope. When every reply serial is
  // waiting, the request is refused with an error line and nothing is sent.
  void connectGameToSDK(std::uint8_t mainId, std::uint8_t subId, std::unique_ptr<_ITirqSDKCallbackDealer> dealer,
                        const ITirqSDKRequestData* body);
  // Handles one envelope from the native side; nothing escapes (errors are logged).
  void connectSDKToGame(const std::string& text);
  // {"mainId":m,"subId":s,"callback":serial,"data":"<body JSON text or empty>"}
  std::string _makeRealData(std::uint8_t mainId, std::uint8_t subId, std::int32_t serial,
                            const ITirqSDKRequestData* body) const;

 private:
  void dispatch(const std::string& text);
  std::unique_ptr<_ITirqSDKAccessInterface> _m_wSDKAccessInterface;
};

}  // namespace TirqSDKFrameWork
