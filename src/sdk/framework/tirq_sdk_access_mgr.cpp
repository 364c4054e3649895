/*
 * Carries requests from the game to the native side and sends what comes back to the right
 * handler. A request with a dealer is registered first, and the serial goes into the JSON
 * envelope; the reply brings the serial back, and dispatch uses it to take the dealer out again.
 * Messages with serial 0 or one above the reply range go to the dealers of _TirqSDKToGameDealerMgr
 * instead.
 */
#include "sdk/framework/tirq_sdk_access_mgr.h"
#include "core/util/hotfix_hook.h"

#include <exception>

#include "sdk/framework/tirq_sdk_access.h"
#include "sdk/framework/tirq_sdk_call_back_dealer_mgr.h"
#include "sdk/framework/tirq_sdk_error_log_mgr.h"
#include "sdk/framework/tirq_sdk_to_game_dealer_mgr.h"
#include "sdk/framework/tirq_singleton.h"

namespace TirqSDKFrameWork {

namespace {
constexpr const char* kClass = "TirqSDKAccessMgr";
constexpr std::int32_t kMaxReplySerial = 99999;
}  // namespace

_TirqSDKAccessMgr::_TirqSDKAccessMgr() : _m_wSDKAccessInterface(std::make_unique<_TirqAndroidSDKAccess>()) {
  HOTFIX_CTOR(_TirqSDKAccessMgr, ctor);
}

void _TirqSDKAccessMgr::connectGameToSDK(std::uint8_t mainId, std::uint8_t subId,
                                         std::unique_ptr<_ITirqSDKCallbackDealer> dealer,
                                         const ITirqSDKRequestData* body) {
  HOTFIX_VOID(_TirqSDKAccessMgr, connectGameToSDK, mainId, subId, dealer, body);
  if (!_m_wSDKAccessInterface) {
    _TirqSDKErrorLogMgr::LogError(kClass, "connectGameToSDK", "null == _m_wSDKAccessInterface");
    return;
  }
  // -1 tells that no dealer waits. 0 would not do, as it means a refused registration here and
  // selects the to-game dealers on the way back.
  std::int32_t serial = -1;
  if (dealer) {
    serial = _TirqSingleton<_TirqSDKCallBackDealerMgr>::instance().regCallback(std::move(dealer));
    if (serial == 0) return;  // refused and logged by the registry; a reply could reach no one
  }
  _m_wSDKAccessInterface->connectGameToSDK(_makeRealData(mainId, subId, serial, body));
}

std::string _TirqSDKAccessMgr::_makeRealData(std::uint8_t mainId, std::uint8_t subId, std::int32_t serial,
                                             const ITirqSDKRequestData* body) const {
  HOTFIX_RET(_TirqSDKAccessMgr, _makeRealData, mainId, subId, serial, body);
  nlohmann::ordered_json envelope;
  envelope["mainId"] = mainId;
  envelope["subId"] = subId;
  envelope["callback"] = serial;
  // The body goes in as text, not as a nested object, so a reader parses twice: {"a":1} is written
  // as "{\"a\":1}".
  envelope["data"] = body != nullptr ? body->toJson().dump() : std::string();
  return envelope.dump();
}

void _TirqSDKAccessMgr::connectSDKToGame(const std::string& text) {
  HOTFIX_VOID(_TirqSDKAccessMgr, connectSDKToGame, text);
  try {
    // Handlers run inside this try as well, so an exception from onSuc, onFail or sdkToGame is
    // logged here and does not reach the caller.
    dispatch(text);
  } catch (const std::exception& e) {
    _TirqSDKErrorLogMgr::LogError(kClass, "connectSDKToGame", std::string("Get SDK Return Data Error!") + " Error Msg: " + e.what());
  } catch (...) {
    _TirqSDKErrorLogMgr::LogError(kClass, "connectSDKToGame", "Get SDK Return Data Error! Error Msg: unknown error");
  }
}

void _TirqSDKAccessMgr::dispatch(const std::string& text) {
  const std::optional<TirqSDKCallBackData> returnData = readRecord<TirqSDKCallBackData>(text);
  if (!returnData) {
    _TirqSDKErrorLogMgr::LogError(kClass, "connectSDKToGame", "null == returnData");
    return;
  }
  const std::string data = returnData->data.value_or(std::string());
  // Negative serials also take this branch: -1 is looked up among the waiting dealers, 100000
  // among the to-game ones.
  if (returnData->callback != 0 && returnData->callback <= kMaxReplySerial) {
    // Taken out of the registry: the handler is released once this reply has been handled.
    std::unique_ptr<_ITirqSDKCallbackDealer> dealer =
        _TirqSingleton<_TirqSDKCallBackDealerMgr>::instance().popCallbackDealer(returnData->callback);
    if (!dealer) {
      _TirqSDKErrorLogMgr::LogError(kClass, "connectSDKToGame", "null == dealer");
      return;
    }
    if (returnData->errorcode == 0) {
      dealer->onSuc(data);
    } else {
      dealer->onFail(returnData->errorcode, data);
    }
    return;
  }
  // A plain pointer: the dealer is not released here, and errorcode is not looked at on this path.
  _ITirqSDKToGameDealer* dealer = _TirqSingleton<_TirqSDKToGameDealerMgr>::instance().popCallbackDealer(returnData->callback);
  if (dealer == nullptr) {
    _TirqSDKErrorLogMgr::LogError(kClass, "connectSDKToGame", "null == dealer");
    return;
  }
  dealer->sdkToGame(data);
}

}  // namespace TirqSDKFrameWork
