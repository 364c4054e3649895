#include "sdk/framework/tirq_sdk_error_log_mgr.h"

#include "engine/log/log.h"

void _TirqSDKErrorLogMgr::LogError(std::string_view className, std::string_view operation, std::string_view error) {
  ELOG_ERROR("TirqSDKErrorLog-----{}-{}() :{}", className, operation, error);
}
