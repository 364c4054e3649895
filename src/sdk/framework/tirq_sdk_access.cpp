/*
 * Checks the request text and, on Android, passes it to the activity object. An empty text is
 * logged under the name of the class that got it and goes no further; the iOS form ends after that
 * check.
 */
#include "sdk/framework/tirq_sdk_access.h"
#include "core/util/hotfix_hook.h"

#include "sdk/framework/android_facade.h"
#include "sdk/framework/tirq_sdk_error_log_mgr.h"

namespace TirqSDKFrameWork {

void _TirqAndroidSDKAccess::connectGameToSDK(const std::string& _jsonStr) {
  HOTFIX_VOID(_TirqAndroidSDKAccess, connectGameToSDK, _jsonStr);
  if (_jsonStr.empty()) {
    _TirqSDKErrorLogMgr::LogError("_TirqAndroidSDKAccess", "connectGameToSDK", "_jsonStr == null");
    return;
  }
  AndroidFacade::GetAndroidJaveObject().connectGameToSDK(_jsonStr);
}

void _TirqIOSSDKAccess::connectGameToSDK(const std::string& _jsonStr) {
  HOTFIX_VOID(_TirqIOSSDKAccess, connectGameToSDK, _jsonStr);
  if (_jsonStr.empty()) {
    _TirqSDKErrorLogMgr::LogError("_TirqIOSSDKAccess", "connectGameToSDK", "_jsonStr == null");
  }
}

}  // namespace TirqSDKFrameWork
