#pragma once
#include <string_view>

class _TirqSDKErrorLogMgr {
 public:
  // One error line: "TirqSDKErrorLog-----<class>-<operation>() :<text>".
  static void LogError(std::string_view className, std::string_view operation, std::string_view error);
};
