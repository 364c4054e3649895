/*
 * Formats an error from the bridge's managers into one line and writes it to the engine log.
 */
#include "sdk/framework/tirq_sdk_error_log_mgr.h"
#include "core/util/hotfix_hook.h"

#include "engine/log/log.h"

void _TirqSDKErrorLogMgr::LogError(std::string_view className, std::string_view operation, std::string_view error) {
  HOTFIX_STATIC_VOID(_TirqSDKErrorLogMgr, LogError, className, operation, error);
  ELOG_ERROR("TirqSDKErrorLog-----{}-{}() :{}", className, operation, error);
}
