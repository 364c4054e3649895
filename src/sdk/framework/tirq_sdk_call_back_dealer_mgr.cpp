/*
 * Keeps reply handlers in the serial registry and gives each out once: the manager owns a handler
 * from registration until its serial is taken.
 */
#include "sdk/framework/tirq_sdk_call_back_dealer_mgr.h"
#include "core/util/hotfix_hook.h"

#include "sdk/framework/tirq_sdk_error_log_mgr.h"

namespace TirqSDKFrameWork {

std::int32_t _TirqSDKCallBackDealerMgr::regCallback(std::unique_ptr<_ITirqSDKCallbackDealer> dealer) {
  HOTFIX_RET(_TirqSDKCallBackDealerMgr, regCallback, dealer);
  if (!dealer) return 0;
  const std::int32_t serial = _m_registry.add(std::move(dealer));
  if (serial == 0) _TirqSDKErrorLogMgr::LogError("TirqSDKCallBackDealerMgr", "regCallback", "no free serial");
  return serial;
}

std::unique_ptr<_ITirqSDKCallbackDealer> _TirqSDKCallBackDealerMgr::popCallbackDealer(std::int32_t serial) {
  std::optional<std::unique_ptr<_ITirqSDKCallbackDealer>> dealer = _m_registry.take(serial);
  // An unknown or already taken serial gives an empty optional, which the caller sees as a null
  // pointer.
  return dealer ? std::move(*dealer) : nullptr;
}

}  // namespace TirqSDKFrameWork
