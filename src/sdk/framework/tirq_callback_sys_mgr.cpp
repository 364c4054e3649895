/*
 * Keeps one-text callbacks in a registry under a serial and gives them back by that serial. A
 * serial of 0 means that nothing was stored, for an empty callback or a full registry.
 */
#include "sdk/framework/tirq_callback_sys_mgr.h"
#include "core/util/hotfix_hook.h"

#include "sdk/framework/tirq_sdk_error_log_mgr.h"

namespace TirqSDKFrameWork {

std::int32_t _TirqCallbackSysMgr::regCallback(Callback callback) {
  HOTFIX_RET(_TirqCallbackSysMgr, regCallback, callback);
  if (!callback) return 0;
  const std::int32_t serial = _m_registry.add(std::move(callback));
  if (serial == 0) _TirqSDKErrorLogMgr::LogError("TirqCallbackSysMgr", "regCallback", "no free serial");
  return serial;
}

std::optional<_TirqCallbackSysMgr::Callback> _TirqCallbackSysMgr::popCallbackDealer(std::int32_t serial) {
  return _m_registry.take(serial);
}

}  // namespace TirqSDKFrameWork
