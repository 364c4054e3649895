#include "sdk/framework/tirq_sdk_access.h"

#include "engine/native/native_sdk.h"
#include "sdk/framework/tirq_sdk_error_log_mgr.h"

namespace TirqSDKFrameWork {

void _TirqAndroidSDKAccess::connectGameToSDK(const std::string& _jsonStr) {
  if (_jsonStr.empty()) {
    _TirqSDKErrorLogMgr::LogError("_TirqAndroidSDKAccess", "connectGameToSDK", "_jsonStr == null");
    return;
  }
  engine::NativeSdk::Instance().connectGameToSDK(_jsonStr);
}

void _TirqIOSSDKAccess::connectGameToSDK(const std::string& _jsonStr) {
  if (_jsonStr.empty()) {
    _TirqSDKErrorLogMgr::LogError("_TirqIOSSDKAccess", "connectGameToSDK", "_jsonStr == null");
  }
}

}  // namespace TirqSDKFrameWork
